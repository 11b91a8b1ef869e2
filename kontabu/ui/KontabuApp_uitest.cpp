#include "kontabu/ui/KontabuApp.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "common/TextFile.h"
#include "common/ui/Meldung.h"
#include "testing/Dateivarianten.h"
#include "testing/TestTempDir.h"
#include "testing/ui/EinfuegeProbe.h"
#include "testing/ui/ProgrammLauf.h"
#include "testing/ui/UiTestHilfen.h"
#include "kontabu/ui/AendDlg.h"
#include "kontabu/ui/KontabuView.h"
#include "kontabu/ui/MainFrame.h"
#include "kontabu/ui/NeuDlg.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

template <class T>
T* Kind(QWidget* w, const char* name) {
  T* kind = w->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(kind, nullptr) << name;
  return kind;
}

std::string Bytes(const fs::path& pfad) {
  std::string bytes;
  ReadFileBytes(pfad, bytes);
  return bytes;
}

// An installation folder whose "datenpfad.txt" names a data folder with an address file.
class KontabuAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CKalmoraApp::Profile()->clear();
    fs::create_directories(daten() / "#daten");
    fs::create_directories(daten() / "#lock");
    ASSERT_TRUE(WriteTextFile(dir / "datenpfad.txt", daten().string() + "\n"));
  }
  void TearDown() override {
    if (app()->Hauptfenster() != nullptr) app()->Hauptfenster()->close();
    app()->ExitInstance();
    CKalmoraApp::Profile()->clear();
  }
  static CKontabuApp* app() { return qobject_cast<CKontabuApp*>(QCoreApplication::instance()); }
  fs::path daten() const { return dir / "daten"; }
  fs::path adressDatei() const { return daten() / "#daten" / "#auftraggeberadressen"; }
  fs::path sperre() const { return daten() / "#lock" / "adressverwaltung.lck"; }
  void SchreibeAdressen(const std::string& text) { ASSERT_TRUE(WriteTextFile(adressDatei(), text)); }
  std::vector<std::string> Nummern() const {
    std::vector<std::string> nummern;
    QTableWidget* liste = app()->Hauptfenster()->View()->Liste();
    for (int i = 0; i < liste->rowCount(); ++i) nummern.push_back(liste->item(i, 0)->text().toStdString());
    return nummern;
  }

  TestTempDir dir;
};

using V = std::vector<std::string>;

