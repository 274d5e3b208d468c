// A failure injected at each member operation of one page fill and of one
// hover lookup in turn: the error is reported, the program goes on, and the
// next action works.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/session.h"

namespace wubi::testing {
namespace {

// Opens "ji" then goes back and chooses "Y", so that the page fill under
// test ("yi") replaces a long page in an already loaded window.
void PrepareLongPageFill(Session& s) {
  s.OpenPage('J', 2);
  s.Back();
  s.ChooseLetter('Y');
}

// Opens "yi" and hovers one character, so the code box is shown.
void PrepareHover(Session& s) {
  s.OpenPage('Y', 7);
  s.Hover(50, 3, 3);
}

int AccessesOf(void (*prepare)(Session&), void (*act)(Session&)) {
  Session s;
  prepare(s);
  s.platform.ClearLog();
  act(s);
  return static_cast<int>(s.platform.accesses.size());
}

void ClickYi(Session& s) { s.ClickGrid(7); }
void HoverLast(Session& s) { s.Hover(103, 20, 30); }

TEST(InjectedFailures, AtEveryOperationOfAPageFill) {
  const int operations = AccessesOf(PrepareLongPageFill, ClickYi);
  ASSERT_EQ(operations, 104 + 19 + 103 + 2) << "blanks, a caption read per row tried, characters, Show, Hide";
  for (int i = 0; i < operations; ++i) {
    Session s;
    PrepareLongPageFill(s);
    s.platform.FailAccessNumber(i);
    s.ClickGrid(7);
    ASSERT_EQ(s.platform.errors.size(), 1u) << "failure at operation " << i;
    ASSERT_FALSE(s.program.ended());
    ASSERT_TRUE(s.main().shown() || s.characters()->shown());
    // The next action works: back to the main window if needed, then the
    // same click lays out the whole page.
    if (s.characters()->shown()) s.Back();
    s.ClickGrid(7);
    EXPECT_EQ(s.LastFilledButton(), 103) << "after a failure at operation " << i;
    EXPECT_EQ(s.CharacterCaption(103), u"嗌");
    EXPECT_FALSE(s.main().shown());
  }
}

TEST(InjectedFailures, AtEveryOperationOfAHoverLookup) {
  const int operations = AccessesOf(PrepareHover, HoverLast);
  ASSERT_EQ(operations, 6 + 1 + 9) << "steps before the search, one caption read, showmessage";
  for (int i = 0; i < operations; ++i) {
    Session s;
    PrepareHover(s);
    s.platform.FailAccessNumber(i);
    s.Hover(103, 20, 30);
    ASSERT_EQ(s.platform.errors.size(), 1u) << "failure at operation " << i;
    ASSERT_FALSE(s.program.ended());
    ASSERT_TRUE(s.characters()->shown());
    s.Hover(103, 21, 31);
    EXPECT_EQ(s.CodeBox().text, u"KUWL") << "after a failure at operation " << i;
    EXPECT_TRUE(s.CodeBox().visible);
    EXPECT_EQ(s.CodeBox().left, CharacterButtonLeft(103) + 21);
  }
}

}  // namespace
}  // namespace wubi::testing
