#include "werk/zeugnis/ZeugnisEinstellungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"
#include "testing/ZweiProzesse.h"
#include "werk/zeugnis/AllgemeineAngaben.h"
#include "werk/zeugnis/PdfName.h"
#include "werk/zeugnis/Unterschriftentexte.h"

namespace kalmora {

namespace fs = std::filesystem;

TEST(ZeugnisEinstellungen, ErstesOeffnenNimmtWerksvorgaben) {
  ZEUGN_ITEM z = NeuesZeugnis("1/2-#/25", "w1", "", "20250101");
  z.SetzeWert("V_001_DB_VERTEILER", "alt@1");
  const KeyValueMap werk{{"VERTEILER", "Bauamt@2|Labor@1"}, {"BOOL_NOTPGESTEIN", "0"}};
  EXPECT_TRUE(IstErsteEinrichtung(z, "001"));
  ZeugnisEinstellungen e = LeseEinstellungen(z, "001", werk);
  EXPECT_EQ(e.verteiler, "Bauamt@2|Labor@1");
  EXPECT_FALSE(e.ohneTpGestein);  // from the plant
  EXPECT_EQ(e.art, 0);
  EXPECT_EQ(e.anlagen, "0");
  // Without the plant's flag the default is "1".
  EXPECT_TRUE(LeseEinstellungen(z, "001", {}).ohneTpGestein);

  z.SetzeWert("V_001_ZEUGNISODERBEFUND", "1");
  z.SetzeWert("V_001_DB_BOOL_NODRTPGESTEIN", "0");
  e = LeseEinstellungen(z, "001", {{"BOOL_NOTPGESTEIN", "1"}});
  EXPECT_EQ(e.verteiler, "alt@1");
  EXPECT_FALSE(e.ohneTpGestein);  // a stored value wins
}

TEST(ZeugnisEinstellungen, RundreiseUndZahlen) {
  ZEUGN_ITEM z;
  ZeugnisEinstellungen e;
  e.art = 2;
  e.artGueteueberwachung = "Freiwillige Güteüberwachung";
  e.bemerkung = "Zeile 1\nZeile 2";
  e.labNummern = "[A][B]";
  e.pruefgegenstaende = true;
  e.siebturmErkennung = true;
  e.leerseiten = 3;
  e.anlagen = "12 Blatt";
  e.verteiler = "X@1";
  SchreibeEinstellungen(z, "007", e);
  EXPECT_EQ(z.Wert("V_007_ZEUGNISODERBEFUND"), "2");
  EXPECT_EQ(z.Wert("V_007_DB_BEMERKUNG"), "Zeile 1{{CR}}Zeile 2");
  EXPECT_EQ(z.Wert("V_007_DB_BOOL_HWZUSATZ"), "0");
  EXPECT_EQ(z.Wert("V_007_GEOSEITE_BOOL_SIEBTURMERKENNUNG"), "1");
  EXPECT_EQ(z.Wert("V_007_ANZ_LEERSEITEN"), "3");
  EXPECT_EQ(z.Wert("V_007_ANZ_ANLAGEN"), "12 Blatt");
  ZeugnisEinstellungen zurueck = LeseEinstellungen(z, "007", {});
  EXPECT_EQ(zurueck.anlagen, "12");  // the dialog shows the leading whole number
  zurueck.anlagen = e.anlagen;
  EXPECT_EQ(zurueck, e);

  EXPECT_EQ(FuehrendeZahl(" 7x"), 7);
  EXPECT_EQ(FuehrendeZahl(""), 0);
  EXPECT_EQ(FuehrendeZahl("abc"), 0);
}

TEST(ZeugnisEinstellungen, LabornummernVerschieben) {
  struct Fall {
    const char* vorher;
    int zeile;
    int schritt;
    const char* nachher;
    int auswahl;
  };
  const Fall faelle[] = {
      {"[A][B][C]", 1, -1, "[B][A][C]", 0}, {"[A][B][C]", 1, +1, "[A][C][B]", 2}, {"[A][B][C]", 0, -1, "[A][B][C]", 0},
      {"[A][B][C]", 2, +1, "[A][B][C]", 2}, {"[A][][C]", 0, +1, "[A][][C]", 0},  // groups end at the first empty one
  };
  for (const Fall& f : faelle) {
    std::string a = f.vorher;
    EXPECT_EQ(VerschiebeLabNr(a, f.zeile, f.schritt), f.auswahl) << f.vorher;
    EXPECT_EQ(a, f.nachher);
  }
}

TEST(ZeugnisEinstellungen, DeckblattNurBeiAenderung) {
  ZEUGN_ITEM z;
  // No date stored: the dialog opens with today; cancelling it changes nothing here.
  Deckblatt d = LeseDeckblatt(z, "20250314");
  EXPECT_EQ(d.datum, "20250314");
  z.SetzeWert("DB_DATUM", "2025031");
  EXPECT_EQ(LeseDeckblatt(z, "20250314").datum, "20250314");
  z.SetzeWert("DB_DATUM", "20240101");
  d = LeseDeckblatt(z, "20250314");
  EXPECT_FALSE(UebernehmeDeckblatt(z, d, "20250314"));
  EXPECT_EQ(z.Wert("ZEITPUNKT_GEAENDERT"), "");
  d.ort = "Halde";
  EXPECT_TRUE(UebernehmeDeckblatt(z, d, "20250314"));
  EXPECT_EQ(z.Wert("DB_PROBENAHMEORT"), "Halde");
  EXPECT_EQ(z.Wert("ZEITPUNKT_GEAENDERT"), "20250314");
  // Texts that only join to the same string still count as a change.
  z.SetzeWert("DB_TEILNEHMER", "ab");
  z.SetzeWert("DB_PROBENAHMEORT", "c");
  EXPECT_TRUE(UebernehmeDeckblatt(z, Deckblatt{"a", "bc", "20240101"}, "20250314"));
}

TEST(AllgemeineAngaben, FelderVorgabenUndSchluessel) {
  const KeyValueMap werk{{"ZERTIFIZIERUNGSSTELLEN_CODE", "0769"},
                         {"ZERTIFIZIERUNGSSTELLE", "Stelle{{CR}}Hessen"},
                         {"WBK_BEAUFTRAGTER", "K. W."},
                         {"WBK_INTERN", "J. B."},
                         {"WBK_INTERN_ADRESSE", "Labor"}};
  AllgemeineAngaben a = LeseAllgemeineAngaben("", werk);
  EXPECT_EQ(a[0], "0");
  EXPECT_EQ(a[2], "0769");
  EXPECT_EQ(a[3], "Stelle{{CR}}Hessen");
  EXPECT_EQ(a[6], "K. W.");
  EXPECT_EQ(a[8], "Labor");
  EXPECT_EQ(a[1], "");
  a[1] = "System 2+|Fremd";
  a[17] = "Dr. A / Leiter / Labor";
  const std::string wert = BaueAllgemeineAngaben(a);
  EXPECT_EQ(CountFields(wert, '|'), 21);
  const AllgemeineAngaben zurueck = LeseAllgemeineAngaben(wert, werk);
  EXPECT_EQ(zurueck[1], "System 2+|Fremd");  // as typed
  EXPECT_EQ(zurueck[2], "0769");
  EXPECT_EQ(zurueck[17], "Dr. A / Leiter / Labor");
  // A stored value is never replaced by the plant's defaults.
  EXPECT_EQ(LeseAllgemeineAngaben("1|x", werk)[2], "");

  const std::pair<int, int> slots[] = {{0, -1},  {1, 0},   {2, 1},   {3, -1}, {4, 3},
                                       {15, 14}, {16, -1}, {19, 15}, {20, -1}};
  for (const auto& [feld, slot] : slots) EXPECT_EQ(AllgAngabenSlot(feld), slot) << feld;
  EXPECT_EQ(AllgAngabenSchluessel(3), "ALLGEMEINE_ANGABEN_03");
  EXPECT_EQ(AllgAngabenSchluessel(15), "ALLGEMEINE_ANGABEN_15");
}

TEST(Unterschriftentexte, DateiZeilenUndBereinigung) {
  EXPECT_EQ(LeseUnterschriftenText("[a / b / c]\nohne Klammern\n[]\n  [d / e / f] Rest\n"),
            (std::vector<std::string>{"a / b / c", "d / e / f"}));
  EXPECT_EQ(SchreibeUnterschriftenText({"a / b / c", "x"}), "[a / b / c]\n[x]\n");
  EXPECT_EQ(BaueUnterschrift("Dr. Meier/Schulz", "Leiter [Labor]", ""), "Dr. Meier Schulz / Leiter (Labor) / ");
  std::string z1, z2, z3;
  TeileUnterschrift(" Dr. A  / Leiter /Labor ", z1, z2, z3);
  EXPECT_EQ(z1, "Dr. A");
  EXPECT_EQ(z2, "Leiter");
  EXPECT_EQ(z3, "Labor");
}

TEST(Unterschriftentexte, ZusammenfuehrenVerliertNichts) {
  const std::vector<std::string> vorher{"A", "B", "C"};
  // Here: B edited to B2, C deleted, N added. Elsewhere meanwhile: X added, A deleted.
  const std::vector<std::string> neu{"A", "B2", "N"};
  const std::vector<std::string> jetzt{"B", "C", "X"};
  EXPECT_EQ(FuehreUnterschriftenZusammen(vorher, neu, jetzt), (std::vector<std::string>{"B2", "N", "X"}));
  // Nobody else changed anything: exactly the edited list.
  EXPECT_EQ(FuehreUnterschriftenZusammen(vorher, neu, vorher), neu);

  TestTempDir dir;
  fs::create_directories(dir / "#daten");
  const fs::path datei = UnterschriftenDatei(dir.path());
  ASSERT_TRUE(SpeichereUnterschriften(datei, {}, {"Dr. A / Leiter / Labor"}));
  ASSERT_TRUE(WriteTextFile(datei, "[Dr. A / Leiter / Labor]\n[Andere / x / y]\n"));
  ASSERT_TRUE(SpeichereUnterschriften(datei, {"Dr. A / Leiter / Labor"}, {"Dr. A / Leiter / Labor", "Neu / 1 / 2"}));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  EXPECT_EQ(bytes, "[Dr. A / Leiter / Labor]\r\n[Neu / 1 / 2]\r\n[Andere / x / y]\r\n");

  FailingWriter schreiber(3);
  const FileResult r = SpeichereUnterschriften(datei, {}, {"Z / Z / Z"}, &schreiber);
  EXPECT_FALSE(r);
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  EXPECT_EQ(nachher, bytes);
}

// A signature file that exists but cannot be read as text is never written over: its entries
// are unknown, and the user learns which file it is and why.
TEST(Unterschriftentexte, UnlesbareDateiWirdNichtUeberschrieben) {
  TestTempDir dir;
  fs::create_directories(dir / "#daten");
  const fs::path datei = UnterschriftenDatei(dir.path());
  std::string beschaedigt = "[Dr. A / Leiter / Labor]\r\n[B";
  beschaedigt += '\0';
  ASSERT_TRUE(WriteFileAtomic(datei, beschaedigt));
  const FileResult r = SpeichereUnterschriften(datei, {}, {"Neu / 1 / 2"});
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find(datei.string()), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("nicht überschrieben"), std::string::npos) << r.error;
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  EXPECT_EQ(bytes, beschaedigt);
}

