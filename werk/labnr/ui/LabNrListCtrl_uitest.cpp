/*
 * Checks the lab number list against the record-level sort and row texts. Each test reads or
 * builds records, hands borrowed pointers to a list initialised over an empty plant, and compares
 * row order and column texts with SortiereLaborNummern and LaborNrZeilenText applied to the same
 * pointers. Header clicks are checked again after records, marks and rows change, since the list
 * keeps texts and sort keys until a row is refreshed. The tests' vectors own the records and are
 * declared before the list, so they outlive it.
 */
#include "werk/labnr/ui/LabNrListCtrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "testing/LaborNrText.h"
#include "testing/TestTempDir.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrBestand.h"
#include "werk/labnr/LaborNrListe.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::TestTempDir;

namespace {

// Records as the list meets them: read from their files, with data that sorts differently per column.
std::vector<std::unique_ptr<CLaborNr>> Nummern(const TestTempDir& dir) {
  // Two records share HO-2 and its date, names and materials differ in case and umlauts, and one
  // has only a year, so each column orders the five differently.
  const std::vector<std::string> daten = {
      "LABORNUMMER=HO-2\nPROBENAHME_DATUM=20240312\nMATERIALBEZEICHNUNG=splitt 8/11\nGEO_BEMERKUNG=a{{CR}}b",
      "LABORNUMMER=ho-10\nPROBENAHME_DATUM=20231201\nMATERIALBEZEICHNUNG=Äpfel\nBOOL_EINGABE_KOMPLETT=1",
      "LABORNUMMER=HO-1\nPROBENAHME_JAHR=23\nMATERIALBEZEICHNUNG=Splitt 8/11",
      "LABORNUMMER=Zz\nPROBENAHME_DATUM=20250101\nMATERIALBEZEICHNUNG=apfel\nSTATUS_GEO_V2=0129",
      "LABORNUMMER=HO-2\nPROBENAHME_DATUM=20240312\nMATERIALBEZEICHNUNG=Sand 0/2",
  };
  std::vector<std::unique_ptr<CLaborNr>> nummern;
  for (std::size_t i = 0; i < daten.size(); ++i) {
    const fs::path pfad = dir / ("#" + std::to_string(i) + ".labnr");
    EXPECT_TRUE(kalmora::WriteTextFile(pfad, testdaten::LaborNrText("WERK_ID=w1\n" + daten[i])));
    auto nr = std::make_unique<CLaborNr>();
    EXPECT_TRUE(nr->LeseDatei(pfad, "w1", {}));
    // Marks alternate 0, 1, 0, 1, 0, giving the selection column ties to break.
    nr->SetzeMarkierung(static_cast<int>(i % 2));
    nummern.push_back(std::move(nr));
  }
  return nummern;
}

// One column's shown texts, top row first.
std::vector<std::string> Texte(const CLabNrListCtrl& liste, int spalte) {
  std::vector<std::string> texte;
  for (int i = 0; i < liste.Zeilen(); ++i) texte.push_back(liste.Text(i, spalte).toStdString());
  return texte;
}

}  // namespace

// The rows show the record texts of every column, and every header click gives the order the
// record sort gives, with the selected record still selected.
TEST(LabNrListCtrl, RowTextsAndSortOrderAreTheRecordsOwn) {
  TestTempDir dir;
  const std::vector<std::unique_ptr<CLaborNr>> nummern = Nummern(dir);
  std::vector<CLaborNr*> zeiger;
  for (const auto& nr : nummern) zeiger.push_back(nr.get());

  const CLaborNrBestand bestand;
  CLabNrListCtrl liste(bestand);
  liste.Initialisiere(false, zeiger);
  ASSERT_EQ(liste.Zeilen(), static_cast<int>(nummern.size()));
  std::vector<CLaborNr*> erwartet(zeiger.rbegin(), zeiger.rend());  // each row went in at the top
  // A sort value of -1 leaves the reversed insertion order standing.
  if (liste.SortValue() != -1) SortiereLaborNummern(erwartet, liste.SortValue());
  EXPECT_EQ(liste.LaborNummernInZeilen(), erwartet);
  // Column 0 is skipped: it is the selection column, whose text is empty.
  for (int spalte = 1; spalte < kLaborNrSpalten; ++spalte) {
    std::vector<std::string> texte;
    for (const CLaborNr* nr : erwartet) texte.push_back(LaborNrZeilenText(*nr, spalte));
    EXPECT_EQ(Texte(liste, spalte), texte) << spalte;
  }

  // Columns 0 to 3 are each clicked twice, so both directions run. The reference sorts the
  // previous row order, so rows with equal keys must end as the record sort leaves them from that
  // order.
  liste.WaehleZeile(2);
  CLaborNr* gewaehlt = liste.LaborNr(2);
  for (int spalte = 0; spalte < 4; ++spalte) {
    for (int klick = 0; klick < 2; ++klick) {
      const std::vector<CLaborNr*> vorher = liste.LaborNummernInZeilen();
      liste.OnSpaltenKlick(spalte);
      std::vector<CLaborNr*> referenz = vorher;
      SortiereLaborNummern(referenz, liste.SortValue());
      EXPECT_EQ(liste.LaborNummernInZeilen(), referenz) << spalte << " " << klick;
      ASSERT_GE(liste.AusgewaehlteZeile(), 0);
      EXPECT_EQ(liste.LaborNr(liste.AusgewaehlteZeile()), gewaehlt);
    }
  }

  // A changed record shows its new texts once its row is refreshed.
  const int zeile = 0;
  CLaborNr* nr = liste.LaborNr(zeile);
  // The complete flag is what turns the "Stand" text into "OK".
  nr->SetzeWert("MATERIALBEZEICHNUNG", "Neu");
  nr->SetzeWert("BOOL_EINGABE_KOMPLETT", "1");
  liste.AktualisiereZeile(zeile);
  EXPECT_EQ(liste.Text(zeile, kSpalteMaterial), QStringLiteral("Neu"));
  EXPECT_EQ(liste.Text(zeile, kSpalteStand), QStringLiteral("OK"));
  // A later sort by the same column uses the new text.
  liste.OnSpaltenKlick(3);
  std::vector<CLaborNr*> jetzt = liste.LaborNummernInZeilen();
  std::vector<CLaborNr*> sortiert = jetzt;
  SortiereLaborNummern(sortiert, liste.SortValue());
  EXPECT_EQ(jetzt, sortiert);
}

