// Page fill: a click on a syllable lays its page out on the character
// window and switches windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pages/syllable_page.h"
#include "shell/letter_table.h"
#include "tests/support/session.h"

namespace wubi::testing {
namespace {

// Checks that a click on a syllable in the main window's grid writes that syllable's page into the
// character window's Command buttons in order, then shows the character window and hides the main
// one. The cases compare PageShown and LastFilledButton with expected pages, including the longest
// page, a short page after a long one, blank grid buttons, near-miss captions and a failure
// partway through. The log test pins the order of work: the grid caption is read once per row
// tried, all 104 captions are blanked, the page is written, Show is called and Form2 is hidden
// last. The final test walks every syllable of LetterTable against SyllablePagesAt.
TEST(PageFill, OpensTheClickedSyllablesPage) {
  struct Case {
    char letter;
    int button;
    std::u16string page;
  };
  // The button is the syllable's grid position, so the same letter with different buttons opens
  // different pages, as Z with 8 and with 37 shows.
  const Case cases[] = {
      {'A', 2, u"啊阿呵吖锕腌嗄"},
      {'M', 2, u"呒"},
      {'E', 3, u"诶"},
      {'Z', 8, u"贼"},
      {'D', 10, u"嗲"},
      {'N', 20, u"脓浓农弄侬哝"},
      {'Z', 37, u"作昨左佐柞祚做阼怍胙笮酢坐座唑嘬"},
  };
  for (const Case& c : cases) {
    Session s;
    s.OpenPage(c.letter, c.button);
    EXPECT_EQ(s.PageShown(), c.page) << c.letter << " / Command" << c.button;
    // Characters go one per button from Command1 on, so the last filled button equals the page
    // length; a one-character page ends at Command1.
    EXPECT_EQ(s.LastFilledButton(), static_cast<int>(c.page.size()));
    EXPECT_TRUE(s.characters()->shown());
    EXPECT_FALSE(s.main().shown());
  }
}

TEST(PageFill, TheLongestPageFillsCommand1To103AndNeverCommand104) {
  Session s;
  s.OpenPage('Y', 7);  // "yi"
  // The 103 characters fill Command1 to Command103, so Command104 is blanked by the fill and stays
  // empty.
  EXPECT_EQ(s.LastFilledButton(), 103);
  EXPECT_EQ(s.CharacterCaption(1), u"一");
  EXPECT_EQ(s.CharacterCaption(103), u"嗌");
  EXPECT_EQ(s.CharacterCaption(104), u"");
}

TEST(PageFill, ARepeatedCharacterIsLaidOutTwice) {
  Session s;
  s.OpenPage('X', 2);  // "xi"
  // A character listed twice in a page gets two buttons, here 7 and 66; the fill does not drop
  // duplicates.
  EXPECT_EQ(s.CharacterCaption(7), u"晰");
  EXPECT_EQ(s.CharacterCaption(66), u"晰");
}

TEST(PageFill, AShortPageAfterALongOneLeavesNothingBehind) {
  Session s;
  s.OpenPage('J', 2);  // "ji", 100 characters
  ASSERT_EQ(s.LastFilledButton(), 100);
  s.Back();
  // After a 100-character page, buttons 2 to 100 must come out blank, which only the blanking pass
  // before each fill can bring about.
  s.OpenPage('M', 2);  // "m"
  EXPECT_EQ(s.PageShown(), u"呒");
  EXPECT_EQ(s.LastFilledButton(), 1);
}

TEST(PageFill, ABlankGridButtonOpensAnEmptyCharacterWindow) {
  for (char letter : {'A', 'E', 'O', 'I'}) {
    Session s;
    // Filling 103 buttons first means an empty result afterwards comes from blanking, not from a
    // fresh window.
    s.OpenPage('Y', 7);
    s.Back();
    s.OpenPage(letter, 9);
    // For these four letters grid button 9 matches no page, yet the windows still switch.
    EXPECT_EQ(s.LastFilledButton(), 0) << letter;
    EXPECT_TRUE(s.characters()->shown());
    EXPECT_FALSE(s.main().shown());
  }
}

TEST(PageFill, MatchesOnlyTheExactSyllable) {
  // Upper case, surrounding spaces and a longer syllable all fail, so the match is on the exact
  // caption text.
  for (std::u16string caption : {u"A", u"a ", u" a", u"Ai", u"ai"}) {
    Session s;
    s.main().SetCaption(Command(2), caption);
    s.ClickGrid(2);
    EXPECT_EQ(s.LastFilledButton(), 0) << Utf8(caption) << " is not a syllable of grid position 2";
  }
}

TEST(PageFill, ReadsTheCaptionOncePerRowTriedAndWritesInOrder) {
  Session s;
  s.ChooseLetter('Z');
  s.platform.ClearLog();
  s.ClickGrid(20);  // "zhong", the last of ten rows
  const auto& log = s.platform.log;
  // One read per row tried means the caption is not kept across rows, so the tenth row costs ten
  // reads.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Form2.Command20.Caption (read)"), 10);
  std::vector<std::string> writes;
  for (const std::string& entry : log) {
    if (entry.starts_with("form1.")) writes.push_back(entry);
  }
  // 104 blanking writes, 15 page writes and the Show call make 120 form1 entries.
  ASSERT_EQ(writes.size(), 104u + 15u + 1u);
  EXPECT_EQ(writes[0], "form1.Command1.Caption (write)");
  EXPECT_EQ(writes[103], "form1.Command104.Caption (write)");
  // The first page write goes back to Command1 right after blanking reached Command104.
  EXPECT_EQ(writes[104], "form1.Command1.Caption (write)");
  EXPECT_EQ(writes.back(), "form1.Show (call)");
  EXPECT_EQ(log.back(), "Hide Form2");
}

TEST(PageFill, TouchesNothingButTheCharacterCaptionsAndTheWindowsShown) {
  Session s;
  s.OpenPage('S', 20);  // "shu"
  s.Hover(5, 3, 4);
  const Control box = s.CodeBox();
  s.Back();
  s.ChooseLetter('N');
  s.ClickGrid(20);  // "nong"
  // Page fill leaves the code box's text, place, size and visibility, CurrentCode, the grid and
  // the letter box as they were; Command117 keeps its caption because only Command1 to Command104
  // are written.
  EXPECT_EQ(s.CodeBox().text, box.text);
  EXPECT_EQ(s.CodeBox().left, box.left);
  EXPECT_EQ(s.CodeBox().width, box.width);
  EXPECT_TRUE(s.CodeBox().visible) << "the box stays as the last visit left it";
  EXPECT_EQ(s.program.CurrentCode, box.text);
  EXPECT_EQ(s.GridCaption(20), u"nong");
  EXPECT_EQ(s.main().Find(Combo1)->text, u"N");
  EXPECT_EQ(s.CharacterCaption(117), u"返回");
}

TEST(PageFill, AFailureStopsPageFillWithTheCaptionsWrittenSoFar) {
  Session s;
  s.OpenPage('Y', 7);
  s.Back();
  s.ChooseLetter('A');
  // The write to Command50 fails during blanking after a 103-character page: Command1 to Command49
  // are already blank, Command50 keeps its old character, and Show is never called.
  s.platform.FailOnce(Is(WindowId::form1, Command(50), Member::Caption, AccessKind::Write));
  s.ClickGrid(2);
  ASSERT_EQ(s.platform.errors.size(), 1u);
  EXPECT_EQ(s.CharacterCaption(49), u"") << "blanked before the failure";
  EXPECT_NE(s.CharacterCaption(50), u"") << "the failed write kept the old caption";
  EXPECT_FALSE(s.characters()->shown()) << "Show was never reached";
  EXPECT_TRUE(s.main().shown());
  // The failure is spent, so a second click runs the whole fill and shows a clean page.
  s.ClickGrid(2);
  EXPECT_EQ(s.PageShown(), u"啊阿呵吖锕腌嗄");
}

TEST(PageFill, EverySyllableOfEveryLetterOpensItsOwnPage) {
  Session s;
  for (const LetterRow& row : LetterTable) {
    s.ChooseLetter(static_cast<char>(row.letter[0]));
    for (std::size_t i = 0; i < row.syllables.size(); ++i) {
      // The first syllable of a row sits on Command2, so the button is the syllable's index plus
      // 2.
      const int button = static_cast<int>(i) + 2;
      s.ClickGrid(button);
      const auto rows = SyllablePagesAt(button);
      // Several letters can place syllables at the same grid position, so the expected page is
      // looked up by syllable among the pages at that button.
      const auto page = std::find_if(rows.begin(), rows.end(),
                                     [&](const SyllablePage& p) { return p.syllable == row.syllables[i]; });
      ASSERT_NE(page, rows.end()) << Utf8(row.syllables[i]);
      EXPECT_EQ(s.PageShown(), page->characters) << Utf8(row.syllables[i]);
      EXPECT_EQ(s.LastFilledButton(), static_cast<int>(page->characters.size()));
      // Back returns to the main window so the next ClickGrid reaches the grid.
      s.Back();
    }
  }
}

}  // namespace
}  // namespace wubi::testing
