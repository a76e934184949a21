// What every template must do, checked over every type of the type table:
// its page stays between the margins on the common papers, the pages of the
// neighbouring years carry their own year's labels and highlights, a stored
// rectangle wins over the default place while an unusable one leaves the
// default, the markers lie over what they mark, and a new calendar with
// several label sets and long labels of the user's shows every text whole (or
// shortened with "…"), none over another, and every label the user typed.
#include <QStringList>
#include <cmath>
#include <iostream>
#include <set>
#include <gtest/gtest.h>

#include "PageChecks.h"
#include "ScopedDocumentHost.h"
#include "TemplateFixture.h"
#include "base/DateRules.h"
#include "calendar/MoonPhasePic.h"
#include "calendar/MoonPhases.h"
#include "document/CalendarTypes.h"
#include "document/DocumentHost.h"
#include "document/NewCalendar.h"
#include "document/Properties.h"
#include "document/CalendarFile.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "templates/TemplateDispatch.h"

namespace dw::test {
namespace {

std::vector<int> everyType() {
  std::vector<int> types;
  for (int type = 0; type < kCalendarTypes; ++type) types.push_back(type);
  return types;
}

// A page of the type that shows March (or the week, or the year page).
int marchPage(int type) {
  switch (calendarTypeInfo(type).pages) {
    case PageModel::YearPage:
    case PageModel::Weeks:
    case PageModel::TwoWeeks: return 1;
    case PageModel::December: return 12;
    case PageModel::Months:
    case PageModel::TwoMonths: break;
  }
  return 3;
}

bool hasMonthPages(int type) {
  const PageModel p = calendarTypeInfo(type).pages;
  return p == PageModel::Months || p == PageModel::TwoMonths;
}

// The calendar of 2027 of the type on the paper, with every label switched
// on and a picture in every slot of the picture types.
void setUpType(int type, int paperSize, bool landscape) {
  setUpCalendar(2027);
  setLabels().clear();
  Document& d = doc();
  d.CalenderType = type;
  printer().paperSize = paperSize;
  printer().orientation = landscape ? kLandscape : kPortrait;
  menus().mnuLandscape.checked = landscape;
  everyLabelOn();
  d.TxTWidth[1] = d.TxTHeight[1] = 0;  // the extra text in its default place
  if (calendarTypeInfo(type).pictures) {
    static const QString picture = makePicture("every-template", 1600, 1000);
    for (QString& slot : d.Picture) slot = picture;
  }
  for (int slot = 1; slot < kPageSlots; ++slot) d.ExtraText[std::size_t(slot)] = "Extra text";
  view().CurrentWeek = 10;
}

// The shown page as the print run draws it.
RecordingTarget drawPage(int page, int yearOffset = 0, int dpi = 600) {
  view().PageIndex = page;
  view().YearOffset = yearOffset;
  pageElements().reset();
  auto paper = RecordingTarget::printer(printer().widthTwips(), printer().heightTwips(), dpi);
  app().PrintingInProgress = true;
  drawShownPage(paper, nullptr);
  app().PrintingInProgress = false;
  return paper;
}

bool inside(const DrawRecord& r, const ElementMarker& m, double slack) {
  return r.x1 >= m.Left - slack && r.x2 <= m.Left + m.Width + slack && r.y1 >= m.Top - slack &&
         r.y2 <= m.Top + m.Height + slack;
}

// The number a text starts with (" 8", "8    Mo" ...), or -1.
int leadingNumber(const QString& text) {
  const QString t = text.trimmed();
  int n = 0, digits = 0;
  while (digits < t.size() && t[digits].isDigit()) n = n * 10 + t[digits++].digitValue();
  return digits > 0 ? n : -1;
}

// Everything drawn between the margins give or take slack twips; a text's
// trailing blanks draw nothing and may reach past them.
void expectInsideTheMargins(const RecordingTarget& t, double slack) {
  const auto& M = doc().Margin;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  for (const DrawRecord& r : t.records) {
    int blanks = 0;
    while (blanks < r.text.size() && r.text[r.text.size() - 1 - blanks] == u' ') ++blanks;
    const double trailing = r.type == DrawRecord::Text ? blanks * 0.3 * r.fontTwips : 0;
    EXPECT_GE(r.x1, M[0] - slack) << r.text.toStdString();
    EXPECT_LE(r.x2 - trailing, W - M[2] + slack) << r.text.toStdString();
    EXPECT_GE(r.y1, M[1] - slack) << r.text.toStdString();
    EXPECT_LE(r.y2, H - M[3] + slack) << r.text.toStdString();
  }
}

QString label(int type, int paper, bool landscape) {
  return QString("type %1 on paper %2%3").arg(type).arg(paper).arg(landscape ? " landscape" : "");
}

// ---- New calendars with long labels ----

struct OwnLabel {
  int month, day;
  QString text;
};
const OwnLabel kOwnLabels[] = {{3, 14, "Anna 40"},
                               {11, 30, "Oma"},
                               {11, 1, "Allerheiligen-Besuch bei Oma und Opa"},
                               {12, 25, "Family dinner"}};

// On days of two and (with week numbers, on a Monday) three built-in parts.
const OwnLabel kBusyDayLabels[] = {{10, 31, "Party"}, {3, 29, "Egg hunt"}, {5, 31, "Picnic"}};

// On Easter Sunday of the calendar's year, where the Easter mark stands on
// the day's first line.
OwnLabel easterLabel() {
  const VbDate easter = getEaster(doc().Year);
  return {vbMonth(easter), vbDay(easter), "Ostersonntag bei Oma und Opa mit der ganzen Familie"};
}

// With every set: on the day above a moon symbol in the month calendar's
// open rows, and on days of four and five built-in parts.
const OwnLabel kEverySetLabels[] = {{9, 8, "Gran's birthday"}, {3, 1, "Leeks"}, {3, 28, "Egg hunt"},
                                    {10, 11, "Oma 90"}, {12, 24, "Carols"}};

// How a new calendar is set up beyond the type's own: the day-label font
// times labelScale; with marks, the Easter and Pesach marks on and a long
// label on Easter Sunday; with busy, the promotion line, ISO week numbers and
// the Jewish set on and short labels on days of several built-in parts; with
// everySet, busy and besides the shortened Christian, Orthodox, Islamic and
// daylight-saving sets and the moon phases, a second language (German) and
// the labels above.
struct NewCalendarCase {
  double labelScale = 1;
  bool marks = false, busy = false, everySet = false;
  int year = 2027;
};

// A new calendar of 2027 of the type as the user gets it (its own fonts,
// sizes, margins and colours), the British, German and Christian sets on and
// the user's labels above, set up further by the case.
void setUpNewCalendar(int type, const NewCalendarCase& c) {
  const double labelScale = c.labelScale;
  const bool marks = c.marks;
  setUpCalendar(c.year);
  setLabels().clear();
  for (auto& f : doc().ElementFont) f = ElementFontRecord{};
  app().RetainPictures = false;
  {
    ScopedDocumentHost quiet;
    int t = type;
    OpenTemplate(t, false);
  }
  MenuState& mn = menus();
  mn.mnuDLNationalEvents[kNatBritish].checked = true;
  mn.mnuDLNationalEvents[kNatDeutsche].checked = true;
  mn.mnuDLChristian[0].checked = true;
  int& size = doc().ElementFont[kFontDayLabel].Size;
  size = int(std::lround(size * labelScale));
  for (const OwnLabel& l : kOwnLabels) doc().DayLabel(0, l.month, l.day) = l.text;
  mn.mnuEasterMark.checked = mn.mnuPesachMark.checked = marks;
  if (marks) doc().DayLabel(0, easterLabel().month, easterLabel().day) = easterLabel().text;
  if (c.busy || c.everySet) {
    mn.mnuPromotionInclude.checked = true;
    mn.mnuDLWeekNos[0].checked = true;
    mn.mnuDLJewish.checked = true;
    for (const OwnLabel& l : kBusyDayLabels) doc().DayLabel(0, l.month, l.day) = l.text;
  }
  if (c.everySet) {
    mn.mnuDLChristian[0].checked = false;
    mn.mnuDLChristian[1].checked = true;
    mn.mnuDLOrthodox.checked = mn.mnuDLIslamic.checked = mn.mnuDLMoon.checked = true;
    mn.mnuDLdaylightsaving[0].checked = true;
    mn.mnuLanguageBilingual.checked = true;
    doc().LanguageLCID[1] = 1031;
    doc().LanguageCharSet[1] = 0;
    for (const OwnLabel& l : kEverySetLabels) doc().DayLabel(0, l.month, l.day) = l.text;
    // Pictures on the pages that have them beside their days: no label
    // stands on one (the obstetric, Advent and itemised planners draw their
    // days over theirs).
    if (calendarTypeInfo(type).pictures && type != 18 && type != 19 && type != 20) {
      static const QString picture = makePicture("every-set", 1600, 1000);
      for (QString& slot : doc().Picture) slot = picture;
    }
  }
  // The obstetric planner's forty weeks end with the year.
  doc().EDD = dateSerial(c.year, 12, 31);
}

// A page of the type: the page of a month, or a week page (week planners).
struct TypePage {
  int page, week;
};

// The pages of the type that show the date.
std::vector<TypePage> pagesShowing(int type, int month, int day) {
  const VbDate date = dateSerial(doc().Year, month, day);
  switch (calendarTypeInfo(type).pages) {
    case PageModel::Months: return {{month, 1}};
    case PageModel::TwoMonths: return {{month % 2 == 1 ? month : month - 1, 1}};
    case PageModel::YearPage:
      // The obstetric planner from 40 weeks before its delivery date.
      if (type == 18 && date < doc().EDD - 266) return {};
      return {{1, 1}};
    case PageModel::December: return month == 12 ? std::vector<TypePage>{{12, 1}} : std::vector<TypePage>{};
    case PageModel::Weeks:
    case PageModel::TwoWeeks: break;
  }
  const bool two = calendarTypeInfo(type).pages == PageModel::TwoWeeks;
  for (int w = 1; w <= 53; ++w) {
    const WeekPage wk = weekPageOf(doc().Year, w, !menus().mnuAmerican.checked);
    if (date >= wk.day(0) && date <= wk.day(6)) return {{1, two && w % 2 == 0 ? w - 1 : w}};
  }
  return {};
}

// The page as the print run draws it, with the labels built as it builds them.
RecordingTarget drawTypePage(const TypePage& p) {
  view().CurrentWeek = p.week;
  BuildAddLabels(doc().Year);
  return drawPage(p.page);
}

// The characters of a user's label the cells of the type show (0: all).
int userLabelLimit(int type) {
  switch (type) {
    case 0: return 3;
    case 18: return 12;
    case 1:
    case 24: return 20;
    case 2:
    case 25: return 40;
    default: return 0;
  }
}

// The faults of a page: texts cut through their letters by a clip, texts
// whose letters cover another's or (with rules) a rule runs through, labels
// shortened to a stub, marks that touch a number, and the user's labels of
// the page's days that are not drawn on it.
QStringList pageFaults(const RecordingTarget& t, const std::vector<QString>& ownLabels, int limit, bool rules = true) {
  QStringList faults;
  QVector<DrawRecord> texts;
  for (const DrawRecord& r : t.texts())
    if (!r.text.trimmed().isEmpty() && r.inkBottom > r.inkTop) texts.push_back(r);
  for (const DrawRecord& r : texts) {
    const QRectF ink(QPointF(r.inkLeft, r.inkTop), QPointF(r.inkRight, r.inkBottom));
    if (!r.clip.isEmpty() && !r.clip.adjusted(-1, -1, 1, 1).contains(ink))
      faults << QString("\"%1\" is cut by its clip").arg(r.text);
  }
  // On a row the parts of the set labels follow one another after ". ": a
  // shortened text is a stub too where fewer than four letters follow the
  // whole built-in parts it starts with.
  std::set<QString> builtInParts;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      for (int slot = 0; slot < 2; ++slot)
        for (const QString& part : SetLabel(slot, month, day).split(QStringLiteral(" / ")))
          if (!part.trimmed().isEmpty()) builtInParts.insert(part.trimmed());
  auto rowStub = [&](QString text) {
    text = text.trimmed();
    if (!text.endsWith(QChar(0x2026))) return false;
    for (qsizetype at = text.indexOf(QStringLiteral(". ")); at > 0; at = text.indexOf(QStringLiteral(". "))) {
      if (!builtInParts.count(text.left(at))) break;
      text = text.mid(at + 2);
    }
    int letters = 0;
    for (QChar c : text) letters += c.isLetterOrNumber();
    return letters < 4;
  };
  for (const DrawRecord& r : texts)
    if (isStub(r.text) || rowStub(r.text)) faults << QString("\"%1\" is a stub").arg(r.text);
  // Glyph boxes of neighbouring texts may touch by their side bearings.
  constexpr double kTouch = 8;
  for (int i = 0; i < texts.size(); ++i) {
    for (int j = i + 1; j < texts.size(); ++j) {
      const QRectF both = inkOf(texts[i]).intersected(inkOf(texts[j]));
      if (both.width() > kTouch && both.height() > kTouch)
        faults << QString("\"%1\" and \"%2\" overlap").arg(texts[i].text, texts[j].text);
    }
  }
  const QVector<const DrawRecord*> crossed = rules ? textsCrossedByRules(t, kTouch) : QVector<const DrawRecord*>();
  for (const DrawRecord* r : crossed) faults << QString("\"%1\" is crossed by a rule").arg(r->text);
  // The day labels (texts in the label font at its size or smaller with a
  // letter or digit, not day numbers) keep clear of the moon symbols and, by a
  // twentieth of their font, of a grid's rule beside their line (one through
  // them is told above).
  const ElementFontRecord& labelFont = doc().ElementFont[kFontDayLabel];
  QVector<DrawRecord> labels;
  for (const DrawRecord& r : texts)
    if (r.angle == 0 && r.font.Name == labelFont.Name && r.font.Size <= labelFont.Size + 1e-6 && !isDayNumber(r) &&
        std::any_of(r.text.begin(), r.text.end(), [](QChar c) { return c.isLetterOrNumber(); }))
      labels.push_back(r);
  for (const DrawRecord& r : t.records) {
    if (r.type == DrawRecord::Picture) {
      const bool moon = r.text.startsWith(QStringLiteral("MoonPhasePic"));
      const QRectF box(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2));
      for (const DrawRecord& l : labels)
        if (inkOf(l).intersects(box))
          faults << QString(moon ? "\"%1\" is under a moon symbol" : "\"%1\" stands on a picture").arg(l.text);
    }
    if (r.type != DrawRecord::Line || r.x1 != r.x2) continue;
    const double half = std::max(r.penTwips, 1.0) / 2;
    for (const DrawRecord& l : labels) {
      if (std::any_of(crossed.begin(), crossed.end(), [&](const DrawRecord* c) {
            return c->text == l.text && c->x1 == l.x1 && c->y1 == l.y1;
          }))
        continue;
      const QRectF ink = inkOf(l);
      const double clear = 0.05 * l.fontTwips;
      const bool across = std::min(r.y1, r.y2) < ink.bottom() - kTouch && std::max(r.y1, r.y2) > ink.top() + kTouch;
      if (across && r.x1 + half > ink.left() - clear && r.x1 - half < ink.right() + clear)
        faults << QString("\"%1\" touches a rule").arg(l.text);
    }
  }
  // The texts keep a clear gap of a twentieth of their font from the Easter
  // circles and the texts besides the labels (numbers, initials, names) from
  // the moon symbols; a circle holds its day's number whole.
  for (const DrawRecord& m : t.records) {
    const bool moon = m.type == DrawRecord::Picture && m.text.startsWith(QStringLiteral("MoonPhasePic"));
    if (!moon && m.type != DrawRecord::Circle) continue;
    const QRectF box(QPointF(m.x1, m.y1), QPointF(m.x2, m.y2));
    const double radius = box.width() / 2, pen = std::max(m.penTwips, 1.0) / 2;
    // How far a box is from the circle's centre.
    const QPointF c = box.center();
    auto nearest = [&](const QRectF& r) {
      return std::hypot(std::max({r.left() - c.x(), 0.0, c.x() - r.right()}),
                        std::max({r.top() - c.y(), 0.0, c.y() - r.bottom()}));
    };
    for (const DrawRecord& r : texts) {
      if (moon && std::any_of(labels.begin(), labels.end(), [&](const DrawRecord& l) {
            return l.text == r.text && l.x1 == r.x1 && l.y1 == r.y1;
          }))
        continue;
      const QRectF ink = inkOf(r);
      const double gap = 0.05 * r.fontTwips;
      if (moon) {
        if (ink.adjusted(-gap, -gap, gap, gap).intersects(box)) faults << QString("a moon symbol touches \"%1\"").arg(r.text);
        continue;
      }
      const double fx = std::max(std::abs(ink.left() - c.x()), std::abs(ink.right() - c.x()));
      const double fy = std::max(std::abs(ink.top() - c.y()), std::abs(ink.bottom() - c.y()));
      const bool within = std::hypot(fx, fy) + gap <= radius - pen;
      const bool clear = nearest(ink) >= radius + pen + gap;
      if (!within && !clear) faults << QString("the Easter circle touches \"%1\"").arg(r.text);
    }
    // A moon symbol of the same day stands outside the circle's ring.
    if (moon) continue;
    for (const DrawRecord& p : t.records) {
      if (p.type != DrawRecord::Picture || !p.text.startsWith(QStringLiteral("MoonPhasePic"))) continue;
      if (nearest(QRectF(QPointF(p.x1, p.y1), QPointF(p.x2, p.y2))) < radius + pen) faults << QStringLiteral("a moon symbol touches the Easter circle");
    }
  }
  // A day's underline (the first day of Pesach: a line as wide as its
  // number, below it) keeps a twentieth of their font from the other texts.
  for (const DrawRecord& l : t.records) {
    if (l.type != DrawRecord::Line || l.y1 != l.y2) continue;
    const double from = std::min(l.x1, l.x2), to = std::max(l.x1, l.x2);
    const auto number = std::find_if(texts.begin(), texts.end(), [&](const DrawRecord& r) {
      return isDayNumber(r) && std::abs(r.x1 - from) < 1 && std::abs(r.x2 - to) < 1 && l.y1 > r.inkBottom - kTouch;
    });
    if (number == texts.end()) continue;
    const double half = std::max(l.penTwips, 1.0) / 2;
    for (const DrawRecord& r : texts) {
      const QRectF ink = inkOf(r);
      const double gap = 0.05 * r.fontTwips;
      if (&r != &*number && ink.left() < to && ink.right() > from && l.y1 + half > ink.top() - gap &&
          l.y1 - half < ink.bottom() + gap)
        faults << QString("the line under \"%1\" touches \"%2\"").arg(number->text, r.text);
    }
  }
  // Two labels on one line stand apart by more than a fifth of their font.
  for (int i = 0; i < labels.size(); ++i) {
    for (int j = i + 1; j < labels.size(); ++j) {
      const QRectF a = inkOf(labels[i]), b = inkOf(labels[j]);
      const bool oneLine = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > kTouch;
      const double apart = std::max(a.left(), b.left()) - std::min(a.right(), b.right());
      if (oneLine && apart > -kTouch && apart < 0.2 * std::min(labels[i].fontTwips, labels[j].fontTwips))
        faults << QString("\"%1\" and \"%2\" run together").arg(labels[i].text, labels[j].text);
    }
  }
  for (const QString& label : ownLabels)
    if (std::none_of(texts.begin(), texts.end(), [&](const DrawRecord& r) {
          return showsLabel(r.text, limit > 0 ? label.left(limit) : label);
        }))
      faults << QString("\"%1\" is not shown").arg(label);
  return faults;
}

// Every page of the type that shows a day of the user's labels, checked.
void expectLabelsFit(int type, const NewCalendarCase& c) {
  setUpNewCalendar(type, c);
  // The types whose days show no user labels are checked for the rest.
  const bool shown = calendarTypeInfo(type).userLabels != UserLabelForm::None;
  std::vector<OwnLabel> own(std::begin(kOwnLabels), std::end(kOwnLabels));
  if (c.marks) own.push_back(easterLabel());
  if (c.busy || c.everySet) own.insert(own.end(), std::begin(kBusyDayLabels), std::end(kBusyDayLabels));
  if (c.everySet) own.insert(own.end(), std::begin(kEverySetLabels), std::end(kEverySetLabels));
  std::vector<std::pair<TypePage, std::vector<QString>>> pages;
  for (const OwnLabel& l : own) {
    for (const TypePage& p : pagesShowing(type, l.month, l.day)) {
      auto at = std::find_if(pages.begin(), pages.end(),
                             [&](const auto& e) { return e.first.page == p.page && e.first.week == p.week; });
      if (at == pages.end()) at = pages.insert(pages.end(), {p, {}});
      if (shown) at->second.push_back(l.text);
    }
  }
  // With every set, every page of the type is looked at.
  if (c.everySet) {
    std::vector<TypePage> every;
    switch (calendarTypeInfo(type).pages) {
      case PageModel::Months:
        for (int m = 1; m <= 12; ++m) every.push_back({m, 1});
        break;
      case PageModel::TwoMonths:
        for (int m = 1; m <= 12; m += 2) every.push_back({m, 1});
        break;
      case PageModel::YearPage: every.push_back({1, 1}); break;
      case PageModel::December: every.push_back({12, 1}); break;
      case PageModel::Weeks:
      case PageModel::TwoWeeks: {
        const int step = calendarTypeInfo(type).pages == PageModel::TwoWeeks ? 2 : 1;
        for (int w = 1; w <= lastWeekPage(doc().Year, !menus().mnuAmerican.checked); w += step) every.push_back({1, w});
        break;
      }
    }
    for (const TypePage& p : every)
      if (std::none_of(pages.begin(), pages.end(),
                       [&](const auto& e) { return e.first.page == p.page && e.first.week == p.week; }))
        pages.push_back({p, {}});
  }
  for (const auto& [p, labels] : pages) {
    // Labels larger than their type's own may reach a rule of the cell below.
    const QStringList faults =
        pageFaults(drawTypePage(p), labels, userLabelLimit(type), c.labelScale == 1.0);
    EXPECT_TRUE(faults.isEmpty()) << "page " << p.page << " week " << p.week << ":\n  "
                                  << faults.join("\n  ").toStdString();
  }
}

}  // namespace

