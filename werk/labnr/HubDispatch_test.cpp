/*
 * Tests for CHubDispatch and the free functions of HubDispatch.h, run against a fake dialog
 * factory and a real lab-number file in a temporary directory. Fabrik records what the hub hands
 * each dialog and hands back outputs the test sets beforehand; its ok flag decides how every
 * dialog ends. HubDispatchTest::Lade writes a file with two regulations and a material definition,
 * reads it into a CLaborNr, builds the hub with a fixed today and an error collector, and calls
 * Oeffne, so each fixture test starts from an opened hub. Results are checked in memory
 * (nr->Werte) and on disk (AufDerPlatte, Datei).
 */
#include "werk/labnr/HubDispatch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "testing/FailingWriter.h"
#include "common/Fields.h"
#include "common/Separators.h"
#include "testing/TestTempDir.h"
#include "common/TextFile.h"
#include "werk/kornung/GeoSatz.h"
#include "werk/labnr/LaborNr.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::KeyValueMap;
using kalmora::TestTempDir;

namespace {

// Built once from kSepBF so Gruppe and the grading strings below can join it with std::string
// operator+.
const std::string kBF(kalmora::kSepBF);

// One entry of a per-regulation result list as GeoDialogAusgabe::ergebnisListe describes it: "<",
// kBF, "<", the id, kBF, the text, ">", kBF, ">". The hub files each entry's text under
// "<id>#<key>", e.g. Gruppe("001", "15@SI20@SI15@ja") becomes 001#KORNFORM.
std::string Gruppe(const std::string& id, const std::string& text) {
  return "<" + kBF + "<" + id + kBF + text + ">" + kBF + ">";
}

// ---- Fake dialogs: record what the hub hands in, hand back what the test sets ----

struct Fabrik : IHubDialogFabrik {
  // Dialog kinds HatPruefDialog denies, so ErzeugePruefDialog returns null for them; empty by
  // default, so every test dialog exists unless a test lists it here.
  std::set<PruefDialogArt> fehlendePruefDialoge;
  // Buttons HatKnopfDialog denies; it also gates the grading (Korngroessenverteilung),
  // general-data (Allgemeines) and remark (Bemerkung) factory methods.
  std::set<HubKnopf> fehlendeKnoepfe;

  // When false, the fake leaves the hub's output argument untouched and reports cancel; inputs are
  // still recorded, so tests can inspect what a cancelled dialog was given.
  bool ok = true;  // how every dialog ends
  // Counts every dialog the factory actually built; 0 after a call proves the hub either did not
  // ask or was refused.
  int gebaut = 0;
  // Copied only when the dialog kind exists, so it keeps the last successful choice (checked after
  // the loop in RawDataKeysFollowTheirRow).
  PruefDialogWahl wahl;
  // The ...Eingabe fields are overwritten by each run; the ...Ausgabe fields are set by the test
  // before the run and copied out on OK.
  PruefDialogEingabe pruefEingabe;
  PruefDialogAusgabe pruefAusgabe;
  // Overwritten only by an ErzeugeGeoDialog call that builds a dialog.
  HubKnopf geoKnopf = HubKnopf::Bemerkung;
  bool geoNurLesen = false;
  GeoDialogEingabe geoEingabe;
  GeoDialogAusgabe geoAusgabe;
  KornsummenlinieEingabe kslEingabe;
  KornsummenlinieAusgabe kslAusgabe;
  AllgemeinesEingabe allgEingabe;
  AllgemeinesAusgabe allgAusgabe;
  std::string bemerkungEin;
  std::string bemerkungAus;

  // Shared body of the five fakes. It holds references into the factory, so the output is read at
  // run time: a test may change it after the dialog is built.
  template <typename Ein, typename Aus>
  struct Dialog {
    Fabrik& f;
    Ein& ein;
    const Aus& aus;
    // Records the input first, even when the dialog will cancel, then copies the prepared output
    // only on OK and returns that outcome.
    bool Lauf(const Ein& e, Aus& a) {
      ein = e;
      if (f.ok) a = aus;
      return f.ok;
    }
  };
  // Each fake keeps only a reference to its factory and builds a temporary Dialog per run against
  // the matching pair of factory fields.
  struct Pruef : IPruefDialog {
    Fabrik& f;
    explicit Pruef(Fabrik& fabrik) : f(fabrik) {}
    bool Ausfuehren(const PruefDialogEingabe& e, PruefDialogAusgabe& a) override {
      return Dialog<PruefDialogEingabe, PruefDialogAusgabe>{f, f.pruefEingabe, f.pruefAusgabe}.Lauf(e, a);
    }
  };
  struct Geo : IGeoDialog {
    Fabrik& f;
    explicit Geo(Fabrik& fabrik) : f(fabrik) {}
    bool Ausfuehren(const GeoDialogEingabe& e, GeoDialogAusgabe& a) override {
      return Dialog<GeoDialogEingabe, GeoDialogAusgabe>{f, f.geoEingabe, f.geoAusgabe}.Lauf(e, a);
    }
  };
  struct Ksl : IKornsummenlinieDialog {
    Fabrik& f;
    explicit Ksl(Fabrik& fabrik) : f(fabrik) {}
    bool Ausfuehren(const KornsummenlinieEingabe& e, KornsummenlinieAusgabe& a) override {
      return Dialog<KornsummenlinieEingabe, KornsummenlinieAusgabe>{f, f.kslEingabe, f.kslAusgabe}.Lauf(e, a);
    }
  };
  struct Allg : IAllgemeinesDialog {
    Fabrik& f;
    explicit Allg(Fabrik& fabrik) : f(fabrik) {}
    bool Ausfuehren(const AllgemeinesEingabe& e, AllgemeinesAusgabe& a) override {
      return Dialog<AllgemeinesEingabe, AllgemeinesAusgabe>{f, f.allgEingabe, f.allgAusgabe}.Lauf(e, a);
    }
  };
  struct Bem : IBemerkungDialog {
    Fabrik& f;
    explicit Bem(Fabrik& fabrik) : f(fabrik) {}
    bool Ausfuehren(const std::string& e, std::string& a) override {
      return Dialog<std::string, std::string>{f, f.bemerkungEin, f.bemerkungAus}.Lauf(e, a);
    }
  };

