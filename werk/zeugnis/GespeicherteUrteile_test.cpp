// One evaluation per stored result: generated from the test catalogue and the descriptor table,
// every test the hub lists, stored by its dialog's model with a met, a failed, an empty, a
// mistyped and an impossible value, and written by hand with a stale verdict, read back from its
// file; then the reopened dialog, "Material aktualisieren" with the material unchanged and
// changed, the hub's mark, the question before "Erstellen" and the report's row give the same
// value and verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/Neubeurteilung.h"
#include "werk/pruefung/DialogModellTestHilfen.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/zeugnis/ZeugnisBeanstandungen.h"
#include "werk/zeugnis/UrteilsTabelleTestHilfen.h"
#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using dialogmodell::MaterialZeilen;
using dialogmodell::WieDerDialog;
using dialogmodell::WieDerGeoeffneteDialog;

using urteilstabelle::Fall;
using urteilstabelle::kFaelle;
using urteilstabelle::Name;
using urteilstabelle::VonHand;

const char* Name(PruefDialogArt a) {
  switch (a) {
    case PruefDialogArt::Affinitaet:
      return "affinitaet";
    case PruefDialogArt::Proctor:
      return "proctor";
    case PruefDialogArt::Cbr:
      return "cbr";
    case PruefDialogArt::DreiRohWasser:
      return "dichte-wasseraufnahme";
    case PruefDialogArt::ABeachafFueller:
      return "fueller-beschaffenheit";
    case PruefDialogArt::Schuettelabrieb:
      return "schuettelabrieb";
    case PruefDialogArt::WiderstandFrost:
      return "frost-liste";
    case PruefDialogArt::WiderstandFrostSts:
      return "frost-liste-zwei-zeilen";
    case PruefDialogArt::StabiIndexFueller:
      return "stabilitaetsindex";
    case PruefDialogArt::JaNein:
      return "ja-nein";
    case PruefDialogArt::Alkali:
      return "alkali";
    case PruefDialogArt::LaSz:
      return "paarig";
    case PruefDialogArt::Std2Klassen:
      return "zwei-klassen";
    case PruefDialogArt::Standard:
      return "standard";
  }
  return "";
}

// A requirement every possible value meets, and one none meets.
constexpr const char* kAlleErfuellt = "GE_-1000000";
constexpr const char* kKeinerErfuellt = "LE_-1000000";

// The value of a case where the judged value is typed: a typo, or a value its row cannot hold.
std::string Unmoeglich(const Wertebereich& b) {
  if (std::isfinite(b.unten)) return FormatFixed(b.unten - 1, 1);
  if (std::isfinite(b.oben)) return FormatFixed(b.oben + 1, 1);
  return "";
}

// The values typed for a case, or nullopt where the dialog cannot take that case (an answer given
// by a button, a text typed).
// What a calculation sheet hands the standard dialog of `nr`: each value unrounded, and as the
// sheet shows it (one decimal more than the actual value, so a mean of the shown values would
// round otherwise). Nothing for a test without a sheet.
constexpr double kVomBlatt = 10.4649;
StandardGenau VomBlatt(int nr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  StandardGenau genau{};
  if (d.dialog != PruefDialogArt::Standard || !d.HatEinzelberechnung()) return genau;
  const int n =
      std::min(d.einzelberechnung.anzahlWerte, AnzahlEinzelwerte(FormatierePruefverfahren(SuchePruefverfahren(nr))));
  for (int i = 0; i < n; ++i) genau[static_cast<std::size_t>(i)] = kVomBlatt;
  return genau;
}

