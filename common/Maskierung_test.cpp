#include "common/Maskierung.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Escapes.h"

namespace kalmora {

namespace {

TEST(Maskierung, EveryTypedTextReadsBackAsTyped) {
  struct Fall {
    const char* getippt;
    const char* gespeichert;
  };
  const Fall faelle[] = {
      {"", ""},
      {"2000,5", "2000,5"},  // nothing to escape: stored as always
      {"2;5", "2{{SEM}}5"},
      {"P@7", "P{{AT}}7"},
      {"A|3", "A{{STR}}3"},
      {"[x]", "{{KLA}}x{{KLZ}}"},
      {"{a}", "{{GKA}}a{{GKZ}}"},
      {"\u00BF", "{{FZU}}"},
      {"{{SEM}}", "{{GKA}}{{GKA}}SEM{{GKZ}}{{GKZ}}"},  // a typed token is no token
      {"{{CR}}", "{{GKA}}{{GKA}}CR{{GKZ}}{{GKZ}}"},
      {"Maß ä €", "Maß ä €"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(MaskiereText(f.getippt), f.gespeichert) << f.getippt;
    EXPECT_EQ(DemaskiereText(f.gespeichert), f.getippt) << f.gespeichert;
    EXPECT_EQ(BrauchtMaskierung(f.getippt), std::string(f.getippt) != f.gespeichert) << f.getippt;
  }
}

TEST(Maskierung, StoredTextsWithoutTokensReadAsTheyStand) {
  // An older record's texts and the line-break escape of a stored value are no tokens.
  for (const char* alt : {"a{{CR}}b", "{{", "{{X}}", "{{SEM", "x{y}z", "}}"})
    EXPECT_EQ(DemaskiereText(alt), alt) << alt;
  // The escaped form never holds a line-break escape of its own, whatever was typed.
  EXPECT_EQ(ToggleLineBreakEscape(MaskiereText("{{CR}}")), MaskiereText("{{CR}}"));
}

// A value whose only layout is the token itself: only "{" is escaped, every separator stays as it
// always was stored, and a typed token reads back as typed.
TEST(Maskierung, OnlyTheTokenOpenerWhereTheTokenIsTheOnlyLayout) {
  const struct {
    const char* getippt;
    const char* gespeichert;
  } faelle[] = {
      {"Probe [nass]|x@y;z\u00BF", "Probe [nass]|x@y;z\u00BF"},
      {"a{{CR}}b", "a{{GKA}}{{GKA}}CR}}b"},
      {"{7}", "{{GKA}}7}"},
      {"a{", "a{{GKA}}"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(MaskiereTokenbeginn(f.getippt), f.gespeichert) << f.getippt;
    EXPECT_EQ(DemaskiereText(f.gespeichert), f.getippt) << f.gespeichert;
    // No line-break escape appears that was not typed as one.
    EXPECT_EQ(std::string(f.gespeichert).find("{{CR}}"), std::string::npos) << f.gespeichert;
  }
}

}  // namespace

}  // namespace kalmora
