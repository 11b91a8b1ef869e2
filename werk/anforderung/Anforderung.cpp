#include "werk/anforderung/Anforderung.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/basis/WerteHilfen.h"

namespace kalmora {

namespace {

// A bound and a measured value that agree in their decimal texts may still differ as doubles in
// their last bits (a value computed from other values). The tolerance absorbs only that, relative
// to the bound: a fixed one would be a tenth of a bound such as 1e-5.
constexpr double kRelativeToleranz = 1e-9;
double Toleranz(double grenze) { return std::fabs(grenze) * kRelativeToleranz; }

// "1e-5", "2.4E-4": a bound in exponent form names no decimals to round to.
bool IstExponentform(std::string_view text) {
  const std::size_t e = text.find_first_of("eE");
  return e != std::string_view::npos && e > 0;
}

bool Enthaelt(std::string_view text, std::string_view teil) { return text.find(teil) != std::string_view::npos; }

// The two bounds of a range condition ("0.5-2.0" gives 0.5 and 2.0, "1e-5-2e-5" 1e-5 and 2e-5):
// split at the first "-" after the first character that is no exponent's sign; none for a
// condition with an operator code ("GE_-3") or without such a "-".
std::optional<std::pair<std::string, std::string>> TeileBereich(std::string_view bedingung) {
  if (bedingung.size() > 2 && bedingung[2] == '_') return std::nullopt;
  for (std::size_t i = 1; i < bedingung.size(); ++i) {
    if (bedingung[i] != '-') continue;
    const char davor = bedingung[i - 1];
    // The sign of an exponent ("1e-5"): a digit or point before the "e".
    if ((davor == 'e' || davor == 'E') && i >= 2 &&
        (std::isdigit(static_cast<unsigned char>(bedingung[i - 2])) != 0 || bedingung[i - 2] == '.'))
      continue;
    return std::make_pair(std::string(bedingung.substr(0, i)), std::string(bedingung.substr(i + 1)));
  }
  return std::nullopt;
}

// A "-" after the first character makes a condition a range ("0.5-2.0"); a leading one is a sign,
// and so is one after an operator code ("GE_-3") or in an exponent ("1e-5-2e-5").
bool IstBereich(std::string_view bedingung) { return TeileBereich(bedingung).has_value(); }

// Characters after the last "." of the text without its trailing white space, the count
// FormatiereWieVorlage rounds to.
int Nachkommastellen(std::string_view text) {
  const std::string t = kalmora::TrimRight(text);
  const std::size_t punkt = t.rfind('.');
  return punkt == std::string::npos ? 0 : kalmora::Utf8Length(std::string_view(t).substr(punkt + 1));
}

// A verdict of one condition; nothing when a bound or the measured value is no number: a
// damaged "LE_2O" or a stored "12a" must not be judged as 2 or 12.
using Urteil = std::optional<bool>;

int UrteilCode(Urteil urteil) { return !urteil ? kKeinUrteil : *urteil ? kErfuellt : kNichtErfuellt; }

// The measured value rounded to the decimals of the bound; an empty one reads as 0. Against a
// bound in exponent form it is taken as it is: counted after its ".", "1e-5" has no decimals and
// every value below 0.5 would round to 0.
std::optional<double> Messwert(std::string_view vorlage, std::string_view ist) {
  if (kalmora::IsNotANumber(ist)) return std::nullopt;
  if (IstExponentform(kalmora::Trim(vorlage))) {
    const std::string text = kalmora::Trim(ist);
    return text.empty() ? 0.0 : kalmora::ReadTypedNumber(text);
  }
  const std::string text = FormatiereWieVorlage(vorlage, ist);
  return text.empty() ? 0.0 : kalmora::ReadTypedNumber(text);
}

// The measured value of a range, rounded to the finer of the two bounds: rounding to the lower
// bound alone would fail 0.5 against "0-0.5".
Urteil PruefeBereich(std::string_view bedingung, std::string_view ist, bool mitToleranz) {
  const auto grenzen = TeileBereich(bedingung);
  if (!grenzen) return std::nullopt;
  const auto& [unten, oben] = *grenzen;
  const std::string& vorlage = Nachkommastellen(oben) > Nachkommastellen(unten) ? oben : unten;
  const std::optional<double> x = Messwert(vorlage, ist);
  const std::optional<double> u = kalmora::ReadTypedNumber(unten);
  const std::optional<double> o = kalmora::ReadTypedNumber(oben);
  if (!x || !u || !o) return std::nullopt;
  return *u - (mitToleranz ? Toleranz(*u) : 0.0) <= *x && *x <= *o + (mitToleranz ? Toleranz(*o) : 0.0);
}

// The operator codes with their tolerances; nothing for an unknown code.
std::optional<bool> PruefeOperator(std::string_view code, double x, double wert, bool mitGleich) {
  const double toleranz = Toleranz(wert);
  if (code == "LE") return x <= wert + toleranz;
  if (code == "LT") return x < wert - toleranz;
  if (code == "GE") return x >= wert - toleranz;
  if (code == "GT") return x > wert + toleranz;
  if (mitGleich && code == "EQ") return std::fabs(x - wert) <= toleranz;
  return std::nullopt;
}

bool IstOperator(std::string_view code, bool mitGleich) {
  return PruefeOperator(code, 0.0, 0.0, mitGleich).has_value();
}

// "LE_30": the measured value rounded to the decimals of the value, then compared. A text without a
// known code ("max. 25", "<= 1,0", a bare number) is no limit the checks can read: no verdict.
Urteil PruefeOperatorBedingung(std::string_view bedingung, std::string_view ist, bool mitGleich) {
  const std::string code = kalmora::GetField(bedingung, '_', 0);
  if (!IstOperator(code, mitGleich)) return std::nullopt;
  const std::string v = kalmora::GetField(bedingung, '_', 1);
  const std::optional<double> x = Messwert(v, ist);
  const std::optional<double> wert = kalmora::ReadTypedNumber(v);
  if (!x || !wert) return std::nullopt;
  return PruefeOperator(code, *x, *wert, mitGleich);
}

Urteil Bedingung(std::string_view bedingung, std::string_view ist) {
  if (IstBereich(bedingung)) return PruefeBereich(bedingung, ist, true);
  return PruefeOperatorBedingung(bedingung, ist, false);
}

Urteil BedingungOderWert(std::string_view bedingung, std::string_view wert) {
  if (IstBereich(bedingung)) return PruefeBereich(bedingung, wert, false);
  if (bedingung.size() > 1 && bedingung.find('_', 1) != std::string_view::npos)
    return PruefeOperatorBedingung(bedingung, wert, false);
  const std::optional<double> soll = kalmora::ReadTypedNumber(bedingung);
  const std::optional<double> ist = kalmora::ReadTypedNumber(wert);
  if (!soll || !ist) return std::nullopt;
  return std::trunc(*soll * 1000.0) == std::trunc(*ist * 1000.0);
}

Urteil SiebBedingung(std::string_view bedingung, std::string_view ist) {
  if (bedingung == "100") return ist == "100";
  if (IstBereich(bedingung)) return PruefeBereich(bedingung, ist, true);
  return PruefeOperatorBedingung(bedingung, ist, true);
}

// The groups of a category table in order, "@" read as "|".
template <typename F>
std::string DurchsucheTabelle(std::string_view tabelle, F&& passt) {
  const int anzahl = kalmora::CountFieldsByChar(tabelle, '[') - 1;
  for (int i = 0; i < anzahl; ++i) {
    std::string gruppe = kalmora::GetBracketGroup(tabelle, '[', ']', i);
    kalmora::ReplaceAll(gruppe, "@", "|");
    std::optional<std::string> ergebnis = passt(gruppe);
    if (ergebnis) return *ergebnis;
  }
  return {};
}

std::string KommaAlsPunkt(std::string_view text) {
  std::string t(text);
  kalmora::ReplaceAll(t, ",", ".");
  return t;
}

// The number reading of the checks (LeseAnforderungsZahl): the position after the number, 0 when
// the text holds none (`wert` is then 0).
std::size_t LiesZahl(std::string_view text, double& wert) {
  wert = 0.0;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negativ = text[i] == '-';
    ++i;
  }
  // Only a digit or a point starts a number: "inf" and "nan" are none here.
  if (i >= text.size() || !((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) return 0;
  double gelesen = 0.0;
  const auto [ende, fehler] =
      std::from_chars(text.data() + i, text.data() + text.size(), gelesen, std::chars_format::general);
  // A value no double holds would hand an infinity to the comparisons.
  if (fehler != std::errc()) return 0;
  wert = negativ ? -gelesen : gelesen;
  return static_cast<std::size_t>(ende - text.data());
}

// A bound as the checks read it, with nothing left over ("12a" and "3,5" read as 12 and 3), that
// a value of the test can reach: a limit of 999 on a passing is a typo, not a requirement.
bool IstGanzeZahl(std::string_view text, const Wertebereich& bereich, double* wert = nullptr) {
  double gelesen = 0.0;
  const std::size_t ende = LiesZahl(text, gelesen);
  if (wert) *wert = gelesen;
  return ende > 0 && ende == text.size() && gelesen >= bereich.unten && gelesen <= bereich.oben;
}

// A range "a-b" (exactly two bounds, a not above b) or, with `operatorForm`, "CODE_value" with a
// code the checks know.
bool IstLesbareGrenzform(std::string_view text, const Wertebereich& bereich, bool mitGleich,
                         bool operatorForm = false) {
  double unten = 0.0, oben = 0.0;
  if (!operatorForm) {
    const auto grenzen = TeileBereich(text);
    return grenzen && IstGanzeZahl(grenzen->first, bereich, &unten) && IstGanzeZahl(grenzen->second, bereich, &oben) &&
           unten <= oben;
  }
  if (kalmora::CountFieldsByChar(text, '_') != 2) return false;
  return IstOperator(kalmora::GetField(text, '_', 0), mitGleich) &&
         IstGanzeZahl(kalmora::GetField(text, '_', 1), bereich);
}

constexpr std::string_view kBruchSchluessel = "BRUCHFLAECHIGKEIT_KAT";

// The three shares a crushed-particle requirement tests: fields 0, 4 and 3 of the measured text.
std::array<std::string, 3> BruchAnteile(std::string_view ist) {
  return {kalmora::Trim(kalmora::GetField(ist, '|', 0)), kalmora::Trim(kalmora::GetField(ist, '|', 4)),
          kalmora::Trim(kalmora::GetField(ist, '|', 3))};
}

// At least one of them measured, and every measured one a share a sample can have. The rounded
// share (the third) is the rest of three whole shares to 100, which their rounding may leave at -1.
bool BruchGemessen(const std::array<std::string, 3>& anteile) {
  bool gemessen = false;
  for (std::size_t n = 0; n < anteile.size(); ++n) {
    const std::string& anteil = anteile[n];
    if (anteil.empty()) continue;
    const std::optional<double> rest = n == 2 ? kalmora::ReadTypedNumber(anteil) : std::nullopt;
    const bool vomRunden = rest && *rest >= -1.0 && *rest < 0.0;
    if (!vomRunden && !MoeglicherMesswert(anteil, kBruchSchluessel)) return false;
    gemessen = true;
  }
  return gemessen;
}
}  // namespace

std::string UrteilText(int ergebnis) {
  switch (ergebnis) {
    case kErmittelt:
      return "ermittelt";
    case kErfuellt:
      return "ja";
    case kNichtErfuellt:
      return "nein";
    default:
      return {};
  }
}

const Wertebereich& MoeglicheWerte(std::string_view key) {
  if (!key.empty())
    for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog)
      if (e.code == key) return e.bereich;
  return bereich::kBeliebig;
}

bool IstJaNeinPruefung(std::string_view key) {
  if (key.empty()) return false;
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog)
    if (e.code == key) return SuchePruefDeskriptor(e.nummer).dialog == PruefDialogArt::JaNein;
  return false;
}

