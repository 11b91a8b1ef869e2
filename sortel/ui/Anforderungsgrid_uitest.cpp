// The requirement grids of the material dialog driven like a user: cells clicked, pickers and
// cell dialogs answered, OK, and the material record checked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "common/Fields.h"
#include "common/ui/Meldung.h"
#include "common/ui/RecentComboBox.h"
#include "sortel/ui/AllgSiebanforderungDlg.h"
#include "sortel/ui/EditListCtrl.h"
#include "sortel/ui/Eingabe1Dlg.h"
#include "sortel/ui/KategorieDlg.h"
#include "sortel/ui/KategorieListBox.h"
#include "sortel/ui/MaterialDlg.h"
#include "sortel/ui/MaterialienDlg.h"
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
  CMaterialDlg dlg(app()->Daten(), app()->ComboTexte(), material);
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

QStringList Angebote(const QComboBox* combo) {
  QStringList texte;
  for (int i = 0; i < combo->count(); ++i) texte << combo->itemText(i);
  return texte;
}

// Opens the demo material "Edelsplitt" from the material list, like a user, and runs `schritte`
// in its dialog; the dialog then ends with OK and the list with "Beenden".
void InMaterialdialog(SortelDaten& daten, CComboTextStore& texte, const std::function<void(CMaterialDlg*)>& schritte) {
  CMaterialienDlg liste(daten, texte);
  liste.show();
  QTreeWidget* baum = liste.Liste();
  for (int i = 0; i < baum->topLevelItemCount(); ++i)
    if (baum->topLevelItem(i)->text(3) == QStringLiteral("Edelsplitt")) {
      baum->setCurrentItem(baum->topLevelItem(i));
      baum->topLevelItem(i)->setSelected(true);
    }
  bool gelaufen = false;
  BeiDialog<CMaterialDlg>(&liste, [&](CMaterialDlg* m) {
    schritte(m);
    gelaufen = true;
    Klicke(m->findChild<QPushButton*>(QStringLiteral("ok")));
  });
  Klicke(liste.findChild<QPushButton*>(QStringLiteral("aendern")));
  EXPECT_TRUE(gelaufen);
  Klicke(liste.findChild<QPushButton*>(QStringLiteral("beenden")));
}

// Types `text` into a remembered-text cell dialog and confirms; `angebot` gets what it offered.
template <typename Dlg>
void TippeEin(CMaterialDlg* m, int zeile, const QString& text, QStringList* angebot) {
  BeiDialog<Dlg>(m, [text, angebot](Dlg* e) {
    if (angebot) *angebot = Angebote(e->Combo());
    e->Combo()->lineEdit()->clear();
    QTest::keyClicks(e->Combo()->lineEdit(), text);
    Klicke(e->template findChild<QPushButton*>(QStringLiteral("ok")));
  });
  KlickeZelle(m, m->GeometrieGrid(), zeile, 0);
}

// The range and application-area inputs offer what was typed before: in the same run, and after
// the program ended and started again on the same plant.
TEST_F(AnforderungsgridTest, EingabenMerkenSichTexteUeberNeustart) {
  ASSERT_TRUE(Starte());
  QStringList angebot;
  InMaterialdialog(app()->Daten(), app()->ComboTexte(), [&angebot](CMaterialDlg* m) {
    TippeEin<CEingabe1Dlg>(m, 5, QStringLiteral("0-7"), nullptr);
    TippeEin<CAnwBereichDlg>(m, 1, QStringLiteral("Gleisschotter"), nullptr);
    // Reopened: the typed range is offered.
    TippeEin<CEingabe1Dlg>(m, 5, QStringLiteral("0-7"), &angebot);
  });
  EXPECT_TRUE(angebot.contains(QStringLiteral("0-7"))) << angebot.join(QLatin1Char(',')).toStdString();
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / "#240312090512.material"));
  EXPECT_EQ(material.HoleVorschriftWert("001", "UNTERK_KL_D_DURCH_2"), "0-7");
  EXPECT_EQ(material.HoleVorschriftWert("001", "ANW_MOEGLICHKEITEN"), "Gleisschotter");

  // Exit saves the store; the next start offers both texts under their keys.
  ASSERT_EQ(app()->ExitInstance(), 0);
  std::string datei;
  ASSERT_TRUE(ReadTextFile(daten() / "#daten/#comboboxtexte/240312081530.sortel.comboboxtexte", datei));
  EXPECT_NE(datei.find("[UNTERKORN_1][0-7"), std::string::npos) << datei;
  EXPECT_NE(datei.find("[ANWENDUNGSBEREICHE][Gleisschotter"), std::string::npos) << datei;
  ASSERT_TRUE(Starte());
  QStringList bereiche;
  InMaterialdialog(app()->Daten(), app()->ComboTexte(), [&angebot, &bereiche](CMaterialDlg* m) {
    TippeEin<CEingabe1Dlg>(m, 5, QStringLiteral("0-5"), &angebot);
    TippeEin<CAnwBereichDlg>(m, 1, QStringLiteral("Gleisschotter"), &bereiche);
  });
  EXPECT_TRUE(angebot.contains(QStringLiteral("0-7"))) << angebot.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(bereiche.contains(QStringLiteral("Gleisschotter"))) << bereiche.join(QLatin1Char(',')).toStdString();
}