  // Present unless listed as missing.
  bool HatPruefDialog(PruefDialogArt art) const override { return fehlendePruefDialoge.count(art) == 0; }
  bool HatKnopfDialog(HubKnopf knopf) const override { return fehlendeKnoepfe.count(knopf) == 0; }
  // The availability check comes first, so a missing kind neither counts as built nor replaces
  // wahl.
  std::unique_ptr<IPruefDialog> ErzeugePruefDialog(const PruefDialogWahl& w) override {
    if (!HatPruefDialog(w.art)) return nullptr;
    ++gebaut;
    wahl = w;
    return std::make_unique<Pruef>(*this);
  }
  // Records the read-only flag the hub asks for, which the geometric tests check against
  // IstNurLesend.
  std::unique_ptr<IGeoDialog> ErzeugeGeoDialog(HubKnopf knopf, bool nurLesen) override {
    if (!HatKnopfDialog(knopf)) return nullptr;
    ++gebaut;
    geoKnopf = knopf;
    geoNurLesen = nurLesen;
    return std::make_unique<Geo>(*this);
  }
  // Availability of the grading dialog is keyed to the Korngroessenverteilung button.
  std::unique_ptr<IKornsummenlinieDialog> ErzeugeKornsummenlinieDialog() override {
    if (!HatKnopfDialog(HubKnopf::Korngroessenverteilung)) return nullptr;
    ++gebaut;
    return std::make_unique<Ksl>(*this);
  }
  std::unique_ptr<IAllgemeinesDialog> ErzeugeAllgemeinesDialog() override {
    if (!HatKnopfDialog(HubKnopf::Allgemeines)) return nullptr;
    ++gebaut;
    return std::make_unique<Allg>(*this);
  }
  // The remark dialog follows the Bemerkung button, so missing it also makes OeffneBemerkung find
  // nothing to open.
  std::unique_ptr<IBemerkungDialog> ErzeugeBemerkungDialog() override {
    if (!HatKnopfDialog(HubKnopf::Bemerkung)) return nullptr;
    ++gebaut;
    return std::make_unique<Bem>(*this);
  }
};

using FehlschlagenderSchreiber = kalmora::FailingWriter;

// Regulation 001 asks for Los Angeles (15), density (4), shape index and crushed surfaces; 002
// names "KORNFORM", a code of no button.
const char* const kMaterial =
    "BEZEICHNUNG=Edelsplitt\n"
    "VORSCHRIFT_START\nID=001\nRELEVANT=1\n"
    "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|[LA<t>20<n>@LE_20]|\n"
    "ROHDICHTE_STANDARD=||NURERMITTELN|NURERMITTELN|\n"
    "KORNFORM_KAT=gg|0|SI<t>20<n>|LE_20|[SI<t>20<n>@LE_20]|\n"
    "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>100/0<n>|GE_100|[C<t>100/0<n>@GE_100]|\n"
    "GEOSEITE_IDS=UNTER_D KORNFORM_KORNFORM BRUCHFLAECHIGKEIT\n"
    "VORSCHRIFT_STOPP\n"
    "VORSCHRIFT_START\nID=002\nRELEVANT=1\n"
    "GEOSEITE_IDS=KORNFORM\n"
    "VORSCHRIFT_STOPP\n";

// Fixture around one lab-number file. Tests may call Lade again to swap the material or stored
// values; that rebuilds nr and hub, so references taken before it are stale.
class HubDispatchTest : public ::testing::Test {
 protected:
  // Default record: kMaterial plus a stored red-green status 2 for test 15 (key PC_LA_SPLITT),
  // which the lists show as 2 and STATUS_PCFS_V2 as its second digit.
  void SetUp() override { Lade(kMaterial, "PC_LA_SPLITT_ROT_GRUEN_STATUS=2\n"); }

  // Writes the header keys, then `werte`, then the regulation block and the material block between
  // their START/STOPP markers. Oeffne runs last, so the geometric ids, the geometric status and
  // the stored status texts all come from this file.
  void Lade(const std::string& material, const std::string& werte) {
    // A fixed name in the temp directory: a second Lade overwrites the first file.
    pfad = dir / "#240101000000.labnr";
    // Ids 001 and 002 match the two VORSCHRIFT blocks of the material, so each regulation finds
    // its requirements.
    const VorschriftenListe vorschriften = {VORSCHRIFT{"001", "TL", "EN 1", "Asphalt", "0"},
                                            VORSCHRIFT{"002", "TL", "EN 2", "Beton", "0"}};
    const std::string text = "WERK_ID=w1\nLABORNUMMER=HO-1\nMATERIALBEZEICHNUNG=Edelsplitt 8/11\n" + werte +
                             "\n\n\nVORSCHRIFTEN_START\n" + SchreibeVorschriftenText(vorschriften) +
                             "\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\n" + material + "\nMATERIALDEF_STOPP\n\n";
    // Stops the helper when the file cannot be written.
    ASSERT_TRUE(kalmora::WriteTextFile(pfad, text));
    nr = std::make_unique<CLaborNr>();
    // The second argument matches WERK_ID=w1 in the header written above.
    ASSERT_TRUE(nr->LeseDatei(pfad, "w1", {}));
    hub = std::make_unique<CHubDispatch>(*nr, fabrik);
    // Collects the error text of every failed write; the write-failure test expects one per failed
    // operation, each naming the file's path.
    hub->SetzeFehlerMeldung([this](const kalmora::FileResult& r) { meldungen.push_back(r.error); });
    // A fixed today (2025-02-07), so the general-data dialog's date fallback can be checked
    // exactly.
    hub->SetzeHeute([] { return Datum{2025, 2, 7}; });
    hub->Oeffne();
  }

  // The record as the file now holds it.
  KeyValueMap AufDerPlatte() const {
    // Reads the file into a separate record, so the check sees what was written rather than the
    // hub's in-memory values.
    CLaborNr gelesen;
    EXPECT_TRUE(gelesen.LeseDatei(pfad, "w1", {}));
    return gelesen.Werte();
  }
  std::string Datei() const {
    // The raw bytes, for tests that must prove no write happened at all.
    std::string bytes;
    EXPECT_TRUE(kalmora::ReadFileBytes(pfad, bytes));
    return bytes;
  }
  // The catalogue's formatted line for a number: the text BaueHubListen puts into HubZeile::zeile
  // and OeffnePruefung is handed back.
  static std::string Zeile(int nummer) {
    return kalmora::FormatierePruefverfahren(kalmora::SuchePruefverfahren(nummer));
  }

  TestTempDir dir;
  fs::path pfad;
  Fabrik fabrik;
  std::unique_ptr<CLaborNr> nr;
  std::unique_ptr<CHubDispatch> hub;
  std::vector<std::string> meldungen;
};

}  // namespace

