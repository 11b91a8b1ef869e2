#include "werk/pruefung/ProctorGeraeteliste.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "testing/FailingWriter.h"
#include "testing/FeindlicheWerte.h"
#include "testing/TestTempDir.h"

namespace kalmora {

TEST(ProctorGeraeteliste, ReadsBracketLinesOnly) {
  const std::string text = "\n[999|Zyl 1|100.0||||||||4000||||0]\nkeine Klammer [999|x]\n[]\n[offen\n[999|B]rest\n\n";
  const std::vector<std::string> saetze = LeseGeraeteliste(text);
  ASSERT_EQ(saetze.size(), 2u);
  EXPECT_EQ(saetze[0], "999|Zyl 1|100.0||||||||4000||||0");
  EXPECT_EQ(saetze[1], "999|B");
  EXPECT_EQ(SchreibeGeraeteliste(saetze), "\n[999|Zyl 1|100.0||||||||4000||||0]\n[999|B]\n\n");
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
  for (int form = 0; form < 3; ++form) {
    ZylinderWerte w;
    w[0] = namen[form];
    w[9] = massen[form];
    SetzeFormVorgabe(w, form);
    FormatiereZylinderWerte(w);
    saetze.push_back(BaueZylinderSatz(w, form));
    EXPECT_EQ(saetze.back(), erwartet[form]);
    EXPECT_EQ(FormBuchstabe(saetze.back()), std::string(1, static_cast<char>('A' + form)));
  }
  ASSERT_TRUE(SpeichereGeraeteliste(datei, saetze));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  EXPECT_EQ(bytes.substr(0, 3), "\r\n[");
  EXPECT_TRUE(std::filesystem::exists(datei.string() + "~"));
  gelesen = LadeGeraeteliste(datei);
  EXPECT_EQ(gelesen.saetze, saetze);

  // A failing write leaves the file as it was and says so.
  FailingWriter kaputt(5);
  EXPECT_FALSE(SpeichereGeraeteliste(datei, {}, &kaputt));
  EXPECT_EQ(LadeGeraeteliste(datei).saetze, saetze);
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
  EXPECT_EQ(BaueZylinderSatz(w, -1), "999|Zyl;(1)|||||||||||||-1");
  EXPECT_EQ(FormBuchstabe("999|Zyl;(1)|||||||||||||-1"), "C");
}

// Whatever a device record holds, it is written as one bracketed line.
TEST(ProctorGeraeteliste, EveryRecordStaysOnItsLine) {
  for (const FeindlicherWert& w : FeindlicheWerte()) {
    if (w.getippt.find_first_of("\r\n") == std::string::npos) continue;  // "]" and "|" are cleaned when typed
    const std::string text = SchreibeGeraeteliste({"999|" + w.getippt + "|100.0"});
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(LeseGeraeteliste(text), std::vector<std::string>{"999|" + w.gespeichert + "|100.0"}) << text;
  }
}

TEST(ProctorGeraeteliste, EditorValuesAndPresets) {
  ZylinderWerte w = ZylinderWerteAusSatz("999|name|100,5|120|300|2500|12|25|20|5|4000||||0");
  EXPECT_EQ(w[0], "name");
  FormatiereZylinderWerte(w);
  EXPECT_EQ(w[1], "100.5");
  EXPECT_EQ(w[5], "12");
  EXPECT_EQ(w[8], "5.0");
  ZylinderWerte leer;
  SetzeFormVorgabe(leer, 0);
  FormatiereZylinderWerte(leer);
  const ZylinderWerte a = {"", "100.0", "120.0", "300.0", "2500", "3", "25", "20.0", "", ""};
  EXPECT_EQ(leer, a);
  SetzeFormVorgabe(leer, 7);
  EXPECT_EQ(leer, a);
}

}  // namespace kalmora
