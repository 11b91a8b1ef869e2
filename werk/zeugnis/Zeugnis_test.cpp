/*
 * Tests the report record: reading a key=value report file for one plant, saving it back, building
 * report numbers, regulation summaries and address text, and rejecting bad characters in a number.
 * Each test works in its own temporary directory. Reading and saving are checked as a round trip:
 * raw bytes are written, read with LeseZeugnisDatei, saved with Speichere and then compared as raw
 * bytes again. The number helpers work on a record made by NeuesZeugnis or on plain strings and
 * touch no file.
 */
#include "werk/zeugnis/Zeugnis.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "testing/FailingWriter.h"
#include "testing/FeindlicheWerte.h"
#include "testing/TestTempDir.h"

namespace kalmora {

namespace fs = std::filesystem;

TEST(Zeugnis, DateiInBeideRichtungenWieImOriginal) {
  TestTempDir dir;
  const fs::path pfad = dir / "#250101120000.zeugn";
  // Windows-1252, CR LF, an empty value kept when read, comment and lines without "=" skipped.
  const std::string bytes =
      "; Kommentar\r\nNR=5/12-#/25\r\nWERK_ID=w1\r\nDB_PROBENAHMEORT=Halde S\xFC"
      "d   \r\nLEER=\r\nohne Gleich\r\n"
      "V_001_DB_BEMERKUNG=a{{CR}}b\r\n\r\n\r\n";
  ASSERT_TRUE(WriteFileAtomic(pfad, bytes));
  ZeugnisLesen status{};
  auto z = LeseZeugnisDatei(pfad, "w1", &status);
  ASSERT_TRUE(z);
  EXPECT_EQ(status, ZeugnisLesen::Gelesen);
  EXPECT_EQ(z->pfad, pfad);
  EXPECT_EQ(z->Wert("DB_PROBENAHMEORT"), "Halde Süd   ");  // blanks are typed text
  EXPECT_EQ(z->keys.count("LEER"), 1u);
  EXPECT_EQ(z->keys.count("ohne Gleich"), 0u);

  // The expected bytes show how saving works: keys come out sorted with CR LF, the key LEER with
  // its empty value is left out, the {{CR}} marker stays as plain text, and two empty lines end
  // the file.
  ASSERT_TRUE(z->Speichere());
  std::string geschrieben;
  ASSERT_TRUE(ReadFileBytes(pfad, geschrieben));
  EXPECT_EQ(geschrieben,
            "DB_PROBENAHMEORT=Halde S\xFC"
            "d   \r\nNR=5/12-#/25\r\nV_001_DB_BEMERKUNG=a{{CR}}b\r\nWERK_ID=w1\r\n\r\n\r\n");
}

// A pasted line break in a typed report value never adds a key, not even a second WERK_ID.
TEST(Zeugnis, GetippteWerteBleibenInIhrerZeile) {
  TestTempDir dir;
  // Each hostile value is saved and read back, and gespeichert is the form it takes after the
  // round trip, which need not equal what was typed.
  for (const FeindlicherWert& w : FeindlicheWerte()) {
    ZEUGN_ITEM z;
    z.pfad = dir / "#250101120000.zeugn";
    z.SetzeWert("WERK_ID", "w1");
    z.SetzeWert("DB_PROBENAHMEORT", w.getippt);
    z.SetzeWert("NR", "5/" + w.getippt);
    ASSERT_TRUE(z.Speichere());
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(z.pfad, bytes));
    EXPECT_TRUE(NurCrLfZeilenenden(bytes)) << w.getippt;
    // Exactly one WERK_ID line shows that no line break inside a value became a line of its own.
    EXPECT_EQ(ZeilenMit(bytes, "WERK_ID="), 1) << bytes;
    auto wieder = LeseZeugnisDatei(z.pfad, "w1");
    ASSERT_TRUE(wieder);
    EXPECT_EQ(wieder->Wert("DB_PROBENAHMEORT"), w.gespeichert);
    EXPECT_EQ(wieder->Wert("NR"), "5/" + w.gespeichert);
    EXPECT_EQ(wieder->keys.count("ID"), 0u);
  }
}

