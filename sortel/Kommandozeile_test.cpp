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
      {"7| Werk  Nord ", "7", " Werk  Nord "},  // nothing trimmed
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

TEST(Kommandozeile, NurZiffernSindEineWerkId) {
  for (const char* gut : {"240312081530", "7", "0"}) EXPECT_TRUE(IstGueltigeWerkId(gut)) << gut;
  for (const char* schlecht : {"", " 7", "7 ", "../7", "7/..", "a7", "#7", "7.werk", "١٢"})
    EXPECT_FALSE(IstGueltigeWerkId(schlecht)) << schlecht;
  EXPECT_NE(UngueltigeWerkIdMeldung("x/y").find("\"x/y\""), std::string::npos);
}

}  // namespace
}  // namespace kalmora
