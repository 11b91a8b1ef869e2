/*
 * Converts alkali-reactivity input to and from its stored result text. LeseAlkaliErgebnis takes
 * the notes, actual value, mode and the two sheets' raw data out of fixed groups and fields.
 * BaueAlkaliWerte writes them back as the value part and suffix of PruefWerte. Notes hold '\n' in
 * memory and the {{CR}} escape in storage, and the two local helpers escape or unescape each line
 * separately.
 */
#include "werk/pruefung/AlkaliErgebnis.h"

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

namespace {

constexpr std::string_view kZeilenumbruch = "{{CR}}";

// Each line escaped on its own, so a typed "{{CR}}" or separator reads back as typed and the line
// breaks alone become the line-break escape.
std::string GespeicherteAnmerkungen(std::string_view text) {
  std::string s(text);
  // Turning CRLF into LF first keeps a stray '\r' out of the stored lines, so text with Windows
  // line breaks reads back with '\n' alone.
  ReplaceAll(s, "\r\n", "\n");
  std::string gespeichert;
  for (int i = 0; i < CountFields(s, '\n'); ++i) {
    if (i > 0) gespeichert += kZeilenumbruch;
    gespeichert += GetipptGespeichert(GetField(s, '\n', i));
  }
  return gespeichert;
}

std::string GeleseneAnmerkungen(std::string_view gespeichert) {
  std::string text;
  std::size_t anfang = 0;
  while (true) {
    // Splitting on the escape comes before unescaping because a typed "{{CR}}" was stored escaped
    // and is not found here; for example "a{{CR}}b" gives "a\nb".
    const std::size_t ende = gespeichert.find(kZeilenumbruch, anfang);
    text += GetipptGelesen(
        gespeichert.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
    if (ende == std::string_view::npos) break;
    text += '\n';
    anfang = ende + kZeilenumbruch.size();
  }
  return text;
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
  e.anmerkungen = GeleseneAnmerkungen(ErgebnisFeld(ergebnis, 1, 3));
  e.istwert = ErgebnisTextFeld(ergebnis, 1, 4);
  const int modus = ParseInt(ErgebnisGruppe(ergebnis, 5));
  // A stored mode such as 7 or -2 falls back to 1, which enables all controls; the tests show an
  // empty record reading 0.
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
  w.wertteil = GespeicherteAnmerkungen(e.anmerkungen) + "|" + GetipptGespeichert(Trim(e.istwert));
  // The notes keep their trailing blanks; the actual value is trimmed.
  w.wertteilUngekuerzt = true;
  w.suffix = "[" + FormatInt(e.modus) + "][" + e.eingabeRohdaten + "][" + e.berechnungRohdaten + "]";
  w.bewertungen.push_back(SollBewertung{&liste, w.komplett ? "1" : "", ""});
  return w;
}

}  // namespace kalmora
