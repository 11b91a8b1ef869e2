#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// Column layout of a list kept in the application profile as texts of numbers, each followed by
// ";": the widths in creation order and the display order (the column shown at each position).
// The widths up to the first empty field, each read as an integer.
std::vector<int> ParseColumnWidths(std::string_view text);

// The display order of `count` columns from the first `count` numbers of `text` (a missing one
// counts as 0). An empty text gives an empty order: keep the creation order. A number out of
// range or repeated is replaced by the lowest column not yet placed, so the result is always a
// complete order and a broken profile cannot hide or double a column.
std::vector<int> ParseColumnOrder(std::string_view text, int count);

// Every number printed "%d;".
std::string FormatColumnNumbers(const std::vector<int>& numbers);

}  // namespace kalmora