std::optional<std::vector<std::string>> Getippt(int nr, Fall fall) {
  const PruefDialogArt art = SuchePruefDeskriptor(nr).dialog;
  const PRUEFVERFAHREN& e = SuchePruefverfahren(nr);
  if (fall == Fall::Widerspruechlich) return std::nullopt;  // one value per field here
  if (fall == Fall::VomBlatt) {
    const StandardGenau genau = VomBlatt(nr);
    if (!genau[0]) return std::nullopt;
    std::vector<std::string> werte;
    for (const std::optional<double>& g : genau)
      if (g) werte.push_back(FormatiereZahlNachKatalog(FormatierePruefverfahren(e), *g, 0));
    return werte;
  }
  if (art == PruefDialogArt::JaNein) {
    if (fall == Fall::NichtErfuellt || fall == Fall::VonHandVeraltet) return std::vector<std::string>{"1"};
    if (fall == Fall::Leer || fall == Fall::VonHandOhneWert) return std::vector<std::string>{""};
    if (fall == Fall::Erfuellt) return std::vector<std::string>{"0"};
    return std::nullopt;
  }
  if (fall == Fall::Erfuellt || fall == Fall::NichtErfuellt || fall == Fall::VonHandVeraltet)
    return std::vector<std::string>{};
  if (fall == Fall::Leer || fall == Fall::VonHandOhneWert) return std::vector<std::string>{""};
  if (art == PruefDialogArt::Alkali) return std::nullopt;
  std::string wert = "12a";
  if (fall == Fall::Unmoeglich) {
    const PRUEFVERFAHREN& bereich = art == PruefDialogArt::Proctor ? SuchePruefverfahren(ProctorPruefNr()) : e;
    wert = Unmoeglich(bereich.BereichDerZeile(art == PruefDialogArt::Proctor ? 1 : 0));
    if (wert.empty()) return std::nullopt;
  }
  // The judged value at its place, the others as the dialog's defaults.
  if (art == PruefDialogArt::Proctor) return std::vector<std::string>{"7.0", "7.2", "2.10", wert};
  if (art == PruefDialogArt::Cbr) return std::vector<std::string>{"96", "2.5", wert, "0.3"};
  return std::vector<std::string>{wert};
}

// The tests of the catalogue but `nr`, its partner, its parts and the ones it requires: left out of
// the material, so the report prints the rows of the one dialog.
std::set<int> AndereAls(int nr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  std::set<int> eigene = {nr, d.partner};
  for (const int teil : FrostTeilpruefungen(nr)) eigene.insert(teil);
  for (const int teil : d.relevanzTeile) eigene.insert(teil);
  std::set<int> andere;
  for (int i = 1; i <= 101; ++i)
    if (eigene.count(i) == 0) andere.insert(i);
  return andere;
}

// The lab number of test `nr` in a file: regulations 01, 02 and 03, the material with the test
// under 01 asking `bedingung`.
std::string LaborNrText(int nr, const std::string& bedingung) {
  std::string text = "LABORNUMMER=HO-1\nWERK_ID=w1\n\nVORSCHRIFTEN_START\n";
  for (const VORSCHRIFT& v : dialogmodell::kVorschriften)
    text += "VORSCHRIFT_START\nID=" + v.ID + "\nNAT_BEZ=" + v.NAT_BEZ +
            "\nEURO_BEZ=\nANWENDUNGSBEREICH=\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n";
  text += "VORSCHRIFTEN_STOPP\n\nMATERIALDEF_START\nWERK_ID=w1\n";
  for (const std::string& z : MaterialZeilen(bedingung, AndereAls(nr))) {
    text += z + "\n";
    if (StartsWith(z, "ID=")) text += "RELEVANT=1\n";
  }
  return text + "MATERIALDEF_STOPP\n";
}

// The catalogue numbers whose rows the dialog of `nr` judges, in the order the report prints
// them, each with the group and field of its verdict in the text per regulation.
struct Zeile {
  int nummer;
  int gruppe;
  int feld;
};
std::vector<Zeile> GeurteilteZeilen(int nr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  std::vector<Zeile> zeilen;
  if (d.dialog == PruefDialogArt::WiderstandFrost || d.dialog == PruefDialogArt::WiderstandFrostSts) {
    const std::array<int, 4> teile = FrostTeilpruefungen(nr);
    for (std::size_t i = 0; i < teile.size(); ++i)
      if (teile[i] != 0) zeilen.push_back({teile[i], 4, 3 * static_cast<int>(i) + 2});
    return zeilen;
  }
  zeilen.push_back({nr, 4, 2});
  if (d.partner != 0 && d.dialog == PruefDialogArt::LaSz) zeilen.push_back({d.partner, 5, 2});
  if (d.partner != 0 && d.dialog == PruefDialogArt::Std2Klassen) zeilen.push_back({d.partner, 7, 2});
  return zeilen;
}

// A row's name as the report and the question name it.
std::string Beschriftung(int nummer) {
  const PRUEFVERFAHREN& e = SuchePruefverfahren(nummer);
  return Klartext(DruckText(e.langname.empty() ? e.kurzname : e.langname));
}

