// How the Qt layer draws the two windows from the model: places, sizes,
// borders, colours, fonts, pointers, stacking and tab order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/pictures.h"
#include "tests/platform/qt_session.h"

namespace wubi::testing {
namespace {

// Both windows loaded: the main window at start, the character window
// opened on the page of "a" (grid button 2) and then left hidden by Back.
struct BothWindows : ::testing::Test {
  QtSession s;

  void SetUp() override {
    s.ClickGrid(2);
    ASSERT_NE(s.WindowOf(WindowId::form1), nullptr);
    QTest::mouseClick(s.Widget(WindowId::form1, Command(117)), Qt::LeftButton);
    ASSERT_TRUE(s.WindowOf(WindowId::Form2)->isVisible());
  }

  QColor PixelAt(WindowId window, QPoint place) {
    return s.WindowOf(window)->grab().toImage().pixelColor(place);
  }
  // Whether the colour is painted within `reach` pixels of the place, across
  // and down: glyph strokes are smoothed at their edges, and a stroke may sit
  // a pixel to either side with another release of the faces.
  bool PaintedNear(WindowId window, QPoint place, int reach, const QColor& colour) {
    const QImage image = s.WindowOf(window)->grab().toImage();
    for (int y = place.y() - reach; y <= place.y() + reach; ++y) {
      for (int x = place.x() - reach; x <= place.x() + reach; ++x) {
        if (image.pixelColor(x, y) == colour) return true;
      }
    }
    return false;
  }
};

TEST_F(BothWindows, WindowsOpenAtTheirPlacesWithTheirBorders) {
  struct Case {
    WindowId window;
    QRect client;
    bool sizable;
    const char16_t* title;
  };
  const Case cases[] = {
      {WindowId::Form2, {136, 155, 426, 262}, false, u"Venmora“Talvessa”软件系列"},
      {WindowId::form1, {137, 223, 668, 183}, true, u"Orrindel"},
  };
  for (const Case& c : cases) {
    QWidget& window = *s.WindowOf(c.window);
    SCOPED_TRACE(WindowName(c.window));
    EXPECT_EQ(window.geometry(), c.client);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf16(c.title));
    EXPECT_EQ(window.minimumSize() == window.maximumSize(), !c.sizable);
    EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), c.sizable);
    EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), c.sizable);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window.parentWidget(), nullptr) << "no owner";
    EXPECT_FALSE(window.windowIcon().pixmap(32, 32).isNull());
  }
}

