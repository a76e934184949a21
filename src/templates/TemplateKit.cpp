#include "templates/TemplateKit.h"

#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <vector>
#include <QRegularExpression>
#include <QStringList>

#include "base/App.h"
#include "base/DateRules.h"
#include "base/VbConv.h"
#include "calendar/DayLabels.h"
#include "calendar/FeastNames.h"
#include "calendar/LabelSets.h"
#include "calendar/MoonPhases.h"
#include "document/Document.h"
#include "document/PageRequest.h"
#include "document/MenuState.h"
#include "language/LanguageServices.h"
#include "page/MonthNames.h"
#include "page/PageElements.h"
#include "page/PageFonts.h"
#include "pictures/PictureCache.h"
#include "platform/CharSets.h"
#include "platform/Printer.h"

namespace dw {

// ---- Grid walk ----

int monthWeekOffset(int year, int month) {
  return vbWeekday(dateSerial(year, month, 1), vbMonday) - 1 + drawnPage().weekRule();
}

MonthGrid MonthGrid::of(int year, int month, double left, double top, double colW, double rowH, WeekLayout layout,
                        bool mirrored) {
  return MonthGrid{monthWeekOffset(year, month), left, top, colW, rowH, layout, mirrored};
}

int MonthGrid::column(int d) const {
  switch (layout) {
    case WeekLayout::Columns: return week(d);
    case WeekLayout::Strip: return offset % 7 + d - 1;
    case WeekLayout::DayRows: return 0;
    case WeekLayout::DayLine: return d - 1 + lead;
    case WeekLayout::Rows: break;
  }
  return mirrored ? 6 - weekday(d) : weekday(d);
}

int MonthGrid::row(int d) const {
  switch (layout) {
    case WeekLayout::Columns: return weekday(d);
    case WeekLayout::Strip: case WeekLayout::DayLine: return 0;
    case WeekLayout::DayRows: return d - 1 + lead;
    case WeekLayout::Rows: break;
  }
  return week(d);
}

namespace {

// start moved on by step n times, one addition at a time.
double stepped(double start, double step, int n) {
  for (int i = 0; i < n; ++i) start += step;
  return start;
}

}  // namespace

double MonthGrid::cellLeft(int d) const {
  return layout == WeekLayout::Columns ? stepped(left, colW, week(d)) : left + colW * column(d);
}

double MonthGrid::cellTop(int d) const {
  return layout == WeekLayout::Rows ? stepped(top, rowH, week(d)) : top + rowH * row(d);
}

void WeekRows::walk(const std::function<void(int r, VbDate weekStart)>& row,
                    const std::function<void(int r, int column, VbDate date)>& day,
                    const std::function<void(int r, VbDate weekStart)>& after) const {
  for (int r = 0; r < rows; ++r) {
    const VbDate weekStart = first + 7 * r;
    if (weekStart + (wholeWeeks ? 6 : 0) > last) return;
    if (row) row(r, weekStart);
    for (int c = 0; c <= 6; ++c) {
      if (weekStart + c > last) return;
      if (day) day(r, c, weekStart + c);
    }
    if (after) after(r, weekStart);
  }
}

// ---- Day cell ----

namespace {

MonthMarks marksOf(VbDate easter, VbDate pesach, int month) {
  MonthMarks m;
  m.easter = easter;
  m.pesach = pesach;
  m.easterOn = menus().mnuEasterMark.checked && m.easter != 0 && vbMonth(m.easter) == month;
  m.pesachOn = menus().mnuPesachMark.checked && m.pesach != 0 && vbMonth(m.pesach) == month;
  return m;
}

// The set-label parts of a day, joined by " / " while the joined line fits
// width when join is set, else a line each.
QStringList labelLines(DrawTarget& target, const QStringList& parts, bool join, double width) {
  if (!join || parts.isEmpty()) return parts;
  QStringList lines{parts.first()};
  for (int i = 1; i < parts.size(); ++i) {
    const QString joined = lines.last() + kLabelSeparator + parts[i];
    if (getTextWidthAPI(target, joined) <= width)
      lines.last() = joined;
    else
      lines.push_back(parts[i]);
  }
  return lines;
}

// The week-number item checked first (0 ISO, 1 American, 2 UK tax), or -1.
int checkedWeekLabels() {
  const auto& wk = menus().mnuDLWeekNos;
  for (int i = 0; i < 3; ++i)
    if (wk[std::size_t(i)].checked) return i;
  return -1;
}

// The text's start up to pos with "…" after it, the blanks before it dropped.
QString withEllipsis(const QString& text, qsizetype pos) {
  while (pos > 0 && text[pos - 1].isSpace()) --pos;
  return text.left(pos) + QChar(0x2026);
}

// Where each grapheme of the text ends, in logical order.
QList<qsizetype> graphemeEnds(const QString& text) {
  QList<qsizetype> ends;
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) ends.push_back(at);
  return ends;
}

}  // namespace

QString fittedLine(DrawTarget& target, const QString& text, double width, bool ellipsis) {
  if (getTextWidthAPI(target, text) <= width) return text;
  const QList<qsizetype> ends = graphemeEnds(text);
  // The start of the first n graphemes as shown.
  auto start = [&](qsizetype n) {
    const qsizetype pos = n > 0 ? ends[n - 1] : 0;
    return ellipsis ? withEllipsis(text, pos) : text.left(pos);
  };
  // The most graphemes that fit, found by halves.
  qsizetype fits = 0, wide = ends.size();
  while (wide - fits > 1) {
    const qsizetype mid = (fits + wide) / 2;
    (getTextWidthAPI(target, start(mid)) <= width ? fits : wide) = mid;
  }
  const QString shown = start(fits);
  return getTextWidthAPI(target, shown) <= width ? shown : QString();
}

QString fittedLabel(DrawTarget& target, const QString& text, double width) {
  const QString shown = fittedLine(target, text, width);
  if (shown == text) return shown;
  int letters = 0;
  for (QChar c : shown) letters += c.isLetterOrNumber();
  return letters >= 4 ? shown : QString();
}

QStringList wrappedLines(DrawTarget& target, const QString& text, double width) {
  auto fits = [&](const QString& line) { return getTextWidthAPI(target, line) <= width; };
  auto withoutEndBlanks = [](QString line) {
    while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
    return line;
  };
  if (!text.contains(QStringLiteral("\r\n")) && fits(text)) return {text};
  QStringList lines;
  for (const QString& paragraph : text.split(QStringLiteral("\r\n"))) {
    QString line;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    qsizetype from = 0;
    for (qsizetype to = breaks.toNextBoundary(); to > 0; to = breaks.toNextBoundary()) {
      const QString word = paragraph.mid(from, to - from);
      from = to;
      if (fits(withoutEndBlanks(line + word))) {
        line += word;
        continue;
      }
      if (!withoutEndBlanks(line).isEmpty()) lines << withoutEndBlanks(line);
      line = word;
      // A word too wide for a line by itself: as many graphemes as fit on
      // each line (one at least), the rest on the next.
      while (!fits(withoutEndBlanks(line))) {
        QString head = fittedLine(target, line, width, false);
        if (head.isEmpty()) head = line.left(graphemeEnds(line).value(0, line.size()));
        lines << head;
        line = line.mid(head.size());
      }
    }
    lines << withoutEndBlanks(line);
  }
  return lines;
}

