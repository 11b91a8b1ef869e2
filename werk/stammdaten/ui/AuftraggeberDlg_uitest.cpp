/*
 * Drives the client picker on the demo data folder of the test environment and checks what it
 * lists, what it returns and what it reports. Some tests rewrite or remove the address file first
 * to cover a cut file, lines that do not fit an address, and a missing file. The list is read
 * through the Spalte helper only after Zeige has shown the dialog. Messages and header clicks go
 * through the environment's meldungen, Klicke and KlickeSpalte.
 */
#include "werk/stammdaten/ui/AuftraggeberDlg.h"

#include <QPushButton>
#include <QTest>

#include "common/TextFile.h"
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
    // The tests read the rows only after the window is exposed, because the list is filled when
    // the dialog opens.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  }
};

TEST_F(AuftraggeberDlgTest, ListsTheDemoAddressesByNumberAsText) {
  CAuftraggeberDlg dlg(*sitzung);
  Zeige(dlg);
  EXPECT_TRUE(dlg.DateiGelesen());
  // The numbers are ordered as text, so 12 comes before 2.
  EXPECT_EQ(Spalte(dlg, 0), (QStringList{"1", "12", "2", "5", "7"}));
  // Row 2 is client 2, whose stored name holds "{{CR}}"; the list shows that line break as ", ".
  EXPECT_EQ(Spalte(dlg, 1)[2], QString::fromUtf8("Tiefbau Müller GmbH, Niederlassung Wetzlar"));
  EXPECT_EQ(Spalte(dlg, 4)[0], QString::fromUtf8("Gießen"));
  // Street and time stamp are hidden because their widths in the list control are 0.
  EXPECT_TRUE(dlg.Liste()->isColumnHidden(2));
  EXPECT_TRUE(dlg.Liste()->isColumnHidden(5));
  Screenshot(&dlg, "auftraggeber_dlg.png");
}

// The demo's address file cut inside client 7: the picker names the file and what is wrong with it
// instead of offering clients 1, 2 and 5 as if they were all; the file stays as it is.
TEST_F(AuftraggeberDlgTest, ACutAddressFileIsNamedWhenThePickerOpens) {
  const fs::path datei = daten() / "#daten/#auftraggeberadressen";
  std::string ganz;
  ASSERT_TRUE(ReadFileBytes(datei, ganz));
  // Everything from "Fachdienst" onward is dropped, which leaves client 7's line without its end
  // and drops client 12 entirely.
  const std::string bytes = ganz.substr(0, ganz.find("Fachdienst"));
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  CAuftraggeberDlg dlg(*sitzung);
  Zeige(dlg);
  ASSERT_EQ(meldungen.size(), 1u);
  const std::string text = meldungen[0].text.toStdString();
  EXPECT_NE(text.find("#auftraggeberadressen\" ist unvollständig"), std::string::npos) << text;
  EXPECT_NE(text.find("die übrigen fehlen in der Auswahl"), std::string::npos) << text;
  // The torn line of client 7 shows as it stands, and cannot be chosen.
  EXPECT_EQ(Spalte(dlg, 0), (QStringList{"1", "2", "5", "7"}));
  // Column 1 of an unfitting row holds the raw line, bracket included.
  EXPECT_EQ(Spalte(dlg, 1)[3], QStringLiteral("[7|Lahn-Dill-Kreis{{CR}}"));
  dlg.Liste()->setCurrentItem(dlg.Liste()->topLevelItem(3));
  Klicke(dlg.AuswaehlenButton());
  EXPECT_TRUE(dlg.isVisible());
  // The second message is the information that this row cannot be chosen; the dialog stays open.
  EXPECT_EQ(meldungen.size(), 2u);
  dlg.reject();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(datei, nachher));
  // The dialog only reads the file, so its bytes are still the cut ones.
  EXPECT_EQ(nachher, bytes);
}

