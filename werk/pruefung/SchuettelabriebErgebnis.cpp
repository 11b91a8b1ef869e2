#include "werk/pruefung/SchuettelabriebErgebnis.h"

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

bool IstSchuettelFeld(int i) { return i >= 0 && i < kSchuettelFelder && i % 10 != 6; }

int SchuettelFeld(int serie, int zeile, int probe) { return 10 * serie + (zeile == 2 ? 7 : 3 * zeile) + probe; }

int SchuettelMittelFeld(int serie, int zeile) { return 4 * serie + (zeile == 2 ? 3 : zeile); }

SchuettelWerte LeseSchuettelErgebnis(std::string_view ergebnis) {
  SchuettelWerte w;
  const std::string teil = ErgebnisFeld(ergebnis, 1, 3);
  for (int i = 0; i < kSchuettelFelder; ++i)
    if (IstSchuettelFeld(i)) w[static_cast<std::size_t>(i)] = GetField(teil, ';', i);
  return w;
}

std::string SchuettelMittelwert(double summe, int anzahl) {
  return anzahl > 0 ? FormatFixed(summe / anzahl, 1) : std::string();
}

SchuettelIstwerte BerechneSchuettelabrieb(int pruefNr, const SchuettelWerte& werte, bool einzelSerie,
                                          const GenauWerte& genau) {
  SchuettelIstwerte r;
  for (int i = 0; i < kSchuettelFelder; ++i)
    if (IstSchuettelFeld(i))
      r.werte[static_cast<std::size_t>(i)] = FormatTypedValue(werte[static_cast<std::size_t>(i)], 2);
  r.komplett = true;
  for (int serie = 0; serie < (einzelSerie ? 1 : 2); ++serie) {
    for (int zeile = 0; zeile < 3; ++zeile) {
      double summe = 0.0;
      int anzahl = 0;
      bool keinMittel = false;
      for (int probe = 0; probe < 3; ++probe) {
        const std::size_t i = static_cast<std::size_t>(SchuettelFeld(serie, zeile, probe));
        std::string& w = r.werte[i];
        if (w.empty()) continue;
        // A value that is not a number or that its row cannot hold stays as typed and leaves the
        // mean empty.
        if (!ZaehltEinzelwert(pruefNr, zeile, werte[i], GenauBei(genau, i), w, r.unmoeglich[i])) keinMittel = true;
        summe += GenauBei(genau, i).value_or(ParseNumber(w));
        ++anzahl;
      }
      std::string& mittel = r.mittel[static_cast<std::size_t>(SchuettelMittelFeld(serie, zeile))];
      if (anzahl > 0 && !keinMittel)
        mittel = SchuettelMittelwert(summe, anzahl);
      else
        r.komplett = false;
    }
  }
  return r;
}

PruefWerte BaueSchuettelWerte(int pruefNr, const SchuettelWerte& werte, bool einzelSerie,
                              const CSollListe_eineAnford& liste, const GenauWerte& genau) {
  const SchuettelIstwerte ist = BerechneSchuettelabrieb(pruefNr, werte, einzelSerie, genau);
  PruefWerte w;
  w.komplett = ist.komplett;
  // A text that is not a number, or a value its row cannot hold, is no value to store.
  for (std::size_t i = 0; i < ist.werte.size(); ++i)
    w.wertteil += (IsNotANumber(ist.werte[i]) || !ist.unmoeglich[i].empty() ? std::string() : ist.werte[i]) + ";";
  const std::size_t mittel = einzelSerie ? 4 : 8;
  for (std::size_t i = 0; i < mittel; ++i) w.zweiterTeil += ist.mittel[i] + ";";
  w.bewertungen.push_back(SollBewertung{&liste, ist.komplett ? "0" : "", ""});
  return w;
}

int SchuettelFeldAusBlatt(int serie, int blattIndex) { return SchuettelFeld(serie, blattIndex / 3, blattIndex % 3); }

bool UebernehmeSchuettelBlatt(const std::vector<std::string>& blattWerte, int serie, SchuettelWerte& werte) {
  if (blattWerte.empty()) return false;
  for (std::size_t i = 0; i < 9; ++i)
    werte[static_cast<std::size_t>(SchuettelFeldAusBlatt(serie, static_cast<int>(i)))] =
        i < blattWerte.size() ? blattWerte[i] : std::string();
  return true;
}

}  // namespace kalmora
