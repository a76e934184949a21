// A page routine's error handling: overflow on the screen lowers the zoom;
// everywhere else a failing step is asked about (Abort, Retry, Ignore).
#include <gtest/gtest.h>

#include "ScopedDocumentHost.h"
#include "ScriptedResponder.h"
#include "page/PageSteps.h"
#include "platform/StepRunner.h"

using namespace dw;

TEST(PageSteps, OverflowOnScreenStepsTheZoomDownInsteadOfAsking) {
  struct Window : test::ScopedDocumentHost {
    int zoomSteps = 0;
    bool lowerZoomAfterOverflow() override {
      ++zoomSteps;
      return true;
    }
  } window;
  test::ScriptedResponder answers;
  auto screen = RecordingTarget::screen(11906, 16838, 2.0);
  QStringList ran;
  const bool done = runPageSteps(screen, "Error during drawing of Calendar [Style 0]",
                                 {[&] { ran << "a"; }, [&] { throw VbError(6, "Overflow"); }, [&] { ran << "c"; }});
  EXPECT_FALSE(done);
  EXPECT_EQ(window.zoomSteps, 1);
  EXPECT_EQ(ran, QStringList{"a"});  // the routine ends there
  EXPECT_TRUE(answers.messages.isEmpty());

  // The same error while printing is a failure of the page, asked about.
  auto paper = RecordingTarget::printer(11906, 16838, 600);
  answers.answer(vbIgnore);
  ran.clear();
  EXPECT_TRUE(runPageSteps(paper, "Error during drawing of Calendar [Style 0]",
                           {[&] { throw VbError(6, "Overflow"); }, [&] { ran << "b"; }}));
  EXPECT_EQ(window.zoomSteps, 1);
  ASSERT_EQ(answers.messages.size(), 1);
  EXPECT_EQ(answers.messages[0].text, "6: Overflow");
  EXPECT_EQ(answers.messages[0].title, "Error during drawing of Calendar [Style 0]");
  EXPECT_EQ(answers.messages[0].buttons(), vbAbortRetryIgnore);
  EXPECT_EQ(ran, QStringList{"b"});  // Ignore: on with the next step
}

TEST(PageSteps, RetryRunsTheStepAgainAndAbortEnds) {
  test::ScriptedResponder answers;
  auto screen = RecordingTarget::screen(11906, 16838, 1.0);
  int tries = 0;
  answers.answer(vbRetry);
  EXPECT_TRUE(runPageSteps(screen, "t", {[&] {
                             if (++tries == 1) throw VbError(5, "Invalid procedure call");
                           }}));
  EXPECT_EQ(tries, 2);
  answers.answer(vbAbort);
  bool after = false;
  EXPECT_FALSE(runPageSteps(screen, "t", {[&] { throw VbError(9, "Subscript out of range"); }, [&] { after = true; }}));
  EXPECT_FALSE(after);
  // Without the main window an overflow on screen is asked about too.
  answers.answer(vbAbort);
  EXPECT_FALSE(runPageSteps(screen, "t", {[&] { throw VbError(6, "Overflow"); }}));
  EXPECT_EQ(answers.messages.size(), 3);
}