std::optional<double> MoeglicherMesswert(std::string_view ist, std::string_view key) {
  const std::string text = kalmora::Trim(ist);
  if (IstJaNeinPruefung(key) && text != "1" && text != "0") return std::nullopt;
  const std::optional<double> wert = kalmora::ReadTypedNumber(text);
  if (!wert || Lage(MoeglicheWerte(key), *wert) != BereichsLage::kInnen) return std::nullopt;
  return wert;
}

bool IstNurErmittelndePruefung(std::string_view key) {
  if (key.empty()) return false;
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog) {
    if (e.code != key) continue;
    switch (SuchePruefDeskriptor(e.nummer).dialog) {
      case PruefDialogArt::Affinitaet:
      case PruefDialogArt::Alkali:
      case PruefDialogArt::DreiRohWasser:
      case PruefDialogArt::ABeachafFueller:
      case PruefDialogArt::StabiIndexFueller:
      case PruefDialogArt::Schuettelabrieb:
        return true;
      default:
        return false;
    }
  }
  return false;
}

std::optional<double> KleinerGrenze(std::string_view ist) {
  const std::string text = kalmora::Trim(ist);
  if (text.empty() || text.front() != '<') return std::nullopt;
  return kalmora::ReadTypedNumber(kalmora::Trim(std::string_view(text).substr(1)));
}

