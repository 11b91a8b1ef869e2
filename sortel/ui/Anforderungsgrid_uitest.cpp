// The requirement grids of the material dialog driven like a user: cells clicked, pickers and
// cell dialogs answered, OK, and the material record checked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "common/Fields.h"
#include "common/ui/Meldung.h"
#include "common/ComboTextStore.h"
#include "common/ui/RecentComboBox.h"
#include "sortel/SortelMaterialien.h"
#include "sortel/ui/AllgSiebanforderungDlg.h"
#include "sortel/ui/ComboauswahlDlg.h"
#include "sortel/ui/EditListCtrl.h"
#include "sortel/ui/Eingabe1Dlg.h"
#include "sortel/ui/KategorieDlg.h"
#include "sortel/ui/KategorieListBox.h"
#include "sortel/ui/KategorieUeberUnterDlg.h"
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
  // The placeholder only names the category here: a value with separators is no number for a limit.
  const std::vector<std::string> texte{"#soll_losangelessplitt!gg\u00BF[LA<t>XXX<n>|LE_30]\u00BF"};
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
    EXPECT_EQ(GetField(gruppe, '@', 3) + "|" + GetField(gruppe, '@', 4), "LA<t>XXX<n>|LE_30") << wert;
    // Reopened, the cell selects its entry again and shows the cleaned value.
    CKategorieDlg wieder(texte, arten);
    wieder.SetzeEingabe("losangelessplitt", "001", wert, "Los Angeles Splitt");
    wieder.show();
    EXPECT_EQ(wieder.Kategorien()->currentRow(), 1) << wert;
    EXPECT_EQ(wieder.Xxx()->text().toStdString(), GetField(gruppe, '@', 0));
  }
}

// Runs a cell dialog on `wert` like a user: what `eingabe` does, then OK. The message shown, if
// any, in `meldung`; the dialog cancelled after a refusal, so its value is what the cell keeps.
template <typename Dlg>
void Bestaetige(Dlg& dlg, const std::function<void()>& eingabe, QString& meldung) {
  meldung.clear();
  CMeldungsAntwort antwort([&meldung](const Meldung& m) {
    meldung = m.text;
    return QMessageBox::Ok;
  });
  dlg.show();
  eingabe();
  Klicke(dlg.template findChild<QPushButton*>(QStringLiteral("ok")));
  if (dlg.isVisible()) Klicke(dlg.template findChild<QPushButton*>(QStringLiteral("abbrechen")));
}

// Undersize and oversize cells take only what the grading check reads; anything else is refused
// with the forms named, and the cell keeps its value.
TEST_F(AnforderungsgridTest, UeberUnterkornNimmtNurPruefbareAnforderungen) {
  struct Fall {
    const char* getippt;
    const char* gespeichert;  // nullptr: refused
  } const faelle[] = {
      {"0-35", "0-35"},
      {"85-100", "85-100"},
      {"100", "100"},
      {" 90-100 ", "90-100"},
      {"LE_10", "LE_10"},
      {"GE_90", "GE_90"},
      {"EQ_0", "EQ_0"},
      {"0-3,5", "0-3.5"},
      {"LT_2,5", "LT_2.5"},
      {"NURERMITTELN", "NURERMITTELN"},
      {"", ""},
      {"keine Anforderung", "keine Anforderung"},
      {"abc", nullptr},
      {"90", nullptr},
      {"<=10", nullptr},
      {"LE_abc", nullptr},
      {"LX_5", nullptr},
      {"100-85", nullptr},
      {"12a-20", nullptr},
      {"1-2-3", nullptr},
      {"LE_10 %", nullptr},
      {"0-", nullptr},
      // A passing lies from 0 to 100: a limit beyond is a typo that would turn a verdict.
      {"85-999", nullptr},
      {"85-100,1", nullptr},
      {"LE_101", nullptr},
      {"GE_-5", nullptr},
      {"0-100", "0-100"},
  };
  for (const Fall& f : faelle) {
    CComboTextStore texte;
    CEingabe1Dlg dlg(texte, "UEBERKORN_1");
    dlg.SetzeWert("85-99");
    QString meldung;
    Bestaetige(
        dlg,
        [&] {
          dlg.Combo()->lineEdit()->clear();
          QTest::keyClicks(dlg.Combo()->lineEdit(), QString::fromUtf8(f.getippt));
        },
        meldung);
    if (f.gespeichert) {
      EXPECT_EQ(dlg.result(), QDialog::Accepted) << f.getippt;
      EXPECT_EQ(dlg.Wert(), f.gespeichert) << f.getippt;
      EXPECT_TRUE(meldung.isEmpty()) << f.getippt;
    } else {
      EXPECT_EQ(dlg.result(), QDialog::Rejected) << f.getippt;
      EXPECT_EQ(dlg.Wert(), "85-99") << f.getippt;
      EXPECT_TRUE(meldung.contains(QStringLiteral("\"85-100\"")) && meldung.contains(QStringLiteral("\"LE_10\"")))
          << f.getippt << ": " << meldung.toStdString();
    }
  }
  // The application area is free text.
  CComboTextStore texte;
  CAnwBereichDlg bereich(texte);
  QString meldung;
  Bestaetige(
      bereich, [&] { QTest::keyClicks(bereich.Combo()->lineEdit(), QStringLiteral("abc")); }, meldung);
  EXPECT_EQ(bereich.Wert(), "abc");
}

