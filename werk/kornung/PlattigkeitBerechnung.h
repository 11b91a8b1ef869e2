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
  // What is impossible (German, "" when nothing is): about each R(i) and m(i), a mass below 0 or
  // more passing the bar sieve than the class holds, and about FI, which m(i) of classes without
  // R(i) can push above what the test can give.
  std::array<std::string, kPlattigkeitZeilen> rUnmoeglich, mUnmoeglich;
  std::string fiUnmoeglich;
};

// Computes FL(i), M1, M2 and FI from the masses as typed (never rewritten); only the results are
// rounded, once. With a mass that is not a number or is impossible, the totals and FI stay empty,
// as does FI outside its range.
void BerechnePlattigkeit(PlattigkeitBlatt& blatt);
// R of rows 0-12, m of rows 0-12, R of rows 13-17, m of rows 13-17, each followed by "|"; each
// text as typed, escaped (MaskiereText) where it holds a separator.
std::string PackePlattigkeit(const PlattigkeitBlatt& blatt);
PlattigkeitBlatt LesePlattigkeit(std::string_view rohdaten);

}  // namespace kalmora
