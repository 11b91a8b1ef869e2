#include "werk/basis/WerkDaten.h"

#include <gtest/gtest.h>

#include "testing/FeindlicheWerte.h"
#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

using kalmora::TestTempDir;
namespace fs = std::filesystem;

TEST(WerkDaten, ReadsThePlantFile) {
  CWerkDaten werk;
  ASSERT_TRUE(werk.LeseDatei(fs::path(KALMORA_TESTDATA) / "plant.werk"));
  EXPECT_EQ(werk.WerkId(), "w0815");
  EXPECT_GT(werk.ModZeit(), 0);
  const kalmora::KeyValueMap expected = {
      {"ID", "w0815"},
      {"NAME", "Steinbruch Süd"},
      {"WBK_INTERN", "wird überschrieben"},  // the later line wins over the renamed legacy key
      {"WBK_INTERN_ADRESSE", "Labor Nord"},
      {"PETROGR_TYP", "Diabas"},
      {"FORMEL", "a=b"},
      {" ;BLANK", "Eintrag"},
      {"UNBEKANNT_XY", "bleibt erhalten"},
      {"UMWELTVERTRAEGLICHKEIT_NACH", "Zeile 1{{CR}}Zeile 2"},
      {"LEER", ""},
  };
  EXPECT_EQ(werk.Werte(), expected);
}

TEST(WerkDaten, WritesBackInFileForm) {
  TestTempDir dir;
  const fs::path copy = dir / "#w0815.werk";
  fs::copy_file(fs::path(KALMORA_TESTDATA) / "plant.werk", copy);
  CWerkDaten werk;
  ASSERT_TRUE(werk.LeseDatei(copy));
  werk.SetzeWert("UMWELTVERTRAEGLICHKEIT_NACH", "");
  ASSERT_TRUE(werk.SchreibeDatei());
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(copy, bytes));
  EXPECT_EQ(bytes,
            " ;BLANK=Eintrag\r\nFORMEL=a=b\r\nID=w0815\r\nNAME=Steinbruch S\xFC"
            "d\r\nPETROGR_TYP=Diabas\r\n"
            "UNBEKANNT_XY=bleibt erhalten\r\nWBK_INTERN=wird \xFC"
            "berschrieben\r\nWBK_INTERN_ADRESSE=Labor Nord\r\n\r\n\r\n");
}

// A pasted line break in the name never gives the plant file a second ID line.
TEST(WerkDaten, TypedValuesStayOnTheirLine) {
  TestTempDir dir;
  for (const kalmora::FeindlicherWert& w : kalmora::FeindlicheWerte()) {
    fs::remove(dir / "#1.werk");
    CWerkDaten werk;
    ASSERT_FALSE(werk.LeseDatei(dir / "#1.werk"));
    werk.SetzeWert("ID", "1");
    werk.SetzeWert("NAME", w.getippt);
    ASSERT_TRUE(werk.SchreibeDatei());
    std::string bytes;
    ASSERT_TRUE(kalmora::ReadFileBytes(dir / "#1.werk", bytes));
    EXPECT_TRUE(kalmora::NurCrLfZeilenenden(bytes)) << w.getippt;
    EXPECT_EQ(kalmora::ZeilenMit(bytes, "ID="), 1) << bytes;
    CWerkDaten wieder;
    ASSERT_TRUE(wieder.LeseDatei(dir / "#1.werk"));
    EXPECT_EQ(wieder.HoleWert("ID"), "1");
    EXPECT_EQ(wieder.HoleWert("NAME"), w.gespeichert);
  }
}

TEST(WerkDaten, LegacyKeyIsWrittenUnderItsNewName) {
  TestTempDir dir;
  ASSERT_TRUE(kalmora::WriteTextFile(dir / "a.werk", "VERANTWORTLICH_INTERN=Frau Alt\n"));
  CWerkDaten werk;
  ASSERT_TRUE(werk.LeseDatei(dir / "a.werk"));
  EXPECT_EQ(werk.WerkId(), "");  // a file without "ID"
  EXPECT_EQ(werk.HoleWert("WBK_INTERN"), "Frau Alt");
  ASSERT_TRUE(werk.SchreibeDatei());
  std::string text;
  ASSERT_TRUE(kalmora::ReadTextFile(dir / "a.werk", text));
  EXPECT_EQ(text, "WBK_INTERN=Frau Alt\n\n\n");
}

TEST(WerkDaten, MissingFileAndFailedWrite) {
  TestTempDir dir;
  CWerkDaten werk;
  EXPECT_FALSE(werk.LeseDatei(dir / "fehlt.werk"));
  EXPECT_EQ(werk.Pfad(), dir / "fehlt.werk");
  EXPECT_EQ(werk.HoleWert("NAME"), "");
  EXPECT_EQ(werk.Werte().count("NAME"), 1u);  // HoleWert enters a missing key

  CWerkDaten ohneOrdner;
  ohneOrdner.LeseDatei(dir / "kein" / "ordner.werk");
  ohneOrdner.SetzeWert("ID", "x");
  const kalmora::FileResult r = ohneOrdner.SchreibeDatei();
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
}

}  // namespace kalmora
