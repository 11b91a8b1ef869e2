#include "werk/anforderung/Anforderung.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <ostream>
#include <string>

namespace kalmora {

namespace {

struct AnforderungsFall {
  const char* soll;
  const char* ist;
  const char* key;
  int erwartet;
};

const char* UrteilName(int urteil) {
  switch (urteil) {
    case kErmittelt:
      return "ermittelt";
    case kErfuellt:
      return "erfuellt";
    case kNichtErfuellt:
      return "nicht_erfuellt";
    case kKeinUrteil:
      return "unbeurteilt";
    default:
      return "unbekannt";
  }
}

// Shown by gtest for a failing case instead of the raw bytes of the struct.
void PrintTo(const AnforderungsFall& f, std::ostream* os) {
  *os << "soll=\"" << f.soll << "\" ist=\"" << f.ist << "\" key=" << f.key << " -> " << UrteilName(f.erwartet);
}

// "Fall7_GE_2_5_ist_2_45_erfuellt": the condition (last field of the requirement), the value and
// the verdict, every run of other characters as one "_".
std::string FallName(const ::testing::TestParamInfo<AnforderungsFall>& info) {
  const AnforderungsFall& f = info.param;
  std::string bedingung = f.soll;
  while (!bedingung.empty() && bedingung.back() == '|') bedingung.pop_back();
  bedingung = bedingung.substr(bedingung.find_last_of('|') + 1);  // npos + 1 is 0
  const std::string roh =
      "Fall" + std::to_string(info.index) + "_" + bedingung + "_ist_" + f.ist + "_" + UrteilName(f.erwartet);
  std::string name;
  for (char c : roh) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (name.back() != '_')
      name += '_';
  }
  return name;
}

class PruefeAnforderungTest : public ::testing::TestWithParam<AnforderungsFall> {};

TEST_P(PruefeAnforderungTest, Urteil) {
  const AnforderungsFall& f = GetParam();
  int ergebnis = -7;
  PruefeAnforderung(f.soll, f.ist, f.key, ergebnis);
  EXPECT_EQ(ergebnis, f.erwartet) << "soll=" << f.soll << " ist=" << f.ist << " key=" << f.key;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PruefeAnforderungTest,
    ::testing::Values(
        // Determine only, whatever the value.
        AnforderungsFall{"||NURERMITTELN|NURERMITTELN|", "12.3", "LA", kErmittelt},
        // Nothing measured is not even determined.
        AnforderungsFall{"||NURERMITTELN|NURERMITTELN|", "", "LA", kKeinUrteil},
        AnforderungsFall{"||NURERMITTELN|NURERMITTELN|", "  ", "LA", kKeinUrteil},
        AnforderungsFall{"|1|keine|keine Anforderung|", "99", "LA", kErmittelt},
        // The value is rounded to the decimals of the bound before the comparison.
        AnforderungsFall{"|1|LA~<t>~30|LE_30|", "30.4", "LA", kErfuellt},
        AnforderungsFall{"|1|LA~<t>~30|LE_30|", "30,04", "LA", kErfuellt},
        AnforderungsFall{"|1|LA~<t>~30|LE_30|", "30.5", "LA", kNichtErfuellt},
        AnforderungsFall{"|1|x|LT_30|", "29.4", "X", kErfuellt},
        AnforderungsFall{"|1|x|LT_30|", "29.5", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|GE_2,5|", "2.45", "X", kErfuellt},  // "," of the bound read as "."
        AnforderungsFall{"|1|x|GE_2.5|", "2.44", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|GT_2.5|", "2.5", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|GT_2.5|", "2.56", "X", kErfuellt},
        // Ranges: no tolerance, rounding to the finer bound.
        AnforderungsFall{"|1|x|10-20|", "20.04", "X", kErfuellt},
        AnforderungsFall{"|1|x|10-20|", "20.5", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|10-20|", "9.4", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|1.5-3.0|", "1.45", "X", kErfuellt},
        AnforderungsFall{"|1|x|1.5-3.0|", "1.44", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|0-0.5|", "0.5", "X", kErfuellt},
        AnforderungsFall{"|1|x|0-0.5|", "0,56", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|0,5-2,0|", "2,04", "X", kErfuellt},
        // Empty condition: determined when there is a category text, else nothing to judge against.
        AnforderungsFall{"|1|LA~<t>~30||", "5", "LA", kErmittelt}, AnforderungsFall{"|1|||", "5", "LA", kKeinUrteil},
        // A limit without a known operator code is no condition the check can read: not judged,
        // never failed (a bare number, an unknown code, a limit written in words or signs).
        AnforderungsFall{"|1|x|30|", "30", "X", kKeinUrteil}, AnforderungsFall{"|1|x|XX_30|", "30", "X", kKeinUrteil},
        AnforderungsFall{"|1|LA25|max. 25|", "20.4", "LA_SPLITT", kKeinUrteil},
        AnforderungsFall{"|1|F1|<= 1,0|", "0.8", "FROST", kKeinUrteil},
        AnforderungsFall{"|1|F1|<= 1,0|", "1.8", "FROST", kKeinUrteil},
        // A bound with a capital "E" is an exponent bound too: no range, no rounding.
        AnforderungsFall{"|1|x|LT_1E-5|", "0.000001", "X", kErfuellt},
        AnforderungsFall{"|1|x|LT_1E-5|", "0.0000096", "X", kErfuellt},
        AnforderungsFall{"|1|x|GE_1.234E-5|", "0.00001233", "X", kNichtErfuellt},
        // "<X": somewhere below X, X unrounded, however the bound is written; a bound below X may
        // lie either side of the value.
        AnforderungsFall{"|1|x|LT_0.015|", "<0.0150", "WASSERLOESLICHES_CHLORID", kErfuellt},
        AnforderungsFall{"|1|x|LT_1.5e-2|", "<0.0150", "WASSERLOESLICHES_CHLORID", kErfuellt},
        AnforderungsFall{"|1|x|LT_1.5E-2|", "<0,0150", "WASSERLOESLICHES_CHLORID", kErfuellt},
        AnforderungsFall{"|1|x|LE_0.01|", "<0.0150", "WASSERLOESLICHES_CHLORID", kKeinUrteil},
        AnforderungsFall{"|1|x|LT_0.015|", "<0.0151", "WASSERLOESLICHES_CHLORID", kKeinUrteil},
        AnforderungsFall{"|1|x|LT_1.5e-2|", "<0.0151", "WASSERLOESLICHES_CHLORID", kKeinUrteil},
        AnforderungsFall{"|1|x|GE_0.015|", "<0.0150", "WASSERLOESLICHES_CHLORID", kNichtErfuellt},
        AnforderungsFall{"|1|x|GE_0.01|", "<0.0150", "WASSERLOESLICHES_CHLORID", kKeinUrteil},
        AnforderungsFall{"|1|x|0.01-0.015|", "<0.0150", "WASSERLOESLICHES_CHLORID", kKeinUrteil},
        AnforderungsFall{"|1|x|0.015-0.02|", "<0.0150", "WASSERLOESLICHES_CHLORID", kNichtErfuellt},
        AnforderungsFall{"||NURERMITTELN|NURERMITTELN|", "<0.0150", "WASSERLOESLICHES_CHLORID", kErmittelt},
        AnforderungsFall{"|1|x|LT_0.015|", "<", "WASSERLOESLICHES_CHLORID", kKeinUrteil},
        AnforderungsFall{"|1|x|LT_0.015|", "<-1", "WASSERLOESLICHES_CHLORID", kKeinUrteil},
        // A test that only determines meets no limit: only "determine only" is judged.
        AnforderungsFall{"|1|>= 80 %|GE_80|", "1", "AFFINITAET", kKeinUrteil},
        AnforderungsFall{"||NURERMITTELN|NURERMITTELN|", "1", "AFFINITAET", kErmittelt},
        AnforderungsFall{"|1|x|LE_5|", "0", "3ROHDICHTEWASSER", kKeinUrteil},
        AnforderungsFall{"|1|x|LE_2|", "1", "ALKALIKIESELSAEURE_REAKTIVITAET", kKeinUrteil},
        // A negative limit after an operator code is no range.
        AnforderungsFall{"|1|x|GE_-3|", "-2", "X", kErfuellt},
        AnforderungsFall{"|1|x|GE_-3|", "-4", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|LT_-0.5|", "-0.6", "X", kErfuellt},
        AnforderungsFall{"|1|x|LT_-0.5|", "0", "X", kNichtErfuellt},
        // Exponent form: no range, no rounding, the value's "," read as ".".
        AnforderungsFall{"|1|x|LT_1e-5|", "0.000001", "X", kErfuellt},
        AnforderungsFall{"|1|x|LT_1e-5|", "0,000001", "X", kErfuellt},
        AnforderungsFall{"|1|x|LT_1e-5|", "0.00002", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|LE_2.4e-4|", "2.4e-4", "X", kErfuellt},
        AnforderungsFall{"|1|x|LE_2.4e-4|", "3e-4", "X", kNichtErfuellt},
        // A range with an exponent end: judged as the plain range is, each "-" of an exponent
        // a sign; a decimal end names the decimals the value is rounded to.
        AnforderungsFall{"|1|x|1e-5-2e-5|", "1.5e-5", "X", kErfuellt},
        AnforderungsFall{"|1|x|1e-5-2e-5|", "1e-5", "X", kErfuellt},
        AnforderungsFall{"|1|x|1e-5-2e-5|", "9.996e-6", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|1e-5-2e-5|", "2.01e-5", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|1E-5-2E-5|", "1,5e-5", "X", kErfuellt},
        AnforderungsFall{"|1|x|0.015-2e-2|", "0.0149", "X", kErfuellt},
        AnforderungsFall{"|1|x|0.015-0.020|", "0.0149", "X", kErfuellt},
        AnforderungsFall{"|1|x|0.015-2e-2|", "0.0204", "X", kErfuellt},
        AnforderungsFall{"|1|x|0.015-0.020|", "0.0204", "X", kErfuellt},
        AnforderungsFall{"|1|x|0.015-2e-2|", "0.0206", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|0.015-0.020|", "0.0206", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|0.015-2e-2|", "0.0144", "X", kNichtErfuellt},
        // A visual requirement of coarse organic impurities is met by looking, once something was
        // looked at: a share no sample has, or none, is no look.
        AnforderungsFall{"|1|mOL|augenscheinlich frei|", "0.3", "GROBE_ORG_VERUNR", kErfuellt},
        AnforderungsFall{"|1|mOL|augenscheinlich frei|", "999", "GROBE_ORG_VERUNR", kKeinUrteil},
        AnforderungsFall{"|1|mOL|augenscheinlich frei|", "", "GROBE_ORG_VERUNR", kKeinUrteil},
        AnforderungsFall{"|1|mOL|LE_0.5|", "0.6", "GROBE_ORG_VERUNR", kNichtErfuellt},
        // Crushed particles go through their own three-part rule.
        AnforderungsFall{"|1|C~<t>~90/1|GE_90 - -|", "95||||", "BRUCHFLAECHIGKEIT_KAT", kErfuellt},
        AnforderungsFall{"|1|C~<t>~90/1|GE_90 - -|", "80||||", "BRUCHFLAECHIGKEIT_KAT", kNichtErfuellt},
        AnforderungsFall{"|1|C~<t>~NR|NURERMITTELN|", "80||||", "BRUCHFLAECHIGKEIT_KAT", kErmittelt},
        // Crushed rock declared C100/0 without a test: a typed share is only determined.
        AnforderungsFall{"gg|0|C<t>100/0<n>|*** ohne Prüfung ***  |", "100|0|0|0|100", "BRUCHFLAECHIGKEIT_KAT",
                         kErmittelt},
        // Nothing measured (the record "||||" of an untouched dialog) is judged by nobody.
        AnforderungsFall{"|1|C~<t>~100/0|100 - 0|", "||||", "BRUCHFLAECHIGKEIT_KAT", kKeinUrteil},
        AnforderungsFall{"|1|C~<t>~90/1|GE_90 - -|", "||||", "BRUCHFLAECHIGKEIT_KAT", kKeinUrteil},
        AnforderungsFall{"|1|C~<t>~NR|NURERMITTELN|", "||||", "BRUCHFLAECHIGKEIT_KAT", kKeinUrteil},
        AnforderungsFall{"gg|0|C<t>100/0<n>|*** ohne Prüfung ***  |", "||||", "BRUCHFLAECHIGKEIT_KAT", kKeinUrteil},
        // A value its test cannot give: a share below 0 or above 100, a density of 0.
        AnforderungsFall{"|1|FI~<t>~20|LE_20|", "-3", "PLATTIGKEIT_KAT", kKeinUrteil},
        AnforderungsFall{"|1|FI~<t>~20|LE_20|", "101", "PLATTIGKEIT_KAT", kKeinUrteil},
        AnforderungsFall{"|1|FI~<t>~20|LE_20|", "0", "PLATTIGKEIT_KAT", kErfuellt},
        AnforderungsFall{"|1|FI~<t>~20|LE_20|", "100", "PLATTIGKEIT_KAT", kNichtErfuellt},
        AnforderungsFall{"|1|SI~<t>~15|LE_15|", "-5", "KORNFORM_KAT", kKeinUrteil},
        AnforderungsFall{"||NURERMITTELN|NURERMITTELN|", "101", "KORNFORM_KAT", kKeinUrteil},
        AnforderungsFall{"|1|PSV~<t>~56|GE_56|", "550", "POLIEREN", kKeinUrteil},
        AnforderungsFall{"|1|PSV~<t>~56|GE_56|", "1e5", "POLIEREN", kKeinUrteil},
        AnforderungsFall{"|1|PSV~<t>~56|GE_56|", "55,0", "POLIEREN", kNichtErfuellt},
        AnforderungsFall{"|1|PSV~<t>~56|GE_56|", "100", "POLIEREN", kErfuellt},
        AnforderungsFall{"||NURERMITTELN|NURERMITTELN|", "0.00", "PROCTOR", kKeinUrteil},
        AnforderungsFall{"||NURERMITTELN|NURERMITTELN|", "-2.15", "PROCTOR", kKeinUrteil},
        AnforderungsFall{"||NURERMITTELN|NURERMITTELN|", "2.15", "PROCTOR", kErmittelt},
        AnforderungsFall{"|1|C~<t>~90/1|GE_90 - -|", "101||||", "BRUCHFLAECHIGKEIT_KAT", kKeinUrteil},
        // Three whole shares may leave the rounded share at -1 (34, 34, 33), never further below 0.
        AnforderungsFall{"|1|C~<t>~90/1|GE_90 - -|", "95|||-2|", "BRUCHFLAECHIGKEIT_KAT", kKeinUrteil},
        AnforderungsFall{"|1|C~<t>~90/1|GE_90 - -|", "95|||-1|", "BRUCHFLAECHIGKEIT_KAT", kErfuellt},
        AnforderungsFall{"|1|C~<t>~90/1|GE_90 - LE_1|", "34|34|33|-1|68", "BRUCHFLAECHIGKEIT_KAT", kNichtErfuellt},
        AnforderungsFall{"|1|C~<t>~30/10|GE_30 - LE_10|", "34|34|33|-1|68", "BRUCHFLAECHIGKEIT_KAT", kErfuellt},
        // Where the test allows it, a gain (a negative loss) and a negative change are judged.
        AnforderungsFall{"|1|x|LE_10|", "-4", "STABVERLUST_FUELLER", kErfuellt},
        AnforderungsFall{"|1|x|LE_10|", "100.5", "STABVERLUST_FUELLER", kKeinUrteil},
        AnforderungsFall{"|1|x|LE_10|", "-4", "HITZEBEANSPRUCHUNG_LA", kErfuellt},
        // A stored value that is no number (a hand-edited or damaged record) is not judged: never
        // as 0, never as the number it starts with.
        AnforderungsFall{"|1|x|LE_30|", "abc", "X", kKeinUrteil},
        AnforderungsFall{"|1|x|GE_10|", "12a", "X", kKeinUrteil},
        AnforderungsFall{"|1|x|10-20|", "1,2,3", "X", kKeinUrteil},
        AnforderungsFall{"|1|x|LT_1e-5|", "abc", "X", kKeinUrteil},
        AnforderungsFall{"||NURERMITTELN|NURERMITTELN|", "abc", "LA", kKeinUrteil},
        AnforderungsFall{"|1|C~<t>~90/1|GE_90 - -|", "95a||||", "BRUCHFLAECHIGKEIT_KAT", kKeinUrteil},
        AnforderungsFall{"|1|x|LE_30|", " 30,4 ", "X", kErfuellt},
        // A damaged bound is no limit of its leading digits.
        AnforderungsFall{"|1|x|LE_2O|", "1", "X", kKeinUrteil}, AnforderungsFall{"|1|x|0-2O|", "1", "X", kKeinUrteil},
        AnforderungsFall{"|1|x|2O-30|", "25", "X", kKeinUrteil}, AnforderungsFall{"|1|x|LE_|", "0", "X", kKeinUrteil},
        AnforderungsFall{"|1|C~<t>~90/1|GE_9O - -|", "95||||", "BRUCHFLAECHIGKEIT_KAT", kKeinUrteil}),
    FallName);

TEST(PruefeBruchflaechigkeit, DreiTeile) {
  struct Fall {
    const char* anforderung;
    const char* ist;
    int erwartet;
  } faelle[] = {
      {"- - -", "95|1|2|3|4", kErmittelt},
      {"GE_90 - -", "95|||", kErfuellt},
      {"GE_90 - -", "80|||", kNichtErfuellt},
      // Nothing measured, or none of the shares the limits ask for: no verdict, never "ja".
      {"GE_90 - -", "", kKeinUrteil},
      {"GE_90 - -", "||||", kKeinUrteil},
      {"- - -", "||||", kKeinUrteil},
      {"GE_90 - -", "|40|10||", kKeinUrteil},
      // A share no sample has.
      {"GE_90 - -", "101|||", kKeinUrteil},
      {"- - -", "95|||-2|", kKeinUrteil},
      // Fields 0, 4 and 3 of the measured text, in that order.
      {"GE_90 LE_1 LE_3", "95|50|50|2|1", kErfuellt},
      {"GE_90 LE_1 LE_3", "95|50|50|4|1", kNichtErfuellt},
      {"GE_90 LE_1 LE_3", "95|50|50|2|2", kNichtErfuellt},
      {"- 0 -", "95|||||", kKeinUrteil},  // field 4 not measured: nothing the limit asks
      {"- 0 -", "95||||0", kErfuellt},    // plain number compared
      {"- 0 -", "95||||0.1", kNichtErfuellt},
      // A part that is no number leaves the whole check unjudged.
      {"GE_90 - -", "95a|||", kKeinUrteil},
      {"- 0 -", "95||||0x", kKeinUrteil},
      {"GE_90 LE_1 LE_3", "95|50|50|4|1O", kKeinUrteil},
      {"GE_9O - -", "95|||", kKeinUrteil},
  };
  for (const Fall& f : faelle) {
    int ergebnis = -7;
    PruefeBruchflaechigkeit(f.anforderung, f.ist, ergebnis);
    EXPECT_EQ(ergebnis, f.erwartet) << f.anforderung << " / " << f.ist;
  }
}

TEST(PruefeBedingung, BereichMitToleranzUndOperatoren) {
  struct Fall {
    const char* bedingung;
    const char* ist;
    bool erwartet;
  } faelle[] = {
      {"10-20", "20.4", true},            // rounded to 20
      {"10.0-20.0", "20.0000001", true},  // within the tolerance after rounding
      {"10.0-20.0", "20.06", false},
      {"LE_30", "30.4", true},
      {"LE_30", "30.5", false},
      {"GE_5", "4.5", true},  // 5 after rounding
      {"EQ_5", "5", false},   // only the grading check knows EQ
      {"XX_5", "5", false},
      {"GE_-3", "-3.4", true},  // -3 after rounding; a negative limit is no range
      {"GE_-3", "-3.6", false},
      {"", "5", false},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(PruefeBedingung(f.bedingung, f.ist), f.erwartet) << f.bedingung << " / " << f.ist;
}

TEST(PruefeBedingungOderWert, BereichOhneToleranzUndZahlVergleich) {
  struct Fall {
    const char* bedingung;
    const char* wert;
    bool erwartet;
  } faelle[] = {
      {"2.5", "2.5004", true},  // both truncate to 2500
      {"2.5", "2.501", false},    {"0", "0", true},        {"1.5-3.0", "1.45", true}, {"1.5-3.0", "3.04", true},
      {"1.5-3.0", "3.05", false}, {"GE_90", "89.5", true}, {"GE_90", "89.4", false},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(PruefeBedingungOderWert(f.bedingung, f.wert), f.erwartet) << f.bedingung << " / " << f.wert;
}

TEST(LeseAnforderungsZahl, KommaBeendetDieZahl) {
  EXPECT_DOUBLE_EQ(LeseAnforderungsZahl("  12.5xyz"), 12.5);
  EXPECT_DOUBLE_EQ(LeseAnforderungsZahl("12,5"), 12.0);
  EXPECT_DOUBLE_EQ(LeseAnforderungsZahl("-1e-5"), -1e-5);
  EXPECT_DOUBLE_EQ(LeseAnforderungsZahl("+.5"), 0.5);
  EXPECT_DOUBLE_EQ(LeseAnforderungsZahl("1e"), 1.0);
  EXPECT_DOUBLE_EQ(LeseAnforderungsZahl(""), 0.0);
  EXPECT_DOUBLE_EQ(LeseAnforderungsZahl("abc"), 0.0);
  EXPECT_DOUBLE_EQ(LeseAnforderungsZahl("inf"), 0.0);
  EXPECT_DOUBLE_EQ(LeseAnforderungsZahl("1e999"), 0.0);
}

TEST(LeseAnforderungsZahl, UnabhaengigVomGebietsschema) {
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
  const double wert = LeseAnforderungsZahl("2.5");
  int ergebnis = -1;
  PruefeAnforderung("|1|x|LE_2.5|", "2,5", "X", ergebnis);
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_DOUBLE_EQ(wert, 2.5);
  EXPECT_EQ(ergebnis, kErfuellt);
}

TEST(ErmittleIstwertKategorie, Gruppen) {
  const std::string tabelle = "[LA~<t>~20@LE_20@x][LA~<t>~30@LE_30][LA~<t>~40@20-40,5]";
  const std::string la = "LA_SPLITT";
  EXPECT_EQ(ErmittleIstwertKategorie("18", tabelle, la), "LA~<t>~20|LE_20|x");
  EXPECT_EQ(ErmittleIstwertKategorie("20.4", tabelle, la), "LA~<t>~20|LE_20|x");
  EXPECT_EQ(ErmittleIstwertKategorie("25", tabelle, la), "LA~<t>~30|LE_30");
  EXPECT_EQ(ErmittleIstwertKategorie("40.5", tabelle, la), "LA~<t>~40|20-40,5");  // "," of the condition read as "."
  EXPECT_EQ(ErmittleIstwertKategorie("41", tabelle, la), "");
  EXPECT_EQ(ErmittleIstwertKategorie("", tabelle, la), "");
  EXPECT_EQ(ErmittleIstwertKategorie("12,7", "[=IST]", la), "12,7");
  EXPECT_EQ(ErmittleIstwertKategorie("5", "[A@LE_1][=IST][B@LE_9]", la), "5");
  EXPECT_EQ(ErmittleIstwertKategorie("5", "[][B@LE_9]", la), "B|LE_9");  // an empty group does not end the table
  EXPECT_EQ(ErmittleIstwertKategorie("5", "", la), "");
  // A value that is no number falls into no category, and is none itself.
  EXPECT_EQ(ErmittleIstwertKategorie("12a", tabelle, la), "");
  EXPECT_EQ(ErmittleIstwertKategorie("abc", tabelle, la), "");
  EXPECT_EQ(ErmittleIstwertKategorie("abc", "[=IST]", la), "");
  // Nor does a value its test cannot give, whichever caller asks: a flakiness index of -3 is no
  // FI10, one of 101 no FI>50.
  const std::string fi = "[FI~<t>~10@LE_10][FI~<t>~20@LE_20][FI~<t>~>50@GT_50]";
  EXPECT_EQ(ErmittleIstwertKategorie("-3", fi, "PLATTIGKEIT_KAT"), "");
  EXPECT_EQ(ErmittleIstwertKategorie("101", fi, "PLATTIGKEIT_KAT"), "");
  EXPECT_EQ(ErmittleIstwertKategorie("0", fi, "PLATTIGKEIT_KAT"), "FI~<t>~10|LE_10");
  EXPECT_EQ(ErmittleIstwertKategorie("100", fi, "PLATTIGKEIT_KAT"), "FI~<t>~>50|GT_50");
  EXPECT_EQ(ErmittleIstwertKategorie("-3", fi, "X"), "FI~<t>~10|LE_10");  // a key the catalogue does not know
  EXPECT_EQ(ErmittleIstwertKategorie("150", "[=IST]", "KORNFORM_KAT"), "");
}

TEST(ErmittleBruchflaechigkeitKategorie, ErsteGruppeDiePasst) {
  const std::string tabelle =
      "[C~<t>~NR@-@-@-][C~<t>~100/0@100@-@0][C~<t>~90/1@GE_90@-@LE_1][C~<t>~50/10@GE_50@-@LE_10]";
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("95|0|0|0|0", tabelle), "C~<t>~90/1|GE_90 - LE_1");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("100|0|0|0|0", tabelle), "C~<t>~100/0|100 - 0");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("60|0|0|5|0", tabelle), "C~<t>~50/10|GE_50 - LE_10");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("40|0|0|5|0", tabelle), "");
  // Nothing measured fits no group; neither does a share no sample has.
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("", tabelle), "");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("||||", tabelle), "");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("", "[NR@-@-@-]"), "");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("95x|0|0|0|0", tabelle), "");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("101|0|0|0|0", tabelle), "");
  // A rounded share of -1 is what three rounded whole shares leave; below that nothing fits.
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("95|0|0|-1|0", tabelle), "C~<t>~90/1|GE_90 - LE_1");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("95|0|0|-2|0", tabelle), "");
}

