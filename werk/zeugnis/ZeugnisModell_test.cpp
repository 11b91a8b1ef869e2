#include "werk/zeugnis/ZeugnisModell.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "werk/labnr/LaborNr.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/Nennkornsiebe.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/kornung/Bruchflaechigkeit.h"
#include "werk/kornung/Fliesskoeffizient.h"
#include "werk/kornung/GeoSatz.h"
#include "werk/kornung/KornsummenlinieModell.h"
#include "werk/pruefung/CbrJaNeinErgebnis.h"
#include "werk/pruefung/DialogModellTestHilfen.h"
#include "werk/pruefung/FrostErgebnis.h"
#include "werk/pruefung/LaSzErgebnis.h"
#include "werk/pruefung/PruefErgebnis.h"
#include "werk/pruefung/ZweiKlassenErgebnis.h"
#include "werk/basis/GepackteListen.h"
#include "werk/zeugnis/AllgemeineAngaben.h"
#include "werk/zeugnis/ZeugnisBeanstandungen.h"
#include "werk/zeugnis/ZeugnisEinstellungen.h"
#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Separators.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

const VorschriftenListe kVorschriften{{"001", "TL Asphalt", "EN 13043", "Asphalt", "0"},
                                      {"002", "TL SoB", "EN 13242", "Schichten ohne Bindemittel", "0"}};

// The results as the hub stores them: beside each result filled for a regulation, the result
// itself with its placeholders, which the report judges (a result filled for a regulation alone
// is read by nothing).
std::string MitGespeichertemErgebnis(const std::string& ergebnisse) {
  std::string haupt;
  for (int i = 0;; ++i) {
    const std::string zeile = GetField(ergebnisse, '\n', i);
    if (zeile.empty() && i >= CountFields(ergebnisse, '\n')) break;
    const std::size_t raute = zeile.find('#');
    const std::size_t gleich = zeile.find('=');
    if (raute == std::string::npos || gleich == std::string::npos || raute > gleich) continue;
    const std::string key = zeile.substr(raute + 1, gleich - raute - 1);
    const std::string text = zeile.substr(gleich + 1);
    if (ergebnisse.find("\n" + key + "=") != std::string::npos || ergebnisse.rfind(key + "=", 0) == 0 ||
        haupt.find(key + "=") != std::string::npos)
      continue;
    std::string vorlage;
    if (key.rfind("PC_", 0) == 0) {
      // Groups hold no brackets: "][" separates them.
      const std::string innen = text.size() > 2 ? text.substr(1, text.size() - 2) : std::string();
      for (int g = 0; g < CountFields(innen, "]["); ++g)
        vorlage +=
            "[" + (g == 4 ? std::string("{{SOLL}}|{{IST}}|{{ERFUELLT}}") : GetFieldBySeparator(innen, "][", g)) + "]";
    } else {
      for (int nr = 237; nr <= 241; ++nr) {
        const GeoSatzAufbau* a = SucheGeoSatzAufbau(nr);
        if (a == nullptr || a->satzSchluessel != key) continue;
        for (int f = 0; f < CountFields(text, '@'); ++f) {
          const std::string feld = f == a->sollFeld       ? "{{SOLL}}"
                                   : f == a->sollFeld + 1 ? "{{IST}}"
                                   : f == a->sollFeld + 2 ? "{{ERFUELLT}}"
                                                          : GetField(text, '@', f);
          vorlage += (f == 0 ? "" : "@") + feld;
        }
      }
    }
    if (!vorlage.empty()) haupt += key + "=" + vorlage + "\n";
  }
  return haupt + ergebnisse;
}

// A lab number with results for regulation 001 only; its material asks LA and PSV under 001 and
// LA under 002.
std::unique_ptr<CLaborNr> LaborNr(const TestTempDir& dir, const std::string& nummer, const std::string& ergebnisse) {
  const fs::path pfad = dir / ("#" + nummer + ".labnr");
  const std::string text =
      "WERK_ID=w1\nLABORNUMMER=" + nummer + "\nMATERIALBEZEICHNUNG=8/11 Splitt\nPROBENAHME_DATUM=20240403\n" +
      MitGespeichertemErgebnis(ergebnisse) + "\n\n\nVORSCHRIFTEN_START\n" + SchreibeVorschriftenText(kVorschriften) +
      "\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Edelsplitt 8/11\nWERK_ID=w1\n\n"
      "VORSCHRIFT_START\nID=001\nRELEVANT=1\nLA_SPLITT=gg|0|LA<t>20<n>|LE_20|[LA<t>20<n>@LE_20]\n"
      "POLIEREN=gg|0|PSV<t>51<n>|GE_51|[PSV<t>51<n>@GE_51][PSV<t>50<n>@GE_50]\nFROST=gg|0||keine "
      "Anforderung|\nVORSCHRIFT_STOPP\n"
      "VORSCHRIFT_START\nID=002\nRELEVANT=1\nLA_SPLITT=gg|0||0.5-2.0|\nVORSCHRIFT_STOPP\n"
      "\nMATERIALDEF_STOPP\n\n";
  EXPECT_TRUE(WriteTextFile(pfad, text));
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", kVorschriften));
  return nr;
}

}  // namespace

TEST(ZeugnisModell, LesbareTexte) {
  const std::pair<const char*, const char*> anforderungen[] = {
      {"LA<t>20<n>", "LA20"},
      {"NURERMITTELN", "nur ermitteln"},
      {"LE_20", "≤ 20"},
      {"GE_51", "≥ 51"},
      {"GT_3", "> 3"},
      {"0.5-2.0", "0.5 … 2.0"},
      {"keine Anforderung", "keine Anforderung"},
  };
  for (const auto& [roh, lesbar] : anforderungen) EXPECT_EQ(Klartext(AnforderungLesbar(roh)), lesbar) << roh;
  EXPECT_EQ(UrteilLesbar("ja"), "erfüllt");
  EXPECT_EQ(UrteilLesbar("nein"), "nicht erfüllt");
  EXPECT_EQ(UrteilLesbar("ermittelt"), "ermittelt");
  EXPECT_EQ(UrteilLesbar(""), "nicht geprüft");
  EXPECT_EQ(DatumLesbar("20240403"), "03.04.2024");
  EXPECT_EQ(DatumLesbar("2024"), "2024");
}

TEST(ZeugnisModell, EinBerichtZweiLabornummernZweiVorschriften) {
  TestTempDir dir;
  auto a = LaborNr(dir, "A-1",
                   "001#PC_LA_SPLITT=[1][x|08.04.2024|10/14|18.6][18.6][][LA<t>20<n>|LA<t>20<n>|ja][]\n"
                   "001#PC_POLIEREN=[1][x|15.04.2024|7.2/10|50][50][][PSV<t>51<n>|PSV<t>50<n>|nein][]\n");
  auto b = LaborNr(dir, "B-2", "");
  ZEUGN_ITEM z = NeuesZeugnis("5/17-#/24", "w1", "[001=TL][002=SoB]", "20240610");
  z.SetzeWert("V_001_ZEUGNISODERBEFUND", "1");
  z.SetzeWert("V_002_ZEUGNISODERBEFUND", "2");
  z.SetzeWert("V_001_LABNUMMERN", "[B-2][A-1][weg]");
  z.SetzeWert("V_002_LABNUMMERN", "[A-1]");
  z.SetzeWert("V_001_DB_VERTEILER", "Bauamt@2|Labor@1");
  z.SetzeWert("V_001_ALLG_ANGABEN", "1|System 2+||||||||||||||||Dr. A / Leiter / Labor|||Zeile{{CR}}zwei");
  const KeyValueMap werk{{"NAME", "Grube Süd"},
                         {"WERKSADRESSE", "Firma|Werk 2|Weg 1|12345|Ort|"},
                         {"AUFTRAGGEBERADRESSE", "5|Kunde GmbH|Straße 2|54321|Stadt|x"}};
  const std::vector<const CLaborNr*> nummern{a.get(), b.get()};

  const PdfZeugnis m1 = BaueZeugnisModell(z, "001", werk, kVorschriften, nummern, {});
  EXPECT_EQ(m1.nummer, "5/17-TL/24");
  EXPECT_EQ(m1.art, "Prüfbericht");
  EXPECT_EQ(m1.werkName, "Grube Süd");
  // The fields as the address dialog stores them: name, name addition, street, postcode, town.
  EXPECT_EQ(m1.werkAdresse, (std::vector<std::string>{"Firma", "Werk 2", "Weg 1", "12345 Ort"}));
  EXPECT_EQ(m1.auftraggeber, (std::vector<std::string>{"Kunde GmbH", "Straße 2", "54321 Stadt"}));
  EXPECT_EQ(m1.vorschriftNational, "TL Asphalt");
  ASSERT_EQ(m1.labornummern.size(), 3u);  // in the report's order
  EXPECT_EQ(m1.labornummern[0].labornummer, "B-2");
  EXPECT_EQ(m1.labornummern[1].labornummer, "A-1");
  EXPECT_FALSE(m1.labornummern[2].gefunden);
  const auto& zeilen = m1.labornummern[1].zeilen;
  ASSERT_EQ(zeilen.size(), 2u);  // FROST has no requirement
  // The measured value with its unit (the actual value its single value 18.6 gives, never a stored
  // copy), its category beside it; one form of the requirement.
  EXPECT_EQ(Klartext(zeilen[0].soll), "LA20 (≤ 20)");
  EXPECT_EQ(zeilen[0].ist, "19 M.-%");
  EXPECT_EQ(zeilen[0].kategorie, DruckText("LA<t>20<n>"));  // drawn as on the screen
  EXPECT_EQ(zeilen[0].urteil, "erfüllt");
  EXPECT_EQ(zeilen[1].ist, "50");
  EXPECT_EQ(Klartext(zeilen[1].kategorie), "PSV50");
  EXPECT_EQ(zeilen[1].urteil, "nicht erfüllt");
  // The printed name of the material, never the internal one.
  EXPECT_EQ(m1.labornummern[1].bezeichnung, "Edelsplitt 8/11");
  // Without a result: the requirement from the material, no verdict.
  EXPECT_EQ(Klartext(m1.labornummern[0].zeilen[0].soll), "LA20 (≤ 20)");
  EXPECT_EQ(m1.labornummern[0].zeilen[0].urteil, "nicht geprüft");
  EXPECT_EQ(m1.verteiler.size(), 2u);
  EXPECT_EQ(m1.unterschriftLinks, (std::vector<std::string>{"Dr. A", "Leiter", "Labor"}));
  EXPECT_EQ(m1.bemerkung, "Zeile\nzwei");

  const PdfZeugnis m2 = BaueZeugnisModell(z, "002", werk, kVorschriften, nummern, {});
  EXPECT_EQ(m2.nummer, "5/17-SoB/24");
  EXPECT_EQ(m2.art, "Befund");
  ASSERT_EQ(m2.labornummern.size(), 1u);
  ASSERT_EQ(m2.labornummern[0].zeilen.size(), 1u);
  EXPECT_EQ(Klartext(m2.labornummern[0].zeilen[0].soll), "0.5 … 2.0");
  // The result is judged against 002's requirement as its dialog judges it: 18.6 is outside it.
  EXPECT_EQ(m2.labornummern[0].zeilen[0].urteil, "nicht erfüllt");
}

