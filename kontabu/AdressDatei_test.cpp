#include "kontabu/AdressDatei.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "testing/FailingWriter.h"
#include "common/KeyValueFile.h"
#include "common/Strings.h"
#include "testing/FeindlicheWerte.h"
#include "testing/TestTempDir.h"
#include "testing/Zuteilungen.h"
#include "kontabu/AdressAnsicht.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {

std::string Bytes(const fs::path& pfad) {
  std::string bytes;
  EXPECT_TRUE(kalmora::ReadFileBytes(pfad, bytes));
  return bytes;
}

// Breaks half way: the start line gets onto the disk, then the device is full.
struct AbbrechenderSchreiber : kalmora::FailingWriter {
  AbbrechenderSchreiber() : FailingWriter(7) {}
};

class AdressDateiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "#daten");
    datei.SetzePfad(CAdressDatei::StandardPfad(dir.path()));
  }
  void SchreibeBytes(const std::string& bytes, const fs::path& pfad) {
    ASSERT_TRUE(kalmora::WriteFileAtomic(pfad, bytes));
  }
  void SchreibeBytes(const std::string& bytes) { SchreibeBytes(bytes, datei.Pfad()); }

  TestTempDir dir;
  CAdressDatei datei;
};

}  // namespace

TEST_F(AdressDateiTest, ReadsBetweenStartAndStopAndWritesOnlyThat) {
  SchreibeBytes(
      "Kopf\r\nSTARTZEILE\r\n"
      "[1|Hessische Stra\xDF"
      "enbau GmbH|Industriestra\xDF"
      "e 7|35390|Gie\xDF"
      "en|202403141022N]\r\n"
      "\r\n"
      "Unsinn ohne Klammern\r\n"
      "[12|Tiefbau M\xFCller{{CR}}Niederlassung Wetzlar|Postfach 1204|35573|Wetzlar|202405021130C]\r\n"
      "STOPP\r\n[99|Nach dem Ende|||x|]\r\n");
  EXPECT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
  ASSERT_EQ(datei.Adressen().size(), 4u);
  EXPECT_EQ(datei.Adressen()[0]->Ort(), "Gießen");
  EXPECT_EQ(datei.Adressen()[1]->Nummer(), "");  // the empty line is an address with empty fields
  EXPECT_EQ(datei.Adressen()[2]->Name(), "");
  EXPECT_EQ(datei.Adressen()[2]->Zeile(), "Unsinn ohne Klammern");
  EXPECT_EQ(datei.Adressen()[3]->Name(), "Tiefbau Müller{{CR}}Niederlassung Wetzlar");

  datei.Adressen()[0]->SetzeGeloescht();
  ASSERT_TRUE(datei.SpeichereAdressen());
  const std::string erwartet =
      "START\r\n\r\nUnsinn ohne Klammern\r\n"
      "[12|Tiefbau M\xFCller{{CR}}Niederlassung Wetzlar|Postfach 1204|35573|Wetzlar|202405021130C]\r\n"
      "STOPP\r\n";
  EXPECT_EQ(Bytes(datei.Pfad()), erwartet);
  EXPECT_EQ(Bytes(datei.KopiePfad()), erwartet);
}

// Files reach the data folder from other tools: with lone-CR line ends every address is read, and
// a save without a change writes neither the file nor its copy.
TEST_F(AdressDateiTest, LoneCrLineEndsKeepEveryAddressAndNoChangeWritesNothing) {
  const std::string bytes = "START\r[1|A GmbH|Weg 1|11111|Adorf|202401010000N]\r[2|B{{CR}}Werk|||Bdorf|]\rSTOPP\r";
  SchreibeBytes(bytes);
  const std::string kopie = "START\r\n[9|Alte Kopie|||Ort|]\r\nSTOPP\r\n";
  SchreibeBytes(kopie, datei.KopiePfad());
  EXPECT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
  ASSERT_EQ(datei.Adressen().size(), 2u);
  EXPECT_EQ(datei.Adressen()[1]->Name(), "B{{CR}}Werk");
  EXPECT_EQ(datei.LeseProblem(), "");
  ASSERT_TRUE(datei.SpeichereAdressen());
  EXPECT_EQ(Bytes(datei.Pfad()), bytes);
  EXPECT_EQ(Bytes(datei.KopiePfad()), kopie);
  // A change is written whole, in CR LF.
  datei.Adressen()[0]->SetzeGeloescht();
  ASSERT_TRUE(datei.SpeichereAdressen());
  EXPECT_EQ(Bytes(datei.Pfad()), "START\r\n[2|B{{CR}}Werk|||Bdorf|]\r\nSTOPP\r\n");
  EXPECT_EQ(Bytes(datei.KopiePfad()), Bytes(datei.Pfad()));
}

