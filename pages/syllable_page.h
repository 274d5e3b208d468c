#pragma once

#include <span>
#include <string_view>

namespace wubi {

// One syllable's page: the characters that page fill lays out on the
// character window's buttons, the first on Command1.
struct SyllablePage {
  int gridPosition;                // the Form2 grid button (2..37) that owns the row
  std::u16string_view syllable;    // exactly as the letter table writes it on the grid
  std::u16string_view characters;  // one UTF-16 unit per character button
};

constexpr int kFirstGridPosition = 2;
constexpr int kLastGridPosition = 37;

// The rows of one grid position, in the order page fill tries them
// (letter-table order). Empty outside 2..37.
std::span<const SyllablePage> SyllablePagesAt(int gridPosition);

}  // namespace wubi
