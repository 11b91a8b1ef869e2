#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kalmora {

void AppendUtf8(std::string& out, char32_t cp);
// Decodes the character at `i` and moves `i` past it. A malformed sequence gives false, its first
// byte in `cp`, and moves `i` by one byte.
bool DecodeUtf8(std::string_view s, std::size_t& i, char32_t& cp);

}  // namespace kalmora