// Pixels of the text colour inside a cell (its frame, grid lines and marks left out).
int TextPixel(const QImage& bild, const QRect& zelle) {
  const QRect innen = zelle.adjusted(4, 4, -4, -4).intersected(bild.rect());
  int dunkel = 0;
  for (int y = innen.top(); y <= innen.bottom(); ++y)
    for (int x = innen.left(); x <= innen.right(); ++x)
      if (qGray(bild.pixel(x, y)) < 80) ++dunkel;
  return dunkel;
}

// A stored undersize or oversize requirement "0|" is none (the grading check leaves it out): its
// cell shows nothing, and its input opens empty; left alone, OK keeps the stored text and the
// cell, never a refusal or a changed value.
TEST_F(AnforderungsgridTest, KeineUnterkornanforderungZeigtNichtsUndBleibt) {
  ASSERT_TRUE(Starte());
  CMaterialDaten material;
  ASSERT_TRUE(material.LeseDatei(materialien() / "#240312091147.material"));
  const auto& v = app()->Daten().vorschriften;
  const auto it = std::find_if(v.begin(), v.end(), [](const VORSCHRIFT& r) { return r.ID == "002"; });
  ASSERT_NE(it, v.end());
  const int i = static_cast<int>(it - v.begin());
  QStringList meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen << m.text;
    return QMessageBox::Ok;
  });
  CMaterialDlg dlg(app()->Daten(), app()->ComboTexte(), material);
  dlg.resize(1500, 940);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  CEditListCtrl* grid = dlg.GeometrieGrid();
  ASSERT_EQ(grid->Zellen()[6][static_cast<std::size_t>(i)], "0|");
  grid->scrollTo(grid->model()->index(6, CSuperListCtrl::kErsteVorschriftSpalte + i));
  const QImage bild = grid->viewport()->grab().toImage();
  EXPECT_EQ(TextPixel(bild, grid->Zellrechteck(6, i)), 0) << "\"Unterkorn bei d\" shows its stored text";
  EXPECT_GT(TextPixel(bild, grid->Zellrechteck(7, i)), 20) << "\"Überkorn bei D\" shows 85-99";

  bool geoeffnet = false;
  BeiDialog<CEingabe1Dlg>(&dlg, [&geoeffnet](CEingabe1Dlg* e) {
    geoeffnet = true;
    EXPECT_EQ(e->Combo()->currentText(), QString());
    Klicke(e->findChild<QPushButton*>(QStringLiteral("ok")));
    EXPECT_FALSE(e->isVisible());
    if (e->isVisible()) Klicke(e->findChild<QPushButton*>(QStringLiteral("abbrechen")));
  });
  KlickeZelle(&dlg, grid, 6, i);
  EXPECT_TRUE(geoeffnet);
  EXPECT_EQ(grid->Zellen()[6][static_cast<std::size_t>(i)], "0|");
  Klicke(dlg.findChild<QPushButton*>(QStringLiteral("ok")));
  EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(material.HoleVorschriftWert("002", "UNTERK_KL_D"), "0|");
}

