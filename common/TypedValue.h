#pragma once
#include <cstddef>
#include <string_view>

namespace kalmora {

// The value of a key-value line as it was typed, for keys that hold typed text: everything after
// the first "=", with only line-end characters cut at its end (a CR that an older writer left
// before the line break is no part of the value). Blanks and tabs at either end stay, where the
// line reader of the record files cuts them. Empty for a line without "=".
inline std::string_view TypedValueOfLine(std::string_view line) {
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {};
  line.remove_prefix(eq + 1);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == '\v' || line.back() == '\f'))
    line.remove_suffix(1);
  return line;
}

}  // namespace kalmora
