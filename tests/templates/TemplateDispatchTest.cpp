// The template registry against the type table: one row each type of the
// table, the duplex types with their picture page, and every other number
// drawn by the row of type 0.
#include <gtest/gtest.h>

#include <set>

#include "document/CalendarTypes.h"
#include "document/Document.h"
#include "templates/TemplateDispatch.h"

namespace dw {
namespace {

TEST(TemplateDispatch, OneRowEachTypeOfTheTableAndTheRestDrawnAsTypeZero) {
  std::set<int> seen;
  for (const TemplateEntry& e : templateRegistry()) {
    SCOPED_TRACE(e.type);
    EXPECT_TRUE(e.type >= 0 && e.type < kCalendarTypes);
    EXPECT_TRUE(seen.insert(e.type).second) << "a second row";
    ASSERT_NE(e.page, nullptr);
    EXPECT_EQ(e.picturePage != nullptr, isDuplexType(e.type));
    EXPECT_TRUE(templateBuilt(e.type));
    EXPECT_EQ(&templateFor(e.type), &e);
  }
  for (int type = 0; type < kCalendarTypes; ++type) {
    EXPECT_TRUE(seen.count(type)) << "type " << type << " of the type table has no row";
    EXPECT_EQ(templateFor(type).type, type);
  }
  for (int type : {-1, 30, 32767}) {
    EXPECT_FALSE(templateBuilt(type));
    EXPECT_EQ(templateFor(type).type, 0);
  }
}

}  // namespace
}  // namespace dw
