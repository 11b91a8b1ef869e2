#include "kontabu/AdressAnsicht.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"

namespace kalmora {

namespace {

CAdresse Adresse(const std::string& zeile) {
  CAdresse a;
  a.LeseZeile(zeile);
  return a;
}

TEST(AdressAnsicht, ColumnsAndDetailShowTheNameOnItsLines) {
  const CAdresse a = Adresse("[12|Kieswerk Nord{{CR}}z. Hd. Frau Brandt|Am Hang 3|12345|Talheim|202403121530C]");
  EXPECT_EQ(AdressSpaltenText(a, 0), "12");
  EXPECT_EQ(AdressSpaltenText(a, 1), "Kieswerk Nord, z. Hd. Frau Brandt");
  EXPECT_EQ(AdressSpaltenText(a, 4), "Talheim");
  EXPECT_EQ(AdressSpaltenText(a, 5), "202403121530C");
  EXPECT_EQ(AdressDetailText(a), "Nr.:  12\nKieswerk Nord\nz. Hd. Frau Brandt\nAm Hang 3\n\n12345  Talheim");

  EXPECT_EQ(NameFuerDatei("Kieswerk Nord\r\nz. Hd.\nFrau"), "Kieswerk Nord{{CR}}z. Hd.{{CR}}Frau");
  EXPECT_EQ(NameAusDatei("a{{CR}}b"), "a\nb");
}

TEST(AdressAnsicht, SortOrderOfEachColumnAndDirection) {
  const std::vector<CAdresse> adressen = {Adresse("[10|beton AG|x|1|Ort|1]"), Adresse("[2|Zement KG|y|3|ort|2]"),
                                          Adresse("[1|Asphalt|z|2|Äpfelbach|3]")};
  const auto Reihenfolge = [&](int parameter) {
    std::vector<std::string> nummern;
    std::vector<const CAdresse*> zeilen;
    for (const CAdresse& a : adressen) zeilen.push_back(&a);
    std::stable_sort(zeilen.begin(), zeilen.end(), [parameter](const CAdresse* a, const CAdresse* b) {
      return VergleicheAdressen(*a, *b, parameter) < 0;
    });
    for (const CAdresse* a : zeilen) nummern.push_back(a->Nummer());
    return nummern;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(Reihenfolge(0), (V{"1", "2", "10"}));    // right-aligned numbers
  EXPECT_EQ(Reihenfolge(100), (V{"10", "2", "1"}));  // descending
  EXPECT_EQ(Reihenfolge(1), (V{"1", "10", "2"}));    // case ignored: Asphalt, beton, Zement
  EXPECT_EQ(Reihenfolge(3), (V{"10", "1", "2"}));    // PLZ
  EXPECT_EQ(Reihenfolge(4), (V{"10", "2", "1"}));    // "Ort" = "ort" keep their order; Ä after O
  EXPECT_EQ(VergleicheAdressen(adressen[0], adressen[1], 4), 0);

  // First click ascending, the same column again descending, another column ascending again.
  EXPECT_EQ(Sortierrichtung(2, -1, 0), 2);
  EXPECT_EQ(Sortierrichtung(2, 2, 0), 102);
  EXPECT_EQ(Sortierrichtung(2, 2, 100), 2);
  EXPECT_EQ(Sortierrichtung(3, 2, 100), 3);
}

TEST(AdressAnsicht, TimeStampOfANewOrChangedAddress) {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = 8;
  t.tm_min = 5;
  t.tm_isdst = -1;
  const std::time_t zeit = std::mktime(&t);
  EXPECT_EQ(AdressZeitstempel(zeit, 'N'), "202403070805N");
  EXPECT_EQ(AdressZeitstempel(zeit, 'C'), "202403070805C");
}

TEST(AdressAnsicht, RestoreFromTheCopyOnlyWhenTheFileIsMissingOrEmpty) {
  TestTempDir dir;
  const std::filesystem::path datei = dir / "#auftraggeberadressen";
  const std::filesystem::path kopie = dir / "#auftraggeberadressen~";
  const std::string alt = "START\r\n[1|Alt|||||]\r\nSTOPP\r\n";

  // Neither: no restore.
  EXPECT_FALSE(StelleAdressDateiWiederHer(datei, dir.path()));
  EXPECT_FALSE(std::filesystem::exists(datei));

  // Missing file, copy with addresses: the copy comes back.
  ASSERT_TRUE(WriteFileAtomic(kopie, alt));
  EXPECT_TRUE(StelleAdressDateiWiederHer(datei, dir.path()));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  EXPECT_EQ(bytes, alt);

  // Empty file: replaced as well; a file with content is left alone.
  ASSERT_TRUE(WriteFileAtomic(datei, ""));
  EXPECT_TRUE(StelleAdressDateiWiederHer(datei, dir.path()));
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  EXPECT_EQ(bytes, alt);
  ASSERT_TRUE(WriteFileAtomic(datei, "START\r\nSTOPP\r\n"));
  EXPECT_TRUE(StelleAdressDateiWiederHer(datei, dir.path()));
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  EXPECT_EQ(bytes, "START\r\nSTOPP\r\n");

  // Empty file and empty copy: refused.
  ASSERT_TRUE(WriteFileAtomic(datei, ""));
  ASSERT_TRUE(WriteFileAtomic(kopie, ""));
  EXPECT_FALSE(StelleAdressDateiWiederHer(datei, dir.path()));
}

// An address file that is a link is restored like every save of it: the file the link leads to
// gets the copy when it lies inside the data folder; a link out of it is refused and nothing
// outside is written.
TEST(AdressAnsicht, RestoreThroughALinkWritesItsTargetOnlyInsideTheDataFolder) {
  namespace fs = std::filesystem;
  const std::string kopieText = "START\r\n[1|Alt|||||]\r\nSTOPP\r\n";
  struct Fall {
    const char* ziel;  // relative to the test folder
    bool drinnen;
  } const faelle[] = {{"daten/gemeinsam/adressen", true}, {"aussen/adressen", false}};
  for (const Fall& f : faelle) {
    TestTempDir dir;
    const fs::path daten = dir / "daten";
    const fs::path datei = daten / "#daten" / "#auftraggeberadressen";
    fs::create_directories(daten / "#daten");
    fs::create_directories(daten / "gemeinsam");
    fs::create_directories(dir / "aussen");
    ASSERT_TRUE(WriteFileAtomic(dir / f.ziel, ""));
    fs::path kopie = datei;
    kopie += "~";
    ASSERT_TRUE(WriteFileAtomic(kopie, kopieText));
    fs::create_symlink(dir / f.ziel, datei);

    EXPECT_EQ(StelleAdressDateiWiederHer(datei, daten), f.drinnen) << f.ziel;
    EXPECT_TRUE(fs::is_symlink(datei)) << f.ziel;
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(dir / f.ziel, bytes));
    EXPECT_EQ(bytes, f.drinnen ? kopieText : "") << f.ziel;
  }
}

}  // namespace

}  // namespace kalmora
