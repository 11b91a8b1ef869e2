#include "sortel/SortelMaterialien.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "common/TextFile.h"
#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"

namespace kalmora {
namespace {

namespace fs = std::filesystem;

class SortelMaterialienTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(MaterialOrdner(dir.path())); }
  void Material(const std::string& name, const std::string& werkId, const std::string& bezeichnung) {
    ASSERT_TRUE(WriteTextFile(MaterialOrdner(dir.path()) / name,
                              "BEZEICHNUNG=" + bezeichnung + "\nWERK_ID=" + werkId + "\n\n\n"));
  }
  static std::vector<std::string> Namen(const MaterialZeilen& zeilen) {
    std::vector<std::string> namen;
    for (const auto& m : zeilen) namen.push_back(m->HoleWert("BEZEICHNUNG"));
    return namen;
  }
  std::string Bytes(const fs::path& pfad) {
    std::string b;
    EXPECT_TRUE(ReadFileBytes(pfad, b)) << pfad;
    return b;
  }
  TestTempDir dir;
};

TEST_F(SortelMaterialienTest, OhneListeNachWerkId) {
  Material("#1.material", "7", "A");
  Material("#2.material", "8", "fremd");
  Material("#3.material", "7", "B");
  Material("#4.MATERIAL", "7", "C");  // the extension in any case
  const GeladeneMaterialien g = LadeSortelMaterialien(dir.path(), "7");
  EXPECT_EQ(Namen(g.zeilen), (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_TRUE(g.unlesbar.empty());
}

TEST_F(SortelMaterialienTest, ListeOhneWerkPruefungUnlesbaresBleibt) {
  Material("#1.material", "7", "A");
  Material("#2.material", "8", "fremd");
  ASSERT_TRUE(WriteTextFile(MaterialListePfad(dir.path(), "7"), "v0\n#1.material\n\n#weg.material\n#2.material\n"));
  GeladeneMaterialien g = LadeSortelMaterialien(dir.path(), "7");
  EXPECT_EQ(Namen(g.zeilen), (std::vector<std::string>{"fremd", "A"}));
  ASSERT_EQ(g.unlesbar.size(), 1u);
  EXPECT_EQ(g.unlesbar[0].Text(), "#weg.material");
  // Written again, the unreadable name keeps its line.
  ASSERT_TRUE(SchreibeMaterialListe(dir.path(), "7", g.zeilen, g.unlesbar));
  EXPECT_EQ(Bytes(MaterialListePfad(dir.path(), "7")), "v0\r\n#2.material\r\n#1.material\r\n#weg.material\r\n");
}

TEST_F(SortelMaterialienTest, NurFormatzeileZeigtNichts) {
  Material("#1.material", "7", "A");
  ASSERT_TRUE(WriteTextFile(MaterialListePfad(dir.path(), "7"), "v0\n"));
  EXPECT_TRUE(LadeSortelMaterialien(dir.path(), "7").zeilen.empty());
}

TEST_F(SortelMaterialienTest, ReihenfolgeAngewandtUndGeschrieben) {
  Material("#1.material", "7", "A");
  Material("#2.material", "7", "B");
  Material("#3.material", "7", "Ü");
  ASSERT_TRUE(WriteTextFile(MaterialListePfad(dir.path(), "7"), "v0\n#1.material\n#2.material\n#3.material\n"));
  EXPECT_EQ(Namen(LadeSortelMaterialien(dir.path(), "7").zeilen), (std::vector<std::string>{"Ü", "B", "A"}));
  // Names without a file are skipped; the rest keep their order below.
  ASSERT_TRUE(WriteTextFile(ReihenfolgePfad(dir.path(), "7"), "#1.material\u00BF#fehlt.material\u00BF#2.material\n"));
  GeladeneMaterialien g = LadeSortelMaterialien(dir.path(), "7");
  EXPECT_EQ(Namen(g.zeilen), (std::vector<std::string>{"A", "B", "Ü"}));
  // Two separators in a row end the order.
  ASSERT_TRUE(WriteTextFile(ReihenfolgePfad(dir.path(), "7"), "#2.material\u00BF\u00BF#1.material\n"));
  EXPECT_EQ(Namen(LadeSortelMaterialien(dir.path(), "7").zeilen), (std::vector<std::string>{"B", "Ü", "A"}));

  ASSERT_TRUE(SchreibeReihenfolge(dir.path(), "7", g.zeilen));
  EXPECT_EQ(Bytes(ReihenfolgePfad(dir.path(), "7")), "#1.material\xBF#2.material\xBF#3.material\r\n");
  EXPECT_EQ(BaueReihenfolgeText({}), "\n");
  // Read back by the workbook's picker in the same order.
  EXPECT_EQ(Namen(LadeWerkMaterialien(dir.path(), "7")), (std::vector<std::string>{"A", "B", "Ü"}));
}

TEST_F(SortelMaterialienTest, FehlgeschlagenesSchreibenLaesstDieAlteListe) {
  Material("#1.material", "7", "A");
  ASSERT_TRUE(WriteTextFile(MaterialListePfad(dir.path(), "7"), "v0\n#1.material\n"));
  GeladeneMaterialien g = LadeSortelMaterialien(dir.path(), "7");
  g.zeilen.clear();
  FailingWriter kaputt(2);
  const FileResult r = SchreibeMaterialListe(dir.path(), "7", g.zeilen, g.unlesbar, &kaputt);
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("werkSortels"), std::string::npos) << r.error;
  EXPECT_EQ(Bytes(MaterialListePfad(dir.path(), "7")), "v0\r\n#1.material\r\n");
}

TEST_F(SortelMaterialienTest, NeuesMaterialExklusivUndLoeschen) {
  std::tm zeit{};
  zeit.tm_year = 124;
  zeit.tm_mon = 2;
  zeit.tm_mday = 12;
  zeit.tm_hour = 9;
  std::time_t t = std::mktime(&zeit);
  const Uhr uhr = [&t] { return t++; };
  Material("#240312090000.material", "7", "besetzt");
  CMaterialDaten neu;
  neu.Werte()["BEZEICHNUNG"] = "unbenannt";
  ASSERT_TRUE(LegeMaterialAn(dir.path(), neu, uhr));
  EXPECT_EQ(neu.HoleDateipfad().filename(), "#240312090001.material");
  EXPECT_EQ(Bytes(neu.HoleDateipfad()), "BEZEICHNUNG=unbenannt\r\n\r\n\r\n");

  // A failing write leaves no file and no path.
  CMaterialDaten zweites;
  FailingWriter kaputt(1);
  EXPECT_FALSE(LegeMaterialAn(dir.path(), zweites, uhr, &kaputt));
  EXPECT_TRUE(zweites.HoleDateipfad().empty());

  ASSERT_TRUE(LoescheMaterialDatei(neu));
  EXPECT_FALSE(fs::exists(neu.HoleDateipfad()));
  EXPECT_TRUE(fs::exists(MaterialOrdner(dir.path()) / "#240312090001.material~"));
  EXPECT_EQ(LoeschFrage(neu), "Wollen Sie das Material\n\n   \"  unbenannt\"\n\nlöschen ?");
}

TEST_F(SortelMaterialienTest, Zwischenablage) {
  const fs::path ablage = ZwischenablagePfad(dir / "lokal");
  CMaterialDaten m;
  EXPECT_EQ(LeseAusZwischenablage(ablage, "8", m), Einfuegen::KeinMaterial);

  CMaterialDaten quelle;
  quelle.SetzeDateipfad(dir / "#1.material");
  quelle.Werte() = {{"BEZEICHNUNG", "Splitt"}, {"WERK_ID", "7"}, {"WERKTYP_KORNZUSAMMENSETZUNG", "2 35"}};
  quelle.Vorschriften()["001"]["ID"] = "001";
  ASSERT_TRUE(KopiereInZwischenablage(quelle, ablage));
  EXPECT_EQ(quelle.HoleDateipfad(), dir / "#1.material");  // the row keeps its own path

  EXPECT_EQ(LeseAusZwischenablage(ablage, "7", m), Einfuegen::GleichesWerk);
  EXPECT_EQ(EinfuegenMeldung(Einfuegen::GleichesWerk), "Die Materialdefinition kommt aus diesem Werk!");
  ASSERT_EQ(LeseAusZwischenablage(ablage, "8", m), Einfuegen::Ok);
  EXPECT_EQ(m.HoleWert("WERK_ID"), "8");
  EXPECT_EQ(m.HoleWert("BEZEICHNUNG"), "Splitt");
  EXPECT_EQ(m.HoleWert("WERKTYP_KORNZUSAMMENSETZUNG"), "");
  EXPECT_EQ(m.HoleVorschriftWert("001", "ID"), "001");
  // The clipboard stays for further plants.
  EXPECT_EQ(LeseAusZwischenablage(ablage, "9", m), Einfuegen::Ok);

  fs::remove(ablage);
  fs::create_directory(ablage);  // exists but cannot be read as a file
  EXPECT_EQ(LeseAusZwischenablage(ablage, "8", m), Einfuegen::Lesefehler);
  EXPECT_EQ(EinfuegenMeldung(Einfuegen::Lesefehler), "Fehler beim Einlesen der Materialdaten!");
}

TEST(SortelLock, Pfad) { EXPECT_EQ(SortelLockPfad("/d", "7"), fs::path("/d/#lock/7.sortel.lck")); }

}  // namespace
}  // namespace kalmora
