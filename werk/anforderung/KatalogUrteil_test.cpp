// Every entry of the test catalogue and every grading row through the judge as the dialogs reach
// it, the requirement lists: a value its test cannot give, a typo and an empty value get no
// verdict and no category; the values at the edges of what it can give get both. The cases come
// from each entry's range, not from a hand list.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/Numbers.h"
#include "common/Wertebereich.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

namespace {

struct Fall {
  std::string wert;
  bool beurteilt;
  std::string was;
};

std::string Zahl(double x) {
  std::string text = FormatFixed(x, 2);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// Below and above the range, a typo, nothing, and the possible values at its edges (a negative
// one where the range allows it).
std::vector<Fall> Faelle(const Wertebereich& b) {
  std::vector<Fall> faelle = {{"", false, "leer"}, {"12a", false, "keine Zahl"}, {"  ", false, "nur Leerzeichen"}};
  if (std::isfinite(b.unten)) {
    faelle.push_back({Zahl(b.unten - 0.1), false, "unter dem Bereich"});
    faelle.push_back({Zahl(b.unten - 1e5), false, "weit darunter"});
    if (b.untenOffen) {
      faelle.push_back({Zahl(b.unten), false, "offene untere Grenze"});
      faelle.push_back({Zahl(b.unten + 0.01), true, "knapp über der offenen Grenze"});
    } else {
      faelle.push_back({Zahl(b.unten), true, "untere Grenze"});
    }
  } else {
    faelle.push_back({"-5", true, "negativ, wo der Bereich es zulässt"});
  }
  if (std::isfinite(b.oben)) {
    faelle.push_back({Zahl(b.oben), true, "obere Grenze"});
    faelle.push_back({Zahl(b.oben + 0.1), false, "über dem Bereich"});
    faelle.push_back({"1e5", false, "Exponent darüber"});
  } else {
    faelle.push_back({"1e5", true, "groß, wo der Bereich es zulässt"});
  }
  return faelle;
}

std::string Beschreibung(const PRUEFVERFAHREN& e, const Fall& f) {
  return std::to_string(e.nummer) + " " + std::string(e.code) + " (" + BeschreibeBereich(e.bereich) + ") \"" + f.wert +
         "\": " + f.was;
}

}  // namespace

TEST(KatalogUrteil, JedePruefungUrteiltNurUeberWerteIhresBereichs) {
  // A requirement every possible value meets, with a category table every such value falls into:
  // whatever is left without a verdict or category is left so by the range.
  const std::string bedingung = "GE_-1000000";
  int gepruefteEintraege = 0;
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog) {
    if (e.code.empty()) continue;  // the group headings
    ++gepruefteEintraege;
    const std::string code(e.code);
    const bool bruch = code == "BRUCHFLAECHIGKEIT_KAT";
    CMaterialDaten material;
    material.Vorschriften()["01"][code] =
        bruch ? "|1|C|" + bedingung + " - -|[C@" + bedingung + "@-@-]" : "|1|K|" + bedingung + "|[K@" + bedingung + "]";
    CSollListe_eineAnford liste;
    liste.FuelleVorschriften({VORSCHRIFT{"01", "TL", "EN", "Beton", ""}});
    liste.SetzeMaterial(&material);
    liste.SetzeAnforderung(code, e.nummer);
    ASSERT_EQ(liste.AnzahlZeilen(), 1) << code;

    if (IstJaNeinPruefung(code)) {
      // Answered, not measured: "1" passes, "0" fails, anything else is no answer.
      const struct {
        const char* antwort;
        const char* urteil;
        const char* status;
        int direkt;
      } antworten[] = {
          {"1", "ja", "1", kErfuellt},   {"0", "nein", "2", kNichtErfuellt}, {"", "", "9", kKeinUrteil},
          {"ja", "", "9", kKeinUrteil},  {"-5", "", "9", kKeinUrteil},       {"2", "", "9", kKeinUrteil},
          {"1e5", "", "9", kKeinUrteil}, {"0.5", "", "9", kKeinUrteil},      {"1.0", "", "9", kKeinUrteil}};
      for (const auto& a : antworten) {
        liste.Auswerten(a.antwort);
        EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteErfuellt), a.urteil) << code << " " << a.antwort;
        // Only an answer falls into a category, a number does not.
        EXPECT_EQ(liste.Text(0, CSollListe_eineAnford::kSpalteIstKategorie).empty(), a.direkt == kKeinUrteil)
            << code << " " << a.antwort;
        EXPECT_EQ(liste.ErmittleGesamtStatus(), a.status) << code << " " << a.antwort;
        int direkt = -7;
        PruefeAnforderung(liste.Text(0, CSollListe_eineAnford::kSpalteSoll), a.antwort, code, direkt);
        EXPECT_EQ(direkt, a.direkt) << code << " " << a.antwort;
      }
      continue;
    }

    // A test that only determines meets no limit: never judged, whatever it holds.
    const bool nurErmittelt = IstNurErmittelndePruefung(code);
    for (const Fall& f : Faelle(e.bereich)) {
      // Crushed particles: the share of totally crushed particles, the other fields not measured.
      const std::string ist = bruch ? f.wert + "||||" : f.wert;
      liste.Auswerten(ist);
      const std::string urteil = liste.Text(0, CSollListe_eineAnford::kSpalteErfuellt);
      const std::string kategorie = liste.Text(0, CSollListe_eineAnford::kSpalteIstKategorie);
      const bool beurteilt = f.beurteilt && !nurErmittelt;
      EXPECT_EQ(urteil, beurteilt ? "ja" : "") << Beschreibung(e, f);
      EXPECT_EQ(kategorie.empty(), !f.beurteilt) << Beschreibung(e, f);
      // The status a dialog stores: never fulfilled without a verdict.
      EXPECT_EQ(liste.ErmittleGesamtStatus(), beurteilt ? "1" : "9") << Beschreibung(e, f);

      // The engine itself, whoever calls it.
      int direkt = -7;
      PruefeAnforderung(liste.Text(0, CSollListe_eineAnford::kSpalteSoll), ist, code, direkt);
      EXPECT_EQ(direkt, beurteilt ? kErfuellt : kKeinUrteil) << Beschreibung(e, f);
    }
  }
  EXPECT_EQ(gepruefteEintraege, 138);
}

