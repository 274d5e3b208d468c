// The code box: showmessage places, sizes, fills and shows it from the
// current drawing position and CurrentCode.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "shell/errors.h"
#include "tests/support/session.h"

namespace wubi::testing {
namespace {

// A session with the character window open on a blank page, the code box
// still hidden, and the drawing position set by hand.
struct CodeBox : ::testing::Test {
  Session s;
  form1* window = nullptr;

  void SetUp() override {
    s.ClickGrid(30);  // a blank grid button: an empty character window
    window = s.characters();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(s.CodeBox().visible);
    // Both values are exact in float, so the place can be checked with == after showmessage copies
    // it into Left and Top.
    window->SetCurrentX(1234.5f);
    window->SetCurrentY(678.25f);
  }
};

TEST_F(CodeBox, AnEmptyCodeGivesAnEmptyBox120TwipsWideAtTheDrawingPosition) {
  window->showmessage();
  const Control& box = s.CodeBox();
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(box.left, 1234.5f);
  EXPECT_EQ(box.top, 678.25f);
  // An empty code measures 0, so the width is 0 + 120.
  EXPECT_EQ(box.width, 120.0f);
  EXPECT_EQ(box.text, u"");
  EXPECT_EQ(box.height, 320.0f) << "the height is never written";
}

TEST_F(CodeBox, IsAsWideAsTheMeasuredCodePlus120Twips) {
  s.platform.widths[u"KBSK"] = 371.25f;
  s.program.CurrentCode = u"KBSK";
  window->showmessage();
  // 371.25 measured plus 120 gives 491.25, exact in float.
  EXPECT_EQ(s.CodeBox().width, 491.25f);
  EXPECT_EQ(s.CodeBox().text, u"KBSK");
}

TEST_F(CodeBox, AVisibleBoxIsLeftAlone) {
  window->showmessage();
  s.program.CurrentCode = u"WWNU";
  window->SetCurrentX(9.0f);
  s.platform.ClearLog();
  // The box is already visible, so the second call stops after reading Visible: the new code and
  // drawing position never reach it.
  window->showmessage();
  EXPECT_EQ(s.CodeBox().text, u"");
  EXPECT_EQ(s.CodeBox().left, 1234.5f);
  EXPECT_EQ(s.platform.log, std::vector<std::string>{"form1.Text1.Visible (read)"});
}

TEST_F(CodeBox, WritesPlaceThenWidthTextAndVisibleLast) {
  s.platform.ClearLog();
  window->showmessage();
  const std::vector<std::string> expected = {
      "form1.Text1.Visible (read)", "form1.CurrentX (read)",      "form1.Text1.Left (write)",
      "form1.CurrentY (read)",      "form1.Text1.Top (write)",    "form1.TextWidth (call)",
      "form1.Text1.Width (write)",  "form1.Text1.Text (write)",   "form1.Text1.Visible (write)",
  };
  // Each place is read just before it is written, and Visible comes last so that the box appears
  // already filled.
  EXPECT_EQ(s.platform.log, expected);
}

TEST_F(CodeBox, AFailedMeasureLeavesTheBoxMovedButHiddenWithItsOldTextAndWidth) {
  const float oldWidth = s.CodeBox().width;
  // Left and Top are written before the measure, so the refused TextWidth access leaves the moved
  // box hidden with its design text and width.
  s.platform.FailOnce(Is(WindowId::form1, TheWindow, Member::TextWidth, AccessKind::Call));
  EXPECT_THROW(window->showmessage(), RuntimeError);
  EXPECT_EQ(s.CodeBox().left, 1234.5f);
  EXPECT_EQ(s.CodeBox().top, 678.25f);
  EXPECT_EQ(s.CodeBox().width, oldWidth);
  EXPECT_EQ(s.CodeBox().text, u"Text1");
  EXPECT_FALSE(s.CodeBox().visible);
}

TEST_F(CodeBox, AWidthSumThatSignalsRaisesTheFloatingPointErrorBeforeTheWidthWrite) {
  s.program.CurrentCode = u"G";
  // A signaling NaN width makes the single-precision sum with 120 raise, so Width, Text and
  // Visible are never written.
  s.platform.widths[u"G"] = std::numeric_limits<float>::signaling_NaN();
  EXPECT_THROW(window->showmessage(), FloatingPointError);
  EXPECT_EQ(s.CodeBox().left, 1234.5f) << "the place was written before the sum";
  EXPECT_EQ(s.CodeBox().text, u"Text1");
  EXPECT_FALSE(s.CodeBox().visible);
}

TEST_F(CodeBox, AQuietNaNWidthIsNoError) {
  s.program.CurrentCode = u"G";
  s.platform.widths[u"G"] = std::numeric_limits<float>::quiet_NaN();
  // A quiet NaN passes through the sum without raising, so the box is still shown.
  EXPECT_NO_THROW(window->showmessage());
  EXPECT_TRUE(s.CodeBox().visible);
}

}  // namespace
}  // namespace wubi::testing