// Each number's choice with the key "PC_X", so the texts read "PC_X_BERECHNUNG" plus suffixes.
// E.g. 17 and 30 get LaSz with partner 16 and 29 (the number - 1); 83 and 100 set the flag, 99
// does not; only 64 of the alkali pair gets the weighings; 52 and 10 are built with number 0 and
// without the hub as parent.
TEST(HubDispatch, RoutesEveryTestNumberToItsDialog) {
  struct Fall {
    int nr;
    PruefDialogArt art;
    int dialogId, pruefNr, partnerNr;
    bool flag, mitHub;
    std::vector<std::string> texte;
    bool nurNichtLeere, datum, auswaagen;
  };
  using A = PruefDialogArt;
  // The raw-data key WaehlePruefDialog derives from the "PC_X" key passed below.
  const std::string k = "PC_X_BERECHNUNG";
  const std::vector<Fall> faelle = {
      {52, A::Affinitaet, 171, 0, 0, false, false, {}, false, false, false},
      {10, A::Proctor, 174, 0, 0, false, false, {"PC_PROCTOR_DATA", "PC_PROCTOR_DIA"}, false, false, false},
      {11, A::Cbr, 184, 11, 0, false, true, {}, false, false, false},
      {7, A::DreiRohWasser, 181, 7, 0, false, true, {k}, false, false, false},
      {8, A::DreiRohWasser, 181, 8, 0, false, true, {k}, false, false, false},
      {92, A::ABeachafFueller, 5004, 92, 0, false, true, {}, false, false, false},
      {83, A::Schuettelabrieb, 182, 83, 0, true, true, {k + "1", k + "2"}, false, false, false},
      {99, A::Schuettelabrieb, 182, 99, 0, false, true, {k + "1", k + "2"}, false, false, false},
      {100, A::Schuettelabrieb, 182, 100, 0, true, true, {k + "1", k + "2"}, false, false, false},
      {47, A::WiderstandFrost, 172, 47, 0, false, true, {k + "1", k + "2"}, false, true, false},
      {51, A::WiderstandFrost, 172, 51, 0, false, true, {k + "1", k + "2"}, false, true, false},
      {42, A::WiderstandFrostSts, 207, 42, 0, false, true, {k}, false, true, false},
      {78, A::StabiIndexFueller, 5027, 78, 0, false, true, {}, false, false, false},
      {61, A::JaNein, 176, 61, 0, false, true, {}, false, false, false},
      {98, A::JaNein, 176, 98, 0, false, true, {}, false, false, false},
      {64, A::Alkali, 177, 64, 0, false, true, {}, false, false, true},
      {65, A::Alkali, 177, 65, 0, false, true, {}, false, false, false},
      {17, A::LaSz, 170, 17, 16, false, true, {k, k + "1", k + "2"}, true, false, false},
      {30, A::LaSz, 170, 30, 29, false, true, {k, k + "1", k + "2"}, true, false, false},
      {12, A::Std2Klassen, 5042, 12, 13, false, true, {k}, true, false, false},
      {20, A::Standard, 145, 20, 0, false, true, {k, k + "_KORNFORM"}, true, false, false},
      {28, A::Standard, 145, 28, 0, false, true, {k, k + "_KORNFORM"}, true, false, false},
      {4, A::Standard, 145, 4, 0, false, true, {k}, true, false, false},
      {101, A::Standard, 145, 101, 0, false, true, {k}, true, false, false},
  };
  // SCOPED_TRACE names the test number in every failure of the loop body.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    const PruefDialogWahl w = WaehlePruefDialog(f.nr, "PC_X");
    EXPECT_EQ(w.art, f.art);
    EXPECT_EQ(w.dialogId, f.dialogId);
    EXPECT_EQ(w.pruefNr, f.pruefNr);
    EXPECT_EQ(w.partnerNr, f.partnerNr);
    EXPECT_EQ(w.flag, f.flag);
    EXPECT_EQ(w.mitHub, f.mitHub);
    EXPECT_EQ(w.texte, f.texte);
    EXPECT_EQ(w.nurNichtLeereZurueck, f.nurNichtLeere);
    EXPECT_EQ(w.datumsText, f.datum);
    EXPECT_EQ(w.auswaagen, f.auswaagen);
  }
}

TEST_F(HubDispatchTest, FiveListsInCatalogueOrderWithStatusAndAvailability) {
  // With the LaSz dialog missing, its numbers (17, 30 here) must still be listed but not be
  // choosable.
  fabrik.fehlendePruefDialoge = {PruefDialogArt::LaSz};
  const HubListen listen = BaueHubListen(*nr, fabrik);
  std::array<std::vector<int>, 5> nummern;
  for (std::size_t g = 0; g < listen.size(); ++g)
    for (const HubZeile& z : listen[g]) nummern[g].push_back(z.nummer);
  // The first list runs up to 38 in catalogue order; numbers absent from it are hidden entries.
  const std::vector<int> physikalisch = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 17, 19,
                                         20, 22, 24, 25, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37, 38};
  EXPECT_EQ(nummern[0], physikalisch);
  // Not ascending: the lists follow the catalogue's order, where 47 and 51 come before 42 and 52.
  EXPECT_EQ(nummern[1], (std::vector<int>{40, 47, 51, 42, 52}));
  EXPECT_EQ(nummern[2].front(), 54);
  EXPECT_EQ(nummern[2].back(), 72);
  EXPECT_EQ(nummern[3].front(), 74);
  EXPECT_EQ(nummern[3].back(), 92);
  EXPECT_EQ(nummern[4].front(), 94);
  EXPECT_EQ(nummern[4].back(), 101);

  for (const auto& liste : listen) {
    for (const HubZeile& z : liste) {
      SCOPED_TRACE(z.nummer);
      EXPECT_EQ(z.zeile, Zeile(z.nummer));
      // Required: 15 with its stored "2", 4 without a status (9); the rest pale.
      EXPECT_EQ(z.status, z.nummer == 15 ? 2 : z.nummer == 4 ? 9 : -1);
      // Availability is checked through the same choice function, so exactly the LaSz numbers show
      // false here.
      EXPECT_EQ(z.verfuegbar, WaehlePruefDialog(z.nummer, "").art != PruefDialogArt::LaSz);
    }
  }
}

