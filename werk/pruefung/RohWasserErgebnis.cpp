#include "werk/pruefung/RohWasserErgebnis.h"

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

int RohWasserStellen(int zeile) { return zeile == kRohWasserZeilen - 1 ? 1 : 2; }

RohWasserWerte LeseRohWasserErgebnis(std::string_view ergebnis) {
  RohWasserWerte w;
  const std::string teil = ErgebnisFeld(ergebnis, 1, 3);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = GetField(teil, ';', static_cast<int>(i));
  return w;
}

RohWasserIstwerte BerechneRohWasser(int pruefNr, const RohWasserWerte& werte, const GenauWerte& genau) {
  RohWasserIstwerte r;
  r.komplett = true;
  for (int zeile = 0; zeile < kRohWasserZeilen; ++zeile) {
    const int stellen = RohWasserStellen(zeile);
    std::vector<std::string> reihe;
    GenauWerte reiheGenau;
    bool keinMittel = false;
    for (int k = 0; k < kRohWasserProben; ++k) {
      const std::size_t i = static_cast<std::size_t>(zeile * kRohWasserProben + k);
      r.werte[i] = FormatTypedValue(werte[i], stellen);
      if (!ZaehltEinzelwert(pruefNr, zeile, werte[i], GenauBei(genau, i), r.werte[i], r.unmoeglich[i]))
        keinMittel = true;
      reihe.push_back(r.werte[i]);
      reiheGenau.push_back(GenauBei(genau, i));
    }
    // A value that is not a number or that its row cannot hold stays as typed and leaves its row
    // without a mean.
    std::string& mittel = r.mittel[static_cast<std::size_t>(zeile)];
    mittel = keinMittel ? std::string() : MittelDerVorhandenen(reihe, stellen, reiheGenau);
    if (mittel.empty()) r.komplett = false;
  }
  return r;
}

PruefWerte BaueRohWasserWerte(int pruefNr, const RohWasserWerte& werte, const CSollListe_eineAnford& liste,
                              const GenauWerte& genau) {
  const RohWasserIstwerte ist = BerechneRohWasser(pruefNr, werte, genau);
  PruefWerte w;
  w.komplett = ist.komplett;
  // A text that is not a number, or a value its row cannot hold, is no value to store.
  for (std::size_t i = 0; i < ist.werte.size(); ++i)
    w.wertteil += (IsNotANumber(ist.werte[i]) || !ist.unmoeglich[i].empty() ? std::string() : ist.werte[i]) + ";";
  for (const std::string& m : ist.mittel) w.zweiterTeil += m + ";";
  w.bewertungen.push_back(SollBewertung{&liste, ist.komplett ? "0" : "", ""});
  return w;
}

std::size_t RohWasserWertAusBlatt(std::size_t blattIndex) {
  const std::size_t reihe = blattIndex / kRohWasserProben;  // water absorption, ρrd, ρa, ρssd
  const std::size_t zeile = reihe == 0 ? kRohWasserZeilen - 1 : reihe - 1;
  return zeile * kRohWasserProben + blattIndex % kRohWasserProben;
}

bool UebernehmeRohWasserBlatt(const std::vector<std::string>& blattWerte, RohWasserWerte& werte) {
  if (blattWerte.empty()) return false;
  for (std::size_t i = 0; i < werte.size(); ++i)
    werte[RohWasserWertAusBlatt(i)] = i < blattWerte.size() ? blattWerte[i] : std::string();
  return true;
}

}  // namespace kalmora