namespace {

// A lab number of a material asking, under 001, the shape index (SI20), the oversize at D (90-99)
// with an intermediate sieve printed on the geometric page, the fines (f1) and the Proctor test.
std::unique_ptr<CLaborNr> GeoLaborNr(const TestTempDir& dir, const std::string& ergebnisse,
                                     const std::string& material = "GESTEINSKOERNUNG_AUSDRUCK=\n",
                                     const std::string& weitereAnforderungen = "") {
  const fs::path pfad = dir / "#geo.labnr";
  const std::string text =
      "WERK_ID=w1\nLABORNUMMER=G-1\nMATERIALBEZEICHNUNG=8/11 intern\nPROBENAHME_DATUM=20240403\n" +
      MitGespeichertemErgebnis(ergebnisse) + "\n\n\nVORSCHRIFTEN_START\n" + SchreibeVorschriftenText(kVorschriften) +
      "\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\nBEZEICHNUNG=intern\nKL_D=8\nGR_D=11\n" + material +
      "SIEBTURM=0.063 2 4 8 11.2 16\nWERK_ID=w1\n\n"
      "VORSCHRIFT_START\nID=001\nRELEVANT=1\n"
      "KORNFORM_KAT=gg|0|SI<t>20<n>|LE_20|[SI<t>15<n>@LE_15][SI<t>20<n>@LE_20][SI<t>25<n>@LE_25]|x\n"
      "UEBERK_GR_D=90-99\nZWSIEB_A0=1|4||10|SP|40|1|1\nZWSIEB_A1=1|8||30|SP|70|0|1\n"
      "MAX_FEINANTEILE=gg|0|f<t>1<n>|LE_1|[f<t>1<n>@LE_1][f<t>2<n>@LE_2]|x\n"
      "PROCTOR=||NURERMITTELN|NURERMITTELN|\n" +
      weitereAnforderungen +
      "VORSCHRIFT_STOPP\n"
      "\nMATERIALDEF_STOPP\n\n";
  EXPECT_TRUE(WriteTextFile(pfad, text));
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", kVorschriften));
  return nr;
}

const PdfPruefZeile* Zeile(const PdfLabNr& l, std::string_view anfang) {
  for (const PdfPruefZeile& z : l.zeilen)
    if (z.pruefung.rfind(anfang, 0) == 0) return &z;
  return nullptr;
}

}  // namespace

TEST(ZeugnisModell, GeometrischeUndSiebAnforderungenMitWertAnforderungUndUrteil) {
  TestTempDir dir;
  // Shape index 21 against SI20 failed; the oversize at D (95) and the fines (0.6) met; Proctor.
  auto nr =
      GeoLaborNr(dir,
                 "KORNFORM=21@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024\n"
                 "001#KORNFORM=21@SI<t>20<n>@SI<t>25<n>@nein@04.2024\n"
                 "001#UEBERK_GR_D=11@90-99@95@1\n"
                 "001#ZWSIEB_A0=4@10 - 40@25@1\n"
                 "001#MAX_FEINANTEILE=0.063@f~<t>~1|LE_1@0.6@1@f~<t>~1|LE_1\n"
                 "001#PC_PROCTOR=[1][x|05.06.2024|0/32|6.8 7.0 2.15 2.13][7.0|2.13][][NURERMITTELN||ermittelt][0]\n");
  ZEUGN_ITEM z = NeuesZeugnis("5/17-#/24", "w1", "[001=TL]", "20240610");
  z.SetzeWert("V_001_ZEUGNISODERBEFUND", "1");
  z.SetzeWert("V_001_LABNUMMERN", "[G-1]");
  z.SetzeWert("V_001_ALLG_ANGABEN",
              "0||||||||||||||||Die geprüften Eigenschaften erfüllen die Anforderungen der Vorschrift.||||");
  const PdfZeugnis m = BaueZeugnisModell(z, "001", {{"NAME", "W"}}, kVorschriften, {nr.get()}, {});
  ASSERT_EQ(m.labornummern.size(), 1u);
  const PdfLabNr& l = m.labornummern[0];
  EXPECT_EQ(l.bezeichnung, "8/11");  // the printed name falls back to d/D, never "intern"

  const PdfPruefZeile* kornform = Zeile(l, "Kornformkennzahl");
  ASSERT_NE(kornform, nullptr);
  EXPECT_EQ(Klartext(kornform->soll), "SI20 (≤ 20)");
  EXPECT_EQ(kornform->ist, "21 M.-%");
  EXPECT_EQ(Klartext(kornform->kategorie), "SI25");
  EXPECT_EQ(kornform->urteil, "nicht erfüllt");

  const PdfPruefZeile* ueberkorn = Zeile(l, "Überkorn bei D");
  ASSERT_NE(ueberkorn, nullptr);
  EXPECT_EQ(Klartext(ueberkorn->pruefung), "Überkorn bei D (11 mm)");
  EXPECT_EQ(Klartext(ueberkorn->soll), "90 … 99 M.-%");
  EXPECT_EQ(ueberkorn->ist, "95 M.-%");
  EXPECT_EQ(ueberkorn->urteil, "erfüllt");

  const PdfPruefZeile* zwischensieb = Zeile(l, "Zwischensieb");
  ASSERT_NE(zwischensieb, nullptr);
  EXPECT_EQ(Klartext(zwischensieb->pruefung), "Zwischensieb (4 mm)");
  EXPECT_EQ(Klartext(zwischensieb->soll), "10 … 40 M.-%");
  EXPECT_EQ(zwischensieb->urteil, "erfüllt");
  int zwischensiebe = 0;  // the one not printed on the geometric page stays out
  for (const PdfPruefZeile& r : l.zeilen) zwischensiebe += r.pruefung.rfind("Zwischensieb", 0) == 0;
  EXPECT_EQ(zwischensiebe, 1);

  const PdfPruefZeile* fein = Zeile(l, "max. Feinanteile");
  ASSERT_NE(fein, nullptr);
  EXPECT_EQ(Klartext(fein->soll), "f1 (≤ 1)");
  EXPECT_EQ(fein->ist, "0.6 M.-%");
  EXPECT_EQ(fein->urteil, "erfüllt");

  const PdfPruefZeile* proctor = Zeile(l, "Optimaler Wassergehalt");
  ASSERT_NE(proctor, nullptr);
  EXPECT_EQ(proctor->ist, "w = 7.0 %, ρd = 2.13 Mg/m³");
  EXPECT_EQ(Klartext(proctor->soll), "nur ermitteln");
  EXPECT_EQ(proctor->urteil, "ermittelt");

  for (const PdfPruefZeile& r : l.zeilen) {
    EXPECT_EQ(r.ist.find('|'), std::string::npos) << r.pruefung;
    EXPECT_EQ(r.soll.find('|'), std::string::npos) << r.pruefung;
  }
  // A failed verdict: the assessment stays as typed; the question before the print names the row.
  EXPECT_EQ(m.beurteilung, "Die geprüften Eigenschaften erfüllen die Anforderungen der Vorschrift.");
  EXPECT_NE(ZeugnisDruckFrage(m).find("nicht erfüllt: Kornformkennzahl"), std::string::npos) << ZeugnisDruckFrage(m);
}

TEST(ZeugnisModell, SiebanforderungOhneSieblinieIstNichtGeprueftUndEinFehlschlagBleibtSichtbar) {
  TestTempDir dir;
  // No grading yet: every grading requirement shows, not judged. A stored "0" of a failed row
  // (oversize 85 against 90-99) reads "nicht erfüllt", not "nicht geprüft".
  auto ohne = GeoLaborNr(dir, "", "GESTEINSKOERNUNG_AUSDRUCK=Splitt 8/11\n");
  ZEUGN_ITEM z = NeuesZeugnis("1-#/24", "w1", "[001=TL]", "20240610");
  z.SetzeWert("V_001_LABNUMMERN", "[G-1]");
  z.SetzeWert("V_001_ALLG_ANGABEN", "0||||||||||||||||Die geprüften Eigenschaften erfüllen alles.||||");
  PdfZeugnis m = BaueZeugnisModell(z, "001", {}, kVorschriften, {ohne.get()}, {});
  ASSERT_EQ(m.labornummern.size(), 1u);
  EXPECT_EQ(m.labornummern[0].bezeichnung, "Splitt 8/11");
  for (const char* name : {"Überkorn bei D", "Zwischensieb", "max. Feinanteile", "Kornformkennzahl"}) {
    const PdfPruefZeile* r = Zeile(m.labornummern[0], name);
    ASSERT_NE(r, nullptr) << name;
    EXPECT_EQ(r->urteil, "nicht geprüft") << name;
    EXPECT_EQ(r->ist, "") << name;
  }
  EXPECT_EQ(m.beurteilung, "Die geprüften Eigenschaften erfüllen alles.");

  auto fehl = GeoLaborNr(dir, "001#UEBERK_GR_D=11@90-99@85@0\n");
  m = BaueZeugnisModell(z, "001", {}, kVorschriften, {fehl.get()}, {});
  const PdfPruefZeile* r = Zeile(m.labornummern[0], "Überkorn bei D");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->ist, "85 M.-%");
  EXPECT_EQ(r->urteil, "nicht erfüllt");
  EXPECT_NE(ZeugnisDruckFrage(m).find("nicht erfüllt: Überkorn bei D (11 mm)"), std::string::npos);
}

}  // namespace kalmora

namespace kalmora {

TEST(ZeugnisModellSieblinie, PassingsOfTheGradingBySieve) {
  const std::vector<std::string> durchgaenge = {"4.2", "11.8", "35", "", "100", "", ""};
  using Tabelle = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Siebdurchgaenge(durchgaenge, "0.063 0.5 2 4 8"),
            (Tabelle{{"0.063", "4.2"}, {"0.5", "11.8"}, {"2", "35"}, {"8", "100"}}));
  EXPECT_TRUE(Siebdurchgaenge({}, "0.063 2").empty());
  EXPECT_TRUE(Siebdurchgaenge(durchgaenge, "").empty());
}

}  // namespace kalmora

namespace kalmora {

TEST(ZeugnisModell, KoernungskategorienStehenBeiDerAnforderungIhrerZeilen) {
  // The category of the undersize/oversize limits and that of the intermediate sieves are labels
  // of the rows they sum up: printed with the requirement, judged by the rows.
  TestTempDir dir;
  const std::string anforderungen =
      "UNTERUEBER_KAT=G<t>C<n>90/10|90/10\nZWSIEBE_KAT=G<t>25/15<n>\nZWSIEB_C0=1|2|8|4|SP|15|1|1\n";
  auto nr =
      GeoLaborNr(dir, "001#UEBERK_GR_D=11@90-99@85@0\n001#ZWSIEB_A0=4@10 - 40@25@1\n001#ZWSIEB_C0=2 - 8@4 SP 15@9@1\n",
                 "GESTEINSKOERNUNG_AUSDRUCK=\n", anforderungen);
  ZEUGN_ITEM z = NeuesZeugnis("1-#/24", "w1", "[001=TL]", "20240610");
  z.SetzeWert("V_001_LABNUMMERN", "[G-1]");
  const PdfZeugnis m = BaueZeugnisModell(z, "001", {}, kVorschriften, {nr.get()}, {});
  ASSERT_EQ(m.labornummern.size(), 1u);
  const PdfLabNr& l = m.labornummern[0];

  const PdfPruefZeile* ueberkorn = Zeile(l, "Überkorn bei D");
  ASSERT_NE(ueberkorn, nullptr);
  EXPECT_EQ(Klartext(ueberkorn->soll), "GC 90/10 (90 … 99 M.-%)");  // the index C apart from 90/10
  EXPECT_EQ(ueberkorn->ist, "85 M.-%");
  EXPECT_EQ(Klartext(ueberkorn->kategorie), "");  // the required category, not one of the measured value
  EXPECT_EQ(ueberkorn->urteil, "nicht erfüllt");
  const PdfPruefZeile* zwischensieb = Zeile(l, "Zwischensieb (4 mm)");
  ASSERT_NE(zwischensieb, nullptr);
  EXPECT_EQ(Klartext(zwischensieb->soll), "G25/15 (10 … 40 M.-%)");
  EXPECT_EQ(zwischensieb->urteil, "erfüllt");
  const PdfPruefZeile* differenz = Zeile(l, "Differenz der Siebdurchgänge");
  ASSERT_NE(differenz, nullptr);
  EXPECT_EQ(Klartext(differenz->soll), "4 … 15 M.-%");
  EXPECT_EQ(differenz->urteil, "erfüllt");
  // No row of their own and no verdict of their own: the failed oversize alone decides.
  for (const PdfPruefZeile& r : l.zeilen) EXPECT_EQ(r.pruefung.find("Kategorie"), std::string::npos) << r.pruefung;
  EXPECT_NE(ZeugnisDruckFrage(m).find("nicht erfüllt: Überkorn bei D (11 mm)"), std::string::npos);

  // Without a chosen category the requirement stands alone.
  auto ohne =
      GeoLaborNr(dir, "001#UEBERK_GR_D=11@90-99@95@1\n", "GESTEINSKOERNUNG_AUSDRUCK=\n", "UNTERUEBER_KAT=|90/10\n");
  const PdfZeugnis m2 = BaueZeugnisModell(z, "001", {}, kVorschriften, {ohne.get()}, {});
  const PdfPruefZeile* r = Zeile(m2.labornummern[0], "Überkorn bei D");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Klartext(r->soll), "90 … 99 M.-%");
  EXPECT_EQ(r->urteil, "erfüllt");
}

