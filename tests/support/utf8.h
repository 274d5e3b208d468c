#pragma once

#include <string>
#include <string_view>

namespace wubi::testing {

// For readable failure messages of UTF-16 strings.
std::string Utf8(std::u16string_view text);

}  // namespace wubi::testing
