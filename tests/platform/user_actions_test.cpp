// The user's mouse and keyboard actions on the Qt widgets, as they reach the
// program: clicks, Space, the letter box's list and arrow keys, typing,
// pointer movements over the character buttons and the close box.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPointer>
#include <QPushButton>

#include "platform/units.h"
#include "shell/layout.h"
#include "tests/platform/qt_session.h"

namespace wubi::testing {
namespace {

// Sends simulated mouse, key and wheel events to the real Qt widgets through QtSession and checks
// both the drawn widgets and the program's model of them. Grid and return-button clicks switch the
// two windows. The letter box tests count letter choices by writes to Command37's caption and
// cover arrow keys, list clicks, Enter, the wheel and typing. The Hover fixture opens the first
// grid syllable's page and checks where the code box appears, how wide it is, that it takes moves
// over the buttons beneath it, and that drags with a held button still reach the button under the
// pointer. The address label, the close box and error reporting follow, each in a fresh session.
TEST(GridButtons, AMouseClickOrSpaceOpensTheSyllablesPage) {
  struct Case {
    const char* how;
    int gridButton;
    const char16_t* firstCharacter;
  };
  // QPushButton emits clicked for Space on a focused button as for a mouse click, so both routes
  // must open the page; the keyboard case focuses the button first.
  const Case cases[] = {{"mouse", 2, u"啊"}, {"space", 3, u"埃"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    QtSession s;
    QWidget* button = s.Widget(WindowId::Form2, Command(c.gridButton));
    if (std::string(c.how) == "mouse") {
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      button->setFocus();
      QTest::keyClick(button, Qt::Key_Space);
    }
    // WindowOf gives null for a window the platform has not drawn, so it is asserted before use.
    ASSERT_NE(s.WindowOf(WindowId::form1), nullptr);
    EXPECT_TRUE(s.WindowOf(WindowId::form1)->isVisible());
    EXPECT_FALSE(s.WindowOf(WindowId::Form2)->isVisible());
    EXPECT_EQ(s.Widget<QPushButton>(WindowId::form1, Command(1))->text(),
              QString::fromUtf16(c.firstCharacter));
    // Comparing the drawn button and the model's caption makes sure the Qt layer and the program
    // agree.
    EXPECT_EQ(s.Model(WindowId::form1, Command(1)).caption, c.firstCharacter);
  }
}

TEST(GridButtons, ClickingTheCharacterWindowsBackButtonReturns) {
  QtSession s;
  s.ClickGrid(2);
  QTest::mouseClick(s.Widget(WindowId::form1, Command(117)), Qt::LeftButton);
  EXPECT_TRUE(s.WindowOf(WindowId::Form2)->isVisible());
  EXPECT_FALSE(s.WindowOf(WindowId::form1)->isVisible());
  // Command117 returns to the main window; the click hides form1 but leaves its captions.
  EXPECT_EQ(s.Widget<QPushButton>(WindowId::form1, Command(1))->text(), QString::fromUtf16(u"啊"))
      << "the page stays until the next one";
}

// Each way of choosing a letter runs the letter choice once, with the letter
// already in the field; the end of the list chooses nothing.
TEST(LetterBox, EachChoiceRunsTheLetterChoiceOnceWithTheNewLetter) {
  struct Case {
    const char* how;
    std::function<void(QComboBox&)> act;
    const char16_t* letter;
    int choices;
    const char16_t* firstSyllable;
  };
  // Opens the drop-down list and sends the key to its view, so the arrow moves the highlight
  // inside the list rather than in the field.
  const auto inOpenList = [](int key) {
    return [key](QComboBox& box) {
      box.showPopup();
      QTest::keyClick(box.view(), static_cast<Qt::Key>(key));
    };
  };
  // The pointer highlights an item in the open list, and Enter is pressed:
  // a pick of that item, like a mouse click on it, unless it is the item
  // already chosen and shown in the field.
  const auto enterOnHighlighted = [](const char* typedFirst, int row) {
    return [typedFirst, row](QComboBox& box) {
      // An empty string types nothing; otherwise the field's text is replaced first, so the field
      // no longer matches the chosen item.
      if (*typedFirst != '\0') {
        box.lineEdit()->selectAll();
        QTest::keyClicks(&box, typedFirst);
      }
      box.showPopup();
      QAbstractItemView& list = *box.view();
      const QModelIndex item = box.model()->index(row, 0);
      // Scrolling first puts the item's rectangle inside the viewport, since row 18 may lie below
      // the visible part of the list.
      list.scrollTo(item);
      QTest::mouseMove(list.viewport(), list.visualRect(item).center());
      EXPECT_EQ(list.currentIndex().row(), row) << "the pointer highlights the item";
      QTest::keyClick(list.window()->windowHandle(), Qt::Key_Return);  // to the focus, as typed
      EXPECT_FALSE(list.isVisible());
    };
  };
  // The counts follow the rule in the comment above: Up at the first item and Enter on the item
  // already shown choose nothing, while typing zz makes the field differ from A, so Enter on A
  // counts as one pick.
  const Case cases[] = {
      {"Down in the field", [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_Down); }, u"B", 1,
       u"ba"},
      {"Up in the field at the first item",
       [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_Up); }, u"A", 0, u"a"},
      {"Down, Down, Up in the field",
       [](QComboBox& box) {
         // Each step in the field is its own choice: A to B, B to C, C back to B gives 3.
         QTest::keyClick(&box, Qt::Key_Down);
         QTest::keyClick(&box, Qt::Key_Down);
         QTest::keyClick(&box, Qt::Key_Up);
       },
       u"B", 3, u"ba"},
      {"Down in the open list", inOpenList(Qt::Key_Down), u"B", 1, u"ba"},
      {"Up in the open list at the first item", inOpenList(Qt::Key_Up), u"A", 0, u"a"},
      {"a mouse click on an item",
       [](QComboBox& box) {
         box.showPopup();
         QAbstractItemView& list = *box.view();
         const QRect item = list.visualRect(box.model()->index(2, 0));
         // The click lands at the centre of row 2, choosing C with one letter choice.
         QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
       },
       u"C", 1, u"ca"},
      {"Enter on another item", enterOnHighlighted("", 18), u"S", 1, u"sa"},
      {"Enter on the item already chosen", enterOnHighlighted("", 0), u"A", 0, u"a"},
      {"Enter on the item already chosen, other text typed", enterOnHighlighted("zz", 0), u"A", 1,
       u"a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    QtSession s;
    auto& box = *s.Widget<QComboBox>(WindowId::Form2, Combo1);
    c.act(box);
    EXPECT_EQ(s.LetterChoices(), c.choices);
    EXPECT_EQ(s.Model(WindowId::Form2, Combo1).text, c.letter);
    EXPECT_EQ(box.currentText(), QString::fromUtf16(c.letter));
    // Command2 shows the new letter's first syllable in both model and widget, so the choice ran
    // with the new letter already in the field.
    EXPECT_EQ(s.Model(WindowId::Form2, Command(2)).caption, c.firstSyllable);
    EXPECT_EQ(s.Widget<QPushButton>(WindowId::Form2, Command(2))->text(),
              QString::fromUtf16(c.firstSyllable));
  }
}

TEST(LetterBox, EnterAfterStepsInTheOpenListAndTheWheelChooseNothingMore) {
  QtSession s;
  auto& box = *s.Widget<QComboBox>(WindowId::Form2, Combo1);
  box.showPopup();
  QTest::keyClick(box.view(), Qt::Key_Down);
  // Each Down in the open list is a choice, A to B and then to C.
  QTest::keyClick(box.view(), Qt::Key_Down);
  QTest::keyClick(box.view(), Qt::Key_Return);
  EXPECT_EQ(s.LetterChoices(), 2) << "one choice per step, none for Enter";
  EXPECT_FALSE(box.view()->isVisible());
  EXPECT_EQ(s.Model(WindowId::Form2, Combo1).text, u"C");

  // A wheel delta of -120 is one notch down; it must neither move the box to D nor run a choice.
  QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&box, &wheel);
  EXPECT_EQ(s.LetterChoices(), 2);
  EXPECT_EQ(box.currentText(), "C");
}

TEST(LetterBox, TypingRunsNothingEvenWhenTheFieldIsLeftOrEnterPressed) {
  for (const char* typed : {"B", "z", "hello"}) {
    SCOPED_TRACE(typed);
    QtSession s;
    auto& box = *s.Widget<QComboBox>(WindowId::Form2, Combo1);
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, typed);
    // Neither Return nor leaving the field with Tab runs the letter choice, so the typed text
    // stays in the field and the model while the grid keeps A's syllables.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Tab);  // leaves the field
    EXPECT_EQ(s.LetterChoices(), 0);
    EXPECT_EQ(s.Model(WindowId::Form2, Combo1).text, QString(typed).toStdU16String());
    EXPECT_EQ(box.currentText(), QString(typed));
    EXPECT_EQ(box.count(), 26) << "typed text never becomes an item";
    EXPECT_EQ(s.Model(WindowId::Form2, Command(2)).caption, u"a");
  }
}

