#include "werk/labnr/LaborNrListe.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testing/TestTempDir.h"
#include "common/TextFile.h"
#include "werk/labnr/LaborNr.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {

// Material of regulation 001 asking for tests 4 and 37 (physical), 54 (chemical) and 94 (sand).
const char* const kMaterial =
    "BEZEICHNUNG=Edelsplitt\nWERK_ID=w1\n\n"
    "VORSCHRIFT_START\nID=001\nRELEVANT=1\n"
    "ROHDICHTE_STANDARD=||NURERMITTELN|NURERMITTELN|\nFROST=gg|0|F1|LE_1|\n"
    "WASSERLOESLICHES_CHLORID=gg|0|x|LE_1|\nMETHYLEN_BLAU_SAND=gg|0|x|LE_1|\nVORSCHRIFT_STOPP\n";

// A lab number read from its file, with the given data lines.
std::unique_ptr<CLaborNr> LaborNr(const TestTempDir& dir, const std::string& daten, const std::string& name = "a") {
  const fs::path pfad = dir / ("#" + name + ".labnr");
  const std::string text = "WERK_ID=w1\n" + daten +
                           "\n\nVORSCHRIFTEN_START\nVORSCHRIFT_START\nID=001\nNAT_BEZ=n\nEURO_BEZ=e\n"
                           "ANWENDUNGSBEREICH=a\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n"
                           "VORSCHRIFTEN_STOPP\n\nMATERIALDEF_START\n" +
                           kMaterial + "MATERIALDEF_STOPP\n";
  EXPECT_TRUE(kalmora::WriteTextFile(pfad, text));
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", {}));
  return nr;
}

std::vector<std::string> Zeile(const CLaborNr& nr) {
  std::vector<std::string> texte;
  for (int s = 0; s < kLaborNrSpalten; ++s) texte.push_back(LaborNrZellText(nr, s));
  return texte;
}

}  // namespace

TEST(LaborNrListe, RowTexts) {
  TestTempDir dir;
  auto voll = LaborNr(dir,
                      "LABORNUMMER=HO-7\nPROBENAHME_DATUM=20240403\nMATERIALBEZEICHNUNG=8/11 Edelsplitt\n"
                      "BOOL_EINGABE_KOMPLETT=1\nGEO_BEMERKUNG=erste{{CR}}zweite Zeile",
                      "voll");
  EXPECT_EQ(Zeile(*voll),
            (std::vector<std::string>{"", "24/HO-7", "03.04.2024", "8/11 Edelsplitt", "OK", "erste zweite Zeile"}));
  EXPECT_EQ(LaborNrZeilenText(*voll, kSpalteBemerkung), "erste{{CR}}zweite Zeile");  // stored text unchanged
  // A remark typed with a brace or a token shows as typed, its line breaks as blanks.
  auto klammer = LaborNr(dir, "LABORNUMMER=HO-8\nGEO_BEMERKUNG=a{{GKA}}{{GKA}}CR}}b{{CR}}{{GKA}}7}", "klammer");
  EXPECT_EQ(LaborNrZellText(*klammer, kSpalteBemerkung), "a{{CR}}b {7}");

  // Without year and date the loader leaves "??"; an empty date shows only its dots.
  auto leer = LaborNr(dir, "LABORNUMMER=X1\nBOOL_EINGABE_KOMPLETT=0", "leer");
  EXPECT_EQ(Zeile(*leer), (std::vector<std::string>{"",
                                                    "?"
                                                    "?/X1",
                                                    "..", "", "", ""}));
  // An empty year as the record holds it (not through the loader) shows "??" too.
  leer->SetzeWert("PROBENAHME_JAHR", "");
  EXPECT_EQ(LaborNrZeilenText(*leer, kSpalteJahrNummer),
            "?"
            "?/X1");
  EXPECT_FALSE(IstEingabeKomplett(*leer));
  // A short date does not crash: the parts are clamped.
  leer->SetzeWert("PROBENAHME_DATUM", "202");
  EXPECT_EQ(LaborNrZeilenText(*leer, kSpalteDatum), "02..202");
}

TEST(LaborNrListe, StatusBarsFollowTheGeometricStatus) {
  TestTempDir dir;
  const std::string ergebnisse =
      "PC_ROHDICHTE_STANDARD=[1]2.6\nPC_ROHDICHTE_STANDARD_ROT_GRUEN_STATUS=1\nPC_FROST=[1]0.4\n"
      "PC_WASSERLOESLICHES_CHLORID_ROT_GRUEN_STATUS=2\n";
  struct Fall {
    std::string status;
    std::vector<std::string> balken;
  };
  const std::vector<Fall> faelle = {
      // No geometric status at all: no bars, even with results.
      {"", {}},
      {"STATUS_GEO_V2=1291\n", {"1291", "10", "2", "9"}},
      // The old status is shown in the new digits: "0" -> "9", "1" -> "0".
      {"STATUS_GEO=01\n", {"90", "10", "2", "9"}},
      {"STATUS_GEO=0110\n", {"9009", "10", "2", "9"}},
      // The new status wins over the old one.
      {"STATUS_GEO_V2=44\nSTATUS_GEO=01\n", {"44", "10", "2", "9"}},
  };
  for (const Fall& f : faelle) {
    auto nr = LaborNr(dir, ergebnisse + f.status);
    EXPECT_EQ(StatusBalkenTexte(*nr), f.balken) << f.status;
  }
}

