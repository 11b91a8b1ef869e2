// The master-data page with its editors, driven as a user: fields typed, OK pressed, the plant
// file read back from the disk.
#include "werk/stammdaten/ui/PP_0.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "common/ListFile.h"
#include "common/ui/FileComboBox.h"
#include "common/ui/RecentComboBox.h"
#include "common/ui/TexteingabeWaechter.h"
#include "testing/FailingWriter.h"
#include "werk/stammdaten/ui/AenderDlg.h"
#include "werk/stammdaten/ui/AuftraggeberDlg.h"
#include "werk/stammdaten/ui/PSVNeuDlg.h"
#include "werk/stammdaten/ui/ProdGangDlg.h"
#include "werk/stammdaten/ui/PsvDlg.h"
#include "werk/stammdaten/ui/RCAnlageDlg.h"
#include "werk/stammdaten/ui/SchlagDlg.h"
#include "werk/stammdaten/ui/SchlagNeuDlg.h"
#include "werk/stammdaten/ui/StammdatenTestUmgebung.h"
#include "werk/stammdaten/ui/TexteDlg.h"
#include "werk/stammdaten/ui/VerteilerDlg.h"
#include "werk/stammdaten/ui/WerksadresseDlg.h"

namespace kalmora {

namespace {

using namespace stammtest;

// Clears the field by selecting all and pressing Delete, then types text key by key. A combo box
// is typed into through its line edit.
void Tippe(QWidget* feld, const QString& text) {
  if (auto* e = qobject_cast<QLineEdit*>(feld)) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
  } else if (auto* t = qobject_cast<QPlainTextEdit*>(feld)) {
    t->selectAll();
    QTest::keyClick(t, Qt::Key_Delete);
  } else if (auto* c = qobject_cast<QComboBox*>(feld)) {
    c->lineEdit()->selectAll();
    QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
    feld = c->lineEdit();
  }
  // Keys reach a field of the active window only; on a loaded machine a dialog may still be on
  // its way there.
  feld->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(feld->window()));
  feld->setFocus();
  // The test library types ASCII only; other characters arrive as an input method would send them.
  for (const QChar c : text) {
    if (c == QLatin1Char('\n')) {
      // A line break is sent as the Return key.
      QTest::keyClick(feld, Qt::Key_Return);
    } else if (c.unicode() < 128) {
      QTest::keyClicks(feld, QString(c));
    } else if (auto* e = qobject_cast<QLineEdit*>(feld)) {
      // Characters outside ASCII are inserted directly into line edits and plain text edits; other
      // widgets get no such character.
      e->insert(QString(c));
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(feld)) {
      t->insertPlainText(QString(c));
    }
  }
}

QPushButton* Knopf(QWidget* fenster, const char* name) {
  // This searches recursively, unlike CPP_0::Button, so it also finds a dialog's own buttons. A
  // missing button fails the test but still returns nullptr.
  auto* knopf = fenster->findChild<QPushButton*>(QString::fromLatin1(name));
  EXPECT_NE(knopf, nullptr) << name;
  return knopf;
}

class PP0Test : public StammdatenTestUmgebung {
 protected:
  void SetUp() override {
    StammdatenTestUmgebung::SetUp();
    seite = std::make_unique<CPP_0>(*sitzung);
    seite->resize(900, 650);
    // The constructor leaves the fields empty, so the page is filled before it is shown.
    seite->Aktualisiere();
    seite->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(seite.get()));
  }
  QString Anzeige(int i) const { return CPP_0::AnzeigeText(seite->Anzeigen()[i]); }
  // Removes the plant file, so a test sees whether an action wrote it.
  void EntferneWerkDatei() { ASSERT_TRUE(fs::remove(werkDatei())); }

  // The page holds the session by reference, so it must be destroyed before the session is
  // replaced.
  std::unique_ptr<CPP_0> seite;
};

