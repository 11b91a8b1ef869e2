#include "werk/pruefung/Alkali.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/Maskierung.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/anforderung/SollListe.h"
#include "werk/pruefung/AlkaliErgebnis.h"

namespace kalmora {

namespace {

constexpr int k12 = 0, k24 = 1, k48 = 2;

using Eingaben = std::map<std::pair<int, int>, std::string>;  // (column, row) -> text

ALKALI_BLATT Rechne(const Eingaben& ein) {
  ALKALI_BLATT b;
  for (const auto& [zelle, text] : ein) b.Wert(zelle.first, zelle.second) = text;
  BerechneAlkaliwerte(b, 64);
  return b;
}

// The class marks of one grain class as "E I-O" ... texts.
std::vector<std::string> Klassen(const ALKALI_BLATT& b, int c) {
  static const char* namen[] = {"E I-O", "E II-O", "E III-O", "E I-OF", "E II-OF", "E III-OF"};
  std::vector<std::string> k;
  for (int i = 0; i < 6; ++i)
    if (b.marken[static_cast<std::size_t>(6 * c + i)] == "X") k.push_back(namen[i]);
  return k;
}

TEST(Alkali, PetrographicSharesFlintDensityAndReactiveFlint) {
  // 4/8: 600 + 300 + 100 g; a flint of 100 g with 40 cm³ has 2500 kg/m³.
  const ALKALI_BLATT b = Rechne(
      {{{k48, 1}, "600"}, {{k48, 3}, "100"}, {{k48, 5}, "100"}, {{k48, 7}, ""}, {{k48, 8}, "60"}, {{k48, 9}, "20"}});
  EXPECT_EQ(b.Wert(k48, 0), "800.0");
  const ALKALI_BLATT a = Rechne({{{k48, 1}, "600"}, {{k48, 3}, "300"}, {{k48, 5}, "100"}});
  EXPECT_EQ(a.Wert(k48, 0), "1000.0");
  EXPECT_EQ(a.Wert(k48, 2), "60.0");
  EXPECT_EQ(a.Wert(k48, 4), "30.0");
  EXPECT_EQ(a.Wert(k48, 6), "10.0");
  EXPECT_EQ(a.Wert(k48, 7), "300.0");   // flint dry taken from the flint mass
  EXPECT_EQ(a.Wert(k48, 13), "100.0");  // NaOH portion taken from the opal mass

  // WPF 10.0 M.-% and 2500 kg/m³: 10.0 * (3.468 - 3.33) = 1.4.
  const ALKALI_BLATT f =
      Rechne({{{k48, 1}, "900"}, {{k48, 3}, "100"}, {{k48, 5}, "0"}, {{k48, 8}, "60"}, {{k48, 9}, "20"}});
  EXPECT_EQ(f.Wert(k48, 4), "10.0");
  EXPECT_EQ(f.Wert(k48, 10), "40.00");
  EXPECT_EQ(f.Wert(k48, 11), "2500");
  EXPECT_EQ(f.Wert(k48, 12), "1.4");
  EXPECT_EQ(f.Wert(k48, 19), "1.4");
  EXPECT_FALSE(f.markiert[k48][7]);

  // Denser than 8670 / 3.33: no share, the dry flint mass is marked.
  const ALKALI_BLATT d =
      Rechne({{{k48, 1}, "900"}, {{k48, 3}, "100"}, {{k48, 5}, "0"}, {{k48, 8}, "50"}, {{k48, 9}, "20"}});
  EXPECT_EQ(d.Wert(k48, 11), "3333");
  EXPECT_EQ(d.Wert(k48, 12), "");
  EXPECT_TRUE(d.markiert[k48][7]);
}

TEST(Alkali, MissingOrZeroReferenceMassesLeaveResultsEmptyAndMarkTheInputs) {
  const ALKALI_BLATT leer = Rechne({});
  for (int r : {1, 3, 5, 7, 8, 9, 13, 14}) EXPECT_TRUE(leer.markiert[k48][r]) << r;
  EXPECT_TRUE(leer.markiert[k12][13]);
  EXPECT_FALSE(leer.markiert[k12][1]);  // not a cell of the input table
  for (int r = 0; r < kAlkaliZeilen; ++r) EXPECT_EQ(leer.Wert(k48, r), "") << r;
  for (const std::string& m : leer.marken) EXPECT_EQ(m, "");

  // All masses 0: no shares, no division.
  const ALKALI_BLATT null = Rechne({{{k48, 1}, "0"},
                                    {{k48, 3}, "0"},
                                    {{k48, 5}, "0"},
                                    {{k48, 8}, "5"},
                                    {{k48, 9}, "5"},
                                    {{k48, 13}, "0"},
                                    {{k48, 14}, "0"},
                                    {{k12, 13}, "0"},
                                    {{k12, 14}, "0"}});
  EXPECT_EQ(null.Wert(k48, 0), "0.00");
  for (int r : {2, 4, 6, 11, 12, 16, 18, 20}) EXPECT_EQ(null.Wert(k48, r), "") << r;
  EXPECT_EQ(null.Wert(k12, 16), "");
  EXPECT_FALSE(null.markiert[k48][1]);  // filled, only zero
  EXPECT_TRUE(null.markiert[k48][8]);   // no flint volume
  EXPECT_TRUE(null.markiert[k12][13]);
}

// A typed mass counts as typed: shown with at least two decimals below 99.995 and one from there,
// never cut to them; the computed masses are shown with those decimals.
TEST(Alkali, TypedMassesCountAsTypedWithAtLeastTwoDecimalsBelow99_995ElseOne) {
  const struct {
    const char* ein;
    const char* aus;
  } faelle[] = {{"99.99", "99.99"}, {"99,994", "99.994"}, {"99.995", "99.995"}, {"150", "150.0"},
                {"12,5", "12.50"},  {"900,25", "900.25"}, {"abc", "abc"}};  // a typo stays as typed
  for (const auto& f : faelle) EXPECT_EQ(Rechne({{{k24, 14}, f.ein}}).Wert(k24, 14), f.aus) << f.ein;
  EXPECT_EQ(Rechne({{{k48, 11}, "2500"}}).Wert(k48, 11), "");  // computed rows are recomputed
  // 900.25 + 60 + 40 = 1000.25: the total shown with one decimal, the shares of what was typed.
  const ALKALI_BLATT b = Rechne({{{k48, 1}, "900,25"}, {{k48, 3}, "60"}, {{k48, 5}, "40"}});
  EXPECT_EQ(b.Wert(k48, 1), "900.25");
  EXPECT_EQ(b.Wert(k48, 0), "1000.3");
}

// "Flint trocken" and "Einwaage GNE oder GPO" show the flint and opal sandstone masses as they
// stand, until the tester types a value of their own; emptied, they follow again. What is
// computed follows the inputs as they stand, and a copied typo is no number.
TEST(Alkali, RowsThatTakeTheirSourceFollowItUntilTypedInto) {
  ALKALI_BLATT b;
  const auto tippe = [&b](int zeile, const char* text) {
    b.Wert(k48, zeile) = text;
    BerechneAlkaliwerte(b, 64);
  };
  tippe(1, "900");
  tippe(3, "60");
  tippe(5, "12a");
  EXPECT_EQ(b.Wert(k48, 13), "");  // a typo is not copied as a number
  EXPECT_EQ(b.Wert(k48, 15), "");
  EXPECT_EQ(b.Wert(k48, 7), "60.00");
  tippe(5, "40,05");
  EXPECT_EQ(b.Wert(k48, 13), "40.05");
  tippe(5, "50");
  tippe(3, "70");
  tippe(14, "39,55");
  EXPECT_EQ(b.Wert(k48, 7), "70.00");
  EXPECT_EQ(b.Wert(k48, 13), "50.00");
  EXPECT_EQ(b.Wert(k48, 15), "10.45");
  EXPECT_EQ(b.Wert(k48, 16), "1.0");
  EXPECT_EQ(Klassen(b, k48), (std::vector<std::string>{"E II-O"}));
  // Not stored: read back, the rows take their sources again.
  const std::string text = PackeAlkaliArbeitsblatt(b);
  EXPECT_EQ(text.find("M207:"), std::string::npos) << text;
  EXPECT_EQ(text.find("M213:"), std::string::npos) << text;
  ALKALI_BLATT zurueck = LeseAlkaliArbeitsblatt(text);
  BerechneAlkaliwerte(zurueck, 64);
  EXPECT_EQ(zurueck.werte, b.werte);

  // Typed into, the row is the tester's: it stays when its source changes and is stored.
  tippe(13, "45");
  tippe(5, "55");
  EXPECT_EQ(b.Wert(k48, 13), "45.00");
  EXPECT_EQ(b.Wert(k48, 15), "5.45");
  EXPECT_NE(PackeAlkaliArbeitsblatt(b).find("M213:45.00|"), std::string::npos);
  // A stored value is the tester's as well.
  ALKALI_BLATT gelesen = LeseAlkaliArbeitsblatt(PackeAlkaliArbeitsblatt(b));
  gelesen.Wert(k48, 5) = "60";
  BerechneAlkaliwerte(gelesen, 64);
  EXPECT_EQ(gelesen.Wert(k48, 13), "45.00");
  // Emptied, it follows its source again.
  tippe(13, "");
  EXPECT_EQ(b.Wert(k48, 13), "55.00");
}

// A row the tester typed into is theirs whatever its text, also the very value it showed, and so
// is one read back from a stored worksheet; emptied, either follows its source again.
TEST(Alkali, ATypedOrStoredRowStaysTheTestersUntilEmptied) {
  ALKALI_BLATT b;
  const auto rechne = [](ALKALI_BLATT& blatt, int zeile, const char* text) {
    blatt.Wert(k48, zeile) = text;
    BerechneAlkaliwerte(blatt, 64);
  };
  rechne(b, 1, "900");
  rechne(b, 3, "60");
  rechne(b, 5, "40");
  ASSERT_EQ(b.Wert(k48, 13), "40.00");
  ASSERT_EQ(b.Wert(k48, 7), "60.00");
  // Typed over with the text it showed, as the worksheet marks a cell typed into.
  b.eigen[k48][13] = true;
  b.eigen[k48][7] = true;
  rechne(b, 5, "55");
  rechne(b, 3, "70");
  EXPECT_EQ(b.Wert(k48, 13), "40.00");
  EXPECT_EQ(b.Wert(k48, 7), "60.00");
  EXPECT_EQ(b.Wert(k48, 15), "");  // no WO>4 weighing yet
  // Stored, read back: still the tester's, while its source changes.
  ALKALI_BLATT gelesen = LeseAlkaliArbeitsblatt(PackeAlkaliArbeitsblatt(b));
  EXPECT_TRUE(gelesen.eigen[k48][13]);
  rechne(gelesen, 5, "50");
  EXPECT_EQ(gelesen.Wert(k48, 13), "40.00");
  EXPECT_EQ(gelesen.Wert(k48, 7), "60.00");
  // Emptied: each follows its source as it stands now.
  rechne(gelesen, 13, "");
  rechne(gelesen, 7, " ");
  EXPECT_EQ(gelesen.Wert(k48, 13), "50.00");
  EXPECT_EQ(gelesen.Wert(k48, 7), "70.00");
  EXPECT_FALSE(gelesen.eigen[k48][13]);
  rechne(gelesen, 5, "45");
  EXPECT_EQ(gelesen.Wert(k48, 13), "45.00");
  // Following again, the rows are not stored.
  const std::string text = PackeAlkaliArbeitsblatt(gelesen);
  EXPECT_EQ(text.find("M213:"), std::string::npos) << text;
  EXPECT_EQ(text.find("M207:"), std::string::npos) << text;
}

// A flint weighing emptied after a complete run: no volume, density or reactive flint of the run
// before stays, and the flint class goes with them.
TEST(Alkali, AnEmptiedFlintWeighingLeavesNothingOfTheRunBefore) {
  ALKALI_BLATT b = Rechne({{{k48, 1}, "600"},
                           {{k48, 3}, "300"},
                           {{k48, 5}, "100"},
                           {{k48, 8}, "218.67"},
                           {{k48, 9}, "100"},
                           {{k48, 14}, "98"}});
  EXPECT_EQ(b.Wert(k48, 10), "118.7");
  EXPECT_EQ(b.Wert(k48, 19), "3.0");
  b.Wert(k48, 8) = "";
  BerechneAlkaliwerte(b, 64);
  for (int r : {10, 11, 12, 19, 20}) EXPECT_EQ(b.Wert(k48, r), "") << r;
  EXPECT_EQ(Klassen(b, k48), (std::vector<std::string>{"E I-O"}));
}

TEST(Alkali, ClassBounds) {
  // 1/2 and 2/4: opal share from the NaOH portion of 100 g.
  const struct {
    const char* masseNach;
    std::vector<std::string> klassen;
  } opal[] = {{"99.5", {"E I-O", "E I-OF"}},
              {"99.4", {"E II-O", "E II-OF"}},
              {"98", {"E II-O", "E II-OF"}},
              {"97.9", {"E III-O", "E III-OF"}},
              {"", {}}};
  for (const auto& f : opal) {
    const ALKALI_BLATT b = Rechne({{{k24, 13}, "100"}, {{k24, 14}, f.masseNach}});
    EXPECT_EQ(Klassen(b, k24), f.klassen) << f.masseNach;
  }

  // 4/8 with G = 1000 g: O from the NaOH test, F from the flint (30 M.-%, density 2527 kg/m³).
  const auto achtzehn = [](const char* masseNach, bool mitFlint) {
    Eingaben e = {{{k48, 1}, "600"}, {{k48, 3}, "300"}, {{k48, 5}, "100"}, {{k48, 13}, "104"}, {{k48, 14}, masseNach}};
    if (mitFlint) {
      e[{k48, 8}] = "218.67";
      e[{k48, 9}] = "100";
    }
    return Rechne(e);
  };
  const ALKALI_BLATT s5 = achtzehn("100", true);
  EXPECT_EQ(s5.Wert(k48, 16), "0.4");
  EXPECT_EQ(s5.Wert(k48, 19), "3.0");
  EXPECT_EQ(s5.Wert(k48, 20), "5.0");
  EXPECT_EQ(Klassen(s5, k48), (std::vector<std::string>{"E I-O", "E II-OF"}));  // S above 4
  EXPECT_EQ(Klassen(achtzehn("100", false), k48), (std::vector<std::string>{"E I-O"}));
  EXPECT_EQ(Klassen(achtzehn("103.5", true), k48), (std::vector<std::string>{"E I-O", "E I-OF"}));  // S 3.5
  EXPECT_EQ(Klassen(achtzehn("80", true), k48), (std::vector<std::string>{"E III-O", "E III-OF"}));
}

TEST(Alkali, WorksheetTextRoundTripAndTheSummaryItWrites) {
  ALKALI_BLATT b = Rechne({{{k48, 1}, "600"},
                           {{k48, 3}, "300"},
                           {{k48, 5}, "100"},
                           {{k48, 13}, "104"},
                           {{k48, 14}, "100"},
                           {{k48, 17}, "5"},
                           {{k12, 13}, "100"},
                           {{k12, 14}, "99.5"}});
  const std::string text = PackeAlkaliArbeitsblatt(b);
  EXPECT_EQ(text.substr(0, 22), "M013:100.0|M014:99.50|");
  EXPECT_NE(text.find("M200:1000.0|"), std::string::npos);
  EXPECT_NE(text.find("M500:X|M503:X|"), std::string::npos);  // class marks of 1/2
  ALKALI_BLATT zurueck = LeseAlkaliArbeitsblatt(text);
  BerechneAlkaliwerte(zurueck, 64);
  EXPECT_EQ(zurueck.werte, b.werte);
  EXPECT_EQ(PackeAlkaliArbeitsblatt(zurueck), text);
  EXPECT_EQ(PackeAlkaliArbeitsblatt(LeseAlkaliArbeitsblatt("")), "");
  // Reading stops at the first empty item.
  EXPECT_EQ(LeseAlkaliArbeitsblatt("M000:1||M001:2|").Wert(0, 1), "");

  std::string summe = "@@|@|@|1@0@1@0@0";
  SchreibeAlkaliZusammenfassung(b, summe);
  EXPECT_EQ(LeseListenFeld(summe, 12, 0)[0], "1000.0");
  EXPECT_EQ(LeseListenFeld(summe, 12, 0)[3], "60.0");
  const std::vector<std::string> naoh = LeseListenFeld(summe, kAlkaliNaoh, 1);
  EXPECT_EQ(naoh[0], "100.0");  // row 13 of 1/2
  EXPECT_EQ(naoh[2], "104.0");  // row 13 of 4/8
  EXPECT_EQ(naoh[10], "0.5");   // opal share of 1/2
  EXPECT_EQ(naoh[12], "4.00");  // opal mass of 4/8
  EXPECT_EQ(naoh[15], "5.00");  // softened grains of 4/8
  EXPECT_EQ(naoh[18], "0.5");   // their share
  EXPECT_EQ(LeseZahlenFeld(summe, kAlkaliKlassen, 2), (std::vector<int>{1, 0, 1, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(LeseZahlenFeld(summe, kAlkaliEinstufungen, 3), (std::vector<int>{1, 0, 1, 0, 0}));  // kept
}

TEST(Alkali, SummaryFieldHelpersAndTheFormOfTheEnteredValues) {
  std::string text;
  SchreibeZahlenFeld(text, {1, 0, 3}, 2);
  EXPECT_EQ(text, "||1@0@3");
  SetzeListenElement(text, 0, 2, "x");
  EXPECT_EQ(text, "@@x||1@0@3");
  EXPECT_EQ(LeseZahlenFeld(text, 4, 2), (std::vector<int>{1, 0, 3, 0}));
  SchreibeListenFeld(text, {"a", "b"}, 1);
  EXPECT_EQ(LeseListenFeld(text, 3, 1), (std::vector<std::string>{"a", "b", ""}));

  std::vector<std::string> petro(kAlkaliPetro), naoh(kAlkaliNaoh);
  petro[0] = " 99,994 ";
  petro[1] = "150";
  petro[2] = "7000";
  petro[3] = "12,34";
  petro[4] = "-";
  naoh[11] = "1,25";
  naoh[21] = "2527,6";
  naoh[12] = "3,456";
  petro[6] = "12a";
  NormiereAlkaliWerte(petro, naoh, 64);
  // As typed, with at least the decimals of each value; never cut to fewer.
  EXPECT_EQ(petro[0], "99.994");
  EXPECT_EQ(petro[1], "150.0");
  EXPECT_EQ(petro[2], "7000");
  EXPECT_EQ(petro[3], "12.34");
  EXPECT_EQ(petro[4], "-");
  EXPECT_EQ(petro[5], "");
  EXPECT_EQ(petro[6], "12a");
  EXPECT_EQ(naoh[11], "1.25");
  EXPECT_EQ(naoh[21], "2527.6");
  EXPECT_EQ(naoh[12], "3.456");
}

// What a tester may type into a cell beside a plain number: each separator of the stored texts
// (and the escape each becomes), a line-break escape, the worksheet's ":", typos, a value below 0,
// more decimals than shown, and nothing.
std::vector<std::string> Texte() {
  std::vector<std::string> texte;
  for (const char* trenner : {"[", "]", "|", "@", ";", "{", "}", "\xC2\xBF"}) {
    texte.push_back(std::string("1") + trenner + "2");
    texte.push_back(MaskiereText(trenner));
  }
  for (const char* t : {"{{CR}}", "M3:4", "12a", "1,2,3", "--5", "-5", "12,3456", " 7 ", ""}) texte.push_back(t);
  return texte;
}

// A worksheet typed in every grain class, each computing its shares and classes.
ALKALI_BLATT GueltigesArbeitsblatt() {
  ALKALI_BLATT b;
  for (int c = 0; c < kAlkaliKoernungen; ++c) {
    if (c < 2) {
      b.Wert(c, 13) = "100";
      b.Wert(c, 14) = "99.5";
      continue;
    }
    for (const auto& [r, text] : std::vector<std::pair<int, const char*>>{
             {1, "600"}, {3, "300"}, {5, "100"}, {8, "218.67"}, {9, "100"}, {14, "98"}, {17, "5"}})
      b.Wert(c, r) = text;
  }
  BerechneAlkaliwerte(b, 64);
  return b;
}

ALKALI_BLATT MitZelle(ALKALI_BLATT b, int c, int r, const std::string& text) {
  b.Wert(c, r) = text;
  // Typed into, a row that takes its source's value is the tester's.
  if (AlkaliQuelle(r) >= 0) b.eigen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = !text.empty();
  BerechneAlkaliwerte(b, 64);
  return b;
}

// Every cell the tester types into, with every text of the list: the worksheet text stores it,
// reopened it shows as it did and is stored again byte for byte, also inside the stored result;
// what is computed from a cell that holds no possible mass is empty (it moves with the cell
// otherwise), the rest as before; the summary takes a mass only as a number.
TEST(Alkali, EveryTypedCellOfTheWorksheetIsKeptAsTypedAndComputesOnlyWhatItCan) {
  const ALKALI_BLATT gueltig = GueltigesArbeitsblatt();
  const CSollListe_eineAnford liste;
  int zellen = 0;
  for (int c = 0; c < kAlkaliKoernungen; ++c) {
    for (int r = 0; r < kAlkaliZeilen; ++r) {
      if (!IstAlkaliEingabe(c, r)) continue;
      ++zellen;
      SCOPED_TRACE("M" + std::to_string(c) + std::to_string(r));
      // The computed cells that move with this cell's value.
      const ALKALI_BLATT anders = MitZelle(gueltig, c, r, "37.5");
      for (const std::string& t : Texte()) {
        SCOPED_TRACE("\"" + t + "\"");
        const ALKALI_BLATT b = MitZelle(gueltig, c, r, t);
        if (!ReadTypedNumber(t) && !t.empty()) {
          EXPECT_EQ(b.Wert(c, r), t);
        }
        const std::string text = PackeAlkaliArbeitsblatt(b);
        ALKALI_BLATT wieder = LeseAlkaliArbeitsblatt(text);
        BerechneAlkaliwerte(wieder, 64);
        EXPECT_EQ(wieder.werte, b.werte);
        EXPECT_EQ(wieder.marken, b.marken);
        EXPECT_EQ(PackeAlkaliArbeitsblatt(wieder), text);

        const std::optional<double> x = ReadTypedNumber(t);
        if (!t.empty() && (!x || *x < 0)) {
          for (int z = 0; z < kAlkaliZeilen; ++z) {
            if (!IstAlkaliEingabe(c, z) && anders.Wert(c, z) != gueltig.Wert(c, z)) {
              EXPECT_EQ(b.Wert(c, z), "") << "row " << z;
            }
          }
          for (int k = 0; k < 6; ++k) {
            const std::size_t m = static_cast<std::size_t>(6 * c + k);
            if (anders.marken[m] != gueltig.marken[m]) {
              EXPECT_EQ(b.marken[m], "") << "mark " << k;
            }
          }
          EXPECT_EQ(x.has_value(), !b.unmoeglich[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)].empty());
        }
        for (int k = 0; k < kAlkaliKoernungen; ++k) {
          if (k != c) {
            EXPECT_EQ(b.werte[static_cast<std::size_t>(k)], gueltig.werte[static_cast<std::size_t>(k)]);
          }
        }

        std::string summe = "@@|@|@|1@0@1@0@0";
        SchreibeAlkaliZusammenfassung(b, summe);
        if (r == 13 || r == 14) {
          const std::optional<double> gezeigt = ReadTypedNumber(b.Wert(c, r));
          const std::string erwartet = gezeigt && *gezeigt >= 0 ? b.Wert(c, r) : std::string();
          EXPECT_EQ(LeseListenFeld(summe, kAlkaliNaoh, 1)[static_cast<std::size_t>((r - 13) * 5 + c)], erwartet);
        }
        AlkaliEingabe e;
        e.modus = 3;
        e.eingabeRohdaten = summe;
        e.berechnungRohdaten = text;
        const AlkaliEingabe gelesen = LeseAlkaliErgebnis(
            BauePruefErgebnis(PruefKopf{"4/8", "", "", ""}, BaueAlkaliWerte(e, false, liste)).ergebnis);
        EXPECT_EQ(gelesen.berechnungRohdaten, text);
        EXPECT_EQ(gelesen.eingabeRohdaten, summe);
      }
    }
  }
  EXPECT_EQ(zellen, 31);
}

// Every value of the input form, with every text of the list: shown as typed (a number with at
// least its decimals), stored, read back and stored again byte for byte; the other values, the
// classes and the check states stay as they were.
TEST(Alkali, EveryValueOfTheFormIsKeptAsTyped) {
  std::vector<std::string> petro(kAlkaliPetro, "10"), naoh(kAlkaliNaoh, "20");
  NormiereAlkaliWerte(petro, naoh, 64);
  const auto speichere = [](const std::vector<std::string>& p, const std::vector<std::string>& n) {
    std::string text;
    SchreibeListenFeld(text, p, 0);
    SchreibeListenFeld(text, n, 1);
    SchreibeZahlenFeld(text, {0, 2, 1, 0, 0, 0, 3, 0, 0, 0}, 2);
    SchreibeZahlenFeld(text, {0, 1, 0, 0, 1}, 3);
    return text;
  };
  for (int i = 0; i < kAlkaliPetro + kAlkaliNaoh; ++i) {
    SCOPED_TRACE(i);
    for (const std::string& t : Texte()) {
      SCOPED_TRACE("\"" + t + "\"");
      std::vector<std::string> p = petro, n = naoh;
      std::string& zelle =
          i < kAlkaliPetro ? p[static_cast<std::size_t>(i)] : n[static_cast<std::size_t>(i - kAlkaliPetro)];
      zelle = t;
      NormiereAlkaliWerte(p, n, 64);
      if (!ReadTypedNumber(t)) {
        EXPECT_EQ(zelle, Trim(t));
      }
      const std::string text = speichere(p, n);
      std::vector<std::string> p2 = LeseListenFeld(text, kAlkaliPetro, 0);
      std::vector<std::string> n2 = LeseListenFeld(text, kAlkaliNaoh, 1);
      EXPECT_EQ(p2, p);
      EXPECT_EQ(n2, n);
      NormiereAlkaliWerte(p2, n2, 64);
      EXPECT_EQ(speichere(p2, n2), text);
      EXPECT_EQ(LeseZahlenFeld(text, kAlkaliKlassen, 2), (std::vector<int>{0, 2, 1, 0, 0, 0, 3, 0, 0, 0}));
      EXPECT_EQ(LeseZahlenFeld(text, kAlkaliEinstufungen, 3), (std::vector<int>{0, 1, 0, 0, 1}));
    }
  }
}

// Every value of the input form against what the test can give: a mass below 0 (an Einwaage of
// "-5" was once taken as "-5.00" unmarked), a share outside 0 to 100 %, a flint density of 0; each
// is named with its row and grain class and stays as typed, the others are taken as before.
TEST(Alkali, EveryValueOfTheFormKeepsToTheRangeOfItsKind) {
  // The form's layout: the 12 petrographic values, then the 30 of the NaOH test.
  std::set<int> anteile = {3, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int i : {10, 11, 18, 19, 20, 24, 25, 26}) anteile.insert(kAlkaliPetro + i);
  const std::set<int> dichten = {kAlkaliPetro + 21, kAlkaliPetro + 22, kAlkaliPetro + 23};
  for (int i = 0; i < kAlkaliPetro + kAlkaliNaoh; ++i) {
    SCOPED_TRACE(i);
    for (const char* text : {"-5", "150", "0", "12,5", "-", "12a"}) {
      SCOPED_TRACE(text);
      std::vector<std::string> petro(kAlkaliPetro, "10"), naoh(kAlkaliNaoh, "20");
      std::string& zelle =
          i < kAlkaliPetro ? petro[static_cast<std::size_t>(i)] : naoh[static_cast<std::size_t>(i - kAlkaliPetro)];
      zelle = text;
      const std::vector<std::string> gruende = UnmoeglicheAlkaliWerte(petro, naoh, 64);
      ASSERT_EQ(gruende.size(), static_cast<std::size_t>(kAlkaliPetro + kAlkaliNaoh));
      const std::string t = text;
      const bool unmoeglich = t == "-5" || (t == "150" && anteile.count(i) == 1) || (t == "0" && dichten.count(i) == 1);
      for (std::size_t j = 0; j < gruende.size(); ++j)
        EXPECT_EQ(gruende[j].empty(), j != static_cast<std::size_t>(i) || !unmoeglich) << j << ": " << gruende[j];
      const std::string& grund = gruende[static_cast<std::size_t>(i)];
      NormiereAlkaliWerte(petro, naoh, 64);
      if (unmoeglich) {
        EXPECT_NE(grund.find(std::string("„") + text + "“"), std::string::npos) << grund;
        EXPECT_NE(grund.find(" mm "), std::string::npos) << grund;
        EXPECT_EQ(zelle, text) << "kept as typed";
      } else if (t == "12,5") {
        EXPECT_EQ(zelle.substr(0, 4), "12.5");
      }
    }
  }
  std::vector<std::string> petro(kAlkaliPetro), naoh(kAlkaliNaoh);
  naoh[0] = "-5";
  EXPECT_EQ(UnmoeglicheAlkaliWerte(petro, naoh, 64)[kAlkaliPetro], "Einwaage, 1/2 mm „-5“ (möglich: ab 0 g)");
  naoh[0] = "";
  naoh[23] = "0";
  EXPECT_EQ(UnmoeglicheAlkaliWerte(petro, naoh, 64)[kAlkaliPetro + 23],
            "Flintrohdichte, 16/32 mm „0“ (möglich: über 0 kg/m³)");
  petro[5] = "100,5";
  EXPECT_EQ(UnmoeglicheAlkaliWerte(petro, naoh, 64)[5],
            "Alkaliunempfindliche Bestandteile, 16/32 mm „100,5“ (möglich: 0 bis 100 M.-%)");
}

}  // namespace

}  // namespace kalmora
