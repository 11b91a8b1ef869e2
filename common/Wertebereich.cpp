#include "common/Wertebereich.h"

#include <cmath>

#include "common/Numbers.h"
#include "common/Strings.h"

namespace kalmora {

namespace {

// The bounds are whole numbers or simple decimals; written with the German decimal comma.
std::string Zahl(double wert) {
  std::string text = std::floor(wert) == wert ? FormatInt(static_cast<long long>(wert)) : FormatFixed(wert, 3);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

bool HatUnten(const Wertebereich& b) { return b.unten > -bereich::kUnendlich; }
bool HatOben(const Wertebereich& b) { return b.oben < bereich::kUnendlich; }

}  // namespace

BereichsLage Lage(const Wertebereich& bereich, double wert, double toleranz) {
  if (std::isnan(wert)) return BereichsLage::kDarunter;
  // An open bound stays exact: a density of 0 is never one that a bias let slip below.
  if (bereich.untenOffen ? wert <= bereich.unten : wert < bereich.unten - toleranz) return BereichsLage::kDarunter;
  if (wert > bereich.oben + toleranz) return BereichsLage::kDarueber;
  return BereichsLage::kInnen;
}

std::string BeschreibeBereich(const Wertebereich& b) {
  if (HatUnten(b) && HatOben(b)) return Zahl(b.unten) + " bis " + Zahl(b.oben);
  if (HatUnten(b)) return (b.untenOffen ? "über " : "ab ") + Zahl(b.unten);
  if (HatOben(b)) return "bis " + Zahl(b.oben);
  return {};
}

std::string Unmoeglich(const Wertebereich& b, BereichsLage lage) {
  switch (lage) {
    case BereichsLage::kInnen:
      return {};
    case BereichsLage::kDarunter:
      if (!b.unter.empty()) return std::string(b.unter);
      return b.untenOffen ? Zahl(b.unten) + " oder kleiner" : "kleiner als " + Zahl(b.unten);
    case BereichsLage::kDarueber:
      if (!b.ueber.empty()) return std::string(b.ueber);
      return "größer als " + Zahl(b.oben);
  }
  return {};
}

std::string NenneUnmoeglich(const Wertebereich& b, std::string_view einheit, std::string_view bezeichnung,
                            std::string_view text, double wert, double toleranz) {
  if (Lage(b, wert, toleranz) == BereichsLage::kInnen) return {};
  const std::string e = Trim(einheit);
  return std::string(bezeichnung) + " „" + Trim(text) + "“ (möglich: " + BeschreibeBereich(b) +
         (e.empty() ? "" : " " + e) + ")";
}

}  // namespace kalmora