TEST(EveryTemplate, PageFaultsNameCutCoveredAndMissingTexts) {
  setUpCalendar(2027);
  auto t = RecordingTarget::printer(printer().widthTwips(), printer().heightTwips(), 600);
  SetElementFont(t, kFontDayLabel);
  t.CurrentX = 1000, t.CurrentY = 1000;
  APIPrint(t, "Oma", false);
  APIPrint(t, "Opa", false);
  t.CurrentY = 3000;
  APIPrint(t, "Anna 4…", false);
  t.CurrentY = 4000;
  APIPrint(t, "W…", false);
  {
    const TextClipScope half(t, QRectF(1000, 5000, 100, 1000));
    t.CurrentY = 5000;
    APIPrint(t, "Family dinner", false);
  }
  // A rule under "Anna 4…" touches nothing; one through its letters is a fault.
  const double under = textRecord(t, "Anna 4…")->inkBottom + 10;
  t.Line(900, under, 3000, under, 0);
  t.Line(900, 3000 + t.TextHeight("A") / 2, 3000, 3000 + t.TextHeight("A") / 2, 0);
  EXPECT_EQ(pageFaults(t, {"Anna 40", "Oma", "Allerheiligen"}, 0),
            QStringList({"\"Family dinner\" is cut by its clip", "\"W…\" is a stub", "\"Oma\" and \"Opa\" overlap",
                         "\"Anna 4…\" is crossed by a rule", "\"Allerheiligen\" is not shown"}));
  // A rule through one label and a hair's breadth right of another, and a
  // moon symbol on a third.
  t.CurrentX = 1000, t.CurrentY = 7000;
  APIPrint(t, "Epiphany", false);
  t.Line(1200, 6900, 1200, 7400, 0);
  t.CurrentX = 3000, t.CurrentY = 7000;
  APIPrint(t, "Purim", false);
  const double nearPurim = 3000 + t.textExtent("Purim").inkRight + 0.02 * t.fontTwips();
  t.Line(nearPurim, 6900, nearPurim, 7400, 0);
  t.CurrentX = 1000, t.CurrentY = 8000;
  APIPrint(t, "Leeks", false);
  t.PaintPicture(MoonPhasePic(kFullMoon), 1100, 7950, 100, 100, QStringLiteral("MoonPhasePic(%1)").arg(kFullMoon));
  QStringList faults{"\"Family dinner\" is cut by its clip", "\"W…\" is a stub", "\"Oma\" and \"Opa\" overlap",
                     "\"Anna 4…\" is crossed by a rule", "\"Epiphany\" is crossed by a rule",
                     "\"Purim\" touches a rule", "\"Leeks\" is under a moon symbol",
                     "\"Allerheiligen\" is not shown"};
  EXPECT_EQ(pageFaults(t, {"Anna 40", "Oma", "Allerheiligen"}, 0), faults);
  // A moon symbol against a number, a circle round another clear of its
  // digits and one through a third's.
  SetElementFont(t, kFontHeadings);
  auto number = [&](const QString& text, double x) {
    t.CurrentX = x, t.CurrentY = 9000;
    t.Print(text, true);
    const DrawRecord* r = textRecord(t, text);
    return QRectF(QPointF(r->inkLeft, r->inkTop), QPointF(r->inkRight, r->inkBottom));
  };
  const QRectF fifteen = number("15", 1000);
  t.PaintPicture(MoonPhasePic(kFullMoon), fifteen.right() + 0.02 * t.fontTwips(), fifteen.top(), 100, 100,
                 QStringLiteral("MoonPhasePic(%1)").arg(kFullMoon));
  const QRectF twentyEight = number("28", 3000), twentyNine = number("29", 5000);
  const double halfDiagonal = std::hypot(twentyEight.width(), twentyEight.height()) / 2;
  t.Circle(twentyEight.center().x(), twentyEight.center().y(), halfDiagonal + 0.2 * t.fontTwips(), 0);
  t.Circle(twentyNine.center().x(), twentyNine.center().y(), twentyNine.width() / 2, 0);
  // A moon on the ring of the circle round "28".
  t.PaintPicture(MoonPhasePic(kFullMoon), twentyEight.center().x() + halfDiagonal, twentyEight.top(), 100, 100,
                 QStringLiteral("MoonPhasePic(%1)").arg(kFullMoon));
  // "22" underlined on the top of "23" below it.
  const QRectF twentyTwo = number("22", 7000);
  t.CurrentX = 7000, t.CurrentY = 9000 + t.TextHeight("22");
  t.Print("23", true);
  const double underTwentyTwo = textRecord(t, "23")->inkTop;
  t.Line(7000, underTwentyTwo, 7000 + t.TextWidth("22"), underTwentyTwo, 0);
  ASSERT_GT(underTwentyTwo, twentyTwo.bottom());
  // The marks' faults come after the others, before the missing labels.
  faults.insert(faults.size() - 1, "a moon symbol touches \"15\"");
  faults.insert(faults.size() - 1, "a moon symbol touches the Easter circle");
  faults.insert(faults.size() - 1, "the Easter circle touches \"29\"");
  faults.insert(faults.size() - 1, "the line under \"22\" touches \"23\"");
  EXPECT_EQ(pageFaults(t, {"Anna 40", "Oma", "Allerheiligen"}, 0), faults);
}

