#include "werk/labnr/NeueLaborNr.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {

const fs::path kSystemDaten = fs::path(KALMORA_TESTDATA) / "systemdaten";

std::unique_ptr<CMaterialDaten> Material(const std::string& regulation, const std::string& bez = "Edelsplitt") {
  auto m = std::make_unique<CMaterialDaten>();
  m->LeseZeilen(kalmora::SplitLines("BEZEICHNUNG=" + bez +
                                    "\nKL_D=8\nGR_D=11\nGESTEINSKOERNUNG_AUSDRUCK=Edelsplitt 8/11, gewaschen\n"
                                    "WERK_ID=w1\n\nVORSCHRIFT_START\nID=" +
                                    regulation + "\nRELEVANT=1\nFROST=gg|0|F1|LE_1|\nVORSCHRIFT_STOPP\n"));
  return m;
}

using FehlschlagenderSchreiber = kalmora::FailingWriter;

// Every file of the folder, by name.
std::vector<std::string> Dateien(const fs::path& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

class NeueLaborNrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    umgebung.laborNrOrdner = dir.path();
    umgebung.systemDatenOrdner = kSystemDaten;
    umgebung.werkId = "w1";
    umgebung.uhr = [] { return std::time_t(1712131200); };
  }
  TestTempDir dir;
  LaborNrUmgebung umgebung;
};

}  // namespace

TEST(NeueLaborNr, ChecksTheEntries) {
  const std::map<std::string, fs::path> vorhandene = {{"HO-1", "/x/#1.labnr"}};
  struct Fall {
    std::string nummer, bez;
    bool neu;
    LaborNrEingabe erwartet;
    std::string nummerDanach;
  };
  const std::vector<Fall> faelle = {
      {"HO-2", "8/11 Edelsplitt", true, LaborNrEingabe::Gueltig, "HO-2"},
      {"  HO-2\t", " 8/11 Edelsplitt ", true, LaborNrEingabe::Gueltig, "HO-2"},
      {"   ", "8/11 Edelsplitt", true, LaborNrEingabe::Unvollstaendig, ""},
      {"HO-2", "  ", true, LaborNrEingabe::Unvollstaendig, "HO-2"},
      {"HO-1", "8/11", true, LaborNrEingabe::Vergeben, "HO-1"},
      {" HO-1 ", "8/11", true, LaborNrEingabe::Vergeben, "HO-1"},
      {"ho-1", "8/11", true, LaborNrEingabe::Gueltig, "ho-1"},  // case counts
      {"HO-1", "8/11", false, LaborNrEingabe::Gueltig, "HO-1"},  // new material for an existing one
  };
  for (Fall f : faelle) {
    EXPECT_EQ(PruefeNeueLaborNr(f.nummer, f.bez, f.neu, vorhandene), f.erwartet) << f.nummer;
    EXPECT_EQ(f.nummer, f.nummerDanach);
  }
}

TEST(NeueLaborNr, NamesFromTheMaterial) {
  auto m = Material("001");
  EXPECT_EQ(MaterialInterneBezeichnung(*m), "8/11 Edelsplitt");
  EXPECT_EQ(MaterialDruckBezeichnung(*m), "Edelsplitt 8/11, gewaschen");
  CMaterialDaten leer;
  EXPECT_EQ(MaterialInterneBezeichnung(leer), "/ ");
  EXPECT_EQ(MaterialDruckBezeichnung(leer), "");  // no fallback to the grain sizes
  EXPECT_EQ(KopieLaborNummer("HO-7"), "HO-7-Kopie");
}

