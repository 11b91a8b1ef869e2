/*
 * Checks AendereUndSpeichere on a record that SetUp writes once into a temporary directory,
 * keeping the file's text in `datei` as the baseline. A successful change must stay in memory and
 * reach the file. Writes that fail at open, with nothing written or halfway through must give back
 * the values, regulations, marks, path and even the same material object, and must leave the file
 * on disk unchanged. Replacing the material gets its own case.
 */
#include "werk/labnr/AendereUndSpeichere.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/TextFile.h"
#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"
#include "werk/labnr/LaborNr.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {

const fs::path kSystemDaten = fs::path(KALMORA_TESTDATA) / "systemdaten";

// Material data parsed from lines as a file would hold them, with one relevant regulation
// `regulation` that carries a FROST entry; SetUp uses ID "001", the replacement case uses "002".
std::unique_ptr<CMaterialDaten> Material(const std::string& regulation, const std::string& bez) {
  auto m = std::make_unique<CMaterialDaten>();
  m->LeseZeilen(kalmora::SplitLines("BEZEICHNUNG=" + bez + "\nWERK_ID=w1\n\nVORSCHRIFT_START\nID=" + regulation +
                                    "\nRELEVANT=1\nFROST=gg|0|F1|LE_1|\nVORSCHRIFT_STOPP\n"));
  return m;
}

class AendereUndSpeichereTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pfad = dir / "#240401093000.labnr";
    nr.SetzeDateipfad(pfad);
    ASSERT_TRUE(nr.SetzeMaterial(Material("001", "Edelsplitt"), kSystemDaten));
    nr.SetzeWert("LABORNUMMER", "HO-1");
    nr.SetzeWert("GEO_BEMERKUNG", "alt");
    nr.SetzeMarkierung(1);
    nr.SetzeAnfangsMarkierung(1);
    // The baseline must be on disk before any case runs, because the failing cases compare the
    // file afterwards with `datei`.
    ASSERT_TRUE(nr.SchreibeDatei());
    ASSERT_TRUE(kalmora::ReadTextFile(pfad, datei));
  }

  // A change that touches everything the record holds (its material is read-only: replacing it
  // has a test of its own).
  static void AendereAlles(CLaborNr& n) {
    n.SetzeWert("GEO_BEMERKUNG", "neu");
    n.SetzeWert("NEUER_SCHLUESSEL", "x");
    n.EntferneWert("LABORNUMMER");
    n.SetzeRotGruenStatus("PC_FROST", "2");
    // Emptying the regulation list makes a missing restore show up as a size mismatch or a wrong
    // front entry.
    n.HoleVorschriften()->clear();
    n.SetzeMarkierung(-1);
    n.SetzeAnfangsMarkierung(-1);
  }

  TestTempDir dir;
  fs::path pfad;
  CLaborNr nr;
  std::string datei;
};

TEST_F(AendereUndSpeichereTest, AWrittenChangeStaysAndReachesTheFile) {
  std::vector<std::string> meldungen;
  const kalmora::FileResult r = AendereUndSpeichere(
      nr, [](CLaborNr& n) { n.SetzeWert("GEO_BEMERKUNG", "neu"); }, nullptr,
      [&](const kalmora::FileResult& f) { meldungen.push_back(f.error); });
  EXPECT_TRUE(r);
  EXPECT_TRUE(meldungen.empty());
  EXPECT_EQ(nr.HoleWert("GEO_BEMERKUNG"), "neu");
  std::string nachher;
  ASSERT_TRUE(kalmora::ReadTextFile(pfad, nachher));
  EXPECT_NE(nachher.find("GEO_BEMERKUNG=neu\n"), std::string::npos);
}

TEST_F(AendereUndSpeichereTest, AFailedWriteLeavesTheRecordAsItWasAndReports) {
  struct Fall {
    const char* name;
    std::size_t bytes;
    int failingOpen;
  };
  // All cases share one fixture record. Each failing call restores it, so every case starts from
  // the same state; a case that does not restore breaks the ones after it.
  for (const Fall& fall : {Fall{"open fails", 0, 1}, Fall{"nothing written", 0, 0}, Fall{"half written", 40, 0}}) {
    SCOPED_TRACE(fall.name);
    const kalmora::KeyValueMap werte = nr.Werte();
    // Kept as a raw pointer so the check compares identity, not just content: the object handed
    // out before must still be the record's material.
    const CMaterialDaten* material = nr.HoleMaterial();
    const std::string materialText = material->ErzeugeText();
    const VorschriftenListe vorschriften = *nr.HoleVorschriften();

    kalmora::FailingWriter schreiber(fall.bytes, fall.failingOpen);
    std::vector<std::string> meldungen;
    const kalmora::FileResult r = AendereUndSpeichere(
        nr, AendereAlles, &schreiber, [&](const kalmora::FileResult& f) { meldungen.push_back(f.error); });

    EXPECT_FALSE(r);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], r.error);
    // The error text must name the file's path.
    EXPECT_NE(r.error.find(pfad.string()), std::string::npos) << r.error;
    EXPECT_EQ(nr.Werte(), werte);
    // The material the record handed out before stays valid and holds what it held.
    EXPECT_EQ(nr.HoleMaterial(), material);
    EXPECT_EQ(nr.HoleMaterial()->ErzeugeText(), materialText);
    ASSERT_EQ(nr.HoleVorschriften()->size(), vorschriften.size());
    EXPECT_EQ(nr.HoleVorschriften()->front().ID, "001");
    EXPECT_EQ(nr.Markierung(), 1);
    EXPECT_EQ(nr.AnfangsMarkierung(), 1);
    EXPECT_EQ(nr.HoleDateipfad(), pfad);
    std::string nachher;
    ASSERT_TRUE(kalmora::ReadTextFile(pfad, nachher));
    // Even a half-finished write must leave the file exactly as SetUp wrote it.
    EXPECT_EQ(nachher, datei);
  }
}

TEST_F(AendereUndSpeichereTest, AReplacedMaterialIsPutBackAfterAFailedWrite) {
  kalmora::FailingWriter schreiber;
  // Only the write's failure matters here, so the writer is built with its defaults.
  const kalmora::FileResult r = AendereUndSpeichere(
      nr, [](CLaborNr& n) { n.SetzeMaterial(Material("002", "Sand"), kSystemDaten); }, &schreiber);
  EXPECT_FALSE(r);
  // Both the old material's name and its single regulation "001" must come back; replacing the
  // material must not survive a failed write.
  EXPECT_EQ(nr.HoleMaterial()->HoleWert("BEZEICHNUNG"), "Edelsplitt");
  ASSERT_EQ(nr.HoleVorschriften()->size(), 1u);
  EXPECT_EQ(nr.HoleVorschriften()->front().ID, "001");
}

}  // namespace

}  // namespace kalmora
