#pragma once
// The template kit: what the calendar templates draw their pages with. A
// template is a routine that lays out its page (sizes from the printer and the
// margins, see PageFrame.h for the title, promotion and extra text) and then
// draws through these pieces:
//
// - MonthGrid walks the days of a month: day -> weekday position and week,
//   and the cell rectangle of the day, with weeks as rows (days across),
//   weeks as columns (days down), all days in one strip under their weekdays,
//   or a row or a column a day; Monday or Sunday weeks (by "American" weeks,
//   read in monthWeekOffset); mirrored for right to left.
// - DayCellStyle + drawDayCell draw one day cell: shading, the weekday, the
//   day number, its moon, the Easter and Pesach marks, the set labels, the
//   week label and the user's label, placed by the style, stacked in a cell
//   or along one row; drawMonthDays draws a month's cells on a MonthGrid,
//   drawDayRows one row a day.
// - weekdayHeadings draws a row of weekday headings (and the second
//   language's row).
// - placeCalendarBlock puts LabCalArea on the stored calendar block or on
//   the template's default rectangle.
// - drawSlotPicture places, paints and frames a page slot's picture;
//   drawPagePicture is the portrait month pages' form of it.
// - drawGridLines draws the grid lines of a block.
// - MonthMarks tells which Easter and Pesach days a month page marks.
//
// All measures are page twips. The pieces read the open document, the menus
// and the printer; they change the target's font and position as noted.
#include <QRectF>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

#include "base/VbDate.h"
#include "canvas/DrawTarget.h"
#include "pictures/PictureLoader.h"

namespace dw {

struct ElementMarker;

// ---- Grid walk ----

// Week offset of a month: weekday of its 1st from Monday = 0, plus 1 with
// Sunday-first weeks (7 then stands for the first position).
int monthWeekOffset(int year, int month);

// How the days of a month are laid out.
enum class WeekLayout {
  Rows,     // a week a row, its days across the columns
  Columns,  // a week a column, its days down the rows
  Strip,    // every day in one row, the 1st under its weekday's column
  DayRows,  // a row a day, the 1st in row `lead`
  DayLine,  // every day in one row, the 1st in column `lead`
};

// The days of one month on a grid of cells colW x rowH whose first cell has
// its top-left corner at (left, top).
struct MonthGrid {
  int offset = 0;  // monthWeekOffset of the month
  double left = 0, top = 0, colW = 0, rowH = 0;
  WeekLayout layout = WeekLayout::Rows;
  bool mirrored = false;  // Rows: the first day of the week in the rightmost column
  int lead = 0;           // DayRows, DayLine: the cells before the 1st's

