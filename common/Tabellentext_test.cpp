#include "common/Tabellentext.h"

#include <gtest/gtest.h>

namespace kalmora {

TEST(Tabellentext, ACopiedSpreadsheetBlockSplitsIntoRowsAndCells) {
  using Tabelle = std::vector<std::vector<std::string>>;
  EXPECT_EQ(TabellenZellen("12,5\t13\r\n14\t\r\n"), (Tabelle{{"12,5", "13"}, {"14", ""}}));
  EXPECT_EQ(TabellenZellen("1\n2\r3"), (Tabelle{{"1"}, {"2"}, {"3"}}));
  EXPECT_EQ(TabellenZellen("\t\t5"), (Tabelle{{"", "", "5"}}));
  EXPECT_EQ(TabellenZellen("a\r\n\r\nb"), (Tabelle{{"a"}, {""}, {"b"}}));
  EXPECT_EQ(TabellenZellen(""), Tabelle{});
}

}  // namespace kalmora
