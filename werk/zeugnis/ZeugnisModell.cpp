#include "werk/zeugnis/ZeugnisModell.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "common/Escapes.h"
#include "common/FolderScan.h"
#include "common/Fields.h"
#include "common/Markup.h"
#include "common/Maskierung.h"
#include "common/NameCheck.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/basis/GepackteListen.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/basis/WerkDaten.h"
#include "werk/labnr/Auswahl.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrBestand.h"
#include "werk/labnr/Neubeurteilung.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/GeoSatz.h"
#include "werk/kornung/Kornauswertung.h"
#include "werk/kornung/KornsummenlinieModell.h"
#include "werk/kornung/LogDiaGeneric.h"
#include "werk/kornung/Siebkurve.h"
#include "werk/kornung/StofflZusammensetzung.h"
#include "werk/pruefung/AlkaliErgebnis.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/Messwert.h"
#include "werk/pruefung/StandardErgebnis.h"
#include "werk/zeugnis/AllgemeineAngaben.h"
#include "werk/zeugnis/ZeugnisEinstellungen.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

std::string OhneMarkup(std::string_view text) { return Klartext(DruckText(text)); }

bool IstBuchstabeOderZiffer(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::vector<std::string> Zeilen(std::string text) {
  kalmora::ReplaceAll(text, "{{CR}}", "\n");
  std::vector<std::string> zeilen;
  for (std::string& z : kalmora::SplitLines(text)) {
    z = kalmora::Trim(z);
    if (!z.empty()) zeilen.push_back(std::move(z));
  }
  return zeilen;
}

std::string UnterschriftZeilen(std::string text) {
  kalmora::ReplaceAll(text, "/", "\n");
  return text;
}

// Line breaks before and after the text are dropped; blanks are typed text and printed.
std::string MitZeilenumbruch(std::string text) {
  kalmora::ReplaceAll(text, "{{CR}}", "\n");
  const std::size_t anfang = text.find_first_not_of('\n');
  if (anfang == std::string::npos) return {};
  return text.substr(anfang, text.find_last_not_of('\n') - anfang + 1);
}

// Labels of the general statements as the dialog shows them (fields 1 .. 15, 19).
const char* const kAngabenTitel[kAllgAngabenFelder] = {
    "Konformitätsnachweis",
    "Konformitätsnachweisverfahren",
    "Codenummer des Zertifizierers/Überwachers",
    "Name der zertifizierenden Institution",
    "Ist die WPK zertifiziert/überwacht?",
    "Nr. des WPK-Zertifikates",
    "WPK-Beauftragter",
    "Verantwortlicher/Durchführender der WPK (intern)",
    "Ort/Adresse des Labors für die WPK (intern)",
    "Wurde die Probenahme entsprechend den Anforderungen der DIN EN 932-1 durchgeführt?",
    "Werden alle verlangten Prüfungen der WPK (intern) im erforderlichen Prüfrhythmus durchgeführt?",
    "Werden die geforderten Aufzeichnungen der WPK ordnungsgemäß geführt?",
    "Enthält der Lieferschein alle verlangten Angaben?",
    "Enthält der Lieferschein alle notwendigen Zeichen?",
    "Entspricht die Lagerung der Gesteinskörnungen den Anforderungen?",
    "Werden die Silos, Halden, Boxen etc. gekennzeichnet?",
    "Beurteilung",
    "Unterschriftentext links",
    "Unterschriftentext rechts",
    "Ausstellungsdatum des WPK-Zertifikates",
    "Bemerkungen",
};

}  // namespace

std::vector<std::pair<std::string, std::string>> Siebdurchgaenge(const std::vector<std::string>& durchgaenge,
                                                                 std::string_view siebturm) {
  std::vector<std::pair<std::string, std::string>> tabelle;
  for (std::size_t k = 0; k < durchgaenge.size(); ++k) {
    const std::string sieb = kalmora::GetField(siebturm, ' ', static_cast<int>(k));
    if (sieb.empty()) break;
    if (!kalmora::Trim(durchgaenge[k]).empty()) tabelle.emplace_back(sieb, durchgaenge[k]);
  }
  return tabelle;
}

namespace {

bool KeineAnforderung(std::string_view anforderung) {
  return kalmora::GetField(anforderung, '|', 3).find("keine Anforderung") != std::string::npos;
}

std::string Beschriftung(const PRUEFVERFAHREN& eintrag) {
  return DruckText(eintrag.langname.empty() ? eintrag.kurzname : eintrag.langname);
}

// A category that only repeats the value (or a verdict word) is no category.
std::string KategorieOderLeer(const std::string& kategorie, const std::string& wert) {
  const std::string druck = kalmora::Trim(DruckText(kategorie));
  const std::string klar = Klartext(druck);
  if (klar == wert || klar == kalmora::Trim(kalmora::GetField(wert, ' ', 0))) return "";
  return druck;
}

// Whether `wert` is a value its row can give: a number inside `bereich`.
bool ImBereich(const std::string& wert, const Wertebereich& bereich) {
  const std::optional<double> zahl = kalmora::ReadTypedNumber(kalmora::Trim(wert));
  return zahl && Lage(bereich, *zahl) == BereichsLage::kInnen;
}

// A value of test `code` as the report prints it: only one the judge takes, never a typo or a
// value the test cannot give.
std::string MoeglicherWert(const std::string& wert, std::string_view code) {
  return MoeglicherMesswert(wert, code) ? kalmora::Trim(wert) : std::string();
}

// The same with its unit.
std::string MoeglicherWertMitEinheit(const std::string& wert, std::string_view code, const std::string& einheit) {
  const std::string moeglich = MoeglicherWert(wert, code);
  return moeglich.empty() || einheit.empty() ? moeglich : moeglich + " " + einheit;
}

// What the value at place `stelle` of the second group of a result of test `nummer` can be: the
// means of the tests with rows of several kinds follow their rows.
const Wertebereich& BereichDerStelle(int nummer, int stelle) {
  const PRUEFVERFAHREN& e = SuchePruefverfahren(nummer);
  switch (SuchePruefDeskriptor(nummer).dialog) {
    case PruefDialogArt::DreiRohWasser:
    case PruefDialogArt::Proctor:
      return e.BereichDerZeile(stelle);
    case PruefDialogArt::Schuettelabrieb:
      // Four places per series: rows 1 and 2, an unused one, row 3.
      return e.BereichDerZeile(stelle % 4 == 3 ? 2 : stelle % 4);
    default:
      return e.bereich;
  }
}

// The measured values of a stored result (MesswertText) as the report prints them: only values
// the judge takes, none missing (a placeholder), mistyped or outside what its row can give.
std::string GedruckteMesswerte(int nummer, const std::string& ergebnis) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nummer);
  switch (d.dialog) {
    case PruefDialogArt::JaNein:
      return MesswertText(nummer, ergebnis);
    case PruefDialogArt::Proctor: {
      // Judged on the dry density in total: without it the water content is no result either.
      const std::string wasser = kalmora::Trim(ErgebnisFeld(ergebnis, 2, 0));
      const std::string dichte = kalmora::Trim(ErgebnisFeld(ergebnis, 2, 1));
      if (!ImBereich(dichte, BereichDerStelle(nummer, 1))) return {};
      return MesswertText(
          nummer, "[][][" + (ImBereich(wasser, BereichDerStelle(nummer, 0)) ? wasser : "") + "|" + dichte + "]");
    }
    case PruefDialogArt::Alkali:
      // The class determined is the value; a description is printed with the material.
      return d.petrographie ? std::string() : kalmora::Trim(LeseAlkaliErgebnis(ergebnis).istwert);
    case PruefDialogArt::Affinitaet: {
      // "hours/coverage" per time; a time without a possible coverage is left out.
      std::string text;
      const std::string werte = ErgebnisGruppe(ergebnis, 2);
      for (int i = 0; i < kalmora::CountFieldsByChar(werte, ' '); ++i) {
        const std::string eintrag = kalmora::GetField(werte, ' ', i);
        const std::size_t strich = eintrag.find('/');
        if (strich == std::string::npos || !ImBereich(eintrag.substr(strich + 1), BereichDerStelle(nummer, i)))
          continue;
        text += (text.empty() ? "" : " ") + eintrag;
      }
      return text;
    }
    default:
      break;
  }
  std::string werte;
  std::string feld;
  int stelle = 0;
  for (const char c : ErgebnisGruppe(ergebnis, 2) + "|") {
    if (c != '|' && c != ';') {
      feld += c;
      continue;
    }
    werte += (ImBereich(feld, BereichDerStelle(nummer, stelle)) ? kalmora::Trim(feld) : "") + c;
    feld.clear();
    ++stelle;
  }
  const std::string text = MesswertText(nummer, "[][][" + werte + "]");
  // A content found below the limit typed is no content of that much: its "<" is part of the value.
  const bool kleiner = d.dialog == PruefDialogArt::Standard && LeseStandardErgebnis(nummer, {}, ergebnis).kleiner;
  return kleiner && !text.empty() ? "< " + text : text;
}

