#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "common/TextFile.h"

namespace kalmora {

// Key-value text files: one "KEY=VALUE" per line, split at the first "=". Each record format
// (plant, lab number, material, report) builds its own reader from these pieces, because their
// blocks nest differently.
using KeyValueMap = std::map<std::string, std::string>;

// One line of a key-value file. False for a comment (first character ";") and for a line
// without "="; otherwise trailing white space is cut and the line split at its first "=".
// The key is taken as it stands (no trimming at its start, no case folding).
bool SplitKeyValueLine(std::string_view line, std::string& key, std::string& value);

// A line that opens or closes the named block: it begins with name + "_START" / name + "_STOPP".
bool IsBlockStart(std::string_view line, std::string_view name);
bool IsBlockStop(std::string_view line, std::string_view name);

struct KeyValueReadOptions {
  bool keepEmptyValues = true;  // false: a line with an empty value is skipped
};

// Every entry line of `text` into `map`; a later key wins. The map is not emptied first.
void ParseKeyValueText(std::string_view text, KeyValueMap& map, const KeyValueReadOptions& options = {});

// "KEY=VALUE\n" for every entry whose value is not empty, in map order; a line break inside a
// value is written as "{{CR}}", so no value can end its line early or add a key.
std::string FormatKeyValueLines(const KeyValueMap& map);
// FormatKeyValueLines followed by the two closing line breaks of a record file.
std::string FormatKeyValueFile(const KeyValueMap& map);

// Value of `key`, or `fallback` when the key is missing (the map is not changed).
std::string ValueOr(const KeyValueMap& map, const std::string& key, std::string_view fallback = {});

}  // namespace kalmora
