#include "page/PendingServices.h"

#include <QLocale>

#include "document/MenuState.h"

namespace dw::pending {

namespace {
QLocale localeOf(int lcid) { return lcid == 1033 || lcid == 2057 ? QLocale(QLocale::English) : QLocale::system(); }
}  // namespace

QString getLocaleString(int lcid, int infoType) {
  const QLocale l = localeOf(lcid);
  if (infoType >= 56 && infoType <= 67) return l.standaloneMonthName(infoType - 55, QLocale::LongFormat);
  if (infoType >= 68 && infoType <= 79) return l.standaloneMonthName(infoType - 67, QLocale::ShortFormat);
  return QString();
}

QString capitalise(const QString& text) { return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1); }

QString getLanguageText(int, const QString&) { return QString(); }

QString DayInitial(int column, bool abbreviated, int) {
  const int first = menus().mnuAmerican.checked ? 7 : 1;  // Qt: Monday 1 .. Sunday 7
  const int day = (first - 1 + column % 7) % 7 + 1;
  QString s = QLocale(QLocale::English).standaloneDayName(day, QLocale::ShortFormat);
  return abbreviated ? s.left(2) : s;
}

QString getEasterName(int) { return QStringLiteral("Easter"); }

double DoMoons(DrawTarget&, int, int) { return 0; }

}  // namespace dw::pending
