/*
 * Runs the commands that open, save and reopen calendar files, and keeps the previous-files menu
 * in step with the open document. Saving works on doc().FilePath, and UpdateMenus reads the same
 * path to reorder, check and hide the entries, so the path has to be set before UpdateMenus runs.
 * Paths taken out of the menu are remembered in menus(), where mergedPreviousFiles looks them up
 * when it joins this run's list with a stored one.
 */
#include "document/FileCommands.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "base/App.h"
#include "document/CalendarFile.h"
#include "document/Document.h"
#include "document/DocumentHost.h"
#include "document/MenuState.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"

namespace dw {

namespace {

const QString kTitle = QStringLiteral("Daywright");

QString calendarFolder() { return app().BaseFolder + QStringLiteral("Calenders"); }


void showEntries() {
  for (MenuItem& e : menus().mnuPrevFiles) e.visible = !e.caption.isEmpty();
}

}  // namespace

void OpenCldFile() {
  const QString folder = calendarFolder();
  // With no base folder set, the path would be a bare "Calenders" relative to the working
  // directory, so nothing is created then.
  if (!app().BaseFolder.isEmpty() && !QFileInfo(folder).isDir()) QDir().mkpath(folder);
  FileDialogRequest request;
  request.title = QStringLiteral("Select Calender File to load...");
  request.folder = folder;
  request.filter = QStringLiteral("Calender files (*.cld)|*.cld");
  std::optional<QString> name = askFileName([&] { return openFileDialog(request); });
  if (!name) return;
  // Initiate asks about unsaved changes, reports a file it cannot read and
  // leaves the open calendar as it was then.
  Initiate(*name);
}

bool mnuSave1_Click() {
  if (doc().FilePath.isEmpty()) return mnuSave_Click();
  // The file is replaced atomically by SaveAll; the old one stays on failure.
  return SaveAll();
}

bool mnuSave_Click() {
  Document& d = doc();
  FileDialogRequest request;
  request.title = QStringLiteral("Save Calender Settings As...");
  request.folder = calendarFolder();
  request.filter = QStringLiteral("calender files (*.cld)|*.cld");
  request.fileName = d.FilePath;
  // Given to the dialog, whose question about replacing a file then sees the real name.
  request.defaultSuffix = QStringLiteral("cld");
  std::optional<QString> name = askFileName([&] { return saveFileDialog(request); });
  if (!name) return false;
  const QString path = *name;

  const QString previous = d.FilePath;
  // SaveAll is given no path here, so the new one has to be in the document before the write; a
  // failed write puts the old one back.
  d.FilePath = path;
  if (!SaveAll()) {
    d.FilePath = previous;
    return false;
  }
  documentHost().UpdateMenus();
  documentHost().setCaption(kTitle + QStringLiteral(" [") + path + u']');
  return true;
}

void mnuPrevFiles_Click(int index) {
  if (index < 0 || index > 3) return;
  MenuGroup<4>& list = menus().mnuPrevFiles;
  const QString path = list[index].caption;
  if (path.isEmpty()) return;
  if (!QFileInfo(path).isFile()) {
    msgBox(QStringLiteral("File does not exist - ") + path, vbOKOnly, kTitle);
    // Keeps mergedPreviousFiles from bringing the path back out of the stored list.
    menus().prevFilesRemoved.append(path);
    // Closes the gap: A, B, C, D without index 1 becomes A, C, D and an empty entry. Only the
    // captions move, so UpdateMenus has to set check marks and visibility afresh.
    for (int i = index; i < 3; ++i) list[i].caption = list[i + 1].caption;
    list[3].caption.clear();
    documentHost().UpdateMenus();
    return;
  }
  for (MenuItem& e : list) e.checked = false;
  if (!Initiate(path)) documentHost().UpdateMenus();  // the open calendar keeps its check mark
}

// Example: the run started with A, B and opened C, so its menu holds C, A, B, while the stored
// list is now D, A, B. The first loop takes only C, the second adds D, A, B, and the result is C,
// D, A, B.
std::array<QString, 4> mergedPreviousFiles(const std::array<QString, 4>& stored) {
  const MenuState& m = menus();
  const auto startedWith = [&](const QString& path) {
    return std::find(m.prevFilesAtStart.begin(), m.prevFilesAtStart.end(), path) != m.prevFilesAtStart.end();
  };
  std::array<QString, 4> merged;
  std::size_t n = 0;
  const auto add = [&](const QString& path) {
    if (n == merged.size() || path.isEmpty() || std::find(merged.begin(), merged.begin() + n, path) != merged.begin() + n)
      return;
    merged[n++] = path;
  };
  // A file taken out and opened again since is this run's own too.
  for (const MenuItem& e : m.mnuPrevFiles)
    if (!startedWith(e.caption) || m.prevFilesRemoved.contains(e.caption)) add(e.caption);
  for (const QString& path : stored)
    if (!m.prevFilesRemoved.contains(path)) add(path);
  return merged;
}

void UpdateMenus() {
  MenuGroup<4>& list = menus().mnuPrevFiles;
  for (MenuItem& e : list) e.checked = false;
  showEntries();
  const QString& path = doc().FilePath;
  if (path.isEmpty()) return;
  for (MenuItem& e : list) {
    if (e.caption == path) {
      e.checked = true;
      return;
    }
  }
  // Moves from the bottom up so that no caption is overwritten before it has been copied: A, B, C,
  // D with a new E becomes E, A, B, C.
  for (int i = 3; i > 0; --i) list[i].caption = list[i - 1].caption;
  list[0].caption = path;
  list[0].checked = true;
  showEntries();
}

// Unchecking one of the two preferences leaves the other alone, so both can be off.
void mnuCurrent_Click() {
  MenuState& m = menus();
  m.mnuCurrent.checked = !m.mnuCurrent.checked;
  if (m.mnuCurrent.checked) m.mnuLastFile.checked = false;
}

void mnuLastFile_Click() {
  MenuState& m = menus();
  m.mnuLastFile.checked = !m.mnuLastFile.checked;
  if (m.mnuLastFile.checked) m.mnuCurrent.checked = false;
}

void mnuWizard_Click() { menus().mnuWizard.checked = !menus().mnuWizard.checked; }

}  // namespace dw
