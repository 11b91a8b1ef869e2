// Whatever is typed into a cell of a calculation sheet reaches the raw data and comes back byte for
// byte: every input cell of every sheet the catalogue opens, with texts holding each separator and
// escape of the stored formats, a typo, a negative value, more decimals than shown, an exponent,
// and a valid run with one input emptied. Raw data an older build wrote with a separator unescaped
// is recognised and never read as a fragment.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/Maskierung.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/BlattTestHilfen.h"
#include "werk/pruefung/Blattverzeichnis.h"
#include "werk/pruefung/Einzelberechnung.h"

namespace kalmora {

namespace {

// A sheet as a catalogue test opens it.
struct Blattaufruf {
  std::string name;
  int pruefNr = 0;
  int portionen = 0;
  bool operator<(const Blattaufruf& o) const {
    return std::tie(name, pruefNr, portionen) < std::tie(o.name, o.pruefNr, o.portionen);
  }
};

// The sheets each kind of result dialog opens besides the standard dialog's sheet of the row (and
// the particle-shape sheet beside its impact fields). Every kind of the catalogue has an entry.
using DialogBlaetter = std::function<std::vector<Blattaufruf>(const PRUEFDESKRIPTOR& d)>;
const std::map<PruefDialogArt, DialogBlaetter>& BlaetterDerDialoge() {
  static const std::map<PruefDialogArt, DialogBlaetter> k = {
      {PruefDialogArt::Standard, [](const PRUEFDESKRIPTOR&) { return std::vector<Blattaufruf>{}; }},
      {PruefDialogArt::Std2Klassen, [](const PRUEFDESKRIPTOR&) { return std::vector<Blattaufruf>{}; }},
      {PruefDialogArt::DreiRohWasser,
       [](const PRUEFDESKRIPTOR& d) {
         const bool korb = SuchePruefverfahren(d.nummer).code == "3ROHWASSERKORB";
         return std::vector<Blattaufruf>{{korb ? "CPcDlg_B_3RohWassKorb" : "CPcDlg_B_3RohWasser", d.nummer, 0}};
       }},
      {PruefDialogArt::LaSz,
       [](const PRUEFDESKRIPTOR& d) {
         return std::vector<Blattaufruf>{
             {"C_B_PCDlg_EinwaageRueckwaage", d.nummer, d.einzelwertModus ? 1 : 3},
             {d.einzelwertModus ? "C_B_PCDlg_LASplittSchotter" : "CSchlagversuchDlg", d.nummer, 0}};
       }},
      {PruefDialogArt::WiderstandFrost,
       [](const PRUEFDESKRIPTOR& d) {
         // Without a row 2 (incineration ash) rows 1-2 come from the weigh-in sheet too.
         const bool ohneZeile2 = d.relevanzTeile[3] == 0;
         return std::vector<Blattaufruf>{
             {ohneZeile2 ? "C_B_PCDlg_EinwaageRueckwaage" : "C_B_PCDlg_FrostBerech2", d.nummer, ohneZeile2 ? 3 : 0},
             {"C_B_PCDlg_EinwaageRueckwaage", d.nummer, 3}};
       }},
      {PruefDialogArt::WiderstandFrostSts,
       [](const PRUEFDESKRIPTOR& d) {
         return std::vector<Blattaufruf>{{"C_B_PCDlg_FrostBerech2", d.nummer, 0}};
       }},
      {PruefDialogArt::Schuettelabrieb,
       [](const PRUEFDESKRIPTOR& d) {
         return std::vector<Blattaufruf>{{"C_PCDlg_B_Schuettelabrieb", d.nummer, 0}};
       }},
      // Windows of their own, with their own raw data.
      {PruefDialogArt::Alkali, [](const PRUEFDESKRIPTOR&) { return std::vector<Blattaufruf>{}; }},
      {PruefDialogArt::Affinitaet, [](const PRUEFDESKRIPTOR&) { return std::vector<Blattaufruf>{}; }},
      {PruefDialogArt::Proctor, [](const PRUEFDESKRIPTOR&) { return std::vector<Blattaufruf>{}; }},
      {PruefDialogArt::Cbr, [](const PRUEFDESKRIPTOR&) { return std::vector<Blattaufruf>{}; }},
      {PruefDialogArt::ABeachafFueller, [](const PRUEFDESKRIPTOR&) { return std::vector<Blattaufruf>{}; }},
      {PruefDialogArt::StabiIndexFueller, [](const PRUEFDESKRIPTOR&) { return std::vector<Blattaufruf>{}; }},
      {PruefDialogArt::JaNein, [](const PRUEFDESKRIPTOR&) { return std::vector<Blattaufruf>{}; }},
  };
  return k;
}

// Every sheet the catalogue opens, from its descriptor rows.
std::set<Blattaufruf> BlaetterDesKatalogs() {
  std::set<Blattaufruf> aufrufe;
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
    if (d.nummer == 0) continue;
    if (d.HatEinzelberechnung())
      aufrufe.insert({std::string(d.einzelberechnung.blatt), d.nummer, d.einzelberechnung.portionen});
    if (d.kornformFelder) aufrufe.insert({std::string(kKornformBlatt), d.nummer, 0});
    if (d.geo.hatKnopf && d.geo.knopf == HubKnopf::Muschelschalengehalt)
      aufrufe.insert({"C_B_PCDlg_Muschelgehalt", d.nummer, 0});
    const auto it = BlaetterDerDialoge().find(d.dialog);
    if (it == BlaetterDerDialoge().end()) {
      ADD_FAILURE() << "test " << d.nummer << ": its dialog kind is missing from the sheets of the dialogs";
      continue;
    }
    for (const Blattaufruf& a : it->second(d)) aufrufe.insert(a);
  }
  return aufrufe;
}

bool Gespeichert(const BlattZelle& z) { return z.art == ZellArt::kEingabe || z.art == ZellArt::kVerborgen; }
bool Zahlzelle(const BlattZelle& z) { return z.art == ZellArt::kEingabe && !z.text; }

// The characters the layout of `form` separates with.
std::string Trenner(RohdatenForm form) {
  switch (form) {
    case RohdatenForm::kGruppiert:
      return "|@";
    case RohdatenForm::kFlach:
      return ";";
    default:
      return "[];";
  }
}

// Texts typed into a cell: each separator and escape of the record and raw-data formats inside a
// number and alone, the escape tokens themselves, a typo, a negative value, more decimals than
// the cell shows and exponents just below and above a bound.
std::vector<std::string> Eingaben(const BlattZelle& z) {
  std::vector<std::string> e;
  for (const char* t : {"[", "]", "|", "@", ";", "{", "}", "¿"}) e.push_back(std::string("2") + t + "5");
  // The tokens together: one read back as its character would show in the whole text.
  e.push_back("{{CR}}");
  e.push_back("{{GKA}}{{GKZ}}{{KLA}}{{KLZ}}{{STR}}{{AT}}{{SEM}}{{FZU}}");
  e.push_back("{{GKA}}SEM}} {{");
  e.push_back("12a");
  e.push_back("-5");
  e.push_back("1." + std::string(static_cast<std::size_t>(z.nachkomma) + 3, '7'));
  const double unten = z.bereich.unten > -bereich::kUnendlich ? z.bereich.unten : 1.0;
  e.push_back(FormatExponent(unten - 1e-6, 6));
  e.push_back(FormatExponent(unten + 1e-6, 6));
  return e;
}

// Weighings of the sheets whose masses must keep an order that random ones seldom meet.
BlattWerte Vorgabe(const std::string& name) {
  BlattWerte w;
  if (name == "C_PCDlg_B_Schuettelabrieb") {
    const std::map<int, const char*> zeilen = {{0, "50.00"}, {1, "20.00"}, {2, "51.00"}, {4, "20.00"},
                                               {5, "52.00"}, {8, "19.00"}, {9, "53.00"}, {12, "51.00"}};
    for (int p = 1; p <= 3; ++p)
      for (const auto& [z, text] : zeilen) w["r" + std::to_string(z) + "_" + std::to_string(p)] = text;
  } else if (name == "CSchlagversuchDlg") {
    const char* massen[] = {"30.0", "40.0", "50.0", "40.0", "20.0", "20.0"};
    for (int t = 1; t <= 3; ++t) {
      w["einwaage" + std::to_string(t)] = "500.0";
      w["siebung" + std::to_string(t)] = "498.5";
      for (int r = 0; r < 6; ++r) w["masse" + std::to_string(t) + "_" + std::to_string(r)] = massen[r];
    }
  } else if (name == "CPcDlg_B_3RohWasser" || name == "CPcDlg_B_3RohWassKorb") {
    const bool korb = name == "CPcDlg_B_3RohWassKorb";
    for (int c = 1; c <= 4; ++c) {
      const auto d = [c](int k) { return "d" + std::to_string(k) + "_" + std::to_string(c); };
      if (!korb) {
        w[d(1)] = "500.00";
        w[d(2)] = "1500.00";
      }
      w[d(4)] = korb ? "1000.00" : "1600.00";
      w[d(5)] = korb ? "620.00" : "2220.00";
      w[d(6)] = "1010.00";
    }
  } else if (name == "C_B_PCDlg_FrostBerech2") {
    for (const char* p : {"1", "2", "3"}) {
      w[std::string("t") + p] = "1000.0";
      w[std::string("g") + p] = "980.0";
      w[std::string("m") + p] = "15.0";
    }
  } else if (name == "C_PC_B_RohdichteFueller") {
    for (const char* s : {"I", "II", "III"}) {
      const std::string spalte = s;
      w["m1_" + spalte] = "20.0000";
      w["m2_" + spalte] = "30.0000";
      w["m3_" + spalte] = "70.0000";
      w["V_" + spalte] = "50.0000";
    }
  }
  return w;
}

// A run that gives results: the given weighings, random masses with each cell's decimals for the
// others until the sheet hands back every result (else the one that gives most), text cells with
// a designation.
BlattWerte GueltigerLauf(const BlattBeschreibung& blatt, const BlattWerte& vorgabe, std::mt19937_64& zufall) {
  BlattWerte bester;
  long besteZahl = -1;
  for (int versuch = 0; versuch < 400; ++versuch) {
    BlattWerte w;
    for (const BlattZelle& z : blatt.zellen) {
      if (!Gespeichert(z)) continue;
      if (vorgabe.count(z.id) != 0) {
        w[z.id] = vorgabe.at(z.id);
        continue;
      }
      if (!Zahlzelle(z)) {
        w[z.id] = "P " + std::to_string(versuch % 10);
        continue;
      }
      const long ganz = std::uniform_int_distribution<long>(1, 2000)(zufall);
      const long bruch = std::uniform_int_distribution<long>(0, 99)(zufall);
      w[z.id] = GetippteZahl(std::to_string(ganz) + "." + std::to_string(bruch), z.nachkomma);
    }
    const EinzelberechnungsAusgabe aus = BlattAusgabe(blatt, w);
    long zahl = aus.keinErgebnis ? 0 : 1;
    for (const std::string& wert : aus.werte) zahl += wert.empty() ? 0 : 1;
    if (zahl > besteZahl) {
      besteZahl = zahl;
      bester = w;
    }
    if (!aus.keinErgebnis && zahl == static_cast<long>(aus.werte.size()) + 1) break;
  }
  return bester;
}

// Typed so, stored, read back and stored again: every kept cell as the sheet showed it (a text
// that is no number byte for byte as typed), every computed cell as computed from the cells as
// they stand, the second raw data the first. Counts the cases.
void PruefeRundlauf(const BlattBeschreibung& blatt, const BlattWerte& getippt, const std::string& wo, long& faelle) {
  ++faelle;
  SCOPED_TRACE(wo);
  const BlattWerte nach = blatttest::Nach(blatt, getippt);
  const EinzelberechnungsAusgabe aus = BlattAusgabe(blatt, nach);
  ASSERT_TRUE(RohdatenLesbar(blatt, aus.rohdaten)) << aus.rohdaten;
  const BlattWerte gelesen = LeseRohdaten(blatt, aus.rohdaten);
  bool keineZahl = false;
  for (const BlattZelle& z : blatt.zellen) {
    if (!Gespeichert(z)) continue;
    const std::string getipptText = ZellText(getippt, z.id);
    if (!ReadTypedNumber(getipptText) || !Zahlzelle(z)) {
      EXPECT_EQ(ZellText(nach, z.id), getipptText) << z.id;
    } else {
      // A number is kept as typed, at most padded to the decimals the cell shows (a value named
      // as impossible stays exactly as typed): never cut to them.
      const std::string behalten = ZellText(nach, z.id);
      EXPECT_TRUE(behalten == Trim(getipptText) || behalten == GetippteZahl(getipptText, z.nachkomma))
          << z.id << " typed " << getipptText << ", kept " << behalten;
      EXPECT_EQ(ReadTypedNumber(behalten), ReadTypedNumber(getipptText)) << z.id;
    }
    EXPECT_EQ(ZellText(gelesen, z.id), ZellText(nach, z.id)) << z.id << " in " << aus.rohdaten;
    keineZahl = keineZahl || (Zahlzelle(z) && IsNotANumber(getipptText));
  }
  const BlattWerte wieder = blatttest::Nach(blatt, gelesen);
  for (const auto& [id, text] : nach) EXPECT_EQ(ZellText(wieder, id), text) << id << " in " << aus.rohdaten;
  EXPECT_EQ(PackeRohdaten(blatt, wieder), aus.rohdaten);
  // A text that is not a number gives no result at all.
  if (keineZahl) {
    EXPECT_TRUE(aus.keinErgebnis) << aus.rohdaten;
  }

  // What the older build wrote for the same cells, the separators unescaped: a separator of the
  // layout makes it unreadable (never read as a fragment); anything else reads back as typed.
  std::string alt = DemaskiereText(aus.rohdaten);
  bool trennt = false;
  for (const auto& [id, text] : nach) {
    const BlattZelle* z = blatt.Zelle(id);
    if (z != nullptr && Gespeichert(*z))
      trennt = trennt || text.find_first_of(Trenner(blatt.rohdaten)) != std::string::npos;
  }
  const bool tokens = alt != aus.rohdaten && !trennt;
  if (trennt) {
    EXPECT_FALSE(RohdatenLesbar(blatt, alt)) << alt;
    const BlattWerte leer = LeseRohdaten(blatt, alt);
    for (const auto& [id, text] : leer) EXPECT_EQ(text, "") << id << " read from " << alt;
    const EinzelberechnungsAusgabe gerechnet = RechneRohdaten(blatt, alt);
    EXPECT_TRUE(gerechnet.rohdatenUnlesbar);
    EXPECT_TRUE(gerechnet.keinErgebnis);
    EXPECT_EQ(gerechnet.rohdaten, alt);
    for (const std::string& w : gerechnet.werte) EXPECT_EQ(w, "");
  } else if (!tokens) {
    EXPECT_EQ(alt, aus.rohdaten);
  }
}

}  // namespace

