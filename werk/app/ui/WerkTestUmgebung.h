#pragma once
// Test support for the workbook's window tests (included by *_uitest.cpp only).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/TestTempDir.h"
#include "common/TextFile.h"
#include "werk/app/ui/WerkApp.h"

namespace werktest {

namespace fs = std::filesystem;

inline constexpr const char* kWerkId = "240312081530";
inline constexpr const char* kWerkDatei = "#daten/#werke/#240312081530.werk";

struct Gezeigt {
  QString text, caption;
  QMessageBox::Icon icon;
};

// An installation folder with the reference data and a copy of the demo data folder; the
// workbook's messages are collected instead of shown.
class WerkTestUmgebung : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
    ASSERT_TRUE(kalmora::WriteTextFile(dir / "datenpfad.txt", daten().string() + "\n"));
    app()->SetzeMeldung([this](const QString& t, const QString& c, QMessageBox::Icon i) {
      meldungen.push_back({t, c, i});
    });
    fs::create_directories(KALMORA_SCREENSHOTS);
  }
  void TearDown() override {
    app()->ExitInstance();
    app()->SetzeMeldung({});
    fs::current_path(fs::temp_directory_path());
  }
  static CWerkApp* app() { return CWerkApp::Instance(); }
  fs::path daten() const { return dir / "daten"; }
  QString WerkPfad() const { return QString::fromStdString((daten() / kWerkDatei).string()); }
  bool Starte(const QString& befehl) { return app()->InitInstance(befehl, dir.path()); }
  bool StarteDemoWerk() { return Starte(WerkPfad()); }

  kalmora::TestTempDir dir;
  std::vector<Gezeigt> meldungen;
};

// Runs `aktion` on the modal dialog of type T as soon as it is open (the caller then starts the
// action that opens it). The waiting ends with `kontext`, so it never outlives its test; after a
// few seconds it gives up and closes whatever modal window is open.
template <typename T>
void BeiDialog(QObject* kontext, std::function<void(T*)> aktion, int versuche = 300) {
  QTimer::singleShot(15, kontext, [kontext, aktion, versuche] {
    if (auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget())) {
      aktion(dlg);
    } else if (versuche > 0) {
      BeiDialog<T>(kontext, aktion, versuche - 1);
    } else if (QWidget* anderes = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "unexpected modal window " << anderes->metaObject()->className();
      anderes->close();
    } else {
      ADD_FAILURE() << "dialog did not open";
    }
  });
}

template <typename T>
void BeiModalemDialog(std::function<void(T*)> aktion) {
  BeiDialog<T>(qApp, std::move(aktion));
}

inline void Klicke(QAbstractButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

inline void Screenshot(QWidget* w, const char* name) {
  fs::create_directories(KALMORA_SCREENSHOTS);
  w->grab().save(QStringLiteral(KALMORA_SCREENSHOTS "/") + QString::fromLatin1(name));
}

}  // namespace werktest
