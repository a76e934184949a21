#include "templates/MonthPages.h"

#include <QStringList>
#include <algorithm>

#include "base/App.h"
#include "base/VbConv.h"
#include "calendar/DateRules.h"
#include "calendar/DayLabels.h"
#include "calendar/FeastNames.h"
#include "calendar/MoonPhases.h"
#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "page/PageLogos.h"
#include "page/PageSteps.h"
#include "pictures/PictureCache.h"
#include "platform/Printer.h"
#include "templates/PlannerFrame.h"
#include "templates/YearPlannerFrame.h"

namespace dw {

namespace {

int whole(double v) { return int(vbRoundHalfEven(v)); }

// Column 0..6 of day d of a month whose week offset is off.
int dayColumn(int off, int d) { return (off + d + 6) % 7; }

// Weekday headings centred in seven columns from each left edge, in the
// current font; bilingual, a second row in the second language at 0.7 of the
// size.
void weekdayHeadings(DrawTarget& target, std::initializer_list<double> lefts, double colW, bool bilingual) {
  const Document& d = doc();
  auto row = [&](int lang) {
    for (double x : lefts) {
      for (int i = 0; i < 7; ++i) {
        const QString t = DayInitial(i, false, lang);
        target.CurrentX = x + i * colW + (colW - getTextWidthAPI(target, t)) / 2;
        APIPrint(target, t, true);
      }
    }
  };
  row(0);
  if (bilingual) {
    target.Print();
    target.Font.Charset = d.LanguageCharSet[1];
    target.Font.Size = target.Font.Size * 0.7;
    row(1);
    target.Font.Charset = d.LanguageCharSet[0];
  }
}

}  // namespace

void T01month3(DrawTarget& target, bool bilingual, int yearOffset, bool reloadPicture) {
  const Document& d = doc();
  const MenuState& mn = menus();
  const auto& M = d.Margin;
  const int month = view().PageIndex;
  const int slot = getPageSlot();
  const int year = d.Year + yearOffset;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  const double availW = W - M[0] - M[2];
  double availH = 0, titleH = 0, promH = 0, picTop = 0;
  MonthMarks marks;
  double colW = 0, rowH = 0, MW = 0, xPrev = 0, xNext = 0, miniTop = 0;
  ElementMarker& cal = pageElements().LabCalArea;
  int prevMonth = 0, prevYear = 0, nextMonth = 0, nextYear = 0;

  runPageSteps(target, pageErrorTitle(1), {
    [&] { marks = MonthMarks::of(year, month); },
    [&] {
      SetElementFont(target, kFontTitle);
      titleH = target.TextHeight(QStringLiteral("Wy"));
    },
    [&] { promH = drawPromotionBlock(target); },
    [&] {
      availH = H - M[1] - M[3];
      templateDrawSetup(target);
      picTop = whole(M[1] + 1.5 * titleH);
    },
    [&] { drawPagePicture(target, slot, reloadPicture, picTop); },
    [&] {
      drawLogoGraphics(target, 0, kLogoBottomCentre, reloadPicture);
      target.DrawStyle = 0;
    },
    [&] { drawPageTitle(target, bilingual, year, month); },
    [&] {
      QRectF r;
      if (d.CalWidth >= 1 && storedRectTwips(d.CalLeft, d.CalTop, d.CalWidth, d.CalHeight, W, H, &r)) {
        cal.Move(r.left(), r.top(), r.width(), r.height());
      } else {
        const double top = M[1] + 2 * titleH + availH / 3;
        cal.Move(M[0], top, availW, (H - M[3]) - top - promH);
      }
      colW = whole(cal.Width / 9);
      rowH = whole((cal.Height - titleH / 2.5) / (bilingual ? 11.2 : 10.2));
      MW = colW * 7 / 2.5;
      xPrev = cal.Left + colW / 2;
      xNext = cal.Left + cal.Width - colW / 2 - MW;
    },
    // Weekday headings over columns 1..7 of nine.
    [&] {
      target.CurrentY = cal.Top;
      SetElementFont(target, kFontHeadings);
      weekdayHeadings(target, {cal.Left + colW}, colW, bilingual);
    },
    // The days of the month.
    [&] {
      const int off = monthWeekOffset(year, month);
      target.Print();
      double rowTop = whole(target.CurrentY);
      const int days = daysInMonth(month, year);
      for (int day = 1; day <= days; ++day) {
        const VbDate date = dateSerial(year, month, day);
        target.CurrentY = rowTop;
        const double left = cal.Left + colW + colW * dayColumn(off, day);
        setDayFont(target, date);
        const QString num = QString::number(day);
        target.CurrentX = left + (colW - target.TextWidth(num)) / 2;
        target.Print(num, true);
        if (marks.easterOn && day == vbDay(marks.easter)) APIPrint(target, getEasterName(d.LanguageLCID[0], true), true);
        if (marks.pesachOn && day == vbDay(marks.pesach))
          target.Print(d.LanguageCharSet[0] == 177 ? QStringLiteral("\u05E4") : QStringLiteral("P"), true);
        DoMoons(target, month, day);
        setDayFont(target, date);
        const QString& user = d.DayLabel(yearOffset, month, day);
        const QString& builtIn = SetLabel(0, month, day);
        bool drewBuiltIn = false;
        if (!builtIn.isEmpty() && !hidesSetLabels(user)) {
          target.CurrentY += target.TextHeight(QStringLiteral("8"));
          SetElementFont(target, kFontDayLabel);
          const QStringList parts = builtIn.split(QStringLiteral(" / "));
          QStringList lines{parts.first()};
          for (int i = 1; i < parts.size(); ++i) {
            const QString joined = lines.last() + QStringLiteral(" / ") + parts[i];
            if (getTextWidthAPI(target, joined) <= colW)
              lines.last() = joined;
            else
              lines.push_back(parts[i]);
          }
          for (const QString& line : lines) {
            target.CurrentX = left + (colW - getTextWidthAPI(target, line)) / 2;
            APIPrint(target, line, true);
            target.CurrentY += target.TextHeight(QStringLiteral("W"));
          }
          drewBuiltIn = true;
        }
        if (!user.isEmpty()) {
          if (!drewBuiltIn) target.CurrentY = rowTop + target.TextHeight(QStringLiteral("Wy"));
          SetElementFont(target, kFontDayLabel);
          const QString text = shownUserLabel(user).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).left(20);
          target.CurrentX = left + (colW - getTextWidthAPI(target, text)) / 2;
          APIPrint(target, text, true);
        }
        target.CurrentY = rowTop;
        if ((off + day) % 7 == 0) rowTop += rowH;
      }
    },
    // The neighbouring months' names under the grid.
    [&] {
      prevMonth = month == 1 ? 12 : month - 1;
      prevYear = month == 1 ? year - 1 : year;
      nextMonth = month == 12 ? 1 : month + 1;
      nextYear = month == 12 ? year + 1 : year;
      target.CurrentY = whole(cal.Top + 7 * rowH + (bilingual ? rowH : 0));
      SetElementFont(target, kFontTitle);
      target.Font.Size = target.Font.Size / 2.5;
      const double hs = target.Font.Size;
      if (!bilingual) {
        for (int k = 0; k < 2; ++k) {
          const QString name = GetMonth(k == 0 ? prevMonth : nextMonth, 0);
          const double w = fitTextWidth(target, name, whole(MW));
          target.CurrentX = (k == 0 ? xPrev : xNext) + (MW - (w > 0 ? w : getTextWidthAPI(target, name))) / 2;
          APIPrint(target, name, true);
          target.Font.Size = hs;
        }
      } else {
        for (int k = 0; k < 2; ++k) {
          const int m = k == 0 ? prevMonth : nextMonth;
          const double x = k == 0 ? xPrev : xNext;
          if (k == 1) {
            SetElementFont(target, kFontTitle);
            target.Font.Size = target.Font.Size / 2.5;
          }
          const QString n0 = GetMonth(m, 0);
          fitTextWidth(target, n0 + QStringLiteral("*"), whole(MW * 0.5));
          target.CurrentX = x;
          APIPrint(target, n0, true);
          const double w0 = getTextWidthAPI(target, n0 + QStringLiteral("*"));
          target.Font.Size = hs;
          target.Font.Charset = d.LanguageCharSet[1];
          const QString n1 = GetMonth(m, 1);
          fitTextWidth(target, k == 0 ? n1 + QStringLiteral("*") : n1, whole(MW - w0));
          target.CurrentX = x + MW - getTextWidthAPI(target, n1);
          APIPrint(target, n1, true);
        }
      }
    },
    // Their weekday initials and days.
    [&] {
      const double mini = colW / 2.5;
      double rowTop = whole(target.CurrentY + target.TextHeight(QStringLiteral("Wy")) + (bilingual ? rowH / 5 : rowH / 2.5));
      target.CurrentY = rowTop;
      SetElementFont(target, kFontHeadings);
      target.Font.Size = target.Font.Size / 2.5;
      weekdayHeadings(target, {xPrev, xNext}, mini, bilingual);
      rowTop = whole(rowTop + rowH / 2.5);
      if (bilingual) rowTop = whole(rowTop + rowH / 2.5);
      miniTop = rowTop;
      auto days = [&](int m, int y, double x) {
        setDayFont(target, dateSerial(y, m, 1));
        target.Font.Size = target.Font.Size / 2.5;
        const int off = monthWeekOffset(y, m);
        double top = miniTop;
        for (int day = 1, n = daysInMonth(m, y); day <= n; ++day) {
          target.CurrentY = top;
          setDayFont(target, dateSerial(y, m, day), true);
          const QString num = QString::number(day);
          target.CurrentX = x + mini * dayColumn(off, day) + (mini - target.TextWidth(num)) / 2;
          target.Print(num, true);
          if ((off + day) % 7 == 0) top = whole(top + rowH / 2.5);
        }
      };
      days(prevMonth, prevYear, xPrev);
      // After December 9999 there is no month to show; the page goes on.
      if (nextYear <= 9999) days(nextMonth, nextYear, xNext);
    },
    [&] { drawExtraText(target, slot, M[1] + titleH); },
  });
}

