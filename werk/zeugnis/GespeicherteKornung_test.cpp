// One evaluation per stored result, for the grading: masses typed into the grading dialog's model
// opened by the hub (a passing at D that meets the requirement, one that fails it, none, a typo,
// an impossible mass, residues above the dry mass) and a stale verdict written by hand; then the
// dialog reopened and confirmed, "Material aktualisieren" with the material unchanged and
// changed, the hub's mark, the question before "Erstellen" and the report's row give the same
// verdict. The same comparisons, with the report's table and curve, run over gradings stored beside
// rows, shares and passings their masses do not give.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/GepackteListen.h"
#include "werk/kornung/KornsummenlinieModell.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/Neubeurteilung.h"
#include "werk/zeugnis/UrteilsTabelleTestHilfen.h"
#include "werk/zeugnis/ZeugnisBeanstandungen.h"
#include "werk/zeugnis/ZeugnisDruckauswahl.h"
#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using urteilstabelle::Fall;
using urteilstabelle::kFaelle;
using urteilstabelle::Name;
using urteilstabelle::VonHand;

// D = 4 mm is the nominal sieve 4.
const NennkornsiebMap kNennkornsiebe = {{"4", "4"}};

// The passing at D is 55 %: met by 50-60, failed by 85-99.
constexpr const char* kErfuellt = "50-60";
constexpr const char* kNichtErfuellt = "85-99";

// The requirement a case's masses meet and the one they fail. The met and the failed case lie
// beside a limit: 5.4 g of 1000 g above D pass 99.46 % there, 99 by hand, which 85-99 meets; 155.2 g
// pass 84.48 %, 84 by hand, which it fails. Rounded shares added up (0.5 and 15.5 % above D) gave
// 99.5 and 84.5, shown 100 and 85, and the opposite verdicts.
std::pair<std::string, std::string> Bedingungen(Fall fall) {
  if (fall == Fall::Erfuellt) return {"85-99", "50-60"};
  if (fall == Fall::NichtErfuellt) return {"85-99", "80-90"};
  const bool verfehlt = fall == Fall::VonHandVeraltet;
  return verfehlt ? std::pair<std::string, std::string>{kNichtErfuellt, kErfuellt}
                  : std::pair<std::string, std::string>{kErfuellt, kNichtErfuellt};
}

std::string LaborNrText(const std::string& ueberkorn) {
  std::string text = "LABORNUMMER=HO-1\nWERK_ID=w1\n\nVORSCHRIFTEN_START\n";
  for (const char* id : {"01", "02"})
    text += std::string("VORSCHRIFT_START\nID=") + id + "\nNAT_BEZ=TL " + id +
            "\nEURO_BEZ=\nANWENDUNGSBEREICH=\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n";
  return text +
         "VORSCHRIFTEN_STOPP\n\nMATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Sand 0/4\nKL_D=0\nGR_D=4\n"
         "SIEBTURM=0.063 2 4\nWERK_ID=w1\n"
         "VORSCHRIFT_START\nID=01\nRELEVANT=1\nUEBERK_GR_D=" +
         ueberkorn +
         "\nVORSCHRIFT_STOPP\n"
         "VORSCHRIFT_START\nID=02\nRELEVANT=1\nVORSCHRIFT_STOPP\nMATERIALDEF_STOPP\n";
}

// The masses typed (dry mass, then the fractions 0.063-2, 2-4 and above 4 mm); nullopt: the
// dialog as it opens.
using Massen = std::optional<std::array<std::string, 4>>;
std::optional<Massen> Getippt(Fall fall) {
  switch (fall) {
    case Fall::Leer:
    case Fall::VonHandOhneWert:
      return std::array<std::string, 4>{"", "", "", ""};
    case Fall::Tippfehler:
      return std::array<std::string, 4>{"1000", "2oo", "300", "450"};
    case Fall::Unmoeglich:
      return std::array<std::string, 4>{"1000", "-200", "300", "450"};
    case Fall::VomBlatt:
      return std::nullopt;  // typed here
    case Fall::Widerspruechlich:
      // The residues add up to more than the dry mass.
      return std::array<std::string, 4>{"1000", "200", "300", "600"};
    case Fall::Erfuellt:
      return std::array<std::string, 4>{"1000", "200", "744.6", "5.4"};
    case Fall::NichtErfuellt:
      return std::array<std::string, 4>{"1000", "200", "594.8", "155.2"};
    default:
      return std::array<std::string, 4>{"1000", "200", "300", "450"};
  }
}

