// The address book on a real X server, captured from the screen: its main window, grown by the
// user, and its dialogs.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "common/TextFile.h"
#include "common/ui/Meldung.h"
#include "kontabu/ui/AendDlg.h"
#include "kontabu/ui/KontabuApp.h"
#include "kontabu/ui/KontabuView.h"
#include "kontabu/ui/MainFrame.h"
#include "kontabu/ui/NeuDlg.h"
#include "testing/TestTempDir.h"
#include "testing/ui/Bildschirm.h"
#include "testing/ui/UiTestHilfen.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// A copy of the demo data folder in `dir` and the "datenpfad.txt" that names it.
void LegeDemoAn(const TestTempDir& dir) {
  fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", dir / "daten", fs::copy_options::recursive);
  fs::create_directories(dir / "daten" / "#lock");
  ASSERT_TRUE(WriteTextFile(dir / "datenpfad.txt", (dir / "daten").string() + "\n"));
}

}  // namespace

TEST(KontabuBildschirmTest, MainWindowAndDialogsAreDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CKalmoraApp::Profile()->clear();
  TestTempDir dir;
  LegeDemoAn(dir);
  auto* app = qobject_cast<CKontabuApp*>(QCoreApplication::instance());
  ASSERT_TRUE(app->InitInstance(dir.path()));
  CMainFrame* frame = app->Hauptfenster();
  bildschirm::WarteAufBild(frame);
  EXPECT_GT(frame->View()->Liste()->rowCount(), 0);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("kontabu_hauptfenster.png", {{frame, "address book"}}));

  // Grown by the user: the list takes the room, the buttons stay in the lower right corner.
  frame->resize(frame->width() + 200, frame->height() + 120);
  bildschirm::WarteAufBild(frame);
  auto* neu = frame->findChild<QPushButton*>(QStringLiteral("neu"));
  ASSERT_NE(neu, nullptr);
  EXPECT_GT(neu->geometry().left(), frame->View()->width() / 2);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("kontabu_hauptfenster_gross.png", {{frame, "grown address book"}}));

  uitest::BeiModalemDialog<CNeuDlg>([](CNeuDlg* dlg) {
    bildschirm::WarteAufBild(dlg);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("kontabu_neu.png", {{dlg, "new address"}}));
    dlg->reject();
  });
  uitest::Klicke(neu);

  frame->View()->Liste()->setCurrentCell(0, 0);
  uitest::BeiModalemDialog<CAendDlg>([](CAendDlg* dlg) {
    bildschirm::WarteAufBild(dlg);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("kontabu_aendern.png", {{dlg, "change address"}}));
    dlg->reject();
  });
  uitest::Klicke(frame->findChild<QPushButton*>(QStringLiteral("aendern")));

  frame->close();
  app->ExitInstance();
  CKalmoraApp::Profile()->clear();
}

// A damaged address file with a line of 2 MB: the list shows it as no address, with its length,
// and the other addresses as always.
TEST(KontabuBildschirmTest, ALineTooLongForAnAddressIsShownAsOne) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CKalmoraApp::Profile()->clear();
  TestTempDir dir;
  LegeDemoAn(dir);
  const fs::path adressen = dir / "daten" / "#daten" / "#auftraggeberadressen";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(adressen, bytes));
  const std::size_t start = bytes.find('\n') + 1;
  const std::string lang = "[99|" + std::string(2 << 20, 'x') + "|||Ort|]";
  ASSERT_TRUE(WriteFileAtomic(adressen, bytes.substr(0, start) + lang + "\r\n" + bytes.substr(start)));
  auto* app = qobject_cast<CKontabuApp*>(QCoreApplication::instance());
  ASSERT_TRUE(app->InitInstance(dir.path()));
  CMainFrame* frame = app->Hauptfenster();
  bildschirm::WarteAufBild(frame);
  int zeile = -1;
  for (int i = 0; i < frame->View()->Liste()->rowCount(); ++i)
    if (frame->View()->Liste()->item(i, 1)->text() ==
        QStringLiteral("(keine Adresse: eine Zeile mit %1 Zeichen)").arg(lang.size()))
      zeile = i;
  ASSERT_GE(zeile, 0);
  frame->View()->Liste()->setCurrentCell(zeile, 0);  // the detail box says what follows
  bildschirm::WarteAufBild(frame);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("kontabu_zeile_zu_lang.png", {{frame, "address book"}}));
  frame->close();
  app->ExitInstance();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(adressen, nachher));
  EXPECT_NE(nachher.find(lang), std::string::npos);
  CKalmoraApp::Profile()->clear();
}

