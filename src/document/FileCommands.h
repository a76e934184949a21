#pragma once
// The File menu's open, save, save-as and previous-files commands, and the
// three start-up preferences. The previous-files list is menus().mnuPrevFiles:
// four entries, entry 0 the most recent, each caption a calendar file's path.
#include <QString>
#include <array>

namespace dw {

// Asks for a calendar file below the base data folder's "Calenders" and
// loads it. Cancel ends the command with nothing changed.
void OpenCldFile();

// Save: writes the calendar to its own file; a calendar never saved is saved
// as. True when the file was written.
bool mnuSave1_Click();
// Save As: asks for a name, writes the calendar there and only then makes it
// the document's file, the first previous file and the caption. Cancel or a
// failed write leaves the path, the list and the caption as they were.
bool mnuSave_Click();

// Reopens previous file `index` (0-3). A missing file is reported and taken
// out of the list; the open calendar stays.
void mnuPrevFiles_Click(int index);

// The previous-files list the close stores when another instance may have
// stored its own meanwhile: the files this run put into its list first (in
// its order), then the stored list without the files this run took out; each
// path once, at most four, empty entries last.
std::array<QString, 4> mergedPreviousFiles(const std::array<QString, 4>& stored);

// Brings the previous-files list in line with doc().FilePath: a new path is
// pushed in at the top (the oldest drops out), a listed path keeps its place
// and is checked; empty entries are hidden.
void UpdateMenus();

// The start-up preferences; "current date" and "last file" exclude each other.
void mnuCurrent_Click();
void mnuLastFile_Click();
void mnuWizard_Click();

}  // namespace dw