// Whether the judge reads the condition of requirement `anforderung` of `code` (a limit, a range,
// "determine only"): then a row without a verdict had no value it could take.
bool BedingungLesbar(const std::string& anforderung, std::string_view code) {
  const std::string bedingung = kalmora::Trim(kalmora::GetField(anforderung, '|', 3));
  if (bedingung.empty() || bedingung.find("NURERMITTELN") != std::string::npos ||
      bedingung.find("keine Anforderung") != std::string::npos)
    return true;
  if (code == "BRUCHFLAECHIGKEIT_KAT")
    return bedingung.find("ohne Prüfung") != std::string::npos ||
           IstLesbareBedingung(bedingung, BedingungsArt::Bruchflaechigkeit, MoeglicheWerte(code));
  return IstLesbareBedingung(bedingung, BedingungsArt::Einzelpruefung, MoeglicheWerte(code));
}

// Beside "nicht geprüft" a value stands only where the requirement is what the judge could not
// read; under one it reads, no verdict means it took no value, and nothing of it is printed.
void OhneUrteilOhneWert(PdfPruefZeile& z, bool bedingungLesbar) {
  if (z.urteil != UrteilLesbar("") || !bedingungLesbar) return;
  z.ist.clear();
  z.kategorie.clear();
}

// The row of a test whose category and verdict follow field `feld` of group `gruppe` of its stored
// result ("[soll|category|verdict]").
PdfPruefZeile PruefZeile(const PRUEFVERFAHREN& eintrag, const std::string& anforderung, std::string ist,
                         const std::string& ergebnis, int gruppe, int feld = 0) {
  PdfPruefZeile z;
  z.pruefung = Beschriftung(eintrag);
  z.norm = OhneMarkup(eintrag.norm);
  z.einheit = OhneMarkup(eintrag.einheit);
  z.soll = AnforderungsText(anforderung);
  z.ist = std::move(ist);
  z.kategorie = KategorieOderLeer(ErgebnisFeld(ergebnis, gruppe, feld + 1), z.ist);
  z.urteil = UrteilLesbar(kalmora::Trim(ErgebnisFeld(ergebnis, gruppe, feld + 2)));
  return z;
}

// The frost dialogs of recycled material judge each mean against the requirement of its own part
// test and store the verdicts one after the other: one row per part, never the first part's
// verdict under another's requirement.
void FuegeFrostTeileHinzu(PdfLabNr& l, const CMaterialDaten& material, const std::string& id, int nummer,
                          const std::string& ergebnis) {
  // The parts of the means 1, 2, 3 and the sum, as the dialog fills its lists.
  const std::array<int, 4> teile = FrostTeilpruefungen(nummer);
  bool eigeneGeprueft = false;
  for (std::size_t i = 0; i < teile.size(); ++i) {
    if (teile[i] == 0) continue;
    eigeneGeprueft = eigeneGeprueft || teile[i] == nummer;
    const PRUEFVERFAHREN& teil = SuchePruefverfahren(teile[i]);
    const std::string anforderung = material.HoleVorschriftWert(id, std::string(teil.code));
    if (anforderung.empty() || KeineAnforderung(anforderung)) continue;
    const int feld = static_cast<int>(i);
    const std::string wert = kalmora::Trim(ErgebnisFeld(ergebnis, 2, feld));
    const std::string einheit = OhneMarkup(SuchePruefverfahren(nummer).einheit);
    l.zeilen.push_back(
        PruefZeile(teil, anforderung, MoeglicherWertMitEinheit(wert, teil.code, einheit), ergebnis, 4, 3 * feld));
    OhneUrteilOhneWert(l.zeilen.back(), BedingungLesbar(anforderung, teil.code));
  }
  // A requirement of the test's own code that no list of the dialog judges: shown, not judged.
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(nummer);
  const std::string anforderung = material.HoleVorschriftWert(id, std::string(eintrag.code));
  if (eigeneGeprueft || anforderung.empty() || KeineAnforderung(anforderung)) return;
  l.zeilen.push_back(PruefZeile(eintrag, anforderung, GedruckteMesswerte(nummer, ergebnis), {}, 4));
  OhneUrteilOhneWert(l.zeilen.back(), BedingungLesbar(anforderung, eintrag.code));
}

