/*
 * Lays out two printouts by handing printDocument a callback that places text on a PrinterTarget.
 * Positions are worked out in twips from the page size, and the callbacks start new pages
 * themselves. Text heights are measured in the font set at that moment, so the order of font
 * changes and measurements matters.
 */
#include "print/LanguagePrintouts.h"

#include "canvas/DrawTarget.h"
#include "language/CharTable.h"

namespace dw {

namespace {
constexpr double kMargin = 720;  // twips
}  // namespace

TextPrintResult printCharTable(const QString& title, const QString& fontName, const CharTable& table) {
  return printDocument(title, [&](PrinterTarget& t, double pageWidth, double pageHeight) {
    const double width = pageWidth - 2 * kMargin, height = pageHeight - 2 * kMargin;
    t.CurrentX = kMargin + (width - t.TextWidth(title)) / 2;
    t.CurrentY = kMargin;
    t.APIPrint(title, false);
    t.Font.Name = fontName;
    for (int r = 1; r <= int(table.rows.size()); ++r) {
      if (r % 20 == 0) t.newPage();
      // Row 19 is the last on page one, 19/20 down; row 20 opens the next page at offset 0, where
      // the title was.
      const double top = kMargin + (r % 20) * height / 20 + 1;
      for (int c = 0; c < kCharTableColumns; ++c) {
        const CharCell& cell = table.rows[size_t(r - 1)][size_t(c)];
        const CharCellCodes codes = getCellCodes(cell);
        t.CurrentX = kMargin + (c + 1) * width / 12;
        t.CurrentY = top;
        t.Font.Size = 16;
        t.APIPrint(cell.text, false);
        // Measured at 16 pt, before the size drops; an empty cell borrows the height of "A" so
        // that its codes line up with the row.
        double lineHeight = t.TextHeight(cell.text.isEmpty() ? QStringLiteral("A") : cell.text);
        t.Font.Size = 6;
        if (!codes.bytes.isEmpty()) {
          t.CurrentY += lineHeight;
          t.APIPrint(codes.bytes, false);
          lineHeight = t.TextHeight(codes.bytes);
        }
        // Without byte codes lineHeight is still the character's, so this line moves up into their
        // place.
        if (!codes.unicode.isEmpty()) {
          t.CurrentY += lineHeight;
          t.APIPrint(QStringLiteral("U-") + codes.unicode, false);
        }
      }
    }
  });
}

TextPrintResult printLabelledRows(const QString& title, const LabelledRows& head, const LabelledRows& rows,
                                  const QString& fontName) {
  return printDocument(title, [&](PrinterTarget& t, double pageWidth, double pageHeight) {
    const double bottom = pageHeight - kMargin;
    const double column = kMargin + (pageWidth - 2 * kMargin) / 3;
    t.CurrentY = kMargin;
    auto line = [&](const QString& label, const QString& text, double textX) {
      // Measured anew for each line, as the head and the rows use different fonts.
      const double h = t.TextHeight(QStringLiteral("Ag"));
      if (t.CurrentY + h > bottom) {
        t.newPage();
        t.CurrentY = kMargin;
      }
      t.CurrentX = kMargin;
      t.APIPrint(label, false);
      t.CurrentX = textX;
      t.APIPrint(text, false);
      t.CurrentY += h;
    };
    for (const auto& [label, text] : head) line(label, text, kMargin + 1440);
    t.Font.Name = fontName;
    t.Font.Size = 16;
    for (const auto& [label, text] : rows) line(label, text, column);
  });
}

}  // namespace dw