  // The grid of year/month (its offset read now).
  static MonthGrid of(int year, int month, double left, double top, double colW, double rowH,
                      WeekLayout layout = WeekLayout::Rows, bool mirrored = false);
  // Position 0..6 of day d in its week, first day of the week 0.
  int weekday(int d) const { return (offset + d + 6) % 7; }
  // Week 0..5 of day d, the week of the 1st being 0.
  int week(int d) const { return (offset % 7 + d - 1) / 7; }
  // Whether day d is the last day of its week.
  bool endsWeek(int d) const { return (offset + d) % 7 == 0; }
  // Column and row of day d on the grid.
  int column(int d) const;
  int row(int d) const;
  // The cell of day d. Along the weeks the edge moves on by one step a week
  // (added week by week), across a week by the position times the step.
  double cellLeft(int d) const;
  double cellTop(int d) const;
  QRectF cell(int d) const { return QRectF(cellLeft(d), cellTop(d), colW, rowH); }
};

// Rows of seven days from a first day, for pages that run across months:
// row r holds first + 7r .. first + 7r + 6, no day after last.
struct WeekRows {
  VbDate first = 0;
  int rows = 0;
  VbDate last = 0;
  bool wholeWeeks = false;  // the walk ends before a row that would run past last
  // Walks the rows in order until a day past last: before a row's days
  // row(r, its first day), then day(r, column 0..6, date) for each day, then
  // after(r, its first day). A callback may be empty.
  void walk(const std::function<void(int r, VbDate weekStart)>& row,
            const std::function<void(int r, int column, VbDate date)>& day,
            const std::function<void(int r, VbDate weekStart)>& after = nullptr) const;
};

// ---- Day cell ----

// The text on one line no wider than width in the current font: whole when it
// fits, else its longest start that fits with "…" after it (with ellipsis
// false, without), cut between two graphemes in logical order, so that a
// right-to-left text keeps its start and no letter is shown in part; blanks
// before the "…" are dropped. "…" alone, or nothing, where no grapheme fits.
QString fittedLine(DrawTarget& target, const QString& text, double width, bool ellipsis = true);

// A label's text on one line no wider than width: fittedLine, or nothing
// where fewer than four letters would stand before the "…" (a stub of a
// label tells nothing and takes the room of others).
QString fittedLabel(DrawTarget& target, const QString& text, double width);

// The text in lines no wider than width twips in the current font: broken
// at CR LF and, where a line would be wider, after the last word that fits
// (the blanks at the break dropped); a word wider than width by itself is
// broken between two graphemes (fittedLine, one grapheme at least a line).
// A text that fits is one line as it stands.
QStringList wrappedLines(DrawTarget& target, const QString& text, double width);

// The index DayInitial takes for the date's own weekday, whatever the week
// start.
int weekdayIndex(VbDate date);

// How a row writes the labels of its day on one line (drawRowLabels).
struct RowLabelStyle {
  bool secondLanguage = false;  // the second language's set labels follow the first's
  QString setLabelEnd;          // printed after the set labels of a language
  QString userLineBreak;        // stands for each line break of the user's label
  int userLimit = -1;           // characters of the user's label shown; -1 all
  bool setLabels = true;        // false: the user's label alone (a day of another year than the set labels')
  bool userBelow = false;       // the user's label one line under the set labels, where they began
  QString userEnd;              // printed after the user's label
  QRectF box{};                 // the row's box: the labels are fitted into it (none when empty)
};

// A place along a row: at, then the width of gap in the day's font, then after.
struct RowPlace {
  double at = 0;
  QString gap{};
  double after = 0;
};

// Writing columns right of the day in a row: count columns of width from left.
struct WritingColumns {
  double left = 0, width = 0;
  int count = 0;
};

// How a template draws one day cell. The defaults are the month planner's
// cell; a template sets what its cell does otherwise. The fields before
// `row` are of the stacked layout, except weekday, moon and labels, which
// the row layout reads too.
struct DayCellStyle {
  enum class Layout {
    Stacked,  // the number at the cell's top, what follows under it
    Row,      // the day's pieces along one line (see Row)
    Flow,     // the day's pieces one after another on its top line (see drawDayCell)
  };
  enum class Weekday {
    None,     // no weekday text
    Initial,  // the weekday's initial (DayInitial abbreviated)
    Name,     // the weekday's short name
  };
  enum class Number {
    LeftHalf,   // centred in the left half of the cell
    Centred,    // centred in the cell
    RightEdge,  // one blank in from the right edge, its moon left of it
    OnLeft,     // centred on the left coordinate: a cell of colW centred there (centred labels too)
  };
  enum class Marks {
    Below,      // stacked just under the number's letters, Easter in full
    UnderLine,  // each from one line plus the number's drop, Easter in full
    Inline,     // after the number on its line, Easter abbreviated
    Symbols,    // Easter circled and Pesach underlined, drawn before the number
  };
  enum class Align {
    Indent,  // one "W" in from the left edge
    Right,   // against the right edge, keeping the gap of labelGap / userGap
    Centre,  // centred in the cell
  };
  bool shading = true;      // shaded days filled in the shade colour
  bool wholeLeft = true;    // shading and the number from the left edge rounded to whole twips
  Number number = Number::LeftHalf;
  int numberDrop = 5;       // the number's top 1/numberDrop of a line below the cell top (0: at it)
  bool wholeTop = false;    // what follows the number measured from the cell top rounded
  Marks marks = Marks::Below;
  bool moon = true;             // the day's moon phase drawn
  bool moonAfterMarks = false;  // Inline marks: the moon after them
  // The moon fitted among the numbers: clear of its number and the next
  // column's, smaller where the room is small (numbers set closely).
  bool moonAmongNumbers = false;
  bool easterInitial = true;    // Inline marks: the Easter name abbreviated
  bool pesachLetter = false;    // the Pesach mark as one letter, not the word
  int labelLanguages = 2;   // set labels of the first language, or of both when bilingual (2)
  bool joinLabels = false;  // set-label pieces joined on one line while they fit the cell
  enum class LineStep {
    Text,  // each line under the last by the height its own text takes (textLineHeight)
    Font,  // each line under the last by a line of its font
  };
  Align align = Align::Indent;
  QString labelGap = QStringLiteral(" ");  // Right: the gap right of a set label
  QString userGap = QStringLiteral("W");   // Right: the gap right of a user line
  QString userLead{};       // Centre: drawn before each user line (not centred with it)
  int userLines = 5;        // lines of the user's label drawn (-1: all)
  bool joinUser = false;    // the user's label on one line, its lines joined by blanks
  int userChars = 0;        // each user line cut to this many characters (0: whole)
  bool weekLabel = false;   // the short week label (shortWeekLabel) above the user's label
  bool labels = true;       // false: the number, its moon and marks alone
  bool keepSize = false;    // the number in the size the target's font has, not the day font's
  QString numberEnd{};      // Flow: printed after the number, in its font
  // Above the number, placed as the number is: the weekday text in the day's
  // font (at weekdayPoints when not 0) and, bilingual, the second language's
  // at 0.8 of that size a line lower.
  Weekday weekday = Weekday::None;
  double weekdayPoints = 0;
  bool userFirst = false;   // the user's label above the set labels
  LineStep lineStep = LineStep::Text;  // how far each label line and the number's line step down
  bool loneBreaks = false;  // the user's label broken at a lone CR or LF too, not only at CR LF
  // No line between the rows: the labels may reach down to just above the
  // ink of the next row's number, not only to the cell's foot.
  bool openRows = false;
  // A day of another year than the labels' (yearOffset not 0): its year on
  // the line under the number, placed as the number is, in the label font,
  // instead of its moon, marks and labels.
  bool otherYearNumber = false;

