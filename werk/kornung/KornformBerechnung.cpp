#include "werk/kornung/KornformBerechnung.h"

#include "common/Fields.h"
#include "common/Numbers.h"

namespace kalmora {

namespace {

constexpr std::array<std::string_view, kKornformZeilen> kFraktionen = {
    "4,0-5,6", "5,6-8,0",  "8,0-11,2",  "11,2-16,0", "16,0-22,4", "22,4-31,5", "31,5-45,0", "45,0-63,0",
    "4,0-8,0", "8,0-16,0", "16,0-31,5", "5,6-11,2",  "11,2-22,4", "22,4-45,0", ""};

// Total and both shares of a row whose two masses are given; the shares add up to 100.
void Anteile(KornformZeile& z) {
  const double schlecht = ParseNumber(z.schlecht);
  z.summe = FormatFixed(schlecht + ParseNumber(z.gut), 1);
  const double summe = ParseNumber(z.summe);
  if (summe > 0.01) {
    z.anteilSchlecht = FormatFixed(schlecht * 100.0 / summe, 0);
    z.anteilGut = FormatFixed(100.0 - ParseNumber(z.anteilSchlecht), 0);
  }
}

}  // namespace

std::string_view KornformFraktion(int zeile) {
  return zeile >= 0 && zeile < kKornformZeilen ? kFraktionen[static_cast<std::size_t>(zeile)] : std::string_view();
}

void BerechneKornform(KornformBlatt& blatt) {
  double summeSchlecht = 0.0;
  double summeGut = 0.0;
  for (KornformZeile& z : blatt.zeilen) {
    z.schlecht = FormatScaledNumber(z.schlecht, 1, 1.0);
    z.gut = FormatScaledNumber(z.gut, 1, 1.0);
    z.summe.clear();
    z.anteilSchlecht.clear();
    z.anteilGut.clear();
    if (!z.schlecht.empty() && !z.gut.empty()) Anteile(z);
    if (!z.schlecht.empty()) summeSchlecht += ParseNumber(z.schlecht);
    if (!z.gut.empty()) summeGut += ParseNumber(z.gut);
  }
  KornformZeile& g = blatt.gesamt;
  g = KornformZeile{};
  // A column of 1 g or less is no measurement; but a real sample without poorly shaped
  // particles has the shape index 0.
  if (summeSchlecht > 1.0 || summeGut > 1.0) g.schlecht = FormatFixed(summeSchlecht, 1);
  if (summeGut > 1.0) g.gut = FormatFixed(summeGut, 1);
  if (!g.schlecht.empty() && !g.gut.empty()) Anteile(g);
}

std::string PackeKornform(const KornformBlatt& blatt) {
  std::string roh;
  for (const KornformZeile& z : blatt.zeilen) roh += z.schlecht + "|" + z.gut + "|";
  return roh;
}

KornformBlatt LeseKornform(std::string_view rohdaten) {
  KornformBlatt blatt;
  for (int r = 0; r < kKornformZeilen; ++r) {
    KornformZeile& z = blatt.zeilen[static_cast<std::size_t>(r)];
    z.schlecht = GetField(rohdaten, '|', 2 * r);
    z.gut = GetField(rohdaten, '|', 2 * r + 1);
  }
  return blatt;
}

}  // namespace kalmora
