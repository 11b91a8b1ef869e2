// One evaluation per stored result: generated from the test catalogue and the descriptor table,
// every test the hub lists, stored by its dialog's model with a met, a failed, an empty, a
// mistyped and an impossible value, and written by hand with a stale verdict, read back from its
// file; then the reopened dialog, "Material aktualisieren" with the material unchanged and
// changed, the hub's mark, the question before "Erstellen" and the report's row give the same
// value and verdict. The same comparisons run over records written elsewhere (values past the
// count, impossible parts, stale means, contradicting flags, limits without an operator), over one
// bound in every written form and over the alkali class.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "testing/TestTempDir.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/Neubeurteilung.h"
#include "werk/pruefung/DialogModellTestHilfen.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/zeugnis/ZeugnisBeanstandungen.h"
#include "werk/zeugnis/UrteilsTabelleTestHilfen.h"
#include "werk/zeugnis/Urteilsaenderungen.h"
#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using dialogmodell::MaterialZeilen;
using dialogmodell::WieDerDialog;
using dialogmodell::WieDerGeoeffneteDialog;

using urteilstabelle::Fall;
using urteilstabelle::kFaelle;
using urteilstabelle::Name;
using urteilstabelle::VonHand;

const char* Name(PruefDialogArt a) {
  switch (a) {
    case PruefDialogArt::Affinitaet:
      return "affinitaet";
    case PruefDialogArt::Proctor:
      return "proctor";
    case PruefDialogArt::Cbr:
      return "cbr";
    case PruefDialogArt::DreiRohWasser:
      return "dichte-wasseraufnahme";
    case PruefDialogArt::ABeachafFueller:
      return "fueller-beschaffenheit";
    case PruefDialogArt::Schuettelabrieb:
      return "schuettelabrieb";
    case PruefDialogArt::WiderstandFrost:
      return "frost-liste";
    case PruefDialogArt::WiderstandFrostSts:
      return "frost-liste-zwei-zeilen";
    case PruefDialogArt::StabiIndexFueller:
      return "stabilitaetsindex";
    case PruefDialogArt::JaNein:
      return "ja-nein";
    case PruefDialogArt::Alkali:
      return "alkali";
    case PruefDialogArt::LaSz:
      return "paarig";
    case PruefDialogArt::Std2Klassen:
      return "zwei-klassen";
    case PruefDialogArt::Standard:
      return "standard";
  }
  return "";
}

// A requirement every possible value meets, and one none meets.
constexpr const char* kAlleErfuellt = "GE_-1000000";
constexpr const char* kKeinerErfuellt = "LE_-1000000";

// The value of a case where the judged value is typed: a typo, or a value its row cannot hold.
std::string Unmoeglich(const Wertebereich& b) {
  if (std::isfinite(b.unten)) return FormatFixed(b.unten - 1, 1);
  if (std::isfinite(b.oben)) return FormatFixed(b.oben + 1, 1);
  return "";
}

// The values typed for a case, or nullopt where the dialog cannot take that case (an answer given
// by a button, a text typed).
// What a calculation sheet gives the standard dialog of `nr`: each value unrounded (more digits
// than the value shown, so a mean of the shown values would round otherwise). Nothing for a test
// without a sheet.
constexpr double kVomBlatt = 10.4649;
StandardGenau VomBlatt(int nr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  StandardGenau genau{};
  if (d.dialog != PruefDialogArt::Standard || !d.HatEinzelberechnung()) return genau;
  const int n =
      std::min(d.einzelberechnung.anzahlWerte, AnzahlEinzelwerte(FormatierePruefverfahren(SuchePruefverfahren(nr))));
  for (int i = 0; i < n; ++i) genau[static_cast<std::size_t>(i)] = kVomBlatt;
  return genau;
}

std::optional<std::vector<std::string>> Getippt(int nr, Fall fall) {
  const PruefDialogArt art = SuchePruefDeskriptor(nr).dialog;
  const PRUEFVERFAHREN& e = SuchePruefverfahren(nr);
  if (fall == Fall::Widerspruechlich) return std::nullopt;  // one value per field here
  if (fall == Fall::VomBlatt) {
    const StandardGenau genau = VomBlatt(nr);
    if (!genau[0]) return std::nullopt;
    std::vector<std::string> werte;
    for (const std::optional<double>& g : genau)
      if (g) werte.push_back(FormatDecimalValue(*g));  // handed over with every digit
    return werte;
  }
  if (art == PruefDialogArt::JaNein) {
    if (fall == Fall::NichtErfuellt || fall == Fall::VonHandVeraltet) return std::vector<std::string>{"1"};
    if (fall == Fall::Leer || fall == Fall::VonHandOhneWert) return std::vector<std::string>{""};
    if (fall == Fall::Erfuellt) return std::vector<std::string>{"0"};
    return std::nullopt;
  }
  if (fall == Fall::Erfuellt || fall == Fall::NichtErfuellt || fall == Fall::VonHandVeraltet)
    return std::vector<std::string>{};
  if (fall == Fall::Leer || fall == Fall::VonHandOhneWert) return std::vector<std::string>{""};
  if (art == PruefDialogArt::Alkali) return std::nullopt;
  std::string wert = "12a";
  if (fall == Fall::Unmoeglich) {
    const PRUEFVERFAHREN& bereich = art == PruefDialogArt::Proctor ? SuchePruefverfahren(ProctorPruefNr()) : e;
    wert = Unmoeglich(bereich.BereichDerZeile(art == PruefDialogArt::Proctor ? 1 : 0));
    if (wert.empty()) return std::nullopt;
  }
  // The judged value at its place, the others as the dialog's defaults.
  if (art == PruefDialogArt::Proctor) return std::vector<std::string>{"7.0", "7.2", "2.10", wert};
  if (art == PruefDialogArt::Cbr) return std::vector<std::string>{"96", "2.5", wert, "0.3"};
  return std::vector<std::string>{wert};
}

// The tests of the catalogue but `nr`, its partner, its parts and the ones it requires: left out of
// the material, so the report prints the rows of the one dialog.
std::set<int> AndereAls(int nr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  std::set<int> eigene = {nr, d.partner};
  for (const int teil : FrostTeilpruefungen(nr)) eigene.insert(teil);
  for (const int teil : d.relevanzTeile) eigene.insert(teil);
  std::set<int> andere;
  for (int i = 1; i <= 101; ++i)
    if (eigene.count(i) == 0) andere.insert(i);
  return andere;
}

// The lab number of test `nr` in a file: regulations 01, 02 and 03, the material with the test
// under 01 asking `bedingung`.
std::string LaborNrText(int nr, const std::string& bedingung) {
  // A grading whose masses give the fines the frost dialog adds (a rest of 45 g in 1000 g), beside
  // a stale stored share that no reader may take.
  static_assert(std::string_view(dialogmodell::kFeinanteil) == "4.5");
  std::string text = "LABORNUMMER=HO-1\nWERK_ID=w1\nKORNSUMMENLINIE=AUSWAAGEN" + std::string(kSepBF) +
                     "45;455;500\nKORNSUMMENLINIE_KLEINER0063=0.8\nKORNSUMMENLINIE_ROT_GRUEN_STATUS=9\n";
  // The fines rows the grading dialog's OK files per regulation.
  for (const VORSCHRIFT& v : dialogmodell::kVorschriften)
    for (const char* key : {"#MAX_FEINANTEILE", "#MIN_FEINANTEILE"})
      text += v.ID + key + "=0.063@|@" + dialogmodell::kFeinanteil + "@0@\n";
  text += "\nVORSCHRIFTEN_START\n";
  for (const VORSCHRIFT& v : dialogmodell::kVorschriften)
    text += "VORSCHRIFT_START\nID=" + v.ID + "\nNAT_BEZ=" + v.NAT_BEZ +
            "\nEURO_BEZ=\nANWENDUNGSBEREICH=\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n";
  text += "VORSCHRIFTEN_STOPP\n\nMATERIALDEF_START\nWERK_ID=w1\nSIEBTURM=0.063 2\n";
  for (const std::string& z : MaterialZeilen(bedingung, AndereAls(nr))) {
    text += z + "\n";
    if (StartsWith(z, "ID=")) text += "RELEVANT=1\n";
  }
  return text + "MATERIALDEF_STOPP\n";
}

// The catalogue numbers whose rows the dialog of `nr` judges, in the order the report prints
// them, each with the group and field of its verdict in the text per regulation.
struct Zeile {
  int nummer;
  int gruppe;
  int feld;
};
std::vector<Zeile> GeurteilteZeilen(int nr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  std::vector<Zeile> zeilen;
  if (d.dialog == PruefDialogArt::WiderstandFrost || d.dialog == PruefDialogArt::WiderstandFrostSts) {
    const std::array<int, 4> teile = FrostTeilpruefungen(nr);
    for (std::size_t i = 0; i < teile.size(); ++i)
      if (teile[i] != 0) zeilen.push_back({teile[i], 4, 3 * static_cast<int>(i) + 2});
    return zeilen;
  }
  zeilen.push_back({nr, 4, 2});
  if (d.partner != 0 && d.dialog == PruefDialogArt::LaSz) zeilen.push_back({d.partner, 5, 2});
  if (d.partner != 0 && d.dialog == PruefDialogArt::Std2Klassen) zeilen.push_back({d.partner, 7, 2});
  return zeilen;
}

// A row's name as the report and the question name it.
std::string Beschriftung(int nummer) {
  const PRUEFVERFAHREN& e = SuchePruefverfahren(nummer);
  return Klartext(DruckText(e.langname.empty() ? e.kurzname : e.langname));
}

class KeineDialoge : public IHubDialogFabrik {
 public:
  bool HatPruefDialog(PruefDialogArt) const override { return true; }
  bool HatKnopfDialog(HubKnopf) const override { return true; }
  std::unique_ptr<IPruefDialog> ErzeugePruefDialog(const PruefDialogWahl&) override { return nullptr; }
  std::unique_ptr<IGeoDialog> ErzeugeGeoDialog(HubKnopf, bool) override { return nullptr; }
  std::unique_ptr<IKornsummenlinieDialog> ErzeugeKornsummenlinieDialog() override { return nullptr; }
  std::unique_ptr<IAllgemeinesDialog> ErzeugeAllgemeinesDialog() override { return nullptr; }
  std::unique_ptr<IBemerkungDialog> ErzeugeBemerkungDialog() override { return nullptr; }
};

// The mark of test `nummer` in the hub opened on the record (a copy: the hub judges in memory).
int HubMarke(const fs::path& pfad, int nummer) {
  CLaborNr nr;
  EXPECT_TRUE(nr.LeseDatei(pfad, "w1", {}));
  KeineDialoge fabrik;
  CHubDispatch hub(nr, fabrik);
  hub.Oeffne();
  for (const auto& liste : BaueHubListen(nr, fabrik))
    for (const HubZeile& z : liste)
      if (z.nummer == nummer) return z.status;
  return -2;
}