// The grading dialog without its window: typed as `massen` says and confirmed, unless the model
// refuses OK (a mass that is no number).
class KornungsDialog : public IKornsummenlinieDialog {
 public:
  KornungsDialog(Massen massen, std::string& urteil, std::array<std::string, 4>& gezeigt)
      : m_massen(std::move(massen)), m_urteil(urteil), m_gezeigt(gezeigt) {}
  bool Ausfuehren(const KornsummenlinieEingabe& eingabe, KornsummenlinieAusgabe& ausgabe) override {
    CKornsummenlinieModell m;
    KornsummenlinieModellEingabe e;
    e.material = eingabe.material;
    e.vorschriften = eingabe.vorschriften;
    e.nennkornsiebe = &kNennkornsiebe;
    e.kornsummenlinie = eingabe.kornsummenlinie;
    e.kennwertAuswahl = eingabe.kennwertAuswahl;
    m.Starte(e);
    m_gezeigt = {m.trockenmasse, m.masse[1], m.masse[2], m.masse[3]};
    if (m_massen) {
      m.trockenmasse = (*m_massen)[0];
      for (std::size_t i = 1; i < m_massen->size(); ++i) m.masse[i] = (*m_massen)[i];
      m.Neuberechnung();
    }
    if (!m.ErsteKeineZahl().empty()) return false;
    const KornsummenlinieModellAusgabe a = m.OK();
    // As the hub's factory hands the dialog's output on.
    ausgabe.kornsummenlinie = a.kornsummenlinie;
    ausgabe.kennwerte = a.kennwerte;
    ausgabe.kennwertAuswahl = a.kennwertAuswahl;
    ausgabe.daten = std::string(a.hatDaten ? 1 : 0, '1');
    ausgabe.stsTabelle = a.stsTabelle;
    ausgabe.dreiecke = a.dreiecke;
    ausgabe.schluesselListe = a.ergebnisText;
    ausgabe.kleiner0063 = a.kleiner0063;
    ausgabe.status = a.status;
    // The verdict of the row the dialog shows for regulation 01.
    m.WaehleVorschrift(0);
    const CSollListe_eineVorsch& liste = m.Liste();
    for (int i = 0; i < liste.AnzahlZeilen(); ++i)
      if (liste.Text(i, CSollListe_eineVorsch::kSpalteArt) == "UEBERK_GR_D")
        m_urteil = liste.Text(i, CSollListe_eineVorsch::kSpalteErfuellt);
    return true;
  }

 private:
  Massen m_massen;
  std::string& m_urteil;
  std::array<std::string, 4>& m_gezeigt;
};

class KornungsFabrik : public IHubDialogFabrik {
 public:
  bool HatPruefDialog(PruefDialogArt) const override { return true; }
  bool HatKnopfDialog(HubKnopf) const override { return true; }
  std::unique_ptr<IPruefDialog> ErzeugePruefDialog(const PruefDialogWahl&) override { return nullptr; }
  std::unique_ptr<IGeoDialog> ErzeugeGeoDialog(HubKnopf, bool) override { return nullptr; }
  std::unique_ptr<IKornsummenlinieDialog> ErzeugeKornsummenlinieDialog() override {
    return std::make_unique<KornungsDialog>(massen, urteil, gezeigt);
  }
  std::unique_ptr<IAllgemeinesDialog> ErzeugeAllgemeinesDialog() override { return nullptr; }
  std::unique_ptr<IBemerkungDialog> ErzeugeBemerkungDialog() override { return nullptr; }
  Massen massen;
  std::string urteil;                  // the dialog's verdict of the row under 01
  std::array<std::string, 4> gezeigt;  // the masses the dialog showed when it opened
};

// Whether the masses shown are those typed: the same numbers, nothing where nothing was typed.
bool WieGetippt(const std::array<std::string, 4>& getippt, const std::array<std::string, 4>& gezeigt) {
  for (std::size_t i = 0; i < getippt.size(); ++i)
    if (ReadTypedNumber(getippt[i]) != ReadTypedNumber(gezeigt[i]) ||
        Trim(gezeigt[i]).empty() != Trim(getippt[i]).empty())
      return false;
  return true;
}

}  // namespace

// Fines of 54.6 g in 1000 g, 5.46 %, are shown to a tenth, 5.5, and judged as computed: 5 % by
// hand, which UF5 (at most 5) meets. The report and "Material aktualisieren" judge the stored
// grading as its dialog did, never its 5.5 rounded again to 6.
TEST(GespeicherteKornung, FinesAreJudgedAsTheDialogJudgedThem) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  std::string text = LaborNrText("90-100");
  const std::string ueberkorn = "UEBERK_GR_D=90-100";
  text.replace(text.find(ueberkorn), ueberkorn.size(),
               ueberkorn + "\nMAX_FEINANTEILE=gg|0|UF<t>5<n>|LE_5|[UF<t>5<n>@LE_5]|[@@@UF<t>5<n>@LE_5]");
  ASSERT_TRUE(WriteTextFile(pfad, text));
  CLaborNr nr;
  ASSERT_TRUE(nr.LeseDatei(pfad, "w1", {}));
  KornungsFabrik fabrik;
  fabrik.massen = std::array<std::string, 4>{"1000", "200", "745.4", "0"};
  {
    CHubDispatch hub(nr, fabrik);
    hub.Oeffne();
    ASSERT_EQ(hub.OeffneKornsummenlinie(), HubErgebnis::Gespeichert);
  }
  EXPECT_TRUE(nr.Wert("01#MAX_FEINANTEILE").find("@5.5@1@") != std::string::npos) << nr.Wert("01#MAX_FEINANTEILE");
  const std::string status = nr.Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS");
  EXPECT_EQ(status, "1");

  const PdfLabNr bericht = BaueZeugnisLabNr(nr, "01");
  const PdfPruefZeile* feinanteile = nullptr;
  for (const PdfPruefZeile& z : bericht.zeilen)
    if (z.ist.starts_with("5.5")) feinanteile = &z;
  ASSERT_NE(feinanteile, nullptr);
  EXPECT_EQ(feinanteile->urteil, UrteilLesbar("ja")) << feinanteile->ist;

  BeurteileErgebnisseNeu(nr, &kNennkornsiebe);
  EXPECT_EQ(nr.Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS"), status);
}

