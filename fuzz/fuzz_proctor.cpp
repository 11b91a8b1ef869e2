// The Proctor record string of a lab number: its sections and fields, the worksheet's page read
// from it, the evaluation, and the chart summary drawn again.
#include "fuzz/FuzzInput.h"
#include "werk/pruefung/ProctorAuswertung.h"
#include "werk/pruefung/ProctorDatensatz.h"
#include "werk/pruefung/ProctorDiagramm.h"
#include "werk/pruefung/ProctorErgebnis.h"

using namespace kalmora;

namespace {

// Sections "{...}" one after another, none opened inside another, none left open.
bool Wohlgeformt(std::string_view text) {
  bool offen = false;
  for (char c : text) {
    if (c == '{') {
      if (offen) return false;
      offen = true;
    } else if (c == '}') {
      if (!offen) return false;
      offen = false;
    }
  }
  return !offen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> teile = fuzz::Parts(fuzz::Bytes(data, size), 2);
  CProctorDatensatz datensatz(teile[0]);
  // In a record of well-formed sections a field set is read back as stored.
  if (Wohlgeformt(teile[0])) {
    CProctorDatensatz kopie(teile[0]);
    kopie.SetzeFeld(2, 7, "12.5");
    fuzz::Require(kopie.HoleFeld(2, 7) == "12.5");
    kopie.SetzeElement(2, 30, 3, "4.25");
    fuzz::Require(kopie.HoleElement(2, 30, 3) == "4.25");
  }
  ProctorEingabe eingabe = LadeProctorEingabe(datensatz);
  ProctorDiagrammDaten diagramm;
  const ProctorAuswertung auswertung = BerechneProctor(eingabe, datensatz, diagramm);
  SpeichereProctor(eingabe, auswertung, datensatz);
  const std::string diagrammText = BildeProctorDiagrammText(diagramm, datensatz);
  (void)BaueProctorDiagrammImBereich(diagrammText, 15000, 10000);
  (void)BaueProctorDiagrammImBereich(ProctorDiagrammAblage(teile[1]), 15000, 10000);
  (void)LeseProctorErgebnis(teile[1]);
  (void)ZylinderAusGeraetesatz(teile[1]);
  return 0;
}