TEST_F(KontabuAppTest, NewChangeDeleteSortAndCancelReachTheFile) {
  SchreibeAdressen(
      "START\n[1|Beton AG|Ring 1|11111|Adorf|202401010000N]\n[2|zement kg|Weg 2|22222|Bdorf|202401010000N]\n"
      "[10|Asphalt{{CR}}Mischwerk|Platz 3|33333|Cdorf|202401010000N]\nSTOPP\n");
  // Saved column widths: a width below 10 is taken as 10.
  CKalmoraApp::Profile()->setValue(QStringLiteral("ListWidth/AdressInfo"), QStringLiteral("60;5;"));
  ASSERT_TRUE(app()->InitInstance(dir.path()));
  CMainFrame* frame = app()->Hauptfenster();
  CKontabuView* view = frame->View();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  EXPECT_TRUE(fs::exists(sperre()));
  EXPECT_EQ(Nummern(), (V{"1", "2", "10"}));
  QTableWidget* liste = view->Liste();
  EXPECT_EQ(liste->item(2, 1)->text(), QStringLiteral("Asphalt, Mischwerk"));
  EXPECT_EQ(liste->columnWidth(0), 60);
  EXPECT_EQ(liste->columnWidth(1), 10);
  liste->setColumnWidth(1, 280);
  auto* aendern = Kind<QPushButton>(view, "aendern");
  auto* loeschen = Kind<QPushButton>(view, "loeschen");
  auto* detail = Kind<QPlainTextEdit>(view, "detail");
  // The buttons follow the current row (the list takes the focus on its first row).
  EXPECT_EQ(aendern->isEnabled(), view->AktuelleZeile() >= 0);
  EXPECT_EQ(loeschen->isEnabled(), view->AktuelleZeile() >= 0);

  // The current row fills the detail box.
  liste->setCurrentCell(2, 0);
  EXPECT_EQ(detail->toPlainText(), QStringLiteral("Nr.:  10\nAsphalt\nMischwerk\nPlatz 3\n\n33333  Cdorf"));
  EXPECT_TRUE(aendern->isEnabled());

  // Sorting: numbers by value, a second click descending, names ignoring case.
  QHeaderView* kopf = liste->horizontalHeader();
  const auto KlickeSpalte = [&](int spalte) {
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                      QPoint(kopf->sectionViewportPosition(spalte) + 5, kopf->height() / 2));
  };
  KlickeSpalte(0);
  EXPECT_EQ(Nummern(), (V{"1", "2", "10"}));
  KlickeSpalte(0);
  EXPECT_EQ(Nummern(), (V{"10", "2", "1"}));
  KlickeSpalte(1);
  EXPECT_EQ(Nummern(), (V{"10", "1", "2"}));
  EXPECT_EQ(view->AktuelleZeile(), 0);  // the current address keeps its focus

  // New: 11 is proposed; a number in use keeps the dialog open; "02" is another number.
  QString meldung;
  uitest::BeiModalemDialog<CNeuDlg>([&](CNeuDlg* dlg) {
    auto* nummer = Kind<QLineEdit>(dlg, "nummer");
    EXPECT_EQ(nummer->text(), QStringLiteral("11"));
    nummer->selectAll();
    QTest::keyClicks(nummer, QStringLiteral("2x"));  // digits only
    EXPECT_EQ(nummer->text(), QStringLiteral("2"));
    {
      CMeldungsAntwort antwort([&](const Meldung& m) {
        meldung = m.text;
        return QMessageBox::Ok;
      });
      QTest::mouseClick(Kind<QPushButton>(dlg, "ok"), Qt::LeftButton);
    }
    EXPECT_TRUE(dlg->isVisible());
    nummer->setText(QStringLiteral("02"));
    auto* name = Kind<QPlainTextEdit>(dlg, "name");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Kieswerk"));
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClicks(name, QStringLiteral("Nord [S"));
    name->insertPlainText(QString::fromUtf8("ü"));  // no key of the test keyboard
    QTest::keyClicks(name, QStringLiteral("d]"));
    QTest::keyClicks(Kind<QLineEdit>(dlg, "strasse"), QStringLiteral("Postfach 7|8"));
    QTest::keyClicks(Kind<QLineEdit>(dlg, "plz"), QStringLiteral("44444"));
    QTest::keyClicks(Kind<QLineEdit>(dlg, "ort"), QStringLiteral("Ddorf"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "ok"), Qt::LeftButton);
  });
  QTest::mouseClick(Kind<QPushButton>(view, "neu"), Qt::LeftButton);
  EXPECT_EQ(meldung, QString::fromUtf8("Die Nummer ist bereits vergeben!\nWählen Sie bitte eine andere."));
  EXPECT_EQ(Nummern(), (V{"10", "1", "2", "02"}));
  std::string datei = Bytes(adressDatei());
  EXPECT_NE(datei.find("\r\n[02|Kieswerk{{CR}}Nord (S\xFC"
                       "d)|Postfach 7;8|44444|Ddorf|"),
            std::string::npos)
      << datei;
  EXPECT_NE(datei.find("N]\r\nSTOPP\r\n"), std::string::npos);

  // Change the new address: the number stays, the place changes, stamped "C".
  liste->setCurrentCell(3, 0);
  uitest::BeiModalemDialog<CAendDlg>([&](CAendDlg* dlg) {
    EXPECT_EQ(Kind<QPlainTextEdit>(dlg, "name")->toPlainText(), QString::fromUtf8("Kieswerk\nNord (Süd)"));
    EXPECT_TRUE(Kind<QLineEdit>(dlg, "nummer")->isReadOnly());
    auto* ort = Kind<QLineEdit>(dlg, "ort");
    ort->selectAll();
    QTest::keyClicks(ort, QStringLiteral("Edorf"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "ok"), Qt::LeftButton);
  });
  QTest::mouseClick(aendern, Qt::LeftButton);
  datei = Bytes(adressDatei());
  EXPECT_NE(datei.find("|Postfach 7;8|44444|Edorf|"), std::string::npos) << datei;
  EXPECT_NE(datei.find("C]\r\nSTOPP"), std::string::npos);
  EXPECT_EQ(liste->item(3, 4)->text(), QStringLiteral("Edorf"));

  // Delete: No keeps it; Yes removes the row, and the file loses it at the next write.
  liste->setCurrentCell(1, 0);  // number 1
  uitest::BeantworteMeldung(QMessageBox::No);
  QTest::mouseClick(loeschen, Qt::LeftButton);
  EXPECT_EQ(Nummern(), (V{"10", "1", "2", "02"}));
  QString frage;
  uitest::BeantworteMeldung(QMessageBox::Yes, &frage);
  QTest::mouseClick(loeschen, Qt::LeftButton);
  EXPECT_EQ(frage, QString::fromUtf8("Wollen Sie die gewählte Adresse wirklich löschen?"));
  EXPECT_EQ(Nummern(), (V{"10", "2", "02"}));
  EXPECT_EQ(view->AktuelleZeile(), 1);
  EXPECT_TRUE(detail->toPlainText().startsWith(QStringLiteral("Nr.:  2\n")));
  EXPECT_NE(Bytes(adressDatei()).find("[1|Beton AG"), std::string::npos);

  // Cancel in the new-address dialog still writes: the deleted address is gone.
  uitest::BeiModalemDialog<CNeuDlg>([&](CNeuDlg* dlg) {
    EXPECT_EQ(Kind<QLineEdit>(dlg, "nummer")->text(), QStringLiteral("11"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "abbrechen"), Qt::LeftButton);
  });
  QTest::mouseClick(Kind<QPushButton>(view, "neu"), Qt::LeftButton);
  EXPECT_EQ(Bytes(adressDatei()).find("[1|Beton AG"), std::string::npos);
  EXPECT_EQ(Nummern(), (V{"10", "2", "02"}));

  // Cancel in the change dialog changes nothing in the row.
  uitest::BeiModalemDialog<CAendDlg>([&](CAendDlg* dlg) {
    Kind<QLineEdit>(dlg, "ort")->setText(QStringLiteral("Nirgendwo"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "abbrechen"), Qt::LeftButton);
  });
  QTest::mouseClick(aendern, Qt::LeftButton);
  EXPECT_EQ(liste->item(1, 4)->text(), QStringLiteral("Bdorf"));

  uitest::Screenshot(frame, "kontabu_hauptfenster.png");
  // Leaving by the button writes the file and keeps the column widths; the lock goes at exit.
  QTest::mouseClick(Kind<QPushButton>(view, "beenden"), Qt::LeftButton);
  EXPECT_FALSE(frame->isVisible());
  app()->ExitInstance();
  EXPECT_FALSE(fs::exists(sperre()));
  const QString breiten = CKalmoraApp::Profile()->value(QStringLiteral("ListWidth/AdressInfo")).toString();
  EXPECT_TRUE(breiten.startsWith(QStringLiteral("60;280;"))) << breiten.toStdString();
  EXPECT_EQ(breiten.count(QLatin1Char(';')), 6);
  EXPECT_FALSE(CKalmoraApp::Profile()->value(QStringLiteral("WinPos/Adressverwaltung")).toString().isEmpty());
}

