#include "document/LanguageTexts.h"

#include <QDir>
#include <QFileInfo>

#include "base/App.h"
#include "base/VbConv.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"

namespace dw {

QString languagesIniPath() {
  const QString folder = app().programFolder;
  if (folder.isEmpty()) return QString();  // no program folder yet: no file
  const QString path = folder + QStringLiteral("Languages.ini");
  if (QFileInfo::exists(path)) return path;
  const QStringList found =
      QDir(folder).entryList({QStringLiteral("languages.ini")}, QDir::Files | QDir::Hidden, QDir::Name);
  return found.isEmpty() ? path : folder + found.first();
}

int languageSectionCharSet(int section) {
  // Values past the 32-bit range (such as "1D577") stay out of range: an
  // unknown character set.
  return vbCLngClamped(vbVal(getINI(QString::number(section), QStringLiteral("CHAR_SET"), languagesIniPath())));
}

QString getLanguageText(int section, const QString& key) {
  const int cp = charSetCodePage(languageSectionCharSet(section));
  return getINI(QString::number(section), key, languagesIniPath(), cp);
}

}  // namespace dw
