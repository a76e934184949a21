/*
 * Answers questions about a calendar type from a constant table that holds one row per type
 * number. calendarTypeInfo picks the row, and the predicates after it derive their answers from
 * the row's columns, so changing one column changes the result of each predicate that reads it. A
 * few functions also depend on live state: isDuplexType without an argument reads the current
 * document, hasAlignableTitle the bilingual setting, and getPageSlot the page shown in the main
 * window. Nothing is cached or written here, so the calls need no particular order.
 */
#include "document/CalendarTypes.h"

#include "document/Document.h"
#include "document/MenuState.h"
#include "document/PageRequest.h"

namespace dw {

namespace {
using F = TypeFamily;
using P = PageModel;
using A = TitleAlignment;
using V = TypeValue;
using FP = FrontPageLayout;
using UL = UserLabelForm;
using TY = TenYearExport;
using PF = PictureGridFit;
// Short forms for the bool columns. The rows are filled by position, not by field name, so their
// columns must follow the field order of CalendarTypeInfo; two swapped bool columns would still
// compile. A row's position is its type number, and the number in the comment before it has no
// effect. Inserting a row in the middle would therefore renumber the types after it, and a stored
// CalenderType would then select a different template.
constexpr bool yes = true, no = false;
// One letter per option flag, joined with | in the rows. The joined value is an int; the braces
// accept it for the 16-bit options field only because it is a constant that fits. With bit 10 as
// the highest flag, a full set is 2047. Type 5, for example, has E|D|L|R = 8 + 32 + 64 + 1024 =
// 1128. A flag above bit 15 would need a wider field.
constexpr std::uint16_t U = kUserLabelsOption, W = kWeekNumbersOption, M = kMoonOption, E = kEasterMarkOption,
                        H = kPesachMarkOption, D = kLabelsWeekStartOption, L = kLayoutWeekStartOption,
                        X = kExtraTextOption, S = kShadeColourOption, O = kLogoOption, R = kPromotionOption;

// clang-format off
constexpr CalendarTypeInfo kTypes[kCalendarTypes] = {
    // family, pages, front page, pictures, bilingual, cell shading, title alignment, landscape, new title
    // alignment, value, options (U user labels, W week numbers, M moon, E Easter mark, H Pesach mark, D and
    // L the Sunday week start of the day labels and of the Layout menu, X extra text, S shade colour, O logos,
    // R promotion); the user's labels, the ten-year export, the overview's thumbnails in the first language;
    // the gallery's tool tip and caption; the default font sizes of elements 0-9, the gallery row and column,
    // the picture fitted to the grid, the wizard's Pesach box and its Border and Caption columns; the font
    // sizes that differ on landscape paper.
    /* 0*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  yes, yes, A::Never,      yes, 1, V::None,         U|W|M|E|H|D|L|X|S|O|R,
            UL::ThreeByThree, TY::Yes, no,  "Year Planner (0)", "1",
            {24, 10, 8, 8, 0, 6, 0, 0, 10, 8}, {0, 0}, PF::None, yes, yes},
    /* 1*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Line20, TY::No, no,  "3 Month Calendar (1)", "3 Month",
            {36, 24, 24, 24, 10, 10, 48, 14, 24, 12}, {0, 0}, PF::None, yes, yes},
    /* 2*/ {F::Month,       P::TwoMonths, FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Line40, TY::No, no,  "Strip Calendar (2)", "Strip",
            {24, 18, 12, 12, 10, 8, 36, 12, 18, 10}, {0, 1}, PF::None, yes, yes},
    /* 3*/ {F::Month,       P::Months,    FP::Standard,      no,  yes, yes, A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|S|O|R,
            UL::Rows5, TY::No, no,  "Planner (3)", "Planner",
            {36, 24, 24, 24, 10, 8, 48, 14, 24, 12}, {0, 2}, PF::None, yes, yes},
    /* 4*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, yes, A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|S|O|R,
            UL::Rows5, TY::No, yes, "Illustrated Planner (4)", "Illustr. Planner",
            {36, 18, 16, 16, 10, 8, 48, 14, 18, 12}, {0, 3}, PF::BelowWeekdays, yes, yes},
    /* 5*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  no,  no,  A::Never,      no,  1, V::None,         E|D|L|R,
            UL::None, TY::Yes, no,  "Open 4 Year Planner (5)", "4 year",
            {12, 6, 6, 6, 0, 0, 0, 0, 6, 8}, {0, 3}, PF::None, no , yes},
    /* 6*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  no,  no,  A::Never,      no,  1, V::None,         E|D|L|R,
            UL::None, TY::Yes, no,  "Open Mini Year Planners (6)", "Pocket ",
            {12, 6, 6, 6, 0, 0, 0, 0, 6, 8}, {0, 2}, PF::None, no , yes},
    /* 7*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  yes, no,  A::Always,     no,  1, V::None,         M|E|H|D|L|X|O|R,
            UL::None, TY::Yes, no,  "Open Year Planner (7)", "2",
            {36, 14, 14, 14, 10, 0, 0, 0, 14, 10}, {0, 1}, PF::None, yes, yes},
    /* 8*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, yes, A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|S|O|R,
            UL::Rows3Long, TY::No, no,  "Open Right to Left Illustrated Month Calendar (8)", "Right To Left",
            {36, 18, 16, 16, 10, 8, 48, 14, 18, 12}, {0, 4}, PF::BelowWeekdays, yes, yes},
    /* 9*/ {F::Month,       P::Months,    FP::PictureBeside, yes, yes, no,  A::Unilingual, yes, 2, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Rows3, TY::No, no,  "Open Picture Calendar (9)", "Picture",
            {18, 24, 16, 16, 10, 6, 48, 14, 24, 12}, {0, 5}, PF::None, yes, yes},
    /*10*/ {F::YearPlanner, P::YearPage,  FP::None,          yes, yes, no,  A::Always,     no,  1, V::None,         M|E|H|D|L|X|O|R,
            UL::None, TY::Yes, no,  "Picture Year Planner (10)", "Illustrated",
            {36, 12, 10, 10, 10, 8, 0, 0, 12, 12}, {0, 4}, PF::None, yes, yes},
    /*11*/ {F::WeekPlanner, P::Weeks,     FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::None,         U|M|E|H|D|L|X|O|R,
            UL::Line40, TY::No, no,  "Week Planner (11)", "lllustrated Week",
            {48, 30, 18, 18, 10, 12, 48, 12, 24, 12}, {0, 0}, PF::None, yes, yes},
    /*12*/ {F::WeekPlanner, P::TwoWeeks,  FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::None,         U|M|E|H|D|L|X|O|R,
            UL::Line40, TY::No, no,  "Strip Week Planner (12)", "Strip Week",
            {48, 24, 18, 18, 10, 12, 48, 12, 24, 12}, {0, 1}, PF::None, yes, yes},
    /*13*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  no,  yes, A::Never,      no,  1, V::None,         U|M|E|H|D|X|S|O|R,
            UL::Rows3, TY::Yes, no,  "Year by Saturday Weeks (13)", "Sat Week by Week",
            {24, 10, 8, 8, 0, 6, 0, 0, 10, 8}, {1, 0}, PF::None, yes, yes},
    /*14*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  no,  yes, A::Never,      no,  1, V::None,         U|M|E|H|D|L|X|S|O|R,
            UL::Rows3, TY::Yes, no,  "Year organised in  Weeks (14)", "Week by Week",
            {24, 10, 8, 8, 0, 6, 0, 0, 10, 8}, {1, 1}, PF::None, yes, yes},
    /*15*/ {F::Duplex,      P::Months,    FP::Standard,      yes, yes, yes, A::Unilingual, yes, 1, V::None,         U|W|M|E|H|D|L|X|S|O|R,
            UL::Rows5, TY::No, no,  "Drop Down Doublesided Calendar (15)", "Drop Down Doublesided",
            {48, 24, 16, 16, 18, 12, 48, 14, 24, 12}, {0, 0}, PF::None, yes, yes},
    /*16*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Rows5, TY::No, yes, "Illustrated Planner with minicalendars (16)", "Illustr. with minicalendars",
            {36, 18, 16, 16, 10, 8, 48, 14, 18, 12}, {1, 1}, PF::BelowWeekdays, yes, yes},
    /*17*/ {F::Month,       P::Months,    FP::Standard,      no,  yes, no,  A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Rows5, TY::No, no,  "Planner with minicalendars (17)", "Planner with minicalendars",
            {36, 24, 24, 24, 10, 8, 48, 14, 24, 12}, {1, 0}, PF::None, yes, yes},
    /*18*/ {F::Special,     P::YearPage,  FP::None,          yes, no,  no,  A::Never,      no,  1, V::DeliveryDate, D|L|X|S|O|R,
            UL::ThreeByThree, TY::No, no,  "Maternity Calendar (18)", "Maternity calendar",
            {24, 14, 12, 12, 10, 10, 12, 12, 14, 12}, {0, 0}, PF::BesideWeekColumn, yes, yes},
    /*19*/ {F::Special,     P::December,  FP::AdventDoors,   yes, yes, yes, A::Unilingual, no,  1, V::None,         L|X|S|O|R,
            UL::Rows3, TY::Multipage, no,  "Advent Calendar (19)", "Advent Calendar",
            {48, 24, 16, 16, 18, 12, 36, 12, 24, 12}, {0, 1}, PF::BelowTwoLines, no , no },
    /*20*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::Columns,      U|W|M|E|H|D|L|X|S|O,
            UL::Columns, TY::No, no,  "Itemised Month Organiser (20)", "Itemised Organiser",
            {36, 18, 16, 16, 10, 8, 48, 14, 18, 12}, {1, 2}, PF::BelowHeadingRow, yes, yes},
    /*21*/ {F::Duplex,      P::Months,    FP::Standard,      yes, yes, yes, A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|S|O|R,
            UL::Rows5, TY::No, no,  "Drop Down Doublesided Calendar with minicalendars (21)", "Drop Down Doublesided with Minicalendars",
            {48, 24, 16, 16, 18, 12, 48, 14, 24, 12}, {0, 1}, PF::None, yes, yes},
    /*22*/ {F::YearPlanner, P::YearPage,  FP::None,          yes, yes, no,  A::Always,     no,  1, V::None,         M|E|H|D|L|X|O|R,
            UL::None, TY::Yes, no,  "Picture Year Planner (22)", "Illustrated 2",
            {36, 12, 10, 10, 10, 8, 0, 0, 12, 12}, {1, 2}, PF::None, yes, yes},
    /*23*/ {F::YearPlanner, P::YearPage,  FP::None,          yes, yes, no,  A::Always,     no,  1, V::None,         M|E|H|D|L|X|O|R,
            UL::None, TY::Yes, no,  "2 x 6 Picture Year Planner (23)", "2 x 6",
            {36, 12, 10, 10, 10, 8, 0, 0, 12, 12}, {1, 3}, PF::None, yes, yes, {0, 8, 6, 6}},
    /*24*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Never,      no,  1, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Line20, TY::No, no,  "3 Month Calendar B  (24)", "3 Month B",
            {36, 24, 24, 24, 10, 10, 48, 14, 24, 12}, {1, 3}, PF::None, yes, yes},
    /*25*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Unilingual, yes, 0, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Line40, TY::No, no,  "Illustr. Single Strip (25)", "Illustr. Single Strip",
            {24, 18, 12, 12, 10, 8, 36, 12, 18, 10}, {0, 6}, PF::None, yes, yes},
    /*26*/ {F::YearPlanner, P::YearPage,  FP::None,          yes, yes, no,  A::Always,     yes, 2, V::None,         M|E|H|D|L|X|O|R,
            UL::None, TY::Yes, no,  "2 x 6 Picture Year Planner (26)", "2 x 6",
            {36, 12, 10, 10, 10, 8, 0, 0, 12, 12}, {1, 4}, PF::None, yes, yes},
    /*27*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Never,      yes, 2, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Line40, TY::No, no,  "Single Strip with Minicalendars (27)", "Single Strip with Minicalendars",
            {60, 18, 12, 12, 10, 8, 36, 12, 18, 10}, {1, 4}, PF::None, yes, yes},
    /*28*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Unilingual, yes, 1, V::None,         U|W|M|D|X|O|R,
            UL::Line40, TY::No, yes, "Line Calendar (28)", "Line Calendar",
            {24, 18, 16, 16, 10, 6, 36, 12, 18, 10}, {1, 5}, PF::None, yes, yes},
    /*29*/ {F::WeekPlanner, P::Weeks,     FP::Standard,      yes, yes, no,  A::Never,      no,  1, V::None,         U|M|E|H|D|L|X|O|R,
            UL::Rows3, TY::No, no,  "Week in Line (29)", "Line Week",
            {36, 24, 24, 24, 10, 8, 48, 14, 24, 12}, {0, 2}, PF::None, yes, yes},
};
// clang-format on

// Any other number: drawn as type 0, but navigated, printed and offered as a
// month calendar with pictures.
// Its font sizes are all 0: a new calendar keeps the sizes it has.
constexpr CalendarTypeInfo kOtherType = {F::Month, P::Months, FP::Standard, yes, yes, no, A::Unilingual, no, 1, V::None,
                                         U | W | M | E | H | D | L | X | O | R, UL::Rows3, TY::No, no, "", "",
                                         {}, {0, 0}, PF::None, yes, yes, {}};
}  // namespace

// Gives a reference into constant static storage, so callers may keep it for as long as the
// program runs and no row is copied. The result is a usable row for any int, which is why the
// predicates below need no range check of their own.
const CalendarTypeInfo& calendarTypeInfo(int type) {
  // Both bounds are tested before the table is indexed, because the number is signed and may come
  // from a file: 29 gives the last row, while -1 and 30 both give kOtherType.
  return type >= 0 && type < kCalendarTypes ? kTypes[type] : kOtherType;
}

// Tests one bit of the row's mask. If several flags were joined in the argument, one match would
// be enough for true. Type 28 has no Easter flag, so offers(28, kEasterMarkOption) is 512-free
// arithmetic aside simply a zero mask, hence false.
bool offers(int type, TypeOption option) { return (calendarTypeInfo(type).options & option) != 0; }

// Goes by the page model, not the family: type 18 is in the Special family and still counts, while
// type 19 of the same family does not, as its model is December.
bool isSinglePageType(int type) { return calendarTypeInfo(type).pages == PageModel::YearPage; }
bool hasPictures(int type) { return calendarTypeInfo(type).pictures; }
// The family has to decide here, since the duplex rows share the page model Months with the
// ordinary month calendars.
bool isDuplexType(int type) { return calendarTypeInfo(type).family == TypeFamily::Duplex; }
// Reads the type through doc(), so inside a CalendarScope on this thread it answers for the
// scope's calendar.
bool isDuplexType() { return isDuplexType(doc().CalenderType); }
// Accepts both weekly page models, so the two-week strip type 12 counts as a week planner as well
// as a strip type.
bool isWeekPlannerType(int type) {
  const PageModel p = calendarTypeInfo(type).pages;
  return p == PageModel::Weeks || p == PageModel::TwoWeeks;
}
bool isSpecialPlannerType(int type) { return calendarTypeInfo(type).family == TypeFamily::Special; }
bool offersCellShading(int type) { return calendarTypeInfo(type).shading; }
bool supportsBilingual(int type) { return calendarTypeInfo(type).bilingual; }
// Any layout other than None counts, including the picture-beside page of type 9 and the door page
// of type 19.
bool hasFrontPage(int type) { return calendarTypeInfo(type).frontPage != FrontPageLayout::None; }
// Decided by how many months or weeks a page covers, not by the gallery text: types 25 and 27 have
// "Strip" in their names but use the model Months, so they give false.
bool isStripType(int type) {
  const PageModel p = calendarTypeInfo(type).pages;
  return p == PageModel::TwoMonths || p == PageModel::TwoWeeks;
}
// A row that leaves out its last column gets ten zeros there, which compares equal to FontSizes{}
// and means no difference. Type 23 sets {0, 8, 6, 6}: on landscape paper its headings go from 12
// to 8 and the weekend and weekday fonts from 10 to 6, while the title keeps 36.
bool hasLandscapeFontSizes(int type) { return calendarTypeInfo(type).landscapeFontSizes != FontSizes{}; }
// Wider than isSinglePageType: the December model is included, so type 19 gives true here although
// it also has a front page.
bool printsShownPageOnly(int type) {
  const PageModel p = calendarTypeInfo(type).pages;
  return p == PageModel::YearPage || p == PageModel::December;
}

// For Unilingual rows the answer can change while the type stays the same, so it must be asked
// again after the second language is switched. Type 1 gives true with one language and false with
// two; type 7 gives true and type 24 false in either case.
bool hasAlignableTitle(int type) {
  switch (calendarTypeInfo(type).titleAlignment) {
    case TitleAlignment::Always: return true;
    case TitleAlignment::Unilingual: return !IsBilingual();
    case TitleAlignment::Never: return false;
  }
  // Reached only by a value that is none of the enumerators. With no default label in the switch,
  // a compiler can warn when a new TitleAlignment value is not handled.
  return false;
}

// Takes page and year from view(), which CalendarScope does not replace, so even while another
// calendar is being drawn this is the slot of the main window's page. Page 3 with year offset 1 is
// slot 15, and with offset -1 slot 27.
std::int16_t getPageSlot() {
  PageRequest shown;
  // Only the page and the year offset are filled in; the other members of the request keep their
  // defaults.
  shown.page = view().PageIndex;
  shown.yearOffset = view().YearOffset;
  return shown.slot();
}

// Rows and columns count from 0: row 2, column 3 in a grid of 7 columns is 2 * 7 + 3 = 17. There
// is no range check, so a column equal to the column count lands on the next row's first cell: (0,
// 7) and (1, 0) both give 7.
std::int32_t gridCellIndex(int row, int col, int columns) {
  return std::int32_t(row) * std::int32_t(columns) + std::int32_t(col);
}

// Builds a new QString from the row's bytes, one character per byte, so the names in the table
// must stay within Latin-1; UTF-8 text there would come out garbled.
QString calendarTypeName(int type) { return QString::fromLatin1(calendarTypeInfo(type).name); }

}  // namespace dw