// The sanitizer build looks for memory faults: a quarter of the cells there.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kJedeZelle = 4;
#else
constexpr std::size_t kJedeZelle = 1;
#endif

TEST(Rohdaten, EveryTypedTextOfEverySheetSurvivesStoringAndReopening) {
  const std::set<Blattaufruf> aufrufe = BlaetterDesKatalogs();
  std::set<std::string> geprueft;
  std::set<std::pair<std::string, int>> layouts;
  std::mt19937_64 zufall(20260523);
  long faelle = 0;
  for (const Blattaufruf& a : aufrufe) {
    SCOPED_TRACE(a.name + " / " + std::to_string(a.pruefNr) + " / " + std::to_string(a.portionen));
    const std::optional<BlattBeschreibung> blatt = SucheBlattBeschreibung(a.name, a.pruefNr, a.portionen);
    if (!blatt) {
      ADD_FAILURE() << "no description of the sheet";
      continue;
    }
    geprueft.insert(a.name);
    const BlattWerte gueltig = GueltigerLauf(*blatt, Vorgabe(a.name), zufall);
    EXPECT_FALSE(BlattAusgabe(*blatt, blatttest::Nach(*blatt, gueltig)).keinErgebnis) << "no valid run found";
    PruefeRundlauf(*blatt, gueltig, "valid run", faelle);
    // The texts once per layout: another test of the same sheet keeps its cells alike.
    const bool ersterAufruf = layouts.insert({a.name, a.portionen}).second;
    std::size_t n = 0;
    for (const BlattZelle& z : blatt->zellen) {
      if (!Gespeichert(z) || n++ % kJedeZelle != 0) continue;
      BlattWerte leer = gueltig;
      leer[z.id] = "";
      PruefeRundlauf(*blatt, leer, z.id + " emptied", faelle);
      if (!ersterAufruf) continue;
      for (const std::string& text : Eingaben(z)) {
        BlattWerte w = gueltig;
        w[z.id] = text;
        PruefeRundlauf(*blatt, w, z.id + " = " + text, faelle);
      }
    }
  }
  // Every sheet described is one the catalogue opens.
  for (const std::string_view name : BlattNamen())
    EXPECT_TRUE(geprueft.count(std::string(name)) != 0) << name << " is opened by no test of the catalogue";
  EXPECT_GT(faelle, 4000 / static_cast<long>(kJedeZelle));
}

}  // namespace kalmora
