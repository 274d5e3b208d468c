/*
 * Holds the design values both windows are built from, all in twips. DesignOf gives a window's
 * caption, client size, screen place, border and colour. DesignControls lists its controls from
 * the top of the stacking order down; the window widget walks that list in reverse, so
 * later-created widgets lie above. A grid button's place follows from its number alone through the
 * four grid rules.
 */
#include "shell/layout.h"

#include <string>

namespace wubi {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kMainBack{255, 224, 192};
constexpr Rgb kNoteBack{192, 255, 192};

const Font kKai12{u"楷体_GB2312", 12.0f};
const Font kKai10_5{u"楷体_GB2312", 10.5f};
const Font kTitleFont{u"宋体", 21.75f, 700};
const Font kLinkFont{u"宋体", 9.0f, 400, true};

// Fills only the id, place and size. Every other property keeps the Control default, so callers
// set colours, font, caption and tab index afterwards.
Control Make(ControlId id, float left, float top, float width, float height) {
  Control c;
  c.id = id;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  return c;
}

// Tab order of the main window's grid buttons: the order in which they were
// placed on the form, which differs from their numbering.
int GridButtonTabIndex(int n) {
  // A button's tab index is 3 plus its position here, leaving 0, 1 and 2 to the title, link and
  // letter box. Button 10, at position 17, gets 20. A number not listed gets -1.
  static constexpr int kOrder[] = {2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14,
                                   15, 16, 20, 21, 22, 10, 17, 23, 24, 25, 26, 29,
                                   30, 31, 32, 33, 34, 35, 18, 19, 27, 28, 36, 37};
  for (int i = 0; i < static_cast<int>(std::size(kOrder)); ++i) {
    if (kOrder[i] == n) return 3 + i;
  }
  return -1;
}

std::vector<Control> CharacterWindowControls() {
  std::vector<Control> controls;

  Control code = Make(Text1, 3360, 360, 975, 320);
  code.backColor = Rgb{255, 255, 128};
  code.visible = false;
  code.text = u"Text1";
  code.mousePointer = kArrowPointer;
  code.tabIndex = 32;
  controls.push_back(code);

  Control back = Make(Command(117), 9120, 2160, 735, 375);
  back.caption = u"返回";
  back.backColor = Rgb{255, 192, 128};
  back.font = kKai12;
  back.alignment = Alignment::Center;
  back.tabIndex = 117;
  controls.push_back(back);

  // Higher-numbered buttons lie on top where neighbours overlap.
  for (int n = 116; n >= 1; --n) {
    // Buttons are 495 wide on a 480 step and 375 high on a 360 step, so neighbours overlap by 15
    // twips each way.
    Control button = Make(Command(n), CharacterButtonLeft(n), CharacterButtonTop(n), 495, 375);
    button.backColor = kWhite;
    button.alignment = Alignment::Center;
    button.mousePointer = n == 1 ? kCrossPointer : kDefaultPointer;
    // Buttons 1 to 32 take 0 to 31 and buttons 33 to 116 keep their numbers. That leaves 32 for
    // the code box, while 117 and 118 go to Back and the tip.
    button.tabIndex = n <= 32 ? n - 1 : n;
    controls.push_back(button);
  }

  Control tip = Make(Label(1), 120, 2400, 6255, 255);
  tip.caption = u"提示：将鼠标指针移到要查的字上，就会立刻在黄框内显示其编码。";
  tip.backColor = kNoteBack;
  tip.foreColor = Rgb{128, 0, 0};
  tip.font = kKai10_5;
  tip.tabIndex = 118;
  controls.push_back(tip);
  return controls;
}

std::vector<Control> MainWindowControls() {
  std::vector<Control> controls;

  // Stacking order of the grid buttons and the letter box, from the top.
  std::vector<int> stack = {37, 36, 28, 27, 19, 18};
  for (int n = 35; n >= 29; --n) stack.push_back(n);
  for (int n = 26; n >= 23; --n) stack.push_back(n);
  stack.insert(stack.end(), {17, 10, 22, 21, 20});
  for (int n = 16; n >= 11; --n) stack.push_back(n);
  for (int n = 9; n >= 2; --n) stack.push_back(n);

  for (int n : stack) {
    // Buttons are 660 wide on a 600 step, so side neighbours overlap by 60 twips and the stack
    // decides which one lies on top.
    Control button = Make(Command(n), GridButtonLeft(n), GridButtonTop(n), 660, 375);
    button.backColor = kWhite;
    button.alignment = Alignment::Center;
    button.tabIndex = GridButtonTabIndex(n);
    controls.push_back(button);
  }

  // Pushed after every grid button, so the letter box lies beneath them all.
  Control letters = Make(Combo1, 2400, 1320, 1455, 300);
  letters.tabIndex = 2;
  controls.push_back(letters);

  // Labels are drawn on the window background, beneath everything else.
  Control title = Make(Label(1), 960, 240, 4455, 495);
  title.caption = u"Orrindel";
  title.backColor = kMainBack;
  title.foreColor = Rgb{255, 0, 0};
  title.font = kTitleFont;
  title.alignment = Alignment::Center;
  title.tabIndex = 0;
  controls.push_back(title);

  Control link = Make(Label(2), 1680, 960, 3015, 255);
  link.caption = std::u16string(u"Venmora软件网址：") + std::u16string(kMakerHost);
  link.backColor = kMainBack;
  link.foreColor = Rgb{0, 0, 255};
  link.font = kLinkFont;
  link.mousePointer = kCustomPointer;
  link.tabIndex = 1;
  controls.push_back(link);

  Control note = Make(Label(3), 360, 3360, 5775, 255);
  note.caption = u"说明：用五笔输入汉字时，启动本软件，遇到难字可即查即用。";
  note.backColor = kNoteBack;
  note.foreColor = Rgb{192, 0, 0};
  note.font = kKai10_5;
  note.tabIndex = 39;
  controls.push_back(note);
  return controls;
}

}  // namespace

