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
        AnforderungsFall{"||NURERMITTELN|NURERMITTELN|", "", "LA", kErmittelt},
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
        // Empty condition: determined when there is a category text, else not fulfilled.
        AnforderungsFall{"|1|LA~<t>~30||", "5", "LA", kErmittelt}, AnforderungsFall{"|1|||", "5", "LA", kNichtErfuellt},
        // A number without operator is no condition.
        AnforderungsFall{"|1|x|30|", "30", "X", kNichtErfuellt},
        AnforderungsFall{"|1|x|XX_30|", "30", "X", kNichtErfuellt},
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
        // A visual requirement of coarse organic impurities is met by looking.
        AnforderungsFall{"|1|mOL|augenscheinlich frei|", "999", "GROBE_ORG_VERUNR", kErfuellt},
        AnforderungsFall{"|1|mOL|augenscheinlich frei|", "", "GROBE_ORG_VERUNR", kErfuellt},
        AnforderungsFall{"|1|mOL|LE_0.5|", "0.6", "GROBE_ORG_VERUNR", kNichtErfuellt},
        // Crushed particles go through their own three-part rule.
        AnforderungsFall{"|1|C~<t>~90/1|GE_90 - -|", "95||||", "BRUCHFLAECHIGKEIT_KAT", kErfuellt},
        AnforderungsFall{"|1|C~<t>~90/1|GE_90 - -|", "80||||", "BRUCHFLAECHIGKEIT_KAT", kNichtErfuellt},
        AnforderungsFall{"|1|C~<t>~NR|NURERMITTELN|", "80||||", "BRUCHFLAECHIGKEIT_KAT", kErmittelt},
        // Crushed rock declared C100/0 without a test: a typed share is only determined.
        AnforderungsFall{"gg|0|C<t>100/0<n>|*** ohne Prüfung ***  |", "100|0|0|0|100", "BRUCHFLAECHIGKEIT_KAT",
                         kErmittelt},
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
      {"GE_90 - -", "", kErfuellt},  // empty measured fields are not tested
      // Fields 0, 4 and 3 of the measured text, in that order.
      {"GE_90 LE_1 LE_3", "95|50|50|2|1", kErfuellt},
      {"GE_90 LE_1 LE_3", "95|50|50|4|1", kNichtErfuellt},
      {"GE_90 LE_1 LE_3", "95|50|50|2|2", kNichtErfuellt},
      {"- 0 -", "95|||||", kErfuellt},  // field 4 empty: not tested
      {"- 0 -", "95||||0", kErfuellt},  // plain number compared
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
  EXPECT_EQ(ErmittleIstwertKategorie("18", tabelle), "LA~<t>~20|LE_20|x");
  EXPECT_EQ(ErmittleIstwertKategorie("20.4", tabelle), "LA~<t>~20|LE_20|x");
  EXPECT_EQ(ErmittleIstwertKategorie("25", tabelle), "LA~<t>~30|LE_30");
  EXPECT_EQ(ErmittleIstwertKategorie("40.5", tabelle), "LA~<t>~40|20-40,5");  // "," of the condition read as "."
  EXPECT_EQ(ErmittleIstwertKategorie("41", tabelle), "");
  EXPECT_EQ(ErmittleIstwertKategorie("", tabelle), "");
  EXPECT_EQ(ErmittleIstwertKategorie("12,7", "[=IST]"), "12,7");
  EXPECT_EQ(ErmittleIstwertKategorie("5", "[A@LE_1][=IST][B@LE_9]"), "5");
  EXPECT_EQ(ErmittleIstwertKategorie("5", "[][B@LE_9]"), "B|LE_9");  // an empty group does not end the table
  EXPECT_EQ(ErmittleIstwertKategorie("5", ""), "");
  // A value that is no number falls into no category, and is none itself.
  EXPECT_EQ(ErmittleIstwertKategorie("12a", tabelle), "");
  EXPECT_EQ(ErmittleIstwertKategorie("abc", tabelle), "");
  EXPECT_EQ(ErmittleIstwertKategorie("abc", "[=IST]"), "");
}

