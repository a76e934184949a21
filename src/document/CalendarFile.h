#pragma once
// The calendar file ("*.cld"): an INI file with the one section "Daywright".
// Texts are stored in the code page of the first language's character set;
// a file whose texts do not all fit is written as UTF-8 and says so with
// "Encoding=UTF-8". Texts of several lines store each line break as "||".
#include <QByteArray>
#include <QString>

#include "document/Document.h"
#include "document/MenuState.h"
#include "platform/IniFile.h"

namespace dw {

// Page set-up that the printer holds and the file stores.
struct PageSetup {
  int paperSize = 9;     // Windows paper code
  bool portrait = true;  // key "Portrait "
};

// Paper codes a file may give the printer: 1-18, 24, 25, 26, 39, 40, 41.
bool isAcceptedPaperSize(int code);
// Last slot of the picture range (pictures, captions, borders) the file holds for the type.
int pictureRangeEnd(int type);

// The whole file for the document, menu state and page set-up, in the order
// and forms of the calendar file.
IniFile buildCalendarFile(const Document& d, const MenuState& m, const PageSetup& page);

// Reads a parsed calendar file into d, m and page; d and m start as the
// caller passes them (the fields the file may omit are reset first). Read
// errors go through the "Initiate Error" Abort/Retry/Ignore box naming the
// file, key and problem; false when the user chose Abort.
bool readCalendarFile(const IniFile& ini, const QString& path, Document& d, MenuState& m, PageSetup& page);

// Replaces the open calendar by the file. On any failure (missing, unreadable,
// not a calendar file, Abort on a read error, Cancel at the save question)
// the open calendar stays as it was and false is returned.
bool Initiate(const QString& path);

// Writes the open calendar to doc().FilePath, replacing the old file only
// when the new one is complete. A failure shows "Write Failure (SetPrivINI)"
// and keeps DocumentChanged.
bool SaveAll();

enum class SaveAnswer { Yes, No, Cancel };
// Asks whether to save a changed calendar (No at once when unchanged).
SaveAnswer SaveChanges();
// Asks and saves when wanted; false when the caller must stop (Cancel, or the
// save did not happen).
bool askToSaveChanges();

}  // namespace dw