// Test 20 stores under PC_SPLITTSCHLAG: the result itself, one "<id>#" key per regulation, its
// red-green status and the standard dialog's two raw-data texts.
TEST_F(HubDispatchTest, OkStoresResultPerRegulationTextsStatusAndRawDataInTheFile) {
  nr->SetzeWert("PC_SPLITTSCHLAG", "[0][alt]");
  nr->SetzeWert("PC_SPLITTSCHLAG_BERECHNUNG_KORNFORM", "alte Kornform");
  // Placeholder tokens in the result are stored exactly as the dialog hands them back.
  fabrik.pruefAusgabe.ergebnis =
      "[1][Edelsplitt{{ERGAENZENDE_BEZ}}|12.04.2024|8/11|18.4][18.4][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]";
  fabrik.pruefAusgabe.proVorschrift = {{"001", "[1][LA20|18.4|ja]"}, {"002", "[1][-|18.4|ermittelt]"}};
  fabrik.pruefAusgabe.status = "1";
  fabrik.pruefAusgabe.texte = {{"PC_SPLITTSCHLAG_BERECHNUNG", "1@2@|3@"}, {"PC_SPLITTSCHLAG_BERECHNUNG_KORNFORM", ""}};

  // Test 20 is not required (pale): it opens only with Alt, and then read-only.
  EXPECT_EQ(hub->OeffnePruefung(Zeile(20), -1, false), HubErgebnis::Nichts);
  EXPECT_EQ(fabrik.gebaut, 0);

  // Status 9 (required, no result yet) opens the dialog for input, and OK stores and writes.
  EXPECT_EQ(hub->OeffnePruefung(Zeile(20), 9, false), HubErgebnis::Gespeichert);
  EXPECT_EQ(fabrik.pruefEingabe.zeile, Zeile(20));
  EXPECT_EQ(fabrik.pruefEingabe.schluessel, "PC_SPLITTSCHLAG");
  EXPECT_FALSE(fabrik.pruefEingabe.nurLesen);
  EXPECT_EQ(fabrik.pruefEingabe.ergebnis, "[0][alt]");
  EXPECT_EQ(fabrik.pruefEingabe.material, nr->HoleMaterial());
  EXPECT_EQ(fabrik.pruefEingabe.vorschriften, nr->HoleVorschriften());
  // Both keys of the standard dialog for 20 are handed in; the raw-data key absent from the record
  // arrives as an empty text.
  EXPECT_EQ(fabrik.pruefEingabe.texte, (KeyValueMap{{"PC_SPLITTSCHLAG_BERECHNUNG", ""},
                                                    {"PC_SPLITTSCHLAG_BERECHNUNG_KORNFORM", "alte Kornform"}}));

  const KeyValueMap platte = AufDerPlatte();
  EXPECT_EQ(platte.at("PC_SPLITTSCHLAG"), fabrik.pruefAusgabe.ergebnis);
  EXPECT_EQ(platte.at("001#PC_SPLITTSCHLAG"), "[1][LA20|18.4|ja]");
  EXPECT_EQ(platte.at("002#PC_SPLITTSCHLAG"), "[1][-|18.4|ermittelt]");
  EXPECT_EQ(platte.at("PC_SPLITTSCHLAG_ROT_GRUEN_STATUS"), "1");
  EXPECT_EQ(platte.at("PC_SPLITTSCHLAG_BERECHNUNG"), "1@2@|3@");
  // An empty raw-data text of the standard dialog leaves the stored one.
  EXPECT_EQ(platte.at("PC_SPLITTSCHLAG_BERECHNUNG_KORNFORM"), "alte Kornform");
  // After a successful save the memory and the file hold the same values.
  EXPECT_EQ(platte, nr->Werte());
}

// Three paths that must leave memory and file alone: a cancelled dialog, a read-only one, and Alt
// on a required line cancelled.
TEST_F(HubDispatchTest, CancelAndReadOnlyStoreNothing) {
  const std::string vorher = Datei();
  const KeyValueMap werteVorher = nr->Werte();
  // A complete output with a per-regulation entry, a status and a raw-data text, so any store
  // would be visible in the comparisons below.
  fabrik.pruefAusgabe = {{"[1][x]", {{"001", "x"}}, "1"}, {{"PC_LA_SPLITT_BERECHNUNG", "roh"}}};

  fabrik.ok = false;
  EXPECT_EQ(hub->OeffnePruefung(Zeile(15), 2, false), HubErgebnis::Abgebrochen);

  // Read-only even when the dialog claims OK.
  fabrik.ok = true;
  // Test 2 is not required (-1); with Alt it opens read-only, and the hub ignores the dialog's OK.
  EXPECT_EQ(hub->OeffnePruefung(Zeile(2), -1, true), HubErgebnis::NurGelesen);
  EXPECT_TRUE(fabrik.pruefEingabe.nurLesen);
  // Alt on a required line opens for input.
  fabrik.ok = false;
  // Test 15 is required (status 2), so Alt does not turn it read-only.
  EXPECT_EQ(hub->OeffnePruefung(Zeile(15), 2, true), HubErgebnis::Abgebrochen);
  EXPECT_FALSE(fabrik.pruefEingabe.nurLesen);

  EXPECT_EQ(nr->Werte(), werteVorher);
  EXPECT_EQ(Datei(), vorher);
  EXPECT_TRUE(meldungen.empty());
}

