#include "werk/kornung/Bruchflaechigkeit.h"

#include <algorithm>
#include <cmath>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/kornung/GeoSatz.h"

namespace kalmora {

namespace {

// A share that is not a number is neither judged nor stored: it stays on screen only.
std::string Zahl(const std::string& text) { return IsNotANumber(text) ? std::string() : text; }

}  // namespace

void BerechneBruchAnteile(BruchAnteile& a) {
  static constexpr const char* kNamen[] = {"vollständig gebrochen", "teilweise gebrochen", "sonstige"};
  std::string* const getippt[] = {&a.vollstaendig, &a.teilweise, &a.sonstige};
  const int pruefNr = GeoPruefNummer(HubKnopf::Bruchflaechigkeit);
  a.gerundet.clear();
  a.summe.clear();
  a.zusammen.clear();
  std::array<std::string, 3> wieGetippt;
  for (std::size_t i = 0; i < 3; ++i) {
    wieGetippt[i] = Trim(*getippt[i]);
    // Read as typed: the rounding would turn -0.4 into 0.
    a.unmoeglich[i] = GeoUnmoeglichGetippt(pruefNr, kNamen[i], *getippt[i]);
    *getippt[i] = a.unmoeglich[i].empty() ? GanzzahligGerundet(*getippt[i]) : wieGetippt[i];
  }
  if (IsNotANumber(a.vollstaendig) || IsNotANumber(a.teilweise) || IsNotANumber(a.sonstige) || a.Unmoeglich()) return;
  const double v = ParseNumber(a.vollstaendig);
  const double t = ParseNumber(a.teilweise);
  const double s = ParseNumber(a.sonstige);
  if (v + t > 0.01) {
    // The totally rounded share is the rest to 100. Shares rounded each may add up to a little
    // more (33.6, 33.6 and 32.8 show as 34, 34 and 33): only shares above 100 however they were
    // rounded are impossible; the rest below 0 that the rounding leaves is kept.
    double getipptSumme = 0.0;
    double kleinsteSumme = 0.0;
    for (const std::string& text : wieGetippt) {
      if (text.empty()) continue;
      getipptSumme += ParseNumber(text);
      kleinsteSumme += ParseNumber(text) - BruchRundungsSpielraum(text);
    }
    if (kleinsteSumme > 100.0 + 1e-9) {
      a.zusammen = GeoUnmoeglich(pruefNr, "vollständig gebrochen + teilweise gebrochen + sonstige",
                                 FormatDecimalValue(getipptSumme), getipptSumme);
      // Kept as typed, so that the next recomputation does not read the rounded shares afresh.
      for (std::size_t i = 0; i < 3; ++i) *getippt[i] = wieGetippt[i];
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
  // A stored record keeps neither a typo nor an impossible share: crushed shares without the
  // rounded share derived from them come from such a result.
  const double v = ParseNumber(Zahl(a.vollstaendig)), t = ParseNumber(Zahl(a.teilweise));
  if (v + t > 0.01 && a.gerundet.empty()) return {};
  return Zahl(a.vollstaendig) + "|" + Zahl(a.teilweise) + "|" + Zahl(a.sonstige) + "|" + a.gerundet + "|" + a.summe;
}

std::string BaueBruchSatz(const BruchAnteile& a) {
  const auto moeglich = [&a](std::size_t i, const std::string& text) {
    return a.unmoeglich[i].empty() ? Zahl(text) : std::string();
  };
  return moeglich(0, a.vollstaendig) + "@" + moeglich(1, a.teilweise) + "@" + moeglich(2, a.sonstige) + "@" +
         a.gerundet + "@" + a.summe + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@";
}

BruchAnteile LeseBruchSatz(std::string_view satz) {
  BruchAnteile a;
  a.vollstaendig = GetField(satz, '@', 0);
  a.teilweise = GetField(satz, '@', 1);
  a.sonstige = GetField(satz, '@', 2);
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
  b.summeM1.clear();
  // A mass typed as no number stays as typed; its row and every weighted value stay empty.
  std::array<bool, kBruchZeilen> ohneZahl{};
  double summeM1 = 0.0;
  for (int r = 0; r < zeilen; ++r) {
    const std::size_t z = static_cast<std::size_t>(r);
    for (auto& spalte : b.massen)
      if (IsNotANumber(spalte[z]))
        ohneZahl[z] = true;
      else if (!spalte[z].empty())
        RoundNumberText(spalte[z], 1);
    const std::string& m1 = b.massen[kM1][z];
    if (!m1.empty() && !ohneZahl[z]) summeM1 += ParseNumber(m1);
  }
  for (std::size_t z = 0; z < b.einwaagen.size(); ++z) {
    std::string& einwaage = b.einwaagen[z];
    if (IsNotANumber(einwaage))
      ohneZahl[z] = ohneZahl[z] || (b.modus == 2 && static_cast<int>(z) < zeilen);
    else if (!einwaage.empty())
      RoundNumberText(einwaage, 0);
  }
  const bool keineZahl = std::find(ohneZahl.begin(), ohneZahl.end(), true) != ohneZahl.end();
  if (summeM1 != 0.0 && !keineZahl) b.summeM1 = FormatFixed(summeM1, 1);

  std::array<double, 4> gewichtet{};
  for (int r = 0; r < zeilen; ++r) {
    const std::size_t z = static_cast<std::size_t>(r);
    b.zeilenSummen[z].clear();
    if (ohneZahl[z]) continue;
    double s = 0.0;
    for (int k = kMtc; k <= kMtr; ++k) s += ParseNumber(b.massen[static_cast<std::size_t>(k)][z]);
    if (s != 0.0) {
      b.zeilenSummen[z] = FormatFixed(s, 1);
      const double m1 = ParseNumber(b.massen[kM1][z]);
      const double d = b.modus == 1 ? m1 : s;
      if (d != 0.0)
        for (int k = 0; k < 4; ++k)
          gewichtet[static_cast<std::size_t>(k)] += m1 * ParseNumber(b.massen[static_cast<std::size_t>(k + 1)][z]) / d;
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
    const double bezug = ParseNumber(b.modus == 1 ? b.massen[kM1][z] : b.einwaagen[z]);
    double v = bezug != 0.0 ? (1.0 - ParseNumber(b.zeilenSummen[z]) / bezug) * 100.0 : 0.0;
    if (b.zeilenSummen[z].empty()) {
      b.abweichungen[z].clear();
    } else if (bezug != 0.0) {
      b.abweichungen[z] = FormatFixed(v, b.modus == 1 ? 1 : 2);
      v = ParseNumber(b.abweichungen[z]);
    } else {
      b.abweichungen[z].clear();
      v = 0.0;
    }
    b.markiert[z] = v < -0.001 || v > 1.0;
  }

  if (keineZahl) {
    b.gewichteteMassen = {};
    return;
  }
  if (summeM1 > 0.0)
    for (std::size_t k = 0; k < 4; ++k) FormatPositive(gewichtet[k] / summeM1 * 100.0, 0, b.ergebnisse[k]);
}

std::string PackeBruch(const BruchBerechnung& b) {
  const int zeilen = b.Zeilen();
  const auto Aktiv = [&](int r, const std::string& text) { return r < zeilen ? text : std::string(); };
  // A mass that is not a number is not stored: its text could split the fields.
  const auto Zahl = [](const std::string& text) { return IsNotANumber(text) ? std::string() : text; };
  std::string roh;
  for (int r = 0; r < kBruchZeilen; ++r) roh += Aktiv(r, b.kornklassen[static_cast<std::size_t>(r)]) + "|";
  for (const auto& spalte : b.massen)
    for (int r = 0; r < kBruchZeilen; ++r) roh += Aktiv(r, Zahl(spalte[static_cast<std::size_t>(r)])) + "|";
  for (int r = 0; r < kBruchZeilen; ++r) {
    const std::string& einwaage = b.einwaagen[static_cast<std::size_t>(r)];
    roh += (b.modus == 2 ? Zahl(einwaage) : "") + "|";
  }
  return roh;
}

BruchBerechnung LeseBruch(std::string_view rohdaten, int modus) {
  BruchBerechnung b;
  b.modus = modus == 2 ? 2 : 1;
  const int zeilen = b.Zeilen();
  for (int r = 0; r < zeilen; ++r) {
    const std::size_t z = static_cast<std::size_t>(r);
    b.kornklassen[z] = GetField(rohdaten, '|', r);
    for (int k = 0; k < kBruchSpalten; ++k)
      b.massen[static_cast<std::size_t>(k)][z] = GetField(rohdaten, '|', 6 + 6 * k + r);
    if (b.modus == 2) b.einwaagen[z] = GetField(rohdaten, '|', 36 + r);
  }
  return b;
}

std::string BruchErgebnis(const BruchBerechnung& b) {
  return b.ergebnisse[0] + "|" + b.ergebnisse[1] + "|" + b.ergebnisse[2] + "|" + b.ergebnisse[3];
}

}  // namespace kalmora