TEST_F(NeueLaborNrTest, ANewLabNumberIsWrittenUnderATimeStampName) {
  std::unique_ptr<CLaborNr> nr;
  std::string meldung = "x";
  ASSERT_TRUE(LegeNeueLaborNrAn({"HO-9", "8/11 Edelsplitt gewaschen", Material("001")}, umgebung, nr, &meldung));
  ASSERT_NE(nr, nullptr);
  EXPECT_EQ(meldung, "");
  EXPECT_EQ(nr->HoleDateipfad().parent_path(), dir.path());
  EXPECT_EQ(nr->HoleDateipfad().extension(), ".labnr");
  EXPECT_EQ(nr->AnfangsMarkierung(), -1);
  EXPECT_EQ(nr->Markierung(), -1);

  CLaborNr gelesen;
  ASSERT_TRUE(gelesen.LeseDatei(nr->HoleDateipfad(), "w1", {}));
  EXPECT_EQ(gelesen.HoleWert("LABORNUMMER"), "HO-9");
  EXPECT_EQ(gelesen.HoleWert("MATERIALBEZEICHNUNG"), "8/11 Edelsplitt gewaschen");
  EXPECT_EQ(gelesen.HoleWert("MATERIALBEZEICHNUNG_NUR_ZUSATZ"), "Edelsplitt gewaschen");
  EXPECT_EQ(gelesen.HoleMaterial()->HoleWert("BEZEICHNUNG"), "Edelsplitt");
  ASSERT_EQ(gelesen.HoleVorschriften()->size(), 1u);  // the material's regulation only
  EXPECT_EQ(gelesen.HoleVorschriften()->front().ID, "001");

  // A second one in the same second takes the next second's name.
  std::unique_ptr<CLaborNr> zweite;
  ASSERT_TRUE(LegeNeueLaborNrAn({"HO-10", "x", Material("001")}, umgebung, zweite));
  EXPECT_NE(zweite->HoleDateipfad(), nr->HoleDateipfad());
}

TEST_F(NeueLaborNrTest, AFailedWriteLeavesNoFileAndNoRecord) {
  FehlschlagenderSchreiber schreiber;
  umgebung.writer = &schreiber;
  std::unique_ptr<CLaborNr> nr;
  const kalmora::FileResult r = LegeNeueLaborNrAn({"HO-9", "8/11", Material("001")}, umgebung, nr);
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find(dir.path().string()), std::string::npos);  // the message names the file
  EXPECT_EQ(nr, nullptr);
  EXPECT_TRUE(Dateien(dir.path()).empty());

  // A folder that takes no file.
  umgebung.writer = nullptr;
  umgebung.laborNrOrdner = dir / "fehlt";
  EXPECT_FALSE(LegeNeueLaborNrAn({"HO-9", "8/11", Material("001")}, umgebung, nr));
  EXPECT_EQ(nr, nullptr);
}

TEST_F(NeueLaborNrTest, MissingRegulationsAreReportedButTheLabNumberIsMade) {
  umgebung.systemDatenOrdner = dir / "keine";
  std::unique_ptr<CLaborNr> nr;
  std::string meldung;
  ASSERT_TRUE(LegeNeueLaborNrAn({"HO-9", "8/11", Material("001")}, umgebung, nr, &meldung));
  EXPECT_NE(meldung.find("#vorschriften"), std::string::npos);
  EXPECT_TRUE(nr->HoleVorschriften()->empty());
}