constexpr PruefDialogArt kArten[] = {PruefDialogArt::Affinitaet,
                                     PruefDialogArt::Proctor,
                                     PruefDialogArt::Cbr,
                                     PruefDialogArt::DreiRohWasser,
                                     PruefDialogArt::ABeachafFueller,
                                     PruefDialogArt::Schuettelabrieb,
                                     PruefDialogArt::WiderstandFrost,
                                     PruefDialogArt::WiderstandFrostSts,
                                     PruefDialogArt::StabiIndexFueller,
                                     PruefDialogArt::JaNein,
                                     PruefDialogArt::Alkali,
                                     PruefDialogArt::LaSz,
                                     PruefDialogArt::Std2Klassen,
                                     PruefDialogArt::Standard};

std::string Text(const PruefErgebnis& e, const std::string& id) {
  const auto it = e.proVorschrift.find(id);
  return it == e.proVorschrift.end() ? std::string() : it->second;
}

// The lab-number file with `ergebnis` stored for test `nummer` as the hub stores a dialog's output,
// under the material asking `bedingung`.
std::string LaborNrMitErgebnis(int nummer, const std::string& bedingung, const PruefErgebnis& ergebnis) {
  const std::string key = "PC_" + std::string(SuchePruefverfahren(nummer).code);
  std::string werte = key + "=" + ergebnis.ergebnis + "\n";
  for (const auto& [id, text] : ergebnis.proVorschrift) werte += id + "#" + key + "=" + text + "\n";
  werte += key + "_ROT_GRUEN_STATUS=" + ergebnis.status + "\n";
  std::string text = LaborNrText(nummer, bedingung);
  return text.insert(text.find("\nVORSCHRIFTEN_START"), werte);
}

// Read as the programs read it; written without waiting for the disk, which a table of a
// thousand records would do a thousand times (a file cut short and written again waits for it too).
std::unique_ptr<CLaborNr> LiesLaborNr(const fs::path& pfad, const std::string& text) {
  {
    std::error_code fehler;
    fs::remove(pfad, fehler);
    std::ofstream datei(pfad, std::ios::binary);
    datei << TextToFileBytes(text);
  }
  auto nr = std::make_unique<CLaborNr>();
  EXPECT_TRUE(nr->LeseDatei(pfad, "w1", {}));
  return nr;
}

// Field `feld` of bracket group `gruppe` of `text` set to `wert`.
std::string SetzeFeld(std::string text, int gruppe, int feld, const std::string& wert) {
  std::size_t anfang = std::string::npos;
  for (int g = 0, pos = 0; g <= gruppe; ++g) {
    anfang = text.find('[', static_cast<std::size_t>(pos));
    if (anfang == std::string::npos) return text;
    pos = static_cast<int>(text.find(']', anfang));
  }
  std::size_t von = anfang + 1;
  for (int f = 0; f < feld; ++f) von = text.find('|', von) + 1;
  const std::size_t bis = std::min(text.find('|', von), text.find(']', von));
  return text.replace(von, bis - von, wert);
}

// A place in a result text: field `feld` ("|") of group `gruppe` (the whole group for -1), and in
// it value `index` of a list separated by `trenner` (the whole field for -1).
struct Stelle {
  int gruppe = 0;
  int feld = -1;
  int index = -1;
  char trenner = ' ';
};

std::string Lies(std::string_view text, const Stelle& s) {
  const std::string gruppe = ErgebnisGruppe(text, s.gruppe);
  if (s.feld < 0) return gruppe;
  const std::string feld = GetField(gruppe, '|', s.feld);
  return s.index < 0 ? feld : GetField(feld, s.trenner, s.index);
}

std::string Setze(std::string text, const Stelle& s, const std::string& wert) {
  std::string gruppe = ErgebnisGruppe(text, s.gruppe);
  if (s.feld < 0) {
    gruppe = wert;
  } else {
    std::string feld = GetField(gruppe, '|', s.feld);
    if (s.index < 0)
      feld = wert;
    else
      SetField(feld, s.trenner, s.index, wert);
    SetField(gruppe, '|', s.feld, feld);
  }
  SetBracketGroup(text, '[', ']', s.gruppe, gruppe);
  return text;
}

using Aenderung = std::vector<std::pair<Stelle, std::string>>;

// `e` with the values of `aenderung` in its text and in each text per regulation.
PruefErgebnis Geaendert(PruefErgebnis e, const Aenderung& aenderung) {
  const auto aendere = [&aenderung](std::string& text) {
    for (const auto& [stelle, wert] : aenderung) text = Setze(text, stelle, wert);
  };
  aendere(e.ergebnis);
  for (auto& [id, text] : e.proVorschrift) aendere(text);
  return e;
}

// As written elsewhere: every verdict regulation 01 stored turned ("nein" for "ja", "ja" for any
// other), the status with them.
PruefErgebnis MitVeraltetemUrteil(int nr, PruefErgebnis e) {
  std::string& text = e.proVorschrift["01"];
  bool nein = false;
  for (const Zeile& z : GeurteilteZeilen(nr)) {
    const std::string urteil = Trim(ErgebnisFeld(text, z.gruppe, z.feld)) == "ja" ? "nein" : "ja";
    nein = nein || urteil == "nein";
    text = SetzeFeld(text, z.gruppe, z.feld, urteil);
  }
  e.status = nein ? "2" : "1";
  return e;
}

// A result text as the readers and the dialog are compared where the record holds single values
// the dialog does not store (one its test cannot give, a coverage it reads otherwise): without
// them; the means among the paired tests' values stay.
std::string OhneEinzelwerte(int nr, std::string text) {
  if (text.empty()) return text;
  const PruefDialogArt art = SuchePruefDeskriptor(nr).dialog;
  if (art == PruefDialogArt::LaSz) {
    const std::string werte = Lies(text, {1, 3});
    return Setze(text, {1, 3},
                 GetField(werte, ' ', 9) + " " + GetField(werte, ' ', 10) + " " + GetField(werte, ' ', 11));
  }
  const bool frost = art == PruefDialogArt::WiderstandFrost || art == PruefDialogArt::WiderstandFrostSts;
  text = Setze(text, {1, frost ? 5 : 3}, "");
  if (art == PruefDialogArt::Std2Klassen) text = Setze(text, {6, 0}, "");
  if (art == PruefDialogArt::Affinitaet) text = Setze(text, {2}, "");
  return text;
}

// The values a dialog derives and the report prints: group 2 (its "|" and ";" fields), the means
// after the paired tests' values, the second mean and the difference of two classes, the alkali
// class.
std::set<std::string> Abgeleitet(int nr, std::string_view text) {
  std::set<std::string> werte;
  const auto nimm = [&werte](const std::string& wert) {
    if (!Trim(wert).empty()) werte.insert(Trim(wert));
  };
  std::string feld;
  for (const char c : ErgebnisGruppe(text, 2) + "|") {
    if (c == '|' || c == ';') {
      nimm(feld);
      feld.clear();
    } else {
      feld += c;
    }
  }
  switch (SuchePruefDeskriptor(nr).dialog) {
    case PruefDialogArt::LaSz:
      for (int i = 9; i < 12; ++i) nimm(Lies(text, {1, 3, i}));
      break;
    case PruefDialogArt::Std2Klassen:
      nimm(Lies(text, {6, 1}));
      nimm(Lies(text, {6, 2}));
      break;
    case PruefDialogArt::Alkali:
      nimm(Lies(text, {1, 4}));
      break;
    default:
      break;
  }
  return werte;
}

// Whether a printed value shows `wert` as one of its numbers or words.
bool Zeigt(const std::string& gedruckt, const std::string& wert) {
  std::string teil;
  for (const char c : gedruckt + " ") {
    if (c == ' ' || c == ',' || c == '/' || c == ';' || c == '|') {
      if (teil == wert) return true;
      teil.clear();
    } else {
      teil += c;
    }
  }
  return false;
}

// One row of the table: a record as its file holds it, and what its dialog gives on it.
struct Fallzeile {
  int nr = 0;
  std::string fall;           // the case, as the table names it
  std::string bedingung;      // regulation 01's condition (02 only determines)
  PruefErgebnis gespeichert;  // as the file holds it
  PruefErgebnis erwartet;     // what the dialog gives on it: value, verdicts, status
  StandardGenau genau{};      // the unrounded values behind a sheet's single values
  bool vonHand = false;       // written elsewhere: re-judging may rewrite it
  // False where the record holds single values the dialog stores otherwise: compared without them.
  bool ganzerText = true;
  // The dialog's output under a material asking the opposite, stored under `bedingung`: re-judged,
  // it must read as `erwartet`.
  std::optional<PruefErgebnis> unterAnderer;
  std::set<std::string> abgelehnt;  // values no printed row may show
};

