/*
 * Encodes UTF-16 text as UTF-8 one code unit at a time, writing one, two or three bytes depending
 * on the unit's value.
 */
#include "tests/support/utf8.h"

namespace wubi::testing {

std::string Utf8(std::u16string_view text) {
  std::string out;
  for (char16_t unit : text) {
    const auto c = static_cast<unsigned>(unit);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace wubi::testing