TEST(GespeicherteKornung, TheGradingReadsAsItsDialogEverywhere) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  const auto lies = [&pfad](const std::string& text) {
    EXPECT_TRUE(WriteTextFile(pfad, text));
    auto nr = std::make_unique<CLaborNr>();
    EXPECT_TRUE(nr->LeseDatei(pfad, "w1", {}));
    return nr;
  };
  // Found on this code base and left to be mended where they arise: masses nobody typed reopen
  // as 0.0.
  urteilstabelle::Tabelle tabelle({"dialog-wert kornung leer"});
  const std::string art = "kornung";
  int zeilen = 0;
  for (const Fall fall : kFaelle) {
    const std::optional<Massen> getippt = Getippt(fall);
    if (!getippt) continue;
    SCOPED_TRACE(Name(fall));
    ++zeilen;
    const auto [bedingung, andere] = Bedingungen(fall);

    // Typed and confirmed through the hub.
    std::unique_ptr<CLaborNr> nr = lies(LaborNrText(bedingung));
    KornungsFabrik fabrik;
    fabrik.massen = *getippt;
    HubErgebnis ergebnis;
    {
      CHubDispatch hub(*nr, fabrik);
      hub.Oeffne();
      ergebnis = hub.OeffneKornsummenlinie();
    }
    if (ergebnis != HubErgebnis::Gespeichert) {
      tabelle.Pruefe(fall == Fall::Tippfehler, "dialog-ok", art, fall, "the dialog refused OK");
      continue;
    }
    const std::string urteil = fabrik.urteil;
    const std::string status = nr->Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS");
    // The dialog's verdict is the one by hand of the masses typed.
    if (fall == Fall::Erfuellt || fall == Fall::NichtErfuellt)
      tabelle.Pruefe(urteil == (fall == Fall::Erfuellt ? "ja" : "nein"), "von-hand", art, fall,
                     "dialog " + urteil + " at D, " + nr->Wert("01#UEBERK_GR_D"));
    std::string text;
    ASSERT_TRUE(ReadTextFile(pfad, text));
    if (VonHand(fall)) {
      // "erfüllt" written by hand: the row's flag and the status.
      const std::string zeile = "01#UEBERK_GR_D=" + nr->Wert("01#UEBERK_GR_D");
      const std::size_t pos = text.find(zeile);
      ASSERT_NE(pos, std::string::npos) << text;
      std::string neu = zeile;
      neu.replace(neu.rfind('@') + 1, std::string::npos, "1");
      text.replace(pos, zeile.size(), neu);
      const std::string s = "KORNSUMMENLINIE_ROT_GRUEN_STATUS=" + status;
      text.replace(text.find(s), s.size(), "KORNSUMMENLINIE_ROT_GRUEN_STATUS=1");
      nr = lies(text);
    }

    // The hub's mark: the grading's digit of the geometric status.
    std::string geo;
    {
      // The hub opened on a copy: it judges in memory.
      std::unique_ptr<CLaborNr> kopie = lies(text);
      KornungsFabrik keine;
      CHubDispatch offen(*kopie, keine);
      offen.SetzeNennkornsiebe(&kNennkornsiebe);
      offen.Oeffne();
      geo = offen.GeoStatus();
    }
    tabelle.Pruefe(geo.size() >= 2 && std::string(1, geo[1]) == status, "hub", art, fall,
                   "geometric status " + geo + ", dialog status " + status);

    // The report's row and the question.
    const PdfLabNr bericht = BaueZeugnisLabNr(*nr, "01", &kNennkornsiebe);
    const PdfPruefZeile* zeile = nullptr;
    for (const PdfPruefZeile& z : bericht.zeilen)
      if (z.norm == "DIN EN 933-1") zeile = &z;
    const std::string erwartet = UrteilLesbar(urteil);
    tabelle.Pruefe(zeile != nullptr && zeile->urteil == erwartet, "bericht", art, fall,
                   "dialog " + erwartet + ", report " +
                       (zeile ? zeile->urteil + " (" + zeile->ist + ")" : std::string("(no row)")));
    PdfZeugnis modell;
    modell.labornummern.push_back(bericht);
    bool genannt = false;
    bool ungeprueft = false;
    for (const ZeugnisBeanstandung& b : ZeugnisBeanstandungen(modell)) {
      genannt = genannt || !b.nichtErfuellt.empty();
      ungeprueft = ungeprueft || !b.nichtGeprueft.empty();
    }
    tabelle.Pruefe(genannt == (erwartet == UrteilLesbar("nein")) && ungeprueft == (erwartet == UrteilLesbar("")),
                   "frage", art, fall, "dialog " + erwartet);

    // "Material aktualisieren" with the material unchanged.
    {
      std::unique_ptr<CLaborNr> gleich = lies(text);
      const std::string vorher = gleich->ErzeugeText();
      BeurteileErgebnisseNeu(*gleich, &kNennkornsiebe);
      if (!VonHand(fall))
        tabelle.Pruefe(gleich->ErzeugeText() == vorher, "neubeurteilung-gleich", art, fall,
                       "re-judging without a change changed the record");
      tabelle.Pruefe(gleich->Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS") == status, "neubeurteilung-gleich-urteil", art,
                     fall, "status " + gleich->Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS") + ", dialog " + status);
    }

    // The dialog reopened on the stored record and confirmed without a change.
    if (!VonHand(fall)) {
      std::unique_ptr<CLaborNr> wieder = lies(text);
      const std::string vorher = wieder->ErzeugeText();
      KornungsFabrik nochmal;
      CHubDispatch hub(*wieder, nochmal);
      hub.Oeffne();
      hub.OeffneKornsummenlinie();
      const std::array<std::string, 4>& g = nochmal.gezeigt;
      tabelle.Pruefe(WieGetippt(**getippt, g), "dialog-wert", art, fall,
                     "reopens showing dry mass " + g[0] + ", masses " + g[1] + " " + g[2] + " " + g[3]);
      tabelle.Pruefe(wieder->ErzeugeText() == vorher, "dialog", art, fall,
                     "reopened and confirmed: status " + wieder->Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS") +
                         ", KORNSUMMENLINIE " + wieder->Wert("KORNSUMMENLINIE") + "; stored status " + status + ", " +
                         nr->Wert("KORNSUMMENLINIE"));
    }

    // "Material aktualisieren" with the opposite material: typed under the other, judged under this.
    if (VonHand(fall)) continue;
    std::unique_ptr<CLaborNr> unterAnderem = lies(LaborNrText(andere));
    KornungsFabrik andereFabrik;
    andereFabrik.massen = *getippt;
    {
      CHubDispatch hub(*unterAnderem, andereFabrik);
      hub.Oeffne();
      ASSERT_EQ(hub.OeffneKornsummenlinie(), HubErgebnis::Gespeichert);
    }
    std::string alterText;
    ASSERT_TRUE(ReadTextFile(pfad, alterText));
    const std::string neuerText = LaborNrText(bedingung);
    std::unique_ptr<CLaborNr> geaendert = lies(alterText.substr(0, alterText.find("VORSCHRIFTEN_START")) +
                                               neuerText.substr(neuerText.find("VORSCHRIFTEN_START")));
    BeurteileErgebnisseNeu(*geaendert, &kNennkornsiebe);
    tabelle.Pruefe(geaendert->Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS") == status &&
                       geaendert->Wert("01#UEBERK_GR_D") == nr->Wert("01#UEBERK_GR_D"),
                   "neubeurteilung-geaendert", art, fall,
                   "status " + geaendert->Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS") + ", 01 " +
                       geaendert->Wert("01#UEBERK_GR_D") + "; dialog status " + status + ", 01 " +
                       nr->Wert("01#UEBERK_GR_D"));
  }
  ::testing::Test::RecordProperty("zeilen", zeilen);
  ::testing::Test::RecordProperty("vergleiche", tabelle.Vergleiche());
}