// The tests of the catalogue (2 to 101) that the regulation asks of the material.
void FuegePruefungenHinzu(PdfLabNr& l, const CLaborNr& nr, const CMaterialDaten& material, const std::string& id) {
  for (const int nummer : PruefverfahrenReihenfolge) {
    const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(nummer);
    if (eintrag.code.empty() || eintrag.IstVersteckt() || nummer > 200) continue;
    const std::string code(eintrag.code);
    const std::string ergebnis = nr.Wert(id + "#PC_" + code);
    const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nummer);
    if (d.dialog == PruefDialogArt::WiderstandFrost || d.dialog == PruefDialogArt::WiderstandFrostSts) {
      FuegeFrostTeileHinzu(l, material, id, nummer, ergebnis);
      continue;
    }
    const std::string anforderung = material.HoleVorschriftWert(id, code);
    if (!anforderung.empty() && !KeineAnforderung(anforderung)) {
      l.zeilen.push_back(PruefZeile(eintrag, anforderung, GedruckteMesswerte(nummer, ergebnis), ergebnis, 4));
      // A test that only determines judges no limit: its complete result is printed all the same.
      const bool ermittelt = IstNurErmittelndePruefung(eintrag.code) && ErgebnisGruppe(ergebnis, 0) == "1";
      OhneUrteilOhneWert(l.zeilen.back(), BedingungLesbar(anforderung, eintrag.code) && !ermittelt);
    }

    // The paired strength tests judge the mass loss against their partner's requirement, the CBR
    // dialog the difference of its means against the second class's; the dialog shows that
    // verdict beside the test's own and stores it after it.
    const bool paar = d.dialog == PruefDialogArt::LaSz;
    if ((!paar && d.dialog != PruefDialogArt::Std2Klassen) || d.partner == 0) continue;
    const PRUEFVERFAHREN& partner = SuchePruefverfahren(d.partner);
    const std::string partnerAnforderung = material.HoleVorschriftWert(id, std::string(partner.code));
    if (partnerAnforderung.empty() || KeineAnforderung(partnerAnforderung)) continue;
    // The loss is the first of the three means after the nine values; the difference follows the
    // second row's values and mean.
    const std::string wert =
        kalmora::Trim(paar ? kalmora::GetField(ErgebnisFeld(ergebnis, 1, 3), ' ', 9) : ErgebnisFeld(ergebnis, 6, 2));
    const std::string einheit = OhneMarkup(partner.einheit);
    l.zeilen.push_back(PruefZeile(partner, partnerAnforderung, MoeglicherWertMitEinheit(wert, partner.code, einheit),
                                  ergebnis, paar ? 5 : 7));
    OhneUrteilOhneWert(l.zeilen.back(), BedingungLesbar(partnerAnforderung, partner.code));
  }
}

// A record of other classes than the regulation's requirement now asks for (the requirement
// changed since): the classes and limits it sets, each not judged, and why.
bool FuegeStofflAnforderungHinzu(PdfLabNr& l, const CLaborNr& nr, const CMaterialDaten& material, const std::string& id,
                                 const std::string& satz, const std::string& anforderung) {
  VorschriftenListe nurDiese;
  for (const VORSCHRIFT& v : *nr.HoleVorschriften())
    if (v.ID == id) nurDiese.push_back(v);
  if (satz.empty() || nurDiese.empty() || !StofflBeimOeffnen(satz, &material, &nurDiese).fremdeKlassen) return false;
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(242);
  const std::string grund = "andere Klassen gespeichert";
  const StofflDaten gefordert = StofflBeimOeffnen("", &material, &nurDiese);
  bool eineZeile = false;
  for (int i = 0; i < gefordert.GezaehlteZeilen(); ++i) {
    const StofflZeile& klasse = gefordert.zeilen[static_cast<std::size_t>(i)];
    if (kalmora::Trim(klasse.bedingung).empty()) continue;
    PdfPruefZeile z;
    z.pruefung = Beschriftung(eintrag) + ": " + klasse.name;
    z.norm = OhneMarkup(eintrag.norm);
    z.einheit = i == kStofflZeilen - 1 ? "cm³/kg" : "M.-%";
    z.soll = AnforderungLesbar(kalmora::Trim(klasse.soll));
    z.urteil = UrteilLesbar("");
    z.grund = grund;
    l.zeilen.push_back(std::move(z));
    eineZeile = true;
  }
  if (!eineZeile) {
    PdfPruefZeile z;
    z.pruefung = Beschriftung(eintrag);
    z.norm = OhneMarkup(eintrag.norm);
    z.soll = AnforderungLesbar(StofflTypText(StofflTypAus(anforderung)));
    z.urteil = UrteilLesbar("");
    z.grund = grund;
    l.zeilen.push_back(std::move(z));
  }
  return true;
}

// The constituents: one row per class that has a limit.
void FuegeStofflZeilenHinzu(PdfLabNr& l, const CLaborNr& nr, const CMaterialDaten& material, const std::string& id,
                            const std::string& anforderung) {
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(242);
  const std::string satz = nr.Wert(id + "#STOFFL_ZUSAMMENSETZUNG");
  if (FuegeStofflAnforderungHinzu(l, nr, material, id, satz, anforderung)) return;
  const bool gemessen = kalmora::StartsWith(satz, "[1]");
  const std::string zeilen = gemessen ? satz.substr(3) : std::string();
  bool eineZeile = false;
  for (int i = 0; gemessen; ++i) {
    const std::string zeile = kalmora::GetField(zeilen, '@', i);
    if (zeile.empty()) break;
    const auto feld = [&zeile](int f) { return kalmora::Trim(kalmora::GetField(zeile, ';', f)); };
    if (feld(2).empty()) continue;  // a class without a limit
    PdfPruefZeile z;
    // A class name typed with a separator of the record is kept escaped there.
    z.pruefung = Beschriftung(eintrag) + ": " + kalmora::DemaskiereText(feld(0));
    z.norm = OhneMarkup(eintrag.norm);
    z.einheit = i == kStofflZeilen - 1 ? "cm³/kg" : "M.-%";
    z.soll = AnforderungLesbar(feld(2));
    // A share (floating particles: a volume per mass) no sample can have is none.
    const bool anteilMoeglich = ImBereich(feld(1), i == kStofflZeilen - 1 ? bereich::kAbNull : bereich::kAnteil);
    z.ist = anteilMoeglich ? feld(1) + " " + z.einheit : "";
    z.kategorie = KategorieOderLeer(feld(4), feld(1));
    // "2" also stands for "nothing to compare": without a share there is no verdict.
    z.urteil = feld(5) == "1" ? UrteilLesbar("ja") : feld(5) == "2" && !feld(1).empty() ? UrteilLesbar("nein") : "";
    if (z.urteil.empty()) z.urteil = UrteilLesbar("");
    OhneUrteilOhneWert(z, ErfuelltBedingung("0", feld(2)).has_value());
    l.zeilen.push_back(std::move(z));
    eineZeile = true;
  }
  if (eineZeile) return;
  PdfPruefZeile z;
  z.pruefung = Beschriftung(eintrag);
  z.norm = OhneMarkup(eintrag.norm);
  z.soll = AnforderungLesbar(StofflTypText(StofflTypAus(anforderung)));
  z.urteil = UrteilLesbar("");
  l.zeilen.push_back(std::move(z));
}