TEST(ErmittleBruchflaechigkeitKategorie, ErsteGruppeDiePasst) {
  const std::string tabelle =
      "[C~<t>~NR@-@-@-][C~<t>~100/0@100@-@0][C~<t>~90/1@GE_90@-@LE_1][C~<t>~50/10@GE_50@-@LE_10]";
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("95|0|0|0|0", tabelle), "C~<t>~90/1|GE_90 - LE_1");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("100|0|0|0|0", tabelle), "C~<t>~100/0|100 - 0");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("60|0|0|5|0", tabelle), "C~<t>~50/10|GE_50 - LE_10");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("40|0|0|5|0", tabelle), "");
  // An empty measured value fits the first group with any condition, never an all-"-" group.
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("", tabelle), "C~<t>~100/0|100 - 0");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("", "[NR@-@-@-]"), "");
  EXPECT_EQ(ErmittleBruchflaechigkeitKategorie("95x|0|0|0|0", tabelle), "");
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
      {"1", "G", "GROBFEIN", kErmittelt},
      {"1", "MF", "FEINHEITSIEBLINIE", kErmittelt},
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
  EXPECT_EQ(ErmittleSiebKategorie("1.2", tabelle), "f~<t>~1,5|LE_1,5");
  EXPECT_EQ(ErmittleSiebKategorie("2.9", tabelle), "f~<t>~3|LE_3");
  EXPECT_EQ(ErmittleSiebKategorie("7", tabelle), "");
  EXPECT_EQ(ErmittleSiebKategorie("", tabelle), "f~<t>~1,5|LE_1,5");  // read as 0
  EXPECT_EQ(ErmittleSiebKategorie("abc", tabelle), "");
  EXPECT_EQ(ErmittleSiebKategorie("1.2a", tabelle), "");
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
// "nein" whatever the value.
TEST(Anforderung, LesbareBedingungen) {
  using A = BedingungsArt;
  struct Fall {
    const char* bedingung;
    A art;
    bool lesbar;
  } const faelle[] = {
      {"LE_30", A::Einzelpruefung, true},
      {"GE_0.5", A::Einzelpruefung, true},
      {"LT_1e-5", A::Einzelpruefung, true},
      {"GE_-3", A::Einzelpruefung, true},
      {"0.5-2.0", A::Einzelpruefung, true},
      {"0,5-2,0", A::Einzelpruefung, true},
      {"LE_2,5", A::Einzelpruefung, true},
      {"NURERMITTELN", A::Einzelpruefung, true},
      {"keine Anforderung", A::Einzelpruefung, true},
      {"EQ_0", A::Einzelpruefung, false},
      {"30", A::Einzelpruefung, false},
      {"abc", A::Einzelpruefung, false},
      {"LE_abc", A::Einzelpruefung, false},
      {"LE_12a", A::Einzelpruefung, false},
      {"LE_", A::Einzelpruefung, false},
      {"20-10", A::Einzelpruefung, false},
      {"1-2-3", A::Einzelpruefung, false},
      {"", A::Einzelpruefung, false},
      {"100", A::Einzelpruefung, false},
      {"100", A::Sieb, true},
      {"85-100", A::Sieb, true},
      {"EQ_0", A::Sieb, true},
      {"LE_10", A::Sieb, true},
      {"0-3,5", A::Sieb, false},
      {"90", A::Sieb, false},
      {"<=10", A::Sieb, false},
      {"LX_5", A::Sieb, false},
      {"- GE_90 LE_1", A::Bruchflaechigkeit, true},
      {"- - -", A::Bruchflaechigkeit, true},
      {"90-100 - 2.5", A::Bruchflaechigkeit, true},
      {"- GE_x LE_1", A::Bruchflaechigkeit, false},
      {"- GE_90", A::Bruchflaechigkeit, false},
      {"- GE_90,5 -", A::Bruchflaechigkeit, false},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(IstLesbareBedingung(f.bedingung, f.art), f.lesbar) << f.bedingung << " " << static_cast<int>(f.art);
  // Every readable limit the checks judge both ways; an unreadable one only "nein".
  int ergebnis = kKeinUrteil;
  PruefeAnforderung("||x|LE_30|", "20", "LA_SPLITT", ergebnis);
  EXPECT_EQ(ergebnis, kErfuellt);
  PruefeAnforderung("||x|abc|", "20", "LA_SPLITT", ergebnis);
  EXPECT_EQ(ergebnis, kNichtErfuellt);
}

}  // namespace kalmora
