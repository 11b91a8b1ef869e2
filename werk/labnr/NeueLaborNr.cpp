#include "werk/labnr/NeueLaborNr.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "common/ErlaubteZeichen.h"
#include "common/NameCheck.h"
#include "common/Strings.h"
#include "werk/labnr/AendereUndSpeichere.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrBestand.h"
#include "werk/labnr/Neubeurteilung.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

void UebernimmAngaben(CLaborNr& nr, LaborNrAngaben& angaben, const LaborNrUmgebung& umgebung,
                      std::string* vorschriftenMeldung) {
  if (angaben.material) {
    std::vector<std::string> bisher;
    for (const VORSCHRIFT& v : *nr.HoleVorschriften()) bisher.push_back(v.ID);
    nr.SetzeMaterial(std::move(angaben.material), umgebung.systemDatenOrdner, vorschriftenMeldung);
    // A regulation the material dropped takes its per-regulation copies along: verdicts nobody shows.
    for (const std::string& id : bisher) {
      const VorschriftenListe& neu = *nr.HoleVorschriften();
      if (std::any_of(neu.begin(), neu.end(), [&id](const VORSCHRIFT& v) { return v.ID == id; })) continue;
      for (const auto& [key, wert] : nr.Werte())
        if (key.starts_with(id + "#")) nr.EntferneWert(key);
    }
    // The stored verdicts were given against the old material's requirements.
    BeurteileErgebnisseNeu(nr, umgebung.nennkornsiebe);
  }
  nr.SetzeWert("LABORNUMMER", angaben.laborNummer);
  nr.SetzeMaterialbezeichnung(angaben.materialBezeichnung);
}

// Publishes the record whole under a new time-stamp name, so no other computer gets the name and
// nobody sees an empty file; with the plant's lab numbers at hand the index names it in the same step.
kalmora::FileResult SchreibeUnterNeuemNamen(CLaborNr& nr, const LaborNrUmgebung& umgebung) {
  nr.BereinigeErgebnisse();
  if (umgebung.bestand) {
    return umgebung.bestand->VeroeffentlicheNeueLaborNr(nr, umgebung.uhr, umgebung.writer, umgebung.schritte);
  }
  const fs::path alterPfad = nr.HoleDateipfad();
  fs::path pfad;
  const auto text = [&nr](const fs::path& kandidat) {
    nr.SetzeDateipfad(kandidat);
    return nr.ErzeugeText();
  };
  const kalmora::FileResult ergebnis =
      LegeNeueDateiAn(umgebung.laborNrOrdner, "labnr", text, pfad, umgebung.uhr, umgebung.writer, umgebung.schritte);
  nr.SetzeDateipfad(ergebnis ? pfad : alterPfad);
  return ergebnis;
}

}  // namespace

LaborNrEingabe PruefeNeueLaborNr(std::string& laborNummer, std::string& interneBezeichnung, bool neu,
                                 const std::map<std::string, fs::path>& vorhandene,
                                 const std::map<std::string, NichtGeladeneLaborNr>& nichtGeladen) {
  laborNummer = kalmora::Trim(laborNummer);
  interneBezeichnung = kalmora::Trim(interneBezeichnung);
  if (laborNummer.empty() || interneBezeichnung.empty()) return LaborNrEingabe::Unvollstaendig;
  if (!neu) return LaborNrEingabe::Gueltig;
  if (!ErstesFremdesZeichen(laborNummer, kKennungZeichen).empty()) return LaborNrEingabe::FremdesZeichen;
  // Older files may hold a lab number with an invisible character: the list would show two alike.
  const std::string gesehen = OhneUnsichtbareZeichen(laborNummer);
  const auto gleich = [&](const auto& eintraege) {
    for (const auto& [nummer, _] : eintraege)
      if (OhneUnsichtbareZeichen(nummer) == gesehen) return true;
    return false;
  };
  if (gleich(vorhandene)) return LaborNrEingabe::Vergeben;
  // Once that file is mended the plant would have two files of one lab number.
  if (gleich(nichtGeladen)) return LaborNrEingabe::VergebenNichtGeladen;
  return LaborNrEingabe::Gueltig;
}

std::string MaterialInterneBezeichnung(const CMaterialDaten& material) {
  return material.HoleWert("KL_D") + "/" + material.HoleWert("GR_D") + " " + material.HoleWert("BEZEICHNUNG");
}

std::string MaterialDruckBezeichnung(const CMaterialDaten& material) {
  return material.HoleWert("GESTEINSKOERNUNG_AUSDRUCK");
}

std::string KopieLaborNummer(const std::string& laborNummer) { return laborNummer + "-Kopie"; }

kalmora::FileResult LegeNeueLaborNrAn(LaborNrAngaben angaben, const LaborNrUmgebung& umgebung,
                                      std::unique_ptr<CLaborNr>& nr, std::string* vorschriftenMeldung) {
  nr.reset();
  auto neu = std::make_unique<CLaborNr>();
  UebernimmAngaben(*neu, angaben, umgebung, vorschriftenMeldung);
  neu->SetzeWert("WERK_ID", umgebung.werkId);
  neu->SetzeAnfangsMarkierung(-1);
  neu->SetzeMarkierung(-1);
  const kalmora::FileResult ergebnis = SchreibeUnterNeuemNamen(*neu, umgebung);
  if (ergebnis) nr = std::move(neu);
  return ergebnis;
}

std::unique_ptr<CLaborNr> LeseDuplikat(const CLaborNr& quelle, const std::string& werkId,
                                       const VorschriftenListe& werkVorschriften, std::string& meldung) {
  meldung.clear();
  auto kopie = std::make_unique<CLaborNr>();
  if (!kopie->LeseDatei(quelle.HoleDateipfad(), werkId, werkVorschriften)) {
    // A copy without its material and plant would be a broken record: better none.
    meldung = "Die Datei \"" + kalmora::ShownPath(quelle.HoleDateipfad()) + "\" der Labornummer " +
              (kopie->Schaden().empty() ? "konnte nicht gelesen werden." : kopie->SchadenAussage()) +
              " Die Labornummer wird nicht dupliziert.";
    return nullptr;
  }
  kopie->SetzeWert("LABORNUMMER", KopieLaborNummer(kopie->HoleWert("LABORNUMMER")));
  // The copy gets its own file only when it is saved; it must never be written over its source.
  kopie->SetzeDateipfad({});
  return kopie;
}

kalmora::FileResult SpeichereDuplikat(CLaborNr& kopie, LaborNrAngaben angaben, const LaborNrUmgebung& umgebung,
                                      std::string* vorschriftenMeldung) {
  UebernimmAngaben(kopie, angaben, umgebung, vorschriftenMeldung);
  return SchreibeUnterNeuemNamen(kopie, umgebung);
}

kalmora::FileResult AktualisiereMaterial(CLaborNr& nr, LaborNrAngaben angaben, const LaborNrUmgebung& umgebung,
                                         std::string* vorschriftenMeldung) {
  return AendereUndSpeichere(
      nr,
      [&](CLaborNr& n) {
        UebernimmAngaben(n, angaben, umgebung, vorschriftenMeldung);
        n.SetzeAnfangsMarkierung(-1);
        n.SetzeMarkierung(-1);
      },
      umgebung.writer);
}

}  // namespace kalmora