TEST(LaborNrListe, StatusBarGeometryAndColours) {
  const StatusBalken b = LegeStatusBalkenAn("12", 10, 20);
  EXPECT_EQ(b.rahmen, (Rechteck{10, 23, 25, 34}));
  ASSERT_EQ(b.zellen.size(), 2u);
  EXPECT_EQ(b.zellen[0], (Rechteck{11, 24, 17, 33}));
  EXPECT_EQ(b.zellen[1], (Rechteck{18, 24, 24, 33}));
  EXPECT_EQ(b.ende, 25);

  // First bar 21 pixels into the cell, one pixel above its top; then 4 pixels apart.
  const std::vector<StatusBalken> alle = LegeStatusBalkenDerZelleAn({"9", "101"}, 100, 50);
  ASSERT_EQ(alle.size(), 2u);
  EXPECT_EQ(alle[0].rahmen, (Rechteck{121, 52, 129, 63}));
  EXPECT_EQ(alle[1].rahmen.links, 133);
  EXPECT_EQ(alle[1].ende, 133 + 22);

  EXPECT_EQ(StatusFarbe('0'), (Rgb{0, 0, 127}));
  EXPECT_EQ(StatusFarbe('1'), (Rgb{128, 255, 128}));
  EXPECT_EQ(StatusFarbe('2'), (Rgb{255, 63, 63}));
  EXPECT_EQ(StatusFarbe('4'), (Rgb{255, 190, 38}));
  EXPECT_EQ(StatusFarbe('9'), (Rgb{255, 255, 255}));
  EXPECT_EQ(StatusFarbe('3'), (Rgb{255, 255, 255}));
}

TEST(LaborNrListe, HeaderClicksToggleTheDirection) {
  int flag = 0;
  EXPECT_EQ(NaechsterSortWert(3, flag), 103);  // first click: ascending
  EXPECT_EQ(NaechsterSortWert(3, flag), 3);
  EXPECT_EQ(NaechsterSortWert(3, flag), 103);
  int standFlag = 0;
  EXPECT_EQ(NaechsterSortWert(kSpalteStand, standFlag), 104);
}

TEST(LaborNrListe, SortKeysAndOrder) {
  TestTempDir dir;
  auto a = LaborNr(dir, "LABORNUMMER=b-2\nPROBENAHME_DATUM=20230101\nMATERIALBEZEICHNUNG=Äsche", "a");
  auto b = LaborNr(dir, "LABORNUMMER=B-1\nPROBENAHME_DATUM=20240101\nMATERIALBEZEICHNUNG=zement", "b");
  auto c = LaborNr(dir, "LABORNUMMER=a-9\nPROBENAHME_DATUM=20240101\nMATERIALBEZEICHNUNG=Basalt", "c");
  b->SetzeMarkierung(1);

  EXPECT_EQ(LaborNrSortSchluessel(*a, 0), "0 23b-2");
  EXPECT_EQ(LaborNrSortSchluessel(*b, 100), "1 24B-1");
  EXPECT_EQ(LaborNrSortSchluessel(*a, 101), "23b-2");
  EXPECT_EQ(LaborNrSortSchluessel(*a, 2), "20230101");
  EXPECT_EQ(LaborNrSortSchluessel(*a, 103), "Äsche");
  EXPECT_EQ(LaborNrSortSchluessel(*a, 4), "");
  EXPECT_EQ(LaborNrSortSchluessel(*a, 105), "");

  const auto ordne = [&](int sortWert) {
    std::vector<CLaborNr*> v = {a.get(), b.get(), c.get()};
    SortiereLaborNummern(v, sortWert);
    std::string s;
    for (CLaborNr* nr : v) s += nr->HoleWert("LABORNUMMER") + " ";
    return s;
  };
  EXPECT_EQ(ordne(101), "b-2 a-9 B-1 ");  // "23b-2" < "24a-9" < "24B-1", case ignored
  EXPECT_EQ(ordne(1), "B-1 a-9 b-2 ");
  EXPECT_EQ(ordne(100), "b-2 a-9 B-1 ");  // the ticked one last
  // Umlauts sort by their code-page byte, after the ASCII letters ("äsche" after "zement").
  EXPECT_EQ(ordne(103), "a-9 B-1 b-2 ");
  EXPECT_EQ(ordne(102), "b-2 B-1 a-9 ");  // equal dates keep their order
  // Unsortable columns and "unsorted" keep the order.
  EXPECT_EQ(ordne(104), "b-2 B-1 a-9 ");
  EXPECT_EQ(ordne(5), "b-2 B-1 a-9 ");
  EXPECT_EQ(ordne(-1), "b-2 B-1 a-9 ");

  EXPECT_EQ(VergleicheOhneGrossKlein("ÄB", "äb"), 0);
  EXPECT_LT(VergleicheOhneGrossKlein("ab", "abc"), 0);
  EXPECT_GT(VergleicheOhneGrossKlein("b", "A"), 0);
  EXPECT_EQ(VergleicheOhneGrossKlein("ŠŒŽŸ", "šœžÿ"), 0);
  // The code page's byte order: "€" 0x80 before "š" 0x9A before "ä" 0xE4.
  EXPECT_LT(VergleicheOhneGrossKlein("€", "Š"), 0);
  EXPECT_LT(VergleicheOhneGrossKlein("Šx", "äx"), 0);
}

