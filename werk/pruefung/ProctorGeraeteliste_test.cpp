/*
 * Tests the cylinder list with GoogleTest: parsing and writing bracketed records, a file round
 * trip built from the three form presets, a table of single changes applied to a text, and file
 * changes under failing writers, a folder at the path, a cut file, write protection and two
 * processes at once. Later tests cover cleaning typed values, keeping records on one line, the
 * editor's formatting and presets, and the checks that block saving a cylinder. Each file test
 * uses its own TestTempDir and creates the "#daten" folder first.
 */
#include "werk/pruefung/ProctorGeraeteliste.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "common/TextFile.h"
#include "testing/FailingWriter.h"
#include "testing/FeindlicheWerte.h"
#include "testing/TestTempDir.h"
#include "testing/ZweiProzesse.h"

namespace kalmora {

TEST(ProctorGeraeteliste, ReadsBracketLinesOnly) {
  // Only "[999|Zyl 1|...]" and "[999|B]rest" hold records: one line lacks a leading bracket, "[]"
  // is empty and "[offen" never closes.
  const std::string text = "\n[999|Zyl 1|100.0||||||||4000||||0]\nkeine Klammer [999|x]\n[]\n[offen\n[999|B]rest\n\n";
  const std::vector<std::string> saetze = LeseGeraeteliste(text);
  ASSERT_EQ(saetze.size(), 2u);
  EXPECT_EQ(saetze[0], "999|Zyl 1|100.0||||||||4000||||0");
  EXPECT_EQ(saetze[1], "999|B");
  EXPECT_EQ(SchreibeGeraeteliste(saetze), "\n[999|Zyl 1|100.0||||||||4000||||0]\n[999|B]\n\n");
  // An empty list is still written as its opening and closing line breaks.
  EXPECT_EQ(SchreibeGeraeteliste({}), "\n\n");
}

TEST(ProctorGeraeteliste, FileRoundTripWithThePresets) {
  TestTempDir dir;
  const auto datei = GeraetelistePfad(dir.path());
  std::filesystem::create_directories(datei.parent_path());
  EXPECT_EQ(datei.filename(), "gd_proctor.db");
  // Missing file: an empty list, no error.
  GeraetelisteLesen gelesen = LadeGeraeteliste(datei);
  EXPECT_TRUE(gelesen.ok);
  EXPECT_TRUE(gelesen.saetze.empty());

  std::vector<std::string> saetze;
  const char* erwartet[] = {"999|A-Zyl|100.0|120.0|300.0|2500|3|25|20.0||4000||||0",
                            "999|B-Zyl|150.0|125.0|450.0|4500|3|22|31.5||6000||||1",
                            "999|C-Zyl|250.0|200.0|600.0|15000|3|22|63.0||9000||||2"};
  const char* namen[] = {"A-Zyl", "B-Zyl", "C-Zyl"};
  const char* massen[] = {"4000", "6000", "9000"};
  // For each form, name and mass are typed, the preset fills values 1 to 7 and formatting pads
  // them: form A's "100" becomes "100.0" while rammer mass "2500" keeps no decimals.
  for (int form = 0; form < 3; ++form) {
    ZylinderWerte w;
    w[0] = namen[form];
    w[9] = massen[form];
    SetzeFormVorgabe(w, form);
    FormatiereZylinderWerte(w);
    saetze.push_back(BaueZylinderSatz(w, form));
    EXPECT_EQ(saetze.back(), erwartet[form]);
    // 'A' + form maps 0, 1, 2 to the letters FormBuchstabe reads back from field 14.
    EXPECT_EQ(FormBuchstabe(saetze.back()), std::string(1, static_cast<char>('A' + form)));
  }
  ASSERT_TRUE(SpeichereGeraeteliste(datei, saetze));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  // The text is built with "\n", yet the stored bytes begin "\r\n[", so the file holds CR LF line
  // ends that LadeGeraeteliste still reads.
  EXPECT_EQ(bytes.substr(0, 3), "\r\n[");
  // The "~" copy remains after a successful save.
  EXPECT_TRUE(std::filesystem::exists(datei.string() + "~"));
  gelesen = LadeGeraeteliste(datei);
  EXPECT_EQ(gelesen.saetze, saetze);

  // A failing write leaves the file as it was and says so.
  FailingWriter kaputt(5);
  // An empty list saved through a failing writer reports failure, and the three records are still
  // read back afterwards.
  EXPECT_FALSE(SpeichereGeraeteliste(datei, {}, &kaputt));
  EXPECT_EQ(LadeGeraeteliste(datei).saetze, saetze);
}

// A change names its record by text and copy, so it applies to the file as it is when made.
TEST(ProctorGeraeteliste, ChangesApplyToTheFileAsItIsNow) {
  using Art = GeraetelisteAenderung::Art;
  // Each case holds a label, the file text, the change, the expected new text and the expected
  // zeile.
  struct Fall {
    const char* name;
    const char* datei;
    GeraetelisteAenderung aenderung;
    const char* erwartet;
    int zeile;
  } faelle[] = {
      {"insert above the record", "\n[a]\n[b]\n\n", {Art::Einfuegen, "b", 0, "n"}, "\n[a]\n[n]\n[b]\n\n", 1},
      {"insert at the end", "\n[a]\n\n", {Art::Einfuegen, "", 0, "n"}, "\n[a]\n[n]\n\n", 1},
      {"insert into an empty file", "", {Art::Einfuegen, "", 0, "n"}, "\n[n]\n\n", 0},
      {"insert above a record gone meanwhile: at the end",
       "\n[a]\n\n",
       {Art::Einfuegen, "x", 0, "n"},
       "\n[a]\n[n]\n\n",
       1},
      {"replace", "\n[a]\n[b]\n\n", {Art::Ersetzen, "a", 0, "n"}, "\n[n]\n[b]\n\n", 0},
      {"replace the second of two equal records",
       "\n[a]\n[b]\n[a]\n\n",
       {Art::Ersetzen, "a", 1, "n"},
       "\n[a]\n[b]\n[n]\n\n",
       2},
      {"replace a record gone meanwhile: the edit is kept at the end",
       "\n[b]\n\n",
       {Art::Ersetzen, "a", 0, "n"},
       "\n[b]\n[n]\n\n",
       1},
      {"delete", "\n[a]\n[b]\n\n", {Art::Loeschen, "b", 0, ""}, "\n[a]\n\n", 1},
      {"delete a record gone meanwhile: nothing changes",
       "\n[a]\nnotiz\n",
       {Art::Loeschen, "b", 0, ""},
       "\n[a]\nnotiz\n",
       -1},
      {"lines that are no record stay as they were",
       "\n; Zylinder\n[a]rest\n[offen\n\n[b]\n",
       {Art::Ersetzen, "b", 0, "n"},
       "\n; Zylinder\n[a]rest\n[offen\n[n]\n\n",
       1},
  };
  for (const Fall& f : faelle) {
    std::string neu;
    const GeraetelisteErgebnis r = AendereGeraetelisteText(f.datei, f.aenderung, neu);
    EXPECT_EQ(neu, f.erwartet) << f.name;
    // The second of two equal "a" records is reported at 2, a record appended after one other at
    // 1, and a delete of a gone record at -1 with the text untouched, even without its closing
    // blank line.
    EXPECT_EQ(r.zeile, f.zeile) << f.name;
    // saetze must equal what the new text yields when read as a whole list.
    EXPECT_EQ(r.saetze, LeseGeraeteliste(neu)) << f.name;
  }
}

// The first change creates the list with its content or not at all: a full disk at the copy or at
// the list itself leaves no list behind, and the next change creates it whole.
TEST(ProctorGeraeteliste, AFailedFirstChangeLeavesNoList) {
  TestTempDir dir;
  const auto datei = GeraetelistePfad(dir.path());
  std::filesystem::create_directories(datei.parent_path());
  GeraetelisteAenderung neu;
  neu.satz = "999|Zylinder A";
  FailingWriter voll(4);
  FailingWriter ohneKopie(0, 1);
  FailingWriter ohneListe(0, 2);
  // One failing writer for each case named above; every one must leave no list behind.
  for (FailingWriter* w : {&voll, &ohneKopie, &ohneListe}) {
    EXPECT_FALSE(AendereGeraeteliste(datei, neu, w).datei);
    // symlink_status checks the path itself, so not even a dangling link may remain.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(datei)));
  }
  // With the default writer the same change then creates the list holding just the new record.
  ASSERT_TRUE(AendereGeraeteliste(datei, neu).datei);
  EXPECT_EQ(LadeGeraeteliste(datei).saetze, std::vector<std::string>{"999|Zylinder A"});
}

TEST(ProctorGeraeteliste, AFileThatCannotBeReadIsLeftAlone) {
  TestTempDir dir;
  const auto datei = GeraetelistePfad(dir.path());
  std::filesystem::create_directories(datei);  // a folder where the file should be
  GeraetelisteAenderung neu;
  neu.satz = "999|x";
  // Reading a folder fails without being a cut, so the general message is returned and the folder
  // stays.
  const GeraetelisteErgebnis r = AendereGeraeteliste(datei, neu);
  EXPECT_FALSE(r.datei);
  EXPECT_FALSE(r.datei.error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(datei));
}

// A list cut in a line is not taken and not changed: the record there and those after it would be
// lost. With the list or its "~" copy write-protected, a change leaves both as they are.
TEST(ProctorGeraeteliste, ACutOrWriteProtectedListIsLeftAlone) {
  TestTempDir dir;
  const auto datei = GeraetelistePfad(dir.path());
  std::filesystem::create_directories(datei.parent_path());
  const std::filesystem::path kopie = datei.string() + "~";
  GeraetelisteAenderung neu;
  neu.satz = "999|x";
  // The text stops inside a record, with no line end after it.
  const std::string geschnitten = "\r\n[999|Zylinder A|100.0]\r\n[999|Zylin";
  ASSERT_TRUE(WriteFileAtomic(datei, geschnitten));
  EXPECT_FALSE(LadeGeraeteliste(datei).ok);
  const GeraetelisteErgebnis r = AendereGeraeteliste(datei, neu);
  EXPECT_FALSE(r.datei);
  // Both loading and changing refuse it, and the change reports the cut-off wording.
  EXPECT_NE(r.datei.error.find("ist unvollständig"), std::string::npos) << r.datei.error;
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  EXPECT_EQ(bytes, geschnitten);
  // No "~" copy appears, since the read fails before anything is written.
  EXPECT_FALSE(std::filesystem::exists(kopie));

  // Each pass protects one of the two files; both the locked change and the whole save must fail
  // and leave the list and the "alt" copy byte for byte as they were, then the mode is restored
  // for the next pass.
  for (const std::filesystem::path& geschuetzt : {kopie, datei}) {
    ASSERT_TRUE(WriteFileAtomic(datei, "\r\n[999|a]\r\n\r\n"));
    ASSERT_TRUE(WriteFileAtomic(kopie, "alt\r\n"));
    ASSERT_EQ(::chmod(geschuetzt.c_str(), 0444), 0);
    EXPECT_FALSE(AendereGeraeteliste(datei, neu).datei) << geschuetzt;
    EXPECT_FALSE(SpeichereGeraeteliste(datei, {"999|b"})) << geschuetzt;
    ASSERT_TRUE(ReadFileBytes(datei, bytes));
    EXPECT_EQ(bytes, "\r\n[999|a]\r\n\r\n") << geschuetzt;
    ASSERT_TRUE(ReadFileBytes(kopie, bytes));
    EXPECT_EQ(bytes, "alt\r\n") << geschuetzt;
    ASSERT_EQ(::chmod(geschuetzt.c_str(), 0644), 0);
  }
}

// Two workbooks change the shared list at the same time, starting before the file exists: each
// adds 40 cylinders, changes 5 of its own and deletes 5; every change of both is in the file.
TEST(ProctorGeraeteliste, TwoProcessesChangingAtOnceLoseNothing) {
  TestTempDir dir;
  const auto datei = GeraetelistePfad(dir.path());
  std::filesystem::create_directories(datei.parent_path());
  constexpr int kNeu = 40;
  ASSERT_TRUE(testdaten::ZweiProzesseZugleich(
      [](int) { return true; },
      [&](int p) {
        // A per-process prefix keeps both processes' records distinct, so a change by text and
        // copy 0 always hits the process's own record.
        const std::string vorne = "999|P" + std::to_string(p) + "-";
        for (int i = 0; i < kNeu; ++i) {
          GeraetelisteAenderung neu;
          neu.satz = vorne + std::to_string(i);
          // Any failed change fails the whole process.
          if (!AendereGeraeteliste(datei, neu).datei) return false;
          // i % 8 == 3 hits i = 3, 11, 19, 27 and 35; i % 8 == 5 hits 5, 13, 21, 29 and 37.
          if (i % 8 == 3) {  // 5 of 40 changed
            GeraetelisteAenderung aendern{GeraetelisteAenderung::Art::Ersetzen, neu.satz, 0, neu.satz + "x"};
            if (!AendereGeraeteliste(datei, aendern).datei) return false;
          } else if (i % 8 == 5) {  // 5 of 40 deleted
            GeraetelisteAenderung loeschen{GeraetelisteAenderung::Art::Loeschen, neu.satz, 0, ""};
            if (!AendereGeraeteliste(datei, loeschen).datei) return false;
          }
        }
        return true;
      }));
  // Each process leaves 35 records, 30 as added and 5 with "x" appended, 70 in all.
  std::vector<std::string> erwartet;
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < kNeu; ++i) {
      const std::string satz = "999|P" + std::to_string(p) + "-" + std::to_string(i);
      if (i % 8 == 3) erwartet.push_back(satz + "x");
      if (i % 8 != 3 && i % 8 != 5) erwartet.push_back(satz);
    }
  }
  std::vector<std::string> saetze = LadeGeraeteliste(datei).saetze;
  // Sorting both sides ignores the order in which the two processes' changes interleaved.
  std::sort(saetze.begin(), saetze.end());
  std::sort(erwartet.begin(), erwartet.end());
  EXPECT_EQ(saetze, erwartet);
}