// A damaged line of megabytes is no address: it is read without being decoded or copied, shown as
// what it is, and written back as it was at the next save. A line longer than a name but short
// enough for an address is one.
TEST_F(AdressDateiTest, ALineTooLongForAnAddressIsKeptUnread) {
  const std::string lang = "[7|" + std::string(std::size_t{8} << 20, 'x') + "\xE4|Weg|1|Ort|202401010000N]";
  const std::string mittel = "[8|" + std::string(1000, 'y') +
                             "\xFC|Weg 8|35390|Gie\xDF"
                             "en|202401010000N]";
  SchreibeBytes("START\r\n[1|A GmbH|Weg 1|11111|Adorf|202401010000N]\r\n" + lang + "\r\n" + mittel +
                "\r\n[2|B|||Bdorf|]\r\nSTOPP\r\n");
  {
    const testdaten::ZaehleZuteilungen zaehler;
    EXPECT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
    // The read of the bytes, and not a copy or decoding of the long line besides.
    EXPECT_LT(zaehler.Bytes(), lang.size() + lang.size() / 2);
  }
  ASSERT_EQ(datei.Adressen().size(), 4u);
  const CAdresse& zuLang = *datei.Adressen()[1];
  EXPECT_TRUE(zuLang.IstZuLang());
  EXPECT_EQ(zuLang.ZeilenLaenge(), lang.size());
  EXPECT_EQ(zuLang.Nummer(), "");
  EXPECT_EQ(zuLang.Name(), "");
  EXPECT_EQ(AdressSpaltenText(zuLang, 1),
            "(keine Adresse: eine Zeile mit " + std::to_string(lang.size()) + " Zeichen)");
  EXPECT_EQ(AdressDetailText(zuLang), "Keine Adresse: eine Zeile mit " + std::to_string(lang.size()) +
                                          " Zeichen.\nSie bleibt in der Datei, wie sie ist.");
  EXPECT_EQ(AdressSpaltenText(zuLang, 0), "");
  EXPECT_FALSE(datei.Adressen()[2]->IstZuLang());
  EXPECT_EQ(datei.Adressen()[2]->Name(), std::string(1000, 'y') + "\u00FC");
  EXPECT_EQ(datei.Adressen()[2]->Ort(), "Gie\u00DFen");
  EXPECT_EQ(datei.HoechsteNummer(), 8);

  // No change, no write; a change writes every line back, the long one byte for byte.
  const std::string vorher = Bytes(datei.Pfad());
  ASSERT_TRUE(datei.SpeichereAdressen());
  EXPECT_FALSE(fs::exists(datei.KopiePfad()));
  datei.Adressen()[3]->SetzeGeloescht();
  ASSERT_TRUE(datei.SpeichereAdressen());
  const std::string erwartet =
      "START\r\n[1|A GmbH|Weg 1|11111|Adorf|202401010000N]\r\n" + lang + "\r\n" + mittel + "\r\nSTOPP\r\n";
  EXPECT_EQ(Bytes(datei.Pfad()), erwartet);
  EXPECT_EQ(Bytes(datei.KopiePfad()), erwartet);
  ASSERT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
  ASSERT_EQ(datei.Adressen().size(), 3u);
  EXPECT_TRUE(datei.Adressen()[1]->IstZuLang());
}

// A write-protected address file in a writable folder: the save is refused as for a read-only
// folder, and neither the file nor its "~" copy changes.
TEST_F(AdressDateiTest, AWriteProtectedFileIsNeitherReplacedNorItsCopy) {
  const std::string bytes = "START\r\n[1|A GmbH|Weg 1|11111|Adorf|202401010000N]\r\nSTOPP\r\n";
  SchreibeBytes(bytes);
  SchreibeBytes(bytes, datei.KopiePfad());
  ASSERT_EQ(::chmod(datei.Pfad().c_str(), 0444), 0);
  ASSERT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
  datei.Adressen()[0]->SetzeGeloescht();
  const kalmora::FileResult r = datei.SpeichereAdressen();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error,
            "Die Datei \"" + datei.Pfad().string() + "\" konnte nicht gespeichert werden. Keine Schreibberechtigung.");
  EXPECT_EQ(Bytes(datei.Pfad()), bytes);
  EXPECT_EQ(Bytes(datei.KopiePfad()), bytes);
  ASSERT_EQ(::chmod(datei.Pfad().c_str(), 0644), 0);
}