// The dialog reopened, the hub's mark, the report's rows and the question before "Erstellen", and
// "Material aktualisieren" unchanged and changed, each against the dialog's value and verdicts.
void VergleicheLeser(urteilstabelle::Tabelle& tabelle, const fs::path& pfad, const Fallzeile& f) {
  const int nr = f.nr;
  const std::string art = Name(SuchePruefDeskriptor(nr).dialog);
  const std::string key = "PC_" + std::string(SuchePruefverfahren(nr).code);
  const CMaterialDaten material = dialogmodell::Material(f.bedingung, AndereAls(nr));
  const PruefErgebnis& dialog = f.erwartet;
  const auto form = [&f](const std::string& text) { return f.ganzerText ? text : OhneEinzelwerte(f.nr, text); };
  const auto formen = [&form](const PruefErgebnis& e) {
    ProVorschrift texte;
    for (const auto& [id, text] : e.proVorschrift) texte[id] = form(text);
    return texte;
  };
  const std::unique_ptr<CLaborNr> gelesen = LiesLaborNr(pfad, LaborNrMitErgebnis(nr, f.bedingung, f.gespeichert));
  CLaborNr& labNr = *gelesen;

  // The dialog opened on the record and confirmed.
  const PruefErgebnis geoeffnet = WieDerGeoeffneteDialog(nr, material, labNr.Wert(key), f.genau);
  tabelle.Pruefe(form(geoeffnet.ergebnis) == form(dialog.ergebnis), "dialog-wert", art, f.fall,
                 "expected " + dialog.ergebnis + ", reopens as " + geoeffnet.ergebnis);
  tabelle.Pruefe(formen(geoeffnet) == formen(dialog) && geoeffnet.status == dialog.status, "dialog-urteil", art, f.fall,
                 "status " + dialog.status + " reopens as " + geoeffnet.status + ", 01: " + Text(dialog, "01") +
                     " reopens as " + Text(geoeffnet, "01"));

  // The hub's mark: a complete result without a verdict is marked done.
  const int marke = HubMarke(pfad, nr);
  const int erwarteteMarke =
      dialog.status == "9" && StartsWith(dialog.ergebnis, "[1]") ? kHubMarkeOhneUrteil : ParseInt(dialog.status);
  tabelle.Pruefe(marke == erwarteteMarke, "hub", art, f.fall,
                 "mark " + std::to_string(marke) + ", dialog status " + dialog.status);

  // The report's rows and the question before "Erstellen", per regulation that asks.
  for (const char* id : {"01", "02"}) {
    const PdfLabNr bericht = BaueZeugnisLabNr(labNr, id);
    PdfZeugnis modell;
    modell.labornummern.push_back(bericht);
    const std::vector<ZeugnisBeanstandung> frage = ZeugnisBeanstandungen(modell);
    const std::string text = Text(dialog, id);
    // The dialog's rows stand one after the other, from the first of them.
    const std::vector<Zeile> geurteilt = GeurteilteZeilen(nr);
    std::size_t erste = 0;
    while (erste < bericht.zeilen.size() &&
           Klartext(bericht.zeilen[erste].pruefung) != Beschriftung(geurteilt.front().nummer))
      ++erste;
    // By name: two tests may share one (a paired test and its partner).
    std::map<std::string, int> andersErwartet;
    std::map<std::string, std::set<std::string>> urteile;
    for (std::size_t k = 0; k < geurteilt.size(); ++k) {
      const Zeile& z = geurteilt[k];
      const std::string name = Beschriftung(z.nummer);
      const std::string urteil = UrteilLesbar(Trim(ErgebnisFeld(text, z.gruppe, z.feld)));
      const PdfPruefZeile* zeile =
          erste + k < bericht.zeilen.size() && Klartext(bericht.zeilen[erste + k].pruefung) == name
              ? &bericht.zeilen[erste + k]
              : nullptr;
      tabelle.Pruefe(zeile != nullptr && zeile->urteil == urteil, "bericht", art, f.fall,
                     std::string(id) + " " + name + ": dialog " + urteil + ", report " +
                         (zeile ? zeile->urteil : std::string("(no row)")));
      for (const std::string& wert : f.abgelehnt)
        if (zeile != nullptr)
          tabelle.Pruefe(!Zeigt(zeile->ist, wert), "bericht-wert", art, f.fall,
                         std::string(id) + " " + name + " prints " + zeile->ist);
      urteile[name].insert(urteil);
      // A verdict written by hand differs from the printed one: the question names both.
      andersErwartet[name] += Trim(ErgebnisFeld(labNr.Wert(std::string(id) + "#" + key), z.gruppe, z.feld)) !=
                                      Trim(ErgebnisFeld(text, z.gruppe, z.feld))
                                  ? 1
                                  : 0;
    }
    for (const auto& [name, gegeben] : urteile) {
      bool genannt = false;
      bool ungeprueft = false;
      for (const ZeugnisBeanstandung& b : frage)
        for (const std::string& n : b.nichtErfuellt) genannt = genannt || n == name;
      for (const ZeugnisBeanstandung& b : frage)
        for (const std::string& n : b.nichtGeprueft) ungeprueft = ungeprueft || n == name;
      tabelle.Pruefe(
          genannt == (gegeben.count(UrteilLesbar("nein")) != 0) && ungeprueft == (gegeben.count(UrteilLesbar("")) != 0),
          "frage", art, f.fall,
          std::string(id) + " " + name + ": question names it " +
              (genannt      ? "not met"
               : ungeprueft ? "not tested"
                            : "not"));
    }
    for (const auto& [name, erwartet] : andersErwartet) {
      int genannt = 0;
      for (const ZeugnisBeanstandung& b : frage)
        for (const std::string& n : b.andersAlsGespeichert) genannt += StartsWith(n, name + " (") ? 1 : 0;
      tabelle.Pruefe(genannt == erwartet, "frage-gespeichert", art, f.fall,
                     std::string(id) + " " + name + ": named " + std::to_string(genannt) +
                         " times as differing from the stored verdict, " + std::to_string(erwartet) + " expected");
    }
  }

  // "Material aktualisieren" with the material unchanged: nothing changes but what was written
  // elsewhere.
  const std::string vorherText = labNr.ErzeugeText();
  BeurteileErgebnisseNeu(labNr, nullptr);
  if (!f.vonHand)
    tabelle.Pruefe(labNr.ErzeugeText() == vorherText, "neubeurteilung-gleich", art, f.fall,
                   "re-judging without a change changed the record");
  tabelle.Pruefe(form(labNr.Wert("01#" + key)) == form(Text(dialog, "01")) &&
                     form(labNr.Wert("02#" + key)) == form(Text(dialog, "02")) &&
                     labNr.HoleRotGruenStatus(key) == ParseInt(dialog.status),
                 "neubeurteilung-gleich-urteil", art, f.fall,
                 "01: " + labNr.Wert("01#" + key) + ", dialog " + Text(dialog, "01"));

  // ... and with a material that asks the opposite: stored under the other, judged under this.
  if (!f.unterAnderer) return;
  const std::unique_ptr<CLaborNr> neuGelesen = LiesLaborNr(pfad, LaborNrMitErgebnis(nr, f.bedingung, *f.unterAnderer));
  CLaborNr& geaendert = *neuGelesen;
  BeurteileErgebnisseNeu(geaendert, nullptr);
  tabelle.Pruefe(form(geaendert.Wert("01#" + key)) == form(Text(dialog, "01")) &&
                     form(geaendert.Wert("02#" + key)) == form(Text(dialog, "02")) &&
                     geaendert.HoleRotGruenStatus(key) == ParseInt(dialog.status),
                 "neubeurteilung-geaendert", art, f.fall,
                 "01: " + geaendert.Wert("01#" + key) + ", dialog " + Text(dialog, "01") + "; status " +
                     std::to_string(geaendert.HoleRotGruenStatus(key)) + ", dialog " + dialog.status);
}

// The tests the hub lists, in its order.
std::vector<int> HubPruefungen() {
  std::vector<int> nummern;
  for (const int nr : PruefverfahrenReihenfolge) {
    const PRUEFVERFAHREN& e = SuchePruefverfahren(nr);
    if (!e.code.empty() && !e.IstVersteckt()) nummern.push_back(nr);
  }
  return nummern;
}

PruefErgebnis DialogUnter(int nr, const std::string& bedingung, const std::vector<std::string>& getippt = {}) {
  return WieDerDialog(nr, dialogmodell::Material(bedingung, AndereAls(nr)), getippt);
}

// ---- Records written elsewhere ----

// The values the dialog of `nr` is typed with by default (WieDerDialog without values), for the
// dialogs whose parts the table changes one by one: the paired tests' nine, the two rows of two
// classes.
std::vector<std::string> Vorgabewerte(int nr) {
  switch (SuchePruefDeskriptor(nr).dialog) {
    case PruefDialogArt::LaSz:
      if (IstLaSzEinzelwertModus(nr)) return {"6", "", "", "25", "", "", "20", "", ""};
      return {"6", "6.5", "7", "31.50", "32.10", "31.90", "19.80", "20.20", "20.00"};
    case PruefDialogArt::Std2Klassen:
      return {"10", "11", "12", "", "", "20", "22", "24", "", ""};
    case PruefDialogArt::WiderstandFrost:
    case PruefDialogArt::WiderstandFrostSts:
      return {"6", "7", "8", "9", "10", "11", "12", "13", "14"};
    default:
      return {};
  }
}

// Values past the count of the dialog of `nr` (in the fields it greys, or after its last field) and
// what a record that counted them would have derived; none for a dialog that takes every value it
// shows.
struct Ueberzaehlig {
  Aenderung werte;
  Aenderung veraltet;
};
std::optional<Ueberzaehlig> UeberDerAnzahl(int nr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  const std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(nr));
  Ueberzaehlig u;
  switch (d.dialog) {
    case PruefDialogArt::Standard: {
      // The five fields, then a sixth and a seventh value.
      const int n = AnzahlEinzelwerte(zeile);
      double summe = 10.0 * n;
      for (int i = n; i < kStandardEinzelwerte + 2; ++i) {
        const std::string wert = i == kStandardEinzelwerte + 1 ? "91" : "90";
        u.werte.push_back({{1, 3, i}, wert});
        summe += ParseNumber(wert);
      }
      u.veraltet.push_back({{2}, FormatiereZahlNachKatalog(zeile, summe / (kStandardEinzelwerte + 2), 1)});
      return u;
    }
    case PruefDialogArt::Std2Klassen:
      u.werte = {{{1, 3, 5}, "90"}, {{1, 3, 6}, "91"}, {{6, 0, 5}, "90"}};
      u.veraltet = {{{2}, "31"}, {{6, 1}, "39"}, {{6, 2}, "8"}};
      return u;
    case PruefDialogArt::LaSz:
      if (!d.einzelwertModus) return std::nullopt;
      for (const int i : {1, 2, 4, 5, 7, 8}) u.werte.push_back({{1, 3, i}, "90"});
      u.veraltet = {{{1, 3, 9}, "62.0"}, {{1, 3, 10}, "68"}, {{1, 3, 11}, "43"}, {{2}, "58"}};
      return u;
    case PruefDialogArt::WiderstandFrost:
      // The row of the second fraction where the material has none.
      if (FrostTeilpruefungen(nr)[1] != 0) return std::nullopt;
      for (const int i : {3, 4, 5}) u.werte.push_back({{1, 5, i}, "9.0"});
      u.veraltet = {{{2, 1}, "9.0"}};
      return u;
    case PruefDialogArt::Schuettelabrieb:
      // The second series where the dialog shows one.
      if (!d.einzelSerie) return std::nullopt;
      for (int i = 10; i < 20; ++i)
        if (i != 16) u.werte.push_back({{1, 3, i, ';'}, "1.50"});
      u.veraltet = {{{2, 0, 4, ';'}, "1.5"}, {{2, 0, 5, ';'}, "1.5"}, {{2, 0, 7, ';'}, "1.5"}};
      return u;
    default:
      return std::nullopt;
  }
}

// The parts of a paired or two-class record whose values the dialog averages: each value's place
// among the typed values, in the stored text, and the row of the catalogue entry giving its range.
struct Teilwert {
  std::size_t getippt;
  Stelle stelle;
  int bereichsZeile;
};
std::vector<std::pair<std::string, std::vector<Teilwert>>> Teile(int nr) {
  switch (SuchePruefDeskriptor(nr).dialog) {
    case PruefDialogArt::LaSz: {
      std::vector<std::pair<std::string, std::vector<Teilwert>>> teile;
      for (int zeile = 0; zeile < 3; ++zeile)
        teile.push_back({"zeile" + std::to_string(zeile + 1),
                         {{static_cast<std::size_t>(3 * zeile), Stelle{1, 3, 3 * zeile}, zeile}}});
      return teile;
    }
    case PruefDialogArt::Std2Klassen: {
      std::vector<Teilwert> beide;
      for (int i = 0; i < 3; ++i) {
        beide.push_back({static_cast<std::size_t>(i), Stelle{1, 3, i}, 0});
        beide.push_back({static_cast<std::size_t>(5 + i), Stelle{6, 0, i}, 1});
      }
      return {{"reihe1", {{0, Stelle{1, 3, 0}, 0}}}, {"reihe2", {{5, Stelle{6, 0, 0}, 1}}}, {"beide", beide}};
    }
    case PruefDialogArt::WiderstandFrost:
    case PruefDialogArt::WiderstandFrostSts: {
      // Each row the dialog averages (not the unused one of a test without a second fraction).
      std::vector<std::pair<std::string, std::vector<Teilwert>>> teile;
      const std::array<int, 4> teilPruefungen = FrostTeilpruefungen(nr);
      const int zeilen = SuchePruefDeskriptor(nr).dialog == PruefDialogArt::WiderstandFrost ? 3 : 2;
      for (int zeile = 0; zeile < zeilen; ++zeile)
        if (zeilen == 2 || zeile != 1 || teilPruefungen[1] != 0)
          teile.push_back({"zeile" + std::to_string(zeile + 1),
                           {{static_cast<std::size_t>(3 * zeile), Stelle{1, 5, 3 * zeile}, zeile}}});
      return teile;
    }
    default:
      return {};
  }
}