// A stored cell text is the user's old entry: opened and confirmed without a change it is kept
// as it is, whatever the check of a typed text would say; a change is checked.
TEST_F(AnforderungsgridTest, UeberUnterkornBehaeltUnveraendertGespeichertes) {
  struct Fall {
    const char* gespeichert;
    const char* gezeigt;
  } const faelle[] = {
      {"0|", ""}, {"0|85-99", ""}, {"abc", "abc"}, {"90", "90"}, {"0-35", "0-35"}, {"0-3,5", "0-3,5"},
  };
  for (const Fall& f : faelle) {
    CComboTextStore texte;
    CEingabe1Dlg dlg(texte, "UNTERKORN_2");
    dlg.SetzeWert(f.gespeichert);
    QString meldung;
    QString gezeigt;
    Bestaetige(
        dlg, [&] { gezeigt = dlg.Combo()->currentText(); }, meldung);
    EXPECT_EQ(gezeigt, QString::fromUtf8(f.gezeigt)) << f.gespeichert;
    EXPECT_EQ(dlg.result(), QDialog::Accepted) << f.gespeichert;
    EXPECT_EQ(dlg.Wert(), f.gespeichert);
    EXPECT_TRUE(meldung.isEmpty()) << f.gespeichert << ": " << meldung.toStdString();
  }
  // Changed, the text is checked again.
  CComboTextStore texte;
  CEingabe1Dlg dlg(texte, "UNTERKORN_2");
  dlg.SetzeWert("abc");
  QString meldung;
  Bestaetige(
      dlg, [&] { QTest::keyClicks(dlg.Combo()->lineEdit(), QStringLiteral("d")); }, meldung);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(dlg.Wert(), "abc");
  EXPECT_TRUE(meldung.startsWith(QStringLiteral("\"abcd\" ist keine Anforderung"))) << meldung.toStdString();
}

// The reproduction: "abc" for "Überkorn bei D", OK in the cell and in the material dialog; the
// material file keeps the range it had.
TEST_F(AnforderungsgridTest, UeberkornAbcBleibtAusDerMaterialdatei) {
  ASSERT_TRUE(Starte());
  const std::string id = app()->Daten().vorschriften.at(0).ID;
  std::string vorher;
  QStringList meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen << m.text;
    return QMessageBox::Ok;
  });
  InMaterialdialog(app()->Daten(), app()->ComboTexte(), [&](CMaterialDlg* m) {
    vorher = m->GeometrieGrid()->Zellen()[7][0];
    BeiDialog<CEingabe1Dlg>(m, [](CEingabe1Dlg* e) {
      e->Combo()->lineEdit()->clear();
      QTest::keyClicks(e->Combo()->lineEdit(), QStringLiteral("abc"));
      Klicke(e->findChild<QPushButton*>(QStringLiteral("ok")));
      EXPECT_TRUE(e->isVisible());
      Klicke(e->findChild<QPushButton*>(QStringLiteral("abbrechen")));
    });
    KlickeZelle(m, m->GeometrieGrid(), 7, 0);
    EXPECT_EQ(m->GeometrieGrid()->Zellen()[7][0], vorher);
  });
  ASSERT_FALSE(meldungen.isEmpty());
  EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("\"abc\" ist keine Anforderung"))) << meldungen[0].toStdString();
  const MaterialZeilen materialien = LadeWerkMaterialien(daten(), kDemoWerkId);
  int gefunden = 0;
  for (const auto& material : materialien) {
    if (material->HoleWert("BEZEICHNUNG") != "Edelsplitt") continue;
    ++gefunden;
    EXPECT_EQ(material->HoleVorschriftWert(id, "UEBERK_GR_D"), vorher);
  }
  EXPECT_EQ(gefunden, 1);
}

