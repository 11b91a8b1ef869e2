#include "sortel/Anforderungseingabe.h"

#include <gtest/gtest.h>

#include "common/Fields.h"

namespace kalmora {
namespace {

const std::vector<std::string> kTexte{
    "; Kommentar",
    "#soll_losangelessplitt!gg\u00BF[LA<t>XXX<n>|LE_XXX][LA<t>30<n>|LE_30]\u00BF[LA <= YYY|LE_YYY]",
    "#soll_losangelessplitt!fg\u00BF[LA<t>20<n>|LE_20]\u00BF",
    "#soll_losangelessplittx!gg\u00BF[falsch|LE_1]\u00BF",
    "#ist_losangelessplitt!gg#002\u00BF[LA<t>30<n>|LE_30][LA<t>>30<n>|GT_30]",
    "#soll_bruchflaechigkeit\u00BF[C<t>90/1<n>|90|1|0]\u00BF",
    "#ist_bruchflaechigkeit#002\u00BF[C<t>90/1<n>|GE_90]",
};

TEST(AnforderungseingabeTest, AngebotNachArtUndFesteEintraege) {
  const KategorieAngebot la = LiesKategorieTexte(kTexte, "losangelessplitt");
  EXPECT_EQ(la.arten, (std::vector<std::string>{"gg", "fg"}));
  EXPECT_EQ(KategorieListe(la, "losangelessplitt", "gg"),
            (std::vector<std::string>{"|", "LA<t>XXX<n>|LE_XXX", "LA<t>30<n>|LE_30"}));
  EXPECT_EQ(AnforderungsListe(la, "losangelessplitt", "gg"), (std::vector<std::string>{"", "LA <= YYY|LE_YYY"}));
  EXPECT_EQ(KategorieListe(la, "losangelessplitt", "fg"), (std::vector<std::string>{"|", "LA<t>20<n>|LE_20"}));
  const KategorieAngebot bruch = LiesKategorieTexte(kTexte, "bruchflaechigkeit");
  EXPECT_TRUE(bruch.arten.empty());
  EXPECT_EQ(KategorieListe(bruch, "bruchflaechigkeit", ""),
            (std::vector<std::string>{"|", "C<t>100/0<n>|*** ohne Prüfung ***", "C<t>90/1<n>|90 1 0"}));
  const KategorieAngebot org = LiesKategorieTexte(kTexte, "grobeorgbestandteile");
  EXPECT_EQ(KategorieListe(org, "grobeorgbestandteile", "gg").size(), 4u);
  EXPECT_EQ(KategorieListe(org, "grobeorgbestandteile", "xx"), (std::vector<std::string>{"|"}));
  EXPECT_EQ(AnforderungsListe(org, "grobeorgbestandteile", "xx")[1], "0.00|*** augenscheinlich ***");
}

TEST(AnforderungseingabeTest, AusgabeTexteDesPickers) {
  struct Fall {
    KategorieWahl wahl;
    const char* vorschrift;
    bool ok;
    const char* wert;
  } const faelle[] = {
      {{"gg", true, "LA<t>XXX<n>|LE_XXX", {"25", "", ""}},
       "002",
       true,
       "gg|0|LA<t>25<n>|LE_25|[LA<t>30<n>@LE_30][LA<t>>30<n>@GT_30]|[25@@@LA<t>XXX<n>@LE_XXX]"},
      {{"gg", true, "LA<t>30<n>|LE_30", {}}, "001", true, "gg|0|LA<t>30<n>|LE_30||[@@@LA<t>30<n>@LE_30]"},
      {{"gg", false, "LA <= YYY|LE_YYY", {"", "35", ""}}, "002", true, "gg|1|LA <= 35|LE_35||[@35@@LA <= YYY@LE_YYY]"},
      {{"gg", false, "LA <= YYY|LE_YYY", {"35", "", ""}}, "002", false, ""},
      {{"", true, "C<t>90/1<n>|90 1 0", {}},
       "002",
       true,
       "|0|C<t>90/1<n>|90 1 0|[C<t>90/1<n>@GE_90]|[@@@C<t>90/1<n>@90 1 0]"},
  };
  for (const Fall& f : faelle) {
    const std::string schluessel = f.wahl.art.empty() ? "bruchflaechigkeit" : "losangelessplitt";
    std::string wert;
    EXPECT_EQ(BaueAnforderung(kTexte, schluessel, f.vorschrift, f.wahl, wert), f.ok) << f.wahl.eintrag;
    EXPECT_EQ(wert, f.wert);
  }
  const KategorieWiederwahl w = LiesAnforderung(faelle[0].wert);
  EXPECT_EQ(w.art, "gg");
  EXPECT_EQ(w.eintrag, "LA<t>25<n>|LE_25");
  EXPECT_EQ(w.vorlage, "LA<t>XXX<n>|LE_XXX");
  EXPECT_EQ(w.platzhalter.xxx, "25");
  EXPECT_FALSE(w.nurErmitteln);
  EXPECT_TRUE(LiesAnforderung("||NURERMITTELN|NURERMITTELN|").nurErmitteln);
}

// Whatever is typed into a placeholder, the string keeps its six fields, its placeholder group
// its four "@"-elements, and a composition group around it stays closed.
TEST(AnforderungseingabeTest, PlatzhalterWerdenEntschaerft) {
  struct Fall {
    const char* getippt;
    const char* eingesetzt;
  } const faelle[] = {
      {"2|5", "2;5"}, {"[2]", "(2)"}, {"2@5", "2 5"}, {"2\u00BF5", "2 5"}, {"{2}", "(2)"}, {"2,5", "2,5"},
  };
  for (const Fall& f : faelle) {
    std::string wert;
    ASSERT_TRUE(BaueAnforderung(kTexte, "losangelessplitt", "001",
                                {"gg", true, "LA<t>XXX<n>|LE_XXX", {f.getippt, "", ""}}, wert))
        << f.getippt;
    EXPECT_EQ(wert, "gg|0|LA<t>" + std::string(f.eingesetzt) + "<n>|LE_" + f.eingesetzt + "||[" + f.eingesetzt +
                        "@@@LA<t>XXX<n>@LE_XXX]")
        << f.getippt;
    const KategorieWiederwahl w = LiesAnforderung(wert);
    EXPECT_EQ(w.platzhalter.xxx, f.eingesetzt);
    EXPECT_EQ(w.vorlage, "LA<t>XXX<n>|LE_XXX");
    std::string gruppe;
    SetBracketGroup(gruppe, '{', '}', 1, wert);
    EXPECT_EQ(GetBracketGroup(gruppe, '{', '}', 1), wert);
  }
}

TEST(AnforderungseingabeTest, PraefixDatei) {
  EXPECT_EQ(LiesPraefixDatei("[vorher]\nSTART\n[G<t>C<n>85-20] Text\nohne\n[]\n[G<t>F<n>85]\nSTOPP\n[nachher]\n"),
            (std::vector<std::string>{"G<t>C<n>85-20", "", "", "G<t>F<n>85"}));
  EXPECT_TRUE(LiesPraefixDatei("[a]\n[b]\n").empty());
}

TEST(AnforderungseingabeTest, Siebanforderung) {
  struct Fall {
    Siebanforderung a;
    const char* text;
  } const faelle[] = {
      {{true, "", "", "", "<", "", false, true}, "0||||LT||0|1"},
      {{false, "4", "", "10", "-", "30", true, false}, "1|4||10|SP|30|1|0"},
      {{false, "4", "", "10", "<=", "30", true, false}, "1|4|||LE|30|1|0"},
      {{false, "2", "", "", ">", "5", false, false}, "1|2|||GT|5|0|0"},
      {{false, "2", "", "", ">=", "5", false, false}, "1|2|||GE|5|0|0"},
      {{false, "2", "8", "", "=", "5", false, false}, "1|2|8||EQ|5|0|0"},
      {{false, "2", "", "", " ", "5|x", false, false}, "1|2||||5;x|0|0"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(SchreibeSiebanforderung(f.a), f.text);
    const Siebanforderung wieder = LiesSiebanforderung(f.text);
    EXPECT_EQ(SchreibeSiebanforderung(wieder), f.text);
  }
  Siebanforderung a;
  EXPECT_EQ(PruefeSiebanforderung(a), "Bitte noch Sieb auswählen!");
  a.keine = true;
  EXPECT_EQ(PruefeSiebanforderung(a), "");
  a = {false, "8", "4", "", "<", "1", false, false};
  EXPECT_EQ(PruefeSiebanforderung(a), "Das zweite Sieb muss 'größer' sein als das erste!");
  a.sieb2 = "4";
  a.sieb1 = "4";
  EXPECT_EQ(PruefeSiebanforderung(a), "Das zweite Sieb muss 'größer' sein als das erste!");
  a.sieb1 = "2,8";
  EXPECT_EQ(PruefeSiebanforderung(a), "");
}

TEST(AnforderungseingabeTest, GrafikTexteUndFreitext) {
  const std::string wert = SchreibeGrafikTexte({"0/32", "A\nB"});
  EXPECT_EQ(wert, "0/32\u00BFA{{CR}}B");
  const GrafikTexte wieder = LiesGrafikTexte(wert, "x");
  EXPECT_EQ(wieder.oben, "0/32");
  EXPECT_EQ(wieder.unten, "A\nB");
  EXPECT_EQ(LiesGrafikTexte("alt", "2/8").oben, "2/8");
  EXPECT_EQ(LiesGrafikTexte("alt", "2/8").unten, "");
  EXPECT_EQ(EntschaerfeZelltext("a|b[c]d\u00BFe"), "a;b(c)d e");
}

TEST(AnforderungseingabeTest, Zusammensetzung) {
  std::string wert;
  SetBracketGroup(wert, '{', '}', 8, "||0|Rg<t>2-<n>|LE_2|[]|[]");
  const std::string ars = SchreibeAnforderungstyp(wert, Anforderungstypen()[3]);
  EXPECT_EQ(ars, "{||ARS_2016_06|ARS_2016_06}{}{}{}{}{}{}{}{||0|Rg<t>2-<n>|LE_2|[]|[]}");
  EXPECT_EQ(AnforderungstypIndex(ars), kArsTyp);
  EXPECT_EQ(SchreibeAnforderungstyp(ars, Anforderungstypen()[1]), "||HMVA|HMVA");
  EXPECT_EQ(SchreibeAnforderungstyp(ars, Anforderungstypen()[0]), "||RC_BAUSTOFFE|RC_BAUSTOFFE");
  EXPECT_EQ(SchreibeAnforderungstyp(ars, Anforderungstypen()[2]), "||RdErl_MWV_MU_2005_LSA|RdErl_MWV_MU_2005_LSA");
  EXPECT_EQ(SchreibeAnforderungstyp(ars, ""), "");
  EXPECT_EQ(AnforderungstypIndex(""), 0);
  EXPECT_EQ(ArsBestandteile().size(), 12u);
  EXPECT_STREQ(ArsBestandteile()[7].testSchluessel, "rc_kat_rg");
}

}  // namespace
}  // namespace kalmora
