#include "werk/stammdaten/ui/AuftraggeberDlg.h"

#include <QPushButton>
#include <QTest>

#include "werk/stammdaten/ui/AuftraggeberadressenListCtrl.h"
#include "werk/stammdaten/ui/StammdatenTestUmgebung.h"

namespace kalmora {

namespace {

using namespace stammtest;

class AuftraggeberDlgTest : public StammdatenTestUmgebung {
 protected:
  // The column `spalte` of every row, top to bottom.
  static QStringList Spalte(const CAuftraggeberDlg& dlg, int spalte) {
    QStringList texte;
    for (int i = 0; i < dlg.Liste()->topLevelItemCount(); ++i) texte << dlg.Liste()->topLevelItem(i)->text(spalte);
    return texte;
  }
  void Zeige(CAuftraggeberDlg& dlg) {
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  }
};

TEST_F(AuftraggeberDlgTest, ListsTheDemoAddressesByNumberAsText) {
  CAuftraggeberDlg dlg(*sitzung);
  Zeige(dlg);
  EXPECT_TRUE(dlg.DateiGelesen());
  EXPECT_EQ(Spalte(dlg, 0), (QStringList{"1", "12", "2", "5", "7"}));
  EXPECT_EQ(Spalte(dlg, 1)[2], QString::fromUtf8("Tiefbau Müller GmbH, Niederlassung Wetzlar"));
  EXPECT_EQ(Spalte(dlg, 4)[0], QString::fromUtf8("Gießen"));
  EXPECT_TRUE(dlg.Liste()->isColumnHidden(2));
  EXPECT_TRUE(dlg.Liste()->isColumnHidden(5));
  Screenshot(&dlg, "auftraggeber_dlg.png");
}

TEST_F(AuftraggeberDlgTest, ChoosingARowReturnsItsRecordWithStoredLineBreaks) {
  CAuftraggeberDlg dlg(*sitzung);
  Zeige(dlg);
  Klicke(dlg.AuswaehlenButton());
  EXPECT_TRUE(dlg.isVisible()) << "OK without a selected row leaves the dialog open";
  EXPECT_EQ(dlg.result(), 0);

  CAuftraggeberadressenListCtrl* liste = dlg.Liste();
  const QRect zeile = liste->visualItemRect(liste->topLevelItem(2));
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, zeile.center());
  Klicke(dlg.AuswaehlenButton());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Ergebnis().adresse,
            "2|Tiefbau Müller GmbH{{CR}}Niederlassung Wetzlar|Postfach 1204|35573|Wetzlar|"
            "202304031545C");
}

TEST_F(AuftraggeberDlgTest, ColumnClicksSortAndTheDirectionIsKeptForTheRun) {
  {
    CAuftraggeberDlg dlg(*sitzung);
    Zeige(dlg);
    QHeaderView* kopf = dlg.Liste()->header();
    KlickeSpalte(kopf, 4);
    EXPECT_EQ(Spalte(dlg, 4),
              (QStringList{"Dillenburg", QString::fromUtf8("Gießen"), "Hohenfels", "Wetzlar", "Wetzlar"}));
    KlickeSpalte(kopf, 4);
    EXPECT_EQ(Spalte(dlg, 4),
              (QStringList{"Wetzlar", "Wetzlar", "Hohenfels", QString::fromUtf8("Gießen"), "Dillenburg"}));
    KlickeSpalte(kopf, 3);
    EXPECT_EQ(Spalte(dlg, 3), (QStringList{"35394", "35573", "35576", "35683", "35789"}));
    dlg.reject();
  }
  CAuftraggeberDlg wieder(*sitzung);
  Zeige(wieder);
  EXPECT_EQ(Spalte(wieder, 0), (QStringList{"1", "12", "2", "5", "7"})) << "reopened by number";
  KlickeSpalte(wieder.Liste()->header(), 3);
  EXPECT_EQ(Spalte(wieder, 3), (QStringList{"35789", "35683", "35576", "35573", "35394"}))
      << "the column clicked last switches its direction";
}

TEST_F(AuftraggeberDlgTest, SortKeepsTheSelectedRecord) {
  CAuftraggeberDlg dlg(*sitzung);
  Zeige(dlg);
  dlg.Liste()->setCurrentItem(dlg.Liste()->topLevelItem(0));
  KlickeSpalte(dlg.Liste()->header(), 4);
  Klicke(dlg.AuswaehlenButton());
  EXPECT_EQ(dlg.Ergebnis().adresse.substr(0, 2), "1|");
}

TEST_F(AuftraggeberDlgTest, MissingAddressFileGivesAnEmptyList) {
  fs::remove(daten() / "#daten" / "#auftraggeberadressen");
  CAuftraggeberDlg dlg(*sitzung);
  Zeige(dlg);
  EXPECT_FALSE(dlg.DateiGelesen());
  EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 0);
  EXPECT_TRUE(meldungen.empty());
}

}  // namespace

}  // namespace kalmora