// The first save creates the file with its entries or not at all: a full disk leaves no empty
// file behind, and the next save creates it whole.
TEST(Unterschriftentexte, ErstesSpeichernOhneErfolgHinterlaesstKeineDatei) {
  TestTempDir dir;
  fs::create_directories(dir / "#daten");
  const fs::path datei = UnterschriftenDatei(dir.path());
  FailingWriter voll(3);
  FailingWriter ohneDatei(0, 1);
  for (FailingWriter* w : {&voll, &ohneDatei}) {
    EXPECT_FALSE(SpeichereUnterschriften(datei, {}, {"Dr. A / Leiter / Labor"}, w));
    EXPECT_FALSE(fs::exists(fs::symlink_status(datei)));
  }
  ASSERT_TRUE(SpeichereUnterschriften(datei, {}, {"Dr. A / Leiter / Labor"}));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  EXPECT_EQ(bytes, "[Dr. A / Leiter / Labor]\r\n");
}

// Two users open the signature texts while the file does not exist yet and close at the same
// moment: the file that comes into being holds the entries of both.
TEST(Unterschriftentexte, ZweiProzesseLegenDieDateiGleichzeitigAn) {
  constexpr int kRunden = 60;
  TestTempDir dir;
  fs::create_directories(dir / "#daten");
  const fs::path datei = UnterschriftenDatei(dir.path());
  int verloren = 0;
  for (int runde = 0; runde < kRunden; ++runde) {
    fs::remove(datei);
    std::vector<std::string> gelesen;
    ASSERT_TRUE(testdaten::ZweiProzesseZugleich(
        [&](int) { return !LeseUnterschriften(datei, gelesen); },  // the file must not exist yet
        [&](int p) {
          return static_cast<bool>(SpeichereUnterschriften(datei, gelesen, {"P" + std::to_string(p) + " / x / y"}));
        }));
    std::vector<std::string> eintraege;
    ASSERT_TRUE(LeseUnterschriften(datei, eintraege));
    std::sort(eintraege.begin(), eintraege.end());
    if (eintraege != std::vector<std::string>{"P0 / x / y", "P1 / x / y"}) ++verloren;
  }
  EXPECT_EQ(verloren, 0) << "rounds of " << kRunden << " that lost entries";
}

