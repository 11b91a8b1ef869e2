#include "werk/labnr/LaborNr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "testing/FailingWriter.h"
#include "testing/LaborNrText.h"
#include "common/Separators.h"
#include "testing/FeindlicheWerte.h"
#include "testing/GetippteTexte.h"
#include "testing/TestTempDir.h"
#include "common/TextFile.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::KeyValueMap;
using kalmora::TestTempDir;

namespace {

const fs::path kFixture = fs::path(KALMORA_TESTDATA) / "#240401093000.labnr";
const std::string kBF(kalmora::kSepBF);

VORSCHRIFT Vorschrift(const std::string& id, const std::string& feinanteile = "0") {
  return VORSCHRIFT{id, "NAT " + id, "EURO " + id, "Bereich " + id, feinanteile};
}

// The plant's current list: 001 and 002, no 099.
VorschriftenListe WerkVorschriften() { return {Vorschrift("001"), Vorschrift("002"), Vorschrift("003")}; }

std::vector<std::string> Ids(const VorschriftenListe& liste) {
  std::vector<std::string> ids;
  for (const VORSCHRIFT& v : liste) ids.push_back(v.ID);
  return ids;
}

std::unique_ptr<CMaterialDaten> Material(const std::string& text) {
  auto m = std::make_unique<CMaterialDaten>();
  m->LeseZeilen(kalmora::SplitLines(text));
  return m;
}

// A lab number read from a file written for the test: regulations as given, material as given.
std::unique_ptr<CLaborNr> LaborNrMit(const TestTempDir& dir, const std::string& daten,
                                     const VorschriftenListe& vorschriften, const std::string& material) {
  const fs::path pfad = dir / "#240101000000.labnr";
  const std::string text = "WERK_ID=w1\n" + daten + "\n\n\nVORSCHRIFTEN_START\n" +
                           SchreibeVorschriftenText(vorschriften) +
                           "\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\n" + material + "\nMATERIALDEF_STOPP\n\n";
  EXPECT_TRUE(kalmora::WriteTextFile(pfad, text));
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", {}));
  return nr;
}

std::string Block(const std::string& id, const std::string& zeilen) {
  return "VORSCHRIFT_START\nID=" + id + "\nRELEVANT=1\n" + zeilen + "VORSCHRIFT_STOPP\n";
}

using FehlschlagenderSchreiber = kalmora::FailingWriter;

}  // namespace

TEST(LaborNr, ReadsALabNumberFile) {
  CLaborNr nr;
  ASSERT_TRUE(nr.LeseDatei(kFixture, "w0815", WerkVorschriften()));
  EXPECT_EQ(nr.HoleDateipfad(), kFixture);
  const KeyValueMap werte = {
      {"LABORNUMMER", "L-2024/017"},
      {"WERK_ID", "w0815"},
      {"MATERIALBEZEICHNUNG", "Edelsplitt 8/11 gewaschen"},
      {"MATERIALBEZEICHNUNG_NUR_ZUSATZ", "8/11 gewaschen"},
      {"PROBENAHME_DATUM", "20240315"},
      {"PROBENAHME_JAHR", "24"},  // derived from the date; the file is not rewritten
      {"PROBENAHME_STELLE", "Förderband Süd, Übergabe 3"},
      {"PC_LA_SPLITT", "[1]18.4|LA~<t>~20~<n>~|ja"},
      {"PC_LA_SPLITT_ROT_GRUEN_STATUS", "1"},
      {"001#PC_LA_SPLITT", "LA~<t>~20~<n>~" + kBF + "LA~<t>~20~<n>~" + kBF + "ja"},
      {"099#PC_LA_SPLITT", "LA~<t>~25~<n>~" + kBF + "LA~<t>~20~<n>~" + kBF + "ja"},
      {"PC_FROST", "[1]0.6|F~<t>~1~<n>~|ja"},  // trailing blanks cut
      {"PC_FROST_ROT_GRUEN_STATUS", "1"},
      {"001#ZWSIEB_A0", "4 - 8@GE_10 LE_25@17.2@1"},
      {"KORNSUMMENLINIE", "SIEBE" + kBF + "0.063;2;4;8;11.2;16|AUSWAAGEN" + kBF + "2514.3|"},
      {"GEO_BEMERKUNG", "Körner überwiegend kubisch{{CR}}Probe feucht angeliefert"},
      {"STATUS_PCFS_V2", "1"},
      {"FORMEL", "a=b=c"},
  };
  EXPECT_EQ(nr.Werte(), werte);

  // The stored regulations win over the plant's list, 099 included.
  ASSERT_EQ(nr.HoleVorschriften()->size(), 2u);
  EXPECT_EQ((*nr.HoleVorschriften())[0], (VORSCHRIFT{"001", "TL Gestein-StB 04, Fassung 2023", "EN 13043:2002",
                                                     "Asphalt und Oberflächenbehandlungen für Straßen", "0"}));
  EXPECT_EQ((*nr.HoleVorschriften())[1],
            (VORSCHRIFT{"099", "Werksnorm Hohenfels 1998", "", "Wegebau (zurückgezogen)", ""}));

  const CMaterialDaten* m = nr.HoleMaterial();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->HoleDateipfad(), fs::path());
  EXPECT_EQ(m->HoleWert("BEZEICHNUNG"), "Edelsplitt 8/11");
  EXPECT_EQ(m->HoleWert("NICHT_GELESEN"), "bleibt erhalten");
  EXPECT_EQ(m->HoleVorschriftWert("001", "ERGAENZENDE_BEZ"), "für Deckschichten");
  EXPECT_EQ(m->HoleVorschriftWert("099", "LA_SPLITT"), "||LA~<t>~25~<n>~|LE_25||");
  EXPECT_EQ(m->Vorschriften().size(), 3u);
  EXPECT_EQ(nr.HoleAuswaagen(), "2514.3");
}

