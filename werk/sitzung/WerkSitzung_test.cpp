/*
 * Tests CWerkSitzung against fresh copies of the reference data and the demo data folder, placed
 * in a temporary directory for each test. Each test opens the demo plant file, then loads lab
 * numbers, rewrites the lab-number index or deletes a record. It compares file bytes taken before
 * and after to check that reading and writing back change nothing they should not. SetUp copies
 * both folders before any session is built, and ordner() hands every session the same system, root
 * and data paths.
 */
#include "werk/sitzung/WerkSitzung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// The plant file and its lab-number index inside the demo data; both carry the same id, which the
// first test expects back from WerkId().
const char* const kWerkDatei = "#daten/#werke/#240312081530.werk";
const char* const kIndex = "#daten/#labornummern/#240312081530.werkLabnrs";

// The reference data and a copy of the demo data folder, as an installation has them.
class WerkSitzungTest : public ::testing::Test {
 protected:
  // The copies are made again for each test, so a test may delete system files such as
  // "#nennkornsiebe" without changing what the other tests see.
  void SetUp() override {
    const fs::path quelle(KALMORA_SOURCE_DIR);
    fs::copy(quelle / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::copy(quelle / "demo", daten(), fs::copy_options::recursive);
  }
  fs::path daten() const { return dir / "daten"; }
  // The folder set is the system data copy, the temporary root and the data folder; the last flag
  // is false in every test here.
  kalmora::AppFolders ordner() const { return {dir / "#systemdaten", dir.path(), daten(), false}; }
  // A failed read is recorded as a test failure naming the path, and the empty string comes back,
  // so any comparison built on it fails as well.
  std::string Bytes(const fs::path& pfad) const {
    std::string bytes;
    EXPECT_TRUE(kalmora::ReadFileBytes(pfad, bytes)) << pfad;
    return bytes;
  }

  kalmora::TestTempDir dir;
};

}  // namespace

// A full round trip: open the plant, check the loaded reference lists, load the five demo lab
// numbers, rewrite the index and compare it byte for byte with the copy taken before loading.
TEST_F(WerkSitzungTest, OpensTheDemoPlantAndWritesItsIndexBackUnchanged) {
  CWerkSitzung sitzung(ordner());
  std::string meldung;
  ASSERT_TRUE(sitzung.OeffneWerk(daten() / kWerkDatei, meldung));
  EXPECT_EQ(meldung, "");
  EXPECT_TRUE(sitzung.WerkGelesen());
  EXPECT_EQ(sitzung.WerkDaten().WerkId(), "240312081530");
  EXPECT_EQ(sitzung.WerkDaten().HoleWert("NAME"), "Steinbruch Hohenfels");
  EXPECT_FALSE(sitzung.Vorschriften().empty());
  EXPECT_FALSE(sitzung.Nennkornsiebe().empty());
  EXPECT_FALSE(sitzung.VorschriftenKuerzel().empty());
  EXPECT_EQ(sitzung.ComboTexte().FilePath().filename(), "240312081530.werk.comboboxtexte");
  EXPECT_EQ(sitzung.LaborNummern().Anzahl(), 0u);  // not before they are loaded

  // The index bytes are taken before LadeLaborNummern, so the later comparison covers anything
  // that loading or writing might change.
  const std::string index = Bytes(daten() / kIndex);
  ASSERT_TRUE(sitzung.LadeLaborNummern());
  EXPECT_EQ(sitzung.LaborNummern().Anzahl(), 5u);
  EXPECT_EQ(sitzung.LaborNummern().LaborNrPfade().count("HO-24-003"), 1u);
  ASSERT_TRUE(sitzung.SchreibeLaborNrIndex());
  EXPECT_EQ(Bytes(daten() / kIndex), index);
  // Nothing typed: the remembered texts are not written.
  ASSERT_TRUE(sitzung.SpeichereComboTexte());
  EXPECT_FALSE(fs::exists(sitzung.ComboTexte().FilePath()));
}

// Two cases, each with its own session: a plant path that does not exist, and the valid plant file
// after the sieve list is removed from the system data; both must fail and leave the plant unread.
TEST_F(WerkSitzungTest, MissingSievesOrPlantFileKeepThePlantClosed) {
  {
    CWerkSitzung sitzung(ordner());
    std::string meldung;
    EXPECT_FALSE(sitzung.OeffneWerk(daten() / "#daten/#werke/fehlt.werk", meldung));
    EXPECT_FALSE(sitzung.WerkGelesen());
    // A missing plant file is expected to fail without any message text.
    EXPECT_EQ(meldung, "");
  }
  fs::remove(dir / "#systemdaten" / "#nennkornsiebe");
  CWerkSitzung sitzung(ordner());
  std::string meldung;
  EXPECT_FALSE(sitzung.OeffneWerk(daten() / kWerkDatei, meldung));
  EXPECT_FALSE(sitzung.WerkGelesen());
  // The failed open must leave no plant id behind.
  EXPECT_EQ(sitzung.WerkDaten().WerkId(), "");
}