TEST(LetterBox, StartUpFillsTheBoxWithoutChoosingALetter) {
  QtSession s;
  auto& box = *s.Widget<QComboBox>(WindowId::Form2, Combo1);
  // Start-up adds all 26 letters and shows A and its syllables on the grid without writing
  // Command37, so no letter choice ran.
  EXPECT_EQ(box.count(), 26);
  EXPECT_EQ(box.itemText(25), "Z");
  EXPECT_EQ(box.currentText(), "A");
  EXPECT_EQ(s.LetterChoices(), 0);
  EXPECT_EQ(s.Widget<QPushButton>(WindowId::Form2, Command(6))->text(), "ao");
}

// The character window open on the page of "a": 啊 on Command1 (code
// KBSK), nothing from Command8 on.
struct Hover : ::testing::Test {
  QtSession s;
  QWidget* window = nullptr;

  void SetUp() override {
    s.ClickGrid(2);
    window = s.WindowOf(WindowId::form1);
    ASSERT_NE(window, nullptr);
    // Pointer events are sent to the native window, so the window must be exposed before any test
    // moves the pointer.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  // Geometry is in pixels relative to form1, the same frame the pointer positions use.
  QRect ButtonAt(int k) { return s.Widget(WindowId::form1, Command(k))->geometry(); }
  const Control& CodeBoxModel() { return s.Model(WindowId::form1, Text1); }
  QLineEdit& CodeBox() { return *s.Widget<QLineEdit>(WindowId::form1, Text1); }
};

TEST_F(Hover, TheCodeBoxAppearsAtThePointerAsWideAsItsCodePlus120Twips) {
  struct Case {
    const char* what;
    int button;
    Qt::MouseButtons held;
    const char16_t* code;
  };
  // The blank button comes first: before any match the box is empty.
  const Case cases[] = {
      {"a blank button", 20, Qt::NoButton, u""},
      {"a character", 1, Qt::NoButton, u"KBSK"},
      {"a character with the left button held", 3, Qt::LeftButton, u"KSKG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A point inside the button, away from its edges, in pixels from its top-left.
    const QPoint inButton(7, 9);
    // With the button held the pointer moves one pixel left, off the box
    // that the press left at the pointer and back onto the button.
    const QPoint pointer = ButtonAt(c.button).topLeft() + inButton -
                           (c.held == Qt::NoButton ? QPoint() : QPoint(1, 0));
    if (c.held == Qt::NoButton) {
      s.PointAt(WindowId::form1, ButtonAt(c.button).topLeft() + inButton);
    } else {
      // Drag presses at the in-button point with no move before it and then moves to pointer, so
      // the last move is the one that reaches the button.
      s.Drag(WindowId::form1, ButtonAt(c.button).topLeft() + inButton, {pointer});
    }

    const Control& model = CodeBoxModel();
    const Control& button = s.Model(WindowId::form1, Command(c.button));
    EXPECT_TRUE(model.visible);
    EXPECT_EQ(model.text, c.code);
    // The model's left is the button's left plus the pointer offset at 15 twips a pixel: 7 pixels
    // give 105 twips, and the held case's 6 give 90.
    EXPECT_EQ(model.left,
              button.left + desktop::TwipsFromPixels(pointer.x() - ButtonAt(c.button).x()));
    EXPECT_EQ(model.top,
              button.top + desktop::TwipsFromPixels(pointer.y() - ButtonAt(c.button).y()));
    // Measured in the font the box draws its code with.
    const float measured = desktop::TwipsFromPixels(
        QFontMetricsF(CodeBox().font()).horizontalAdvance(QString::fromUtf16(c.code)));
    // The width is the code's measured advance plus 120 twips, so an empty code gives exactly 120
    // twips, 8 pixels.
    EXPECT_FLOAT_EQ(model.width, measured + 120.0f);
    if (std::u16string_view(c.code).empty()) {
      EXPECT_EQ(model.width, 120.0f);
    }

    EXPECT_TRUE(CodeBox().isVisible());
    EXPECT_EQ(CodeBox().text(), QString::fromUtf16(c.code));
    // The widget starts at the pointer, with the width converted from twips and a fixed 21-pixel
    // height.
    EXPECT_EQ(CodeBox().geometry(), QRect(pointer, QSize(desktop::SizeFromTwips(model.width), 21)));
    EXPECT_EQ(window->childAt(pointer), &CodeBox()) << "drawn above the buttons";
    QWidget& hovered = *s.Widget(WindowId::form1, Command(c.button));
    EXPECT_TRUE(hovered.testAttribute(Qt::WA_SetCursor)) << "the arrow was set, not inherited";
    EXPECT_EQ(hovered.cursor().shape(), Qt::ArrowCursor);
  }
}

TEST_F(Hover, AMoveOverThePartTheCodeBoxCoversReachesNoButton) {
  const QPoint first = ButtonAt(1).topLeft() + QPoint(5, 5);
  s.PointAt(WindowId::form1, first);
  const QRect box = CodeBox().geometry();
  ASSERT_EQ(box.topLeft(), first);
  const float left = CodeBoxModel().left;
  const float drawingX = s.program.existingform1()->currentX();

  // Inside the box, over Command1 and over Command2.
  for (const QPoint covered : {first + QPoint(3, 3), QPoint(ButtonAt(2).x() + 2, first.y() + 4)}) {
    ASSERT_TRUE(box.contains(covered));
    s.PointAt(WindowId::form1, covered);
    EXPECT_EQ(CodeBoxModel().left, left);
    EXPECT_EQ(s.program.existingform1()->currentX(), drawingX);
  }

  // Left of the box, Command1 is uncovered again.
  const QPoint uncovered = first - QPoint(2, 0);
  s.PointAt(WindowId::form1, uncovered);
  // Two pixels left of the box the move reaches Command1 again, and the box jumps to the new
  // pointer.
  EXPECT_EQ(CodeBox().geometry().topLeft(), uncovered);
}

// With a button held, Qt hands every movement to the control (or the
// window) the press went to; the program still wants the control under the
// pointer, wherever the press was.
TEST_F(Hover, AMoveWithAButtonHeldReachesTheButtonUnderThePointer) {
  enum class PressOn { CharacterButton, CodeBox, Background, TipLabel };
  struct Case {
    const char* what;
    PressOn pressOn;
  };
  const Case cases[] = {
      {"pressed on a character button", PressOn::CharacterButton},
      {"pressed on the code box", PressOn::CodeBox},
      {"pressed on the window's background", PressOn::Background},
      {"pressed on the tip label", PressOn::TipLabel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The box and the code of the last case out of the way: 嗄 on Command7.
    s.PointAt(WindowId::form1, ButtonAt(7).center());
    // KSKG is the code the drag must produce, so the box must start on another code for a success
    // to show.
    ASSERT_NE(CodeBoxModel().text, u"KSKG");
    QPoint press;
    QWidget* pressed = nullptr;
    switch (c.pressOn) {
      case PressOn::CharacterButton:
        press = ButtonAt(1).topLeft() + QPoint(20, 15);
        pressed = s.Widget(WindowId::form1, Command(1));
        break;
      case PressOn::CodeBox:
        // Pointing at Command1 first puts the box there, so the press can land on the box.
        s.PointAt(WindowId::form1, ButtonAt(1).topLeft() + QPoint(2, 2));
        press = CodeBox().geometry().topLeft() + QPoint(2, 2);
        pressed = &CodeBox();
        break;
      case PressOn::Background:
        press = QPoint(3, 3);  // left of the grid's first column
        break;
      case PressOn::TipLabel:
        press = s.Widget(WindowId::form1, Label(1))->geometry().topLeft() + QPoint(12, 8);
        pressed = s.Widget(WindowId::form1, Label(1));
        break;
    }
    // Confirms the press lands on the intended widget; null for the background means the window
    // itself, not a child.
    ASSERT_EQ(window->childAt(press), pressed);
    // Right of any box a press left behind, onto Command3.
    const QPoint over3 = ButtonAt(3).topLeft() + QPoint(20, 7);
    ASSERT_NE(window->childAt(over3), &CodeBox());
    // Qt sends the held moves to whatever got the press, so the program must find Command3 from
    // the pointer; the box then moves there with Command3's code.
    s.Drag(WindowId::form1, press, {over3});
    EXPECT_EQ(CodeBoxModel().text, u"KSKG") << "呵 on Command3";
    EXPECT_EQ(CodeBox().geometry().topLeft(), over3);
    // 20 pixels into Command3 at 15 twips a pixel give 300 twips past its left.
    EXPECT_EQ(CodeBoxModel().left, s.Model(WindowId::form1, Command(3)).left + 20 * 15.0f);
    EXPECT_TRUE(CodeBox().isVisible());
  }
}

TEST_F(Hover, ABoxPutAtAPointerBetweenPixelsStillCoversThePointer) {
  // 6.6 pixels become 99 twips for the model, while the widget goes to the pixel holding each
  // coordinate, 6 and 7, so the box still covers the pointer.
  const QPointF inButton(6.6, 7.4);
  QWidget& button = *s.Widget(WindowId::form1, Command(1));
  QMouseEvent move(QEvent::MouseMove, inButton, button.mapToGlobal(inButton), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // The event goes straight to the button with fractional local coordinates, which QTest's integer
  // points cannot carry.
  QApplication::sendEvent(&button, &move);
  EXPECT_FLOAT_EQ(CodeBoxModel().left, s.Model(WindowId::form1, Command(1)).left + 6.6f * 15.0f);
  EXPECT_EQ(CodeBox().geometry().topLeft(), ButtonAt(1).topLeft() + QPoint(6, 7));
  EXPECT_EQ(window->childAt(ButtonAt(1).topLeft() + QPoint(6, 7)), &CodeBox()) << "the pointer is on the box";
}

TEST_F(Hover, MovesOverButtonsWithoutAProcedureChangeNothing) {
  s.PointAt(WindowId::form1, ButtonAt(1).topLeft() + QPoint(5, 5));
  const QRect box = CodeBox().geometry();
  // These buttons have no move procedure, so moves over them leave the box where Command1 put it.
  for (const int k : {104, 116, 117}) {
    s.PointAt(WindowId::form1, ButtonAt(k).center());
    EXPECT_EQ(CodeBox().geometry(), box) << "Command" << k;
    EXPECT_TRUE(CodeBox().isVisible());
  }
}

TEST(WebAddressLabel, AClickThatEndsOverTheLabelAsksForTheAddress) {
  struct Case {
    const char* what;
    ControlId label;
    QPoint releasedAt;  // from the label's top-left
    std::size_t requests;
  };
  const Case cases[] = {
      {"a click on the address", Label(2), {20, 8}, 1},
      {"released outside the label", Label(2), {20, 40}, 0},
      {"a click on the title", Label(1), {20, 8}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QtSession s;
    QWidget* label = s.Widget(WindowId::Form2, c.label);
    // Each case presses at the same point inside the label; only where the release falls and which
    // label is pressed change.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mouseRelease(label, Qt::LeftButton, {}, c.releasedAt);
    // A release outside the label, or a click on the title label, asks for nothing; only a full
    // click on Label2 makes a request.
    ASSERT_EQ(s.platform.addresses.size(), c.requests);
    if (c.requests > 0) {
      EXPECT_EQ(s.platform.addresses[0], kMakerAddress);
    }
  }
}

TEST(CloseBox, ClosingUnloadsTheWindowAndEndsTheProgramWhenNoneIsLeftShown) {
  struct Case {
    const char* what;
    bool openPageFirst;
    WindowId closed;
  };
  const Case cases[] = {
      {"the main window at start", false, WindowId::Form2},
      {"the character window, the main window hidden", true, WindowId::form1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QtSession s;
    if (c.openPageFirst) s.ClickGrid(2);
    // QPointer turns null once the widget is deleted, which lets the test see the deferred
    // deletion.
    const QPointer<QWidget> closed = s.WindowOf(c.closed);
    EXPECT_FALSE(closed->close()) << "the window leaves closing to the program";
    EXPECT_TRUE(s.program.ended());
    // Closing either window ends the program once: the program unloads both windows and the
    // platform counts one end.
    EXPECT_EQ(s.platform.endCount, 1);
    EXPECT_EQ(s.WindowOf(WindowId::Form2), nullptr);
    EXPECT_EQ(s.WindowOf(WindowId::form1), nullptr);
    // Deletion is deferred, so the posted DeferredDelete events are delivered before the pointer
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull()) << "the native window is destroyed";
  }
}

TEST(Errors, AnErrorThatStopsAProcedureReachesTheReporterAndTheProgramGoesOn) {
  QtSession s;
  // Fails the first write to Command37 on Form2, a write each letter choice makes.
  s.platform.failOnce = [](const MemberAccess& a) {
    return a.window == WindowId::Form2 && a.control == Command(37) && a.kind == AccessKind::Write;
  };
  auto& box = *s.Widget<QComboBox>(WindowId::Form2, Combo1);
  // Down chooses B; the injected failure stops that choice and is reported once, naming the
  // control.
  QTest::keyClick(&box, Qt::Key_Down);
  ASSERT_EQ(s.platform.errors.size(), 1u);
  EXPECT_NE(s.platform.errors[0].find("Command37"), std::string::npos) << s.platform.errors[0];
  // The failure is spent, so the next Down chooses C and fills Command2 with its first syllable,
  // showing the program kept running.
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(s.Model(WindowId::Form2, Command(2)).caption, u"ca");
}

}  // namespace
}  // namespace wubi::testing
