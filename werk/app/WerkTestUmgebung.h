#pragma once
// Test support for the workbook's window tests (included by *_uitest.cpp only).
#include <gtest/gtest.h>

#include <QMessageBox>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "common/ui/Meldung.h"
#include "testing/TestTempDir.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/app/WerkApp.h"

namespace kalmora {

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
    fs::create_directories(KALMORA_SCREENSHOTS);
  }
  void TearDown() override {
    app()->ExitInstance();
    fs::current_path(fs::temp_directory_path());
  }
  static CWerkApp* app() { return CWerkApp::Instance(); }
  fs::path daten() const { return dir / "daten"; }
  QString WerkPfad() const { return QString::fromStdString((daten() / kWerkDatei).string()); }
  bool Starte(const QString& befehl) { return app()->InitInstance(befehl, dir.path()); }
  bool StarteDemoWerk() { return Starte(WerkPfad()); }

  kalmora::TestTempDir dir;
  std::vector<Gezeigt> meldungen;
  CMeldungsAntwort antwort{[this](const Meldung& m) {
    meldungen.push_back({m.text, m.titel, m.icon});
    return QMessageBox::Ok;
  }};
};

using uitest::BeiDialog;
using uitest::BeiModalemDialog;
using uitest::Klicke;
using uitest::Screenshot;

}  // namespace werktest

}  // namespace kalmora
