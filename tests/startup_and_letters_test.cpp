// Start-up and letter choice: what the main window shows before and after
// the user picks an initial letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/letter_table.h"
#include "tests/support/session.h"

namespace wubi::testing {
namespace {

// Entry 0 is button 2 and entry 35 is button 37.
std::vector<std::u16string> Grid(Session& s) {
  std::vector<std::u16string> captions;
  for (int n = 2; n <= 37; ++n) captions.push_back(s.GridCaption(n));
  return captions;
}

// Pads with empty captions up to 36, so {u"o", u"ou"} becomes o, ou and 34 blanks.
std::vector<std::u16string> Expected(std::vector<std::u16string> syllables) {
  syllables.resize(36);
  return syllables;
}

TEST(StartUp, ShowsTheMainWindowWithLetterAAndItsSyllables) {
  Session s;
  ASSERT_NE(s.program.existingForm2(), nullptr);
  EXPECT_TRUE(s.main().shown());
  EXPECT_EQ(s.program.existingform1(), nullptr) << "the character window comes with the first page";
  EXPECT_EQ(s.program.CurrentCode, u"");
  EXPECT_FALSE(s.program.ended());

  const Control& box = *s.main().Find(Combo1);
  std::vector<std::u16string> letters;
  for (char16_t c = u'A'; c <= u'Z'; ++c) letters.emplace_back(1, c);
  EXPECT_EQ(box.items, letters);
  EXPECT_EQ(box.text, u"A");
  EXPECT_EQ(Grid(s), Expected({u"a", u"ai", u"an", u"ang", u"ao"}));
}

// `at` gives the log's size for an entry that is missing, so an absent entry sorts after every
// entry that is present.
TEST(StartUp, LoadsTheMainWindowOnceInsideShowThenShowsIt) {
  Session s;
  const auto& log = s.platform.log;
  const auto at = [&](const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) - log.begin();
  };
  EXPECT_EQ(std::count(log.begin(), log.end(), "Build Form2"), 1);
  EXPECT_LT(at("Build Form2"), at("Form2.Combo1.Clear (call)"));
  EXPECT_LT(at("Form2.Combo1.Clear (call)"), at("Form2.Combo1.AddItem (call)"));
  EXPECT_LT(at("Form2.Command6.Caption (write)"), at("Show Form2"));
  // One AddItem for each letter from A to Z.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Form2.Combo1.AddItem (call)"), 26);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Show Form2"), 1);
  // The program's own write of "A" runs no letter choice: nothing is blanked.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Form2.Command7.Caption (write)"), 0);
}

TEST(StartUp, ClosingTheMainWindowBeforeAnyPageEndsTheProcess) {
  Session s;
  s.program.Close(WindowId::Form2);
  EXPECT_TRUE(s.program.ended());
  EXPECT_EQ(s.platform.endProcessCount, 1);
  EXPECT_FALSE(s.main().loaded());
}

// The first AddItem to the letter box throws inside the load.
TEST(StartUp, AFailureInsideTheLoadIsReportedAndTheProcessEnds) {
  RecordingPlatform platform;
  platform.FailOnce(Is(WindowId::Form2, Combo1, Member::AddItem, AccessKind::Call));
  Program program(platform);
  program.Start();
  ASSERT_EQ(platform.errors.size(), 1u);
  // The main window never appeared; a process without a reachable window
  // must not linger.
  EXPECT_TRUE(program.ended());
}

TEST(LetterChoice, WritesTheChosenLettersSyllablesAndBlanksTheRest) {
  struct Case {
    char letter;
    std::vector<std::u16string> grid;
  };
  const Case cases[] = {
      {'A', {u"a", u"ai", u"an", u"ang", u"ao"}},
      {'O', {u"o", u"ou"}},
      {'E', {u"e", u"ei", u"en", u"er"}},
      {'I', {}},
      {'U', {}},
      {'V', {}},
      {'Z', {u"za",    u"zai",  u"zan",    u"zang",  u"zao",   u"ze",    u"zei",   u"zen",   u"zeng",
             u"zha",   u"zhai", u"zhan",   u"zhang", u"zhao",  u"zhe",   u"zhen",  u"zheng", u"zhi",
             u"zhong", u"zhou", u"zhu",    u"zhua",  u"zhuai", u"zhuan", u"zhuang", u"zhui", u"zhun",
             u"zhuo",  u"zi",   u"zong",   u"zou",   u"zu",    u"zuan",  u"zui",   u"zun",   u"zuo"}},
  };
  for (const Case& c : cases) {
    Session s;
    // C fills more buttons than most letters, so any caption not blanked by the second choice
    // would show up in the grid.
    s.ChooseLetter('C');  // a long row first, so that leftovers would show
    s.ChooseLetter(c.letter);
    EXPECT_EQ(Grid(s), Expected(c.grid)) << "letter " << c.letter;
    EXPECT_EQ(s.main().Find(Combo1)->text, std::u16string(1, static_cast<char16_t>(c.letter)));
  }
}

TEST(LetterChoice, KeepsTheLetterTablesOwnOrderForLvAndNv) {
  Session s;
  s.ChooseLetter('L');
  EXPECT_EQ(s.GridCaption(22), u"lv");
  EXPECT_EQ(s.GridCaption(23), u"luan");
  s.ChooseLetter('N');
  EXPECT_EQ(s.GridCaption(23), u"nv");
  EXPECT_EQ(s.GridCaption(24), u"nuan");
  EXPECT_EQ(s.GridCaption(25), u"nve");
}

TEST(LetterChoice, EveryLetterOfTheTableWritesItsWholeRow) {
  for (const LetterRow& row : LetterTable) {
    Session s;
    // Table letters are single ASCII capitals, so the first UTF-16 unit narrows to a char without
    // loss.
    s.ChooseLetter(static_cast<char>(row.letter[0]));
    std::vector<std::u16string> want(row.syllables.begin(), row.syllables.end());
    EXPECT_EQ(Grid(s), Expected(want));
  }
}

TEST(LetterChoice, TypingRunsNothingAndAChoiceReplacesTheTypedText) {
  Session s;
  s.ChooseLetter('B');
  s.program.Type(WindowId::Form2, Combo1, u"zz");
  EXPECT_EQ(s.main().Find(Combo1)->text, u"zz");
  EXPECT_EQ(s.GridCaption(2), u"ba") << "typing must not run the letter choice";
  s.ChooseLetter('D');
  EXPECT_EQ(s.main().Find(Combo1)->text, u"D");
  EXPECT_EQ(s.GridCaption(2), u"da");
}

// Each text differs from a table letter by case, spacing or length, or is empty.
TEST(LetterChoice, TextThatIsNoLetterOfTheTableLeavesTheGridBlank) {
  for (std::u16string text : {u"a", u"", u" A", u"A ", u"AB", u"z"}) {
    Session s;
    s.program.Type(WindowId::Form2, Combo1, text);
    // Called directly because typing alone runs no letter choice.
    s.main().Combo1_Click();
    EXPECT_EQ(Grid(s), Expected({})) << Utf8(text);
  }
}

// The test expects one read of the box for each row compared, A through C, and none after the
// match.
TEST(LetterChoice, ReadsTheBoxAfreshForEachLetterCompared) {
  Session s;
  s.platform.ClearLog();
  s.ChooseLetter('C');
  const auto reads = std::count(s.platform.log.begin(), s.platform.log.end(), "Form2.Combo1.Text (read)");
  EXPECT_EQ(reads, 3) << "A, B and C are compared";
}

// Z fills all 36 buttons. While A is chosen, the write to Command10 fails: buttons 2 to 6 get A's
// syllables, 7 to 9 are blanked, and 10 to 37 keep Z's captions, such as zeng and zuo. FailOnce
// fires only once, so the second choice of A completes.
TEST(LetterChoice, AFailingCaptionWriteStopsThereAndTheProgramGoesOn) {
  Session s;
  s.ChooseLetter('Z');
  s.platform.FailOnce(Is(WindowId::Form2, Command(10), Member::Caption, AccessKind::Write));
  s.ChooseLetter('A');
  ASSERT_EQ(s.platform.errors.size(), 1u);
  EXPECT_EQ(s.GridCaption(9), u"") << "written before the failure";
  EXPECT_EQ(s.GridCaption(10), u"zeng") << "not reached";
  EXPECT_EQ(s.GridCaption(37), u"zuo");
  s.ChooseLetter('A');
  EXPECT_EQ(Grid(s), Expected({u"a", u"ai", u"an", u"ang", u"ao"}));
}

}  // namespace
}  // namespace wubi::testing
