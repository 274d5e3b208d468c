// Design values both windows load with.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/layout.h"

namespace wubi {
namespace {

// Linear search by id. A missing control throws out_of_range carrying its name, which fails the
// test with a readable message.
const Control& Get(const std::vector<Control>& controls, ControlId id) {
  for (const Control& c : controls) {
    if (c.id == id) return c;
  }
  throw std::out_of_range(ControlName(id));
}

// The expected values follow a grid. In form1, buttons step 480 across and 360 down, 20 per row
// from (120,120): Command103 is index 102, which is row 5, column 2, giving left 120+2·480=1080
// and top 120+5·360=1920. In Form2, buttons start with Command2 at (480,1800), step 600 across, 9
// per row: Command37 is row 3, column 8, giving 5280 and 2880.
TEST(Layout, GridRulesPlaceEveryButton) {
  struct Case { WindowId window; int n; float left, top; };
  const Case cases[] = {
      {WindowId::form1, 1, 120, 120},    {WindowId::form1, 10, 4440, 120},
      {WindowId::form1, 20, 9240, 120},  {WindowId::form1, 21, 120, 480},
      {WindowId::form1, 103, 1080, 1920}, {WindowId::form1, 116, 7320, 1920},
      {WindowId::Form2, 2, 480, 1800},   {WindowId::Form2, 10, 5280, 1800},
      {WindowId::Form2, 11, 480, 2160},  {WindowId::Form2, 37, 5280, 2880},
  };
  for (const Case& c : cases) {
    const std::vector<Control> controls = DesignControls(c.window);
    const Control& button = Get(controls, Command(c.n));
    EXPECT_EQ(button.left, c.left) << WindowName(c.window) << " Command" << c.n;
    EXPECT_EQ(button.top, c.top) << WindowName(c.window) << " Command" << c.n;
    EXPECT_EQ(button.caption, u"");
  }
}

// Vector order is stacking order, topmost first: Text1, then Command117 down to Command1 at index
// 117, then Label1, for 1+117+1 = 119 controls.
TEST(Layout, CharacterWindowStacksTheCodeBoxOnTopAndHigherButtonsOverLower) {
  const std::vector<Control> controls = DesignControls(WindowId::form1);
  ASSERT_EQ(controls.size(), 119u);
  EXPECT_EQ(controls.front().id, Text1);
  EXPECT_EQ(controls[1].id, Command(117));
  EXPECT_EQ(controls[2].id, Command(116));
  EXPECT_EQ(controls[117].id, Command(1));
  EXPECT_EQ(controls.back().id, Label(1));
}

// Main window: the 36 buttons Command2..37 come first, not in number order, with Command2 last at
// index 35. Combo1 follows at 36 and the three labels after it, making 40.
TEST(Layout, MainWindowStacksButtonsAsPlacedWithLabelsBeneath) {
  const std::vector<Control> controls = DesignControls(WindowId::Form2);
  const std::vector<int> top = {37, 36, 28, 27, 19, 18, 35, 34};
  for (std::size_t i = 0; i < top.size(); ++i) EXPECT_EQ(controls[i].id, Command(top[i]));
  EXPECT_EQ(controls[36].id, Combo1);
  EXPECT_EQ(controls[35].id, Command(2));
  EXPECT_EQ(controls[37].id.kind, ControlKind::Label);
  EXPECT_EQ(controls.size(), 40u);
}

// The main window's tab order ignores button numbers: Command10 is 20 while Command20 is 17. In
// the character window, Command1..32 take 0..31, Text1 takes 32, and Command33 onward use their
// own numbers.
TEST(Layout, TabOrderPutsTheLetterBoxFirstAndTheCodeBoxAfterCommand32) {
  const std::vector<Control> main = DesignControls(WindowId::Form2);
  struct Case { ControlId id; int tab; };
  for (const Case& c : {Case{Label(1), 0}, {Label(2), 1}, {Combo1, 2}, {Command(2), 3}, {Command(9), 10},
                        {Command(11), 11}, {Command(20), 17}, {Command(10), 20}, {Command(17), 21},
                        {Command(29), 26}, {Command(18), 33}, {Command(28), 36}, {Command(37), 38},
                        {Label(3), 39}}) {
    EXPECT_EQ(Get(main, c.id).tabIndex, c.tab) << ControlName(c.id);
  }
  const std::vector<Control> chars = DesignControls(WindowId::form1);
  for (const Case& c : {Case{Command(1), 0}, {Command(32), 31}, {Text1, 32}, {Command(33), 33},
                        {Command(117), 117}, {Label(1), 118}}) {
    EXPECT_EQ(Get(chars, c.id).tabIndex, c.tab) << ControlName(c.id);
  }
}

TEST(Layout, LooksOfTheControlsThatStandOut) {
  const std::vector<Control> chars = DesignControls(WindowId::form1);
  // Command1 loads with the cross that the first hover turns into the arrow; the other grid
  // buttons keep the default pointer.
  EXPECT_EQ(Get(chars, Command(1)).mousePointer, kCrossPointer);
  EXPECT_EQ(Get(chars, Command(2)).mousePointer, kDefaultPointer);
  const Control& box = Get(chars, Text1);
  EXPECT_FALSE(box.visible);
  EXPECT_EQ(box.backColor, (Rgb{255, 255, 128}));
  EXPECT_EQ(box.height, 320.0f);
  const Control& back = Get(chars, Command(117));
  EXPECT_EQ(back.caption, u"返回");
  EXPECT_EQ(back.font.face, u"楷体_GB2312");
  EXPECT_EQ(back.font.points, 12.0f);

  const std::vector<Control> main = DesignControls(WindowId::Form2);
  const Control& link = Get(main, Label(2));
  EXPECT_TRUE(link.font.underline);
  EXPECT_EQ(link.foreColor, (Rgb{0, 0, 255}));
  EXPECT_EQ(link.mousePointer, kCustomPointer);
  const Control& title = Get(main, Label(1));
  EXPECT_EQ(title.font.weight, 700);
  EXPECT_EQ(title.font.points, 21.75f);
  EXPECT_EQ(title.alignment, Alignment::Center);
  EXPECT_TRUE(Get(main, Combo1).items.empty());
}

// Every control that is not a grid button, row by row as designed.
TEST(Layout, TheSingleControlsOfBothWindows) {
  // The colours are optional, so an empty value expects no colour in the design, and a colour set
  // where none is expected fails.
  struct Row {
    WindowId window;
    ControlId id;
    float left, top, width, height;
    std::optional<Rgb> back, fore;
    std::u16string caption;
    Font font;
  };
  const Font song9{u"宋体", 9.0f};
  const Font kai10{u"楷体_GB2312", 10.5f};
  const Row rows[] = {
      {WindowId::form1, Text1, 3360, 360, 975, 320, Rgb{255, 255, 128}, {}, u"", song9},
      {WindowId::form1, Command(117), 9120, 2160, 735, 375, Rgb{255, 192, 128}, {}, u"返回",
       Font{u"楷体_GB2312", 12.0f}},
      {WindowId::form1, Label(1), 120, 2400, 6255, 255, Rgb{192, 255, 192}, Rgb{128, 0, 0},
       u"提示：将鼠标指针移到要查的字上，就会立刻在黄框内显示其编码。", kai10},
      {WindowId::Form2, Combo1, 2400, 1320, 1455, 300, {}, {}, u"", song9},
      {WindowId::Form2, Label(1), 960, 240, 4455, 495, Rgb{255, 224, 192}, Rgb{255, 0, 0}, u"Orrindel",
       Font{u"宋体", 21.75f, 700}},
      {WindowId::Form2, Label(2), 1680, 960, 3015, 255, Rgb{255, 224, 192}, Rgb{0, 0, 255},
       u"Venmora软件网址：venmora.example", Font{u"宋体", 9.0f, 400, true}},
      {WindowId::Form2, Label(3), 360, 3360, 5775, 255, Rgb{192, 255, 192}, Rgb{192, 0, 0},
       u"说明：用五笔输入汉字时，启动本软件，遇到难字可即查即用。", kai10},
  };
  for (const Row& row : rows) {
    const std::vector<Control> controls = DesignControls(row.window);
    const Control& c = Get(controls, row.id);
    // Labels every failing check of this row with window and control.
    SCOPED_TRACE(WindowName(row.window) + "." + ControlName(row.id));
    EXPECT_EQ(c.left, row.left);
    EXPECT_EQ(c.top, row.top);
    EXPECT_EQ(c.width, row.width);
    EXPECT_EQ(c.height, row.height);
    EXPECT_EQ(c.backColor, row.back);
    EXPECT_EQ(c.foreColor, row.fore);
    EXPECT_EQ(c.caption, row.caption);
    EXPECT_EQ(c.font, row.font);
  }
  const std::vector<Control> chars = DesignControls(WindowId::form1);
  // Text1's design text is its own name; its arrow pointer differs from Command1's cross.
  EXPECT_EQ(Get(chars, Text1).text, u"Text1");
  EXPECT_EQ(Get(chars, Text1).mousePointer, kArrowPointer);
}

TEST(Layout, GridButtonsAreWhiteAndOfOneSizePerGrid) {
  for (const Control& c : DesignControls(WindowId::form1)) {
    // Command117 is skipped because it is the back button, with its own size and colour checked in
    // the rows above.
    if (c.id.kind != ControlKind::CommandButton || c.id.number > 116) continue;
    EXPECT_EQ(c.width, 495.0f);
    EXPECT_EQ(c.height, 375.0f);
    EXPECT_EQ(c.backColor, (Rgb{255, 255, 255}));
  }
  for (const Control& c : DesignControls(WindowId::Form2)) {
    if (c.id.kind != ControlKind::CommandButton) continue;
    EXPECT_EQ(c.width, 660.0f);
    EXPECT_EQ(c.height, 375.0f);
    EXPECT_EQ(c.backColor, (Rgb{255, 255, 255}));
  }
}

// The full stacking order behind the first-eight check, 36 entries for Command2..37, topmost
// first.
TEST(Layout, MainWindowStackingOrderInFull) {
  const std::vector<int> expected = {37, 36, 28, 27, 19, 18, 35, 34, 33, 32, 31, 30, 29, 26, 25, 24, 23, 17,
                                     10, 22, 21, 20, 16, 15, 14, 13, 12, 11, 9,  8,  7,  6,  5,  4,  3,  2};
  const std::vector<Control> controls = DesignControls(WindowId::Form2);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(controls[i].id, Command(expected[i])) << i;
}

TEST(Layout, WindowsHaveTheirFixedPlacesSizesAndBorders) {
  const WindowDesign chars = DesignOf(WindowId::form1);
  EXPECT_EQ(chars.caption, u"Orrindel");
  EXPECT_EQ(chars.clientWidth, 10020.0f);
  EXPECT_EQ(chars.clientHeight, 2745.0f);
  EXPECT_EQ(chars.screenLeft, 2055.0f);
  EXPECT_EQ(chars.screenTop, 3345.0f);
  EXPECT_EQ(chars.border, Border::Sizable);
  EXPECT_TRUE(chars.minButton && chars.maxButton);
  // An absent colour means the window uses the system's default.
  EXPECT_FALSE(chars.backColor.has_value()) << "the system's button face";
  const WindowDesign main = DesignOf(WindowId::Form2);
  EXPECT_EQ(main.caption, u"Venmora“Talvessa”软件系列");
  EXPECT_EQ(main.clientWidth, 6390.0f);
  EXPECT_EQ(main.clientHeight, 3930.0f);
  EXPECT_EQ(main.screenLeft, 2040.0f);
  EXPECT_EQ(main.backColor, (Rgb{255, 224, 192}));
  EXPECT_EQ(main.screenTop, 2325.0f);
  EXPECT_EQ(main.border, Border::FixedSingle);
  EXPECT_FALSE(main.minButton || main.maxButton);
}

}  // namespace
}  // namespace wubi