// The geometric tests (flow coefficient to constituents) that the regulation asks of the material.
void FuegeGeoPruefungenHinzu(PdfLabNr& l, const CLaborNr& nr, const CMaterialDaten& material, const std::string& id) {
  for (int nummer = 237; nummer <= 242; ++nummer) {
    const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(nummer);
    const std::string anforderung = material.HoleVorschriftWert(id, std::string(eintrag.code));
    if (kalmora::Trim(anforderung).empty() || KeineAnforderung(anforderung)) continue;
    const GeoSatzAufbau* aufbau = SucheGeoSatzAufbau(nummer);
    if (!aufbau) {
      FuegeStofflZeilenHinzu(l, nr, material, id, anforderung);
      continue;
    }
    const std::string satz = nr.Wert(id + "#" + std::string(aufbau->satzSchluessel));
    PdfPruefZeile z;
    z.pruefung = Beschriftung(eintrag);
    z.norm = OhneMarkup(eintrag.norm);
    z.einheit = OhneMarkup(eintrag.einheit);
    z.soll = AnforderungsText(anforderung, eintrag.code);
    // The values before the placeholders, without those the test cannot give.
    std::string moeglich;
    for (int f = 0; f < kalmora::CountFields(satz, '@'); ++f) {
      const std::string wert = kalmora::Trim(kalmora::GetField(satz, '@', f));
      moeglich += (f == 0 ? "" : "@") + (f < aufbau->sollFeld ? MoeglicherWert(wert, eintrag.code) : wert);
    }
    z.ist = GeoMesswertText(nummer, moeglich);
    z.kategorie =
        KategorieOderLeer(kalmora::GetField(satz, '@', aufbau->sollFeld + 1), kalmora::GetField(satz, '@', 0));
    z.urteil = UrteilLesbar(kalmora::Trim(kalmora::GetField(satz, '@', aufbau->sollFeld + 2)));
    OhneUrteilOhneWert(z, BedingungLesbar(anforderung, eintrag.code));
    l.zeilen.push_back(std::move(z));
  }
}

// The sieve of a grading row as the grading result names it ("11", "2 - 8").
std::string SiebDerZeile(const std::string& key, const std::string& soll, const CMaterialDaten& material) {
  switch (ErmittleSiebGruppe(key)) {
    case SiebGruppe::UnterUeberkorn: {
      static const std::map<std::string, std::string, std::less<>> kSiebe = {{"UNTERK_KL_D_DURCH_2", "KL_D_DURCH_2"},
                                                                             {"UNTERK_KL_D", "KL_D"},
                                                                             {"UEBERK_GR_D", "GR_D"},
                                                                             {"UEBERK_GR_D_MAL_14", "GR_D_MAL_14"},
                                                                             {"UEBERK_GR_D_MAL_2", "GR_D_MAL_2"}};
      return material.HoleWert(kSiebe.at(key));
    }
    case SiebGruppe::Zwischensieb: {
      const std::string zweites = kalmora::Trim(kalmora::GetField(soll, '|', 2));
      return kalmora::Trim(kalmora::GetField(soll, '|', 1)) + (zweites.empty() ? "" : " - " + zweites);
    }
    default:  // the fines name their sieve in the label
      return "";
  }
}

// The required passing of an intermediate-sieve row: lower value, operator, upper value.
std::string ZwischensiebAnforderung(const std::string& soll) {
  const std::string unten = kalmora::Trim(kalmora::GetField(soll, '|', 3));
  const std::string op = kalmora::Trim(kalmora::GetField(soll, '|', 4));
  const std::string oben = kalmora::Trim(kalmora::GetField(soll, '|', 5));
  if (op == "SP") return unten + " … " + oben;
  return AnforderungLesbar(op + "_" + (oben.empty() ? unten : oben));
}

// The grading category the user chose in the material for a group of grading rows ("GC90/10");
// a label of the rows' limits, judged by the rows themselves.
std::string SiebKategorie(const CMaterialDaten& material, const std::string& id, std::string_view schluessel) {
  return kalmora::Trim(DruckText(kalmora::GetField(material.HoleVorschriftWert(id, std::string(schluessel)), '|', 0)));
}

std::string MitKategorie(const std::string& kategorie, const std::string& anforderung) {
  return kategorie.empty() ? anforderung : kategorie + " (" + anforderung + ")";
}

int ZeileDes(const CSollListe_eineVorsch& liste, const std::string& key) {
  int i = 0;
  while (i < liste.AnzahlZeilen() && liste.Text(i, CSollListe_eineVorsch::kSpalteArt) != key) ++i;
  return i;
}

// Row i of a grading list as the report prints it.
PdfPruefZeile SiebZeile(const CSollListe_eineVorsch& liste, int i, const CMaterialDaten& material,
                        const std::string& kornKategorie, const std::string& zwischensiebKategorie) {
  const std::string key = liste.Text(i, CSollListe_eineVorsch::kSpalteArt);
  const std::string soll = liste.Text(i, CSollListe_eineVorsch::kSpalteSoll);
  std::string ist = kalmora::Trim(liste.Text(i, CSollListe_eineVorsch::kSpalteIstwert));
  // A passing (a class: the passing or modulus it is named after) its row cannot give is none.
  if (!MoeglicherMesswert(ErmittleSiebGruppe(key) == SiebGruppe::Klasse ? kalmora::GetField(ist, '|', 0) : ist, key))
    ist.clear();
  PdfPruefZeile z;
  const std::string sieb = SiebDerZeile(key, soll, material);
  z.pruefung = kalmora::Trim(liste.Beschriftung(key)) + (sieb.empty() ? "" : " (" + sieb + " mm)");
  z.norm = "DIN EN 933-1";
  z.einheit = "M.-%";
  std::string urteil = liste.Text(i, CSollListe_eineVorsch::kSpalteErfuellt);
  switch (ErmittleSiebGruppe(key)) {
    case SiebGruppe::UnterUeberkorn:
      z.soll = MitKategorie(kornKategorie, AnforderungLesbar(soll) + " M.-%");
      z.ist = ist.empty() ? "" : ist + " M.-%";
      break;
    case SiebGruppe::Zwischensieb:
      // The category of the intermediate sieves speaks of their limits and plant-typical
      // tolerances, not of the difference between two sieves.
      z.soll = ZwischensiebAnforderung(soll) + " M.-%";
      if (!kalmora::StartsWith(key, "ZWSIEB_C")) z.soll = MitKategorie(zwischensiebKategorie, z.soll);
      z.ist = ist.empty() ? "" : ist + " M.-%";
      break;
    case SiebGruppe::Feinanteile:
      z.soll = AnforderungsText(soll);
      z.ist = ist.empty() ? "" : ist + " M.-%";
      z.kategorie =
          KategorieOderLeer(kalmora::GetField(liste.Text(i, CSollListe_eineVorsch::kSpalteIstKategorie), '|', 0), ist);
      break;
    case SiebGruppe::Klasse: {
      // "33|CP/MP": the value and its class; only determined, and only where the judge takes the
      // value for one its row can give.
      const std::string wert = kalmora::Trim(kalmora::GetField(ist, '|', 0));
      z.einheit = key == "GROBFEIN" ? "M.-%" : "";
      z.soll = AnforderungLesbar("NURERMITTELN");
      z.ist = wert.empty() || z.einheit.empty() ? wert : wert + " " + z.einheit;
      if (urteil == UrteilText(kErmittelt)) z.kategorie = kalmora::Trim(kalmora::GetField(ist, '|', 1));
      break;
    }
    case SiebGruppe::Keine:
      break;
  }
  z.urteil = UrteilLesbar(urteil);
  if (liste.IstUeberkornAusnahme(i)) z.urteil = UrteilLesbar("ja") + " (kein Überkorn vorh.)";
  return z;
}

