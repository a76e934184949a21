/*
 * Builds the Help menu's two texts with CR LF line ends, and finds and opens its web pages. The
 * licence is read from the resource folder with a size limit, and a read problem becomes the
 * returned text, so callers have no separate failure to handle. Opening a page uses the same
 * address lookup that callers can use themselves.
 */
#include "wizard/HelpCommands.h"

#include <QUrl>

#include "base/App.h"
#include "base/SafeFile.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

namespace dw {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// A licence text is a few pages; anything larger is not the shipped file.
constexpr qint64 kLicenceLimit = qint64(1) << 20;
}  // namespace

QString acknowledgementsText() {
  const char* lines[] = {
      "the published rules of the Gregorian and Julian calendars and of the Easter computus,",
      "the arithmetic of the Hebrew calendar and of the tabular Islamic calendar,",
      "the ISO 8601 rules for week numbers,",
      "the published dates of national holidays and of daylight saving time,",
      "the astronomical tables from which the moon phases are reckoned,",
      "and everyone who checked the dates and the translations of the built-in languages.",
  };
  QString t = QStringLiteral("Thanks to: ") + kCrLf;
  for (const char* l : lines) t += QString::fromLatin1(l) + kCrLf;
  return t;
}

QString licenceText() {
  const QString path = app().resourceFolder + QStringLiteral("Eula.txt");
  QByteArray bytes;
  const FileProblem problem = readRegularFile(path, kLicenceLimit, bytes);
  QString t;
  if (problem != FileProblem::None)
    return QStringLiteral("ERROR: ") + kCrLf + path + QStringLiteral(": ") + fileProblemText(problem);
  const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
  // A CR left by the split is dropped before CR LF is added, so both kinds of line break come out
  // alike: "a", CR LF, "b", LF gives two lines. An empty file gives an empty text.
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(u'\r')) line.chop(1);
    // The file's last line break ends its last line; nothing follows it.
    if (i == lines.size() - 1 && line.isEmpty()) break;
    t += line + kCrLf;
  }
  return t;
}

QString helpWebAddress(int index) {
  static const char* keys[] = {"HomePageAddress", "UserForumAddress", "FAQAddress"};
  // A negative index or one above 1 picks the last key, so the lookup stays within the three
  // entries.
  const char* key = keys[(index >= 0 && index < 2) ? index : 2];
  return webAddressSetting(QString::fromLatin1(key));
}

void openHelpWebPage(int index) {
  const QString address = helpWebAddress(index);
  if (address.isEmpty())
    msgBox(QStringLiteral("Web Page not Opened"), vbExclamation, QStringLiteral("URL Failed"));
  else
    openInBrowser(address);
}

}  // namespace dw
