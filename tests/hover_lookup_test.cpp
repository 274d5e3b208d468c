// Hover lookup: the pointer over a character shows its own position's code
// in the code box, with the box's top-left corner at the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "hover/hover_code_entry.h"
#include "shell/layout.h"
#include "shell/letter_table.h"
#include "tests/support/session.h"

namespace wubi::testing {
namespace {

// Each case opens a page by letter and grid button, confirms the caption at the position, then
// hovers it. Some characters appear twice with different codes. For example, 怂 is WWN at position
// 3 of S/29 but WWNU at position 5 of Z/31, so the code must come from the hovered position and
// not from the caption alone.
TEST(HoverLookup, ShowsTheCodeOfTheHoveredPosition) {
  struct Case {
    char letter;
    int gridButton;
    int position;
    std::u16string character, code;
  };
  const Case cases[] = {
      {'A', 2, 1, u"啊", u"KBSK"},  {'F', 2, 1, u"发", u"V"},     {'C', 13, 1, u"昌", u"JJ"},
      {'S', 29, 3, u"怂", u"WWN"},  {'Z', 31, 5, u"怂", u"WWNU"}, {'H', 16, 4, u"还", u"GIP"},
      {'H', 3, 8, u"还", u"GIPI"},  {'Z', 14, 10, u"长", u"TA"},  {'C', 13, 6, u"长", u"TAY"},
      {'G', 2, 3, u"伽", u"WLK"},   {'Q', 7, 13, u"伽", u"WLKG"}, {'G', 5, 10, u"戆", u"UJTN"},
      {'Z', 26, 10, u"戆", u"UJTN"}, {'Y', 7, 101, u"呓", u"KAN"}, {'Y', 7, 102, u"咿", u"KWVT"},
      {'Y', 7, 103, u"嗌", u"KUWL"}, {'X', 2, 66, u"晰", u"JSRH"}, {'Z', 19, 77, u"徵", u"TMGT"},
  };
  for (const Case& c : cases) {
    Session s;
    s.OpenPage(c.letter, c.gridButton);
    // ASSERT stops this case at once when the page holds another character, since the hover checks
    // that follow would then compare against the wrong code.
    ASSERT_EQ(s.CharacterCaption(c.position), c.character)
        << c.letter << " / Command" << c.gridButton << " at " << c.position;
    s.Hover(c.position);
    // The stored CurrentCode and the box text are checked separately, so one can't pass while the
    // other is stale.
    EXPECT_EQ(s.program.CurrentCode, c.code) << Utf8(c.character) << " at " << c.position;
    EXPECT_EQ(s.CodeBox().text, c.code);
    EXPECT_TRUE(s.CodeBox().visible);
  }
}

// Only a caption equal to an entry's character finds its code; anything
// else leaves the code of the last match (阿, BSKG) in the box, which still
// moves to the pointer.
TEST(HoverLookup, OnlyAnExactCaptionFindsItsCode) {
  struct Case {
    std::u16string caption;
    std::u16string code;
  };
  const Case cases[] = {
      {u"啊", u"KBSK"},  // 啊 stands first at position 1
      {u"啊 ", u"BSKG"},
      {u"啊阿", u"BSKG"},
      {u" 啊", u"BSKG"},
  };
  for (const Case& c : cases) {
    Session s;
    s.OpenPage('A', 2);
    // Hovering 阿 first makes BSKG the last matched code, so a caption that matches nothing is told
    // apart from one that matches: the box keeps BSKG instead of showing an empty result.
    s.Hover(2);  // 阿
    ASSERT_EQ(s.program.CurrentCode, u"BSKG");
    // Writing Command1's caption directly skips the page fill. Only the exact caption 啊 matches
    // the position-1 entry, so a space on either side or an extra character finds nothing.
    s.characters()->SetCaption(Command(1), c.caption);
    s.Hover(1, 7, 9);
    EXPECT_EQ(s.program.CurrentCode, c.code) << "caption \"" << Utf8(c.caption) << "\"";
    EXPECT_EQ(s.CodeBox().text, c.code);
    // The box moves to the pointer even without a match: button left plus the pointer's x offset
    // of 7.
    EXPECT_EQ(s.CodeBox().left, CharacterButtonLeft(1) + 7);
    EXPECT_EQ(s.CodeBox().top, CharacterButtonTop(1) + 9);
  }
}

TEST(HoverLookup, PutsTheBoxAtThePointerSizedToTheCode) {
  struct Case { int position; float x, y, left, top; };
  // The box corner is button corner plus pointer. Position 10 sits at (4440,120), so (30,45) gives
  // 4470,165. Position 103 at (1080,1920) with (200,100) gives 1280,2020. Position 1 at (120,120)
  // with (0,0) gives 120,120.
  for (const Case& c : {Case{10, 30, 45, 4470, 165}, Case{103, 200, 100, 1280, 2020}, Case{1, 0, 0, 120, 120}}) {
    Session s;
    s.OpenPage('Y', 7);
    s.Hover(c.position, c.x, c.y);
    EXPECT_EQ(s.characters()->currentX(), c.left);
    EXPECT_EQ(s.characters()->currentY(), c.top);
    EXPECT_EQ(s.CodeBox().left, c.left);
    EXPECT_EQ(s.CodeBox().top, c.top);
    // The width is kWidthPerUnit per code unit over a base of 120, so four letters add four units.
    EXPECT_EQ(s.CodeBox().width, RecordingPlatform::kWidthPerUnit * s.CodeBox().text.size() + 120.0f);
  }
}

TEST(HoverLookup, ABlankButtonShowsTheLastCodeAgainOrAnEmptyBoxBeforeAnyMatch) {
  Session s;
  s.OpenPage('R', 8);  // "ri": one character
  // Position 2 is blank on this one-character page. Before any match the box shows empty text at
  // the base width of 120, yet it is still made visible.
  s.Hover(2, 7, 8);
  EXPECT_EQ(s.CodeBox().text, u"");
  EXPECT_EQ(s.CodeBox().width, 120.0f);
  EXPECT_TRUE(s.CodeBox().visible);
  s.Hover(1);
  EXPECT_EQ(s.CodeBox().text, u"JJJJ");
  // A blank button after a match repeats the last code (JJJJ) and still follows the pointer.
  s.Hover(2, 11, 12);
  EXPECT_EQ(s.CodeBox().text, u"JJJJ");
  EXPECT_EQ(s.CodeBox().left, CharacterButtonLeft(2) + 11);
  // A new letter, Back and a new page keep the last code.
  s.Back();
  // The last code survives Back, another letter and another page.
  s.OpenPage('A', 30);
  s.Hover(1, 1, 1);
  EXPECT_EQ(s.CodeBox().text, u"JJJJ");
}

TEST(HoverLookup, StepsRunInOrderAndTheCaptionIsReadForEachEntryTried) {
  Session s;
  s.OpenPage('A', 3);  // "ai": 埃 is the second entry at position 1
  s.platform.ClearLog();
  s.Hover(1);
  const auto& log = s.platform.log;
  // The first eight accesses, in order: hide the box, set Command1's pointer, read left, write
  // CurrentX, read top, write CurrentY, then one caption read per entry tried. There are two reads
  // here because 埃 is the second entry at position 1.
  const std::vector<std::string> head(log.begin(), log.begin() + 8);
  const std::vector<std::string> expected = {
      "form1.Text1.Visible (write)", "form1.Command1.MousePointer (write)", "form1.Command1.Left (read)",
      "form1.CurrentX (write)",      "form1.Command1.Top (read)",          "form1.CurrentY (write)",
      "form1.Command1.Caption (read)", "form1.Command1.Caption (read)",
  };
  EXPECT_EQ(head, expected);
  // The Text1.Visible read at index 8 marks where showmessage begins, right after the match.
  EXPECT_EQ(log[8], "form1.Text1.Visible (read)") << "showmessage follows the match";
  EXPECT_EQ(s.program.CurrentCode, u"FCTD");
}

TEST(HoverLookup, TheFirstMoveTurnsTheCrossOfCommand1IntoTheArrowForGood) {
  Session s;
  s.OpenPage('A', 2);
  // Only Command1 starts with the cross. The first hover writes the arrow and nothing restores the
  // cross, even on a new page.
  EXPECT_EQ(s.characters()->Find(Command(1))->mousePointer, kCrossPointer);
  s.Hover(1);
  EXPECT_EQ(s.characters()->Find(Command(1))->mousePointer, kArrowPointer);
  s.Back();
  s.OpenPage('B', 2);
  EXPECT_EQ(s.characters()->Find(Command(1))->mousePointer, kArrowPointer);
}

TEST(HoverLookup, HeldButtonsAndShiftKeysChangeNothing) {
  Session a, b;
  a.OpenPage('Q', 2);
  b.OpenPage('Q', 2);
  a.Hover(16, 40, 50);
  // The held-button and shift arguments reach the hover but must leave the text and the placement
  // unchanged.
  b.Hover(16, 40, 50, /*button=*/1, /*shift=*/3);
  EXPECT_EQ(a.CodeBox().text, b.CodeBox().text);
  EXPECT_EQ(a.CodeBox().left, b.CodeBox().left);
}

TEST(HoverLookup, APositionSumThatSignalsStopsWithTheBoxHidden) {
  const float sNaN = std::numeric_limits<float>::signaling_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float left = CharacterButtonLeft(1), top = CharacterButtonTop(1);
  const float oldX = CharacterButtonLeft(2) + 30, oldY = CharacterButtonTop(2) + 45;
  struct Case { float x, y; float currentX, currentY; };
  // The default offsets are (30,45), so after hovering position 2 CurrentX/Y hold oldX/oldY. With
  // a signaling x, the X sum fails before either write, so both stay old. With a signaling y, X is
  // already written as left+5 and only Y stays old, because X is written before Y.
  for (const Case& c : {Case{sNaN, 5, oldX, oldY}, Case{5, sNaN, left + 5, oldY}}) {
    Session s;
    s.OpenPage('A', 2);
    s.Hover(2);  // 阿: CurrentCode "BSKG", box shown
    s.Hover(1, c.x, c.y);
    ASSERT_EQ(s.platform.errors.size(), 1u);
    // The box was hidden by the first step, before the failing sum, and stays hidden.
    EXPECT_FALSE(s.CodeBox().visible);
    EXPECT_EQ(s.characters()->Find(Command(1))->mousePointer, kArrowPointer);
    EXPECT_EQ(s.characters()->currentX(), c.currentX);
    EXPECT_EQ(s.characters()->currentY(), c.currentY);
    EXPECT_EQ(s.program.CurrentCode, u"BSKG") << "the lookup never ran";
    s.Hover(1);
    EXPECT_TRUE(s.CodeBox().visible) << "the next move works";
    // The default y offset of 45 shows the next hover runs in full.
    EXPECT_EQ(s.CodeBox().top, top + 45);
  }
  // Opposite infinities cannot come from the left edge of a button, but a
  // pointer position of infinity plus a finite edge is still a number.
  Session s;
  s.OpenPage('A', 2);
  // Infinity plus a finite edge is still infinity, which is a number, so no error occurs and
  // CurrentX holds it.
  s.Hover(1, inf, 0);
  EXPECT_TRUE(s.platform.errors.empty());
  EXPECT_EQ(s.characters()->currentX(), inf);
}

TEST(HoverLookup, AQuietNaNPositionIsNoError) {
  Session s;
  s.OpenPage('A', 2);
  // A quiet NaN sum raises nothing, so the lookup runs and finds KBSK.
  s.Hover(1, std::numeric_limits<float>::quiet_NaN(), 1);
  EXPECT_TRUE(s.platform.errors.empty());
  EXPECT_EQ(s.CodeBox().text, u"KBSK");
}

TEST(HoverLookup, AFailingOperationStopsTheLookupAndTheNextMoveWorks) {
  Session s;
  s.OpenPage('A', 2);
  // The caption read of Command3 fails during the search. With no earlier match in this session,
  // CurrentCode stays empty. The failure is armed once, so the retry finds KSKG.
  s.platform.FailOnce(Is(WindowId::form1, Command(3), Member::Caption, AccessKind::Read));
  s.Hover(3);
  ASSERT_EQ(s.platform.errors.size(), 1u);
  EXPECT_FALSE(s.CodeBox().visible);
  EXPECT_EQ(s.program.CurrentCode, u"");
  s.Hover(3);
  EXPECT_EQ(s.program.CurrentCode, u"KSKG");
}

// Every character on every page shows its own position's code.
TEST(HoverLookup, EveryPlaceOfEveryPageShowsItsCode) {
  Session s;
  // Recording is off so the thousands of hovers below leave no log.
  s.platform.recording = false;
  int places = 0;
  for (const LetterRow& row : LetterTable) {
    s.ChooseLetter(static_cast<char>(row.letter[0]));
    for (std::size_t i = 0; i < row.syllables.size(); ++i) {
      // Grid buttons are numbered from 2, so syllable i is button i+2.
      s.ClickGrid(static_cast<int>(i) + 2);
      for (int k = 1; k <= 103; ++k) {
        const std::u16string character = s.CharacterCaption(k);
        // The first empty caption is taken as the end of the page.
        if (character.empty()) break;
        s.Hover(k, 1, 2);
        // The expected code comes from HoverCodesAt for that position, matched by character,
        // independent of what the box shows.
        const auto entries = HoverCodesAt(k);
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const HoverCodeEntry& e) { return e.character == character; });
        ASSERT_NE(entry, entries.end());
        ASSERT_EQ(s.CodeBox().text, entry->code) << Utf8(row.syllables[i]) << " at " << k;
        ++places;
      }
      s.Back();
    }
  }
  // This counts every hovered place on every page, so any change to the letter table or the page
  // fill changes it.
  EXPECT_EQ(places, 6740);
}

}  // namespace
}  // namespace wubi::testing
