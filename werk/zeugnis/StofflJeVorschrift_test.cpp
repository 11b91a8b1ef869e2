// The constituents under two regulations of the same kind (the 2016 circular) with other limits:
// each regulation's copy is judged by its own limits, in the dialog's output, in the judged copy
// and in the report, whichever of the two the dialog shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/StofflZusammensetzung.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/Neubeurteilung.h"
#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;

// One regulation's limits for concrete (row 0) and natural rock and gravel (row 1).
struct Grenzen {
  const char* id;
  int betonMindestens;
  int festgesteinHoechstens;
};

// The requirement of the 2016 circular with these two limits; the other classes have none.
std::string Anforderung(const Grenzen& g) {
  std::string text = "{||ARS_2016_06|ARS_2016_06}";
  text += "{|0|>= " + std::to_string(g.betonMindestens) + "|GE_" + std::to_string(g.betonMindestens) + "|}";
  text += "{|0|<= " + std::to_string(g.festgesteinHoechstens) + "|LE_" + std::to_string(g.festgesteinHoechstens) + "|}";
  for (int r = 2; r < kStofflZeilen; ++r) text += "{}";
  return text;
}

// The record as typed: concrete and rock masses, nothing else.
std::string Satz(int beton, int festgestein) {
  std::string satz = "[1]Betonprod., hydr. gebun. GK, ...;;;" + std::to_string(beton) + ";;0@Festgestein, Kies;;;" +
                     std::to_string(festgestein) + ";;0@";
  for (int r = 2; r < kStofflZeilen; ++r) satz += ";;;;;0@";
  return satz;
}

VorschriftenListe Vorschriften(const std::vector<Grenzen>& reihe) {
  VorschriftenListe liste;
  for (const Grenzen& g : reihe) liste.push_back({g.id, std::string("Erlass ") + g.id, "EN 13242", "Wegebau", "0"});
  return liste;
}

// A lab number whose regulations (in the order of `reihe`) each ask for the constituents with
// their own limits, holding the record as typed.
std::unique_ptr<CLaborNr> LaborNr(const TestTempDir& dir, const std::vector<Grenzen>& reihe, const std::string& satz) {
  std::string bloecke;
  for (const Grenzen& g : reihe)
    bloecke += "VORSCHRIFT_START\nID=" + std::string(g.id) +
               "\nRELEVANT=1\nGEOSEITE_IDS=STOFFL_ZUSAMMENSETZUNG\nSTOFFL_ZUSAMMENSETZUNG=" + Anforderung(g) +
               "\nVORSCHRIFT_STOPP\n\n";
  const fs::path pfad = dir / "#l1.labnr";
  const std::string text =
      "WERK_ID=w1\nLABORNUMMER=L-1\nMATERIALBEZEICHNUNG=RC 0/32\nPROBENAHME_DATUM=20240403\n"
      "STOFFL_ZUSAMMENSETZUNG=" +
      satz + "\n\n\nVORSCHRIFTEN_START\n" + SchreibeVorschriftenText(Vorschriften(reihe)) +
      "\nVORSCHRIFTEN_STOPP\n\n\nMATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=RC 0/32\nKL_D=0\n"
      "GR_D=32\nWERK_ID=w1\n\n" +
      bloecke + "MATERIALDEF_STOPP\n\n";
  EXPECT_TRUE(WriteTextFile(pfad, text));
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", Vorschriften(reihe)));
  return nr;
}

// The text the result list files under regulation `id`.
std::string ErgebnisZeileDerVorschrift(const std::string& liste, const std::string& id) {
  const std::string oeffner = UmschliesseErgebnisZeile(id, "\x01");
  const std::string vor = oeffner.substr(0, oeffner.find('\x01'));
  const std::string nach = oeffner.substr(oeffner.find('\x01') + 1);
  const std::size_t beginn = liste.find(vor);
  if (beginn == std::string::npos) return "(none)";
  const std::size_t ende = liste.find(nach, beginn + vor.size());
  return liste.substr(beginn + vor.size(), ende - beginn - vor.size());
}

