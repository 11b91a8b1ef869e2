#include "werk/basis/WerkDaten.h"

#include <gtest/gtest.h>

#include "testing/FeindlicheWerte.h"
#include "testing/GetippteTexte.h"
#include "testing/TestTempDir.h"
#include "common/NameCheck.h"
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
      {"NAME", "Steinbruch Süd  "},          // typed text: blanks at its end kept
      {"WBK_INTERN", "wird überschrieben"},  // the later line wins over the renamed legacy key
      {"WBK_INTERN_ADRESSE", "Labor Nord"},
      {"PETROGR_TYP", "Diabas\t "},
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
            "d  \r\nPETROGR_TYP=Diabas\t \r\n"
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

namespace kalmora {

namespace {

// The keys of the plant file whose value is typed text as a whole (the change, texts and
// production-process dialogs), and the plant address, whose last field is typed.
const char* const kGetippteWerkSchluessel[] = {"NAME",
                                               "PETROGR_TYP",
                                               "HANDELSNAME",
                                               "WBK_BEAUFTRAGTER",
                                               "WBK_INTERN",
                                               "WBK_INTERN_ADRESSE",
                                               "WBK_EXTERN",
                                               "WBK_EXTERN_ADRESSE",
                                               "ZERTIFIZIERUNGSSTELLE",
                                               "ZERTIFIZIERUNGSSTELLEN_CODE",
                                               "BRECHRUNDRCETC",
                                               "UMWELTVERTRAEGLICHKEIT_NACH",
                                               "TEXT1",
                                               "TEXT5",
                                               "TEXT9",
                                               "RC_PRODGANG",
                                               "WERKSADRESSE"};

}  // namespace

// Every typed text, every separator of the files and blanks or tabs at either end, is read back as
// it was written; the plant ID and the flags are read as before, and a CR an older writer left
// before the line break is no part of a value.
TEST(WerkDaten, TypedTextsAreReadBackAsTyped) {
  TestTempDir dir;
  const fs::path pfad = dir / "#w1.werk";
  for (const std::string& text : GetippteTexte()) {
    CWerkDaten werk;
    werk.LeseDatei(pfad);  // missing at first: only the path
    werk.Werte().clear();
    werk.SetzeWert("ID", "w1");
    werk.SetzeWert("BOOL_RCWERK", "1");
    for (const char* key : kGetippteWerkSchluessel) werk.SetzeWert(key, text);
    ASSERT_TRUE(werk.SchreibeDatei());
    CWerkDaten wieder;
    ASSERT_TRUE(wieder.LeseDatei(pfad));
    for (const char* key : kGetippteWerkSchluessel)
      EXPECT_EQ(wieder.HoleWert(key), text) << key << " \"" << text << "\"";
    EXPECT_EQ(wieder.WerkId(), "w1");
  }

  ASSERT_TRUE(kalmora::WriteFileAtomic(pfad,
                                       "ID=w1 \t\r\nBOOL_RCWERK=1 \r\nNAME=Werk S\xFC"
                                       "d \r\r\nHANDELSNAME=  Split\t\r\r\nVERANTWORTLICH_INTERN=Frau Alt \r\n"));
  CWerkDaten alt;
  ASSERT_TRUE(alt.LeseDatei(pfad));
  EXPECT_EQ(alt.WerkId(), "w1");
  EXPECT_EQ(alt.HoleWert("BOOL_RCWERK"), "1");
  EXPECT_EQ(alt.HoleWert("NAME"), "Werk Süd ");
  EXPECT_EQ(alt.HoleWert("HANDELSNAME"), "  Split\t");
  EXPECT_EQ(alt.HoleWert("WBK_INTERN"), "Frau Alt ");  // the older key's typed text too
}

}  // namespace kalmora

namespace kalmora {

// A second "ID" line: the later one is the plant ID, as for every key, and the record names both
// lines, so no program takes the file for a whole plant.
TEST(WerkDaten, ASecondIdLineIsNamed) {
  TestTempDir dir;
  const fs::path pfad = dir / "#w1.werk";
  ASSERT_TRUE(kalmora::WriteTextFile(pfad, "; Werk\nID=w1\nNAME=Werk\nID=w2\nID=w3\n"));
  CWerkDaten werk;
  ASSERT_TRUE(werk.LeseDatei(pfad));
  EXPECT_EQ(werk.WerkId(), "w3");
  EXPECT_EQ(werk.DoppelteId(), (std::pair<std::size_t, std::size_t>{2, 4}));
  EXPECT_EQ(werk.DoppelteIdMeldung(), "Die Werksdatei \"" + kalmora::ShownPath(pfad) +
                                          "\" nennt die Werks-ID zweimal (Zeilen 2 und 4): welches Werk sie "
                                          "beschreibt, ist nicht zu entscheiden.");
  ASSERT_TRUE(kalmora::WriteTextFile(pfad, "ID=w1\nNAME=Werk\n;ID=w2\nIDX=w3\n"));
  CWerkDaten einmal;
  ASSERT_TRUE(einmal.LeseDatei(pfad));
  EXPECT_EQ(einmal.DoppelteIdMeldung(), "");
}

}  // namespace kalmora
