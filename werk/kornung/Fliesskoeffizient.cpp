#include "werk/kornung/Fliesskoeffizient.h"

#include "common/Fields.h"
#include "common/Numbers.h"

namespace kalmora {

void BerechneFliesskoeffizient(FliesskoeffizientWerte& w) {
  const double a = RoundNumberText(w.ecse, 0);
  w.referenzsand = "32";
  const double korrektur = 32.0 - a;
  double summe = 0.0;
  int anzahl = 0;
  for (std::size_t i = 0; i < w.gemessen.size(); ++i) {
    const double t = RoundNumberText(w.gemessen[i], 1);
    w.korrigiert[i].clear();
    if (t > 0.0 && a > 0.0) {
      w.korrigiert[i] = FormatFixed(t + korrektur, 1);
      summe += t + korrektur;
      ++anzahl;
    }
  }
  w.ecs.clear();
  if (summe > 0.0 && anzahl > 0 && summe / anzahl > 0.0) w.ecs = FormatFixed(summe / anzahl, 0);
  RoundNumberText(w.rohdichte, 2);
}

std::string BaueFliesskoeffizientSatz(const FliesskoeffizientWerte& w) {
  std::string satz;
  for (const std::string& k : w.korrigiert) satz += k + "@";
  satz += w.ecs + "@" + w.rohdichte + "@" + w.ecse + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}";
  for (const std::string& g : w.gemessen) satz += "@" + g;
  return satz;
}

FliesskoeffizientWerte LeseFliesskoeffizientSatz(std::string_view satz) {
  FliesskoeffizientWerte w;
  for (int i = 0; i < 5; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    w.korrigiert[k] = GetField(satz, '@', i);
    w.gemessen[k] = GetField(satz, '@', 11 + i);
    if (w.gemessen[k].empty()) w.gemessen[k] = w.korrigiert[k];
  }
  w.rohdichte = GetField(satz, '@', 6);
  w.ecse = GetField(satz, '@', 7);
  return w;
}

}  // namespace kalmora
