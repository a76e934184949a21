#pragma once
// The calendar document: the whole state of the one open calendar. There is
// exactly one, reached through doc(). Every field is named after its key in
// the calendar file ("*.cld", section "Daywright"), with the blanks dropped
// ("Calender Type " -> CalenderType, "Border Color " -> BorderColor).
//
// A page slot 0..53 indexes the per-page arrays: 0 the front page, m (1..12)
// month m of Year, m + 12 of the year after, m + 24 of the year before; the
// week planners use the week 1..53 as the slot.
//
// Options that the main window shows as menu check marks (orientation, day-label
// sets, alignments ...) are in MenuState (menus()); paper size and orientation
// are also held by the printer (printer()).
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "base/VbDate.h"

namespace dw {

constexpr int kPageSlots = 54;      // slots 0..53
constexpr int kFontElements = 10;   // page element fonts 0..9
constexpr int kCalendarTypes = 30;  // calendar types 0..29

// Page element font numbers.
enum ElementFontIndex : int {
  kFontTitle = 0,
  kFontHeadings = 1,
  kFontWeekend = 2,
  kFontWeekday = 3,
  kFontCaption = 4,
  kFontDayLabel = 5,
  kFontFrontTitle = 6,
  kFontFrontText = 7,
  kFontPromotion = 8,
  kFontExtraText = 9,
};

// One page element's font. Keys "Font Size " + n, "Font Name " + n,
// "Font Bold " + n, "Font Italic " + n, "Font Underline " + n, "Font Color " + n.
struct ElementFontRecord {
  int Size = 0;  // points at 100 % zoom and on the printer
  QString Name;
  bool Bold = false;
  bool Italic = false;
  int Color = 0;  // colour value, red in the lowest byte
  bool Underline = false;

  bool operator==(const ElementFontRecord&) const = default;
};

// A table per year offset k (-1 the year before Year, 0 Year, +1 the year
// after), month 1..12 and day 1..31. Out-of-range indexes throw.
template <class T>
class YearTable {
 public:
  T& operator()(int k, int m, int d) { return cells_.at(index(k, m, d)); }
  const T& operator()(int k, int m, int d) const { return cells_.at(index(k, m, d)); }
  void fill(const T& v) { cells_.fill(v); }
  bool operator==(const YearTable&) const = default;

 private:
  static std::size_t index(int k, int m, int d) {
    if (k < -1 || k > 1 || m < 1 || m > 12 || d < 1 || d > 31) throw std::out_of_range("day table index");
    return (std::size_t(k + 1) * 12 + std::size_t(m - 1)) * 31 + std::size_t(d - 1);
  }
  std::array<T, 3 * 12 * 31> cells_{};
};

// Flags of DayHighlight.
enum : std::uint8_t { kHighlight1 = 1, kHighlight2 = 2, kHighlightShaded = 64 };

template <class T>
using SlotArray = std::array<T, kPageSlots>;

struct Document {
  // --- calendar set-up
  int CalenderType = 0;  // 0..29, selects the template
  int Year = 0;          // main year, 1582..9999
  int NumCols = 0;       // columns of type 20 (2..8)
  QString ColHeaders;    // type 20's column headers, separated by ";"
  VbDate EDD = 0;        // expected date of delivery (type 18); 0 when unset
  std::array<int, 4> Margin{};  // twips: 0 left, 1 top, 2 right, 3 bottom
  int BorderStyle = 1;   // grid lines: 1 normal, 2 thick
  int BorderColor = 0;
  int ShadeColour = 0;   // shaded day cells
  std::array<int, 2> HighlightColour{};  // keys "Highlight1", "Highlight2"
  QString CustomYearSuffix;  // the year suffix of year format 2

  // --- languages (index 0 first language, 1 second); keys "Language",
  // "CharSet", "CustomLang" and "Language2", "CharSet2", "CustomLang2"
  std::array<int, 2> LanguageLCID{};     // locale id; 0 the user's default locale
  std::array<int, 2> LanguageCharSet{};  // character-set number of the language's texts
  std::array<int, 2> LanguageSection{};  // section of "Languages.ini"; 0 a built-in language

  // --- page element fonts 0..9
  std::array<ElementFontRecord, kFontElements> ElementFont{};

  // --- per page slot
  SlotArray<QString> Picture;         // full path of the page's picture; empty for none
  SlotArray<QString> PictureCaption;
  SlotArray<bool> PictureBorder{};
  SlotArray<QString> LogoPicture;     // full path of the page's logo
  // Rectangles in thousandths of the page; a Width of 0 or less is unset.
  SlotArray<int> PicLeft{}, PicTop{}, PicWidth{}, PicHeight{};
  SlotArray<int> LogoPicLeft{}, LogoPicTop{}, LogoPicWidth{}, LogoPicHeight{};
  // Extra-text block; slot 0 is the front-page text (keys without a number).
  SlotArray<int> TxTLeft{}, TxTTop{}, TxTWidth{}, TxTHeight{};
  SlotArray<QString> ExtraText;       // slots 1..53 (the front page has FPText)

  // --- calendar block and front page
  int CalLeft = 0, CalTop = 0, CalWidth = 0, CalHeight = 0;
  QString CalendarTitle;  // several lines (CR LF)
  QString FPText;         // several lines (CR LF)
  int CalTitleLeft = 0, CalTitleTop = 0, CalTitleWidth = 0, CalTitleHeight = 0;
  int FrontPageBackgroundColour = 0;
  int FrontPageBorderColour = 0;

  // --- the user's own day labels (lines joined by CR LF) and date highlights
  // (kHighlight1 | kHighlight2 | kHighlightShaded) for Year - 1, Year, Year + 1
  YearTable<QString> DayLabel;
  YearTable<std::uint8_t> DayHighlight;

  // --- not stored in the calendar file
  QString FilePath;              // file loaded from or last saved to; empty when never saved
  bool DocumentChanged = false;  // unsaved changes
  VbDate EasterDate = 0;         // Easter Sunday (western) of Year
  VbDate PesachDate = 0;         // first day of Pesach of Year

  // The stored fields (everything except FilePath, DocumentChanged and the two
  // derived dates) compare equal.
  bool sameContent(const Document& other) const;
  bool operator==(const Document&) const = default;
  void reset();
};

// The view state of the main window (not stored in the calendar file).
struct View {
  int PageIndex = 0;    // page shown: 0 front page, 1..12 month pages
  int YearOffset = 0;   // -1, 0, +1: year of the shown month page relative to Year
  int CurrentWeek = 1;  // week shown by the week planners, 1..53
  float zoomFactor = 1.0f;
  void reset() { *this = View(); }
};

Document& doc();
View& view();

struct MenuState;
// Makes doc() (and menus(), when given) on this thread the given calendar
// while it lives: a page of another calendar (another year of this one for
// export, a new calendar for the gallery) is drawn from it, and the open
// calendar is neither read nor written.
class CalendarScope {
 public:
  explicit CalendarScope(Document& calendar, MenuState* menus = nullptr);
  ~CalendarScope();
  CalendarScope(const CalendarScope&) = delete;
  CalendarScope& operator=(const CalendarScope&) = delete;

 private:
  Document* previousDoc_;
  MenuState* previousMenus_;
};

// The multi-line text entry for a text of the calendar, in the first
// language's character set, its character map showing page element font
// fontIndex: the text confirmed with OK, nothing after Cancel.
std::optional<QString> editDocumentText(const QString& text, const QString& caption, const QString& prompt,
                                        int fontIndex);

}  // namespace dw
