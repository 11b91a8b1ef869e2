// The shipped demo data as the workbook writes it: every lab number's hub opened, the dialog of
// each stored result confirmed with OK, the hub closed with "Schließen", and "Material
// aktualisieren" with the lab number's own material leave every byte of the demo as it is.
//
// With KALMORA_DEMO_SCHREIBEN=1 the same walk writes the demo anew instead (scripts/demo_neu.sh):
// repeated on the files it wrote until a walk changes nothing, then copied over demo/.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "common/ui/ButtonListbox.h"
#include "testing/TestTempDir.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LabNrListCtrl.h"
#include "werk/labnr/ui/LaborNrNeuDlg.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/labnr/ui/MaterialienWDlg.h"
#include "werk/labnr/ui/PP_1.h"
#include "werk/sitzung/WerkSitzung.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using uitest::BeiDialog;
using uitest::Klicke;

constexpr const char* kWerkDatei = "#daten/#werke/#240312081530.werk";

// Every file below `ordner`, by its path inside it, with its bytes.
std::map<std::string, std::string> Dateien(const fs::path& ordner) {
  std::map<std::string, std::string> dateien;
  for (const auto& e : fs::recursive_directory_iterator(ordner)) {
    if (!e.is_regular_file()) continue;
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(e.path(), bytes)) << e.path();
    dateien[fs::relative(e.path(), ordner).generic_string()] = std::move(bytes);
  }
  return dateien;
}

// Confirms the next dialog with its OK; counts it in `bestaetigt`.
void BestaetigeDialog(QObject* kontext, const std::string& was, int& bestaetigt) {
  BeiDialog<QDialog>(kontext, [was, &bestaetigt](QDialog* dlg) {
    ++bestaetigt;
    auto* ok = dlg->findChild<QPushButton*>(QStringLiteral("ok"));
    if (ok == nullptr)
      for (QPushButton* knopf : dlg->findChildren<QPushButton*>())
        if (knopf->text() == QStringLiteral("OK")) ok = knopf;
    ASSERT_NE(ok, nullptr) << was << ": no OK";
    Klicke(ok);
    // A dialog that refused its OK said why; that is no confirmation.
    EXPECT_FALSE(dlg->isVisible()) << was << " stays open after OK";
    if (dlg->isVisible()) dlg->reject();
  });
}

class DemoDaten : public ::testing::Test, protected uitest::MeldungsProtokoll {
 protected:
  void SetUp() override {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
  }
  fs::path daten() const { return dir / "daten"; }

