#include "werk/zeugnis/ZeugnisDruckauswahl.h"

#include <optional>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/KornsummenlinieModell.h"
#include "werk/labnr/LaborNr.h"
#include "werk/pruefung/ProctorAuswertung.h"
#include "werk/pruefung/ProctorDatensatz.h"
#include "werk/pruefung/ProctorDiagramm.h"
#include "werk/pruefung/ProctorErgebnis.h"
#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

constexpr int kProctorFelder = 8;

// The grading dialog opened on the stored record with the report's regulation selected: the same
// chart, curve and characteristic values the user saw there; nothing of a grading it refuses.
void Sieblinie(const CLaborNr& nr, std::string_view id, const NennkornsiebMap& nennkornsiebe,
               const fs::path& datenOrdner, PdfDruckauswahl& druck) {
  const CMaterialDaten* material = nr.HoleMaterial();
  const std::string satz = nr.Wert("KORNSUMMENLINIE");
  KornsummenlinieModellEingabe eingabe;
  eingabe.material = material;
  eingabe.vorschriften = nr.HoleVorschriften();
  eingabe.nennkornsiebe = &nennkornsiebe;
  eingabe.kornsummenlinie = satz;
  eingabe.kennwertAuswahl = nr.Wert("KORNSUMMENLINIE_KENNWERTAUSWAHL");
  eingabe.datenOrdner = datenOrdner;
  CKornsummenlinieModell modell;
  if (!OeffneGespeicherteKornung(eingabe, nr.Wert("KORNSUMMENLINIE_HATDATEN"), modell)) return;

  int index = -1;
  const VorschriftenListe& vorschriften = *nr.HoleVorschriften();
  for (std::size_t i = 0; i < vorschriften.size(); ++i)
    if (vorschriften[i].ID == id) index = static_cast<int>(i);
  modell.WaehleVorschrift(index);

  // The material's row stores "1" for "ja".
  if (material->HoleVorschriftWert(std::string(id), "DIAGRAMM_DRUCKEN") == "1") {
    druck.sieblinieDrucken = true;
    druck.sieblinie = modell.Diagramm();
  }
  const std::string liste = modell.Kennwerte().BildeKennwertListe(modell.Auswahl());
  for (int i = 0; i < CountFields(liste, '|'); ++i) {
    const std::string eintrag = GetField(liste, '|', i);
    const std::size_t trenner = eintrag.find(kSepBF);
    if (trenner == std::string::npos) continue;
    druck.kennwerte.emplace_back(eintrag.substr(0, trenner), eintrag.substr(trenner + kSepBF.size()));
  }
}

// The chart the worksheet draws from the inputs of the Proctor record as they stand; only for a
// record that gives none, the chart summary it left: the lab number's ("@" stored as blanks), else
// section 5 of the record.
std::string ProctorDiagrammText(const CLaborNr& nr) {
  if (!Trim(nr.Wert("PC_PROCTOR_DATA")).empty()) {
    CProctorDatensatz arbeitsblatt(nr.Wert("PC_PROCTOR_DATA"));
    ProctorEingabe eingabe = LadeProctorEingabe(arbeitsblatt);
    ProctorDiagrammDaten diagramm;
    BerechneProctor(eingabe, arbeitsblatt, diagramm);
    if (diagramm.zeichenbar) return BildeProctorDiagrammText(diagramm, arbeitsblatt);
  }
  std::string text = nr.Wert("PC_PROCTOR_DIA");
  if (!Trim(text).empty()) {
    ReplaceAll(text, " ", "@");
    return text;
  }
  const CProctorDatensatz datensatz(nr.Wert("PC_PROCTOR_DATA"));
  text.clear();
  for (int feld = 0; feld < kProctorFelder; ++feld) {
    if (feld > 0) text += "|";
    text += datensatz.HoleFeld(5, feld);
  }
  return text;
}

// The worksheet's result as the result dialog takes it; none without a worksheet.
std::optional<ProctorErgebnisWerte> ProctorArbeitsblatt(const CLaborNr& nr) {
  const std::string datensatz = nr.Wert("PC_PROCTOR_DATA");
  if (Trim(datensatz).empty()) return std::nullopt;
  ProctorErgebnisWerte blatt;
  UebernehmeProctorArbeitsblatt(CProctorDatensatz(datensatz), blatt);
  return blatt;
}