// A file cut off before its stop line, at a line end or in the middle of an address, is named and
// never saved: its last address may be a fragment, those after it are lost.
TEST_F(AdressDateiTest, ACutFileIsNamedAndNotSaved) {
  for (const std::string& bytes : {std::string("START\r\n[1|A GmbH|Weg 1|11111|Adorf|202401010000N]\r\n"),
                                   std::string("START\r\n[1|A GmbH|Weg 1|111"), std::string("START\r\nSTOP")}) {
    SchreibeBytes(bytes);
    ASSERT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::OhneStopp) << bytes;
    EXPECT_NE(datei.LeseProblem().find("ist unvollständig"), std::string::npos) << datei.LeseProblem();
    for (const auto& adresse : datei.Adressen()) adresse->SetzeGeloescht();
    EXPECT_FALSE(datei.SpeichereAdressen());
    EXPECT_EQ(Bytes(datei.Pfad()), bytes);
  }
}

// Whatever a field holds, its address stays one line with six fields: line breaks are stored as
// "{{CR}}", "|" and "]" cannot shift or cut the fields.
TEST_F(AdressDateiTest, TypedFieldsNeverBreakTheirLine) {
  for (const FeindlicherWert& w : FeindlicheWerte()) {
    SchreibeBytes("START\r\nSTOPP\r\n");
    ASSERT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
    datei.FuegeAdresseHinzu(BildeAdressZeile("7", w.getippt, w.getippt, w.getippt, w.getippt, "202401010000N"));
    ASSERT_TRUE(datei.SpeichereAdressen());
    const std::string bytes = Bytes(datei.Pfad());
    EXPECT_TRUE(NurCrLfZeilenenden(bytes)) << w.getippt;
    EXPECT_EQ(ZeilenMit(bytes, "["), 1) << bytes;
    EXPECT_TRUE(bytes.ends_with("|202401010000N]\r\nSTOPP\r\n")) << bytes;
    ASSERT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
    ASSERT_EQ(datei.Adressen().size(), 1u) << bytes;
    const CAdresse& a = *datei.Adressen()[0];
    EXPECT_EQ(a.Nummer(), "7");
    EXPECT_EQ(a.Zeitstempel(), "202401010000N");
    for (const std::string* feld : {&a.Name(), &a.Strasse(), &a.PLZ(), &a.Ort()})
      EXPECT_EQ(*feld, w.gespeichert == "x]y" ? "x)y" : w.gespeichert == "p|q" ? "p;q" : w.gespeichert);
  }
}

// Without its stop line the file was cut off: every address is read to the end and shown, and the
// file is not saved (ACutFileIsNamedAndNotSaved).
TEST_F(AdressDateiTest, MissingStopReadsToTheEnd) {
  SchreibeBytes("START\r\n[1|A|||Ort|]\r\n[2|B|||Ort|]");
  EXPECT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::OhneStopp);
  ASSERT_EQ(datei.Adressen().size(), 2u);
  EXPECT_EQ(datei.Adressen()[1]->Nummer(), "2");
}

