#include "sortel/Kommandozeile.h"

#include <gtest/gtest.h>

namespace kalmora {
namespace {

TEST(Kommandozeile, IdUndName) {
  struct Fall {
    const char* text;
    const char* id;
    const char* name;
  } faelle[] = {
      {"240312081530|Steinbruch Hohenfels", "240312081530", "Steinbruch Hohenfels"},
      {"7| Werk  Nord ", "7", " Werk  Nord "},  // the name as it stands
      {"KW01 \t|Werk", "KW01", "Werk"},         // the id trimmed at its end, as the plant file's
      {" KW01|Werk", " KW01", "Werk"},          // and only there: the rule refuses this one
      {"7|Werk|Nord", "7", "Werk"},             // a "|" in the name cuts it
      {"7", "7", ""},
      {"", "", ""},
  };
  for (const Fall& f : faelle) {
    const SortelKommandozeile k = LeseKommandozeile(f.text);
    EXPECT_EQ(k.werkId, f.id) << f.text;
    EXPECT_EQ(k.werkName, f.name) << f.text;
  }
}

TEST(Kommandozeile, WerkIdNachDerRegelDerWerksIds) {
  const std::string lang(32, '1');
  for (const std::string& gut : {std::string("240312081530"), std::string("7"), std::string("KW-01"),
                                 std::string("Werk 3"), std::string("#7"), lang})
    EXPECT_TRUE(IstGueltigeWerkId(gut)) << gut;
  for (const std::string& schlecht : {std::string(), std::string("../7"), std::string("7/.."), std::string("a\\b"),
                                      std::string("a\tb"), lang + "1", std::string("."), std::string(" 7")})
    EXPECT_FALSE(IstGueltigeWerkId(schlecht)) << schlecht;
  const std::string meldung = UngueltigeWerkIdMeldung("x/y");
  EXPECT_NE(meldung.find("\"x/y\""), std::string::npos) << meldung;
  EXPECT_NE(meldung.find("höchstens 32 Zeichen"), std::string::npos) << meldung;
}

}  // namespace
}  // namespace kalmora
