#pragma once

#include <string_view>
#include <vector>

#include "shell/control.h"

namespace wubi {

// The maker's web address (host only) and its bare host as the label shows it.
inline constexpr std::string_view kMakerAddress = "http://venmora.example";
inline constexpr std::u16string_view kMakerHost = u"venmora.example";

// Design values of a window, as it looks when loaded.
WindowDesign DesignOf(WindowId window);

// Design values of a window's controls, in stacking order from the top.
std::vector<Control> DesignControls(WindowId window);

// Grid rules: where a button of each grid stands.
float CharacterButtonLeft(int n);  // form1's Command1..Command116
float CharacterButtonTop(int n);
float GridButtonLeft(int n);  // Form2's Command2..Command37
float GridButtonTop(int n);

}  // namespace wubi