// The verdict digit of row `r` in a per-regulation copy of the record.
std::string Urteil(const std::string& kopie, int r) {
  return GetField(GetField(kopie.substr(kopie.find(']') + 1), '@', r), ';', 5);
}

}  // namespace

// Concrete from 850 to 990 g of 1000 g, the rest natural rock, under 001 (concrete >= 90, rock
// <= 10) and 002 (>= 80, <= 5), with 001 or 002 first in the lab number (the one the dialog
// shows): every copy, the status and every printed row follow the copy's own regulation.
TEST(StofflJeVorschrift, EachRegulationJudgesItsCopyByItsOwnLimits) {
  const Grenzen erste{"001", 90, 10};
  const Grenzen zweite{"002", 80, 5};
  int faelle = 0;
  for (const std::vector<Grenzen>& reihe : {std::vector<Grenzen>{erste, zweite}, std::vector<Grenzen>{zweite, erste}}) {
    for (int beton = 850; beton <= 990; beton += 5) {
      const int festgestein = 1000 - beton;
      const std::string fall = "shown " + std::string(reihe[0].id) + ", Beton " + std::to_string(beton) +
                               " g, Festgestein " + std::to_string(festgestein) + " g";
      TestTempDir dir;
      const std::unique_ptr<CLaborNr> nr = LaborNr(dir, reihe, Satz(beton, festgestein));
      const CMaterialDaten* material = nr->HoleMaterial();
      ASSERT_NE(material, nullptr);

      // As the dialog stores it at OK.
      const StofflDaten dialog =
          StofflBeimOeffnen(nr->Wert("STOFFL_ZUSAMMENSETZUNG"), material, nr->HoleVorschriften());
      ASSERT_EQ(dialog.vorschriftId, reihe[0].id) << fall;
      const std::string liste = StofflErgebnisListe(dialog, material, nr->HoleVorschriften());
      const std::unique_ptr<CLaborNr> kopie = BeurteilteKopie(*nr, nullptr);

      std::string ziffern;
      for (const Grenzen& g : reihe) {
        // The shares as a lab works them out by hand: the masses are whole tenths of the total.
        const double betonAnteil = beton / 10.0;
        const double festAnteil = festgestein / 10.0;
        const bool betonErfuellt = betonAnteil >= g.betonMindestens;
        const bool festErfuellt = festAnteil <= g.festgesteinHoechstens;
        ziffern += betonErfuellt && festErfuellt ? '1' : '2';
        const std::string unter = fall + ", under " + g.id;

        const std::string ausDialog = ErgebnisZeileDerVorschrift(liste, g.id);
        EXPECT_EQ(Urteil(ausDialog, 0), betonErfuellt ? "1" : "2") << unter << ": " << ausDialog;
        EXPECT_EQ(Urteil(ausDialog, 1), festErfuellt ? "1" : "2") << unter << ": " << ausDialog;

        const std::string beurteilt = kopie->Wert(std::string(g.id) + "#STOFFL_ZUSAMMENSETZUNG");
        EXPECT_EQ(Urteil(beurteilt, 0), betonErfuellt ? "1" : "2") << unter << ": " << beurteilt;
        EXPECT_EQ(Urteil(beurteilt, 1), festErfuellt ? "1" : "2") << unter << ": " << beurteilt;

        const PdfLabNr bericht = BaueZeugnisLabNr(*nr, g.id);
        std::vector<std::string> gedruckt;
        for (const PdfPruefZeile& z : bericht.zeilen)
          if (Klartext(z.pruefung).find("Festgestein, Kies") != std::string::npos)
            gedruckt.push_back(Klartext(z.soll) + " | " + z.ist + " | " + z.urteil);
        const std::string soll = "<= " + std::to_string(g.festgesteinHoechstens) + " | " + FormatFixed(festAnteil, 1) +
                                 " M.-% | " + (festErfuellt ? "erfüllt" : "nicht erfüllt");
        EXPECT_EQ(gedruckt, std::vector<std::string>{soll}) << unter;
      }
      EXPECT_EQ(StofflStatus(dialog, material, nr->HoleVorschriften()), FasseStatusZusammen(ziffern)) << fall;
      ++faelle;
    }
  }
  EXPECT_EQ(faelle, 58);
}

}  // namespace kalmora
