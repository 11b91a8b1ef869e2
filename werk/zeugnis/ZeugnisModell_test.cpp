#include "werk/zeugnis/ZeugnisModell.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "werk/labnr/LaborNr.h"
#include "werk/basis/GepackteListen.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

const VorschriftenListe kVorschriften{{"001", "TL Asphalt", "EN 13043", "Asphalt", "0"},
                                      {"002", "TL SoB", "EN 13242", "Schichten ohne Bindemittel", "0"}};

// A lab number with results for regulation 001 only; its material asks LA and PSV under 001 and
// LA under 002.
std::unique_ptr<CLaborNr> LaborNr(const TestTempDir& dir, const std::string& nummer, const std::string& ergebnisse) {
  const fs::path pfad = dir / ("#" + nummer + ".labnr");
  const std::string text =
      "WERK_ID=w1\nLABORNUMMER=" + nummer + "\nMATERIALBEZEICHNUNG=8/11 Splitt\nPROBENAHME_DATUM=20240403\n" +
      ergebnisse + "\n\n\nVORSCHRIFTEN_START\n" + SchreibeVorschriftenText(kVorschriften) +
      "\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Edelsplitt 8/11\nWERK_ID=w1\n\n"
      "VORSCHRIFT_START\nID=001\nRELEVANT=1\nLA_SPLITT=gg|0|LA<t>20<n>|LE_20|[LA<t>20<n>@LE_20]\n"
      "POLIEREN=gg|0|PSV<t>51<n>|GE_51|[PSV<t>51<n>@GE_51]\nFROST=gg|0||keine Anforderung|\nVORSCHRIFT_STOPP\n"
      "VORSCHRIFT_START\nID=002\nRELEVANT=1\nLA_SPLITT=gg|0||0.5-2.0|\nVORSCHRIFT_STOPP\n"
      "\nMATERIALDEF_STOPP\n\n";
  EXPECT_TRUE(WriteTextFile(pfad, text));
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", kVorschriften));
  return nr;
}

}  // namespace

TEST(ZeugnisModell, LesbareTexte) {
  const std::pair<const char*, const char*> anforderungen[] = {
      {"LA<t>20<n>", "LA20"},
      {"NURERMITTELN", "nur ermitteln"},
      {"LE_20", "≤ 20"},
      {"GE_51", "≥ 51"},
      {"GT_3", "> 3"},
      {"0.5-2.0", "0.5 … 2.0"},
      {"keine Anforderung", "keine Anforderung"},
  };
  for (const auto& [roh, lesbar] : anforderungen) EXPECT_EQ(AnforderungLesbar(roh), lesbar) << roh;
  EXPECT_EQ(UrteilLesbar("ja"), "erfüllt");
  EXPECT_EQ(UrteilLesbar("nein"), "nicht erfüllt");
  EXPECT_EQ(UrteilLesbar("ermittelt"), "ermittelt");
  EXPECT_EQ(UrteilLesbar(""), "nicht geprüft");
  EXPECT_EQ(DatumLesbar("20240403"), "03.04.2024");
  EXPECT_EQ(DatumLesbar("2024"), "2024");
}

