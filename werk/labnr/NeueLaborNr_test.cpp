#include "werk/labnr/NeueLaborNr.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"
#include "common/TextFile.h"
#include "werk/labnr/LaborNrBestand.h"
#include "werk/labnr/StartAufraeumen.h"

namespace kalmora {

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
  const std::map<std::string, fs::path> vorhandene = {{"HO-1", "/x/#1.labnr"},
                                                      {"HO-\xC2\xAD"
                                                       "5",
                                                       "/x/#5.labnr"}};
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
      {"ho-1", "8/11", true, LaborNrEingabe::Gueltig, "ho-1"},   // case counts
      {"HO-1", "8/11", false, LaborNrEingabe::Gueltig, "HO-1"},  // new material for an existing one
      // a damaged file that did not load holds it
      {" HO-3 ", "8/11", true, LaborNrEingabe::VergebenNichtGeladen, "HO-3"},
      {"HO-3", "8/11", false, LaborNrEingabe::Gueltig, "HO-3"},
      {"ho-3", "8/11", true, LaborNrEingabe::Gueltig, "ho-3"},
      // pasted past the edit's key filter
      {"HO-24-200]x[y|z;@\xC2\xBF\xC3\x84", "8/11", true, LaborNrEingabe::FremdesZeichen,
       "HO-24-200]x[y|z;@\xC2\xBF\xC3\x84"},
      {"HO-0\xC2\xAD"
       "1",
       "8/11", true, LaborNrEingabe::FremdesZeichen,
       "HO-0\xC2\xAD"
       "1"},
      {"HO 2", "8/11", true, LaborNrEingabe::FremdesZeichen, "HO 2"},
      // an older file's lab number with a soft hyphen is the same name as the typed one
      {"HO-5", "8/11", true, LaborNrEingabe::Vergeben, "HO-5"},
      {"HO-6", "8/11", true, LaborNrEingabe::VergebenNichtGeladen, "HO-6"},
      // a new material for an existing one keeps its name, whatever it holds
      {"HO 7", "8/11", false, LaborNrEingabe::Gueltig, "HO 7"},
  };
  const std::map<std::string, NichtGeladeneLaborNr> nichtGeladen = {
      {"HO-3", {"/x/#3.labnr", "sie enthält Binärdaten statt Text."}},
      {"HO\xE2\x80\x8B-6", {"/x/#6.labnr", "sie enthält Binärdaten statt Text."}}};
  for (Fall f : faelle) {
    EXPECT_EQ(PruefeNeueLaborNr(f.nummer, f.bez, f.neu, vorhandene, nichtGeladen), f.erwartet) << f.nummer;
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

// A new material brings its own requirements: the stored results are judged against them in the
// same write, or not at all when the write fails.
TEST_F(NeueLaborNrTest, NewMaterialJudgesTheStoredResultsAgainInTheSameWrite) {
  std::unique_ptr<CLaborNr> nr;
  ASSERT_TRUE(LegeNeueLaborNrAn({"HO-9", "8/11 Edelsplitt", Material("001")}, umgebung, nr));
  // A frost loss of 2.0 fails F1.
  nr->SetzeWert("PC_FROST",
                "[1][Edelsplitt{{ERGAENZENDE_BEZ}}|05.2024|8/11|2.0][2.0][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  nr->SetzeWert("001#PC_FROST", "[1][Edelsplitt |05.2024|8/11|2.0][2.0][][F1||nein][]");
  nr->SetzeRotGruenStatus("PC_FROST", "2");
  ASSERT_TRUE(nr->SchreibeDatei());
  const auto mitF2 = [] {
    std::unique_ptr<CMaterialDaten> m = Material("001");
    m->Vorschriften()["001"]["FROST"] = "gg|0|F2|LE_2|";
    return m;
  };

  FehlschlagenderSchreiber schreiber;
  umgebung.writer = &schreiber;
  EXPECT_FALSE(AktualisiereMaterial(*nr, {"HO-9", "8/11 Edelsplitt", mitF2()}, umgebung));
  EXPECT_EQ(nr->Wert("001#PC_FROST"), "[1][Edelsplitt |05.2024|8/11|2.0][2.0][][F1||nein][]");
  EXPECT_EQ(nr->HoleRotGruenStatus("PC_FROST"), 2);

  umgebung.writer = nullptr;
  ASSERT_TRUE(AktualisiereMaterial(*nr, {"HO-9", "8/11 Edelsplitt", mitF2()}, umgebung));
  CLaborNr gelesen;
  ASSERT_TRUE(gelesen.LeseDatei(nr->HoleDateipfad(), "w1", {}));
  EXPECT_EQ(gelesen.Wert("001#PC_FROST"), "[1][Edelsplitt |05.2024|8/11|2.0][2.0][][F2||ja][]");
  EXPECT_EQ(gelesen.HoleRotGruenStatus("PC_FROST"), 1);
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

namespace {

// A data folder with the plant "w1"; new lab numbers go through the plant's index.
class NeuanlageTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(Ordner()); }
  fs::path Ordner() const { return dir.path() / "#daten" / "#labornummern"; }

  LaborNrUmgebung Umgebung(CLaborNrBestand& bestand, std::time_t beginn) const {
    LaborNrUmgebung u;
    u.laborNrOrdner = Ordner();
    u.systemDatenOrdner = kSystemDaten;
    u.werkId = "w1";
    u.uhr = [beginn] { return beginn; };
    u.bestand = &bestand;
    return u;
  }

  // Makes lab number `nummer` as the lab-number page does: publish (with the index), then list.
  kalmora::FileResult Neu(CLaborNrBestand& bestand, const std::string& nummer, std::time_t beginn,
                          const kalmora::PublishHook& schritte = {}) const {
    LaborNrUmgebung u = Umgebung(bestand, beginn);
    u.schritte = schritte;
    std::unique_ptr<CLaborNr> nr;
    const kalmora::FileResult r = LegeNeueLaborNrAn({nummer, "8/11 Edelsplitt", Material("001")}, u, nr);
    if (r && nr) return bestand.FuegeLaborNrHinzu(std::move(nr));
    return r;
  }

  // What the next start finds after loading and mending: every lab-number file of the plant is
  // complete, loaded once and named once by the index, and every lab number appears once.
  // Returns the lab numbers in list order.
  std::vector<std::string> NaechsterStart() const {
    CLaborNrBestand bestand(dir.path(), "w1");
    bestand.LadeLaborNummern({});
    const StartAufraeumErgebnis aufgeraeumt = RaeumeBeimStartAuf(dir.path(), bestand, {});
    EXPECT_TRUE(aufgeraeumt.index.ok) << aufgeraeumt.index.error;

    std::set<std::string> dateien;
    for (const auto& e : fs::directory_iterator(Ordner())) {
      const std::string name = e.path().filename().string();
      if (!name.ends_with(".labnr")) continue;
      EXPECT_GT(fs::file_size(e.path()), 0u) << "empty lab-number file " << name;
      dateien.insert(name);
    }
    std::string index;
    if (kalmora::ReadTextFile(bestand.IndexPfad(), index)) {
      std::vector<std::string> zeilen = kalmora::SplitLines(index);
      EXPECT_EQ(zeilen.at(0), "v0");
      zeilen.erase(zeilen.begin());
      const std::set<std::string> genannt(zeilen.begin(), zeilen.end());
      EXPECT_EQ(genannt.size(), zeilen.size()) << "a file listed twice:\n" << index;
      EXPECT_EQ(genannt, dateien) << index;
    }
    std::vector<std::string> nummern;
    std::set<std::string> einmal;
    for (const auto& nr : bestand.LaborNummern()) {
      nummern.push_back(nr->HoleWert("LABORNUMMER"));
      EXPECT_TRUE(einmal.insert(nummern.back()).second) << "duplicate " << nummern.back();
    }
    EXPECT_EQ(nummern.size(), dateien.size());
    return nummern;
  }

  TestTempDir dir;
};

}  // namespace

// A writer stopped after each step of making a lab number, as a crash would stop it: after the
// next start the plant is consistent, and the new lab number is there whenever its file is.
TEST_F(NeuanlageTest, StoppedAfterEachStepTheNextStartIsConsistent) {
  const struct {
    const char* schritt;
    bool neueDa;
  } faelle[] = {{"temp", false}, {"published", true}, {"index", true}, {"", true}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.schritt);
    fs::remove_all(Ordner());
    fs::create_directories(Ordner());
    {
      CLaborNrBestand bestand(dir.path(), "w1");
      bestand.LadeLaborNummern({});
      ASSERT_TRUE(Neu(bestand, "L-1", 1712131200));
      ASSERT_TRUE(Neu(bestand, "L-2", 1712131200));
      const std::string halt = fall.schritt;
      const kalmora::FileResult r = Neu(bestand, "L-3", 1712131200, [&](std::string_view s) { return s != halt; });
      EXPECT_EQ(r.ok, halt.empty());
    }  // the "crash": the program ends without its exit steps
    const std::vector<std::string> erwartet =
        fall.neueDa ? std::vector<std::string>{"L-1", "L-2", "L-3"} : std::vector<std::string>{"L-1", "L-2"};
    EXPECT_EQ(NaechsterStart(), erwartet);
    EXPECT_EQ(NaechsterStart(), erwartet) << "a second start changes nothing";
  }
}

