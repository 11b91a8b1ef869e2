#include "common/NameCheck.h"

#include <gtest/gtest.h>

namespace kalmora {

TEST(NameCheck, NamesThatWouldLeaveTheFolderAreRefused) {
  for (const char* gut : {"#240312090512.material", "#240405101233.labnr", "Halde 3", "a.b"})
    EXPECT_TRUE(IsSafeNamePart(gut)) << gut;
  for (const char* schlecht : {"", "..", "../x", "a/b", "a\\b", "x..y", "a\rb", "a\tb", "\x7F"})
    EXPECT_FALSE(IsSafeNamePart(schlecht)) << schlecht;
}

TEST(NameCheck, IdsAreDigitsOnly) {
  for (const char* gut : {"240312081530", "7", "0"}) EXPECT_TRUE(IsValidId(gut)) << gut;
  for (const char* schlecht : {"", "../..", "24 03", "12a", "-1", "\xC3\xA4"})
    EXPECT_FALSE(IsValidId(schlecht)) << schlecht;
}

TEST(NameCheck, MessageNamesFileAndValueWithoutControlCharacters) {
  const std::string m = UnsafeNameMessage("/d/#w.werk", "die Werks-ID", "../\r..");
  EXPECT_NE(m.find("\"/d/#w.werk\""), std::string::npos) << m;
  EXPECT_NE(m.find("die Werks-ID \"../?..\""), std::string::npos) << m;
}

}  // namespace kalmora