TEST_F(PP0Test, ShowsTheDemoPlantAndHidesTheOldButtons) {
  EXPECT_EQ(Anzeige(0), "Steinbruch Hohenfels");
  EXPECT_EQ(Anzeige(11), "Nein");
  EXPECT_EQ(Anzeige(13), "Ja");
  // The client record of the demo plant is shown as number, name, postcode and town.
  EXPECT_EQ(Anzeige(14), "Nr.: 5, Hohenfelser Hartsteinwerke GmbH, 35789 Hohenfels");
  for (const char* name : {"aendern", "auftraggeber", "werksadresse", "materialdefinitionen", "texte", "verteiler"})
    EXPECT_TRUE(Knopf(seite.get(), name)->isVisible()) << name;
  for (const char* name : {"prodgang", "rcanlage", "psv", "schlag", "rcproduktion"})
    EXPECT_FALSE(Knopf(seite.get(), name)->isVisible()) << name;
  // The hidden prodgang button is also disabled.
  EXPECT_FALSE(Knopf(seite.get(), "prodgang")->isEnabled());
  Screenshot(seite.get(), "stammdaten_seite.png");
}

TEST_F(PP0Test, ChangeDialogWritesItsKeysAndRecyclingPlantControlsTheEnvironmentalBasis) {
  sitzung->WerkDaten().Werte().erase("BOOL_NOTPGESTEIN");
  seite->Aktualisiere();
  // A missing BOOL_NOTPGESTEIN counts as set.
  EXPECT_EQ(Anzeige(13), "Ja") << "a missing flag shows Ja";

  // BeiDialog sets up what to do once the dialog opens; the click on the page button below opens
  // it and returns after the dialog closes.
  BeiDialog<CAenderDlg>(seite.get(), [](CAenderDlg* dlg) {
    EXPECT_TRUE(dlg->TpGesteinBox()->isChecked());
    // The environmental field shows only while RC-Werk is Ja.
    EXPECT_FALSE(dlg->UmweltEdit()->isVisible());
    Tippe(dlg->Edit("name"), QString::fromUtf8("Steinbruch Hohenfels Süd"));
    Tippe(dlg->PetrogrTypCombo(), QStringLiteral("Basalt"));
    dlg->RcWerkCombo()->setCurrentIndex(1);
    EXPECT_TRUE(dlg->UmweltEdit()->isVisible());
    EXPECT_TRUE(dlg->UmweltLabel()->isVisible());
    Tippe(dlg->UmweltEdit(), QStringLiteral("LAGA M 20\nTR Boden\n\n"));
    Screenshot(dlg, "stammdaten_aendern.png");
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite.get(), "aendern"));
  kalmora::KeyValueMap datei = WerkAufPlatte();
  EXPECT_EQ(datei["NAME"], "Steinbruch Hohenfels Süd");
  EXPECT_EQ(datei["PETROGR_TYP"], "Basalt");
  EXPECT_EQ(datei["BOOL_RCWERK"], "1");
  EXPECT_EQ(datei["BOOL_NOTPGESTEIN"], "1");
  // A line break is stored as "{{CR}}", and the trailing empty lines are dropped.
  EXPECT_EQ(datei["UMWELTVERTRAEGLICHKEIT_NACH"], "LAGA M 20{{CR}}TR Boden");
  EXPECT_EQ(datei["HANDELSNAME"], "Hohenfelser Diabas") << "untouched fields keep their value";
  EXPECT_EQ(Anzeige(0), QString::fromUtf8("Steinbruch Hohenfels Süd"));
  // The page shows the stored "{{CR}}" as a real line break.
  EXPECT_EQ(Anzeige(12), QStringLiteral("LAGA M 20\nTR Boden"));
  // A text typed into the combo box is remembered in the session's ComboTexte.
  EXPECT_NE(sitzung->ComboTexte().Get("PETROGR_TYP").find("Basalt"), std::string::npos) << "remembered";

  BeiDialog<CAenderDlg>(seite.get(), [](CAenderDlg* dlg) {
    EXPECT_EQ(dlg->PetrogrTypCombo()->currentText(), "Basalt");
    dlg->RcWerkCombo()->setCurrentIndex(0);
    EXPECT_FALSE(dlg->UmweltEdit()->isVisible());
    dlg->TpGesteinBox()->setChecked(false);
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite.get(), "aendern"));
  datei = WerkAufPlatte();
  // Setting RC-Werk to Nein removes the environmental key instead of leaving it empty.
  EXPECT_EQ(datei.count("UMWELTVERTRAEGLICHKEIT_NACH"), 0u) << "RC-Werk Nein removes the key from the file";
  EXPECT_EQ(datei["BOOL_RCWERK"], "0");
  EXPECT_EQ(datei["BOOL_NOTPGESTEIN"], "0");
  EXPECT_EQ(Anzeige(13), "Nein");
}