TEST(ZeugnisModell, BruchflaechigkeitNenntDieAnteileIhrerGrenzen) {
  // The three blank-separated conditions judge the totally crushed, the crushed (totally and
  // partly) and the totally rounded share; "-" sets no limit.
  const std::pair<const char*, const char*> faelle[] = {
      {"gg|0|C<t>100/0<n>|GE_100 - LE_0|[C<t>100/0<n>@GE_100@-@LE_0]",
       "C100/0 (vollst. gebrochen ≥ 100 M.-%, gerundet ≤ 0 M.-%)"},
      {"gg|0|C<t>50/10<n>|- GE_50 LE_10|", "C50/10 (gebrochen ≥ 50 M.-%, gerundet ≤ 10 M.-%)"},
      {"gg|0|C<t>90/1<n>|GE_90|", "C90/1 (vollst. gebrochen ≥ 90 M.-%)"},
      {"gg|0|C<t>100/0<n>|ohne Prüfung|", "C100/0 (ohne Prüfung)"},
      {"||NURERMITTELN|NURERMITTELN|", "nur ermitteln"},
  };
  for (const auto& [roh, lesbar] : faelle)
    EXPECT_EQ(Klartext(AnforderungsText(roh, "BRUCHFLAECHIGKEIT_KAT")), lesbar) << roh;
  // Other requirements keep their form.
  EXPECT_EQ(Klartext(AnforderungsText("gg|0|LA<t>20<n>|LE_20|")), "LA20 (≤ 20)");

  TestTempDir dir;
  auto nr = GeoLaborNr(dir, "001#BRUCHFLAECHIGKEIT=97@2@1@0@99@C<t>100/0<n>@C<t>95/1<n>@nein@\n",
                       "GESTEINSKOERNUNG_AUSDRUCK=\n",
                       "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>100/0<n>|GE_100 - LE_0|[C<t>100/0<n>@GE_100@-@LE_0]"
                       "[C<t>95/1<n>@GE_95@-@LE_1]\n");
  ZEUGN_ITEM z = NeuesZeugnis("1-#/24", "w1", "[001=TL]", "20240610");
  z.SetzeWert("V_001_LABNUMMERN", "[G-1]");
  const PdfZeugnis m = BaueZeugnisModell(z, "001", {}, kVorschriften, {nr.get()}, {});
  const PdfPruefZeile* r = Zeile(m.labornummern[0], "Anteil gebrochener");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Klartext(r->soll), "C100/0 (vollst. gebrochen ≥ 100 M.-%, gerundet ≤ 0 M.-%)");
  // Each limit has its value beside it: 97 totally crushed fails the 100.
  EXPECT_EQ(r->ist, "vollst. gebrochen 97 M.-%, gebrochen 99 M.-%, gerundet 0 M.-%");
  EXPECT_EQ(Klartext(r->kategorie), "C95/1");
  EXPECT_EQ(r->urteil, "nicht erfüllt");
  EXPECT_NE(ZeugnisDruckFrage(m).find("nicht erfüllt: Anteil gebrochener Körner"), std::string::npos);
}

}  // namespace kalmora

