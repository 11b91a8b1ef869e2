#include "werk/kornung/PlattigkeitBerechnung.h"

#include <optional>

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Numbers.h"
#include "common/Wertebereich.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/kornung/GeoSatz.h"

namespace kalmora {

namespace {

struct Klasse {
  std::string_view klasse, schlitz;
};
constexpr std::array<Klasse, kPlattigkeitZeilen> kKlassen = {{{"63/80", "40"},
                                                              {"50/63", "31,5"},
                                                              {"40/50", "25"},
                                                              {"31,5/40", "20"},
                                                              {"25/31,5", "16"},
                                                              {"20/25", "12,5"},
                                                              {"16/20", "10"},
                                                              {"12,5/16", "8"},
                                                              {"10/12,5", "6,3"},
                                                              {"8/10", "5"},
                                                              {"6,3/8", "4"},
                                                              {"5/6,3", "3,15"},
                                                              {"4/5", "2,5"},
                                                              {"3,15/4", "2,0"},
                                                              {"2,5/3,15", "1,6"},
                                                              {"2,0/2,5", "1,25"},
                                                              {"1,6/2,0", "1,0"},
                                                              {"1,25/1,6", "0,8"}}};

// The raw-data field of row `zeile`'s R (m: true for its passing mass); the last five rows
// were added after the first thirteen.
int Feld(int zeile, bool m) {
  if (zeile < 13) return zeile + (m ? 13 : 0);
  return 26 + (zeile - 13) + (m ? 5 : 0);
}

}  // namespace

std::string_view PlattigkeitKlasse(int zeile) { return kKlassen.at(static_cast<std::size_t>(zeile)).klasse; }
std::string_view PlattigkeitSchlitz(int zeile) { return kKlassen.at(static_cast<std::size_t>(zeile)).schlitz; }

void BerechnePlattigkeit(PlattigkeitBlatt& blatt) {
  blatt.m1.clear();
  blatt.m2.clear();
  blatt.fi.clear();
  blatt.fiUnmoeglich.clear();
  double summeR = 0.0;
  double summeM = 0.0;
  bool mitM = false;
  bool offen = false;
  // A mass counts as typed and is never rewritten; one below 0 is named. True when it counts.
  const auto masse = [](const std::string& text, std::string_view name, std::string& unmoeglich, double& wert) {
    const std::optional<double> getippt = ReadTypedNumber(text);
    unmoeglich = getippt ? NenneUnmoeglich(bereich::kAbNull, "g", name, text, *getippt) : std::string();
    wert = unmoeglich.empty() ? getippt.value_or(0.0) : 0.0;
    return getippt.has_value() && unmoeglich.empty();
  };
  for (std::size_t i = 0; i < kKlassen.size(); ++i) {
    const std::string klasse(kKlassen[i].klasse);
    double r = 0.0;
    double m = 0.0;
    const bool mitR = masse(blatt.r[i], "Masse R " + klasse, blatt.rUnmoeglich[i], r);
    bool mitDurchgang = masse(blatt.m[i], "Durchgang m " + klasse, blatt.mUnmoeglich[i], m);
    // What passes the bar sieve is part of the class: FL above 100 % is a mix-up of the two.
    if (mitR && mitDurchgang && m > r) {
      blatt.mUnmoeglich[i] =
          "Durchgang m " + klasse + " „" + blatt.m[i] + "“ größer als die Masse R „" + blatt.r[i] + "“";
      mitDurchgang = false;
    }
    offen = offen || IsNotANumber(blatt.r[i]) || IsNotANumber(blatt.m[i]) || !blatt.rUnmoeglich[i].empty() ||
            !blatt.mUnmoeglich[i].empty();
    blatt.fl[i] = mitR && mitDurchgang && r > 0.001 ? FormatFixed(m * (100.0 / r), 1) : "";
    if (mitR) summeR += r;
    if (mitDurchgang) {
      summeM += m;
      mitM = true;
    }
  }
  // The totals depend on every row: a text that is not a number, or an impossible mass, leaves
  // them empty.
  if (offen) return;
  if (summeR > 0.0) blatt.m1 = FormatFixed(summeR, 1);
  // A bar-sieve column nobody filled is not measured; a typed 0 is a sample without flaky grains.
  if (mitM) blatt.m2 = FormatFixed(summeM, 1);
  if (summeR > 0.0 && mitM) {
    const double fi = 100.0 / summeR * summeM;
    blatt.fi = FormatFixed(fi, 0);
    // Passing masses of classes without R(i) count in M2 only and can push FI above 100.
    blatt.fiUnmoeglich = GeoUnmoeglich(GeoPruefNummer(HubKnopf::Plattigkeit), "FI", blatt.fi, fi);
    if (!blatt.fiUnmoeglich.empty()) blatt.fi.clear();
  }
}

std::string PackePlattigkeit(const PlattigkeitBlatt& blatt) {
  std::array<std::string, 2 * kPlattigkeitZeilen> felder;
  for (int i = 0; i < kPlattigkeitZeilen; ++i) {
    felder[static_cast<std::size_t>(Feld(i, false))] = MaskiereText(blatt.r[static_cast<std::size_t>(i)]);
    felder[static_cast<std::size_t>(Feld(i, true))] = MaskiereText(blatt.m[static_cast<std::size_t>(i)]);
  }
  std::string roh;
  for (const std::string& f : felder) roh += f + "|";
  return roh;
}

PlattigkeitBlatt LesePlattigkeit(std::string_view rohdaten) {
  PlattigkeitBlatt blatt;
  for (int i = 0; i < kPlattigkeitZeilen; ++i) {
    blatt.r[static_cast<std::size_t>(i)] = DemaskiereText(GetField(rohdaten, '|', Feld(i, false)));
    blatt.m[static_cast<std::size_t>(i)] = DemaskiereText(GetField(rohdaten, '|', Feld(i, true)));
  }
  return blatt;
}

}  // namespace kalmora