// Names typed with blanks at either end are stored as typed, and the plant opened again shows
// them as typed on its page and in the change dialog.
TEST_F(PP0Test, TextsTypedWithBlanksAreKeptWhenThePlantIsOpenedAgain) {
  const QString name = QString::fromUtf8("Steinbruch Süd ");
  const QString handelsname = QStringLiteral("  Diabas 0/2 ");
  BeiDialog<CAenderDlg>(seite.get(), [&](CAenderDlg* dlg) {
    Tippe(dlg->Edit("name"), name);
    Tippe(dlg->Edit("handelsname"), handelsname);
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite.get(), "aendern"));
  // The name is stored with its trailing blank, right before the line end.
  EXPECT_NE(Bytes().find("\r\nNAME=Steinbruch S\xFC"
                         "d \r\n"),
            std::string::npos)
      << Bytes();

  seite.reset();
  // A fresh session opened from the file on disk, so the values come from the file rather than
  // from memory.
  sitzung = std::make_unique<CWerkSitzung>(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
  std::string meldung;
  ASSERT_TRUE(sitzung->OeffneWerk(werkDatei(), meldung)) << meldung;
  seite = std::make_unique<CPP_0>(*sitzung);
  seite->Aktualisiere();
  seite->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(seite.get()));
  EXPECT_EQ(Anzeige(0), name);
  // Shows that the handler really ran; otherwise the checks inside it could be skipped without a
  // failure.
  bool gesehen = false;
  BeiDialog<CAenderDlg>(seite.get(), [&](CAenderDlg* dlg) {
    gesehen = true;
    EXPECT_EQ(dlg->Edit("name")->text(), name);
    EXPECT_EQ(dlg->Edit("handelsname")->text(), handelsname);
    Klicke(Knopf(dlg, "abbrechen"));
  });
  Klicke(Knopf(seite.get(), "aendern"));
  EXPECT_TRUE(gesehen);
}

// A paste with a character the plant file cannot hold is refused whole: the multi-line field
// keeps its lines, and OK stores them as they were.
TEST_F(PP0Test, EnvironmentalBasisRefusesAForeignPasteWhole) {
  InstalliereTexteingabeWaechter();  // as the workbook's application does
  sitzung->WerkDaten().Werte()["BOOL_RCWERK"] = "1";
  sitzung->WerkDaten().Werte()["UMWELTVERTRAEGLICHKEIT_NACH"] = "LAGA M 20{{CR}}Zeile A";
  BeiDialog<CAenderDlg>(seite.get(), [](CAenderDlg* dlg) {
    // The pasted text holds a character the plant file cannot take, so the whole paste is refused.
    uitest::FuegeEin(dlg->UmweltEdit(), QString::fromUtf8("Zeile B → C"));
    QApplication::processEvents();
    EXPECT_EQ(dlg->UmweltEdit()->toPlainText(), QStringLiteral("LAGA M 20\nZeile A"));
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite.get(), "aendern"));
  ASSERT_EQ(meldungen.size(), 1u);
  // The warning quotes the refused character.
  EXPECT_TRUE(meldungen[0].text.contains(QString::fromUtf8("„→“"))) << meldungen[0].text.toStdString();
  EXPECT_EQ(WerkAufPlatte()["UMWELTVERTRAEGLICHKEIT_NACH"], "LAGA M 20{{CR}}Zeile A");
  EXPECT_EQ(Anzeige(12), QStringLiteral("LAGA M 20\nZeile A"));
}

