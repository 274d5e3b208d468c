// The window model: creation and loading on first use, show and hide,
// closing, event wiring and the user actions that reach procedures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/errors.h"
#include "tests/support/session.h"

namespace wubi::testing {
namespace {

// Counts log entries that equal entry exactly, so "Build form1" and "Build Form2" are told apart
// by case.
long Count(const RecordingPlatform& p, const std::string& entry) {
  return std::count(p.log.begin(), p.log.end(), entry);
}

TEST(WindowModel, TheFirstPageFillCreatesAndLoadsTheCharacterWindowHidden) {
  Session s;
  s.platform.ClearLog();
  s.ClickGrid(2);
  ASSERT_NE(s.characters(), nullptr);
  const auto& log = s.platform.log;
  const auto build = std::find(log.begin(), log.end(), "Build form1");
  const auto firstWrite = std::find(log.begin(), log.end(), "form1.Command1.Caption (write)");
  const auto show = std::find(log.begin(), log.end(), "Show form1");
  // Iterators into one vector compare by position, so this checks that the window is built, then
  // filled, then shown.
  EXPECT_TRUE(build < firstWrite && firstWrite < show);
  s.Back();
  s.ClickGrid(3);
  // Counting starts at the clear, so a second Build during Back or the grid-3 fill would make this
  // 2.
  EXPECT_EQ(Count(s.platform, "Build form1"), 1) << "later page fills reuse the window";
}

TEST(WindowModel, ShowingAShownWindowOrHidingAHiddenOneLoadsNothing) {
  Session s;
  // Start already shows Form2, so this Show meets a shown window; the Hide after the grid click
  // meets one that the click has hidden.
  s.main().Show();
  s.ClickGrid(2);
  s.main().Hide();
  s.Back();
  s.characters()->Hide();
  EXPECT_EQ(Count(s.platform, "Build Form2"), 1);
  EXPECT_EQ(Count(s.platform, "Build form1"), 1);
  EXPECT_TRUE(s.main().shown());
  EXPECT_FALSE(s.characters()->shown());
  EXPECT_EQ(s.main().Find(Combo1)->items.size(), 26u) << "Form_Load ran once only";
}

TEST(WindowModel, WiringCoversExactlyTheWiredEvents) {
  Session s;
  s.ClickGrid(2);
  form1& chars = *s.characters();
  Form2& main = s.main();
  // Command1 to Command103 take only MouseMove; Command104, which PageShown still reads, and the
  // buttons after it up to Command117 get no move procedure.
  for (int k = 1; k <= 103; ++k) {
    const WiredProcedure* p = chars.WiredTo(Command(k), Event::MouseMove);
    ASSERT_NE(p, nullptr) << k;
    EXPECT_EQ(p->name, "Command" + std::to_string(k) + "_MouseMove");
    EXPECT_EQ(chars.WiredTo(Command(k), Event::Click), nullptr);
  }
  for (int k = 104; k <= 117; ++k) EXPECT_EQ(chars.WiredTo(Command(k), Event::MouseMove), nullptr) << k;
  // Command2 to Command37 are the syllable grid that ClickGrid drives, each wired by name to its
  // own Click procedure.
  for (int n = 2; n <= 37; ++n) {
    const WiredProcedure* p = main.WiredTo(Command(n), Event::Click);
    ASSERT_NE(p, nullptr) << n;
    EXPECT_EQ(p->name, "Command" + std::to_string(n) + "_Click");
  }
  EXPECT_EQ(chars.WiredTo(Command(117), Event::Click)->name, "Command117_Click");
  EXPECT_EQ(main.WiredTo(Combo1, Event::Click)->name, "Combo1_Click");
  EXPECT_EQ(main.WiredTo(Label(2), Event::Click)->name, "Label2_Click");
  EXPECT_EQ(main.WiredTo(TheWindow, Event::Load)->name, "Form_Load");
  EXPECT_EQ(main.WiredTo(Label(1), Event::Click), nullptr);
  EXPECT_EQ(main.WiredTo(Label(3), Event::Click), nullptr);
  EXPECT_EQ(chars.WiredTo(Label(1), Event::Click), nullptr);
  EXPECT_EQ(chars.WiredTo(TheWindow, Event::Load), nullptr);
  EXPECT_EQ(chars.WiredTo(Text1, Event::MouseMove), nullptr);
}

TEST(WindowModel, MovesOverControlsWithoutAProcedureChangeNothing) {
  Session s;
  s.OpenPage('Y', 7);
  // The hover over Command1 sets the state that the moves below must leave as it is, CurrentCode
  // "G" included.
  s.Hover(1, 10, 20);
  const Control box = s.CodeBox();
  const float x = s.characters()->currentX();
  s.platform.ClearLog();
  // None of these buttons has a MouseMove procedure; the three calls after the loop cover the code
  // box, a label and the window itself.
  for (int k : {104, 110, 116, 117}) s.Hover(k, 5, 5);
  s.program.MouseMove(WindowId::form1, Text1, 0, 0, 1, 1);
  s.program.MouseMove(WindowId::form1, Label(1), 0, 0, 1, 1);
  s.program.MouseMove(WindowId::form1, TheWindow, 0, 0, 1, 1);
  EXPECT_TRUE(s.platform.log.empty());
  EXPECT_EQ(s.CodeBox().left, box.left);
  EXPECT_EQ(s.CodeBox().text, box.text);
  EXPECT_EQ(s.characters()->currentX(), x);
  EXPECT_EQ(s.program.CurrentCode, u"G");
}

TEST(WindowModel, ActionsOnAHiddenWindowReachNothing) {
  Session s;
  s.OpenPage('A', 2);  // the main window is hidden now
  // Each of these three actions targets the hidden Form2 and must be dropped: no letter change, no
  // page opened and no address.
  s.ChooseLetter('Z');
  s.ClickGrid(2);
  s.program.Click(WindowId::Form2, Label(2));
  EXPECT_EQ(s.GridCaption(2), u"a");
  EXPECT_TRUE(s.platform.addresses.empty());
  EXPECT_TRUE(s.characters()->shown());
}

TEST(WindowModel, OnlyChoosingAnItemRunsTheLetterChoice) {
  Session s;
  // Typing sets the box text and a plain click follows, yet neither is a choice from the list, so
  // the grid keeps letter A.
  s.program.Type(WindowId::Form2, Combo1, u"Z");
  s.program.Click(WindowId::Form2, Combo1);
  EXPECT_EQ(s.GridCaption(2), u"a") << "a click on the box itself is no choice";
  s.program.Type(WindowId::Form2, Command(2), u"Z");
  EXPECT_EQ(s.main().Find(Command(2))->text, u"") << "buttons take no typing";
  // ChooseLetter('Z') passes index 25 to ChooseItem, which fills the grid with Z syllables such as
  // "za".
  s.ChooseLetter('Z');
  EXPECT_EQ(s.GridCaption(2), u"za");
}

TEST(WindowModel, TypingIntoTheCodeBoxChangesItsTextOnly) {
  Session s;
  s.OpenPage('A', 2);
  // Hovering over Command1 on the "a" page sets CurrentCode to "KBSK", which the typing below must
  // leave alone.
  s.Hover(1);
  s.platform.ClearLog();
  // Typing into Text1 only changes its text with no procedure, so nothing is logged and
  // CurrentCode keeps the hovered code.
  s.program.Type(WindowId::form1, Text1, u"KB");
  EXPECT_EQ(s.CodeBox().text, u"KB");
  EXPECT_TRUE(s.platform.log.empty());
  EXPECT_EQ(s.program.CurrentCode, u"KBSK");
}

TEST(WindowModel, ClosingTheShownWindowWhileTheOtherIsHiddenEndsTheProcess) {
  // After OpenPage form1 is shown and Form2 hidden; for Form2, Back swaps them first, so the
  // closed window is always the shown one.
  for (WindowId closed : {WindowId::form1, WindowId::Form2}) {
    Session s;
    s.OpenPage('A', 2);
    if (closed == WindowId::Form2) s.Back();
    s.program.Close(closed);
    EXPECT_TRUE(s.program.ended());
    EXPECT_EQ(s.platform.endProcessCount, 1);
    EXPECT_FALSE(s.main().loaded());
    EXPECT_FALSE(s.characters()->loaded());
  }
}

TEST(WindowModel, ClosingAWindowUnloadsItAndTheNextUseReloadsDesignValues) {
  Session s;
  s.ChooseLetter('A');
  // A failing Hide leaves both windows shown, so one can be closed alone.
  s.platform.FailOnce(Is(WindowId::Form2, TheWindow, Member::Hide, AccessKind::Call));
  // The grid click meets the failing Hide; FailOnce matches only once, so later Hide calls go
  // through.
  s.ClickGrid(2);
  ASSERT_TRUE(s.main().shown() && s.characters()->shown());
  s.Hover(1);
  // The hover switches Command1 to the arrow pointer, so the reload must bring back the cross from
  // the design values.
  EXPECT_EQ(s.characters()->Find(Command(1))->mousePointer, kArrowPointer);

  s.program.Close(WindowId::form1);
  EXPECT_FALSE(s.characters()->loaded());
  // Form2 is still shown, so closing form1 unloads it alone without ending the run.
  EXPECT_FALSE(s.program.ended());

  s.ClickGrid(3);  // "ai": the window is built again from its design values
  EXPECT_EQ(Count(s.platform, "Build form1"), 2);
  EXPECT_EQ(s.characters()->Find(Command(1))->mousePointer, kCrossPointer);
  EXPECT_FALSE(s.CodeBox().visible);
  EXPECT_EQ(s.CharacterCaption(1), u"埃");
  EXPECT_EQ(s.program.CurrentCode, u"KBSK") << "CurrentCode lives for the whole run";
}

TEST(WindowModel, AClosedMainWindowIsLoadedAgainByBack) {
  Session s;
  s.ChooseLetter('Q');
  s.platform.FailOnce(Is(WindowId::Form2, TheWindow, Member::Hide, AccessKind::Call));
  s.ClickGrid(2);  // both windows stay shown
  s.program.Close(WindowId::Form2);
  ASSERT_FALSE(s.main().loaded());
  ASSERT_FALSE(s.program.ended());
  s.Back();
  EXPECT_EQ(Count(s.platform, "Build Form2"), 2);
  EXPECT_TRUE(s.main().shown());
  EXPECT_EQ(s.main().Find(Combo1)->items.size(), 26u);
  EXPECT_EQ(s.main().Find(Combo1)->text, u"A") << "loaded afresh: the letter Q is gone";
  EXPECT_EQ(s.GridCaption(2), u"a");
}

TEST(WindowModel, AReportThatFailsOrAnUnloadThatFailsDoesNotStopTheProgram) {
  // Both the error report and the unload throw, so a failure raised while handling a failure must
  // be absorbed too.
  struct Fragile : RecordingPlatform {
    void ReportError(std::string_view) override { throw RuntimeError("no message box"); }
    void Unload(const Window&) override { throw RuntimeError("cannot destroy"); }
  } platform;
  Program program(platform);
  program.Start();
  // The read of Combo1's text fails during the next choice, and the error report for it then
  // throws as well.
  platform.FailOnce(Is(WindowId::Form2, Combo1, Member::Text, AccessKind::Read));
  program.ChooseItem(1);
  program.ChooseItem(2);  // still taken
  EXPECT_EQ(program.existingForm2()->Find(Command(2))->caption, u"ca");
  // Only Form2 is loaded, since no page was opened; its Unload throws, yet the process is still
  // asked to end once.
  program.Close(WindowId::Form2);
  EXPECT_TRUE(program.ended());
  EXPECT_EQ(platform.endProcessCount, 1);
}

// Ending unloads whatever is still loaded; a window that cannot be unloaded
// must not keep the process from being asked to end.
TEST(WindowModel, EndingAsksTheProcessToEndEvenWhenAnUnloadFails) {
  struct Case {
    const char* what;
    WindowId closed;  // the shown window the user closes
  };
  for (const Case& c : {Case{"closing the character window", WindowId::form1},
                        Case{"closing the main window after Back", WindowId::Form2}}) {
    SCOPED_TRACE(c.what);
    struct Fragile : RecordingPlatform {
      void Unload(const Window& window) override {
        // The base call runs first so the unload is logged before the throw.
        RecordingPlatform::Unload(window);
        throw RuntimeError("cannot destroy");
      }
    } platform;
    Program program(platform);
    program.Start();
    program.Click(WindowId::Form2, Command(2));
    if (c.closed == WindowId::Form2) program.Click(WindowId::form1, Command(117));
    program.Close(c.closed);
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(platform.endProcessCount, 1);
    EXPECT_FALSE(program.existingForm2()->loaded());
    EXPECT_FALSE(program.existingform1()->loaded());
  }
}

TEST(WindowModel, ProceduresRunOneAtATime) {
  // A user action that arrives while a procedure runs (the window system
  // re-entering the model) is dropped rather than nested.
  struct Reentrant : RecordingPlatform {
    Program* program = nullptr;
    void Show(const Window& window) override {
      RecordingPlatform::Show(window);
      if (program != nullptr) program->Click(WindowId::Form2, Command(3));
    }
  } platform;
  Program program(platform);
  program.Start();
  // Set after Start, so only the Show caused by the click below re-enters.
  platform.program = &program;
  program.Click(WindowId::Form2, Command(2));
  // 啊 begins the "a" page of grid button 2; a nested grid-3 click would have left the "ai" page,
  // which begins with 埃.
  EXPECT_EQ(program.existingform1()->Find(Command(1))->caption, u"啊");
}

}  // namespace
}  // namespace wubi::testing
