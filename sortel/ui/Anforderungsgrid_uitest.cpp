// The requirement grids of the material dialog driven like a user: cells clicked, pickers and
// cell dialogs answered, OK, and the material record checked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "common/ui/Meldung.h"
#include "sortel/ui/AllgSiebanforderungDlg.h"
#include "sortel/ui/EditListCtrl.h"
#include "sortel/ui/KategorieDlg.h"
#include "sortel/ui/KategorieListBox.h"
#include "sortel/ui/MaterialDlg.h"
#include "sortel/ui/SortelTestUmgebung.h"
#include "testing/ui/UiTestHilfen.h"

namespace kalmora {
namespace {

using uitest::BeiDialog;
using uitest::Klicke;

class AnforderungsgridTest : public SortelTestUmgebung {};

void KlickeZelle(CMaterialDlg* m, CEditListCtrl* grid, int zeile, int vorschrift, bool box = false) {
  m->Tabs()->setCurrentWidget(grid);
  grid->scrollTo(grid->model()->index(zeile, CSuperListCtrl::kErsteVorschriftSpalte + vorschrift));
  const QRect r = grid->Zellrechteck(zeile, vorschrift);
  const QPoint punkt = box ? QPoint(r.right() - 3, r.top() + 3) : r.center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, punkt);
}

void WaehleKategorie(CKategorieDlg* k, const QString& beginn) {
  for (int i = 0; i < k->Kategorien()->count(); ++i)
    if (k->Kategorien()->item(i)->text().startsWith(beginn)) k->Kategorien()->setCurrentRow(i);
  Klicke(k->findChild<QPushButton*>(QStringLiteral("ok")));
}

TEST_F(AnforderungsgridTest, ZellenBearbeitenUndSpeichern) {
  ASSERT_TRUE(Starte());
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / "#240312090512.material"));
  const auto& v = app()->Daten().vorschriften;
  ASSERT_GE(v.size(), 3u);
  CMaterialDlg dlg(app()->Daten(), material);
  std::vector<std::string> fragen;
  CMeldungsAntwort antwort([&fragen](const Meldung& m) {
    fragen.push_back(m.text.toStdString());
    return QMessageBox::Yes;
  });
  dlg.show();
  QApplication::processEvents();
  CEditListCtrl* geo = dlg.GeometrieGrid();
  CEditListCtrl* phys = dlg.PhysikGrid();
  ASSERT_EQ(geo->rowCount(), 43);
  ASSERT_EQ(phys->rowCount(), 102);
  const bool relevant1 = geo->Relevanz()[1];

  // Regulation 2 switched on through its relevance box, both grids follow.
  KlickeZelle(&dlg, geo, 0, 1, true);
  EXPECT_NE(geo->Relevanz()[1], relevant1);
  EXPECT_EQ(phys->Relevanz()[1], geo->Relevanz()[1]);
  if (!geo->Relevanz()[1]) KlickeZelle(&dlg, geo, 0, 1, true);
  ASSERT_TRUE(geo->Relevanz()[1]);

  // Los Angeles for two regulations.
  for (int i : {0, 1}) {
    BeiDialog<CKategorieDlg>(&dlg, [](CKategorieDlg* k) {
      EXPECT_EQ(k->Kategorien()->item(0)->text(), QStringLiteral("|"));
      WaehleKategorie(k, QStringLiteral("LA<t>30<n>"));
    });
    KlickeZelle(&dlg, phys, 15, i);
  }
  // A sieve requirement in the first intermediate-sieve row.
  BeiDialog<CAllgSiebanforderungDlg>(&dlg, [](CAllgSiebanforderungDlg* s) {
    EXPECT_TRUE(s->GeoSeite()->isHidden());
    s->Sieb1()->setCurrentIndex(1);
    s->Operator()->setCurrentIndex(s->Operator()->findText(QStringLiteral("-")));
    s->Unten()->setText(QStringLiteral("10"));
    s->WertFeld()->setText(QStringLiteral("30"));
    Klicke(s->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  KlickeZelle(&dlg, geo, 11, 0);
  // Determine only for a test without categories.
  int nurErmitteln = -1;
  for (int r = 1; r < phys->rowCount(); ++r)
    if (GridZeilen(GridArt::Physik)[static_cast<std::size_t>(r)].bearbeitung == Zellbearbeitung::FrageErmitteln &&
        phys->Zellen()[static_cast<std::size_t>(r)][1].empty()) {
      nurErmitteln = r;
      break;
    }
  ASSERT_GT(nurErmitteln, 0);
  KlickeZelle(&dlg, phys, nurErmitteln, 1);
  ASSERT_FALSE(fragen.empty());
  EXPECT_EQ(fragen.back(), "Istwert/Zustand ermitteln?");
  // Relevance of the first regulation off; its cells stay.
  KlickeZelle(&dlg, geo, 0, 0, true);
  EXPECT_FALSE(phys->Relevanz()[0]);
  // A click on a non-relevant column does nothing.
  KlickeZelle(&dlg, phys, 15, 0);

  Klicke(dlg.findChild<QPushButton*>(QStringLiteral("ok")));
  const std::string& id0 = v[0].ID;
  const std::string& id1 = v[1].ID;
  for (const std::string& id : {id0, id1}) {
    const std::string la = material.HoleVorschriftWert(id, "LA_SPLITT");
    EXPECT_EQ(la.substr(0, 20), "gg|0|LA<t>30<n>|LE_3") << id;
  }
  EXPECT_EQ(material.HoleVorschriftWert(id0, "RELEVANT"), "0");
  EXPECT_EQ(material.HoleVorschriftWert(id1, "RELEVANT"), "1");
  const std::string sieb = material.HoleVorschriftWert(id0, "ZWSIEB_A0");
  EXPECT_EQ(sieb.substr(0, 2), "1|");
  EXPECT_NE(sieb.find("|10|SP|30|1|0"), std::string::npos) << sieb;
  EXPECT_EQ(
      material.HoleVorschriftWert(id1, GridZeilen(GridArt::Physik)[static_cast<std::size_t>(nurErmitteln)].schluessel),
      "||NURERMITTELN|NURERMITTELN|");
  EXPECT_NE(material.HoleVorschriftWert(id0, "GEOSEITE_IDS").find("UEBER_D"), std::string::npos);
}

}  // namespace
}  // namespace kalmora
