#include "werk/kornung/SiebanalyseTabelle.h"

#include <algorithm>
#include <cmath>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "werk/kornung/Achse.h"

namespace kalmora {

void SiebanalyseTabelle::Initialisiere(int zeilenAnzahl, bool gesamtAusSumme) {
  m_massenStellen = 1;
  m_anteilStellen = 1;
  m_durchgangStellen = 0;
  m_zeilen = std::clamp(zeilenAnzahl, 0, kMaxZeilen);
  m_gesamtAusSumme = gesamtAusSumme;
  m_gesamt.clear();
  m_massenListe.clear();
  m_restAnteil.clear();
  m_anteilSumme.clear();
  for (int i = 0; i < kMaxZeilen; ++i) {
    m_massen[static_cast<std::size_t>(i)].clear();
    m_anteile[static_cast<std::size_t>(i)].clear();
    m_durchgaenge[static_cast<std::size_t>(i)].clear();
  }
}

void SiebanalyseTabelle::SetzeEingaben(std::string_view massen, std::string_view gesamt) {
  m_massenListe = massen;
  m_gesamt = gesamt;
  ReplaceAll(m_massenListe, ",", ".");
  ReplaceAll(m_gesamt, ",", ".");
  Berechne();
}

void SiebanalyseTabelle::Berechne() {
  const int c = m_zeilen;
  auto zeile = [](int i) { return static_cast<std::size_t>(i); };
  // The masses count as typed; only what is shown of them is rounded. A text that is no number
  // counts 0 (the dialog computes nothing while one is typed).
  const auto wert = [](std::string_view text) { return ReadTypedNumber(text).value_or(0.0); };
  std::array<double, kMaxZeilen> masse{};
  for (int i = 0; i < c; ++i) masse[zeile(i)] = wert(GetField(m_massenListe, ';', i));
  m_anteilSumme.clear();
  m_restAnteil.clear();

  double gesamt = wert(m_gesamt);
  if (m_gesamtAusSumme) {
    gesamt = 0;
    for (int i = 0; i < c; ++i) gesamt += masse[zeile(i)];
    m_gesamtAusSumme = false;
  }
  for (int i = 0; i < c; ++i) m_massen[zeile(i)] = FormatFixed(masse[zeile(i)], m_massenStellen);

  double rest = gesamt;
  for (int i = 1; i < c; ++i) rest -= masse[zeile(i)];
  if (rest < 0 && std::fabs(rest) < 0.0001) rest = 0;
  if (c > 0) {
    masse[0] = rest;
    m_massen[0] = FormatFixed(rest, m_massenStellen);
  }
  m_gesamt = FormatFixed(gesamt, m_massenStellen);

  for (int i = 0; i < c; ++i) {
    m_anteile[zeile(i)].clear();
    m_durchgaenge[zeile(i)].clear();
  }
  if (c == 0 || rest < 0) return;
  if (gesamt < 1) return;

  // Each share and each passing is its masses over the total, rounded once: a passing added up
  // from shares already rounded (or a share made to close the sum) can cross a limit.
  const double f = 100.0 / gesamt;
  double summe = 0;
  double laufend = 0;
  for (int i = 0; i < c; ++i) {
    const double anteil = masse[zeile(i)] * f;
    m_anteile[zeile(i)] = FormatFixed(anteil, m_anteilStellen);
    if (i == 0) m_restAnteil = FormatFixed(anteil, 1);
    summe += anteil;
    laufend += masse[zeile(i)];
    m_durchgaenge[zeile(i)] = FormatFixed(std::fabs(laufend * f), m_durchgangStellen);
  }
  m_anteilSumme = FormatFixed(summe, m_anteilStellen);
}

SiebanalyseTabelle::Ergebnisse SiebanalyseTabelle::HoleErgebnisse() const {
  Ergebnisse e;
  for (int i = 0; i < m_zeilen; ++i) {
    const std::string trenner = i + 1 < m_zeilen ? ";" : "";
    e.massen += m_massen[static_cast<std::size_t>(i)] + trenner;
    e.anteile += m_anteile[static_cast<std::size_t>(i)] + trenner;
    e.durchgaenge += m_durchgaenge[static_cast<std::size_t>(i)] + trenner;
  }
  e.gesamt = m_gesamt;
  e.anteilSumme = m_anteilSumme;
  e.restAnteil = m_restAnteil;
  return e;
}

std::vector<std::optional<double>> UngerundeteDurchgaenge(const std::vector<std::string>& massen,
                                                          const std::vector<std::string>& anteile,
                                                          const std::vector<std::string>& durchgaenge,
                                                          std::string_view gesamt) {
  std::vector<std::optional<double>> genau(durchgaenge.size());
  const auto gezeigt = [&durchgaenge](std::size_t i) {
    return i < durchgaenge.size() && ReadTypedNumber(durchgaenge[i]).has_value();
  };
  // From the masses where every row with a passing has one; empty rows after the last filled one
  // count nothing. The rest row is what the dry mass leaves where it is known, not the rest shown.
  std::vector<double> m(massen.size());
  bool ausMassen = !massen.empty();
  double rueckstaende = 0;
  for (std::size_t i = 0; i < m.size() && ausMassen; ++i) {
    const std::optional<double> wert = ReadTypedNumber(massen[i]);
    if (wert)
      m[i] = *wert;
    else if (gezeigt(i))
      ausMassen = false;
    if (i >= 1) rueckstaende += m[i];
  }
  const std::optional<double> trocken = ReadTypedNumber(gesamt);
  if (ausMassen && trocken) m[0] = *trocken - rueckstaende;
  const double summe = ausMassen ? m[0] + rueckstaende : 0;
  ausMassen = ausMassen && std::isfinite(summe) && summe > 0 && m[0] >= -0.0001;
  double laufend = 0;
  for (std::size_t i = 0; i < durchgaenge.size(); ++i) {
    if (ausMassen)
      laufend += i < m.size() ? m[i] * 100.0 / summe : 0.0;
    else
      laufend += i < anteile.size() ? LeseZahlMitPunkt(anteile[i]) : 0.0;
    if (gezeigt(i)) genau[i] = std::fabs(laufend);
  }
  return genau;
}

}  // namespace kalmora
