/*
 * Checks the number, text and Boolean conversions, the day-number arithmetic and the step runner
 * against fixed expected values. The conversion tests call free functions that keep nothing
 * between calls, mostly one input per expectation or a table walked in a loop. Conversions that
 * can fail return an optional, so a test asks has_value() where input must be refused and value()
 * where it must be accepted. The step runner test is the stateful one: a single scripted responder
 * serves three runners in turn, so its message count adds up from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/StepRunner.h"
#include "base/VbConv.h"
#include "base/VbDate.h"
#include "ScriptedResponder.h"

using namespace dw;

// Spaces are skipped even between digits, so "1 2 3" gives 123, and reading stops at the first
// character that cannot continue the number. D works as an exponent sign like E: "2D2" is 200.
// Four hex digits are taken as a signed 16-bit value, so &HFFFF is -1, while a closing & makes it
// 65535. Text with no leading number gives 0, not an error.
TEST(VbVal, ReadsTheLeadingNumber) {
  struct Case { const char* text; double want; };
  const Case cases[] = {
      {"", 0},          {"abc", 0},          {"  42", 42},        {"12abc", 12},      {"1 2 3", 123},
      {"-7.5x", -7.5},  {"+3", 3},           {".5", 0.5},         {"1e3", 1000},      {"2D2", 200},
      {"&HC0C0C0", 12632256}, {"&HC00000&", 12582912}, {"&H800080&", 8388736},
      {"&HFFFF", -1},   {"&HFFFF&", 65535},  {"&hff", 255},       {"&O17", 15},       {"&HZZ", 0},
      {"1.2.3", 1.2},   {"e5", 0},           {" 2025", 2025},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(vbVal(QString::fromLatin1(c.text)), c.want) << c.text;
}

TEST(VbRounding, HalvesGoToEven) {
  const double in[] = {0.5, 1.5, 2.5, 3.5, -0.5, -1.5, -2.5, 2.4999, 2.5001};
  const double want[] = {0, 2, 2, 4, 0, -2, -2, 2, 3};
  for (size_t i = 0; i < std::size(in); ++i) EXPECT_EQ(vbRoundHalfEven(in[i]), want[i]) << in[i];
  // The range is tested after rounding: 32767.4 becomes 32767 and fits, but 32767.5 goes to the
  // even 32768 and is refused.
  EXPECT_EQ(vbCInt(32767.4).value(), 32767);
  EXPECT_FALSE(vbCInt(32767.5).has_value());
  EXPECT_FALSE(vbCInt(-32768.6).has_value());
  EXPECT_EQ(vbCLng(2147483647.0).value(), 2147483647);
  EXPECT_FALSE(vbCLng(1e12).has_value());
  // The clamped form has no failure result: too large a value becomes the limit, and NaN, which
  // compares false with any limit, becomes 0.
  EXPECT_EQ(vbCIntClamped(1e9), 32767);
  EXPECT_EQ(vbCIntClamped(std::nan("")), 0);
}

// vbStr keeps a place for the sign, a blank when the number is not negative, and drops the zero
// before the point. vbCStr does neither, stops at 15 significant digits and turns to exponent form
// for 1e16.
TEST(VbStr, FormatsLikeTheRuntime) {
  EXPECT_EQ(vbStr(2025), QStringLiteral(" 2025"));
  EXPECT_EQ(vbStr(-3), QStringLiteral("-3"));
  EXPECT_EQ(vbStr(0.5), QStringLiteral(" .5"));
  EXPECT_EQ(vbStr(-0.25), QStringLiteral("-.25"));
  EXPECT_EQ(vbStr(0), QStringLiteral(" 0"));
  EXPECT_EQ(vbCStr(0.5), QStringLiteral("0.5"));
  EXPECT_EQ(vbCStr(1.0 / 3.0), QStringLiteral("0.333333333333333"));
  EXPECT_EQ(vbCStr(1e16), QStringLiteral("1E+16"));
  EXPECT_EQ(vbCStr(12632256), QStringLiteral("12632256"));
}

// An empty optional equals neither true nor false, so the comparisons with false also fail if the
// text was refused.
TEST(VbCBool, AcceptsTrueFalseInAnyCaseAndNumbers) {
  EXPECT_EQ(vbCBool(QStringLiteral("True")), true);
  EXPECT_EQ(vbCBool(QStringLiteral("false")), false);
  EXPECT_EQ(vbCBool(QStringLiteral("TRUE")), true);
  EXPECT_EQ(vbCBool(QStringLiteral("0")), false);
  EXPECT_EQ(vbCBool(QStringLiteral("-1")), true);
  EXPECT_FALSE(vbCBool(QStringLiteral("yes")).has_value());
  EXPECT_FALSE(vbCBool(QString()).has_value());
  EXPECT_EQ(vbBoolText(true), QStringLiteral("True"));
  // Unlike vbVal, which reads "12abc" as 12, trailing text is refused here; blanks around the
  // number are still accepted.
  EXPECT_FALSE(parseStrictInteger(QStringLiteral("12x")).has_value());
  EXPECT_EQ(parseStrictInteger(QStringLiteral(" 255 ")).value(), 255);
}

TEST(VbDate, DayZeroIs30December1899AndMonthsRollOver) {
  EXPECT_EQ(dateSerial(1899, 12, 30), 0);
  // 30 December is 0 and 31 December is 1, which makes 1 January 1900 day 2.
  EXPECT_EQ(dateSerial(1900, 1, 1), 2);
  EXPECT_EQ(dateSerial(2000, 1, 1), 36526);
  EXPECT_EQ(dateSerial(2027, 13, 1), dateSerial(2028, 1, 1));
  // Month 0 is December of the year before and month -1 its November; day 0 is the last day of the
  // month before.
  EXPECT_EQ(dateSerial(2027, 0, 31), dateSerial(2026, 12, 31));
  EXPECT_EQ(dateSerial(2027, 3, 0), dateSerial(2027, 2, 28));
  EXPECT_EQ(dateSerial(2028, 2, 30), dateSerial(2028, 3, 1));
  EXPECT_EQ(dateSerial(2027, -1, 1), dateSerial(2026, 11, 1));
  VbDate d = dateSerial(2027, 1, 1);  // a Friday
  // Counting starts at 1 on the first day of the week: Friday is 6 from Sunday and 5 from Monday.
  EXPECT_EQ(vbWeekday(d), 6);
  EXPECT_EQ(vbWeekday(d, vbMonday), 5);
  EXPECT_EQ(vbYear(d), 2027);
  // This day lies before day zero, so its day number is negative and must still format.
  EXPECT_EQ(formatIsoDate(dateSerial(1582, 10, 15)), QStringLiteral("1582-10-15"));
  EXPECT_EQ(formatIsoDate(dateSerial(9999, 12, 31)), QStringLiteral("9999-12-31"));
}

TEST(StepRunner, AbortRetryIgnore) {
  test::ScriptedResponder r;
  int attempts = 0, after = 0;
  // Answers are used in the order queued, and they must be queued before run() because the
  // questions come up while it runs.
  r.answer(vbRetry);
  r.answer(vbIgnore);
  StepRunner run(QStringLiteral("Initiate Error"));
  // The step would succeed on its third attempt, but Ignore after the second failure moves on to
  // the next step, so attempts stays at 2.
  auto outcome = run.run({[&] { if (++attempts < 3) throw VbError(53, QStringLiteral("File not found")); },
                          [&] { ++after; }});
  EXPECT_EQ(outcome, StepOutcome::Completed);
  EXPECT_EQ(attempts, 2);  // failed, retried, failed again, ignored
  EXPECT_EQ(after, 1);
  ASSERT_EQ(r.messages.size(), 2);
  EXPECT_EQ(r.messages[0].title, QStringLiteral("Initiate Error"));
  EXPECT_EQ(r.messages[0].text, QStringLiteral("53: File not found"));
  EXPECT_EQ(r.messages[0].style, vbAbortRetryIgnore | vbExclamation);

  r.answer(vbAbort);
  int reached = 0;
  StepRunner run2(QStringLiteral("SaveAll- Error"));
  EXPECT_EQ(run2.run({[] { throw VbError(75, QStringLiteral("Path/File access error")); }, [&] { ++reached; }}),
            StepOutcome::Aborted);
  EXPECT_EQ(reached, 0);

  // This policy passes over any std::runtime_error as well as VbError without asking, so the count
  // below is still 3: two questions from the first run and one from the second.
  StepRunner silent(QStringLiteral("x"), StepPolicy::IgnoreAll);
  EXPECT_EQ(silent.run({[] { throw std::runtime_error("boom"); }, [&] { ++reached; }}), StepOutcome::Completed);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(r.messages.size(), 3);
}