// A list large enough to fold its keys in parallel sorts as the record sort does, also by the
// selection mark after marks changed without a refresh and after rows were added and removed.
TEST(LabNrListCtrl, LargeListSortsLikeTheRecordSortAfterMarkAndRowChanges) {
  const char* const materialien[] = {"Splitt 8/11", "splitt 8/11", "Äpfel", "apfel", "Sand 0/2", ""};
  std::vector<std::unique_ptr<CLaborNr>> nummern;
  // 7919 and 4500 share no factor, so i * 7919 % 4500 gives each number from 0 to 4499 once, in
  // scrambled order. The prefix case alternates with i.
  for (int i = 0; i < 4500; ++i) {
    auto nr = std::make_unique<CLaborNr>();
    nr->SetzeWert("LABORNUMMER", (i % 2 ? "HO-" : "ho-") + std::to_string(i * 7919 % 4500));
    // Only 37 distinct date texts, so the date column has long runs of ties.
    nr->SetzeWert("PROBENAHME_DATUM", "2024" + std::to_string(1000 + i % 37));
    nr->SetzeWert("MATERIALBEZEICHNUNG", materialien[i % 6]);
    nr->SetzeMarkierung(i % 3 == 0 ? 1 : 0);
    nummern.push_back(std::move(nr));
  }
  std::vector<CLaborNr*> zeiger;
  for (const auto& nr : nummern) zeiger.push_back(nr.get());
  const CLaborNrBestand bestand;
  CLabNrListCtrl liste(bestand);
  liste.Initialisiere(true, zeiger);

  const auto klickeUndPruefe = [&liste](int spalte, const std::string& was) {
    const std::vector<CLaborNr*> vorher = liste.LaborNummernInZeilen();
    liste.OnSpaltenKlick(spalte);
    std::vector<CLaborNr*> referenz = vorher;
    SortiereLaborNummern(referenz, liste.SortValue());
    EXPECT_EQ(liste.LaborNummernInZeilen(), referenz) << was << " " << spalte;
  };
  for (int spalte = 0; spalte < 4; ++spalte) {
    klickeUndPruefe(spalte, "erst");
    klickeUndPruefe(spalte, "zweit");
  }

  // Marks of every fifth record flip on the records themselves, with no row refreshed. The
  // selection-column sorts must still match the record sort.
  for (int i = 0; i < 4500; i += 5) WechsleAuswahl(*nummern[static_cast<std::size_t>(i)]);
  klickeUndPruefe(0, "Marken");
  klickeUndPruefe(0, "Marken");

  auto neu = std::make_unique<CLaborNr>();
  neu->SetzeWert("LABORNUMMER", "AA-1");
  EXPECT_EQ(liste.FuegeZeileHinzu(10, neu.get()), 10);
  EXPECT_EQ(liste.LaborNr(10), neu.get());
  EXPECT_EQ(liste.Text(10, kSpalteJahrNummer), QStringLiteral("?"
                                                              "?/AA-1"));
  std::vector<CLaborNr*> ohne = liste.LaborNummernInZeilen();
  // Deleting row 5 must shift every later row up by one, as erasing from the copy does.
  ohne.erase(ohne.begin() + 5);
  liste.LoescheZeile(5);
  EXPECT_EQ(liste.LaborNummernInZeilen(), ohne);
  for (int spalte = 0; spalte < 4; ++spalte) klickeUndPruefe(spalte, "danach");
}

}  // namespace kalmora
