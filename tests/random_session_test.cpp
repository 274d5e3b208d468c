// Long random sessions: thousands of user actions drawn from everything a
// user can do, each followed by a check of what the windows must show. An
// independent reckoning of the expected state is kept beside the program.
// A failure prints its seed and the actions that led to it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "hover/hover_code_entry.h"
#include "pages/syllable_page.h"
#include "shell/layout.h"
#include "shell/letter_table.h"
#include "tests/support/session.h"

namespace wubi::testing {
namespace {

// Seeds run from 1 to kSessions, so each session can be replayed; the whole run is up to 150,000
// checked actions.
constexpr int kSessions = 30;
constexpr int kActionsPerSession = 5000;

// What the user should see, worked out from the tables alone.
struct Expected {
  // Indexed by button number so that `grid[n]` is button n's caption. Slots 0 and 1 stay empty,
  // and buttons 2 to 37 hold the 36 captions.
  std::vector<std::u16string> grid = std::vector<std::u16string>(38);  // by button number
  std::u16string page;                                                 // characters on form1
  std::u16string code;                                                 // last matched code
  // Set by the first grid click made while the main window is shown, and cleared only by Restart.
  bool characterWindowExists = false;
};

// Returns an empty page when no row has this syllable, for example when a blank button is clicked.
std::u16string PageOf(int gridPosition, const std::u16string& caption) {
  for (const SyllablePage& row : SyllablePagesAt(gridPosition)) {
    if (row.syllable == caption) return std::u16string(row.characters);
  }
  return u"";
}

// nullopt, unlike an empty code, tells MovePointer to keep the previous expected code.
std::optional<std::u16string> CodeOf(int position, const std::u16string& caption) {
  for (const HoverCodeEntry& entry : HoverCodesAt(position)) {
    if (entry.character == caption) return std::u16string(entry.code);
  }
  return std::nullopt;
}

// Blanks every caption, then copies the matching row so that syllable i goes to button i + 2; "a"
// under letter A lands on button 2. Text that matches no row, such as u"AB", leaves the whole grid
// blank.
void Letter(Expected& e, const std::u16string& text) {
  for (auto& caption : e.grid) caption.clear();
  for (const LetterRow& row : LetterTable) {
    if (row.letter == text) {
      for (std::size_t i = 0; i < row.syllables.size(); ++i) e.grid[i + 2] = row.syllables[i];
    }
  }
}

class RandomRun {
 public:
  // Restart runs here so that a session exists before Go's first Step.
  explicit RandomRun(unsigned seed) : seed_(seed), random_(seed) { Restart(); }

  // Runs the session; returns a description of the first broken invariant.
  std::optional<std::string> Go() {
    // A check after every action makes the trace end at the action that broke the invariant.
    for (int i = 0; i < kActionsPerSession; ++i) {
      Step();
      if (auto broken = Check()) return broken;
    }
    return std::nullopt;
  }

  std::string Trace() const {
    std::ostringstream out;
    out << "seed " << seed_ << ", actions:\n";
    for (const std::string& action : actions_) out << "  " << action << "\n";
    return out.str();
  }

 private:
  // Also used when the program ends in mid-run. A fresh session replaces the old one and the
  // expectation returns to the start-up state with letter A. Recording is off so the log does not
  // grow over thousands of actions. `actions_` keeps growing across restarts, and the marker shows
  // where each restart falls.
  void Restart() {
    session_.emplace();
    session_->platform.recording = false;
    expected_ = Expected{};
    Letter(expected_, u"A");
    lastMove_.reset();
    actions_.push_back("-- start --");
  }

  // Both bounds are inclusive.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Half the picks are extremes (NaN, infinity, the most negative float, 1e30, negative zero); the
  // rest fall uniformly in -50 to 520.
  float Coordinate() {
    switch (Pick(0, 9)) {
      case 0: return std::numeric_limits<float>::quiet_NaN();
      case 1: return std::numeric_limits<float>::infinity();
      case 2: return -std::numeric_limits<float>::max();
      case 3: return 1e30f;
      case 4: return -0.0f;
      default: return std::uniform_real_distribution<float>(-50.0f, 520.0f)(random_);
    }
  }

  std::u16string SomeText() {
    static const std::u16string kTexts[] = {u"A", u"z", u"", u" B", u"CZ", u"啊", u"Y ", u"KBSK", u"Q"};
    return kTexts[Pick(0, std::size(kTexts) - 1)];
  }

