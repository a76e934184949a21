/*
 * Registers a file extension for a program in the user's own data folder, by way of a MIME type
 * and a desktop entry, and lets the user choose the base folder. AssociateFileType first looks the
 * extension up in the system's glob lists and asks before taking it over, then writes the two
 * files and runs the desktop tools on them. The MIME type and the entry's file name are both
 * derived from the type name, which ties the package, the entry and the default together. The two
 * menu handlers supply the values, and BrowseForFolder turns the dialog's answer into a path that
 * ends in a slash, or an empty string.
 */
#include "document/Association.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QXmlStreamWriter>

#include "base/App.h"
#include "base/SafeFile.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/StartUp.h"

namespace dw {

namespace {

const QString kTitle = QStringLiteral("Daywright");
constexpr int kToolTimeoutMs = 30000;

// Data folders in the XDG order: the user's first, then the system's.
QStringList dataFolders() { return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation); }

// The program a .desktop entry runs (its Exec line with the string escapes
// undone), empty when not found.
QString desktopEntryCommand(const QString& entry) {
  // The first folder with an entry that opens decides, so a user's copy hides the system's. If
  // that entry has no Exec line the search still ends, with an empty result.
  for (const QString& folder : dataFolders()) {
    QFile file(folder + QStringLiteral("/applications/") + entry);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    while (!file.atEnd()) {
      const QString line = QString::fromUtf8(file.readLine()).trimmed();
      // Quotes and field codes such as %f stay in the command, which AssociateFileType only shows
      // in its question.
      if (line.startsWith(QStringLiteral("Exec="))) return line.mid(5).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    }
    return QString();
  }
  return QString();
}

// One argument of an Exec line: always quoted, with the characters the
// desktop-entry rules reserve escaped, then escaped again as a string value.
QString execArgument(const QString& arg) {
  QString quoted;
  for (QChar c : arg) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    quoted += c;
  }
  // A percent sign starts a field code in an Exec line, so a literal one is doubled.
  quoted.replace(u'%', QStringLiteral("%%"));
  // Has to follow the loop, so that the backslashes added there are doubled too: a$b becomes a\$b
  // and then a\\$b, and a single backslash ends up as four.
  quoted.replace(u'\\', QStringLiteral("\\\\"));
  return u'"' + quoted + u'"';
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  // mkpath also succeeds when the folder is already there.
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  return writeFileSafely(path, bytes);
}

QByteArray mimePackage(const QString& mimeType, const QString& comment, const QString& extension) {
  QByteArray xml;
  QXmlStreamWriter w(&xml);
  w.setAutoFormatting(true);
  w.writeStartDocument();
  // Declared before the root element is started, so that the namespace lands on mime-info.
  w.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
  w.writeStartElement(QStringLiteral("mime-info"));
  w.writeStartElement(QStringLiteral("mime-type"));
  w.writeAttribute(QStringLiteral("type"), mimeType);
  w.writeTextElement(QStringLiteral("comment"), comment);
  // An empty element closes itself: the pattern attribute still goes to it, and the two end calls
  // below close mime-type and mime-info.
  w.writeEmptyElement(QStringLiteral("glob"));
  w.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.") + extension);
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return xml;
}

QByteArray desktopFile(const QString& typeName, const QString& program, const QString& mimeType) {
  // The %f is added outside execArgument, which would double its percent sign and so lose the
  // file's path.
  QString s = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + typeName + QStringLiteral("\nComment=") +
              typeName + QStringLiteral(" File\nExec=") + execArgument(program) + QStringLiteral(" %f\nMimeType=") +
              mimeType + QStringLiteral(";\nTerminal=false\n");
  // Joined without a separator, so resourceFolder has to end in a slash. The Icon line is left out
  // when the picture is not there.
  const QString icon = app().resourceFolder + QStringLiteral("dw_logo.png");
  if (!app().resourceFolder.isEmpty() && QFileInfo(icon).isFile()) s += QStringLiteral("Icon=") + icon + u'\n';
  return s.toUtf8();
}

bool runTool(const QString& program, const QStringList& args) {
  // Starts as a failure, so a run that sets no exit code does not count as a success.
  int exitCode = -1;
  runProgram(program, args, kToolTimeoutMs, &exitCode);
  return exitCode == 0;
}

// Cleaning the path first makes forms such as "/home/.." count as the root too.
bool isRootFolder(const QString& folder) { return QDir::cleanPath(folder) == QStringLiteral("/"); }

}  // namespace

QString associationMimeType(const QString& typeName) { return QStringLiteral("application/x-") + typeName.toLower(); }

QString associationDesktopEntry(const QString& typeName) { return typeName.toLower() + QStringLiteral(".desktop"); }