// Address lines as an older address book wrote a typed "|" or "]": the start names them, the list
// shows them as they stand, "Adresse ändern" leaves them alone, and the file keeps every byte.
TEST_F(KontabuAppTest, OlderLinesWithTypedSeparatorsAreNamedShownAsTheyStandAndNeverRebuilt) {
  const std::string text =
      "START\n[1|Beton AG|Ring 1|11111|Adorf|202401010000N]\n"
      "[3]x|Name Drei Klammer|Weg 3|33333|Dreistadt|202612160545C]\n"
      "[4|4b|Name Vier Strich|Weg 4|44444|Vierstadt|202612160545C]\n"
      "[6|Name Sechs]Klammer|Weg 6|66666|Sechsstadt|202612160545C]\nSTOPP\n";
  SchreibeAdressen(text);
  const std::string vorher = Bytes(adressDatei());
  std::vector<QString> meldungen;
  {
    CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
      meldungen.push_back(m.text);
      return QMessageBox::Ok;
    });
    ASSERT_TRUE(app()->InitInstance(dir.path()));
  }
  ASSERT_EQ(meldungen.size(), 1u);
  for (const char* zeile : {"Zeile 3: [3]x|Name Drei", "Zeile 4: [4|4b|Name Vier", "Zeile 5: [6|Name Sechs]Klammer"})
    EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(zeile))) << zeile << "\n" << meldungen[0].toStdString();
  EXPECT_TRUE(meldungen[0].contains(QStringLiteral("#auftraggeberadressen"))) << meldungen[0].toStdString();
  CKontabuView* view = app()->Hauptfenster()->View();
  QTableWidget* liste = view->Liste();
  EXPECT_EQ(Nummern(), (V{"1", "3", "4", "6"}));
  EXPECT_EQ(liste->item(1, 1)->text(), QStringLiteral("[3]x|Name Drei Klammer|Weg 3|33333|Dreistadt|202612160545C]"));
  EXPECT_EQ(liste->item(2, 1)->text(), QStringLiteral("[4|4b|Name Vier Strich|Weg 4|44444|Vierstadt|202612160545C]"));
  EXPECT_EQ(liste->item(2, 3)->text(), QString());  // no field is misread as the postcode
  EXPECT_EQ(liste->item(3, 1)->text(), QStringLiteral("[6|Name Sechs]Klammer|Weg 6|66666|Sechsstadt|202612160545C]"));

  // "Adresse ändern" on each of them says why not, and opens no dialog that could rebuild it.
  auto* aendern = Kind<QPushButton>(view, "aendern");
  for (int zeile = 1; zeile <= 3; ++zeile) {
    liste->setCurrentCell(zeile, 0);
    QString antwort;
    uitest::BeantworteMeldung(QMessageBox::Ok, &antwort);
    QTest::mouseClick(aendern, Qt::LeftButton);
    EXPECT_TRUE(antwort.startsWith(QString::fromUtf8("Diese Adresse lässt sich nicht ändern.")))
        << antwort.toStdString();
    EXPECT_EQ(Bytes(adressDatei()), vorher) << zeile;
  }
  // A change of a whole address writes the file: the older lines stay as they were.
  liste->setCurrentCell(0, 0);
  uitest::BeiModalemDialog<CAendDlg>([&](CAendDlg* dlg) {
    Kind<QLineEdit>(dlg, "ort")->setText(QStringLiteral("Edorf"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "ok"), Qt::LeftButton);
  });
  QTest::mouseClick(aendern, Qt::LeftButton);
  const std::string nachher = Bytes(adressDatei());
  EXPECT_NE(nachher.find("|Ring 1|11111|Edorf|"), std::string::npos) << nachher;
  EXPECT_EQ(nachher.substr(nachher.find("\r\n[3]")), vorher.substr(vorher.find("\r\n[3]"))) << nachher;
  QTest::mouseClick(Kind<QPushButton>(view, "beenden"), Qt::LeftButton);
  app()->ExitInstance();
}