// Client and plant address show what is stored, without the separators of empty fields: a new
// plant shows nothing at all.
TEST_F(PP0Test, ClientAndPlantAddressShowNoSeparatorsOfEmptyFields) {
  // Each case gives the stored client and plant address and the expected display. The separators
  // of empty fields are dropped, and fields of blanks only count as empty. Postcode and town are
  // joined by a blank, the other fields by ", ". The sixth field ("x") never shows, and "{{CR}}"
  // shows as ", ", e.g. "|Kies AG{{CR}}Werk 2||35789||x" gives "Kies AG, Werk 2, 35789".
  struct Fall {
    const char* auftraggeber;  // nullptr: not stored
    const char* werksadresse;
    const char* zeigtAuftraggeber;
    const char* zeigtWerksadresse;
  } const faelle[] = {
      {nullptr, nullptr, "", ""},
      {"|||||", "|||||", "", ""},
      {" | | | | | ", " | | | | |", "", ""},
      {"5|Kies AG||||", "|||35789|Hohenfels|", "Nr.: 5, Kies AG", "35789 Hohenfels"},
      {"|Kies AG{{CR}}Werk 2||35789||x", "Kies AG||Hof 2|||", "Kies AG, Werk 2, 35789", "Kies AG, Hof 2"},
      {"7||||Wetzlar|", "||||Wetzlar|", "Nr.: 7, Wetzlar", "Wetzlar"},
      {"5|Hohenfelser GmbH|Am Bruch 4|35789|Hohenfels|x", "Werk|Zusatz|Am Bruch 4|35789|Hohenfels|",
       "Nr.: 5, Hohenfelser GmbH, 35789 Hohenfels", "Werk, Zusatz, Am Bruch 4, 35789 Hohenfels"},
  };
  for (const Fall& f : faelle) {
    auto& werte = sitzung->WerkDaten().Werte();
    werte.erase("AUFTRAGGEBERADRESSE");
    werte.erase("WERKSADRESSE");
    if (f.auftraggeber) werte["AUFTRAGGEBERADRESSE"] = f.auftraggeber;
    if (f.werksadresse) werte["WERKSADRESSE"] = f.werksadresse;
    seite->Aktualisiere();
    EXPECT_EQ(Anzeige(14), QString::fromUtf8(f.zeigtAuftraggeber)) << (f.auftraggeber ? f.auftraggeber : "-");
    EXPECT_EQ(Anzeige(15), QString::fromUtf8(f.zeigtWerksadresse)) << (f.werksadresse ? f.werksadresse : "-");
  }
}

TEST_F(PP0Test, CancelLeavesRecordAndFileAlone) {
  // The bytes of the whole file are compared, so even an unchanged rewrite would count as a
  // change.
  const std::string vorher = Bytes();
  BeiDialog<CAenderDlg>(seite.get(), [](CAenderDlg* dlg) {
    Tippe(dlg->Edit("name"), QStringLiteral("anders"));
    Klicke(Knopf(dlg, "abbrechen"));
  });
  Klicke(Knopf(seite.get(), "aendern"));
  BeiDialog<CWerksadresseDlg>(seite.get(), [](CWerksadresseDlg* dlg) { Klicke(Knopf(dlg, "abbrechen")); });
  Klicke(Knopf(seite.get(), "werksadresse"));
  EXPECT_EQ(Bytes(), vorher);
  EXPECT_EQ(Anzeige(0), "Steinbruch Hohenfels");
}