double LeseAnforderungsZahl(std::string_view text) {
  double wert = 0.0;
  LiesZahl(text, wert);
  return wert;
}

bool IstLesbareBedingung(std::string_view bedingung, BedingungsArt art, const Wertebereich& bereich) {
  std::string text = kalmora::Trim(bedingung);
  if (art == BedingungsArt::Einzelpruefung) text = KommaAlsPunkt(text);
  if (art == BedingungsArt::Bruchflaechigkeit) {
    if (kalmora::CountFieldsByChar(text, ' ') != 3) return false;
    for (int i = 0; i < 3; ++i) {
      const std::string teil = kalmora::GetField(text, ' ', i);
      if (teil == "-") continue;
      // As PruefeBedingungOderWert: a range, an operator, else a number compared as it stands.
      const bool lesbar = IstBereich(teil) ? IstLesbareGrenzform(teil, bereich, false)
                          : teil.size() > 1 && teil.find('_', 1) != std::string::npos
                              ? IstLesbareGrenzform(teil, bereich, false, true)
                              : IstGanzeZahl(teil, bereich);
      if (!lesbar) return false;
    }
    return true;
  }
  if (text == "NURERMITTELN" || Enthaelt(text, "keine Anforderung")) return true;
  if (art == BedingungsArt::Sieb && text == "100") return true;
  // An exponent's "-" is no range separator.
  if (IstBereich(text)) return IstLesbareGrenzform(text, bereich, false);
  return IstLesbareGrenzform(text, bereich, art == BedingungsArt::Sieb, true);
}

