#include "werk/kornung/GeoSatz.h"

#include <optional>
#include <utility>

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Escapes.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

std::string GeoDialogTitel(int pruefNr, std::string_view hubTitel) {
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(pruefNr);
  std::string titel(eintrag.kurzname);
  if (!eintrag.norm.empty()) titel += " " + std::string(eintrag.norm);
  if (!eintrag.einheit.empty()) titel += " [" + std::string(eintrag.einheit) + "]";
  titel += " :  ";
  titel += hubTitel;
  return titel;
}

std::string BaueGeoBemerkung(const std::vector<std::string>& zeilen) {
  // Empty lines before and after the text are dropped; the blanks of every line are typed text.
  std::size_t anfang = 0;
  std::size_t ende = zeilen.size();
  while (anfang < ende && zeilen[anfang].empty()) ++anfang;
  while (ende > anfang && zeilen[ende - 1].empty()) --ende;
  std::string wert;
  for (std::size_t i = anfang; i < ende; ++i) {
    if (i > anfang) wert += kLineBreakEscape;
    wert += MaskiereTokenbeginn(Utf8Left(zeilen[i], kMaxEditLineLength));
  }
  return wert;
}

std::string LeseGeoBemerkung(std::string_view wert) {
  // Every "{" stored is a token's: a line break splits the value, the others are typed text.
  std::string text;
  std::size_t anfang = 0;
  for (;;) {
    const std::size_t umbruch = wert.find(kLineBreakEscape, anfang);
    text += DemaskiereText(wert.substr(anfang, umbruch == std::string_view::npos ? umbruch : umbruch - anfang));
    if (umbruch == std::string_view::npos) return text;
    text += "\n";
    anfang = umbruch + kLineBreakEscape.size();
  }
}

std::string GanzzahligGerundet(std::string_view text) { return FormatTypedNumber(text, 0); }

std::string GeoUnmoeglich(int pruefNr, std::string_view bezeichnung, std::string_view text, double wert) {
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(pruefNr);
  return NenneUnmoeglich(eintrag.bereich, eintrag.einheit, bezeichnung, text, wert);
}

std::string GeoUnmoeglichGetippt(int pruefNr, std::string_view bezeichnung, std::string_view getippt) {
  const std::optional<double> wert = ReadTypedNumber(getippt);
  return wert ? GeoUnmoeglich(pruefNr, bezeichnung, getippt, *wert) : std::string();
}

GeoEinzelwert PruefeGeoEinzelwert(int pruefNr, std::string_view bezeichnung, std::string_view getippt) {
  GeoEinzelwert w;
  w.unmoeglich = GeoUnmoeglichGetippt(pruefNr, bezeichnung, getippt);
  if (w.unmoeglich.empty() && !IsNotANumber(getippt)) w.wert = GanzzahligGerundet(getippt);
  return w;
}

std::string BaueEinzelwertSatz(std::string_view ergebnis, std::string_view datum) {
  return MaskiereText(ergebnis) + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@" + MaskiereText(datum);
}

std::string BaueMuschelschalenSatz(std::string_view ergebnis) {
  return MaskiereText(ergebnis) + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}";
}

std::string EinzelwertAusSatz(std::string_view satz) { return DemaskiereText(GetField(satz, '@', 0)); }

std::string DatumAusSatz(std::string_view satz) { return DemaskiereText(GetField(satz, '@', 4)); }

}  // namespace kalmora

namespace kalmora {

namespace {

constexpr GeoSatzAufbau kGeoSaetze[] = {
    {237, "FLIESSKOEFFIZIENT", 8}, {238, "PLATTIGKEITSKENNZAHL", 1}, {239, "KORNFORM", 1},
    {240, "BRUCHFLAECHIGKEIT", 5}, {241, "MUSCHELSCHALENGEHALT", 1},
};

std::string MitEinheit(const std::string& wert, std::string_view einheit) {
  const std::string w = Trim(wert);
  return w.empty() ? w : w + " " + std::string(einheit);
}

}  // namespace

const GeoSatzAufbau* SucheGeoSatzAufbau(int pruefNr) {
  for (const GeoSatzAufbau& a : kGeoSaetze)
    if (a.pruefNr == pruefNr) return &a;
  return nullptr;
}

std::string GeoMesswertText(int pruefNr, std::string_view satz) {
  const auto feld = [satz](int i) { return Trim(GetField(satz, '@', i)); };
  // A share kept as typed ("12,6") is printed as it is judged ("13").
  const auto getippt = [pruefNr, satz](int i) {
    return PruefeGeoEinzelwert(pruefNr, "", DemaskiereText(GetField(satz, '@', i))).wert;
  };
  switch (pruefNr) {
    case 237:  // the flow coefficient Ecs
      return MitEinheit(feld(5), "s");
    case 240: {  // totally crushed, crushed or broken (totally and partly), totally rounded particles
      // The three shares a crushed-surfaces requirement judges, so that each limit has its value.
      // A share nobody has is left out, never shown as a placeholder.
      std::string text;
      for (const auto& [name, wert] :
           {std::pair{"vollst. gebrochen ", getippt(0)}, {"gebrochen ", feld(4)}, {"gerundet ", feld(3)}}) {
        const std::string mitEinheit = MitEinheit(wert, "M.-%");
        if (!mitEinheit.empty()) text += (text.empty() ? "" : ", ") + std::string(name) + mitEinheit;
      }
      return text;
    }
    default:
      return SucheGeoSatzAufbau(pruefNr) ? MitEinheit(getippt(0), "M.-%") : "";
  }
}

}  // namespace kalmora