void T000MonthDuplex1(DrawTarget& target, bool reloadPicture) {
  const Document& d = doc();
  const auto& M = d.Margin;
  const int slot = getPageSlot();
  const double PW = printer().widthTwips(), PH = printer().heightTwips();
  double availW = 0, availH = 0;
  ElementMarker& box = pageElements().DuplexPicLab;
  const QString& caption = d.PictureCaption[std::size_t(slot)];

  runPageSteps(target, QStringLiteral("Error during drawing of Month Duplex"), {
    [&] { templateDrawSetup(target); },
    [&] {
      SetElementFont(target, kFontCaption);
      const double capH = caption.isEmpty() ? 0 : target.TextHeight(caption);
      availW = PW - M[0] - M[2];
      availH = whole((PH - M[1] - M[3]) - 1.25 * capH);
    },
    [&] {
      box.Move(M[0], M[1], availW, availH);
      const PictureHolder* picture = slotPicture(slot, reloadPicture);
      if (!picture) return;
      QRectF r;
      if (storedRectTwips(d.PicLeft[slot], d.PicTop[slot], d.PicWidth[slot], d.PicHeight[slot], PW, PH, &r)) {
        box.Move(r.left(), r.top(), r.width(), r.height());
      } else {
        const double w = picture->Picture.width(), h = picture->Picture.height();
        double width = availH * w / h, height = availH;
        double left = M[0] + availW / 2 - width / 2;
        if (width > availW) {
          left = M[0];
          width = availW;
          height = availW * h / w;
        }
        box.Move(left, M[1] + (availH - height) / 2, width, height);
      }
      if (showPictures()) target.PaintPicture(picture->Picture, box.Left, box.Top, box.Width, box.Height, picture->source);
      if (d.PictureBorder[slot]) drawFrameBox(target, box.Left, box.Top, box.Left + box.Width, box.Top + box.Height);
    },
    [&] { drawPictureCaption(target, caption, box); },
  });
}

}  // namespace dw