// An address file whose lines end in a lone CR (another tool wrote it): every client is listed,
// and closing without a change writes neither the file nor its "~" copy.
TEST_F(KontabuAppTest, LoneCrAddressFileKeepsEveryClientAndCloseWithoutChangeWritesNothing) {
  std::string demo;
  ASSERT_TRUE(ReadFileBytes(fs::path(KALMORA_SOURCE_DIR) / "demo/#daten/#auftraggeberadressen", demo));
  const std::string loneCr = testdaten::MitZeilenende(demo, "\r");
  ASSERT_TRUE(WriteFileAtomic(adressDatei(), loneCr));
  const fs::path kopie = adressDatei().string() + "~";
  ASSERT_TRUE(WriteFileAtomic(kopie, demo));
  const auto inode = testdaten::Inode(adressDatei());
  const auto inodeKopie = testdaten::Inode(kopie);
  ASSERT_TRUE(app()->InitInstance(dir.path()));
  EXPECT_EQ(Nummern(), (V{"1", "2", "5", "7", "12"}));
  QTest::mouseClick(Kind<QPushButton>(app()->Hauptfenster()->View(), "beenden"), Qt::LeftButton);
  app()->ExitInstance();
  EXPECT_EQ(Bytes(adressDatei()), loneCr);
  EXPECT_EQ(Bytes(kopie), demo);
  EXPECT_EQ(testdaten::Inode(adressDatei()), inode);
  EXPECT_EQ(testdaten::Inode(kopie), inodeKopie);
}

