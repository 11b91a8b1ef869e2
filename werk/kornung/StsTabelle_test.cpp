#include "werk/kornung/StsTabelle.h"

#include <gtest/gtest.h>

#include "common/Fields.h"
#include "common/Separators.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {
namespace {

const std::string kBF(kSepBF);

TEST(StsTabelle, SieveKeys) {
  EXPECT_EQ(FormatiereSiebSchluessel("0,5"), "000.500");
  EXPECT_EQ(FormatiereSiebSchluessel("0.50"), "000.500");
  EXPECT_EQ(FormatiereSiebSchluessel("31,5"), "031.500");
  EXPECT_EQ(FormatiereSiebSchluessel(""), "000.000");
}

TEST(StsTabelle, Parts) {
  EXPECT_EQ(BildeToleranzbereiche("35;12.5;;40", "5;5;7;8"), "30-40;8-18;;32-48");
  const std::string turm = "0.063 0.5 1 2 4 8 16 32";
  const std::string durch = "3.2;12;20;31;45;62;81;100";
  EXPECT_EQ(BildeIstDurchgaenge("0,5;1;2;4;8;16", turm, durch), "12;20;31;45;62;81");
  EXPECT_EQ(BildeSiebdifferenzen("1/2;2/4;4/8;8/16", turm, durch), "11;14;17;19");
  EXPECT_EQ(BildeSiebdifferenzen("2/4", "2 4", "31.9;45.8"), "14");  // whole-number parts
  // A stored passing that is no number gives no difference.
  EXPECT_EQ(BildeSiebdifferenzen("1/2;2/4", "1 2 4", "abc;31.9;45.8"), ";14");
  EXPECT_EQ(BildeSiebdifferenzen("1/2;2/4", "1 2 4", "20;31.9;4x5.8"), "11;");
  // With the masses, the difference of their passings rounded once: 45.94 - 31.46 = 14.48 is 14,
  // where the shares shown (31.5 and 14.5) make it 14.5, 15. With the dry mass typed, the rest
  // row is what it leaves.
  EXPECT_EQ(BildeSiebdifferenzen("2/4", "2 4", "31;46", "31.5;14.5;54.1"), "15");
  EXPECT_EQ(BildeSiebdifferenzen("2/4", "2 4", "31;46", "31.5;14.5;54.1", "314.6;144.8;540.6"), "14");
  EXPECT_EQ(BildeSiebdifferenzen("2/4", "2 4", "31;46", "31.5;14.5;54.1", "314.6;144.8;540.6", "1000.04"), "14");
  EXPECT_EQ(BildeIstDurchgaenge("0,5;1;2", "0.063 1 2", "3;20;31"), ";20;31");
  EXPECT_EQ(BildeWerktypischeSieblinie("0.5 16|1 24|2 33|4 47", "0,5;1;2;4;8;16"), "16;24;33;47;;");
  EXPECT_EQ(BildeWerktypischeSieblinie("", "0,5;1"), ";");
}

// A plant-typical passing stored as no number or as no passing gives no value and no tolerance
// range, never those of its leading digits; a decimal comma is a decimal point.
TEST(StsTabelle, ADamagedPlantTypicalPassingIsNoValue) {
  EXPECT_EQ(BildeWerktypischeSieblinie("0.5 12a|1 101|2 -3|4 47|8 1e5", "0,5;1;2;4;8"), ";;;47;");
  EXPECT_EQ(BildeToleranzbereiche("12a;35;12,5;101;-3;1O", "5;5;5;5;5;5"), ";30-40;8-18;;;");
  EXPECT_EQ(BildeWerktypischeSieblinie("0.5 0|1 100|2 12,5", "0,5;1;2"), "0;100;12,5");
  CMaterialDaten m;
  m.LeseZeilen(std::vector<std::string>{"SIEBTURM=0.063 0.5 1 2 4 8 16 32",
                                        "WERKTYP_KORNZUSAMMENSETZUNG=0.5 12a|1 24|2 101|4 -3|8 60"});
  const std::string tabelle =
      BildeStsTabelle("[0/32][Schotter TL SoB][0,063 2|31,5 90][0,063 8|31,5 100][allg]", m, "3;12;20;31;45;62;81;100");
  EXPECT_NE(tabelle.find("T1_WT_SIEBLINIE;;24;;;60;"), std::string::npos) << tabelle;
  EXPECT_NE(tabelle.find("T1_WT_TOLERANZ;;19-29;;;52-68;"), std::string::npos) << tabelle;
}

TEST(StsTabelle, TypesAndMarker) {
  CMaterialDaten m;
  m.LeseZeilen(std::vector<std::string>{"SIEBTURM=0.063 0.5 1 2 4 8 16 32", "WERKTYP_KORNZUSAMMENSETZUNG=0.5 16|1 24"});
  const std::string sum = "3.2;12;20;31;45;62;81;100";
  struct {
    const char* eintrag;
    const char* typ;  // "" for no table
  } const faelle[] = {
      {"[0/32][Schotter TL SoB][0,063 2|31,5 90][0,063 8|31,5 100][allg]", "0_32"},
      {"[0/32]   u[Schotter][x][y]", ""},  // marker u at position 9 for 0/32
      {"[0/45]   u[Schotter ZTV SoB][x][y]", "0_45"},
      {"[0/32]   x[Schotter][x][y]", "0_32"},
      {"[0/56][Frostschutz][x][y][SDV]", "0_56"},
      {"[0/16][Splitt][x][y]", ""},
      {"[0/32]", ""},  // too short for the marker place
      {"", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eintrag);
    const std::string t = BildeStsTabelle(f.eintrag, m, sum);
    if (std::string(f.typ).empty()) {
      EXPECT_EQ(t, "");
      continue;
    }
    EXPECT_EQ(GetFieldBySeparator(t, kBF, 0), std::string("TYP;") + f.typ);
    EXPECT_EQ(CountFields(t, kSepBF), 12);
  }
  const std::string t = BildeStsTabelle("[0/32][Schotter TL SoB][a][b]" + kBF + "[0/32][zweite][c][d][MDV]", m, sum);
  EXPECT_EQ(t, "TYP;0_32" + kBF + "MATERIAL;Schotter" + kBF + "T1_SIEBE;0,5;1;2;4;8;16" + kBF +
                   "T1_SDV;10-30;14-35;23-40;30-52;43-60;63-77" + kBF + "T1_TOLERANZ;5;5;7;8;8;8" + kBF +
                   "T2_SIEBE;1/2;2/4;4/8;8/16" + kBF + "T2_SOLL_DIFF;4-15;7-20;10-25;10-25" + kBF +
                   "T1_WT_SIEBLINIE;16;24;;;;" + kBF + "T1_WT_TOLERANZ;11-21;19-29;;;;" + kBF +
                   "T1_IST_WERT;12;20;31;45;62;81" + kBF + "T2_IST_DIFF;11;14;17;19" + kBF);
  const std::string t45 = BildeStsTabelle("[0/45]x[M][a][b]", m, sum);
  EXPECT_NE(t45.find("T1_SIEBE;0,5;1;2;5,6;11,2;22,4"), std::string::npos);
}

}  // namespace
}  // namespace kalmora
