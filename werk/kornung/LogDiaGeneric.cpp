/*
 * Fills a chart's display list. SetzeStandardAchsen must run first, because every later call maps
 * sizes and passings through its two axes into 0-to-1 positions. SetzeKurve and SetzeSollKurven
 * parse ';'-, '|'- and bracket-group texts into points and joining lines. The Fuege methods append
 * single triangles and axis labels. Every method appends to the public vectors and none clears
 * them.
 */
#include "werk/kornung/LogDiaGeneric.h"

#include <cmath>

#include "common/Fields.h"

namespace kalmora {

bool CLogDia_generic::SetzeStandardAchsen(double von, double bis) {
  xAchse.Setze(0.0, 1.0, von, bis, 1);
  // Grid lines are drawn only for positive limits, since log10 of 0 has no finite value and the
  // step would have no size.
  if (von > 0.0 && bis > 0.0) {
    // A counter instead of a growing double: 0.02 + 0.01 + ... would miss 0.1 by rounding.
    double c = von;
    // The small margin keeps a line at bis itself when rounding lands c just above it.
    while (c <= bis * (1.0 + 1e-9)) {
      const double x = xAchse.WertZuPosition(c);
      gitterLinien.push_back({x, 0.0, x, 1.0});
      double schritt = std::pow(10.0, std::floor(std::log10(c) + 1e-9));
      // Starting from 0.02, the step is 0.01 up to 0.09 and 0.1 from 0.1 on. A c that rounding
      // leaves a hair under 1 still steps by 1.
      if (c > 0.9999 && c < 9.0001) schritt = 1.0;
      // Snap to the step's grid so the lines fall on the round sizes.
      c = std::round((c + schritt) / schritt * 1000.0) / 1000.0 * schritt;
    }
  }
  yAchse.Setze(0.0, 1.0, 0.0, 100.0, 0);
  for (int w = 0; w <= 100; w += 10) {
    const double y = yAchse.WertZuPosition(w);
    gitterLinien.push_back({0.0, y, 1.0, y});
  }
  return true;
}

void CLogDia_generic::SetzeKurve(std::string_view groessen, std::string_view durchgaenge) {
  const std::size_t erster = kurvenPunkte.size();
  for (int i = 0; i < 25; ++i) {
    const std::string d = GetField(durchgaenge, ';', i);
    // An empty passing ends the curve. An empty size is read as 0, which HatPlatz turns away, as
    // the tests show.
    if (d.empty()) break;
    const double groesse = LeseZahlMitPunkt(GetField(groessen, ';', i));
    if (!xAchse.HatPlatz(groesse)) continue;
    kurvenPunkte.push_back({xAchse.WertZuPosition(groesse), yAchse.WertZuPosition(LeseZahlMitPunkt(d))});
  }
  // Only points added by this call are joined, so an earlier curve's last point is not linked to
  // this one's first.
  for (std::size_t i = erster + 1; i < kurvenPunkte.size(); ++i)
    kurvenLinien.push_back({kurvenPunkte[i - 1].x, kurvenPunkte[i - 1].y, kurvenPunkte[i].x, kurvenPunkte[i].y});
}

void CLogDia_generic::SetzeSollKurven(std::string_view text) {
  const bool sdv = GetBracketGroup(text, '[', ']', 4) == "SDV";
  for (int gruppe = 2; gruppe <= 3; ++gruppe) {
    const std::string kurve = GetBracketGroup(text, '[', ']', gruppe);
    std::vector<LDG_PUNKT> punkte;
    for (int i = 0;; ++i) {
      std::string eintrag = GetField(kurve, '|', i);
      if (eintrag.empty()) break;
      // The number reader stops at a comma, so "0,063" would read as 0 without this swap.
      ReplaceAll(eintrag, ",", ".");
      const double groesse = LeseZahlMitPunkt(GetField(eintrag, ' ', 0));
      if (!xAchse.HatPlatz(groesse)) continue;
      punkte.push_back(
          {xAchse.WertZuPosition(groesse), yAchse.WertZuPosition(LeseZahlMitPunkt(GetField(eintrag, ' ', 1)))});
    }
    // Group 2 marks get ersteKurve 1 and group 3 marks get 0.
    if (sdv) {
      for (const LDG_PUNKT& p : punkte)
        sollMarken.push_back({static_cast<unsigned char>(gruppe == 2 ? 1 : 0), p.x, p.y});
    } else {
      for (std::size_t i = 1; i < punkte.size(); ++i)
        sollLinien.push_back({punkte[i - 1].x, punkte[i - 1].y, punkte[i].x, punkte[i].y});
    }
  }
}

void CLogDia_generic::FuegeDreieckHinzu(double groesse, double durchgang, unsigned char richtung,
                                        unsigned char umriss) {
  if (!xAchse.HatPlatz(groesse)) return;
  dreiecke.push_back(
      {richtung, xAchse.WertZuPosition(groesse), yAchse.WertZuPosition(durchgang), umriss, groesse, durchgang});
}

void CLogDia_generic::FuegeXAchsenTextHinzu(double wert, std::string text) {
  if (!xAchse.HatPlatz(wert)) return;
  xTexte.push_back({xAchse.WertZuPosition(wert), std::move(text)});
}

void CLogDia_generic::FuegeYAchsenTextHinzu(double wert, std::string text) {
  yTexte.push_back({yAchse.WertZuPosition(wert), std::move(text)});
}

}  // namespace kalmora
