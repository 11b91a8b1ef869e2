/*
 * Turns the PDF model of a report into per-lab-number findings and, from them, the German question
 * asked before the PDF is made. ZeugnisBeanstandungen sorts each lab number's printed, unprinted
 * and dropped rows into not met, not tested and judged otherwise than stored, and leaves out lab
 * numbers with nothing to report. ZeugnisDruckFrage builds on that list and adds a note when the
 * printed client stands in for the one the number names.
 */
#include "werk/zeugnis/ZeugnisBeanstandungen.h"

#include "common/Fields.h"
#include "common/NameCheck.h"
#include "common/Separators.h"
#include "common/Strings.h"

namespace kalmora {

namespace {

// Sorts one row into b's lists; a row can land in two of them, such as not met and also changed
// from its stored verdict. An unprinted row gets its mark inside a closing bracket: "Zwischensieb
// (5.6 mm)" becomes "Zwischensieb (5.6 mm, nicht gedruckt)", while "LA" becomes "LA (nicht
// gedruckt)".
void Zaehle(ZeugnisBeanstandung& b, const PdfPruefZeile& z, bool gedruckt) {
  std::string text = Klartext(z.pruefung);
  if (!gedruckt)
    text = kalmora::EndsWith(text, ")") ? text.substr(0, text.size() - 1) + ", nicht gedruckt)"
                                        : text + " (nicht gedruckt)";
  if (z.urteil == UrteilLesbar("nein")) b.nichtErfuellt.push_back(text);
  if (z.urteil == UrteilLesbar("")) b.nichtGeprueft.push_back(text);
  // A row with no stored verdict is never counted as changed.
  if (!z.gespeichertesUrteil.empty() && z.gespeichertesUrteil != z.urteil)
    b.andersAlsGespeichert.push_back(text + " (gespeichert " + z.gespeichertesUrteil + ", jetzt " + z.urteil + ")");
}

std::string Liste(const std::vector<std::string>& namen) {
  std::string text;
  for (const std::string& name : namen) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

std::vector<ZeugnisBeanstandung> ZeugnisBeanstandungen(const PdfZeugnis& modell) {
  std::vector<ZeugnisBeanstandung> liste;
  for (const PdfLabNr& l : modell.labornummern) {
    ZeugnisBeanstandung b;
    b.labornummer = l.labornummer;
    b.fehlt = !l.gefunden;
    b.schaden = l.schaden;
    // A found lab number with neither printed nor unprinted rows means the regulation asks no test
    // of it; a lab number not found is reported only as missing.
    b.ohnePruefung = l.gefunden && l.zeilen.empty() && l.nichtGedruckt.empty();
    for (const PdfPruefZeile& z : l.zeilen) Zaehle(b, z, true);
    for (const PdfPruefZeile& z : l.nichtGedruckt) Zaehle(b, z, false);
    // Dropped rows count as changed whatever their stored verdict, even an empty one.
    for (const PdfPruefZeile& z : l.entfallen)
      b.andersAlsGespeichert.push_back(Klartext(z.pruefung) + " (gespeichert " + z.gespeichertesUrteil + ", jetzt " +
                                       z.urteil + ")");
    // Lab numbers with no finding are left out, so an empty result means there is nothing to ask
    // about them.
    if (b.fehlt || b.ohnePruefung || !b.nichtErfuellt.empty() || !b.nichtGeprueft.empty() ||
        !b.andersAlsGespeichert.empty())
      liste.push_back(std::move(b));
  }
  return liste;
}

std::string ZeugnisDruckFrage(const PdfZeugnis& modell) {
  const std::vector<ZeugnisBeanstandung> beanstandungen = ZeugnisBeanstandungen(modell);
  const ZeugnisAuftraggeber& auftraggeber = modell.auftraggeberWahl;
  if (beanstandungen.empty() && !auftraggeber.ersetzt) return {};

  std::string text = modell.art + " " + kalmora::ShownName(modell.nummer) + ":";
  // Every lab number and row is named: the window that asks scrolls.
  for (const ZeugnisBeanstandung& b : beanstandungen) {
    text += "\n\nLabornummer " + kalmora::ShownName(b.labornummer);
    if (b.fehlt)
      text += b.schaden.empty() ? ": im Werk nicht mehr vorhanden"
                                : ": ihre Datei " + b.schaden + " Sie wird nicht gelesen.";
    if (b.ohnePruefung) text += ": für diese Vorschrift ist keine Prüfung gefordert";
    if (!b.nichtErfuellt.empty()) text += "\n   nicht erfüllt: " + Liste(b.nichtErfuellt);
    if (!b.nichtGeprueft.empty()) text += "\n   nicht geprüft: " + Liste(b.nichtGeprueft);
    if (!b.andersAlsGespeichert.empty())
      text += "\n   anders als gespeichert beurteilt: " + Liste(b.andersAlsGespeichert);
  }
  text += "\n";
  if (auftraggeber.ersetzt) {
    // Address fields are separated by "|": field 0 is the number and field 1 the name, whose line
    // breaks become ", ". For example, "5|A{{CR}}B|..." is shown as "Nr. 5, A, B".
    std::string name = kalmora::GetField(auftraggeber.adresse, '|', 1);
    kalmora::ReplaceAll(name, kLineBreakEscape, ", ");
    const std::string werk =
        kalmora::ShownName("Nr. " + kalmora::Trim(kalmora::GetField(auftraggeber.adresse, '|', 0)) + ", " + name);
    text += auftraggeber.nummer.empty()
                ? "\nDie Berichtsnummer nennt keinen Auftraggeber; gedruckt wird der Auftraggeber des Werkes (" + werk +
                      ").\n"
                : "\nDer Auftraggeber Nr. " + kalmora::ShownName(auftraggeber.nummer) +
                      " steht nicht im Adressbuch; gedruckt wird der Auftraggeber des Werkes (" + werk + ").\n";
  }
  text += "\nDie Beurteilung wird so gedruckt, wie sie eingegeben ist.\nSoll das PDF trotzdem erstellt werden?";
  return text;
}

}  // namespace kalmora