// The intermediate sieves of each group (limits, plant-typical tolerances, differences) by sieve
// size, as a reader looks them up; the material keeps them in the order they were entered.
void SortiereZwischensiebe(std::vector<std::string>& schluessel, const CSollListe_eineVorsch& liste) {
  const auto groesse = [&liste](const std::string& key, int feld) {
    const std::string text = kalmora::Trim(
        kalmora::GetField(liste.Text(ZeileDes(liste, key), CSollListe_eineVorsch::kSpalteSoll), '|', feld));
    return text.empty() ? 0.0 : ParseNumber(text);
  };
  for (std::size_t b = 0; b < schluessel.size();) {
    const std::string gruppe = kalmora::Left(schluessel[b], 8);  // "ZWSIEB_A"
    std::size_t e = b + 1;
    if (ErmittleSiebGruppe(schluessel[b]) == SiebGruppe::Zwischensieb) {
      while (e < schluessel.size() && kalmora::Left(schluessel[e], 8) == gruppe) ++e;
      std::stable_sort(schluessel.begin() + static_cast<std::ptrdiff_t>(b),
                       schluessel.begin() + static_cast<std::ptrdiff_t>(e),
                       [&groesse](const std::string& a, const std::string& z) {
                         return std::pair(groesse(a, 1), groesse(a, 2)) < std::pair(groesse(z, 1), groesse(z, 2));
                       });
    }
    b = e;
  }
}

// The grading requirements of the regulation, judged again from the actual values of the rows of
// `nr` (its stored flag does not tell a failed row from one not judged): on the judged copy those
// its masses give (`kornung`), on the record as stored those it keeps, for its stored verdicts. A
// grading its dialog refuses has none: its rows are printed not judged.
void FuegeSiebAnforderungenHinzu(PdfLabNr& l, const CLaborNr& nr, const CMaterialDaten& material, const std::string& id,
                                 const NennkornsiebMap* nennkornsiebe,
                                 const std::optional<GespeicherteKornung>& kornung, bool alsGespeichert) {
  // Without a grading record re-judging keeps its stored values, and so does the report.
  const bool ohneSatz = nr.Wert("KORNSUMMENLINIE").empty();
  CSollListe_eineVorsch liste;
  liste.SetzeMaterial(&material);
  // The regulation decides which fines category the dialog showed.
  liste.SetzeVorschriften(nr.HoleVorschriften());
  kalmora::KeyValueMap kornsummenlinie;
  LeseListeInMap(nr.Wert("KORNSUMMENLINIE"), kornsummenlinie);
  liste.SetzeOhneUeberkorn(kalmora::Trim(ValueOr(kornsummenlinie, "NOUEBERKORN")) == "1");
  liste.SetzeVorschrift(id, false);
  // The same evaluation the dialog ran, of the passings of the stored masses: a value stored as
  // shown (fines to a tenth) is judged as the dialog judged it, not rounded a second time.
  const Siebzeilen zeilen = kornung ? kornung->zeilen : Siebzeilen{};
  CSollListe_eineVorsch beurteilt;
  beurteilt.SetzeMaterial(&material);
  beurteilt.SetzeVorschriften(nr.HoleVorschriften());
  beurteilt.SetzeOhneUeberkorn(liste.OhneUeberkorn());
  beurteilt.SetzeVorschrift(id, false);
  if (kornung) {
    CLogDia_generic diagramm;
    CSiebkurve kurve;
    std::vector<VSE_DREIECK> dreiecke;
    WerteVorschriftAus(KornauswertungEingabe{id, &material, nennkornsiebe, &zeilen}, beurteilt, diagramm, kurve,
                       dreiecke);
  }
  std::vector<std::string> schluessel;
  std::vector<std::string> ungedruckt;  // intermediate sieves in force, kept off the printed pages
  for (int i = 0; i < liste.AnzahlZeilen(); ++i) {
    const std::string key = liste.Text(i, CSollListe_eineVorsch::kSpalteArt);
    const std::string soll = liste.Text(i, CSollListe_eineVorsch::kSpalteSoll);
    const SiebGruppe gruppe = ErmittleSiebGruppe(key);
    if (KeineAnforderung(soll)) continue;
    // Only what the grading result keeps: printed intermediate sieves, chosen classes.
    if (gruppe == SiebGruppe::Zwischensieb && kalmora::GetField(soll, '|', 0) != "1") continue;
    if (gruppe == SiebGruppe::Zwischensieb && kalmora::GetField(soll, '|', 6) != "1") {
      ungedruckt.push_back(key);
      continue;
    }
    if (gruppe == SiebGruppe::Klasse && kalmora::Trim(soll) != "1") continue;
    schluessel.push_back(key);
    // The record as stored keeps its rows' values even where the dialog now refuses its masses.
    const std::string gespeichert = kornung || ohneSatz || alsGespeichert ? nr.Wert(id + "#" + key) : std::string();
    const std::string ist =
        gruppe == SiebGruppe::Klasse ? kalmora::GetField(gespeichert, '@', 0) : kalmora::GetField(gespeichert, '@', 2);
    const bool gleich = beurteilt.Text(ZeileDes(beurteilt, key), CSollListe_eineVorsch::kSpalteIstwert) == ist;
    if (!kalmora::Trim(ist).empty()) liste.SetzeIstwert(key, ist, gleich ? beurteilt.GenauerIstwert(key) : "");
  }
  SortiereZwischensiebe(schluessel, liste);
  const std::string kornKategorie = SiebKategorie(material, id, "UNTERUEBER_KAT");
  const std::string zwischensiebKategorie = SiebKategorie(material, id, "ZWSIEBE_KAT");
  for (const std::string& key : schluessel)
    l.zeilen.push_back(SiebZeile(liste, ZeileDes(liste, key), material, kornKategorie, zwischensiebKategorie));
  if (ungedruckt.empty()) return;

  // No result text holds them: judged from the passings of the same evaluation, the ones the
  // dialog judged; none where it refuses the grading.
  for (const std::string& key : ungedruckt)
    l.nichtGedruckt.push_back(
        SiebZeile(beurteilt, ZeileDes(beurteilt, key), material, kornKategorie, zwischensiebKategorie));
}

}  // namespace