TEST(PdfName, Tabelle) {
  const std::tuple<const char*, const char*, const char*> faelle[] = {
      {"12/3-TL/25", "Grube Süd/Ost: Weiß", "12_3-TL_25_Grube_Sued_Ost__Weiss.pdf"},
      {"1", "ÄÖÜäöü", "1_AeOeUeaeoeue.pdf"},
      {"1", "a&b|c<d>e^f%g\"h*i?j", "1_a_b_c_d_e_f_g_h_i_j.pdf"},
      {"1", "Werk\nNeu", "1_Werk_Neu.pdf"},
      // More replaced in the number than its "/": the hash of what was typed follows.
      {"C:\\x", "Werk", "C__x_Werk_39d73fbb28838ffd.pdf"},
      {"1\t2", "Werk", "1_2_Werk_03d2814c6704e674.pdf"},
  };
  for (const auto& [nr, werk, name] : faelle) EXPECT_EQ(BildePdfName(nr, werk), name) << nr;
  // Up to 200 bytes the name stays whole.
  EXPECT_EQ(BildePdfName("12/3", std::string(189, 'w') + "\xC3\xA9"), "12_3_" + std::string(189, 'w') + "\xC3\xA9.pdf");
  // A longer one is cut to 200 bytes, the number kept, and ends in a hash of the whole name that
  // every run gives alike (a PDF made once is found again by "Ansehen").
  EXPECT_EQ(BildePdfName(std::string(300, '1'), std::string(300, 'w')),
            std::string(179, '1') + "_21540f4e8c45639e.pdf");
  // No character is cut in half.
  const std::string halb = BildePdfName("12/3", std::string(173, 'w') + "\xC3\xA9" + std::string(30, 'x'));
  EXPECT_EQ(halb.substr(0, 179), "12_3_" + std::string(173, 'w') + "_") << halb;
  EXPECT_EQ(halb.size(), 199u);
}