TEST_F(PP0Test, PlantAddressStoresTypedBarsAsSemicolons) {
  BeiDialog<CWerksadresseDlg>(seite.get(), [](CWerksadresseDlg* dlg) {
    EXPECT_EQ(dlg->Feld(0)->text(), "Hohenfelser Hartsteinwerke GmbH");
    Tippe(dlg->Feld(1), QString());
    Tippe(dlg->Feld(2), QStringLiteral("Am Steinbruch 4|Tor 2"));
    Tippe(dlg->Feld(3), QStringLiteral("35789"));
    Tippe(dlg->Feld(4), QStringLiteral("Hohenfels"));
    Screenshot(dlg, "stammdaten_werksadresse.png");
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite.get(), "werksadresse"));
  // The emptied second field stays empty between its bars, the typed "|" in the street becomes
  // ";", and the empty sixth field leaves a trailing bar.
  EXPECT_EQ(WerkAufPlatte()["WERKSADRESSE"], "Hohenfelser Hartsteinwerke GmbH||Am Steinbruch 4;Tor 2|35789|Hohenfels|");
  EXPECT_EQ(Anzeige(15), "Hohenfelser Hartsteinwerke GmbH, Am Steinbruch 4;Tor 2, 35789 Hohenfels");
}

TEST_F(PP0Test, TextsDialogKeepsEveryTabAndDropsEmptyTexts) {
  BeiDialog<CTexteDlg>(seite.get(), [](CTexteDlg* dlg) {
    EXPECT_EQ(dlg->Reiter()->count(), 9);
    EXPECT_EQ(dlg->Reiter()->tabText(8), "9. Umweltangaben");
    EXPECT_EQ(dlg->TextEdit()->toPlainText(), QString::fromUtf8("Devonischer Diabas, massig, feinkörnig.\nAbbau in "
                                                                "drei Sohlen."));
    // This empties tab 0, so TEXT1 should disappear from the file.
    Tippe(dlg->TextEdit(), QString());
    dlg->Reiter()->setCurrentIndex(3);
    Tippe(dlg->TextEdit(), QStringLiteral("Klüftung NW-SO\nsteil   \n\n"));
    dlg->Reiter()->setCurrentIndex(4);
    Tippe(dlg->TextEdit(), QStringLiteral("gering"));
    dlg->Reiter()->setCurrentIndex(3);
    // Switching tabs trims trailing blanks and empty lines from the text that was left.
    EXPECT_EQ(dlg->TextEdit()->toPlainText(), QStringLiteral("Klüftung NW-SO\nsteil"));
    Screenshot(dlg, "stammdaten_texte.png");
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite.get(), "texte"));
  kalmora::KeyValueMap datei = WerkAufPlatte();
  EXPECT_EQ(datei.count("TEXT1"), 0u) << "an empty text leaves the file";
  // Tab 3 is stored as TEXT4; its line break becomes "{{CR}}".
  EXPECT_EQ(datei["TEXT4"], "Klüftung NW-SO{{CR}}steil");
  EXPECT_EQ(datei["TEXT5"], "gering");
}

TEST_F(PP0Test, ClientPickedFromTheAddressFile) {
  BeiDialog<CAuftraggeberDlg>(seite.get(), [](CAuftraggeberDlg* dlg) {
    auto* liste = dlg->findChild<QTreeWidget*>(QStringLiteral("adressen"));
    EXPECT_NE(liste, nullptr);
    if (liste != nullptr) liste->setCurrentItem(liste->topLevelItem(2));
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite.get(), "auftraggeber"));
  EXPECT_EQ(WerkAufPlatte()["AUFTRAGGEBERADRESSE"],
            "2|Tiefbau Müller GmbH{{CR}}Niederlassung Wetzlar|Postfach 1204|35573|Wetzlar|202304031545C");
  // The display shows the "{{CR}}" in the name as ", ", and the hidden street is left out.
  EXPECT_EQ(Anzeige(14), QString::fromUtf8("Nr.: 2, Tiefbau Müller GmbH, Niederlassung Wetzlar, 35573 Wetzlar"));
}