TEST_F(NeueLaborNrTest, DuplicateReadsTheSavedSourceAndGetsItsOwnFile) {
  std::unique_ptr<CLaborNr> quelle;
  ASSERT_TRUE(LegeNeueLaborNrAn({"HO-9", "8/11 Edelsplitt", Material("001")}, umgebung, quelle));
  quelle->SetzeWert("PC_FROST", "ungespeichert");  // only the saved state is copied

  std::string meldung;
  auto kopie = LeseDuplikat(*quelle, "w1", {}, meldung);
  ASSERT_NE(kopie, nullptr);
  EXPECT_EQ(meldung, "");
  EXPECT_EQ(kopie->HoleWert("LABORNUMMER"), "HO-9-Kopie");
  EXPECT_EQ(kopie->HoleWert("PC_FROST"), "");
  EXPECT_TRUE(kopie->HoleDateipfad().empty());
  EXPECT_EQ(kopie->Markierung(), 0);

  // Without a material from the dialog the copy keeps the source's.
  ASSERT_TRUE(SpeichereDuplikat(*kopie, {"HO-9b", "8/11 Edelsplitt", nullptr}, umgebung));
  EXPECT_NE(kopie->HoleDateipfad(), quelle->HoleDateipfad());
  CLaborNr gelesen;
  ASSERT_TRUE(gelesen.LeseDatei(kopie->HoleDateipfad(), "w1", {}));
  EXPECT_EQ(gelesen.HoleWert("LABORNUMMER"), "HO-9b");
  EXPECT_EQ(gelesen.HoleWert("WERK_ID"), "w1");
  EXPECT_EQ(gelesen.HoleMaterial()->HoleWert("BEZEICHNUNG"), "Edelsplitt");
  EXPECT_EQ(Dateien(dir.path()).size(), 2u);

  // A failed write of the copy leaves only the source.
  FehlschlagenderSchreiber schreiber;
  umgebung.writer = &schreiber;
  auto zweite = LeseDuplikat(*quelle, "w1", {}, meldung);
  ASSERT_NE(zweite, nullptr);
  EXPECT_FALSE(SpeichereDuplikat(*zweite, {"HO-9c", "x", nullptr}, umgebung));
  EXPECT_EQ(Dateien(dir.path()).size(), 2u);
}

TEST_F(NeueLaborNrTest, DuplicateOfAnUnreadableSourceStopsWithAMessage) {
  CLaborNr quelle;
  quelle.SetzeDateipfad(dir / "#240101000000.labnr");
  std::string meldung;
  EXPECT_EQ(LeseDuplikat(quelle, "w1", {}, meldung), nullptr);
  EXPECT_NE(meldung.find("#240101000000.labnr"), std::string::npos);
  EXPECT_NE(meldung.find("nicht dupliziert"), std::string::npos);

  // A source that no longer belongs to the plant is refused the same way.
  ASSERT_TRUE(kalmora::WriteTextFile(quelle.HoleDateipfad(), "WERK_ID=anderes\nLABORNUMMER=X\n"));
  EXPECT_EQ(LeseDuplikat(quelle, "w1", {}, meldung), nullptr);
  EXPECT_FALSE(meldung.empty());
  EXPECT_TRUE(Dateien(dir.path()).size() == 1u);
}

TEST_F(NeueLaborNrTest, NewMaterialIsWrittenOrFullyUndone) {
  std::unique_ptr<CLaborNr> nr;
  ASSERT_TRUE(LegeNeueLaborNrAn({"HO-9", "8/11 Edelsplitt", Material("001")}, umgebung, nr));
  nr->SetzeAnfangsMarkierung(1);
  nr->SetzeMarkierung(1);
  nr->SetzeWert("002#ZWSIEB_A0", "[1]");  // pruned at a save whose material does not ask for it
  const fs::path pfad = nr->HoleDateipfad();
  std::string vorher;
  ASSERT_TRUE(kalmora::ReadTextFile(pfad, vorher));

  FehlschlagenderSchreiber schreiber;
  umgebung.writer = &schreiber;
  EXPECT_FALSE(AktualisiereMaterial(*nr, {"HO-9", "0/2 Sand", Material("002", "Sand")}, umgebung));
  EXPECT_EQ(nr->HoleWert("MATERIALBEZEICHNUNG"), "8/11 Edelsplitt");
  EXPECT_EQ(nr->HoleWert("MATERIALBEZEICHNUNG_NUR_ZUSATZ"), "Edelsplitt");
  EXPECT_EQ(nr->HoleWert("002#ZWSIEB_A0"), "[1]");
  EXPECT_EQ(nr->HoleMaterial()->HoleWert("BEZEICHNUNG"), "Edelsplitt");
  ASSERT_EQ(nr->HoleVorschriften()->size(), 1u);
  EXPECT_EQ(nr->HoleVorschriften()->front().ID, "001");
  EXPECT_EQ(nr->Markierung(), 1);
  std::string nachher;
  ASSERT_TRUE(kalmora::ReadTextFile(pfad, nachher));
  EXPECT_EQ(nachher, vorher);

  umgebung.writer = nullptr;
  ASSERT_TRUE(AktualisiereMaterial(*nr, {"HO-9", "0/2 Sand", Material("002", "Sand")}, umgebung));
  EXPECT_EQ(nr->Markierung(), -1);
  EXPECT_EQ(nr->AnfangsMarkierung(), -1);
  EXPECT_EQ(nr->HoleDateipfad(), pfad);
  CLaborNr gelesen;
  ASSERT_TRUE(gelesen.LeseDatei(pfad, "w1", {}));
  EXPECT_EQ(gelesen.HoleWert("MATERIALBEZEICHNUNG"), "0/2 Sand");
  EXPECT_EQ(gelesen.HoleMaterial()->HoleWert("BEZEICHNUNG"), "Sand");
  ASSERT_EQ(gelesen.HoleVorschriften()->size(), 1u);
  EXPECT_EQ(gelesen.HoleVorschriften()->front().ID, "002");
}