// Twenty buttons to a row. Button 21 starts row two at left 120, top 480; button 116 lands at left
// 7320, top 1920.
float CharacterButtonLeft(int n) { return 120.0f + 480.0f * static_cast<float>((n - 1) % 20); }
float CharacterButtonTop(int n) { return 120.0f + 360.0f * static_cast<float>((n - 1) / 20); }
// Nine buttons to a row, counted from Command2. Button 37 gives 35 % 9 = 8 and 35 / 9 = 3, so left
// 5280, top 2880, in the last of four rows.
float GridButtonLeft(int n) { return 480.0f + 600.0f * static_cast<float>((n - 2) % 9); }
float GridButtonTop(int n) { return 1800.0f + 360.0f * static_cast<float>((n - 2) / 9); }

WindowDesign DesignOf(WindowId window) {
  WindowDesign design;
  // Any window other than form1 gets the main window's design.
  if (window == WindowId::form1) {
    design.caption = u"Orrindel";
    design.clientWidth = 10020;
    design.clientHeight = 2745;
    design.screenLeft = 2055;
    design.screenTop = 3345;
    design.border = Border::Sizable;
    design.minButton = design.maxButton = true;
  } else {
    design.caption = u"Venmora“Talvessa”软件系列";
    design.clientWidth = 6390;
    design.clientHeight = 3930;
    design.screenLeft = 2040;
    design.screenTop = 2325;
    // FixedSingle makes the window widget fix the window at this client size.
    design.border = Border::FixedSingle;
    design.minButton = design.maxButton = false;
    design.backColor = kMainBack;
  }
  return design;
}

std::vector<Control> DesignControls(WindowId window) {
  return window == WindowId::form1 ? CharacterWindowControls() : MainWindowControls();
}

}  // namespace wubi
