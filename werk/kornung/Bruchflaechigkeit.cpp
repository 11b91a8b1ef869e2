#include "werk/kornung/Bruchflaechigkeit.h"

#include <algorithm>
#include <cmath>

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/kornung/GeoSatz.h"

namespace kalmora {

namespace {

// A share that is not a number is neither judged nor stored: it stays on screen only.
std::string Zahl(const std::string& text) { return IsNotANumber(text) ? std::string() : text; }

// A share as it counts: unrounded from the sheet, else as typed; empty counts 0.
double Wert(const std::optional<double>& genau, const std::string& text) {
  return genau ? *genau : ReadTypedNumber(text).value_or(0.0);
}

// A share as it is judged: rounded once.
std::string Gerundet(const std::optional<double>& genau, const std::string& text) {
  if (genau) return FormatFixed(*genau, 0);
  return GanzzahligGerundet(Zahl(text));
}

}  // namespace

void BerechneBruchAnteile(BruchAnteile& a) {
  static constexpr const char* kNamen[] = {"vollständig gebrochen", "teilweise gebrochen", "sonstige"};
  const std::string* const getippt[] = {&a.vollstaendig, &a.teilweise, &a.sonstige};
  const int pruefNr = GeoPruefNummer(HubKnopf::Bruchflaechigkeit);
  a.gerundet.clear();
  a.summe.clear();
  a.zusammen.clear();
  for (std::size_t i = 0; i < 3; ++i) a.unmoeglich[i] = GeoUnmoeglichGetippt(pruefNr, kNamen[i], *getippt[i]);
  if (a.Tippfehler() || a.Unmoeglich()) return;
  const double v = Wert(a.genau[0], a.vollstaendig);
  const double t = Wert(a.genau[1], a.teilweise);
  const double s = Wert(a.genau[2], a.sonstige);
  if (v + t > 0.01) {
    // The totally rounded share is the rest to 100. Shares typed rounded each may add up to a
    // little more (34, 34 and 33 for 33.6, 33.6 and 32.8): only shares above 100 however they were
    // rounded are impossible; the rest below 0 that such typed shares leave is kept. The sheet's
    // shares are unrounded and leave none where the masses give none.
    double summe = 0.0;
    double kleinsteSumme = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
      const double w = Wert(a.genau[i], *getippt[i]);
      summe += w;
      kleinsteSumme += w - (a.genau[i] ? 0.0 : BruchRundungsSpielraum(*getippt[i]));
    }
    if (kleinsteSumme > 100.0 + 1e-9) {
      a.zusammen = GeoUnmoeglich(pruefNr, "vollständig gebrochen + teilweise gebrochen + sonstige",
                                 FormatDecimalValue(summe), summe);
      return;
    }
    a.summe = FormatFixed(v + t, 0);
    a.gerundet = FormatFixed(100.0 - v - t - s, 0);
  }
}

double BruchRundungsSpielraum(std::string_view text) {
  const std::string t = Trim(text);
  if (!ReadTypedNumber(t)) return 0.0;
  const std::size_t e = t.find_first_of("eE");
  const std::string mantisse = t.substr(0, e);
  const std::size_t komma = mantisse.find_first_of(".,");
  int stellen = komma == std::string::npos ? 0 : static_cast<int>(mantisse.size() - komma - 1);
  if (e != std::string::npos) stellen -= ParseInt(t.substr(e + 1));
  return 0.5 * std::pow(10.0, -stellen);
}

std::string BruchIstwert(const BruchAnteile& a) {
  // A typo in one share leaves the others without their context: nothing is judged.
  if (a.Unmoeglich() || a.Tippfehler()) return {};
  // Crushed shares without the rounded share derived from them come from a result nothing could
  // be derived from.
  const double v = Wert(a.genau[0], Zahl(a.vollstaendig)), t = Wert(a.genau[1], Zahl(a.teilweise));
  if (v + t > 0.01 && a.gerundet.empty()) return {};
  return Gerundet(a.genau[0], a.vollstaendig) + "|" + Gerundet(a.genau[1], a.teilweise) + "|" +
         Gerundet(a.genau[2], a.sonstige) + "|" + a.gerundet + "|" + a.summe;
}