namespace {

// The rows of `nr` as its records stand, their verdicts as stored.
PdfLabNr ZeugnisZeilen(const CLaborNr& nr, const std::string& id, const NennkornsiebMap* nennkornsiebe,
                       bool alsGespeichert) {
  PdfLabNr l;
  l.labornummer = nr.LaborNummer();
  l.gefunden = true;
  l.probenahmeDatum = DatumLesbar(nr.ProbenahmeDatum());
  l.probenahmeStelle = nr.Wert("PROBENAHME_STELLE");
  const CMaterialDaten* material = nr.HoleMaterial();
  if (!material) return l;
  l.bezeichnung = BezeichnungImDruck(*material, id);
  l.petrographie = material->HoleWert("PETROGRAPHIE");
  // The grading as its dialog opens it: its passings from the masses, none of one it refuses.
  const std::optional<GespeicherteKornung> kornung = BeurteileGespeicherteKornung(
      nr.Wert("KORNSUMMENLINIE"), nr.Wert("KORNSUMMENLINIE_HATDATEN"), *material, nr.HoleVorschriften(), nennkornsiebe);
  if (kornung) l.siebdurchgaenge = Siebdurchgaenge(kornung->zeilen.durchgaenge, material->HoleWert("SIEBTURM"));
  FuegePruefungenHinzu(l, nr, *material, id);
  FuegeGeoPruefungenHinzu(l, nr, *material, id);
  FuegeSiebAnforderungenHinzu(l, nr, *material, id, nennkornsiebe, kornung, alsGespeichert);
  return l;
}

// Each row's stored verdict from the row of the same name (and the same count of that name
// before it) among the rows as stored.
// Stored rows that no row of `zeilen` matches and that held a verdict go to `entfallen`.
void SetzeGespeicherteUrteile(std::vector<PdfPruefZeile>& zeilen, const std::vector<PdfPruefZeile>& gespeichert,
                              std::vector<PdfPruefZeile>& entfallen) {
  std::map<std::pair<std::string, int>, const PdfPruefZeile*> urteile;
  std::map<std::string, int> gezaehlt;
  for (const PdfPruefZeile& z : gespeichert) urteile[{z.pruefung, gezaehlt[z.pruefung]++}] = &z;
  gezaehlt.clear();
  for (PdfPruefZeile& z : zeilen) {
    const auto it = urteile.find({z.pruefung, gezaehlt[z.pruefung]++});
    z.gespeichertesUrteil = it != urteile.end() ? it->second->urteil : UrteilLesbar("");
    if (it != urteile.end()) urteile.erase(it);
  }
  for (const auto& [name, z] : urteile) {
    if (z->urteil == UrteilLesbar("")) continue;
    PdfPruefZeile weg = *z;
    weg.gespeichertesUrteil = z->urteil;
    weg.urteil = UrteilLesbar("");
    entfallen.push_back(std::move(weg));
  }
}

}  // namespace

PdfLabNr BaueZeugnisLabNr(const CLaborNr& nr, std::string_view vorschriftId, const NennkornsiebMap* nennkornsiebe) {
  const std::string id(vorschriftId);
  // A stored verdict is a cache: the rows are judged again, on a copy, so printing writes nothing.
  const std::unique_ptr<CLaborNr> beurteilt = BeurteilteKopie(nr, nennkornsiebe);
  PdfLabNr l = ZeugnisZeilen(*beurteilt, id, nennkornsiebe, false);
  const PdfLabNr gespeichert = ZeugnisZeilen(nr, id, nennkornsiebe, true);
  SetzeGespeicherteUrteile(l.zeilen, gespeichert.zeilen, l.entfallen);
  SetzeGespeicherteUrteile(l.nichtGedruckt, gespeichert.nichtGedruckt, l.entfallen);
  return l;
}

std::string UrteilLesbar(std::string_view urteil) {
  if (urteil == "ja") return "erfüllt";
  if (urteil == "nein") return "nicht erfüllt";
  if (urteil == "ermittelt") return "ermittelt";
  return "nicht geprüft";
}

std::string AnforderungLesbar(std::string_view text) {
  std::string s = DruckText(text);
  if (s == "NURERMITTELN") return "nur ermitteln";
  kalmora::ReplaceAll(s, "NURERMITTELN", "nur ermitteln");
  static const char* const kOperatoren[][2] = {
      {"LE_", "≤ "}, {"GE_", "≥ "}, {"LT_", "< "}, {"GT_", "> "}, {"EQ_", "= "}};
  for (const auto& o : kOperatoren) kalmora::ReplaceAll(s, o[0], o[1]);
  // A plain range "a-b" of two numbers.
  const int strich = kalmora::FindChar(s, '-');
  if (strich > 0 && s.find_first_not_of("0123456789.,-") == std::string::npos &&
      kalmora::FindChar(kalmora::Mid(s, strich + 1), '-') < 0)
    s = kalmora::Left(s, strich) + " … " + kalmora::Mid(s, strich + 1);
  return kalmora::Trim(s);
}

std::string BruchflaechenBedingungLesbar(std::string_view bedingung) {
  // Blank-separated: totally crushed, crushed (totally and partly), totally rounded; "-" sets none.
  static const char* const kAnteile[] = {"vollst. gebrochen", "gebrochen", "gerundet"};
  const std::string text = kalmora::Trim(std::string(bedingung));
  const int teile = kalmora::CountFields(text, ' ');
  if (text.empty() || teile > 3) return AnforderungLesbar(text);
  std::string s;
  for (int i = 0; i < teile; ++i) {
    const std::string teil = kalmora::GetField(text, ' ', i);
    if (teil == "-") continue;
    if (teil.empty()) return AnforderungLesbar(text);
    // Anything else than a condition or a number ("ohne Prüfung") is shown as it stands.
    const bool bedingungsform = teil.size() > 3 && teil[2] == '_';
    if (!bedingungsform && teil.find_first_not_of("0123456789.,") != std::string::npos) return AnforderungLesbar(text);
    s += (s.empty() ? "" : ", ") + std::string(kAnteile[i]) + " " + AnforderungLesbar(teil) + " M.-%";
  }
  return s;
}

std::string AnforderungsText(std::string_view anforderung, std::string_view schluessel) {
  // A requirement string "kind|0|category|condition|table|..."; a bare condition passes as well.
  const bool feldtext = kalmora::CountFields(anforderung, '|') > 3;
  const std::string kategorie = feldtext ? AnforderungLesbar(kalmora::GetField(anforderung, '|', 2)) : "";
  const std::string bedingung = feldtext ? kalmora::GetField(anforderung, '|', 3) : std::string(anforderung);
  const std::string wert = schluessel == "BRUCHFLAECHIGKEIT_KAT" && bedingung.find("NURERMITTELN") == std::string::npos
                               ? BruchflaechenBedingungLesbar(bedingung)
                               : AnforderungLesbar(bedingung);
  if (kategorie.empty() || kategorie == wert) return wert;
  if (wert.empty()) return kategorie;
  return kategorie + " (" + wert + ")";
}

std::string BezeichnungImDruck(const CMaterialDaten& material, std::string_view vorschriftId) {
  const std::string zusatz = kalmora::Trim(material.HoleVorschriftWert(std::string(vorschriftId), "ERGAENZENDE_BEZ"));
  const std::string ausdruck = kalmora::Trim(material.HoleGesteinskoernungAusdruck());
  return zusatz.empty() ? ausdruck : ausdruck + " " + zusatz;
}

std::vector<std::string> WerksadresseZeilen(std::string_view werksadresse) {
  // Name, name addition, street, postcode and town, as the address dialog stores them.
  std::vector<std::string> zeilen;
  for (const int feld : {0, 1, 2}) {
    for (std::string& z : Zeilen(kalmora::GetField(werksadresse, '|', feld))) zeilen.push_back(std::move(z));
  }
  const std::string ort = kalmora::Trim(kalmora::Trim(kalmora::GetField(werksadresse, '|', 3)) + " " +
                                        kalmora::Trim(kalmora::GetField(werksadresse, '|', 4)));
  for (std::string& z : Zeilen(ort)) zeilen.push_back(std::move(z));
  return zeilen;
}

