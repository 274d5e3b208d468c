#pragma once

#include <string_view>

#include "pages/syllable_page.h"

namespace wubi::bench {

// The characters of a syllable's page as the tables hold them; empty when
// the grid position has no such syllable.
inline std::u16string_view PageOf(int gridPosition, std::u16string_view syllable) {
  for (const SyllablePage& page : SyllablePagesAt(gridPosition)) {
    if (page.syllable == syllable) return page.characters;
  }
  return {};
}

}  // namespace wubi::bench
