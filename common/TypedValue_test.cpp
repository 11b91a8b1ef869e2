#include "common/TypedValue.h"

#include <gtest/gtest.h>

namespace kalmora {

TEST(TypedValue, KeepsBlanksAndTabsAndCutsLineEnds) {
  const struct {
    const char* zeile;
    const char* wert;
  } faelle[] = {
      {"NAME=Werk Süd ", "Werk Süd "},
      {"NAME=  Werk\t", "  Werk\t"},
      {"NAME=Werk \r", "Werk "},    // an older writer's CR before the line break
      {"NAME=Werk\r\r\n", "Werk"},  // every line-end character at the end
      {"NAME=a=b ", "a=b "},        // split at the first "="
      {"NAME=   ", "   "},          // blanks alone are a typed text
      {"NAME=", ""},
      {"OHNE GLEICH ", ""},
      {" ;NAME= x ", " x "},
  };
  for (const auto& f : faelle) EXPECT_EQ(TypedValueOfLine(f.zeile), f.wert) << f.zeile;
}

}  // namespace kalmora
