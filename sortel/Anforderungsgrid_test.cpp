/*
 * Checks the row tables of both grids against expected keys, actions, flags and colours, and
 * checks the click rules. A round trip reads cells from a material, edits them, writes them back,
 * turns the material into text and parses that text again. Its expectations therefore cover both
 * the in-memory blocks and what the text keeps. The remaining tests pin down SchluesselMenge, the
 * row-10 category summary and the display helpers using small hand-built 43-row matrices.
 */
#include "sortel/Anforderungsgrid.h"

#include <gtest/gtest.h>

namespace kalmora {
namespace {

// Column 0 of the matrices built from this list belongs to regulation "001", and column 1 to
// "004".
VorschriftenListe ZweiVorschriften() {
  VorschriftenListe v(2);
  v[0].ID = "001";
  v[1].ID = "004";
  return v;
}

TEST(AnforderungsgridTest, GeometrieZeilenTragenSchluesselUndBearbeitung) {
  const auto& z = GeometrieZeilen();
  ASSERT_EQ(z.size(), 43u);
  EXPECT_TRUE(z[0].schluessel.empty());
  EXPECT_FALSE(z[0].anforderung);
  // Every row except row 0 counts as a requirement row.
  for (int r = 1; r < 43; ++r) EXPECT_TRUE(z[static_cast<std::size_t>(r)].anforderung) << r;
  struct Fall {
    int zeile;
    const char* schluessel;
    Zellbearbeitung bearbeitung;
    const char* eingabe;
  };
  const Fall faelle[] = {
      {1, "ANW_MOEGLICHKEITEN", Zellbearbeitung::AnwBereich, ""},
      {2, "ERGAENZENDE_BEZ", Zellbearbeitung::Eingabe3, ""},
      {3, "DIAGRAMM_TEXTE", Zellbearbeitung::TexteGrafik, ""},
      {4, "SORTENNUMMER", Zellbearbeitung::Eingabe3, ""},
      {5, "UNTERK_KL_D_DURCH_2", Zellbearbeitung::Eingabe1, "UNTERKORN_1"},
      {9, "UEBERK_GR_D_MAL_2", Zellbearbeitung::Eingabe1, "UEBERKORN_3"},
      {10, "UNTERUEBER_KAT", Zellbearbeitung::KategorieUeberUnter, ""},
      {11, "ZWSIEB_A0", Zellbearbeitung::Siebanforderung, ""},
      {28, "ZWSIEB_C5", Zellbearbeitung::Siebanforderung, ""},
      {29, "ZWSIEBE_KAT", Zellbearbeitung::ZwSiebeKategorie, ""},
      {30, "DIAGRAMM_DRUCKEN", Zellbearbeitung::FrageDiagramm, ""},
      {31, "SOLLKURVEN", Zellbearbeitung::Sollkurven, ""},
      {32, "GROBFEIN", Zellbearbeitung::FrageGrobfein, ""},
      {33, "FEINHEITSIEBLINIE", Zellbearbeitung::FrageFeinheitsmodul, ""},
      {34, "MIN_FEINANTEILE", Zellbearbeitung::Kategorie, "min_feinanteile"},
      {36, "xxxWERKTYP_KORNSZUSAMMENSETZUNG", Zellbearbeitung::FrageWerktyp, ""},
      {40, "BRUCHFLAECHIGKEIT_KAT", Zellbearbeitung::Kategorie, "bruchflaechigkeit"},
      {42, "STOFFL_ZUSAMMENSETZUNG", Zellbearbeitung::Comboauswahl, ""},
  };
  for (const Fall& f : faelle) {
    const GridZeile& zeile = z[static_cast<std::size_t>(f.zeile)];
    EXPECT_EQ(zeile.schluessel, f.schluessel) << f.zeile;
    EXPECT_EQ(zeile.bearbeitung, f.bearbeitung) << f.zeile;
    // The input key is compared only for actions that use one and where the case names one. Rows 5
    // and 9 check the keys set by position, and rows 34 and 40 check the catalogue's keys.
    if (f.bearbeitung != Zellbearbeitung::AnwBereich && f.bearbeitung != Zellbearbeitung::Eingabe3 &&
        f.bearbeitung != Zellbearbeitung::TexteGrafik && f.eingabe[0] != 0) {
      EXPECT_EQ(zeile.eingabeSchluessel, f.eingabe) << f.zeile;
    }
  }
  // The flag checks sit on either side of the band edges (row 11 against 17, row 23 against 22),
  // and each colour check takes one row from a different band.
  EXPECT_TRUE(z[11].immerGeoSeite);
  EXPECT_FALSE(z[17].immerGeoSeite);
  EXPECT_TRUE(z[23].zweiSiebe);
  EXPECT_FALSE(z[22].zweiSiebe);
  EXPECT_EQ(z[10].farbe, (Farbe{191, 255, 127}));
  EXPECT_EQ(z[8].farbe, (Farbe{191, 255, 191}));
  EXPECT_EQ(z[29].farbe, (Farbe{191, 255, 255}));
  EXPECT_EQ(z[30].farbe, (Farbe{255, 255, 127}));
}

TEST(AnforderungsgridTest, PhysikZeilenMitUeberschriftenUndEigenenTiteln) {
  const auto& z = PhysikZeilen();
  ASSERT_EQ(z.size(), 102u);
  // These rows are headings: they have no key and open nothing even in a relevant column.
  for (int r : {0, 1, 39, 53, 73, 93}) {
    EXPECT_TRUE(z[static_cast<std::size_t>(r)].schluessel.empty()) << r;
    EXPECT_EQ(KlickAktion(GridArt::Physik, r, true), Zellbearbeitung::Keine) << r;
  }
  EXPECT_EQ(z[17].titel, "Hitzebeanspr. + LA Splitt Festigkeit");
  EXPECT_EQ(z[30].titel, "Sonnenbr./Zunahme + SD Schotter");
  EXPECT_EQ(z[65].bearbeitung, Zellbearbeitung::FrageTexteingabe);
  EXPECT_EQ(FrageFuer(Zellbearbeitung::FrageTexteingabe).text, "Texteingabe ermöglichen?");
  EXPECT_EQ(FrageFuer(Zellbearbeitung::FrageErmitteln).beiJa, "||NURERMITTELN|NURERMITTELN|");
  int kategorien = 0;
  // Every keyed physics row opens the category picker exactly when it has an input key, and asks a
  // question otherwise.
  for (const GridZeile& zeile : z) {
    if (zeile.schluessel.empty()) continue;
    if (zeile.eingabeSchluessel.empty()) {
      EXPECT_TRUE(zeile.bearbeitung == Zellbearbeitung::FrageErmitteln ||
                  zeile.bearbeitung == Zellbearbeitung::FrageTexteingabe);
    } else {
      ++kategorien;
      EXPECT_EQ(zeile.bearbeitung, Zellbearbeitung::Kategorie);
    }
  }
  EXPECT_GT(kategorien, 10);
}

TEST(AnforderungsgridTest, KlickNurAufRelevanteSpaltenAusserRelevanzbox) {
  // Row 0 opens the relevance box whatever the column's relevance. Row 38 opens its picker only
  // when relevant. Row 43 is one past the 43-row table.
  EXPECT_EQ(KlickAktion(GridArt::Geometrie, 0, false), Zellbearbeitung::Relevanzbox);
  EXPECT_EQ(KlickAktion(GridArt::Geometrie, 0, true), Zellbearbeitung::Relevanzbox);
  EXPECT_EQ(KlickAktion(GridArt::Geometrie, 38, false), Zellbearbeitung::Keine);
  EXPECT_EQ(KlickAktion(GridArt::Geometrie, 38, true), Zellbearbeitung::Kategorie);
  EXPECT_EQ(KlickAktion(GridArt::Geometrie, 43, true), Zellbearbeitung::Keine);
  EXPECT_EQ(KlickAktion(GridArt::Physik, 0, true), Zellbearbeitung::Keine);
}

TEST(AnforderungsgridTest, ZellenGelesenUndZurueckgeschrieben) {
  CMaterialDaten m;
  // For "001", row 38 reads PLATTIGKEIT_KAT and row 7 reads UEBERK_GR_D. FREMD belongs to no grid
  // row and has to survive the write.
  m.Vorschriften()["001"]["PLATTIGKEIT_KAT"] = "gg|0|FI<t>20<n>|LE_20|[FI<t>20<n>@LE_20]|[@@@FI<t>20<n>@LE_20]";
  m.Vorschriften()["001"]["UEBERK_GR_D"] = "85-99";
  m.Vorschriften()["004"]["LA_SPLITT"] = "x";
  m.Vorschriften()["004"]["FREMD"] = "bleibt";
  m.Vorschriften()["004"]["ID"] = "004";
  const auto v = ZweiVorschriften();
  GridZellen geo = LeseZellen(GridArt::Geometrie, m, v);
  EXPECT_EQ(geo[38][0], m.HoleVorschriftWert("001", "PLATTIGKEIT_KAT"));
  EXPECT_EQ(geo[7][0], "85-99");
  EXPECT_EQ(geo[38][1], "");
  // Clearing row 7 of "001" must remove its value from the file. The "1" in row 30 of "004" is
  // stored under DIAGRAMM_DRUCKEN.
  geo[7][0] = "";
  geo[30][1] = "1";
  SchreibeZellen(GridArt::Geometrie, geo, m, v);
  const std::string text = m.ErzeugeText();
  CMaterialDaten wieder;
  std::vector<std::string> zeilen;
  // Splits the text into lines at '\n', and keeps the last line even when it has no line break.
  for (std::size_t a = 0, e; a < text.size(); a = e + 1) {
    e = text.find('\n', a);
    if (e == std::string::npos) e = text.size();
    zeilen.push_back(text.substr(a, e - a));
  }
  wieder.LeseZeilen(zeilen);
  EXPECT_EQ(wieder.HoleVorschriftWert("001", "PLATTIGKEIT_KAT"), m.HoleVorschriftWert("001", "PLATTIGKEIT_KAT"));
  EXPECT_EQ(wieder.HoleVorschriftWert("001", "UEBERK_GR_D"), "");
  // In memory, GEOSEITE_IDS keeps the trailing blank from SchluesselText, but after the text round
  // trip the blank is gone. Row 38 alone yields the two KORNFORM keys, in sorted order.
  EXPECT_EQ(m.HoleVorschriftWert("001", "GEOSEITE_IDS"), "KORNFORM_PLATT KORNFORM_UEBERSCHRIFT ");
  EXPECT_EQ(wieder.HoleVorschriftWert("001", "GEOSEITE_IDS"), "KORNFORM_PLATT KORNFORM_UEBERSCHRIFT");
  EXPECT_EQ(wieder.HoleVorschriftWert("004", "DIAGRAMM_DRUCKEN"), "1");
  EXPECT_EQ(wieder.HoleVorschriftWert("004", "FREMD"), "bleibt");
  // Row 30 is not in the key table, so "004" gets an empty key list, and the text holds no empty
  // GEOSEITE_IDS line.
  EXPECT_EQ(wieder.HoleVorschriftWert("004", "GEOSEITE_IDS"), "");
  EXPECT_EQ(text.find("GEOSEITE_IDS=\n"), std::string::npos);
}

TEST(AnforderungsgridTest, SchluesselMengeNurBeiSichtbarenZeichen) {
  GridZellen geo(43, std::vector<std::string>(1));
  // An empty matrix gives no keys and an empty text, and a cell of blanks counts as empty.
  EXPECT_EQ(SchluesselText(SchluesselMenge(geo, 0)), "");
  geo[5][0] = "   ";
  EXPECT_TRUE(SchluesselMenge(geo, 0).empty());
  geo[5][0] = "0-5";
  geo[6][0] = "0-20";
  geo[40][0] = "x";
  geo[42][0] = "||HMVA|HMVA";
  const auto menge = SchluesselMenge(geo, 0);
  // Rows 5 and 6 share one heading key, so four filled cells give five keys.
  EXPECT_EQ(menge, (std::set<std::string>{"UNTER_UEBERSCHRIFT", "UNTER_D_DURCH_2", "UNTER_D", "BRUCHFLAECHIGKEIT",
                                          "STOFFL_ZUSAMMENSETZUNG"}));
  // Rows that add nothing.
  GridZellen leer(43, std::vector<std::string>(1, "1"));
  for (int r : {0, 1, 2, 3, 4, 10, 20, 31, 34, 35, 36}) leer[static_cast<std::size_t>(r)][0] = "1";
  // Every row outside the key table is filled while its thirteen rows are blank, so only those
  // table rows can add keys.
  for (int r : {5, 6, 7, 8, 9, 32, 33, 37, 38, 39, 40, 41, 42}) leer[static_cast<std::size_t>(r)][0] = "";
  EXPECT_TRUE(SchluesselMenge(leer, 0).empty());
}

// Undersize and oversize cells show their condition; "0|" (with anything after it) means none.
TEST(AnforderungsgridTest, SiebbedingungAnzeige) {
  struct Fall {
    const char* zelle;
    const char* gezeigt;
  } const faelle[] = {
      {"0|", ""}, {"0|85-99", ""}, {" 0|", ""}, {"0-10", "0-10"}, {"100", "100"}, {"", ""}, {"0", "0"}, {"10|", "10|"},
  };
  // A cell is hidden only when, after leading blanks, it starts with "0|". "0" and "10|" show
  // unchanged.
  for (const Fall& f : faelle) EXPECT_EQ(SiebbedingungAnzeige(f.zelle), f.gezeigt) << f.zelle;
  for (int r = 5; r <= 9; ++r)
    EXPECT_EQ(GeometrieZeilen()[static_cast<std::size_t>(r)].anzeige, Zellanzeige::Siebbedingung);
}

TEST(AnforderungsgridTest, KategorieZusammenfassung) {
  struct Fall {
    const char* z10;
    const char* z7;
    const char* z6;
    const char* ergebnis;
  } const faelle[] = {
      {"G<t>C<n>85-20", "85-99", "0-20", "G<t>C<n>85-20|85/20"},
      {"G<t>C<n>85-20|alt/alt", "", "0-20", "G<t>C<n>85-20|?/20"},
      {"G<t>C<n>85-20", "90-99", "", "G<t>C<n>85-20|90"},
      {"", "85-99", "0-20", ""},
      {"|85/20", "85-99", "0-20", ""},
      // "0|" is no requirement: its bound is none.
      {"G<t>C<n>85-20", "0|85-99", "0|", "G<t>C<n>85-20|?"},
  };
  // Case 2 drops the old summary after '|' and shows '?' for an empty row 7. Case 5 has an empty
  // category and gives nothing. Case 6 hides both "0|" bounds, and the trailing '/' is cut.
  for (const Fall& f : faelle) EXPECT_EQ(KategorieZusammenfassung(f.z10, f.z7, f.z6), f.ergebnis) << f.z10;
  GridZellen geo(43, std::vector<std::string>(2));
  geo[10][0] = "GC";
  geo[7][0] = "85-99";
  geo[6][0] = "0-20";
  geo[10][1] = "";
  geo[7][1] = "85-99";
  AktualisiereKategorien(geo);
  // Column 0 gets its summary. Column 1 stays empty even though row 7 is filled, because its
  // category is empty.
  EXPECT_EQ(geo[10][0], "GC|85/20");
  EXPECT_EQ(geo[10][1], "");
}

TEST(AnforderungsgridTest, AnzeigeFormen) {
  // The code is found anywhere in the cell, including inside braces.
  EXPECT_EQ(AnforderungstypText("{||ARS_2016_06|ARS_2016_06}{}"), "Kat. gem. ARS 6 / 2016");
  EXPECT_EQ(AnforderungstypText("||HMVA|HMVA"), "HMVA");
  EXPECT_EQ(AnforderungstypText(""), "");
  EXPECT_EQ(TextlisteAnzeige("0/32\u00BFA{{CR}}B"), "0/32 - A B");
  // The double separator ends the curve list, so "[C]" after it never shows.
  EXPECT_EQ(KurvenlisteAnzeige("[a][A 0/32][x]\u00BF[b][B 0/32]\u00BF\u00BF[c][C]"), "A 0/32, B 0/32");
}

}  // namespace
}  // namespace kalmora