class KeineDialoge : public IHubDialogFabrik {
 public:
  bool HatPruefDialog(PruefDialogArt) const override { return true; }
  bool HatKnopfDialog(HubKnopf) const override { return true; }
  std::unique_ptr<IPruefDialog> ErzeugePruefDialog(const PruefDialogWahl&) override { return nullptr; }
  std::unique_ptr<IGeoDialog> ErzeugeGeoDialog(HubKnopf, bool) override { return nullptr; }
  std::unique_ptr<IKornsummenlinieDialog> ErzeugeKornsummenlinieDialog() override { return nullptr; }
  std::unique_ptr<IAllgemeinesDialog> ErzeugeAllgemeinesDialog() override { return nullptr; }
  std::unique_ptr<IBemerkungDialog> ErzeugeBemerkungDialog() override { return nullptr; }
};

// The mark of test `nummer` in the hub opened on the record (a copy: the hub judges in memory).
int HubMarke(const fs::path& pfad, int nummer) {
  CLaborNr nr;
  EXPECT_TRUE(nr.LeseDatei(pfad, "w1", {}));
  KeineDialoge fabrik;
  CHubDispatch hub(nr, fabrik);
  hub.Oeffne();
  for (const auto& liste : BaueHubListen(nr, fabrik))
    for (const HubZeile& z : liste)
      if (z.nummer == nummer) return z.status;
  return -2;
}

constexpr PruefDialogArt kArten[] = {PruefDialogArt::Affinitaet,
                                     PruefDialogArt::Proctor,
                                     PruefDialogArt::Cbr,
                                     PruefDialogArt::DreiRohWasser,
                                     PruefDialogArt::ABeachafFueller,
                                     PruefDialogArt::Schuettelabrieb,
                                     PruefDialogArt::WiderstandFrost,
                                     PruefDialogArt::WiderstandFrostSts,
                                     PruefDialogArt::StabiIndexFueller,
                                     PruefDialogArt::JaNein,
                                     PruefDialogArt::Alkali,
                                     PruefDialogArt::LaSz,
                                     PruefDialogArt::Std2Klassen,
                                     PruefDialogArt::Standard};

std::string Text(const PruefErgebnis& e, const std::string& id) {
  const auto it = e.proVorschrift.find(id);
  return it == e.proVorschrift.end() ? std::string() : it->second;
}

// The lab-number file with `ergebnis` stored for test `nummer` as the hub stores a dialog's output,
// under the material asking `bedingung`.
std::string LaborNrMitErgebnis(int nummer, const std::string& bedingung, const PruefErgebnis& ergebnis) {
  const std::string key = "PC_" + std::string(SuchePruefverfahren(nummer).code);
  std::string werte = key + "=" + ergebnis.ergebnis + "\n";
  for (const auto& [id, text] : ergebnis.proVorschrift) werte += id + "#" + key + "=" + text + "\n";
  werte += key + "_ROT_GRUEN_STATUS=" + ergebnis.status + "\n";
  std::string text = LaborNrText(nummer, bedingung);
  return text.insert(text.find("\nVORSCHRIFTEN_START"), werte);
}

std::unique_ptr<CLaborNr> LiesLaborNr(const fs::path& pfad, const std::string& text) {
  EXPECT_TRUE(WriteTextFile(pfad, text));
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", {}));
  return nr;
}

// Field `feld` of bracket group `gruppe` of `text` set to `wert`.
std::string SetzeFeld(std::string text, int gruppe, int feld, const std::string& wert) {
  std::size_t anfang = std::string::npos;
  for (int g = 0, pos = 0; g <= gruppe; ++g) {
    anfang = text.find('[', static_cast<std::size_t>(pos));
    if (anfang == std::string::npos) return text;
    pos = static_cast<int>(text.find(']', anfang));
  }
  std::size_t von = anfang + 1;
  for (int f = 0; f < feld; ++f) von = text.find('|', von) + 1;
  const std::size_t bis = std::min(text.find('|', von), text.find(']', von));
  return text.replace(von, bis - von, wert);
}

}  // namespace