TEST(LaborNr, WritesBackInFileForm) {
  TestTempDir dir;
  CLaborNr nr;
  ASSERT_TRUE(nr.LeseDatei(kFixture, "w0815", WerkVorschriften()));
  const fs::path kopie = dir / "#240401093000.labnr";
  nr.SetzeDateipfad(kopie);
  ASSERT_TRUE(nr.SchreibeDatei());

  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(kopie, bytes));
  // 1252 on disk: umlauts and the separator are single bytes, lines end in CR LF.
  EXPECT_NE(bytes.find("PROBENAHME_STELLE=F\xF6rderband S\xFC"
                       "d, \xDC"
                       "bergabe 3\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("001#PC_LA_SPLITT=LA~<t>~20~<n>~\xBFLA~<t>~20~<n>~\xBFja\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos);

  // Everything after the data lines has a fixed form; only the material's lines may come in any order.
  const std::string text = kalmora::FileBytesToText(bytes);
  const std::size_t kopf = text.find("\n\n\n\nVORSCHRIFTEN_START\n");
  ASSERT_NE(kopf, std::string::npos);
  for (const std::string& zeile : kalmora::SplitLines(text.substr(0, kopf + 1)))
    EXPECT_NE(zeile.find('='), std::string::npos);
  const std::size_t materialStart = text.find("\nMATERIALDEF_START\n");
  ASSERT_NE(materialStart, std::string::npos);
  EXPECT_EQ(text.substr(kopf, materialStart + 19 - kopf),
            "\n\n\n\nVORSCHRIFTEN_START\n"
            "\nVORSCHRIFT_START\nID=001\nNAT_BEZ=TL Gestein-StB 04, Fassung 2023\nEURO_BEZ=EN 13043:2002\n"
            "ANWENDUNGSBEREICH=Asphalt und Oberflächenbehandlungen für Straßen\n"
            "FEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n"
            "\nVORSCHRIFT_START\nID=099\nNAT_BEZ=Werksnorm Hohenfels 1998\nEURO_BEZ=\n"
            "ANWENDUNGSBEREICH=Wegebau (zurückgezogen)\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=\nVORSCHRIFT_STOPP\n"
            "\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\n");
  const std::string ende = "\nMATERIALDEF_STOPP\n\n";
  ASSERT_TRUE(text.ends_with(ende));
  const std::string materialText = text.substr(materialStart + 19, text.size() - ende.size() - materialStart - 19);
  EXPECT_EQ(materialText, nr.HoleMaterial()->ErzeugeText());

  // Read back: the same content.
  CLaborNr wieder;
  ASSERT_TRUE(wieder.LeseDatei(kopie, "w0815", {}));
  EXPECT_EQ(wieder.Werte(), nr.Werte());
  EXPECT_EQ(*wieder.HoleVorschriften(), *nr.HoleVorschriften());
  EXPECT_EQ(wieder.HoleMaterial()->ErzeugeText(), nr.HoleMaterial()->ErzeugeText());
}

// A pasted line break in a typed value never ends its line: no second WERK_ID, no block line.
TEST(LaborNr, TypedValuesStayOnTheirLine) {
  TestTempDir dir;
  for (const kalmora::FeindlicherWert& w : kalmora::FeindlicheWerte()) {
    auto nr = LaborNrMit(dir, "LABORNUMMER=1/24\n", WerkVorschriften(), "");
    nr->SetzeWert("PROBENAHME_STELLE", w.getippt);
    nr->SetzeWert("PC_LA_SPLITT", "[1][" + w.getippt + "]");
    ASSERT_TRUE(nr->SchreibeDatei());
    std::string bytes;
    ASSERT_TRUE(kalmora::ReadFileBytes(dir / "#240101000000.labnr", bytes));
    EXPECT_TRUE(kalmora::NurCrLfZeilenenden(bytes)) << w.getippt;
    EXPECT_EQ(kalmora::ZeilenMit(bytes, "WERK_ID="), 1) << bytes;
    EXPECT_EQ(kalmora::ZeilenMit(bytes, "ID=999") + kalmora::ZeilenMit(bytes, "ID=X"), 0) << bytes;
    CLaborNr wieder;
    ASSERT_TRUE(wieder.LeseDatei(dir / "#240101000000.labnr", "w1", {}));
    EXPECT_EQ(wieder.HoleWert("PROBENAHME_STELLE"), w.gespeichert);
    EXPECT_EQ(wieder.HoleWert("PC_LA_SPLITT"), "[1][" + w.gespeichert + "]");
  }
}

TEST(LaborNr, RegulationsOfOlderFilesComeFromThePlantList) {
  const std::string material = Block("001", "") + Block("003", "") + Block("099", "") +
                               "VORSCHRIFT_START\nID=002\nRELEVANT=0\nVORSCHRIFT_STOPP\n";
  struct Fall {
    const char* name;
    std::string vorschriftenBlock;
    std::vector<std::string> erwartet;
  };
  const Fall faelle[] = {
      {"no regulation block", "", {"001", "003"}},
      {"block without the fines key",
       "VORSCHRIFTEN_START\nVORSCHRIFT_START\nID=099\nNAT_BEZ=x\nVORSCHRIFT_STOPP\nVORSCHRIFTEN_STOPP\n",
       {"001", "003"}},
      {"block with the fines key keeps exactly its regulations",
       "VORSCHRIFTEN_START\nVORSCHRIFT_START\nID=099\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=\nVORSCHRIFT_STOPP\n"
       "VORSCHRIFTEN_STOPP\n",
       {"099"}},
  };
  TestTempDir dir;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const fs::path pfad = dir / "#1.labnr";
    ASSERT_TRUE(kalmora::WriteTextFile(
        pfad, "WERK_ID=w1\n" + f.vorschriftenBlock + "MATERIALDEF_START\n" + material + "MATERIALDEF_STOPP\n"));
    CLaborNr nr;
    ASSERT_TRUE(nr.LeseDatei(pfad, "w1", WerkVorschriften()));
    EXPECT_EQ(Ids(*nr.HoleVorschriften()), f.erwartet);
  }
}

// Every lab-number file is written with its regulation block and then its material block, both even
// when empty. The fixture cut at every line end before its material block (before the regulations
// with every value line still whole, inside them, or between them and the material) does not load
// and says what is missing; the values read stay for the caller to name the file by.
TEST(LaborNr, AFileCutBeforeItsMaterialBlockIsCut) {
  std::string ganz;
  ASSERT_TRUE(kalmora::ReadFileBytes(kFixture, ganz));
  const std::size_t vorschriften = ganz.find("VORSCHRIFTEN_START");
  const std::size_t material = ganz.find("MATERIALDEF_START");
  ASSERT_NE(vorschriften, std::string::npos);
  ASSERT_NE(material, std::string::npos);
  const std::string ohneBeide =
      "nach den Werten fehlen die Vorschriften und die Materialdefinition (Zeilen \u201EVORSCHRIFTEN_START\u201C und "
      "\u201EMATERIALDEF_START\u201C).";
  const std::string ohneMaterial =
      "nach den Vorschriften fehlt die Materialdefinition (Zeile \u201EMATERIALDEF_START\u201C).";
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  int vorDenVorschriften = 0;
  int danach = 0;
  for (std::size_t ende = ganz.find('\n'); ende != std::string::npos && ende < material;
       ende = ganz.find('\n', ende + 1)) {
    const std::string bytes = ganz.substr(0, ende + 1);
    SCOPED_TRACE(bytes.substr(bytes.size() > 60 ? bytes.size() - 60 : 0));
    ASSERT_TRUE(kalmora::WriteFileAtomic(pfad, bytes));
    CLaborNr nr;
    EXPECT_FALSE(nr.LeseDatei(pfad, "w0815", WerkVorschriften()));
    EXPECT_EQ(nr.HoleMaterial(), nullptr);
    EXPECT_EQ(nr.LaborNummer(), "L-2024/017");
    if (ende < vorschriften) {
      EXPECT_EQ(nr.Schaden(), ohneBeide);
      ++vorDenVorschriften;
    } else if (ende > ganz.find("VORSCHRIFTEN_STOPP")) {
      EXPECT_EQ(nr.Schaden(), ohneMaterial);
      ++danach;
    } else {
      EXPECT_NE(nr.Schaden(), "");
    }
  }
  EXPECT_EQ(vorDenVorschriften, 21);  // the value lines, a comment and the blank lines after them
  EXPECT_EQ(danach, 5);

  // The smallest file the program writes, as the tests' fixtures write it: both blocks empty.
  CLaborNr neu;
  neu.SetzeWert("WERK_ID", "w1");
  EXPECT_EQ(neu.ErzeugeText(), testdaten::LaborNrText("WERK_ID=w1"));
  ASSERT_TRUE(kalmora::WriteTextFile(pfad, neu.ErzeugeText()));
  CLaborNr leer;
  EXPECT_TRUE(leer.LeseDatei(pfad, "w1", {}));
  EXPECT_EQ(leer.Schaden(), "");

  // A file of no bytes at all (or only blank lines) is named as empty, not as missing its blocks
  // after values it does not have.
  for (const char* nichts : {"", "\n\n", "\r\n"}) {
    ASSERT_TRUE(kalmora::WriteFileAtomic(pfad, nichts));
    CLaborNr keine;
    EXPECT_FALSE(keine.LeseDatei(pfad, "w1", {}));
    EXPECT_EQ(keine.Schaden(),
              "es fehlen die Werte, die Vorschriften und die Materialdefinition (die Datei ist leer).");
  }
}