TEST(PruefeSiebBedingung, Formen) {
  struct Fall {
    const char* bedingung;
    const char* ist;
    bool erwartet;
  } faelle[] = {
      {"100", "100", true},         {"100", "100.0", false},  {"100", "99.9", false},  {"EQ_0", "0.0000004", true},
      {"EQ_0", "0.6", false},       {"EQ_0.0", "0.04", true}, {"0-15", "15.4", true},  {"0-15", "15.5", false},
      {"0-0.5", "0.5", true},       {"LE_10", "10.2", true},  {"GE_90", "89.5", true}, {"GT_90", "90.4", false},
      {"NURERMITTELN", "5", false}, {"LE_10", "10a", false},  {"0-15", "abc", false},  {"LE_1O", "5", false},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(PruefeSiebBedingung(f.bedingung, f.ist), f.erwartet) << f.bedingung << " / " << f.ist;
}

TEST(PruefeSiebAnforderung, NachSchluesselgruppe) {
  struct Fall {
    const char* soll;
    const char* ist;
    const char* key;
    int erwartet;
  } faelle[] = {
      {"NURERMITTELN", "5", "UEBERK_GR_D", kErmittelt},
      {"keine Anforderung", "5", "ZWSIEB_A0", kErmittelt},
      {"100", "100", "UEBERK_GR_D_MAL_14", kErfuellt},
      {"100", "99.9", "UEBERK_GR_D_MAL_14", kNichtErfuellt},
      {"LE_15", "12", "UNTERK_KL_D", kErfuellt},
      {"0-15", "16", "UNTERK_KL_D_DURCH_2", kNichtErfuellt},
      {"85-99", "90", "UEBERK_GR_D", kErfuellt},
      {"1|4|-|10|SP|20|1", "15", "ZWSIEB_A0", kErfuellt},
      {"1|4|-|10|SP|20|1", "20.4", "ZWSIEB_A0", kErfuellt},
      {"1|4|-|10|SP|20|1", "21", "ZWSIEB_A0", kNichtErfuellt},
      {"1|4||10|LE|20|1", "21", "ZWSIEB_C5", kNichtErfuellt},
      {"1|4||10|GE|20|1", "21", "ZWSIEB_B3", kErfuellt},
      {"|1|f~<t>~3|LE_3|[f~<t>~3@LE_3]", "2.9", "MAX_FEINANTEILE", kErfuellt},
      {"|1|f~<t>~3|LE_3|[f~<t>~3@LE_3]", "3.6", "MAX_FEINANTEILE", kNichtErfuellt},
      {"||NURERMITTELN|NURERMITTELN|", "3.6", "MIN_FEINANTEILE", kErmittelt},
      {"1", "38|CP/MP", "GROBFEIN", kErmittelt},
      {"1", "2.4|CF/MF", "FEINHEITSIEBLINIE", kErmittelt},
      {"1", "0|", "GROBFEIN", kErmittelt},
      // A class named after no passing or modulus, or after one the grading cannot give.
      {"1", "G", "GROBFEIN", kKeinUrteil},
      {"1", "MF", "FEINHEITSIEBLINIE", kKeinUrteil},
      {"1", "101|FP", "GROBFEIN", kKeinUrteil},
      {"1", "6.5|", "FEINHEITSIEBLINIE", kKeinUrteil},
      {"1", "", "GROBFEIN", kKeinUrteil},
      // A passing, a difference of passings or fines outside 0 to 100: no verdict; the edges are judged.
      {"LE_15", "-1", "UNTERK_KL_D", kKeinUrteil},
      {"LE_15", "0", "UNTERK_KL_D", kErfuellt},
      {"85-99", "100.5", "UEBERK_GR_D", kKeinUrteil},
      {"85-100", "100", "UEBERK_GR_D", kErfuellt},
      {"1|4||10|LE|20|1", "-1", "ZWSIEB_C5", kKeinUrteil},
      {"1|4|8|0|SP|100|1", "100", "ZWSIEB_B0", kErfuellt},
      {"|1|f~<t>~3|LE_3|[f~<t>~3@LE_3]", "101", "MAX_FEINANTEILE", kKeinUrteil},
      {"|1|f~<t>~3|GE_3|[f~<t>~3@GE_3]", "100", "MIN_FEINANTEILE", kErfuellt},
      {"NURERMITTELN", "", "UEBERK_GR_D", kKeinUrteil},
      {"NURERMITTELN", "101", "UEBERK_GR_D", kKeinUrteil},
      {"LE_15", "12", "ZWSIEB_D0", kErmittelt},  // no grading key
      // A stored share or a limit that is no number is not judged.
      {"LE_15", "12a", "UNTERK_KL_D", kKeinUrteil},
      {"100", "abc", "UEBERK_GR_D", kKeinUrteil},
      {"1|4|-|10|SP|20|1", "1,2,3", "ZWSIEB_A0", kKeinUrteil},
      {"|1|f~<t>~3|LE_3|[f~<t>~3@LE_3]", "abc", "MAX_FEINANTEILE", kKeinUrteil},
      {"NURERMITTELN", "abc", "UEBERK_GR_D", kKeinUrteil},
      {"LE_1O", "5", "UNTERK_KL_D", kKeinUrteil},
      {"1|4||10|LE|2O|1", "15", "ZWSIEB_C5", kKeinUrteil},
      {"1", "38|CP/MP", "GROBFEIN", kErmittelt},  // a class is no share
  };
  for (const Fall& f : faelle) {
    int ergebnis = -7;
    PruefeSiebAnforderung(f.soll, f.ist, f.key, ergebnis);
    EXPECT_EQ(ergebnis, f.erwartet) << f.soll << " / " << f.ist << " / " << f.key;
  }
}

TEST(PruefeZwischensieb, SpanneUndOperator) {
  EXPECT_EQ(PruefeZwischensieb("1|8||10|SP|20|1", "10"), kErfuellt);
  EXPECT_EQ(PruefeZwischensieb("1|8||10|SP|20|1", "9.4"), kNichtErfuellt);
  EXPECT_EQ(PruefeZwischensieb("1|8||10|LT|20|1", "19.9"), kNichtErfuellt);  // rounded to 20
  EXPECT_EQ(PruefeZwischensieb("1|8||10|EQ|20|1", "20.3"), kErfuellt);
}

TEST(ErmittleSiebKategorie, OhneIstGruppe) {
  const std::string tabelle = "[f~<t>~1,5@LE_1,5][f~<t>~3@LE_3][=IST]";
  const std::string key = "MAX_FEINANTEILE";
  EXPECT_EQ(ErmittleSiebKategorie("1.2", tabelle, key), "f~<t>~1,5|LE_1,5");
  EXPECT_EQ(ErmittleSiebKategorie("2.9", tabelle, key), "f~<t>~3|LE_3");
  EXPECT_EQ(ErmittleSiebKategorie("7", tabelle, key), "");
  EXPECT_EQ(ErmittleSiebKategorie("0", tabelle, key), "f~<t>~1,5|LE_1,5");
  // Nothing, a typo and fines no sample has get no category.
  EXPECT_EQ(ErmittleSiebKategorie("", tabelle, key), "");
  EXPECT_EQ(ErmittleSiebKategorie("abc", tabelle, key), "");
  EXPECT_EQ(ErmittleSiebKategorie("1.2a", tabelle, key), "");
  EXPECT_EQ(ErmittleSiebKategorie("-0.5", tabelle, key), "");
  EXPECT_EQ(ErmittleSiebKategorie("100.1", "[f@GE_0]", key), "");
}

TEST(UrteilText, Texte) {
  EXPECT_EQ(UrteilText(kErmittelt), "ermittelt");
  EXPECT_EQ(UrteilText(kErfuellt), "ja");
  EXPECT_EQ(UrteilText(kNichtErfuellt), "nein");
  EXPECT_EQ(UrteilText(kKeinUrteil), "");
}

TEST(ErmittleSiebGruppe, Schluessel) {
  EXPECT_EQ(ErmittleSiebGruppe("UEBERK_GR_D_MAL_2"), SiebGruppe::UnterUeberkorn);
  EXPECT_EQ(ErmittleSiebGruppe("ZWSIEB_A0"), SiebGruppe::Zwischensieb);
  EXPECT_EQ(ErmittleSiebGruppe("ZWSIEB_C5"), SiebGruppe::Zwischensieb);
  EXPECT_EQ(ErmittleSiebGruppe("ZWSIEB_C6"), SiebGruppe::Keine);
  EXPECT_EQ(ErmittleSiebGruppe("ZWSIEB_A"), SiebGruppe::Keine);
  EXPECT_EQ(ErmittleSiebGruppe("MIN_FEINANTEILE"), SiebGruppe::Feinanteile);
  EXPECT_EQ(ErmittleSiebGruppe("GROBFEIN"), SiebGruppe::Klasse);
  EXPECT_EQ(ErmittleSiebGruppe("UNTERK_KL"), SiebGruppe::Keine);
}

}  // namespace