TEST_F(PP0Test, DistributionListWritesThePlantFileAfterCancelToo) {
  BeiDialog<CVerteilerDlg>(seite.get(), [](CVerteilerDlg* dlg) {
    Tippe(dlg->NameEdit(0), QStringLiteral("Bauamt"));
    Tippe(dlg->AnzahlEdit(0), QStringLiteral("2"));
    Tippe(dlg->NameEdit(2), QStringLiteral("Labor"));
    Tippe(dlg->AnzahlEdit(2), QStringLiteral("1"));
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite.get(), "verteiler"));
  // The empty second row is skipped, and each name is stored with its count after "@".
  EXPECT_EQ(WerkAufPlatte()["VERTEILER"], "Bauamt@2|Labor@1");

  EntferneWerkDatei();
  BeiDialog<CVerteilerDlg>(seite.get(), [](CVerteilerDlg* dlg) {
    // The stored list comes back without the gap, so Labor is now in row 1.
    EXPECT_EQ(dlg->NameEdit(1)->text(), "Labor");
    Tippe(dlg->NameEdit(0), QStringLiteral("anders"));
    Klicke(Knopf(dlg, "abbrechen"));
  });
  Klicke(Knopf(seite.get(), "verteiler"));
  // A cancel still writes the file again, with the value kept from before.
  ASSERT_TRUE(fs::exists(werkDatei()));
  EXPECT_EQ(WerkAufPlatte()["VERTEILER"], "Bauamt@2|Labor@1");
}

TEST_F(PP0Test, MaterialDefinitionsWriteThePlantFileEvenWhenNothingChanged) {
  const kalmora::KeyValueMap vorher = WerkAufPlatte();
  EntferneWerkDatei();
  std::vector<std::string> gestartet;
  seite->SetzeMaterialprogrammStart(
      [&](const std::string& id, const std::string& name) { gestartet.push_back(id + "|" + name); });
  Klicke(Knopf(seite.get(), "materialdefinitionen"));
  ASSERT_EQ(gestartet.size(), 1u);
  // The program is started with the ID and NAME of the plant file as they were before it was
  // removed.
  EXPECT_EQ(gestartet[0], kalmora::ValueOr(vorher, "ID") + "|" + kalmora::ValueOr(vorher, "NAME"));
  ASSERT_TRUE(fs::exists(werkDatei()));
  EXPECT_EQ(WerkAufPlatte(), vorher);
}

TEST_F(PP0Test, FailedWriteIsReportedAndTheChangeStaysInMemory) {
  // Installed as the page's writer, so the plant file write fails.
  kalmora::FailingWriter voll(10);
  seite->SetzeSchreiber(&voll);
  const std::string vorher = Bytes();
  BeiDialog<CWerksadresseDlg>(seite.get(), [](CWerksadresseDlg* dlg) {
    Tippe(dlg->Feld(4), QStringLiteral("Neustadt"));
    Klicke(Knopf(dlg, "ok"));
  });
  Klicke(Knopf(seite.get(), "werksadresse"));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(QString::fromStdString(werkDatei().filename().string())))
      << meldungen[0].text.toStdString();
  EXPECT_EQ(meldungen[0].icon, QMessageBox::Critical);
  // The failed write leaves the file on disk untouched.
  EXPECT_EQ(Bytes(), vorher);
  // The page shows the change anyway, because it stays in the record.
  EXPECT_TRUE(Anzeige(15).endsWith(QStringLiteral("Neustadt")));

  // The next write that succeeds takes it along.
  seite->SetzeSchreiber(nullptr);
  BeiDialog<CVerteilerDlg>(seite.get(), [](CVerteilerDlg* dlg) { Klicke(Knopf(dlg, "abbrechen")); });
  // A cancelled distribution dialog still writes the file, and that write carries the earlier
  // address change to disk.
  Klicke(Knopf(seite.get(), "verteiler"));
  EXPECT_TRUE(WerkAufPlatte()["WERKSADRESSE"].ends_with("|Neustadt|"));
}