// Bitumen affinity stored complete or not against coverages that say otherwise.
struct AffinitaetsFall {
  const char* name;
  std::array<const char*, 5> werte;
  const char* sorte;
  const char* flag;
};
constexpr AffinitaetsFall kAffinitaetsFaelle[] = {
    {"nichts-gemessen", {"", "", "", "", ""}, "50/70", "1"},
    {"unmoeglich", {"101", "-1", "85", "", ""}, "50/70", "1"},
    {"tippfehler", {"9a", "", "", "", ""}, "50/70", "1"},
    {"ohne-sorte", {"90", "80", "70", "60", "50"}, "", "1"},
    {"komplett-als-unvollstaendig", {"90", "80", "70", "60", "50"}, "50/70", "0"},
};

// Conditions a judge cannot read: no operator, as files made elsewhere hold them.
constexpr const char* kOhneOperator[] = {"max. 25", "<= 1,0", "25"};

// The records of the families below, for `nr`; each with the family's name for the table.
void UeberzaehligeZeilen(int nr, std::vector<Fallzeile>& zeilen) {
  const std::optional<Ueberzaehlig> u = UeberDerAnzahl(nr);
  if (!u) return;
  Fallzeile f;
  f.nr = nr;
  f.fall = "ueberzaehlig";
  f.bedingung = kAlleErfuellt;
  // Shown, never counted, kept.
  f.erwartet = Geaendert(DialogUnter(nr, f.bedingung), u->werte);
  f.gespeichert = MitVeraltetemUrteil(nr, Geaendert(f.erwartet, u->veraltet));
  f.vonHand = true;
  for (const auto& [stelle, wert] : u->veraltet)
    if (Lies(f.erwartet.ergebnis, stelle) != wert) f.abgelehnt.insert(wert);
  zeilen.push_back(std::move(f));
}

// The values the stored record derived that the dialog does not give: no printed row shows them.
void LehneVeralteteAb(Fallzeile& f) {
  const std::set<std::string> gegeben = Abgeleitet(f.nr, f.erwartet.ergebnis);
  for (const std::string& wert : Abgeleitet(f.nr, f.gespeichert.ergebnis))
    if (gegeben.count(wert) == 0) f.abgelehnt.insert(wert);
}

void UnmoeglicheTeilZeilen(int nr, std::vector<Fallzeile>& zeilen) {
  const PRUEFVERFAHREN& e = SuchePruefverfahren(nr);
  for (const auto& [name, werte] : Teile(nr)) {
    Fallzeile f;
    f.nr = nr;
    f.fall = "unmoeglich-" + name;
    f.bedingung = kAlleErfuellt;
    std::vector<std::string> getippt = Vorgabewerte(nr);
    Aenderung aenderung;
    for (const Teilwert& w : werte) {
      const std::string unmoeglich = Unmoeglich(e.BereichDerZeile(w.bereichsZeile));
      getippt[w.getippt] = unmoeglich;
      aenderung.push_back({w.stelle, unmoeglich});
      f.abgelehnt.insert(unmoeglich);
    }
    // Typed, it leaves its part without a value; edited into a record, the part's stale values
    // and verdicts stay beside it.
    f.erwartet = DialogUnter(nr, f.bedingung, getippt);
    f.gespeichert = Geaendert(DialogUnter(nr, f.bedingung, Vorgabewerte(nr)), aenderung);
    f.vonHand = true;
    f.ganzerText = false;
    LehneVeralteteAb(f);
    zeilen.push_back(std::move(f));
  }
}

// Frost records whose means, sum and flag are not those of their values: the values emptied, and
// the values changed, each beside the means the values gave before.
void VeralteteFrostZeilen(int nr, std::vector<Fallzeile>& zeilen) {
  const PruefDialogArt art = SuchePruefDeskriptor(nr).dialog;
  if (art != PruefDialogArt::WiderstandFrost && art != PruefDialogArt::WiderstandFrostSts) return;
  for (const char* wert : {"", "1.0"}) {
    Fallzeile f;
    f.nr = nr;
    f.fall = std::string("veraltet-") + (*wert == '\0' ? "leer" : "anders");
    f.bedingung = kAlleErfuellt;
    f.erwartet = DialogUnter(nr, f.bedingung, std::vector<std::string>(9, wert));
    f.gespeichert =
        Geaendert(DialogUnter(nr, f.bedingung, Vorgabewerte(nr)), {{{1, 5}, Lies(f.erwartet.ergebnis, {1, 5})}});
    f.vonHand = true;
    LehneVeralteteAb(f);
    zeilen.push_back(std::move(f));
  }
}

void AffinitaetsZeilen(int nr, std::vector<Fallzeile>& zeilen) {
  if (SuchePruefDeskriptor(nr).dialog != PruefDialogArt::Affinitaet) return;
  for (const AffinitaetsFall& a : kAffinitaetsFaelle) {
    Fallzeile f;
    f.nr = nr;
    f.fall = std::string("affinitaet-") + a.name;
    f.bedingung = kAlleErfuellt;  // a limit the coverages are never compared with
    std::vector<std::string> getippt(a.werte.begin(), a.werte.end());
    getippt.push_back(a.sorte);
    f.erwartet = DialogUnter(nr, f.bedingung, getippt);
    // The dialog's complete record, its coverages, grade and flag edited.
    std::string werte;
    const char* stunden[] = {"6", "12", "24", "36", "72"};
    for (std::size_t i = 0; i < a.werte.size(); ++i) werte += std::string(stunden[i]) + "/" + a.werte[i] + " ";
    f.gespeichert =
        Geaendert(DialogUnter(nr, f.bedingung), {{{0}, a.flag}, {{1, 3}, werte}, {{1, 4}, a.sorte}, {{2}, werte}});
    if (std::string(a.flag) == "0") {
      // Stored as the dialog stores an incomplete record: nothing determined.
      f.gespeichert.proVorschrift["02"] = SetzeFeld(f.gespeichert.proVorschrift["02"], 4, 2, "");
      f.gespeichert.status = "9";
    }
    f.vonHand = true;
    f.ganzerText = false;
    for (const std::string wert : a.werte)
      if (!wert.empty() && !ReadTypedNumber(wert)) f.abgelehnt.insert(wert);
    for (const char* wert : {"101", "-1"}) f.abgelehnt.insert(wert);
    zeilen.push_back(std::move(f));
  }
}

void OhneOperatorZeilen(int nr, std::vector<Fallzeile>& zeilen) {
  for (const char* bedingung : kOhneOperator) {
    Fallzeile f;
    f.nr = nr;
    f.fall = std::string("ohne-operator ") + bedingung;
    f.bedingung = bedingung;
    f.erwartet = DialogUnter(nr, f.bedingung);
    // Stored "nicht erfüllt", as older builds judged such a limit.
    f.gespeichert = f.erwartet;
    std::string& text = f.gespeichert.proVorschrift["01"];
    for (const Zeile& z : GeurteilteZeilen(nr)) text = SetzeFeld(text, z.gruppe, z.feld, "nein");
    f.gespeichert.status = "2";
    f.vonHand = true;
    zeilen.push_back(std::move(f));
  }
}

// The kinds of dialog with a count of single values smaller than the values a record may hold:
// the standard dialog and the two classes (the catalogue's count, five fields), the paired tests
// with one value per row, the frost test without a second fraction, shaking abrasion with one series.
bool HatAnzahl(int nr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  switch (d.dialog) {
    case PruefDialogArt::Standard:
    case PruefDialogArt::Std2Klassen:
      return true;
    case PruefDialogArt::LaSz:
      return d.einzelwertModus;
    case PruefDialogArt::WiderstandFrost:
      return FrostTeilpruefungen(nr)[1] == 0;
    case PruefDialogArt::Schuettelabrieb:
      return d.einzelSerie;
    default:
      return false;
  }
}

// ---- One bound, written in every way files hold it ----

// The tests whose values are stated below a limit ("<" mode), and those whose values are shown in
// exponent form, from the descriptor rows and the catalogue.
bool HatKleinerModusOderExponent(int nr) {
  const std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(nr));
  return SuchePruefDeskriptor(nr).kleinerModus || Trim(GetField(GetField(zeile, '|', 6), ',', 1)).starts_with('e');
}

// A bound, the ways it is written, and the values typed against it: each with whether it lies
// below the bound ("<" values: their limit at or below it), at it, or above it.
struct Schranke {
  std::vector<std::string> schreibweisen;
  // typed, and -1 below, 0 at, 1 above the bound, 2 either side (a "<" value whose limit is above it)
  std::vector<std::pair<std::string, int>> werte;
};
Schranke SchrankeFuer(int nr) {
  Schranke s;
  if (SuchePruefDeskriptor(nr).kleinerModus) {
    // 1.5 units of the actual value's second-last digit: "0.015" for three decimals.
    const std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(nr));
    const int d = ParseInt(GetField(GetField(zeile, '|', 7), ',', 1));
    const double b = 1.5 * std::pow(10.0, 1 - d);
    const double u = std::pow(10.0, -d);
    const std::string e = std::to_string(d - 1);
    std::string komma = FormatFixed(b, d);
    ReplaceAll(komma, ".", ",");
    s.schreibweisen = {FormatFixed(b, d), komma,        FormatFixed(b, d + 1),     "1.5e-" + e,
                       "1.5E-" + e,       "1.5e-0" + e, "15e-" + std::to_string(d)};
    // A "<" value lies somewhere below its limit: at or under the bound it lies below it, above
    // the bound it may lie either side.
    s.werte = {{"<" + FormatFixed(b, d), -1},
               {"<" + FormatFixed(b, d + 1), -1},
               {"<" + FormatFixed(b - 2 * u, d), -1},
               {"<" + FormatFixed(b + 2 * u, d), 2},
               {FormatFixed(b, d), 0},
               {FormatFixed(b + u, d), 1}};
    return s;
  }
  // Finer than the display (two decimals of the mantissa).
  s.schreibweisen = {"1.234e-5", "1.234E-5", "1.234e-05", "12.34e-6", "0.00001234", "0,00001234", "0.000012340"};
  s.werte = {{"1.234e-5", 0}, {"0.00001234", 0}, {"1.224e-5", -1}, {"1.244e-5", 1}, {"1.2345E-5", 1}};
  return s;
}