TEST(Zeugnis, NurDieBerichteDesWerks) {
  struct Fall {
    const char* text;
    const char* werkId;
    bool angenommen;
  };
  const Fall faelle[] = {
      {"NR=1\nWERK_ID=w1\n", "w1", true},
      {"NR=1\nWERK_ID=\n", "w1", false},  // empty id while the plant has one
      {"NR=1\n", "w1", false},            // no WERK_ID line at all
      {"WERK_ID=w2\nNR=1\n", "w1", false},
      {"WERK_ID=w1\nWERK_ID=w2\n", "w1", false},  // reading stops at the foreign id
  };
  // A text is accepted only when its WERK_ID matches the plant's id; an empty id, a missing id, a
  // foreign id and a second, differing id all give null.
  for (const Fall& f : faelle) EXPECT_EQ(LeseZeugnisText(f.text, f.werkId) != nullptr, f.angenommen) << f.text;

  TestTempDir dir;
  ZeugnisLesen status{};
  // A missing file gives null with status NichtLesbar, not an empty record.
  EXPECT_FALSE(LeseZeugnisDatei(dir / "fehlt.zeugn", "w1", &status));
  EXPECT_EQ(status, ZeugnisLesen::NichtLesbar);
}

TEST(Zeugnis, FehlgeschlagenesSchreibenLaesstDieDateiUndMeldetDeutsch) {
  TestTempDir dir;
  ZEUGN_ITEM z = NeuesZeugnis("1/2-#/25", "w1", "[001=TL]", "20250101");
  z.pfad = dir / "#250101120000.zeugn";
  ASSERT_TRUE(z.Speichere());
  std::string vorher;
  ASSERT_TRUE(ReadFileBytes(z.pfad, vorher));
  // After this large value, saving goes through a FailingWriter that makes the save fail; the file
  // must still hold the earlier bytes, and the result carries a message.
  z.SetzeWert("DB_TEILNEHMER", std::string(5000, 'x'));
  FailingWriter schreiber(100);
  const FileResult r = z.Speichere(&schreiber);
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  std::string nachher;
  ASSERT_TRUE(ReadFileBytes(z.pfad, nachher));
  EXPECT_EQ(nachher, vorher);

  ZEUGN_ITEM ohnePfad;
  EXPECT_TRUE(ohnePfad.Speichere());  // nothing to write while the record is being built
}

TEST(Zeugnis, NummerUndArtJeVorschrift) {
  ZEUGN_ITEM z = NeuesZeugnis("4711/23-#/25", "w1", "[001=TL][002=SoB]", "20250301");
  // NeuesZeugnis sets TYP to 1 and stores the given date as ZEITPUNKT_ANGELEGT.
  EXPECT_EQ(z.Wert("TYP"), "1");
  EXPECT_EQ(z.Wert("ZEITPUNKT_ANGELEGT"), "20250301");
  // The "-#/" in NR becomes "-" plus the regulation's short name from the report's list, so 001
  // gives TL; a regulation not in the list uses its number without leading zeros, so 007 gives 7.
  EXPECT_EQ(BildeZeugnisNummer(z, "001"), "4711/23-TL/25");
  EXPECT_EQ(BildeZeugnisNummer(z, "007"), "4711/23-7/25");  // not in the report's own list
  // Every placeholder is replaced, not only the first, and a number without one comes back
  // unchanged.
  z.SetzeWert("NR", "4711/23-#/25 -#/");
  EXPECT_EQ(BildeZeugnisNummer(z, "002"), "4711/23-SoB/25 -SoB/");
  z.SetzeWert("NR", "ohne Platzhalter");
  EXPECT_EQ(BildeZeugnisNummer(z, "001"), "ohne Platzhalter");

  EXPECT_EQ(HoleZeugnisOderBefund(z, "001"), "");
  z.SetzeWert("V_001_ZEUGNISODERBEFUND", "2");
  z.SetzeWert("V_002_ZEUGNISODERBEFUND", "0");
  EXPECT_EQ(HoleZeugnisOderBefund(z, "001"), "2");
  const VorschriftenListe liste{{"001", "", "", "", ""}, {"002", "", "", "", ""}, {"003", "", "", "", ""}};
  // Each listed regulation adds its entry and a blank: "-" when ZEUGNISODERBEFUND is 0 or unset,
  // otherwise the name the number would use, so 001 set to 2 gives TL and 003 set to 1 gives 3; an
  // empty list gives an empty text.
  EXPECT_EQ(BildeTmpVorschriften(z, liste), "TL - - ");
  z.SetzeWert("V_003_ZEUGNISODERBEFUND", "1");
  EXPECT_EQ(BildeTmpVorschriften(z, liste), "TL - 3 ");
  EXPECT_EQ(BildeTmpVorschriften(z, {}), "");
}

