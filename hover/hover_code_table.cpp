/*
 * Maps a character position to its entry list by choosing one of the three data arrays by range,
 * then indexing into it from that range's first position.
 */
#include "hover/hover_code_entry.h"

#include "hover/hover_code_data.h"

namespace wubi {

std::span<const HoverCodeEntry> HoverCodesAt(int position) {
  // Each array starts at its range's first position. For example, position 12 falls in 10..29 and
  // reads kHoverCodes10To29[12 - 10], which is slot 2.
  if (position >= 1 && position <= 9) return data::kHoverCodes1To9[position - 1];
  if (position >= 10 && position <= 29) return data::kHoverCodes10To29[position - 10];
  if (position >= 30 && position <= 103) return data::kHoverCodes30To103[position - 30];
  // Zero, negative positions and positions from 104 onward all yield an empty span.
  return {};
}

}  // namespace wubi
