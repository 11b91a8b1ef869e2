#include "werk/pruefung/AlkaliErgebnis.h"

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

namespace {

constexpr std::string_view kZeilenumbruch = "{{CR}}";

std::string GespeicherteAnmerkungen(std::string_view text) {
  std::string s = Trim(text);
  ReplaceAll(s, "\r\n", "\n");
  ReplaceAll(s, "\n", kZeilenumbruch);
  return EntschaerfeBeschreibung(s);
}

}  // namespace

AlkaliModus AlkaliSteuerung(int modus) {
  switch (modus) {
    case 1:
      return {true, true, true};
    case 2:
      return {false, true, false};
    case 3:
      return {false, false, true};
    default:
      return {};
  }
}

AlkaliEingabe LeseAlkaliErgebnis(std::string_view ergebnis) {
  AlkaliEingabe e;
  e.anmerkungen = ErgebnisFeld(ergebnis, 1, 3);
  ReplaceAll(e.anmerkungen, kZeilenumbruch, "\n");
  e.istwert = ErgebnisFeld(ergebnis, 1, 4);
  const int modus = ParseInt(ErgebnisGruppe(ergebnis, 5));
  e.modus = modus < 0 || modus > 3 ? 1 : modus;
  e.eingabeRohdaten = ErgebnisGruppe(ergebnis, 6);
  e.berechnungRohdaten = ErgebnisGruppe(ergebnis, 7);
  return e;
}

bool IstAlkaliKomplett(const AlkaliEingabe& e, bool petrographie) {
  return !Trim(petrographie ? e.anmerkungen : e.istwert).empty();
}

PruefWerte BaueAlkaliWerte(const AlkaliEingabe& e, bool petrographie, const CSollListe_eineAnford& liste) {
  PruefWerte w;
  w.komplett = IstAlkaliKomplett(e, petrographie);
  w.wertteil = GespeicherteAnmerkungen(e.anmerkungen) + "|" + EntschaerfeBeschreibung(Trim(e.istwert));
  w.suffix = "[" + FormatInt(e.modus) + "][" + e.eingabeRohdaten + "][" + e.berechnungRohdaten + "]";
  w.bewertungen.push_back(SollBewertung{&liste, w.komplett ? "1" : "", ""});
  return w;
}

}  // namespace kalmora
