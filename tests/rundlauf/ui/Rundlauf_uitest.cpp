// The way of a requirement from the material program into the workbook: a demo material's
// requirements set in the material dialog like a user, the material file checked, then a new lab
// number of that material created on the workbook's lab-number page and opened in its hub.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/TextFile.h"
#include "common/ui/ButtonListbox.h"
#include "common/ui/KalmoraApp.h"
#include "common/ui/Meldung.h"
#include "common/ui/RestrictEdit.h"
#include "sortel/Anforderungsgrid.h"
#include "sortel/ui/AllgSiebanforderungDlg.h"
#include "sortel/ui/EditListCtrl.h"
#include "sortel/ui/KategorieDlg.h"
#include "sortel/ui/KategorieListBox.h"
#include "sortel/ui/MaterialDlg.h"
#include "sortel/ui/MaterialienDlg.h"
#include "sortel/ui/SortelApp.h"
#include "testing/TestTempDir.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LabNrListCtrl.h"
#include "werk/labnr/ui/LaborNrNeuDlg.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/labnr/ui/MaterialienWDlg.h"
#include "werk/labnr/ui/PP_1.h"
#include "werk/pruefung/ui/PruefDialog.h"
#include "werk/sitzung/WerkSitzung.h"

namespace kalmora {
namespace {

namespace fs = std::filesystem;
using uitest::BeiDialog;
using uitest::Klicke;

constexpr const char* kMaterialDatei = "#240312090512.material";  // "Edelsplitt", kind gg
constexpr int kLosAngeles = 15;                                   // LA_SPLITT
constexpr const char* kNurErmitteln = "||NURERMITTELN|NURERMITTELN|";

// An installation with the shipped reference data and "datenpfad.txt" naming a copy of the demo
// data folder, for both programs; the material program is started inside this test program.
class RundlaufTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CKalmoraApp::Profile()->clear();
    static TestTempDir laufzeit;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(laufzeit.path().string()));
    fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", daten(), fs::copy_options::recursive);
    fs::copy(fs::path(KALMORA_SOURCE_DIR) / "sysdata", systemDaten(), fs::copy_options::recursive);
    ASSERT_TRUE(WriteTextFile(dir / "datenpfad.txt", daten().string() + "\n"));
  }
  void TearDown() override {
    app()->ExitInstance();
    fs::current_path(fs::temp_directory_path());
    CKalmoraApp::Profile()->clear();
  }
  static CSortelApp* app() { return CSortelApp::Instance(); }
  bool Starte() {
    return app()->BereiteVor(QStringLiteral("240312081530|Steinbruch Hohenfels"), dir.path(), dir / "lokal");
  }
  fs::path daten() const { return dir / "daten"; }
  fs::path systemDaten() const { return dir / "#systemdaten"; }
  fs::path materialien() const { return daten() / "#daten" / "#materialien"; }

  TestTempDir dir;
  std::vector<std::string> fragen;
  CMeldungsAntwort antwort{[this](const Meldung& m) {
    fragen.push_back(m.text.toStdString());
    return QMessageBox::Yes;
  }};
};

void KlickeZelle(CMaterialDlg* m, CEditListCtrl* grid, int zeile, int vorschrift, bool box = false) {
  m->Tabs()->setCurrentWidget(grid);
  grid->scrollTo(grid->model()->index(zeile, CSuperListCtrl::kErsteVorschriftSpalte + vorschrift));
  const QRect r = grid->Zellrechteck(zeile, vorschrift);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box ? QPoint(r.right() - 3, r.top() + 3) : r.center());
}

// The regulation's relevance box clicked until the flag is `an`.
void SchalteRelevanz(CMaterialDlg* m, int vorschrift, bool an) {
  CEditListCtrl* geo = m->GeometrieGrid();
  if (geo->Relevanz()[static_cast<std::size_t>(vorschrift)] != an) KlickeZelle(m, geo, 0, vorschrift, true);
  EXPECT_EQ(geo->Relevanz()[static_cast<std::size_t>(vorschrift)], an);
  EXPECT_EQ(m->PhysikGrid()->Relevanz()[static_cast<std::size_t>(vorschrift)], an);
}

