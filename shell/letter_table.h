#pragma once

#include <span>
#include <string_view>

namespace wubi {

// The syllables of one initial letter, in grid order: the i-th syllable
// goes on Form2's grid button Command(i + 1).
struct LetterRow {
  std::u16string_view letter;
  std::span<const std::u16string_view> syllables;
};

// The 23 letters that have syllables, "A" to "Z" without "I", "U" and "V",
// in the order Combo1_Click compares them.
extern const std::span<const LetterRow> LetterTable;

}  // namespace wubi