// The read-back rule differs by dialog kind: nurNichtLeereZurueck decides whether an empty text
// overwrites.
TEST_F(HubDispatchTest, RawDataKeysFollowTheirRow) {
  struct Fall {
    int nr;
    KeyValueMap zurueck;
    KeyValueMap erwartet;  // raw-data keys afterwards ("" = absent)
  };
  const std::vector<Fall> faelle = {
      // Shaking abrasion: an empty text empties the stored one.
      {83,
       {{"PC_SCHUETTELABRIEB_FUELLER_BERECHNUNG1", ""}, {"PC_SCHUETTELABRIEB_FUELLER_BERECHNUNG2", "b2"}},
       {{"PC_SCHUETTELABRIEB_FUELLER_BERECHNUNG1", ""}, {"PC_SCHUETTELABRIEB_FUELLER_BERECHNUNG2", "b2"}}},
      // Los Angeles after heat: each of three only when not empty.
      {17,
       {{"PC_HITZEBEANSPRUCHUNG_LA_BERECHNUNG", "neu"}, {"PC_HITZEBEANSPRUCHUNG_LA_BERECHNUNG1", ""}},
       {{"PC_HITZEBEANSPRUCHUNG_LA_BERECHNUNG", "neu"},
        {"PC_HITZEBEANSPRUCHUNG_LA_BERECHNUNG1", "alt"},
        {"PC_HITZEBEANSPRUCHUNG_LA_BERECHNUNG2", "alt"}}},
      {10,
       {{"PC_PROCTOR_DATA", "{0}{1}"}, {"PC_PROCTOR_DIA", ""}},
       {{"PC_PROCTOR_DATA", "{0}{1}"}, {"PC_PROCTOR_DIA", ""}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nr);
    // Every expected key is preset to "alt", so a result tells apart a stored, a kept and an
    // emptied text.
    for (const auto& [key, wert] : f.erwartet) nr->SetzeWert(key, "alt");
    fabrik.pruefAusgabe = {{"[1]", {}, "9"}, f.zurueck};
    // Status 0 is not -1, so the line counts as required and opens for input without Alt.
    ASSERT_EQ(hub->OeffnePruefung(Zeile(f.nr), 0, false), HubErgebnis::Gespeichert);
    const KeyValueMap platte = AufDerPlatte();
    // ValueOr yields "" for an absent key, so an emptied key and an empty one compare the same
    // here.
    for (const auto& [key, wert] : f.erwartet) EXPECT_EQ(kalmora::ValueOr(platte, key), wert) << key;
  }
  // The Proctor case ran last, so the choice recorded for it proves the loop reached the final
  // case.
  EXPECT_EQ(fabrik.wahl.art, PruefDialogArt::Proctor);
}

// The frost dialog gets the fines its grading's masses give (a rest of 12 g in 1000 g: 1.2 %), not
// the stored value an earlier OK left; none where the grading dialog refuses the masses.
TEST_F(HubDispatchTest, FrostAndAlkaliGetTheirGradingTexts) {
  // The material gains a two-sieve tower, and the record a stored fines value (4.5) that the frost
  // dialog must not get.
  Lade(std::string("SIEBTURM=0.063 2\n") + kMaterial, "KORNSUMMENLINIE_KLEINER0063=4.5\n");
  // Masses 12, 488 and 500 sum to 1000 g, so the fines handed on are 12 / 1000 = 1.2 %.
  nr->SetzeWert("KORNSUMMENLINIE", "SIEBE" + kBF + "0.063;2|AUSWAAGEN" + kBF + "12;488;500|");
  // Every dialog here cancels, so nothing is stored and each run only records what it was handed.
  fabrik.ok = false;
  hub->OeffnePruefung(Zeile(47), 9, false);
  EXPECT_EQ(fabrik.pruefEingabe.datumsText, "?datum?|1.2");
  EXPECT_EQ(fabrik.pruefEingabe.auswaagen, "");
  // Test 64 gets the AUSWAAGEN entry verbatim and no date text, the mirror of frost test 47.
  hub->OeffnePruefung(Zeile(64), 9, false);
  EXPECT_EQ(fabrik.pruefEingabe.auswaagen, "12;488;500");
  EXPECT_EQ(fabrik.pruefEingabe.datumsText, "");
  // The residues exceed the dry mass.
  nr->SetzeWert("KORNSUMMENLINIE", "SIEBE" + kBF + "0.063;2|AUSWAAGEN" + kBF + "-12;512;500|");
  hub->OeffnePruefung(Zeile(47), 9, false);
  EXPECT_EQ(fabrik.pruefEingabe.datumsText, "?datum?|");
  nr->EntferneWert("KORNSUMMENLINIE");
  // Without any grading, test 42 (the other frost kind) gets the prefix alone too.
  hub->OeffnePruefung(Zeile(42), 9, false);
  EXPECT_EQ(fabrik.pruefEingabe.datumsText, "?datum?|");
}

// A missing dialog opens nothing and builds nothing; buttons whose dialog exists stay active when
// required, as crushed surfaces are by regulation 001.
TEST_F(HubDispatchTest, MissingDialogOpensNothing) {
  fabrik.fehlendePruefDialoge = {PruefDialogArt::Standard};
  fabrik.fehlendeKnoepfe = {HubKnopf::Kornform, HubKnopf::Allgemeines};
  EXPECT_EQ(hub->OeffnePruefung(Zeile(4), 9, false), HubErgebnis::Nichts);
  EXPECT_EQ(hub->OeffneGeoDialog(HubKnopf::Kornform), HubErgebnis::Nichts);
  EXPECT_EQ(hub->OeffneAllgemeines(false), HubErgebnis::Nichts);
  EXPECT_EQ(fabrik.gebaut, 0);
  EXPECT_FALSE(hub->IstKnopfAktiv(HubKnopf::Kornform));
  EXPECT_FALSE(hub->IstKnopfAktiv(HubKnopf::Allgemeines));
  EXPECT_TRUE(hub->IstKnopfAktiv(HubKnopf::Bruchflaechigkeit));
}

// The geometric dialog gets "_BOOL" keys as flags ("1" gives true) and the other keys as texts; on
// OK an empty text removes its key, a false flag is stored "0", and each result-list entry is
// filed as "<id>#KORNFORM".
TEST_F(HubDispatchTest, GeometricButtonsMapFlagsAndFileEveryRegulation) {
  nr->SetzeWert("KORNFORM", "12@{{SOLL}}@{{IST}}@{{ERFUELLT}}@03.2024");
  nr->SetzeWert("KORNFORM_B_BOOL", "1");
  nr->SetzeWert("KORNFORM_B", "roh");
  fabrik.geoAusgabe.texte = {{"KORNFORM", "15@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024"}, {"KORNFORM_B", ""}};
  fabrik.geoAusgabe.flags = {{"KORNFORM_B_BOOL", false}};
  fabrik.geoAusgabe.ergebnisListe = Gruppe("001", "15@SI20@SI15@ja");
  fabrik.geoAusgabe.status = "1";

  ASSERT_EQ(hub->OeffneGeoDialog(HubKnopf::Kornform), HubErgebnis::Gespeichert);
  EXPECT_FALSE(fabrik.geoNurLesen);
  EXPECT_EQ(fabrik.geoEingabe.texte,
            (KeyValueMap{{"KORNFORM", "12@{{SOLL}}@{{IST}}@{{ERFUELLT}}@03.2024"}, {"KORNFORM_B", "roh"}}));
  EXPECT_EQ(fabrik.geoEingabe.flags, (std::map<std::string, bool>{{"KORNFORM_B_BOOL", true}}));

  const KeyValueMap platte = AufDerPlatte();
  EXPECT_EQ(platte.at("KORNFORM"), "15@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024");
  EXPECT_EQ(platte.count("KORNFORM_B"), 0u);  // emptied
  EXPECT_EQ(platte.at("KORNFORM_B_BOOL"), "0");
  EXPECT_EQ(platte.at("001#KORNFORM"), "15@SI20@SI15@ja");
  EXPECT_EQ(platte.at("KORNFORM_ROT_GRUEN_STATUS"), "1");
  // The geometric status is rebuilt: general data, grading, shape index, crushed surfaces.
  EXPECT_EQ(hub->GeoStatus(), "9919");

  // Flakiness is not required: with Alt it opens read-only and stores nothing.
  hub->SetzeAltModus(true);
  EXPECT_TRUE(hub->IstKnopfAktiv(HubKnopf::Plattigkeit));
  EXPECT_EQ(hub->OeffneGeoDialog(HubKnopf::Plattigkeit), HubErgebnis::NurGelesen);
  EXPECT_TRUE(fabrik.geoNurLesen);
  EXPECT_EQ(AufDerPlatte(), platte);
  hub->SetzeAltModus(false);
  EXPECT_FALSE(hub->IstKnopfAktiv(HubKnopf::Plattigkeit));
}

// The grading output fans out into the record: fixed keys, one "<id>#KORNSUMMENLINIE_DREIECKE" per
// regulation, and the "[" name "=" value "]" groups of the key list.
TEST_F(HubDispatchTest, GradingKeyListAndTriangles) {
  nr->SetzeWert("KORNSUMMENLINIE", "alt");
  nr->SetzeWert("KORNSUMMENLINIE_KENNWERTAUSWAHL", "a;b");
  KornsummenlinieAusgabe& a = fabrik.kslAusgabe;
  a.kornsummenlinie = "SIEBE" + kBF + "2;4|";
  a.kennwerte = "kw";
  a.kennwertAuswahl = "a";
  // An empty daten text is stored as KORNSUMMENLINIE_HATDATEN "[0]", a non-empty one as "[1]"
  // (checked at the end).
  a.daten = "";
  a.stsTabelle = "sts";
  a.dreiecke = {{"001", "d1"}, {"002", "d2"}};
  // Groups: a value cut at the first "=" (a=b stays whole), "ohneGleich" without "=" and "=leer"
  // with an empty name are both skipped.
  a.schluesselListe = "[001#ZWSIEB_A0=4 - 8@GE_10][001#FORMEL=a=b][ohneGleich][=leer][002#UNTERK_KL_D=3]";
  a.kleiner0063 = "0.8";
  a.status = "2";
  ASSERT_EQ(hub->OeffneKornsummenlinie(), HubErgebnis::Gespeichert);
  EXPECT_EQ(fabrik.kslEingabe.kornsummenlinie, "alt");
  EXPECT_EQ(fabrik.kslEingabe.kennwertAuswahl, "a;b");

  // A reference to the live record, so the pruning checked below is seen in memory as well as on
  // disk.
  const KeyValueMap& w = nr->Werte();
  EXPECT_EQ(w.at("KORNSUMMENLINIE"), a.kornsummenlinie);
  EXPECT_EQ(w.at("KORNSUMMENLINIE_KENNWERTE"), "kw");
  EXPECT_EQ(w.at("KORNSUMMENLINIE_KENNWERTAUSWAHL"), "a");
  EXPECT_EQ(w.at("KORNSUMMENLINIE_HATDATEN"), "[0]");
  EXPECT_EQ(w.at("STS_TABELLE"), "sts");
  EXPECT_EQ(w.at("001#KORNSUMMENLINIE_DREIECKE"), "d1");
  EXPECT_EQ(w.at("002#KORNSUMMENLINIE_DREIECKE"), "d2");
  EXPECT_EQ(w.at("001#FORMEL"), "a=b");  // everything after the first "="
  EXPECT_EQ(w.count(""), 0u);            // groups without a name are skipped
  EXPECT_EQ(w.count("ohneGleich"), 0u);
  EXPECT_EQ(w.at("KORNSUMMENLINIE_KLEINER0063"), "0.8");
  EXPECT_EQ(w.at("KORNSUMMENLINIE_ROT_GRUEN_STATUS"), "2");
  // The grading's status 2 becomes the second digit; the others stay 9 (no status).
  EXPECT_EQ(hub->GeoStatus(), "9299");
  // 001#ZWSIEB_A0 and 002#UNTERK_KL_D have no requirement in the material: the write prunes them.
  EXPECT_EQ(AufDerPlatte(), w);
  EXPECT_EQ(w.count("001#ZWSIEB_A0"), 0u);

  a.daten = "x";
  ASSERT_EQ(hub->OeffneKornsummenlinie(), HubErgebnis::Gespeichert);
  EXPECT_EQ(AufDerPlatte().at("KORNSUMMENLINIE_HATDATEN"), "[1]");
}

// The stored sampling date must be eight digits forming a real day; an empty text, seven digits or
// month 13 / day 32 fall back to the fixed today.
TEST_F(HubDispatchTest, GeneralDataDateInAndOut) {
  struct Fall {
    std::string gespeichert;
    Datum erwartet;
  };
  const std::vector<Fall> faelle = {{"20240403", {2024, 4, 3}},
                                    {"", {2025, 2, 7}},
                                    {"2024043", {2025, 2, 7}},
                                    {"20241332", {2025, 2, 7}}};  // no such day: today
  // Every dialog in the loop cancels, so only the handed-in date is checked.
  fabrik.ok = false;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gespeichert);
    nr->SetzeWert("PROBENAHME_DATUM", f.gespeichert);
    hub->OeffneAllgemeines(true);
    EXPECT_EQ(fabrik.allgEingabe.probenahme, f.erwartet);
    EXPECT_TRUE(fabrik.allgEingabe.recyclingWerk);
  }

  fabrik.ok = true;
  // Output fields in order: date, place, declaration, repeat test, status.
  fabrik.allgAusgabe = AllgemeinesAusgabe{{2009, 1, 5}, "Halde 2", "Erstprüfung", true, "0"};
  ASSERT_EQ(hub->OeffneAllgemeines(false), HubErgebnis::Gespeichert);
  const KeyValueMap platte = AufDerPlatte();
  // The date is stored as YYYYMMDD and the year as its last two digits (2009 gives "09").
  EXPECT_EQ(platte.at("PROBENAHME_DATUM"), "20090105");
  EXPECT_EQ(platte.at("PROBENAHME_JAHR"), "09");
  EXPECT_EQ(platte.at("PROBENAHME_STELLE"), "Halde 2");
  EXPECT_EQ(platte.at("DEKLARATION"), "Erstprüfung");
  EXPECT_EQ(platte.at("WIEDERHOLUNGSPRUEFUNG"), "1");
  EXPECT_EQ(platte.at("ALLGEMEINES_ROT_GRUEN_STATUS"), "0");
  EXPECT_EQ(hub->GeoStatus(), "0999");
}