// Line breaks stored in street, postcode and place show as line breaks after a reload, as the
// name's do: never as "{{CR}}".
TEST_F(KontabuAppTest, StoredLineBreaksOfEveryFieldShowAfterAReload) {
  SchreibeAdressen(
      "START\n[3|Kies{{CR}}AG|Hof 2{{CR}}Haus B|35390|Gie{{CR}}\xC3\x9F"
      "en|202401010000N]\nSTOPP\n");
  ASSERT_TRUE(app()->InitInstance(dir.path()));
  CKontabuView* view = app()->Hauptfenster()->View();
  QTableWidget* liste = view->Liste();
  ASSERT_EQ(liste->rowCount(), 1);
  EXPECT_EQ(liste->item(0, 1)->text(), QStringLiteral("Kies, AG"));
  EXPECT_EQ(liste->item(0, 2)->text(), QStringLiteral("Hof 2, Haus B"));
  EXPECT_EQ(liste->item(0, 4)->text(), QString::fromUtf8("Gie, ßen"));
  liste->setCurrentCell(0, 0);
  EXPECT_EQ(Kind<QPlainTextEdit>(view, "detail")->toPlainText(),
            QString::fromUtf8("Nr.:  3\nKies\nAG\nHof 2\nHaus B\n\n35390  Gie\nßen"));
  uitest::BeiModalemDialog<CAendDlg>([&](CAendDlg* dlg) {
    EXPECT_EQ(Kind<QLineEdit>(dlg, "strasse")->text(), QStringLiteral("Hof 2 Haus B"));
    EXPECT_EQ(Kind<QLineEdit>(dlg, "ort")->text(), QString::fromUtf8("Gie ßen"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "abbrechen"), Qt::LeftButton);
  });
  QTest::mouseClick(Kind<QPushButton>(view, "aendern"), Qt::LeftButton);
  for (int spalte = 0; spalte < liste->columnCount(); ++spalte)
    EXPECT_FALSE(liste->item(0, spalte)->text().contains(QStringLiteral("{{CR}}"))) << spalte;
}