int weekdayIndex(VbDate date) { return vbWeekday(date) - 2 + drawnPage().weekRule(); }

MonthMarks MonthMarks::of(int year, int month) { return marksOf(getEaster(year), getPesach(year), month); }

MonthMarks MonthMarks::stored(int month) {
  const Document& d = doc();
  return marksOf(d.EasterDate != 0 ? d.EasterDate : getEaster(d.Year),
                 d.PesachDate != 0 ? d.PesachDate : getPesach(d.Year), month);
}

QString pesachMark(bool letter) {
  const bool hebrew = doc().LanguageCharSet[0] == kHebrewCharSet;
  if (letter) return hebrew ? QStringLiteral("\u05E4") : QStringLiteral("P");
  return hebrew ? QStringLiteral("\u05E4\u05E1\u05D7") : QStringLiteral("Pesach");
}

double drawFeastMarksAtRight(DrawTarget& target, VbDate date, const MonthMarks& marks, double rightEdge, bool draw) {
  double leftEdge = rightEdge;
  const bool easter = marks.easterOn && marks.easter == date;
  const QString easterName = easter ? getEasterName(doc().LanguageLCID[0], false) : QString();
  if (easter) {
    leftEdge = rightEdge - getTextWidthAPI(target, easterName);
    if (draw) {
      target.CurrentX = leftEdge;
      APIPrint(target, easterName, true);
    }
  }
  if (marks.pesachOn && marks.pesach == date) {
    const QString word = pesachMark();
    leftEdge = rightEdge - getTextWidthAPI(target, easter ? word + QStringLiteral(" ") + easterName : word);
    if (draw) {
      target.CurrentX = leftEdge;
      target.Print(word + QStringLiteral(" "), true);
    }
  }
  return leftEdge;
}

namespace {

// What stands between the set-label parts on a row.
const QString kRowLabelSeparator = QStringLiteral(". ");

// The parts of a label, each with what follows it on the row, as many as
// stand whole in width, then the next shortened where at least four of its
// letters stand (fittedLabel) and a blank after its "…" for the text that
// follows on the line.
QString fittedParts(DrawTarget& target, const QStringList& parts, double width) {
  QString shown;
  for (const QString& part : parts) {
    if (getTextWidthAPI(target, shown + part) <= width) {
      shown += part;
      continue;
    }
    const QString cut = fittedLabel(target, part, width - getTextWidthAPI(target, shown));
    if (!cut.isEmpty()) shown += cut + u' ';
    break;
  }
  return shown;
}

}  // namespace

void drawRowLabels(DrawTarget& target, int yearOffset, int month, int day, const RowLabelStyle& style) {
  const Document& d = doc();
  const QString& user = d.DayLabel(yearOffset, month, day);
  const bool hidden = hidesSetLabels(user) || !style.setLabels;
  const double left = target.CurrentX;
  SetElementFont(target, kFontDayLabel);
  // The set labels of each language, in parts, and the user's label.
  std::vector<QStringList> setParts;
  for (int slot = 0; slot < (style.secondLanguage ? 2 : 1); ++slot) {
    const QString& label = SetLabel(slot, month, day);
    QStringList parts;
    if (!label.isEmpty() && !hidden) {
      parts = label.split(kLabelSeparator);
      for (qsizetype i = 0; i + 1 < parts.size(); ++i) parts[i] += kRowLabelSeparator;
      parts.last() += style.setLabelEnd;
    }
    setParts.push_back(parts);
  }
  QStringList sets;
  for (const QStringList& parts : setParts) sets.push_back(parts.join(QString()));
  QString own = user.isEmpty() ? QString()
                               : shownUserLabelLine(user, style.userLimit, style.userLineBreak, true) + style.userEnd;
  // Fitted into the box: the user's label first, then the set labels in the
  // room it leaves on their line, the last language's first to give way. A
  // line whose baseline would stand below the box is left out; the user's
  // label under the set labels then takes their line.
  bool below = style.userBelow;
  const double setsTop = target.CurrentY;
  if (!style.box.isEmpty()) {
    const double width = style.box.right() - left;
    auto fits = [&](const QString& text, double top) {
      return top + target.textExtent(text).baseline <= style.box.bottom();
    };
    own = fittedLabel(target, own, width);
    double room = below || own.isEmpty() ? width : width - getTextWidthAPI(target, own);
    for (qsizetype slot = 0; slot < sets.size(); ++slot) {
      sets[slot] = fittedParts(target, setParts[std::size_t(slot)], room);
      room -= getTextWidthAPI(target, sets[slot]);
    }
    const bool anySet = std::any_of(sets.begin(), sets.end(), [](const QString& t) { return !t.isEmpty(); });
    if (below && anySet && !own.isEmpty() && !fits(own, setsTop + target.TextHeight(QStringLiteral("Wy")))) {
      for (QString& set : sets) set.clear();
      below = false;
    }
    for (QString& set : sets)
      if (!fits(set, setsTop)) set.clear();
    if (!fits(own, setsTop)) own.clear();
  }
  bool drawn = false;
  for (int slot = 0; slot < sets.size(); ++slot) {
    if (sets[slot].isEmpty()) continue;
    SetElementFont(target, kFontDayLabel);
    if (slot == 1) target.Font.Charset = d.LanguageCharSet[1];
    APIPrint(target, sets[slot], true);
    drawn = true;
  }
  if (drawn && below) target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
  if (own.isEmpty()) return;
  SetElementFont(target, kFontDayLabel);
  if (below) target.CurrentX = left;
  // A lone CR or LF (a label typed elsewhere) breaks the line just the same.
  APIPrint(target, own, true);
}