TEST_F(PP0Test, PolishedStoneValuesAddedAndDeleted) {
  // Two entries are stored, one with four values plus a mean and one with four values only; the
  // dialog's overall value comes out as 51.
  sitzung->WerkDaten().SetzeWert("POLIEREN", "0@2023|11|50|50|50|50|50@2024|02|52|52|52|52");
  BeiDialog<CPsvDlg>(seite.get(), [this](CPsvDlg* dlg) {
    EXPECT_EQ(dlg->Liste()->count(), 2);
    EXPECT_EQ(dlg->GesamtEdit()->text(), "51");
    BeiDialog<CPSVNeuDlg>(dlg, [](CPSVNeuDlg* neu) {
      // OK stays disabled until month and values are given.
      EXPECT_FALSE(neu->OkButton()->isEnabled());
      neu->JahrCombo()->setCurrentText(QStringLiteral("2024"));
      neu->MonatCombo()->setCurrentIndex(9);
      const char* werte[] = {"54", "55,7", "56", "57"};
      for (int i = 0; i < 4; ++i) {
        Tippe(neu->WertEdit(i), QString::fromLatin1(werte[i]));
        // Leaving the field, as the focus moving on would.
        emit neu->WertEdit(i)->editingFinished();
      }
      // The decimal part is dropped, not rounded: 55,7 becomes 55.
      EXPECT_EQ(neu->WertEdit(1)->text(), "55");
      EXPECT_EQ(neu->MittelEdit()->text(), "56");  // int(222 / 4 + 0.5)
      EXPECT_TRUE(neu->OkButton()->isEnabled());
      Screenshot(neu, "stammdaten_psv_neu.png");
      Klicke(neu->OkButton());
      // Closes the dialog if OK left it open, so the outer dialog's wait does not hang.
      if (neu->isVisible()) neu->reject();
    });
    Klicke(dlg->NeuButton());
    if (dlg->Liste()->count() != 3) {
      ADD_FAILURE() << "the new entry is missing";
      dlg->reject();
      return;
    }
    // The new October 2024 entry is listed first, ahead of the older entries.
    EXPECT_EQ(dlg->Liste()->item(0)->text(), "*    Okt 2024    Werte:  54  55  56  57    i.M. 56");
    EXPECT_EQ(dlg->GesamtEdit()->text(), "53");  // (56 + 52 + 50) / 3
    Screenshot(dlg, "stammdaten_psv.png");

    dlg->Liste()->clearSelection();
    dlg->Liste()->setCurrentRow(-1);
    // With no entry selected, delete shows a message instead of asking a question.
    Klicke(dlg->LoeschenButton());
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen.empty() ? QString() : meldungen[0].text,
              QString::fromUtf8("Wählen Sie bitte zuerst einen Eintrag aus!"));
    dlg->Liste()->setCurrentRow(2);
    // The next question gets the answer No from this queue, so the entry stays.
    antworten.push_back(QMessageBox::No);
    Klicke(dlg->LoeschenButton());
    EXPECT_EQ(dlg->Liste()->count(), 3);
    antworten.push_back(QMessageBox::Yes);
    Klicke(dlg->LoeschenButton());
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_TRUE(fragen.back().text.startsWith(QStringLiteral("Wollen Sie den Eintrag ...\n\n    *    Nov 2023")));
    EXPECT_EQ(dlg->Liste()->count(), 2);
    Klicke(dlg->BeendenButton());
  });
  // The PSV button is hidden, so its handler is called directly; the same holds for the Schlag, RC
  // and production handlers below.
  seite->OnPsv();
  // The leading field becomes the mean over the two kept entries, (56 + 52) / 2 = 54, and the
  // February entry gains its mean 52.
  EXPECT_EQ(WerkAufPlatte()["POLIEREN"], "54@2024|10|54|55|56|57|56@2024|02|52|52|52|52|52");
}