TEST(KatalogUrteil, JedeSiebzeileUrteiltNurUeberWerteIhresBereichs) {
  int zeilen = 0;
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog) {
    const std::string key(e.code);
    const SiebGruppe gruppe = ErmittleSiebGruppe(key);
    if (gruppe == SiebGruppe::Keine) continue;
    ++zeilen;
    std::string soll;
    switch (gruppe) {
      case SiebGruppe::UnterUeberkorn:
        soll = "GE_-1000000";
        break;
      case SiebGruppe::Zwischensieb:
        soll = "1|4||0|GE|-1000000|1";
        break;
      case SiebGruppe::Feinanteile:
        soll = "|1|f|GE_-1000000|[f@GE_-1000000]";
        break;
      case SiebGruppe::Klasse:
      case SiebGruppe::Keine:
        soll = "1";
        break;
    }
    const VorschriftenListe vorschriften{VORSCHRIFT{"01", "TL", "EN", "Beton", ""}};
    CMaterialDaten material;
    material.Vorschriften()["01"][key] = soll;
    CSollListe_eineVorsch liste;
    liste.SetzeMaterial(&material);
    liste.SetzeVorschriften(&vorschriften);
    liste.SetzeVorschrift("01", false);
    ASSERT_EQ(liste.AnzahlZeilen(), 1) << key;

    for (const Fall& f : Faelle(e.bereich)) {
      // A class is shown with its name after the number it comes from.
      const std::string ist = gruppe == SiebGruppe::Klasse && !f.wert.empty() ? f.wert + "|MF" : f.wert;
      ASSERT_TRUE(liste.SetzeIstwert(key, ist));
      const std::string urteil = liste.Text(0, CSollListe_eineVorsch::kSpalteErfuellt);
      EXPECT_EQ(urteil, !f.beurteilt ? "" : gruppe == SiebGruppe::Klasse ? "ermittelt" : "ja") << Beschreibung(e, f);
      if (gruppe == SiebGruppe::Feinanteile) {
        EXPECT_EQ(liste.Text(0, CSollListe_eineVorsch::kSpalteIstKategorie).empty(), !f.beurteilt)
            << Beschreibung(e, f);
      }
      EXPECT_EQ(liste.ErmittleGesamtStatus(), !f.beurteilt                   ? "9"
                                              : gruppe == SiebGruppe::Klasse ? "0"
                                                                             : "1")
          << Beschreibung(e, f);

      int direkt = -7;
      PruefeSiebAnforderung(soll, ist, key, direkt);
      EXPECT_EQ(direkt, !f.beurteilt                   ? kKeinUrteil
                        : gruppe == SiebGruppe::Klasse ? kErmittelt
                                                       : kErfuellt)
          << Beschreibung(e, f);
    }
  }
  // Undersize and oversize, the intermediate sieves, the classes and the fines.
  EXPECT_EQ(zeilen, 5 + 18 + 2 + 2);
}