namespace {

// The labels of a day row in writing columns (DayCellStyle::Row); on the
// row's first line, and on the lines that start above marksFoot (beside the
// marks, which are set larger), the first column ends at marksLeft (the
// marks' left edge) where that is further left.
void drawColumnLabels(DrawTarget& target, const WritingColumns& cols, int yearOffset, int month, int day,
                      bool bilingual, double marksLeft, double marksFoot) {
  const Document& d = doc();
  // Each text is fitted into its column, from a twentieth of its width in.
  const double room = 0.95 * cols.width;
  bool firstLine = true;
  auto firstRoom = [&] {
    const bool besideMarks = firstLine || target.CurrentY < marksFoot;
    firstLine = false;
    return besideMarks ? std::min(room, marksLeft - (cols.left + 0.05 * cols.width)) : room;
  };
  const QString& user = d.DayLabel(yearOffset, month, day);
  if (!user.isEmpty()) {
    SetElementFont(target, kFontDayLabel);
    for (const QString& line : shownUserLabel(user).split(QStringLiteral("\r\n"))) {
      const QStringList parts = line.split(QLatin1Char(';'));
      const double first = firstRoom();
      for (int c = 0; c < cols.count && c < parts.size(); ++c) {
        target.CurrentX = cols.left + 0.05 * cols.width + c * cols.width;
        APIPrint(target, fittedLabel(target, parts[c], c == 0 ? first : room), true);
      }
      target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
    }
  }
  const QString& first = SetLabel(0, month, day);
  if (first.isEmpty() || hidesSetLabels(user)) return;
  SetElementFont(target, kFontDayLabel);
  const QStringList pieces = first.split(kLabelSeparator);
  const QString& label2 = SetLabel(1, month, day);
  const QStringList second = bilingual && !label2.isEmpty() ? label2.split(kLabelSeparator) : QStringList();
  for (qsizetype k = 0; k < pieces.size(); ++k) {
    target.CurrentX = cols.left + 0.05 * cols.width;
    const QString piece = pieces[k].trimmed();
    const double pieceRoom = firstRoom();
    const QString shown = fittedLabel(target, piece, pieceRoom);
    APIPrint(target, shown, true);
    if (bilingual) {
      target.Font.Charset = d.LanguageCharSet[1];
      // The second language's piece in the room the first leaves.
      const QString gap = piece.isEmpty() ? QString() : QStringLiteral(". ");
      const QString text = k < second.size() ? second[k].trimmed() : QString();
      const QString other = fittedLabel(target, text, pieceRoom - getTextWidthAPI(target, shown + gap));
      if (k < second.size() && (!other.isEmpty() || text.isEmpty())) {
        if (!gap.isEmpty()) APIPrint(target, gap, true);
        APIPrint(target, other, true);
      }
      SetElementFont(target, kFontDayLabel);
    }
    target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
  }
}

// The clear gap a day's marks (its moon, its Easter circle) keep from the
// texts around them: a share of the current font, the number's where it is set.
double markGap(const DrawTarget& target) { return 0.06 * target.fontTwips(); }

// The day's moon symbol where DoMoons puts it at the current position (in
// the day's font), moved only as far as it must to stand between `from` and
// `to` (the ink of the texts beside it and the cell's edges, less their gap),
// and made smaller where that room is narrower than the symbol (to no less
// than a third). DoMoons' result, and the box the symbol takes and how far
// right of its place it went (none without a symbol).
struct PlacedMoon {
  double width = 0;
  std::optional<QRectF> box;
  double moved = 0;
};
PlacedMoon drawMoonBetween(DrawTarget& target, int month, int day, double from, double to) {
  const std::optional<QRectF> ink = moonInk(target, month, day);
  const double size = ink ? std::max(ink->width(), ink->height()) : 0;
  if (size <= 0) return {DoMoons(target, month, day), std::nullopt, 0};
  const QRectF at = ink->translated(target.CurrentX, target.CurrentY);
  double left = std::max(at.left(), from);
  if (left + size > to) left = std::max(from, to - size);
  const double room = std::clamp(to - left, size / 3, size);
  const double width = DoMoons(target, month, day, QRectF(left, at.top(), room, room));
  // DoMoons sets the ink at the room's left, centred on its height.
  const double scale = room / size;
  const QSizeF drawn = at.size() * scale;
  return {width, QRectF(QPointF(left, at.top() + (room - drawn.height()) / 2), drawn), left - at.left()};
}

// A day cell in the flow layout.
void drawDayFlow(DrawTarget& target, const DayCellStyle& s, double left, double top, double colW, double rowH,
                 int year, int month, int day, int yearOffset, const MonthMarks& marks) {
  const Document& d = doc();
  const VbDate date = dateSerial(year, month, day);
  const bool labelled = yearOffset <= 1;
  target.CurrentY = top;
  target.CurrentX = left;
  if (s.shading && labelled && (d.DayHighlight(yearOffset, month, day) & kHighlightShaded))
    addShading(target, left, top, colW, rowH);
  target.CurrentY = top;
  setDayFont(target, date);
  if (s.numberFont) s.numberFont(date, target);
  target.CurrentX = left;
  const QString number = QStringLiteral(" ") + QString::number(day) + s.numberEnd;
  target.Print(number, true);
  if (s.moon && yearOffset == 0) {
    // Clear of the number and inside the cell; what follows starts after it.
    const double from = left + target.textExtent(number).inkRight + markGap(target);
    if (const std::optional<QRectF> box = drawMoonBetween(target, month, day, from, left + colW).box)
      target.CurrentX = std::max(target.CurrentX, box->right());
    setDayFont(target, date);
  }
  if (marks.easterOn && marks.easter == date)
    APIPrint(target, QStringLiteral(" ") + getEasterName(d.LanguageLCID[0], false), true);
  if (marks.pesachOn && marks.pesach == date) APIPrint(target, QStringLiteral(" ") + pesachMark(), true);
  if (!s.labels) return;
  const QString user = labelled ? d.DayLabel(yearOffset, month, day) : QString();
  if (!user.isEmpty()) {
    SetElementFont(target, kFontDayLabel);
    // Fitted into the rest of the cell's top line.
    const QString line = shownUserLabelLine(user, s.userChars > 0 ? s.userChars : -1, QStringLiteral(". "));
    const QString shown = fittedLabel(target, s.userLead + line, left + colW - target.CurrentX);
    if (shown.size() > s.userLead.size()) APIPrint(target, shown, true);
  }
}

// A day cell in the row layout.
void drawDayRow(DrawTarget& target, const DayCellStyle& s, double left, double top, int year, int month, int day,
                int yearOffset, bool bilingual, const MonthMarks& marks) {
  const Document& d = doc();
  const DayCellStyle::Row& r = s.row;
  const VbDate date = dateSerial(year, month, day);
  const int k = weekdayIndex(date);
  const bool abbreviated = s.weekday == DayCellStyle::Weekday::Initial;
  auto place = [&](const RowPlace& p, double moved) {
    double x = p.at;
    if (moved != 0) x += moved;
    if (!p.gap.isEmpty()) x += getTextWidthAPI(target, p.gap);
    if (p.after != 0) x += p.after;
    return x;
  };
  target.CurrentY = top;
  target.CurrentX = left;
  setDayFont(target, date);
  const QString number = r.numberText ? r.numberText(day) : QString::number(day);
  const QString name = DayInitial(k, abbreviated, 0);
  // The right end of the ink on the top line so far, which the moon keeps
  // clear of.
  double lineInkRight = left;
  auto print = [&](const QString& text) {
    if (!text.isEmpty()) lineInkRight = std::max(lineInkRight, target.CurrentX + target.textExtent(text).inkRight);
    APIPrint(target, text, true);
  };
  if (r.numberFirst) {
    print(number + name);
  } else {
    print(name);
    target.CurrentX = r.number;
    print(number);
  }
  const bool otherYear = r.otherYearPlain && yearOffset != 0;
  double moonW = 0;
  auto moon = [&] {
    if (s.moon && !otherYear) {
      setDayFont(target, date);
      const double from = lineInkRight + markGap(target);
      // Labels set after the symbol move with it.
      const PlacedMoon placed = drawMoonBetween(target, month, day, from, r.marksRight);
      moonW = placed.width + placed.moved;
    }
    setDayFont(target, date);
  };
  if (!r.moonAfterNames) moon();
  // The second language's text one line under the first's, a size smaller.
  auto secondLine = [&] {
    setDayFont(target, date);
    target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
    secondLanguageFont(target);
  };
  if (bilingual) {
    if (r.secondBelow) {
      secondLine();
      target.CurrentX = left;
    } else {
      target.CurrentX = place(r.secondName, 0);
      target.Font.Charset = d.LanguageCharSet[1];
    }
    const QString second = DayInitial(k, abbreviated, 1) + r.secondNameEnd;
    if (r.secondBelow) APIPrint(target, second, true);
    else print(second);
    setDayFont(target, date);
    target.CurrentY = top;
  }
  if (r.moonAfterNames) moon();
  // The left edge of the marks, which the labels on their line stay left of.
  const double marksLeft = drawFeastMarksAtRight(target, date, marks, r.marksRight, !r.marksLast);
  if (!s.labels) return;
  if (r.inColumns) {
    drawColumnLabels(target, r.columns, yearOffset, month, day, bilingual, marksLeft,
                     marksLeft < r.marksRight ? top + target.TextHeight(QStringLiteral("Wy")) : top);
    return;
  }
  double labelsX = place(r.labels, r.labelsAfterMoon ? moonW : 0);
  if (r.monthName) {
    const double monthX = place(r.month, 0);
    const int fit = int(vbRoundHalfEven(r.monthFit));
    auto monthText = [&](QString text) {
      if (r.monthFit >= 0) fitTextWidth(target, text, fit);
      target.CurrentX = monthX;
      APIPrint(target, text, true);
    };
    QString name = GetMonth(month, 0);
    if (otherYear) name += QStringLiteral(" %1").arg(year, 4, 10, QLatin1Char('0'));
    monthText(name);
    const bool under = r.labelLine == DayCellStyle::Row::LabelLine::UnderNames;
    if (bilingual || under) secondLine();
    if (bilingual) {
      monthText(GetMonth(month, 1));
      if (under) target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
    }
  }
  if (r.labelLine == DayCellStyle::Row::LabelLine::Second) {
    SetElementFont(target, kFontWeekend);
    target.CurrentY = bilingual ? top : top + target.TextHeight(QStringLiteral("W"));
    if (bilingual) labelsX = r.bilingualLabels;
    if (otherYear) labelsX += getTextWidthAPI(target, r.otherYearGap);
  }
  target.CurrentX = labelsX;
  RowLabelStyle labels = r.labelStyle;
  if (otherYear) labels.setLabels = false;
  // The labels on the marks' line end a blank of the marks' font before them.
  if (!labels.box.isEmpty() && target.CurrentY == top && marksLeft < r.marksRight) {
    setDayFont(target, date);
    labels.box.setRight(std::min(labels.box.right(), marksLeft - target.TextWidth(QStringLiteral(" "))));
  }
  drawRowLabels(target, yearOffset, month, day, labels);
  if (r.marksLast) {
    setDayFont(target, date);
    target.CurrentY = top;
    drawFeastMarksAtRight(target, date, marks, r.marksRight);
  }
  target.CurrentY = top;
}

}  // namespace