void PruefeAnforderung(std::string_view soll, std::string_view ist, std::string_view key, int& ergebnis) {
  const std::string bedingung = kalmora::GetField(soll, '|', 3);
  const std::string wert = KommaAlsPunkt(kalmora::TrimRight(bedingung));
  const std::string text = kalmora::GetField(soll, '|', 2);
  const bool nurErmitteln =
      wert == "NURERMITTELN" || Enthaelt(wert, "keine Anforderung") || (wert.empty() && !text.empty());

  // Nothing measured, a typo or a value the test cannot give: not even "determined".
  ergebnis = kKeinUrteil;
  if (key == kBruchSchluessel) {
    if (!BruchGemessen(BruchAnteile(ist))) return;
    // The picker's fixed "C100/0 *** ohne Prüfung ***" holds no condition: read as numbers, its
    // words would fail every sample.
    if (nurErmitteln || Enthaelt(wert, "ohne Prüfung")) {
      ergebnis = kErmittelt;
      return;
    }
    PruefeBruchflaechigkeit(bedingung, ist, ergebnis);
    return;
  }
  if (IstJaNeinPruefung(key)) {
    // "1" the answer that passes the test, "0" the one that fails it; anything else is unanswered.
    const std::string antwort = kalmora::Trim(ist);
    if (antwort != "1" && antwort != "0") return;
    ergebnis = nurErmitteln ? kErmittelt : antwort == "1" ? kErfuellt : kNichtErfuellt;
    return;
  }
  // "<0.015": below a limit, judged just below it, that limit unrounded.
  const std::optional<double> kleiner = KleinerGrenze(ist);
  const std::string istZahl = kleiner ? kalmora::Trim(kalmora::Trim(ist).substr(1)) : std::string(ist);
  if (!MoeglicherMesswert(istZahl, key)) return;
  if (key == "GROBE_ORG_VERUNR" && Enthaelt(bedingung, "augenscheinlich")) {
    ergebnis = kErfuellt;  // a visual requirement is met by looking
    return;
  }
  // A test that only determines (its values are never compared) meets no limit: a condition
  // other than "determine only" cannot be judged against it.
  if (nurErmitteln || IstNurErmittelndePruefung(key)) {
    ergebnis = nurErmitteln ? kErmittelt : kKeinUrteil;
    return;
  }

  // "LT_1e-5", "1e-5-2e-5": the "-" of an exponent is no range separator, and a value is not
  // rounded to a bound in exponent form.
  if (const auto grenzen = TeileBereich(wert)) {
    if (!kleiner) {
      ergebnis = UrteilCode(PruefeBereich(wert, ist, false));
      return;
    }
    const std::optional<double> u = kalmora::ReadTypedNumber(grenzen->first);
    const std::optional<double> o = kalmora::ReadTypedNumber(grenzen->second);
    // Wholly under the range it fails; anywhere else the value may lie inside or below it.
    if (u && o && *kleiner <= *u + Toleranz(*u)) ergebnis = kNichtErfuellt;
    return;
  }

  // Anything but a known operator with a number ("max. 25", "<= 1,0", "30") is no limit the checks
  // can read: not judged, never failed.
  const std::string code = kalmora::GetField(wert, '_', 0);
  if (!IstOperator(code, false)) return;
  const std::string v = kalmora::GetField(wert, '_', 1);
  const std::optional<double> grenze = kalmora::ReadTypedNumber(v);
  if (!grenze) return;
  if (kleiner) {
    // Somewhere below the limit: wholly under a bound at or above it, so judged; a bound below the
    // limit may lie either side of the value, and nothing is judged.
    if (*kleiner <= *grenze + Toleranz(*grenze)) ergebnis = UrteilCode(code == "LE" || code == "LT");
    return;
  }
  const std::optional<double> x = Messwert(v, ist);
  ergebnis = x ? UrteilCode(PruefeOperator(code, *x, *grenze, false)) : kKeinUrteil;
}

