#include "common/KeyValueFile.h"

#include "common/Escapes.h"

namespace kalmora {

namespace {
bool IsTrailingSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

bool SplitKeyValueLine(std::string_view line, std::string& key, std::string& value) {
  if (line.empty() || line.front() == ';') return false;
  while (!line.empty() && IsTrailingSpace(line.back())) line.remove_suffix(1);
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key.assign(line.substr(0, eq));
  value.assign(line.substr(eq + 1));
  return true;
}

bool IsBlockStart(std::string_view line, std::string_view name) {
  return line.size() >= name.size() + 6 && line.substr(0, name.size()) == name &&
         line.substr(name.size(), 6) == "_START";
}

bool IsBlockStop(std::string_view line, std::string_view name) {
  return line.size() >= name.size() + 6 && line.substr(0, name.size()) == name &&
         line.substr(name.size(), 6) == "_STOPP";
}

void ParseKeyValueText(std::string_view text, KeyValueMap& map, const KeyValueReadOptions& options) {
  std::string key, value;
  for (const std::string_view line : SplitLineViews(text)) {
    if (!SplitKeyValueLine(line, key, value)) continue;
    if (value.empty() && !options.keepEmptyValues) continue;
    map[key] = value;
  }
}

std::string FormatKeyValueLines(const KeyValueMap& map) {
  std::string out;
  for (const auto& [key, value] : map) {
    if (value.empty()) continue;
    out += key;
    out += '=';
    out += EscapeValueLineBreaks(value);
    out += '\n';
  }
  return out;
}

std::string FormatKeyValueFile(const KeyValueMap& map) { return FormatKeyValueLines(map) + "\n\n"; }

std::string ValueOr(const KeyValueMap& map, const std::string& key, std::string_view fallback) {
  const auto it = map.find(key);
  return it == map.end() ? std::string(fallback) : it->second;
}

}  // namespace kalmora
