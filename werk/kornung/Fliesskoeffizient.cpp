#include "werk/kornung/Fliesskoeffizient.h"

#include <optional>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/kornung/GeoSatz.h"

namespace kalmora {

namespace {

// A typed value that is not a number is not stored: it would read back as a value.
std::string Zahl(const std::string& text) { return IsNotANumber(text) ? std::string() : text; }

// A typed time: rounded in place unless it is no number or impossible (then kept as typed, with
// what is impossible about it); its value, none for those and for an empty text.
std::optional<double> Zeit(int pruefNr, std::string_view name, std::string& text, int stellen,
                           std::string& unmoeglich) {
  unmoeglich = GeoUnmoeglichGetippt(pruefNr, name, text);
  if (!unmoeglich.empty()) {
    text = Trim(text);
    return std::nullopt;
  }
  return RoundTypedNumber(text, stellen);
}

}  // namespace

void BerechneFliesskoeffizient(FliesskoeffizientWerte& w) {
  const int pruefNr = GeoPruefNummer(HubKnopf::Fliesskoeffizient);
  // A typo or an impossible time stays as typed and counts as no value, never as 0; with one, no
  // coefficient follows.
  bool offen = false;
  const double a = Zeit(pruefNr, "Fließzeit der Referenzmessprobe Ecse", w.ecse, 0, w.ecseUnmoeglich).value_or(0.0);
  offen = offen || IsNotANumber(w.ecse) || !w.ecseUnmoeglich.empty();
  w.referenzsand = "32";
  const double korrektur = 32.0 - a;
  double summe = 0.0;
  int anzahl = 0;
  for (std::size_t i = 0; i < w.gemessen.size(); ++i) {
    const std::string name = "Eingabewert " + std::to_string(i + 1);
    const double t = Zeit(pruefNr, name, w.gemessen[i], 1, w.gemessenUnmoeglich[i]).value_or(0.0);
    offen = offen || IsNotANumber(w.gemessen[i]) || !w.gemessenUnmoeglich[i].empty();
    w.korrigiert[i].clear();
    w.korrigiertUnmoeglich[i].clear();
    if (t > 0.0 && a > 0.0) {
      const std::string korrigiert = FormatFixed(t + korrektur, 1);
      // A reference flow time longer than a time by more than 32 s corrects it below 0.
      w.korrigiertUnmoeglich[i] =
          GeoUnmoeglich(pruefNr, "Einzelwert " + std::to_string(i + 1), korrigiert, t + korrektur);
      if (!w.korrigiertUnmoeglich[i].empty()) {
        offen = true;
        continue;
      }
      w.korrigiert[i] = korrigiert;
      summe += t + korrektur;
      ++anzahl;
    }
  }
  w.ecs.clear();
  if (!offen && summe > 0.0 && anzahl > 0 && summe / anzahl > 0.0) w.ecs = FormatFixed(summe / anzahl, 0);
  RoundTypedNumber(w.rohdichte, 2);
}

std::string BaueFliesskoeffizientSatz(const FliesskoeffizientWerte& w) {
  const auto moeglich = [](const std::string& text, const std::string& unmoeglich) {
    return unmoeglich.empty() ? Zahl(text) : std::string();
  };
  std::string satz;
  for (const std::string& k : w.korrigiert) satz += k + "@";
  satz += w.ecs + "@" + Zahl(w.rohdichte) + "@" + moeglich(w.ecse, w.ecseUnmoeglich) + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}";
  for (std::size_t i = 0; i < w.gemessen.size(); ++i) satz += "@" + moeglich(w.gemessen[i], w.gemessenUnmoeglich[i]);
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