void drawDayCell(DrawTarget& target, const DayCellStyle& s, double left, double top, double colW, double rowH,
                 int year, int month, int day, int yearOffset, bool bilingual, const MonthMarks& marks) {
  if (s.layout == DayCellStyle::Layout::Row) {
    drawDayRow(target, s, left, top, year, month, day, yearOffset, bilingual, marks);
    return;
  }
  if (s.layout == DayCellStyle::Layout::Flow) {
    drawDayFlow(target, s, left, top, colW, rowH, year, month, day, yearOffset, marks);
    return;
  }
  using Number = DayCellStyle::Number;
  using Marks = DayCellStyle::Marks;
  using Align = DayCellStyle::Align;
  const Document& d = doc();
  const VbDate date = dateSerial(year, month, day);
  const double x = s.wholeLeft ? vbRoundHalfEven(left) : left;
  const double right = left + colW;
  target.CurrentY = top;
  target.CurrentX = x;
  if (s.shading && (d.DayHighlight(yearOffset, month, day) & kHighlightShaded)) addShading(target, x, top, colW, rowH);

  // Where a text of the number's line starts.
  auto numberLeft = [&](const QString& text) {
    switch (s.number) {
      case Number::LeftHalf: return x + (colW / 2 - target.TextWidth(text)) / 2;
      case Number::Centred: return x + (colW - target.TextWidth(text)) / 2;
      case Number::RightEdge: return right - target.TextWidth(QStringLiteral(" ") + text);
      case Number::OnLeft: break;
    }
    return x - target.TextWidth(text) / 2;
  };

  // The weekday above the number.
  double numberTop = top;
  if (s.weekday != DayCellStyle::Weekday::None) {
    const int k = weekdayIndex(date);
    setDayFont(target, date);
    if (s.weekdayPoints > 0) target.Font.Size = s.weekdayPoints;
    auto weekday = [&](int lang) {
      const QString text = DayInitial(k, s.weekday == DayCellStyle::Weekday::Initial, lang);
      target.CurrentX = numberLeft(text);
      APIPrint(target, text, true);
    };
    weekday(0);
    if (bilingual) {
      target.CurrentY = top + target.TextHeight(QStringLiteral("Wy"));
      secondLanguageFont(target);
      weekday(1);
      target.Font.Charset = d.LanguageCharSet[0];
    }
    target.CurrentY += target.TextHeight(QStringLiteral("Wy"));
    numberTop = target.CurrentY;
  }

  // The number and its moon.
  setDayFont(target, date, s.keepSize);
  // The number's size, which the moon's font does not change for what follows.
  const double numberSize = target.Font.Size;
  const QString num = QString::number(day);
  const double drop = s.numberDrop > 0 ? target.TextHeight(QStringLiteral("M")) / s.numberDrop : 0;
  const double numX = numberLeft(num);
  const DrawTarget::TextExtent numberInk = target.textExtent(num);
  // The marks set among the numbers keep a clear gap from the number's ink,
  // and as far as they can from the next column's number and the line above
  // (a row or a line of the number's font up, whichever is nearer).
  const double clear = markGap(target);
  const QRectF ink(QPointF(numX + numberInk.inkLeft, numberTop + drop + numberInk.inkTop),
                   QPointF(numX + numberInk.inkRight, numberTop + drop + numberInk.inkBottom));
  auto nextInkLeft = [&] {
    const VbDate next = date + 1;
    setDayFont(target, next, s.keepSize);
    const QString n = QString::number(vbDay(next));
    const double at = numberLeft(n) + colW + target.textExtent(n).inkLeft;
    setDayFont(target, date, s.keepSize);
    return at;
  };
  // (Round letters reach a little below the line.)
  const double aboveInkFoot = ink.bottom() - std::min(rowH, target.TextHeight(num)) + 0.02 * target.fontTwips();
  // Whether the day is marked as Easter Sunday or the first day of Pesach.
  const bool easter = marks.easterOn && vbDay(marks.easter) == day;
  const bool pesach = marks.pesachOn && vbDay(marks.pesach) == day;
  // The number's ink with its Easter circle: a moon among the numbers keeps
  // clear of both.
  QRectF marked = ink;
  // Where the rows are too tight for a circle round the digits clear of
  // their neighbours, the circled digits are set smaller (to two thirds at
  // least), on the same centre.
  double circledScale = 1;
  if (s.marks == Marks::Symbols) {
    const double tw = target.TextWidth(num);
    if (easter) {
      // Round the digits, no larger than 0.7 of the line's height and within
      // the room the neighbours leave, but never through the digits; just
      // round them where the day's moon stands beside.
      const double pen = std::max(1, target.DrawWidth) / target.pixelsPerTwip() / 2;
      const QPointF c = ink.center();
      const double halfDiagonal = std::hypot(ink.width(), ink.height()) / 2;
      const double reach = std::min(nextInkLeft() - c.x(), c.y() - aboveInkFoot);
      const double room = reach - clear - pen;
      // A gap inside the circle and outside, and one more for its pen: the
      // pen's width in twips is the device's, and the screen sets the size
      // the paper does.
      if (halfDiagonal > 0) circledScale = std::clamp((reach - 3 * clear) / halfDiagonal, 2.0 / 3, 1.0);
      const double around = halfDiagonal * circledScale + clear + pen;
      const bool moonBeside = s.moon && s.moonAmongNumbers && moonInk(target, month, day);
      const double radius = moonBeside ? around : std::max(around, std::min(0.7 * target.TextHeight(num), room));
      target.FillStyle = 1;
      target.Circle(c.x(), c.y(), radius, target.ForeColor);
      marked |= QRectF(c.x() - radius - pen, c.y() - radius - pen, 2 * (radius + pen), 2 * (radius + pen));
    }
    if (pesach) {
      // Under the number's line, or halfway to the next row's digits where
      // the rows are closer.
      const double y = std::min(numberTop + target.TextHeight(num), (ink.bottom() + ink.top() + rowH) / 2);
      target.Line(numX, y, numX + tw, y, target.ForeColor);
    }
  }
  target.CurrentY = numberTop + drop;
  target.CurrentX = numX;
  // The lowest letters drawn in the cell so far (the labels keep clear of them).
  double inkFoot = target.CurrentY + numberInk.inkBottom;
  if (circledScale < 1) {
    const double size = target.Font.Size;
    target.Font.Size = size * circledScale;
    const DrawTarget::TextExtent small = target.textExtent(num);
    target.CurrentX = ink.center().x() - (small.inkLeft + small.inkRight) / 2;
    target.CurrentY = ink.center().y() - (small.inkTop + small.inkBottom) / 2;
    target.Print(num, true);
    target.Font.Size = size;
    target.CurrentX = numX + target.TextWidth(num);
    target.CurrentY = numberTop + drop;
  } else {
    target.Print(num, true);
  }
  // The right end of the ink on the number's line so far.
  double lineInkRight = ink.right();
  // What follows the number stays inside the cell: a mark or label line too
  // wide for it is shortened, one below its foot is left out.
  const double cellLeft = s.number == Number::OnLeft ? left - colW / 2 : left;
  const double cellRight = cellLeft + colW, cellBottom = top + rowH;
  const double base = s.wholeTop ? vbRoundHalfEven(numberTop) : numberTop;
  const double cellTop = s.wholeTop ? vbRoundHalfEven(top) : top;
  // The height a line of text takes before the next.
  auto step = [&](const QString& text) {
    return s.lineStep == DayCellStyle::LineStep::Font ? target.TextHeight(text) : target.textLineHeight(text);
  };
  // The room a text of the cell leaves to the cell's edges (and to the next
  // cell's texts): a blank of the current font.
  auto edgeGap = [&] { return target.TextWidth(QStringLiteral(" ")) / 2; };
  auto moon = [&] {
    if (s.number == Number::RightEdge) target.CurrentX = numX - target.TextWidth(QStringLiteral("0"));
    if (!s.moon) return;
    const std::optional<QRectF> symbol = s.moonAmongNumbers ? moonInk(target, month, day) : std::nullopt;
    if (!symbol) {
      // After the number (or its marks) on its line, or before a number at
      // the cell's right edge, clear of it and inside the cell.
      const bool before = s.number == Number::RightEdge;
      const std::optional<QRectF> box = drawMoonBetween(target, month, day, before ? cellLeft : lineInkRight + clear,
                                                        before ? ink.left() - clear : cellRight).box;
      if (box && !before) target.CurrentX = std::max(target.CurrentX, box->right() + clear);
    } else {
      // Beside the number (and its circle) on its digits' height, before the
      // next column's number; or over the number's right end, under the line
      // above, where that leaves the symbol larger.
      const double size = std::max(symbol->width(), symbol->height());
      const QRectF beside(QPointF(marked.right() + clear, ink.top()), QPointF(nextInkLeft() - clear, ink.bottom()));
      const double besideSize = std::min({size, beside.width(), beside.height()});
      const double over = std::min(size, marked.top() - aboveInkFoot - 2 * clear);
      DoMoons(target, month, day,
              besideSize >= over ? beside : QRectF(ink.right() - over / 2, marked.top() - clear - over, over, over));
    }
    setDayFont(target, date);
    target.Font.Size = numberSize;
  };
  if (s.otherYearNumber && yearOffset != 0) {
    target.CurrentY = base + step(num);
    SetElementFont(target, kFontDayLabel);
    const QString yearText = QString::number(year);
    target.CurrentX = numberLeft(yearText);
    APIPrint(target, yearText, true);
    target.CurrentY = cellTop;
    return;
  }
  const bool inlineMarks = s.marks == Marks::Inline;
  if (!(inlineMarks && s.moonAfterMarks)) moon();

  // The Easter and Pesach marks.
  if (inlineMarks) {
    target.CurrentY = base;
    if (easter) {
      const QString e = fittedLabel(target, getEasterName(d.LanguageLCID[0], s.easterInitial), cellRight - target.CurrentX);
      if (s.labels) inkFoot = std::max(inkFoot, base + target.textExtent(e).inkBottom);
      if (!e.isEmpty()) lineInkRight = std::max(lineInkRight, target.CurrentX + target.textExtent(e).inkRight);
      APIPrint(target, e, true);
    }
    if (pesach) {
      if (s.labels) inkFoot = std::max(inkFoot, base + target.textExtent(pesachMark(true)).inkBottom);
      lineInkRight = std::max(lineInkRight, target.CurrentX + target.textExtent(pesachMark(true)).inkRight);
      target.Print(pesachMark(true), true);
    }
    if (s.moonAfterMarks) moon();
    target.CurrentY = base + step(num);
  } else if (s.marks != Marks::Symbols) {
    const bool under = s.marks == Marks::UnderLine;
    const double numberLine = target.textLineHeight(num);
    // Below: the first mark's letters just under the number's.
    const double markGap = 0.05 * target.fontTwips();
    auto belowNumber = [&](const QString& mark) { return inkFoot + markGap - target.textExtent(mark).inkTop; };
    target.CurrentY = base + numberLine;
    if (easter) {
      const QString e = fittedLabel(target, getEasterName(d.LanguageLCID[0], false), colW - edgeGap());
      target.CurrentY = under ? base + numberLine + drop : belowNumber(e);
      target.CurrentX = left + (colW - getTextWidthAPI(target, e)) / 2;
      APIPrint(target, e, true);
      inkFoot = std::max(inkFoot, target.CurrentY + target.textExtent(e).inkBottom);
      target.CurrentY += target.textLineHeight(e);
    }
    if (pesach) {
      const QString p = pesachMark(s.pesachLetter);
      if (under) target.CurrentY = base + numberLine + drop;
      else if (!easter) target.CurrentY = belowNumber(p);
      target.CurrentX = left + (colW - target.TextWidth(p)) / 2;
      inkFoot = std::max(inkFoot, target.CurrentY + target.textExtent(p).inkBottom);
      target.Print(p);
    }
  }

  if (!s.labels) {
    target.CurrentY = cellTop;
    return;
  }

  // The day's label texts: the built-in pieces (the set labels' parts of
  // each language, then the week label) and the user's lines.
  struct Piece {
    QString text;
    std::size_t slot = 0;  // the language whose character set draws it
    bool week = false;     // the week label, centred as centredAs is
    QString centredAs{};
  };
  std::vector<Piece> builtIn;
  QStringList own;
  const QString& user = d.DayLabel(yearOffset, month, day);
  if (!hidesSetLabels(user)) {
    const int languages = s.labelLanguages >= 2 && bilingual ? 2 : s.labelLanguages > 0 ? 1 : 0;
    for (int slot = 0; slot < languages; ++slot) {
      const QString& label = SetLabel(slot, month, day);
      if (label.isEmpty()) continue;
      for (const QString& part : label.split(kLabelSeparator)) builtIn.push_back({part, std::size_t(slot)});
    }
  }
  if (s.weekLabel) {
    Piece p;
    p.week = true;
    p.text = shortWeekLabel(date, year, checkedWeekLabels(), &p.centredAs);
    if (!p.text.isEmpty()) builtIn.push_back(p);
  }
  if (!user.isEmpty()) {
    if (s.joinUser) {
      own.push_back(shownUserLabelLine(user, s.userChars > 0 ? s.userChars : -1));
    } else {
      const QString shown = shownUserLabel(user);
      static const QRegularExpression anyBreak(QStringLiteral("\r\n|\r|\n"));
      own = (s.loneBreaks ? shown.split(anyBreak) : shown.split(QStringLiteral("\r\n"))).mid(0, s.userLines);
      if (s.userChars > 0)
        for (QString& t : own) t = t.left(s.userChars);
    }
  }
  if (builtIn.empty() && own.isEmpty()) {
    target.CurrentY = cellTop;
    return;
  }

  // The room of the labels: from under the ink of the number and its marks
  // down to above the cell's foot, or in open rows to above the ink of the
  // next row's number and its moon symbol (which stands higher); clear of
  // them by a gap of 0.3 of the label font where the lines stand in the room
  // so, else 0.15, else 0.05.
  double nextRowInk = numberTop + rowH + drop + numberInk.inkTop;
  if (s.openRows && s.moon && day + 7 <= daysInMonth(month, year)) {
    setDayFont(target, dateSerial(year, month, day + 7));
    if (const std::optional<QRectF> moonTop = moonInk(target, month, day + 7))
      nextRowInk = std::min(nextRowInk, numberTop + rowH + (inlineMarks && s.moonAfterMarks ? 0 : drop) + moonTop->top());
  }
  SetElementFont(target, kFontDayLabel);
  const double roomyGap = 0.3 * target.fontTwips(), wideGap = 0.15 * target.fontTwips();
  const double narrowGap = 0.05 * target.fontTwips();
  double gap = roomyGap;
  auto roomTop = [&] { return inkFoot + gap; };
  auto roomBottom = [&] { return (s.openRows ? nextRowInk : cellBottom) - gap; };
  auto standsIn = [&](double lineTop, const DrawTarget::TextExtent& e) { return lineTop + e.inkBottom <= roomBottom(); };

  // One line as it is drawn.
  struct LabelLine {
    QString text, lead;
    std::size_t slot = 0;
    bool user = false, week = false;
    QString centredAs{};
    double height = 0;
    DrawTarget::TextExtent extent{};
  };
  const QString W = QStringLiteral("W");
  auto labelFont = [&](std::size_t slot, double scale) {
    SetElementFont(target, kFontDayLabel);
    target.Font.Size *= scale;
    target.Font.Charset = d.LanguageCharSet[slot];
  };
  // The width a line may take in the current font, clear of the cell's far
  // edge by edgeGap.
  auto widthFor = [&](bool isUser) {
    const QString& lead = isUser ? s.userLead : QString();
    switch (s.align) {
      case Align::Indent: return colW - getTextWidthAPI(target, lead) - target.TextWidth(W) - edgeGap();
      case Align::Right: return colW - target.TextWidth(isUser ? s.userGap : s.labelGap) - edgeGap();
      case Align::Centre: break;
    }
    return colW - 2 * getTextWidthAPI(target, lead) - edgeGap();
  };
  // The lines at scale times the label font, of the first `kept` built-in
  // pieces and the first `ownKept` user lines, in the order they are drawn;
  // none when a line wider than the cell would fit it at the smallest scale
  // (the caller tries smaller) or the lines do not all stand in the room. At
  // the smallest scale a line still too wide is shortened, or left out where
  // the shortening would leave a stub.
  constexpr double kSmallest = 0.7;
  auto layout = [&](double scale, std::size_t kept, qsizetype ownKept) -> std::optional<std::vector<LabelLine>> {
    std::vector<LabelLine> built, mine;
    // How the text too wide for the cell stands at the smallest scale: whole,
    // shortened, or not at all (a stub).
    enum class Smallest { Whole, Shortened, Stub };
    auto atSmallest = [&](const QString& text, std::size_t slot, bool isUser) {
      labelFont(slot, kSmallest);
      const double width = widthFor(isUser);
      const Smallest at = getTextWidthAPI(target, text) <= width    ? Smallest::Whole
                          : fittedLabel(target, text, width).isEmpty() ? Smallest::Stub
                                                                       : Smallest::Shortened;
      labelFont(slot, scale);
      return at;
    };
    // False where the line asks for a smaller scale.
    auto add = [&](std::vector<LabelLine>& lines, const QString& text, std::size_t slot, bool isUser, const Piece* week) {
      labelFont(slot, scale);
      const QString lead = isUser ? s.userLead : QString();
      const double width = widthFor(isUser);
      QString shown = text;
      if (getTextWidthAPI(target, text) > width) {
        const bool smaller = scale > kSmallest + 1e-9;
        const Smallest at = smaller ? atSmallest(text, slot, isUser) : Smallest::Stub;
        if (smaller && at == Smallest::Whole) return false;
        shown = fittedLabel(target, text, width);
        if (shown.isEmpty()) return smaller && at == Smallest::Shortened ? false : true;
      }
      LabelLine l{shown, lead, slot, isUser};
      if (week) {
        l.week = true;
        l.centredAs = week->centredAs;
      }
      l.height = step(lead + shown);
      l.extent = target.textExtent(lead + shown);
      lines.push_back(l);
      return true;
    };
    for (std::size_t i = 0; i < kept;) {
      const Piece& p = builtIn[i];
      if (p.week) {
        if (!add(built, p.text, 0, false, &p)) return std::nullopt;
        ++i;
        continue;
      }
      // The parts of one language, joined by " / " while the joined line fits.
      QStringList parts;
      for (; i < kept && !builtIn[i].week && builtIn[i].slot == p.slot; ++i) parts << builtIn[i].text;
      labelFont(p.slot, scale);
      for (const QString& line : labelLines(target, parts, s.joinLabels, widthFor(false)))
        if (!add(built, line, p.slot, false, nullptr)) return std::nullopt;
    }
    for (qsizetype i = 0; i < ownKept; ++i)
      if (!add(mine, own[i], 0, true, nullptr)) return std::nullopt;
    std::vector<LabelLine> lines = s.userFirst ? mine : built;
    const std::vector<LabelLine>& after = s.userFirst ? built : mine;
    lines.insert(lines.end(), after.begin(), after.end());
    if (lines.empty()) return lines;
    double y = roomTop() - lines.front().extent.inkTop;
    for (const LabelLine& l : lines) {
      if (!standsIn(y, l.extent)) return std::nullopt;
      y += l.height;
    }
    return lines;
  };

  // Where the lines do not stand in the room at the label font's size (with
  // the widest gap, else the wide one), they are set smaller, down to
  // kSmallest of it, and only then stand with the narrow gap (letters that
  // near the number's run into it on a screen's pixels), again from the
  // label font's size down; only where they still do not, built-in pieces are
  // left out whole, the last first, and then the user's lines, the last
  // first: the user's own label is the last to go.
  double scale = 1;
  std::optional<std::vector<LabelLine>> lines;
  const std::vector<double> gapsInTurn[] = {{roomyGap, wideGap}, {narrowGap}};
  for (std::size_t kept = builtIn.size() + 1; kept-- > 0 && !lines;)
    for (const auto& gaps : gapsInTurn)
      for (int k = 0; k <= 6 && !lines; ++k) {
        scale = 1 - 0.05 * k;
        for (const double g : gaps) {
          gap = g;
          if ((lines = layout(scale, kept, own.size()))) break;
        }
      }
  for (qsizetype ownKept = own.size() - 1; ownKept > 0 && !lines; --ownKept) lines = layout(scale, 0, ownKept);
  double y = 0;
  if (lines && !lines->empty()) {
    y = roomTop() - lines->front().extent.inkTop;
  } else if (!own.isEmpty()) {
    // Where not even the user's first line stands there, it is drawn with its
    // letters' foot on the room's, if they then stay clear of those above.
    lines.reset();
    labelFont(0, scale);
    const QString first = fittedLabel(target, own.first(), widthFor(true));
    const DrawTarget::TextExtent e = target.textExtent(s.userLead + first);
    const double raised = roomBottom() - e.inkBottom;
    if (!first.isEmpty() && raised + e.inkTop > inkFoot) {
      lines = std::vector<LabelLine>{{first, s.userLead, 0, true}};
      y = raised;
    }
  }

  for (const LabelLine& l : lines.value_or(std::vector<LabelLine>{})) {
    labelFont(l.slot, scale);
    if (l.week) {
      target.CurrentX = x + (colW - target.TextWidth(l.centredAs)) / 2;
    } else {
      switch (s.align) {
        case Align::Indent: target.CurrentX = left + target.TextWidth(W); break;
        case Align::Right:
          target.CurrentX = right - target.TextWidth(l.text + (l.user ? s.userGap : s.labelGap));
          break;
        case Align::Centre:
          target.CurrentX = s.number == Number::OnLeft ? left - getTextWidthAPI(target, l.text) / 2
                                                       : left + (colW - getTextWidthAPI(target, l.text)) / 2;
          break;
      }
    }
    target.CurrentY = y;
    APIPrint(target, l.lead + l.text, true);
    y += l.height;
  }
  target.Font.Charset = d.LanguageCharSet[0];
  target.CurrentY = cellTop;
}

