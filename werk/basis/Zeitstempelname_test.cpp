#include "werk/basis/Zeitstempelname.h"

#include <gtest/gtest.h>

#include "testing/TestTempDir.h"

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {
std::tm Zeit(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
  std::tm t{};
  t.tm_year = jahr - 1900;
  t.tm_mon = monat - 1;
  t.tm_mday = tag;
  t.tm_hour = stunde;
  t.tm_min = minute;
  t.tm_sec = sekunde;
  return t;
}

std::string NameZu(std::time_t t, const char* ext) {
  std::tm lokal{};
  localtime_r(&t, &lokal);
  return ZeitstempelName(lokal, ext);
}
}  // namespace

TEST(Zeitstempelname, TwelveZeroPaddedDigits) {
  EXPECT_EQ(ZeitstempelName(Zeit(2007, 3, 4, 5, 6, 7), "labnr"), "#070304050607.labnr");
  EXPECT_EQ(ZeitstempelName(Zeit(2000, 12, 31, 23, 59, 59), "zeugn"), "#001231235959.zeugn");
  EXPECT_EQ(ZeitstempelName(Zeit(2025, 1, 1, 0, 0, 0), "material"), "#250101000000.material");
}

TEST(Zeitstempelname, TakenNameGivesTheNextSecond) {
  TestTempDir dir;
  const std::time_t jetzt = 1700000000;
  const Uhr uhr = [&] { return jetzt; };

  fs::path erster, zweiter, dritter;
  ASSERT_TRUE(ErzeugeNeuenDateinamen(dir.path(), "labnr", erster, uhr));
  EXPECT_EQ(erster, dir.path() / NameZu(jetzt, "labnr"));
  EXPECT_TRUE(fs::exists(erster));  // reserved at once, so another computer cannot take it
  EXPECT_EQ(fs::file_size(erster), 0u);

  ASSERT_TRUE(ErzeugeNeuenDateinamen(dir.path(), "labnr", zweiter, uhr));
  EXPECT_EQ(zweiter, dir.path() / NameZu(jetzt + 1, "labnr"));

  // Another extension does not collide.
  ASSERT_TRUE(ErzeugeNeuenDateinamen(dir.path(), "zeugn", dritter, uhr));
  EXPECT_EQ(dritter, dir.path() / NameZu(jetzt, "zeugn"));
}

TEST(Zeitstempelname, ExistingFileIsNeverTouched) {
  TestTempDir dir;
  const std::time_t jetzt = 1700000000;
  const fs::path belegt = dir.path() / NameZu(jetzt, "labnr");
  {
    ASSERT_TRUE(kalmora::CreateExclusiveFile(belegt, "LABORNUMMER=1\n"));
  }
  fs::path neu;
  ASSERT_TRUE(ErzeugeNeuenDateinamen(dir.path(), "labnr", neu, [&] { return jetzt; }));
  EXPECT_NE(neu, belegt);
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(belegt, bytes));
  EXPECT_EQ(bytes, "LABORNUMMER=1\n");
}

TEST(Zeitstempelname, MissingFolderIsReported) {
  TestTempDir dir;
  fs::path pfad = "unveraendert";
  const kalmora::FileResult r = ErzeugeNeuenDateinamen(dir / "fehlt", "labnr", pfad, [] { return std::time_t{0}; });
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(pfad, "unveraendert");
}

TEST(Zeitstempelname, SystemClockGivesAFreshName) {
  TestTempDir dir;
  fs::path pfad;
  ASSERT_TRUE(ErzeugeNeuenDateinamen(dir.path(), "zeugn", pfad));
  EXPECT_EQ(pfad.parent_path(), dir.path());
  EXPECT_EQ(pfad.filename().string().size(), std::string("#yymmddhhmmss.zeugn").size());
}
