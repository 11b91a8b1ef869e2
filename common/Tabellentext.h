#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// A copied block of a spreadsheet: rows at the line breaks (CR LF, CR or LF; the break after the
// last row ends it and makes no empty row), cells at the tabs.
std::vector<std::vector<std::string>> TabellenZellen(std::string_view text);

}  // namespace kalmora
