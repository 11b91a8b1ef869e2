// A result that takes another's value is judged again the moment that one is saved: the frost sum
// adds the fines of the grading, so a grading confirmed in the hub changes the frost verdict in the
// hub's mark, in the lab-number file and in the list's bars at once.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/ui/ButtonListbox.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/ui/Geo_KornsummenlinieDlg.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrListe.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/LabornrDlg.h"

namespace kalmora {

namespace {

using labnrtest::BeiModalemDialog;
using labnrtest::Klicke;

const char* const kLaborNrDatei = "#daten/#labornummern/#240405101233.labnr";  // HO-24-001
constexpr int kFrost = 47;

class FolgeurteileTest : public labnrtest::LaborNrTestUmgebung {
 protected:
  // HO-24-001 asks the frost test 47 (sum S <= 2) and holds a frost record whose third mean is
  // 0.4, beside a grading of 1.5 % fines (7.5 g of 500 g) on the sieves 0.063 and 2: the sum 1.9 meets S <= 2. All
  // of it in the file, as a user left it.
  void SetUp() override {
    labnrtest::LaborNrTestUmgebung::SetUp();
    CLaborNr* nr = LaborNr("HO-24-001");
    ASSERT_NE(nr, nullptr);
    auto material = std::make_unique<CMaterialDaten>(*nr->HoleMaterial());
    for (const auto& [key, wert] :
         std::vector<std::pair<std::string, std::string>>{{"WIDERST_FROST_RC_4", "gg|0|F4 4|LE_4||"},
                                                          {"WIDERST_FROST_RC_71", "gg|0|F71 2|LE_2||"},
                                                          {"WIDERST_FROST_RC_63", "gg|0|F63 1|LE_1||"},
                                                          {"WIDERST_FROST_RC_63_63", "gg|0|S 2|LE_2||"}})
      material->Vorschriften()["001"][key] = wert;
    material->Werte()["SIEBTURM"] = "0.063 2";
    ASSERT_TRUE(nr->SetzeMaterial(std::move(material), sitzung->SystemDataFolder()));
    const std::string werte = "|04.2024|0/32|05.2024||1.0 1.0 1.0 1.0 1.0 1.0 0.4 0.4 0.4][1.0|1.0|0.4|1.9][][";
    nr->SetzeWert("PC_WIDERSTAND_FROST_RC",
                  "[1][Splitt{{ERGAENZENDE_BEZ}}" + werte +
                      "{{SOLL0}}|{{IST0}}|{{ERFUELLT0}}|{{SOLL1}}|{{IST1}}|{{ERFUELLT1}}|{{SOLL2}}|{{IST2}}|"
                      "{{ERFUELLT2}}|{{SOLL3}}|{{IST3}}|{{ERFUELLT3}}][Wasser]");
    nr->SetzeWert("001#PC_WIDERSTAND_FROST_RC",
                  "[1][Splitt " + werte + "F4 4||ja|F71 2||ja|F63 1||ja|S 2||ja][Wasser]");
    nr->SetzeRotGruenStatus("PC_WIDERSTAND_FROST_RC", "1");
    nr->SetzeWert("KORNSUMMENLINIE", "AUSWAAGEN" + std::string(kSepBF) + "7.5;242.5;250.0");
    nr->SetzeWert("KORNSUMMENLINIE_HATDATEN", "[1]");
    nr->SetzeWert("STATUS_PCFS_V2", nr->ErzeugeStatusTextAlle());
    ASSERT_TRUE(nr->SchreibeDatei());
  }

  CLaborNr* Nr() { return LaborNr("HO-24-001"); }
  kalmora::KeyValueMap AufDerPlatte() const { return LaborNrAufDerPlatte(daten() / kLaborNrDatei); }
  static std::string Wert(const kalmora::KeyValueMap& werte, const std::string& key) {
    const auto it = werte.find(key);
    return it == werte.end() ? std::string() : it->second;
  }

