#include "werk/pruefung/ProctorDatensatz.h"

#include <gtest/gtest.h>

namespace kalmora {

namespace {

std::string Leer(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "{}";
  return s;
}

}  // namespace

TEST(ProctorDatensatz, ReadsFieldsAndElementsAndEmptyWhereMissing) {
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
  EXPECT_EQ(CProctorDatensatz("kaputt{ohne Ende").HoleFeld(0, 0), "");
}

TEST(ProctorDatensatz, FieldWriteOnEmptyTextGivesTwentySections) {
  CProctorDatensatz d;
  EXPECT_TRUE(d.SetzeFeld(2, 22, "0"));
  EXPECT_EQ(d.Text(), "{}{}{" + std::string(22, '|') + "0}" + Leer(17));
  EXPECT_TRUE(d.Geaendert());
  EXPECT_EQ(d.HoleFeld(2, 22), "0");
}

TEST(ProctorDatensatz, EscapesSeparatorsOnWrite) {
  struct Fall {
    int abschnitt;
    const char* wert;
    bool at;
    const char* gespeichert;
  } faelle[] = {
      {2, "a|b", false, "a#b"}, {2, "a@b", false, "a#b"},         {5, "a@b", true, "a@b"},
      {5, "{x}", true, "(x)"},  {3, "{1|2@3}", false, "(1#2#3)"},
  };
  for (const Fall& f : faelle) {
    CProctorDatensatz d;
    d.SetzeFeld(f.abschnitt, 0, f.wert, f.at);
    EXPECT_EQ(d.HoleFeld(f.abschnitt, 0), f.gespeichert) << f.wert;
    EXPECT_EQ(d.Text().size(), 40u + std::string(f.gespeichert).size());
  }
}

TEST(ProctorDatensatz, ElementWritesPadAndTrimTheList) {
  CProctorDatensatz d;
  d.SetzeElement(2, 0, 3, "5");
  EXPECT_EQ(d.HoleFeld(2, 0), "@@@5");
  d.SetzeElement(2, 0, 3, "");
  EXPECT_EQ(d.HoleFeld(2, 0), "");

  CProctorDatensatz e("{}{}{a@@@x}");
  e.SetzeElement(2, 0, 3, "");
  EXPECT_EQ(e.HoleFeld(2, 0), "a");
  CProctorDatensatz f("{}{}{@@}");
  f.SetzeElement(2, 0, 1, "x");
  EXPECT_EQ(f.HoleFeld(2, 0), "@x");
  f.SetzeElement(2, 0, 0, "a@b");
  EXPECT_EQ(f.HoleFeld(2, 0), "a#b@x");
  // Fields behind stay.
  CProctorDatensatz g("{}{}{a|b|c}");
  g.SetzeElement(2, 1, 1, "y");
  EXPECT_EQ(g.HoleFeld(2, 0), "a");
  EXPECT_EQ(g.HoleFeld(2, 1), "b@y");
  EXPECT_EQ(g.HoleFeld(2, 2), "c");
}

TEST(ProctorDatensatz, ChangedFlagOnlyForSectionsTwoAndFive) {
  CProctorDatensatz d;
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
  const std::string fremd = "vorne{}{}{a}hinten";
  CProctorDatensatz d(fremd);
  d.SetzeFeld(2, 0, "a");
  d.SetzeElement(2, 0, 0, "a");
  EXPECT_EQ(d.Text(), fremd);
  EXPECT_FALSE(d.Geaendert());
  d.SetzeFeld(3, 0, "");
  EXPECT_EQ(d.Text(), "{}{}{a}" + Leer(17));
}

TEST(ProctorDatensatz, SurplusSectionsAndMalformedTextNeverCrash) {
  CProctorDatensatz d(Leer(25) + "{x}");
  d.SetzeFeld(0, 0, "1");
  EXPECT_EQ(d.Text(), "{1}" + Leer(19));
  for (const char* kaputt : {"{", "}", "}{", "{{{", "{|@|}{", "@@@|||", "{}{}{\xC3\xBC|}"}) {
    CProctorDatensatz k(kaputt);
    k.SetzeElement(2, 3, 2, "7");
    EXPECT_EQ(k.HoleElement(2, 3, 2), "7") << kaputt;
    EXPECT_EQ(k.Text().front(), '{');
  }
  CProctorDatensatz n;
  EXPECT_TRUE(n.SetzeFeld(-1, 0, "x"));
  EXPECT_TRUE(n.SetzeFeld(20, 0, "x"));
  EXPECT_TRUE(n.SetzeElement(2, -1, 0, "x"));
  EXPECT_EQ(n.Text(), "");
}

}  // namespace kalmora