TEST_F(BothWindows, ControlsStandAtTheirDesignRectangles) {
  struct Case {
    WindowId window;
    ControlId control;
    QRect pixels;
  };
  const Case cases[] = {
      {WindowId::Form2, Command(2), {32, 120, 44, 25}},
      {WindowId::Form2, Command(37), {352, 192, 44, 25}},
      {WindowId::Form2, Combo1, {160, 88, 97, 20}},
      {WindowId::Form2, Label(1), {64, 16, 297, 33}},
      {WindowId::Form2, Label(3), {24, 224, 385, 17}},
      {WindowId::form1, Command(1), {8, 8, 33, 25}},
      {WindowId::form1, Command(116), {488, 128, 33, 25}},
      {WindowId::form1, Command(117), {608, 144, 49, 25}},
      {WindowId::form1, Label(1), {8, 160, 417, 17}},
      {WindowId::form1, Text1, {224, 24, 65, 21}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(s.Widget(c.window, c.control)->geometry(), c.pixels)
        << WindowName(c.window) << "." << ControlName(c.control);
  }
  EXPECT_TRUE(s.Widget(WindowId::form1, Text1)->isHidden()) << "the code box is hidden at load";
}

// What is painted, read back from the pixels. Fills are read at one pixel;
// text is looked for on and around a stroke of the glyphs that the AR PL
// faces draw there: in the centred title, on the address label's underline,
// in the two notes and in the Back button's caption.
TEST_F(BothWindows, WhatIsPaintedHasTheDesignColoursAndPlaces) {
  struct Case {
    WindowId window;
    const char* what;
    QPoint place;  // in the window
    int reach;     // 0 for a fill, else how far around the place the colour may be
    QColor colour;
  };
  const QColor mainBack(255, 224, 192), green(192, 255, 192);
  const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
  const Case cases[] = {
      {WindowId::Form2, "the window", {5, 5}, 0, mainBack},
      {WindowId::Form2, "Command2's face", {40, 126}, 0, {255, 255, 255}},
      {WindowId::Form2, "the title's first r, centred", {161, 21}, 2, {255, 0, 0}},
      {WindowId::Form2, "the title's l, centred", {264, 21}, 2, {255, 0, 0}},
      {WindowId::Form2, "the title's left, bare", {74, 32}, 0, mainBack},
      {WindowId::Form2, "the address's underline", {150, 77}, 1, {0, 0, 255}},
      {WindowId::Form2, "the address's underline, further on", {250, 77}, 1, {0, 0, 255}},
      {WindowId::Form2, "the note's background", {26, 225}, 0, green},
      {WindowId::Form2, "the note's text", {184, 231}, 2, {192, 0, 0}},
      {WindowId::form1, "the window", {660, 5}, 0, QApplication::palette().color(QPalette::Button)},
      {WindowId::form1, "Back's face", {614, 150}, 0, {255, 192, 128}},
      {WindowId::form1, "Back's caption", {627, 162}, 2, buttonText},
      {WindowId::form1, "Command1's face", {12, 12}, 0, {255, 255, 255}},
      {WindowId::form1, "the tip's background", {9, 161}, 0, green},
      {WindowId::form1, "the tip's text", {76, 173}, 2, {128, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::string where = WindowName(c.window) + ": " + c.what + " at " + std::to_string(c.place.x()) +
                              "," + std::to_string(c.place.y());
    if (c.reach == 0) {
      EXPECT_EQ(PixelAt(c.window, c.place), c.colour) << where;
    } else {
      EXPECT_TRUE(PaintedNear(c.window, c.place, c.reach, c.colour)) << where;
    }
  }
}

TEST_F(BothWindows, LabelsAreOpaqueInTheirOwnColoursAndTheCodeBoxIsYellow) {
  struct Case {
    WindowId window;
    int label;
    QColor back, text;
  };
  const Case cases[] = {
      {WindowId::Form2, 1, {255, 224, 192}, {255, 0, 0}},
      {WindowId::Form2, 2, {255, 224, 192}, {0, 0, 255}},
      {WindowId::Form2, 3, {192, 255, 192}, {192, 0, 0}},
      {WindowId::form1, 1, {192, 255, 192}, {128, 0, 0}},
  };
  for (const Case& c : cases) {
    const QWidget& label = *s.Widget(c.window, Label(c.label));
    SCOPED_TRACE(WindowName(c.window) + ".Label" + std::to_string(c.label));
    EXPECT_TRUE(label.autoFillBackground());
    EXPECT_EQ(label.palette().color(QPalette::Window), c.back);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), c.text);
  }
  const QPalette codeBox = s.Widget(WindowId::form1, Text1)->palette();
  EXPECT_EQ(codeBox.color(QPalette::Base), QColor(255, 255, 128));
  EXPECT_EQ(codeBox.color(QPalette::Text), QApplication::palette().color(QPalette::Text));
}

TEST_F(BothWindows, CaptionsAreDrawnInTheClosestChineseFaces) {
  struct Case {
    WindowId window;
    ControlId control;
    const char* family;
    int pixelSize;
    bool bold, underline;
  };
  const Case cases[] = {
      {WindowId::Form2, Command(2), "AR PL UMing CN", 12, false, false},
      {WindowId::Form2, Label(1), "AR PL UMing CN", 29, true, false},
      {WindowId::Form2, Label(2), "AR PL UMing CN", 12, false, true},
      {WindowId::Form2, Label(3), "AR PL UKai CN", 14, false, false},
      {WindowId::form1, Command(117), "AR PL UKai CN", 16, false, false},
      {WindowId::form1, Text1, "AR PL UMing CN", 12, false, false},
  };
  for (const Case& c : cases) {
    const QFont font = s.Widget(c.window, c.control)->font();
    const QFontInfo used(font);
    SCOPED_TRACE(WindowName(c.window) + "." + ControlName(c.control));
    EXPECT_EQ(used.family().toStdString(), c.family);
    EXPECT_EQ(used.pixelSize(), c.pixelSize);
    EXPECT_EQ(font.bold(), c.bold);
    EXPECT_EQ(font.underline(), c.underline);
  }
}

TEST_F(BothWindows, PointersFollowEachControlsMousePointer) {
  struct Case {
    WindowId window;
    ControlId control;
    Qt::CursorShape shape;
    bool own;  // set on the control rather than the kind's usual pointer
  };
  const Case cases[] = {
      {WindowId::form1, Command(1), Qt::CrossCursor, true},
      {WindowId::form1, Command(2), Qt::ArrowCursor, false},
      {WindowId::form1, Text1, Qt::ArrowCursor, true},
      {WindowId::Form2, Label(2), Qt::BitmapCursor, true},
      {WindowId::Form2, Label(1), Qt::ArrowCursor, false},
  };
  for (const Case& c : cases) {
    const QWidget& widget = *s.Widget(c.window, c.control);
    SCOPED_TRACE(WindowName(c.window) + "." + ControlName(c.control));
    EXPECT_EQ(widget.testAttribute(Qt::WA_SetCursor), c.own);
    if (c.own) {
      EXPECT_EQ(widget.cursor().shape(), c.shape);
    }
  }
  const QCursor hand = s.Widget(WindowId::Form2, Label(2))->cursor();
  EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));
  const QPoint tip = hand.hotSpot();
  EXPECT_EQ(hand.pixmap().toImage().pixelColor(tip.x(), tip.y() + 1).alpha(), 255)
      << "the pointer acts at the fingertip, on the picture";
  EXPECT_LT(tip.y(), 3) << "at the top, where the index finger points";
}