TEST_F(AdressDateiTest, ABadReadNeverLeadsToAnEmptyingSave) {
  const std::string kopie = "START\r\n[1|Gesichert|||Ort|]\r\nSTOPP\r\n";
  SchreibeBytes(kopie, datei.KopiePfad());
  struct Fall {
    const char* name;
    std::function<void()> vorbereiten;
    CAdressDatei::Lesestand stand;
  };
  const std::vector<Fall> faelle = {
      {"no START", [&] { SchreibeBytes("[1|Ohne Start|||Ort|]\r\nSTOPP\r\n"); }, CAdressDatei::Lesestand::OhneStart},
      {"empty file", [&] { SchreibeBytes(""); }, CAdressDatei::Lesestand::OhneStart},
      {"missing file", [&] { fs::remove(datei.Pfad()); }, CAdressDatei::Lesestand::DateiFehlt},
      {"unreadable",
       [&] {
         fs::remove(datei.Pfad());
         fs::create_directory(datei.Pfad());
       },
       CAdressDatei::Lesestand::NichtLesbar},
  };
  for (const Fall& f : faelle) {
    f.vorbereiten();
    std::string vorher;
    kalmora::ReadFileBytes(datei.Pfad(), vorher);
    EXPECT_EQ(datei.LeseAdressen(), f.stand) << f.name;
    EXPECT_TRUE(datei.Adressen().empty()) << f.name;
    // The user is told why, except for a missing file (the start-up restores or refuses it).
    EXPECT_EQ(datei.LeseProblem().empty(), f.stand == CAdressDatei::Lesestand::DateiFehlt) << f.name;
    EXPECT_TRUE(datei.SpeichereAdressen()) << f.name;  // no change: nothing to write, nothing refused
    datei.FuegeAdresseHinzu("[5|Neu|||Ort|202401011200N]");
    const kalmora::FileResult r = datei.SpeichereAdressen();
    EXPECT_FALSE(r) << f.name;
    EXPECT_NE(r.error.find("nicht gespeichert"), std::string::npos) << f.name;
    EXPECT_EQ(Bytes(datei.KopiePfad()), kopie) << f.name;
    std::string nachher;
    kalmora::ReadFileBytes(datei.Pfad(), nachher);
    EXPECT_EQ(nachher, vorher) << f.name;
    fs::remove_all(datei.Pfad());
  }
  // Never read at all: nothing to save either.
  CAdressDatei neu;
  neu.SetzePfad(datei.Pfad());
  EXPECT_FALSE(neu.SpeichereAdressen());
}

TEST_F(AdressDateiTest, FailedWriteLeavesTheFileAndSkipsTheCopy) {
  const std::string alt = "START\r\n[1|Alt|||Ort|]\r\nSTOPP\r\n";
  SchreibeBytes(alt);
  ASSERT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
  datei.FuegeAdresseHinzu("[2|Neu|||Ort|]");
  AbbrechenderSchreiber schreiber;
  EXPECT_FALSE(datei.SpeichereAdressen(&schreiber));
  EXPECT_EQ(Bytes(datei.Pfad()), alt);
  EXPECT_FALSE(fs::exists(datei.KopiePfad()));
}

