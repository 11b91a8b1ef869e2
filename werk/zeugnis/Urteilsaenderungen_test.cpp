/*
 * Tests UrteilsAenderungen on hand-built verdict lists first. It then tests the whole path: two
 * lab number files that differ only in their LA limit are read, and their printed verdicts are
 * collected with GedruckteUrteile before and after BeurteileErgebnisseNeu and compared in the
 * message.
 */
#include "werk/zeugnis/Urteilsaenderungen.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/Neubeurteilung.h"

namespace kalmora {

namespace fs = std::filesystem;

TEST(Urteilsaenderungen, NamesEveryPrintedVerdictThatChangedPerRegulation) {
  const std::vector<GedrucktesUrteil> vorher = {
      {"001", "TL A", "Los Angeles", "erfüllt"},
      {"001", "TL A", "Kornform", "nicht erfüllt"},
      {"001", "TL A", "Frost", "nicht geprüft"},
      {"002", "TL B", "Los Angeles", "ermittelt"},
  };
  std::vector<GedrucktesUrteil> nachher = vorher;
  // Identical lists must produce the empty string, not a header with no rows.
  EXPECT_EQ(UrteilsAenderungen("HO-1", vorher, nachher), "");

  // A row present in both lists with a different verdict gives "bisher …, jetzt …".
  nachher[0].urteil = "nicht erfüllt";
  nachher.push_back({"002", "TL B", "Kornform", "erfüllt"});          // newly required, judged
  nachher.push_back({"002", "TL B", "Widerstand", "nicht geprüft"});  // newly required, not tested
  nachher.push_back({"003", "", "Los Angeles", "nicht erfüllt"});     // a regulation without a name
  // The newly required "nicht geprüft" row is left out of the expected text. Regulation 003 has no
  // name, so its ID heads its group. Groups follow the order in which regulations first appear
  // with a change.
  EXPECT_EQ(UrteilsAenderungen("HO-1", vorher, nachher),
            "Die gespeicherten Ergebnisse der Labornummer HO-1 sind gegen die Anforderungen des neuen Materials "
            "neu beurteilt. Geänderte Urteile:\n"
            "\nTL A:\n"
            "   Los Angeles: bisher erfüllt, jetzt nicht erfüllt\n"
            "\nTL B:\n"
            "   Kornform: bisher nicht gefordert, jetzt erfüllt\n"
            "\n003:\n"
            "   Los Angeles: bisher nicht gefordert, jetzt nicht erfüllt\n");

  // A long list names every row, over several regulations; the window showing it scrolls.
  std::vector<GedrucktesUrteil> viele;
  // Twenty new rows under each of two regulations, all with a verdict, against an empty `vorher`,
  // so every row must count as newly required.
  for (int i = 0; i < 40; ++i)
    viele.push_back({i < 20 ? "001" : "002", i < 20 ? "TL A" : "TL B", "Zeile " + std::to_string(i), "erfüllt"});
  const std::string text = UrteilsAenderungen("HO-1", {}, viele);
  for (int i = 0; i < 40; ++i)
    EXPECT_NE(text.find("   Zeile " + std::to_string(i) + ": bisher nicht gefordert, jetzt erfüllt\n"),
              std::string::npos)
        << i << "\n"
        << text;
  // The message is never cut short with a note about further rows.
  EXPECT_EQ(text.find("weitere"), std::string::npos) << text;
}

// The report judges the stored values: before the new material the verdict against its LA20,
// after it against LA15.
TEST(Urteilsaenderungen, ThePrintedVerdictsFollowTheResultsJudgedAgain) {
  TestTempDir dir;
  // Each file holds the same stored LA value 18.7 with a stored "ja" judged against LA20, under a
  // material whose requirement is LA at most `la`.
  const auto datei = [&dir](const std::string& name, const std::string& la) {
    const fs::path pfad = dir / name;
    EXPECT_TRUE(WriteTextFile(
        pfad,
        "LABORNUMMER=HO-1\nWERK_ID=w1\n"
        "PC_LA_SPLITT=[1][Splitt{{ERGAENZENDE_BEZ}}|04.2024|8/11|18.7][18.7][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]\n"
        "001#PC_LA_SPLITT=[1][Splitt |04.2024|8/11|18.7][18.7][][LA<t>20<n>|LA<t>20<n>|ja][]\n"
        "PC_LA_SPLITT_ROT_GRUEN_STATUS=1\n\nVORSCHRIFTEN_START\n"
        "VORSCHRIFT_START\nID=001\nNAT_BEZ=TL A\nEURO_BEZ=\nANWENDUNGSBEREICH=\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\n"
        "VORSCHRIFT_STOPP\nVORSCHRIFTEN_STOPP\n\nMATERIALDEF_START\nKL_D=8\nGR_D=11\nWERK_ID=w1\n\n"
        "VORSCHRIFT_START\nID=001\nRELEVANT=1\n"
        "LA_SPLITT=gg|0|LA<t>" +
            la + "<n>|LE_" + la +
            "|[LA<t>15<n>@LE_15][LA<t>20<n>@LE_20]|\nVORSCHRIFT_STOPP\n"
            "MATERIALDEF_STOPP\n"));
    return pfad;
  };
  CLaborNr alt;
  // 18.7 <= 20, so the report prints "erfüllt".
  ASSERT_TRUE(alt.LeseDatei(datei("#240401093000.labnr", "20"), "w1", {}));
  const std::vector<GedrucktesUrteil> vorher = GedruckteUrteile(alt);
  ASSERT_EQ(vorher.size(), 1u);
  EXPECT_EQ(vorher[0].urteil, "erfüllt");
  CLaborNr nr;
  // The stored value is the same, but the requirement is now LA15.
  ASSERT_TRUE(nr.LeseDatei(datei("#240401093001.labnr", "15"), "w1", {}));
  // The stored "ja" is not printed beside LA15, judged again or not.
  EXPECT_EQ(GedruckteUrteile(nr)[0].urteil, "nicht erfüllt");
  // Judging again must leave the verdict where the report already put it.
  BeurteileErgebnisseNeu(nr, nullptr);
  const std::vector<GedrucktesUrteil> nachher = GedruckteUrteile(nr);
  ASSERT_EQ(nachher.size(), 1u);
  EXPECT_EQ(nachher[0].urteil, "nicht erfüllt");
  // The row is named by its plain printed title, not by its key.
  EXPECT_NE(UrteilsAenderungen("HO-1", vorher, nachher)
                .find("TL A:\n   Widerstand gegen Zertrümmerung (Los Angeles-Koeffizient): bisher erfüllt, jetzt "
                      "nicht erfüllt\n"),
            std::string::npos);
}

}  // namespace kalmora
