#include "common/FensterPosition.h"

#include <algorithm>
#include <charconv>

#include "common/Numbers.h"

namespace kalmora {

namespace {
// One "%d": white space skipped, optional sign, at least one digit.
bool ScanInt(std::string_view& rest, int& value) {
  size_t i = 0;
  while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t' || rest[i] == '\n' || rest[i] == '\r')) ++i;
  size_t start = i;
  if (i < rest.size() && rest[i] == '+') start = ++i;
  const auto [end, ec] = std::from_chars(rest.data() + start, rest.data() + rest.size(), value);
  if (ec != std::errc()) return false;
  rest.remove_prefix(static_cast<size_t>(end - rest.data()));
  return true;
}
}  // namespace

std::optional<FensterPosition> LeseFensterPosition(std::string_view text) {
  int v[6];
  for (int k = 0; k < 6; ++k) {
    if (k > 0) {
      if (text.empty() || text.front() != ',') return std::nullopt;
      text.remove_prefix(1);
    }
    if (!ScanInt(text, v[k])) return std::nullopt;
  }
  if (v[3] <= 0) return std::nullopt;
  return FensterPosition{v[0], v[1], v[2], v[3], v[4], v[5]};
}

std::string FormatiereFensterPosition(const FensterPosition& p) {
  using kalmora::FormatInt;
  return FormatInt(p.bildschirmBreite) + "," + FormatInt(p.links) + "," + FormatInt(p.oben) + "," +
         FormatInt(p.breite) + "," + FormatInt(p.hoehe) + "," + FormatInt(p.zustand);
}

FensterPosition KlemmeFensterPosition(FensterPosition pos, const BildschirmFlaeche& v) {
  const int maxLinks = v.breite - 50;
  const int maxOben = v.hoehe - 50;
  const int minLinks = v.links + 50 - pos.breite;
  const int minOben = v.oben + 50 - pos.hoehe;
  pos.links = std::max(std::min(pos.links, maxLinks), minLinks);
  pos.oben = std::max(std::min(pos.oben, maxOben), minOben);
  return pos;
}

}  // namespace kalmora