// What the material program may store: the forms the checks read, never a text they would judge
// "nein" whatever the value, nor a limit no value of the test reaches.
TEST(Anforderung, LesbareBedingungen) {
  using A = BedingungsArt;
  const Wertebereich& alles = bereich::kBeliebig;
  const Wertebereich& anteil = bereich::kAnteil;
  struct Fall {
    const char* bedingung;
    A art;
    const Wertebereich& bereich;
    bool lesbar;
  } const faelle[] = {
      {"LE_30", A::Einzelpruefung, alles, true},
      {"GE_0.5", A::Einzelpruefung, alles, true},
      {"LT_1e-5", A::Einzelpruefung, alles, true},
      {"GE_-3", A::Einzelpruefung, alles, true},
      {"0.5-2.0", A::Einzelpruefung, alles, true},
      {"0,5-2,0", A::Einzelpruefung, alles, true},
      {"LE_2,5", A::Einzelpruefung, alles, true},
      {"NURERMITTELN", A::Einzelpruefung, alles, true},
      {"keine Anforderung", A::Einzelpruefung, alles, true},
      {"EQ_0", A::Einzelpruefung, alles, false},
      {"30", A::Einzelpruefung, alles, false},
      {"abc", A::Einzelpruefung, alles, false},
      {"LE_abc", A::Einzelpruefung, alles, false},
      {"LE_12a", A::Einzelpruefung, alles, false},
      {"LE_", A::Einzelpruefung, alles, false},
      {"20-10", A::Einzelpruefung, alles, false},
      {"1-2-3", A::Einzelpruefung, alles, false},
      {"1e-5-2e-5", A::Einzelpruefung, alles, true},
      {"1E-5-2E-05", A::Einzelpruefung, alles, true},
      {"0.015-2e-2", A::Einzelpruefung, alles, true},
      {"2e-5-1e-5", A::Einzelpruefung, alles, false},
      {"1e-5-2e-5-3", A::Einzelpruefung, alles, false},
      {"", A::Einzelpruefung, alles, false},
      {"100", A::Einzelpruefung, alles, false},
      {"100", A::Sieb, alles, true},
      {"85-100", A::Sieb, alles, true},
      {"EQ_0", A::Sieb, alles, true},
      {"LE_10", A::Sieb, alles, true},
      {"0-3,5", A::Sieb, alles, false},
      {"90", A::Sieb, alles, false},
      {"<=10", A::Sieb, alles, false},
      {"LX_5", A::Sieb, alles, false},
      {"- GE_90 LE_1", A::Bruchflaechigkeit, alles, true},
      {"- - -", A::Bruchflaechigkeit, alles, true},
      {"90-100 - 2.5", A::Bruchflaechigkeit, alles, true},
      {"- GE_x LE_1", A::Bruchflaechigkeit, alles, false},
      {"- GE_90", A::Bruchflaechigkeit, alles, false},
      {"- GE_90,5 -", A::Bruchflaechigkeit, alles, false},
      // A limit of a passing or share outside 0 to 100 is a typo: no value ever meets or fails it
      // as written.
      {"85-999", A::Sieb, anteil, false},
      {"85-100.1", A::Sieb, anteil, false},
      {"LE_101", A::Sieb, anteil, false},
      {"GE_-1", A::Sieb, anteil, false},
      {"0-100", A::Sieb, anteil, true},
      {"100", A::Sieb, anteil, true},
      {"EQ_0", A::Sieb, anteil, true},
      {"NURERMITTELN", A::Sieb, anteil, true},
      {"GE_550", A::Einzelpruefung, anteil, false},
      {"GE_55", A::Einzelpruefung, anteil, true},
      {"LE_1e5", A::Einzelpruefung, anteil, false},
      {"- GE_90 LE_101", A::Bruchflaechigkeit, anteil, false},
      {"100 - 0", A::Bruchflaechigkeit, anteil, true},
      {"LE_-3", A::Einzelpruefung, bereich::kBisHundert, true},
      {"LT_1e-5", A::Einzelpruefung, bereich::kAbNull, true},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(IstLesbareBedingung(f.bedingung, f.art, f.bereich), f.lesbar)
        << f.bedingung << " " << static_cast<int>(f.art) << " " << BeschreibeBereich(f.bereich);
  // Every readable limit the checks judge both ways; an unreadable one never.
  int ergebnis = kKeinUrteil;
  PruefeAnforderung("||x|LE_30|", "20", "LA_SPLITT", ergebnis);
  EXPECT_EQ(ergebnis, kErfuellt);
  PruefeAnforderung("||x|abc|", "20", "LA_SPLITT", ergebnis);
  EXPECT_EQ(ergebnis, kKeinUrteil);
}

// The range the judge asks for a key is its catalogue entry's; a measured value is one only when it
// is a number inside it.
TEST(Anforderung, MoeglicheWerteAusDemKatalog) {
  EXPECT_EQ(BeschreibeBereich(MoeglicheWerte("PLATTIGKEIT_KAT")), "0 bis 100");
  EXPECT_EQ(BeschreibeBereich(MoeglicheWerte("POLIEREN")), "0 bis 100");
  EXPECT_EQ(BeschreibeBereich(MoeglicheWerte("UEBERK_GR_D")), "0 bis 100");
  EXPECT_EQ(BeschreibeBereich(MoeglicheWerte("FEINHEITSIEBLINIE")), "0 bis 6");
  // A change of a loss is the difference of two losses.
  EXPECT_EQ(BeschreibeBereich(MoeglicheWerte("HITZEBEANSPRUCHUNG_LA")), "-100 bis 100");
  EXPECT_EQ(BeschreibeBereich(MoeglicheWerte("RAUMBESTAENDIGKEIT")), "");  // a volume may grow or shrink
  EXPECT_EQ(BeschreibeBereich(MoeglicheWerte("GIBT_ES_NICHT")), "");
  EXPECT_EQ(BeschreibeBereich(MoeglicheWerte("")), "");
  EXPECT_EQ(MoeglicherMesswert(" 12,5 ", "LA_SPLITT"), 12.5);
  EXPECT_EQ(MoeglicherMesswert("0", "LA_SPLITT"), 0.0);
  EXPECT_EQ(MoeglicherMesswert("-0.1", "LA_SPLITT"), std::nullopt);
  EXPECT_EQ(MoeglicherMesswert("0", "ROHDICHTE_STANDARD"), std::nullopt);
  EXPECT_EQ(MoeglicherMesswert("", "X"), std::nullopt);
  EXPECT_EQ(MoeglicherMesswert("12a", "X"), std::nullopt);
  EXPECT_EQ(MoeglicherMesswert("-1e5", "X"), -1e5);
  // A test answered yes or no has the answers "1" and "0" and nothing between.
  EXPECT_EQ(MoeglicherMesswert(" 1 ", "HUMUS_NAOH"), 1.0);
  EXPECT_EQ(MoeglicherMesswert("0", "WASSEREMPF_SAND"), 0.0);
  for (const char* ist : {"0.5", "1.0", "2", "-1", "1e5"})
    EXPECT_EQ(MoeglicherMesswert(ist, "EISENZERFALL"), std::nullopt) << ist;
}

}  // namespace kalmora
