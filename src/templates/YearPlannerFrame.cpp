/*
 * Measures the printed page and places the texts that page routines share: the promotion, as one
 * line or as a foot block, and the extra text of a page slot. Positions are worked out in twips
 * from the printer's paper size and the document's margins, and the text then goes out through the
 * target's CurrentX and CurrentY. The two block routines also move their element markers, LabProm
 * and LabText, onto the area they use. The rest supplies the Easter and Pesach dates and the error
 * title.
 */
#include "templates/YearPlannerFrame.h"

#include <QStringList>
#include <algorithm>

#include "base/DateRules.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "document/Properties.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "platform/Printer.h"

namespace dw {

namespace {
// Both kinds of line end split the text. An empty text still gives one empty line, so loops over
// the result run at least once.
QStringList textLines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t.split(u'\n');
}
QString replaceBars(QString text, const QString& by) { return text.replace(QStringLiteral("||"), by); }
}  // namespace

YearPlannerPage YearPlannerPage::current() {
  YearPlannerPage p;
  p.PW = printer().widthTwips();
  p.PH = printer().heightTwips();
  // The paper width loses its fraction before the margins come off, so W can be up to a twip less
  // than PW minus both margins.
  p.W = int(p.PW) - doc().Margin[0] - doc().Margin[2];
  return p;
}

void drawPromotionLine(DrawTarget& target, double centreX, double top, double minLeft) {
  if (!menus().mnuPromotionInclude.checked) return;
  const QString text = replaceBars(promotionText(), QStringLiteral(" "));
  target.CurrentY = top;
  SetElementFont(target, kFontPromotion);
  target.CurrentX = std::max(centreX - target.TextWidth(text) / 2, minLeft);
  APIPrint(target, text, true);
}

double drawPromotionBlock(DrawTarget& target, double copyOffset, bool secondCopy) {
  ElementMarker& prom = pageElements().LabProm;
  if (!menus().mnuPromotionInclude.checked) {
    prom.Visible = false;
    return 0;
  }
  const YearPlannerPage page = YearPlannerPage::current();
  const auto& m = doc().Margin;
  const auto& align = menus().mnuPromAlignH;
  SetElementFont(target, kFontPromotion);
  const QString text = replaceBars(promotionText(), QStringLiteral("\r\n"));
  // Taken before any line is shrunk, so the top of the block and the returned height are those of
  // the full-size font.
  const double promH = target.TextHeight(text);
  const QStringList lines = textLines(text);
  const double width = page.W - copyOffset;
  for (const QString& line : lines) {
    const double w = getTextWidthAPI(target, line);
    // The smaller size stays for the lines that follow, so the whole block ends up in one size
    // that suits its widest line: 8000 twips at 12 points in a width of 6000 gives 9 points.
    if (w > width) target.Font.Size = float(target.Font.Size * width / w);
  }
  double widest = 0;
  // Measured again in a second pass, because a later line may have shrunk the font after the
  // earlier ones were measured.
  for (const QString& line : lines) widest = std::max(widest, getTextWidthAPI(target, line));
  target.CurrentY = page.PH - promH - m[3];
  auto leftFor = [&](double w) {
    if (align[0].checked) return double(m[0]);
    if (align[2].checked) return m[0] + width - w;
    return m[0] + width / 2.0 - w / 2;
  };
  prom.Move(leftFor(widest), target.CurrentY, widest, promH);
  for (const QString& line : lines) {
    const double w = getTextWidthAPI(target, line);
    const double x = align[2].checked ? page.PW - m[2] - copyOffset - w : leftFor(w);
    target.CurrentX = x;
    APIPrint(target, line, true);
    // Without an offset the copy would land on the first print, so secondCopy, true by default,
    // has no effect on a full-width page.
    if (copyOffset > 0 && secondCopy) {
      target.CurrentX = x + copyOffset;
      APIPrint(target, line, true);
    }
    target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
  }
  prom.Visible = true;
  return promH;
}

void drawExtraText(DrawTarget& target, int slot, double defaultTop, int half, double halfWidth,
                   double leftShare, double widthShare) {
  const Document& d = doc();
  if (slot < 1 || slot >= kPageSlots) return;
  const YearPlannerPage page = YearPlannerPage::current();
  const bool strip = halfWidth > 0 && half == 1;
  const double bandW = halfWidth > 0 ? halfWidth : page.W;
  // Half the paper width, the same distance the two-week page puts between its halves. It moves
  // only the default rectangle.
  const double shift = strip ? page.PW / 2 : 0;
  SetElementFont(target, kFontExtraText);
  const QString& text = d.ExtraText[std::size_t(slot)];
  ElementMarker& box = pageElements().LabText[strip ? 1 : 0];
  const auto s = std::size_t(slot);
  if (d.TxTWidth[s] > 0 && d.TxTHeight[s] > 0) {
    // The stored rectangle is in thousandths of the paper, not of the printable area: a left of 50
    // on paper 12000 twips wide is 600.
    box.Move(float(page.PW / 1000 * d.TxTLeft[s]), float(page.PH / 1000 * d.TxTTop[s]),
             float(page.PW / 1000 * d.TxTWidth[s]), float(page.PH / 1000 * d.TxTHeight[s]));
  } else {
    box.Move(float(shift + d.Margin[0] + leftShare * bandW), float(defaultTop), float(widthShare * bandW),
             float(target.TextHeight(text)));
  }
  // Checked only after the marker has been moved, so an empty text still has its rectangle.
  if (text.isEmpty()) return;
  const auto& justify = menus().mnuExtraTextJustifyH;
  target.CurrentY = box.Top;
  for (const QString& line : textLines(text)) {
    const double w = getTextWidthAPI(target, line);
    target.CurrentX = alignedLeft(justify, box.Left, box.Width, w);
    APIPrint(target, line, true);
    // Ends the line, which moves CurrentY down for the next one; CurrentX is set anew for each
    // line.
    target.Print();
  }
}

void easterDayMonth(int* day, int* month) {
  // A date stored in the document wins over the calculated one. 0 stands for no date, and if the
  // calculation gives 0 too, day and month both become 0.
  VbDate e = doc().EasterDate != 0 ? doc().EasterDate : getEaster(doc().Year);
  *day = e != 0 ? vbDay(e) : 0;
  *month = e != 0 ? vbMonth(e) : 0;
}

void pesachDayMonth(int* day, int* month) {
  VbDate p = doc().PesachDate != 0 ? doc().PesachDate : getPesach(doc().Year);
  *day = p != 0 ? vbDay(p) : 0;
  *month = p != 0 ? vbMonth(p) : 0;
}

QString pageErrorTitle(int styleNumber) {
  return QStringLiteral("Error during drawing of Calendar [Style %1]").arg(styleNumber);
}

}  // namespace dw