TEST(ProctorGeraeteliste, CleansTypedValues) {
  struct Fall {
    const char *typed, *gespeichert;
  } faelle[] = {
      {"a|b", "a;b"}, {"[x]", "(x)"}, {"m@i@l", "mil"}, {"  frei  ", "frei"}, {"", ""}, {"Zyl\r\n1\n2\r3", "Zyl 1 2 3"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(ReinigeGeraetewert(f.typed), f.gespeichert);
  ZylinderWerte w;
  w[0] = "Zyl|[1]";
  // Only the name is set: it is cleaned, nine empty values and "|||" follow, and the out-of-range
  // form -1 is written as given and read back as "C".
  EXPECT_EQ(BaueZylinderSatz(w, -1), "999|Zyl;(1)|||||||||||||-1");
  EXPECT_EQ(FormBuchstabe("999|Zyl;(1)|||||||||||||-1"), "C");
}

// Whatever a device record holds, it is written as one bracketed line.
TEST(ProctorGeraeteliste, EveryRecordStaysOnItsLine) {
  for (const FeindlicherWert& w : FeindlicheWerte()) {
    // Values without line breaks are skipped here.
    if (w.getippt.find_first_of("\r\n") == std::string::npos) continue;  // "]" and "|" are cleaned when typed
    const std::string text = SchreibeGeraeteliste({"999|" + w.getippt + "|100.0"});
    // No carriage return may remain in the written text, and reading it back gives the stored form
    // inside one record.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(LeseGeraeteliste(text), std::vector<std::string>{"999|" + w.gespeichert + "|100.0"}) << text;
  }
}

TEST(ProctorGeraeteliste, EditorValuesAndPresets) {
  // Record fields 1 to 10 fill values 0 to 9; d1 is typed with a decimal comma.
  ZylinderWerte w = ZylinderWerteAusSatz("999|name|100,5|120|300|2500|12|25|20|5|4000||||0");
  EXPECT_EQ(w[0], "name");
  FormatiereZylinderWerte(w);
  // Formatting turns the comma into a point, keeps layers "12" without decimals and pads the
  // oversize share "5" to "5.0".
  EXPECT_EQ(w[1], "100.5");
  EXPECT_EQ(w[5], "12");
  EXPECT_EQ(w[8], "5.0");
  // Sizes measured finer than shown are kept as typed, never cut: the worksheet computes with them.
  ZylinderWerte fein = ZylinderWerteAusSatz("999|fein|100,05|120.25|300|2500.4|3|25|22.4|5|4000.6||||0");
  FormatiereZylinderWerte(fein);
  EXPECT_EQ(fein[1], "100.05");
  EXPECT_EQ(fein[2], "120.25");
  EXPECT_EQ(fein[4], "2500.4");
  EXPECT_EQ(fein[9], "4000.6");
  ZylinderWerte leer;
  // From empty values, preset A plus formatting gives exactly a, with name, oversize share and
  // mass left empty.
  SetzeFormVorgabe(leer, 0);
  FormatiereZylinderWerte(leer);
  const ZylinderWerte a = {"", "100.0", "120.0", "300.0", "2500", "3", "25", "20.0", "", ""};
  EXPECT_EQ(leer, a);
  // Form index 7 is out of range and changes nothing.
  SetzeFormVorgabe(leer, 7);
  EXPECT_EQ(leer, a);
}

// Every number but the largest share of oversize is a size the worksheet needs; letters stay as
// typed, never 0.
TEST(ProctorGeraeteliste, WhatKeepsACylinderFromBeingSaved) {
  using M = ZylinderMangel;
  // The sizes "0.0" are numbers but not above zero, T7 to T11 are letters, and the cylinder mass
  // is "0".
  ZylinderWerte w = ZylinderWerteAusSatz("999|T1|0.0|0.0|0.0|T7|T8|T9|T10|T11|0||||0");
  FormatiereZylinderWerte(w);
  EXPECT_EQ(w[4], "T7");
  EXPECT_EQ(w[8], "T11");
  // Errors come in index order; the oversize share at 8 is optional, yet "T11" is still not a
  // number.
  const auto fehler = PruefeZylinderWerte(w);
  std::vector<std::pair<std::size_t, M>> gefunden;
  for (const ZylinderFehler& f : fehler) gefunden.emplace_back(f.wert, f.mangel);
  const std::vector<std::pair<std::size_t, M>> erwartet = {
      {1, M::NichtUeberNull}, {2, M::NichtUeberNull}, {3, M::NichtUeberNull}, {4, M::KeineZahl},     {5, M::KeineZahl},
      {6, M::KeineZahl},      {7, M::KeineZahl},      {8, M::KeineZahl},      {9, M::NichtUeberNull}};
  EXPECT_EQ(gefunden, erwartet);

  ZylinderWerte gut = ZylinderWerteAusSatz("999||100.0|120.0|300.0|2500|3|25|20.0||4000||||0");
  // A record with no name and no oversize share passes.
  EXPECT_TRUE(PruefeZylinderWerte(gut).empty()) << "no name and no share of oversize are fine";
  gut[8] = "0";
  EXPECT_TRUE(PruefeZylinderWerte(gut).empty());
  gut[9] = " ";
  // A blank mass counts as empty and a negative d1 is not above zero; d1 at 2 is reported before
  // the mass at 9.
  gut[2] = "-120";
  ASSERT_EQ(PruefeZylinderWerte(gut).size(), 2u);
  EXPECT_EQ(PruefeZylinderWerte(gut)[0].mangel, M::NichtUeberNull);
  EXPECT_EQ(PruefeZylinderWerte(gut)[1].wert, 9u);
  EXPECT_EQ(PruefeZylinderWerte(gut)[1].mangel, M::Leer);
}

}  // namespace kalmora