// Report numbers equal in their first 196 bytes and more: each report keeps a PDF of its own.
TEST(PdfName, GekuerzteNamenBleibenVerschieden) {
  const std::string gemeinsam(250, '4');
  std::vector<std::string> namen;
  for (const std::string& nr :
       {gemeinsam + "/1-TL/24", gemeinsam + "/2-TL/24", gemeinsam + "/1-TL/25", gemeinsam + "/1-TLG/24", gemeinsam})
    namen.push_back(BildePdfName(nr, "Werk Nord"));
  for (std::size_t i = 0; i < namen.size(); ++i) {
    EXPECT_EQ(namen[i].size(), 200u) << namen[i];
    EXPECT_EQ(namen[i].rfind(std::string(179, '4'), 0), 0u) << namen[i];
    for (std::size_t k = 0; k < i; ++k) EXPECT_NE(namen[i], namen[k]);
  }
  // A number that fits stays as it is and meets no cut name.
  EXPECT_EQ(BildePdfName(std::string(150, '4'), "Werk Nord"), std::string(150, '4') + "_Werk_Nord.pdf");
}

// Report numbers that differ only in a character the name replaces: each keeps a PDF of its own,
// short or cut; a number whose only replaced character is "/" keeps the name it always had.
TEST(PdfName, NummernDieSichNurImErsetztenZeichenUnterscheidenBleibenVerschieden) {
  const std::string lang(250, '4');
  const std::vector<std::vector<std::string>> gruppen = {
      {"5/17-TLG/24/", "5/17-TLG/24:", "5/17-TLG/24_", "5/17-TLG/24\\", "5/17-TLG/24 "},
      {"5/17-M\xC3\xB6rtel/24", "5/17-Moertel/24"},
      {"5/17 TLG/24", "5/17_TLG/24", "5/17/TLG/24"},
      {"5/17-TLG/24?", "5/17-TLG/24*", "5/17-TLG/24|"},
      {"5/17-Stra\xC3\x9F"
       "e/24",
       "5/17-Strasse/24"},
      {lang + "/1", lang + ":1", lang + "_1", lang + "?1"},
  };
  for (const auto& gruppe : gruppen) {
    std::vector<std::string> namen;
    for (const std::string& nr : gruppe) {
      namen.push_back(BildePdfName(nr, "Werk"));
      EXPECT_LE(namen.back().size(), 200u) << nr;
      EXPECT_EQ(BildePdfName(nr, "Werk"), namen.back()) << "the same in every run";
      for (std::size_t k = 0; k + 1 < namen.size(); ++k) EXPECT_NE(namen.back(), namen[k]) << nr;
    }
  }
  EXPECT_EQ(BildePdfName("5/17-TLG/24/", "Werk"), "5_17-TLG_24__Werk.pdf");
  EXPECT_EQ(BildePdfName("5/17-TLG-Asph/24", "Steinbruch Hohenfels"), "5_17-TLG-Asph_24_Steinbruch_Hohenfels.pdf");
}

