/*
 * Builds the same print model the report writer uses, from the session's workbook values,
 * regulations, lab numbers, client file and sieve sizes, then marks the damaged lab numbers in it.
 * ZeugnisDruckFrage turns the model into the question's text, and an empty text means no question
 * and consent to print.
 */
#include "werk/zeugnis/ui/ZeugnisDruckFrage.h"

#include <vector>

#include "common/ui/Meldung.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/stammdaten/Auftraggeber.h"
#include "werk/zeugnis/ZeugnisBeanstandungen.h"
#include "werk/zeugnis/ZeugnisModell.h"
#include "werk/zeugnis/ui/ZeugnisDruckFrageDlg.h"

namespace kalmora {

bool FrageVorDemDruck(const CWerkSitzung& sitzung, const ZEUGN_ITEM& zeugnis, const std::string& vorschriftId,
                      QWidget* eltern) {
  // The model borrows these pointers, so the session's lab-number list must stay unchanged while
  // it is built.
  std::vector<const CLaborNr*> nummern;
  for (const auto& nr : sitzung.LaborNummern().LaborNummern()) nummern.push_back(nr.get());
  // The same model the report writer prints, from what the workbook holds.
  PdfZeugnis modell =
      BaueZeugnisModell(zeugnis, vorschriftId, sitzung.WerkDaten().Werte(), sitzung.Vorschriften(), nummern,
                        LeseAuftraggeberDatei(sitzung.DataFolder()).eintraege, &sitzung.Nennkornsiebe());
  VermerkeBeschaedigte(modell, sitzung.LaborNummern().Beschaedigte(), sitzung.LaborNummern().BeschaedigteOhneNummer());
  const std::string text = ZeugnisDruckFrage(modell);
  // Only "Ja" counts as consent; "Nein", the default, stops the PDF.
  if (text.empty()) return true;
  return ZeigeMeldung(ZeugnisDruckFrageMeldung(QString::fromStdString(text), eltern)) == QMessageBox::Yes;
}

}  // namespace kalmora