// A grading its dialog refuses is judged nowhere: the lab number keeps it as without data ("[0]")
// beside masses that give a curve, or its residues add up to more than the dry mass beside the
// passings an older dialog stored (a negative rest). "Material aktualisieren" stores it as the dialog stores one
// without a result, the report prints its row without a value and not judged, and the question
// before "Erstellen" names it as not judged.
TEST(GespeicherteKornung, AGradingItsDialogRefusesIsJudgedNowhere) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  std::unique_ptr<CLaborNr> nr = std::make_unique<CLaborNr>();
  ASSERT_TRUE(WriteTextFile(pfad, LaborNrText(kErfuellt)));
  ASSERT_TRUE(nr->LeseDatei(pfad, "w1", {}));
  KornungsFabrik fabrik;
  fabrik.massen = std::array<std::string, 4>{"1000", "200", "300", "450"};
  {
    CHubDispatch hub(*nr, fabrik);
    hub.Oeffne();
    ASSERT_EQ(hub.OeffneKornsummenlinie(), HubErgebnis::Gespeichert);
  }
  std::string angenommen;
  ASSERT_TRUE(ReadTextFile(pfad, angenommen));
  ASSERT_EQ(nr->Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS"), "1");
  const std::string ohneWert = GetField(nr->Wert("01#UEBERK_GR_D"), '@', 0) + "@" + kErfuellt + "@@0";
  ASSERT_NE(nr->Wert("01#UEBERK_GR_D"), ohneWert);

  const auto ersetzt = [&angenommen](const std::string& alt, const std::string& neu) {
    std::string text = angenommen;
    const std::size_t pos = text.find(alt);
    EXPECT_NE(pos, std::string::npos) << alt;
    if (pos != std::string::npos) text.replace(pos, alt.size(), neu);
    return text;
  };
  const struct {
    const char* name;
    std::string text;
  } faelle[] = {
      {"ohne Daten", ersetzt("KORNSUMMENLINIE_HATDATEN=[1]", "KORNSUMMENLINIE_HATDATEN=[0]")},
      {"Rückstände über der Trockenmasse", ersetzt("50.0;200;300;450;1000.0", "-150.0;200;300;650;1000.0")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto lies = [&] {
      EXPECT_TRUE(WriteTextFile(pfad, f.text));
      auto gelesen = std::make_unique<CLaborNr>();
      EXPECT_TRUE(gelesen->LeseDatei(pfad, "w1", {}));
      return gelesen;
    };
    std::unique_ptr<CLaborNr> neu = lies();
    BeurteileErgebnisseNeu(*neu, &kNennkornsiebe);
    EXPECT_EQ(neu->Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS"), "9");
    EXPECT_EQ(neu->Wert("01#UEBERK_GR_D"), ohneWert);

    const PdfLabNr bericht = BaueZeugnisLabNr(*lies(), "01", &kNennkornsiebe);
    int kornzeilen = 0;
    for (const PdfPruefZeile& z : bericht.zeilen) {
      if (z.norm != "DIN EN 933-1") continue;
      ++kornzeilen;
      EXPECT_EQ(z.urteil, UrteilLesbar("")) << z.pruefung;
      EXPECT_EQ(z.ist, "") << z.pruefung;
    }
    EXPECT_GT(kornzeilen, 0);
    PdfZeugnis modell;
    modell.labornummern.push_back(bericht);
    const std::vector<ZeugnisBeanstandung> beanstandungen = ZeugnisBeanstandungen(modell);
    ASSERT_EQ(beanstandungen.size(), 1U);
    EXPECT_TRUE(beanstandungen[0].nichtErfuellt.empty());
    EXPECT_FALSE(beanstandungen[0].nichtGeprueft.empty());
  }
}

}  // namespace kalmora

namespace kalmora {

namespace {

// A 4/8 grit judged under 01 at d/2, d, D, 2 D and on its fines, under 02 at D only; 01 prints
// its chart.
const NennkornsiebMap kSplittSiebe = {{"4", "4"}, {"8", "8"}};
constexpr const char* kSplittFeinanteile = "gg|0|f<t>2<n>|LE_2|[f<t>2<n>@LE_2]|[@@@f<t>2<n>@LE_2]";

struct SplittAnforderungen {
  std::string unterkornD = "0-15";  // empty: the requirement removed
  std::string ueberkornD = "85-99";
};

std::string SplittText(const SplittAnforderungen& a) {
  std::string text = "LABORNUMMER=HO-2\nWERK_ID=w1\n\nVORSCHRIFTEN_START\n";
  for (const char* id : {"01", "02"})
    text += std::string("VORSCHRIFT_START\nID=") + id + "\nNAT_BEZ=TL " + id +
            "\nEURO_BEZ=\nANWENDUNGSBEREICH=\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n";
  text +=
      "VORSCHRIFTEN_STOPP\n\nMATERIALDEF_START\nGESTEINSKOERNUNG_AUSDRUCK=Splitt 4/8\nKL_D=4\nKL_D_DURCH_2=2\nGR_D=8\n"
      "GR_D_MAL_14=11.2\nGR_D_MAL_2=16\nSIEBTURM=0.063 2 4 8 11.2 16\nWERK_ID=w1\n"
      "VORSCHRIFT_START\nID=01\nRELEVANT=1\nDIAGRAMM_DRUCKEN=1\nUNTERK_KL_D_DURCH_2=0-5\n";
  if (!a.unterkornD.empty()) text += "UNTERK_KL_D=" + a.unterkornD + "\n";
  return text + "UEBERK_GR_D=" + a.ueberkornD + "\nUEBERK_GR_D_MAL_2=100\nMAX_FEINANTEILE=" + kSplittFeinanteile +
         "\nVORSCHRIFT_STOPP\nVORSCHRIFT_START\nID=02\nRELEVANT=1\nUEBERK_GR_D=90-99\nVORSCHRIFT_STOPP\n"
         "MATERIALDEF_STOPP\n";
}

// The masses typed (dry mass, then 0.063-2, 2-4, 4-8, 8-11.2, 11.2-16, above 16 mm): the first
// meet every requirement (fines 1.0, passings 3, 10, 90 and 100), the second fail all but 2 D
// (fines 3.0, passings 7, 17, 100).
const std::array<std::string, 7> kSplittErfuellt = {"1000", "20", "70", "800", "100", "0", "0"};
const std::array<std::string, 7> kSplittVerfehlt = {"1000", "40", "100", "830", "0", "0", "0"};

// The grading dialog of the 4/8 grit without its window, typing `massen` when given.
class SplittDialog : public IKornsummenlinieDialog {
 public:
  explicit SplittDialog(std::optional<std::array<std::string, 7>> massen) : m_massen(std::move(massen)) {}
  bool Ausfuehren(const KornsummenlinieEingabe& eingabe, KornsummenlinieAusgabe& ausgabe) override {
    CKornsummenlinieModell m;
    KornsummenlinieModellEingabe e;
    e.material = eingabe.material;
    e.vorschriften = eingabe.vorschriften;
    e.nennkornsiebe = &kSplittSiebe;
    e.kornsummenlinie = eingabe.kornsummenlinie;
    m.Starte(e);
    if (m_massen) {
      m.trockenmasse = (*m_massen)[0];
      for (std::size_t i = 1; i < m_massen->size(); ++i) m.masse[i] = (*m_massen)[i];
      m.Neuberechnung();
    }
    const KornsummenlinieModellAusgabe a = m.OK();
    ausgabe.kornsummenlinie = a.kornsummenlinie;
    ausgabe.kennwerte = a.kennwerte;
    ausgabe.kennwertAuswahl = a.kennwertAuswahl;
    ausgabe.daten = std::string(a.hatDaten ? 1 : 0, '1');
    ausgabe.stsTabelle = a.stsTabelle;
    ausgabe.dreiecke = a.dreiecke;
    ausgabe.schluesselListe = a.ergebnisText;
    ausgabe.kleiner0063 = a.kleiner0063;
    ausgabe.status = a.status;
    return true;
  }

 private:
  std::optional<std::array<std::string, 7>> m_massen;
};

class SplittFabrik : public IHubDialogFabrik {
 public:
  explicit SplittFabrik(std::optional<std::array<std::string, 7>> massen = std::nullopt)
      : m_massen(std::move(massen)) {}
  bool HatPruefDialog(PruefDialogArt) const override { return true; }
  bool HatKnopfDialog(HubKnopf) const override { return true; }
  std::unique_ptr<IPruefDialog> ErzeugePruefDialog(const PruefDialogWahl&) override { return nullptr; }
  std::unique_ptr<IGeoDialog> ErzeugeGeoDialog(HubKnopf, bool) override { return nullptr; }
  std::unique_ptr<IKornsummenlinieDialog> ErzeugeKornsummenlinieDialog() override {
    return std::make_unique<SplittDialog>(m_massen);
  }
  std::unique_ptr<IAllgemeinesDialog> ErzeugeAllgemeinesDialog() override { return nullptr; }
  std::unique_ptr<IBemerkungDialog> ErzeugeBemerkungDialog() override { return nullptr; }

 private:
  std::optional<std::array<std::string, 7>> m_massen;
};

std::unique_ptr<CLaborNr> LiesSplitt(const fs::path& pfad, const std::string& text) {
  EXPECT_TRUE(WriteTextFile(pfad, text));
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", {}));
  return nr;
}

// The file of a grit typed through the hub's dialog.
std::string Getippt(const fs::path& pfad, const std::array<std::string, 7>& massen) {
  std::unique_ptr<CLaborNr> nr = LiesSplitt(pfad, SplittText({}));
  SplittFabrik fabrik(massen);
  CHubDispatch hub(*nr, fabrik);
  hub.Oeffne();
  EXPECT_EQ(hub.OeffneKornsummenlinie(), HubErgebnis::Gespeichert);
  std::string text;
  EXPECT_TRUE(ReadTextFile(pfad, text));
  return text;
}

std::string ZeileMit(const std::string& text, const std::string& anfang) {
  for (const std::string& z : SplitLines(text))
    if (StartsWith(z, anfang)) return z;
  return {};
}

// `text` with the line starting `anfang` replaced by `neu` ("": removed).
std::string MitZeile(const std::string& text, const std::string& anfang, const std::string& neu) {
  std::string neuerText;
  bool ersetzt = false;
  for (const std::string& z : SplitLines(text)) {
    if (!ersetzt && StartsWith(z, anfang)) {
      ersetzt = true;
      if (!neu.empty()) neuerText += neu + "\n";
      continue;
    }
    neuerText += z + "\n";
  }
  EXPECT_TRUE(ersetzt) << anfang;
  return neuerText;
}

// The per-regulation grading rows of a file ("01#UNTERK_...=", "02#..."), the status beside them.
std::vector<std::string> KornZeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  for (const std::string& z : SplitLines(text))
    if ((StartsWith(z, "01#") || StartsWith(z, "02#")) && z.find("KORNSUMMENLINIE_DREIECKE") == std::string::npos)
      zeilen.push_back(z);
  return zeilen;
}

// One entry of the stored grading record replaced.
std::string MitEintrag(const std::string& text, const std::string& schluessel, const std::string& wert) {
  std::string satz = ZeileMit(text, "KORNSUMMENLINIE=").substr(std::string("KORNSUMMENLINIE=").size());
  KeyValueMap karte;
  LeseListeInMap(satz, karte);
  karte[schluessel] = wert;
  return MitZeile(text, "KORNSUMMENLINIE=", "KORNSUMMENLINIE=" + BaueListeAusMap(karte));
}
std::string Eintrag(const std::string& text, const std::string& schluessel) {
  KeyValueMap karte;
  LeseListeInMap(ZeileMit(text, "KORNSUMMENLINIE=").substr(std::string("KORNSUMMENLINIE=").size()), karte);
  return ValueOr(karte, schluessel);
}

// What the grading dialog shows when it opens on the stored record: per row of 01 its value and
// verdict, its passings, the chart of 01, and what its OK stores (rows and status).
struct DialogBild {
  bool ergebnis = false;
  std::vector<std::array<std::string, 4>> zeilen01;  // key, label, value, verdict ("ja", "nein", "")
  std::vector<std::pair<std::string, std::string>> tabelle;
  std::vector<LDG_PUNKT> kurve;
  std::map<std::string, std::string> gespeichert;  // "01#KEY" -> value
  std::string status;
};

DialogBild Dialog(const CLaborNr& nr) {
  DialogBild b;
  KornsummenlinieModellEingabe e;
  e.material = nr.HoleMaterial();
  e.vorschriften = nr.HoleVorschriften();
  e.nennkornsiebe = &kSplittSiebe;
  e.kornsummenlinie = nr.Wert("KORNSUMMENLINIE");
  CKornsummenlinieModell m;
  m.Starte(e);
  b.ergebnis = m.HatErgebnis();
  m.WaehleVorschrift(0);
  const CSollListe_eineVorsch& liste = m.Liste();
  for (int i = 0; i < liste.AnzahlZeilen(); ++i) {
    std::string urteil = liste.Text(i, CSollListe_eineVorsch::kSpalteErfuellt);
    if (liste.IstUeberkornAusnahme(i)) urteil = "ja";
    const std::string key = liste.Text(i, CSollListe_eineVorsch::kSpalteArt);
    b.zeilen01.push_back(
        {key, Trim(liste.Beschriftung(key)), Trim(liste.Text(i, CSollListe_eineVorsch::kSpalteIstwert)), urteil});
  }
  const std::string turm = nr.HoleMaterial()->HoleWert("SIEBTURM");
  for (int k = 0; k + 1 < m.ZeilenAnzahl(); ++k)
    if (!m.durchgang[static_cast<std::size_t>(k)].empty())
      b.tabelle.emplace_back(GetField(turm, ' ', k), m.durchgang[static_cast<std::size_t>(k)]);
  if (b.ergebnis) b.kurve = m.Diagramm().kurvenPunkte;
  const KornsummenlinieModellAusgabe a = m.OK();
  for (int i = 0;; ++i) {
    const std::string gruppe = GetBracketGroup(a.ergebnisText, '[', ']', i);
    if (gruppe.empty()) break;
    b.gespeichert[gruppe.substr(0, gruppe.find('='))] = gruppe.substr(gruppe.find('=') + 1);
  }
  b.status = a.status;
  return b;
}

std::string Liste(const std::vector<std::pair<std::string, std::string>>& t) {
  std::string s;
  for (const auto& [sieb, d] : t) s += sieb + ":" + d + " ";
  return s;
}

// Whether a printed row name (with its sieve) is that of the row labelled `name`.
bool IstZeile(const std::string& gedruckt, const std::string& name) {
  return gedruckt == name || StartsWith(gedruckt, name + " (");
}

bool GleicheKurve(const std::vector<LDG_PUNKT>& a, const std::vector<LDG_PUNKT>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

// Whether the stored rows of `nr` are those the dialog's OK stores.
std::string AndereZeilen(const CLaborNr& nr, const DialogBild& dialog) {
  std::string anders;
  for (const auto& [key, wert] : dialog.gespeichert)
    if (nr.Wert(key) != wert) anders += key + " " + nr.Wert(key) + " (dialog " + wert + ") ";
  if (nr.Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS") != dialog.status)
    anders += "status " + nr.Wert("KORNSUMMENLINIE_ROT_GRUEN_STATUS") + " (dialog " + dialog.status + ")";
  return anders;
}

}  // namespace

// Stored gradings as other builds and hands left them beside their masses: per-regulation rows
// that say met where the masses fail and failed where they meet, no rows at all (a regulation
// added after the grading was saved), shares and passings of other masses, residues above the dry
// mass beside the passings of a curve, and a requirement the material no longer has. Whatever the
// record keeps beside its masses, the dialog reopened, "Material aktualisieren" with the material
// unchanged and changed, the hub's mark, the question before "Erstellen", the report's rows and
// its printed table and curve read the masses as the dialog does.
TEST(GespeicherteKornung, EveryReaderComputesTheGradingFromItsMasses) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  const std::string erfuellt = Getippt(pfad, kSplittErfuellt);
  const std::string verfehlt = Getippt(pfad, kSplittVerfehlt);
  ASSERT_EQ(ZeileMit(erfuellt, "KORNSUMMENLINIE_ROT_GRUEN_STATUS="), "KORNSUMMENLINIE_ROT_GRUEN_STATUS=1");
  ASSERT_EQ(ZeileMit(verfehlt, "KORNSUMMENLINIE_ROT_GRUEN_STATUS="), "KORNSUMMENLINIE_ROT_GRUEN_STATUS=2");

  // The rows (and status) of one file put into the other.
  const auto mitZeilenVon = [](std::string text, const std::string& von) {
    for (const std::string& z : KornZeilen(text)) text = MitZeile(text, z.substr(0, z.find('=') + 1), "");
    std::string zeilen;
    for (const std::string& z : KornZeilen(von)) zeilen += z + "\n";
    text.insert(text.find("\nKORNSUMMENLINIE=") + 1, zeilen);
    const std::string status = "KORNSUMMENLINIE_ROT_GRUEN_STATUS=";
    return MitZeile(text, status, ZeileMit(von, status));
  };
  const auto ohneZeilen = [](std::string text, const std::string& id) {
    for (const std::string& z : KornZeilen(text))
      if (StartsWith(z, id + "#")) text = MitZeile(text, z.substr(0, z.find('=') + 1), "");
    return text;
  };
  std::string abgelehnt = MitEintrag(erfuellt, "AUSWAAGEN", "-10.0;20;70;800;100;0;0;980.0");
  // The material without its requirement at d: the file as stored under the one with it.
  const std::string ohneUnterkorn = SplittText({.unterkornD = ""});
  const auto ohneAnforderung = [&](const std::string& text) {
    return text.substr(0, text.find("VORSCHRIFTEN_START")) +
           ohneUnterkorn.substr(ohneUnterkorn.find("VORSCHRIFTEN_START"));
  };
  const struct {
    const char* name;
    std::string text;
  } faelle[] = {
      {"zeilen-veraltet-erfuellt", mitZeilenVon(verfehlt, erfuellt)},
      {"zeilen-veraltet-verfehlt", mitZeilenVon(erfuellt, verfehlt)},
      {"ohne-zeilen", ohneZeilen(verfehlt, "01")},
      {"anteile-veraltet",
       MitEintrag(MitEintrag(verfehlt, "PROZ", Eintrag(erfuellt, "PROZ")), "SUMPROZ", Eintrag(erfuellt, "SUMPROZ"))},
      {"anteile-und-zeilen-veraltet", MitEintrag(erfuellt, "AUSWAAGEN", Eintrag(verfehlt, "AUSWAAGEN"))},
      {"abgelehnt", abgelehnt},
      {"anforderung-entfernt", ohneAnforderung(verfehlt)},
      {"anforderung-entfernt-veraltet", ohneAnforderung(mitZeilenVon(erfuellt, verfehlt))},
  };
  // The material changed for "Material aktualisieren": D asks another range.
  const std::string geaendert = SplittText({.ueberkornD = "50-60"});

  urteilstabelle::Tabelle tabelle({});
  const std::string art = "kornung";
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::unique_ptr<CLaborNr> nr = LiesSplitt(pfad, f.text);
    const DialogBild dialog = Dialog(*nr);
    EXPECT_EQ(dialog.ergebnis, std::string(f.name) != "abgelehnt");

    // The dialog reopened and confirmed stores what it shows.
    {
      std::unique_ptr<CLaborNr> wieder = LiesSplitt(pfad, f.text);
      SplittFabrik keine;
      CHubDispatch hub(*wieder, keine);
      hub.Oeffne();
      hub.OeffneKornsummenlinie();
      const std::string anders = AndereZeilen(*wieder, dialog);
      tabelle.Pruefe(anders.empty(), "dialog", art, f.name, anders);
    }

    // "Material aktualisieren" with the material unchanged and changed.
    {
      std::unique_ptr<CLaborNr> gleich = LiesSplitt(pfad, f.text);
      BeurteileErgebnisseNeu(*gleich, &kSplittSiebe);
      const std::string anders = AndereZeilen(*gleich, dialog);
      tabelle.Pruefe(anders.empty(), "neubeurteilung-gleich", art, f.name, anders);
      std::unique_ptr<CLaborNr> neu = LiesSplitt(pfad, f.text.substr(0, f.text.find("VORSCHRIFTEN_START")) +
                                                           geaendert.substr(geaendert.find("VORSCHRIFTEN_START")));
      const DialogBild unterNeuem = Dialog(*neu);
      BeurteileErgebnisseNeu(*neu, &kSplittSiebe);
      const std::string andersNeu = AndereZeilen(*neu, unterNeuem);
      tabelle.Pruefe(andersNeu.empty(), "neubeurteilung-geaendert", art, f.name, andersNeu);
    }

    // The hub's mark.
    {
      std::unique_ptr<CLaborNr> kopie = LiesSplitt(pfad, f.text);
      SplittFabrik keine;
      CHubDispatch offen(*kopie, keine);
      offen.SetzeNennkornsiebe(&kSplittSiebe);
      offen.Oeffne();
      const std::string geo = offen.GeoStatus();
      tabelle.Pruefe(geo.size() >= 2 && std::string(1, geo[1]) == dialog.status, "hub", art, f.name,
                     "geometric status " + geo + ", dialog status " + dialog.status);
    }

    // The report's rows, table and curve, and the question.
    PdfLabNr bericht = BaueZeugnisLabNr(*nr, "01", &kSplittSiebe);
    bericht.druck = BaueDruckauswahl(*nr, "01", kSplittSiebe, dir.path());
    std::vector<const PdfPruefZeile*> kornzeilen;
    for (const PdfPruefZeile& z : bericht.zeilen)
      if (z.norm == "DIN EN 933-1") kornzeilen.push_back(&z);
    std::size_t gefunden = 0;
    std::vector<std::string> nein, ungeprueft;
    for (const auto& [key, name, ist, urteil] : dialog.zeilen01) {
      const PdfPruefZeile* zeile = nullptr;
      for (const PdfPruefZeile* z : kornzeilen)
        if (IstZeile(Klartext(z->pruefung), name)) zeile = z;
      if (zeile) ++gefunden;
      if (urteil == "nein") nein.push_back(name);
      if (urteil.empty()) ungeprueft.push_back(name);
      const std::string wert = ist.empty() ? "" : ist + " M.-%";
      tabelle.Pruefe(zeile != nullptr && zeile->ist == wert && zeile->urteil == UrteilLesbar(urteil), "bericht", art,
                     f.name,
                     key + ": dialog " + wert + " " + UrteilLesbar(urteil) + ", report " +
                         (zeile ? zeile->ist + " " + zeile->urteil : std::string("(no row)")));
    }
    tabelle.Pruefe(gefunden == kornzeilen.size(), "bericht-zeilen", art, f.name,
                   std::to_string(kornzeilen.size()) + " grading rows printed, the dialog shows " +
                       std::to_string(dialog.zeilen01.size()));
    tabelle.Pruefe(bericht.siebdurchgaenge == dialog.tabelle, "bericht-tabelle", art, f.name,
                   "report " + Liste(bericht.siebdurchgaenge) + ", dialog " + Liste(dialog.tabelle));
    tabelle.Pruefe(bericht.druck.sieblinieDrucken == dialog.ergebnis &&
                       GleicheKurve(bericht.druck.sieblinie.kurvenPunkte, dialog.kurve),
                   "bericht-kurve", art, f.name,
                   std::to_string(bericht.druck.sieblinie.kurvenPunkte.size()) + " points printed, the dialog " +
                       std::to_string(dialog.kurve.size()));
    PdfZeugnis modell;
    modell.labornummern.push_back(bericht);
    std::vector<std::string> frageNein, frageUngeprueft;
    for (const ZeugnisBeanstandung& b : ZeugnisBeanstandungen(modell)) {
      frageNein = b.nichtErfuellt;
      frageUngeprueft = b.nichtGeprueft;
    }
    const auto nennt = [](const std::vector<std::string>& frage, const std::vector<std::string>& namen) {
      if (frage.size() != namen.size()) return false;
      for (std::size_t i = 0; i < namen.size(); ++i)
        if (std::count_if(frage.begin(), frage.end(), [&](const std::string& s) { return IstZeile(s, namen[i]); }) == 0)
          return false;
      return true;
    };
    std::string genannt;
    for (const std::string& s : frageNein) genannt += s + "; ";
    tabelle.Pruefe(nennt(frageNein, nein) && nennt(frageUngeprueft, ungeprueft), "frage", art, f.name,
                   "question names not met: " + genannt + "; " + std::to_string(frageUngeprueft.size()) +
                       " not judged; the dialog " + std::to_string(nein.size()) + " and " +
                       std::to_string(ungeprueft.size()));
  }
  ::testing::Test::RecordProperty("vergleiche", tabelle.Vergleiche());
}

}  // namespace kalmora