// The verdict a condition `op` gives a value at `lage` to its bound; none where it may lie either side.
std::string Wahr(const std::string& op, int lage) {
  if (lage == 2) return "";
  const bool ja = op == "LT" ? lage < 0 : op == "LE" ? lage <= 0 : op == "GT" ? lage > 0 : lage >= 0;
  return ja ? "ja" : "nein";
}

std::string Gegenteil(const std::string& op) {
  return op == "LT" ? "GE" : op == "LE" ? "GT" : op == "GT" ? "LE" : "LT";
}

// The sanitizer build looks for memory faults, not for more records, and runs ten times slower:
// there every third record of the tables below goes through all the readers.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kJedeZeile = 3;
#else
constexpr int kJedeZeile = 1;
#endif

std::string Zeilenname(const Fallzeile& f) {
  return std::to_string(f.nr) + " " + std::string(SuchePruefverfahren(f.nr).code) + " " + f.fall;
}

}  // namespace

TEST(GespeicherteUrteile, EveryKindOfStoredTestResultReadsAsItsDialogEverywhere) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  // No disagreement is known: each one fails the table.
  urteilstabelle::Tabelle tabelle({});
  std::set<PruefDialogArt> arten;
  int zeilen = 0;
  for (const int nr : HubPruefungen()) {
    arten.insert(SuchePruefDeskriptor(nr).dialog);
    const PruefDialogArt art = SuchePruefDeskriptor(nr).dialog;
    for (const Fall fall : kFaelle) {
      const std::optional<std::vector<std::string>> getippt = Getippt(nr, fall);
      if (!getippt) continue;
      SCOPED_TRACE(std::to_string(nr) + " " + Name(fall));
      const bool verfehlt = fall == Fall::NichtErfuellt || fall == Fall::VonHandVeraltet;
      Fallzeile f;
      f.nr = nr;
      f.fall = Name(fall);
      // The single values hold the sheet's digits: no reader needs the sheet to judge them.
      f.genau = {};
      f.bedingung = verfehlt ? kKeinerErfuellt : kAlleErfuellt;
      const std::string andere = verfehlt ? kAlleErfuellt : kKeinerErfuellt;
      if (fall == Fall::VomBlatt) {
        // At the edge of the actual value: met by the value the sheet's unrounded values give.
        const std::string ist = ErgebnisGruppe(
            WieDerDialog(nr, dialogmodell::Material(f.bedingung, AndereAls(nr)), *getippt, f.genau).ergebnis, 2);
        if (ist.empty()) continue;
        f.bedingung = "LE_" + ist;
      }
      // The dialog under the material: the reference.
      f.erwartet = WieDerDialog(nr, dialogmodell::Material(f.bedingung, AndereAls(nr)), *getippt, f.genau);
      f.gespeichert = f.erwartet;
      f.vonHand = VonHand(fall);
      if (f.vonHand) {
        const Zeile z = GeurteilteZeilen(nr).front();
        std::string& text = f.gespeichert.proVorschrift["01"];
        if (Trim(ErgebnisFeld(text, z.gruppe, z.feld)) == "ja") continue;
        text = SetzeFeld(text, z.gruppe, z.feld, "ja");
        f.gespeichert.status = "1";
      } else {
        f.unterAnderer = WieDerDialog(nr, dialogmodell::Material(andere, AndereAls(nr)), *getippt, f.genau);
      }
      if (fall == Fall::Tippfehler || fall == Fall::Unmoeglich)
        f.abgelehnt.insert((*getippt)[art == PruefDialogArt::Proctor ? 3 : art == PruefDialogArt::Cbr ? 2 : 0]);
      ++zeilen;
      VergleicheLeser(tabelle, pfad, f);
    }
  }
  ::testing::Test::RecordProperty("zeilen", zeilen);
  ::testing::Test::RecordProperty("vergleiche", tabelle.Vergleiche());
  // Every kind of result dialog took part.
  EXPECT_EQ(arten, std::set<PruefDialogArt>(std::begin(kArten), std::end(kArten)));
  EXPECT_GT(zeilen, 400);
  EXPECT_GT(tabelle.Vergleiche(), 3000);
}

// Records as other builds and hand edits left them, generated per test of the hub: values past the
// dialog's count beside a mean that counted them; a value its test cannot give in each part of the
// paired and two-class records beside the values derived without it; bitumen affinity with a flag
// its coverages contradict; limits without an operator, stored "nicht erfüllt". Every reader gives
// the value and the verdicts of the dialog reopened on the record, and keeps what the dialog keeps.
TEST(GespeicherteUrteile, RecordsWrittenElsewhereReadAsTheirDialogReadsThem) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  urteilstabelle::Tabelle tabelle({});
  std::map<std::string, std::set<PruefDialogArt>> familien;
  std::set<PruefDialogArt> mitAnzahl;
  std::set<PruefDialogArt> mitTeilen;
  int anzahl = 0;
  for (const int nr : HubPruefungen()) {
    const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
    if (HatAnzahl(nr)) mitAnzahl.insert(d.dialog);
    if (d.partner != 0 || FrostTeilpruefungen(nr)[0] != 0) mitTeilen.insert(d.dialog);
    std::vector<Fallzeile> zeilen;
    UeberzaehligeZeilen(nr, zeilen);
    UnmoeglicheTeilZeilen(nr, zeilen);
    VeralteteFrostZeilen(nr, zeilen);
    AffinitaetsZeilen(nr, zeilen);
    OhneOperatorZeilen(nr, zeilen);
    for (const Fallzeile& f : zeilen) {
      SCOPED_TRACE(Zeilenname(f));
      familien[f.fall.substr(0, f.fall.find_first_of(" -"))].insert(d.dialog);
      if (anzahl++ % kJedeZeile == 0) VergleicheLeser(tabelle, pfad, f);
      if (f.fall.starts_with("ohne-operator") && d.dialog != PruefDialogArt::JaNein) {
        // Not judged, never failed: the dialog gives no verdict.
        const std::string text = Text(f.erwartet, "01");
        for (const Zeile& z : GeurteilteZeilen(nr))
          tabelle.Pruefe(Trim(ErgebnisFeld(text, z.gruppe, z.feld)).empty(), "dialog-ohne-operator", Name(d.dialog),
                         f.fall, std::to_string(z.nummer) + " judged: " + text);
      }
    }
  }
  ::testing::Test::RecordProperty("zeilen", anzahl);
  ::testing::Test::RecordProperty("vergleiche", tabelle.Vergleiche());
  // Generated for every kind the descriptor rows give a count or a partner, affinity, and every
  // kind for the limits.
  EXPECT_EQ(familien["ueberzaehlig"], mitAnzahl);
  EXPECT_EQ(mitAnzahl,
            (std::set<PruefDialogArt>{PruefDialogArt::Standard, PruefDialogArt::Std2Klassen, PruefDialogArt::LaSz,
                                      PruefDialogArt::WiderstandFrost, PruefDialogArt::Schuettelabrieb}));
  EXPECT_EQ(familien["unmoeglich"], mitTeilen);
  EXPECT_EQ(mitTeilen, (std::set<PruefDialogArt>{PruefDialogArt::LaSz, PruefDialogArt::Std2Klassen,
                                                 PruefDialogArt::WiderstandFrost, PruefDialogArt::WiderstandFrostSts}));
  EXPECT_EQ(familien["veraltet"],
            (std::set<PruefDialogArt>{PruefDialogArt::WiderstandFrost, PruefDialogArt::WiderstandFrostSts}));
  EXPECT_EQ(familien["affinitaet"], std::set<PruefDialogArt>{PruefDialogArt::Affinitaet});
  EXPECT_EQ(familien["ohne"], std::set<PruefDialogArt>(std::begin(kArten), std::end(kArten)));
  EXPECT_GT(tabelle.Vergleiche(), 3000 / kJedeZeile);
}

}  // namespace kalmora

namespace kalmora {

// "<" values of the chemical tests and values finer than an exponent display, each against one
// bound written in every way files hold it ("LT_0.015", "LT_0,015", "LT_0.0150", "LT_1.5e-2",
// "LT_1.5E-2", "LT_1.5e-02", "LT_15e-3"), under each operator: one verdict however the bound is
// written, the one the numbers give, in the dialog, the hub, the question, the report and
// "Material aktualisieren".
TEST(GespeicherteUrteile, ABoundMeansOneNumberHoweverItIsWritten) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  urteilstabelle::Tabelle tabelle({});
  std::set<int> gesehen;
  std::set<int> erwartet;
  int zeile = 0;
  for (const int nr : HubPruefungen()) {
    if (!HatKleinerModusOderExponent(nr)) continue;
    erwartet.insert(nr);
    const Schranke schranke = SchrankeFuer(nr);
    const std::string art = Name(SuchePruefDeskriptor(nr).dialog);
    for (const auto& [wert, lage] : schranke.werte) {
      for (const std::string op : {"LT", "LE", "GT", "GE"}) {
        std::set<std::string> urteile;
        for (const std::string& schreibweise : schranke.schreibweisen) {
          Fallzeile f;
          f.nr = nr;
          f.fall = wert + " " + op + "_" + schreibweise;
          f.bedingung = op + "_" + schreibweise;
          f.erwartet = DialogUnter(nr, f.bedingung, {wert});
          f.gespeichert = f.erwartet;
          f.unterAnderer = DialogUnter(nr, Gegenteil(op) + "_" + schreibweise, {wert});
          const std::string urteil = Trim(ErgebnisFeld(Text(f.erwartet, "01"), 4, 2));
          urteile.insert(urteil);
          tabelle.Pruefe(urteil == Wahr(op, lage), "schreibweise-wahr", art, f.fall,
                         "the dialog judges " + urteil + ": " + Text(f.erwartet, "01"));
          gesehen.insert(nr);
          if (zeile++ % kJedeZeile != 0) continue;
          SCOPED_TRACE(Zeilenname(f));
          VergleicheLeser(tabelle, pfad, f);
        }
        tabelle.Pruefe(urteile.size() == 1, "schreibweise", art, wert + " " + op,
                       std::to_string(urteile.size()) + " verdicts for one bound");
      }
    }
  }
  ::testing::Test::RecordProperty("zeilen", zeile);
  ::testing::Test::RecordProperty("vergleiche", tabelle.Vergleiche());
  // The "<" tests and the one with an exponent display, every one of them.
  EXPECT_EQ(gesehen, erwartet);
  EXPECT_EQ(erwartet, (std::set<int>{14, 54, 55, 56, 57, 58}));
}

