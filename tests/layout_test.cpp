// Design values both windows load with.
#include <gtest/gtest.h>

#include <vector>

#include "shell/layout.h"

namespace wubi {
namespace {

const Control& Get(const std::vector<Control>& controls, ControlId id) {
  for (const Control& c : controls) {
    if (c.id == id) return c;
  }
  throw std::out_of_range(ControlName(id));
}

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

TEST(Layout, CharacterWindowStacksTheCodeBoxOnTopAndHigherButtonsOverLower) {
  const std::vector<Control> controls = DesignControls(WindowId::form1);
  ASSERT_EQ(controls.size(), 119u);
  EXPECT_EQ(controls.front().id, Text1);
  EXPECT_EQ(controls[1].id, Command(117));
  EXPECT_EQ(controls[2].id, Command(116));
  EXPECT_EQ(controls[117].id, Command(1));
  EXPECT_EQ(controls.back().id, Label(1));
}

TEST(Layout, MainWindowStacksButtonsAsPlacedWithLabelsBeneath) {
  const std::vector<Control> controls = DesignControls(WindowId::Form2);
  const std::vector<int> top = {37, 36, 28, 27, 19, 18, 35, 34};
  for (std::size_t i = 0; i < top.size(); ++i) EXPECT_EQ(controls[i].id, Command(top[i]));
  EXPECT_EQ(controls[36].id, Combo1);
  EXPECT_EQ(controls[35].id, Command(2));
  EXPECT_EQ(controls[37].id.kind, ControlKind::Label);
  EXPECT_EQ(controls.size(), 40u);
}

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

TEST(Layout, WindowsHaveTheirFixedPlacesSizesAndBorders) {
  const WindowDesign chars = DesignOf(WindowId::form1);
  EXPECT_EQ(chars.caption, u"Orrindel");
  EXPECT_EQ(chars.clientWidth, 10020.0f);
  EXPECT_EQ(chars.clientHeight, 2745.0f);
  EXPECT_EQ(chars.screenLeft, 2055.0f);
  EXPECT_EQ(chars.border, Border::Sizable);
  const WindowDesign main = DesignOf(WindowId::Form2);
  EXPECT_EQ(main.caption, u"Venmora“Talvessa”软件系列");
  EXPECT_EQ(main.clientHeight, 3930.0f);
  EXPECT_EQ(main.screenTop, 2325.0f);
  EXPECT_EQ(main.border, Border::FixedSingle);
  EXPECT_FALSE(main.minButton || main.maxButton);
}

}  // namespace
}  // namespace wubi