TEST(LaborNr, FileOfAnotherPlantOrMissingFileIsRefused) {
  CLaborNr fremd;
  EXPECT_FALSE(fremd.LeseDatei(kFixture, "w0816", WerkVorschriften()));
  EXPECT_EQ(fremd.HoleWert("LABORNUMMER"), "L-2024/017");  // the values read stay
  EXPECT_EQ(fremd.HoleMaterial(), nullptr);
  EXPECT_TRUE(fremd.HoleVorschriften()->empty());
  EXPECT_EQ(fremd.Werte().count("PROBENAHME_JAHR"), 0u);

  TestTempDir dir;
  CLaborNr fehlt;
  EXPECT_FALSE(fehlt.LeseDatei(dir / "#fehlt.labnr", "w0815", {}));
  EXPECT_EQ(fehlt.HoleDateipfad(), dir / "#fehlt.labnr");

  // A file without WERK_ID belongs to no plant but the one with the empty id.
  ASSERT_TRUE(kalmora::WriteTextFile(dir / "#2.labnr", testdaten::LaborNrText("LABORNUMMER=X")));
  CLaborNr ohneWerk;
  EXPECT_FALSE(ohneWerk.LeseDatei(dir / "#2.labnr", "w0815", {}));
}

// The values as read: a file in key order needs no sorting; one out of order, or with a key twice
// (the last line wins), reads the same as the map of its lines.
TEST(LaborNr, ValuesReadInAnyOrderAsOneMap) {
  const std::string bloecke = "VORSCHRIFTEN_START\nVORSCHRIFTEN_STOPP\nMATERIALDEF_START\nMATERIALDEF_STOPP\n";
  TestTempDir dir;
  for (const std::string& zeilen :
       {std::string("A=1\nB=\xC3\xA4\nC=3\nWERK_ID=w1\n"), std::string("WERK_ID=w1\nC=3\nA=0\nB=\xC3\xA4\nA=1\n")}) {
    SCOPED_TRACE(zeilen);
    ASSERT_TRUE(kalmora::WriteTextFile(dir / "#1.labnr", zeilen + bloecke));
    CLaborNr nr;
    ASSERT_TRUE(nr.LeseDatei(dir / "#1.labnr", "w1", {}));
    EXPECT_EQ(nr.Werte(),
              (KeyValueMap{{"A", "1"}, {"B", "\xC3\xA4"}, {"C", "3"}, {"PROBENAHME_JAHR", "??"}, {"WERK_ID", "w1"}}));
    EXPECT_EQ(nr.Wert("B"), "\xC3\xA4");
    EXPECT_EQ(nr.Wert("AB"), "");
  }
}

// The reader keeps its buffers from file to file and gives back one that grew above 1 MiB: only
// after the record holds its values. A file above that loads whole, and so do those after it.
TEST(LaborNr, FileAboveOneMebibyteLoadsWhole) {
  TestTempDir dir;
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(kFixture, bytes));
  const std::string bemerkung(1100000, 'x');
  ASSERT_TRUE(kalmora::WriteFileAtomic(dir / "#gross.labnr", bytes + "ZZ_BEMERKUNG=" + bemerkung + "\r\n"));
  for (const fs::path& pfad : {dir / "#gross.labnr", kFixture, dir / "#gross.labnr"}) {
    CLaborNr nr;
    ASSERT_TRUE(nr.LeseDatei(pfad, "w0815", WerkVorschriften())) << pfad;
    EXPECT_EQ(nr.HoleWert("LABORNUMMER"), "L-2024/017");
    EXPECT_EQ(nr.HoleWert("ZZ_BEMERKUNG"), pfad == kFixture ? "" : bemerkung);
    ASSERT_NE(nr.HoleMaterial(), nullptr);
  }
}

TEST(LaborNr, KeyLinesAndSamplingYear) {
  struct Fall {
    const char* name;
    std::string zeilen;
    KeyValueMap erwartet;
  };
  const Fall faelle[] = {
      {"empty value ignored, empty key kept, comment skipped",
       "LEER=\n=wert\n;K=1\nOHNE\n",
       {{"", "wert"}, {"PROBENAHME_JAHR", "??"}}},
      {"year from a March 2024 date",
       "PROBENAHME_DATUM=20240315\n",
       {{"PROBENAHME_DATUM", "20240315"}, {"PROBENAHME_JAHR", "24"}}},
      {"stored year kept",
       "PROBENAHME_DATUM=20240315\nPROBENAHME_JAHR=23\n",
       {{"PROBENAHME_DATUM", "20240315"}, {"PROBENAHME_JAHR", "23"}}},
      {"short date", "PROBENAHME_DATUM=201\n", {{"PROBENAHME_DATUM", "201"}, {"PROBENAHME_JAHR", "1"}}},
      {"year counted in characters, not bytes",
       "PROBENAHME_DATUM=2\xC3\xA4"
       "40101\n",
       {{"PROBENAHME_DATUM",
         "2\xC3\xA4"
         "40101"},
        {"PROBENAHME_JAHR", "40"}}},
      {"blank before the key stays in the key", " A =1 \n", {{" A ", "1"}, {"PROBENAHME_JAHR", "??"}}},
  };
  TestTempDir dir;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(kalmora::WriteTextFile(dir / "#1.labnr", testdaten::LaborNrText("WERK_ID=w1\n" + f.zeilen)));
    CLaborNr nr;
    ASSERT_TRUE(nr.LeseDatei(dir / "#1.labnr", "w1", {}));
    KeyValueMap erwartet = f.erwartet;
    erwartet["WERK_ID"] = "w1";
    EXPECT_EQ(nr.Werte(), erwartet);
  }

  // An entry with an empty value is never written.
  CLaborNr nr;
  nr.SetzeWert("A", "1");
  nr.SetzeWert("B", "");
  EXPECT_EQ(nr.HoleWert("FEHLT"), "");
  EXPECT_TRUE(nr.ErzeugeText().starts_with("A=1\n\n\n\nVORSCHRIFTEN_START"));
}