// The alkali class ("E I" to "E III-S") is the value of the alkali reactivity: the dialog shows it,
// every reader gives the dialog's verdict, and the report prints it as the row's value.
TEST(GespeicherteUrteile, TheAlkaliClassIsTheValueEveryReaderGives) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  urteilstabelle::Tabelle tabelle({});
  int zeilen = 0;
  for (const int nr : HubPruefungen()) {
    const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
    if (d.dialog != PruefDialogArt::Alkali || d.petrographie) continue;
    for (const char* klasse : {"E I", "E II-O", "E III-S", "E III-OF"}) {
      for (const char* bedingung : {"NURERMITTELN", kAlleErfuellt}) {
        Fallzeile f;
        f.nr = nr;
        f.fall = std::string(klasse) + " " + bedingung;
        f.bedingung = bedingung;
        f.erwartet = DialogUnter(nr, f.bedingung, {klasse});
        f.gespeichert = f.erwartet;
        SCOPED_TRACE(Zeilenname(f));
        ++zeilen;
        tabelle.Pruefe(Lies(f.erwartet.ergebnis, {1, 4}) == klasse, "dialog-klasse", Name(d.dialog), f.fall,
                       f.erwartet.ergebnis);
        VergleicheLeser(tabelle, pfad, f);
        const std::unique_ptr<CLaborNr> labNr = LiesLaborNr(pfad, LaborNrMitErgebnis(nr, f.bedingung, f.gespeichert));
        for (const char* id : {"01", "02"}) {
          const PdfLabNr bericht = BaueZeugnisLabNr(*labNr, id);
          for (const PdfPruefZeile& z : bericht.zeilen)
            if (Klartext(z.pruefung) == Beschriftung(nr))
              tabelle.Pruefe(z.ist == klasse, "bericht-klasse", Name(d.dialog), f.fall,
                             std::string(id) + " prints " + z.ist);
        }
      }
    }
  }
  EXPECT_GT(zeilen, 0);
}

}  // namespace kalmora

namespace kalmora {

namespace {

// The report's row of test `nummer` for regulation `id`, none where it prints none.
std::optional<PdfPruefZeile> BerichtsZeile(const CLaborNr& nr, const char* id, int nummer) {
  for (const PdfPruefZeile& z : BaueZeugnisLabNr(nr, id).zeilen)
    if (Klartext(z.pruefung) == Beschriftung(nummer)) return z;
  return std::nullopt;
}

// The lab-number text of `nummer` with `ergebnis` stored, under material lines `zeilen`.
std::string MitMaterial(int nummer, const PruefErgebnis& ergebnis, const std::vector<std::string>& zeilen) {
  std::string text = LaborNrMitErgebnis(nummer, kAlleErfuellt, ergebnis);
  const std::size_t von = text.find("MATERIALDEF_START\n") + std::string("MATERIALDEF_START\n").size();
  // The sieve tower stays: the frost dialog's fines come from the grading's masses on it.
  std::string material = "WERK_ID=w1\nSIEBTURM=0.063 2\n";
  for (const std::string& z : zeilen) {
    material += z + "\n";
    if (StartsWith(z, "ID=")) material += "RELEVANT=1\n";
  }
  return text.replace(von, text.find("MATERIALDEF_STOPP") - von, material);
}

}  // namespace

// A Proctor record whose stored water content and dry density beside the values are those of an
// earlier run: the dialog shows w 7.3 and ρd 2.10 from the values, and so do re-judging, the hub,
// the question and the report; the stale 9.9 and 1.50 are printed nowhere.
TEST(GespeicherteUrteile, AProctorRecordPrintsTheValuesItsDialogShows) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  urteilstabelle::Tabelle tabelle({});
  const int nr = ProctorPruefNr();
  const std::vector<std::string> getippt = {"7.3", "7.3", "2.10", "2.10"};
  const struct {
    const char* name;
    const char* bedingung;
    Aenderung veraltet;
  } faelle[] = {
      {"w und rho veraltet", kAlleErfuellt, {{{2, 0}, "9.9"}, {{2, 1}, "1.50"}}},
      {"w veraltet", kAlleErfuellt, {{{2, 0}, "9.9"}}},
      {"rho veraltet", kKeinerErfuellt, {{{2, 1}, "1.50"}}},
      {"w veraltet, nicht erfuellt", kKeinerErfuellt, {{{2, 0}, "9.9"}}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fallzeile f;
    f.nr = nr;
    f.fall = fall.name;
    f.bedingung = fall.bedingung;
    f.erwartet = DialogUnter(nr, f.bedingung, getippt);
    ASSERT_EQ(ErgebnisGruppe(f.erwartet.ergebnis, 2), "7.3|2.10");
    f.gespeichert = Geaendert(f.erwartet, fall.veraltet);
    f.vonHand = true;
    for (const auto& [stelle, wert] : fall.veraltet) f.abgelehnt.insert(wert);
    VergleicheLeser(tabelle, pfad, f);
    // The printed value is the dialog's, both of its numbers.
    const std::unique_ptr<CLaborNr> labNr = LiesLaborNr(pfad, LaborNrMitErgebnis(nr, f.bedingung, f.gespeichert));
    const std::optional<PdfPruefZeile> zeile = BerichtsZeile(*BeurteilteKopie(*labNr, nullptr), "01", nr);
    ASSERT_TRUE(zeile.has_value());
    EXPECT_EQ(zeile->ist, "w = 7.3 %, ρd = 2.10 Mg/m³");
  }
}

// A complete result of a test that only determines its values, under a limit of numbers: not
// judged, yet a result. The report prints its values with "nicht geprüft", the hub marks it done,
// the dialog says why there is no verdict; and no complete result of any kind is missing from the
// report where its row has no verdict.
TEST(GespeicherteUrteile, ACompleteResultWithoutAVerdictIsPrintedAndMarkedDone) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  std::set<PruefDialogArt> ohneUrteil;
  int zeilen = 0;
  for (const int nr : HubPruefungen()) {
    const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
    for (const char* bedingung : {kAlleErfuellt, kKeinerErfuellt, "LE_3", "0.5-2.0", "max. 25"}) {
      SCOPED_TRACE(std::to_string(nr) + " " + bedingung);
      const PruefErgebnis dialog = DialogUnter(nr, bedingung);
      if (!StartsWith(dialog.ergebnis, "[1]")) continue;
      ++zeilen;
      // What the report prints of the same values where they are only determined.
      const PruefErgebnis ermittelt = DialogUnter(nr, "NURERMITTELN");
      const std::unique_ptr<CLaborNr> nurErmittelt =
          LiesLaborNr(pfad, LaborNrMitErgebnis(nr, "NURERMITTELN", ermittelt));
      const std::unique_ptr<CLaborNr> ermittelteKopie = BeurteilteKopie(*nurErmittelt, nullptr);
      const std::unique_ptr<CLaborNr> labNr = LiesLaborNr(pfad, LaborNrMitErgebnis(nr, bedingung, dialog));
      const std::unique_ptr<CLaborNr> kopie = BeurteilteKopie(*labNr, nullptr);
      for (const Zeile& z : GeurteilteZeilen(nr)) {
        const std::optional<PdfPruefZeile> zeile = BerichtsZeile(*kopie, "01", z.nummer);
        const std::optional<PdfPruefZeile> wert = BerichtsZeile(*ermittelteKopie, "01", z.nummer);
        if (!zeile || !wert || zeile->urteil != UrteilLesbar("")) continue;
        EXPECT_EQ(zeile->ist, wert->ist) << Beschriftung(z.nummer) << " beside \"nicht geprüft\"";
      }
      if (dialog.status != "9") continue;
      EXPECT_EQ(HubMarke(pfad, nr), kHubMarkeOhneUrteil) << "the hub marks a complete result as untouched";
      if (!IstNurErmittelndePruefung(SuchePruefverfahren(nr).code) || std::string(bedingung) == "max. 25") continue;
      ohneUrteil.insert(d.dialog);
      const CMaterialDaten material = dialogmodell::Material(bedingung, AndereAls(nr));
      const dialogmodell::DialogListen listen(nr, material);
      EXPECT_NE(OhneUrteilHinweis(listen.eigene, true).find("nur ermittelt"), std::string::npos);
      EXPECT_EQ(OhneUrteilHinweis(listen.eigene, false), "");
    }
  }
  EXPECT_GT(zeilen, 100);
  EXPECT_EQ(ohneUrteil, (std::set<PruefDialogArt>{PruefDialogArt::Affinitaet, PruefDialogArt::Alkali,
                                                  PruefDialogArt::DreiRohWasser, PruefDialogArt::ABeachafFueller,
                                                  PruefDialogArt::StabiIndexFueller, PruefDialogArt::Schuettelabrieb}));

  // Shaking abrasion of sand, both series typed: means 2.8 (E) and 3.4 (F) against "SA 3" (LE_3);
  // of filler, one series: mean 6.0 against LE_5. Printed, not judged.
  const struct {
    int nr;
    const char* bedingung;
    std::vector<std::string> werte;
    std::vector<const char*> gedruckt;
  } schuettel[] = {
      {99,
       "LE_3",
       {"1.0", "1.0", "1.0", "2.0", "2.0", "2.0", "2.7", "2.8", "2.9", "1.0", "1.0", "1.0", "2.0", "2.0", "2.0", "3.3",
        "3.4", "3.5"},
       {"2.8", "3.4"}},
      {83, "LE_5", {"1.0", "1.0", "1.0", "2.0", "2.0", "2.0", "6.0", "6.0", "6.0"}, {"6.0"}},
  };
  for (const auto& s : schuettel) {
    SCOPED_TRACE(s.nr);
    const PruefErgebnis dialog = DialogUnter(s.nr, s.bedingung, s.werte);
    ASSERT_EQ(dialog.status, "9");
    const std::unique_ptr<CLaborNr> labNr = LiesLaborNr(pfad, LaborNrMitErgebnis(s.nr, s.bedingung, dialog));
    const std::optional<PdfPruefZeile> zeile = BerichtsZeile(*BeurteilteKopie(*labNr, nullptr), "01", s.nr);
    ASSERT_TRUE(zeile.has_value());
    EXPECT_EQ(zeile->urteil, UrteilLesbar(""));
    for (const char* wert : s.gedruckt) EXPECT_TRUE(Zeigt(zeile->ist, wert)) << zeile->ist;
    EXPECT_EQ(HubMarke(pfad, s.nr), kHubMarkeOhneUrteil);
  }
}