// Unlike the sieves, a missing regulations folder is only named in the message: the plant still
// opens and its lab numbers load as usual.
TEST_F(WerkSitzungTest, MissingRegulationsAreReportedAndThePlantStillOpens) {
  fs::remove(dir / "#systemdaten" / "#vorschriften");
  CWerkSitzung sitzung(ordner());
  std::string meldung;
  ASSERT_TRUE(sitzung.OeffneWerk(daten() / kWerkDatei, meldung));
  EXPECT_NE(meldung.find("#vorschriften"), std::string::npos) << meldung;
  EXPECT_TRUE(sitzung.Vorschriften().empty());
  EXPECT_TRUE(sitzung.LadeLaborNummern());
  EXPECT_EQ(sitzung.LaborNummern().Anzahl(), 5u);
}

// Blocks the delete by putting a non-empty directory at the record's path plus ".DELETED". It then
// checks that the failure names the file and that the count, the file and the index stay as they
// were.
TEST_F(WerkSitzungTest, DeleteReturnsTheFailureAndKeepsTheRecord) {
  CWerkSitzung sitzung(ordner());
  std::string meldung;
  ASSERT_TRUE(sitzung.OeffneWerk(daten() / kWerkDatei, meldung));
  ASSERT_TRUE(sitzung.LadeLaborNummern());
  CLaborNr* nr = sitzung.LaborNummern().Hole(0);
  const fs::path datei = nr->HoleDateipfad();
  fs::path geloescht = datei;
  geloescht += ".DELETED";
  fs::create_directories(geloescht / "belegt");
  const std::string index = Bytes(daten() / kIndex);

  const kalmora::FileResult fehler = sitzung.LoescheLaborNr(nr);
  EXPECT_FALSE(fehler.ok);
  EXPECT_NE(fehler.error.find(datei.filename().string()), std::string::npos) << fehler.error;
  EXPECT_EQ(sitzung.LaborNummern().Anzahl(), 5u);
  EXPECT_TRUE(fs::exists(datei));
  EXPECT_EQ(Bytes(daten() / kIndex), index);

  // With the blocker gone, the same pointer must delete: the count drops from 5 to 4, something
  // exists at the ".DELETED" path, and the file name leaves the index.
  fs::remove_all(geloescht);
  EXPECT_TRUE(sitzung.LoescheLaborNr(nr));
  EXPECT_EQ(sitzung.LaborNummern().Anzahl(), 4u);
  EXPECT_TRUE(fs::exists(geloescht));
  EXPECT_EQ(Bytes(daten() / kIndex).find(datei.filename().string()), std::string::npos);
}

// A demo lab-number file that grew above 1 MiB (a long remark) loads like the others; one that
// holds a NUL byte far into the file is named and left as it is. Either way start and exit write
// nothing into it.
TEST_F(WerkSitzungTest, LargeLabNumberFilesLoadAndDamagedOnesAreNamed) {
  const fs::path datei = daten() / "#daten/#labornummern/#240405101233.labnr";
  const std::string demo = Bytes(datei);
  std::string beschaedigt = demo;
  while (beschaedigt.size() < 17000) beschaedigt += "ZZ_FUELLUNG=0123456789 0123456789 0123456789\r\n";
  beschaedigt[13380] = '\0';
  struct Fall {
    const char* name;
    std::string bytes;
    bool laedt;
  } faelle[] = {
      {"above 1 MiB", demo + "ZZ_BEMERKUNG=" + std::string(1100000, 'x') + "\r\n", true},
      {"NUL at 13,380 of 17 KB", beschaedigt, false},
  };
  // Each case overwrites the demo record atomically and opens, loads and rewrites the index in a
  // fresh session. The session closes before the record and index bytes are compared with what was
  // written.
  for (const Fall& f : faelle) {
    ASSERT_TRUE(kalmora::WriteFileAtomic(datei, f.bytes));
    const std::string index = Bytes(daten() / kIndex);
    {
      CWerkSitzung sitzung(ordner());
      std::string meldung;
      ASSERT_TRUE(sitzung.OeffneWerk(daten() / kWerkDatei, meldung));
      ASSERT_TRUE(sitzung.LadeLaborNummern());
      const CLaborNrBestand& bestand = sitzung.LaborNummern();
      // A damaged file drops out of the five records and must be named in the read errors; the
      // large one stays, mapped from "HO-24-001" to its path.
      EXPECT_EQ(bestand.Anzahl(), f.laedt ? 5u : 4u) << f.name;
      std::string fehler;
      for (const std::string& text : bestand.Lesefehler()) fehler += text + "\n";
      EXPECT_EQ(fehler.find(datei.filename().string()) != std::string::npos, !f.laedt) << f.name << ": " << fehler;
      if (f.laedt) {
        const auto it = bestand.LaborNrPfade().find("HO-24-001");
        ASSERT_NE(it, bestand.LaborNrPfade().end()) << f.name;
        EXPECT_EQ(it->second, datei);
      }
      ASSERT_TRUE(sitzung.SchreibeLaborNrIndex());
    }
    EXPECT_EQ(Bytes(datei), f.bytes) << f.name;
    EXPECT_EQ(Bytes(daten() / kIndex), index) << f.name;
  }
}

}  // namespace kalmora
