#include "platform/StartUp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

#include "base/App.h"
#include "base/Log.h"
#include "base/SafeFile.h"
#include "platform/IniFile.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"

namespace dw {

namespace {
QString withSlash(QString p) {
  if (!p.endsWith(u'/')) p += u'/';
  return p;
}

// The shipped resources: beside the program in a build tree (its test
// programs sit one folder below), in share/daywright of an installed one.
// No path of the source tree is built in.
QString findResourceFolder(const QString& exeFolder) {
  const QStringList candidates = {
      exeFolder + QStringLiteral("/resources"),
      exeFolder + QStringLiteral("/../share/daywright"),
      exeFolder + QStringLiteral("/../resources"),
  };
  for (const QString& c : candidates)
    if (QFileInfo(c + QStringLiteral("/Style.css")).isFile()) return withSlash(QDir(c).absolutePath());
  return withSlash(candidates.first());
}

bool nameExists(const QString& path) {
  QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

void makeReadOnly(const QString& path) {
  QFile::Permissions p = QFile::permissions(path);
  p &= ~(QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther);
  QFile::setPermissions(path, p);
}
}  // namespace

const QStringList& dataFolderNames() {
  static const QStringList names = {
      QStringLiteral("Graphics"),          QStringLiteral("Calenders"),
      QStringLiteral("Calenders/HTML"),    QStringLiteral("Calenders/HTML/Styles"),
      QStringLiteral("Calenders/Exports"), QStringLiteral("Palettes"),
      QStringLiteral("Events"),
  };
  return names;
}

void initProgramFolders(const QString& executableFolder) {
  App& a = app();
  a.resourceFolder = findResourceFolder(executableFolder);
  QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share/Daywright");
  QDir().mkpath(data);
  a.programFolder = withSlash(data);
}

QString defaultBaseFolder() {
  QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (docs.isEmpty()) docs = QDir::homePath() + QStringLiteral("/Documents");
  return docs + QStringLiteral("/Daywright");
}

void createFolders(QString& base) {
  if (base.trimmed().isEmpty()) return;
  if (!base.endsWith(u'/')) base += u'/';
  QDir().mkpath(base);
  for (const QString& name : dataFolderNames()) {
    const QString path = base + name;
    if (name == QStringLiteral("Calenders/Exports")) {
      // The icons every web calendar's index names: copied from the shipped
      // ones when missing, and kept read-only.
      for (const char* gif : {"dw.gif", "printer.gif"}) {
        const QString g = base + QStringLiteral("Calenders/HTML/") + QLatin1String(gif);
        QByteArray bytes;
        if (!nameExists(g) && isPlainFolder(base + QStringLiteral("Calenders/HTML")) &&
            readRegularFile(app().resourceFolder + QLatin1String(gif), kIniFileLimit, bytes) == FileProblem::None)
          writeFileSafely(g, bytes);
        if (fileExists(g)) makeReadOnly(g);
      }
    }
    if (!nameExists(path)) QDir().mkdir(path);
    // The style sheet is copied whenever it is missing (a first run on a full
    // disk may have made the folder without it), whole or not at all.
    const QString target = path + QStringLiteral("/Style.css");
    if (name != QStringLiteral("Calenders/HTML/Styles") || !QFileInfo(path).isDir() || nameExists(target)) continue;
    QString source = app().programFolder + QStringLiteral("Calenders/HTML/Styles/Style.css");
    if (!fileExists(source)) source = app().resourceFolder + QStringLiteral("Style.css");
    QByteArray css;
    const FileProblem read = readRegularFile(source, kIniFileLimit, css);
    QString error = fileProblemText(read);
    if (read == FileProblem::None && writeFileSafely(target, css, &error)) continue;
    log(QStringLiteral("*** The style sheet could not be copied to ") + target + QStringLiteral(": ") + error);
  }
}

bool isPlainFolder(const QString& path) {
  QString p = path;
  while (p.size() > 1 && p.endsWith(u'/')) p.chop(1);
  QFileInfo info(p);
  if (info.isSymLink() || !info.isDir()) return false;
  if (info.fileName().startsWith(u'.')) return false;
  // Read-only: this user cannot write into it (whoever owns it; a read-only
  // mount or an immutable folder refuses even the superuser).
  return ::access(QFile::encodeName(p).constData(), W_OK) == 0;
}

QString getPreferredFolder() {
  const QString fallback = defaultBaseFolder();
  QString value = getSetting(QStringLiteral("Settings"), QStringLiteral("Preferred Folder"), fallback);
  if (value.isEmpty()) return fallback;
  // The default folder is created by createFolders; it needs no check.
  QString trimmedValue = value;
  while (trimmedValue.size() > 1 && trimmedValue.endsWith(u'/')) trimmedValue.chop(1);
  if (trimmedValue == fallback) return fallback;
  QString path = value;
  if (!nameExists(path) && path.contains(u'\\')) path.replace(u'\\', u'/');
  if (!nameExists(path)) {
    msgBox(QStringLiteral("Preferred File Location [") + value + QStringLiteral("] not found."), vbInformation,
           QStringLiteral("Preferred File Location"));
    return fallback;
  }
  if (!isPlainFolder(path)) {
    msgBox(QStringLiteral("Preferred File Location [") + value + QStringLiteral("] is not a valid folder."),
           vbInformation, QStringLiteral("Invalid File Location"));
    return fallback;
  }
  return withSlash(path);
}

}  // namespace dw
