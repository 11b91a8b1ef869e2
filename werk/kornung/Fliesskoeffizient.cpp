#include "werk/kornung/Fliesskoeffizient.h"

#include "common/Fields.h"
#include "common/Numbers.h"

namespace kalmora {

namespace {

// A typed value that is not a number is not stored: it would read back as a value.
std::string Zahl(const std::string& text) { return IsNotANumber(text) ? std::string() : text; }

}  // namespace

void BerechneFliesskoeffizient(FliesskoeffizientWerte& w) {
  // A typo stays as typed and counts as no value, never as 0; with one, no coefficient follows.
  bool tippfehler = false;
  const double a = RoundTypedNumber(w.ecse, 0).value_or(0.0);
  tippfehler = tippfehler || IsNotANumber(w.ecse);
  w.referenzsand = "32";
  const double korrektur = 32.0 - a;
  double summe = 0.0;
  int anzahl = 0;
  for (std::size_t i = 0; i < w.gemessen.size(); ++i) {
    const double t = RoundTypedNumber(w.gemessen[i], 1).value_or(0.0);
    tippfehler = tippfehler || IsNotANumber(w.gemessen[i]);
    w.korrigiert[i].clear();
    if (t > 0.0 && a > 0.0) {
      w.korrigiert[i] = FormatFixed(t + korrektur, 1);
      summe += t + korrektur;
      ++anzahl;
    }
  }
  w.ecs.clear();
  if (!tippfehler && summe > 0.0 && anzahl > 0 && summe / anzahl > 0.0) w.ecs = FormatFixed(summe / anzahl, 0);
  RoundTypedNumber(w.rohdichte, 2);
}

std::string BaueFliesskoeffizientSatz(const FliesskoeffizientWerte& w) {
  std::string satz;
  for (const std::string& k : w.korrigiert) satz += k + "@";
  satz += w.ecs + "@" + Zahl(w.rohdichte) + "@" + Zahl(w.ecse) + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}";
  for (const std::string& g : w.gemessen) satz += "@" + Zahl(g);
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
