// The plant list on a real X server, started as a user starts it on the demo data folder and
// captured from the screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "testing/ui/Bildschirm.h"
#include "testing/ui/UiTestHilfen.h"
#include "werke/ui/WerkeApp.h"
#include "werke/ui/WerkeDlg.h"
#include "werke/ui/WerkeListCtrl.h"

namespace kalmora {

namespace fs = std::filesystem;

// The check itself: a window that reaches the screen black, or blank without its text, fails it.
TEST(WerkeBildschirmTest, BlackOrBlankWindowFailsTheCheck) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  const struct {
    QColor hintergrund;
    QString text;
    bool gezeichnet;
  } faelle[] = {
      {Qt::black, QString(), false},
      {Qt::black, QStringLiteral("Prüfdatum:"), false},
      {QColor(240, 240, 240), QString(), false},
      {QColor(240, 240, 240), QStringLiteral("Prüfdatum:  Prüfkörnung:  Bemerkungen"), true},
  };
  for (const auto &fall : faelle) {
    QLabel fenster(fall.text);
    QPalette farben = fenster.palette();
    farben.setColor(QPalette::Window, fall.hintergrund);
    farben.setColor(QPalette::WindowText, Qt::black);
    fenster.setPalette(farben);
    fenster.setAutoFillBackground(true);
    QFont schrift = fenster.font();
    schrift.setPointSize(14);
    fenster.setFont(schrift);
    fenster.setGeometry(50, 50, 420, 60);
    fenster.show();
    bildschirm::WarteAufBild(&fenster);
    // A drawn window may take a moment on a loaded machine; the others stay as they are.
    const bool gezeichnet =
        fall.gezeichnet
            ? static_cast<bool>(bildschirm::GezeichnetAufFoto("werke_pruefbild.png", {{&fenster, "window"}}))
            : static_cast<bool>(bildschirm::Gezeichnet(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                                                       &fenster, "window"));
    EXPECT_EQ(gezeichnet, fall.gezeichnet) << fall.hintergrund.name().toStdString() << " " << fall.text.toStdString();
  }
}

TEST(WerkeBildschirmTest, MainWindowOnTheDemoDataIsDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  CKalmoraApp::Profile()->clear();
  kalmora::TestTempDir dir;
  fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", dir / "daten", fs::copy_options::recursive);
  ASSERT_TRUE(kalmora::WriteTextFile(dir / "datenpfad.txt", (dir / "daten").string() + "\n"));

  bool gesehen = false;
  uitest::BeiModalemDialog<CWerkeDlg>([&](CWerkeDlg *dlg) {
    bildschirm::WarteAufBild(dlg);
    EXPECT_EQ(dlg->Liste()->topLevelItemCount(), 1);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werke_hauptfenster.png", {{dlg, "plant list"}}));
    gesehen = true;
    auto *beenden = dlg->findChild<QPushButton *>(QStringLiteral("beenden"));
    ASSERT_NE(beenden, nullptr);
    uitest::Klicke(beenden);
  });
  CWerkeApp::Instance()->InitInstance(dir.path());
  EXPECT_TRUE(gesehen);
  CKalmoraApp::Profile()->clear();
}

// On a 1024x768 screen every dialog of the plant list, opened as the user opens it, lies whole on
// the screen with its buttons; the list of dialogs comes from the code.
TEST(WerkeBildschirmTest, EveryDialogFitsA1024x768Screen) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  if (!bildschirm::AufKleinemBildschirm()) {
    EXPECT_TRUE(bildschirm::WiederholeAufKleinemBildschirm(QSize(1024, 768)));
    return;
  }
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
  CKalmoraApp::Profile()->clear();
  kalmora::TestTempDir dir;
  fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", dir / "daten", fs::copy_options::recursive);
  ASSERT_TRUE(kalmora::WriteTextFile(dir / "datenpfad.txt", (dir / "daten").string() + "\n"));

  bildschirm::DialogRundgang rundgang("werke_1024");
  bool gesehen = false;
  uitest::BeiModalemDialog<CWerkeDlg>([&](CWerkeDlg *dlg) {
    gesehen = true;
    rundgang.Pruefe(dlg, "werkeliste");
    rundgang.Modal("neues_werk", [&] { uitest::Klicke(dlg->findChild<QPushButton *>(QStringLiteral("neu"))); });
    uitest::Klicke(dlg->findChild<QPushButton *>(QStringLiteral("beenden")));
  });
  CWerkeApp::Instance()->InitInstance(dir.path());
  EXPECT_TRUE(gesehen);
  EXPECT_TRUE(rundgang.AlleGesehen(bildschirm::LeseDialogKlassen(bildschirm::kWerkeFensterOrdner)));
  CKalmoraApp::Profile()->clear();
  fs::current_path(fs::temp_directory_path());
}

// What the plant list says on the screen when datenpfad.txt names no data folder.
TEST(WerkeBildschirmTest, DataPathMessageIsDrawn) {
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  kalmora::TestTempDir dir;
  ASSERT_TRUE(kalmora::WriteFileAtomic(dir / "datenpfad.txt", "\r\n"));
  QString text;
  uitest::BeiModalemDialog<QMessageBox>([&text](QMessageBox *box) {
    bildschirm::WarteAufBild(box);
    EXPECT_TRUE(bildschirm::GezeichnetAufFoto("werke_datenpfad_leer.png", {{box, "message"}}));
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_FALSE(CWerkeApp::Instance()->InitInstance(dir.path()));
  EXPECT_TRUE(text.contains(QStringLiteral("datenpfad.txt"))) << text.toStdString();
  fs::current_path(fs::temp_directory_path());
}

}  // namespace kalmora
