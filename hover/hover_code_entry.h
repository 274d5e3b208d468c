#pragma once

#include <span>
#include <string_view>

namespace wubi {

// One entry of a character position's list: the character as it stands on
// a button, and its Wubi 86 code (one to four capital letters).
struct HoverCodeEntry {
  std::u16string_view character;
  std::u16string_view code;
};

constexpr int kFirstCharacterPosition = 1;
constexpr int kLastCharacterPosition = 103;

// The entries of one character position, in search order. Codes stay per
// position: the same character may carry different codes at different
// positions. Empty outside 1..103.
std::span<const HoverCodeEntry> HoverCodesAt(int position);

}  // namespace wubi
