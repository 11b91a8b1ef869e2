/*
 * Checks the descriptor table against reference switches keyed by test number: relevance,
 * requirement-list category and required-value text. Each is compared for every catalogue number
 * and for some numbers outside it. Further tests cover the fallback row, the paired strength tests
 * and their hidden partners, yes/no captions, where hub lists start, and the rows behind the
 * geometric buttons.
 */
#include "werk/basis/PruefDeskriptor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace kalmora {

namespace {

// Every catalogue number and a few outside it.
std::vector<int> AlleNummern() {
  // Numbers below, between and above the catalogue's ranges must all get the fallback row.
  std::vector<int> nummern = {-1, 0, 102, 200, 243, 300};
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog) nummern.push_back(e.nummer);
  return nummern;
}

// The decisions as the workbook made them by test number before the table existed; the rows
// must give the same for every number.
bool AlteRelevanz(int nr, const std::function<bool(int)>& hat) {
  // Reference decision by number; 42 and 12 recurse into 41 and 13, which reach the default case.
  switch (nr) {
    case 47:
      return hat(43) && hat(44) && hat(45) && hat(46);
    case 51:
      return hat(48) && hat(49) && hat(50);
    case 42:
      return AlteRelevanz(41, hat) && hat(42);
    case 12:
      return AlteRelevanz(13, hat) && hat(12);
    default:
      return hat(nr);
  }
}

struct Kategorie {
  KategorieRegel regel;
  std::string klasse;
};
// Reference category rule and class name per number; every other number gets kIstwert with no
// class.
Kategorie AlteKategorie(int nr) {
  switch (nr) {
    case 17:
      return {KategorieRegel::kKlasseWennErfuellt, "V<t>LA"};
    case 19:
      return {KategorieRegel::kKlasseWennErfuellt, "S<t>LA"};
    case 22:
      return {KategorieRegel::kKlasseWennErfuellt, "V<t>SZ"};
    case 24:
      return {KategorieRegel::kKlasseWennErfuellt, "SB<t>SZ"};
    case 26:
    case 27:
    case 29:
    case 30:
      return {KategorieRegel::kZweiteTabelle, ""};
    case 63:
      return {KategorieRegel::kAugenschein, ""};
    case 240:
      return {KategorieRegel::kBruchflaechigkeit, ""};
    default:
      return {KategorieRegel::kIstwert, ""};
  }
}

// Reference required-value text; the paired strength tests write the condition with operators, 89
// and 101 the condition as stored.
SollTextRegel AlteSollTextRegel(int nr) {
  switch (nr) {
    case 17:
    case 19:
    case 22:
    case 24:
    case 27:
    case 30:
      return SollTextRegel::kBedingungMitOperatoren;
    case 89:
    case 101:
      return SollTextRegel::kBedingung;
    default:
      return SollTextRegel::kSollwert;
  }
}

TEST(PruefDeskriptor, OneRowPerCatalogueEntryFoundByNumber) {
  ASSERT_EQ(PruefDeskriptoren.size(), PruefverfahrenKatalog.size());
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog) {
    SCOPED_TRACE(e.nummer);
    EXPECT_EQ(SuchePruefDeskriptor(e.nummer).nummer, e.nummer);
  }
  // Unknown numbers yield number 0, the standard dialog and no sheet.
  for (int fremd : {-1, 0, 102, 200, 243, 300}) {
    SCOPED_TRACE(fremd);
    const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(fremd);
    EXPECT_EQ(d.nummer, 0);
    EXPECT_EQ(d.dialog, PruefDialogArt::Standard);
    EXPECT_FALSE(d.HatEinzelberechnung());
  }
}

