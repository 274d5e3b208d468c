/*
 * Maps a grid position to its rows by picking one of three data arrays by range and subtracting
 * that array's first position.
 */
#include "pages/syllable_page.h"

#include "pages/syllable_page_data.h"

namespace wubi {

std::span<const SyllablePage> SyllablePagesAt(int gridPosition) {
  // For example, position 12 fails this range, then reads kSyllablePages10To19[2]; a position
  // outside 2..37, such as 0 or 38, falls through to the empty span.
  if (gridPosition >= 2 && gridPosition <= 9) return data::kSyllablePages2To9[gridPosition - 2];
  if (gridPosition >= 10 && gridPosition <= 19) return data::kSyllablePages10To19[gridPosition - 10];
  if (gridPosition >= 20 && gridPosition <= 37) return data::kSyllablePages20To37[gridPosition - 20];
  return {};
}

}  // namespace wubi