// The address file reached through a symbolic link: a link into the data folder stays and its
// file gets the addresses; a link out of the data folder is refused and nothing outside is written.
TEST_F(AdressDateiTest, ASymbolicLinkStaysAndLeadsTheSave) {
  TestTempDir aussen;
  const std::string alt = "START\r\n[1|Alt|||Ort|]\r\nSTOPP\r\n";
  for (const fs::path& ziel : {dir / "gemeinsam/adressen", aussen / "adressen"}) {
    const bool drinnen = ziel.string().starts_with(dir.path().string());
    fs::create_directories(ziel.parent_path());
    SchreibeBytes(alt, ziel);
    fs::remove(datei.Pfad());
    fs::create_symlink(ziel, datei.Pfad());
    CAdressDatei adressen;
    adressen.SetzePfad(datei.Pfad(), dir.path());
    ASSERT_EQ(adressen.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
    adressen.FuegeAdresseHinzu("[2|Neu|||Ort|]");
    const kalmora::FileResult r = adressen.SpeichereAdressen();
    EXPECT_EQ(r.ok, drinnen) << ziel << ": " << r.error;
    EXPECT_TRUE(fs::is_symlink(datei.Pfad()));
    EXPECT_EQ(Bytes(ziel), drinnen ? "START\r\n[1|Alt|||Ort|]\r\n[2|Neu|||Ort|]\r\nSTOPP\r\n" : alt);
    if (!drinnen) {
      EXPECT_NE(r.error.find(datei.Pfad().string()), std::string::npos) << r.error;
    }
  }
}

TEST_F(AdressDateiTest, LineBreaksInAFieldAreStoredEscaped) {
  SchreibeBytes("START\r\nSTOPP\r\n");
  ASSERT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
  datei.FuegeAdresseHinzu(BildeAdressZeile("1", "Zeile eins\nZeile zwei\r\nZeile drei", "", "", "", ""));
  ASSERT_TRUE(datei.SpeichereAdressen());
  EXPECT_EQ(Bytes(datei.Pfad()), "START\r\n[1|Zeile eins{{CR}}Zeile zwei{{CR}}Zeile drei||||]\r\nSTOPP\r\n");
  ASSERT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
  EXPECT_EQ(datei.Adressen()[0]->Name(), "Zeile eins{{CR}}Zeile zwei{{CR}}Zeile drei");
}

TEST_F(AdressDateiTest, NumberChecks) {
  EXPECT_EQ(datei.HoechsteNummer(), 0);
  EXPECT_TRUE(datei.IstNummerFrei("1"));
  datei.FuegeAdresseHinzu("[1|A|||Ort|]");
  datei.FuegeAdresseHinzu("[ 7 |B|||Ort|]");
  datei.FuegeAdresseHinzu("[10|C|||Ort|]");
  datei.FuegeAdresseHinzu("[x12|D|||Ort|]");
  CAdresse& geloescht = datei.FuegeAdresseHinzu("[250|E|||Ort|]");
  geloescht.SetzeGeloescht();

  EXPECT_EQ(datei.HoechsteNummer(), 10);
  EXPECT_FALSE(datei.IstNummerFrei("7"));
  EXPECT_FALSE(datei.IstNummerFrei(" 7 "));
  EXPECT_TRUE(datei.IstNummerFrei("07"));
  EXPECT_FALSE(datei.IstNummerFrei("x12"));
  EXPECT_TRUE(datei.IstNummerFrei("250"));  // deleted addresses free their number

  for (const auto& a : datei.Adressen()) a->SetzeGeloescht();
  EXPECT_EQ(datei.HoechsteNummer(), 0);
}

TEST_F(AdressDateiTest, DemoAddressFileIsWellFormed) {
  const fs::path demo = fs::path(KALMORA_SOURCE_DIR) / "demo";
  datei.SetzePfad(CAdressDatei::StandardPfad(demo));
  ASSERT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
  ASSERT_GE(datei.Adressen().size(), 4u);
  for (const auto& a : datei.Adressen()) {
    EXPECT_EQ(BildeAdressZeile(a->Nummer(), a->Name(), a->Strasse(), a->PLZ(), a->Ort(), a->Zeitstempel()), a->Zeile());
    EXPECT_TRUE(datei.IstNummerFrei(std::to_string(datei.HoechsteNummer() + 1)));
  }
  EXPECT_EQ(datei.ErzeugeText(), [&] {
    std::string text;
    EXPECT_TRUE(kalmora::ReadTextFile(datei.Pfad(), text));
    return text;
  }());

  // The demo plant's client is one of these lines, without its brackets.
  std::string werk;
  ASSERT_TRUE(kalmora::ReadTextFile(demo / "#daten" / "#werke" / "#240312081530.werk", werk));
  kalmora::KeyValueMap werte;
  kalmora::ParseKeyValueText(werk, werte);
  const std::string kunde = "[" + werte["AUFTRAGGEBERADRESSE"] + "]";
  bool gefunden = false;
  for (const auto& a : datei.Adressen()) gefunden = gefunden || a->Zeile() == kunde;
  EXPECT_TRUE(gefunden) << kunde;
}

}  // namespace kalmora