// The new-address dialog as a user fills it: a postcode must be one, a character the file cannot
// hold is refused where it is pasted, and a pasted line break in a one-line field is a blank.
TEST_F(KontabuAppTest, PostcodeAndCharactersAreCheckedWhereTyped) {
  SchreibeAdressen("START\nSTOPP\n");
  ASSERT_TRUE(app()->InitInstance(dir.path()));
  CKontabuView* view = app()->Hauptfenster()->View();
  QStringList meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen << m.text;
    return QMessageBox::Ok;
  });
  bool offenNachPlz = false;
  uitest::BeiModalemDialog<CNeuDlg>([&](CNeuDlg* dlg) {
    auto* name = Kind<QPlainTextEdit>(dlg, "name");
    auto* ort = Kind<QLineEdit>(dlg, "ort");
    auto* plz = Kind<QLineEdit>(dlg, "plz");
    uitest::FuegeEin(name, QString::fromUtf8("Transport Łódź"));
    uitest::FuegeEin(ort, QString::fromUtf8("Łódź"));
    QApplication::processEvents();
    EXPECT_EQ(ort->text(), QString());
    EXPECT_EQ(name->toPlainText(), QString());
    uitest::FuegeEin(name, QStringLiteral("Transport Lodz"));
    uitest::FuegeEin(ort, QStringLiteral("Lodz"));
    uitest::FuegeEin(Kind<QLineEdit>(dlg, "strasse"), QStringLiteral("Hof 2\nHaus B"));
    uitest::FuegeEin(plz, QStringLiteral("Ringstr. 1"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "ok"), Qt::LeftButton);
    offenNachPlz = dlg->isVisible();
    uitest::FuegeEin(plz, QStringLiteral("PL-90-001"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "ok"), Qt::LeftButton);
  });
  QTest::mouseClick(Kind<QPushButton>(view, "neu"), Qt::LeftButton);
  EXPECT_TRUE(offenNachPlz);
  ASSERT_EQ(meldungen.size(), 3) << meldungen.join(QStringLiteral(" / ")).toStdString();
  EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("„Ł“"))) << meldungen[0].toStdString();
  EXPECT_TRUE(meldungen[1].contains(QString::fromUtf8("„Ł“"))) << meldungen[1].toStdString();
  EXPECT_TRUE(meldungen[2].startsWith(QStringLiteral("\"Ringstr. 1\" ist keine Postleitzahl")))
      << meldungen[2].toStdString();
  EXPECT_TRUE(meldungen[2].contains(QStringLiteral("\"D-35789\""))) << meldungen[2].toStdString();
  const std::string datei = Bytes(adressDatei());
  EXPECT_NE(datei.find("[1|Transport Lodz|Hof 2 Haus B|PL-90-001|Lodz|"), std::string::npos) << datei;
  EXPECT_EQ(datei.find('?'), std::string::npos) << datei;
}

