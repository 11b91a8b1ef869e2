/*
 * Unit tests for the address line. Built lines read back into the same fields, and typed
 * separators are cleaned. Unfitting lines keep only their number, and the postcode and number
 * checks accept and refuse the expected texts. Lies reads a line through a fresh CAdresse, and
 * ErwarteGleich compares all six fields, naming the failing case.
 */
#include "kontabu/Adresse.h"

#include <gtest/gtest.h>

#include <vector>

namespace kalmora {

namespace {

struct Felder {
  std::string nummer, name, strasse, plz, ort, zeitstempel;
};

// Every read must also keep the line itself unchanged, whether it fits or not.
Felder Lies(const std::string& zeile) {
  CAdresse a;
  a.LeseZeile(zeile);
  EXPECT_EQ(a.Zeile(), zeile);
  return {a.Nummer(), a.Name(), a.Strasse(), a.PLZ(), a.Ort(), a.Zeitstempel()};
}

void ErwarteGleich(const Felder& ist, const Felder& soll, const std::string& fall) {
  EXPECT_EQ(ist.nummer, soll.nummer) << fall;
  EXPECT_EQ(ist.name, soll.name) << fall;
  EXPECT_EQ(ist.strasse, soll.strasse) << fall;
  EXPECT_EQ(ist.plz, soll.plz) << fall;
  EXPECT_EQ(ist.ort, soll.ort) << fall;
  EXPECT_EQ(ist.zeitstempel, soll.zeitstempel) << fall;
}

}  // namespace

TEST(Adresse, BuildAndParseRoundTrip) {
  const std::vector<Felder> faelle = {
      {"7", "Hessische Straßenbau GmbH", "Industriestraße 7", "35390", "Gießen", "202403141022N"},
      {"12", "Tiefbau Müller{{CR}}Niederlassung Wetzlar", "Postfach 1204", "35573", "Wetzlar", "202405021130C"},
      {"", "", "", "", "", ""},
  };
  for (const Felder& f : faelle) {
    const std::string zeile = BildeAdressZeile(f.nummer, f.name, f.strasse, f.plz, f.ort, f.zeitstempel);
    ErwarteGleich(Lies(zeile), f, zeile);
  }
  // Pins the exact text, so a change to the separators or to the order of the fields shows here.
  EXPECT_EQ(BildeAdressZeile("12", "Tiefbau Müller{{CR}}Niederlassung Wetzlar", "Postfach 1204", "35573", "Wetzlar",
                             "202405021130C"),
            "[12|Tiefbau Müller{{CR}}Niederlassung Wetzlar|Postfach 1204|35573|Wetzlar|202405021130C]");
}

TEST(Adresse, TypedSeparatorsCannotShiftTheFields) {
  const std::string zeile = BildeAdressZeile("3", "Bau | Co [Nord]", "Weg ]1[", "12345", "Ort|Teil", "202401011200N");
  EXPECT_EQ(zeile, "[3|Bau ; Co (Nord)|Weg )1(|12345|Ort;Teil|202401011200N]");
  // Reading back gives the cleaned texts, not the typed ones, because cleaning cannot be undone.
  ErwarteGleich(Lies(zeile), {"3", "Bau ; Co (Nord)", "Weg )1(", "12345", "Ort;Teil", "202401011200N"}, zeile);
  EXPECT_EQ(BereinigeAdressFeld("a|b[c]d"), "a;b(c)d");
}

TEST(Adresse, ParseTrimsAndToleratesBrokenLines) {
  // Blanks and a tab around the brackets and around each field are trimmed away.
  ErwarteGleich(Lies("  [ 7 |  Name GmbH |Weg 1 | 35390 | Gießen\t| 202401011200N ]  "),
                {"7", "Name GmbH", "Weg 1", "35390", "Gießen", "202401011200N"}, "blanks");
  // Only two fields are given, so the missing four read as empty.
  ErwarteGleich(Lies("[5|Nur Name]"), {"5", "Nur Name", "", "", "", ""}, "short");
  ErwarteGleich(Lies("Text ohne Klammern"), {}, "no brackets");
  // With no "]" the line is unfitting, and the "n" right after the "[" is no digit, so even the
  // number stays empty.
  ErwarteGleich(Lies("[nicht geschlossen|x"), {}, "not closed");
  ErwarteGleich(Lies(""), {}, "empty");
  // Text behind the first "]" is a typed "]" of an older file: the line is not taken apart, only
  // its number is read.
  ErwarteGleich(Lies("[1|A|B|C|D|E]|F]"), {"1", "", "", "", "", ""}, "after bracket");
}

TEST(Adresse, PostcodesInTheFormsPostcodesHave) {
  for (const char* plz : {"", "35789", "D-35789", "A-1010", "CH-8000", "L-1234", "1234 AB", "1234AB", "NL-1234 AB",
                          "00-950", "PL-00-950", "1000-001", "123 45", "SW1A 1AA", "EC1A 1BB", "K1A 0B1", " 35789 "})
    EXPECT_TRUE(IstPostleitzahl(plz)) << plz;
  // "12" and "1234567" fall outside three to six digits. "D35789" lacks the "-" after its country
  // code, and "35789 Wetzlar" has text after the code.
  for (const char* plz : {"Ringstr. 1", "zwei", "35 789", "D35789", "D-", "35789 Wetzlar", "12", "1234567", "ABCD-1234",
                          "35789-", "Hof 2"})
    EXPECT_FALSE(IstPostleitzahl(plz)) << plz;
  // The refusal must quote the postcode trimmed.
  const std::string hinweis = PostleitzahlHinweis(" Ringstr. 1 ");
  EXPECT_TRUE(hinweis.starts_with("\"Ringstr. 1\" ist keine Postleitzahl.")) << hinweis;
  EXPECT_NE(hinweis.find("\"D-35789\", \"A-1010\", \"CH-8000\""), std::string::npos) << hinweis;
}

// A new address's number holds digits only, whatever way a text came into the field; the refusal
// names the first other character, an invisible one by its name.
TEST(Adresse, ANewNumberHoldsDigitsOnly) {
  for (const char* nummer : {"", "7", "0012", "1234567890"}) EXPECT_TRUE(IstAdressNummer(nummer)) << nummer;
  struct Fall {
    const char* nummer;
    const char* genannt;
  };
  // Each case pairs a refused number with the way the refusal must name its first non-digit.
  for (const Fall& f :
       {Fall{"1a", "\"a\""}, Fall{" 12", "ein Leerzeichen"},
        Fall{"1\xC2\xAD"
             "2",
             "U+00AD"},
        Fall{"3]x", "\"]\""}, Fall{"4|4b", "\"|\""}, Fall{"1\t2", "ein Tabulator"}, Fall{"-1", "\"-\""}}) {
    EXPECT_FALSE(IstAdressNummer(f.nummer)) << f.nummer;
    const std::string hinweis = AdressNummerHinweis(f.nummer);
    EXPECT_NE(hinweis.find(f.genannt), std::string::npos) << hinweis;
    EXPECT_NE(hinweis.find("nur aus Ziffern"), std::string::npos) << hinweis;
  }
}

// Setting and clearing the flag both take effect. SetzeGeloescht without an argument deletes.
TEST(Adresse, DeletedFlag) {
  CAdresse a;
  EXPECT_FALSE(a.IstGeloescht());
  a.SetzeGeloescht();
  EXPECT_TRUE(a.IstGeloescht());
  a.SetzeGeloescht(false);
  EXPECT_FALSE(a.IstGeloescht());
}

}  // namespace kalmora
