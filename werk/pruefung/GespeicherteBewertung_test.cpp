#include "werk/pruefung/GespeicherteBewertung.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/AffinitaetErgebnis.h"
#include "werk/pruefung/AlkaliErgebnis.h"
#include "werk/pruefung/CbrJaNeinErgebnis.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/FrostErgebnis.h"
#include "werk/pruefung/FuellerErgebnis.h"
#include "werk/pruefung/LaSzErgebnis.h"
#include "werk/pruefung/ProctorErgebnis.h"
#include "werk/pruefung/RohWasserErgebnis.h"
#include "werk/pruefung/SchuettelabriebErgebnis.h"
#include "werk/pruefung/StandardErgebnis.h"
#include "werk/pruefung/ZweiKlassenErgebnis.h"

namespace kalmora {

namespace {

const VorschriftenListe kVorschriften = {{"01", "A", "", "", ""}, {"02", "B", "", "", ""}, {"03", "C", "", "", ""}};

// Every code of the catalogue's tests 1 to 101 under regulation 01 with `bedingung01` (a category
// table around it), under 02 only determined; 03 asks for nothing. `ohne` leaves these codes out.
CMaterialDaten Material(const std::string& bedingung01, const std::set<int>& ohne = {}) {
  std::vector<std::string> zeilen{"GESTEINSKOERNUNG_AUSDRUCK=Splitt 8/11", "KL_D=8", "GR_D=11"};
  for (const char* id : {"01", "02"}) {
    zeilen.push_back("VORSCHRIFT_START");
    zeilen.push_back(std::string("ID=") + id);
    zeilen.push_back(std::string("ERGAENZENDE_BEZ=(") + id + ")");
    for (int nr = 1; nr <= 101; ++nr) {
      const std::string code(SuchePruefverfahren(nr).code);
      if (code.empty() || ohne.count(nr) != 0) continue;
      zeilen.push_back(code + (std::string(id) == "01" ? "=gg|0|K|" + bedingung01 + "|[K5@LE_5][K20@LE_20][K50@LE_50]|"
                                                       : "=||NURERMITTELN|NURERMITTELN|"));
    }
    zeilen.push_back("VORSCHRIFT_STOPP");
  }
  CMaterialDaten m;
  m.LeseZeilen(zeilen);
  return m;
}

CSollListe_eineAnford Liste(const CMaterialDaten& m, std::string_view code, int nr) {
  CSollListe_eineAnford l;
  l.FuelleVorschriften(kVorschriften);
  l.SetzeMaterial(&m);
  l.SetzeAnforderung(code, nr);
  return l;
}

// What the result dialog of test `nr` hands back after OK with fixed values of its kind, its lists
// filled from `m` as the dialog fills them. `getippt`, where given, are the values typed instead
// (standard values, the first row of two classes, the nine values of the paired and frost tests).
PruefErgebnis WieDerDialog(int nr, const CMaterialDaten& m, const std::vector<std::string>& getippt = {}) {
  const auto wert = [&getippt](std::size_t i, const char* sonst) {
    return getippt.empty() ? std::string(sonst) : i < getippt.size() ? getippt[i] : std::string();
  };
  const PRUEFVERFAHREN& e = SuchePruefverfahren(nr);
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  const std::string zeile = FormatierePruefverfahren(e);
  const CSollListe_eineAnford eigene = Liste(m, e.code, d.mitPruefNr ? nr : 0);
  const PruefKopf kopf{m.HoleGesteinskoernungAusdruck(), "05.2024", "8/11", "Bemerkung"};
  switch (d.dialog) {
    case PruefDialogArt::Standard: {
      StandardWerte w;
      for (int i = 0; i < AnzahlEinzelwerte(zeile); ++i)
        w.einzelwerte[static_cast<std::size_t>(i)] = wert(static_cast<std::size_t>(i), "10");
      return BauePruefErgebnis(kopf, BaueStandardWerte(nr, zeile, w, eigene));
    }
    case PruefDialogArt::Std2Klassen: {
      const CSollListe_eineAnford zweite = Liste(m, SuchePruefverfahren(d.partner).code, d.partner);
      ZweiKlassenWerte w;
      w.reihe1 = {wert(0, "10"), wert(1, "11"), wert(2, "12"), "", ""};
      w.reihe2 = {"20", "22", "24", "", ""};
      return BauePruefErgebnis(kopf, BaueZweiKlassenWerte(nr, zeile, d.partner, w, eigene, zweite));
    }
    case PruefDialogArt::LaSz: {
      const CSollListe_eineAnford partner = Liste(m, SuchePruefverfahren(d.partner).code, d.partner);
      LaSzWerte w = IstLaSzEinzelwertModus(nr)
                        ? LaSzWerte{"6", "", "", "25", "", "", "20", "", ""}
                        : LaSzWerte{"6", "6.5", "7", "31.50", "32.10", "31.90", "19.80", "20.20", "20.00"};
      if (!getippt.empty())
        for (std::size_t i = 0; i < w.size(); ++i) w[i] = wert(i, "");
      return BaueLaSzErgebnis(kopf, BaueLaSzWerte(nr, w, eigene, partner), eigene, partner);
    }
    case PruefDialogArt::WiderstandFrost:
    case PruefDialogArt::WiderstandFrostSts: {
      FrostErgebnisEingabe f;
      f.pruefNr = nr;
      f.zeilen = d.dialog == PruefDialogArt::WiderstandFrost ? 3 : 2;
      f.ohneZeile2 = f.zeilen == 3 && d.relevanzTeile[3] == 0;
      f.feinText = "?datum?|4.5";
      f.werte = {"6", "7", "8", "9", "10", "11", "12", "13", "14"};
      if (!getippt.empty())
        for (std::size_t i = 0; i < f.werte.size(); ++i) f.werte[i] = wert(i, "");
      if (f.ohneZeile2) f.werte[3] = f.werte[4] = f.werte[5] = "";
      std::vector<CSollListe_eineAnford> listen;
      listen.reserve(4);
      FrostListen zeiger{};
      const std::array<int, 4> teile = FrostTeilpruefungen(nr);
      for (std::size_t i = 0; i < teile.size(); ++i) {
        if (teile[i] == 0) continue;
        listen.push_back(Liste(m, SuchePruefverfahren(teile[i]).code, teile[i]));
        zeiger[i] = &listen.back();
      }
      return BaueFrostErgebnis(kopf, f, zeiger);
    }
    case PruefDialogArt::Proctor:
      return BauePruefErgebnis(kopf, BaueProctorWerte({"7.0", "7.2", "2.10", "21.00"}, eigene));
    case PruefDialogArt::Cbr:
      return BauePruefErgebnis(kopf, BaueCbrWerte({"96", "2.5", "24", "0.3"}, eigene));
    case PruefDialogArt::JaNein:
      return BauePruefErgebnis(kopf, BaueJaNeinWerte(1, eigene));
    case PruefDialogArt::Alkali:
      return BauePruefErgebnis(kopf, BaueAlkaliWerte({"", "unbedenklich", 1, "", ""}, d.petrographie, eigene));
    case PruefDialogArt::Affinitaet:
      return BaueAffinitaetErgebnis(kopf, BaueAffinitaetWerte({{"90", "80", "70", "60", "50"}, "50/70", ""}, eigene));
    case PruefDialogArt::DreiRohWasser: {
      RohWasserWerte w;
      for (std::size_t i = 0; i < w.size(); ++i) w[i] = i < 12 ? "2.65" : "0.5";
      return BauePruefErgebnis(kopf, BaueRohWasserWerte(nr, w, eigene));
    }
    case PruefDialogArt::ABeachafFueller:
      return BauePruefErgebnis(
          kopf, BaueABeschaffWerte({{"10", "20", "30", "40"}, {"gut", "keine", "keine", "rau"}}, eigene));
    case PruefDialogArt::StabiIndexFueller:
      return BauePruefErgebnis(kopf, BaueStabiWerte({"48.0", "60.0", "75.0", "90.0"}, eigene));
    case PruefDialogArt::Schuettelabrieb: {
      SchuettelWerte w;
      for (int i = 0; i < kSchuettelFelder; ++i)
        if (IstSchuettelFeld(i)) w[static_cast<std::size_t>(i)] = "1.0";
      return BauePruefErgebnis(kopf, BaueSchuettelWerte(nr, w, d.einzelSerie, eigene));
    }
  }
  return {};
}

}  // namespace

// Generated from the catalogue: every test the hub lists, its result stored under one material's
// requirements and judged against another's, gives what its dialog gives under the other's with
// the same values: the texts per regulation (rows added and dropped) and the status.
TEST(GespeicherteBewertung, EveryListedTestJudgesAgainstTheRequirementsAsItsDialog) {
  const CMaterialDaten locker = Material("LE_50");
  const CMaterialDaten streng = Material("LE_5");
  const CMaterialDaten nurErmitteln = Material("NURERMITTELN");
  std::set<int> alle;
  for (int nr = 1; nr <= 101; ++nr) alle.insert(nr);
  const CMaterialDaten ohne = Material("LE_50", alle);
  const std::pair<const CMaterialDaten*, const CMaterialDaten*> wechsel[] = {
      {&locker, &locker},       {&locker, &streng}, {&streng, &locker},
      {&locker, &nurErmitteln}, {&ohne, &streng},   {&locker, &ohne}};
  std::set<PruefDialogArt> arten;
  int geaendert = 0;
  for (const int nr : PruefverfahrenReihenfolge) {
    const PRUEFVERFAHREN& e = SuchePruefverfahren(nr);
    if (e.code.empty() || e.IstVersteckt()) continue;
    arten.insert(SuchePruefDeskriptor(nr).dialog);
    for (const auto& [vorher, nachher] : wechsel) {
      SCOPED_TRACE(std::to_string(nr) + " " + std::string(e.code));
      const PruefErgebnis gespeichert = WieDerDialog(nr, *vorher);
      const PruefErgebnis erwartet = WieDerDialog(nr, *nachher);
      const std::optional<PruefErgebnis> neu =
          BeurteileGespeichertesErgebnis(nr, gespeichert.ergebnis, nachher, kVorschriften);
      ASSERT_TRUE(neu.has_value());
      EXPECT_EQ(neu->ergebnis, gespeichert.ergebnis);
      EXPECT_EQ(neu->proVorschrift, erwartet.proVorschrift);
      EXPECT_EQ(neu->status, erwartet.status);
      if (neu->status != gespeichert.status) ++geaendert;
    }
  }
  // Every kind of result dialog took part, and the requirements did change verdicts.
  EXPECT_EQ(arten.size(), 14u);
  EXPECT_GT(geaendert, 50);
}

TEST(GespeicherteBewertung, TheValueJudgedIsTheStoredOneNeverComputedAgain) {
  const CMaterialDaten la15 = Material("LE_15");
  // Los Angeles: a sheet's unrounded value gave the actual value 15; the single value shown, 15.6,
  // would round to 16.
  const std::string gespeichert =
      "[1][Splitt 8/11{{ERGAENZENDE_BEZ}}|05.2024|8/11|15.6][15][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]";
  const std::optional<PruefErgebnis> neu = BeurteileGespeichertesErgebnis(15, gespeichert, &la15, kVorschriften);
  ASSERT_TRUE(neu.has_value());
  EXPECT_EQ(neu->proVorschrift.at("01"), "[1][Splitt 8/11 (01)|05.2024|8/11|15.6][15][][K|K20|ja][]");
  EXPECT_EQ(neu->proVorschrift.at("02"), "[1][Splitt 8/11 (02)|05.2024|8/11|15.6][15][][NURERMITTELN||ermittelt][]");
  EXPECT_EQ(neu->status, "1");

  // The "<" mode of the chemical tests judges just below the limit typed, as the dialog does.
  const CMaterialDaten lt = Material("LT_0.5");
  const std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(54));
  StandardWerte w;
  w.einzelwerte[0] = "0.5";
  w.kleiner = true;
  const PruefKopf kopf{"Splitt 8/11", "05.2024", "8/11", ""};
  const PruefErgebnis vorher =
      BerechneStandardErgebnis(54, zeile, kopf, w, Liste(la15, SuchePruefverfahren(54).code, 54));
  const PruefErgebnis dialog =
      BerechneStandardErgebnis(54, zeile, kopf, w, Liste(lt, SuchePruefverfahren(54).code, 54));
  const std::optional<PruefErgebnis> klein = BeurteileGespeichertesErgebnis(54, vorher.ergebnis, &lt, kVorschriften);
  ASSERT_TRUE(klein.has_value());
  EXPECT_EQ(klein->proVorschrift, dialog.proVorschrift);
  EXPECT_EQ(klein->status, dialog.status);
}