TEST(PruefDeskriptor, RelevanceAgreesWithTheFormerRuleForEveryNumber) {
  // Requirement sets: none, all, each number alone, and pseudo-random subsets.
  std::vector<std::set<int>> mengen(2);
  // Set 0 stays empty, set 1 gets every number 1 to 242, and one set per single number follows.
  for (int n = 1; n <= 242; ++n) {
    mengen[1].insert(n);
    mengen.push_back({n});
  }
  std::uint32_t zufall = 12345;
  for (int runde = 0; runde < 200; ++runde) {
    std::set<int> menge;
    for (int n = 1; n <= 101; ++n) {
      // Fixed-seed linear congruential step, so the 200 subsets are the same on every run; each
      // number 1 to 101 is kept about two times in three.
      zufall = zufall * 1103515245u + 12345u;
      if ((zufall >> 16) % 3 != 0) menge.insert(n);
    }
    mengen.push_back(std::move(menge));
  }
  for (const std::set<int>& menge : mengen) {
    const auto hat = [&menge](int n) { return menge.count(n) == 1; };
    for (int nr : AlleNummern()) {
      // ASSERT stops at the first number that differs.
      ASSERT_EQ(IstPruefungRelevant(nr, hat), AlteRelevanz(nr, hat)) << "test " << nr;
    }
  }
}

TEST(PruefDeskriptor, CombinedFrostTestsAreRequiredThroughTheirParts) {
  // Builds a predicate that answers from its own copy of the set.
  const auto nur = [](std::set<int> menge) { return [menge](int n) { return menge.count(n) == 1; }; };
  EXPECT_TRUE(IstPruefungRelevant(47, nur({43, 44, 45, 46})));
  // 47 is in the set but 46 is not, and the own code does not stand in for a missing part.
  EXPECT_FALSE(IstPruefungRelevant(47, nur({43, 44, 45, 47})));
  EXPECT_TRUE(IstPruefungRelevant(51, nur({48, 49, 50})));
  // 42 alone fails because its prerequisite 41 is missing; 12 fails without its own number.
  EXPECT_FALSE(IstPruefungRelevant(42, nur({42})));
  EXPECT_TRUE(IstPruefungRelevant(42, nur({41, 42})));
  EXPECT_FALSE(IstPruefungRelevant(12, nur({13})));
  EXPECT_TRUE(IstPruefungRelevant(12, nur({12, 13})));
}

TEST(PruefDeskriptor, RequirementListRulesAgreeWithTheFormerSwitches) {
  for (int nr : AlleNummern()) {
    SCOPED_TRACE(nr);
    const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
    const Kategorie alt = AlteKategorie(nr);
    EXPECT_EQ(d.kategorie, alt.regel);
    EXPECT_EQ(d.kategorieKlasse, alt.klasse);
    EXPECT_EQ(d.sollText, AlteSollTextRegel(nr));
  }
}

TEST(PruefDeskriptor, PairedTestsNameTheirHiddenPartner) {
  for (int nr : {17, 19, 22, 24, 27, 30}) {
    SCOPED_TRACE(nr);
    const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
    EXPECT_EQ(d.dialog, PruefDialogArt::LaSz);
    EXPECT_EQ(d.partner, nr - 1);
    // The partner entry must be hidden in the catalogue; it is reached only through the paired
    // dialog.
    EXPECT_TRUE(SuchePruefverfahren(d.partner).IstVersteckt());
    EXPECT_FALSE(d.ueberschrift1.empty() || d.ueberschrift2.empty() || d.zeile2.empty() || d.zeile3.empty() ||
                 d.ergebnisLabel.empty());
    // One value per row only for the Los Angeles rows 17, 19 and 27.
    EXPECT_EQ(d.einzelwertModus, nr == 17 || nr == 19 || nr == 27);
  }
  // Every hidden entry is entered through exactly one partner.
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog) {
    if (!e.IstVersteckt()) continue;
    int partner = 0;
    for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren)
      if (d.partner == e.nummer) ++partner;
    EXPECT_EQ(partner, 1) << e.nummer;
  }
  EXPECT_EQ(SuchePruefDeskriptor(12).partner, 13);
}

TEST(PruefDeskriptor, YesNoTestsCarryTheirQuestion) {
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
    SCOPED_TRACE(d.nummer);
    const bool jaNein = d.dialog == PruefDialogArt::JaNein;
    // The question and both captions are set exactly on yes/no rows.
    EXPECT_EQ(!d.frage.empty(), jaNein);
    EXPECT_EQ(!d.antwortGut.empty(), jaNein);
    EXPECT_EQ(!d.antwortSchlecht.empty(), jaNein);
  }
  EXPECT_EQ(SuchePruefDeskriptor(69).antwortGut, "Nein  (somit bestanden)");
  EXPECT_EQ(SuchePruefDeskriptor(98).frage, "Nicht wasserempfindlich?");
}