TEST(LaborNrListe, SelectionMarksAndCheckImages) {
  TestTempDir dir;
  auto a = LaborNr(dir, "LABORNUMMER=A-1", "a");
  auto b = LaborNr(dir, "LABORNUMMER=A", "b");
  auto c = LaborNr(dir, "LABORNUMMER=C", "c");
  const std::vector<CLaborNr*> alle = {a.get(), b.get(), c.get()};

  SetzeAuswahl(alle, "[A-1][C]");
  EXPECT_EQ(a->Markierung(), 1);
  EXPECT_EQ(a->AnfangsMarkierung(), 1);
  EXPECT_EQ(b->Markierung(), 0);  // "[A]" does not occur in "[A-1]"
  EXPECT_EQ(AuswahlBildIndex(*a), 1);
  EXPECT_EQ(AuswahlBildIndex(*b), 0);

  WechsleAuswahl(*b);
  EXPECT_EQ(AuswahlBildIndex(*b), 3);  // ticked, changed
  WechsleAuswahl(*a);
  EXPECT_EQ(AuswahlBildIndex(*a), 2);  // unticked, changed
  WechsleAuswahl(*a);
  EXPECT_EQ(AuswahlBildIndex(*a), 1);  // back to the state it started in
  WechsleAuswahl(*b);
  EXPECT_EQ(AuswahlBildIndex(*b), 0);

  WechsleAuswahl(*b);
  EXPECT_EQ(HoleAuswahl(alle), "[A-1][A][C]");
  // The marks of a new record (-1) do not count as ticked; a click turns them into 0.
  c->SetzeMarkierung(-1);
  c->SetzeAnfangsMarkierung(-1);
  EXPECT_EQ(HoleAuswahl(alle), "[A-1][A]");
  EXPECT_EQ(AuswahlBildIndex(*c), 1);
  WechsleAuswahl(*c);
  EXPECT_EQ(c->Markierung(), 0);
}

// Keys are folded once for sorting: comparing folded keys must give the order the case-insensitive
// comparison gives, for letters of the whole code page.
TEST(LaborNrListe, FoldedKeysCompareAsTheKeysDo) {
  const std::vector<std::string> texte = {
      "",  "a", "A", "ab", "aB",    "Ab",   "b",      "ä", "Ä", "äb", "ß", "Š", "š", "Ÿ", "ÿ", "Œ",      "œ",
      "Ž", "ž", "×", "÷",  "HO-10", "HO-9", "ho-10x", "Z", "[", "_",  "€", "é", "É", "Þ", "þ", "24HO-1", "24ho-1"};
  TestTempDir dir;
  std::vector<std::unique_ptr<CLaborNr>> nummern;
  for (std::size_t i = 0; i < texte.size(); ++i)
    nummern.push_back(LaborNr(dir, "MATERIALBEZEICHNUNG=" + texte[i], "m" + std::to_string(i)));
  const auto vorzeichen = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
  for (std::size_t i = 0; i < texte.size(); ++i) {
    for (std::size_t j = 0; j < texte.size(); ++j) {
      const std::string a = GefalteterSortSchluessel(*nummern[i], 103);
      const std::string b = GefalteterSortSchluessel(*nummern[j], 103);
      EXPECT_EQ(vorzeichen(a.compare(b)), VergleicheOhneGrossKlein(texte[i], texte[j])) << texte[i] << " " << texte[j];
    }
  }
  // And the sort gives the order a stable sort by the comparison gives.
  std::vector<CLaborNr*> sortiert;
  for (const auto& nr : nummern) sortiert.push_back(nr.get());
  std::vector<CLaborNr*> referenz = sortiert;
  SortiereLaborNummern(sortiert, 3);
  std::stable_sort(referenz.begin(), referenz.end(), [](const CLaborNr* a, const CLaborNr* b) {
    return VergleicheOhneGrossKlein(a->Materialbezeichnung(), b->Materialbezeichnung()) > 0;
  });
  EXPECT_EQ(sortiert, referenz);
}

}  // namespace kalmora
