#include "common/NameCheck.h"

#include <gtest/gtest.h>

namespace kalmora {

TEST(NameCheck, NamesThatWouldLeaveTheFolderAreRefused) {
  for (const char* gut : {"#240312090512.material", "#240405101233.labnr", "Halde 3", "a.b"})
    EXPECT_TRUE(IsSafeNamePart(gut)) << gut;
  for (const char* schlecht : {"", ".", "..", "../x", "a/b", "a\\b", "x..y", "a\rb", "a\tb", "\x7F"})
    EXPECT_FALSE(IsSafeNamePart(schlecht)) << schlecht;
}

TEST(NameCheck, ANameLongerThanAFileNameCanBeIsRefused) {
  EXPECT_TRUE(IsSafeNamePart(std::string(255, 'a')));
  EXPECT_FALSE(IsSafeNamePart(std::string(256, 'a')));
  // Bytes count: 128 umlauts are 256 bytes.
  std::string umlaute;
  for (int i = 0; i < 128; ++i) umlaute += "\xC3\xA4";
  EXPECT_FALSE(IsSafeNamePart(umlaute));
}

TEST(NameCheck, IdsAreSafeNamePartsWithoutBarOfAtMost32Characters) {
  const std::string zweiunddreissig(32, '7');
  const std::string umlaute = "W\xC3\xA4" + std::string(30, 'k');  // 32 characters, 33 bytes
  for (const std::string& gut : {std::string("240312081530"), std::string("7"), std::string("KW-01"),
                                 std::string("Werk 3"), std::string("\xC3\xA4"), zweiunddreissig, umlaute})
    EXPECT_TRUE(IsValidId(gut)) << gut;
  for (const std::string& schlecht :
       {std::string(), std::string("../.."), std::string("a/b"), std::string("a\\b"), std::string("12|Werk"),
        std::string("a\tb"), zweiunddreissig + "7", umlaute + "k", std::string(300, '1')})
    EXPECT_FALSE(IsValidId(schlecht)) << schlecht;
}

// The plant's files append "." and an extension to the id ("#<id>.werkLabnrs", "<id>.werk"): an id
// that is ".", ends in "." or has a blank at either end would give names the folder cannot take,
// or a second set of files for the same plant.
TEST(NameCheck, IdsNeitherDotsNorBlanksAtTheirEnds) {
  for (const char* gut : {".KW01", "KW.01", "Werk 3"}) EXPECT_TRUE(IsValidId(gut)) << gut;
  for (const char* schlecht : {".", "..", "KW01.", "KW01 ", " KW01", " "})
    EXPECT_FALSE(IsValidId(schlecht)) << schlecht;
  // Every program trims an id alike before the rule: at its end, as the file reader does.
  EXPECT_EQ(TrimmedId("KW01 \t"), "KW01");
  EXPECT_EQ(TrimmedId(" KW01"), " KW01");
  EXPECT_NE(IdRuleText().find("Leerzeichen"), std::string::npos);
}

TEST(NameCheck, MessageNamesFileAndValueWithoutControlCharacters) {
  const std::string m = UnsafeNameMessage("/d/#w.werk", "die Werks-ID", "../\r..");
  EXPECT_NE(m.find("\"/d/#w.werk\""), std::string::npos) << m;
  EXPECT_NE(m.find("die Werks-ID \"../?..\""), std::string::npos) << m;
}

TEST(NameCheck, MessagesShowTheFirst80CharactersOfAName) {
  std::string name;
  for (int i = 0; i < 100; ++i) name += "\xC3\xA4";  // never cut in the middle of a character
  EXPECT_EQ(ShownName(name), name.substr(0, 160) + "…");
  EXPECT_EQ(ShownName(std::string(80, 'x')), std::string(80, 'x'));
  EXPECT_EQ(ShownName("a\rb"), "a?b");

  // A name a whole damaged file long: refused with a message of ordinary length.
  const std::string riesig(20 * 1024 * 1024, 'x');
  EXPECT_FALSE(IsSafeNamePart(riesig));
  const std::string m = UnsafeNameMessage("/d/#w1.werkLabnrs", "den Dateinamen", riesig);
  EXPECT_LT(m.size(), 400u) << m;
  EXPECT_NE(m.find("\"" + std::string(80, 'x') + "…\""), std::string::npos) << m;
  EXPECT_NE(m.find("länger"), std::string::npos) << m;
}

// Paths in messages: whole up to 160 characters; longer ones keep their beginning and their end,
// where the file's name stands, and never grow with what a damaged file holds.
TEST(NameCheck, MessagesShowTheBeginningAndTheEndOfAPath) {
  const std::string kurz = "/daten/#daten/#labornummern/#240405101233.labnr";
  EXPECT_EQ(ShownPath(kurz), kurz);
  EXPECT_EQ(ShownPath(std::string(160, 'p')), std::string(160, 'p'));
  const std::string lang = "/" + std::string(200, 'a') + "/#daten/#vorschriftenkuerzel";
  EXPECT_EQ(ShownPath(lang), "/" + std::string(79, 'a') + "…" + lang.substr(lang.size() - 80));
  EXPECT_EQ(ShownPath("/d/a\nb"), "/d/a?b");
  std::string umlaute = "/";
  for (int i = 0; i < 200; ++i) umlaute += "\xC3\xA4";  // never cut in the middle of a character
  const std::string gezeigt = ShownPath(umlaute);
  EXPECT_EQ(gezeigt, umlaute.substr(0, 1 + 79 * 2) + "…" + umlaute.substr(umlaute.size() - 160));
  // The data path of a "datenpfad.txt" that holds 50 MB.
  EXPECT_EQ(ShownPath("/" + std::string(50 << 20, 'a')).size(), 160u + std::string("…").size());
}

}  // namespace kalmora