namespace kalmora {

namespace {

// A lab number "L-1" whose material sets the given requirements under 001; the tower holds 5.6 mm.
std::unique_ptr<CLaborNr> PruefLabNr(const TestTempDir& dir, const std::string& ergebnisse,
                                     const std::string& anforderungen) {
  const fs::path pfad = dir / "#l1.labnr";
  const std::string text =
      "WERK_ID=w1\nLABORNUMMER=L-1\nMATERIALBEZEICHNUNG=0/16 intern\nPROBENAHME_DATUM=20240403\n" +
      MitGespeichertemErgebnis(ergebnisse) + "\n\n\nVORSCHRIFTEN_START\n" + SchreibeVorschriftenText(kVorschriften) +
      "\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Gemisch 0/16\nKL_D=0\nGR_D=16\n"
      "SIEBTURM=0.063 2 4 5.6 8 11.2 16\nWERK_ID=w1\n\nVORSCHRIFT_START\nID=001\nRELEVANT=1\n" +
      anforderungen + "VORSCHRIFT_STOPP\n\nMATERIALDEF_STOPP\n\n";
  EXPECT_TRUE(WriteTextFile(pfad, text));
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", kVorschriften));
  return nr;
}

// A stored grading of the 5.6-mm tower: passing 2, 8, 18, 38, 78, 98, 100 % through 0.063 ... 16.
std::string Sieblinie(const std::string& weitere = "") {
  const std::string s(kSepBF);
  return "KORNSUMMENLINIE=AUSWAAGEN" + s + "2;6;10;20;40;20;2;0;100|GUI_VORSCHRIFT" + s + "0" + weitere + "\n";
}

ZEUGN_ITEM BerichtMit(const std::string& labnummern, const std::string& nr = "5/17-#/24") {
  ZEUGN_ITEM z = NeuesZeugnis(nr, "w1", "[001=TL]", "20240610");
  z.SetzeWert("V_001_ZEUGNISODERBEFUND", "1");
  z.SetzeWert("V_001_LABNUMMERN", labnummern);
  return z;
}

std::vector<std::string> Klartexte(const std::vector<PdfPruefZeile>& zeilen) {
  std::vector<std::string> namen;
  for (const PdfPruefZeile& z : zeilen) namen.push_back(Klartext(z.pruefung));
  return namen;
}

}  // namespace

TEST(ZeugnisModell, DruckTextBehaeltTiefUndHochgestelltes) {
  const std::string t(1, kDruckTief), h(1, kDruckHoch), n(1, kDruckNormal);
  const struct {
    const char* markup;
    std::string druck;
    const char* klar;
  } faelle[] = {
      {"LA<t>20<n>", "LA" + t + "20" + n, "LA20"},
      {"WA<t>24<n>1", "WA" + t + "24" + n + " 1", "WA24 1"},
      {"LA<t>RB<n>12", "LA" + t + "RB" + n + " 12", "LARB 12"},
      {"WA~<t>~cm~<n>~0,5", "WA" + t + "cm" + n + " 0,5", "WAcm 0,5"},
      {"(Micro-Deval / M<t>DE<n>)", "(Micro-Deval / M" + t + "DE" + n + ")", "(Micro-Deval / MDE)"},
      {"m<h>3<n>", "m" + h + "3" + n, "m3"},
      {"<fs>r<fn><t>d<n>", "ρ" + t + "d" + n, "ρd"},
      {"≤ 20", "≤ 20", "≤ 20"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(DruckText(f.markup), f.druck) << f.markup;
    EXPECT_EQ(Klartext(DruckText(f.markup)), f.klar) << f.markup;
  }
}

TEST(ZeugnisModell, AuftraggeberIstDerDerBerichtsnummer) {
  const std::vector<std::string> buch{"5|Hartstein GmbH|Weg 1|11111|A|x", "130|Falsch AG|Weg 130|22222|B|x",
                                      " 13 |Kunde 13 GmbH{{CR}}Niederlassung|Straße 13|33333|C|x"};
  const std::string werk = "5|Hartstein GmbH alt|Weg 1|11111|A|x";
  const struct {
    const char* nr;
    std::vector<std::string> buch;
    const char* nummer;
    const char* name;  // field 1 of the printed record
    bool ersetzt;
  } faelle[] = {
      {"13/R4-#/26", buch, "13", "Kunde 13 GmbH{{CR}}Niederlassung", false},
      {"5/17-#/24", buch, "5", "Hartstein GmbH", false},  // the book's current form of the plant's client
      {"13/R4-#/26", {}, "13", "Hartstein GmbH alt", true},
      {"7/1-#/26", buch, "7", "Hartstein GmbH alt", true},
      {"5/17-#/24", {}, "5", "Hartstein GmbH alt", false},  // the plant's own copy of that client
      {"1-#/24", buch, "", "Hartstein GmbH alt", true},     // a number naming no client
      {"5/17", buch, "5", "Hartstein GmbH", false},         // a number written without "-#/"
  };
  for (const auto& f : faelle) {
    const ZeugnisAuftraggeber a = WaehleZeugnisAuftraggeber(f.nr, werk, f.buch);
    EXPECT_EQ(a.nummer, f.nummer) << f.nr;
    EXPECT_EQ(GetField(a.adresse, '|', 1), f.name) << f.nr;
    EXPECT_EQ(a.ersetzt, f.ersetzt) << f.nr;
  }

  // The printed lines of the chosen client, not those of the plant's.
  ZEUGN_ITEM z = BerichtMit("", "13/R4-#/26");
  const PdfZeugnis m = BaueZeugnisModell(z, "001", {{"AUFTRAGGEBERADRESSE", werk}}, kVorschriften, {}, buch);
  EXPECT_EQ(m.auftraggeber, (std::vector<std::string>{"Kunde 13 GmbH", "Niederlassung", "Straße 13", "33333 C"}));
  EXPECT_FALSE(m.auftraggeberWahl.ersetzt);
}

TEST(ZeugnisModell, BeurteilungStehtWieGeschriebenAuchNebenEinemFehlschlag) {
  TestTempDir dir;
  auto nr = PruefLabNr(dir, "001#PC_LA_SPLITT=[1][x|08.04.2024|10/14|28][28][][LA<t>20<n>|LA<t>30<n>|nein][]\n",
                       "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|[LA<t>20<n>@LE_20][LA<t>30<n>@LE_30]\n");
  for (const std::string& beurteilung :
       {std::string("Die Proben erfüllen die Anforderungen mit Ausnahme der Kornform;{{CR}}Nachprüfung veranlasst."),
        std::string("Die geprüften Eigenschaften erfüllen die Anforderungen der Vorschrift."), std::string()}) {
    ZEUGN_ITEM z = BerichtMit("[L-1]");
    z.SetzeWert("V_001_ALLG_ANGABEN", "0||||||||||||||||" + beurteilung + "||||");
    const PdfZeugnis m = BaueZeugnisModell(z, "001", {}, kVorschriften, {nr.get()}, {});
    ASSERT_EQ(m.labornummern.size(), 1u);
    ASSERT_EQ(m.labornummern[0].zeilen.size(), 1u);
    EXPECT_EQ(m.labornummern[0].zeilen[0].urteil, "nicht erfüllt");
    std::string erwartet = beurteilung;
    ReplaceAll(erwartet, "{{CR}}", "\n");
    EXPECT_EQ(m.beurteilung, erwartet);
  }
}

TEST(ZeugnisModell, UrteilJeZeile) {
  const std::string s(kSepBF);
  const std::string stoffl = "STOFFL_ZUSAMMENSETZUNG=||RC_BAUSTOFFE|RC_BAUSTOFFE\n";
  // Classes with a limit: met, without a share, over the limit; one without a limit. Filed as the
  // hub files it: the record and, per regulation, the same record (judged again at print).
  const std::string stoffl12 =
      "[1]Ausbauasphalt;25.0;<= 30;250.0;<= 30;1@Ziegel, Klinker, Steinzeug;;<= 30;;;2@"
      "Kalksandstein, Putze;7.5;<= 5;75.0;;2@Poren-, Bimsbeton;;<= 1;;;2@Holz, Gummi, Kunstst., Text.;;<= 0.2;;;2@"
      "Betonaufbruch;67.5;;675.0;;0@;;;;;0@;;;;;0@;;;;;0@;;;;;0@;;;;;0@;;;;;0@";
  const std::string stofflSatz =
      "STOFFL_ZUSAMMENSETZUNG=" + stoffl12 + "\n001#STOFFL_ZUSAMMENSETZUNG=" + stoffl12 + "\n";
  // A class of its own whose typed name holds the record's separator ";", kept escaped there.
  std::string mitName = stoffl12;
  mitName.replace(mitName.find(";;;;;0@"), 7, ";;<= 12;100;;0@");
  mitName.insert(mitName.find(";;<= 12;"), "Glas{{SEM}} Keramik");
  const std::string stofflSatzName =
      "STOFFL_ZUSAMMENSETZUNG=" + mitName + "\n001#STOFFL_ZUSAMMENSETZUNG=" + mitName + "\n";
  const struct {
    const char* fall;
    std::string ergebnisse;
    std::string anforderungen;
    const char* zeile;  // the row's name (plain)
    const char* ist;
    const char* urteil;
  } faelle[] = {
      {"Prüfung erfüllt", "001#PC_LA_SPLITT=[1][x|08.04.2024|10/14|18][18][][LA<t>20<n>|LA<t>20<n>|ja][]\n",
       "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|[LA<t>20<n>@LE_20]\n",
       "Widerstand gegen Zertrümmerung (Los Angeles-Koeffizient)", "18 M.-%", "erfüllt"},
      {"Prüfung nicht erfüllt", "001#PC_LA_SPLITT=[1][x|08.04.2024|10/14|28][28][][LA<t>20<n>|LA<t>30<n>|nein][]\n",
       "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|[LA<t>20<n>@LE_20]\n",
       "Widerstand gegen Zertrümmerung (Los Angeles-Koeffizient)", "28 M.-%", "nicht erfüllt"},
      // Found below the limit typed: the value is "less than" it.
      {"Kleiner als", "001#PC_WASSERLOESLICHES_CHLORID=[1][x|08.04.2024|0/4|0.0150][0.0150][][C|C|ja][_KLEINER_]\n",
       "WASSERLOESLICHES_CHLORID=gg|0|C|LE_0.02|[C@LE_0.02]\n", "Gehalt an wasserlöslichem Chlorid", "< 0.0150 M.-%",
       "erfüllt"},
      // Measured: the actual value as the dialog rounds it once, to the catalogue's decimals.
      {"Gemessen", "001#PC_WASSERLOESLICHES_CHLORID=[1][x|08.04.2024|0/4|0.0150][0.0150][][C|C|ja][_NULL_]\n",
       "WASSERLOESLICHES_CHLORID=gg|0|C|LE_0.02|[C@LE_0.02]\n", "Gehalt an wasserlöslichem Chlorid", "0.015 M.-%",
       "erfüllt"},
      {"Prüfung ohne Ergebnis", "", "LA_SPLITT=gg|0|LA<t>20<n>|LE_20|[LA<t>20<n>@LE_20]\n",
       "Widerstand gegen Zertrümmerung (Los Angeles-Koeffizient)", "", "nicht geprüft"},
      {"Klasse mit Anteil unter der Grenze", stofflSatz, stoffl,
       "Stoffliche Zusammensetzung von RC-Baustoffen: Ausbauasphalt", "25.0 M.-%", "erfüllt"},
      {"Klasse mit Grenze ohne Anteil", stofflSatz, stoffl,
       "Stoffliche Zusammensetzung von RC-Baustoffen: Ziegel, Klinker, Steinzeug", "", "nicht geprüft"},
      {"Klasse über der Grenze", stofflSatz, stoffl,
       "Stoffliche Zusammensetzung von RC-Baustoffen: Kalksandstein, Putze", "7.5 M.-%", "nicht erfüllt"},
      {"Klasse eigenen Namens mit Trennzeichen", stofflSatzName, stoffl,
       "Stoffliche Zusammensetzung von RC-Baustoffen: Glas; Keramik", "9.1 M.-%", "erfüllt"},
      {"Überkorn 100 % bei \"kein Überkorn vorh.\"",
       Sieblinie("|NOUEBERKORN" + s + "1") + "001#UEBERK_GR_D=16@90-99@100@0\n", "UEBERK_GR_D=90-99\n",
       "Überkorn bei D (16 mm)", "100 M.-%", "erfüllt (kein Überkorn vorh.)"},
      {"Überkorn 100 % ohne den Haken", Sieblinie() + "001#UEBERK_GR_D=16@90-99@100@0\n", "UEBERK_GR_D=90-99\n",
       "Überkorn bei D (16 mm)", "100 M.-%", "nicht erfüllt"},
      // A damaged stored passing is judged again as not judged, never as its leading digits, and
      // not printed: the judge took no value. (Stored without the masses, which would give it.)
      {"Überkorn kein Zahlwert", "001#UEBERK_GR_D=16@90-99@95a@1\n", "UEBERK_GR_D=90-99\n", "Überkorn bei D (16 mm)",
       "", "nicht geprüft"},
      {"Überkorn Zahlwert mit Fehler", "001#UEBERK_GR_D=16@90-99@9x5@0\n", "UEBERK_GR_D=90-99\n",
       "Überkorn bei D (16 mm)", "", "nicht geprüft"},
      // A class is determined only from a passing or modulus its row can give.
      {"Grobheit bestimmt", "001#GROBFEIN=38|CP/MP@\n", "GROBFEIN=1\n", "Grobheit/Feinheit bei 0.5mm", "38 M.-%",
       "ermittelt"},
      {"Grobheit über 100", "001#GROBFEIN=105|FP@\n", "GROBFEIN=1\n", "Grobheit/Feinheit bei 0.5mm", "",
       "nicht geprüft"},
      {"Grobheit kein Zahlwert", "001#GROBFEIN=3x|CP@\n", "GROBFEIN=1\n", "Grobheit/Feinheit bei 0.5mm", "",
       "nicht geprüft"},
      // Stored with the masses, the class is that of their passing at 0.5 mm, whatever the row says.
      {"Grobheit aus den Massen", Sieblinie() + "001#GROBFEIN=38|CP/MP@\n", "GROBFEIN=1\n",
       "Grobheit/Feinheit bei 0.5mm", "6 M.-%", "ermittelt"},
  };
  // D of the material is the nominal sieve 16.
  const NennkornsiebMap nennkornsiebe{{"16", "16"}};
  for (const auto& f : faelle) {
    TestTempDir dir;
    auto nr = PruefLabNr(dir, f.ergebnisse, f.anforderungen);
    const PdfZeugnis m =
        BaueZeugnisModell(BerichtMit("[L-1]"), "001", {}, kVorschriften, {nr.get()}, {}, &nennkornsiebe);
    ASSERT_EQ(m.labornummern.size(), 1u) << f.fall;
    const PdfPruefZeile* gefunden = nullptr;
    for (const PdfPruefZeile& z : m.labornummern[0].zeilen)
      if (Klartext(z.pruefung) == f.zeile) gefunden = &z;
    ASSERT_NE(gefunden, nullptr) << f.fall << ": no row " << f.zeile;
    EXPECT_EQ(gefunden->ist, f.ist) << f.fall;
    EXPECT_EQ(gefunden->urteil, f.urteil) << f.fall;
  }
}

TEST(ZeugnisModell, ZwischensiebeNachGroesseUndNichtGedruckteGezaehlt) {
  TestTempDir dir;
  // Printed in key order 2, 11.2, 4; 5.6 mm kept off the printed pages and failed (38 against
  // 40 ... 50).
  auto nr = PruefLabNr(
      dir, Sieblinie() + "001#ZWSIEB_A0=2@5 - 10@8@1\n001#ZWSIEB_A1=11.2@90 - 99@98@1\n001#ZWSIEB_A2=4@10 - 20@18@1\n",
      "ZWSIEB_A0=1|2||5|SP|10|1|1\nZWSIEB_A1=1|11.2||90|SP|99|1|1\nZWSIEB_A2=1|4||10|SP|20|1|1\n"
      "ZWSIEB_A3=1|5.6||40|SP|50|0|1\nZWSIEB_A4=0|8||70|SP|80|0|1\n");
  const PdfZeugnis m = BaueZeugnisModell(BerichtMit("[L-1]"), "001", {}, kVorschriften, {nr.get()}, {});
  ASSERT_EQ(m.labornummern.size(), 1u);
  const PdfLabNr& l = m.labornummern[0];
  EXPECT_EQ(Klartexte(l.zeilen),
            (std::vector<std::string>{"Zwischensieb (2 mm)", "Zwischensieb (4 mm)", "Zwischensieb (11.2 mm)"}));
  for (const PdfPruefZeile& z : l.zeilen) EXPECT_EQ(z.urteil, "erfüllt") << Klartext(z.pruefung);
  // The inactive 8-mm requirement is none.
  ASSERT_EQ(l.nichtGedruckt.size(), 1u);
  EXPECT_EQ(Klartext(l.nichtGedruckt[0].pruefung), "Zwischensieb (5.6 mm)");
  EXPECT_EQ(l.nichtGedruckt[0].ist, "38 M.-%");
  EXPECT_EQ(l.nichtGedruckt[0].urteil, "nicht erfüllt");
}

}  // namespace kalmora

namespace kalmora {

namespace {

// A lab number "S-1" of a 4/16 material with a tower from 0.063 to 31.5 mm and the given grading
// requirements under 001; `ohneFeinVergleich` is the regulation's "fines not compared" flag.
std::unique_ptr<CLaborNr> SiebLabNr(const TestTempDir& dir, const std::string& anforderungen, bool ohneFeinVergleich) {
  const VorschriftenListe vorschriften{{"001", "TL Asphalt", "EN 13043", "Asphalt", ohneFeinVergleich ? "1" : "0"}};
  const fs::path pfad = dir / "#s1.labnr";
  const std::string text =
      "WERK_ID=w1\nLABORNUMMER=S-1\nMATERIALBEZEICHNUNG=4/16 intern\nPROBENAHME_DATUM=20240403\n\n\n\n"
      "VORSCHRIFTEN_START\n" +
      SchreibeVorschriftenText(vorschriften) +
      "\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Splitt 4/16\n"
      "KL_D_DURCH_2=2\nKL_D=4\nGR_D=16\nGR_D_MAL_14=22.4\nGR_D_MAL_2=31.5\n"
      "SIEBTURM=0.063 1 2 4 5.6 8 11.2 16 22.4 31.5\nWERK_ID=w1\n\nVORSCHRIFT_START\nID=001\nRELEVANT=1\n" +
      anforderungen + "VORSCHRIFT_STOPP\n\nMATERIALDEF_STOPP\n\n";
  EXPECT_TRUE(WriteTextFile(pfad, text));
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", vorschriften));
  return nr;
}

struct DialogUrteil {
  std::string urteil;     // as the report words it
  std::string kategorie;  // fines rows: the category column, plain
};

// The grading dialog as the user meets it: masses of rows 1.. and the dry mass typed, regulation
// 001 shown, OK. Returns what its list showed per row key; the record is stored the way the hub
// stores it and the lab-number file rewritten.
std::map<std::string, DialogUrteil> SiebanalyseImDialog(CLaborNr& nr, const std::vector<std::string>& massen,
                                                        const std::string& trockenmasse, bool ohneUeberkorn) {
  const NennkornsiebMap nennkornsiebe{{"4", "4"}, {"16", "16"}};
  KornsummenlinieModellEingabe e;
  e.material = nr.HoleMaterial();
  e.vorschriften = nr.HoleVorschriften();
  e.nennkornsiebe = &nennkornsiebe;
  CKornsummenlinieModell dialog;
  dialog.Starte(e);
  for (std::size_t i = 0; i < massen.size(); ++i) dialog.masse[i + 1] = massen[i];
  dialog.trockenmasse = trockenmasse;
  dialog.SetzeOhneUeberkorn(ohneUeberkorn);
  dialog.Neuberechnung();
  dialog.WaehleVorschrift(0);
  std::map<std::string, DialogUrteil> gezeigt;
  const CSollListe_eineVorsch& liste = dialog.Liste();
  for (int i = 0; i < liste.AnzahlZeilen(); ++i) {
    DialogUrteil& u = gezeigt[liste.Text(i, CSollListe_eineVorsch::kSpalteArt)];
    u.urteil = liste.IstUeberkornAusnahme(i) ? UrteilLesbar("ja") + " (kein Überkorn vorh.)"
                                             : UrteilLesbar(liste.Text(i, CSollListe_eineVorsch::kSpalteErfuellt));
    u.kategorie = Klartext(DruckText(GetField(liste.Text(i, CSollListe_eineVorsch::kSpalteIstKategorie), '|', 0)));
  }
  const KornsummenlinieModellAusgabe a = dialog.OK();
  nr.SetzeWert("KORNSUMMENLINIE", a.kornsummenlinie);
  nr.SetzeWert("KORNSUMMENLINIE_HATDATEN", a.hatDaten ? "[1]" : "[0]");
  for (int i = 0;; ++i) {
    const std::string gruppe = GetBracketGroup(a.ergebnisText, '[', ']', i);
    if (gruppe.empty()) break;
    const std::size_t gleich = gruppe.find('=');
    nr.SetzeWert(gruppe.substr(0, gleich), gruppe.substr(gleich + 1));
  }
  nr.SetzeRotGruenStatus("KORNSUMMENLINIE", a.status);
  EXPECT_TRUE(nr.SchreibeDatei());
  return gezeigt;
}

}  // namespace

// The report must give every grading row the verdict (and fines category) the grading dialog
// showed, also where the stored rounding sits right on a limit.
TEST(ZeugnisModell, SiebUrteilWieImDialogAnRundungsgrenzen) {
  // Passings, each only reaching its limit by rounding: 0.063 mm 3.96 -> 4.0, 1 mm 14, 2 mm 20,
  // 4 mm 39.5 -> 40, 5.6 mm 49.5 -> 50, 8 mm 59.5 -> 60, 11.2 mm 74.5 -> 75, 16 mm 89.5 -> 90,
  // 22.4 mm 99.5 -> 100, 31.5 mm 100.
  const std::vector<std::string> grenzig{"100.4", "60.0", "195.0", "100.4", "100.0", "150.0", "150.0", "100.0", "4.6"};
  // The same a hair below: 4 mm 39.4 -> 39, 5.6 mm 49.4 -> 49, 8 mm 59.4 -> 59, 16 mm 89.4 -> 89,
  // 22.4 mm 99.4 -> 99.
  const std::vector<std::string> darunter{"100.4", "60.0", "194.0", "100.4", "100.0", "150.0", "150.0", "100.0", "5.6"};
  const std::string anforderungen =
      "UNTERK_KL_D_DURCH_2=0-20\nUNTERK_KL_D=0-40\nUEBERK_GR_D=90-99\nUEBERK_GR_D_MAL_14=90-99\n"
      "UEBERK_GR_D_MAL_2=100\n"
      "ZWSIEB_A0=1|5.6||40|SP|50|1|1\nZWSIEB_A1=1|5.6||40|GE|50|0|1\nZWSIEB_B0=1|8||0|LE|59|0|1\n"
      "ZWSIEB_B1=1|11.2||0|GE|75|1|1\nZWSIEB_B2=1|22.4||0|LE|99|0|1\nZWSIEB_C0=1|4|8|10|SP|20|1|1\nGROBFEIN=1\n"
      "MAX_FEINANTEILE=gg|0|f~<t>~8|LE_8|[f~<t>~4@LE_4][f~<t>~8@LE_8]|x\n";
  const struct {
    const char* fall;
    const std::vector<std::string>* massen;
    const char* trockenmasse;
    bool ohneUeberkorn;
    bool ohneFeinVergleich;
    // Row key, the report's row name, whether it is printed, the verdict the dialog shows.
    std::vector<std::tuple<const char*, const char*, bool, const char*>> zeilen;
  } faelle[] = {
      {"an der Grenze",
       &grenzig,
       "1000.0",
       false,
       false,
       {{"UNTERK_KL_D_DURCH_2", "Unterkorn bei d/2 (2 mm)", true, "erfüllt"},
        {"UNTERK_KL_D", "Unterkorn bei d (4 mm)", true, "erfüllt"},
        {"UEBERK_GR_D", "Überkorn bei D (16 mm)", true, "erfüllt"},
        {"UEBERK_GR_D_MAL_14", "Überkorn bei 1.4D (22.4 mm)", true, "nicht erfüllt"},
        {"UEBERK_GR_D_MAL_2", "Überkorn bei 2D (31.5 mm)", true, "erfüllt"},
        {"ZWSIEB_A0", "Zwischensieb (5.6 mm)", true, "erfüllt"},
        {"ZWSIEB_A1", "Zwischensieb (5.6 mm)", false, "erfüllt"},
        {"ZWSIEB_B0", "Werktypische Toleranz (8 mm)", false, "nicht erfüllt"},
        {"ZWSIEB_B1", "Werktypische Toleranz (11.2 mm)", true, "erfüllt"},
        {"ZWSIEB_B2", "Werktypische Toleranz (22.4 mm)", false, "nicht erfüllt"},
        {"ZWSIEB_C0", "Differenz der Siebdurchgänge (4 - 8 mm)", true, "erfüllt"},
        {"GROBFEIN", "Grobheit/Feinheit bei 0.5mm", true, "ermittelt"},
        {"MAX_FEINANTEILE", "max. Feinanteile <= 0.063", true, "erfüllt"}}},
      {"knapp darunter",
       &darunter,
       "1000.0",
       false,
       false,
       {{"UNTERK_KL_D", "Unterkorn bei d (4 mm)", true, "erfüllt"},
        {"UEBERK_GR_D", "Überkorn bei D (16 mm)", true, "nicht erfüllt"},
        {"UEBERK_GR_D_MAL_14", "Überkorn bei 1.4D (22.4 mm)", true, "erfüllt"},
        {"ZWSIEB_A0", "Zwischensieb (5.6 mm)", true, "erfüllt"},
        {"ZWSIEB_A1", "Zwischensieb (5.6 mm)", false, "nicht erfüllt"},
        {"ZWSIEB_B0", "Werktypische Toleranz (8 mm)", false, "erfüllt"},
        {"ZWSIEB_C0", "Differenz der Siebdurchgänge (4 - 8 mm)", true, "erfüllt"}}},
      {"kein Überkorn vorhanden",
       &grenzig,
       "1000.0",
       true,
       false,
       {{"UEBERK_GR_D_MAL_14", "Überkorn bei 1.4D (22.4 mm)", true, "erfüllt (kein Überkorn vorh.)"},
        {"ZWSIEB_B2", "Werktypische Toleranz (22.4 mm)", false, "erfüllt (kein Überkorn vorh.)"},
        {"UEBERK_GR_D", "Überkorn bei D (16 mm)", true, "erfüllt"}}},
      {"Feinanteile ohne Soll-Ist-Vergleich",
       &grenzig,
       "1000.0",
       false,
       true,
       {{"MAX_FEINANTEILE", "max. Feinanteile <= 0.063", true, "erfüllt"}}},
      // The masses exceed the dry mass: no passings, nothing to judge at a sieve.
      {"Rückstände über der Trockenmasse",
       &grenzig,
       "500.0",
       false,
       false,
       {{"UNTERK_KL_D", "Unterkorn bei d (4 mm)", true, "nicht geprüft"},
        {"ZWSIEB_A0", "Zwischensieb (5.6 mm)", true, "nicht geprüft"},
        {"ZWSIEB_A1", "Zwischensieb (5.6 mm)", false, "nicht geprüft"},
        {"ZWSIEB_B0", "Werktypische Toleranz (8 mm)", false, "nicht geprüft"},
        {"MAX_FEINANTEILE", "max. Feinanteile <= 0.063", true, "nicht geprüft"}}},
  };
  for (const auto& f : faelle) {
    TestTempDir dir;
    auto nr = SiebLabNr(dir, anforderungen, f.ohneFeinVergleich);
    const std::map<std::string, DialogUrteil> dialog =
        SiebanalyseImDialog(*nr, *f.massen, f.trockenmasse, f.ohneUeberkorn);
    // The report reads the lab number from its file, as the report writer does.
    CLaborNr gespeichert;
    ASSERT_TRUE(gespeichert.LeseDatei(dir / "#s1.labnr", "w1", {})) << f.fall;
    // With the nominal sieves the dialog had: the report computes the grading as it does.
    const NennkornsiebMap nennkornsiebe{{"4", "4"}, {"16", "16"}};
    const PdfZeugnis m =
        BaueZeugnisModell(BerichtMit("[S-1]"), "001", {}, kVorschriften, {&gespeichert}, {}, &nennkornsiebe);
    ASSERT_EQ(m.labornummern.size(), 1u) << f.fall;
    const PdfLabNr& l = m.labornummern[0];
    for (const auto& [key, name, gedruckt, urteil] : f.zeilen) {
      const std::string fall = std::string(f.fall) + ": " + key;
      ASSERT_EQ(dialog.count(key), 1u) << fall;
      EXPECT_EQ(dialog.at(key).urteil, urteil) << fall;
      // Intermediate sieves kept off the printed pages still count; they sit apart.
      const std::vector<PdfPruefZeile>& zeilen = gedruckt ? l.zeilen : l.nichtGedruckt;
      const PdfPruefZeile* r = nullptr;
      for (const PdfPruefZeile& z : zeilen)
        if (Klartext(z.pruefung) == name) r = &z;
      ASSERT_NE(r, nullptr) << fall;
      EXPECT_EQ(r->urteil, urteil) << fall;
      if (std::string_view(key) == "MAX_FEINANTEILE" && r->urteil != UrteilLesbar("")) {
        EXPECT_EQ(Klartext(r->kategorie), dialog.at(key).kategorie) << fall;
      }
    }
  }
}

}  // namespace kalmora

namespace kalmora {

// Single tests and geometric tests store the verdict their requirement list showed; the report
// must print that verdict and category for values right at a category limit.
TEST(ZeugnisModell, PruefUrteilWieImDialogAnKategoriegrenzen) {
  const std::string la = "gg|0|LA~<t>~20|LE_20|[LA~<t>~20@LE_20][LA~<t>~25@LE_25]";
  const std::string wa1 = "gg|0|WA~<t>~24~<n>~1|LE_1|[WA~<t>~24~<n>~1@LE_1][WA~<t>~24~<n>~2@LE_2]";
  const std::string wa05 = "gg|0|WA~<t>~24~<n>~0,5|LE_0,5|[WA~<t>~24~<n>~0,5@LE_0,5][WA~<t>~24~<n>~1@LE_1]";
  const std::string si = "gg|0|SI~<t>~20|LE_20|[SI~<t>~15@LE_15][SI~<t>~20@LE_20][SI~<t>~25@LE_25]";
  const std::string fi = "gg|0|FI~<t>~20|LE_20|[FI~<t>~20@LE_20][FI~<t>~35@LE_35]";
  const std::string sc = "gg|0|SC~<t>~10|LE_10|[SC~<t>~10@LE_10][SC~<t>~20@LE_20]";
  const std::string ecs = "gg|0|E~<t>~cs~<n>~30|GE_30|[E~<t>~cs~<n>~30@GE_30][E~<t>~cs~<n>~20@GE_20]";
  const std::string c = "gg|0|C~<t>~90/1|GE_90 - LE_1|[C~<t>~100/0@GE_100@-@LE_0][C~<t>~90/1@GE_90@-@LE_1]";
  const struct {
    int nummer;  // the catalogue number
    std::string anforderung;
    const char* wert;  // as typed or computed by the dialog
    const char* urteil;
  } faelle[] = {
      {15, la, "20.4", "erfüllt"},        {15, la, "20.5", "nicht erfüllt"},  {6, wa1, "1.4", "erfüllt"},
      {6, wa1, "1.5", "nicht erfüllt"},   {6, wa05, "0.54", "erfüllt"},       {6, wa05, "0.56", "nicht erfüllt"},
      {239, si, "20.4", "erfüllt"},       {239, si, "20.5", "nicht erfüllt"}, {238, fi, "20.4", "erfüllt"},
      {238, fi, "20.5", "nicht erfüllt"}, {241, sc, "10.4", "erfüllt"},       {241, sc, "10.5", "nicht erfüllt"},
      {237, ecs, "30", "erfüllt"},        {237, ecs, "29", "nicht erfüllt"},  {240, c, "89.6", "erfüllt"},
      {240, c, "89.4", "nicht erfüllt"},
  };
  for (const auto& f : faelle) {
    const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(f.nummer);
    const std::string fall = std::string(eintrag.code) + " " + f.wert;
    TestTempDir dir;
    auto nr = PruefLabNr(dir, "", std::string(eintrag.code) + "=" + f.anforderung + "\n");
    CSollListe_eineAnford liste;
    liste.FuelleVorschriften(*nr->HoleVorschriften());
    liste.SetzeMaterial(nr->HoleMaterial());
    const GeoSatzAufbau* geo = SucheGeoSatzAufbau(f.nummer);
    if (geo == nullptr) {
      // A test-result dialog: the value judged is the value stored.
      liste.SetzePruefverfahren(f.nummer);
      PruefWerte werte;
      werte.komplett = true;
      werte.wertteil = f.wert;
      werte.zweiterTeil = f.wert;
      werte.bewertungen.push_back(SollBewertung{&liste, f.wert, ""});
      const PruefErgebnis r = BauePruefErgebnis(PruefKopf{"Splitt", "04.2024", "8/11", ""}, werte);
      nr->UebernehmeErgebnis("PC_" + std::string(eintrag.code), r.ergebnis, r.proVorschrift, r.status);
      liste.Auswerten(f.wert);  // what the dialog's list shows
    } else {
      // The geometric dialogs' OK: the record, the list judged on its actual value.
      liste.SetzeAnforderung(eintrag.code, f.nummer);
      std::string satz;
      if (f.nummer == 237) {
        // Five times of the value and the reference flow time of the reference sand: Ecs is the value.
        FliesskoeffizientWerte w;
        w.ecse = "32";
        w.gemessen = {f.wert, f.wert, f.wert, f.wert, f.wert};
        BerechneFliesskoeffizient(w);
        satz = BaueFliesskoeffizientSatz(w);
        liste.Auswerten(w.ecs);
      } else if (f.nummer == 240) {
        BruchAnteile a;
        a.vollstaendig = f.wert;
        a.teilweise = "9";
        a.sonstige = "0.6";
        BerechneBruchAnteile(a);
        satz = BaueBruchSatz(a);
        liste.Auswerten(BruchIstwert(a));
      } else {
        const std::string wert = GanzzahligGerundet(f.wert);
        satz = f.nummer == 241 ? BaueMuschelschalenSatz(wert) : BaueEinzelwertSatz(wert, "04.2024");
        liste.Auswerten(wert);
      }
      nr->UebernehmeErgebnis(std::string(geo->satzSchluessel), satz, liste.ErzeugeErgebnisListe(satz),
                             liste.ErmittleGesamtStatus());
    }
    ASSERT_EQ(liste.AnzahlZeilen(), 1) << fall;
    EXPECT_EQ(UrteilLesbar(liste.Text(0, CSollListe_eineAnford::kSpalteErfuellt)), f.urteil) << fall;
    const std::string kategorie =
        Klartext(DruckText(GetField(liste.Text(0, CSollListe_eineAnford::kSpalteIstKategorie), '|', 0)));

    const PdfZeugnis m = BaueZeugnisModell(BerichtMit("[L-1]"), "001", {}, kVorschriften, {nr.get()}, {});
    ASSERT_EQ(m.labornummern.size(), 1u) << fall;
    ASSERT_EQ(m.labornummern[0].zeilen.size(), 1u) << fall;
    const PdfPruefZeile& z = m.labornummern[0].zeilen[0];
    EXPECT_EQ(z.urteil, f.urteil) << fall;
    EXPECT_EQ(Klartext(z.kategorie), kategorie) << fall;
  }
}

}  // namespace kalmora

namespace kalmora {

namespace {

// The requirement list a result dialog shows for test `nummer` of the lab number.
CSollListe_eineAnford AnforderungsListe(const CLaborNr& nr, int nummer) {
  CSollListe_eineAnford l;
  l.FuelleVorschriften(*nr.HoleVorschriften());
  l.SetzeMaterial(nr.HoleMaterial());
  l.SetzePruefverfahren(nummer);
  return l;
}

}  // namespace

// The paired strength tests judge the mass loss against their partner's requirement beside the
// change of strength against their own; the dialog shows both verdicts and either fails the
// test. The report must show both.
TEST(ZeugnisModell, PaarpruefungDruecktAuchDasUrteilDerPartneranforderung) {
  const struct {
    const char* verlust;  // row 1, judged against the partner (at most 1)
    const char* nach;     // row 2 and row 3: the change of strength, judged against at most 5
    const char* vor;
    const char* urteil;
    const char* partnerUrteil;
  } faelle[] = {
      {"1.4", "25", "22", "erfüllt", "erfüllt"},
      {"1.5", "25", "22", "erfüllt", "nicht erfüllt"},
      {"0.8", "28", "22", "nicht erfüllt", "erfüllt"},
  };
  for (const auto& f : faelle) {
    const std::string fall = std::string(f.verlust) + " " + f.nach + " " + f.vor;
    TestTempDir dir;
    auto nr =
        PruefLabNr(dir, "",
                   "HITZEBEANSPRUCHUNG_LA=gg|0|A|LE_5|\n"
                   "HITZEBEANSPRUCHUNG_LAU=gg|0|V~<t>~LA~<n>~1|LE_1|[V~<t>~LA~<n>~1@LE_1][V~<t>~LA~<n>~2@LE_2]\n");
    CSollListe_eineAnford eigene = AnforderungsListe(*nr, 17);
    CSollListe_eineAnford partner = AnforderungsListe(*nr, 16);
    const LaSzWerte werte{f.verlust, "-", "-", f.nach, "-", "-", f.vor, "-", "-"};
    const PruefWerte w = BaueLaSzWerte(17, werte, eigene, partner);
    for (const SollBewertung& b : w.bewertungen) (b.liste == &partner ? partner : eigene).Auswerten(b.ist);
    const PruefErgebnis r = BaueLaSzErgebnis(PruefKopf{"Splitt", "04.2024", "8/11", ""}, w, eigene, partner);
    nr->UebernehmeErgebnis("PC_HITZEBEANSPRUCHUNG_LA", r.ergebnis, r.proVorschrift, r.status);
    ASSERT_EQ(UrteilLesbar(eigene.Text(0, CSollListe_eineAnford::kSpalteErfuellt)), f.urteil) << fall;
    ASSERT_EQ(UrteilLesbar(partner.Text(0, CSollListe_eineAnford::kSpalteErfuellt)), f.partnerUrteil) << fall;

    const PdfZeugnis m = BaueZeugnisModell(BerichtMit("[L-1]"), "001", {}, kVorschriften, {nr.get()}, {});
    ASSERT_EQ(m.labornummern.size(), 1u) << fall;
    const std::vector<PdfPruefZeile>& zeilen = m.labornummern[0].zeilen;
    ASSERT_EQ(zeilen.size(), 2u) << fall;
    EXPECT_EQ(Klartext(zeilen[0].pruefung), "Widerstand gegen Hitzebeanspruchung (Los Angeles-Koeffizient)") << fall;
    EXPECT_EQ(zeilen[0].urteil, f.urteil) << fall;
    EXPECT_EQ(Klartext(zeilen[1].pruefung), "Hitzebeanspr. + LA Splitt Unterkorn") << fall;
    EXPECT_EQ(Klartext(zeilen[1].soll), "VLA 1 (≤ 1)") << fall;
    EXPECT_EQ(zeilen[1].ist, std::string(f.verlust) + " M.-%") << fall;
    EXPECT_EQ(Klartext(zeilen[1].kategorie),
              Klartext(DruckText(GetField(partner.Text(0, CSollListe_eineAnford::kSpalteIstKategorie), '|', 0))))
        << fall;
    EXPECT_EQ(zeilen[1].urteil, f.partnerUrteil) << fall;
  }
}

}  // namespace kalmora

namespace kalmora {

// The CBR dialog of test 12 also judges the difference of its two means against the requirement
// of test 13 and stores that verdict with its own result; without a result of its own, test 13
// must print the verdict that dialog showed.
TEST(ZeugnisModell, ZweiKlassenDruecktDasUrteilDerZweitenAnforderung) {
  const struct {
    StandardEinzelwerte reihe2;
    const char* differenz;
    const char* urteil2;
  } faelle[] = {
      {{"10", "11", "12", "", ""}, "-2 %", "nicht erfüllt"},
      {{"13", "14", "15", "", ""}, "1 %", "erfüllt"},
  };
  for (const auto& f : faelle) {
    TestTempDir dir;
    auto nr = PruefLabNr(dir, "", "CBRKLASSE0=gg|0|A|GE_10|\nCBRKLASSED28=gg|0|B|GE_0|\n");
    CSollListe_eineAnford liste1 = AnforderungsListe(*nr, 12);
    CSollListe_eineAnford liste2 = AnforderungsListe(*nr, 13);
    const ZweiKlassenWerte werte{{"12", "14", "13", "", ""}, f.reihe2};
    const PruefWerte w =
        BaueZweiKlassenWerte(12, FormatierePruefverfahren(SuchePruefverfahren(12)), 13, werte, liste1, liste2);
    const PruefErgebnis r = BauePruefErgebnis(PruefKopf{"0/32", "03.2024", "", ""}, w);
    nr->UebernehmeErgebnis("PC_CBRKLASSE0", r.ergebnis, r.proVorschrift, r.status);
    for (const SollBewertung& b : w.bewertungen) (b.liste == &liste2 ? liste2 : liste1).Auswerten(b.ist);
    ASSERT_EQ(UrteilLesbar(liste1.Text(0, CSollListe_eineAnford::kSpalteErfuellt)), "erfüllt");
    ASSERT_EQ(UrteilLesbar(liste2.Text(0, CSollListe_eineAnford::kSpalteErfuellt)), f.urteil2);

    const PdfZeugnis m = BaueZeugnisModell(BerichtMit("[L-1]"), "001", {}, kVorschriften, {nr.get()}, {});
    ASSERT_EQ(m.labornummern.size(), 1u);
    const PdfLabNr& l = m.labornummern[0];
    const PdfPruefZeile* klasse0 = nullptr;
    const PdfPruefZeile* klasse28 = nullptr;
    for (const PdfPruefZeile& z : l.zeilen) (Klartext(z.pruefung) == "CBR-Klasse" ? klasse0 : klasse28) = &z;
    ASSERT_NE(klasse0, nullptr);
    ASSERT_NE(klasse28, nullptr);
    EXPECT_EQ(klasse0->urteil, "erfüllt");
    EXPECT_EQ(klasse28->ist, f.differenz);
    EXPECT_EQ(klasse28->urteil, f.urteil2);
  }
}

}  // namespace kalmora

namespace kalmora {

// The frost dialog of recycled material judges each mean against the requirement of its own part
// test (41 and 42 in the two-row dialog); the report must print each part with its own verdict.
TEST(ZeugnisModell, FrostTeilpruefungenMitIhrenUrteilen) {
  const struct {
    const char* mittel1;  // judged against test 41: at most 4
    const char* mittel2;  // judged against test 42: at most 0.71
    const char* urteil41;
    const char* urteil42;
  } faelle[] = {
      {"3.0", "0.9", "erfüllt", "nicht erfüllt"},
      {"4.6", "0.5", "nicht erfüllt", "erfüllt"},
  };
  for (const auto& f : faelle) {
    const std::string fall = std::string(f.mittel1) + " " + f.mittel2;
    TestTempDir dir;
    auto nr =
        PruefLabNr(dir, "", "WIDERST_FROST_RC_STS_4=gg|0|F4|LE_4|\nWIDERST_FROST_RC_STS_71=gg|0|F0,71|LE_0.71|\n");
    CSollListe_eineAnford liste41 = AnforderungsListe(*nr, 41);
    CSollListe_eineAnford liste42 = AnforderungsListe(*nr, 42);
    FrostErgebnisEingabe e;
    e.pruefNr = 42;
    e.zeilen = 2;
    e.werte = {f.mittel1, "", "", f.mittel2, "", "", "", "", ""};
    const FrostListen listen{&liste41, &liste42, nullptr, nullptr};
    const PruefErgebnis r = BaueFrostErgebnis(PruefKopf{"0/32", "03.2024", "", ""}, e, listen);
    nr->UebernehmeErgebnis("PC_WIDERST_FROST_RC_STS_71", r.ergebnis, r.proVorschrift, r.status);
    for (const SollBewertung& b : BaueFrostWerte(e, listen).bewertungen)
      (b.liste == &liste41 ? liste41 : liste42).Auswerten(b.ist);
    ASSERT_EQ(UrteilLesbar(liste41.Text(0, CSollListe_eineAnford::kSpalteErfuellt)), f.urteil41) << fall;
    ASSERT_EQ(UrteilLesbar(liste42.Text(0, CSollListe_eineAnford::kSpalteErfuellt)), f.urteil42) << fall;

    const PdfZeugnis m = BaueZeugnisModell(BerichtMit("[L-1]"), "001", {}, kVorschriften, {nr.get()}, {});
    ASSERT_EQ(m.labornummern.size(), 1u) << fall;
    const std::vector<PdfPruefZeile>& zeilen = m.labornummern[0].zeilen;
    ASSERT_EQ(zeilen.size(), 2u) << fall;
    EXPECT_EQ(Klartext(zeilen[0].pruefung), "Widerstand g. Frost RC STS <= 4,0") << fall;
    EXPECT_EQ(Klartext(zeilen[0].soll), "F4 (≤ 4)") << fall;
    EXPECT_EQ(zeilen[0].ist, f.mittel1) << fall;
    EXPECT_EQ(zeilen[0].urteil, f.urteil41) << fall;
    EXPECT_EQ(Klartext(zeilen[1].pruefung), "Widerstand gegen Frostbeanspruchung an RC - Material STS") << fall;
    EXPECT_EQ(zeilen[1].ist, f.mittel2) << fall;
    EXPECT_EQ(zeilen[1].urteil, f.urteil42) << fall;
  }
}

}  // namespace kalmora

namespace kalmora {

TEST(ZeugnisModell, FrostTeilpruefungDerZweitenZeileImDreizeiligenDialog) {
  // Test 47: the means of rows 1, 2, 3 against tests 43, 44, 45; only 44 is asked here.
  for (const auto& [mittel2, urteil] : {std::pair{"0.7", "erfüllt"}, std::pair{"0.8", "nicht erfüllt"}}) {
    TestTempDir dir;
    auto nr = PruefLabNr(dir, "", "WIDERST_FROST_RC_71=gg|0|F0,71|LE_0.71|\n");
    const std::array<CSollListe_eineAnford, 3> listen{AnforderungsListe(*nr, 43), AnforderungsListe(*nr, 44),
                                                      AnforderungsListe(*nr, 45)};
    FrostErgebnisEingabe e;
    e.pruefNr = 47;
    e.zeilen = 3;
    e.werte = {"2.0", "", "", mittel2, "", "", "0.1", "", ""};
    const PruefErgebnis r = BaueFrostErgebnis(PruefKopf{"0/32", "03.2024", "", ""}, e,
                                              FrostListen{&listen[0], &listen[1], &listen[2], nullptr});
    nr->UebernehmeErgebnis("PC_WIDERSTAND_FROST_RC", r.ergebnis, r.proVorschrift, r.status);
    const PdfZeugnis m = BaueZeugnisModell(BerichtMit("[L-1]"), "001", {}, kVorschriften, {nr.get()}, {});
    ASSERT_EQ(m.labornummern.size(), 1u);
    const std::vector<PdfPruefZeile>& zeilen = m.labornummern[0].zeilen;
    ASSERT_EQ(zeilen.size(), 1u) << mittel2;
    EXPECT_EQ(Klartext(zeilen[0].pruefung), "Widerstand g. Frost RC <= 0,71") << mittel2;
    EXPECT_EQ(zeilen[0].ist, std::string(mittel2) + " M.-%") << mittel2;
    EXPECT_EQ(zeilen[0].urteil, urteil) << mittel2;
  }
}

}  // namespace kalmora

namespace kalmora {

// A yes/no test as its dialog stores it: the report prints the judge's verdict of the answer
// against the requirement, never "nicht geprüft" beside an answer.
TEST(ZeugnisModell, JaNeinPruefungDruecktDasUrteilIhrerAntwort) {
  const struct {
    int antwort;  // 0 the passing answer, 1 the other, -1 none
    const char* anforderung;
    const char* ist;
    const char* urteil;
  } faelle[] = {
      // "Zerfall festgestellt?" answered "Nein  (somit bestanden)" and "Ja".
      {0, "||kein Zerfall|kein Zerfall|", "nein", "erfüllt"},
      {1, "||kein Zerfall|kein Zerfall|", "ja", "nicht erfüllt"},
      {0, "||NURERMITTELN|NURERMITTELN|", "nein", "ermittelt"},
      {-1, "||kein Zerfall|kein Zerfall|", "", "nicht geprüft"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.antwort) + " " + f.anforderung);
    TestTempDir dir;
    auto nr = PruefLabNr(dir, "", std::string("DICALCIUMSILIKATZERFALL=") + f.anforderung + "\n");
    const CSollListe_eineAnford liste = AnforderungsListe(*nr, 69);
    const PruefErgebnis r = BauePruefErgebnis(PruefKopf{"0/32", "03.2024", "", ""}, BaueJaNeinWerte(f.antwort, liste));
    nr->UebernehmeErgebnis("PC_DICALCIUMSILIKATZERFALL", r.ergebnis, r.proVorschrift, r.status);
    const PdfZeugnis m = BaueZeugnisModell(BerichtMit("[L-1]"), "001", {}, kVorschriften, {nr.get()}, {});
    ASSERT_EQ(m.labornummern.size(), 1u);
    ASSERT_EQ(m.labornummern[0].zeilen.size(), 1u);
    const PdfPruefZeile& z = m.labornummern[0].zeilen[0];
    EXPECT_EQ(z.ist, f.ist);
    EXPECT_EQ(z.urteil, f.urteil);
  }
}

}  // namespace kalmora

