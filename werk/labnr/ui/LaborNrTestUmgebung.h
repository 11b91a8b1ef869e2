#pragma once
// Test support for the lab-number window tests (included by *_uitest.cpp only).
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/ui/ButtonListbox.h"
#include "common/ui/Meldung.h"
#include "testing/TestTempDir.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/sitzung/WerkSitzung.h"
#include "testing/ui/MeldungsProtokoll.h"

namespace kalmora {

namespace labnrtest {

namespace fs = std::filesystem;

inline constexpr const char* kWerkId = "240312081530";
inline constexpr const char* kWerkDatei = "#daten/#werke/#240312081530.werk";

// The demo plant opened in a session over a copy of the demo data folder beside the reference
// data. Messages are answered here instead of shown: plain ones land in `meldungen`, questions in
// `fragen`, answered from `antworten` in turn.
class LaborNrTestUmgebung : public ::testing::Test, protected uitest::MeldungsProtokoll {
 protected:
  void SetUp() override {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
    fs::create_directories(KALMORA_SCREENSHOTS);
    sitzung = std::make_unique<CWerkSitzung>(kalmora::AppFolders{dir / "#systemdaten", dir.path(), daten(), false});
    std::string meldung;
    ASSERT_TRUE(sitzung->OeffneWerk(daten() / kWerkDatei, meldung));
    ASSERT_EQ(meldung, "");
    sitzung->LadeLaborNummern();
  }
  void TearDown() override { EXPECT_TRUE(antworten.empty()) << "unanswered questions left"; }

  fs::path daten() const { return dir / "daten"; }

  // The session's lab number `nummer`; nullptr when it has none.
  CLaborNr* LaborNr(const std::string& nummer) {
    for (const auto& nr : sitzung->LaborNummern().LaborNummern())
      if (nr->HoleWert("LABORNUMMER") == nummer) return nr.get();
    return nullptr;
  }
  // The record of the lab-number file at `pfad` as it is on disk.
  kalmora::KeyValueMap LaborNrAufDerPlatte(const fs::path& pfad) const {
    CLaborNr gelesen;
    EXPECT_TRUE(gelesen.LeseDatei(pfad, kWerkId, sitzung->Vorschriften()));
    return gelesen.Werte();
  }
  // The row of test `nummer` in the hub's list of that group; -1 when it is not there.
  static int Zeile(CButtonListbox* liste, int nummer) {
    for (int i = 0; i < liste->count(); ++i)
      if (kalmora::GetField(liste->item(i)->text().toStdString(), '|', 2) == std::to_string(nummer)) return i;
    return -1;
  }
  static void Waehle(CButtonListbox* liste, int zeile) {
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
  }

  // Opens test `nummer` (or the geometric button `knopf`) from the hub of HO-24-001 and runs
  // `imDialog` on its result dialog; a dialog still open afterwards is cancelled.
  void OeffneAusDemHub(int nummer, const std::function<void(QDialog*)>& imDialog,
                       std::optional<HubKnopf> knopf = std::nullopt) {
    CLabornrDlg hub(*sitzung);
    hub.SetzeLaborNr(LaborNr("HO-24-001"));
    hub.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
    bool gelaufen = false;
    uitest::BeiModalemDialog<QDialog>([&](QDialog* dlg) {
      gelaufen = true;
      ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
      imDialog(dlg);
      if (dlg->isVisible()) dlg->reject();
    });
    if (knopf) {
      uitest::Klicke(hub.Knopf(*knopf));
    } else {
      for (int l = 0; l < kHubListen && !gelaufen; ++l) {
        CButtonListbox* liste = hub.Liste(l);
        const int zeile = Zeile(liste, nummer);
        if (zeile >= 0) Waehle(liste, zeile);
      }
    }
    EXPECT_TRUE(gelaufen) << nummer;
    hub.reject();
  }

  kalmora::TestTempDir dir;
  std::unique_ptr<CWerkSitzung> sitzung;
};

using uitest::BeiDialog;
using uitest::BeiModalemDialog;
using uitest::Klicke;
using uitest::Screenshot;

}  // namespace labnrtest

}  // namespace kalmora
