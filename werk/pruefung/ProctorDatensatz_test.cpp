/*
 * Tests for how CProctorDatensatz reads and writes its sectioned text. Reads give "" wherever a
 * part is missing, and a first write on empty text yields twenty sections. Escaped separators read
 * back as set without moving any neighbour, element writes pad and trim the "@"-list, and only
 * sections 2 and 5 raise the changed flag. A damaged text stays exactly as it was. Each case
 * builds its own record, so no state passes between tests.
 */
#include "werk/pruefung/ProctorDatensatz.h"

#include <gtest/gtest.h>

namespace kalmora {

namespace {

// n empty sections "{}", the padding a rebuild adds; after a write to section 2, Leer(17) fills
// sections 3 to 19.
std::string Leer(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "{}";
  return s;
}

}  // namespace

TEST(ProctorDatensatz, ReadsFieldsAndElementsAndEmptyWhereMissing) {
  // Section 2 holds three fields, the last empty; field 1 splits into b, c, "", d, so element 3 is
  // "d" and element 9, past the end, is "". Sections 4, 19 and 25 lie beyond the four present.
  const CProctorDatensatz d("{}{}{a|b@c@@d|}{x}");
  struct Fall {
    int abschnitt, feld, element;
    const char* feldText;
    const char* elementText;
  } faelle[] = {
      {2, 0, 0, "a", "a"}, {2, 1, 1, "b@c@@d", "c"}, {2, 1, 3, "b@c@@d", "d"}, {2, 1, 9, "b@c@@d", ""},
      {2, 2, 0, "", ""},   {2, 5, 0, "", ""},        {3, 0, 0, "x", "x"},      {4, 0, 0, "", ""},
      {19, 0, 0, "", ""},  {25, 0, 0, "", ""},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(d.HoleFeld(f.abschnitt, f.feld), f.feldText) << f.abschnitt << "/" << f.feld;
    EXPECT_EQ(d.HoleElement(f.abschnitt, f.feld, f.element), f.elementText) << f.abschnitt << "/" << f.feld;
  }
  EXPECT_EQ(CProctorDatensatz().HoleFeld(0, 0), "");
  // A section left open reads like no text at all.
  EXPECT_EQ(CProctorDatensatz("kaputt{ohne Ende").HoleFeld(0, 0), "");
}

TEST(ProctorDatensatz, FieldWriteOnEmptyTextGivesTwentySections) {
  CProctorDatensatz d;
  EXPECT_TRUE(d.SetzeFeld(2, 22, "0"));
  // Field 22 needs 22 "|" in front of it; sections 0 and 1 stay empty and 17 more make twenty.
  EXPECT_EQ(d.Text(), "{}{}{" + std::string(22, '|') + "0}" + Leer(17));
  EXPECT_TRUE(d.Geaendert());
  EXPECT_EQ(d.HoleFeld(2, 22), "0");
}

// A value holding a separator of the record, or an escape, reads back as it was set and moves
// no other field or section; an older record, whose separators were replaced, reads as it stands.
TEST(ProctorDatensatz, ValuesWithSeparatorsReadBackAsSet) {
  struct Fall {
    int abschnitt;
    const char* wert;
    bool at;
    const char* gespeichert;  // the section's body
  } faelle[] = {
      {2, "a|b", false, "a{{STR}}b"},
      {2, "a@b", false, "a{{AT}}b"},
      {5, "a@b", true, "a@b"},
      {5, "{x}@|", true, "{{GKA}}x{{GKZ}}@{{STR}}"},
      {3, "{1|2@3}", false, "{{GKA}}1{{STR}}2{{AT}}3{{GKZ}}"},
      {2, "[;]\u00BF", false, "{{KLA}}{{SEM}}{{KLZ}}{{FZU}}"},
      {2, "{{CR}}", false, "{{GKA}}{{GKA}}CR{{GKZ}}{{GKZ}}"},
      {2, "{{STR}}", false, "{{GKA}}{{GKA}}STR{{GKZ}}{{GKZ}}"},
      {2, "}", false, "{{GKZ}}"},
  };
  for (const Fall& f : faelle) {
    CProctorDatensatz d;
    // A neighbour field is written before the value and a following section after it, so any
    // boundary the escaped value shifted would show in the reads below.
    d.SetzeFeld(f.abschnitt, 1, "vor", f.at);
    d.SetzeFeld(f.abschnitt, 0, f.wert, f.at);
    d.SetzeFeld(f.abschnitt + 1, 0, "nach");
    EXPECT_FALSE(d.Beschaedigt()) << f.wert;
    EXPECT_EQ(d.HoleFeld(f.abschnitt, 0), f.wert);
    EXPECT_EQ(d.HoleFeld(f.abschnitt, 1), "vor") << f.wert;
    EXPECT_EQ(d.HoleFeld(f.abschnitt + 1, 0), "nach") << f.wert;
    // Abschnitt gives the raw body, so the stored escaped form is compared as it stands, followed
    // by the untouched "|vor".
    EXPECT_EQ(d.Abschnitt(f.abschnitt), std::string(f.gespeichert) + "|vor");
    // The stored text holds no line-break escape a key-value file would read as a line break.
    EXPECT_EQ(d.Text().find("{{CR}}"), std::string::npos) << f.wert;
    // Read again from the stored text, and written again unchanged.
    CProctorDatensatz wieder(d.Text());
    EXPECT_EQ(wieder.HoleFeld(f.abschnitt, 0), f.wert);
    // Writing the same value again must leave the text identical.
    wieder.SetzeFeld(f.abschnitt, 0, f.wert, f.at);
    EXPECT_EQ(wieder.Text(), d.Text()) << f.wert;
  }
  // Elements of a list: each on its own.
  CProctorDatensatz e;
  e.SetzeElement(2, 0, 1, "2;5");
  e.SetzeElement(2, 0, 2, "P@7");
  // Element 0 is written last, after elements 1 and 2 already padded the list, and must not
  // disturb them.
  e.SetzeElement(2, 0, 0, "A|3");
  EXPECT_EQ(e.HoleElement(2, 0, 0), "A|3");
  EXPECT_EQ(e.HoleElement(2, 0, 1), "2;5");
  EXPECT_EQ(e.HoleElement(2, 0, 2), "P@7");
  EXPECT_EQ(e.HoleElement(2, 0, 3), "");
  // An older record with its separators replaced.
  const CProctorDatensatz alt("{}{}{(x)#y|a#b@c}");
  EXPECT_FALSE(alt.Beschaedigt());
  EXPECT_EQ(alt.HoleFeld(2, 0), "(x)#y");
  EXPECT_EQ(alt.HoleElement(2, 1, 1), "c");
}

TEST(ProctorDatensatz, ElementWritesPadAndTrimTheList) {
  CProctorDatensatz d;
  // Element 3 of an empty field is padded with three empty elements; clearing it drops every
  // trailing empty one, so the field becomes "".
  d.SetzeElement(2, 0, 3, "5");
  EXPECT_EQ(d.HoleFeld(2, 0), "@@@5");
  d.SetzeElement(2, 0, 3, "");
  EXPECT_EQ(d.HoleFeld(2, 0), "");

  CProctorDatensatz e("{}{}{a@@@x}");
  e.SetzeElement(2, 0, 3, "");
  EXPECT_EQ(e.HoleFeld(2, 0), "a");
  CProctorDatensatz f("{}{}{@@}");
  // Of the three empty elements, setting element 1 leaves element 2 trailing and empty, so it
  // vanishes: "@x".
  f.SetzeElement(2, 0, 1, "x");
  EXPECT_EQ(f.HoleFeld(2, 0), "@x");
  // The "@" inside the element is escaped, so the list keeps two elements.
  f.SetzeElement(2, 0, 0, "a@b");
  EXPECT_EQ(f.Abschnitt(2), "a{{AT}}b@x");
  EXPECT_EQ(f.HoleElement(2, 0, 0), "a@b");
  // Fields behind stay.
  CProctorDatensatz g("{}{}{a|b|c}");
  g.SetzeElement(2, 1, 1, "y");
  EXPECT_EQ(g.HoleFeld(2, 0), "a");
  EXPECT_EQ(g.HoleFeld(2, 1), "b@y");
  EXPECT_EQ(g.HoleFeld(2, 2), "c");
}

TEST(ProctorDatensatz, ChangedFlagOnlyForSectionsTwoAndFive) {
  CProctorDatensatz d;
  // Fields of sections 3 and 4 and elements of 4 and 5 leave the flag down; a field of 5 or an
  // element of 2 raises it.
  d.SetzeFeld(3, 0, "x");
  d.SetzeFeld(4, 0, "x");
  d.SetzeElement(4, 1, 0, "x");
  EXPECT_FALSE(d.Geaendert());
  d.SetzeElement(5, 1, 0, "x");
  EXPECT_FALSE(d.Geaendert()) << "elements of section 5 do not count";
  d.SetzeFeld(5, 0, "y", true);
  EXPECT_TRUE(d.Geaendert());
  CProctorDatensatz e;
  e.SetzeElement(2, 1, 0, "x");
  EXPECT_TRUE(e.Geaendert());
}

TEST(ProctorDatensatz, EqualWriteLeavesTextAloneOtherwiseNormalises) {
  const std::string kurz = "{}{}{a}";
  CProctorDatensatz d(kurz);
  // An equal value triggers no rebuild: the short text stays and the flag stays down.
  d.SetzeFeld(2, 0, "a");
  d.SetzeElement(2, 0, 0, "a");
  EXPECT_EQ(d.Text(), kurz);
  EXPECT_FALSE(d.Geaendert());
  // The field already read "" from a missing section, yet the write still rebuilds the text to
  // twenty sections.
  d.SetzeFeld(3, 0, "");
  EXPECT_EQ(d.Text(), "{}{}{a}" + Leer(17));
}

TEST(ProctorDatensatz, SurplusSectionsStayAndMalformedTextNeverCrash) {
  // Twenty-six sections: the write rebuilds only the first twenty and keeps the six behind them,
  // "{x}" included.
  CProctorDatensatz d(Leer(25) + "{x}");
  EXPECT_TRUE(d.SetzeFeld(0, 0, "1"));
  EXPECT_EQ(d.Text(), "{1}" + Leer(24) + "{x}");
  CProctorDatensatz u("{}{}{\xC3\xBC|}");
  // Writing element 2 of field 3 pads the fields and elements in between; the multibyte text of
  // field 0 stays intact.
  EXPECT_TRUE(u.SetzeElement(2, 3, 2, "7"));
  EXPECT_EQ(u.HoleElement(2, 3, 2), "7");
  EXPECT_EQ(u.HoleFeld(2, 0), "\xC3\xBC");
  CProctorDatensatz n;
  // Out-of-range section or field indexes report success yet leave the empty text unchanged.
  EXPECT_TRUE(n.SetzeFeld(-1, 0, "x"));
  EXPECT_TRUE(n.SetzeFeld(20, 0, "x"));
  EXPECT_TRUE(n.SetzeElement(2, -1, 0, "x"));
  EXPECT_EQ(n.Text(), "");
}

// A record whose sections are not well-formed cannot be rebuilt without moving its parts: it is
// never written, whatever field is set, and says so.
TEST(ProctorDatensatz, DamagedRecordIsNeverWritten) {
  // Each text breaks the row of sections: wrong bracket, unmatched brace, nesting, text outside
  // the sections, or a trailing "\r".
  const std::string kaputt[] = {"{0]{1}{2|a}{3}",     "{",        "}", "}{", "{{{", "{|@|}{", "@@@|||", "{a{b}}{c}",
                                "vorne{}{}{a}hinten", "{}{}{a}\r"};
  for (const std::string& text : kaputt) {
    CProctorDatensatz k(text);
    EXPECT_TRUE(k.Beschaedigt()) << text;
    // Read before the refused writes, to show that reading is unaffected by them.
    const std::string vorher2 = k.HoleFeld(2, 0);
    EXPECT_FALSE(k.SetzeFeld(2, 0, "12.5")) << text;
    EXPECT_FALSE(k.SetzeElement(2, 3, 2, "7")) << text;
    EXPECT_FALSE(k.SetzeFeld(5, 1, "x", true)) << text;
    EXPECT_EQ(k.Text(), text);
    EXPECT_EQ(k.HoleFeld(2, 0), vorher2) << text;
    EXPECT_FALSE(k.Geaendert()) << text;
  }
  // Well-formed cases, including empty text, sections without content and twenty-one sections.
  for (const std::string text : {"", "{}", "{a|b}{}{c@d}", "{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}"}) {
    EXPECT_FALSE(CProctorDatensatz(text).Beschaedigt()) << text;
  }
}

}  // namespace kalmora