void BewegeMaus(CEditListCtrl* grid, const QPoint& punkt, Qt::MouseButtons knoepfe = Qt::NoButton) {
  QMouseEvent e(QEvent::MouseMove, punkt, grid->viewport()->mapToGlobal(punkt), Qt::NoButton, knoepfe, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &e);
}

// The hover mark follows the mouse over both grids, cell by cell, and goes with the button.
TEST_F(AnforderungsgridTest, HovermarkeFolgtDerMaus) {
  ASSERT_TRUE(Starte());
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / "#240312090512.material"));
  CMaterialDlg dlg(app()->Daten(), app()->ComboTexte(), material);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  for (CEditListCtrl* grid : {dlg.GeometrieGrid(), dlg.PhysikGrid()}) {
    dlg.Tabs()->setCurrentWidget(grid);
    EXPECT_EQ(grid->HoverZeile(), -1);
    BewegeMaus(grid, grid->Zellrechteck(3, 0).center());
    EXPECT_EQ(grid->HoverZeile(), 3);
    EXPECT_EQ(grid->HoverSpalte(), CSuperListCtrl::kErsteVorschriftSpalte);
    // A fixed column is marked as well; moving inside a cell keeps the mark.
    const QRect titel = grid->visualRect(grid->model()->index(4, 0));
    BewegeMaus(grid, titel.center());
    BewegeMaus(grid, titel.center() + QPoint(3, 1));
    EXPECT_EQ(grid->HoverZeile(), 4);
    EXPECT_EQ(grid->HoverSpalte(), 0);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, titel.center());
    EXPECT_EQ(grid->HoverZeile(), -1);
    EXPECT_EQ(grid->HoverSpalte(), -1);
    BewegeMaus(grid, grid->Zellrechteck(2, 1).center());
    EXPECT_EQ(grid->HoverZeile(), 2);
    QEvent weg(QEvent::Leave);
    QApplication::sendEvent(grid->viewport(), &weg);
    EXPECT_EQ(grid->HoverZeile(), -1);
  }
  dlg.reject();
}

// Separators typed into a placeholder edit do not split the requirement string.
TEST_F(AnforderungsgridTest, PlatzhalterMitTrennzeichenBleibtSechsFelder) {
  const std::vector<std::string> texte{"#soll_losangelessplitt!gg\u00BF[LA<t>XXX<n>|LE_XXX]\u00BF"};
  const std::map<std::string, std::string> arten = Gesteinsarten();
  for (const QString& getippt : {QStringLiteral("2|5"), QStringLiteral("2@5]"), QStringLiteral("[2\u00BF5")}) {
    CKategorieDlg dlg(texte, arten);
    dlg.SetzeEingabe("losangelessplitt", "001", "", "Los Angeles Splitt");
    dlg.show();
    ASSERT_EQ(dlg.Kategorien()->count(), 2);
    dlg.Kategorien()->setCurrentRow(1);
    ASSERT_TRUE(dlg.Xxx()->isEnabled());
    QTest::keyClicks(dlg.Xxx(), getippt);
    Klicke(dlg.findChild<QPushButton*>(QStringLiteral("ok")));
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const std::string wert = dlg.Wert();
    EXPECT_EQ(std::count(wert.begin(), wert.end(), '|'), 5) << wert;
    EXPECT_EQ(GetField(wert, '|', 0), "gg");
    const std::string gruppe = GetBracketGroup(GetField(wert, '|', 5), '[', ']', 0);
    EXPECT_EQ(std::count(gruppe.begin(), gruppe.end(), '@'), 4) << wert;
    EXPECT_EQ(GetField(gruppe, '@', 3) + "|" + GetField(gruppe, '@', 4), "LA<t>XXX<n>|LE_XXX") << wert;
    // Reopened, the cell selects its entry again and shows the cleaned value.
    CKategorieDlg wieder(texte, arten);
    wieder.SetzeEingabe("losangelessplitt", "001", wert, "Los Angeles Splitt");
    wieder.show();
    EXPECT_EQ(wieder.Kategorien()->currentRow(), 1) << wert;
    EXPECT_EQ(wieder.Xxx()->text().toStdString(), GetField(gruppe, '@', 0));
  }
}

}  // namespace
}  // namespace kalmora