TEST(LaborNr, PruningRemovesResultsTheMaterialNoLongerAsks) {
  TestTempDir dir;
  const std::string material =
      Block("001", "ZWSIEB_A0=0|4||10|GE|25|1\nZWSIEB_A1=1|8||50|LE|80|1\nUNTERK_KL_D=0|\nSTOFFL_ZUSAMMENSETZUNG=1\n") +
      Block("002", "");
  std::string daten;
  for (const char* id : {"001", "002", "003"}) {
    for (const char* key : {"ZWSIEB_A0", "ZWSIEB_A1", "ZWSIEB_C5", "UNTERK_KL_D", "UEBERK_GR_D_MAL_2",
                            "STOFFL_ZUSAMMENSETZUNG", "KORNSUMMENLINIE_DREIECKE"})
      daten += std::string(id) + "#" + key + "=x\n";
  }
  auto nr = LaborNrMit(dir, daten, {Vorschrift("001"), Vorschrift("002")}, material);
  nr->BereinigeErgebnisse();
  std::vector<std::string> uebrig;
  for (const auto& [key, value] : nr->Werte())
    if (key.find('#') != std::string::npos) uebrig.push_back(key);
  EXPECT_EQ(uebrig, (std::vector<std::string>{"001#KORNSUMMENLINIE_DREIECKE", "001#STOFFL_ZUSAMMENSETZUNG",
                                              "001#UNTERK_KL_D", "001#ZWSIEB_A1", "002#KORNSUMMENLINIE_DREIECKE",
                                              // 003 is not a regulation of the lab number: its entries stay untouched
                                              "003#KORNSUMMENLINIE_DREIECKE", "003#STOFFL_ZUSAMMENSETZUNG",
                                              "003#UEBERK_GR_D_MAL_2", "003#UNTERK_KL_D", "003#ZWSIEB_A0",
                                              "003#ZWSIEB_A1", "003#ZWSIEB_C5"}));

  // Without a material nothing is pruned.
  CLaborNr ohne;
  ohne.SetzeWert("001#ZWSIEB_A0", "x");
  ohne.BereinigeErgebnisse();
  EXPECT_EQ(ohne.HoleWert("001#ZWSIEB_A0"), "x");
}