// A sieve requirement needs an operator and numbers the grading check reads.
TEST_F(AnforderungsgridTest, SiebanforderungNimmtNurZahlen) {
  struct Fall {
    const char* op;
    const char* unten;
    const char* wert;
    const char* gespeichert;  // nullptr: refused
  } const faelle[] = {
      {"-", "10", "30", "1|4||10|SP|30|1|0"},
      {"-", "2,5", "7,5", "1|4||2.5|SP|7.5|1|0"},
      {"<=", "", "30", "1|4|||LE|30|1|0"},
      {">", "", " 5 ", "1|4|||GT|5|1|0"},
      {"-", "abc", "30", nullptr},
      {"-", "30", "10", nullptr},
      {"<=", "", "zwei", nullptr},
      {"<=", "", "", nullptr},
      {" ", "", "30", nullptr},
      {"=", "", "12a", nullptr},
      {"-", "85", "999", nullptr},
      {"<=", "", "100,1", nullptr},
      {"-", "0", "100", "1|4||0|SP|100|1|0"},
  };
  for (const Fall& f : faelle) {
    CAllgSiebanforderungDlg dlg("0.063 2 4 8", true, false);
    dlg.SetzeWert("1|4|||LE|50|1|0");
    QString meldung;
    Bestaetige(
        dlg,
        [&] {
          dlg.Sieb1()->setCurrentIndex(dlg.Sieb1()->findText(QStringLiteral("4")));
          dlg.Operator()->setCurrentIndex(dlg.Operator()->findText(QString::fromLatin1(f.op)));
          dlg.Unten()->setText(QString::fromLatin1(f.unten));
          dlg.WertFeld()->setText(QString::fromLatin1(f.wert));
        },
        meldung);
    if (f.gespeichert) {
      EXPECT_EQ(dlg.Wert(), f.gespeichert) << f.op << f.unten << f.wert << meldung.toStdString();
    } else {
      EXPECT_EQ(dlg.Wert(), "1|4|||LE|50|1|0") << f.op << f.unten << f.wert;
      EXPECT_FALSE(meldung.isEmpty());
    }
  }
  // "keine Anforderung" takes whatever stands in the covered fields.
  CAllgSiebanforderungDlg keine("0.063 2 4 8", false, false);
  QString meldung;
  Bestaetige(
      keine,
      [&] {
        keine.WertFeld()->setText(QStringLiteral("abc"));
        keine.Keine()->setChecked(true);
      },
      meldung);
  EXPECT_EQ(keine.result(), QDialog::Accepted) << meldung.toStdString();
}

// A placeholder that lands in the limit must be a number; one that only names the category is free.
TEST_F(AnforderungsgridTest, PlatzhalterImGrenzwertNurAlsZahl) {
  const std::vector<std::string> texte{
      "#soll_losangelessplitt!gg\u00BF[LA<t>XXX<n>|LE_XXX]\u00BF",
      "#soll_fuellerhohlraum\u00BF[V<t>XXX/YYY<n>|XXX-YYY]\u00BF",
      "#soll_bruchflaechigkeit!gg\u00BF[C<t>XXX/YYY<n>|-|GE_XXX|LE_YYY]\u00BF",
      "#soll_psv!gg\u00BF[PSV<t>XXX<n>|GE_XXX]\u00BF",
  };
  struct Fall {
    const char* schluessel;
    const char* xxx;
    const char* yyy;
    const char* bedingung;  // field 3 stored; nullptr: refused
    const char* grund = "Zahlen";
  } const faelle[] = {
      {"losangelessplitt", "25", "", "LE_25"},
      {"losangelessplitt", "2,5", "", "LE_2,5"},
      {"losangelessplitt", "abc", "", nullptr},
      {"losangelessplitt", "25a", "", nullptr},
      {"fuellerhohlraum", "28", "45", "28-45"},
      {"fuellerhohlraum", "45", "28", nullptr},
      {"fuellerhohlraum", "x", "45", nullptr},
      {"bruchflaechigkeit", "90", "1", "- GE_90 LE_1"},
      {"bruchflaechigkeit", "neunzig", "1", nullptr},
      // A limit no value of the test reaches: a share above 100, a polished-stone value off its scale.
      {"losangelessplitt", "250", "", nullptr, "0 bis 100"},
      {"fuellerhohlraum", "28", "145", nullptr, "0 bis 100"},
      {"bruchflaechigkeit", "90", "101", nullptr, "0 bis 100"},
      {"psv", "550", "", nullptr, "0 bis 100"},
      {"psv", "56", "", "GE_56"},
  };
  const std::map<std::string, std::string> arten = Gesteinsarten();
  for (const Fall& f : faelle) {
    CKategorieDlg dlg(texte, arten);
    dlg.SetzeEingabe(f.schluessel, "001", "", "Test");
    QString meldung;
    Bestaetige(
        dlg,
        [&] {
          ASSERT_EQ(dlg.Kategorien()->count(), f.schluessel == std::string("bruchflaechigkeit") ? 3 : 2);
          dlg.Kategorien()->setCurrentRow(dlg.Kategorien()->count() - 1);
          QTest::keyClicks(dlg.Xxx(), QString::fromLatin1(f.xxx));
          if (dlg.Yyy()->isEnabled()) QTest::keyClicks(dlg.Yyy(), QString::fromLatin1(f.yyy));
        },
        meldung);
    if (f.bedingung) {
      EXPECT_EQ(GetField(dlg.Wert(), '|', 3), f.bedingung) << f.xxx << " " << meldung.toStdString();
    } else {
      EXPECT_EQ(dlg.Wert(), "") << f.xxx;
      EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.grund))) << f.xxx << " " << meldung.toStdString();
    }
  }
}

