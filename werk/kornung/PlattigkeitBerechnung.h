#pragma once
#include <array>
#include <string>
#include <string_view>

namespace kalmora {

// The flakiness index: per grain class the mass R(i) and the mass m(i) passing its bar sieve;
// FL(i) = m(i) / R(i) x 100 and FI = M2 / M1 x 100 over all classes.
inline constexpr int kPlattigkeitZeilen = 18;
// Grain class d/D and bar-sieve slot of each row.
std::string_view PlattigkeitKlasse(int zeile);
std::string_view PlattigkeitSchlitz(int zeile);

struct PlattigkeitBlatt {
  std::array<std::string, kPlattigkeitZeilen> r, m;  // typed [g]
  std::array<std::string, kPlattigkeitZeilen> fl;    // computed [%]
  std::string m1, m2, fi;
};

void BerechnePlattigkeit(PlattigkeitBlatt& blatt);
// R of rows 0-12, m of rows 0-12, R of rows 13-17, m of rows 13-17, each followed by "|".
std::string PackePlattigkeit(const PlattigkeitBlatt& blatt);
PlattigkeitBlatt LesePlattigkeit(std::string_view rohdaten);

}  // namespace kalmora