std::string DatumLesbar(std::string_view datum) {
  if (datum.size() != 8 || datum.find_first_not_of("0123456789") != std::string_view::npos) return std::string(datum);
  return std::string(datum.substr(6, 2)) + "." + std::string(datum.substr(4, 2)) + "." +
         std::string(datum.substr(0, 4));
}

std::string DruckText(std::string_view markup) {
  // Requirement texts frame their tags with "~"; the caption form is the same markup.
  std::string text(markup);
  kalmora::ReplaceAll(text, "~", "");
  std::string s;
  MarkupPosition lage = MarkupPosition::Normal;
  for (const MarkupRun& run : ParseMarkup(text)) {
    const std::string teil = run.font == MarkupFont::Symbol ? SymbolTextToUnicode(run.text) : run.text;
    if (run.position != lage) {
      s += run.position == MarkupPosition::Lowered  ? kDruckTief
           : run.position == MarkupPosition::Raised ? kDruckHoch
                                                    : kDruckNormal;
      // "WA24 1", never "WA241": an index must not run into the letters or digits after it, on
      // paper as in a copied text.
      if (run.position == MarkupPosition::Normal && IstBuchstabeOderZiffer(teil.front())) s += ' ';
      lage = run.position;
    }
    s += teil;
  }
  if (lage != MarkupPosition::Normal) s += kDruckNormal;
  return s;
}

std::string Klartext(std::string_view druckText) {
  std::string s;
  for (const char c : druckText)
    if (c != kDruckTief && c != kDruckHoch && c != kDruckNormal) s += c;
  return s;
}

std::string AuftraggeberNummer(std::string_view nr) {
  const std::size_t strich = nr.find('/');
  const std::size_t raute = nr.find("-#/");
  // "1-#/24": the first "/" is the one after the number, so no client leads it.
  if (strich == std::string_view::npos || (raute != std::string_view::npos && raute + 2 == strich)) return {};
  return kalmora::Trim(nr.substr(0, strich));
}

ZeugnisAuftraggeber WaehleZeugnisAuftraggeber(std::string_view nr, std::string_view werkAuftraggeber,
                                              const std::vector<std::string>& adressbuch) {
  ZeugnisAuftraggeber a;
  a.nummer = AuftraggeberNummer(nr);
  if (!a.nummer.empty()) {
    for (const std::string& eintrag : adressbuch) {
      if (kalmora::Trim(kalmora::GetField(eintrag, '|', 0)) != a.nummer) continue;
      a.adresse = eintrag;
      return a;
    }
  }
  // The plant's stored copy of its own client still names the right one.
  a.adresse = std::string(werkAuftraggeber);
  a.ersetzt = kalmora::Trim(kalmora::GetField(werkAuftraggeber, '|', 0)) != a.nummer;
  return a;
}

