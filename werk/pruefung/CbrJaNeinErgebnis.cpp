#include "werk/pruefung/CbrJaNeinErgebnis.h"

#include <optional>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/DialogWerte.h"

namespace kalmora {

CbrWerte LeseCbrErgebnis(std::string_view ergebnis) {
  const std::string werte = ErgebnisFeld(ergebnis, 1, 3);
  CbrWerte w;
  w.lagerung = GetipptGelesen(GetField(werte, ' ', 0));
  w.eindringung = GetipptGelesen(GetField(werte, ' ', 1));
  w.cbr = GetField(werte, ' ', 2);
  w.quellung = GetipptGelesen(GetField(werte, ' ', 3));
  return w;
}

bool CbrTextTrenntSich(std::string_view text) { return Trim(text).find(' ') != std::string::npos; }

std::string FormatiereCbrWert(std::string_view wert) { return FormatTypedValue(wert, 0); }

namespace {

int CbrPruefNr() {
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren)
    if (d.dialog == PruefDialogArt::Cbr) return d.nummer;
  return 0;
}

}  // namespace

std::string CbrUnmoeglich(std::string_view wert) {
  const std::optional<double> zahl = ReadTypedNumber(wert);
  if (!zahl) return {};
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(CbrPruefNr());
  return NenneUnmoeglich(eintrag.bereich, eintrag.einheit, "CBR-Wert", Trim(wert), *zahl);
}

std::string CbrIstwert(std::string_view wert) {
  // Read as typed: no rounding turns -0.4 into 0 or 100.4 into 100 before the range.
  if (!CbrUnmoeglich(wert).empty()) return {};
  return EinmalGerundet(wert, 0);
}

PruefWerte BaueCbrWerte(const CbrWerte& w, const CSollListe_eineAnford& liste) {
  PruefWerte r;
  // A CBR value that is not a number is neither stored nor judged.
  // One outside its range stays as typed and is not judged.
  const std::string cbr = IsNotANumber(w.cbr)            ? std::string()
                          : CbrUnmoeglich(w.cbr).empty() ? FormatiereCbrWert(w.cbr)
                                                         : Trim(w.cbr);
  r.komplett = !w.lagerung.empty() && !w.eindringung.empty() && !CbrIstwert(cbr).empty();
  r.wertteil = GetipptGespeichert(w.lagerung) + " " + GetipptGespeichert(w.eindringung) + " " + cbr + " " +
               GetipptGespeichert(w.quellung);
  // The value as typed stands in the values; the actual value is it rounded once.
  r.zweiterTeil = CbrIstwert(cbr);
  if (r.zweiterTeil.empty()) {
    r.bewertungen.push_back(SollBewertung{&liste, "", ""});
  } else {
    r.zweiterTeil = AnzeigeMitUrteilsStellen(liste, r.zweiterTeil, ReadTypedNumber(cbr));
    r.bewertungen.push_back(Bewertung(liste, r.zweiterTeil, ReadTypedNumber(cbr), ""));
  }
  return r;
}

int LeseJaNeinAntwort(std::string_view ergebnis) {
  const std::string gruppe = ErgebnisGruppe(ergebnis, 2);
  if (gruppe == "1") return 0;
  if (gruppe == "0") return 1;
  return -1;
}

PruefWerte BaueJaNeinWerte(int antwort, const CSollListe_eineAnford& liste) {
  PruefWerte r;
  r.ohneWertteil = true;
  r.komplett = antwort == 0 || antwort == 1;
  r.zweiterTeil = antwort == 0 ? "1" : antwort == 1 ? "0" : "";
  // The judge gives the verdict of an answer; an answer no regulation asks about is determined.
  if (!r.komplett)
    r.status = "9";
  else if (!liste.HatAnforderung())
    r.status = "0";
  r.bewertungen.push_back({&liste, r.zweiterTeil, ""});
  return r;
}

}  // namespace kalmora
