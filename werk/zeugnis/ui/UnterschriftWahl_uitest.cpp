// Which signature text the general-statements dialog shows for a stored one, and what its OK
// stores: driven through the dialog on the demo plant.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/AllgemeineAngaben.h"
#include "werk/zeugnis/Unterschriftentexte.h"
#include "werk/zeugnis/ui/ZeugnisAllgemeineAngabenDlg.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;

constexpr const char* kWerkDatei = "#daten/#werke/#240312081530.werk";
constexpr const char* kWeisshaupt = "K. Weißhaupt / WPK-Beauftragte / Hohenfelser Hartsteinwerke";
constexpr const char* kBrenner = "Jürgen Brenner / Laborleiter / Werkslabor Hohenfels";
constexpr const char* kBerg = "Dr. A. Berg / Prüfstellenleiter / Labor Nord";

class UnterschriftWahl : public ::testing::Test, protected uitest::MeldungsProtokoll {
 protected:
  void SetUp() override {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
    sitzung = std::make_unique<CWerkSitzung>(AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    std::string meldung;
    ASSERT_TRUE(sitzung->OeffneWerk(daten() / kWerkDatei, meldung)) << meldung;
    const std::string text = "[" + std::string(kBrenner) + "]\n[" + kWeisshaupt + "]\n[" + kBerg + "]\n";
    ASSERT_TRUE(WriteTextFile(UnterschriftenDatei(daten()), text));
  }
  fs::path daten() const { return dir / "daten"; }

  TestTempDir dir;
  std::unique_ptr<CWerkSitzung> sitzung;
};

// The items, one a line (readable where a test fails).
std::string Eintraege(const QComboBox* liste) {
  QStringList texte;
  for (int i = 0; i < liste->count(); ++i) texte << liste->itemText(i);
  return texte.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

// A stored text that is an entry selects it; any other stored text (the beginning of an entry,
// an entry in other case, one the file no longer has) shows as the selected first item of its own
// and OK stores it again as it was: a report's signature changes only when the user picks another.
TEST_F(UnterschriftWahl, StoredTextIsShownAndStoredAsItWas) {
  const std::string sortiert = std::string(kBerg) + "\n" + kBrenner + "\n" + kWeisshaupt;
  struct Fall {
    const char* gespeichert;
    bool eigenerEintrag;  // shown as a first item of its own
  };
  const Fall faelle[] = {
      {"K. Weißhaupt / WPK-Beauftragte", true},
      {"K. Weißhaupt / WPK", true},
      {"k. weisshaupt", true},
      {"k. WEIßHAUPT / wpk-beauftragte / hohenfelser hartsteinwerke", true},
      {"Jürgen Brenner / Laborleiter / Werkslabor Hohenfels", false},
      {"JÜRGEN", true},
      {"Dr. A. Berg / Prüfstellenleiter / Labor Nord / alt", true},
      {"M. Unbekannt / Prüfer / Labor", true},
      {"Bau|amt; Nord@1 / x ", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gespeichert);
    AllgemeineAngaben felder;
    felder[0] = "1";
    felder[17] = f.gespeichert;
    felder[18] = kBerg;
    CZeugnisAllgemeineAngabenDlg dlg(*sitzung);
    dlg.m_wert = BaueAllgemeineAngaben(felder);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QComboBox* links = dlg.UnterschriftLinks();
    QComboBox* rechts = dlg.UnterschriftRechts();
    EXPECT_EQ(links->currentText().toStdString(), f.gespeichert);
    EXPECT_EQ(Eintraege(links), f.eigenerEintrag ? std::string(f.gespeichert) + "\n" + sortiert : sortiert);
    EXPECT_EQ(rechts->currentText().toStdString(), kBerg);
    EXPECT_EQ(Eintraege(rechts), sortiert);
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const AllgemeineAngaben gespeichert = LeseAllgemeineAngaben(dlg.m_wert, {});
    EXPECT_EQ(gespeichert[17], f.gespeichert);
    EXPECT_EQ(gespeichert[18], kBerg);
  }
}

}  // namespace kalmora
