#pragma once

// The built-in syllable pages, one array of rows per grid position, split
// the way the grid is: positions 2-9, 10-19 and 20-37.

#include <span>

#include "pages/syllable_page.h"

namespace wubi::data {

extern const std::span<const SyllablePage> kSyllablePages2To9[8];     // index: position - 2
extern const std::span<const SyllablePage> kSyllablePages10To19[10];  // index: position - 10
extern const std::span<const SyllablePage> kSyllablePages20To37[18];  // index: position - 20

}  // namespace wubi::data
