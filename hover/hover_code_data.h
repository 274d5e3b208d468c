#pragma once

// The built-in hover codes, one array of entries per character position,
// split into positions 1-9, 10-29 and 30-103.

#include <span>

#include "hover/hover_code_entry.h"

namespace wubi::data {

extern const std::span<const HoverCodeEntry> kHoverCodes1To9[9];      // index: position - 1
extern const std::span<const HoverCodeEntry> kHoverCodes10To29[20];   // index: position - 10
extern const std::span<const HoverCodeEntry> kHoverCodes30To103[74];  // index: position - 30

}  // namespace wubi::data