// Values no sample of these tests can give: a negative shaking abrasion or bitumen number, a change
// of a loss beyond 100 points, a relative change below -100 %, a Blaine surface of 0.
TEST(KatalogUrteil, UnmoeglicheWerteEinzelnerPruefungenBleibenOhneUrteil) {
  const struct {
    const char* code;
    std::vector<const char*> unmoeglich;
    std::vector<const char*> moeglich;
  } faelle[] = {
      {"SCHUETTELABRIEB_FUELLER", {"-20", "1e5", "100.5"}, {"0", "12.5", "100"}},
      {"SCHUETTELABRIEB_SAND", {"-20", "1e5"}, {"0", "3.2"}},
      {"SCHUETTELABRIE_EFUELLER", {"-20", "1e5"}, {"0", "3.2"}},
      {"BITUMENZAHL_FUELLER", {"-20", "-0.1"}, {"0", "35", "120"}},
      {"BLAINPRUEFUNG_FUELLER", {"-20", "0"}, {"0.1", "3500", "1e5"}},
      {"HITZEBEANSPRUCHUNG_LA", {"100.5", "-100.5", "1e5"}, {"-2", "0", "3.4", "100", "-100"}},
      {"HITZEBEANSPRUCHUNG_SZ", {"100.5", "-100.5"}, {"-2", "3.4"}},
      {"SONNENBRAND_KOCHEN_SZ", {"100.5", "-100.5"}, {"-2", "3.4"}},
      {"SONNENBRAND_ZUNAHME_SDS", {"100.5", "-100.5"}, {"-2", "3.4"}},
      {"SONNENBRAND_KOCHEN_LA", {"-100.5", "-1e5"}, {"-100", "-2", "150", "1e5"}},
      {"SONNENBRAND_ZUNAHME_LAS", {"-100.5"}, {"-2", "150"}},
  };
  const std::string soll = "|1|K|GE_-1000000|";
  const std::string tabelle = "[K@GE_-1000000]";
  for (const auto& f : faelle) {
    for (const char* ist : f.unmoeglich) {
      int urteil = -7;
      PruefeAnforderung(soll, ist, f.code, urteil);
      EXPECT_EQ(urteil, kKeinUrteil) << f.code << " " << ist;
      EXPECT_EQ(ErmittleIstwertKategorie(ist, tabelle, f.code), "") << f.code << " " << ist;
    }
    for (const char* ist : f.moeglich) {
      int urteil = -7;
      PruefeAnforderung(soll, ist, f.code, urteil);
      // A test that only determines meets no limit, a possible value neither.
      EXPECT_EQ(urteil, IstNurErmittelndePruefung(f.code) ? kKeinUrteil : kErfuellt) << f.code << " " << ist;
      EXPECT_NE(ErmittleIstwertKategorie(ist, tabelle, f.code), "") << f.code << " " << ist;
    }
  }
  // A yes/no test gets a category for its answer only.
  for (const char* code :
       {"HUMUS_NAOH", "HUMUS_FULVOSAEURE", "DICALCIUMSILIKATZERFALL", "EISENZERFALL", "WASSEREMPF_SAND"}) {
    for (const char* ist : {"5", "-20", "0.5", "1e5"})
      EXPECT_EQ(ErmittleIstwertKategorie(ist, tabelle, code), "") << code << " " << ist;
    for (const char* ist : {"1", "0"})
      EXPECT_NE(ErmittleIstwertKategorie(ist, tabelle, code), "") << code << " " << ist;
  }
}

}  // namespace kalmora