// An address stored before the postcode check keeps its postcode when only its street changes;
// a postcode the user changes is checked. A paste with a character the file cannot hold is
// refused whole in the name, so the stored name stays as it was.
TEST_F(KontabuAppTest, ChangeKeepsAStoredPostcodeAndRefusesForeignPastesWhole) {
  SchreibeAdressen(
      "START\n[7|Tiefbau Müller GmbH{{CR}}Niederlassung|Alte Str. 1|D 35789|Wetzlar|202401010000N]\n"
      "[8|Kieswerk Nord|Hafen 3|D-35789|Wetzlar|202401010000N]\nSTOPP\n");
  ASSERT_TRUE(app()->InitInstance(dir.path()));
  CKontabuView* view = app()->Hauptfenster()->View();
  QStringList meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen << m.text;
    return QMessageBox::Ok;
  });
  auto aendere = [&](int zeile, const std::function<void(CAendDlg*)>& schritte) {
    view->Liste()->setCurrentCell(zeile, 0);
    uitest::BeiModalemDialog<CAendDlg>([&](CAendDlg* dlg) {
      schritte(dlg);
      if (dlg->isVisible()) QTest::mouseClick(Kind<QPushButton>(dlg, "abbrechen"), Qt::LeftButton);
    });
    QTest::mouseClick(Kind<QPushButton>(view, "aendern"), Qt::LeftButton);
  };

  aendere(0, [&](CAendDlg* dlg) {
    auto* name = Kind<QPlainTextEdit>(dlg, "name");
    uitest::FuegeEin(name, QString::fromUtf8("Niederlassung € Łódź"));
    QApplication::processEvents();
    EXPECT_EQ(name->toPlainText(), QString::fromUtf8("Tiefbau Müller GmbH\nNiederlassung"));
    uitest::FuegeEin(Kind<QLineEdit>(dlg, "strasse"), QStringLiteral("Neue Str. 2"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "ok"), Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible()) << "the untouched postcode D 35789 does not block OK";
  });
  ASSERT_EQ(meldungen.size(), 1) << meldungen.join(QStringLiteral(" / ")).toStdString();
  EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("„Ł“"))) << meldungen[0].toStdString();
  std::string datei = Bytes(adressDatei());
  EXPECT_NE(datei.find("[7|Tiefbau M\xFCller GmbH{{CR}}Niederlassung|Neue Str. 2|D 35789|Wetzlar|"), std::string::npos)
      << datei;

  // Changed, the postcode is checked: a wrong one keeps the dialog open, a right one is taken.
  meldungen.clear();
  aendere(1, [&](CAendDlg* dlg) {
    uitest::FuegeEin(Kind<QLineEdit>(dlg, "plz"), QStringLiteral("D 3578"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "ok"), Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible());
    uitest::FuegeEin(Kind<QLineEdit>(dlg, "plz"), QStringLiteral("D-35781"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "ok"), Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
  });
  ASSERT_EQ(meldungen.size(), 1);
  EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("\"D 3578\" ist keine Postleitzahl")))
      << meldungen[0].toStdString();
  datei = Bytes(adressDatei());
  EXPECT_NE(datei.find("[8|Kieswerk Nord|Hafen 3|D-35781|Wetzlar|"), std::string::npos) << datei;
  EXPECT_NE(datei.find("|D 35789|"), std::string::npos) << datei;
}

// The main window left on a larger screen, or beside this one, comes back fitted to this screen
// with every button in reach.
TEST_F(KontabuAppTest, RestoredPlaceFitsTheScreen) {
  SchreibeAdressen("START\nSTOPP\n");
  const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
  for (const char* gespeichert : {"2560,0,0,2500,1400,0", "2560,2300,1000,800,500,0", "1920,-700,-300,800,500,0"}) {
    CKalmoraApp::Profile()->setValue(QStringLiteral("WinPos/Adressverwaltung"), QString::fromLatin1(gespeichert));
    ASSERT_TRUE(app()->InitInstance(dir.path()));
    CMainFrame* frame = app()->Hauptfenster();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    EXPECT_TRUE(uitest::GanzAufDemBildschirm(frame)) << gespeichert;
    EXPECT_LE(frame->width(), frei.width() - 16) << gespeichert;
    frame->close();
    app()->ExitInstance();
  }
}

TEST_F(KontabuAppTest, ForeignLockRefusesTheStartWithTheHolder) {
  SchreibeAdressen("START\nSTOPP\n");
  ASSERT_TRUE(
      WriteTextFile(sperre(), "computer_user===BUERO-PC_mueller~~~computername===BUERO-PC~~~username===mueller~~~\n"));
  QString text;
  CMeldungsAntwort antwort([&](const Meldung& m) {
    text = m.text;
    return QMessageBox::Ok;
  });
  EXPECT_FALSE(app()->InitInstance(dir.path()));
  EXPECT_EQ(text.toStdString(), std::string("Die Adressverwaltung läuft bereits auf einem anderen Rechner!\n\n"
                                            "Computername:   BUERO-PC\nBenutzername:   mueller\n"));
  app()->ExitInstance();
  EXPECT_TRUE(fs::exists(sperre()));  // the holder's file stays
}

