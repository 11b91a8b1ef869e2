#pragma once
#include <string>
#include <string_view>
#include <vector>

// The requirement strings the cell editors and pickers of the material dialog build, without the
// windows: category offers and tables from the category texts, placeholders, the sieve
// requirement, the chart texts and the composition type.

namespace kalmora {

// The "#soll_" offers of one test key: kinds in entry order, and per list kind + "|" + group.
struct KategorieAngebot {
  std::vector<std::string> arten;
  std::vector<std::string> kategorien;
  std::vector<std::string> anforderungen;
};
KategorieAngebot LiesKategorieTexte(const std::vector<std::string>& texte, std::string_view testSchluessel);

// The items of the two list boxes for one kind (the fixed first items included).
std::vector<std::string> KategorieListe(const KategorieAngebot& angebot, std::string_view testSchluessel,
                                        std::string_view art);
std::vector<std::string> AnforderungsListe(const KategorieAngebot& angebot, std::string_view testSchluessel,
                                           std::string_view art);

struct Platzhalter {
  std::string xxx, yyy, zzz;
};
// 1 with `text` filled and `vorlage` the unchanged text; -1 when a placeholder of the text has no
// value (text unchanged).
int ErsetzePlatzhalter(std::string& text, const Platzhalter& werte, std::string& vorlage);

// The requirement string of a chosen list item (its shown text); `kategorie` for the category
// list. Empty `fehlt` on success; otherwise the placeholder message was due and nothing is built.
struct KategorieWahl {
  std::string art;
  bool kategorie = true;
  std::string eintrag;  // the item as shown: g0|g1 (bruchflaechigkeit: g0|g1 g2 g3)
  Platzhalter platzhalter;
};
bool BaueAnforderung(const std::vector<std::string>& texte, std::string_view testSchluessel,
                     std::string_view vorschriftId, const KategorieWahl& wahl, std::string& wert);

// The line of a category-text item as the list shows it when the value was built from it: field 2
// + "|" + field 3, and from the bracketed placeholder group the values and the unfilled item.
struct KategorieWiederwahl {
  std::string art;
  std::string eintrag;
  std::string vorlage;  // empty without a placeholder group
  Platzhalter platzhalter;
  bool nurErmitteln = false;
};
KategorieWiederwahl LiesAnforderung(std::string_view wert);

// Items of "#kat_unterueberpraefix" / "#kat_zwischensieb": between the lines beginning with START
// and STOPP, the text between the first "[" and the next "]".
std::vector<std::string> LiesPraefixDatei(std::string_view text);

// The eight-field sieve requirement.
struct Siebanforderung {
  bool keine = false;
  std::string sieb1, sieb2, unten, operatorZeichen, wert;
  bool geoSeite = false, grafik = false;
};
Siebanforderung LiesSiebanforderung(std::string_view text);
std::string SchreibeSiebanforderung(const Siebanforderung& a);
// Whether two requirements ask the same (flag, sieves, values, operator); the print flags aside.
bool GleicheSiebbedingung(const Siebanforderung& a, const Siebanforderung& b);
// A stored requirement with new print flags: its first six fields stay exactly as stored.
std::string SiebanforderungMitDruck(std::string_view gespeichert, bool geoSeite, bool grafik);
// The refusal message, empty when the requirement may be stored. An active requirement needs an
// operator and values the grading check reads as numbers; a decimal comma in the values becomes a
// point and blanks around them go (so `a` is what to store).
std::string PruefeSiebanforderung(Siebanforderung& a);

// The undersize or oversize condition typed into a cell ("Eingabe" of the rows "Unterkorn" and
// "Überkorn"): empty (no requirement), "100", a range such as "0-35", an operator with a value such
// as "LE_10", "NURERMITTELN" or a text with "keine Anforderung", as the grading check reads them.
// Blanks around the text go and a decimal comma becomes a point (so `text` is what to store). The
// refusal message names the forms; empty when the text may be stored.
std::string PruefeSiebbedingungEingabe(std::string& text);

// A category or requirement built from an item whose condition holds placeholders: the refusal
// message when the filled condition is one the check would not read (a placeholder value that is
// no number), empty otherwise.
std::string PruefePlatzhalterBedingung(std::string_view testSchluessel, std::string_view eintrag,
                                       const Platzhalter& werte);

// Chart texts: upper, 0xBF, lower with its line breaks as "{{CR}}".
struct GrafikTexte {
  std::string oben, unten;
};
GrafikTexte LiesGrafikTexte(std::string_view wert, std::string_view vorgabeOben);
std::string SchreibeGrafikTexte(const GrafikTexte& t);

// Free text typed into a cell: the characters that would break a requirement string or a list
// are replaced ("|" ";", "[" "(", "]" ")", 0xBF blank). Named apart from the workbook's rule for
// result texts, which replaces fewer characters: a program may link both.
std::string EntschaerfeZelltext(std::string_view text);
// A placeholder value (XXX, YYY, ZZZ) lands in the category text, in the required value and in the
// bracketed "@"-list of field 5, and the requirement may itself sit in a "{"-group of the
// composition type: the free-text rule, and "@" blank, "{" "(", "}" ")".
std::string EntschaerfePlatzhalter(std::string_view text);

// Composition requirement: the types in combo order after the empty item.
inline constexpr int kArsTyp = 4;
const std::vector<std::string>& Anforderungstypen();
int AnforderungstypIndex(std::string_view wert);
std::string SchreibeAnforderungstyp(std::string wert, std::string_view typText);
struct Bestandteil {
  const char* label;
  const char* testSchluessel;
};
const std::vector<Bestandteil>& ArsBestandteile();

}  // namespace kalmora
