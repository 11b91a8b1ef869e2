// The general-statements dialog of the demo plant on a real X server, with a stored signature text
// that selects the entry it begins: captured from the screen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <memory>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "testing/ui/Bildschirm.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/AllgemeineAngaben.h"
#include "werk/zeugnis/Unterschriftentexte.h"
#include "werk/zeugnis/ui/ZeugnisAllgemeineAngabenDlg.h"

namespace kalmora {

namespace fs = std::filesystem;

TEST(AllgemeineAngabenBildschirm, DialogWithTheSignatureTextsIsDrawn) {
  // Without a real display the test fails rather than being skipped.
  ASSERT_TRUE(bildschirm::AufEchtemBildschirm());
  TestTempDir dir;
  const fs::path quelle(KALMORA_SOURCE_DIR);
  // The session works on copies, so the source system and demo data stay unchanged.
  fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
  fs::copy(quelle / "demo", dir / "daten", fs::copy_options::recursive);
  CWerkSitzung sitzung(AppFolders{dir / "#systemdaten", dir.path(), dir / "daten", false});
  std::string meldung;
  ASSERT_TRUE(sitzung.OeffneWerk(dir / "daten" / "#daten/#werke/#240312081530.werk", meldung)) << meldung;

  AllgemeineAngaben felder;
  felder[0] = "1";
  // Field 17 holds only the beginning of a stored signature text, and the dialog is expected to
  // select the full entry it begins with.
  felder[17] = "Dipl.-Ing. Karin Weißhaupt / WPK";
  felder[18] = "Jürgen Brenner";
  CZeugnisAllgemeineAngabenDlg dlg(sitzung);
  dlg.m_wert = BaueAllgemeineAngaben(felder);
  dlg.move(10, 10);
  dlg.show();
  // The check and the capture below run only after the dialog has been drawn.
  bildschirm::WarteAufBild(&dlg);
  EXPECT_EQ(dlg.UnterschriftLinks()->currentText(),
            QStringLiteral("Dipl.-Ing. Karin Weißhaupt / WPK-Beauftragte / Hohenfelser Hartsteinwerke"));
  EXPECT_EQ(dlg.UnterschriftLinks()->count(), 2);
  EXPECT_TRUE(bildschirm::GezeichnetAufFoto("allgemeine_angaben_x.png", {{&dlg, "general statements"}}));
  dlg.reject();
}

}  // namespace kalmora