bool PruefeBedingung(std::string_view bedingung, std::string_view ist) {
  return Bedingung(bedingung, ist).value_or(false);
}

bool PruefeBedingungOderWert(std::string_view bedingung, std::string_view wert) {
  return BedingungOderWert(bedingung, wert).value_or(false);
}

void PruefeBruchflaechigkeit(std::string_view anforderung, std::string_view ist, int& ergebnis) {
  const std::string r[3] = {kalmora::GetField(anforderung, ' ', 0), kalmora::GetField(anforderung, ' ', 1),
                            kalmora::GetField(anforderung, ' ', 2)};
  const std::array<std::string, 3> i = BruchAnteile(ist);
  ergebnis = kKeinUrteil;
  if (!BruchGemessen(i)) return;
  if (r[0] == "-" && r[1] == "-" && r[2] == "-") {
    ergebnis = kErmittelt;
    return;
  }
  ergebnis = kErfuellt;
  bool getestet = false;
  bool unbeurteilt = false;
  for (int n = 0; n < 3; ++n) {
    // An empty measured value is not tested.
    if (r[n] == "-" || i[static_cast<std::size_t>(n)].empty()) continue;
    getestet = true;
    const Urteil urteil = BedingungOderWert(r[n], i[static_cast<std::size_t>(n)]);
    if (!urteil)
      unbeurteilt = true;
    else if (!*urteil)
      ergebnis = kNichtErfuellt;
  }
  // A requirement none of whose limits met a measured share was not judged: "ja" from nothing.
  if (unbeurteilt || !getestet) ergebnis = kKeinUrteil;
}

std::string ErmittleIstwertKategorie(std::string_view ist, std::string_view tabelle, std::string_view key) {
  if (!MoeglicherMesswert(ist, key)) return {};
  return DurchsucheTabelle(tabelle, [ist](const std::string& gruppe) -> std::optional<std::string> {
    if (gruppe == "=IST") return std::string(ist);
    if (PruefeBedingung(KommaAlsPunkt(kalmora::GetField(gruppe, '|', 1)), ist)) return gruppe;
    return std::nullopt;
  });
}