// The other cell dialogs with a check or a list: a stored value the user opens and confirms
// without a change stays exactly as stored, even one the check would refuse or the lists no
// longer offer; what the user changes is checked.
TEST_F(AnforderungsgridTest, ZelldialogeBehaltenUnveraendertGespeichertes) {
  ASSERT_TRUE(Starte());
  QString meldung;
  struct Sieb {
    const char* gespeichert;
    bool immerGeoSeite;
    const char* erwartet;
  } const siebe[] = {
      {"1|7|||LE|30|0|1", false, "1|7|||LE|30|0|1"},    // sieve no longer in the tower
      {"1|4||||30|0|1", false, "1|4||||30|0|1"},        // no operator
      {"1|4|||LE|abc|0|1", false, "1|4|||LE|abc|0|1"},  // no number
      {"1|7|||LE|30|0|1", true, "1|7|||LE|30|1|1"},     // the geometric page is fixed on for the row
  };
  for (const Sieb& f : siebe) {
    CAllgSiebanforderungDlg dlg("2 4 8 16", f.immerGeoSeite, false);
    dlg.SetzeWert(f.gespeichert);
    Bestaetige(
        dlg, [] {}, meldung);
    EXPECT_EQ(dlg.result(), QDialog::Accepted) << f.gespeichert;
    EXPECT_EQ(dlg.Wert(), f.erwartet);
    EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
  }
  {
    // Only a print flag changed: the requirement stays, the flag is taken.
    CAllgSiebanforderungDlg dlg("2 4 8 16", false, false);
    dlg.SetzeWert("1|7|||LE|30|0|1");
    Bestaetige(
        dlg, [&] { dlg.Grafik()->setChecked(false); }, meldung);
    EXPECT_EQ(dlg.Wert(), "1|7|||LE|30|0|0");
    // A changed value is checked, and the missing sieve is named.
    CAllgSiebanforderungDlg geaendert("2 4 8 16", false, false);
    geaendert.SetzeWert("1|7|||LE|30|0|1");
    Bestaetige(
        geaendert, [&] { geaendert.WertFeld()->setText(QStringLiteral("35")); }, meldung);
    EXPECT_EQ(geaendert.result(), QDialog::Rejected);
    EXPECT_EQ(meldung, QStringLiteral("Bitte noch Sieb auswählen!"));
  }

  const std::vector<std::string> texte{"#soll_losangelessplitt!gg\u00BF[LA<t>XXX<n>|LE_XXX]\u00BF"};
  const std::string alt = "gg|0|LA<t>3O<n>|LE_3O||[3O@@@LA<t>XXX<n>@LE_XXX]";
  const std::map<std::string, std::string> arten = Gesteinsarten();
  for (const bool aendern : {false, true}) {
    CKategorieDlg dlg(texte, arten);
    dlg.SetzeEingabe("losangelessplitt", "001", alt, "Los Angeles Splitt");
    Bestaetige(
        dlg,
        [&] {
          if (aendern) QTest::keyClicks(dlg.Xxx(), QStringLiteral("0"));
        },
        meldung);
    EXPECT_EQ(dlg.Wert(), alt) << aendern;
    EXPECT_EQ(dlg.result(), aendern ? QDialog::Rejected : QDialog::Accepted);
    EXPECT_EQ(meldung.isEmpty(), !aendern) << meldung.toStdString();
  }

  struct Liste {
    bool zwischensieb;
    const char* gespeichert;
  } const listen[] = {{false, "G<t>X<n>85/5|85/5"}, {true, "G<t>99/1<n>"}};
  for (const Liste& f : listen) {
    std::unique_ptr<CKategorieUeberUnterDlg> dlg;
    if (f.zwischensieb)
      dlg = std::make_unique<CZwSiebeKategorieDlg>(systemDaten());
    else
      dlg = std::make_unique<CKategorieUeberUnterDlg>(systemDaten());
    dlg->SetzeWert(f.gespeichert);
    Bestaetige(
        *dlg, [] {}, meldung);
    EXPECT_EQ(dlg->result(), QDialog::Accepted) << f.gespeichert;
    EXPECT_EQ(dlg->Wert(), f.gespeichert);
  }
}