// A regulation's requirement removed from the material of a result it judged: re-judged, no copy
// per regulation keeps a verdict against it, and the message of "Material aktualisieren" names the
// verdict that is gone ("bisher erfüllt, jetzt keine Anforderung"). For every test of the hub.
TEST(GespeicherteUrteile, ARemovedRequirementLeavesNoVerdictAndIsNamed) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  int genannt = 0;
  for (const int nr : HubPruefungen()) {
    SCOPED_TRACE(nr);
    const std::string key = "PC_" + std::string(SuchePruefverfahren(nr).code);
    const PruefErgebnis dialog = DialogUnter(nr, kAlleErfuellt);
    // Regulation 01 asks for none of the dialog's codes any more.
    std::set<std::string> codes;
    for (const int teil : {nr, SuchePruefDeskriptor(nr).partner})
      codes.insert(std::string(SuchePruefverfahren(teil).code));
    for (const int teil : FrostTeilpruefungen(nr)) codes.insert(std::string(SuchePruefverfahren(teil).code));
    std::vector<std::string> ohne;
    bool in01 = false;
    for (const std::string& z : MaterialZeilen(kAlleErfuellt, AndereAls(nr))) {
      if (z == "ID=01") in01 = true;
      if (z == "VORSCHRIFT_STOPP") in01 = false;
      if (in01 && codes.count(z.substr(0, z.find('='))) != 0) continue;
      ohne.push_back(z);
    }
    const std::unique_ptr<CLaborNr> vorher = LiesLaborNr(pfad, LaborNrMitErgebnis(nr, kAlleErfuellt, dialog));
    const std::vector<GedrucktesUrteil> urteileVorher = GedruckteUrteile(*vorher);
    const std::unique_ptr<CLaborNr> nachher = LiesLaborNr(pfad, MitMaterial(nr, dialog, ohne));
    BeurteileErgebnisseNeu(*nachher, nullptr);
    EXPECT_EQ(nachher->Wert("01#" + key), "") << "a verdict kept against a requirement that is gone";
    EXPECT_EQ(nachher->Wert("02#" + key), Text(dialog, "02"));
    const std::string meldung = UrteilsAenderungen("HO-1", urteileVorher, GedruckteUrteile(*nachher));
    for (const GedrucktesUrteil& u : urteileVorher) {
      if (u.vorschriftId != "01" || u.urteil == UrteilLesbar("")) continue;
      ++genannt;
      EXPECT_NE(meldung.find(u.pruefung + ": bisher " + u.urteil + ", jetzt keine Anforderung"), std::string::npos)
          << meldung;
    }
    // Written and read back, the record keeps none either.
    ASSERT_TRUE(nachher->SchreibeDatei().ok);
    CLaborNr gelesen;
    ASSERT_TRUE(gelesen.LeseDatei(pfad, "w1", {}));
    EXPECT_EQ(gelesen.Wert("01#" + key), "");
  }
  EXPECT_GT(genannt, 50);
}

// Rows a slip in reading a record would turn: a bound written with a capital "E" means the same
// decimals as with a small one (12.54 of test 2 shown 12.5 meets "LE_1.25E1"); values stored
// after an empty fifth field are seen (tests 6 and 36: "10.0" four times, an empty fifth, "10.5":
// shown, never counted, so the stored mean 10.1 that counted it is stale and 10.0 meets "LE_10.0").
TEST(GespeicherteUrteile, BoundsWithACapitalExponentAndValuesAfterAnEmptyField) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  urteilstabelle::Tabelle tabelle({});
  for (const char* bedingung : {"LE_1.25e1", "LE_1.25E1", "LE_12.5"}) {
    SCOPED_TRACE(bedingung);
    Fallzeile f;
    f.nr = 2;
    f.fall = std::string("12.54 ") + bedingung;
    f.bedingung = bedingung;
    f.erwartet = DialogUnter(2, bedingung, {"12.54"});
    EXPECT_EQ(Trim(ErgebnisFeld(Text(f.erwartet, "01"), 4, 2)), "ja") << Text(f.erwartet, "01");
    f.gespeichert = f.erwartet;
    f.unterAnderer = DialogUnter(2, std::string("GT_") + (bedingung + 3), {"12.54"});
    VergleicheLeser(tabelle, pfad, f);
  }
  for (const int nr : {6, 36}) {
    SCOPED_TRACE(nr);
    Fallzeile f;
    f.nr = nr;
    f.fall = "nach leerem fuenftem Feld";
    f.bedingung = "LE_10.0";
    f.erwartet = Geaendert(DialogUnter(nr, f.bedingung, {"10.0", "10.0", "10.0", "10.0"}), {{{1, 3, 5}, "10.5"}});
    EXPECT_EQ(ErgebnisGruppe(f.erwartet.ergebnis, 2), "10.0");
    EXPECT_EQ(Trim(ErgebnisFeld(Text(f.erwartet, "01"), 4, 2)), "ja");
    f.gespeichert = MitVeraltetemUrteil(nr, Geaendert(f.erwartet, {{{2}, "10.1"}}));
    f.vonHand = true;
    f.abgelehnt = {"10.1"};
    VergleicheLeser(tabelle, pfad, f);
    const std::unique_ptr<CLaborNr> labNr = LiesLaborNr(pfad, LaborNrMitErgebnis(nr, f.bedingung, f.gespeichert));
    BeurteileErgebnisseNeu(*labNr, nullptr);
    EXPECT_EQ(ErgebnisGruppe(labNr->Wert("PC_" + std::string(SuchePruefverfahren(nr).code)), 2), "10.0");
  }
}

// Water permeability 9,996e-6 against "GE_1e-5": not met, and the value shown, stored and printed
// carries the digits that verdict rests on, never "1.0E-5" beside "nicht erfüllt"; a value whose
// verdict the shown digits give keeps the short form.
TEST(GespeicherteUrteile, APrintedValueNeverContradictsItsVerdict) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  urteilstabelle::Tabelle tabelle({});
  const struct {
    const char* wert;
    const char* bedingung;
    const char* ist;
    const char* urteil;
  } faelle[] = {
      {"9,996e-6", "GE_1e-5", "9.996E-6", "nein"},   {"9.996e-6", "LT_1e-5", "9.996E-6", "ja"},
      {"1.0004e-5", "LE_1e-5", "1.0004E-5", "nein"}, {"9.996e-6", "GE_9e-6", "1.0E-5", "ja"},
      {"2.4e-5", "GE_1e-5", "2.4E-5", "ja"},         {"1.5e-5", "1e-5-2e-5", "1.5E-5", "ja"},
      {"9.996e-6", "1e-5-2e-5", "9.996E-6", "nein"}, {"2.4e-5", "1e-5-2e-5", "2.4E-5", "nein"},
  };
  for (const auto& w : faelle) {
    SCOPED_TRACE(std::string(w.wert) + " " + w.bedingung);
    Fallzeile f;
    f.nr = 14;
    f.fall = std::string(w.wert) + " " + w.bedingung;
    f.bedingung = w.bedingung;
    f.erwartet = DialogUnter(14, w.bedingung, {w.wert});
    EXPECT_EQ(ErgebnisGruppe(f.erwartet.ergebnis, 2), w.ist);
    EXPECT_EQ(Trim(ErgebnisFeld(Text(f.erwartet, "01"), 4, 2)), w.urteil);
    f.gespeichert = f.erwartet;
    VergleicheLeser(tabelle, pfad, f);
    const std::unique_ptr<CLaborNr> labNr = LiesLaborNr(pfad, LaborNrMitErgebnis(14, f.bedingung, f.gespeichert));
    const std::optional<PdfPruefZeile> zeile = BerichtsZeile(*BeurteilteKopie(*labNr, nullptr), "01", 14);
    ASSERT_TRUE(zeile.has_value());
    EXPECT_TRUE(Zeigt(zeile->ist, w.ist)) << zeile->ist;
    // Stored by an earlier build with the short form: re-judged, the digits come back.
    if (std::string(w.ist).size() > 6) {
      Fallzeile alt = f;
      alt.fall += " kurz gespeichert";
      alt.gespeichert = Geaendert(f.erwartet, {{{2}, "1.0E-5"}});
      alt.vonHand = true;
      VergleicheLeser(tabelle, pfad, alt);
    }
  }
}

}  // namespace kalmora

namespace kalmora {

namespace {

// The places of the means (and the values derived from them) a dialog of `nr` stores beside its
// single values: the actual value, the means after the paired tests' values, the second mean and
// the difference of two classes, the frost means. None for a dialog without a mean.
std::vector<Stelle> Mittelstellen(int nr) {
  switch (SuchePruefDeskriptor(nr).dialog) {
    case PruefDialogArt::Standard:
      return {{2}};
    case PruefDialogArt::Std2Klassen:
      return {{2}, {6, 1}, {6, 2}};
    case PruefDialogArt::LaSz:
      return {{1, 3, 9}, {1, 3, 10}, {1, 3, 11}, {2}};
    case PruefDialogArt::WiderstandFrost:
      return {{2, 0}, {2, 1}, {2, 2}};
    case PruefDialogArt::WiderstandFrostSts:
      return {{2, 0}, {2, 1}};
    default:
      return {};
  }
}

// `wert` moved by `einheiten` units of its last digit, written with its digits.
std::string UmEinheiten(const std::string& wert, int einheiten) {
  const std::size_t punkt = wert.find('.');
  const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(wert.size() - punkt - 1);
  return FormatFixed(ParseNumber(wert) + einheiten * std::pow(10.0, -stellen), stellen);
}

// The typed values of `nr` with `wert` in every single value that row `zeile` of its dialog averages
// (the first single value of a standard row; for two classes row 1 is their difference), the
// others as the dialog's defaults; none where the dialog judges no mean of typed values.
std::optional<std::vector<std::string>> MitZeile(int nr, std::size_t zeile, const std::string& wert) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  switch (d.dialog) {
    case PruefDialogArt::Standard:
    case PruefDialogArt::Std2Klassen: {
      std::vector<std::string> w = Vorgabewerte(nr);
      if (w.empty()) w.resize(1);
      w[0] = wert;
      if (d.dialog == PruefDialogArt::Std2Klassen) {
        w[1] = w[2] = "";
        // Row 2: the second class, one value `wert` above the first.
        if (zeile == 1) {
          w[0] = "10";
          w[5] = FormatDecimalValue(10.0 + ParseNumber(wert));
          w[6] = w[7] = "";
        }
      }
      return w;
    }
    case PruefDialogArt::LaSz: {
      std::vector<std::string> w = Vorgabewerte(nr);
      const std::size_t n = IstLaSzEinzelwertModus(nr) ? 1 : 3;
      for (std::size_t i = 0; i < n; ++i) w[3 * zeile + i] = wert;
      return w;
    }
    case PruefDialogArt::WiderstandFrost:
    case PruefDialogArt::WiderstandFrostSts: {
      std::vector<std::string> w(9);
      for (std::size_t i = 0; i < 3; ++i) w[3 * zeile + i] = wert;
      return w;
    }
    case PruefDialogArt::Proctor:
      return std::vector<std::string>{"7.0", "7.2", "2.10", wert};
    default:
      return std::nullopt;
  }
}

// The judged values of the dialog of `nr`: the row that typed values fill (MitZeile), where the
// value stands in the stored text, and the catalogue number whose row judges it.
struct GeurteilterWert {
  std::size_t zeile;
  Stelle stelle;
  int nummer;
};
std::vector<GeurteilterWert> GeurteilteWerte(int nr) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  switch (d.dialog) {
    case PruefDialogArt::Standard:
      return {{0, {2}, nr}};
    case PruefDialogArt::Std2Klassen:
      // The first mean, and the difference of the two.
      return {{0, {2}, nr}, {1, {6, 2}, d.partner}};
    case PruefDialogArt::LaSz:
      if (d.partner == 0) return {};
      return {{0, {1, 3, 9}, d.partner}};
    case PruefDialogArt::WiderstandFrost:
    case PruefDialogArt::WiderstandFrostSts: {
      std::vector<GeurteilterWert> werte;
      const std::array<int, 4> teile = FrostTeilpruefungen(nr);
      const std::size_t zeilen = d.dialog == PruefDialogArt::WiderstandFrost ? 3 : 2;
      for (std::size_t i = 0; i < zeilen; ++i)
        if (teile[i] != 0) werte.push_back({i, {2, static_cast<int>(i)}, teile[i]});
      return werte;
    }
    case PruefDialogArt::Proctor:
      return {{0, {2, 1}, nr}};
    default:
      return {};
  }
}