std::string ErmittleBruchflaechigkeitKategorie(std::string_view ist, std::string_view tabelle) {
  if (!BruchGemessen(BruchAnteile(ist))) return {};
  return DurchsucheTabelle(tabelle, [ist](const std::string& gruppe) -> std::optional<std::string> {
    const std::string bedingung =
        KommaAlsPunkt(kalmora::GetField(gruppe, '|', 1) + " " + kalmora::GetField(gruppe, '|', 2) + " " +
                      kalmora::GetField(gruppe, '|', 3));
    int ergebnis = kKeinUrteil;
    PruefeBruchflaechigkeit(bedingung, ist, ergebnis);
    if (ergebnis == kErfuellt) return kalmora::GetField(gruppe, '|', 0) + "|" + bedingung;
    return std::nullopt;
  });
}

SiebGruppe ErmittleSiebGruppe(std::string_view key) {
  if (key == "UNTERK_KL_D_DURCH_2" || key == "UNTERK_KL_D" || key == "UEBERK_GR_D" || key == "UEBERK_GR_D_MAL_14" ||
      key == "UEBERK_GR_D_MAL_2")
    return SiebGruppe::UnterUeberkorn;
  if (key.size() == 9 && kalmora::StartsWith(key, "ZWSIEB_") && key[7] >= 'A' && key[7] <= 'C' && key[8] >= '0' &&
      key[8] <= '5')
    return SiebGruppe::Zwischensieb;
  if (key == "MIN_FEINANTEILE" || key == "MAX_FEINANTEILE") return SiebGruppe::Feinanteile;
  if (key == "GROBFEIN" || key == "FEINHEITSIEBLINIE") return SiebGruppe::Klasse;
  return SiebGruppe::Keine;
}

void PruefeSiebAnforderung(std::string_view soll, std::string_view ist, std::string_view key, int& ergebnis) {
  const SiebGruppe gruppe = ErmittleSiebGruppe(key);
  // A share that is no number or one its row cannot give is not judged; a class ("33|CP/MP") is
  // named after the passing or modulus it comes from.
  ergebnis = kKeinUrteil;
  if (gruppe == SiebGruppe::Keine
          ? kalmora::Trim(ist).empty()
          : !MoeglicherMesswert(gruppe == SiebGruppe::Klasse ? kalmora::GetField(ist, '|', 0) : std::string(ist), key))
    return;
  if (soll == "NURERMITTELN" || Enthaelt(soll, "keine Anforderung")) {
    ergebnis = kErmittelt;
    return;
  }
  switch (gruppe) {
    case SiebGruppe::UnterUeberkorn:
      ergebnis = UrteilCode(SiebBedingung(soll, ist));
      return;
    case SiebGruppe::Zwischensieb:
      ergebnis = PruefeZwischensieb(soll, ist);
      return;
    case SiebGruppe::Feinanteile: {
      const std::string bedingung = kalmora::GetField(soll, '|', 3);
      // The material program writes a determine-only fines requirement as
      // "||NURERMITTELN|NURERMITTELN|": that is determined, not failed.
      if (bedingung == "NURERMITTELN") {
        ergebnis = kErmittelt;
        return;
      }
      ergebnis = UrteilCode(SiebBedingung(bedingung, ist));
      return;
    }
    case SiebGruppe::Klasse:
    case SiebGruppe::Keine:
      ergebnis = kErmittelt;
      return;
  }
}

bool PruefeSiebBedingung(std::string_view bedingung, std::string_view ist) {
  return SiebBedingung(bedingung, ist).value_or(false);
}

int PruefeZwischensieb(std::string_view soll, std::string_view ist) {
  const std::string f3 = kalmora::GetField(soll, '|', 3);
  const std::string f4 = kalmora::GetField(soll, '|', 4);
  const std::string f5 = kalmora::GetField(soll, '|', 5);
  const std::string bedingung = f4 == "SP" ? f3 + "-" + f5 : f4 + "_" + f5;
  return UrteilCode(SiebBedingung(bedingung, ist));
}

std::string ErmittleSiebKategorie(std::string_view ist, std::string_view tabelle, std::string_view key) {
  if (!MoeglicherMesswert(ist, key)) return {};
  return DurchsucheTabelle(tabelle, [ist](const std::string& gruppe) -> std::optional<std::string> {
    if (PruefeSiebBedingung(KommaAlsPunkt(kalmora::GetField(gruppe, '|', 1)), ist)) return gruppe;
    return std::nullopt;
  });
}

}  // namespace kalmora