std::string BaueBruchSatz(const BruchAnteile& a) {
  return MaskiereText(a.vollstaendig) + "@" + MaskiereText(a.teilweise) + "@" + MaskiereText(a.sonstige) + "@" +
         a.gerundet + "@" + a.summe + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@";
}

BruchAnteile LeseBruchSatz(std::string_view satz) {
  BruchAnteile a;
  a.vollstaendig = DemaskiereText(GetField(satz, '@', 0));
  a.teilweise = DemaskiereText(GetField(satz, '@', 1));
  a.sonstige = DemaskiereText(GetField(satz, '@', 2));
  a.gerundet = GetField(satz, '@', 3);
  a.summe = GetField(satz, '@', 4);
  return a;
}

std::string BruchStatus(const BruchAnteile& a, std::string_view listenStatus) {
  if (a.Unmoeglich() || a.Tippfehler() || BruchIstwert(a).empty()) return "9";
  if (Zahl(a.vollstaendig).empty() && Zahl(a.teilweise).empty() && a.gerundet.empty()) return "9";
  return std::string(listenStatus);
}

bool BruchAnteile::Tippfehler() const {
  return IsNotANumber(vollstaendig) || IsNotANumber(teilweise) || IsNotANumber(sonstige);
}

bool BruchBerechnung::Warnung() const {
  for (int r = 0; r < Zeilen(); ++r)
    if (markiert[static_cast<std::size_t>(r)]) return true;
  return false;
}

void BerechneBruch(BruchBerechnung& b) {
  const int zeilen = b.Zeilen();
  b.ergebnisse = {};
  b.genau = {};
  b.summeM1.clear();
  // A text typed as no number, or a mass below 0, stays as typed; its row and every weighted value
  // stay empty. Nothing typed is rewritten.
  std::array<bool, kBruchZeilen> ohneZahl{};
  std::array<std::array<double, kBruchZeilen>, kBruchSpalten> masse{};
  std::array<double, kBruchZeilen> einwaage{};
  static constexpr const char* kSpalten[] = {"M1", "Mtc", "Mpc", "Mop", "Mtr"};
  const auto lies = [](const std::string& text, const std::string& name, std::string& unmoeglich, double& wert) {
    const std::optional<double> getippt = ReadTypedNumber(text);
    unmoeglich = getippt ? NenneUnmoeglich(bereich::kAbNull, "g", name, text, *getippt) : std::string();
    wert = unmoeglich.empty() ? getippt.value_or(0.0) : 0.0;
    return IsNotANumber(text) || !unmoeglich.empty();
  };
  for (auto& spalte : b.massenUnmoeglich) spalte = {};
  b.einwaagenUnmoeglich = {};
  double summeM1 = 0.0;
  for (int r = 0; r < zeilen; ++r) {
    const std::size_t z = static_cast<std::size_t>(r);
    const std::string zeile = zeilen > 1 ? " (Zeile " + std::to_string(r + 1) + ")" : "";
    for (std::size_t k = 0; k < b.massen.size(); ++k)
      if (lies(b.massen[k][z], std::string("Masse ") + kSpalten[k] + zeile, b.massenUnmoeglich[k][z], masse[k][z]))
        ohneZahl[z] = true;
    if (!ohneZahl[z] && !Trim(b.massen[kM1][z]).empty()) summeM1 += masse[kM1][z];
  }
  if (b.modus == 2)
    for (int r = 0; r < zeilen; ++r) {
      const std::size_t z = static_cast<std::size_t>(r);
      if (lies(b.einwaagen[z], "Einwaage (Zeile " + std::to_string(r + 1) + ")", b.einwaagenUnmoeglich[z], einwaage[z]))
        ohneZahl[z] = true;
    }
  const bool keineZahl = std::find(ohneZahl.begin(), ohneZahl.end(), true) != ohneZahl.end();
  if (summeM1 != 0.0 && !keineZahl) b.summeM1 = FormatFixed(summeM1, 1);

  std::array<double, 4> gewichtet{};
  std::array<double, kBruchZeilen> zeilenSumme{};
  for (int r = 0; r < zeilen; ++r) {
    const std::size_t z = static_cast<std::size_t>(r);
    b.zeilenSummen[z].clear();
    if (ohneZahl[z]) continue;
    double s = 0.0;
    for (int k = kMtc; k <= kMtr; ++k) s += masse[static_cast<std::size_t>(k)][z];
    zeilenSumme[z] = s;
    if (s != 0.0) {
      b.zeilenSummen[z] = FormatFixed(s, 1);
      const double m1 = masse[kM1][z];
      const double d = b.modus == 1 ? m1 : s;
      if (d != 0.0)
        for (int k = 0; k < 4; ++k)
          gewichtet[static_cast<std::size_t>(k)] += m1 * masse[static_cast<std::size_t>(k + 1)][z] / d;
    }
  }
  for (std::size_t k = 0; k < 4; ++k) FormatPositive(gewichtet[k], 1, b.gewichteteMassen[k]);

  for (int r = 0; r < zeilen; ++r) {
    const std::size_t z = static_cast<std::size_t>(r);
    if (ohneZahl[z]) {
      b.abweichungen[z].clear();
      b.markiert[z] = false;
      continue;
    }
    const double bezug = b.modus == 1 ? masse[kM1][z] : einwaage[z];
    double v = 0.0;
    if (b.zeilenSummen[z].empty() || bezug == 0.0) {
      b.abweichungen[z].clear();
    } else {
      // Judged as shown: the deviation rounded once.
      b.abweichungen[z] = FormatFixed((1.0 - zeilenSumme[z] / bezug) * 100.0, b.modus == 1 ? 1 : 2);
      v = ParseNumber(b.abweichungen[z]);
    }
    // A row with a reference mass of which nothing was counted is marked too.
    if (b.zeilenSummen[z].empty() && bezug != 0.0) v = 100.0;
    b.markiert[z] = v < -0.001 || v > 1.0;
  }

  if (keineZahl) {
    b.gewichteteMassen = {};
    return;
  }
  if (summeM1 > 0.0)
    for (std::size_t k = 0; k < 4; ++k) {
      const double anteil = gewichtet[k] / summeM1 * 100.0;
      FormatPositive(anteil, 0, b.ergebnisse[k]);
      if (!b.ergebnisse[k].empty()) b.genau[k] = anteil;
    }
}

