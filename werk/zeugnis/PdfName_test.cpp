#include "werk/zeugnis/PdfName.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/TestTempDir.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;

void Lege(const fs::path& pfad) { std::ofstream(pfad) << "%PDF"; }

// The name of a report's PDF, and the name older builds gave it: the same wherever the number
// needs nothing but its "/" replaced; otherwise the new name ends in the hash of the number.
TEST(PdfName, NewAndOldNames) {
  EXPECT_EQ(BildePdfName("12/3-TL/25", "Grube Süd/Ost: Weiß"), "12_3-TL_25_Grube_Sued_Ost__Weiss.pdf");
  EXPECT_EQ(BildeAltenPdfName("12/3-TL/25", "Grube Süd/Ost: Weiß"), "12_3-TL_25_Grube_Sued_Ost__Weiss.pdf");
  for (const char* nummer : {"12/3-TL:25", "12_3-TL/25", "12/3-Tä/25"}) {
    SCOPED_TRACE(nummer);
    const std::string neu = BildePdfName(nummer, "Werk");
    const std::string alt = BildeAltenPdfName(nummer, "Werk");
    EXPECT_NE(neu, alt);
    EXPECT_EQ(neu.substr(0, alt.size() - 4), alt.substr(0, alt.size() - 4)) << neu;
    EXPECT_EQ(neu.size(), alt.size() + 17) << neu;  // "_" and 16 hex digits
  }
  // Two numbers that differ in a replaced character only share the old name, never the new one.
  EXPECT_EQ(BildeAltenPdfName("12/3-TL:25", "Werk"), BildeAltenPdfName("12/3-TL 25", "Werk"));
  EXPECT_NE(BildePdfName("12/3-TL:25", "Werk"), BildePdfName("12/3-TL 25", "Werk"));
}

// Blanks around the plant name, as typed in its master data, never reach the file name: the PDF
// keeps the name it had, under either rule.
TEST(PdfName, BlanksAroundThePlantNameAreDropped) {
  for (const char* name : {"Steinbruch Hohenfels ", " Steinbruch Hohenfels", "  Steinbruch Hohenfels\t"}) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    EXPECT_EQ(BildePdfName("5/17-TLG-Asph/24", name), "5_17-TLG-Asph_24_Steinbruch_Hohenfels.pdf");
    EXPECT_EQ(BildeAltenPdfName("5/17-TLG-Asph/24", name), "5_17-TLG-Asph_24_Steinbruch_Hohenfels.pdf");
    EXPECT_EQ(BildePdfName("12/3-TL:25", name), BildePdfName("12/3-TL:25", "Steinbruch Hohenfels"));
  }
}

// Where only a PDF of the old name lies, it is the report's, unless another report number of the
// plant had that old name too; in every other case the new name.
TEST(PdfName, TheOldNameIsKeptOnlyWhereItIsTheReportsAlone) {
  const std::string nummer = "12/3-TL:25";
  const std::string neu = BildePdfName(nummer, "Werk");
  const std::string alt = BildeAltenPdfName(nummer, "Werk");
  const std::vector<std::string> allein = {nummer, "13/3-TL/25"};
  const std::vector<std::string> geteilt = {nummer, "12/3-TL 25"};
  const struct {
    const char* name;
    bool neuDa;
    bool altDa;
    const std::vector<std::string>* nummern;
    std::string erwartet;
  } faelle[] = {
      {"neither", false, false, &allein, neu},
      {"only the old one", false, true, &allein, alt},
      {"only the old one, numbers not asked", false, true, nullptr, alt},
      {"only the old one, shared with another number", false, true, &geteilt, neu},
      {"both", true, true, &allein, neu},
      {"only the new one", true, false, &allein, neu},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TestTempDir dir;
    if (f.neuDa) Lege(dir / neu);
    if (f.altDa) Lege(dir / alt);
    int gefragt = 0;
    const std::function<std::vector<std::string>()> nummern =
        f.nummern == nullptr ? std::function<std::vector<std::string>()>() : [&f, &gefragt] {
          ++gefragt;
          return *f.nummern;
        };
    EXPECT_EQ(PdfNameImOrdner(dir.path(), nummer, "Werk", nummern), f.erwartet);
    // The plant's numbers are asked only where the old name alone lies there.
    if (!(f.altDa && !f.neuDa)) {
      EXPECT_EQ(gefragt, 0);
    }
  }
  // A number whose names agree: the one name, whatever lies there.
  TestTempDir dir;
  Lege(dir / BildePdfName("12/3-TL/25", "Werk"));
  EXPECT_EQ(PdfNameImOrdner(dir.path(), "12/3-TL/25", "Werk", {}), BildePdfName("12/3-TL/25", "Werk"));
}

}  // namespace

}  // namespace kalmora