TEST(EveryTemplate, NewCalendarsShowEveryLabelWholeOrShortenedAndNoTextOverAnother) {
  const NewCalendarCase cases[] = {{1.0, false, false, false}, {1.2, false, false, false}, {1.0, true, false, false},
                                   {1.0, false, true, false},  {1.0, false, false, true},
                                   // Easter Sunday 2028 has a moon phase (its last quarter).
                                   {1.0, true, false, true, 2028}};
  for (const auto& c : cases) {
    for (int type : everyType()) {
      SCOPED_TRACE(QString("type %1, day labels at %2 of their size%3%4%5 in %6")
                       .arg(type)
                       .arg(c.labelScale)
                       .arg(c.marks ? ", Easter and Pesach marked" : "")
                       .arg(c.busy ? ", promotion, week numbers and days of several labels" : "")
                       .arg(c.everySet ? ", every label set, moon phases and a second language" : "")
                       .arg(c.year)
                       .toStdString());
      expectLabelsFit(type, c);
    }
  }
}

TEST(EveryTemplate, NumbersAndInitialsTooLargeForTheirMonthBlocksAreSetSmaller) {
  // Type 26 on portrait paper (its panel narrower: numbers wider than their
  // columns), the four-year planner with day numbers half as large again
  // (taller than their week rows).
  const struct {
    int type;
    bool portrait;
    double fontScale;
  } cases[] = {{26, true, 1.0}, {5, false, 1.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("type %1").arg(c.type).toStdString());
    setUpNewCalendar(c.type, NewCalendarCase{});
    // (The Easter circle, whose digits are set smaller again, has its own case
    // above.)
    menus().mnuDLMoon.checked = menus().mnuPesachMark.checked = true;
    printer().orientation = c.portrait ? kPortrait : kLandscape;
    menus().mnuLandscape.checked = !c.portrait;
    for (int element : {kFontWeekday, kFontWeekend}) {
      int& size = doc().ElementFont[std::size_t(element)].Size;
      size = int(std::lround(size * c.fontScale));
    }
    const RecordingTarget t = drawTypePage({1, 1});
    const QStringList faults = pageFaults(t, {}, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n  ").toStdString();
    // All at one size.
    const auto numbers = dayNumbers(t);
    ASSERT_FALSE(numbers.isEmpty());
    EXPECT_LT(numbers.front().font.Size, doc().ElementFont[kFontWeekday].Size);
    for (const DrawRecord& n : numbers)
      if (n.font.Size != numbers.front().font.Size)
        ADD_FAILURE() << "\"" << n.text.toStdString() << "\" at " << n.font.Size << " points";
  }
}

TEST(EveryTemplate, StaysInsideTheMarginsOnA4LetterAndA3Landscape) {
  constexpr int kPaperA3 = 8;
  for (int type : everyType()) {
    const bool own = calendarTypeInfo(type).landscape;
    const struct {
      int paper;
      bool landscape;
    } papers[] = {{kPaperA4, own}, {kPaperLetter, own}, {kPaperA3, true}};
    for (const auto& p : papers) {
      SCOPED_TRACE(label(type, p.paper, p.landscape).toStdString());
      setUpType(type, p.paper, p.landscape);
      const auto t = drawPage(marchPage(type));
      EXPECT_FALSE(t.records.empty());
      // Slack for the rounding of up to 37 columns to whole twips.
      expectInsideTheMargins(t, 20);
    }
  }
}

// Pages are drawn on several threads at once from one calendar: no template
// writes it. The defaults its type draws with where it holds none are stored
// before pages are drawn, and only then.
TEST(EveryTemplate, DrawsTheCalendarWithoutChangingItAndItsDefaultsAreStoredBeforehand) {
  for (int type : everyType()) {
    SCOPED_TRACE(type);
    setUpType(type, kPaperA4, calendarTypeInfo(type).landscape);
    Document& d = doc();
    d.NumCols = 0;
    d.EDD = 0;
    d.DocumentChanged = false;
    const Document before = d;
    if (!isSinglePageType(type)) drawPage(0);
    drawPage(marchPage(type));
    EXPECT_TRUE(doc() == before);
    settleTemplateDefaults(d);
    EXPECT_EQ(d.NumCols, type == 20 ? 5 : 0);
    EXPECT_EQ(d.EDD, type == 18 ? dateSerial(2004, 9, 1) : 0);
    EXPECT_EQ(d.DocumentChanged, type == 18);
    // Stored once: a calendar that holds its values keeps them.
    d.NumCols = 7;
    d.EDD = dateSerial(2027, 6, 1);
    d.DocumentChanged = false;
    const Document own = d;
    settleTemplateDefaults(d);
    EXPECT_TRUE(d == own);
  }
}

TEST(EveryTemplate, NeighbouringYearPagesCarryTheirOwnLabelsAndHighlights) {
  for (int type : everyType()) {
    if (!hasMonthPages(type)) continue;
    SCOPED_TRACE(label(type, kPaperA4, false).toStdString());
    const bool landscape = calendarTypeInfo(type).landscape;
    // The duplex types draw their picture on the facing page.
    const bool pictures = calendarTypeInfo(type).pictures && !isDuplexType(type);
    for (int offset : {-1, 1}) {
      setUpType(type, kPaperA4, landscape);
      Document& d = doc();
      view().PageIndex = 3;
      view().YearOffset = 0;
      const auto own = std::size_t(getPageSlot());
      view().YearOffset = offset;
      const auto other = std::size_t(getPageSlot());
      d.DayLabel(0, 3, 10) = "Thy";
      d.DayLabel(offset, 3, 10) = "Oth";
      d.DayHighlight(0, 3, 9) = kHighlight2;
      d.DayHighlight(offset, 3, 8) = kHighlight2;
      d.ExtraText[own] = "Own extra";
      d.ExtraText[other] = "Other extra";
      static const QString otherPicture = makePicture("other-year", 1000, 1600);
      if (pictures) d.Picture[other] = otherPicture;
      const auto t = drawPage(3, offset);
      const uint32_t highlight = uint32_t(d.HighlightColour[1]) & 0xFFFFFF;
      const QString year = QString::number(2027 + offset);
      bool label = false, ownLabel = false, eight = false, nine = false, text = false, ownText = false;
      bool yearShown = false, picture = false;
      for (const DrawRecord& r : t.records) {
        if (r.type == DrawRecord::Picture) picture = picture || r.text == d.Picture[other];
        if (r.type != DrawRecord::Text) continue;
        label = label || r.text.contains("Oth");
        ownLabel = ownLabel || r.text.contains("Thy");
        text = text || r.text == "Other extra";
        ownText = ownText || r.text == "Own extra";
        yearShown = yearShown || r.text.contains(year);
        if (r.color == highlight) {
          eight = eight || leadingNumber(r.text) == 8;
          nine = nine || leadingNumber(r.text) == 9;
        }
      }
      EXPECT_TRUE(label && !ownLabel) << offset;
      EXPECT_TRUE(eight && !nine) << offset;
      EXPECT_TRUE(text && !ownText) << offset;
      EXPECT_TRUE(yearShown) << offset;
      EXPECT_TRUE(picture || !pictures) << offset;
    }
  }
}

TEST(EveryTemplate, StoredRectanglesWinAndUnusableOnesGiveTheDefaultPlace) {
  for (int type : everyType()) {
    // The week and special planners keep their pictures and blocks by week
    // page and door, not by the page slot and the one calendar block.
    const TypeFamily family = calendarTypeInfo(type).family;
    if (family == TypeFamily::WeekPlanner || family == TypeFamily::Special) continue;
    SCOPED_TRACE(label(type, kPaperA4, false).toStdString());
    const bool landscape = calendarTypeInfo(type).landscape;
    setUpType(type, kPaperA4, landscape);
    const int page = marchPage(type);
    drawPage(page);
    const QRectF block = pageElements().LabCalArea.rect();
    const QRectF picture = pageElements().PicLab[0].rect();
    const int slot = getPageSlot();
    const double W = printer().widthTwips(), H = printer().heightTwips();
    Document& d = doc();
    struct Case {
      int left, top, width, height;
      bool usable;
    } cases[] = {{150, 400, 600, 350, true}, {150, 400, 0, 350, false}, {150, 400, 600, -5, false}};
    for (const Case& c : cases) {
      d.CalLeft = c.left, d.CalTop = c.top, d.CalWidth = c.width, d.CalHeight = c.height;
      const auto s = std::size_t(slot);
      d.PicLeft[s] = c.left, d.PicTop[s] = c.top, d.PicWidth[s] = c.width, d.PicHeight[s] = c.height;
      drawPage(page);
      const QRectF stored(c.left * W / 1000.0, c.top * H / 1000.0, c.width * W / 1000.0, c.height * H / 1000.0);
      // Only what the template places: a block or picture its page has.
      if (!block.isEmpty()) {
        const QRectF now = pageElements().LabCalArea.rect();
        EXPECT_EQ(now, c.usable ? stored : block) << c.width << " x " << c.height;
      }
      if (!picture.isEmpty() && calendarTypeInfo(type).pictures) {
        const QRectF now = pageElements().PicLab[0].rect();
        EXPECT_EQ(now, c.usable ? stored : picture) << c.width << " x " << c.height;
      }
    }
  }
}

TEST(EveryTemplate, MarkersLieOverWhatTheyMark) {
  for (int type : everyType()) {
    SCOPED_TRACE(label(type, kPaperA4, false).toStdString());
    setUpType(type, kPaperA4, calendarTypeInfo(type).landscape);
    const auto t = drawPage(marchPage(type));
    const PageElements& e = pageElements();
    const QString promotion = promotionText().replace("||", " ");
    // Each element drawn (the strip pages draw some twice, one for each half)
    // has a drawing under its marker.
    int pictures = 0, picturesUnder = 0, texts = 0, textsUnder = 0, proms = 0, promsUnder = 0;
    for (const DrawRecord& r : t.records) {
      if (r.type == DrawRecord::Picture && r.text == doc().Picture[1]) {
        ++pictures;
        picturesUnder += inside(r, e.PicLab[0], 2) || inside(r, e.PicLab[1], 2);
      } else if (r.type == DrawRecord::Text && r.text == "Extra text") {
        ++texts;
        textsUnder += inside(r, e.LabText[0], 2) || inside(r, e.LabText[1], 2);
      } else if (r.type == DrawRecord::Text && r.text == promotion) {
        ++proms;
        promsUnder += inside(r, e.LabProm, 2);
      }
    }
    EXPECT_TRUE(pictures == 0 || picturesUnder > 0) << "picture";
    EXPECT_TRUE(texts == 0 || textsUnder > 0) << "extra text";
    // The one-line promotion of the year planners has no marker.
    EXPECT_TRUE(proms == 0 || !e.LabProm.Visible || e.LabProm.Width <= 0 || promsUnder > 0) << "promotion";
    if (e.LabCalArea.Width > 0 && calendarTypeInfo(type).family == TypeFamily::Month) {
      for (const DrawRecord& r : dayNumbers(t)) EXPECT_TRUE(inside(r, e.LabCalArea, 2)) << r.text.toStdString();
    }
  }
}


namespace {

// ---- The shipped sample's month pages ----

// Short labels of the user's on holidays of 2027, beside the sample's own
// four birthdays.
const OwnLabel kHolidayLabels[] = {{1, 1, "Brunch"},     {3, 28, "Egg hunt"}, {4, 22, "Seder"},
                                   {5, 31, "Picnic"},    {10, 11, "Oma 90"},  {10, 31, "Party"},
                                   {12, 25, "Family dinner"}, {12, 31, "Fireworks"}};

// The shipped sample as the type, with the British, German, shortened
// Christian and Jewish sets and ISO week numbers, its birthdays and the
// labels above, the promotion line on or off.
void setUpSample(int type, bool promotion) {
  setUpCalendar(2027);
  setLabels().clear();
  ASSERT_TRUE(Initiate(fixture(QStringLiteral("../../resources/samples/month-calendar-2027.cld"))));
  doc().CalenderType = type;
  MenuState& mn = menus();
  mn.mnuDLNationalEvents[kNatBritish].checked = true;
  mn.mnuDLNationalEvents[kNatDeutsche].checked = true;
  mn.mnuDLChristian[1].checked = true;
  mn.mnuDLJewish.checked = true;
  mn.mnuDLWeekNos[0].checked = true;
  mn.mnuPromotionInclude.checked = promotion;
  for (const OwnLabel& l : kHolidayLabels) doc().DayLabel(0, l.month, l.day) = l.text;
}

// How the label parts of the days fared on a type's month pages: a part is
// a built-in label between " / " or the user's label of a day.
struct PartCount {
  int parts = 0, shown = 0, shortened = 0, left = 0, stubs = 0;
  int users = 0, usersWhole = 0;
  QStringList faults;               // cut, covered or missing texts (pageFaults)
  std::set<QString> shownParts;     // "month/day part" of every part drawn whole
  QStringList leftParts;            // "month/day part" of every part left out
};

// The pieces of a drawn label text: its parts between " / ".
QStringList piecesOf(const QString& text) {
  QStringList pieces;
  for (const QString& p : text.split(QStringLiteral(" / "))) pieces << p.trimmed();
  return pieces;
}

// Counts the parts of every day of the page's month: the texts of a day are
// those drawn under its number, nearest to it along the row.
void countPage(const RecordingTarget& t, int type, int month, bool bilingual, PartCount& c) {
  // The grid's numbers: for each day the largest drawn with its digits.
  std::map<int, DrawRecord> numbers;
  for (const DrawRecord& r : dayNumbers(t)) {
    const int d = r.text.toInt();
    if (!numbers.count(d) || r.fontTwips > numbers[d].fontTwips) numbers[d] = r;
  }
  // The column width: the step between two days' numbers on one row.
  double colW = 1e9;
  for (const auto& [d, n] : numbers)
    if (numbers.count(d + 1) && std::abs(numbers[d + 1].y1 - n.y1) < 1)
      colW = std::min(colW, std::abs(numbers[d + 1].x2 - n.x2));
  std::map<int, QStringList> cellTexts;
  for (const DrawRecord& r : t.texts()) {
    if (isDayNumber(r) || r.text.trimmed().isEmpty()) continue;
    int best = -1;
    double bestRow = 0, bestX = 0;
    for (const auto& [d, n] : numbers) {
      if (n.y1 > r.y1 + 1) continue;  // the labels stand under their number
      const double across = std::min(std::abs((r.x1 + r.x2) / 2 - (n.x1 + n.x2) / 2), std::abs(r.x2 - n.x2));
      if (best < 0 || n.y1 > bestRow + 1 || (std::abs(n.y1 - bestRow) <= 1 && across < bestX)) {
        best = d, bestRow = n.y1, bestX = across;
      }
    }
    if (best > 0 && bestX < colW / 2 + 1) cellTexts[best] << r.text;
  }
  const int days = daysInMonth(month, 2027);
  for (int day = 1; day <= days; ++day) {
    QStringList pieces;
    for (const QString& text : cellTexts[day]) pieces << piecesOf(text);
    for (const QString& p : pieces) {
      const QString start = p.endsWith(QChar(0x2026)) ? p.chopped(1) : QString();
      int letters = 0;
      for (QChar ch : start) letters += ch.isLetterOrNumber();
      if (p.endsWith(QChar(0x2026)) && letters < 4) ++c.stubs;
    }
    const QString& user = doc().DayLabel(0, month, day);
    QStringList expected;
    const int languages = type == 8 && bilingual ? 2 : 1;
    if (!hidesSetLabels(user))
      for (int slot = 0; slot < languages; ++slot)
        if (!SetLabel(slot, month, day).isEmpty()) expected << piecesOf(SetLabel(slot, month, day));
    const QString own = user.isEmpty() ? QString() : shownUserLabelLine(user, type == 8 ? -1 : 20);
    if (!own.isEmpty()) expected << own;
    for (const QString& part : expected) {
      ++c.parts;
      const bool isUser = !own.isEmpty() && &part == &expected.last();
      c.users += isUser;
      if (pieces.contains(part)) {
        ++c.shown;
        c.usersWhole += isUser;
        c.shownParts.insert(QString("%1/%2 %3").arg(month).arg(day).arg(part));
      } else if (std::any_of(pieces.begin(), pieces.end(), [&](const QString& p) {
                   return p.endsWith(QChar(0x2026)) && p.size() > 1 && part.startsWith(p.chopped(1).trimmed());
                 })) {
        ++c.shortened;
      } else {
        ++c.left;
        c.leftParts << QString("%1/%2 %3").arg(month).arg(day).arg(part);
      }
    }
  }
}

PartCount countSample(int type, bool promotion) {
  PartCount c;
  setUpSample(type, promotion);
  BuildAddLabels(doc().Year);
  const bool bilingual = IsBilingual();
  for (int month = 1; month <= 12; ++month) {
    const RecordingTarget t = drawPage(month, 0, 300);
    countPage(t, type, month, bilingual, c);
    std::vector<QString> own;
    for (int day = 1; day <= 31; ++day)
      if (!doc().DayLabel(0, month, day).isEmpty()) own.push_back(doc().DayLabel(0, month, day));
    for (const QString& f : pageFaults(t, own, userLabelLimit(type))) c.faults << QString("month %1: %2").arg(month).arg(f);
  }
  return c;
}

}  // namespace

TEST(EveryTemplate, TheSamplesMonthPagesShowTheLabelsOfTheirDays) {
  for (int type : {1, 8, 24}) {
    SCOPED_TRACE(QString("type %1").arg(type).toStdString());
    const PartCount off = countSample(type, false);
    const PartCount on = countSample(type, true);
    for (const auto* c : {&off, &on}) {
      std::cout << "type " << type << (c == &on ? ", promotion on: " : ", promotion off: ") << c->parts
                << " parts, " << c->shown << " whole, " << c->shortened << " shortened, " << c->left
                << " left out, " << c->stubs << " stubs; user labels " << c->usersWhole << " of " << c->users
                << " whole; left out: " << c->leftParts.join(", ").toStdString() << "\n";
      EXPECT_EQ(c->stubs, 0);
      EXPECT_EQ(c->usersWhole, c->users);
      EXPECT_LE(10 * c->left, c->parts);
      EXPECT_TRUE(c->faults.isEmpty()) << c->faults.join("\n  ").toStdString();
    }
    QStringList lost;
    for (const QString& part : off.shownParts)
      if (!on.shownParts.count(part)) lost << part;
    EXPECT_TRUE(lost.isEmpty()) << "lost with the promotion line: " << lost.join(", ").toStdString();
  }
}

}  // namespace dw::test