void drawMonthDays(DrawTarget& target, const DayCellStyle& style, const MonthGrid& grid, int year, int month,
                   int yearOffset, bool bilingual, const MonthMarks& marks) {
  for (int day = 1, days = daysInMonth(month, year); day <= days; ++day)
    drawDayCell(target, style, grid.cellLeft(day), grid.cellTop(day), grid.colW, grid.rowH, year, month, day,
                yearOffset, bilingual, marks);
}

void drawDayRows(DrawTarget& target, const DayCellStyle& style, const MonthGrid& rows, double lineLeft,
                 double lineRight, int year, int month, int yearOffset, bool bilingual, const MonthMarks& marks,
                 bool betweenRules) {
  const WritingColumns& cols = style.row.columns;
  const bool underColumns = style.row.inColumns;
  const uint32_t borderColour = uint32_t(doc().BorderColor) & 0xFFFFFF;
  double overflow = 0;
  for (int day = 1, n = daysInMonth(month, year); day <= n; ++day) {
    double lead = 0;
    if (betweenRules) {
      setDayFont(target, dateSerial(year, month, day));
      lead = std::max(0.0, (rows.rowH - target.TextHeight(QStringLiteral("Wy"))) / 2);
    }
    drawDayCell(target, style, rows.cellLeft(day), rows.cellTop(day) + overflow + lead, rows.colW, rows.rowH, year,
                month, day, yearOffset, bilingual, marks);
    if (underColumns) {
      // The next row's top.
      const double foot = rows.cellTop(day + 1) + overflow;
      if (target.CurrentY > foot) overflow += int(vbRoundHalfEven(target.CurrentY - foot));
      const double y = rows.cellTop(day + 1) + overflow;
      for (int c = 0; c < cols.count; ++c) {
        const double x = cols.left + c * cols.width + 0.05 * cols.width;
        target.Line(x, y, x + 0.9 * cols.width, y, borderColour);
      }
      continue;
    }
    setDayFont(target, dateSerial(year, month, day));
    if (menus().mnuLayoutNoGrid.checked) continue;
    const double y = betweenRules ? rows.cellTop(day + 1) : target.CurrentY + target.TextHeight(QStringLiteral("1"));
    target.Line(lineLeft, y, lineRight, y, target.ForeColor);
  }
}