namespace kalmora {

namespace {

// One address line as an older address book wrote it: the typed fields joined as they were,
// "|" and "]" included.
struct AlteZeile {
  std::string beschreibung;
  std::vector<std::string> felder;
  std::string zeile;
  bool passt;  // no typed "|" or "]": the fields read as typed
};

std::vector<AlteZeile> AlteZeilen() {
  const std::vector<std::string> grund = {"3", "Name Drei", "Weg 3", "33333", "Dreistadt", "202612160545C"};
  const char* const namen[] = {"Nummer", "Name", "Strasse", "PLZ", "Ort", "Zeitstempel"};
  std::vector<AlteZeile> zeilen;
  for (std::size_t feld = 0; feld < grund.size(); ++feld) {
    for (const std::string getippt : {"|", "]", "[", "]x|", "||", "{{CR}}", " | ", "]]"}) {
      std::vector<std::string> felder = grund;
      const std::size_t mitte = felder[feld].size() / 2;
      felder[feld] = felder[feld].substr(0, mitte) + getippt + felder[feld].substr(mitte);
      std::string zeile = "[";
      for (std::size_t i = 0; i < felder.size(); ++i) zeile += (i ? "|" : "") + felder[i];
      zeile += "]";
      const bool passt = getippt.find_first_of("|]") == std::string::npos;
      zeilen.push_back({std::string(namen[feld]) + " with \"" + getippt + "\"", felder, zeile, passt});
    }
  }
  // The lines of a shared folder as found, and one that a typed "|" left with fewer fields.
  zeilen.push_back(
      {"typed \"]x\" behind the number", {}, "[3]x|Name Drei Klammer|Weg 3|33333|Dreistadt|202612160545C]", false});
  zeilen.push_back({"typed \"4|4b\"", {}, "[4|4b|Name Vier Strich|Weg 4|44444|Vierstadt|202612160545C]", false});
  zeilen.push_back(
      {"typed \"]\" in the name", {}, "[6|Name Sechs]Klammer|Weg 6|66666|Sechsstadt|202612160545C]", false});
  zeilen.push_back({"blanks around",
                    {"8", "Acht", "Weg 8", "88888", "Achtstadt", "202401011200N"},
                    "  [ 8 | Acht |Weg 8| 88888 | Achtstadt | 202401011200N ]  ",
                    true});
  zeilen.push_back({"short, as very old files", {"9", "Neun", "", "", "", ""}, "[9|Neun]", true});
  return zeilen;
}

}  // namespace

// Every shape of line the older address book wrote: a line that fits the six fields reads as
// typed; one that does not (a typed "|" or "]") is named, shown as it stands, keeps its number
// taken, cannot be rebuilt by a change, and stays in the file byte for byte through a save.
TEST_F(AdressDateiTest, LinesOfOlderAddressBooksAreReadShownAndKept) {
  const std::vector<AlteZeile> zeilen = AlteZeilen();
  std::string bytes = "START\r\n";
  for (const AlteZeile& z : zeilen) bytes += z.zeile + "\r\n";
  bytes += "STOPP\r\n";
  SchreibeBytes(bytes);
  ASSERT_EQ(datei.LeseAdressen(), CAdressDatei::Lesestand::Gelesen);
  ASSERT_EQ(datei.Adressen().size(), zeilen.size());
  std::size_t unpassend = 0;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const AlteZeile& z = zeilen[i];
    const CAdresse& a = *datei.Adressen()[i];
    EXPECT_EQ(a.IstUnpassend(), !z.passt) << z.beschreibung << ": " << z.zeile;
    EXPECT_EQ(a.IstAenderbar(), z.passt) << z.beschreibung;
    if (z.passt) {
      const std::vector<std::string> gelesen = {a.Nummer(), a.Name(), a.Strasse(), a.PLZ(), a.Ort(), a.Zeitstempel()};
      std::vector<std::string> erwartet;
      for (const std::string& f : z.felder) erwartet.push_back(Trim(f));
      EXPECT_EQ(gelesen, erwartet) << z.beschreibung;
      continue;
    }
    ++unpassend;
    // Shown as it stands; its leading number stays taken.
    EXPECT_EQ(AdressSpaltenText(a, 1), Trim(z.zeile)) << z.beschreibung;
    for (int spalte = 2; spalte < kAdressSpalten; ++spalte) EXPECT_EQ(AdressSpaltenText(a, spalte), "");
    EXPECT_NE(AdressDetailText(a).find(Trim(z.zeile)), std::string::npos) << z.beschreibung;
    const std::string nummer = z.zeile.substr(1, z.zeile.find_first_not_of("0123456789", 1) - 1);
    EXPECT_EQ(a.Nummer(), nummer) << z.beschreibung;
    EXPECT_FALSE(datei.IstNummerFrei(nummer)) << z.beschreibung;
    // The message names the first dozen by line number, as they stand.
    if (unpassend <= 12) {
      EXPECT_NE(datei.UnpassendHinweis().find("Zeile " + std::to_string(i + 2) + ": " + Trim(z.zeile)),
                std::string::npos)
          << z.beschreibung << "\n"
          << datei.UnpassendHinweis();
    }
  }
  EXPECT_EQ(unpassend, 39u);  // six of the eight typed texts in each of the six fields, and the three found
  EXPECT_NE(datei.UnpassendHinweis().find("passen 39 Zeilen nicht in die sechs Felder"), std::string::npos)
      << datei.UnpassendHinweis();

  // No change, no write; a new address writes every line as it was, in its place.
  ASSERT_TRUE(datei.SpeichereAdressen());
  EXPECT_EQ(Bytes(datei.Pfad()), bytes);
  datei.FuegeAdresseHinzu(BildeAdressZeile("99", "Neu", "Weg 99", "99999", "Neustadt", "202612160600N"));
  ASSERT_TRUE(datei.SpeichereAdressen());
  EXPECT_EQ(Bytes(datei.Pfad()),
            bytes.substr(0, bytes.size() - 7) + "[99|Neu|Weg 99|99999|Neustadt|202612160600N]\r\nSTOPP\r\n");
}

}  // namespace kalmora