// The remark is stored as handed back, "{{CR}}" tokens included; the check box writes "1" or "0"
// each time, as a full save.
TEST_F(HubDispatchTest, RemarkAndCompleteFlag) {
  nr->SetzeWert("GEO_BEMERKUNG", "alt");
  fabrik.bemerkungAus = "Zeile 1{{CR}}Zeile 2";
  ASSERT_EQ(hub->OeffneBemerkung(), HubErgebnis::Gespeichert);
  EXPECT_EQ(fabrik.bemerkungEin, "alt");
  EXPECT_EQ(AufDerPlatte().at("GEO_BEMERKUNG"), "Zeile 1{{CR}}Zeile 2");

  ASSERT_EQ(hub->SetzeEingabeKomplett(true), HubErgebnis::Gespeichert);
  EXPECT_EQ(AufDerPlatte().at("BOOL_EINGABE_KOMPLETT"), "1");
  ASSERT_EQ(hub->SetzeEingabeKomplett(false), HubErgebnis::Gespeichert);
  EXPECT_EQ(AufDerPlatte().at("BOOL_EINGABE_KOMPLETT"), "0");
}

TEST_F(HubDispatchTest, GeometricIdsAndStatus) {
  // A leading blank, then each regulation's GEOSEITE_IDS followed by a blank: the three codes of
  // 001, then 002's.
  EXPECT_EQ(hub->GeoIds(), " UNTER_D KORNFORM_KORNFORM BRUCHFLAECHIGKEIT KORNFORM ");
  // "KORNFORM" alone in 002 names no button: only whole codes count.
  EXPECT_TRUE(hub->IstGefordert(HubKnopf::Kornform));
  EXPECT_TRUE(hub->IstGefordert(HubKnopf::Bruchflaechigkeit));
  for (HubKnopf k : {HubKnopf::Fliesskoeffizient, HubKnopf::Plattigkeit, HubKnopf::Muschelschalengehalt,
                     HubKnopf::StofflZusammensetzung})
    EXPECT_FALSE(hub->IstGefordert(k));
  EXPECT_TRUE(hub->IstGefordert(HubKnopf::Allgemeines));
  EXPECT_TRUE(hub->IstGefordert(HubKnopf::Korngroessenverteilung));

  // Digits of 1028, 1029, 1023 and 1025; icon 3 for anything but 0 to 4.
  nr->SetzeRotGruenStatus("ALLGEMEINES", "4");
  nr->SetzeRotGruenStatus("KORNSUMMENLINIE", "7");
  nr->SetzeRotGruenStatus("KORNFORM", "2");
  EXPECT_EQ(hub->AktualisiereGeoStatus(), "4729");
  EXPECT_EQ(hub->GeoIcons(), (std::array<int, 8>{4, 3, -1, -1, 2, 3, -1, -1}));
  // Alt does not change what is counted.
  hub->SetzeAltModus(true);
  EXPECT_EQ(hub->AktualisiereGeoStatus(), "4729");
}