// ---- Headings, block, grid lines ----

void secondLanguageFont(DrawTarget& target) {
  target.Font.Charset = doc().LanguageCharSet[1];
  target.Font.Size = target.Font.Size * 0.8;
}

double elementLineHeight(DrawTarget& target, int element, bool whole) {
  SetElementFont(target, element);
  const double h = target.TextHeight(QStringLiteral("Wy"));
  return whole ? vbRoundHalfEven(h) : h;
}

double widestWeekdayName(DrawTarget& target, int lang, const QString& before) {
  double widest = 0;
  for (int i = 0; i < 7; ++i) widest = std::max(widest, getTextWidthAPI(target, before + DayInitial(i, false, lang)));
  return widest;
}

double widestDrawnDayName(DrawTarget& target, int lang, std::initializer_list<int> fonts, const QString& after) {
  double widest = 0;
  for (int font : fonts) {
    SetElementFont(target, font);
    if (lang == 1) target.Font.Charset = doc().LanguageCharSet[1];
    const double blank = after.isEmpty() ? 0 : getTextWidthAPI(target, after);
    for (int i = 0; i < 7; ++i) {
      const QString name = DayInitial(i, false, lang);
      widest = std::max(widest, std::max(getTextWidthAPI(target, name), target.textExtent(name).inkRight) + blank);
    }
  }
  return widest;
}