PdfZeugnis BaueZeugnisModell(const ZEUGN_ITEM& zeugnis, std::string_view id, const kalmora::KeyValueMap& werk,
                             const VorschriftenListe& vorschriften, const std::vector<const CLaborNr*>& labornummern,
                             const std::vector<std::string>& adressbuch, const NennkornsiebMap* nennkornsiebe) {
  const auto v = [&](std::string_view suffix) { return zeugnis.Wert(VorschriftSchluessel(id, suffix)); };
  PdfZeugnis m;
  m.werkName = kalmora::ValueOr(werk, "NAME");
  m.werkAdresse = WerksadresseZeilen(kalmora::ValueOr(werk, "WERKSADRESSE"));
  m.auftraggeberWahl =
      WaehleZeugnisAuftraggeber(zeugnis.Wert("NR"), kalmora::ValueOr(werk, "AUFTRAGGEBERADRESSE"), adressbuch);
  const std::string auftraggeber = m.auftraggeberWahl.adresse;
  for (int i = 1; i <= 3; ++i) {
    std::string f = kalmora::GetField(auftraggeber, '|', i);
    if (i == 3) f = kalmora::Trim(f + " " + kalmora::GetField(auftraggeber, '|', 4));
    for (std::string& z : Zeilen(f)) m.auftraggeber.push_back(std::move(z));
  }
  m.nummer = BildeZeugnisNummer(zeugnis, id);
  m.art = HoleZeugnisOderBefund(zeugnis, id) == "2" ? "Befund" : "Prüfbericht";
  m.datum =
      DatumLesbar(zeugnis.Wert("DB_DATUM").empty() ? zeugnis.Wert("ZEITPUNKT_GEAENDERT") : zeugnis.Wert("DB_DATUM"));
  for (const VORSCHRIFT& vorschrift : vorschriften) {
    if (vorschrift.ID != id) continue;
    m.vorschriftNational = vorschrift.NAT_BEZ;
    m.vorschriftEuropaeisch = vorschrift.EURO_BEZ;
    m.anwendungsbereich = vorschrift.ANWENDUNGSBEREICH;
  }
  m.kuerzel = HoleVorschriftenKuerzel(zeugnis.Wert("VORSCHRIFTENKUERZEL"), id);
  m.ueberwachungsart = v("_DB_ART_GUETEUEBERWACHUNG");

  std::string teilnehmer = zeugnis.Wert("DB_TEILNEHMER");
  if (!v("_DB_TEILNEHMER").empty()) teilnehmer += (teilnehmer.empty() ? "" : ", ") + v("_DB_TEILNEHMER");
  const auto deckblatt = [&m](const char* titel, const std::string& text) {
    if (!kalmora::Trim(text).empty()) m.deckblatt.emplace_back(titel, text);
  };
  deckblatt("Ort der Probenahme", zeugnis.Wert("DB_PROBENAHMEORT"));
  deckblatt("Teilnehmer der Probenahme", teilnehmer);
  if (v("_DB_BOOL_ERSTPRUEFUNG") == "1")
    deckblatt("Typprüfung/Eignungsnachweis bzw. 2-jährl. Güteüberwachung", "Dieser Prüfbericht");
  deckblatt("Letzte Typprüfung/Güteüberwachung", v("_DB_ERSTPRUEFUNG"));
  deckblatt("Überwachungszeitraum", v("_DB_ZEITRAUMUEBERW"));
  deckblatt("Zulassungszeitraum", v("_DB_ZEITRAUMZUL"));
  deckblatt("Werksunabhängige Gesteinsart", v("_DB_WERKSUNABH_GESTEINSART"));
  if (!v("_DB_LAGA_DATUM").empty() || !v("_DB_LAGA_PRUEFBERICHTNR").empty())
    deckblatt("Umweltanalytische Untersuchung",
              v("_DB_LAGA_DATUM") + "  Prüfbericht-Nr. " + v("_DB_LAGA_PRUEFBERICHTNR"));
  if (!v("_DB_CHUN_DATUM").empty() || !v("_DB_CHUN_PRUEFBERICHTNR").empty())
    deckblatt("Bewertung der chem. Untersuchung",
              v("_DB_CHUN_DATUM") + "  Prüfbericht-Nr. " + v("_DB_CHUN_PRUEFBERICHTNR"));
  if (v("_DB_BOOL_HWLAENDER") == "1") deckblatt("Lieferabsicht in folgende Bundesländer", v("_DB_HWLAENDER"));
  if (v("_DB_BOOL_HWZUSATZ") == "1") deckblatt("Zusatz", v("_DB_HWZUSATZ"));
  if (v("_DB_BOOL_PRUEFGEGENSTAENDE") == "1")
    deckblatt("Hinweis", "Die Prüfergebnisse beziehen sich ausschließlich auf die Prüfgegenstände.");
  if (FuehrendeZahl(v("_ANZ_ANLAGEN")) > 0) deckblatt("Anzahl Anlagen", v("_ANZ_ANLAGEN"));

  std::string frueheste;
  std::string spaeteste;
  const std::string labNummern = v("_LABNUMMERN");
  for (const std::string& gruppe : AuswahlNummern(labNummern)) {
    const CLaborNr* gefunden = nullptr;
    for (const CLaborNr* nr : labornummern) {
      if (nr && nr->LaborNummer() == gruppe) gefunden = nr;
    }
    if (!gefunden) {
      PdfLabNr fehlt;
      fehlt.labornummer = gruppe;
      m.labornummern.push_back(std::move(fehlt));
      continue;
    }
    const std::string datum = gefunden->ProbenahmeDatum();
    if (datum.size() == 8) {
      if (frueheste.empty() || datum < frueheste) frueheste = datum;
      if (spaeteste.empty() || datum > spaeteste) spaeteste = datum;
    }
    m.labornummern.push_back(BaueZeugnisLabNr(*gefunden, id, nennkornsiebe));
  }
  if (!frueheste.empty())
    m.probenahmeZeitraum =
        frueheste == spaeteste ? DatumLesbar(frueheste) : DatumLesbar(frueheste) + " bis " + DatumLesbar(spaeteste);

  const std::string angabenWert = v("_ALLG_ANGABEN");
  if (!angabenWert.empty()) {
    const AllgemeineAngaben a = LeseAllgemeineAngaben(angabenWert, {});
    m.allgemeineAngaben.emplace_back(kAngabenTitel[0], a[0] == "1" ? "ja" : "nein");
    for (const int feld : {1, 2, 3, 19, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
      // Only field 3 is a multi-line edit; a "{{CR}}" typed elsewhere is text.
      const std::string text = feld == 3 ? MitZeilenumbruch(a[feld]) : a[feld];
      if (!text.empty()) m.allgemeineAngaben.emplace_back(kAngabenTitel[feld], text);
    }
    m.beurteilung = MitZeilenumbruch(a[16]);
    m.unterschriftLinks = Zeilen(UnterschriftZeilen(a[17]));
    m.unterschriftRechts = Zeilen(UnterschriftZeilen(a[18]));
    m.bemerkung = MitZeilenumbruch(a[20]);
  }
  const std::string chemBemerkung = MitZeilenumbruch(v("_DB_BEMERKUNG"));
  if (!chemBemerkung.empty()) m.bemerkung = m.bemerkung.empty() ? chemBemerkung : m.bemerkung + "\n" + chemBemerkung;

  const std::string verteiler = v("_DB_VERTEILER");
  for (int i = 0; i < kalmora::CountFields(verteiler, '|'); ++i) {
    const std::string eintrag = kalmora::GetField(verteiler, '|', i);
    const std::string name = DemaskiereText(kalmora::GetField(eintrag, '@', 0));
    if (!kalmora::Trim(name).empty())
      m.verteiler.emplace_back(name, DemaskiereText(kalmora::GetField(eintrag, '@', 1)));
  }
  return m;
}

void VermerkeBeschaedigte(PdfZeugnis& modell, const std::map<std::string, std::string>& beschaedigt,
                          const std::vector<std::string>& ohneNummer) {
  for (PdfLabNr& l : modell.labornummern) {
    if (l.gefunden) continue;
    const auto it = beschaedigt.find(l.labornummer);
    if (it != beschaedigt.end()) {
      l.schaden = it->second;
    } else if (!ohneNummer.empty()) {
      // A damaged file whose number is cut off may be this one: never "no longer in the plant".
      for (const std::string& aussage : ohneNummer) l.schaden += (l.schaden.empty() ? "" : " Oder sie ") + aussage;
    }
  }
}

bool LadeZeugnisModell(const fs::path& zeugnisDatei, std::string_view id, const fs::path& datenOrdner,
                       const fs::path& systemDatenOrdner, const std::vector<std::string>& adressbuch,
                       PdfZeugnis& modell, std::string& fehler) {
  std::string text;
  if (!kalmora::ReadTextFile(zeugnisDatei, text)) {
    fehler = "Die Prüfberichtsdatei \"" + kalmora::ShownPath(zeugnisDatei) + "\" kann nicht gelesen werden.";
    return false;
  }
  kalmora::KeyValueMap keys;
  kalmora::ParseKeyValueText(text, keys);
  const std::string werkId = kalmora::ValueOr(keys, "WERK_ID");
  auto zeugnis = LeseZeugnisText(text, werkId);
  if (werkId.empty() || !zeugnis) {
    fehler = "Die Prüfberichtsdatei \"" + kalmora::ShownPath(zeugnisDatei) + "\" nennt kein Werk.";
    return false;
  }

  CWerkDaten werk;
  bool werkGelesen = false;
  const fs::path werkOrdner = datenOrdner / "#daten" / "#werke";
  // The plant file is usually named after its id; otherwise the one that carries it.
  std::vector<fs::path> kandidaten{werkOrdner / ("#" + werkId + ".werk")};
  for (const fs::path& p : kalmora::FilesWithEnding(werkOrdner, ".werk")) kandidaten.push_back(p);
  for (const fs::path& p : kandidaten) {
    CWerkDaten versuch;
    if (versuch.LeseDatei(p) && versuch.WerkId() == werkId) {
      werk = std::move(versuch);
      werkGelesen = true;
      break;
    }
  }
  if (!werkGelesen) {
    fehler = "Die Werksdatei des Werkes \"" + kalmora::ShownName(werkId) + "\" ist nicht zu finden.";
    return false;
  }

  VorschriftenListe vorschriften;
  LadeVorschriften(vorschriften, systemDatenOrdner, kVorschriftenDatei);
  CLaborNrBestand bestand(datenOrdner, werkId);
  bestand.LadeLaborNummern(vorschriften);
  std::vector<const CLaborNr*> nummern;
  for (const auto& nr : bestand.LaborNummern()) nummern.push_back(nr.get());
  // The grading is judged, and its chart's limit marks stand, at the nominal sieves.
  NennkornsiebMap nennkornsiebe;
  if (!LadeNennkornsiebe(systemDatenOrdner, nennkornsiebe)) {
    fehler = "Die Nennkornsiebe \"" + kalmora::ShownPath(systemDatenOrdner / kNennkornsiebeDatei) +
             "\" können nicht gelesen werden.";
    return false;
  }
  modell = BaueZeugnisModell(*zeugnis, id, werk.Werte(), vorschriften, nummern, adressbuch, &nennkornsiebe);
  VermerkeBeschaedigte(modell, bestand.Beschaedigte(), bestand.BeschaedigteOhneNummer());
  ErgaenzeDruckauswahl(modell, id, nummern, nennkornsiebe, datenOrdner);
  return true;
}

}  // namespace kalmora