TEST(LaborNr, StoringAResultWritesTheFile) {
  TestTempDir dir;
  auto nr = LaborNrMit(dir, "", {Vorschrift("001"), Vorschrift("002")}, Block("001", "LA_SPLITT=||LA|LE_20||\n"));
  const std::string o = "<" + kBF + "<";
  const std::string s = ">" + kBF + ">";
  const std::string liste =
      o + "001" + kBF + "LA~<t>~20~<n>~ erfüllt" + s + o + "002" + kBF + "LA 30" + kBF + "Rest" + s;
  ASSERT_TRUE(nr->SpeichereErgebnis("PC_LA_SPLITT", "[1]18.4", liste, "1"));
  EXPECT_EQ(nr->HoleWert("PC_LA_SPLITT"), "[1]18.4");
  EXPECT_EQ(nr->HoleWert("001#PC_LA_SPLITT"), "LA~<t>~20~<n>~ erfüllt");
  EXPECT_EQ(nr->HoleWert("002#PC_LA_SPLITT"), "LA 30");  // field 1 only
  EXPECT_EQ(nr->HoleRotGruenStatus("PC_LA_SPLITT"), 1);
  CLaborNr gelesen;
  ASSERT_TRUE(gelesen.LeseDatei(nr->HoleDateipfad(), "w1", {}));
  EXPECT_EQ(gelesen.HoleWert("001#PC_LA_SPLITT"), "LA~<t>~20~<n>~ erfüllt");

  // Handed over by regulation ID, a text keeps a "¿" of its own, in the file too.
  const std::string mitTrenner = "LA 30" + kBF + "Rest";
  ASSERT_TRUE(nr->SpeichereErgebnis("PC_LA_SPLITT", "[1]18.4", kalmora::ProVorschrift{{"002", mitTrenner}}, "2"));
  EXPECT_EQ(nr->HoleWert("002#PC_LA_SPLITT"), mitTrenner);
  EXPECT_EQ(nr->HoleRotGruenStatus("PC_LA_SPLITT"), 2);
  CLaborNr wieder;
  ASSERT_TRUE(wieder.LeseDatei(nr->HoleDateipfad(), "w1", {}));
  EXPECT_EQ(wieder.HoleWert("002#PC_LA_SPLITT"), mitTrenner);

  struct Fall {
    const char* name;
    std::string liste;
    std::vector<std::string> gespeichert;
  };
  const Fall faelle[] = {
      {"no groups", "", {}},
      {"text outside the groups", "frei", {}},
      {"an empty group ends the list", o + s + o + "001" + kBF + "x" + s, {}},
      {"group without text", o + "001" + s, {"001#PC_X"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CLaborNr leer;
    leer.SetzeDateipfad(dir / "#leer.labnr");
    ASSERT_TRUE(leer.SpeichereErgebnis("PC_X", "[0]", f.liste, "9"));
    std::vector<std::string> gespeichert;
    for (const auto& [key, value] : leer.Werte())
      if (key.find('#') != std::string::npos) gespeichert.push_back(key);
    EXPECT_EQ(gespeichert, f.gespeichert);
    EXPECT_EQ(leer.HoleWert("PC_X_ROT_GRUEN_STATUS"), "9");
    std::string text;
    ASSERT_TRUE(kalmora::ReadTextFile(dir / "#leer.labnr", text));
    EXPECT_TRUE(text.starts_with("PC_X=[0]\nPC_X_ROT_GRUEN_STATUS=9\n")) << text;
  }
}

TEST(LaborNr, FailedWriteIsReportedAndKeepsTheOldFile) {
  TestTempDir dir;
  auto nr = LaborNrMit(dir, "A=1\n", {}, "");
  std::string vorher;
  ASSERT_TRUE(kalmora::ReadFileBytes(nr->HoleDateipfad(), vorher));
  FehlschlagenderSchreiber fehler;
  const kalmora::FileResult r = nr->SpeichereErgebnis("PC_X", "[1]", "", "1", &fehler);
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(nr->HoleWert("PC_X"), "[1]");  // the record keeps its values
  std::string nachher;
  ASSERT_TRUE(kalmora::ReadFileBytes(nr->HoleDateipfad(), nachher));
  EXPECT_EQ(nachher, vorher);
}

TEST(LaborNr, StatusDigitOfOneResult) {
  struct Fall {
    std::string status;
    std::string wert;
    int erwartet;
  };
  const Fall faelle[] = {
      {"", "[1]12.3", 0},
      {"", "[0]12.3", 9},
      {"", "", 9},
      {"", " [1]", 9},
      {"2", "[1]", 2},
      {"0", "", 0},
      {"12", "", 12},
      // A damaged stored digit is no verdict, whatever the value.
      {"x", "[1]12.3", 9},
      {"2x", "", 9},
      {"1.5", "", 9},
      {" ", "", 9},
  };
  for (const Fall& f : faelle) {
    CLaborNr nr;
    if (!f.wert.empty()) nr.SetzeWert("PC_A", f.wert);
    if (!f.status.empty()) nr.SetzeRotGruenStatus("PC_A", f.status);
    EXPECT_EQ(nr.HoleRotGruenStatus("PC_A"), f.erwartet) << f.status << " / " << f.wert;
  }
  CLaborNr nr;
  nr.SetzeRotGruenStatus("PC_A", "1");
  EXPECT_EQ(nr.HoleWert("PC_A_ROT_GRUEN_STATUS"), "1");
  nr.SetzeWert("PC_B", "[1]");
  EXPECT_TRUE(nr.WertBeginntMitEins("PC_B"));
  EXPECT_FALSE(nr.WertBeginntMitEins("PC_C"));
  nr.EntferneWert("PC_B");
  EXPECT_EQ(nr.Werte().count("PC_B"), 0u);
}

TEST(LaborNr, MaterialDesignation) {
  struct Fall {
    std::string name;
    std::string zusatz;
  };
  const Fall faelle[] = {
      {"Edelsplitt 8/11 gewaschen", "8/11 gewaschen"},
      {"Edelsplitt", ""},
      {" Edelsplitt 8/11", ""},
      {"Sand  0/2", " 0/2"},
  };
  for (const Fall& f : faelle) {
    CLaborNr nr;
    nr.SetzeMaterialbezeichnung(f.name);
    EXPECT_EQ(nr.HoleWert("MATERIALBEZEICHNUNG"), f.name);
    EXPECT_EQ(nr.HoleWert("MATERIALBEZEICHNUNG_NUR_ZUSATZ"), f.zusatz) << f.name;
  }
}

TEST(LaborNr, SettingTheMaterialRebuildsTheRegulations) {
  CLaborNr nr;
  const fs::path systemdaten = fs::path(KALMORA_TESTDATA) / "systemdaten";
  EXPECT_FALSE(nr.SetzeMaterial(nullptr, systemdaten));
  EXPECT_EQ(nr.HoleMaterial(), nullptr);

  auto material = Material(Block("003", "") + Block("001", "") + Block("099", "") +
                           "VORSCHRIFT_START\nID=002\nRELEVANT=0\nVORSCHRIFT_STOPP\n");
  const CMaterialDaten* roh = material.get();
  std::string meldung = "alt";
  ASSERT_TRUE(nr.SetzeMaterial(std::move(material), systemdaten, &meldung));
  EXPECT_EQ(nr.HoleMaterial(), roh);
  EXPECT_EQ(Ids(*nr.HoleVorschriften()), (std::vector<std::string>{"001", "003"}));  // file order
  EXPECT_EQ((*nr.HoleVorschriften())[1].ANWENDUNGSBEREICH, "Beton für Verkehrsflächen");
  EXPECT_EQ(meldung, "");

  TestTempDir leer;
  ASSERT_TRUE(nr.SetzeMaterial(Material(Block("001", "")), leer.path(), &meldung));
  EXPECT_TRUE(nr.HoleVorschriften()->empty());
  EXPECT_EQ(meldung, "Die Datei \"" + (leer / "#vorschriften").string() + "\" fehlt.");
}

TEST(LaborNr, CombinedTestsAreRequiredThroughTheirParts) {
  const auto code = [](int nr) { return std::string(kalmora::SuchePruefverfahren(nr).code); };
  const auto relevant = [&](const std::vector<int>& mitAnforderung, int pruefung) {
    std::string zeilen;
    for (const int n : mitAnforderung) zeilen += code(n) + "=||K|LE_1||\n";
    TestTempDir dir;
    auto nr = LaborNrMit(dir, "", {Vorschrift("001"), Vorschrift("002")},
                         Block("001", zeilen) + Block("003", code(pruefung) + "=||K|LE_1||\n"));
    return nr->IstPruefungRelevant(pruefung);
  };
  struct Fall {
    std::vector<int> anforderungen;
    int pruefung;
    bool erwartet;
  };
  const Fall faelle[] = {
      {{43, 44, 45, 46}, 47, true},
      {{43, 44, 46}, 47, false},
      {{47}, 47, false},
      {{43, 44, 45, 46}, 43, true},
      {{48, 49, 50}, 51, true},
      {{48, 50, 51}, 51, false},
      {{41, 42}, 42, true},
      {{42}, 42, false},
      {{41}, 42, false},
      {{12, 13}, 12, true},
      {{12}, 12, false},
      {{13}, 12, false},
      {{15}, 15, true},
      {{}, 15, false},
      {{2}, 15, false},
  };
  for (const Fall& f : faelle) {
    std::string name;
    for (const int n : f.anforderungen) name += std::to_string(n) + " ";
    EXPECT_EQ(relevant(f.anforderungen, f.pruefung), f.erwartet) << name << "-> " << f.pruefung;
  }

  // Regulation 003 asks for LA_SPLITT but is not one of the lab number's: not required.
  TestTempDir dir;
  auto nr = LaborNrMit(dir, "", {Vorschrift("001")}, Block("003", "LA_SPLITT=||K|LE_1||\n"));
  EXPECT_FALSE(nr->IstPruefungRelevant(15));
  CLaborNr ohneMaterial;
  EXPECT_FALSE(ohneMaterial.IstPruefungRelevant(15));

  // Hidden entries are never relevant entries, whatever the material says.
  auto versteckt = LaborNrMit(dir, "", {Vorschrift("001")}, Block("001", code(16) + "=||K|LE_1||\n"));
  EXPECT_TRUE(versteckt->IstPruefungRelevant(16));
  EXPECT_FALSE(versteckt->IstEintragRelevant(kalmora::SuchePruefverfahren(16)));
}

TEST(LaborNr, StatusTextsFollowTheHubOrderAndRanges) {
  const auto code = [](int nr) { return std::string(kalmora::SuchePruefverfahren(nr).code); };
  // Required: 2, 15, 16 (hidden), 17, 52, 54, 72, 74, 92, 94, 101, and 43-46 so that 47 is required.
  std::string zeilen;
  for (const int n : {2, 15, 16, 17, 52, 54, 72, 74, 92, 94, 101, 43, 44, 45, 46}) zeilen += code(n) + "=||K|LE_1||\n";
  std::string daten;
  const std::pair<int, std::string> status[] = {{2, "1"},  {15, "2"}, {16, "0"}, {17, "1"}, {47, "2"}, {52, "0"},
                                                {54, "1"}, {72, "2"}, {74, "0"}, {94, "2"}, {101, "1"}};
  for (const auto& [n, s] : status) daten += "PC_" + code(n) + "_ROT_GRUEN_STATUS=" + s + "\n";
  daten += "PC_" + code(92) + "=[1]4.2\n";  // no status key: an older result that begins with "[1]"
  TestTempDir dir;
  auto nr = LaborNrMit(dir, daten, {Vorschrift("001")}, Block("001", zeilen));

  // Hub order: 15, 17, (16 hidden), 47 before 52; 43-46 are not in the hub's list.
  EXPECT_EQ(nr->ErzeugeStatusTextPhysikalisch(), "12120");
  EXPECT_EQ(nr->ErzeugeStatusTextChemisch(), "12");
  EXPECT_EQ(nr->ErzeugeStatusTextFueller(), "00");
  EXPECT_EQ(nr->ErzeugeStatusTextSand(), "21");
  EXPECT_EQ(nr->ErzeugeStatusTextAlle(), "121020120021");
  EXPECT_EQ(nr->ErzeugeStatusText(15, 17), "2");  // bis is exclusive
  EXPECT_EQ(nr->ErzeugeStatusText(95, 101), "");  // nothing required there

  // Without regulations nothing is required.
  CLaborNr leer;
  EXPECT_EQ(leer.ErzeugeStatusTextAlle(), "");
}

TEST(LaborNr, ReadOnlyAccessorsEnterNothing) {
  TestTempDir dir;
  auto nr = LaborNrMit(dir, "LABORNUMMER=HO-1\nMATERIALBEZEICHNUNG=Splitt\nPROBENAHME_DATUM=20240312", {}, "");
  const KeyValueMap vorher = nr->Werte();
  EXPECT_EQ(nr->Wert("FEHLT"), "");
  EXPECT_EQ(nr->LaborNummer(), "HO-1");
  EXPECT_EQ(nr->Materialbezeichnung(), "Splitt");
  EXPECT_EQ(nr->ProbenahmeDatum(), "20240312");
  EXPECT_EQ(nr->ProbenahmeJahr(), "24");
  EXPECT_EQ(nr->Werte(), vorher);
  EXPECT_EQ(nr->HoleWert("FEHLT"), "");
  EXPECT_EQ(nr->Werte().count("FEHLT"), 1u);  // HoleWert still enters it, as before
}

// Values read from the file and values changed since must behave as one map: later lines win,
// removing and setting again work on read values, and the file text is the map's.
TEST(LaborNr, ChangesOverReadValuesBehaveAsOneMap) {
  TestTempDir dir;
  auto nr = LaborNrMit(dir, "B=1\nA=erst\nC=3\nA=zuletzt\nLEER=\n;KOMMENTAR=x\nD=4  ", {}, "");
  KeyValueMap erwartet = {{"WERK_ID", "w1"}, {"A", "zuletzt"}, {"B", "1"},
                          {"C", "3"},        {"D", "4"},       {"PROBENAHME_JAHR", "??"}};
  EXPECT_EQ(nr->Werte(), erwartet);

  nr->EntferneWert("B");
  nr->EntferneWert("NIE_DA");
  nr->SetzeWert("C", "neu");
  nr->SetzeWert("AA", "dazu");
  nr->SetzeWert("D", "");
  nr->EntferneWert("A");
  nr->SetzeWert("A", "wieder");
  erwartet.erase("B");
  erwartet["C"] = "neu";
  erwartet["AA"] = "dazu";
  erwartet["D"] = "";
  erwartet["A"] = "wieder";
  EXPECT_EQ(nr->Werte(), erwartet);
  EXPECT_EQ(nr->Wert("B"), "");
  EXPECT_EQ(nr->Wert("C"), "neu");

  // The written file holds exactly the map's non-empty values, in key order.
  const std::string text = nr->ErzeugeText();
  EXPECT_EQ(text.substr(0, text.find("\n\n\n")), "A=wieder\nAA=dazu\nC=neu\nPROBENAHME_JAHR=??\nWERK_ID=w1");
}

TEST(LaborNr, RecordsOfOnePoolShareTheirMaterialUntilItIsUpdated) {
  TestTempDir dir;
  const std::string material = "BEZEICHNUNG=Splitt\n" + Block("001", "FROST=gg|0|F1|LE_1|\n");
  const auto schreibe = [&](const std::string& name, const std::string& mat) {
    const std::string text =
        "WERK_ID=w1\nLABORNUMMER=" + name + "\n\nMATERIALDEF_START\n" + mat + "MATERIALDEF_STOPP\n";
    EXPECT_TRUE(kalmora::WriteTextFile(dir / name, text));
    return dir / name;
  };
  CMaterialVorrat vorrat;
  CLaborNr a, b, c, ohne;
  ASSERT_TRUE(a.LeseDatei(schreibe("a", material), "w1", {}, &vorrat));
  ASSERT_TRUE(b.LeseDatei(schreibe("b", material), "w1", {}, &vorrat));
  ASSERT_TRUE(c.LeseDatei(schreibe("c", "BEZEICHNUNG=Sand\n"), "w1", {}, &vorrat));
  ASSERT_TRUE(ohne.LeseDatei(dir / "a", "w1", {}));
  EXPECT_EQ(a.GeteiltesMaterial(), b.GeteiltesMaterial());
  EXPECT_NE(a.GeteiltesMaterial(), c.GeteiltesMaterial());
  EXPECT_NE(a.GeteiltesMaterial(), ohne.GeteiltesMaterial());
  EXPECT_EQ(vorrat.Anzahl(), 2u);
  EXPECT_EQ(a.HoleMaterial()->ErzeugeText(), ohne.HoleMaterial()->ErzeugeText());

  // Updating one record's material leaves the other on the old block, unchanged.
  const std::shared_ptr<const CMaterialDaten> alt = b.GeteiltesMaterial();
  const std::string alterText = alt->ErzeugeText();
  ASSERT_TRUE(a.SetzeMaterial(Material("BEZEICHNUNG=Neu\n"), dir.path()));
  EXPECT_NE(a.GeteiltesMaterial(), alt);
  EXPECT_EQ(a.HoleMaterial()->HoleWert("BEZEICHNUNG"), "Neu");
  EXPECT_EQ(b.GeteiltesMaterial(), alt);
  EXPECT_EQ(b.HoleMaterial()->ErzeugeText(), alterText);
}

TEST(LaborNr, RecordsOfOnePoolShareTheirRegulationsUntilOneChangesThem) {
  TestTempDir dir;
  const std::string material = "BEZEICHNUNG=Splitt\n" + Block("001", "FROST=gg|0|F1|LE_1|\n");
  const auto schreibe = [&](const std::string& name, const VorschriftenListe& vorschriften) {
    const std::string text = "WERK_ID=w1\nLABORNUMMER=" + name + "\n\n\nVORSCHRIFTEN_START\n" +
                             SchreibeVorschriftenText(vorschriften) +
                             "\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\n" + material + "MATERIALDEF_STOPP\n\n";
    EXPECT_TRUE(kalmora::WriteTextFile(dir / name, text));
    return dir / name;
  };
  const VorschriftenListe zwei = {Vorschrift("001"), Vorschrift("002", "1")};
  CMaterialVorrat vorrat;
  auto a = std::make_unique<CLaborNr>();
  auto b = std::make_unique<CLaborNr>();
  CLaborNr c, ohne;
  ASSERT_TRUE(a->LeseDatei(schreibe("a", zwei), "w1", {}, &vorrat));
  ASSERT_TRUE(b->LeseDatei(schreibe("b", zwei), "w1", {}, &vorrat));
  ASSERT_TRUE(c.LeseDatei(schreibe("c", {Vorschrift("003")}), "w1", {}, &vorrat));
  ASSERT_TRUE(ohne.LeseDatei(dir / "a", "w1", {}));
  const CLaborNr& konstA = *a;
  const CLaborNr& konstB = *b;
  // Storing a result and pruning read the regulations only.
  a->UebernehmeErgebnis("PC_FROST", "[1]", kalmora::ProVorschrift{{"001", "x"}}, "1");
  a->BereinigeErgebnisse();
  EXPECT_EQ(konstA.HoleVorschriften(), konstB.HoleVorschriften());
  EXPECT_EQ(*konstA.HoleVorschriften(), zwei);
  EXPECT_EQ(*std::as_const(c).HoleVorschriften(), VorschriftenListe{Vorschrift("003")});
  EXPECT_EQ(*std::as_const(ohne).HoleVorschriften(), zwei);
  ohne.UebernehmeErgebnis("PC_FROST", "[1]", kalmora::ProVorschrift{{"001", "x"}}, "1");
  EXPECT_EQ(a->ErzeugeText(), ohne.ErzeugeText());

  // A change through the pointer for changing reaches that record only; what was handed out before
  // stays readable after the records that shared it are gone.
  const VorschriftenListe* vorher = konstB.HoleVorschriften();
  b->HoleVorschriften()->front().NAT_BEZ = "neu";
  EXPECT_EQ(konstB.HoleVorschriften()->front().NAT_BEZ, "neu");
  EXPECT_EQ(*konstA.HoleVorschriften(), zwei);
  a.reset();
  EXPECT_EQ(*vorher, zwei);

  // The own list keeps its place through a failed change undone.
  const VorschriftenListe* eigene = b->HoleVorschriften();
  const CLaborNr::Stand stand = b->HoleStand();
  b->HoleVorschriften()->clear();
  b->StelleWiederHer(stand);
  EXPECT_EQ(konstB.HoleVorschriften(), eigene);
  ASSERT_EQ(eigene->size(), 2u);
  EXPECT_EQ(eigene->front().NAT_BEZ, "neu");

  // A shared list comes back as it was too; the others never see the change.
  const CLaborNr::Stand standC = c.HoleStand();
  ASSERT_TRUE(c.SetzeMaterial(Material("BEZEICHNUNG=Neu\n"), dir.path()));
  EXPECT_TRUE(std::as_const(c).HoleVorschriften()->empty());
  c.StelleWiederHer(standC);
  EXPECT_EQ(*std::as_const(c).HoleVorschriften(), VorschriftenListe{Vorschrift("003")});
}

TEST(LaborNr, ValuesBeyondTheFirst64KBAreFoundAndWrittenBack) {
  TestTempDir dir;
  for (const std::size_t laenge : {std::size_t{10}, std::size_t{65530}, std::size_t{70000}}) {
    const std::string gross(laenge, 'x');
    const std::string werte = "A=1\nB=" + gross + "\nC=3\nWERK_ID=w1\nZ=letzter\n";
    ASSERT_TRUE(kalmora::WriteTextFile(dir / "n", testdaten::LaborNrText(werte)));
    CLaborNr nr;
    ASSERT_TRUE(nr.LeseDatei(dir / "n", "w1", {})) << laenge;
    EXPECT_EQ(nr.Wert("A"), "1") << laenge;
    EXPECT_EQ(nr.Wert("B"), gross) << laenge;
    EXPECT_EQ(nr.Wert("C"), "3") << laenge;
    EXPECT_EQ(nr.Wert("Z"), "letzter") << laenge;
    EXPECT_EQ(nr.Wert("Y"), "") << laenge;
    const std::string text = nr.ErzeugeText();
    EXPECT_EQ(text.substr(0, text.find("\n\n\n")),
              "A=1\nB=" + gross + "\nC=3\nPROBENAHME_JAHR=??\nWERK_ID=w1\nZ=letzter")
        << laenge;
  }
}

}  // namespace kalmora

namespace kalmora {

// The lab number's typed texts (the internal material name, the sampling place and declaration of
// the general data, the geometric remark) are read back from the file as written, blanks and tabs
// at either end and every separator included; the plant ID, the lab number and the stored results
// are read as before, and a CR an older writer left before the line break is cut.
TEST(LaborNr, TypedTextsAreReadBackAsTyped) {
  TestTempDir dir;
  const char* const getippt[] = {"MATERIALBEZEICHNUNG", "MATERIALBEZEICHNUNG_NUR_ZUSATZ", "PROBENAHME_STELLE",
                                 "DEKLARATION", "GEO_BEMERKUNG"};
  std::unique_ptr<CLaborNr> vorlage =
      LaborNrMit(dir, "LABORNUMMER=HO-1\n", {Vorschrift("001", "0")}, Block("001", "LA_SPLITT=||LA20|LE_20||\n"));
  ASSERT_NE(vorlage->HoleMaterial(), nullptr);
  const fs::path pfad = dir / "#240101000001.labnr";
  vorlage->SetzeDateipfad(pfad);
  for (const std::string& text : GetippteTexte()) {
    for (const char* key : getippt) vorlage->SetzeWert(key, text);
    ASSERT_TRUE(vorlage->SchreibeDatei());
    CLaborNr wieder;
    ASSERT_TRUE(wieder.LeseDatei(pfad, "w1", {}));
    for (const char* key : getippt) EXPECT_EQ(wieder.Wert(key), text) << key << " \"" << text << "\"";
    EXPECT_EQ(wieder.Wert("LABORNUMMER"), "HO-1");
  }

  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(pfad, bytes));
  bytes =
      "WERK_ID=w1 \r\nLABORNUMMER=HO-2 \r\nPROBENAHME_STELLE= Band 3 \r\r\nDEKLARATION=Kies\t\r\n"
      "PC_LA_SPLITT=[1]18.4|LA20|ja  \r\nPC_LA_SPLITT_ROT_GRUEN_STATUS=1 \r\n" +
      bytes.substr(bytes.find("\r\n\r\n"));
  ASSERT_TRUE(kalmora::WriteFileAtomic(pfad, bytes));
  CLaborNr alt;
  ASSERT_TRUE(alt.LeseDatei(pfad, "w1", {}));
  EXPECT_EQ(alt.Wert("LABORNUMMER"), "HO-2");
  EXPECT_EQ(alt.Wert("PROBENAHME_STELLE"), " Band 3 ");
  EXPECT_EQ(alt.Wert("DEKLARATION"), "Kies\t");
  EXPECT_EQ(alt.Wert("PC_LA_SPLITT"), "[1]18.4|LA20|ja");
  EXPECT_EQ(alt.HoleRotGruenStatus("PC_LA_SPLITT"), 1);
}

}  // namespace kalmora

