/*
 * Checks the layout of a built result, and that escaped typed text reads back byte for byte. It
 * also checks that older unescaped results still read as they stand, and how remarks split into
 * lines and cut long ones.
 */
#include "werk/pruefung/ErgebnisText.h"

#include <gtest/gtest.h>

#include "common/Fields.h"
#include "common/Strings.h"

namespace kalmora {

namespace {

TEST(ErgebnisText, BuildsTheGroupsAndCutsTrailingBlanksOfTheValuePart) {
  ErgebnisTeile t;
  t.komplett = true;
  t.ausdruck = "0/32";
  t.datum = "03.2024";
  t.koernung = "8/11";
  t.wertteil = "21.34 22.05 20.90  ";
  t.zweiterTeil = "21.4";
  t.bemerkung = "erste|zweite";
  t.suffix = "[]";
  const std::string r = BaueErgebnisText(t);
  EXPECT_EQ(r,
            "[1][0/32{{ERGAENZENDE_BEZ}}|03.2024|8/11|21.34 22.05 20.90][21.4][erste|zweite]"
            "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  // Read back unchanged.
  EXPECT_EQ(ErgebnisFeld(r, 1, 1), "03.2024");
  EXPECT_EQ(ErgebnisFeld(r, 1, 2), "8/11");
  EXPECT_EQ(ErgebnisFeld(r, 1, 3), "21.34 22.05 20.90");
  EXPECT_EQ(ErgebnisGruppe(r, 3), "erste|zweite");
  // Group 5 is the suffix's own empty "[]", so this "" comes from an empty group.
  EXPECT_EQ(ErgebnisGruppe(r, 5), "");

  ErgebnisTeile leer;
  leer.ausdruck = "/";
  leer.wertteil = "    ";
  // With the defaults, komplett false gives "[0]". The empty date and grading leave "||", the four
  // blanks of the value part are trimmed away, and with no suffix the text ends after the
  // placeholder group.
  EXPECT_EQ(BaueErgebnisText(leer), "[0][/{{ERGAENZENDE_BEZ}}|||][][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]");
}

TEST(ErgebnisText, TypedSeparatorsCannotShiftGroupsOrFieldsAndReadBackAsTyped) {
  ErgebnisTeile t;
  t.ausdruck = "0/32 [RC]";
  t.datum = "03.2024 {{CR}}";
  t.koernung = "8|11 [a];@\u00BF{x}";
  t.wertteil = "21.3";
  t.zweiterTeil = "21.3";
  t.bemerkung = BaueBemerkung({"Probe [nass]] ok", "a|b {{SEM}}"});
  t.suffix = "[]";
  const std::string r = BaueErgebnisText(t);
  // ErgebnisFeld does not unescape, so the stored form shows here: the typed brackets appear as
  // {{KLA}} and {{KLZ}}.
  EXPECT_EQ(ErgebnisFeld(r, 1, 0), "0/32 {{KLA}}RC{{KLZ}}{{ERGAENZENDE_BEZ}}");
  EXPECT_EQ(ErgebnisTextFeld(r, 1, 1), t.datum);
  EXPECT_EQ(ErgebnisTextFeld(r, 1, 2), t.koernung);
  EXPECT_EQ(ErgebnisFeld(r, 1, 3), "21.3");
  EXPECT_EQ(ErgebnisGruppe(r, 2), "21.3");
  EXPECT_EQ(BemerkungAlsText(ErgebnisGruppe(r, 3)), "Probe [nass]] ok\na|b {{SEM}}");
  EXPECT_EQ(ErgebnisGruppe(r, 4), "{{SOLL}}|{{IST}}|{{ERFUELLT}}");
  // The typed "{{CR}}" is itself escaped, so marker-like text never survives verbatim in the
  // stored result.
  EXPECT_EQ(r.find("{{CR}}"), std::string::npos);
  // An older result, its separators replaced, reads as it stands.
  const std::string alt = "[1][x|03.2024|8 11 (a)|1][1][Probe (nass);ok|zwei][]";
  EXPECT_EQ(ErgebnisTextFeld(alt, 1, 2), "8 11 (a)");
  EXPECT_EQ(BemerkungAlsText(ErgebnisGruppe(alt, 3)), "Probe (nass);ok\nzwei");
}

TEST(ErgebnisText, RemarkKeepsItsLinesOf254Characters) {
  std::vector<std::string> zeilen;
  for (int i = 1; i <= 9; ++i) zeilen.push_back("Zeile " + std::to_string(i));
  // Nine lines stored by another installation come back whole.
  const std::string neun = "Zeile 1|Zeile 2|Zeile 3|Zeile 4|Zeile 5|Zeile 6|Zeile 7|Zeile 8|Zeile 9";
  EXPECT_EQ(BaueBemerkung(zeilen), neun);
  EXPECT_EQ(BaueBemerkungAusText(BemerkungAlsText(neun)), neun);
  // A typed "|" is no line break.
  EXPECT_EQ(BaueBemerkungAusText("Probe\nDichte 2,65|2,70 [nass]"), "Probe|Dichte 2,65{{STR}}2,70 {{KLA}}nass{{KLZ}}");
  EXPECT_EQ(BemerkungAlsText(BaueBemerkungAusText("Probe\nDichte 2,65|2,70 [nass]")), "Probe\nDichte 2,65|2,70 [nass]");

  std::string lang;
  for (int i = 0; i < 300; ++i) lang += "ä";  // characters, not bytes, are counted
  const std::string gespeichert = BaueBemerkung({lang, "b"});
  // 300 two-byte characters are cut to 254 characters, not to 254 bytes.
  EXPECT_EQ(Utf8Length(GetField(gespeichert, '|', 0)), 254);
  EXPECT_TRUE(EndsWith(gespeichert, "|b"));

  EXPECT_EQ(BaueBemerkungAusText(""), "");
  // The "\r" of "\r\n" is dropped, and the trailing newline leaves a last empty field.
  EXPECT_EQ(BaueBemerkungAusText("eins\r\nzwei\n"), "eins|zwei|");
  EXPECT_EQ(BemerkungAlsText("a|b|c|d|e|f|g|h|i"), "a\nb\nc\nd\ne\nf\ng\nh\ni");
  EXPECT_EQ(BemerkungAlsText(""), "");
}

}  // namespace

}  // namespace kalmora
