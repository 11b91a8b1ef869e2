#pragma once
// Test support for the master-data window tests (included by *_uitest.cpp and *_xtest.cpp only).
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMessageBox>
#include <QTest>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/KeyValueFile.h"
#include "common/TextFile.h"
#include "common/ui/Meldung.h"
#include "testing/TestTempDir.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/sitzung/WerkSitzung.h"
#include "testing/ui/MeldungsProtokoll.h"

namespace kalmora {

namespace stammtest {

namespace fs = std::filesystem;

inline constexpr const char* kWerkDatei = "#daten/#werke/#240312081530.werk";

// The demo plant opened in a session over a copy of the demo data folder. Messages are answered
// here: plain ones land in `meldungen`, questions in `fragen`, answered from `antworten` in turn.
class StammdatenTestUmgebung : public ::testing::Test, protected uitest::MeldungsProtokoll {
 protected:
  void SetUp() override {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
    fs::create_directories(KALMORA_SCREENSHOTS);
    sitzung = std::make_unique<CWerkSitzung>(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    std::string meldung;
    ASSERT_TRUE(sitzung->OeffneWerk(werkDatei(), meldung));
  }
  void TearDown() override { EXPECT_TRUE(antworten.empty()) << "unanswered questions left"; }

  fs::path daten() const { return dir / "daten"; }
  fs::path werkDatei() const { return daten() / kWerkDatei; }
  // The plant file as it lies on disk.
  kalmora::KeyValueMap WerkAufPlatte() const {
    std::string text;
    EXPECT_TRUE(kalmora::ReadTextFile(werkDatei(), text));
    kalmora::KeyValueMap werte;
    kalmora::ParseKeyValueText(text, werte);
    return werte;
  }
  std::string Bytes() const {
    std::string bytes;
    EXPECT_TRUE(kalmora::ReadFileBytes(werkDatei(), bytes));
    return bytes;
  }

  kalmora::TestTempDir dir;
  std::unique_ptr<CWerkSitzung> sitzung;
};

// A click on the header of column `spalte` of a list.
inline void KlickeSpalte(QHeaderView* kopf, int spalte) {
  const QPoint punkt(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, kopf->height() / 2);
  QTest::mouseClick(kopf->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
}

using uitest::BeiDialog;
using uitest::BeiModalemDialog;
using uitest::Klicke;
using uitest::Screenshot;

}  // namespace stammtest

}  // namespace kalmora