// The demo data folder must look like the program wrote it: a new lab number for each demo
// material gets the keys and the name form the demo lab numbers have.
TEST_F(NeueLaborNrTest, DemoLabNumbersAreWhatTheProgramWrites) {
  const fs::path demo = fs::path(KALMORA_SOURCE_DIR) / "demo" / "#daten";
  const std::string werkId = "240312081530";
  umgebung.systemDatenOrdner = fs::path(KALMORA_SOURCE_DIR) / "sysdata";
  umgebung.werkId = werkId;

  std::set<std::string> geschrieben;
  int materialien = 0;
  for (const auto& e : fs::directory_iterator(demo / "#materialien")) {
    if (e.path().extension() != ".material") continue;
    ++materialien;
    auto material = std::make_unique<CMaterialDaten>();
    ASSERT_TRUE(material->LeseDatei(e.path()));
    const std::string bez = material->HoleWert("BEZEICHNUNG");
    const std::string groesse = material->HoleWert("KL_D") + "/" + material->HoleWert("GR_D");
    // The program puts the size in front of the name itself.
    EXPECT_EQ(bez.find(groesse), std::string::npos) << bez;

    LaborNrAngaben angaben;
    angaben.laborNummer = "NEU-" + std::to_string(materialien);
    angaben.materialBezeichnung = MaterialInterneBezeichnung(*material);
    angaben.material = std::move(material);
    std::unique_ptr<CLaborNr> nr;
    ASSERT_TRUE(LegeNeueLaborNrAn(std::move(angaben), umgebung, nr).ok);
    CLaborNr gelesen;
    ASSERT_TRUE(gelesen.LeseDatei(nr->HoleDateipfad(), werkId, {}));
    EXPECT_EQ(gelesen.HoleWert("MATERIALBEZEICHNUNG"), groesse + " " + bez);
    for (const auto& [key, wert] : gelesen.Werte()) geschrieben.insert(key);
  }
  EXPECT_EQ(materialien, 3);

  int labornummern = 0;
  for (const auto& e : fs::directory_iterator(demo / "#labornummern")) {
    if (e.path().extension() != ".labnr") continue;
    ++labornummern;
    CLaborNr nr;
    ASSERT_TRUE(nr.LeseDatei(e.path(), werkId, {})) << e.path();
    ASSERT_NE(nr.HoleMaterial(), nullptr) << e.path();
    const std::string name = MaterialInterneBezeichnung(*nr.HoleMaterial());
    EXPECT_EQ(nr.HoleWert("MATERIALBEZEICHNUNG"), name) << e.path();
    EXPECT_EQ(nr.HoleWert("MATERIALBEZEICHNUNG_NUR_ZUSATZ"), name.substr(name.find(' ') + 1)) << e.path();
    for (const std::string& key : geschrieben) EXPECT_EQ(nr.Werte().count(key), 1u) << e.path() << ": " << key;
  }
  EXPECT_EQ(labornummern, 5);
}
