#include "common/MonthList.h"

#include <ctime>

#include "common/Numbers.h"

namespace kalmora {

std::vector<std::string> MonthListTexts(int currentYear) {
  std::vector<std::string> texts;
  texts.reserve(49);
  texts.emplace_back();
  for (int year = currentYear; year > currentYear - 4; --year) {
    for (int month = 12; month >= 1; --month)
      texts.push_back((month < 10 ? "0" : "") + FormatInt(month) + "." + FormatInt(year));
  }
  return texts;
}

int CurrentLocalYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

}  // namespace kalmora
