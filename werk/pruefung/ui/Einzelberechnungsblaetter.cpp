/*
 * Looks up and runs the calculation sheets by class name. The two alkali sheets come from a fixed
 * table of their own modal windows. Any other name counts only when a sheet description exists for
 * it. Such a name is wrapped in a function that fetches the description again on each call, using
 * that call's test number and portions, and runs it through BlattAusBeschreibung. The name list
 * puts the window sheets before the described ones. The windowless computation of stored raw data
 * works only for described sheets.
 */
#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"

#include <array>

#include "werk/pruefung/Alkali.h"
#include "werk/pruefung/Blattverzeichnis.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"
#include "werk/pruefung/ui/PcDlgBAlkaliEin.h"
#include "werk/pruefung/ui/PcDlgBAlkaliRech.h"

namespace kalmora {

namespace {

// The alkali form: the summary text is its raw data.
bool AlkaliEingabe(QWidget* parent, const EinzelberechnungsEingabe& eingabe,
                   kalmora::EinzelberechnungsAusgabe& ausgabe) {
  CPcDlg_B_AlkaliEin dlg(eingabe.pruefNr, eingabe.rohdaten, parent);
  if (dlg.exec() != QDialog::Accepted) return false;
  // Only the summary text goes back, and it goes into rohdaten, so the caller stores the summary
  // as this sheet's raw data.
  ausgabe.rohdaten = dlg.Zusammenfassung();
  return true;
}

// The alkali worksheet: its own text is the raw data; it also gets the summary text, writes its
// percentages and classes into it and hands both back.
bool AlkaliRechnung(QWidget* parent, const EinzelberechnungsEingabe& eingabe,
                    kalmora::EinzelberechnungsAusgabe& ausgabe) {
  CPcDlg_B_AlkaliRech dlg(eingabe.pruefNr, eingabe.rohdaten, eingabe.zusammenfassung, parent);
  if (dlg.exec() != QDialog::Accepted) return false;
  // Both texts come back: the worksheet's own text as its raw data, and the summary with the
  // percentages and classes written into it.
  ausgabe.rohdaten = dlg.Arbeitsblatt();
  ausgabe.zusammenfassung = dlg.Zusammenfassung();
  return true;
}

// The alkali sheets have windows of their own; every other sheet is a description the sheet
// frame shows.
struct Fenster {
  std::string_view name;
  bool (*oeffne)(QWidget* parent, const EinzelberechnungsEingabe& eingabe,
                 kalmora::EinzelberechnungsAusgabe& ausgabe) = nullptr;
};
// The table is searched before the descriptions, so a description of the same name would never be
// reached. Its order is also the order in which EinzelberechnungsBlattNamen lists the window
// sheets.
constexpr std::array kFenster{
    Fenster{kalmora::kAlkaliEingabeBlatt, &AlkaliEingabe},
    Fenster{kalmora::kAlkaliRechenBlatt, &AlkaliRechnung},
};

}  // namespace

EinzelberechnungsBlatt SucheEinzelberechnungsBlatt(std::string_view blatt) {
  for (const Fenster& f : kFenster)
    if (f.name == blatt) return f.oeffne;
  // Test number 0 and 0 portions serve only to find out whether a description of that name exists;
  // an unknown name gives an empty function.
  if (!kalmora::SucheBlattBeschreibung(blatt, 0, 0)) return {};
  // The name is copied into a std::string because the string_view passed in need not outlive the
  // returned function.
  return [name = std::string(blatt)](QWidget* parent, const EinzelberechnungsEingabe& eingabe,
                                     kalmora::EinzelberechnungsAusgabe& ausgabe) {
    // The description is fetched again with this call's pruefNr and portionen, so the same name
    // can give a different layout per test.
    return BlattAusBeschreibung(*kalmora::SucheBlattBeschreibung(name, eingabe.pruefNr, eingabe.portionen))(
        parent, eingabe, ausgabe);
  };
}

std::vector<std::string_view> EinzelberechnungsBlattNamen() {
  std::vector<std::string_view> namen;
  for (const Fenster& f : kFenster) namen.push_back(f.name);
  // The described sheets follow the window sheets.
  for (const std::string_view name : kalmora::BlattNamen()) namen.push_back(name);
  return namen;
}

std::optional<kalmora::EinzelberechnungsAusgabe> RechneEinzelberechnungsBlatt(std::string_view blatt,
                                                                              const EinzelberechnungsEingabe& eingabe) {
  const std::optional<kalmora::BlattBeschreibung> beschreibung =
      kalmora::SucheBlattBeschreibung(blatt, eingabe.pruefNr, eingabe.portionen);
  // The alkali sheets have no description, so they give no result here.
  if (!beschreibung) return std::nullopt;
  return kalmora::RechneRohdaten(*beschreibung, eingabe.rohdaten);
}

QString RohdatenUnlesbarHinweis() {
  return QStringLiteral(
      "Die gespeicherten Rohdaten der Berechnung passen nicht zu ihrem Blatt (wohl ein Trennzeichen aus einer "
      "früheren Eingabe): Die Werte stehen wie gespeichert, aus den Rohdaten wird nichts neu berechnet. Bitte über "
      "„Berechnen“ neu eingeben.");
}

}  // namespace kalmora