TEST_F(PP0Test, ImpactValuesReadDecimalCommas) {
  BeiDialog<CSchlagDlg>(seite.get(), [](CSchlagDlg* dlg) {
    EXPECT_EQ(dlg->Liste()->count(), 0);
    BeiDialog<CSchlagNeuDlg>(dlg, [](CSchlagNeuDlg* neu) {
      neu->JahrCombo()->setCurrentText(QStringLiteral("2024"));
      const char* werte[] = {"1,5", "2", "3"};
      for (int i = 0; i < 3; ++i) {
        Tippe(neu->WertEdit(i), QString::fromLatin1(werte[i]));
        // Leaving the field, as the focus moving on would.
        emit neu->WertEdit(i)->editingFinished();
      }
      EXPECT_FALSE(neu->OkButton()->isEnabled()) << "no month yet";
      neu->MonatCombo()->setCurrentIndex(2);
      EXPECT_TRUE(neu->OkButton()->isEnabled());
      // The decimal comma is read, and values are shown with two decimals.
      EXPECT_EQ(neu->WertEdit(0)->text(), "1.50");
      // (1.5 + 2 + 3) / 3 = 2.1666…, shown with one decimal as 2.2.
      EXPECT_EQ(neu->MittelEdit()->text(), "2.2");
      Klicke(neu->OkButton());
      if (neu->isVisible()) neu->reject();
    });
    Klicke(dlg->NeuButton());
    EXPECT_EQ(dlg->Liste()->item(0)->text(),
              QString::fromUtf8("    März 2024   Werte:   1.50   2.00   3.00   i.M. 2.2"));
    Screenshot(dlg, "stammdaten_schlag.png");
    Klicke(dlg->BeendenButton());
  });
  seite->OnSchlag();
  // Month index 2 is stored as month 3.
  EXPECT_EQ(WerkAufPlatte()["SCHLAGWERTE"], "2024|3|1.50|2.00|3.00|2.2");
}

TEST_F(PP0Test, RecyclingPlantAndProductionProcess) {
  // The shared list file exists (a missing one takes no new entries).
  ASSERT_TRUE(kalmora::WriteTextFile(kalmora::ListFilePath(daten()),
                                     "WERKDATEN_HALDE_START\nAltbeton\nWERKDATEN_HALDE_STOPP\n"));
  sitzung->WerkDaten().SetzeWert("RC_ANLAGE", "Werkhof|01.03.2024|Fab|Brecher|Meier|Vorsieben{{CR}}Brechen");
  BeiDialog<CRCAnlageDlg>(seite.get(), [](CRCAnlageDlg* dlg) {
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(dlg->Feld(5))->toPlainText(), "Vorsieben\nBrechen");
    Tippe(dlg->Halde(1), QStringLiteral("Betonbruch 0/45"));
    Tippe(dlg->Feld(13), QStringLiteral("vielleicht"));
    Tippe(dlg->Feld(16), QStringLiteral("keine\nHinweise\n\n"));
    Screenshot(dlg, "stammdaten_rcanlage.png");
    Klicke(Knopf(dlg, "ok"));
  });
  seite->OnRCAnlage();
  // Halde(1) lands in field 7 and Feld(13) and Feld(16) in fields 13 and 16; the other empty
  // fields keep their bars, and the trailing empty lines are dropped.
  EXPECT_EQ(WerkAufPlatte()["RC_ANLAGE"],
            "Werkhof|01.03.2024|Fab|Brecher|Meier|Vorsieben{{CR}}Brechen||Betonbruch 0/45||||||vielleicht|||keine{{CR}}"
            "Hinweise");
  std::vector<std::string> halden;
  // The new heap name is also added to the shared list file.
  kalmora::LoadListSection(kalmora::ListFilePath(daten()), "WERKDATEN_HALDE", halden);
  EXPECT_NE(std::find(halden.begin(), halden.end(), "Betonbruch 0/45"), halden.end());
  BeiDialog<CRCAnlageDlg>(seite.get(), [](CRCAnlageDlg* dlg) {
    EXPECT_GE(dlg->Halde(4)->findText(QStringLiteral("Betonbruch 0/45")), 0) << "offered in every box";
    Klicke(Knopf(dlg, "abbrechen"));
  });
  seite->OnRCAnlage();

  BeiDialog<CProdGangDlg>(seite.get(), [](CProdGangDlg* dlg) {
    Tippe(dlg->TextEdit(), QStringLiteral("Vorabsiebung\nBrecher\n \n"));
    Klicke(Knopf(dlg, "ok"));
  });
  seite->OnProdGang();
  // The line holding only a blank counts as empty and is dropped at the end together with the
  // final empty line.
  EXPECT_EQ(WerkAufPlatte()["RC_PRODGANG"], "Vorabsiebung{{CR}}Brecher");
}

}  // namespace

}  // namespace kalmora