// The verdict in regulation 01's text of the row of catalogue number `nummer` of the dialog `nr`.
std::string UrteilDerZeile(int nr, const PruefErgebnis& e, int nummer) {
  for (const Zeile& z : GeurteilteZeilen(nr))
    if (z.nummer == nummer) return Trim(ErgebnisFeld(Text(e, "01"), z.gruppe, z.feld));
  return "?";
}

// The report's row of catalogue number `nummer` for regulation 01 of the record in `pfad`.
std::optional<PdfPruefZeile> BerichtsZeile(const fs::path& pfad, const std::string& text, int nummer) {
  const std::unique_ptr<CLaborNr> labNr = LiesLaborNr(pfad, text);
  for (const PdfPruefZeile& z : BaueZeugnisLabNr(*labNr, "01").zeilen)
    if (Klartext(z.pruefung) == Beschriftung(nummer)) return z;
  return std::nullopt;
}

}  // namespace

// Stored means beside single values that give another, generated for every test of the hub whose
// dialog stores a mean: one unit of the mean's last digit off either way (what a margin for the
// rounding of the single values kept), and ten units off; with the single values as typed, and
// with a sheet's values handed over with every digit. Judged against a bound at the dialog's mean,
// every reader gives the value and verdict of the dialog reopened on the record, and prints no
// stored mean the values do not give.
TEST(GespeicherteUrteile, AStoredMeanIsNoSourceForAnyReader) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  urteilstabelle::Tabelle tabelle({});
  std::set<PruefDialogArt> arten;
  int anzahl = 0;
  for (const int nr : HubPruefungen()) {
    const std::vector<Stelle> stellen = Mittelstellen(nr);
    if (stellen.empty()) continue;
    const std::string art = Name(SuchePruefDeskriptor(nr).dialog);
    std::vector<std::pair<std::string, std::vector<std::string>>> eingaben = {{"getippt", Vorgabewerte(nr)}};
    if (const StandardGenau genau = VomBlatt(nr); genau[0]) {
      std::vector<std::string> blatt;
      for (const std::optional<double>& g : genau)
        if (g) blatt.push_back(FormatDecimalValue(*g));
      eingaben.push_back({"vom-blatt", blatt});
    }
    for (const auto& [herkunft, getippt] : eingaben) {
      const PruefErgebnis locker = DialogUnter(nr, kAlleErfuellt, getippt);
      for (const Stelle& stelle : stellen) {
        const std::string mittel = Lies(locker.ergebnis, stelle);
        if (mittel.empty() || !ReadTypedNumber(mittel)) continue;
        for (const int einheiten : {-1, 1, 10}) {
          Fallzeile f;
          f.nr = nr;
          f.fall = "mittel-" + herkunft + " " + std::to_string(stelle.gruppe) + "/" + std::to_string(stelle.feld) +
                   "/" + std::to_string(stelle.index) + " " + std::to_string(einheiten);
          f.bedingung = "LE_" + mittel;
          f.erwartet = DialogUnter(nr, f.bedingung, getippt);
          const std::string veraltet = UmEinheiten(mittel, einheiten);
          f.gespeichert = Geaendert(f.erwartet, {{stelle, veraltet}});
          f.vonHand = true;
          LehneVeralteteAb(f);
          arten.insert(SuchePruefDeskriptor(nr).dialog);
          SCOPED_TRACE(Zeilenname(f));
          if (anzahl++ % kJedeZeile == 0) VergleicheLeser(tabelle, pfad, f);
        }
      }
    }
  }
  ::testing::Test::RecordProperty("zeilen", anzahl);
  EXPECT_EQ(arten,
            (std::set<PruefDialogArt>{PruefDialogArt::Standard, PruefDialogArt::Std2Klassen, PruefDialogArt::LaSz,
                                      PruefDialogArt::WiderstandFrost, PruefDialogArt::WiderstandFrostSts}));
  EXPECT_GT(tabelle.Vergleiche(), 3000 / kJedeZeile);
}

// Records found where a stored mean stood within the rounding of its single values: each prints
// the value and verdict its dialog gives on the values, and every reader agrees.
TEST(GespeicherteUrteile, RecordsWithAMeanTheirValuesDoNotGivePrintTheDialogsValue) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  urteilstabelle::Tabelle tabelle({});
  const struct {
    const char* name;
    int nr;
    const char* bedingung;
    std::vector<std::string> getippt;
    Aenderung veraltet;  // the stale means as stored
    int nummer;          // the row printed
    const char* ist;     // as the dialog shows it
    const char* urteil;
  } faelle[] = {
      {"la 20.5 als 20", 15, "LE_20", {"20.5"}, {{{2}, "20"}}, 15, "21 M.-%", "nicht erfüllt"},
      {"frost 4.0 4.1 4.2 als 4.0", 47, "LE_4.0", {"4.0", "4.1", "4.2"}, {{{2, 0}, "4.0"}}, 43, "4.1", "nicht erfüllt"},
      {"frost 2.0 2.1 2.2 als 2.0",
       47,
       "LE_2.0",
       {"", "", "", "", "", "", "2.0", "2.1", "2.2"},
       {{{2, 2}, "2.0"}},
       45,
       "2.1",
       "nicht erfüllt"},
      {"frost 3.0 4.0 5.0 als 4.1", 47, "LE_4.0", {"3.0", "4.0", "5.0"}, {{{2, 0}, "4.1"}}, 43, "4.0", "erfüllt"},
      {"sb-la 1.5 21.7 20.0 als 1 und 8",
       19,
       "LE_8",
       {"1.5", "", "", "21.7", "", "", "20.0", "", ""},
       {{{1, 3, 9}, "1"}, {{2}, "8"}},
       19,
       "9",
       "nicht erfüllt"},
      {"psv 50 50 50 50 als 51", 31, "GE_51", {"50", "50", "50", "50"}, {{{2}, "51"}}, 31, "50", "nicht erfüllt"},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    Fallzeile f;
    f.nr = c.nr;
    f.fall = c.name;
    f.bedingung = c.bedingung;
    f.erwartet = DialogUnter(c.nr, c.bedingung, c.getippt);
    // As an earlier build stored it: the stale means beside the values.
    const PruefErgebnis alt = Geaendert(f.erwartet, c.veraltet);
    f.gespeichert = alt;
    f.vonHand = true;
    LehneVeralteteAb(f);
    const std::optional<PdfPruefZeile> zeile =
        BerichtsZeile(pfad, LaborNrMitErgebnis(c.nr, c.bedingung, alt), c.nummer);
    ASSERT_TRUE(zeile.has_value());
    EXPECT_NE(zeile->ist.find(c.ist), std::string::npos) << zeile->ist;
    EXPECT_EQ(zeile->urteil, c.urteil);
    VergleicheLeser(tabelle, pfad, f);
  }
}

// Bounds with fewer decimals than the value shown, generated for every test of the hub whose
// dialog judges a measured value shown with decimals (single values, means, the dry density):
// a value just below the bound's rounding edge (5.45 against "LE_5", shown 5.5 by the display's
// decimals) is rounded once, to the bound's decimals, and meets "LE_5" and fails "GE_6"; the value
// shown and printed carries the digits that verdict rests on, so read by itself it gives the same
// verdict; every reader agrees.
TEST(GespeicherteUrteile, ABoundWithFewerDecimalsJudgesTheValueRoundedOnce) {
  TestTempDir dir;
  const fs::path pfad = dir / "#240401093000.labnr";
  urteilstabelle::Tabelle tabelle({});
  std::set<PruefDialogArt> arten;
  int anzahl = 0;
  for (const int nr : HubPruefungen()) {
    if (HatKleinerModusOderExponent(nr)) continue;
    const std::string art = Name(SuchePruefDeskriptor(nr).dialog);
    for (const GeurteilterWert& g : GeurteilteWerte(nr)) {
      // The decimals the dialog shows the value with.
      const std::optional<std::vector<std::string>> probe = MitZeile(nr, g.zeile, "2");
      if (!probe) continue;
      const std::string gezeigt = Lies(DialogUnter(nr, kAlleErfuellt, *probe).ergebnis, g.stelle);
      const std::size_t punkt = gezeigt.find('.');
      const int anzeige = punkt == std::string::npos ? 0 : static_cast<int>(gezeigt.size() - punkt - 1);
      for (int schranke = 0; schranke < anzeige; ++schranke) {
        // Half a unit of the bound's last digit, less a twentieth: rounded to the display's
        // decimals it reaches the half, and rounded again the next unit.
        const double einheit = std::pow(10.0, -schranke);
        const std::string wert = FormatFixed(2.0 + 0.45 * einheit, anzeige + 1);
        const std::optional<std::vector<std::string>> getippt = MitZeile(nr, g.zeile, wert);
        for (const auto& [bedingung, urteil] :
             {std::pair<std::string, std::string>{"LE_" + FormatFixed(2.0, schranke), "ja"},
              {"GE_" + FormatFixed(2.0 + einheit, schranke), "nein"}}) {
          Fallzeile f;
          f.nr = nr;
          f.fall = "schranke " + wert + " " + bedingung + " zeile " + std::to_string(g.zeile);
          f.bedingung = bedingung;
          f.erwartet = DialogUnter(nr, bedingung, *getippt);
          f.gespeichert = f.erwartet;
          SCOPED_TRACE(Zeilenname(f));
          const std::string gegeben = UrteilDerZeile(nr, f.erwartet, g.nummer);
          tabelle.Pruefe(gegeben == urteil, "einmal-gerundet", art, f.fall,
                         "the dialog judges " + gegeben + ": " + Text(f.erwartet, "01"));
          // The value shown, judged as it reads, gives the same verdict.
          const std::string ist = Lies(f.erwartet.ergebnis, g.stelle);
          const double gelesen = ParseNumber(FormatFixed(ParseNumber(ist), schranke));
          const double grenze = ParseNumber(bedingung.substr(3));
          const bool ja = bedingung.starts_with("LE") ? gelesen <= grenze + 1e-9 : gelesen >= grenze - 1e-9;
          tabelle.Pruefe((ja ? "ja" : "nein") == urteil, "anzeige", art, f.fall, "shown " + ist + " beside " + urteil);
          arten.insert(SuchePruefDeskriptor(nr).dialog);
          if (anzahl++ % kJedeZeile == 0) VergleicheLeser(tabelle, pfad, f);
        }
      }
    }
  }
  ::testing::Test::RecordProperty("zeilen", anzahl);
  // Two classes show their means and difference without decimals: no bound has fewer.
  EXPECT_EQ(arten,
            (std::set<PruefDialogArt>{PruefDialogArt::Standard, PruefDialogArt::LaSz, PruefDialogArt::WiderstandFrost,
                                      PruefDialogArt::WiderstandFrostSts, PruefDialogArt::Proctor}));
  EXPECT_GT(anzahl, 50);
}

}  // namespace kalmora
