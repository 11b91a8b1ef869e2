/*
 * Table tests for the character checks: each case pairs a text and an allowed set with the first
 * refused character, a refused character with its message, or a text with its form once invisible
 * characters are removed. The input is streamed on failure so the failing case can be seen.
 */
#include "common/ErlaubteZeichen.h"

#include <gtest/gtest.h>

namespace kalmora {
namespace {

TEST(ErlaubteZeichen, FindsTheFirstCharacterOutsideTheSet) {
  struct Fall {
    const char* text;
    std::string_view erlaubt;
    const char* fremd;
  };
  // Covers the empty text, a refused character followed by further refused ones, a blank, a tab, a
  // lone malformed byte, and multi-byte characters, each of which must come back as all of its
  // bytes.
  const Fall faelle[] = {
      {"HO-24-001", kKennungZeichen, ""},
      {"", kKennungZeichen, ""},
      {"HO-24-200]x[y|z;@\xC2\xBF\xC3\x84", kKennungZeichen, "]"},
      {"HO-24-0\xC2\xAD"
       "01",
       kKennungZeichen, "\xC2\xAD"},
      {"HO 24", kKennungZeichen, " "},
      {"7-#/8", kZeugnisNummerZeichen, "#"},
      {"7.1/8", kZeugnisNummerZeichen, ""},
      {"7.1/8", kKennungZeichen, "."},
      {"A\tB", kKennungZeichen, "\t"},
      {"\xC3\xA4", kKennungZeichen, "\xC3\xA4"},
      {"ab\xFF", kKennungZeichen, "\xFF"},
      // Characters outside ASCII whose low byte is an allowed one ("\u0141" ends in 0x41, "A"):
      // judged as the whole character, never by that byte.
      {"HO-\xC5\x81-1", kKennungZeichen, "\xC5\x81"},
      {"\xC4\xB0", kKennungZeichen, "\xC4\xB0"},
      {"A\xF0\x9F\x84\xB0", kKennungZeichen, "\xF0\x9F\x84\xB0"},
      {"7\xC4\xAE"
       "1",
       kZeugnisNummerZeichen, "\xC4\xAE"},
      {"7\xC8\xAF"
       "8",
       kZeugnisNummerZeichen, "\xC8\xAF"},
  };
  // An empty expected text means that every character of the text is in the set.
  for (const Fall& f : faelle) EXPECT_EQ(ErstesFremdesZeichen(f.text, f.erlaubt), f.fremd) << f.text;
}

TEST(ErlaubteZeichen, NamesInvisibleCharactersSoTheUserSeesThem) {
  EXPECT_EQ(ZeichenFuerMeldung("#"), "\"#\"");
  EXPECT_EQ(ZeichenFuerMeldung(" "), "ein Leerzeichen");
  EXPECT_EQ(ZeichenFuerMeldung("\xC2\xAD"), "ein unsichtbarer Trennstrich (U+00AD)");
  EXPECT_EQ(ZeichenFuerMeldung("\xE2\x80\x8B"), "ein unsichtbares Zeichen (U+200B)");
  EXPECT_EQ(ZeichenFuerMeldung("\x01"), "ein unsichtbares Zeichen (U+0001)");
  // A lone byte that does not start valid UTF-8 is named as an invalid byte instead of being
  // quoted.
  EXPECT_EQ(ZeichenFuerMeldung("\xFF"), "ein ungültiges Byte");
}

TEST(ErlaubteZeichen, InvisibleCharactersDoNotMakeANewName) {
  EXPECT_EQ(OhneUnsichtbareZeichen("HO-24-0\xC2\xAD"
                                   "01"),
            "HO-24-001");
  EXPECT_EQ(OhneUnsichtbareZeichen("\xEF\xBB\xBFHO\xE2\x80\x8B-1\xE2\x81\xA0"), "HO-1");
  // A multi-byte character that is not in the invisible set is kept unchanged.
  EXPECT_EQ(OhneUnsichtbareZeichen("Stra\xC3\x9F"
                                   "e 1"),
            "Stra\xC3\x9F"
            "e 1");
}

}  // namespace
}  // namespace kalmora
