#include "templates/MonthPages.h"

#include <QStringList>
#include <algorithm>

#include "base/App.h"
#include "base/DateRules.h"
#include "base/VbConv.h"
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

}  // namespace

void weekdayHeadings(DrawTarget& target, std::initializer_list<double> lefts, double colW, bool bilingual,
                     double secondSize, bool rightToLeft) {
  const Document& d = doc();
  auto row = [&](int lang) {
    for (double x : lefts) {
      for (int i = 0; i < 7; ++i) {
        const QString t = DayInitial(i, false, lang);
        const int column = rightToLeft ? 6 - i : i;
        target.CurrentX = x + column * colW + (colW - getTextWidthAPI(target, t)) / 2;
        APIPrint(target, t, true);
      }
    }
  };
  row(0);
  if (bilingual) {
    target.Print();
    target.Font.Charset = d.LanguageCharSet[1];
    target.Font.Size = target.Font.Size * secondSize;
    row(1);
    target.Font.Charset = d.LanguageCharSet[0];
  }
}

std::vector<std::function<void()>> monthPageHeadSteps(DrawTarget& target, MonthPageHead& head, bool bilingual,
                                                      int yearOffset, int logoPlacement, bool reloadPicture) {
  const Document& d = doc();
  const auto& M = d.Margin;
  head.month = view().PageIndex;
  head.slot = getPageSlot();
  head.year = d.Year + yearOffset;
  head.W = printer().widthTwips();
  head.H = printer().heightTwips();
  head.availW = head.W - M[0] - M[2];
  head.availH = head.H - M[1] - M[3];
  MonthPageHead& h = head;
  return {
      [&h] { h.marks = MonthMarks::of(h.year, h.month); },
      [&target, &h] {
        SetElementFont(target, kFontTitle);
        h.titleH = target.TextHeight(QStringLiteral("Wy"));
      },
      [&target, &h] { h.promH = drawPromotionBlock(target); },
      [&target, &h] {
        templateDrawSetup(target);
        h.picTop = whole(doc().Margin[1] + 1.5 * h.titleH);
      },
      [&target, &h, reloadPicture] { drawPagePicture(target, h.slot, reloadPicture, h.picTop); },
      [&target, logoPlacement, reloadPicture] {
        drawLogoGraphics(target, 0, logoPlacement, reloadPicture);
        target.DrawStyle = 0;
      },
      [&target, &h, bilingual] { drawPageTitle(target, bilingual, h.year, h.month); },
  };
}

void pictureGridSteps(DrawTarget& target, const MonthPageHead& head, bool bilingual, bool rightToLeft, double& colW,
                      double& rowH, std::vector<std::function<void()>>& steps) {
  const MonthPageHead& h = head;
  steps.insert(steps.end(), {
    // A heading row and six week rows of seven columns, under the picture's
    // default third whatever picture the page has.
    [&h, &colW, &rowH] {
      const auto& M = doc().Margin;
      const double top = M[1] + 1.5 * h.titleH + h.availH / 3;
      const ElementMarker& cal = placeCalendarBlock(QRectF(M[0], top, h.availW, (h.H - M[3]) - top - h.promH));
      colW = vbRoundHalfEven(cal.Width / 7);
      rowH = vbRoundHalfEven(cal.Height / 7);
    },
    // The weekday headings at the foot of the heading row.
    [&target, bilingual, rightToLeft, &colW, &rowH] {
      const ElementMarker& cal = pageElements().LabCalArea;
      SetElementFont(target, kFontHeadings);
      const double headH = (bilingual ? 2.2 : 1.2) * target.TextHeight(QStringLiteral("M"));
      target.CurrentY = (cal.Top + rowH) - headH;
      weekdayHeadings(target, {cal.Left}, colW, bilingual, 0.8, rightToLeft);
    },
  });
}

ElementMarker& placeCalendarBlock(const QRectF& fallback) {
  const Document& d = doc();
  QRectF r = fallback;
  storedRectTwips(d.CalLeft, d.CalTop, d.CalWidth, d.CalHeight, printer().widthTwips(), printer().heightTwips(), &r);
  ElementMarker& cal = pageElements().LabCalArea;
  cal.Move(r.left(), r.top(), r.width(), r.height());
  return cal;
}

