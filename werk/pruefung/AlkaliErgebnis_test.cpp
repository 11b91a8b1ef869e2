/*
 * Checks the alkali result end to end. Modes map to their controls, and stored modes outside 0..3
 * read 1. Notes and actual values come back unchanged through BaueAlkaliWerte, BauePruefErgebnis
 * and LeseAlkaliErgebnis, keeping their escapes, trailing blanks and raw sheet data.
 */
#include "werk/pruefung/AlkaliErgebnis.h"

#include <gtest/gtest.h>

#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {

namespace {

TEST(Alkali, ModesEnableTheirControls) {
  EXPECT_FALSE(AlkaliSteuerung(0).istwert);
  EXPECT_TRUE(AlkaliSteuerung(1).istwert && AlkaliSteuerung(1).eingabe && AlkaliSteuerung(1).berechnung);
  EXPECT_TRUE(AlkaliSteuerung(2).eingabe && !AlkaliSteuerung(2).berechnung && !AlkaliSteuerung(2).istwert);
  EXPECT_TRUE(!AlkaliSteuerung(3).eingabe && AlkaliSteuerung(3).berechnung);
  EXPECT_EQ(LeseAlkaliErgebnis("").modus, 0);
  // Group 5 holds 7 here, outside 0..3, so the mode reads 1; the next case does the same with -2.
  EXPECT_EQ(LeseAlkaliErgebnis("[1][x|d|k|n|i][][][][7][][]").modus, 1);
  EXPECT_EQ(LeseAlkaliErgebnis("[1][x|d|k|n|i][][][][-2][][]").modus, 1);
  EXPECT_EQ(LeseAlkaliErgebnis("[1][x|d|k|n|i][][][][3][a][b]").modus, 3);
}

TEST(Alkali, DescriptionAndActualValueStoredSafelyAndReadBack) {
  CMaterialDaten material;
  // Two rules: ID 01 carries the petrography requirement and ID 02 the alkali-silica one; the list
  // is then set to petrography.
  material.LeseZeilen(std::vector<std::string>{"VORSCHRIFT_START", "ID=01", "PETROGRAPHIE=||NURERMITTELN|NURERMITTELN|",
                                               "VORSCHRIFT_STOPP", "VORSCHRIFT_START", "ID=02",
                                               "ALKALIKIESELSAEURE_REAKTIVITAET=gg|1|E I|E I||", "VORSCHRIFT_STOPP"});
  CSollListe_eineAnford petro;
  petro.FuelleVorschriften({{"01", "A", "", "", ""}, {"02", "B", "", "", ""}});
  petro.SetzeMaterial(&material);
  petro.SetzeAnforderung("PETROGRAPHIE", 65);
  const PruefKopf kopf{"0/2", "", "", ""};

  AlkaliEingabe e;
  e.anmerkungen = "Kalkstein [dicht]\nmit Quarz | wenig";
  e.modus = 0;
  const PruefErgebnis r = BauePruefErgebnis(kopf, BaueAlkaliWerte(e, true, petro));
  // Brackets and "|" typed in the notes become {{KLA}}, {{KLZ}} and {{STR}}, and the line break
  // becomes {{CR}}; the trailing "|" comes before the empty actual value, and "[0]" is the mode.
  EXPECT_EQ(r.ergebnis,
            "[1][0/2{{ERGAENZENDE_BEZ}}|||Kalkstein {{KLA}}dicht{{KLZ}}{{CR}}mit Quarz {{STR}} wenig|][][][{{SOLL}}|"
            "{{IST}}|{{ERFUELLT}}][0][][]");
  EXPECT_EQ(r.status, "0");
  EXPECT_EQ(LeseAlkaliErgebnis(r.ergebnis).anmerkungen, "Kalkstein [dicht]\nmit Quarz | wenig");
  // A typed line-break escape is text, not a line break; trailing blanks stay.
  e.anmerkungen = "a{{CR}}b \nc;@ ";
  EXPECT_EQ(LeseAlkaliErgebnis(BauePruefErgebnis(kopf, BaueAlkaliWerte(e, true, petro)).ergebnis).anmerkungen,
            e.anmerkungen);
  // An older record's line breaks and replaced characters read as they stand.
  EXPECT_EQ(LeseAlkaliErgebnis("[1][x|||Kalk (dicht){{CR}}; wenig|][]").anmerkungen, "Kalk (dicht)\n; wenig");

  // An empty description: not complete, nothing judged.
  const PruefErgebnis leer = BauePruefErgebnis(kopf, BaueAlkaliWerte(AlkaliEingabe{}, true, petro));
  // With petrography the empty notes decide completeness, so the record starts "[0]" with status
  // "9", whereas the filled notes above gave "[1]" and "0".
  EXPECT_EQ(leer.ergebnis.substr(0, 3), "[0]");
  EXPECT_EQ(leer.status, "9");

  AlkaliEingabe alkali;
  alkali.istwert = "  E I  ";
  alkali.modus = 3;
  alkali.eingabeRohdaten = "ein";
  alkali.berechnungRohdaten = "rech";
  const PruefWerte w = BaueAlkaliWerte(alkali, false, petro);
  EXPECT_TRUE(w.komplett);
  // Without petrography only the actual value counts; the empty notes leave the value part
  // starting with "|", and the blanks around "E I" are trimmed.
  EXPECT_EQ(w.wertteil, "|E I");
  EXPECT_EQ(w.suffix, "[3][ein][rech]");
  const AlkaliEingabe zurueck = LeseAlkaliErgebnis(BauePruefErgebnis(kopf, w).ergebnis);
  EXPECT_EQ(zurueck.istwert, "E I");
  EXPECT_EQ(zurueck.eingabeRohdaten, "ein");
  EXPECT_EQ(zurueck.berechnungRohdaten, "rech");
}

}  // namespace

}  // namespace kalmora
