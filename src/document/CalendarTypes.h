#pragma once
// The calendar type number (0..29) and what the program knows of each type,
// in one table: its family, its pages, its options, its gallery texts and
// place, its default font sizes and what its wizard leaves out.
// Numbers outside 0..29 (a corrupt file) are answered by a row of their own:
// no family, month pages, pictures and bilingual offered.
#include <QString>
#include <array>
#include <cstdint>

#include "document/Document.h"

namespace dw {

// The family of a type, as the template gallery sorts them (one tab each).
enum class TypeFamily : std::uint8_t { Month, Duplex, YearPlanner, WeekPlanner, Special };

// Which pages a calendar of the type has.
enum class PageModel : std::uint8_t {
  Months,     // the front page (0) and the month pages 1-12
  TwoMonths,  // the front page and the odd pages 1, 3 ... 11, each showing two months
  Weeks,      // the front page and page 1, which shows week CurrentWeek 1-53
  TwoWeeks,   // as Weeks, two weeks a page: the odd weeks 1, 3 ... 53
  YearPage,   // page 1 only, one page per year, no front page
  December,   // the front page and page 12 only
};

// The front page of the type: none, or how it lays out its picture and texts.
enum class FrontPageLayout : std::uint8_t {
  None,           // one page per year, no front page
  Standard,       // title, picture, caption and text one below the other
  PictureBeside,  // the picture in the left half, title and text in the right
  AdventDoors,    // the standard page with the Advent calendar's doors
};

// When the page title can be aligned.
enum class TitleAlignment : std::uint8_t { Never, Unilingual, Always };

// What the "Set Value" command of the Layout menu sets for the type.
enum class TypeValue : std::uint8_t { None, DeliveryDate, Columns };

// Menu items a type offers (flags of CalendarTypeInfo::options).
enum TypeOption : std::uint16_t {
  kUserLabelsOption = 1 << 0,        // the user's own day labels (view, quick entry, preferences)
  kWeekNumbersOption = 1 << 1,       // week numbers as day labels
  kMoonOption = 1 << 2,              // moon phases
  kEasterMarkOption = 1 << 3,        // the Easter mark
  kPesachMarkOption = 1 << 4,        // the Pesach mark
  kLabelsWeekStartOption = 1 << 5,   // the Sunday week start, as the day labels set it
  kLayoutWeekStartOption = 1 << 6,   // the Sunday week start, in the Layout menu
  kExtraTextOption = 1 << 7,         // the page's extra text
  kShadeColourOption = 1 << 8,       // the shade colour of cells
  kLogoOption = 1 << 9,              // logos on the pages
  kPromotionOption = 1 << 10,        // the promotion text: its editing, inclusion and alignment
};

// Where "Match Picture Size to Calendar Block" puts the page's picture, with
// (cL, cT, cW, cH) the calendar block; None: the type does not offer it.
enum class PictureGridFit : std::uint8_t {
  None,
  BelowWeekdays,     // under the weekday row, the first of seven: top cH / 7
  BelowHeadingRow,   // under the first of the month's days + 1 rows
  BesideWeekColumn,  // right of the first of 8 columns, under the first of 41 rows
  BelowTwoLines,     // under two lines of the headings font, in the December slot
};

// Point sizes of the page element fonts 0..9; 0 leaves that font's size alone.
using FontSizes = std::array<std::uint8_t, kFontElements>;

// The type's place on its family's tab of the template gallery.
struct GalleryPlace {
  std::uint8_t row, column;
};

// What a type's day cells print of the user's label, and so how much of it
// the day-label editor takes.
enum class UserLabelForm : std::uint8_t {
  None,          // no user labels: the editor shows them, but they cannot be edited
  ThreeByThree,  // three rows of three characters (13 characters stored)
  Line20,        // 20 characters in three rows or less, printed as one row
  Line40,        // 40 characters in three rows or less, printed as one row
  Rows3,         // 40 characters in three rows or less
  Rows3Long,     // 260 characters in three rows or less
  Rows5,         // 260 characters in five rows or less
  Columns,       // five rows, one text a writing column (";" between them)
};

// Whether "Export 10 year Calendar" is offered: never, always, or only while
// a multipage format can be written.
enum class TenYearExport : std::uint8_t { No, Yes, Multipage };

struct CalendarTypeInfo {
  TypeFamily family;
  PageModel pages;
  FrontPageLayout frontPage;
  bool pictures;       // page pictures, their captions and borders
  bool bilingual;      // a second language can be switched on
  bool shading;        // the wizard's "Cell Shading" column
  TitleAlignment titleAlignment;
  bool landscape;      // a new calendar of the type is set up on landscape paper
  int titleAlign;      // the title alignment of a new calendar: 0 left, 1 centre, 2 right
  TypeValue value;
  std::uint16_t options;  // TypeOption flags
  UserLabelForm userLabels;
  TenYearExport tenYears;
  bool firstLanguageThumbnail;  // the overview draws its thumbnails in the first language only
  const char* name;    // the tool tip of the type's picture in the template gallery
  const char* caption; // the caption under that picture
  FontSizes fontSizes;  // the default font sizes of a new calendar
  GalleryPlace gallery;
  PictureGridFit pictureFit;
  bool wizardPesach;    // the wizard's Pesach box is offered
  bool wizardFrames;    // the wizard's picture grid shows its Border and Caption columns
  // The sizes that differ on landscape paper; 0 keeps the size of fontSizes.
  FontSizes landscapeFontSizes = {};
};

// The slot of the picture of the December page (PageModel::December).
constexpr int kDecemberPictureSlot = 26;

// The row of the type; numbers outside 0..29 give the row they all share.
const CalendarTypeInfo& calendarTypeInfo(int type);
// Whether the type offers the option (a TypeOption).
bool offers(int type, TypeOption option);

// Whether a calendar of the type has a front page (page 0).
bool hasFrontPage(int type);
// Two months or two weeks a page: 2 and 12.
bool isStripType(int type);
// Some of the type's default font sizes differ on landscape paper.
bool hasLandscapeFontSizes(int type);
// Print and export take the page shown only (one page per year, and the
// Advent calendar, whose page is its December).
bool printsShownPageOnly(int type);

// One page per year, no front page: 0, 5, 6, 7, 10, 13, 14, 18, 22, 23, 26.
bool isSinglePageType(int type);
// Every type except 0, 3, 5, 6, 7, 13, 14, 17.
bool hasPictures(int type);
// The open calendar is a two-sided month calendar (type 15 or 21).
bool isDuplexType();
bool isDuplexType(int type);
// Pages by week: 11, 12, 29.
bool isWeekPlannerType(int type);
// Maternity (18) and Advent (19).
bool isSpecialPlannerType(int type);
// The wizard's "Cell Shading" column: 0, 3, 4, 8, 13, 14, 15, 19, 21.
bool offersCellShading(int type);
// Every type except 5, 6, 13, 14, 18.
bool supportsBilingual(int type);
// The page title can be aligned: not single-page, not 24, 27, 29 and not
// bilingual; or always for 7, 10, 22, 23, 26. Reads IsBilingual().
bool hasAlignableTitle(int type);

// Slot 0..53 of the shown month page: PageIndex, + 12 for the year after,
// + 24 for the year before (16-bit sum).
std::int16_t getPageSlot();
// Flat index of a grid cell: row * columns + col (32-bit).
std::int32_t gridCellIndex(int row, int col, int columns);

// The tool tip of the type's picture in the template gallery ("Planner (3)");
// empty outside 0..29.
QString calendarTypeName(int type);

}  // namespace dw
