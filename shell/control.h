#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/ids.h"

namespace wubi {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Font {
  std::u16string face = u"宋体";
  float points = 9.0f;
  int weight = 400;  // 700 is bold
  bool underline = false;
  int charset = 134;  // GB2312
  friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment : std::uint8_t { Left, Center };

// Every property a control carries. Places and sizes are single-precision
// twips in the window's client area.
struct Control {
  ControlId id;
  float left = 0, top = 0, width = 0, height = 0;
  std::u16string caption;             // buttons and labels
  std::u16string text;                // text box and the combo box's text field
  std::vector<std::u16string> items;  // combo box list
  bool visible = true;
  int mousePointer = kDefaultPointer;
  std::optional<Rgb> backColor;  // empty: the system's colour for the kind
  std::optional<Rgb> foreColor;  // empty: the system's text colour
  Font font;
  Alignment alignment = Alignment::Left;
  int tabIndex = 0;
};

enum class Border : std::uint8_t { FixedSingle, Sizable };

// The design of a window itself.
struct WindowDesign {
  std::u16string caption;
  float clientWidth = 0, clientHeight = 0;  // twips
  float screenLeft = 0, screenTop = 0;      // twips, the client area's top-left corner
  Border border = Border::Sizable;
  bool minButton = true, maxButton = true;
  std::optional<Rgb> backColor;  // empty: the system's button-face colour
  Font font;
};

}  // namespace wubi