// Whether the stored result was typed over the worksheet's (both numbers, different as shown).
bool VonHandEingegeben(const ProctorErgebnisWerte& ergebnis, const ProctorErgebnisWerte& blatt) {
  const auto anders = [](const std::string& getippt, const std::string& vomBlatt, int stellen) {
    const std::optional<double> a = ReadTypedNumber(Trim(getippt));
    const std::optional<double> b = ReadTypedNumber(vomBlatt);
    return a && b && FormatFixed(*a, stellen) != FormatFixed(*b, stellen);
  };
  return anders(ergebnis.rhoGes, blatt.rhoGes, 2) || anders(ergebnis.wGes, blatt.wGes, 1);
}

// The result typed over a worksheet whose curve gives other values: the chart shows the
// worksheet's, so the report says which holds. "" where they agree or no worksheet gives any.
std::string ProctorHinweis(const CLaborNr& nr) {
  const std::optional<ProctorErgebnisWerte> blatt = ProctorArbeitsblatt(nr);
  if (!blatt || !blatt->kurveAbgelehnt.empty() || blatt->rhoGes.empty()) return {};
  const ProctorErgebnisWerte ergebnis = LeseProctorErgebnis(nr.Wert("PC_PROCTOR"));
  if (!VonHandEingegeben(ergebnis, *blatt)) return {};
  return "Das Ergebnis (Proctordichte " + Trim(ergebnis.rhoGes) + " g/cm³, optimaler Wassergehalt " +
         Trim(ergebnis.wGes) + " M.-%) ist von Hand eingegeben; die Proctorkurve zeigt die Auswertung des " +
         "Arbeitsblatts (" + blatt->rhoGes + " g/cm³, " + blatt->wGes + " M.-%).";
}

// The worksheet's word that its optimum lies at the edge of the measured points, while the result
// stored is the worksheet's: the value stands, but the report says so as the worksheet did.
std::string ProctorRandHinweis(const CLaborNr& nr) {
  const std::optional<ProctorErgebnisWerte> blatt = ProctorArbeitsblatt(nr);
  if (!blatt || blatt->optimumAmRand.empty()) return {};
  if (VonHandEingegeben(LeseProctorErgebnis(nr.Wert("PC_PROCTOR")), *blatt)) return {};
  return "Proctorversuch: " + blatt->optimumAmRand;
}

void Proctor(const CLaborNr& nr, std::string_view id, PdfDruckauswahl& druck) {
  const CMaterialDaten* material = nr.HoleMaterial();
  // Only where the regulation asks for the test, as its result row.
  if (material == nullptr || Trim(material->HoleVorschriftWert(std::string(id), "PROCTOR")).empty()) return;
  const std::string rand = ProctorRandHinweis(nr);
  druck.proctorHinweis = rand;
  if (!LeseProctorErgebnis(nr.Wert("PC_PROCTOR")).diagrammDrucken) return;
  const std::string text = ProctorDiagrammText(nr);
  // A chart without two ticks on each axis draws nothing: nothing to print then.
  if (BaueProctorDiagrammImBereich(text, 10000, 6000).linien.empty()) return;
  druck.proctorDiagramm = text;
  const std::string vonHand = ProctorHinweis(nr);
  druck.proctorHinweis = vonHand.empty() || rand.empty() ? vonHand + rand : vonHand + "\n" + rand;
}

}  // namespace

PdfDruckauswahl BaueDruckauswahl(const CLaborNr& nr, std::string_view vorschriftId,
                                 const NennkornsiebMap& nennkornsiebe, const fs::path& datenOrdner) {
  PdfDruckauswahl druck;
  Sieblinie(nr, vorschriftId, nennkornsiebe, datenOrdner, druck);
  Proctor(nr, vorschriftId, druck);
  return druck;
}

void ErgaenzeDruckauswahl(PdfZeugnis& modell, std::string_view vorschriftId,
                          const std::vector<const CLaborNr*>& labornummern, const NennkornsiebMap& nennkornsiebe,
                          const fs::path& datenOrdner) {
  for (PdfLabNr& l : modell.labornummern) {
    if (!l.gefunden) continue;
    for (const CLaborNr* nr : labornummern) {
      if (nr && nr->LaborNummer() == l.labornummer)
        l.druck = BaueDruckauswahl(*nr, vorschriftId, nennkornsiebe, datenOrdner);
    }
  }
}

}  // namespace kalmora