// The name older builds gave: the same, without the hash of a number that needs it; a cut name
// kept its hash of the whole name.
TEST(PdfName, AlterName) {
  const std::tuple<std::string, std::string, std::string> faelle[] = {
      {"4711/23-TL Asph/23", "Kalkwerk Ostheim", "4711_23-TL_Asph_23_Kalkwerk_Ostheim.pdf"},
      {"C:\\x", "Werk", "C__x_Werk.pdf"},
      {"5/17-TLG-Asph/24", "Steinbruch Hohenfels", "5_17-TLG-Asph_24_Steinbruch_Hohenfels.pdf"},
      {std::string(300, '1'), std::string(300, 'w'), std::string(179, '1') + "_21540f4e8c45639e.pdf"},
  };
  for (const auto& [nr, werk, name] : faelle) EXPECT_EQ(BildeAltenPdfName(nr, werk), name) << nr;
}

TEST(PdfName, MakepdfSkript) {
  EXPECT_EQ(ShellZitat("it's"), "'it'\\''s'");
  EXPECT_EQ(
      BaueMakepdfSkript("/d/it's", {"/opt/k/makepdf", "/d/#daten/#zeugnisse/#1.zeugn", "001", "a b.pdf"}),
      "#!/bin/sh\ncd '/d/it'\\''s' || exit 1\n'/opt/k/makepdf' '/d/#daten/#zeugnisse/#1.zeugn' '001' 'a b.pdf'\n");
}

}  // namespace kalmora