namespace kalmora {

namespace {

// Where a stored result keeps a value its report row prints: field `feld` of bracket group `gruppe`
// (of an "@"-record where `gruppe` is -1), within it part `teil` between `trenner` characters (the
// whole field without one); `vor` stands before the value. What the value can be: the range of
// row `zeile` of the test's entry (its own range for -1), of its partner's, or of its frost part
// `frostTeil`; an answer is "1" or "0", a class a text.
struct WertStelle {
  enum Art { kZahl, kAntwort, kText };
  int gruppe;
  int feld;
  char trenner = 0;
  int teil = 0;
  const char* vor = "";
  int zeile = -1;
  bool partner = false;
  int frostTeil = -1;
  Art art = kZahl;
};

// The places of the values the rows of a result dialog print, by kind of dialog.
std::vector<WertStelle> GedruckteStellen(PruefDialogArt art) {
  using W = WertStelle;
  switch (art) {
    case PruefDialogArt::Standard:
    case PruefDialogArt::Cbr:
      return {{2, 0}};
    case PruefDialogArt::JaNein:
      return {{.gruppe = 2, .feld = 0, .art = W::kAntwort}};
    case PruefDialogArt::Std2Klassen:  // the mean of the first class, the difference of the means
      return {{2, 0}, {.gruppe = 6, .feld = 2, .partner = true}};
    case PruefDialogArt::LaSz:  // the change, and the mass loss after the nine values
      return {{2, 0}, {.gruppe = 1, .feld = 3, .trenner = ' ', .teil = 9, .partner = true}};
    case PruefDialogArt::WiderstandFrost:
      return {{.gruppe = 2, .feld = 0, .frostTeil = 0},
              {.gruppe = 2, .feld = 1, .frostTeil = 1},
              {.gruppe = 2, .feld = 2, .frostTeil = 2},
              {.gruppe = 2, .feld = 3, .frostTeil = 3}};
    case PruefDialogArt::WiderstandFrostSts:
      return {{.gruppe = 2, .feld = 0, .frostTeil = 0}, {.gruppe = 2, .feld = 1, .frostTeil = 1}};
    case PruefDialogArt::Proctor:  // water content, dry density
      return {{.gruppe = 2, .feld = 0, .zeile = 0}, {.gruppe = 2, .feld = 1, .zeile = 1}};
    case PruefDialogArt::Alkali:
      return {{.gruppe = 1, .feld = 4, .art = W::kText}};
    case PruefDialogArt::Affinitaet:  // hours/coverage
      return {{2, 0, ' ', 0, "6/"}, {2, 0, ' ', 2, "24/"}};
    case PruefDialogArt::DreiRohWasser:  // a density, the water absorption
      return {{2, 0, ';', 0, "", 0}, {2, 0, ';', 3, "", 3}};
    case PruefDialogArt::Schuettelabrieb:  // the means of rows 1, 2 and 3 of the first series
      return {{2, 0, ';', 0, "", 0}, {2, 0, ';', 1, "", 1}, {2, 0, ';', 3, "", 2}};
    case PruefDialogArt::StabiIndexFueller:  // the index, the rise
      return {{2, 0, ';', 0}, {2, 0, ';', 1}};
    case PruefDialogArt::ABeachafFueller:  // its values are words, printed nowhere
      return {};
  }
  return {};
}

// A value no row of that range can hold: below or above it, or a typo where any number can be one.
std::string Unmoeglich(const Wertebereich& b) {
  if (std::isfinite(b.unten)) return "-777";
  if (std::isfinite(b.oben)) return "777";
  return "7x7";
}

std::string Unmoeglich(int nr, const WertStelle& s) {
  if (s.art == WertStelle::kAntwort) return "7";
  if (s.art == WertStelle::kText) return {};
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  if (s.partner) return Unmoeglich(SuchePruefverfahren(d.partner).bereich);
  if (s.frostTeil >= 0)
    return Unmoeglich(SuchePruefverfahren(FrostTeilpruefungen(nr)[static_cast<std::size_t>(s.frostTeil)]).bereich);
  return Unmoeglich(SuchePruefverfahren(nr).BereichDerZeile(s.zeile));
}

std::string MitWert(std::string text, const WertStelle& s, const std::string& wert) {
  std::string gruppe = s.gruppe < 0 ? text : GetBracketGroup(text, '[', ']', s.gruppe);
  const char feldTrenner = s.gruppe < 0 ? '@' : '|';
  std::string feld = GetField(gruppe, feldTrenner, s.feld);
  if (s.trenner == 0)
    feld = s.vor + wert;
  else
    SetField(feld, s.trenner, s.teil, s.vor + wert);
  SetField(gruppe, feldTrenner, s.feld, feld);
  if (s.gruppe < 0) return gruppe;
  SetBracketGroup(text, '[', ']', s.gruppe, gruppe);
  return text;
}

// A record of one kind of report row, met (determined) as stored, with the places of its printed
// values: the lines stored and the material's requirements.
struct ZeilenArt {
  std::string name;
  std::string ergebnisse;  // key=text lines; the places refer to the first
  std::string anforderungen;
  std::vector<std::pair<WertStelle, std::string>> stellen;  // each with a value it cannot hold
  std::string gedruckt;                                     // a text the met record prints
};

// Every test the hub lists, stored by its dialog's model under a requirement that only asks to
// determine; the geometric records with one value; the constituents; a row of each kind of grading
// requirement.
std::vector<ZeilenArt> AlleZeilenArten(std::set<PruefDialogArt>& arten, std::set<SiebGruppe>& siebGruppen) {
  std::vector<ZeilenArt> alle;
  const auto nurErmitteln = [](int nr) {
    return std::string(SuchePruefverfahren(nr).code) + "=gg|0|K|NURERMITTELN|[K@NURERMITTELN]|\n";
  };
  for (const int nr : PruefverfahrenReihenfolge) {
    const PRUEFVERFAHREN& e = SuchePruefverfahren(nr);
    if (e.code.empty() || e.IstVersteckt()) continue;
    const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
    arten.insert(d.dialog);
    std::set<int> gefragt = {nr};
    if (d.partner != 0) gefragt.insert(d.partner);
    for (const int teil : FrostTeilpruefungen(nr))
      if (teil != 0) gefragt.insert(teil);
    std::string anforderungen;
    for (const int g : gefragt) anforderungen += nurErmitteln(g);
    const CMaterialDaten material = dialogmodell::Material("NURERMITTELN");
    const PruefErgebnis dialog = dialogmodell::WieDerDialog(nr, material);
    const std::string key = "PC_" + std::string(e.code);
    const auto it = dialog.proVorschrift.find("01");
    const std::string fuer001 = it == dialog.proVorschrift.end() ? std::string() : it->second;
    const std::string gedruckt = d.dialog == PruefDialogArt::Alkali && !d.petrographie ? "unbedenklich" : "";
    std::vector<std::pair<WertStelle, std::string>> stellen;
    for (const WertStelle& stelle : GedruckteStellen(d.dialog)) stellen.emplace_back(stelle, Unmoeglich(nr, stelle));
    alle.push_back({std::to_string(nr) + " " + key,
                    "001#" + key + "=" + fuer001 + "\n" + key + "=" + dialog.ergebnis + "\n", anforderungen, stellen,
                    gedruckt});
  }
  // The geometric records with one value (the constituents keep one row per class).
  for (int nr = 237; nr <= 242; ++nr) {
    const GeoSatzAufbau* a = SucheGeoSatzAufbau(nr);
    const std::string anforderung = nurErmitteln(nr);
    if (a == nullptr) {
      alle.push_back(
          {"242 STOFFL_ZUSAMMENSETZUNG",
           "001#STOFFL_ZUSAMMENSETZUNG=[1]Ausbauasphalt;25.0;<= 30;250.0;<= 30;1@Ziegel, Klinker, Steinzeug;75.0;<= "
           "80;750.0;;1@\nSTOFFL_ZUSAMMENSETZUNG=[1]Ausbauasphalt;25.0;<= 30;250.0;<= 30;1@Ziegel, Klinker, "
           "Steinzeug;75.0;<= 80;750.0;;1@\n",
           "STOFFL_ZUSAMMENSETZUNG=||RC_BAUSTOFFE|RC_BAUSTOFFE\n",
           // A class's share and the mass it comes from.
           {{{-1, 0, ';', 1}, "-777"}, {{-1, 0, ';', 3}, "-777"}},
           "25.0 M.-%"});
      continue;
    }
    std::string satz = "12@K@@ermittelt@04.2024";
    std::vector<int> felder = {0};
    if (nr == 237) {  // times, the coefficient Ecs, the density, Ecse
      satz = "30.0@30.5@31.0@31.5@29.5@31@2.65@31@K@@ermittelt@29.0@29.5@30.0@30.5@28.5";
      felder = {5, 7};
    } else if (nr == 240) {  // totally and partly crushed, other, totally rounded, crushed
      satz = "60@20@15@5@80@K@@ermittelt@";
      felder = {0, 3, 4};
    }
    std::vector<std::pair<WertStelle, std::string>> stellen;
    for (const int feld : felder)
      stellen.emplace_back(WertStelle{-1, feld}, Unmoeglich(MoeglicheWerte(SuchePruefverfahren(nr).code)));
    alle.push_back({std::to_string(nr) + " " + std::string(a->satzSchluessel),
                    "001#" + std::string(a->satzSchluessel) + "=" + satz + "\n", anforderung, stellen, ""});
  }
  // A row of each group of grading requirements, beside a stored grading.
  const std::string s(kSepBF);
  const std::string sieblinie = "KORNSUMMENLINIE=AUSWAAGEN" + s + "2;6;10;20;40;20;2;0;100|GUI_VORSCHRIFT" + s + "0\n";
  const struct {
    const char* key;
    const char* anforderung;
    const char* wert;
    WertStelle stelle;
  } sieb[] = {
      {"UEBERK_GR_D", "90-99", "16@90-99@95@1", {-1, 2}},
      {"ZWSIEB_A0", "1|4||10|SP|40|1|1", "4@10 - 40@25@1", {-1, 2}},
      {"MAX_FEINANTEILE", "gg|0|f~<t>~1|LE_1|[f1@LE_1]|", "0.063@f~<t>~1|LE_1@0.6@1@f~<t>~1|LE_1", {-1, 2}},
      {"GROBFEIN", "1", "38|CP/MP@", {-1, 0, '|', 0}},
  };
  for (const auto& z : sieb) {
    siebGruppen.insert(ErmittleSiebGruppe(z.key));
    alle.push_back({z.key,
                    "001#" + std::string(z.key) + "=" + z.wert + "\n" + sieblinie,
                    std::string(z.key) + "=" + z.anforderung + "\n",
                    {{z.stelle, Unmoeglich(MoeglicheWerte(z.key))}},
                    ""});
  }
  return alle;
}

// What no printed row may show: a value the judge refused (the impossible one), a placeholder for
// a missing one, any value beside "nicht geprüft" under a requirement the judge reads.
std::string Verworfen(const PdfLabNr& l, const std::string& unmoeglich) {
  std::string fehler;
  for (const auto* zeilen : {&l.zeilen, &l.nichtGedruckt}) {
    for (const PdfPruefZeile& z : *zeilen) {
      const std::string ist = " " + z.ist + " ";
      const bool platzhalter = ist.find(" - ") != std::string::npos || ist.find(" -,") != std::string::npos ||
                               ist.find("/ ") != std::string::npos || ist.find("/,") != std::string::npos;
      if ((!unmoeglich.empty() && z.ist.find(unmoeglich) != std::string::npos) || platzhalter ||
          (z.urteil == UrteilLesbar("") && !z.ist.empty()))
        fehler += " [" + Klartext(z.pruefung) + " | " + z.ist + " | " + z.urteil + "]";
    }
  }
  return fehler;
}

// The sanitizer build looks for memory faults and runs ten times slower: there each kind of row
// has its first place changed only.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kStellenJeArt = 1;
#else
constexpr std::size_t kStellenJeArt = 8;
#endif

}  // namespace

// Every kind of report row, generated from the catalogue and the report model (every result
// dialog's rows, the geometric records, the constituents, the grading groups), stored met and then
// with each printed value impossible and missing: a row prints only values the judge took.
TEST(ZeugnisModell, KeineZeileDrucktEinenVerworfenenWert) {
  TestTempDir dir;
  std::set<PruefDialogArt> arten;
  std::set<SiebGruppe> siebGruppen;
  int faelle = 0;
  for (const ZeilenArt& art : AlleZeilenArten(arten, siebGruppen)) {
    SCOPED_TRACE(art.name);
    const auto bericht = [&](const std::string& ergebnisse) {
      auto nr = PruefLabNr(dir, ergebnisse, art.anforderungen);
      const PdfZeugnis m = BaueZeugnisModell(BerichtMit("[L-1]"), "001", {}, kVorschriften, {nr.get()}, {});
      return m.labornummern.at(0);
    };
    const PdfLabNr erfuellt = bericht(art.ergebnisse);
    ASSERT_FALSE(erfuellt.zeilen.empty());
    EXPECT_EQ(Verworfen(erfuellt, ""), "");
    if (!art.gedruckt.empty()) {
      bool gedruckt = false;
      for (const PdfPruefZeile& z : erfuellt.zeilen) gedruckt = gedruckt || z.ist == art.gedruckt;
      EXPECT_TRUE(gedruckt) << erfuellt.zeilen.front().ist;
    }
    const std::string erste = GetField(art.ergebnisse, '\n', 0);
    const std::size_t gleich = erste.find('=');
    for (std::size_t i = 0; i < art.stellen.size() && i < kStellenJeArt; ++i) {
      const auto& [stelle, unmoeglich] = art.stellen[i];
      std::vector<std::string> werte = {""};  // missing
      if (!unmoeglich.empty()) werte.push_back(unmoeglich);
      for (const std::string& wert : werte) {
        std::string ergebnisse = art.ergebnisse;
        const std::string neu = erste.substr(0, gleich + 1) + MitWert(erste.substr(gleich + 1), stelle, wert);
        // A place the dialog leaves empty (a row it has not) is missing already.
        if (neu == erste && wert.empty()) continue;
        ASSERT_NE(neu, erste) << "field " << stelle.feld << " holds no value";
        ++faelle;
        ergebnisse.replace(0, erste.size(), neu);
        // The result itself, where stored beside, holds the same values.
        const std::string key = erste.substr(erste.find('#') + 1, gleich - erste.find('#') - 1);
        const std::size_t haupt = ergebnisse.find("\n" + key + "=");
        if (haupt != std::string::npos) {
          const std::size_t anfang = haupt + key.size() + 2;
          const std::size_t ende = ergebnisse.find('\n', anfang);
          ergebnisse.replace(anfang, ende - anfang, MitWert(ergebnisse.substr(anfang, ende - anfang), stelle, wert));
        }
        EXPECT_EQ(Verworfen(bericht(ergebnisse), wert), "")
            << "value \"" << wert << "\" in field " << stelle.feld << " part " << stelle.teil;
      }
    }
  }
  // Every kind of result dialog and of grading row took part.
  EXPECT_EQ(arten.size(), 14u);
  EXPECT_EQ(siebGruppen, (std::set<SiebGruppe>{SiebGruppe::UnterUeberkorn, SiebGruppe::Zwischensieb,
                                               SiebGruppe::Feinanteile, SiebGruppe::Klasse}));
  EXPECT_GT(faelle, kStellenJeArt > 1 ? 150 : 100);
}

}  // namespace kalmora

