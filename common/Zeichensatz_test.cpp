#include "common/Zeichensatz.h"

#include <gtest/gtest.h>

namespace kalmora {

namespace {

TEST(Zeichensatz, CharactersWithAndWithoutAWindows1252Form) {
  for (char32_t mit :
       {U'a', U'?', U'\u00E4', U'\u00DF', U'\u00BF', U'\u20AC', U'\u201E', U'\u0152', U'\u0081', U'\t', U'\n'})
    EXPECT_TRUE(HatCp1252Form(mit)) << static_cast<unsigned>(mit);
  for (char32_t ohne : {U'\u0141', U'\u017A', U'\u0107', U'\u03A9', U'\u4E2D', U'\U0001F600', U'\u2028'})
    EXPECT_FALSE(HatCp1252Form(ohne)) << static_cast<unsigned>(ohne);
}

TEST(Zeichensatz, FirstCharacterWithoutAFormAndItsHint) {
  struct Fall {
    const char* text;
    const char* zeichen;
  } const faelle[] = {
      {"\u0141\u00F3d\u017A", "\u0141"},  // Łódź: Ł first, ó has a form
      {"K\u00F6ln", ""},
      {"Stra\u00DFe 1 \u20AC", ""},
      {"ab\u017A", "\u017A"},
      {"\U0001F600", "\U0001F600"},
      {"", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(ErstesZeichenOhneCp1252(f.text), f.zeichen) << f.text;
  const std::string hinweis = HinweisZeichenOhneCp1252("\u0141");
  EXPECT_NE(hinweis.find("\u201E\u0141\u201C (U+0141)"), std::string::npos) << hinweis;
  EXPECT_NE(hinweis.find("Windows-1252"), std::string::npos);
}

TEST(Zeichensatz, LineBreaksOfAOneLineFieldBecomeBlanks) {
  struct Fall {
    const char* text;
    const char* zeile;
  } const faelle[] = {
      {"Name\nID=999", "Name ID=999"},
      {"a\r\nb", "a b"},
      {"a\rb", "a b"},
      {"a\n\nb", "a  b"},
      {"a\u2029b\u2028c", "a b c"},
      {"ohne", "ohne"},
      {"\u00DCber", "\u00DCber"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(ZeilenumbruecheAlsLeerzeichen(f.text), f.zeile) << f.text;
}

}  // namespace

}  // namespace kalmora
