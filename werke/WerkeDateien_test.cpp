#include "werke/WerkeDateien.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/Lock.h"
#include "testing/FeindlicheWerte.h"
#include "testing/TestTempDir.h"
#include "werk/basis/WerkDaten.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {

std::string Bytes(const fs::path& pfad) {
  std::string bytes;
  EXPECT_TRUE(kalmora::ReadFileBytes(pfad, bytes));
  return bytes;
}

void Schreibe(const fs::path& pfad, const std::string& text) { ASSERT_TRUE(kalmora::WriteTextFile(pfad, text)); }

}  // namespace

TEST(WerkeDateien, CreatesTheMissingFoldersInOnePass) {
  TestTempDir dir;
  fs::create_directory(dir / "#lock");
  Schreibe(dir / "#lock" / "x.lck", "bleibt\n");
  LegeDatenOrdnerAn(dir.path());
  for (std::string_view unter : kDatenUnterordner) EXPECT_TRUE(fs::is_directory(dir.path() / fs::path(unter))) << unter;
  EXPECT_TRUE(fs::exists(dir / "#lock" / "x.lck"));
}

TEST(WerkeDateien, ListsFilesOfOneViewOnly) {
  TestTempDir dir;
  for (const char* name : {"#2.werk", "#1.werk", "#3.WERK", "#4.werk.archiv", "#5.werk.DELETED", "#6.werk.deleted",
                           "#7.werkLabnrs", "werk", ".werk"})
    Schreibe(dir / name, "ID=1\n");
  fs::create_directory(dir / "#ordner.werk");

  auto namen = [&](std::string_view endung) {
    std::vector<std::string> out;
    for (const fs::path& p : FindeWerkDateien(dir.path(), endung)) out.push_back(p.filename().string());
    return out;
  };
  EXPECT_EQ(namen("werk"), (std::vector<std::string>{"#1.werk", "#2.werk", "#3.WERK"}));
  EXPECT_EQ(namen("werk.archiv"), (std::vector<std::string>{"#4.werk.archiv"}));
  EXPECT_EQ(namen("werk.DELETED"), (std::vector<std::string>{"#5.werk.DELETED", "#6.werk.deleted"}));
  EXPECT_TRUE(FindeWerkDateien(dir / "fehlt", "werk").empty());
}

TEST(WerkeDateien, NewPlantFileText) {
  EXPECT_EQ(NeueWerkDateiText("240312081530", "Kiesgrube Süd"), "\nID=240312081530\nNAME=Kiesgrube Süd\n");
  EXPECT_EQ(NeueWerkDateiText("240312081530", ""), "\nID=240312081530\nNAME=\n");
}

// A pasted "Name\nID=999" never gives the new plant file a second ID line: the reader would take
// 999, which names the lock file, the material list and the material program's command line.
TEST(WerkeDateien, NewPlantNameStaysOnItsLine) {
  TestTempDir dir;
  for (const FeindlicherWert& w : FeindlicheWerte()) {
    fs::path pfad;
    ASSERT_TRUE(LegeNeuesWerkAn(dir.path(), w.getippt, pfad));
    const std::string bytes = Bytes(pfad);
    EXPECT_TRUE(NurCrLfZeilenenden(bytes)) << w.getippt;
    EXPECT_EQ(ZeilenMit(bytes, "ID="), 1) << bytes;
    CWerkDaten werk;
    ASSERT_TRUE(werk.LeseDatei(pfad));
    EXPECT_EQ("#" + werk.WerkId() + ".werk", pfad.filename().string());
    EXPECT_EQ(werk.HoleWert("NAME"), w.gespeichert);
  }
}

TEST(WerkeDateien, NewPlantsInOneSecondGetTwoIds) {
  TestTempDir dir;
  const Uhr uhr = [] { return std::time_t{1700000000}; };
  fs::path erster, zweiter;
  ASSERT_TRUE(LegeNeuesWerkAn(dir.path(), "Kiesgrube Süd", erster, uhr));
  ASSERT_TRUE(LegeNeuesWerkAn(dir.path(), "Kiesgrube Süd", zweiter, uhr));
  EXPECT_NE(erster, zweiter);

  CWerkDaten a, b;
  ASSERT_TRUE(a.LeseDatei(erster));
  ASSERT_TRUE(b.LeseDatei(zweiter));
  EXPECT_EQ("#" + a.WerkId() + ".werk", erster.filename().string());
  EXPECT_EQ("#" + b.WerkId() + ".werk", zweiter.filename().string());
  EXPECT_EQ(a.HoleWert("NAME"), "Kiesgrube Süd");
  // On disk: 1252 and CR LF.
  EXPECT_EQ(Bytes(erster), "\r\nID=" + a.WerkId() +
                               "\r\nNAME=Kiesgrube S\xFC"
                               "d\r\n");
}