TEST(Zeugnis, NummerUndAdresseEinesNeuenBerichts) {
  struct Fall {
    const char* kunde;
    const char* nummer;
    const char* jahr;
    const char* erwartet;
  };
  for (const Fall& f : {Fall{"2", "12", "2025", "2/12-#/25"}, Fall{"2", "  12 ", "2025", "2/12-#/25"},
                        Fall{"", "7", "2024", "/7-#/24"}, Fall{"2", "   ", "2025", ""}, Fall{"2", "", "2025", ""}}) {
    // The result is kunde/nummer-#/ followed by the last two digits of the year; blanks around the
    // number are trimmed, an empty customer is kept, and a blank or empty number gives an empty
    // text.
    EXPECT_EQ(NeueZeugnisNummer(f.kunde, f.nummer, f.jahr), f.erwartet) << f.nummer;
  }
  // Fields are split at "|": the first is dropped, {{CR}} becomes a line break, the third gets its
  // own line, the fourth and fifth share a line with a blank between them, and the sixth is not
  // shown; empty input still gives that layout.
  EXPECT_EQ(ZeugnisAdressAnzeige("2|Tiefbau Müller GmbH{{CR}}Niederlassung|Postfach 1204|35573|Wetzlar|x"),
            "Tiefbau Müller GmbH\nNiederlassung\nPostfach 1204\n35573 Wetzlar\n");
  EXPECT_EQ(ZeugnisAdressAnzeige(""), "\n\n \n");
}

TEST(Zeugnis, NummerMitFremdemZeichenWirdAbgelehnt) {
  // Letters, digits, dot, slash, hyphen, underscore, blanks around the number and an empty number
  // all give an empty error text.
  for (const char* gut : {"12", " 7.1/8 ", "A-b_9", ""}) EXPECT_EQ(ZeugnisNummerFehler(gut), "") << gut;
  struct Fall {
    const char* nummer;
    const char* genannt;
  };
  for (const Fall& f : {Fall{"7-#/8", "\"#\""}, Fall{"7 8", "ein Leerzeichen"}, Fall{"7\tx", "ein Tabulator"},
                        Fall{"7\xC2\xAD"
                             "8",
                             "U+00AD"},
                        Fall{"7]8", "\"]\""}, Fall{"\xC3\x84", "\"\xC3\x84\""}}) {
    // The message names the rejected character: quoted when visible, in words for a blank or tab,
    // and as a code point for the invisible soft hyphen.
    const std::string fehler = ZeugnisNummerFehler(f.nummer);
    EXPECT_NE(fehler.find(f.genannt), std::string::npos) << f.nummer << ": " << fehler;
  }
}

}  // namespace kalmora
