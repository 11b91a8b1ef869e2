#include "werk/basis/Zeitstempelname.h"

#include <gtest/gtest.h>

#include "testing/TestTempDir.h"

namespace kalmora {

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

namespace {
NeuerInhalt Text(std::string text) {
  return [text](const fs::path&) { return text; };
}

std::string Bytes(const fs::path& p) {
  std::string b;
  EXPECT_TRUE(kalmora::ReadFileBytes(p, b));
  return b;
}
}  // namespace

TEST(Zeitstempelname, TakenNameGivesTheNextSecond) {
  TestTempDir dir;
  const std::time_t jetzt = 1700000000;
  const Uhr uhr = [&] { return jetzt; };

  fs::path erster, zweiter, dritter;
  ASSERT_TRUE(LegeNeueDateiAn(dir.path(), "labnr", Text("A=1\n"), erster, uhr));
  EXPECT_EQ(erster, dir.path() / NameZu(jetzt, "labnr"));
  EXPECT_EQ(Bytes(erster), "A=1\r\n");  // published with its content, never empty

  // The text may depend on the name it gets (a plant file carries its id).
  ASSERT_TRUE(LegeNeueDateiAn(
      dir.path(), "labnr", [](const fs::path& p) { return p.filename().string(); }, zweiter, uhr));
  EXPECT_EQ(zweiter, dir.path() / NameZu(jetzt + 1, "labnr"));
  EXPECT_EQ(Bytes(zweiter), NameZu(jetzt + 1, "labnr"));

  // Another extension does not collide.
  ASSERT_TRUE(LegeNeueDateiAn(dir.path(), "zeugn", Text("z"), dritter, uhr));
  EXPECT_EQ(dritter, dir.path() / NameZu(jetzt, "zeugn"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3)
      << "no temporary file stays behind";
}

TEST(Zeitstempelname, ExistingFileIsNeverTouched) {
  TestTempDir dir;
  const std::time_t jetzt = 1700000000;
  const fs::path belegt = dir.path() / NameZu(jetzt, "labnr");
  ASSERT_TRUE(kalmora::PublishNewFile(belegt, "LABORNUMMER=1\n"));
  fs::path neu;
  ASSERT_TRUE(LegeNeueDateiAn(dir.path(), "labnr", Text("LABORNUMMER=2\n"), neu, [&] { return jetzt; }));
  EXPECT_NE(neu, belegt);
  EXPECT_EQ(Bytes(belegt), "LABORNUMMER=1\n");
}

TEST(Zeitstempelname, MissingFolderIsReported) {
  TestTempDir dir;
  fs::path pfad = "unveraendert";
  const kalmora::FileResult r = LegeNeueDateiAn(dir / "fehlt", "labnr", Text("x"), pfad, [] { return std::time_t{0}; });
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(pfad, "unveraendert");
}

TEST(Zeitstempelname, SystemClockGivesAFreshName) {
  TestTempDir dir;
  fs::path pfad;
  ASSERT_TRUE(LegeNeueDateiAn(dir.path(), "zeugn", Text("x"), pfad));
  EXPECT_EQ(pfad.parent_path(), dir.path());
  EXPECT_EQ(pfad.filename().string().size(), std::string("#yymmddhhmmss.zeugn").size());
}

}  // namespace kalmora
