#include "document/CalendarTypes.h"

#include "document/Document.h"
#include "document/MenuState.h"

namespace dw {

namespace {
using F = TypeFamily;
using P = PageModel;
using A = TitleAlignment;
using V = TypeValue;
using FP = FrontPageLayout;
using UL = UserLabelForm;
using TY = TenYearExport;
constexpr bool yes = true, no = false;
constexpr std::uint16_t U = kUserLabelsOption, W = kWeekNumbersOption, M = kMoonOption, E = kEasterMarkOption,
                        H = kPesachMarkOption, D = kLabelsWeekStartOption, L = kLayoutWeekStartOption,
                        X = kExtraTextOption, G = kPictureToGridOption, S = kShadeColourOption,
                        O = kLogoOption, R = kPromotionOption;

// clang-format off
constexpr CalendarTypeInfo kTypes[kCalendarTypes] = {
    // family, pages, front page, pictures, bilingual, cell shading, title alignment, landscape, new title
    // alignment, value, options (U user labels, W week numbers, M moon, E Easter mark, H Pesach mark, D and
    // L the Sunday week start of the day labels and of the Layout menu, X extra text, G picture to grid,
    // S shade colour, O logos, R promotion); the user's labels, the ten-year export, the overview's thumbnails
    // in the first language; the gallery's tool tip and caption.
    /* 0*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  yes, yes, A::Never,      yes, 1, V::None,         U|W|M|E|H|D|L|X|S|O|R,
            UL::ThreeByThree, TY::Yes, no,  "Year Planner (0)", "1"},
    /* 1*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Line20, TY::No, no,  "3 Month Calendar (1)", "3 Month"},
    /* 2*/ {F::Month,       P::TwoMonths, FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Line40, TY::No, no,  "Strip Calendar (2)", "Strip"},
    /* 3*/ {F::Month,       P::Months,    FP::Standard,      no,  yes, yes, A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|S|O|R,
            UL::Rows5, TY::No, no,  "Planner (3)", "Planner"},
    /* 4*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, yes, A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|G|S|O|R,
            UL::Rows5, TY::No, yes, "Illustrated Planner (4)", "Illustr. Planner"},
    /* 5*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  no,  no,  A::Never,      no,  1, V::None,         E|D|L|R,
            UL::None, TY::Yes, no,  "Open 4 Year Planner (5)", "4 year"},
    /* 6*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  no,  no,  A::Never,      no,  1, V::None,         E|D|L|R,
            UL::None, TY::Yes, no,  "Open Mini Year Planners (6)", "Pocket "},
    /* 7*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  yes, no,  A::Always,     no,  1, V::None,         M|E|H|D|L|X|O|R,
            UL::None, TY::Yes, no,  "Open Year Planner (7)", "2"},
    /* 8*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, yes, A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|G|S|O|R,
            UL::Rows3Long, TY::No, no,  "Open Right to Left Illustrated Month Calendar (8)", "Right To Left"},
    /* 9*/ {F::Month,       P::Months,    FP::PictureBeside, yes, yes, no,  A::Unilingual, yes, 2, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Rows3, TY::No, no,  "Open Picture Calendar (9)", "Picture"},
    /*10*/ {F::YearPlanner, P::YearPage,  FP::None,          yes, yes, no,  A::Always,     no,  1, V::None,         M|E|H|D|L|X|O|R,
            UL::None, TY::Yes, no,  "Picture Year Planner (10)", "Illustrated"},
    /*11*/ {F::WeekPlanner, P::Weeks,     FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::None,         U|M|E|H|D|L|X|O|R,
            UL::Line40, TY::No, no,  "Week Planner (11)", "lllustrated Week"},
    /*12*/ {F::WeekPlanner, P::TwoWeeks,  FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::None,         U|M|E|H|D|L|X|O|R,
            UL::Line40, TY::No, no,  "Strip Week Planner (12)", "Strip Week"},
    /*13*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  no,  yes, A::Never,      no,  1, V::None,         U|M|E|H|D|X|S|O|R,
            UL::Rows3, TY::Yes, no,  "Year by Saturday Weeks (13)", "Sat Week by Week"},
    /*14*/ {F::YearPlanner, P::YearPage,  FP::None,          no,  no,  yes, A::Never,      no,  1, V::None,         U|M|E|H|D|L|X|S|O|R,
            UL::Rows3, TY::Yes, no,  "Year organised in  Weeks (14)", "Week by Week"},
    /*15*/ {F::Duplex,      P::Months,    FP::Standard,      yes, yes, yes, A::Unilingual, yes, 1, V::None,         U|W|M|E|H|D|L|X|S|O|R,
            UL::Rows5, TY::No, no,  "Drop Down Doublesided Calendar (15)", "Drop Down Doublesided"},
    /*16*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|G|O|R,
            UL::Rows5, TY::No, yes, "Illustrated Planner with minicalendars (16)", "Illustr. with minicalendars"},
    /*17*/ {F::Month,       P::Months,    FP::Standard,      no,  yes, no,  A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Rows5, TY::No, no,  "Planner with minicalendars (17)", "Planner with minicalendars"},
    /*18*/ {F::Special,     P::YearPage,  FP::None,          yes, no,  no,  A::Never,      no,  1, V::DeliveryDate, D|L|X|G|S|O|R,
            UL::ThreeByThree, TY::No, no,  "Maternity Calendar (18)", "Maternity calendar"},
    /*19*/ {F::Special,     P::December,  FP::AdventDoors,   yes, yes, yes, A::Unilingual, no,  1, V::None,         L|X|G|S|O|R,
            UL::Rows3, TY::Multipage, no,  "Advent Calendar (19)", "Advent Calendar"},
    /*20*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Unilingual, no,  1, V::Columns,      U|W|M|E|H|D|L|X|G|S|O,
            UL::Columns, TY::No, no,  "Itemised Month Organiser (20)", "Itemised Organiser"},
    /*21*/ {F::Duplex,      P::Months,    FP::Standard,      yes, yes, yes, A::Unilingual, no,  1, V::None,         U|W|M|E|H|D|L|X|S|O|R,
            UL::Rows5, TY::No, no,  "Drop Down Doublesided Calendar with minicalendars (21)", "Drop Down Doublesided with Minicalendars"},
    /*22*/ {F::YearPlanner, P::YearPage,  FP::None,          yes, yes, no,  A::Always,     no,  1, V::None,         M|E|H|D|L|X|O|R,
            UL::None, TY::Yes, no,  "Picture Year Planner (22)", "Illustrated 2"},
    /*23*/ {F::YearPlanner, P::YearPage,  FP::None,          yes, yes, no,  A::Always,     no,  1, V::None,         M|E|H|D|L|X|O|R,
            UL::None, TY::Yes, no,  "2 x 6 Picture Year Planner (23)", "2 x 6"},
    /*24*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Never,      no,  1, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Line20, TY::No, no,  "3 Month Calendar B  (24)", "3 Month B"},
    /*25*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Unilingual, yes, 0, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Line40, TY::No, no,  "Illustr. Single Strip (25)", "Illustr. Single Strip"},
    /*26*/ {F::YearPlanner, P::YearPage,  FP::None,          yes, yes, no,  A::Always,     yes, 2, V::None,         M|E|H|D|L|X|O|R,
            UL::None, TY::Yes, no,  "2 x 6 Picture Year Planner (26)", "2 x 6"},
    /*27*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Never,      yes, 2, V::None,         U|W|M|E|H|D|L|X|O|R,
            UL::Line40, TY::No, no,  "Single Strip with Minicalendars (27)", "Single Strip with Minicalendars"},
    /*28*/ {F::Month,       P::Months,    FP::Standard,      yes, yes, no,  A::Unilingual, yes, 1, V::None,         U|W|M|D|X|O|R,
            UL::Line40, TY::No, yes, "Line Calendar (28)", "Line Calendar"},
    /*29*/ {F::WeekPlanner, P::Weeks,     FP::Standard,      yes, yes, no,  A::Never,      no,  1, V::None,         U|M|E|H|D|L|X|O|R,
            UL::Rows3, TY::No, no,  "Week in Line (29)", "Line Week"},
};
// clang-format on

// Any other number: drawn as type 0, but navigated, printed and offered as a
// month calendar with pictures.
constexpr CalendarTypeInfo kOtherType = {F::Month, P::Months, FP::Standard, yes, yes, no, A::Unilingual, no, 1, V::None,
                                         U | W | M | E | H | D | L | X | O | R, UL::Rows3, TY::No, no, "", ""};
}  // namespace

const CalendarTypeInfo& calendarTypeInfo(int type) {
  return type >= 0 && type < kCalendarTypes ? kTypes[type] : kOtherType;
}

bool offers(int type, TypeOption option) { return (calendarTypeInfo(type).options & option) != 0; }

bool isSinglePageType(int type) { return calendarTypeInfo(type).pages == PageModel::YearPage; }
bool hasPictures(int type) { return calendarTypeInfo(type).pictures; }
bool isDuplexType(int type) { return calendarTypeInfo(type).family == TypeFamily::Duplex; }
bool isDuplexType() { return isDuplexType(doc().CalenderType); }
bool isWeekPlannerType(int type) {
  const PageModel p = calendarTypeInfo(type).pages;
  return p == PageModel::Weeks || p == PageModel::TwoWeeks;
}
bool isSpecialPlannerType(int type) { return calendarTypeInfo(type).family == TypeFamily::Special; }
bool offersCellShading(int type) { return calendarTypeInfo(type).shading; }
bool supportsBilingual(int type) { return calendarTypeInfo(type).bilingual; }
bool hasFrontPage(int type) { return calendarTypeInfo(type).frontPage != FrontPageLayout::None; }
bool isStripType(int type) {
  const PageModel p = calendarTypeInfo(type).pages;
  return p == PageModel::TwoMonths || p == PageModel::TwoWeeks;
}
bool printsShownPageOnly(int type) {
  const PageModel p = calendarTypeInfo(type).pages;
  return p == PageModel::YearPage || p == PageModel::December;
}

bool hasAlignableTitle(int type) {
  switch (calendarTypeInfo(type).titleAlignment) {
    case TitleAlignment::Always: return true;
    case TitleAlignment::Unilingual: return !IsBilingual();
    case TitleAlignment::Never: return false;
  }
  return false;
}

std::int16_t getPageSlot() {
  const int p = view().PageIndex;
  switch (view().YearOffset) {
    case -1: return std::int16_t(p + 24);
    case 1: return std::int16_t(p + 12);
    default: return std::int16_t(p);
  }
}

std::int32_t gridCellIndex(int row, int col, int columns) {
  return std::int32_t(row) * std::int32_t(columns) + std::int32_t(col);
}

QString calendarTypeName(int type) { return QString::fromLatin1(calendarTypeInfo(type).name); }

}  // namespace dw