  // The row layout, in the day's font from the cell's top-left corner: the
  // weekday text (Name in dayRow) and the number at `number`, or with
  // numberFirst the number's text and the weekday text as one; the moon;
  // bilingual, the second language's weekday text; the Easter and Pesach
  // marks ending at marksRight; then the labels from `labels`, on one line by
  // labelStyle, or in the writing columns: each line of the user's label cut
  // at ";" into the columns, then the set labels' pieces in the first column,
  // bilingual each followed by the second language's piece, a line each.
  struct Row {
    bool numberFirst = false;
    double number = 0;
    std::function<QString(int day)> numberText;  // the number as the row writes it (none: its digits)
    RowPlace secondName{};                       // where the second language's weekday text starts
    QString secondNameEnd;                       // printed after it
    bool moonAfterNames = false;                 // the moon after the second language's text, not the number
    double marksRight = 0;
    RowPlace labels{};
    bool labelsAfterMoon = false;  // the labels' place moved on by the moon's width
    RowLabelStyle labelStyle{};
    bool inColumns = false;        // the labels in `columns`, not on one line
    WritingColumns columns{};
    // The week page's row. Bilingual, the second language's weekday text
    // one line under the first's, from the row's left edge at 0.8 of the
    // size (not at secondName).
    bool secondBelow = false;
    // The month's name from `month` on the number's line, fitted to monthFit
    // when that is not negative; bilingual, the second language's under it
    // as secondBelow places it.
    bool monthName = false;
    RowPlace month{};
    double monthFit = -1;
    // Where the labels' line starts: on the row's top line, a line of the
    // weekend font lower (bilingual on the top line from bilingualLabels),
    // or under the month names.
    enum class LabelLine { Top, Second, UnderNames };
    LabelLine labelLine = LabelLine::Top;
    double bilingualLabels = 0;
    // A day of another year than the labels' (yearOffset not 0): no moon
    // and no set labels, its year after the month's name, and on the
    // second line its labels moved on by otherYearGap in the weekend font.
    bool otherYearPlain = false;
    QString otherYearGap;
    bool marksLast = false;  // the Easter and Pesach marks drawn after the labels
  };
  Layout layout = Layout::Stacked;
  Row row{};
  // Flow: changes the day's font for its number once the font is set (the
  // font stays so after the number); none: the day's font as it is.
  std::function<void(VbDate date, DrawTarget& target)> numberFont{};

