#pragma once
// The logo window's model: one row per page (row 1 the front page, rows 2-54
// the pages 1-53), its label, whether the calendar type shows it, and the
// logo file written back on OK.
#include <QString>
#include <array>

#include "document/Document.h"

namespace dw {

constexpr int kLogoRows = kPageSlots;  // rows 1..54: pages 0..53
// The text of a row without a logo.
QString noLogoText();

struct LogoRows {
  // Index r - 1 holds row r.
  std::array<QString, kLogoRows> labels;
  std::array<bool, kLogoRows> shown{};
  std::array<QString, kLogoRows> files;  // the rows filled from the document; the others empty
  int lastFilled = 37;                   // the last row filled from the document
};
// The rows of the open calendar, filled from its logos.
LogoRows logoRows();
// Writes the rows back into the document's logos: a row that is shown, or
// whose text differs from what the window was opened with; the others keep
// their logos (a logo of a page the type does not show survives). Marks the
// document changed.
void applyLogoRows(const LogoRows& opened, const std::array<QString, kLogoRows>& texts);

}  // namespace dw
