/*
 * Reads and writes the six-number window position string and fits a restored window into a
 * screen's free area. LeseFensterPosition parses comma-separated integers with a small %d scanner,
 * and FormatiereFensterPosition writes them back in the same order. PasseInFlaeche clamps the size
 * first and the place second, so the place clamp works with the final size.
 */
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
  // std::from_chars accepts a "-" but not a "+", so a leading plus is skipped by hand.
  if (i < rest.size() && rest[i] == '+') start = ++i;
  const auto [end, ec] = std::from_chars(rest.data() + start, rest.data() + rest.size(), value);
  if (ec != std::errc()) return false;
  // Only the characters that were read are removed; anything after the sixth number, such as "
  // rest", is never checked.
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
  // Only the width must be above 0; a height of 0 is accepted.
  if (v[3] <= 0) return std::nullopt;
  return FensterPosition{v[0], v[1], v[2], v[3], v[4], v[5]};
}

std::string FormatiereFensterPosition(const FensterPosition& p) {
  using kalmora::FormatInt;
  return FormatInt(p.bildschirmBreite) + "," + FormatInt(p.links) + "," + FormatInt(p.oben) + "," +
         FormatInt(p.breite) + "," + FormatInt(p.hoehe) + "," + FormatInt(p.zustand);
}

Fensterflaeche PasseInFlaeche(Fensterflaeche f, const Fensterrahmen& r, const Fensterflaeche& frei) {
  const int randBreite = r.links + r.rechts;
  const int randHoehe = r.oben + r.unten;
  // The width is at most the free width minus both frame sides and at least 1: a width of 1600 on
  // a 1280 area with a frame of 8 and 8 becomes 1264.
  f.breite = std::max(1, std::min(f.breite, frei.breite - randBreite));
  f.hoehe = std::max(1, std::min(f.hoehe, frei.hoehe - randHoehe));
  // The top left corner wins where the area is too small even for the frame.
  f.links = std::max(std::min(f.links, frei.links + frei.breite - r.rechts - f.breite), frei.links + r.links);
  f.oben = std::max(std::min(f.oben, frei.oben + frei.hoehe - r.unten - f.hoehe), frei.oben + r.oben);
  return f;
}

}  // namespace kalmora