TEST(GespeicherteUrteile, EveryKindOfStoredTestResultReadsAsItsDialogEverywhere) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  // No disagreement is known: each one fails the table.
  urteilstabelle::Tabelle tabelle({});
  std::set<PruefDialogArt> arten;
  int zeilen = 0;
  for (const int nr : PruefverfahrenReihenfolge) {
    const PRUEFVERFAHREN& e = SuchePruefverfahren(nr);
    if (e.code.empty() || e.IstVersteckt()) continue;
    const PruefDialogArt art = SuchePruefDeskriptor(nr).dialog;
    arten.insert(art);
    const std::string key = "PC_" + std::string(e.code);
    for (const Fall fall : kFaelle) {
      const std::optional<std::vector<std::string>> getippt = Getippt(nr, fall);
      if (!getippt) continue;
      ++zeilen;
      SCOPED_TRACE(std::to_string(nr) + " " + key + " " + Name(fall));
      const bool verfehlt = fall == Fall::NichtErfuellt || fall == Fall::VonHandVeraltet;
      const StandardGenau genau = fall == Fall::VomBlatt ? VomBlatt(nr) : StandardGenau{};
      std::string bedingung = verfehlt ? kKeinerErfuellt : kAlleErfuellt;
      const std::string andere = verfehlt ? kAlleErfuellt : kKeinerErfuellt;
      if (fall == Fall::VomBlatt) {
        // At the edge of the actual value: met by the value the sheet's unrounded values give.
        const std::string ist = ErgebnisGruppe(
            WieDerDialog(nr, dialogmodell::Material(bedingung, AndereAls(nr)), *getippt, genau).ergebnis, 2);
        if (ist.empty()) continue;
        bedingung = "LE_" + ist;
      }
      const CMaterialDaten material = dialogmodell::Material(bedingung, AndereAls(nr));
      const CMaterialDaten andereMaterial = dialogmodell::Material(andere, AndereAls(nr));

      // The dialog under the material: the reference.
      const PruefErgebnis dialog = WieDerDialog(nr, material, *getippt, genau);
      PruefErgebnis gespeichert = dialog;
      const bool vonHand = VonHand(fall);
      if (vonHand) {
        const Zeile z = GeurteilteZeilen(nr).front();
        std::string& text = gespeichert.proVorschrift["01"];
        if (Trim(ErgebnisFeld(text, z.gruppe, z.feld)) == "ja") continue;
        text = SetzeFeld(text, z.gruppe, z.feld, "ja");
        gespeichert.status = "1";
      }
      const std::unique_ptr<CLaborNr> gelesen = LiesLaborNr(pfad, LaborNrMitErgebnis(nr, bedingung, gespeichert));
      CLaborNr& labNr = *gelesen;

      // The dialog opened on the record and confirmed.
      const PruefErgebnis geoeffnet = WieDerGeoeffneteDialog(nr, material, labNr.Wert(key), genau);
      tabelle.Pruefe(geoeffnet.ergebnis == dialog.ergebnis, "dialog-wert", Name(art), fall,
                     "stored " + dialog.ergebnis + " reopens as " + geoeffnet.ergebnis);
      tabelle.Pruefe(geoeffnet.proVorschrift == dialog.proVorschrift && geoeffnet.status == dialog.status,
                     "dialog-urteil", Name(art), fall,
                     "status " + dialog.status + " reopens as " + geoeffnet.status + ", 01: " + Text(dialog, "01") +
                         " reopens as " + Text(geoeffnet, "01"));

      // The hub's mark.
      const int marke = HubMarke(pfad, nr);
      tabelle.Pruefe(marke == ParseInt(dialog.status), "hub", Name(art), fall,
                     "mark " + std::to_string(marke) + ", dialog status " + dialog.status);

      // The report's rows and the question before "Erstellen", per regulation that asks.
      for (const char* id : {"01", "02"}) {
        const PdfLabNr bericht = BaueZeugnisLabNr(labNr, id);
        PdfZeugnis modell;
        modell.labornummern.push_back(bericht);
        const std::vector<ZeugnisBeanstandung> frage = ZeugnisBeanstandungen(modell);
        const std::string text = Text(dialog, id);
        // The dialog's rows stand one after the other, from the first of them.
        const std::vector<Zeile> geurteilt = GeurteilteZeilen(nr);
        std::size_t erste = 0;
        while (erste < bericht.zeilen.size() &&
               Klartext(bericht.zeilen[erste].pruefung) != Beschriftung(geurteilt.front().nummer))
          ++erste;
        std::map<std::string, int> andersErwartet;  // by name: two tests may share one
        for (std::size_t k = 0; k < geurteilt.size(); ++k) {
          const Zeile& z = geurteilt[k];
          const std::string name = Beschriftung(z.nummer);
          const std::string urteil = UrteilLesbar(Trim(ErgebnisFeld(text, z.gruppe, z.feld)));
          const PdfPruefZeile* zeile =
              erste + k < bericht.zeilen.size() && Klartext(bericht.zeilen[erste + k].pruefung) == name
                  ? &bericht.zeilen[erste + k]
                  : nullptr;
          tabelle.Pruefe(zeile != nullptr && zeile->urteil == urteil, "bericht", Name(art), fall,
                         std::string(id) + " " + name + ": dialog " + urteil + ", report " +
                             (zeile ? zeile->urteil : std::string("(no row)")));
          if (zeile != nullptr && (fall == Fall::Tippfehler || fall == Fall::Unmoeglich))
            tabelle.Pruefe(zeile->ist.find((*getippt)[art == PruefDialogArt::Proctor ? 3
                                                      : art == PruefDialogArt::Cbr   ? 2
                                                                                     : 0]) == std::string::npos,
                           "bericht-wert", Name(art), fall, std::string(id) + " " + name + " prints " + zeile->ist);
          bool genannt = false;
          bool ungeprueft = false;
          for (const ZeugnisBeanstandung& b : frage)
            for (const std::string& n : b.nichtErfuellt) genannt = genannt || n == name;
          for (const ZeugnisBeanstandung& b : frage)
            for (const std::string& n : b.nichtGeprueft) ungeprueft = ungeprueft || n == name;
          // A verdict written by hand differs from the printed one: the question names both.
          andersErwartet[name] += Trim(ErgebnisFeld(labNr.Wert(std::string(id) + "#" + key), z.gruppe, z.feld)) !=
                                          Trim(ErgebnisFeld(text, z.gruppe, z.feld))
                                      ? 1
                                      : 0;
          tabelle.Pruefe(genannt == (urteil == UrteilLesbar("nein")) && ungeprueft == (urteil == UrteilLesbar("")),
                         "frage", Name(art), fall,
                         std::string(id) + " " + name + ": dialog " + urteil + ", question names it " +
                             (genannt      ? "not met"
                              : ungeprueft ? "not tested"
                                           : "not"));
        }
        for (const auto& [name, erwartet] : andersErwartet) {
          int genannt = 0;
          for (const ZeugnisBeanstandung& b : frage)
            for (const std::string& n : b.andersAlsGespeichert) genannt += StartsWith(n, name + " (") ? 1 : 0;
          tabelle.Pruefe(genannt == erwartet, "frage-gespeichert", Name(art), fall,
                         std::string(id) + " " + name + ": named " + std::to_string(genannt) +
                             " times as differing from the stored verdict, " + std::to_string(erwartet) + " expected");
        }
      }

      // "Material aktualisieren" with the material unchanged: nothing changes but a stale verdict.
      CLaborNr& neu = labNr;
      const std::string vorherText = neu.ErzeugeText();
      BeurteileErgebnisseNeu(neu, nullptr);
      if (!vonHand)
        tabelle.Pruefe(neu.ErzeugeText() == vorherText, "neubeurteilung-gleich", Name(art), fall,
                       "re-judging without a change changed the record");
      tabelle.Pruefe(neu.Wert("01#" + key) == Text(dialog, "01") && neu.Wert("02#" + key) == Text(dialog, "02") &&
                         neu.HoleRotGruenStatus(key) == ParseInt(dialog.status),
                     "neubeurteilung-gleich-urteil", Name(art), fall,
                     "01: " + neu.Wert("01#" + key) + ", dialog " + Text(dialog, "01"));

      // ... and with a material that asks the opposite: stored under the other, judged under this.
      if (vonHand) continue;
      const PruefErgebnis vorher = WieDerDialog(nr, andereMaterial, *getippt, genau);
      const std::unique_ptr<CLaborNr> neuGelesen = LiesLaborNr(pfad, LaborNrMitErgebnis(nr, bedingung, vorher));
      CLaborNr& geaendert = *neuGelesen;
      BeurteileErgebnisseNeu(geaendert, nullptr);
      tabelle.Pruefe(geaendert.Wert("01#" + key) == Text(dialog, "01") &&
                         geaendert.Wert("02#" + key) == Text(dialog, "02") &&
                         geaendert.HoleRotGruenStatus(key) == ParseInt(dialog.status),
                     "neubeurteilung-geaendert", Name(art), fall,
                     "01: " + geaendert.Wert("01#" + key) + ", dialog " + Text(dialog, "01") + "; status " +
                         std::to_string(geaendert.HoleRotGruenStatus(key)) + ", dialog " + dialog.status);
    }
  }
  ::testing::Test::RecordProperty("zeilen", zeilen);
  ::testing::Test::RecordProperty("vergleiche", tabelle.Vergleiche());
  // Every kind of result dialog took part.
  EXPECT_EQ(arten, std::set<PruefDialogArt>(std::begin(kArten), std::end(kArten)));
  EXPECT_GT(zeilen, 400);
  EXPECT_GT(tabelle.Vergleiche(), 3000);
}

}  // namespace kalmora
