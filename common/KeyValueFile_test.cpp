#include "common/KeyValueFile.h"

#include <gtest/gtest.h>

#include "testing/FeindlicheWerte.h"

namespace kalmora {

using namespace kalmora;

TEST(KeyValueFile, SplitLine) {
  struct Case {
    const char* line;
    bool entry;
    const char* key;
    const char* value;
  } cases[] = {
      {"NAME=Werk Süd", true, "NAME", "Werk Süd"},
      {";NAME=x", false, "", ""},                 // comment even with "="
      {" ;NAME=x", true, " ;NAME", "x"},          // blank first: an entry
      {"FORMEL=a=b+c", true, "FORMEL", "a=b+c"},  // split at the first "="
      {"WERT=  12 \t ", true, "WERT", "  12"},    // trailing blanks cut, leading kept
      {"OHNE GLEICH", false, "", ""},
      {"", false, "", ""},
      {"LEER=", true, "LEER", ""},
      {"=nur", true, "", "nur"},
  };
  for (const auto& c : cases) {
    std::string k, v;
    EXPECT_EQ(SplitKeyValueLine(c.line, k, v), c.entry) << c.line;
    if (c.entry) {
      EXPECT_EQ(k, c.key) << c.line;
      EXPECT_EQ(v, c.value) << c.line;
    }
  }
}

TEST(KeyValueFile, LaterKeyWinsAndEmptyValuesPerFile) {
  KeyValueMap kept, skipped;
  const char* text = "A=1\nB=\nA=2\nC=3\n";
  ParseKeyValueText(text, kept);
  ParseKeyValueText(text, skipped, {.keepEmptyValues = false});
  EXPECT_EQ(kept, (KeyValueMap{{"A", "2"}, {"B", ""}, {"C", "3"}}));
  EXPECT_EQ(skipped, (KeyValueMap{{"A", "2"}, {"C", "3"}}));
}

TEST(KeyValueFile, WriterLeavesOutEmptyValuesAndEndsWithTwoBreaks) {
  EXPECT_EQ(FormatKeyValueFile({{"A", "1"}, {"B", ""}, {"C", "x=y"}}), "A=1\nC=x=y\n\n\n");
  EXPECT_EQ(FormatKeyValueFile({}), "\n\n");
}

// Whatever a caller hands the writer, a value stays on its own line: a pasted line break never
// ends it early or adds a key.
TEST(KeyValueFile, WriterKeepsEveryValueOnItsLine) {
  for (const FeindlicherWert& w : FeindlicheWerte()) {
    const std::string text = FormatKeyValueFile({{"ID", "1"}, {"NAME", w.getippt}, {"ORT", "Adorf"}});
    EXPECT_EQ(text.find('\r'), std::string::npos) << w.getippt;
    KeyValueMap gelesen;
    ParseKeyValueText(text, gelesen);
    EXPECT_EQ(gelesen, (KeyValueMap{{"ID", "1"}, {"NAME", w.gespeichert}, {"ORT", "Adorf"}})) << w.getippt;
  }
  EXPECT_EQ(FormatKeyValueLines({{"A", "x\r\ny"}}), "A=x{{CR}}y\n");
}

TEST(KeyValueFile, BlockLines) {
  EXPECT_TRUE(IsBlockStart("VORSCHRIFT_START", "VORSCHRIFT"));
  EXPECT_TRUE(IsBlockStart("VORSCHRIFT_START alt", "VORSCHRIFT"));  // the line begins with it
  EXPECT_FALSE(IsBlockStart("VORSCHRIFTEN_START", "VORSCHRIFT"));
  EXPECT_TRUE(IsBlockStop("MATERIALDEF_STOPP", "MATERIALDEF"));
  EXPECT_FALSE(IsBlockStop("MATERIALDEF_STOP", "MATERIALDEF"));
}

}  // namespace kalmora