TEST(HandPicture, IsAWhiteHandWithABlackOutlineAndItsIndexFingerUp) {
  const QImage hand = desktop::HandPicture().toImage();
  ASSERT_EQ(hand.size(), QSize(32, 32));
  EXPECT_EQ(hand.pixelColor(0, 0).alpha(), 0) << "transparent around the hand";
  EXPECT_EQ(hand.pixelColor(31, 0).alpha(), 0);
  EXPECT_EQ(hand.pixelColor(9, 6), QColor(Qt::white)) << "inside the index finger";
  EXPECT_EQ(hand.pixelColor(16, 20), QColor(Qt::white)) << "inside the palm";
  // The topmost drawn row is the fingertip, black, and only the finger
  // reaches that high.
  int top = 0;
  while (top < 32) {
    bool drawn = false;
    for (int x = 0; x < 32; ++x) drawn = drawn || hand.pixelColor(x, top).alpha() > 128;
    if (drawn) break;
    ++top;
  }
  EXPECT_LE(top, 2);
  for (int x = 0; x < 32; ++x) {
    if (hand.pixelColor(x, top).alpha() > 128) {
      EXPECT_TRUE(x >= 6 && x <= 12) << "x " << x;
      EXPECT_LT(hand.pixelColor(x, top).lightness(), 100) << "x " << x;
    }
  }
}

TEST_F(BothWindows, HigherControlsLieAboveWhereTheyOverlap) {
  struct Case {
    WindowId window;
    QPoint place;
    ControlId top;
  };
  const Case cases[] = {
      {WindowId::form1, {40, 20}, Command(2)},    // Command1 | Command2
      {WindowId::form1, {20, 32}, Command(21)},   // Command1 over Command21
      {WindowId::Form2, {74, 130}, Command(3)},   // Command2 | Command3
      {WindowId::Form2, {50, 144}, Command(11)},  // Command2 over Command11
      {WindowId::Form2, {74, 168}, Command(21)},  // where 11, 12, 20 and 21 meet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(s.WindowOf(c.window)->childAt(c.place), s.Widget(c.window, c.top))
        << WindowName(c.window) << " at " << c.place.x() << "," << c.place.y();
  }
}

// Tab walks every control that takes the focus in the design's order, and
// from the last one back to the first.
TEST(TabOrder, FocusStartsInTheLetterBoxAndTabFollowsThePlacingOrder) {
  QtSession s;
  QWidget& main = *s.WindowOf(WindowId::Form2);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  EXPECT_EQ(QApplication::focusWidget(), s.Widget(WindowId::Form2, Combo1));

  std::vector<ControlId> mainOrder = {Combo1};
  for (const auto& [first, last] : {std::pair{2, 9}, {11, 16}, {20, 22}, {10, 10}, {17, 17}, {23, 26},
                                    {29, 35}, {18, 19}, {27, 28}, {36, 37}}) {
    for (int n = first; n <= last; ++n) mainOrder.push_back(Command(n));
  }
  // The character window, with the code box shown so that it takes part.
  std::vector<ControlId> characterOrder;
  for (int n = 1; n <= 32; ++n) characterOrder.push_back(Command(n));
  characterOrder.push_back(Text1);
  for (int n = 33; n <= 117; ++n) characterOrder.push_back(Command(n));

  const auto walk = [&s](WindowId window, const std::vector<ControlId>& order) {
    SCOPED_TRACE(WindowName(window));
    s.Widget(window, order.front())->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i <= order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      const ControlId expected = order[i % order.size()];
      ASSERT_EQ(QApplication::focusWidget(), s.Widget(window, expected))
          << "after " << ControlName(order[i - 1]) << " comes " << ControlName(expected);
    }
  };
  walk(WindowId::Form2, mainOrder);

  s.ClickGrid(2);
  QWidget& characters = *s.WindowOf(WindowId::form1);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&characters));
  s.PointAt(WindowId::form1, s.Widget(WindowId::form1, Command(1))->geometry().center());
  ASSERT_TRUE(s.Widget(WindowId::form1, Text1)->isVisible());
  walk(WindowId::form1, characterOrder);
}

}  // namespace
}  // namespace wubi::testing