// Lines an older address book wrote with a typed "|" or "]" stand in the list as they are in the
// file, and the detail box says why they are no address to change.
TEST(KontabuBildschirmTest, OlderLinesWithTypedSeparatorsAreShownAsTheyStand) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CKalmoraApp::Profile()->clear();
  TestTempDir dir;
  LegeDemoAn(dir);
  const fs::path adressen = dir / "daten" / "#daten" / "#auftraggeberadressen";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(adressen, bytes));
  const std::string alt =
      "[3]x|Name Drei Klammer|Weg 3|33333|Dreistadt|202612160545C]\r\n"
      "[4|4b|Name Vier Strich|Weg 4|44444|Vierstadt|202612160545C]\r\n"
      "[6|Name Sechs]Klammer|Weg 6|66666|Sechsstadt|202612160545C]\r\n";
  ASSERT_TRUE(WriteFileAtomic(adressen, bytes.substr(0, bytes.find("STOPP")) + alt + "STOPP\r\n"));
  CMeldungsAntwort antwort([](const Meldung&) { return QMessageBox::Ok; });
  auto* app = qobject_cast<CKontabuApp*>(QCoreApplication::instance());
  ASSERT_TRUE(app->InitInstance(dir.path()));
  CMainFrame* frame = app->Hauptfenster();
  bildschirm::WarteAufBild(frame);
  QTableWidget* liste = frame->View()->Liste();
  ASSERT_EQ(liste->rowCount(), 8);
  EXPECT_EQ(liste->item(6, 1)->text(), QStringLiteral("[4|4b|Name Vier Strich|Weg 4|44444|Vierstadt|202612160545C]"));
  liste->setCurrentCell(6, 0);
  bildschirm::WarteAufBild(frame);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("kontabu_alte_zeilen.png", {{frame, "address book"}}));
  frame->close();
  app->ExitInstance();
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(adressen, nachher));
  EXPECT_NE(nachher.find(alt), std::string::npos);
  CKalmoraApp::Profile()->clear();
}

// On a 1024x768 screen every dialog of the address book, opened as the user opens it, lies whole
// on the screen with its buttons; the list of dialogs comes from the code.
TEST(KontabuBildschirmTest, EveryDialogFitsA1024x768Screen) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  if (!bildschirm::AufKleinemBildschirm()) {
    EXPECT_TRUE(bildschirm::WiederholeAufKleinemBildschirm(QSize(1024, 768)));
    return;
  }
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
  CKalmoraApp::Profile()->clear();
  TestTempDir dir;
  LegeDemoAn(dir);
  auto* app = qobject_cast<CKontabuApp*>(QCoreApplication::instance());
  ASSERT_TRUE(app->InitInstance(dir.path()));
  CMainFrame* frame = app->Hauptfenster();
  bildschirm::WarteAufBild(frame);

  bildschirm::DialogRundgang rundgang("kontabu_1024");
  rundgang.Pruefe(frame, "hauptfenster");
  rundgang.Modal("neu", [&] { uitest::Klicke(frame->findChild<QPushButton*>(QStringLiteral("neu"))); });
  frame->View()->Liste()->setCurrentCell(0, 0);
  rundgang.Modal("aendern", [&] { uitest::Klicke(frame->findChild<QPushButton*>(QStringLiteral("aendern"))); });
  rundgang.Modal("debug", [&] { uitest::Klicke(frame->findChild<QPushButton*>(QStringLiteral("debug"))); });
  EXPECT_TRUE(rundgang.AlleGesehen(bildschirm::LeseDialogKlassen(bildschirm::kKontabuFensterOrdner)));
  EXPECT_GE(rundgang.EingeschraenkteEdits(), 1);  // the client number takes digits only

  frame->close();
  app->ExitInstance();
  CKalmoraApp::Profile()->clear();
}

}  // namespace kalmora