TEST(WerkeDateien, NewPlantInAMissingFolderFails) {
  TestTempDir dir;
  fs::path pfad;
  const kalmora::FileResult r = LegeNeuesWerkAn(dir / "fehlt", "X", pfad);
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(pfad.empty());
}

TEST(WerkeDateien, RenameNames) {
  const fs::path werk = "/daten/#daten/#werke/#240312081530.werk";
  EXPECT_EQ(ArchivName(werk).string(), "/daten/#daten/#werke/#240312081530.werk.archiv");
  EXPECT_EQ(LoeschName(werk).string(), "/daten/#daten/#werke/#240312081530.werk.DELETED");
  EXPECT_EQ(DearchivName(ArchivName(werk)), werk);
  EXPECT_EQ(DearchivName(LoeschName(werk)), werk);
  // The folder's dots never count; a name without an extension, or a leading one only, stays.
  EXPECT_EQ(DearchivName("/a.b/datei").string(), "/a.b/datei");
  EXPECT_EQ(DearchivName("/a.b/.werk").string(), "/a.b/.werk");
}

TEST(WerkeDateien, RenameNeverReplaces) {
  TestTempDir dir;
  Schreibe(dir / "#1.werk.archiv", "ID=1\nNAME=Archiv\n");
  Schreibe(dir / "#1.werk", "ID=1\nNAME=Aktiv\n");
  const kalmora::FileResult r = BenenneUmOhneErsetzen(dir / "#1.werk.archiv", dir / "#1.werk");
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("gibt es bereits"), std::string::npos);
  EXPECT_EQ(Bytes(dir / "#1.werk"), "ID=1\r\nNAME=Aktiv\r\n");
  EXPECT_TRUE(fs::exists(dir / "#1.werk.archiv"));

  EXPECT_FALSE(BenenneUmOhneErsetzen(dir / "#fehlt.werk", dir / "#fehlt.werk.archiv"));

  fs::remove(dir / "#1.werk");
  EXPECT_TRUE(BenenneUmOhneErsetzen(dir / "#1.werk.archiv", dir / "#1.werk"));
  EXPECT_EQ(Bytes(dir / "#1.werk"), "ID=1\r\nNAME=Archiv\r\n");
}

TEST(WerkeDateien, OpenPlantNamesItsHolder) {
  TestTempDir dir;
  fs::create_directory(dir / "#lock");
  const fs::path werk = dir / "#daten" / "#werke" / "#240312081530.werk";
  EXPECT_EQ(WerkLockPfad(dir.path(), werk), dir / "#lock" / "#240312081530.werk.lck");

  kalmora::KeyValueMap halter;
  EXPECT_FALSE(IstWerkGeoeffnet(dir.path(), werk, halter));

  kalmora::CLock lock(kalmora::LockIdentity{"PC-LABOR", "mueller"});
  lock.SetPath(WerkLockPfad(dir.path(), werk));
  kalmora::KeyValueMap leer;
  ASSERT_TRUE(lock.Lock(leer));
  ASSERT_TRUE(IstWerkGeoeffnet(dir.path(), werk, halter));
  EXPECT_EQ(WerkGeoeffnetMeldung("Kieswerk", true, halter),
            "Das Werk \"Kieswerk\" ist z.Z. geöffnet und kann nicht archiviert werden!\n\n"
            "Computername:   PC-LABOR\nBenutzername:   mueller\n");
  EXPECT_NE(WerkGeoeffnetMeldung("Kieswerk", false, halter).find("gelöscht"), std::string::npos);

  // A lock file that names nobody still counts as open.
  Schreibe(WerkLockPfad(dir.path(), werk), "");
  EXPECT_TRUE(IstWerkGeoeffnet(dir.path(), werk, halter));
  EXPECT_TRUE(halter.empty());
}

}  // namespace kalmora
