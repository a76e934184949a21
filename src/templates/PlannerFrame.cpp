/*
 * Draws the frame of a month page and the contents of its day cells, with settings read from the
 * shared document and menu state. drawPagePicture hands a fitting rule to drawSlotPicture, which
 * moves a PicLab marker; painting, frame and caption then read their box from that marker.
 * drawMonthDayCells walks the days and calls drawDayCell for each. Text depends on the target's
 * current font and position, so a font has to be selected before a width or height is measured.
 */
#include "templates/PlannerFrame.h"

#include <QFileInfo>
#include <QStringList>

#include "base/App.h"
#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/DayLabels.h"
#include "calendar/FeastNames.h"
#include "calendar/MoonPhases.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "page/MonthNames.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "pictures/PictureCache.h"
#include "platform/Printer.h"

namespace dw {

bool showPictures() { return menus().mnuGraphics.checked || app().PrintingInProgress; }

const PictureHolder* slotPicture(int slot, bool reload) {
  const QString& path = doc().Picture[std::size_t(slot)];
  // A missing file is no picture here; the redraw tells the user about it.
  if (path.isEmpty() || !QFileInfo(locatePictureFile(path)).isFile()) return nullptr;
  const PictureHolder* p = pictureCache().picture(path, reload);
  // The fitting rules divide by the picture's width or height, so a picture without a positive
  // size counts as none.
  if (!p || p->isEmpty() || p->Width() <= 0 || p->Height() <= 0) return nullptr;
  return p;
}

void drawPictureCaption(DrawTarget& target, const QString& caption, const ElementMarker& box) {
  if (caption.isEmpty()) return;
  SetElementFont(target, kFontCaption);
  const double bottom = box.Top + box.Height;
  const double th = target.TextHeight(QStringLiteral("W"));
  const double limit = printer().heightTwips() - doc().Margin[3];
  // The caption needs a gap of a quarter line plus the line itself. With bottom 1000, th 200 and
  // limit 1200 it would end at 1250, so it starts at 950 instead, over the lower edge of the box.
  target.CurrentY = bottom + 1.25 * th < limit ? bottom + th / 4 : limit - 1.25 * th;
  target.CurrentX = box.Left + (box.Width - getTextWidthAPI(target, caption)) / 2;
  APIPrint(target, caption, true);
}

void drawSlotPicture(DrawTarget& target, int slot, bool reload, const QRectF& defaultBox,
                     const std::function<QRectF(double iw, double ih)>& fit, int marker, bool captionAlone,
                     int frameSlot, bool caption) {
  const Document& d = doc();
  const double W = printer().widthTwips(), H = printer().heightTwips();
  ElementMarker& pic = pageElements().PicLab[marker == 1 ? 1 : 0];
  // The marker gets its default place first, so that it has a valid box for the caption even when
  // the slot has no picture.
  pic.Move(defaultBox.left(), defaultBox.top(), defaultBox.width(), defaultBox.height());
  const auto s = std::size_t(slot);
  const PictureHolder* picture = slotPicture(slot, reload);
  if (picture) {
    QRectF r;
    // r is used as filled in by storedRectTwips only when that returns true; otherwise the fitting
    // rule decides.
    if (!storedRectTwips(d.PicLeft[s], d.PicTop[s], d.PicWidth[s], d.PicHeight[s], W, H, &r))
      r = fit(picture->Width(), picture->Height());
    pic.Move(r.left(), r.top(), r.width(), r.height());
    // A box of no or negative size (margins that leave no room) is not painted.
    if (pic.Width <= 0 || pic.Height <= 0) {
      pic.Visible = true;
      drawPictureCaption(target, d.PictureCaption[s], pic);
      return;
    }
    // Only the painting depends on showPictures; marker, frame and caption are handled the same
    // while pictures are hidden.
    if (showPictures()) paintCachedPicture(target, *picture, pic.Left, pic.Top, pic.Width, pic.Height);
    // A frameSlot outside 0 to kPageSlots - 1 falls back to the picture's own slot, which also
    // keeps the index in range.
    if (d.PictureBorder[frameSlot >= 0 && frameSlot < kPageSlots ? std::size_t(frameSlot) : s])
      drawFrameBox(target, pic.Left, pic.Top, pic.Left + pic.Width, pic.Top + pic.Height);
  }
  pic.Visible = true;
  if (caption && (picture || captionAlone)) drawPictureCaption(target, d.PictureCaption[s], pic);
}

void drawPagePicture(DrawTarget& target, int slot, bool reload, double picTop, std::optional<double> boxHeight) {
  const auto& M = doc().Margin;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  const double availW = W - M[0] - M[2];
  const double height = boxHeight.value_or((H - M[1] - M[3]) / 3);
  drawSlotPicture(target, slot, reload, QRectF(M[0], picTop, availW, height), [&](double iw, double ih) {
    // With availW 9000 and height 4000, a 300 x 100 picture would be 12000 wide, so it becomes
    // 9000 x 3000 and keeps its top at picTop.
    const double width = height * iw / ih;
    if (width > availW) return QRectF(M[0], picTop, availW, availW * ih / iw);
    return QRectF(M[0] + availW / 2 - width / 2, picTop, width, height);
  });
}

void drawPageTitle(DrawTarget& target, bool bilingual, int year, int month, double lineBottom) {
  const Document& d = doc();
  const auto& M = d.Margin;
  const double W = printer().widthTwips();
  const double availW = W - M[0] - M[2];
  SetElementFont(target, kFontTitle);
  target.CurrentY = lineBottom > 0 ? lineBottom - target.TextHeight(QStringLiteral("Wy")) : M[1];
  if (!bilingual) {
    const QString title = GetMonth(month, 0) + QStringLiteral(" ") + formatYearText(year);
    // Fitting comes before drawTitle and the printing, so both work with the font size that is
    // finally used.
    fitTextWidth(target, title, int(availW));
    drawTitle(target, title);
    APIPrint(target, title, true);
  } else {
    const QString yt = formatYearText(year);
    const double yw = getTextWidthAPI(target, yt);
    target.CurrentX = M[0] + availW / 2 - yw / 2;
    APIPrint(target, yt, true);
    // The room beside the year is halved between the names, with the width of "**" kept as a gap:
    // availW 10000, year 1000 and gap 200 leave 4400 for each.
    const int each = int(vbRoundHalfEven((availW - (yw + getTextWidthAPI(target, QStringLiteral("**")))) / 2));
    const QString n0 = GetMonth(month, 0);
    fitTextWidth(target, n0, each);
    target.CurrentX = M[0];
    APIPrint(target, n0, true);
    // The title font is selected afresh so that the second name is fitted from the full size, not
    // from the size the first name was left with.
    SetElementFont(target, kFontTitle);
    target.Font.Charset = d.LanguageCharSet[1];
    const QString n1 = GetMonth(month, 1);
    fitTextWidth(target, n1, each);
    target.CurrentX = (W - M[2]) - getTextWidthAPI(target, n1);
    APIPrint(target, n1, true);
    // Text printed after the title is in the first language again, so its character set is put
    // back.
    target.Font.Charset = d.LanguageCharSet[0];
  }
  target.Print();
}

void drawGridLines(DrawTarget& target, double left, double top, double colW, double rowH, int columns, int rows) {
  if (menus().mnuLayoutNoGrid.checked) return;
  const uint32_t colour = uint32_t(doc().BorderColor) & 0xFFFFFF;
  target.DrawStyle = 0;
  target.ForeColor = colour;
  target.FillStyle = 1;
  target.Line(left, top, left + columns * colW, top + rows * rowH, colour, LineMode::Box);
  // The box has already drawn the outer edges, so both loops start at 1 and draw only the inner
  // lines.
  for (int i = 1; i < columns; ++i) target.Line(left + i * colW, top, left + i * colW, top + rows * rowH, colour);
  for (int i = 1; i < rows; ++i) target.Line(left, top + i * rowH, left + columns * colW, top + i * rowH, colour);
}

MonthMarks MonthMarks::of(int year, int month) {
  MonthMarks m;
  m.easter = getEaster(year);
  m.pesach = getPesach(year);
  // A date of 0 means there is none, and its month is then not looked at. The month is compared
  // here once, so the day cells need to compare only the day; the marks must therefore belong to
  // the month being drawn.
  m.easterOn = menus().mnuEasterMark.checked && m.easter != 0 && vbMonth(m.easter) == month;
  m.pesachOn = menus().mnuPesachMark.checked && m.pesach != 0 && vbMonth(m.pesach) == month;
  return m;
}

QString pesachMark() {
  return doc().LanguageCharSet[0] == 177 ? QStringLiteral("\u05E4\u05E1\u05D7") : QStringLiteral("Pesach");
}

int monthWeekOffset(int year, int month) {
  // 1 March 2024 is a Friday: 5 - 1 gives 4, or 5 with Sunday-first weeks. dayColumn then puts it
  // in column 4 or 5.
  return vbWeekday(dateSerial(year, month, 1), vbMonday) - 1 + (menus().mnuAmerican.checked ? 1 : 0);
}

void drawMonthDayCells(DrawTarget& target, double left, double gridTop, double colW, double rowH, int year,
                       int month, int yearOffset, bool bilingual, const MonthMarks& marks, int numberDivisor) {
  const int off = monthWeekOffset(year, month);
  SetElementFont(target, kFontWeekday);
  double rowTop = gridTop;
  for (int day = 1, n = daysInMonth(month, year); day <= n; ++day) {
    drawDayCell(target, left + colW * dayColumn(off, day), rowTop, colW, rowH, year, month, day, yearOffset,
                bilingual, marks, numberDivisor);
    target.CurrentY = rowTop;
    // The row moves on after the day in the last column. With offset 4, day 3 gives 7, so day 4
    // starts the next row.
    if ((off + day) % 7 == 0) rowTop += rowH;
  }
}

void drawDayCell(DrawTarget& target, double left, double rowTop, double colW, double rowH, int year, int month,
                 int day, int yearOffset, bool bilingual, const MonthMarks& marks, int numberDivisor) {
  const Document& d = doc();
  const VbDate date = dateSerial(year, month, day);
  const double x = vbRoundHalfEven(left);
  target.CurrentY = rowTop;
  target.CurrentX = x;
  if (d.DayHighlight(yearOffset, month, day) & kHighlightShaded) addShading(target, x, rowTop, colW, rowH);
  setDayFont(target, date);
  const QString num = QString::number(day);
  target.CurrentY = rowTop + target.TextHeight(QStringLiteral("M")) / numberDivisor;
  // Centres the number in the left half of the cell: with colW 1400 and a number 200 wide it
  // starts 250 from the edge.
  target.CurrentX = x + (colW / 2 - target.TextWidth(num)) / 2;
  target.Print(num, true);
  DoMoons(target, month, day);
  // Set again after DoMoons, because the next line measures the number's height in the day font.
  setDayFont(target, date);
  // From here CurrentY runs down the cell: each mark or label moves it on, so the next one lands
  // below whatever was drawn before it.
  target.CurrentY = rowTop + 1.25 * target.TextHeight(num);
  if (marks.easterOn && vbDay(marks.easter) == day) {
    const QString e = getEasterName(d.LanguageLCID[0], false);
    target.CurrentX = left + (colW - getTextWidthAPI(target, e)) / 2;
    APIPrint(target, e, true);
    target.CurrentY += target.TextHeight(QStringLiteral("Easter"));
  }
  if (marks.pesachOn && vbDay(marks.pesach) == day) {
    const QString p = pesachMark();
    target.CurrentX = left + (colW - target.TextWidth(p)) / 2;
    target.Print(p);
  }
  const QString& user = d.DayLabel(yearOffset, month, day);
  // The user's label can suppress the set labels of both languages, so this is settled before
  // either is drawn.
  const bool hidden = hidesSetLabels(user);
  auto pieces = [&](int slot) {
    const QString& label = SetLabel(slot, month, day);
    if (label.isEmpty() || hidden) return;
    SetElementFont(target, kFontDayLabel);
    if (slot == 1) target.Font.Charset = d.LanguageCharSet[1];
    // A label such as "A / B" takes two lines, each indented by the width of a "W".
    for (const QString& piece : label.split(QStringLiteral(" / "))) {
      target.CurrentX = left + target.TextWidth(QStringLiteral("W"));
      APIPrint(target, piece, true);
      target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
    }
  };
  pieces(0);
  if (bilingual) {
    pieces(1);
    target.Font.Charset = d.LanguageCharSet[0];
  }
  if (!user.isEmpty()) {
    SetElementFont(target, kFontDayLabel);
    const QStringList lines = shownUserLabel(user).split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size() && i < 5; ++i) {
      target.CurrentX = left + target.TextWidth(QStringLiteral("W"));
      APIPrint(target, lines[i], true);
      target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
    }
  }
  target.CurrentY = rowTop;
}

}  // namespace dw