// Lines an older address book wrote with a typed "|" or "]" are named, listed as they stand after
// the addresses (also after a sort), and cannot be chosen: nothing misread reaches the plant.
TEST_F(AuftraggeberDlgTest, OlderLinesWithTypedSeparatorsAreNamedShownAsTheyStandAndNotChosen) {
  const fs::path datei = daten() / "#daten/#auftraggeberadressen";
  // Client 3 and client 6 have a "]" inside a field, and client 4 has seven fields instead of six,
  // so three lines do not fit.
  ASSERT_TRUE(WriteTextFile(datei,
                            "START\n[1|Beton AG|Ring 1|11111|Adorf|202401010000N]\n"
                            "[3]x|Name Drei Klammer|Weg 3|33333|Dreistadt|202612160545C]\n"
                            "[4|4b|Name Vier Strich|Weg 4|44444|Vierstadt|202612160545C]\n"
                            "[6|Name Sechs]Klammer|Weg 6|66666|Sechsstadt|202612160545C]\nSTOPP\n"));
  CAuftraggeberDlg dlg(*sitzung);
  Zeige(dlg);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("passen 3 Zeilen nicht in die sechs Felder")))
      << meldungen[0].text.toStdString();
  const QStringList alsStehen = {"Beton AG", "[3]x|Name Drei Klammer|Weg 3|33333|Dreistadt|202612160545C]",
                                 "[4|4b|Name Vier Strich|Weg 4|44444|Vierstadt|202612160545C]",
                                 "[6|Name Sechs]Klammer|Weg 6|66666|Sechsstadt|202612160545C]"};
  // Unfitting rows still show the number at the start of their line in column 0.
  EXPECT_EQ(Spalte(dlg, 0), (QStringList{"1", "3", "4", "6"}));
  EXPECT_EQ(Spalte(dlg, 1), alsStehen);
  // Unfitting rows fill only columns 0 and 1, so their postcode is empty.
  EXPECT_EQ(Spalte(dlg, 3), (QStringList{"11111", "", "", ""}));
  KlickeSpalte(dlg.Liste()->header(), 1);
  // The two clicks sort by name ascending and then descending; the unfitting rows keep their order
  // at the end both times.
  KlickeSpalte(dlg.Liste()->header(), 1);
  EXPECT_EQ(Spalte(dlg, 1), alsStehen);
  // Row 2 is client 4's unfitting line.
  dlg.Liste()->setCurrentItem(dlg.Liste()->topLevelItem(2));
  Klicke(dlg.AuswaehlenButton());
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_EQ(meldungen.size(), 2u);
  EXPECT_TRUE(meldungen[1].text.contains(QStringLiteral("kann nicht ausgewählt werden")))
      << meldungen[1].text.toStdString();
  dlg.Liste()->setCurrentItem(dlg.Liste()->topLevelItem(0));
  Klicke(dlg.AuswaehlenButton());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // The only fitting row comes back without its surrounding "[" and "]".
  EXPECT_EQ(dlg.Ergebnis().adresse, "1|Beton AG|Ring 1|11111|Adorf|202401010000N");
}

TEST_F(AuftraggeberDlgTest, ChoosingARowReturnsItsRecordWithStoredLineBreaks) {
  CAuftraggeberDlg dlg(*sitzung);
  Zeige(dlg);
  Klicke(dlg.AuswaehlenButton());
  EXPECT_TRUE(dlg.isVisible()) << "OK without a selected row leaves the dialog open";
  // result() stays 0 because the dialog was neither accepted nor closed.
  EXPECT_EQ(dlg.result(), 0);

  CAuftraggeberadressenListCtrl* liste = dlg.Liste();
  const QRect zeile = liste->visualItemRect(liste->topLevelItem(2));
  // This is a real mouse click on the middle of row 2, which is client 2 because of the text order
  // 1, 12, 2.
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
    // The first click on the town column sorts ascending, the second descending, and a click on a
    // new column (postcode) starts ascending again.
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
  // The sort state lives in sitzung, but the picker always opens sorted by number.
  EXPECT_EQ(Spalte(wieder, 0), (QStringList{"1", "12", "2", "5", "7"})) << "reopened by number";
  KlickeSpalte(wieder.Liste()->header(), 3);
  // Postcode was the last column clicked and was ascending, so the first click in the new dialog
  // makes it descending.
  EXPECT_EQ(Spalte(wieder, 3), (QStringList{"35789", "35683", "35576", "35573", "35394"}))
      << "the column clicked last switches its direction";
}

TEST_F(AuftraggeberDlgTest, SortKeepsTheSelectedRecord) {
  CAuftraggeberDlg dlg(*sitzung);
  Zeige(dlg);
  dlg.Liste()->setCurrentItem(dlg.Liste()->topLevelItem(0));
  KlickeSpalte(dlg.Liste()->header(), 4);
  Klicke(dlg.AuswaehlenButton());
  // Client 1 is in Gießen and moves to row 1 when sorted by town, yet the selection follows its
  // record.
  EXPECT_EQ(dlg.Ergebnis().adresse.substr(0, 2), "1|");
}

TEST_F(AuftraggeberDlgTest, MissingAddressFileGivesAnEmptyList) {
  fs::remove(daten() / "#daten" / "#auftraggeberadressen");
  CAuftraggeberDlg dlg(*sitzung);
  Zeige(dlg);
  EXPECT_FALSE(dlg.DateiGelesen());
  EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 0);
  // A missing file gives an empty list with no message; DateiGelesen reports it instead.
  EXPECT_TRUE(meldungen.empty());
}

}  // namespace

}  // namespace kalmora
