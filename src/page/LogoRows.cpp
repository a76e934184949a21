/*
 * Builds the logo window's rows from the open document and writes the edited texts back. The
 * calendar type decides which rows are labelled, shown and filled; applyLogoRows needs the
 * LogoRows the window was opened with, because it compares the hidden rows with it.
 */
#include "page/LogoRows.h"

#include "base/App.h"
#include "document/CalendarTypes.h"
#include "document/MenuState.h"
#include "platform/LocaleText.h"

namespace dw {

QString noLogoText() { return QStringLiteral("[No Picture Selected]"); }

LogoRows logoRows() {
  const int type = doc().CalenderType;
  LogoRows rows;
  auto month = [](int m) {
    return app().SystemCharSet == 0 ? getUserMonthName(m, false) : QStringLiteral("M") + QString::number(m);
  };
  if (isWeekPlannerType(type)) {
    rows.labels[0] = QStringLiteral("Frontpage");
    for (int w = 1; w <= 53; ++w) rows.labels[std::size_t(w)] = QStringLiteral("Week ") + QString::number(w);
    rows.shown.fill(true);
    rows.lastFilled = 54;
  } else if (isSinglePageType(type)) {
    rows.shown[1] = true;
    rows.lastFilled = 2;
  } else {
    const bool multi = menus().mnuMultiMonth.checked && menus().mnuMultiMonth.enabled;
    rows.labels[0] = QStringLiteral("Front Page");
    for (int m = 1; m <= 12; ++m) {
      rows.labels[std::size_t(m)] = month(m);
      if (!multi) continue;
      // Index 0 is the front page, so March is at 3, next year's at 15 and last year's at 27.
      rows.labels[std::size_t(m + 12)] = QStringLiteral("Year + 1: ") + month(m);
      rows.labels[std::size_t(m + 24)] = QStringLiteral("Year - 1: ") + month(m);
    }
    for (int r = 1; r <= (multi ? 37 : 13); ++r) rows.shown[std::size_t(r - 1)] = true;
    // All 37 rows are filled even when 13 are shown, so hidden logos compare equal in
    // applyLogoRows and stay.
    rows.lastFilled = 37;
  }
  const Document& d = doc();
  for (int r = 1; r <= rows.lastFilled; ++r) {
    const QString& logo = d.LogoPicture[std::size_t(r - 1)];
    rows.files[std::size_t(r - 1)] = logo.isEmpty() ? noLogoText() : logo;
  }
  return rows;
}

void applyLogoRows(const LogoRows& opened, const std::array<QString, kLogoRows>& texts) {
  Document& d = doc();
  for (std::size_t i = 0; i < std::size_t(kLogoRows); ++i) {
    if (!opened.shown[i] && texts[i] == opened.files[i]) continue;
    // The placeholder text is stored as an empty name, the document's form of no logo.
    d.LogoPicture[i] = texts[i] == noLogoText() ? QString() : texts[i];
  }
  d.DocumentChanged = true;
}

}  // namespace dw