  // Odds out of 100: letter 10, typing 4, grid click 16, address label 3, Back 7, pointer move 59,
  // close 1. `charactersShown` is read before the action, so expectations change only for actions
  // aimed at the window that was showing; a letter chosen while the character window is up leaves
  // the expected grid alone.
  void Step() {
    Program& program = session_->program;
    const bool charactersShown = session_->characters() && session_->characters()->shown();
    const int kind = Pick(0, 99);
    if (kind < 10) {
      const int index = Pick(0, 25);
      actions_.push_back("choose letter " + std::string(1, static_cast<char>('A' + index)));
      program.ChooseItem(index);
      if (!charactersShown) Letter(expected_, std::u16string(1, static_cast<char16_t>(u'A' + index)));
    } else if (kind < 14) {
      const std::u16string text = SomeText();
      const bool intoCodeBox = Pick(0, 1) == 1;
      actions_.push_back(std::string("type '") + Utf8(text) + (intoCodeBox ? "' into the code box" : "' into the letter box"));
      program.Type(intoCodeBox ? WindowId::form1 : WindowId::Form2, intoCodeBox ? Text1 : Combo1, text);
      // Typed text is expected in the box until the next move over a character clears it.
      if (intoCodeBox && charactersShown && session_->CodeBox().visible) typedIntoBox_ = text;
    } else if (kind < 30) {
      const int n = Pick(2, 37);
      actions_.push_back("click grid button " + std::to_string(n));
      program.Click(WindowId::Form2, Command(n));
      if (!charactersShown) {
        // The page comes from the caption the button carries at the moment of the click.
        expected_.page = PageOf(n, expected_.grid[static_cast<std::size_t>(n)]);
        expected_.characterWindowExists = true;
      }
    } else if (kind < 33) {
      actions_.push_back("click the address label");
      program.Click(WindowId::Form2, Label(2));
    } else if (kind < 40) {
      actions_.push_back("click Back");
      program.Click(WindowId::form1, Command(117));
    } else if (kind < 99) {
      MovePointer(charactersShown);
    } else {
      const WindowId window = Pick(0, 1) ? WindowId::Form2 : WindowId::form1;
      actions_.push_back("close " + WindowName(window));
      program.Close(window);
      // Closing can end the program, for example closing the main window; the run then carries on
      // with a new session.
      if (program.ended()) Restart();
    }
  }

  // In 8 of 10 moves the target is a character button from 1 to 103; otherwise it is one of
  // kOthers. Button and shift values run from 0 to 7.
  void MovePointer(bool charactersShown) {
    static const ControlId kOthers[] = {Text1, Label(1), TheWindow, Command(104), Command(116), Command(117)};
    const bool overCharacter = Pick(0, 9) < 8;
    const ControlId target = overCharacter ? Command(Pick(1, 103)) : kOthers[Pick(0, std::size(kOthers) - 1)];
    const float x = Coordinate(), y = Coordinate();
    const auto button = static_cast<std::int16_t>(Pick(0, 7));
    const auto shift = static_cast<std::int16_t>(Pick(0, 7));
    actions_.push_back("move over " + ControlName(target) + " at " + std::to_string(x) + ", " +
                       std::to_string(y));
    session_->program.MouseMove(WindowId::form1, target, button, shift, x, y);
    if (!charactersShown || !overCharacter) return;
    const int k = target.number;
    // The code is looked up by the caption the button shows now, and is left unchanged when that
    // caption has no entry.
    if (auto code = CodeOf(k, session_->CharacterCaption(k))) expected_.code = *code;
    lastMove_ = Move{k, x, y};
    typedIntoBox_.reset();
  }

  // Checks run in order, so the first difference found is the one reported.
  std::optional<std::string> Check() {
    Session& s = *session_;
    Program& program = s.program;
    if (!s.platform.errors.empty()) return "an error was reported: " + s.platform.errors.front();
    const bool mainShown = s.main().shown();
    const bool charactersShown = s.characters() && s.characters()->shown();
    if (mainShown == charactersShown) return "not exactly one window shown";
    if (expected_.characterWindowExists != (s.characters() != nullptr)) return "character window exists wrongly";
    for (int n = 2; n <= 37; ++n) {
      if (s.GridCaption(n) != expected_.grid[static_cast<std::size_t>(n)]) {
        return "grid button " + std::to_string(n) + " reads '" + Utf8(s.GridCaption(n)) + "'";
      }
    }
    if (s.characters() != nullptr) {
      if (s.PageShown() != expected_.page) return "character window shows '" + Utf8(s.PageShown()) + "'";
      // The page must fill from Command1 with no gaps: a five-character page has Command5 as its
      // last filled button.
      if (s.LastFilledButton() != static_cast<int>(expected_.page.size())) return "page not from Command1 on";
    }
    if (lastMove_) {
      const Control& box = s.CodeBox();
      if (!box.visible) return "code box hidden after a move";
      const std::u16string shown = typedIntoBox_.value_or(expected_.code);
      if (box.text != shown) return "code box shows '" + Utf8(box.text) + "', expected '" + Utf8(shown) + "'";
      // The box's corner is the button's corner plus the raw pointer offset. `same` treats two
      // NaNs as equal because NaN never compares equal to itself.
      const float left = CharacterButtonLeft(lastMove_->k) + lastMove_->x;
      const float top = CharacterButtonTop(lastMove_->k) + lastMove_->y;
      const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
      if (!same(box.left, left) || !same(box.top, top)) return "code box not at the pointer";
      // The expected width is kWidthPerUnit per UTF-16 unit of the code, plus 120.
      const float width = RecordingPlatform::kWidthPerUnit * static_cast<float>(expected_.code.size()) + 120.0f;
      if (box.width != width) return "code box width " + std::to_string(box.width);
    }
    if (program.CurrentCode != expected_.code) return "CurrentCode differs";
    return std::nullopt;
  }

  struct Move {
    int k;
    float x, y;
  };

  unsigned seed_;
  std::mt19937 random_;
  std::optional<Session> session_;
  Expected expected_;
  std::optional<Move> lastMove_;
  std::optional<std::u16string> typedIntoBox_;
  std::vector<std::string> actions_;
};

// Stops at the first broken session and prints its seed and actions, so the failure can be
// replayed from that seed.
TEST(RandomSessions, NeverBreakWhatTheUserSees) {
  for (unsigned seed = 1; seed <= kSessions; ++seed) {
    RandomRun run(seed);
    if (auto broken = run.Go()) {
      ADD_FAILURE() << *broken << "\n" << run.Trace();
      return;
    }
  }
}

}  // namespace
}  // namespace wubi::testing