// Returns the type of the first matching line, taking the user's folder before the system's; empty
// when no list has the pattern. A type registered by an earlier AssociateFileType is found as
// well, so repeating the association asks again.
QString registeredMimeType(const QString& extension) {
  const QString pattern = QStringLiteral("*.") + extension;
  for (const QString& folder : dataFolders()) {
    QFile globs(folder + QStringLiteral("/mime/globs2"));
    if (!globs.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    // "weight:type:pattern[:flags]", highest weight first.
    while (!globs.atEnd()) {
      const QStringList fields = QString::fromUtf8(globs.readLine()).trimmed().split(u':');
      if (fields.size() < 3 || fields[0].startsWith(u'#')) continue;
      // Patterns match in any case unless the line carries the "cs" flag in its fourth field.
      const bool caseSensitive = fields.size() > 3 && fields[3].contains(QStringLiteral("cs"));
      if (fields[2].compare(pattern, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0) return fields[1];
    }
  }
  return QString();
}

// True only when every step succeeded; false when the user declines or a step fails. Files written
// before a failing step stay in place.
bool AssociateFileType(const QString& extension, const QString& program, const QString& typeName) {
  const QString existing = registeredMimeType(extension);
  if (!existing.isEmpty()) {
    const QString entry = runProgram(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), existing});
    QString command = entry.isEmpty() ? QString() : desktopEntryCommand(entry);
    // Without a readable command the question names the desktop entry instead.
    if (command.isEmpty()) command = entry;
    const QString question = QStringLiteral("The filetag \"") + extension + QStringLiteral("\" is already used for ") +
                             existing + QStringLiteral(" files.\r\n\r\n*.") + extension +
                             QStringLiteral(" files currently open with ") + command +
                             QStringLiteral("\r\n\r\n Do you want to overwrite this file type and its association?");
    if (msgBox(question, vbYesNo | vbQuestion, QStringLiteral("OVERWRITE FILE ASSOCIATION")) != vbYes) return false;
  }

  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const QString mimeType = associationMimeType(typeName);
  const QString entry = associationDesktopEntry(typeName);
  const QString mimeFolder = dataHome + QStringLiteral("/mime");
  // Doubles as the success flag: empty means that every step below went through. The chain stops
  // at the first failure, and its order matters: the package must be there before the database is
  // rebuilt, and the entry before it is made the default.
  QString failed;
  if (dataHome.isEmpty()) {
    failed = QStringLiteral("The user's data folder is unknown.");
  } else if (!writeFile(mimeFolder + QStringLiteral("/packages/") + typeName.toLower() + QStringLiteral(".xml"),
                        mimePackage(mimeType, typeName + QStringLiteral(" File"), extension))) {
    failed = QStringLiteral("Could not write the file type to ") + mimeFolder;
  } else if (!runTool(QStringLiteral("update-mime-database"), {mimeFolder})) {
    failed = QStringLiteral("update-mime-database failed for ") + mimeFolder;
  } else if (!writeFile(dataHome + QStringLiteral("/applications/") + entry, desktopFile(typeName, program, mimeType))) {
    failed = QStringLiteral("Could not write ") + dataHome + QStringLiteral("/applications/") + entry;
  } else if (!runTool(QStringLiteral("xdg-mime"), {QStringLiteral("default"), entry, mimeType})) {
    failed = QStringLiteral("xdg-mime could not make ") + entry + QStringLiteral(" the default for ") + mimeType;
  }
  if (!failed.isEmpty()) {
    msgBox(extension.toUpper() + QStringLiteral(" (*.") + extension + QStringLiteral(") files could not be associated with ") +
               typeName + QStringLiteral(".\r\n\r\n") + failed,
           vbOKOnly | vbExclamation, QStringLiteral("File Association"));
    return false;
  }
  msgBox(extension.toUpper() + QStringLiteral(" (*.") + extension + QStringLiteral(") files are now associated with ") + typeName,
         vbOKOnly | vbInformation, QStringLiteral("File Association"));
  return true;
}

void mnuPrefAssoc_Click() {
  // The entry stores the running program's absolute path, so the association must be made again if
  // the program is moved.
  AssociateFileType(QStringLiteral("cld"), QCoreApplication::applicationFilePath(), kTitle);
}

QString BrowseForFolder(const QString& title, const QString& startFolder) {
  const QString heading = title.isEmpty() ? QStringLiteral("Select folder from list below") : title;
  QString start = startFolder;
  // The root keeps its slash, since chopping it would leave an empty path.
  if (start.endsWith(u'/') && !isRootFolder(start)) start.chop(1);
  std::optional<QString> chosen = pickFolderDialog(heading, start);
  // A blank answer is no folder.
  if (!chosen || chosen->trimmed().isEmpty()) return QString();
  QString folder = *chosen;
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

// Cancelling the dialog or declining the root folder leaves the setting and BaseFolder as they
// were.
void mnuPrefFileLoc_Click() {
  QString folder = BrowseForFolder(QStringLiteral("Current: ") + app().BaseFolder, app().BaseFolder);
  if (folder.isEmpty()) return;
  if (isRootFolder(folder) &&
      msgBox(QStringLiteral("Using a drive base folder is NOT recommended.\r\nDo you really want to use this folder?"),
             vbYesNo | vbDefaultButton2 | vbQuestion, QStringLiteral("Preferred File Location")) != vbYes)
    return;
  createFolders(folder);
  saveSetting(QStringLiteral("Settings"), QStringLiteral("Preferred Folder"), folder);
  // Read back through getPreferredFolder rather than assigned from folder, so BaseFolder holds
  // what that function makes of the saved setting.
  app().BaseFolder = getPreferredFolder();
}

}  // namespace dw
