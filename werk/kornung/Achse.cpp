#include "werk/kornung/Achse.h"

#include <cmath>
#include <string>

#include "common/Numbers.h"

namespace kalmora {

double LeseZahlMitPunkt(std::string_view text) {
  const std::size_t komma = text.find(',');
  return ParseNumber(komma == std::string_view::npos ? text : text.substr(0, komma));
}

bool ACHSE::Setze(double posVon, double posBis, double wVon, double wBis, int m) {
  positionVon = posVon;
  positionBis = posBis;
  wertVon = wVon;
  wertBis = wBis;
  modus = m;
  return true;
}

bool ACHSE::HatPlatz(double wert) const {
  if (modus == 1) return wert > 0.0 && wertVon > 0.0 && wertBis > 0.0 && wertVon != wertBis;
  if (modus == 0) return wertVon != wertBis && std::isfinite(wert);
  return false;
}

double ACHSE::WertZuPosition(double wert) const {
  if (!HatPlatz(wert)) return 0.0;
  if (modus == 0) return positionVon + (positionBis - positionVon) * (wert - wertVon) / (wertBis - wertVon);
  return positionVon + (positionBis - positionVon) * (std::log10(wert) - std::log10(wertVon)) /
                           (std::log10(wertBis) - std::log10(wertVon));
}

double ACHSE::PositionZuWert(double position) const {
  if (positionVon == positionBis) return 0.0;
  if (modus == 0) return wertVon + (wertBis - wertVon) * (position - positionVon) / (positionBis - positionVon);
  if (modus == 1) {
    if (wertVon <= 0.0 || wertBis <= 0.0) return 0.0;
    return std::pow(10.0, std::log10(wertVon) + (position - positionVon) * (std::log10(wertBis) - std::log10(wertVon)) /
                                                    (positionBis - positionVon));
  }
  return 0.0;
}

}  // namespace kalmora