// The same with real kills: a process making lab numbers one after another is killed at a random
// moment, again and again; every start in between finds the plant consistent.
TEST_F(NeuanlageTest, KilledWhileMakingLabNumbersTheNextStartIsConsistent) {
  constexpr int kRunden = 40;
  std::mt19937 zufall(4711);
  std::size_t vorher = 0;
  for (int runde = 0; runde < kRunden; ++runde) {
    int bereit[2];
    ASSERT_EQ(pipe(bereit), 0);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      close(bereit[0]);
      CLaborNrBestand bestand(dir.path(), "w1");
      bestand.LadeLaborNummern({});
      RaeumeBeimStartAuf(dir.path(), bestand, {});
      (void)!write(bereit[1], "r", 1);
      for (int i = 0;; ++i) {
        if (!Neu(bestand, "R" + std::to_string(runde) + "-" + std::to_string(i), 1712131200)) _exit(1);
        (void)!write(bereit[1], "f", 1);
      }
    }
    close(bereit[1]);
    // Killed after zero to two finished lab numbers, at a random moment of the next one.
    const int fertig = std::uniform_int_distribution<int>(0, 2)(zufall);
    char r;
    for (int i = 0; i <= fertig; ++i) ASSERT_EQ(read(bereit[0], &r, 1), 1);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 5000)(zufall)));
    ASSERT_EQ(kill(kind, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    close(bereit[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own in round " << runde;
    const std::size_t jetzt = NaechsterStart().size();
    ASSERT_FALSE(HasFailure()) << "round " << runde;
    EXPECT_GE(jetzt, vorher) << "a lab number was lost in round " << runde;
    vorher = jetzt;
  }
  EXPECT_GT(vorher, 0u);
}

}  // namespace kalmora