// A bound with more decimals than the value shown judges the unrounded mean of the stored values,
// as the dialog does when it is reopened and confirmed: stored under a material that asks for
// little, judged again under one whose finer bound the shown value would meet, the verdict is the
// dialog's "nein".
TEST(GespeicherteBewertung, AFinerBoundJudgesTheStoredValuesUnroundedAsTheDialogDoes) {
  const CMaterialDaten locker = Material("LE_50");
  const struct {
    int nr;
    const char* bedingung;
    std::vector<std::string> getippt;
    const char* zeigt;  // a row that names the value names it as shown, never unrounded
  } faelle[] = {
      {15, "LE_18.71", {"18.72", "18.72", "18.72", "18.72", "18.72"}, ""},  // shown 18.7
      {12, "LE_40.3", {"40.4", "40.4", "40.4"}, ""},                        // shown 40
      // Frost of recycled material: the mean 0.74 of 0.063 to 0.71 mm, shown 0.7.
      {47, "LE_0.71", {"", "", "", "0.74", "0.74", "", "", "", ""}, ""},
      // Heat: the loss 6.04, shown 6.0; the change 11.83, shown 11.8.
      {22,
       "LE_6.01",
       {"6.04", "6.04", "6.04", "31.50", "32.10", "31.90", "19.80", "20.20", "20.00"},
       "[<=6.01|11.8|nein]"},
      {22, "LE_11.81", {"6", "6", "6", "31.50", "32.10", "31.90", "19.80", "20.20", "20.00"}, "[<=11.81|11.8|nein]"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.nr) + " " + f.bedingung);
    const CMaterialDaten fein = Material(f.bedingung);
    const PruefErgebnis gespeichert = WieDerDialog(f.nr, locker, f.getippt);
    const PruefErgebnis dialog = WieDerDialog(f.nr, fein, f.getippt);
    ASSERT_EQ(dialog.status, "2");
    EXPECT_NE(dialog.proVorschrift.at("01").find(f.zeigt), std::string::npos) << dialog.proVorschrift.at("01");
    const std::optional<PruefErgebnis> neu =
        BeurteileGespeichertesErgebnis(f.nr, gespeichert.ergebnis, &fein, kVorschriften);
    ASSERT_TRUE(neu.has_value());
    EXPECT_EQ(neu->ergebnis, gespeichert.ergebnis);
    EXPECT_EQ(neu->proVorschrift, dialog.proVorschrift);
    EXPECT_EQ(neu->status, dialog.status);
  }
}

TEST(GespeicherteBewertung, AResultWithoutPlaceholdersIsLeftAsItIs) {
  const CMaterialDaten m = Material("LE_5");
  for (const char* ergebnis : {"", "[1][x|05.2024|8/11|12][12][][K|K20|ja][]"})
    EXPECT_FALSE(BeurteileGespeichertesErgebnis(15, ergebnis, &m, kVorschriften).has_value()) << ergebnis;
  // A number outside the catalogue has no dialog.
  EXPECT_FALSE(
      BeurteileGespeichertesErgebnis(0, "[1][x][12][][{{SOLL}}|{{IST}}|{{ERFUELLT}}]", &m, kVorschriften).has_value());
}

}  // namespace kalmora
