#include "werk/kornung/Fliesskoeffizient.h"

#include <optional>

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Numbers.h"
#include "common/Wertebereich.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/kornung/GeoSatz.h"

namespace kalmora {

namespace {

// A typed time as it counts: its value as typed, none while it is empty, no number or impossible
// (then `unmoeglich` names why). The text itself is never rewritten.
std::optional<double> Zeit(int pruefNr, std::string_view name, const std::string& text, std::string& unmoeglich) {
  unmoeglich = GeoUnmoeglichGetippt(pruefNr, name, text);
  if (!unmoeglich.empty()) return std::nullopt;
  return ReadTypedNumber(text);
}

}  // namespace

void BerechneFliesskoeffizient(FliesskoeffizientWerte& w) {
  const int pruefNr = GeoPruefNummer(HubKnopf::Fliesskoeffizient);
  // A typo or an impossible time stays as typed and counts as no value, never as 0; with one, no
  // coefficient follows.
  bool offen = false;
  const double a = Zeit(pruefNr, "Fließzeit der Referenzmessprobe Ecse", w.ecse, w.ecseUnmoeglich).value_or(0.0);
  offen = offen || IsNotANumber(w.ecse) || !w.ecseUnmoeglich.empty();
  w.referenzsand = "32";
  const double korrektur = 32.0 - a;
  double summe = 0.0;
  int anzahl = 0;
  for (std::size_t i = 0; i < w.gemessen.size(); ++i) {
    const std::string name = "Eingabewert " + std::to_string(i + 1);
    const double t = Zeit(pruefNr, name, w.gemessen[i], w.gemessenUnmoeglich[i]).value_or(0.0);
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
  // The particle density is recorded beside the times; one of 0 or below is no density, and
  // like any impossible input it leaves nothing judged.
  const std::optional<double> dichte = ReadTypedNumber(w.rohdichte);
  w.rohdichteUnmoeglich =
      dichte ? NenneUnmoeglich(bereich::kUeberNull, "Mg/m³", "Rohdichte ρp", w.rohdichte, *dichte) : std::string();
  offen = offen || IsNotANumber(w.rohdichte) || !w.rohdichteUnmoeglich.empty();
  w.ecs.clear();
  if (!offen && summe > 0.0 && anzahl > 0 && summe / anzahl > 0.0) w.ecs = FormatFixed(summe / anzahl, 0);
}

std::string BaueFliesskoeffizientSatz(const FliesskoeffizientWerte& w) {
  std::string satz;
  for (const std::string& k : w.korrigiert) satz += k + "@";
  satz += w.ecs + "@" + MaskiereText(w.rohdichte) + "@" + MaskiereText(w.ecse) + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}";
  for (const std::string& t : w.gemessen) satz += "@" + MaskiereText(t);
  return satz;
}

FliesskoeffizientWerte LeseFliesskoeffizientSatz(std::string_view satz) {
  FliesskoeffizientWerte w;
  for (int i = 0; i < 5; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    w.korrigiert[k] = GetField(satz, '@', i);
    w.gemessen[k] = DemaskiereText(GetField(satz, '@', 11 + i));
    if (w.gemessen[k].empty()) w.gemessen[k] = w.korrigiert[k];
  }
  w.rohdichte = DemaskiereText(GetField(satz, '@', 6));
  w.ecse = DemaskiereText(GetField(satz, '@', 7));
  return w;
}

}  // namespace kalmora