TEST_F(KontabuAppTest, LostAddressFileComesBackFromItsCopyOrTheStartEnds) {
  QString text;
  CMeldungsAntwort antwort([&](const Meldung& m) {
    text = m.text;
    return QMessageBox::Ok;
  });
  // Neither file: the message after the lock was taken, and the lock goes again at exit.
  EXPECT_FALSE(app()->InitInstance(dir.path()));
  EXPECT_EQ(text, QString::fromUtf8("FEHLER:\nDie Datei #auftraggeberadressen konnte nicht geöffnet werden!"));
  EXPECT_TRUE(fs::exists(sperre()));
  app()->ExitInstance();
  EXPECT_FALSE(fs::exists(sperre()));

  // An empty file and a copy with addresses: the copy's addresses are shown.
  SchreibeAdressen("");
  ASSERT_TRUE(WriteTextFile(fs::path(adressDatei()) += "~", "START\n[5|Kopie|||||]\nSTOPP\n"));
  text.clear();
  ASSERT_TRUE(app()->InitInstance(dir.path()));
  EXPECT_TRUE(text.isEmpty());
  EXPECT_EQ(Nummern(), (V{"5"}));
}

TEST_F(KontabuAppTest, SecondProgramBringsTheFirstWindowToTheFrontAndEnds) {
  SchreibeAdressen("START\n[1|A|||||]\nSTOPP\n");
  ASSERT_TRUE(app()->InitInstance(dir.path()));
  CMainFrame* frame = app()->Hauptfenster();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  frame->showMinimized();
  QTRY_VERIFY(frame->isMinimized());

  const fs::path programm = uitest::InstalliereProgramm("kontabu", dir.path());
  uitest::ProgrammLauf zweiter(programm, {}, qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString());
  // It ends by itself, without a message that would wait for a user.
  int code = -2;
  while (!zweiter.Beendet()) QTest::qWait(10);
  code = zweiter.ExitCode();
  EXPECT_EQ(code, 1);
  QTRY_VERIFY(!frame->isMinimized());
  EXPECT_TRUE(frame->isVisible());
}

}  // namespace

// The number of a new address is digits only however it came into the field: pasted, dropped or
// inserted, the field refuses a text with another character; a text the program put there is
// refused at OK with a message naming the character, and no address is made of it.
TEST_F(KontabuAppTest, ANewNumberIsCheckedAtOkAsWhereTyped) {
  SchreibeAdressen("START\n[1|Beton AG|Ring 1|11111|Adorf|202401010000N]\nSTOPP\n");
  ASSERT_TRUE(app()->InitInstance(dir.path()));
  CKontabuView* view = app()->Hauptfenster()->View();
  QStringList meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen << m.text;
    return QMessageBox::Ok;
  });
  uitest::BeiModalemDialog<CNeuDlg>([&](CNeuDlg* dlg) {
    auto* nummer = Kind<QLineEdit>(dlg, "nummer");
    for (const uitest::Weg weg :
         {uitest::Weg::Zwischenablage, uitest::Weg::Shift_Einfg, uitest::Weg::Ablegen, uitest::Weg::Einfuegen})
      EXPECT_EQ(uitest::NachEingabe(nummer, QStringLiteral("2"), QString::fromUtf8("1\u00AD2"), weg).toStdString(), "2")
          << uitest::WegName(weg);
    Kind<QPlainTextEdit>(dlg, "name")->setPlainText(QStringLiteral("Kies Nord"));
    nummer->setText(QString::fromUtf8("1\u00AD2"));
    QTest::mouseClick(Kind<QPushButton>(dlg, "ok"), Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible());
    QTest::mouseClick(Kind<QPushButton>(dlg, "abbrechen"), Qt::LeftButton);
  });
  QTest::mouseClick(Kind<QPushButton>(view, "neu"), Qt::LeftButton);
  ASSERT_EQ(meldungen.size(), 1);
  EXPECT_TRUE(meldungen[0].contains(QStringLiteral("U+00AD"))) << meldungen[0].toStdString();
  const std::string datei = Bytes(adressDatei());
  EXPECT_EQ(datei.find("Kies Nord"), std::string::npos) << datei;
}

}  // namespace kalmora