// The Los Angeles category `kategorie` of kind gg for one regulation, through the picker.
void SetzeLosAngeles(CMaterialDlg* m, int vorschrift, const QString& kategorie) {
  bool gewaehlt = false;
  BeiDialog<CKategorieDlg>(m, [&](CKategorieDlg* k) {
    EXPECT_TRUE(k->Arten()->currentText().startsWith(QStringLiteral("gg")));
    for (int i = 0; i < k->Kategorien()->count(); ++i)
      if (k->Kategorien()->item(i)->text().startsWith(kategorie + QLatin1Char('|'))) {
        k->Kategorien()->setCurrentRow(i);
        gewaehlt = true;
      }
    Klicke(k->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  KlickeZelle(m, m->PhysikGrid(), kLosAngeles, vorschrift);
  EXPECT_TRUE(gewaehlt) << kategorie.toStdString();
}

int FeldAnzahl(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '|')) + 1; }

TEST_F(RundlaufTest, AnforderungenDesMaterialsErscheinenImHubDerLabornummer) {
  ASSERT_TRUE(Starte());
  const auto& vorschriften = app()->Daten().vorschriften;
  ASSERT_GE(vorschriften.size(), 3u);
  const std::string id0 = vorschriften[0].ID, id1 = vorschriften[1].ID, id2 = vorschriften[2].ID;

  // The material program: regulations 1 to 3 relevant, Los Angeles LA30 for the first two and
  // LA40 for the third, a sieve requirement, determine-only for a test without categories, then
  // the third regulation switched off again.
  int nurErmitteln = -1;
  {
    CMaterialienDlg liste(app()->Daten(), app()->ComboTexte());
    liste.show();
    QTreeWidget* baum = liste.Liste();
    for (int i = 0; i < baum->topLevelItemCount(); ++i)
      if (baum->topLevelItem(i)->text(3) == QStringLiteral("Edelsplitt")) {
        baum->setCurrentItem(baum->topLevelItem(i));
        baum->topLevelItem(i)->setSelected(true);
      }
    bool gelaufen = false;
    BeiDialog<CMaterialDlg>(&liste, [&](CMaterialDlg* m) {
      gelaufen = true;
      for (int v : {0, 1, 2}) SchalteRelevanz(m, v, true);
      SetzeLosAngeles(m, 0, QStringLiteral("LA<t>30<n>"));
      SetzeLosAngeles(m, 1, QStringLiteral("LA<t>30<n>"));
      SetzeLosAngeles(m, 2, QStringLiteral("LA<t>40<n>"));

      BeiDialog<CAllgSiebanforderungDlg>(m, [](CAllgSiebanforderungDlg* s) {
        s->Sieb1()->setCurrentIndex(s->Sieb1()->findText(QStringLiteral("4")));
        s->Operator()->setCurrentIndex(s->Operator()->findText(QStringLiteral("-")));
        s->Unten()->setText(QStringLiteral("10"));
        s->WertFeld()->setText(QStringLiteral("30"));
        Klicke(s->findChild<QPushButton*>(QStringLiteral("ok")));
      });
      KlickeZelle(m, m->GeometrieGrid(), 11, 0);

      CEditListCtrl* phys = m->PhysikGrid();
      for (int r = 1; r < phys->rowCount() && nurErmitteln < 0; ++r)
        if (GridZeilen(GridArt::Physik)[static_cast<std::size_t>(r)].bearbeitung == Zellbearbeitung::FrageErmitteln &&
            phys->Zellen()[static_cast<std::size_t>(r)][1].empty())
          nurErmitteln = r;
      ASSERT_GT(nurErmitteln, 0);
      KlickeZelle(m, phys, nurErmitteln, 1);
      ASSERT_FALSE(fragen.empty());
      EXPECT_EQ(fragen.back(), "Istwert/Zustand ermitteln?");

      SchalteRelevanz(m, 2, false);
      Klicke(m->findChild<QPushButton*>(QStringLiteral("ok")));
    });
    Klicke(liste.findChild<QPushButton*>(QStringLiteral("aendern")));
    ASSERT_TRUE(gelaufen);
    Klicke(liste.findChild<QPushButton*>(QStringLiteral("beenden")));
  }
  EXPECT_EQ(app()->ExitInstance(), 0);

  // The material file holds the six-field strings the workbook reads.
  const std::string nurErmittelnSchluessel =
      GridZeilen(GridArt::Physik)[static_cast<std::size_t>(nurErmitteln)].schluessel;
  std::string datei;
  ASSERT_TRUE(ReadTextFile(materialien() / kMaterialDatei, datei));
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / kMaterialDatei));
  for (const std::string& id : {id0, id1}) {
    const std::string la = material.HoleVorschriftWert(id, "LA_SPLITT");
    EXPECT_EQ(FeldAnzahl(la), 6) << la;
    EXPECT_EQ(
        GetField(la, '|', 0) + "|" + GetField(la, '|', 1) + "|" + GetField(la, '|', 2) + "|" + GetField(la, '|', 3),
        "gg|0|LA<t>30<n>|LE_30")
        << id;
    EXPECT_EQ(GetField(la, '|', 5), "[@@@LA<t>30<n>@LE_30]") << id;
    EXPECT_EQ(material.HoleVorschriftWert(id, "RELEVANT"), "1") << id;
  }
  EXPECT_EQ(GetField(material.HoleVorschriftWert(id2, "LA_SPLITT"), '|', 2), "LA<t>40<n>");
  EXPECT_EQ(material.HoleVorschriftWert(id2, "RELEVANT"), "0");
  EXPECT_EQ(material.HoleVorschriftWert(id0, "ZWSIEB_A0"), "1|4||10|SP|30|1|0");
  EXPECT_EQ(material.HoleVorschriftWert(id1, nurErmittelnSchluessel), kNurErmitteln);
  EXPECT_NE(datei.find("\nLA_SPLITT=gg|0|LA<t>30<n>|LE_30|"), std::string::npos);
  EXPECT_NE(datei.find("\n" + nurErmittelnSchluessel + "=" + kNurErmitteln + "\n"), std::string::npos);

  // The workbook on the same data folder: a new lab number of the material on the lab-number
  // page, then its hub.
  CWerkSitzung sitzung(AppFolders{systemDaten(), dir.path(), daten(), false});
  std::string meldung;
  ASSERT_TRUE(sitzung.OeffneWerk(daten() / "#daten/#werke/#240312081530.werk", meldung));
  ASSERT_EQ(meldung, "");
  sitzung.LadeLaborNummern();
  CPP_1 seite(sitzung);
  seite.resize(900, 500);
  seite.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
  BeiDialog<CLaborNrNeuDlg>(&seite, [](CLaborNrNeuDlg* dlg) {
    QTest::keyClicks(dlg->LaborNrEdit(), QStringLiteral("RL-26-001"));
    BeiDialog<CMaterialienWDlg>(dlg, [](CMaterialienWDlg* picker) {
      QTreeWidget* baum = picker->Liste();
      for (int i = 0; i < baum->topLevelItemCount(); ++i)
        if (baum->topLevelItem(i)->text(2) == QStringLiteral("Edelsplitt")) baum->setCurrentItem(baum->topLevelItem(i));
      Klicke(picker->AuswaehlenButton());
    });
    Klicke(dlg->MaterialButton());
    Klicke(dlg->OkButton());
  });
  Klicke(seite.NeuButton());
  const int zeile = seite.Liste()->AusgewaehlteZeile();
  ASSERT_GE(zeile, 0);
  CLaborNr* nr = seite.Liste()->LaborNr(zeile);
  ASSERT_NE(nr, nullptr);
  ASSERT_EQ(nr->HoleWert("LABORNUMMER"), "RL-26-001");
  // The non-relevant regulation is not one of the lab number's.
  std::vector<std::string> ids;
  for (const VORSCHRIFT& v : *nr->HoleVorschriften()) ids.push_back(v.ID);
  EXPECT_EQ(ids, (std::vector<std::string>{id0, id1}));

  bool hubGezeigt = false;
  std::vector<CSollListe_eineAnford::Zeile> laZeilen;
  BeiDialog<CLabornrDlg>(&seite, [&](CLabornrDlg* hub) {
    hubGezeigt = true;
    const auto finde = [hub](int nummer, CButtonListbox*& liste) {
      for (int l = 0; l < 5; ++l) {
        liste = hub->Liste(l);
        for (int i = 0; i < liste->count(); ++i)
          if (GetField(liste->item(i)->text().toStdString(), '|', 2) == std::to_string(nummer)) return i;
      }
      return -1;
    };
    CButtonListbox* liste = nullptr;
    // The determined-only test is required (no verdict yet), like Los Angeles.
    const int ermitteln = finde(nurErmitteln, liste);
    ASSERT_GE(ermitteln, 0);
    EXPECT_NE(liste->Status(ermitteln), -1);
    const int la = finde(kLosAngeles, liste);
    ASSERT_GE(la, 0);
    EXPECT_NE(liste->Status(la), -1);
    ASSERT_TRUE(liste->item(la)->flags().testFlag(Qt::ItemIsEnabled));
    // Its dialog lists the requirement per regulation of the lab number.
    BeiDialog<CPruefDialog>(hub, [&laZeilen](CPruefDialog* pruef) {
      auto* soll = pruef->findChild<CSollListCtrl_eineAnford*>();
      if (soll != nullptr) laZeilen = soll->Liste().Zeilen();
      pruef->reject();
    });
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(la)).center());
    hub->reject();
  });
  Klicke(seite.BearbeitenButton());
  ASSERT_TRUE(hubGezeigt);
  ASSERT_EQ(laZeilen.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(laZeilen[i][CSollListe_eineAnford::kSpalteVorschriftId], (std::vector<std::string>{id0, id1})[i]);
    EXPECT_EQ(GetField(laZeilen[i][CSollListe_eineAnford::kSpalteSoll], '|', 2), "LA<t>30<n>");
  }
}

}  // namespace
}  // namespace kalmora
