// The language windows the main window installs for the dialogs below it.
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/TextEntry.h"

using namespace dw;

namespace {
class LanguageWindows : public test::WindowFixture {};

TEST_F(LanguageWindows, TheTextDialogsCharacterMapIsInstalled) { EXPECT_TRUE(hasCharMapWindow()); }
}  // namespace
