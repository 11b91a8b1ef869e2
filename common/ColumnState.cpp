/*
 * Reads and writes the ";"-separated number texts of a list's column layout, repairing a stored
 * display order into a full permutation of the columns.
 */
#include "common/ColumnState.h"

#include "common/Fields.h"
#include "common/Numbers.h"

namespace kalmora {

std::vector<int> ParseColumnWidths(std::string_view text) {
  std::vector<int> widths;
  for (int i = 0;; ++i) {
    const std::string field = GetField(text, ';', i);
    // An empty field ends the widths, so "20;;150" gives only {20}.
    if (field.empty()) break;
    widths.push_back(ParseInt(field));
  }
  return widths;
}

std::vector<int> ParseColumnOrder(std::string_view text, int count) {
  if (text.empty() || count <= 0) return {};
  std::vector<int> order(static_cast<size_t>(count), -1);
  std::vector<bool> placed(static_cast<size_t>(count), false);
  for (int i = 0; i < count; ++i) {
    const int column = ParseInt(GetField(text, ';', i));
    if (column >= 0 && column < count && !placed[static_cast<size_t>(column)]) {
      order[static_cast<size_t>(i)] = column;
      placed[static_cast<size_t>(column)] = true;
    }
  }
  // Each slot left at -1 takes the lowest column not yet placed: "2;2;2;" for 3 columns gives
  // {2,-1,-1}, then {2,0,1}.
  int next = 0;
  for (int& column : order) {
    if (column >= 0) continue;
    while (placed[static_cast<size_t>(next)]) ++next;
    column = next;
    placed[static_cast<size_t>(next)] = true;
  }
  return order;
}

std::string FormatColumnNumbers(const std::vector<int>& numbers) {
  std::string text;
  // Each number ends with ";", the form ParseColumnWidths reads back.
  for (const int n : numbers) text += FormatInt(n) + ";";
  return text;
}

}  // namespace kalmora