  // One walk through the plant as it lies in the data folder now.
  void Rundgang() {
    CWerkSitzung sitzung(AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    std::string meldung;
    ASSERT_TRUE(sitzung.OeffneWerk(daten() / kWerkDatei, meldung));
    ASSERT_EQ(meldung, "");
    ASSERT_TRUE(sitzung.LadeLaborNummern());
    CPP_1 seite(sitzung);
    seite.resize(900, 500);
    seite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
    const int zeilen = seite.Liste()->Zeilen();
    ASSERT_EQ(zeilen, 5);
    QObject kontext;
    for (int zeile = 0; zeile < zeilen; ++zeile) {
      CLaborNr* nr = seite.Liste()->LaborNr(zeile);
      const std::string laborNummer = nr->HoleWert("LABORNUMMER");
      SCOPED_TRACE(laborNummer);
      seite.Liste()->WaehleZeile(zeile);
      bool imHub = false;
      BeiDialog<CLabornrDlg>(&kontext, [&](CLabornrDlg* hub) {
        imHub = true;
        BestaetigeStoredResults(hub, *nr, &kontext);
        Klicke(hub->SchliessenKnopf());
      });
      Klicke(seite.BearbeitenButton());
      EXPECT_TRUE(imHub);

      // "Material aktualisieren", the lab number's own material picked again.
      const std::string material = nr->HoleWert("MATERIALBEZEICHNUNG");
      bool gewaehlt = false;
      BeiDialog<CLaborNrNeuDlg>(&kontext, [&](CLaborNrNeuDlg* dlg) {
        BeiDialog<CMaterialienWDlg>(dlg, [&](CMaterialienWDlg* picker) {
          for (int i = 0; i < picker->Liste()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = picker->Liste()->topLevelItem(i);
            if ((item->text(0) + "/" + item->text(1) + " " + item->text(2)).toStdString() != material) continue;
            picker->Liste()->setCurrentItem(picker->Liste()->topLevelItem(i));
            gewaehlt = true;
          }
          ASSERT_TRUE(gewaehlt) << material << " is no material of the plant";
          Klicke(picker->AuswaehlenButton());
        });
        Klicke(dlg->MaterialButton());
        Klicke(dlg->OkButton());
      });
      Klicke(seite.MaterialButton());
      EXPECT_TRUE(gewaehlt);
    }
  }

  // In the hub: the dialog of every test line and button that holds a result, confirmed with OK.
  void BestaetigeStoredResults(CLabornrDlg* hub, CLaborNr& nr, QObject* kontext) {
    for (int g = 0; g < kHubListen; ++g) {
      CButtonListbox* liste = hub->Liste(g);
      for (int i = 0; i < liste->count(); ++i) {
        const std::string key = GetField(liste->item(i)->text().toStdString(), '|', 3);
        if (liste->Status(i) == -1 || nr.HoleWert(key).empty()) continue;
        ++erwartet;
        BestaetigeDialog(kontext, key, bestaetigt);
        liste->clearSelection();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(i)).center());
      }
    }
    std::vector<HubKnopf> knoepfe = {HubKnopf::Korngroessenverteilung};
    knoepfe.insert(knoepfe.end(), kGeoKnoepfe.begin(), kGeoKnoepfe.end());
    for (const HubKnopf knopf : knoepfe) {
      const std::string key(StatusSchluessel(knopf));
      if (key.empty() || nr.HoleWert(key).empty() || !hub->Knopf(knopf)->isEnabled()) continue;
      ++erwartet;
      BestaetigeDialog(kontext, key, bestaetigt);
      Klicke(hub->Knopf(knopf));
    }
  }

  TestTempDir dir;
  int erwartet = 0;    // stored results met in the hubs
  int bestaetigt = 0;  // their dialogs confirmed
};

}  // namespace

TEST_F(DemoDaten, HubsAndMaterialUpdateChangeNoByte) {
  const fs::path demo = fs::path(KALMORA_SOURCE_DIR) / "demo";
  const bool schreiben = qEnvironmentVariableIsSet("KALMORA_DEMO_SCHREIBEN");
  std::map<std::string, std::string> vorher = Dateien(daten());
  for (int runde = 1;; ++runde) {
    erwartet = bestaetigt = 0;
    Rundgang();
    EXPECT_GT(erwartet, 10) << "the demo's lab numbers hold results of many tests";
    EXPECT_EQ(bestaetigt, erwartet);
    const std::map<std::string, std::string> nachher = Dateien(daten());
    std::string geaendert;
    for (const auto& [pfad, bytes] : nachher)
      if (vorher.count(pfad) == 0 || vorher.at(pfad) != bytes) geaendert += " " + pfad;
    for (const auto& [pfad, bytes] : vorher)
      if (nachher.count(pfad) == 0) geaendert += " " + pfad + " (gone)";
    if (!schreiben) {
      EXPECT_EQ(geaendert, "") << "the walk rewrote these demo files (scripts/demo_neu.sh writes them anew)";
      // Nor did "Material aktualisieren" find a verdict to change.
      EXPECT_TRUE(meldungen.empty()) << meldungen.front().text.toStdString();
      return;
    }
    if (geaendert.empty()) break;
    ASSERT_LT(runde, 4) << "the demo does not settle:" << geaendert;
    vorher = nachher;
  }
  // Only what the walk wrote goes back: the demo's other files stay as they are.
  const std::map<std::string, std::string> demoDateien = Dateien(demo);
  for (const auto& [pfad, bytes] : vorher) {
    if (demoDateien.count(pfad) != 0 && demoDateien.at(pfad) == bytes) continue;
    ASSERT_TRUE(WriteFileAtomic(demo / pfad, bytes)) << pfad;
    std::printf("written anew: demo/%s\n", pfad.c_str());
  }
}

}  // namespace kalmora