  // The mark of the frost line in the open hub.
  static int FrostMarke(CLabornrDlg& hub) {
    for (int l = 0; l < kHubListen; ++l) {
      const int zeile = Zeile(hub.Liste(l), kFrost);
      if (zeile >= 0) return hub.Liste(l)->Status(zeile);
    }
    ADD_FAILURE() << "no frost line";
    return -1;
  }

  // "Korngrößenverteilung" in the hub, the dry mass typed as `trockenmasse`, OK.
  static void TippeTrockenmasse(CLabornrDlg& hub, const QString& trockenmasse) {
    bool gelaufen = false;
    BeiModalemDialog<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* dlg) {
      gelaufen = true;
      auto* feld = dlg->findChild<QLineEdit*>(QStringLiteral("trockenmasse"));
      ASSERT_NE(feld, nullptr);
      dlg->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
      feld->setFocus();
      ASSERT_TRUE(QTest::qWaitFor([feld] { return feld->hasFocus(); }));
      feld->selectAll();
      QTest::keyClicks(feld, trockenmasse);
      QTest::keyClick(feld, Qt::Key_Tab);
      Klicke(dlg->findChild<QPushButton*>(QStringLiteral("ok")));
    });
    Klicke(hub.Knopf(HubKnopf::Korngroessenverteilung));
    ASSERT_TRUE(gelaufen);
  }
};

}  // namespace

// The rest of the grading grows from 7.5 g to 47.5 g (dry mass 540 g): the fines give 8.8 %, the
// frost sum 9.2 fails S <= 2. The hub's mark, the file's status and the list's bar turn red when
// the grading is confirmed, and "Schließen" writes the test status text.
TEST_F(FolgeurteileTest, AGradingSavedJudgesTheFrostSumAgainAtOnce) {
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(Nr());
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  ASSERT_EQ(FrostMarke(hub), 1);

  TippeTrockenmasse(hub, QStringLiteral("540"));
  EXPECT_EQ(FrostMarke(hub), 2) << "the hub's mark";
  const kalmora::KeyValueMap platte = AufDerPlatte();
  EXPECT_EQ(Wert(platte, "PC_WIDERSTAND_FROST_RC_ROT_GRUEN_STATUS"), "2") << "the file's status";
  EXPECT_NE(Wert(platte, "001#PC_WIDERSTAND_FROST_RC").find("S 2||nein"), std::string::npos)
      << Wert(platte, "001#PC_WIDERSTAND_FROST_RC");
  const std::vector<std::string> balken = StatusBalkenTexte(*Nr());
  ASSERT_GE(balken.size(), 2u);
  EXPECT_NE(balken[1].find('2'), std::string::npos) << "the list's bar " << balken[1];

  Klicke(hub.SchliessenKnopf());
  EXPECT_NE(Wert(AufDerPlatte(), "STATUS_PCFS_V2").find('2'), std::string::npos)
      << Wert(AufDerPlatte(), "STATUS_PCFS_V2");
}

// A dry mass below the residues is refused: the grading gives no fines, the frost sum none, and
// its mark shows no verdict. The hub closed and opened again, the grading restored: the sum fails
// again and the mark is red, not left blank.
TEST_F(FolgeurteileTest, ARefusedThenRestoredGradingMarksTheFrostSumAgain) {
  {
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(Nr());
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    TippeTrockenmasse(hub, QStringLiteral("400"));
    EXPECT_EQ(FrostMarke(hub), 9) << "refused grading";
    EXPECT_EQ(Wert(AufDerPlatte(), "PC_WIDERSTAND_FROST_RC_ROT_GRUEN_STATUS"), "9");
    Klicke(hub.SchliessenKnopf());
  }
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(Nr());
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  ASSERT_EQ(FrostMarke(hub), 9);
  TippeTrockenmasse(hub, QStringLiteral("540"));
  EXPECT_EQ(FrostMarke(hub), 2) << "restored grading";
  EXPECT_EQ(Wert(AufDerPlatte(), "PC_WIDERSTAND_FROST_RC_ROT_GRUEN_STATUS"), "2");
}

}  // namespace kalmora