namespace kalmora {

namespace {

// Typed texts built from every separator the files use, alone, between words, and with blanks
// before and after it.
std::vector<std::string> GetippteTexte() {
  const char* const trenner[] = {"|",        ";",        "@",        "[",  "]",      "{",       "}",
                                 "\xC2\xBF", "\xC2\xA7", "\xC3\x9F", "=",  "{{CR}}", "{{STR}}", "{{GKA}}",
                                 "#",        "-#/",      "/",        "\\", "<t>",    ",",       "."};
  std::vector<std::string> texte;
  for (const char* t : trenner) {
    const std::string kern = std::string("Bau") + t + "amt " + t + "Nord";
    for (const std::string& text : {std::string(t), kern, " " + kern, kern + " ", "  " + kern + "  "})
      texte.push_back(text);
  }
  return texte;
}

}  // namespace

// Each report text, stored through the record file, opened again and printed, is what was typed:
// the general statements, the cover-page texts of the regulation, the Verteiler and the signature
// texts, the cover page of the report.
TEST(ZeugnisModell, EveryTypedReportTextIsStoredReopenedAndPrintedAsTyped) {
  TestTempDir dir;
  const fs::path datei = dir / "#240101000000.zeugn";
  for (const std::string& text : GetippteTexte()) {
    SCOPED_TRACE("\"" + text + "\"");
    ZEUGN_ITEM z = NeuesZeugnis("5/17-#/24", "w1", "[001=TL]", "20240610");
    z.pfad = datei;
    ZeugnisEinstellungen e = LeseEinstellungen(z, "001", {});
    e.art = 1;
    e.teilnehmer = text;
    e.erstpruefung = text;
    e.zeitraumUeberw = text;
    e.werksunabhGesteinsart = text;
    e.hwLaender = text;
    e.hwLaenderAn = true;
    e.verteiler = MaskiereText(text) + "@2";  // as the Verteiler dialog stores it
    AllgemeineAngaben a{};
    a[0] = "1";
    for (int feld = 1; feld < kAllgAngabenFelder; ++feld) a[static_cast<std::size_t>(feld)] = text;
    e.allgAngaben = BaueAllgemeineAngaben(a);
    SchreibeEinstellungen(z, "001", e);
    UebernehmeDeckblatt(z, Deckblatt{text, text, "20240610"}, "20240610");
    ASSERT_TRUE(z.Speichere());

    const auto wieder = LeseZeugnisDatei(datei, "w1");
    ASSERT_TRUE(wieder);
    const ZeugnisEinstellungen g = LeseEinstellungen(*wieder, "001", {});
    EXPECT_EQ(g.teilnehmer, text);
    EXPECT_EQ(g.erstpruefung, text);
    EXPECT_EQ(g.hwLaender, text);
    const AllgemeineAngaben ga = LeseAllgemeineAngaben(g.allgAngaben, {});
    for (int feld = 1; feld < kAllgAngabenFelder; ++feld) EXPECT_EQ(ga[static_cast<std::size_t>(feld)], text) << feld;
    const Deckblatt d = LeseDeckblatt(*wieder, "20250101");
    EXPECT_EQ(d.teilnehmer, text);
    EXPECT_EQ(d.ort, text);

    const PdfZeugnis m = BaueZeugnisModell(*wieder, "001", {}, kVorschriften, {}, {});
    const auto gedruckt = [&m](const std::string& titel) {
      for (const auto& [t, inhalt] : m.deckblatt)
        if (t == titel) return inhalt;
      return std::string("(nicht gedruckt)");
    };
    EXPECT_EQ(gedruckt("Ort der Probenahme"), text);
    EXPECT_EQ(gedruckt("Überwachungszeitraum"), text);
    EXPECT_EQ(gedruckt("Werksunabhängige Gesteinsart"), text);
    ASSERT_EQ(m.verteiler.size(), 1u);
    EXPECT_EQ(m.verteiler[0].first, text);
    ASSERT_GE(m.allgemeineAngaben.size(), 2u);
    EXPECT_EQ(m.allgemeineAngaben[1].second, text);
    // A multi-line field's edit gives its line breaks as "{{CR}}": printed as line breaks.
    std::string mehrzeilig = text;
    ReplaceAll(mehrzeilig, "{{CR}}", "\n");
    while (!mehrzeilig.empty() && mehrzeilig.back() == '\n') mehrzeilig.pop_back();
    while (!mehrzeilig.empty() && mehrzeilig.front() == '\n') mehrzeilig.erase(0, 1);
    EXPECT_EQ(m.beurteilung, mehrzeilig);
  }
}

}  // namespace kalmora
