#include "werk/kornung/KornformBerechnung.h"

#include <optional>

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
  bool mitSchlecht = false;
  bool mitGut = false;
  bool keineZahl = false;
  for (KornformZeile& z : blatt.zeilen) {
    z.schlecht = FormatTypedNumber(z.schlecht, 1);
    z.gut = FormatTypedNumber(z.gut, 1);
    z.summe.clear();
    z.anteilSchlecht.clear();
    z.anteilGut.clear();
    const std::optional<double> schlecht = ReadTypedNumber(z.schlecht);
    const std::optional<double> gut = ReadTypedNumber(z.gut);
    keineZahl = keineZahl || IsNotANumber(z.schlecht) || IsNotANumber(z.gut);
    if (schlecht && gut) Anteile(z);
    if (schlecht) {
      summeSchlecht += *schlecht;
      mitSchlecht = true;
    }
    if (gut) {
      summeGut += *gut;
      mitGut = true;
    }
  }
  KornformZeile& g = blatt.gesamt;
  g = KornformZeile{};
  // The totals depend on every row: a text that is not a number leaves them empty.
  if (keineZahl) return;
  // A column nobody filled is not measured, and a column of 1 g or less is no measurement; but a
  // sample with the poorly shaped mass typed as 0 has the shape index 0.
  if (mitSchlecht && (summeSchlecht > 1.0 || summeGut > 1.0)) g.schlecht = FormatFixed(summeSchlecht, 1);
  if (mitGut && summeGut > 1.0) g.gut = FormatFixed(summeGut, 1);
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
