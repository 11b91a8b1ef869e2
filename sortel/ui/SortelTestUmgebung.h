#pragma once
// Test support of the material program's window tests: an installation with the shipped system
// data and "datenpfad.txt" naming a copy of the demo data folder, and the started application.
#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>
#include <string>

#include "common/TextFile.h"
#include "common/ui/KalmoraApp.h"
#include "sortel/ui/SortelApp.h"
#include "testing/TestTempDir.h"

namespace kalmora {

inline constexpr const char* kDemoWerk = "240312081530|Steinbruch Hohenfels";
inline constexpr const char* kDemoWerkId = "240312081530";

class SortelTestUmgebung : public ::testing::Test {
 protected:
  void SetUp() override {
    CKalmoraApp::Profile()->clear();
    // A guard folder of this process's own; it outlives the application object's guard.
    static TestTempDir laufzeit;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(laufzeit.path().string()));
    namespace fs = std::filesystem;
    fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", daten(), fs::copy_options::recursive);
    fs::copy(fs::path(KALMORA_SOURCE_DIR) / "sysdata", systemDaten(), fs::copy_options::recursive);
    ASSERT_TRUE(WriteTextFile(dir / "datenpfad.txt", daten().string() + "\n"));
  }
  void TearDown() override {
    app()->ExitInstance();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    CKalmoraApp::Profile()->clear();
  }
  static CSortelApp* app() { return CSortelApp::Instance(); }
  bool Starte(const char* befehl = kDemoWerk) {
    return app()->BereiteVor(QString::fromUtf8(befehl), dir.path(), dir / "lokal");
  }
  std::filesystem::path daten() const { return dir / "daten"; }
  std::filesystem::path systemDaten() const { return dir / "#systemdaten"; }
  std::filesystem::path materialien() const { return daten() / "#daten" / "#materialien"; }

  TestTempDir dir;
};

}  // namespace kalmora