// Regulation 001 now asks for crushed surfaces "ohne Prüfung", so opening already sets their
// status to 1 in memory.
TEST_F(HubDispatchTest, CrushedSurfacesWithoutTestCountAsFulfilled) {
  std::string material = kMaterial;
  // Replaces the requirement's limit and statement with the "ohne Prüfung" text.
  kalmora::ReplaceAll(material, "GE_100|[C<t>100/0<n>@GE_100]|", "ohne Prüfung|");
  Lade(material, "");
  EXPECT_EQ(hub->GeoStatus(), "9991");
  EXPECT_EQ(hub->GeoIcons()[5], 1);
  EXPECT_EQ(nr->HoleRotGruenStatus("BRUCHFLAECHIGKEIT"), 1);
  // Set in memory only.
  EXPECT_EQ(AufDerPlatte().count("BRUCHFLAECHIGKEIT_ROT_GRUEN_STATUS"), 0u);
  // Rebuilding the geometric status only reads the record: it counts 1 all the same.
  nr->SetzeRotGruenStatus("BRUCHFLAECHIGKEIT", "2");
  // The rebuild counts 1 from the requirement while the record keeps the 2 the test set.
  EXPECT_EQ(hub->AktualisiereGeoStatus(), "9991");
  EXPECT_EQ(hub->GeoIcons()[5], 1);
  EXPECT_EQ(nr->HoleRotGruenStatus("BRUCHFLAECHIGKEIT"), 2);
}

// Closing writes only when a status text differs from what opening read from the file.
TEST_F(HubDispatchTest, ClosingWritesTheStatusKeysOnlyWhenChanged) {
  // Stored without the keys: the first close writes them.
  ASSERT_EQ(hub->Schliesse(), HubErgebnis::Gespeichert);
  KeyValueMap platte = AufDerPlatte();
  EXPECT_EQ(platte.at("STATUS_GEO_V2"), "9999");
  EXPECT_EQ(platte.at("STATUS_PCFS_V2"), nr->ErzeugeStatusTextAlle());
  // Test 4 has no status (9) and test 15 the stored 2, in list order.
  EXPECT_EQ(platte.at("STATUS_PCFS_V2"), "92");  // 4 and 15, in list order

  // Opened again with matching keys: nothing is written.
  Lade(kMaterial, "PC_LA_SPLITT_ROT_GRUEN_STATUS=2\nSTATUS_GEO_V2=9999\nSTATUS_PCFS_V2=92\n");
  const std::string vorher = Datei();
  EXPECT_EQ(hub->Schliesse(), HubErgebnis::Nichts);
  EXPECT_EQ(Datei(), vorher);

  // A stored test result changes the test status; closing writes it.
  fabrik.pruefAusgabe = {{"[1]", {}, "1"}, {}};
  // Storing test 15 with status 1 changes its digit, so the next close writes "91".
  ASSERT_EQ(hub->OeffnePruefung(Zeile(15), 2, false), HubErgebnis::Gespeichert);
  ASSERT_EQ(hub->Schliesse(), HubErgebnis::Gespeichert);
  EXPECT_EQ(AufDerPlatte().at("STATUS_PCFS_V2"), "91");
}

// Every store fails through the failing writer: each call returns Schreibfehler and reports once.
TEST_F(HubDispatchTest, FailedWriteIsReportedAndTheRecordKeepsWhatTheFileHas) {
  FehlschlagenderSchreiber schreiber;
  hub->SetzeSchreiber(&schreiber);
  const KeyValueMap vorher = nr->Werte();
  const std::string datei = Datei();

  fabrik.pruefAusgabe = {{"[1][neu]", {{"001", "neu"}}, "1"}, {{"PC_LA_SPLITT_BERECHNUNG", "roh"}}};
  EXPECT_EQ(hub->OeffnePruefung(Zeile(15), 2, false), HubErgebnis::Schreibfehler);
  fabrik.geoAusgabe = {{{"KORNFORM", "15"}}, {}, Gruppe("001", "15"), "1"};
  EXPECT_EQ(hub->OeffneGeoDialog(HubKnopf::Kornform), HubErgebnis::Schreibfehler);
  EXPECT_EQ(hub->SetzeEingabeKomplett(true), HubErgebnis::Schreibfehler);
  EXPECT_EQ(hub->Schliesse(), HubErgebnis::Schreibfehler);

  // The record still holds what the file holds, including test 15's status 2, and the geometric
  // status is not rebuilt from a failed store.
  EXPECT_EQ(nr->Werte(), vorher);
  EXPECT_EQ(nr->HoleRotGruenStatus("PC_LA_SPLITT"), 2);
  EXPECT_EQ(hub->GeoStatus(), "9999");
  EXPECT_EQ(Datei(), datei);
  ASSERT_EQ(meldungen.size(), 4u);
  // Each report names the lab-number file's path.
  for (const std::string& m : meldungen) EXPECT_NE(m.find(pfad.string()), std::string::npos) << m;
}