void weekdayHeadings(DrawTarget& target, std::initializer_list<double> lefts, double colW, bool bilingual,
                     double secondSize, bool rightToLeft, const std::function<QString(int, int)>& heading,
                     bool centred) {
  const Document& d = doc();
  auto row = [&](int lang) {
    for (double x : lefts) {
      for (int i = 0; i < 7; ++i) {
        const QString t = heading ? heading(i, lang) : DayInitial(i, false, lang);
        const int column = rightToLeft ? 6 - i : i;
        target.CurrentX = x + column * colW + (centred ? (colW - getTextWidthAPI(target, t)) / 2 : 0);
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

ElementMarker& placeCalendarBlock(const QRectF& fallback, const QRectF& within) {
  const Document& d = doc();
  QRectF r = fallback;
  if (storedRectTwips(d.CalLeft, d.CalTop, d.CalWidth, d.CalHeight, printer().widthTwips(), printer().heightTwips(),
                      &r) &&
      !within.isNull()) {
    r.setWidth(std::min(r.width(), std::max(0.0, within.width())));
    r.setHeight(std::min(r.height(), std::max(0.0, within.height())));
    r.moveLeft(std::clamp(r.left(), within.left(), std::max(within.left(), within.right() - r.width())));
    r.moveTop(std::clamp(r.top(), within.top(), std::max(within.top(), within.bottom() - r.height())));
  }
  ElementMarker& cal = pageElements().LabCalArea;
  cal.Move(r.left(), r.top(), r.width(), r.height());
  return cal;
}

void drawGridLines(DrawTarget& target, const GridLines& g) {
  const MenuState& mn = menus();
  if (mn.mnuLayoutNoGrid.checked) return;
  const Document& d = doc();
  const double right = g.right >= 0 ? g.right : g.left + g.columns * g.colW;
  const double bottom = g.bottom >= 0 ? g.bottom : g.top + g.rows * g.rowH;
  if (g.headingRule) {
    target.DrawWidth = 2 * d.BorderStyle;
    target.Line(g.left, g.top, g.left, g.top + g.rows * g.rowH,
                uint32_t(d.ElementFont[kFontHeadings].Color) & 0xFFFFFF);
    templateDrawSetup(target);
  }
  const uint32_t colour = uint32_t(d.BorderColor) & 0xFFFFFF;
  target.DrawStyle = 0;
  target.ForeColor = colour;
  target.FillStyle = 1;
  if (g.outline) target.Line(g.left, g.top, right, bottom, colour, LineMode::Box);
  for (int i = 1; i < g.columns; ++i) target.Line(g.left + i * g.colW, g.top, g.left + i * g.colW, bottom, colour);
  if (g.horizontals)
    for (int i = 1; i < g.rows; ++i) target.Line(g.left, g.top + i * g.rowH, right, g.top + i * g.rowH, colour);
}

// ---- Pictures ----

bool showPictures() { return menus().mnuGraphics.checked || drawnPage().printing; }

std::optional<PictureHolder> slotPicture(int slot) {
  const QString& path = doc().Picture[std::size_t(slot)];
  // A missing file is no picture here; the redraw tells the user about it.
  if (path.isEmpty() || !QFileInfo(locatePictureFile(path)).isFile()) return std::nullopt;
  std::optional<PictureHolder> p = pictureCache().picture(path);
  if (!p || p->isEmpty() || p->Width() <= 0 || p->Height() <= 0) return std::nullopt;
  return p;
}

void drawPictureCaption(DrawTarget& target, const QString& caption, const ElementMarker& box) {
  if (caption.isEmpty()) return;
  SetElementFont(target, kFontCaption);
  const double bottom = box.Top + box.Height;
  const double th = target.TextHeight(QStringLiteral("W"));
  const double limit = printer().heightTwips() - doc().Margin[3];
  target.CurrentY = bottom + 1.25 * th < limit ? bottom + th / 4 : limit - 1.25 * th;
  // A caption wider than the printable width is cut where it would leave it
  // (the font stays as chosen).
  const double availW = printer().widthTwips() - doc().Margin[0] - doc().Margin[2];
  const QString shown = fittedLine(target, caption, availW, false);
  const double w = getTextWidthAPI(target, shown);
  target.CurrentX = box.Left + (box.Width - w) / 2;
  // Kept on the page: a cut caption starts no further left than the margin.
  if (w < getTextWidthAPI(target, caption))
    target.CurrentX = std::clamp(target.CurrentX, double(doc().Margin[0]), doc().Margin[0] + availW - w);
  APIPrint(target, shown, true);
}

void drawSlotPicture(DrawTarget& target, int slot, const QRectF& defaultBox,
                     const std::function<QRectF(double iw, double ih)>& fit, int marker, bool captionAlone,
                     int frameSlot, bool caption) {
  const Document& d = doc();
  const double W = printer().widthTwips(), H = printer().heightTwips();
  PageElements& e = pageElements();
  ElementMarker& pic = marker == kDuplexPicture ? e.DuplexPicLab : e.PicLab[marker == 1 ? 1 : 0];
  pic.Move(defaultBox.left(), defaultBox.top(), defaultBox.width(), defaultBox.height());
  const auto s = std::size_t(slot);
  const std::optional<PictureHolder> picture = slotPicture(slot);
  // A box of no or negative size (margins that leave no room) is not painted.
  bool painted = false;
  if (picture) {
    QRectF r;
    if (!storedRectTwips(d.PicLeft[s], d.PicTop[s], d.PicWidth[s], d.PicHeight[s], W, H, &r))
      r = fit(picture->Width(), picture->Height());
    pic.Move(r.left(), r.top(), r.width(), r.height());
    painted = pic.Width > 0 && pic.Height > 0;
  }
  if (painted) {
    if (showPictures()) paintCachedPicture(target, *picture, pic.Left, pic.Top, pic.Width, pic.Height);
    if (d.PictureBorder[frameSlot >= 0 && frameSlot < kPageSlots ? std::size_t(frameSlot) : s])
      drawFrameBox(target, pic.Left, pic.Top, pic.Left + pic.Width, pic.Top + pic.Height);
  }
  pic.Visible = true;
  if (picture && !painted) {
    drawPictureCaption(target, d.PictureCaption[s], pic);
    return;
  }
  if (caption && (picture || captionAlone)) drawPictureCaption(target, d.PictureCaption[s], pic);
}

void drawPagePicture(DrawTarget& target, int slot, double picTop, std::optional<double> boxHeight) {
  const auto& M = doc().Margin;
  const double W = printer().widthTwips(), H = printer().heightTwips();
  const double availW = W - M[0] - M[2];
  const double height = boxHeight.value_or((H - M[1] - M[3]) / 3);
  drawSlotPicture(target, slot, QRectF(M[0], picTop, availW, height), [&](double iw, double ih) {
    const double width = height * iw / ih;
    if (width > availW) return QRectF(M[0], picTop, availW, availW * ih / iw);
    return QRectF(M[0] + availW / 2 - width / 2, picTop, width, height);
  });
}

}  // namespace dw
