// The Proctor record string of a lab number: its sections and fields, the worksheet's page read
// from it, the evaluation, and the chart summary drawn again.
#include "common/Fields.h"
#include "fuzz/FuzzInput.h"
#include "werk/pruefung/ProctorAuswertung.h"
#include "werk/pruefung/ProctorDatensatz.h"
#include "werk/pruefung/ProctorDiagramm.h"
#include "werk/pruefung/ProctorErgebnis.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> teile = fuzz::Parts(fuzz::Bytes(data, size), 2);
  CProctorDatensatz datensatz(teile[0]);
  // A field set is read back as stored and no other section moves; a damaged record is refused
  // and stays exactly as it was.
  {
    CProctorDatensatz kopie(teile[0]);
    const bool beschaedigt = kopie.Beschaedigt();
    const bool feld = kopie.SetzeFeld(2, 7, "12.5");
    const bool element = kopie.SetzeElement(2, 30, 3, "4.25");
    if (beschaedigt) {
      fuzz::Require(!feld && !element && kopie.Text() == teile[0]);
    } else {
      fuzz::Require(feld && element);
      fuzz::Require(kopie.HoleFeld(2, 7) == "12.5");
      fuzz::Require(kopie.HoleElement(2, 30, 3) == "4.25");
      // A typed text holding every separator reads back as typed.
      const std::string getippt = teile[1].substr(0, 64);
      fuzz::Require(kopie.SetzeElement(2, 0, 2, getippt) && kopie.HoleElement(2, 0, 2) == getippt);
      fuzz::Require(!kopie.Beschaedigt());
      for (int i = 0; i < CProctorDatensatz::kAbschnitte + 5; ++i) {
        if (i != 2) fuzz::Require(kopie.Abschnitt(i) == datensatz.Abschnitt(i));
      }
    }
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