namespace kalmora {

// A file naming its lab number or plant on two lines, or one regulation in two blocks of its
// regulations or of its material, is not taken: which entry is meant cannot be told, and written
// back it would lose one. The reason names the lines.
TEST(LaborNr, AnIdTwiceIsNamedWithItsLinesAndNotTaken) {
  TestTempDir dir;
  std::unique_ptr<CLaborNr> vorlage =
      LaborNrMit(dir, "LABORNUMMER=HO-1\n", {Vorschrift("001", "0")}, Block("001", "LA_SPLITT=||LA20|LE_20||\n"));
  std::string ganz;
  ASSERT_TRUE(kalmora::ReadTextFile(vorlage->HoleDateipfad(), ganz));
  const std::vector<std::string> zeilen = kalmora::SplitLines(ganz);
  // The line number (from 1) of the first line equal to `zeile` at or after line `ab`.
  const auto zeileVon = [&zeilen](const std::string& zeile, std::size_t ab = 1) {
    for (std::size_t i = ab - 1; i < zeilen.size(); ++i)
      if (zeilen[i] == zeile) return i + 1;
    return std::size_t{0};
  };
  const std::size_t material = zeileVon("MATERIALDEF_START");
  const std::size_t materialId = zeileVon("ID=001", material);
  const std::size_t vorschriftId = zeileVon("ID=001");
  const struct {
    const char* name;
    std::string text;
    std::string aussage;
  } faelle[] = {
      {"lab number twice", "LABORNUMMER=HO-9\n" + ganz,
       "nennt die Labornummer zweimal (Zeilen 1 und " + std::to_string(zeileVon("LABORNUMMER=HO-1") + 1) + ")."},
      {"plant twice", ganz.substr(0, ganz.find("\n\n")) + "\nWERK_ID=w2" + ganz.substr(ganz.find("\n\n")),
       "nennt die Werks-ID zweimal (Zeilen 1 und 3)."},
      {"regulation twice",
       [&] {
         std::string t = ganz;
         t.insert(t.find("\nVORSCHRIFTEN_STOPP") + 1, SchreibeVorschriftenText({Vorschrift("001", "0")}).substr(1));
         return t;
       }(),
       "nennt in ihren Vorschriften die Vorschrift \"001\" zweimal (Zeilen " + std::to_string(vorschriftId) + " und " +
           std::to_string(zeileVon("VORSCHRIFTEN_STOPP") + 1) + ")."},
      {"material block twice",
       [&] {
         std::string t = ganz;
         t.insert(t.find("MATERIALDEF_STOPP"), Block("001", "LA_SPLITT=||LA30|LE_30||\n"));
         return t;
       }(),
       "nennt in ihrer Materialdefinition die Vorschrift \"001\" zweimal (Zeilen " + std::to_string(materialId) +
           " und " + std::to_string(zeileVon("MATERIALDEF_STOPP") + 1) + ")."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const fs::path pfad = dir / "#240101000009.labnr";
    ASSERT_TRUE(kalmora::WriteTextFile(pfad, f.text));
    CLaborNr nr;
    EXPECT_FALSE(nr.LeseDatei(pfad, "w1", {}));
    EXPECT_EQ(nr.Schaden(), f.aussage);
    EXPECT_EQ(nr.SchadenAussage(), f.aussage);
  }
  CLaborNr einmal;
  EXPECT_TRUE(einmal.LeseDatei(vorlage->HoleDateipfad(), "w1", {}));
  EXPECT_EQ(einmal.SchadenAussage(), "");

  // Two plant IDs, this plant's first or last: the file may be this plant's, so it is named here,
  // not passed over as another plant's file. Two IDs of other plants are none of this plant's business.
  const std::size_t leer = ganz.find("\n\n");
  for (const auto& [erste, zweite, genannt] :
       {std::tuple{"w1", "w2", true}, std::tuple{"w2", "w1", true}, std::tuple{"w2", "w3", false}}) {
    SCOPED_TRACE(std::string(erste) + " " + zweite);
    std::string text = ganz;
    text.replace(text.find("WERK_ID=w1"), 10, std::string("WERK_ID=") + erste);
    text.insert(leer, std::string("\nWERK_ID=") + zweite);
    const fs::path pfad = dir / "#240101000010.labnr";
    ASSERT_TRUE(kalmora::WriteTextFile(pfad, text));
    CLaborNr nr;
    EXPECT_FALSE(nr.LeseDatei(pfad, "w1", {}));
    EXPECT_EQ(nr.SchadenAussage(), genannt ? "nennt die Werks-ID zweimal (Zeilen 1 und 3)." : "");
  }
}

}  // namespace kalmora

namespace kalmora {

// A file repeating its lab number or plant with the same value names no second one: it is taken,
// and the later line, which wins, loses nothing. A differing repeat stays refused (above).
TEST(LaborNr, TheSameIdRepeatedIsTaken) {
  TestTempDir dir;
  std::unique_ptr<CLaborNr> vorlage =
      LaborNrMit(dir, "LABORNUMMER=HO-1\n", {Vorschrift("001", "0")}, Block("001", "LA_SPLITT=||LA20|LE_20||\n"));
  std::string ganz;
  ASSERT_TRUE(kalmora::ReadTextFile(vorlage->HoleDateipfad(), ganz));
  const std::size_t leer = ganz.find("\n\n");
  const struct {
    const char* name;
    std::string text;
  } faelle[] = {
      {"lab number repeated", "LABORNUMMER=HO-1\n" + ganz},
      {"plant repeated", ganz.substr(0, leer) + "\nWERK_ID=w1" + ganz.substr(leer)},
      {"both repeated, one with a blank after it", "LABORNUMMER=HO-1 \nWERK_ID=w1\n" + ganz},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const fs::path pfad = dir / "#240101000011.labnr";
    ASSERT_TRUE(kalmora::WriteTextFile(pfad, f.text));
    CLaborNr nr;
    EXPECT_TRUE(nr.LeseDatei(pfad, "w1", {})) << nr.SchadenAussage();
    EXPECT_EQ(nr.SchadenAussage(), "");
    EXPECT_EQ(nr.Wert("LABORNUMMER"), "HO-1");
    EXPECT_EQ(nr.Wert("WERK_ID"), "w1");
  }
}

// A lone CR inside a line of the material block (never written by the programs): the line's parts
// cannot be told apart again, and the block written back would change the line, its regulation's
// ID among them. The file is named and not taken, so nothing writes it. A CR an older writer left
// before the line break is no such CR.
TEST(LaborNr, ALoneCrInsideALineOfTheMaterialBlockIsNamedAndNotTaken) {
  TestTempDir dir;
  std::unique_ptr<CLaborNr> vorlage =
      LaborNrMit(dir, "LABORNUMMER=HO-1\n", {Vorschrift("001", "0")}, Block("001", "LA_SPLITT=||LA20|LE_20||\n"));
  std::string ganz;
  ASSERT_TRUE(kalmora::ReadTextFile(vorlage->HoleDateipfad(), ganz));
  const std::size_t material = ganz.find("MATERIALDEF_START");
  // The line number (from 1) of the line holding `pos`.
  const auto zeileVon = [&ganz](std::size_t pos) {
    return std::to_string(std::count(ganz.begin(), ganz.begin() + static_cast<std::ptrdiff_t>(pos), '\n') + 1);
  };
  const std::size_t id = ganz.find("ID=001", material);
  const std::size_t la = ganz.find("LA_SPLITT=", material);
  const struct {
    const char* name;
    std::size_t pos;  // where the CR goes
    const char* cr;
    std::string aussage;  // "" when the file is taken
  } faelle[] = {
      {"inside the regulation's ID", id + 5, "\r",
       "enthält in Zeile " + zeileVon(id) +
           " (Materialdefinition) ein einzelnes Wagenrücklauf-Zeichen (CR) mitten in der Zeile."},
      {"inside a requirement", la + 14, "\r",
       "enthält in Zeile " + zeileVon(la) +
           " (Materialdefinition) ein einzelnes Wagenrücklauf-Zeichen (CR) mitten in der Zeile."},
      {"before the line break", ganz.find('\n', id), "\r", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string text = ganz;
    text.insert(f.pos, f.cr);
    // CR LF line ends, as the programs write them; the inserted CR stays lone.
    std::string bytes;
    for (const char c : text) bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const fs::path pfad = dir / "#240101000012.labnr";
    ASSERT_TRUE(kalmora::WriteFileAtomic(pfad, bytes));
    CLaborNr nr;
    EXPECT_EQ(nr.LeseDatei(pfad, "w1", {}), f.aussage.empty());
    EXPECT_EQ(nr.SchadenAussage(), f.aussage);
    std::string danach;
    ASSERT_TRUE(kalmora::ReadFileBytes(pfad, danach));
    EXPECT_EQ(danach, bytes);
  }
}

}  // namespace kalmora
