/*
 * Table-driven tests of ZeugnisDruckFrage and ZeugnisBeanstandungen on hand-built report models.
 * Small helpers make rows, found lab numbers and a report with a fixed number and client. Each
 * case then checks which text pieces the question must contain, or that the question is empty and
 * the finding list with it. Further tests cover a client standing in for the named one and a
 * report of many lab numbers whose question must name all of them.
 */
#include "werk/zeugnis/ZeugnisBeanstandungen.h"

#include <gtest/gtest.h>

namespace kalmora {

namespace {

// A row with no stored verdict, so it is never reported as changed.
PdfPruefZeile Zeile(const std::string& name, const std::string& urteil) {
  PdfPruefZeile z;
  z.pruefung = name;
  z.urteil = urteil;
  return z;
}

PdfPruefZeile Zeile(const std::string& name, const std::string& urteil, const std::string& gespeichert) {
  PdfPruefZeile z = Zeile(name, urteil);
  z.gespeichertesUrteil = gespeichert;
  return z;
}

// Always a found lab number; a missing one is built by hand, as "X-9" below.
PdfLabNr LabNr(const std::string& nummer, std::vector<PdfPruefZeile> zeilen,
               std::vector<PdfPruefZeile> nichtGedruckt = {}) {
  PdfLabNr l;
  l.labornummer = nummer;
  l.gefunden = true;
  l.zeilen = std::move(zeilen);
  l.nichtGedruckt = std::move(nichtGedruckt);
  return l;
}

// Client number "13" with an address whose first field matches it; ersetzt is not set here, so
// only lab-number findings should make a question.
PdfZeugnis Bericht(std::vector<PdfLabNr> labornummern) {
  PdfZeugnis m;
  m.nummer = "13/R4-TL/26";
  m.art = "Prüfbericht";
  m.auftraggeberWahl.nummer = "13";
  m.auftraggeberWahl.adresse = "13|Kunde GmbH|Weg|1|Ort|x";
  m.labornummern = std::move(labornummern);
  return m;
}

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

}  // namespace

TEST(ZeugnisBeanstandungen, FrageNurWoEtwasNichtErfuelltOderUngeprueftIst) {
  // Only its number is set; the case "Labornummer fehlt" expects it to count as not found.
  PdfLabNr fehlt;
  fehlt.labornummer = "X-9";
  const struct {
    const char* fall;
    PdfZeugnis modell;
    std::vector<std::string> genannt;  // empty: no question
  } faelle[] = {
      {"alles erfüllt oder ermittelt",
       Bericht({LabNr("A-1",
                      {Zeile("LA", "erfüllt"), Zeile("Proctor", "ermittelt"),
                       Zeile("Überkorn bei D (16 mm)", "erfüllt (kein Überkorn vorh.)")},
                      {Zeile("Zwischensieb (5.6 mm)", "erfüllt")})}),
       {}},
      {"eine Zeile nicht erfüllt",
       Bericht({LabNr("A-1", {Zeile("LA", "erfüllt"), Zeile("Kornform", "nicht erfüllt")})}),
       {"13/R4-TL/26", "Labornummer A-1", "nicht erfüllt: Kornform"}},
      {"gespeichert wie gedruckt",
       Bericht({LabNr("A-1", {Zeile("LA", "erfüllt", "erfüllt"), Zeile("Proctor", "ermittelt", "ermittelt")})}),
       {}},
      // A stored verdict the judge does not give again, even where the printed one is met.
      {"gespeichert anders als gedruckt",
       Bericht({LabNr("A-1", {Zeile("LA", "erfüllt", "nicht erfüllt"), Zeile("SI", "nicht geprüft", "erfüllt")},
                      {Zeile("Zwischensieb (5.6 mm)", "erfüllt", "nicht geprüft")})}),
       {"Labornummer A-1", "nicht geprüft: SI\n",
        "anders als gespeichert beurteilt: LA (gespeichert nicht erfüllt, jetzt erfüllt), SI (gespeichert erfüllt, "
        "jetzt nicht geprüft), Zwischensieb (5.6 mm, nicht gedruckt) (gespeichert nicht geprüft, jetzt erfüllt)"}},
      // A lab number whose one finding is a verdict that changed, to "erfüllt", is named all the same.
      {"nur ein geändertes Urteil",
       Bericht({LabNr("A-1", {Zeile("LA", "erfüllt", "nicht erfüllt")}), LabNr("B-2", {Zeile("LA", "erfüllt")})}),
       {"Labornummer A-1", "anders als gespeichert beurteilt: LA (gespeichert nicht erfüllt, jetzt erfüllt)"}},
      {"eine Zeile nicht geprüft",
       Bericht({LabNr("A-1", {Zeile("LA", "erfüllt"), Zeile("Frost", "nicht geprüft")})}),
       {"Labornummer A-1", "nicht geprüft: Frost"}},
      {"nicht gedruckt und nicht erfüllt",
       Bericht({LabNr("A-1", {Zeile("LA", "erfüllt")}, {Zeile("Zwischensieb (5.6 mm)", "nicht erfüllt")})}),
       {"Labornummer A-1", "nicht erfüllt: Zwischensieb (5.6 mm, nicht gedruckt)"}},
      {"nicht gedruckt und nicht geprüft",
       Bericht({LabNr("A-1", {Zeile("LA", "erfüllt")}, {Zeile("Zwischensieb (5.6 mm)", "nicht geprüft")})}),
       {"nicht geprüft: Zwischensieb (5.6 mm, nicht gedruckt)"}},
      {"Labornummer fehlt",
       Bericht({LabNr("A-1", {Zeile("LA", "erfüllt")}), fehlt}),
       {"Labornummer X-9: im Werk nicht mehr vorhanden"}},
      {"keine Prüfung gefordert",
       Bericht({LabNr("A-1", {})}),
       {"Labornummer A-1: für diese Vorschrift ist keine Prüfung gefordert"}},
  };
  for (const auto& f : faelle) {
    const std::string frage = ZeugnisDruckFrage(f.modell);
    // No question must also mean no finding: the two functions have to agree.
    if (f.genannt.empty()) {
      EXPECT_EQ(frage, "") << f.fall;
      EXPECT_TRUE(ZeugnisBeanstandungen(f.modell).empty()) << f.fall;
      continue;
    }
    // Each expected piece is sought as a substring. "nicht geprüft: SI\n" ends with the line break
    // so that the list holds SI alone and not the met unprinted row.
    for (const std::string& teil : f.genannt)
      EXPECT_TRUE(Enthaelt(frage, teil)) << f.fall << ": " << teil << "\n" << frage;
    EXPECT_TRUE(Enthaelt(frage, "Soll das PDF trotzdem erstellt werden?")) << f.fall;
    // LA is met in every case, so it may appear in no "erfüllt:" or "geprüft:" list. In the
    // changed-verdict case it follows "beurteilt:", which neither pattern matches.
    EXPECT_FALSE(Enthaelt(frage, "erfüllt: LA") || Enthaelt(frage, "geprüft: LA"))
        << f.fall << ": a met row is not named";
  }
}

TEST(ZeugnisBeanstandungen, ErsetzterAuftraggeberWirdGenannt) {
  PdfZeugnis m = Bericht({LabNr("A-1", {Zeile("LA", "erfüllt")})});
  m.auftraggeberWahl.ersetzt = true;
  m.auftraggeberWahl.adresse = "5|Hartstein GmbH{{CR}}Werk Nord|Weg|1|Ort|x";
  const std::string frage = ZeugnisDruckFrage(m);
  EXPECT_TRUE(Enthaelt(frage, "Auftraggeber Nr. 13 steht nicht im Adressbuch")) << frage;
  EXPECT_TRUE(Enthaelt(frage, "Nr. 5, Hartstein GmbH, Werk Nord")) << frage;
  // A replaced client alone asks a question without adding any lab-number finding.
  EXPECT_TRUE(ZeugnisBeanstandungen(m).empty());

  // Without a client number, the other sentence is chosen.
  m.auftraggeberWahl.nummer = "";
  EXPECT_TRUE(Enthaelt(ZeugnisDruckFrage(m), "nennt keinen Auftraggeber")) << ZeugnisDruckFrage(m);
}

TEST(ZeugnisBeanstandungen, VieleLabornummernSindAlleGenannt) {
  std::vector<PdfLabNr> labornummern;
  for (int i = 1; i <= 30; ++i) {
    std::vector<PdfPruefZeile> zeilen;
    for (int k = 1; k <= 13; ++k)
      zeilen.push_back(Zeile("Prüfung " + std::to_string(k), k == 1 ? "erfüllt" : "nicht geprüft", "erfüllt"));
    labornummern.push_back(LabNr("N-" + std::to_string(i), zeilen));
  }
  const PdfZeugnis m = Bericht(labornummern);
  EXPECT_EQ(ZeugnisBeanstandungen(m).size(), 30u);
  const std::string frage = ZeugnisDruckFrage(m);
  // Every lab number, every row not tested and every row judged otherwise than stored.
  for (int i = 1; i <= 30; ++i) EXPECT_TRUE(Enthaelt(frage, "Labornummer N-" + std::to_string(i) + "\n")) << i;
  std::string ungeprueft = "nicht geprüft: Prüfung 2";
  std::string anders = "anders als gespeichert beurteilt: Prüfung 2 (gespeichert erfüllt, jetzt nicht geprüft)";
  for (int k = 3; k <= 13; ++k) {
    ungeprueft += ", Prüfung " + std::to_string(k);
    anders += ", Prüfung " + std::to_string(k) + " (gespeichert erfüllt, jetzt nicht geprüft)";
  }
  std::size_t ungeprueftGenannt = 0;
  std::size_t andersGenannt = 0;
  // Counts occurrences by searching again one past each hit. Each full list must appear once per
  // lab number, 30 times in all, so none is cut short.
  for (std::size_t pos = 0; (pos = frage.find(ungeprueft + "\n", pos)) != std::string::npos; ++pos) ++ungeprueftGenannt;
  for (std::size_t pos = 0; (pos = frage.find(anders + "\n", pos)) != std::string::npos; ++pos) ++andersGenannt;
  EXPECT_EQ(ungeprueftGenannt, 30u) << frage;
  EXPECT_EQ(andersGenannt, 30u) << frage;
  // No "weitere" remainder line: nothing is left out however long the question gets.
  EXPECT_FALSE(Enthaelt(frage, "weitere")) << frage;
}

}  // namespace kalmora
