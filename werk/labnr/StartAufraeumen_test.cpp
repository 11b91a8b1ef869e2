/*
 * Builds a data folder whose files are all dated two days back, runs the start-up clean-up once
 * over it and checks which temporary copies it removed and which lab-number files it took into the
 * plant's list. Each file is written and backdated by Alt; one materials copy is written without
 * it, so it keeps the current time.
 */
#include "werk/labnr/StartAufraeumen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "testing/LaborNrText.h"
#include "testing/TestTempDir.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// Writes `inhalt` to `pfad`, creating missing folders, then sets access and modification time to
// two days ago so the file counts as old; a failed ASSERT ends only this helper, not the test.
void Alt(const fs::path& pfad, std::string_view inhalt) {
  fs::create_directories(pfad.parent_path());
  ASSERT_TRUE(kalmora::WriteFileAtomic(pfad, inhalt));
  const std::time_t vorZweiTagen = std::time(nullptr) - 2 * 86400;
  const timespec zeiten[2] = {{vorZweiTagen, 0}, {vorZweiTagen, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0), 0);
}

}  // namespace

TEST(StartAufraeumen, RemovesOldTemporaryCopiesAndAddsUnlistedLabNumbers) {
  kalmora::TestTempDir dir;
  const fs::path labnr = dir / "#daten/#labornummern";
  Alt(labnr / "#a.labnr", kalmora::TextToFileBytes(kalmora::testdaten::LaborNrText("WERK_ID=w1\nLABORNUMMER=A")));
  Alt(labnr / "#b.labnr", kalmora::TextToFileBytes(kalmora::testdaten::LaborNrText("WERK_ID=w1\nLABORNUMMER=B")));
  Alt(labnr / "#w1.werkLabnrs", "v0\r\n#a.labnr\r\n");
  Alt(labnr / "#b.labnr.tmp77_0_12", "WERK_ID=w1\r\nLABORNUMMER=B\r\n");
  Alt(dir / "#lock/#1.werk.lck.tmp77_1_13", "x");
  Alt(dir / "#daten/#comboboxtexte/#1.werk.comboboxtexte.tmp5_0_1", "x");
  Alt(dir / "#daten/#listen_erweiterbar~", "x");  // the "~" copy is no temporary file
  // The materials folder too, as every other folder the programs save into; a copy of today may
  // belong to a save in progress, and a file of another tool stays.
  Alt(dir / "#daten/#materialien/#240312090512.material.tmp88_0_4", "x");
  Alt(dir / "#daten/#materialien/#reihenfolge_werkid_1.tmp88_1_5", "x");
  ASSERT_TRUE(kalmora::WriteFileAtomic(dir / "#daten/#materialien/#neu.material.tmp99_0_1", "x"));
  Alt(dir / "#daten/#materialien/#240312090512.material.tmp", "x");

  CLaborNrBestand bestand(dir.path(), "w1");
  bestand.LadeLaborNummern({});
  const StartAufraeumErgebnis ergebnis = RaeumeBeimStartAuf(dir.path(), bestand, {});
  // Five old copies carry a numbered .tmp suffix: the ones under #labornummern, #lock and
  // #comboboxtexte and the two old ones under #materialien.
  EXPECT_EQ(ergebnis.entfernteTemporaere, 5);
  EXPECT_FALSE(fs::exists(dir / "#daten/#materialien/#240312090512.material.tmp88_0_4"));
  EXPECT_FALSE(fs::exists(dir / "#daten/#materialien/#reihenfolge_werkid_1.tmp88_1_5"));
  EXPECT_TRUE(fs::exists(dir / "#daten/#materialien/#neu.material.tmp99_0_1"));
  EXPECT_TRUE(fs::exists(dir / "#daten/#materialien/#240312090512.material.tmp"));
  // #b.labnr is the one file the #w1.werkLabnrs list does not name, so it is the one taken in,
  // which brings the lab numbers to 2.
  EXPECT_EQ(ergebnis.aufgenommeneLaborNummern, 1u);
  EXPECT_TRUE(ergebnis.index.ok);
  EXPECT_EQ(bestand.Anzahl(), 2u);
  EXPECT_FALSE(fs::exists(labnr / "#b.labnr.tmp77_0_12"));
  EXPECT_FALSE(fs::exists(dir / "#lock/#1.werk.lck.tmp77_1_13"));
  EXPECT_TRUE(fs::exists(dir / "#daten/#listen_erweiterbar~"));
  EXPECT_TRUE(fs::exists(labnr / "#a.labnr"));
  EXPECT_TRUE(fs::exists(labnr / "#b.labnr"));
}

}  // namespace kalmora
