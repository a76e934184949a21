#pragma once
// Style sheets for web calendars, designed by example: a page background and
// the fonts of the year caption and of the month links (plain, active, under
// the mouse). Every sheet the program writes comes from writeStyleSheet.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace dw {

// One sample text's font. Colours are 0x00BBGGRR.
struct StyleSample {
  QString fontName;
  float size = 12;
  bool bold = false, italic = false, underline = false, strikeout = false;
  uint32_t colour = 0;
};

struct StyleSheetDesign {
  uint32_t background = 0xC0C0C0;
  // Year caption, month link, active month link, month link under the mouse.
  std::array<StyleSample, 4> samples;
};

// What the editor shows before the user changes anything.
StyleSheetDesign defaultStyleSheetDesign();

// The classic sixteen colours: their names ("" outside 0-15) and values.
QString qbColorNames(int index);
uint32_t qbColour(int index);

// The sheet's 33 rules, in the order they are written.
QStringList styleSheetLines(const StyleSheetDesign& design);

// The first of "Style.css", "Style01.css" ... "Style98.css" not in the folder;
// "Style99.css" when all of them are.
QString proposeStyleSheetName();
// The address of a sheet as the pages of a web calendar link it.
QString styleSheetLink(const QString& fileName);

enum class StyleSheetWrite { Written, Declined, Failed };
// Writes the sheet fileName (a plain name, checked by the caller) into the
// styles folder, asking before an existing sheet is replaced. The old sheet
// stays whole when the write fails; the failure is shown.
StyleSheetWrite writeStyleSheet(const QString& fileName, const StyleSheetDesign& design);

}  // namespace dw