void drawCentredMonthDays(DrawTarget& target, double left, double rowTop, double colW, double rowH, int year,
                          int month, int yearOffset, const MonthMarks& marks, bool easterInitial) {
  const Document& d = doc();
  const int off = monthWeekOffset(year, month);
  const int days = daysInMonth(month, year);
  for (int day = 1; day <= days; ++day) {
    const VbDate date = dateSerial(year, month, day);
    target.CurrentY = rowTop;
    const double x = left + colW * dayColumn(off, day);
    setDayFont(target, date);
    const QString num = QString::number(day);
    target.CurrentX = x + (colW - target.TextWidth(num)) / 2;
    target.Print(num, true);
    if (marks.easterOn && day == vbDay(marks.easter))
      APIPrint(target, getEasterName(d.LanguageLCID[0], easterInitial), true);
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
        target.CurrentX = x + (colW - getTextWidthAPI(target, line)) / 2;
        APIPrint(target, line, true);
        target.CurrentY += target.TextHeight(QStringLiteral("W"));
      }
      drewBuiltIn = true;
    }
    if (!user.isEmpty()) {
      if (!drewBuiltIn) target.CurrentY = rowTop + target.TextHeight(QStringLiteral("Wy"));
      SetElementFont(target, kFontDayLabel);
      const QString text = shownUserLabel(user).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).left(20);
      target.CurrentX = x + (colW - getTextWidthAPI(target, text)) / 2;
      APIPrint(target, text, true);
    }
    target.CurrentY = rowTop;
    if ((off + day) % 7 == 0) rowTop += rowH;
  }
}

void T01month3(DrawTarget& target, bool bilingual, int yearOffset, bool reloadPicture) {
  const Document& d = doc();
  const auto& M = d.Margin;
  MonthPageHead h;
  std::vector<std::function<void()>> steps =
      monthPageHeadSteps(target, h, bilingual, yearOffset, kLogoBottomCentre, reloadPicture);
  const int month = h.month, year = h.year;
  const MonthMarks& marks = h.marks;
  double colW = 0, rowH = 0, MW = 0, xPrev = 0, xNext = 0, miniTop = 0;
  ElementMarker& cal = pageElements().LabCalArea;
  int prevMonth = 0, prevYear = 0, nextMonth = 0, nextYear = 0;

  steps.insert(steps.end(), {
    [&] {
      const double top = M[1] + 2 * h.titleH + h.availH / 3;
      placeCalendarBlock(QRectF(M[0], top, h.availW, (h.H - M[3]) - top - h.promH));
      colW = whole(cal.Width / 9);
      rowH = whole((cal.Height - h.titleH / 2.5) / (bilingual ? 11.2 : 10.2));
      MW = colW * 7 / 2.5;
      xPrev = cal.Left + colW / 2;
      xNext = cal.Left + cal.Width - colW / 2 - MW;
    },
    // Weekday headings over columns 1..7 of nine.
    [&] {
      target.CurrentY = cal.Top;
      SetElementFont(target, kFontHeadings);
      weekdayHeadings(target, {cal.Left + colW}, colW, bilingual, 0.7);
    },
    // The days of the month.
    [&] {
      target.Print();
      drawCentredMonthDays(target, cal.Left + colW, whole(target.CurrentY), colW, rowH, year, month, yearOffset, marks,
                           true);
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
      weekdayHeadings(target, {xPrev, xNext}, mini, bilingual, 0.7);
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
    [&] { drawExtraText(target, h.slot, M[1] + h.titleH); },
  });
  runPageSteps(target, pageErrorTitle(1), steps);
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
        const double w = picture->Width(), h = picture->Height();
        double width = availH * w / h, height = availH;
        double left = M[0] + availW / 2 - width / 2;
        if (width > availW) {
          left = M[0];
          width = availW;
          height = availW * h / w;
        }
        box.Move(left, M[1] + (availH - height) / 2, width, height);
      }
      if (showPictures()) paintCachedPicture(target, *picture, box.Left, box.Top, box.Width, box.Height);
      if (d.PictureBorder[slot]) drawFrameBox(target, box.Left, box.Top, box.Left + box.Width, box.Top + box.Height);
    },
    [&] { drawPictureCaption(target, caption, box); },
  });
}

}  // namespace dw
