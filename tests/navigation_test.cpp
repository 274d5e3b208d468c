// Back to the main window, the web-address label, and the two procedures
// that nothing calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/errors.h"
#include "tests/support/session.h"

namespace wubi::testing {
namespace {

// Drives a Session through leaving the character window, clicking the address label, and calling
// two procedures that no event reaches, then checks the platform's recorded log, errors, address
// requests and started programs. Each test builds its own Session and opens a page with OpenPage
// when it needs the character window. Failures are injected with FailOnce on one member access,
// and the tests expect the error to be reported while the program keeps running.
TEST(Back, ShowsTheMainWindowThenHidesTheCharacterWindowKeepingEverything) {
  Session s;
  s.OpenPage('X', 2);  // "xi"
  s.Hover(7, 12, 34);
  const Control box = s.CodeBox();
  // Clearing the log here drops the entries from opening and hovering, so the expected list holds
  // only what Back does.
  s.platform.ClearLog();
  s.Back();
  // The main window is shown before the character window is hidden, so the two are never both
  // hidden; each step logs the call and then its effect.
  const std::vector<std::string> expected = {"Form2.Show (call)", "Show Form2", "form1.Hide (call)",
                                             "Hide form1"};
  EXPECT_EQ(s.platform.log, expected);
  EXPECT_TRUE(s.main().shown());
  EXPECT_FALSE(s.characters()->shown());
  // Back only hides the character window and leaves it loaded, so its captions, code box and
  // CurrentCode survive for the checks below.
  EXPECT_TRUE(s.characters()->loaded());
  EXPECT_EQ(s.main().Find(Combo1)->text, u"X");
  EXPECT_EQ(s.GridCaption(2), u"xi");
  EXPECT_EQ(s.CharacterCaption(7), u"晰");
  EXPECT_EQ(s.program.CurrentCode, u"JSRH");
  EXPECT_EQ(s.CodeBox().left, box.left);
  EXPECT_TRUE(s.CodeBox().visible);
}

TEST(Back, AFailingShowLeavesTheCharacterWindowShown) {
  Session s;
  s.OpenPage('A', 2);
  // Only the next Show call on Form2 fails; because showing comes first, the hide is never reached
  // and the character window stays up.
  s.platform.FailOnce(Is(WindowId::Form2, TheWindow, Member::Show, AccessKind::Call));
  s.Back();
  EXPECT_EQ(s.platform.errors.size(), 1u);
  EXPECT_TRUE(s.characters()->shown());
  EXPECT_FALSE(s.main().shown());
  EXPECT_FALSE(s.program.ended());
  // The one failure is spent, so a second Back succeeds, which shows the failure left no stuck
  // state.
  s.Back();
  EXPECT_TRUE(s.main().shown());
}

TEST(AddressLabel, EveryClickAsksTheShellToOpenTheMakersAddress) {
  Session s;
  s.program.Click(WindowId::Form2, Label(2));
  s.program.Click(WindowId::Form2, Label(2));
  // Each click makes its own request and nothing is remembered between clicks; the main window and
  // the grid stay as start-up left them.
  EXPECT_EQ(s.platform.addresses, (std::vector<std::string>{"http://venmora.example", "http://venmora.example"}));
  EXPECT_TRUE(s.main().shown());
  EXPECT_EQ(s.GridCaption(2), u"a");
}

TEST(AddressLabel, TheCaptionShowsTheAddressesHost) {
  Session s;
  EXPECT_EQ(s.main().Find(Label(2))->caption, u"Venmora软件网址：venmora.example");
}

TEST(AddressLabel, AShellThatCannotBeReachedIsReportedAndTheProgramGoesOn) {
  // Throwing from OpenAddress stands for a shell with no handler for web addresses; the program
  // must catch it and report it.
  struct NoShell : RecordingPlatform {
    void OpenAddress(std::string_view) override { throw RuntimeError("no handler for web addresses"); }
  } platform;
  Program program(platform);
  program.Start();
  program.Click(WindowId::Form2, Label(2));
  EXPECT_EQ(platform.errors.size(), 1u);
  EXPECT_TRUE(program.existingForm2()->shown());
  EXPECT_FALSE(program.ended());
}

TEST(UncalledProcedures, StartTheMailProgramMinimisedAndEndTheProgram) {
  Session s;
  s.OpenPage('A', 2);
  form1& chars = *s.characters();
  // No event leads to these procedures, so the test calls them directly on the character window.
  chars.StartMail();
  ASSERT_EQ(s.platform.startedPrograms.size(), 1u);
  EXPECT_EQ(s.platform.startedPrograms[0].first, "c:\\program files\\outlook express\\msimn.exe");
  // The pair holds the program path and the window style passed with it; starting it does not end
  // this program.
  EXPECT_EQ(s.platform.startedPrograms[0].second, 2);
  EXPECT_FALSE(s.program.ended());
  chars.EndProgram();
  EXPECT_TRUE(s.program.ended());
  // EndProgram unloads both windows and asks the platform to end the process exactly once.
  EXPECT_EQ(s.platform.endProcessCount, 1);
  EXPECT_FALSE(s.main().loaded());
  EXPECT_FALSE(chars.loaded());
}

}  // namespace
}  // namespace wubi::testing