// Caption formats: "[" LABORNUMMER "] " material; GeoDialogTitel joins the dialog's title and the
// caption with " :  ".
TEST(HubDispatch, CaptionsOfHubAndGeometricDialogs) {
  CLaborNr nr;
  nr.SetzeWert("LABORNUMMER", "HO-24-001");
  nr.SetzeWert("MATERIALBEZEICHNUNG", "Edelsplitt 8/11");
  const std::string hub = HubTitel(nr);
  EXPECT_EQ(hub, "[HO-24-001] Edelsplitt 8/11");
  EXPECT_EQ(GeoDialogTitel(239, hub), "Kornformkennzahl DIN EN 933-4 [M.-%] :  [HO-24-001] Edelsplitt 8/11");
  EXPECT_EQ(GeoDialogTitel(242, "T"), "Stoffliche Zusammensetzung DIN EN 933-11 [M.-% u. cm³/kg] :  T");
  // The geometric buttons carry a catalogue number; the grading button carries 0.
  EXPECT_EQ(GeoPruefNr(HubKnopf::Fliesskoeffizient), 237);
  EXPECT_EQ(GeoPruefNr(HubKnopf::Korngroessenverteilung), 0);
}

// ---- The dialog choice as a lookup of the test's row ----

namespace {

// The choice as the hub made it by test number before the descriptor rows existed.
PruefDialogWahl AlteWahl(int nr, const std::string& key) {
  // A by-number switch the descriptor lookup is held against: by default the number is passed on,
  // and the raw-data key is the given key plus "_BERECHNUNG".
  PruefDialogWahl w;
  w.pruefNr = nr;
  const std::string b = key + "_BERECHNUNG";
  switch (nr) {
    case 52:
      w.art = PruefDialogArt::Affinitaet;
      w.dialogId = 171;
      // Affinity and Proctor are built with number 0 and without the hub as parent.
      w.pruefNr = 0;
      w.mitHub = false;
      break;
    case 10:
      w.art = PruefDialogArt::Proctor;
      w.dialogId = 174;
      w.pruefNr = 0;
      w.mitHub = false;
      w.texte = {"PC_PROCTOR_DATA", "PC_PROCTOR_DIA"};
      break;
    case 11:
      w.art = PruefDialogArt::Cbr;
      w.dialogId = 184;
      break;
    case 7:
    case 8:
      w.art = PruefDialogArt::DreiRohWasser;
      w.dialogId = 181;
      w.texte = {b};
      break;
    case 92:
      w.art = PruefDialogArt::ABeachafFueller;
      w.dialogId = 5004;
      break;
    case 83:
    case 99:
    case 100:
      w.art = PruefDialogArt::Schuettelabrieb;
      w.dialogId = 182;
      // Of 83, 99 and 100 only 99 leaves the flag off.
      w.flag = nr != 99;
      w.texte = {b + "1", b + "2"};
      break;
    case 47:
    case 51:
      w.art = PruefDialogArt::WiderstandFrost;
      w.dialogId = 172;
      w.texte = {b + "1", b + "2"};
      w.datumsText = true;
      break;
    case 42:
      w.art = PruefDialogArt::WiderstandFrostSts;
      w.dialogId = 207;
      w.texte = {b};
      w.datumsText = true;
      break;
    case 78:
      w.art = PruefDialogArt::StabiIndexFueller;
      w.dialogId = 5027;
      break;
    case 70:
    case 69:
    case 61:
    case 62:
    case 98:
      w.art = PruefDialogArt::JaNein;
      w.dialogId = 176;
      break;
    case 64:
    case 65:
      w.art = PruefDialogArt::Alkali;
      w.dialogId = 177;
      // Of the alkali pair only 64 gets the AUSWAAGEN entry.
      w.auswaagen = nr == 64;
      break;
    case 17:
    case 22:
    case 19:
    case 24:
    case 27:
    case 30:
      w.art = PruefDialogArt::LaSz;
      w.dialogId = 170;
      // The partner is the number below, e.g. 22 pairs with 21; these three texts are stored only
      // when not empty.
      w.partnerNr = nr - 1;
      w.texte = {b, b + "1", b + "2"};
      w.nurNichtLeereZurueck = true;
      break;
    case 12:
      w.art = PruefDialogArt::Std2Klassen;
      w.dialogId = 5042;
      w.partnerNr = 13;
      w.texte = {b};
      w.nurNichtLeereZurueck = true;
      break;
    default:
      w.art = PruefDialogArt::Standard;
      w.dialogId = 145;
      w.texte = {b};
      // 20 and 28 also carry the shape-index raw-data text.
      if (nr == 20 || nr == 28) w.texte.push_back(b + "_KORNFORM");
      w.nurNichtLeereZurueck = true;
      break;
  }
  return w;
}

}  // namespace

TEST(HubDispatch, DialogChoiceAgreesWithTheFormerSwitchForEveryNumber) {
  // Numbers outside the catalogue (negative, 0 and above its end) must fall to the default like
  // any unlisted number.
  std::vector<int> nummern = {-1, 0, 102, 200, 243, 300};
  for (const kalmora::PRUEFVERFAHREN& e : kalmora::PruefverfahrenKatalog) nummern.push_back(e.nummer);
  for (const int nr : nummern) {
    const std::string katalogKey = "PC_" + std::string(kalmora::SuchePruefverfahren(nr).code);
    // A second, unrelated key checks that the texts are built from the key passed in, not from the
    // catalogue's own code.
    for (const std::string& key : {katalogKey, std::string("PC_ANDERS")}) {
      SCOPED_TRACE(std::to_string(nr) + " " + key);
      const PruefDialogWahl alt = AlteWahl(nr, key);
      const PruefDialogWahl neu = WaehlePruefDialog(nr, key);
      EXPECT_EQ(neu.art, alt.art);
      EXPECT_EQ(neu.dialogId, alt.dialogId);
      EXPECT_EQ(neu.pruefNr, alt.pruefNr);
      EXPECT_EQ(neu.partnerNr, alt.partnerNr);
      EXPECT_EQ(neu.flag, alt.flag);
      EXPECT_EQ(neu.mitHub, alt.mitHub);
      EXPECT_EQ(neu.texte, alt.texte);
      EXPECT_EQ(neu.nurNichtLeereZurueck, alt.nurNichtLeereZurueck);
      EXPECT_EQ(neu.datumsText, alt.datumsText);
      EXPECT_EQ(neu.auswaagen, alt.auswaagen);
    }
  }
}

}  // namespace kalmora
