#include "werk/kornung/KornformBerechnung.h"

#include <optional>

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Numbers.h"
#include "common/Wertebereich.h"

namespace kalmora {

namespace {

constexpr std::array<std::string_view, kKornformZeilen> kFraktionen = {
    "4,0-5,6", "5,6-8,0",  "8,0-11,2",  "11,2-16,0", "16,0-22,4", "22,4-31,5", "31,5-45,0", "45,0-63,0",
    "4,0-8,0", "8,0-16,0", "16,0-31,5", "5,6-11,2",  "11,2-22,4", "22,4-45,0", ""};

// Total and both shares of a row from its two masses as they count: the share of the poorly
// shaped particles rounded once, the other the rest to 100 of it, so the two add up to 100.
void Anteile(KornformZeile& z, double schlecht, double gut) {
  const double summe = schlecht + gut;
  z.summe = FormatFixed(summe, 1);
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
  for (std::size_t r = 0; r < blatt.zeilen.size(); ++r) {
    KornformZeile& z = blatt.zeilen[r];
    z.summe.clear();
    z.anteilSchlecht.clear();
    z.anteilGut.clear();
    // A mass below 0 is named and counts as none.
    const auto masse = [&r](const std::string& text, const char* art, std::string& unmoeglich) {
      const std::optional<double> wert = ReadTypedNumber(text);
      unmoeglich =
          wert ? NenneUnmoeglich(bereich::kAbNull, "g",
                                 std::string("Masse ") + art + " " + std::string(KornformFraktion(static_cast<int>(r))),
                                 text, *wert)
               : std::string();
      return unmoeglich.empty() ? wert : std::nullopt;
    };
    const std::optional<double> schlecht = masse(z.schlecht, "schlecht", z.schlechtUnmoeglich);
    const std::optional<double> gut = masse(z.gut, "gut", z.gutUnmoeglich);
    keineZahl = keineZahl || IsNotANumber(z.schlecht) || IsNotANumber(z.gut) || !z.schlechtUnmoeglich.empty() ||
                !z.gutUnmoeglich.empty();
    if (schlecht && gut) Anteile(z, *schlecht, *gut);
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
  // The totals depend on every row: a text that is not a number, or an impossible mass, leaves them
  // empty.
  if (keineZahl) return;
  // A column nobody filled is not measured, and a column of 1 g or less is no measurement; but a
  // sample with the poorly shaped mass typed as 0 has the shape index 0.
  if (mitSchlecht && (summeSchlecht > 1.0 || summeGut > 1.0)) g.schlecht = FormatFixed(summeSchlecht, 1);
  if (mitGut && summeGut > 1.0) g.gut = FormatFixed(summeGut, 1);
  if (!g.schlecht.empty() && !g.gut.empty()) Anteile(g, summeSchlecht, summeGut);
}

std::string PackeKornform(const KornformBlatt& blatt) {
  std::string roh;
  for (const KornformZeile& z : blatt.zeilen) roh += MaskiereText(z.schlecht) + "|" + MaskiereText(z.gut) + "|";
  return roh;
}

KornformBlatt LeseKornform(std::string_view rohdaten) {
  KornformBlatt blatt;
  for (int r = 0; r < kKornformZeilen; ++r) {
    KornformZeile& z = blatt.zeilen[static_cast<std::size_t>(r)];
    z.schlecht = DemaskiereText(GetField(rohdaten, '|', 2 * r));
    z.gut = DemaskiereText(GetField(rohdaten, '|', 2 * r + 1));
  }
  return blatt;
}

}  // namespace kalmora
