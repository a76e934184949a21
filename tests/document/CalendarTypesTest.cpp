/*
 * Pins the per-type properties of the calendars as literal sets and values, so a changed entry in
 * the type table or a changed predicate shows up as a difference in type numbers. Numbers from 0
 * up to kCalendarTypes are scanned exhaustively, and 99 and other numbers outside that range check
 * the fallback answers. Title alignment and page slots also depend on the shared menus() and
 * view() state, so the tests that change it set it first and reset it at the end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "document/MenuState.h"

using namespace dw;

namespace {
// The parameter is a plain function pointer, so a lambda passed here must capture nothing.
std::set<int> typesWhere(bool (*test)(int)) {
  std::set<int> s;
  for (int t = 0; t < kCalendarTypes; ++t)
    if (test(t)) s.insert(t);
  return s;
}
// Complement within the valid types: allBut({20}) gives 0 to 19 and 21 to 29. It suits properties
// that most types have.
std::set<int> allBut(std::set<int> out) {
  std::set<int> s;
  for (int t = 0; t < kCalendarTypes; ++t)
    if (!out.count(t)) s.insert(t);
  return s;
}
}  // namespace

// The sets depend on each other: hasFrontPage is the exact complement of isSinglePageType, and
// printsShownPageOnly is the single-page set plus 19. A type moved into or out of the single-page
// family therefore changes three expectations here.
TEST(CalendarTypes, Families) {
  EXPECT_EQ(typesWhere(isSinglePageType), (std::set<int>{0, 5, 6, 7, 10, 13, 14, 18, 22, 23, 26}));
  EXPECT_EQ(typesWhere(isWeekPlannerType), (std::set<int>{11, 12, 29}));
  EXPECT_EQ(typesWhere(isSpecialPlannerType), (std::set<int>{18, 19}));
  EXPECT_EQ(typesWhere(offersCellShading), (std::set<int>{0, 3, 4, 8, 13, 14, 15, 19, 21}));
  EXPECT_EQ(typesWhere(hasPictures), allBut({0, 3, 5, 6, 7, 13, 14, 17}));
  EXPECT_EQ(typesWhere(supportsBilingual), allBut({5, 6, 13, 14, 18}));
  EXPECT_EQ(typesWhere([](int t) { return isDuplexType(t); }), (std::set<int>{15, 21}));
  EXPECT_EQ(typesWhere(isStripType), (std::set<int>{2, 12}));
  EXPECT_EQ(typesWhere(hasFrontPage), allBut({0, 5, 6, 7, 10, 13, 14, 18, 22, 23, 26}));
  EXPECT_EQ(typesWhere(printsShownPageOnly), (std::set<int>{0, 5, 6, 7, 10, 13, 14, 18, 19, 22, 23, 26}));
  EXPECT_EQ(typesWhere(hasLandscapeFontSizes), (std::set<int>{23}));
  EXPECT_EQ(typesWhere([](int t) { return calendarTypeInfo(t).landscape; }),
            (std::set<int>{0, 9, 15, 25, 26, 27, 28}));
  // 18 is single-page and special; 19 only special.
  EXPECT_TRUE(isSinglePageType(18) && isSpecialPlannerType(18));
  EXPECT_TRUE(!isSinglePageType(19) && isSpecialPlannerType(19));
}

// An unknown number belongs to no special family but gets the general features: a front page,
// pictures, bilingual text. Both sides of the range are tried, with 30 as the first number past
// the last type.
TEST(CalendarTypes, NumbersOutsideTheRange) {
  // hasAlignableTitle reads the bilingual switch, so the loop needs it in its reset state.
  menus().reset();
  for (int t : {-5, 30, 99, 32767}) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(isSinglePageType(t));
    EXPECT_FALSE(isWeekPlannerType(t));
    EXPECT_FALSE(isSpecialPlannerType(t));
    EXPECT_FALSE(offersCellShading(t));
    EXPECT_FALSE(isDuplexType(t));
    EXPECT_FALSE(isStripType(t));
    EXPECT_FALSE(printsShownPageOnly(t));
    EXPECT_TRUE(hasFrontPage(t));
    EXPECT_TRUE(hasPictures(t));
    EXPECT_TRUE(supportsBilingual(t));
    EXPECT_TRUE(hasAlignableTitle(t));
    EXPECT_TRUE(calendarTypeName(t).isEmpty());
  }
  // With bilingual in force an unknown number loses its alignable title, just as type 1 does in
  // the next test.
  menus().mnuLanguageBilingual.checked = true;
  EXPECT_FALSE(hasAlignableTitle(99));
  menus().reset();
}

TEST(CalendarTypes, AlignableTitleFollowsBilingual) {
  menus().reset();
  // plain is the answer while bilingual is not in force, bilingual the answer while it is.
  struct Case { int type; bool plain; bool bilingual; };
  // Three patterns occur: 7, 10 and 26 can be aligned either way, 1 and 19 only without bilingual,
  // and 24, 27, 29 and 0 in neither state. Being single-page does not decide it, since 0 is
  // single-page too.
  const Case cases[] = {{7, true, true}, {10, true, true}, {26, true, true}, {1, true, false},
                        {24, false, false}, {27, false, false}, {29, false, false}, {0, false, false},
                        {19, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    menus().mnuLanguageBilingual.checked = false;
    EXPECT_EQ(hasAlignableTitle(c.type), c.plain);
    menus().mnuLanguageBilingual.checked = true;
    EXPECT_EQ(hasAlignableTitle(c.type), c.bilingual);
    // A checked but disabled switch is not in force.
    menus().mnuLanguageBilingual.enabled = false;
    EXPECT_EQ(hasAlignableTitle(c.type), c.plain);
    // Enabled again for the next case; otherwise its checked switch would not count and type 1,
    // for one, would still report an alignable title.
    menus().mnuLanguageBilingual.enabled = true;
  }
  menus().reset();
}

TEST(CalendarTypes, PageSlotAndGridCell) {
  struct Case { int page, offset, slot; };
  // Offset 1 adds 12 to the page and offset -1 adds 24, so page 12 gives 24 and 36. Another offset
  // adds nothing: page 5 with offset 2 stays 5.
  const Case cases[] = {{12, -1, 36}, {12, 1, 24}, {0, 0, 0}, {0, 1, 12}, {0, -1, 24}, {5, 0, 5}, {5, 2, 5}};
  for (const Case& c : cases) {
    view().PageIndex = c.page;
    view().YearOffset = c.offset;
    EXPECT_EQ(getPageSlot(), c.slot) << c.page << " " << c.offset;
  }
  view().reset();
  // First argument times the third, plus the second: 2 x 4 + 3 = 11.
  EXPECT_EQ(gridCellIndex(2, 3, 4), 11);
  EXPECT_EQ(gridCellIndex(0, 0, 4), 0);
  // 100000 x 20000 + 5 still fits a 32-bit int, whose limit is 2147483647.
  EXPECT_EQ(gridCellIndex(100000, 5, 20000), 2000000005);
}

TEST(CalendarTypes, GalleryNames) {
  // These strings are compared character by character, so the double spaces, the trailing space of
  // type 6 and the first letters of type 11 are part of what is expected.
  EXPECT_EQ(calendarTypeName(14), QStringLiteral("Year organised in  Weeks (14)"));
  EXPECT_EQ(calendarTypeName(24), QStringLiteral("3 Month Calendar B  (24)"));
  EXPECT_STREQ(calendarTypeInfo(6).caption, "Pocket ");
  EXPECT_STREQ(calendarTypeInfo(11).caption, "lllustrated Week");
  for (int t = 0; t < kCalendarTypes; ++t) {
    EXPECT_TRUE(calendarTypeName(t).endsWith(QStringLiteral("(%1)").arg(t)));
    EXPECT_GT(std::strlen(calendarTypeInfo(t).caption), 0u) << t;
  }
}

// The gallery's tab: duplex first, then special (18 is a year planner too),
// year planners, week planners, and the month calendars.
TEST(CalendarTypes, FamilyIsTheGalleryTab) {
  for (int t = 0; t < kCalendarTypes; ++t) {
    SCOPED_TRACE(t);
    // The order of the chain matters for 18 alone, the one type in two of these families; asking
    // isSinglePageType first would expect YearPlanner for it.
    const TypeFamily expected = isDuplexType(t)             ? TypeFamily::Duplex
                                : isSpecialPlannerType(t)   ? TypeFamily::Special
                                : isSinglePageType(t)       ? TypeFamily::YearPlanner
                                : isWeekPlannerType(t)      ? TypeFamily::WeekPlanner
                                                            : TypeFamily::Month;
    EXPECT_EQ(calendarTypeInfo(t).family, expected);
  }
}

TEST(CalendarTypes, FrontPagesValuesAndMenuOptions) {
  for (int t = 0; t < kCalendarTypes; ++t) {
    const FrontPageLayout front = calendarTypeInfo(t).frontPage;
    // Comparing two booleans checks both directions: a single-page type must have no front page,
    // and every other type must have one.
    EXPECT_EQ(front == FrontPageLayout::None, isSinglePageType(t)) << t;
    EXPECT_EQ(front == FrontPageLayout::PictureBeside, t == 9) << t;
    EXPECT_EQ(front == FrontPageLayout::AdventDoors, t == 19) << t;
  }
  EXPECT_EQ(calendarTypeInfo(18).value, TypeValue::DeliveryDate);
  EXPECT_EQ(calendarTypeInfo(20).value, TypeValue::Columns);
  EXPECT_EQ(calendarTypeInfo(99).value, TypeValue::None);
  // toGrid stands for a pictureFit other than None; the other three flags are menu options read
  // through offers().
  struct Row { int type; bool extraText, toGrid, shadeColour, layoutWeekStart; };
  const Row rows[] = {
      {5, false, false, false, true},  {6, false, false, false, true}, {4, true, true, true, true},
      {18, true, true, true, true},    {20, true, true, true, true},   {1, true, false, false, true},
      {13, true, false, true, false},  {28, true, false, false, false}, {99, true, false, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    EXPECT_EQ(offers(r.type, kExtraTextOption), r.extraText);
    EXPECT_EQ(calendarTypeInfo(r.type).pictureFit != PictureGridFit::None, r.toGrid);
    EXPECT_EQ(offers(r.type, kShadeColourOption), r.shadeColour);
    EXPECT_EQ(offers(r.type, kLayoutWeekStartOption), r.layoutWeekStart);
  }
}

TEST(CalendarTypes, UserLabelsLogosPromotionTenYearsAndThumbnails) {
  // Has its own loop because the test needs f, which a function pointer for typesWhere could not
  // carry.
  auto form = [](UserLabelForm f) {
    std::set<int> s;
    for (int t = 0; t < kCalendarTypes; ++t)
      if (calendarTypeInfo(t).userLabels == f) s.insert(t);
    return s;
  };
  // The sets are exact, so 9, 13, 14, 19 and 29, which appear in none of them, must have some
  // other form.
  EXPECT_EQ(form(UserLabelForm::None), (std::set<int>{5, 6, 7, 10, 22, 23, 26}));
  EXPECT_EQ(form(UserLabelForm::ThreeByThree), (std::set<int>{0, 18}));
  EXPECT_EQ(form(UserLabelForm::Line20), (std::set<int>{1, 24}));
  EXPECT_EQ(form(UserLabelForm::Line40), (std::set<int>{2, 11, 12, 25, 27, 28}));
  EXPECT_EQ(form(UserLabelForm::Rows5), (std::set<int>{3, 4, 15, 16, 17, 21}));
  EXPECT_EQ(form(UserLabelForm::Rows3Long), (std::set<int>{8}));
  EXPECT_EQ(form(UserLabelForm::Columns), (std::set<int>{20}));
  EXPECT_EQ(typesWhere([](int t) { return offers(t, kLogoOption); }), allBut({5, 6}));
  EXPECT_EQ(typesWhere([](int t) { return offers(t, kPromotionOption); }), allBut({20}));
  // These are the single-page types without 18, which therefore must not report Yes.
  EXPECT_EQ(typesWhere([](int t) { return calendarTypeInfo(t).tenYears == TenYearExport::Yes; }),
            (std::set<int>{0, 5, 6, 7, 10, 13, 14, 22, 23, 26}));
  EXPECT_EQ(typesWhere([](int t) { return calendarTypeInfo(t).tenYears == TenYearExport::Multipage; }),
            (std::set<int>{19}));
  EXPECT_EQ(typesWhere([](int t) { return calendarTypeInfo(t).firstLanguageThumbnail; }),
            (std::set<int>{4, 16, 28}));
  // Any other number: three rows of labels, logos and promotion, no ten-year export.
  const CalendarTypeInfo& other = calendarTypeInfo(99);
  EXPECT_EQ(other.userLabels, UserLabelForm::Rows3);
  EXPECT_TRUE(offers(99, kLogoOption) && offers(99, kPromotionOption));
  EXPECT_EQ(other.tenYears, TenYearExport::No);
  EXPECT_FALSE(other.firstLanguageThumbnail);
}
