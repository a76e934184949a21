// The style sheet link read back from a web calendar's index page (GetCSS),
// on arbitrary page contents.
#include <QDir>

#include "FuzzSupport.h"
#include "export/HtmlCalendar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  const QByteArray page = dw::fuzz::bytes(data, size);
  const QString name = dw::styleSheetLinkOf(page);
  // What comes back is a plain sheet name below "../Styles/", never a path.
  if (!name.isEmpty()) {
    FUZZ_CHECK(dw::isPlainHtmlName(name));
    FUZZ_CHECK(name.endsWith(QLatin1String(".css"), Qt::CaseInsensitive));
    FUZZ_CHECK(name == name.trimmed());
  }
  // The same page read from a calendar folder.
  dw::fuzz::ensureApp();
  const QString folder = dw::fuzz::folder() + QStringLiteral("cal/");
  QDir().mkpath(folder);
  dw::fuzz::writeInput(QStringLiteral("cal/MonthIndex.html"), page);
  FUZZ_CHECK(dw::GetCSS(folder) == name);
  return 0;
}
