// The Proctor device list "gd_proctor.db" shared by all plants: its records, and every kind of
// change applied to it as the device editor makes them.
#include <algorithm>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Escapes.h"
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "werk/pruefung/ProctorAuswertung.h"
#include "werk/pruefung/ProctorGeraeteliste.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FileBytesToText(fuzz::Bytes(data, size));
  const std::vector<std::string> saetze = LeseGeraeteliste(text);
  // What is written reads back as the same entries, a line break inside one as its escape.
  {
    std::vector<std::string> erwartet;
    for (const std::string& e : saetze) erwartet.push_back(EscapeValueLineBreaks(e));
    fuzz::Require(LeseGeraeteliste(SchreibeGeraeteliste(saetze)) == erwartet);
  }
  for (const std::string& satz : saetze) {
    (void)FormBuchstabe(satz);
    ZylinderWerte werte = ZylinderWerteAusSatz(satz);
    FormatiereZylinderWerte(werte);
    (void)BaueZylinderSatz(werte, ParseInt(GetField(satz, '|', 14)));
    (void)ZylinderAusGeraetesatz(satz);
  }

  // Each change keeps every other record and every line that is no record.
  using Art = GeraetelisteAenderung::Art;
  const std::string bezug = saetze.empty() ? std::string() : saetze[size % saetze.size()];
  for (Art art : {Art::Einfuegen, Art::Ersetzen, Art::Loeschen}) {
    const GeraetelisteAenderung aenderung{art, bezug, static_cast<int>(size % 3), "999|neu||||||||||||0"};
    std::string neu;
    const GeraetelisteErgebnis r = AendereGeraetelisteText(text, aenderung, neu);
    fuzz::Require(r.saetze == LeseGeraeteliste(neu));
    std::size_t erwartet = saetze.size();
    if (art == Art::Einfuegen || (art == Art::Ersetzen && bezug.empty())) ++erwartet;
    if (art == Art::Loeschen && !bezug.empty()) --erwartet;
    fuzz::Require(r.saetze.size() == erwartet);
    if (art != Art::Loeschen)
      fuzz::Require(r.zeile >= 0 && r.saetze[static_cast<std::size_t>(r.zeile)] == aenderung.satz);
  }
  return 0;
}