TEST(PruefDeskriptor, HubListsStartWhereTheFormerNumbersSetThem) {
  // The hub's lists as the numbers 40, 54, 74 and 94 set them, tests after a start in list
  // order staying in its list.
  int alt = 0;
  // Both trackers start at list 0, since no row starts list 0 explicitly.
  int neu = 0;
  for (const int nr : PruefverfahrenReihenfolge) {
    SCOPED_TRACE(nr);
    if (nr == 40) alt = 1;
    if (nr == 54) alt = 2;
    if (nr == 74) alt = 3;
    if (nr == 94) alt = 4;
    // The last start met in list order sets the current list, which must match the reference
    // change at 40, 54, 74 and 94.
    if (SuchePruefDeskriptor(nr).hubListe >= 0) neu = SuchePruefDeskriptor(nr).hubListe;
    EXPECT_EQ(neu, alt);
  }
  // The walk ends in the last list.
  EXPECT_EQ(neu, kHubListen - 1);
  // Rows outside the list order start nothing.
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
    // Rows above 101 are outside the list order and must start no list.
    if (d.nummer > 101) {
      EXPECT_EQ(d.hubListe, -1) << d.nummer;
    }
  }
}

TEST(PruefDeskriptor, GeometricButtonsAreTheRowsOfTheirTests) {
  struct Fall {
    HubKnopf knopf;
    int nummer;  // 0: no catalogue test
    std::string code;
    std::vector<std::string> texte;
  };
  const Fall faelle[] = {
      {HubKnopf::Allgemeines, 0, "", {}},
      {HubKnopf::Korngroessenverteilung, 0, "", {}},
      {HubKnopf::Fliesskoeffizient, 237, "FLIESSKOEFF", {"FLIESSKOEFFIZIENT"}},
      {HubKnopf::Plattigkeit,
       238,
       "KORNFORM_PLATT",
       {"PLATTIGKEITSKENNZAHL", "PLATTIGKEITSKENNZAHL_B", "PLATTIGKEITSKENNZAHL_B_BOOL"}},
      {HubKnopf::Kornform, 239, "KORNFORM_KORNFORM", {"KORNFORM", "KORNFORM_B", "KORNFORM_B_BOOL"}},
      {HubKnopf::Bruchflaechigkeit,
       240,
       "BRUCHFLAECHIGKEIT",
       {"BRUCHFLAECHIGKEIT", "BRUCHFLAECHIGKEIT_B1", "BRUCHFLAECHIGKEIT_B2", "BRUCHFLAECHIGKEIT_B1_BOOL",
        "BRUCHFLAECHIGKEIT_B2_BOOL"}},
      {HubKnopf::Muschelschalengehalt,
       241,
       "MUSCHELSCHALENGEHALT",
       {"MUSCHELSCHALENGEHALT", "MUSCHELSCHALENGEHALT_BERECHNUNG"}},
      {HubKnopf::StofflZusammensetzung, 242, "STOFFL_ZUSAMMENSETZUNG", {"STOFFL_ZUSAMMENSETZUNG"}},
      {HubKnopf::Bemerkung, 0, "", {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nummer);
    const PRUEFDESKRIPTOR* d = SucheGeoDeskriptor(f.knopf);
    if (f.nummer == 0) {
      EXPECT_EQ(d, nullptr);
      continue;
    }
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nummer, f.nummer);
    // The button's row must be the very row that the number lookup returns, not a copy.
    EXPECT_EQ(d, &SuchePruefDeskriptor(f.nummer));
    EXPECT_EQ(d->geo.code, f.code);
    std::vector<std::string> texte;
    // Empty text slots are dropped before comparing, so only the keys in use count.
    for (std::string_view t : d->geo.texte)
      if (!t.empty()) texte.emplace_back(t);
    EXPECT_EQ(texte, f.texte);
    // The status key must be the first expected text.
    EXPECT_EQ(d->geo.StatusSchluessel(), f.texte.front());
  }
}

}  // namespace

}  // namespace kalmora