std::string PackeBruch(const BruchBerechnung& b) {
  const int zeilen = b.Zeilen();
  const auto Aktiv = [&](int r, const std::string& text) { return r < zeilen ? MaskiereText(text) : std::string(); };
  std::string roh;
  for (int r = 0; r < kBruchZeilen; ++r) roh += Aktiv(r, b.kornklassen[static_cast<std::size_t>(r)]) + "|";
  for (const auto& spalte : b.massen)
    for (int r = 0; r < kBruchZeilen; ++r) roh += Aktiv(r, spalte[static_cast<std::size_t>(r)]) + "|";
  for (int r = 0; r < kBruchZeilen; ++r)
    roh += (b.modus == 2 ? Aktiv(r, b.einwaagen[static_cast<std::size_t>(r)]) : std::string()) + "|";
  return roh;
}

BruchBerechnung LeseBruch(std::string_view rohdaten, int modus) {
  BruchBerechnung b;
  b.modus = modus == 2 ? 2 : 1;
  const int zeilen = b.Zeilen();
  for (int r = 0; r < zeilen; ++r) {
    const std::size_t z = static_cast<std::size_t>(r);
    b.kornklassen[z] = DemaskiereText(GetField(rohdaten, '|', r));
    for (int k = 0; k < kBruchSpalten; ++k)
      b.massen[static_cast<std::size_t>(k)][z] = DemaskiereText(GetField(rohdaten, '|', 6 + 6 * k + r));
    if (b.modus == 2) b.einwaagen[z] = DemaskiereText(GetField(rohdaten, '|', 36 + r));
  }
  return b;
}

std::string BruchErgebnis(const BruchBerechnung& b) {
  return b.ergebnisse[0] + "|" + b.ergebnisse[1] + "|" + b.ergebnisse[2] + "|" + b.ergebnisse[3];
}

std::array<std::optional<double>, 3> BruchGenau(std::string_view rohdaten, int modus,
                                                const std::array<std::string, 3>& anteile) {
  BruchBerechnung b = LeseBruch(rohdaten, modus);
  BerechneBruch(b);
  std::array<std::optional<double>, 3> genau{};
  for (std::size_t k = 0; k < 3; ++k)
    if (b.genau[k] && anteile[k] == b.ergebnisse[k]) genau[k] = b.genau[k];
  return genau;
}

}  // namespace kalmora
