/*
 * Tests the master-data conversions on literal record maps, and the write path of
 * AendereUndSpeichereWerk on a temporary file. Feld looks up one field of BaueStammdatenAnzeige by
 * its label. The cases cover missing and odd boolean values, the address and client lines, and
 * round trips of the plant address and recycling fields. The last test writes one change normally
 * and then a second through a FailingWriter.
 */
#include "werk/stammdaten/Stammdaten.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"
#include "werk/basis/WerkDaten.h"
#include "werk/stammdaten/WerkSpeichern.h"

namespace kalmora {

namespace {

// Fails the test when no field carries the label, so a renamed label shows up as a failure and not
// as an empty text.
std::string Feld(const kalmora::KeyValueMap& werte, const std::string& beschriftung) {
  for (const StammdatenFeld& f : BaueStammdatenAnzeige(werte))
    if (f.beschriftung == beschriftung) return f.text;
  ADD_FAILURE() << "no field " << beschriftung;
  return {};
}

const char* const kTp = "Prüfberichte ohne Nennung der TP Gestein-Vorschrift drucken:";

TEST(Stammdaten, PageShowsTheRecord) {
  struct Fall {
    kalmora::KeyValueMap werte;
    const char* beschriftung;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {{{"NAME", "Hohenfels"}}, "Name des Werks:", "Hohenfels"},
      {{}, kTp, "Ja"},  // missing key
      {{{"BOOL_NOTPGESTEIN", "0"}}, kTp, "Nein"},
      {{{"BOOL_NOTPGESTEIN", "1"}}, kTp, "Ja"},
      {{{"BOOL_NOTPGESTEIN", "x"}}, kTp, "Ja"},
      {{}, "RC-Werk:", "Nein"},
      {{{"BOOL_RCWERK", "1"}}, "RC-Werk:", "Ja"},
      {{{"UMWELTVERTRAEGLICHKEIT_NACH", "LAGA{{CR}}TR Boden"}}, "Umweltverträglichkeit nach:", "LAGA\nTR Boden"},
      {{{"WERKSADRESSE", "Hartstein GmbH||Am Bruch 4|35789|Hohenfels|"}},
       "Werksanschrift:",
       "Hartstein GmbH, Am Bruch 4, 35789 Hohenfels"},
      {{{"WERKSADRESSE", "A|B|C|1|O|"}}, "Werksanschrift:", "A, B, C, 1 O"},
      {{{"WERKSADRESSE", "A||||O|"}}, "Werksanschrift:", "A, O"},
      {{{"WERKSADRESSE", "||||"}}, "Werksanschrift:", ""},
      {{}, "Auftraggeber:", ""},
      {{{"AUFTRAGGEBERADRESSE", "2|Tiefbau{{CR}}Wetzlar|Postfach|35573|Wetzlar|x"}},
       "Auftraggeber:",
       "Nr.: 2, Tiefbau, Wetzlar, 35573 Wetzlar"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Feld(f.werte, f.beschriftung), f.erwartet) << f.beschriftung;
  // An empty map still gives all sixteen fields.
  EXPECT_EQ(BaueStammdatenAnzeige({}).size(), 16u);
}

TEST(Stammdaten, PlantAddressCodec) {
  EXPECT_EQ(BaueWerksadresse({"Hart|stein", "", "Am Bruch\n4", "35789", "Hohenfels"}),
            "Hart;stein||Am Bruch 4|35789|Hohenfels|");
  const Werksadresse f = LeseWerksadresse("A|B|C");
  EXPECT_EQ(f[2], "C");
  EXPECT_EQ(f[4], "");
  // A value ending each field in "|" comes back unchanged after reading and building.
  EXPECT_EQ(BaueWerksadresse(LeseWerksadresse("A|B|C|D|E|")), "A|B|C|D|E|");
}

TEST(Stammdaten, ChangeDialogKeys) {
  kalmora::KeyValueMap werte = {{"NAME", "Alt"}, {"UMWELTVERTRAEGLICHKEIT_NACH", "LAGA"}, {"BOOL_RCWERK", "1"}};
  AenderAngaben a = LeseAenderAngaben(werte);
  EXPECT_TRUE(a.rcWerk);
  EXPECT_TRUE(a.ohneTpGestein) << "missing BOOL_NOTPGESTEIN ticks the box";
  EXPECT_EQ(a.umweltvertraeglichkeit, "LAGA");

  // A name with a line break must be stored as one line, the break turned into a blank.
  a.name = "Neu\nName";
  SchreibeAenderAngaben(a, werte);
  EXPECT_EQ(werte["NAME"], "Neu Name");
  EXPECT_EQ(werte["BOOL_NOTPGESTEIN"], "1");
  EXPECT_EQ(werte["UMWELTVERTRAEGLICHKEIT_NACH"], "LAGA");

  // Clearing the plant flag empties the environmental key, even though the dialog's text still
  // holds "LAGA".
  a.rcWerk = false;
  a.ohneTpGestein = false;
  SchreibeAenderAngaben(a, werte);
  EXPECT_EQ(werte["BOOL_RCWERK"], "0");
  EXPECT_EQ(werte["BOOL_NOTPGESTEIN"], "0");
  EXPECT_EQ(werte["UMWELTVERTRAEGLICHKEIT_NACH"], "") << "leaves the file at the next write";
}

TEST(Stammdaten, TextsWithSeveralLines) {
  EXPECT_EQ(MehrzeiligZumBearbeiten("a{{CR}}b"), "a\nb");
  EXPECT_EQ(MehrzeiligZumSpeichern("a\r\nb\n\n  \n"), "a{{CR}}b");
  EXPECT_EQ(MehrzeiligZumSpeichern(MehrzeiligZumBearbeiten("a{{CR}}{{CR}}b")), "a{{CR}}{{CR}}b");
  EXPECT_EQ(TextSchluessel(0), "TEXT1");
  EXPECT_EQ(TextSchluessel(8), "TEXT9");
  EXPECT_STREQ(kTexteTitel[8], "9. Umweltangaben");
}

TEST(Stammdaten, RecyclingPlantHasSeventeenFields) {
  // Only six fields are given, so the rest read as empty; building writes all 17, which leaves 11
  // trailing separators.
  const RCAnlage kurz = LeseRCAnlage("Ort|01.02.2024|Fab|Art|Betr|Zeile1{{CR}}Zeile2");
  EXPECT_EQ(kurz[5], "Zeile1\nZeile2");
  EXPECT_EQ(kurz[16], "");
  EXPECT_EQ(BaueRCAnlage(kurz), "Ort|01.02.2024|Fab|Art|Betr|Zeile1{{CR}}Zeile2|||||||||||");

  // Fields 5, 11 and 16 get trailing breaks or blanks to check the trimming, and field 0 gets a
  // break to check that it becomes a blank.
  RCAnlage f;
  for (int i = 0; i < kRCAnlageFelder; ++i) f[i] = "f" + std::to_string(i);
  f[5] = "a\nb\n\n";
  f[11] = "c  \n";
  f[16] = "d\ne";
  f[13] = "vielleicht";
  f[0] = "Ort\nMitte";
  const std::string wert = BaueRCAnlage(f);
  EXPECT_EQ(wert, "Ort Mitte|f1|f2|f3|f4|a{{CR}}b|f6|f7|f8|f9|f10|c|f12|vielleicht|f14|f15|d{{CR}}e");
  // Reading the built value and building it again gives the same text.
  EXPECT_EQ(BaueRCAnlage(LeseRCAnlage(wert)), wert);

  // A "|" typed into a field stays and shifts the fields when read again.
  f = {};
  f[0] = "A|B";
  const RCAnlage verschoben = LeseRCAnlage(BaueRCAnlage(f));
  EXPECT_EQ(verschoben[0], "A");
  EXPECT_EQ(verschoben[1], "B");
}

// Writes one change, then a second one through a writer expected to fail. The test checks that the
// failure names the file and reaches the callback once, that the earlier file bytes remain, and
// that the change stays in memory.
TEST(WerkSpeichern, WritesTheChangeAndReportsAFailedWrite) {
  kalmora::TestTempDir dir;
  const auto pfad = dir / "#1.werk";
  ASSERT_TRUE(kalmora::WriteTextFile(pfad, "ID=1\nNAME=Alt\n"));
  CWerkDaten werk;
  ASSERT_TRUE(werk.LeseDatei(pfad));

  int gemeldet = 0;
  auto melde = [&gemeldet](const kalmora::FileResult&) { ++gemeldet; };
  // With nullptr as the writer, the change reaches the file, with CRLF line ends and two trailing
  // empty lines, and the callback is not called.
  EXPECT_TRUE(AendereUndSpeichereWerk(
      werk, [](CWerkDaten& w) { w.SetzeWert("NAME", "Neu"); }, nullptr, melde));
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(pfad, bytes));
  EXPECT_EQ(bytes, "ID=1\r\nNAME=Neu\r\n\r\n\r\n");
  EXPECT_EQ(gemeldet, 0);

  kalmora::FailingWriter voll(5);
  const kalmora::FileResult r = AendereUndSpeichereWerk(
      werk, [](CWerkDaten& w) { w.SetzeWert("NAME", "Noch neuer"); }, &voll, melde);
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("#1.werk"), std::string::npos) << r.error;
  EXPECT_EQ(gemeldet, 1);
  ASSERT_TRUE(kalmora::ReadFileBytes(pfad, bytes));
  EXPECT_EQ(bytes, "ID=1\r\nNAME=Neu\r\n\r\n\r\n") << "the old file stays whole";
  EXPECT_EQ(werk.HoleWert("NAME"), "Noch neuer") << "the change stays in memory for the next write";
}

}  // namespace

}  // namespace kalmora