TEST(ZeugnisModell, EinBerichtZweiLabornummernZweiVorschriften) {
  TestTempDir dir;
  auto a = LaborNr(dir, "A-1",
                   "001#PC_LA_SPLITT=[1][x|08.04.2024|10/14|18.4][18.6][][LA<t>20<n>|LA<t>20<n>|ja][]\n"
                   "001#PC_POLIEREN=[1][x|15.04.2024|7.2/10|49][49][][PSV<t>51<n>|PSV<t>50<n>|nein][]\n");
  auto b = LaborNr(dir, "B-2", "");
  ZEUGN_ITEM z = NeuesZeugnis("5/17-#/24", "w1", "[001=TL][002=SoB]", "20240610");
  z.SetzeWert("V_001_ZEUGNISODERBEFUND", "1");
  z.SetzeWert("V_002_ZEUGNISODERBEFUND", "2");
  z.SetzeWert("V_001_LABNUMMERN", "[B-2][A-1][weg]");
  z.SetzeWert("V_002_LABNUMMERN", "[A-1]");
  z.SetzeWert("V_001_DB_VERTEILER", "Bauamt@2|Labor@1");
  z.SetzeWert("V_001_ALLG_ANGABEN", "1|System 2+||||||||||||||||Dr. A / Leiter / Labor|||Zeile{{CR}}zwei");
  const KeyValueMap werk{{"NAME", "Grube Süd"},
                         {"WERKSADRESSE", "Firma|Weg 1|12345|Ort|0123"},
                         {"AUFTRAGGEBERADRESSE", "5|Kunde GmbH|Straße 2|54321|Stadt|x"}};
  const std::vector<const CLaborNr*> nummern{a.get(), b.get()};

  const PdfZeugnis m1 = BaueZeugnisModell(z, "001", werk, kVorschriften, nummern);
  EXPECT_EQ(m1.nummer, "5/17-TL/24");
  EXPECT_EQ(m1.art, "Prüfbericht");
  EXPECT_EQ(m1.werkName, "Grube Süd");
  EXPECT_EQ(m1.auftraggeber, (std::vector<std::string>{"Kunde GmbH", "Straße 2", "54321 Stadt"}));
  EXPECT_EQ(m1.vorschriftNational, "TL Asphalt");
  ASSERT_EQ(m1.labornummern.size(), 3u);  // in the report's order
  EXPECT_EQ(m1.labornummern[0].labornummer, "B-2");
  EXPECT_EQ(m1.labornummern[1].labornummer, "A-1");
  EXPECT_FALSE(m1.labornummern[2].gefunden);
  const auto& zeilen = m1.labornummern[1].zeilen;
  ASSERT_EQ(zeilen.size(), 2u);  // FROST has no requirement
  EXPECT_EQ(zeilen[0].soll, "LA20");
  EXPECT_EQ(zeilen[0].ist, "LA20");
  EXPECT_EQ(zeilen[0].urteil, "erfüllt");
  EXPECT_EQ(zeilen[1].ist, "PSV50");
  EXPECT_EQ(zeilen[1].urteil, "nicht erfüllt");
  // Without a result: the requirement from the material, no verdict.
  EXPECT_EQ(m1.labornummern[0].zeilen[0].soll, "LA20 (≤ 20)");
  EXPECT_EQ(m1.labornummern[0].zeilen[0].urteil, "nicht geprüft");
  EXPECT_EQ(m1.verteiler.size(), 2u);
  EXPECT_EQ(m1.unterschriftLinks, (std::vector<std::string>{"Dr. A", "Leiter", "Labor"}));
  EXPECT_EQ(m1.bemerkung, "Zeile\nzwei");

  const PdfZeugnis m2 = BaueZeugnisModell(z, "002", werk, kVorschriften, nummern);
  EXPECT_EQ(m2.nummer, "5/17-SoB/24");
  EXPECT_EQ(m2.art, "Befund");
  ASSERT_EQ(m2.labornummern.size(), 1u);
  ASSERT_EQ(m2.labornummern[0].zeilen.size(), 1u);
  EXPECT_EQ(m2.labornummern[0].zeilen[0].soll, "0.5 … 2.0");
  EXPECT_EQ(m2.labornummern[0].zeilen[0].urteil, "nicht geprüft");  // results of 001 do not count here
}

}  // namespace kalmora

namespace kalmora {

TEST(ZeugnisModellSieblinie, PassingsOfTheStoredGradingBySieve) {
  const std::string satz =
      BaueListeAusMap({{"AUSWAAGEN", "10;20;"}, {"SUMPROZ", "4.2;11.8;35;;100;"}, {"GUI_VORSCHRIFT", "0"}});
  using Tabelle = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Siebdurchgaenge(satz, "0.063 0.5 2 4 8"),
            (Tabelle{{"0.063", "4.2"}, {"0.5", "11.8"}, {"2", "35"}, {"8", "100"}}));
  EXPECT_TRUE(Siebdurchgaenge("", "0.063 2").empty());
  EXPECT_TRUE(Siebdurchgaenge(satz, "").empty());
}

}  // namespace kalmora