  // A cell without shading whose number is centred at its top with the marks
  // after it on its line, the labels centred under it.
  static DayCellStyle centredInline() {
    DayCellStyle s;
    s.shading = false;
    s.wholeLeft = false;
    s.number = Number::Centred;
    s.numberDrop = 0;
    s.marks = Marks::Inline;
    s.align = Align::Centre;
    return s;
  }
  // A cell of the day number alone, placed by `at`: no shading, no labels,
  // the number at the cell top, left where it is given (not rounded).
  static DayCellStyle numberOnly(Number at) {
    DayCellStyle s;
    s.shading = false;
    s.wholeLeft = false;
    s.number = at;
    s.numberDrop = 0;
    s.labels = false;
    return s;
  }
  // The week page's column of a day, centred on the left coordinate: the
  // weekday's short name above the number, the labels a line of the font
  // each, every set-label piece and user line on a line of its own, and a day
  // of another year by its year number.
  static DayCellStyle weekColumn() {
    DayCellStyle s = centredInline();
    s.number = Number::OnLeft;
    s.weekday = Weekday::Name;
    s.userLines = -1;
    s.lineStep = LineStep::Font;
    s.otherYearNumber = true;
    return s;
  }
  // A day whose pieces follow one another on its top line, the user's label
  // after a blank.
  static DayCellStyle flow() { return {.userLead = QStringLiteral(" "), .layout = Layout::Flow}; }
  // A day in the row layout, its weekday by its short name.
  static DayCellStyle dayRow() { return {.weekday = Weekday::Name, .layout = Layout::Row}; }
  // The month page's cell: centredInline with the moon after the marks, the
  // first language's set labels joined by " / " while they fit, and the first
  // 20 characters of the user's label on one line.
  static DayCellStyle monthPage() {
    DayCellStyle s = centredInline();
    s.moonAfterMarks = true;
    s.labelLanguages = 1;
    s.joinLabels = true;
    s.joinUser = true;
    s.userChars = 20;
    s.openRows = true;
    return s;
  }
};

// Easter Sunday and the first day of Pesach of a year, and whether each is to
// be marked on a month's page.
struct MonthMarks {
  VbDate easter = 0, pesach = 0;
  bool easterOn = false, pesachOn = false;
  // The dates reckoned for year.
  static MonthMarks of(int year, int month);
  // The dates the document stores (EasterDate, PesachDate), reckoned for its
  // Year where none is stored.
  static MonthMarks stored(int month);
};

// The Pesach mark of a day cell: the Hebrew word (or letter) on calendars
// whose first language is Hebrew, else "Pesach" (or "P").
QString pesachMark(bool letter = false);

// One day cell of year/month/day in (left, top, colW, rowH), drawn by style:
// the labels and highlights are those of yearOffset. CurrentY ends at the
// cell top (rounded with wholeTop), in the row layout with labels in writing
// columns under their last line. The row layout takes its places from
// style.row, not from colW and rowH. The flow layout draws from the cell's
// top-left corner: a blank, the number and numberEnd, its moon (a day of the
// labels' year), a blank and the Easter name in full, a blank and the Pesach
// mark, then (with labels) in the label font userLead and the user's label
// without "--", its lines joined by ". " (cut to userChars), shortened to the
// cell's right edge; a yearOffset past 1 draws neither shading nor label.
//
// In the stacked layout the labels stand in the room under the ink of the
// number and its marks, down to the cell's foot (which only descenders pass)
// or, with openRows, to just above the next row's number's ink: the built-in
// pieces (a line each, or joined by " / " while they fit with joinLabels),
// then the user's lines (userFirst: before them). Where they do not stand in
// that room, or a line is wider than the cell but would fit it smaller, they
// are set smaller, down to 70 % of the label font, in this cell alone; only
// then are built-in pieces left out whole, the last first, and then the
// user's lines, the last first. A line still too wide at 70 % is shortened
// (fittedLabel), or left out where that would leave a stub. Where not even
// the user's first line stands there, it is drawn with its letters' foot on
// the room's when they stay clear of the number and marks above.
void drawDayCell(DrawTarget& target, const DayCellStyle& style, double left, double top, double colW, double rowH,
                 int year, int month, int day, int yearOffset, bool bilingual, const MonthMarks& marks);

// The day's labels on one line from CurrentX in element font 5: the set labels
// (their parts joined by ". ") unless the user's label holds "--", then the
// user's label without "--" (on the next line with userBelow). Not wrapped;
// with a box, fitted into it: the user's label shortened to its width first,
// the set labels (the last language's first) to the room it leaves on their
// line, a line standing below the box left out (the user's label then taking
// the set labels' line).
void drawRowLabels(DrawTarget& target, int yearOffset, int month, int day, const RowLabelStyle& style);

// The Easter name ending at rightEdge on Easter Sunday, and the Pesach word
// and a blank on the first day of Pesach, ending where the Easter name begins
// when the two fall on one day, else at rightEdge. In the current font. The
// left edge of the marks (rightEdge without any); with draw false, only that.
double drawFeastMarksAtRight(DrawTarget& target, VbDate date, const MonthMarks& marks, double rightEdge,
                             bool draw = true);

// Every day of the month in its cell of grid, drawn by style.
void drawMonthDays(DrawTarget& target, const DayCellStyle& style, const MonthGrid& grid, int year, int month,
                   int yearOffset, bool bilingual, const MonthMarks& marks);

// One row a day of the month on rows (WeekLayout::DayRows), each day drawn by
// style in its row layout, and the line under each row: from lineLeft to
// lineRight one "1" below the row's top in the day's colour (none with "No
// Grid Lines"), or, with the style's writing columns, under each column at
// the row's foot in the border colour; there a row whose labels run below its
// foot pushes the later rows down. With betweenRules the line under a row
// stands at its foot and the row's text is centred between its two lines.
void drawDayRows(DrawTarget& target, const DayCellStyle& style, const MonthGrid& rows, double lineLeft,
                 double lineRight, int year, int month, int yearOffset, bool bilingual, const MonthMarks& marks,
                 bool betweenRules = false);

// ---- Headings, block, grid lines ----

// The second language's text: its character set at 0.8 of the current size.
void secondLanguageFont(DrawTarget& target);

// The height of a line ("Wy") of the element font, in whole twips (or as
// measured when not whole); the target keeps the font.
double elementLineHeight(DrawTarget& target, int element, bool whole = true);

// The seven weekday headings in the current font from CurrentY, centred in
// columns of colW from each left edge (or, not centred, from the column's
// left edge): the first day of the week in the leftmost column, or with
// rightToLeft in the rightmost. Bilingual, a second row one line lower in the
// second language at secondSize of the size. The heading of column i in
// language slot lang is DayInitial(i, false, lang), or heading(i, lang).
void weekdayHeadings(DrawTarget& target, std::initializer_list<double> lefts, double colW, bool bilingual,
                     double secondSize, bool rightToLeft = false,
                     const std::function<QString(int column, int lang)>& heading = nullptr, bool centred = true);

// The width of the widest of the seven short weekday names
// (DayInitial(i, false, lang)) in the current font, each measured with
// before in front of it.
double widestWeekdayName(DrawTarget& target, int lang, const QString& before = QString());
// The widest short day name of language lang as the days draw it, in
// whichever of the element fonts makes it widest, with after (a blank that
// keeps it off what follows) measured in that font: a name's advance or,
// where its glyphs reach further (a bold or italic face), its ink. The last
// font stays set.
double widestDrawnDayName(DrawTarget& target, int lang, std::initializer_list<int> fonts, const QString& after);

// Moves LabCalArea onto the calendar block the user stored for all pages, or
// onto the given rectangle in page twips when none is stored (or the stored
// one is unusable). A stored block is moved, and made smaller where it is
// larger, to lie within `within` when that is given.
ElementMarker& placeCalendarBlock(const QRectF& fallback, const QRectF& within = QRectF());

// Grid lines of columns x rows cells from (left, top) in the border colour,
// unless "No Grid Lines" is checked.
struct GridLines {
  double left = 0, top = 0, colW = 0, rowH = 0;
  int columns = 7, rows = 6;
  double right = -1, bottom = -1;  // the far edges; below 0, those of the cells
  bool outline = true;             // the box round the grid
  bool horizontals = true;         // the lines between the rows
  bool headingRule = false;        // a line at left twice as heavy, in the heading colour
};
void drawGridLines(DrawTarget& target, const GridLines& grid);
inline void drawGridLines(DrawTarget& target, double left, double top, double colW, double rowH, int columns,
                          int rows) {
  drawGridLines(target, GridLines{left, top, colW, rowH, columns, rows});
}

// ---- Pictures ----

// Pictures are painted while View Graphics is on or printing is under way.
bool showPictures();

// The picture of a page slot (a copy of the cache's holder), or nothing when
// the slot has none or it cannot be read (the page is then drawn as without a
// picture).
std::optional<PictureHolder> slotPicture(int slot);

// The caption centred under the box, or 1.25 lines above the bottom margin
// when it would not fit there; nothing for an empty caption.
void drawPictureCaption(DrawTarget& target, const QString& caption, const ElementMarker& box);

// The marker of the duplex picture page's picture (DuplexPicLab).
constexpr int kDuplexPicture = -1;

// The page picture of the slot in PicLab(marker) (the strip page shows its
// second month's picture in PicLab(1); kDuplexPicture: DuplexPicLab), which
// starts on defaultBox: with a picture that can be read, the stored box, else
// the box fit gives for the picture's width and height; painted (not when the
// box has no size), framed by the frame switch of frameSlot (-1: the
// picture's own slot), and, with caption, the slot's caption drawn under it
// (without a picture only when captionAlone).
void drawSlotPicture(DrawTarget& target, int slot, const QRectF& defaultBox,
                     const std::function<QRectF(double iw, double ih)>& fit, int marker = 0,
                     bool captionAlone = true, int frameSlot = -1, bool caption = true);

// The page picture of the slot in PicLab(0): the stored box, or a box of the
// height (by default a third of the height between the margins) at picTop,
// centred, with the picture's proportions, full width when it would be wider.
void drawPagePicture(DrawTarget& target, int slot, double picTop,
                     std::optional<double> height = std::nullopt);

}  // namespace dw
