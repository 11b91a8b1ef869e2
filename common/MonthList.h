#pragma once
#include <string>
#include <vector>

namespace kalmora {

// Entries of the test-month combo box.
// An empty entry, then "%02d.%d" (month, year) for the months 12 down to 1 of `currentYear` and of
// the three years before it, newest first: 49 entries.
std::vector<std::string> MonthListTexts(int currentYear);

// The year of the local date today.
int CurrentLocalYear();

}  // namespace kalmora