// The composition cell: a stored value the picker does not list (a type of an older version, a
// value written by hand) or any stored value opened and confirmed without a change stays in the
// material file byte for byte; a type the user picks is stored.
TEST_F(AnforderungsgridTest, ZusammensetzungUnberuehrtBleibtInDerMaterialdatei) {
  ASSERT_TRUE(Starte());
  const std::filesystem::path datei = materialien() / "#240312090512.material";  // Edelsplitt
  std::string original;
  ASSERT_TRUE(ReadFileBytes(datei, original));
  const std::string anker = "UEBERK_GR_D=90-99\r\n";  // in the block of regulation 001
  ASSERT_NE(original.find(anker), std::string::npos);
  const auto& v = app()->Daten().vorschriften;
  const auto it = std::find_if(v.begin(), v.end(), [](const VORSCHRIFT& r) { return r.ID == "001"; });
  ASSERT_NE(it, v.end());
  const int spalte = static_cast<int>(it - v.begin());
  const std::string ars = "{||ARS_2016_06|ARS_2016_06}{}{}{}{}{}{}{}{|0|Rg<t>2-<n>|LE_2||[@@@Rg<t>2-<n>@LE_2]}";
  struct Fall {
    std::string gespeichert;
    int gewaehlt;  // the type the user picks; -1: the picker is left alone
    std::string erwartet;
  } const faelle[] = {
      {"||DIN_EN_12620|DIN_EN_12620", -1, "||DIN_EN_12620|DIN_EN_12620"},
      {"Tabelle B.1 (alt)", -1, "Tabelle B.1 (alt)"},
      {ars, -1, ars},
      {"||HMVA|HMVA", -1, "||HMVA|HMVA"},
      {"||DIN_EN_12620|DIN_EN_12620", 2, "||HMVA|HMVA"},
  };
  for (const Fall& f : faelle) {
    std::string bytes = original;
    bytes.insert(bytes.find(anker), "STOFFL_ZUSAMMENSETZUNG=" + f.gespeichert + "\r\n");
    ASSERT_TRUE(WriteFileAtomic(datei, bytes));
    // Saved once without opening the cell: the file as the program writes it.
    InMaterialdialog(app()->Daten(), app()->ComboTexte(), [](CMaterialDlg*) {});
    std::string vorher;
    ASSERT_TRUE(ReadFileBytes(datei, vorher));
    ASSERT_NE(vorher.find("STOFFL_ZUSAMMENSETZUNG=" + f.gespeichert + "\r\n"), std::string::npos) << f.gespeichert;

    bool geoeffnet = false;
    InMaterialdialog(app()->Daten(), app()->ComboTexte(), [&](CMaterialDlg* m) {
      BeiDialog<CComboauswahlDlg>(m, [&](CComboauswahlDlg* c) {
        geoeffnet = true;
        if (f.gewaehlt >= 0) c->Typ()->setCurrentIndex(f.gewaehlt);
        Klicke(c->findChild<QPushButton*>(QStringLiteral("ok")));
      });
      KlickeZelle(m, m->GeometrieGrid(), 42, spalte);
    });
    EXPECT_TRUE(geoeffnet) << f.gespeichert;
    CMaterialDaten material;
    ASSERT_TRUE(material.LeseDatei(datei));
    EXPECT_EQ(material.HoleVorschriftWert("001", "STOFFL_ZUSAMMENSETZUNG"), f.erwartet) << f.gespeichert;
    if (f.gewaehlt < 0) {
      std::string nachher;
      ASSERT_TRUE(ReadFileBytes(datei, nachher));
      EXPECT_EQ(nachher, vorher) << f.gespeichert;
    }
  }
}

}  // namespace
}  // namespace kalmora
