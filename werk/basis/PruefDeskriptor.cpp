/*
 * Builds at compile time one descriptor per catalogue test number, each written as the defaults of
 * PRUEFDESKRIPTOR plus chained builder steps that each return a changed copy. Static checks then
 * tie the table to the catalogue's numbers and order, check each row's fields against one another,
 * and require one row for each geometric hub button. Lookups find a number's catalogue entry and
 * use its index into PruefDeskriptoren, so the two arrays must stay aligned. Frost part tests,
 * geometric buttons and relevance are derived from the row fields rather than from test numbers.
 */
#include "werk/basis/PruefDeskriptor.h"

#include "werk/basis/PruefverfahrenTabelle.inc"

namespace kalmora {

namespace {

using A = PruefDialogArt;
using K = KategorieRegel;
using R = RelevanzRegel;
using S = SollTextRegel;

// Builds a row from the standard dialog's defaults; each step returns the changed copy.
struct Z {
  // Starts from the PRUEFDESKRIPTOR defaults: standard dialog 145, raw key "_BERECHNUNG", only
  // non-empty texts stored back, no sheet, no partner.
  PRUEFDESKRIPTOR d;

  // The sheet's pruefNr is set here too, so rows without Blatt still carry their number there;
  // Blatt writes it again from d.nummer.
  constexpr explicit Z(int nummer) {
    d.nummer = nummer;
    d.einzelberechnung.pruefNr = nummer;
  }
  // A dialog of its own starts without raw data, every text stored back.
  constexpr Z Dialog(A art, int id) const {
    // Each step copies *this, changes the copy and returns it, which keeps the step constexpr. A
    // later step on the same field overwrites an earlier one.
    Z z = *this;
    z.d.dialog = art;
    z.d.dialogId = id;
    // Dialog resets the raw keys and the return rule, so Roh and NurNichtLeer must follow it in a
    // chain. Z(12).Dialog(...).Roh("_BERECHNUNG").NurNichtLeer() ends with one key and
    // kNurNichtLeer; put Roh before Dialog and the key is lost.
    z.d.rohdaten = {};
    z.d.rueckgabe = RohdatenRueckgabe::kImmer;
    return z;
  }
  constexpr Z OhneNummerUndHub() const {
    Z z = *this;
    z.d.mitPruefNr = false;
    z.d.mitHub = false;
    return z;
  }
  constexpr Z EinzelSerie() const {
    Z z = *this;
    z.d.einzelSerie = true;
    return z;
  }
  constexpr Z Roh(std::string_view a, std::string_view b = {}, std::string_view c = {}) const {
    Z z = *this;
    // All three keys are replaced; the ones not passed become empty views.
    z.d.rohdaten = {a, b, c};
    return z;
  }
  // The paired strength dialog: the partner one below holds the mass-loss requirement.
  constexpr Z Paarung() const {
    // The partner is always the number directly before, so Z(17).Paarung() judges test 16 beside
    // its own. Rows using it must have their partner at the preceding number, or the catalogue
    // check in ZeilenStimmig fails for numbers outside the catalogue.
    return Dialog(A::LaSz, 170)
        .Roh("_BERECHNUNG", "_BERECHNUNG1", "_BERECHNUNG2")
        .NurNichtLeer()
        .Partner(d.nummer - 1)
        .Soll(S::kBedingungMitOperatoren);
  }
  constexpr Z NurNichtLeer() const {
    Z z = *this;
    z.d.rueckgabe = RohdatenRueckgabe::kNurNichtLeer;
    return z;
  }
  constexpr Z Zusatz(Zusatzeingabe zusatz) const {
    Z z = *this;
    z.d.zusatzeingabe = zusatz;
    return z;
  }
  constexpr Z Blatt(std::string_view blatt, int anzahlWerte, int portionen = 0, bool mitUeberschrift = false) const {
    Z z = *this;
    // The whole sheet is replaced, so kornform goes back to false; BlattMitKornform must come
    // after Blatt, as in row 28. The Berechnen button is switched on with every sheet; OhneKnopf
    // after Blatt drops it (row 34).
    z.d.einzelberechnung = {d.nummer, blatt, anzahlWerte, false, portionen, mitUeberschrift};
    z.d.berechnenKnopf = true;
    return z;
  }
  // The sheet gives the particle shape beside its single values.
  constexpr Z BlattMitKornform() const {
    Z z = *this;
    // Only changes the sheet set by Blatt; on a row without a sheet it has no sheet to act on.
    z.d.einzelberechnung.kornform = true;
    return z;
  }
  constexpr Z OhneKnopf() const {
    Z z = *this;
    z.d.berechnenKnopf = false;
    return z;
  }
  constexpr Z Partner(int partner) const {
    Z z = *this;
    z.d.partner = partner;
    return z;
  }
  constexpr Z Relevanz(R regel, int a, int b = 0, int c = 0, int e = 0) const {
    Z z = *this;
    z.d.relevanz = regel;
    // ZeilenStimmig demands that the first part is non-zero exactly when the rule is not
    // kEigeneAnforderung, and that every non-zero part is a catalogue number.
    z.d.relevanzTeile = {a, b, c, e};
    return z;
  }
  constexpr Z Kleiner() const {
    Z z = *this;
    z.d.kleinerModus = true;
    return z;
  }
  constexpr Z Kornform() const {
    Z z = *this;
    z.d.kornformFelder = true;
    return z;
  }
  constexpr Z Combo(std::string_view praefix, std::string_view label) const {
    Z z = *this;
    z.d.zusatzCombo = praefix;
    z.d.zusatzComboLabel = label;
    return z;
  }
  constexpr Z Kategorie(K regel, std::string_view klasse = {}) const {
    Z z = *this;
    z.d.kategorie = regel;
    z.d.kategorieKlasse = klasse;
    return z;
  }
  constexpr Z Soll(S regel) const {
    Z z = *this;
    z.d.sollText = regel;
    return z;
  }
  constexpr Z LaSz(bool einzelwertModus, std::string_view ueberschrift1, std::string_view ueberschrift2,
                   std::string_view zeile2, std::string_view zeile3, std::string_view ergebnisLabel) const {
    Z z = *this;
    z.d.einzelwertModus = einzelwertModus;
    z.d.ueberschrift1 = ueberschrift1;
    z.d.ueberschrift2 = ueberschrift2;
    z.d.zeile2 = zeile2;
    z.d.zeile3 = zeile3;
    z.d.ergebnisLabel = ergebnisLabel;
    return z;
  }
  constexpr Z Relativ() const {
    Z z = *this;
    z.d.relativeZunahme = true;
    return z;
  }
  constexpr Z Petrographie() const {
    Z z = *this;
    z.d.petrographie = true;
    return z;
  }
  constexpr Z JaNein(std::string_view frage, std::string_view gut, std::string_view schlecht) const {
    Z z = *this;
    z.d.frage = frage;
    z.d.antwortGut = gut;
    z.d.antwortSchlecht = schlecht;
    return z;
  }
  constexpr Z HubListe(int liste) const {
    Z z = *this;
    z.d.hubListe = liste;
    return z;
  }
  constexpr Z Geo(HubKnopf knopf, std::string_view code, std::string_view a, std::string_view b = {},
                  std::string_view c = {}, std::string_view e = {}, std::string_view f = {}) const {
    Z z = *this;
    // hatKnopf is set here only. The first text `a` becomes the status key and must not be empty,
    // nor may `code`, or ZeilenStimmig fails.
    z.d.geo = {true, knopf, code, {a, b, c, e, f}};
    return z;
  }
  // Lets the braced array below take Z values directly; each converts to its finished descriptor.
  constexpr operator PRUEFDESKRIPTOR() const { return d; }
};

// Sheet class names shared by several rows.
constexpr std::string_view kLaSplittSchotter = "C_B_PCDlg_LASplittSchotter";
constexpr std::string_view kEinwaageRueckwaage = "C_B_PCDlg_EinwaageRueckwaage";
constexpr std::string_view kHohlraumgehalt = "C_B_PCDlg_Hohlraumgehalt";
constexpr std::string_view kRingKugel = "C_B_PCDlg_RingKugel";
constexpr std::string_view kFuellerWasserloes = "C_PC_B_Fueller_Wasserloes";
constexpr std::string_view kRohdichteFueller = "C_PC_B_RohdichteFueller";

// Texts shared by yes/no rows. For 61, 62 and 98 "Ja" is the good answer; for 69 and 70 it is
// "Nein".
constexpr std::string_view kFrageHeller = "Heller als Farbbezugslösung?";
constexpr std::string_view kFrageZerfall = "Zerfall festgestellt?";
constexpr std::string_view kJaBestanden = "Ja  (somit bestanden)";
constexpr std::string_view kNeinBestanden = "Nein  (somit bestanden)";

}  // namespace

// Rows without a step are tests of the standard dialog without sheet, group headings and the
// certificate and grading items (which the hub never opens).
constexpr std::array<PRUEFDESKRIPTOR, kPruefverfahrenAnzahl> PruefDeskriptoren = {{
    Z(1),
    Z(2).Blatt(kLaSplittSchotter, 1),
    Z(3),
    Z(4).Blatt("C_PC_B_Rohdichte_Standard", 2),
    Z(5).Blatt("CPcDlg_B_3RohWasser", 4),
    Z(6).Blatt("CPcDlg_B_3RohWasser", 4),
    Z(7).Dialog(A::DreiRohWasser, 181).Roh("_BERECHNUNG"),
    Z(8).Dialog(A::DreiRohWasser, 181).Roh("_BERECHNUNG"),
    Z(9).Blatt("C_PC_B_Schuettdichte", 3),
    Z(10).Dialog(A::Proctor, 174).OhneNummerUndHub().Roh("PC_PROCTOR_DATA", "PC_PROCTOR_DIA"),
    Z(11).Dialog(A::Cbr, 184),
    Z(12)
        .Dialog(A::Std2Klassen, 5042)
        .Roh("_BERECHNUNG")
        .NurNichtLeer()
        .Partner(13)
        .Relevanz(R::kVoraussetzungUndEigene, 13),
    Z(13),
    Z(14),
    Z(15).Blatt(kLaSplittSchotter, 1),
    Z(16),
    Z(17)
        .Paarung()
        .Kategorie(K::kKlasseWennErfuellt, "V<t>LA")
        .LaSz(true, "Unterkorn (l) durch Hitzebeanspruchung",
              "Festigkeitsverlust bei Hitzebeanspruchung (V<t>LA<n>)               ", "LA<t>2", "LA<t>1",
              "V<t>LA<n> = LA<t>2<n> - LA<t>1<n>"),
    Z(18),
    Z(19)
        .Paarung()
        .Kategorie(K::kKlasseWennErfuellt, "S<t>LA")
        .LaSz(true, "Absplitterung nach Kochen (IS)        ",
              "Zunahme des Los Angeles Koeffizienten nach Kochen (S<t>LA<n>)       ", "LA<t>1", "LA<t>0",
              "S<t>LA<n> = ((LA<t>1<n> - LA<t>0<n>) / LA<t>0<n>) * 100")
        .Relativ(),
    Z(20).Roh("_BERECHNUNG", "_BERECHNUNG_KORNFORM").Blatt("CSchlagversuchDlg", 3).Kornform(),
    Z(21),
    Z(22)
        .Paarung()
        .Kategorie(K::kKlasseWennErfuellt, "V<t>SZ")
        .LaSz(false, "Unterkorn (l) durch Hitzebeanspruchung",
              "Festigkeitsverlust bei Hitzebeanspruchung (V<t>SZ<n>)               ", "SZ<t>2", "SZ<t>1",
              "V<t>SZ<n> = SZ<t>2<n> - SZ<t>1<n>"),
    Z(23),
    Z(24)
        .Paarung()
        .Kategorie(K::kKlasseWennErfuellt, "SB<t>SZ")
        .LaSz(false, "Absplitterung nach Kochen (IS)        ",
              "Zunahme des Schlagzertrümmerungswertes nach Kochen (SB<t>SZ<n>)      ", "SZ<t>1", "SZ<t>0",
              "SB<t>SZ<n> = SZ<t>1<n> - SZ<t>0<n>"),
    Z(25).Blatt(kLaSplittSchotter, 1),
    Z(26).Kategorie(K::kZweiteTabelle),
    Z(27)
        .Paarung()
        .Kategorie(K::kZweiteTabelle)
        .LaSz(true, "Absplitterung nach Kochen (IS)      ",
              "Zunahme des Los Angeles Koeffizienten nach Kochen (S<t>LA35,5/45<n>)", "LA<t>1", "LA<t>0",
              "S<t>LA35/45<n> = ((LA<t>1<n> - LA<t>0<n>) / LA<t>0<n>) * 100")
        .Relativ(),
    Z(28).Roh("_BERECHNUNG", "_BERECHNUNG_KORNFORM").Blatt("C_B_PCDlg_Schotterschlag", 3).BlattMitKornform().Kornform(),
    Z(29).Kategorie(K::kZweiteTabelle),
    Z(30)
        .Paarung()
        .Kategorie(K::kZweiteTabelle)
        .LaSz(false, "Absplitterung nach Kochen (IS)      ",
              "Zunahme des Schlagzertrümmerungswertes nach Kochen (S<t>SD<n>)      ", "SD<t>1", "SD<t>0",
              "S<t>SD<n> = SD<t>1<n> - SD<t>0<n>"),
    Z(31).Blatt("C_B_PCDlg_Polieren", 4).Combo("KONTROLLGESTEIN_", "Kontrollgestein:"),
    Z(32),
    Z(33).Blatt("C_PC_B_Verschleiss", 2),
    Z(34).Blatt("C_PC_B_Verschleiss", 2).OhneKnopf(),
    Z(35),
    Z(36).Blatt("C_PC_B_Wasseraufn_Verwitterung", 4),
    Z(37).Blatt(kEinwaageRueckwaage, 3, 3, true).Combo("PRUEFFLUESSIGKEIT_", "Prüfflüssigkeit:"),
    Z(38).Blatt(kEinwaageRueckwaage, 3, 3, true).Combo("PRUEFFLUESSIGKEIT_", "Prüfflüssigkeit:"),
    Z(39),
    Z(40).Blatt(kEinwaageRueckwaage, 3, 2, false).HubListe(1),
    Z(41),
    Z(42)
        .Dialog(A::WiderstandFrostSts, 207)
        .Roh("_BERECHNUNG")
        .Zusatz(Zusatzeingabe::kDatumsText)
        .Relevanz(R::kVoraussetzungUndEigene, 41),
    Z(43),
    Z(44),
    Z(45),
    Z(46),
    Z(47)
        .Dialog(A::WiderstandFrost, 172)
        .Roh("_BERECHNUNG1", "_BERECHNUNG2")
        .Zusatz(Zusatzeingabe::kDatumsText)
        .Relevanz(R::kAlleTeilpruefungen, 43, 44, 45, 46),
    Z(48),
    Z(49),
    Z(50),
    Z(51)
        .Dialog(A::WiderstandFrost, 172)
        .Roh("_BERECHNUNG1", "_BERECHNUNG2")
        .Zusatz(Zusatzeingabe::kDatumsText)
        .Relevanz(R::kAlleTeilpruefungen, 48, 49, 50),
    Z(52).Dialog(A::Affinitaet, 171).OhneNummerUndHub(),
    Z(53),
    Z(54).Kleiner().HubListe(2),
    Z(55).Kleiner(),
    Z(56).Kleiner(),
    Z(57).Kleiner(),
    Z(58).Kleiner(),
    Z(59),
    Z(60),
    Z(61).Dialog(A::JaNein, 176).JaNein(kFrageHeller, kJaBestanden, "Nein"),
    Z(62).Dialog(A::JaNein, 176).JaNein(kFrageHeller, kJaBestanden, "Nein"),
    Z(63).Blatt("C_B_PCDlg_GrobeOrgVerunr", 1).Kategorie(K::kAugenschein),
    Z(64).Dialog(A::Alkali, 177).Zusatz(Zusatzeingabe::kAuswaagen),
    Z(65).Dialog(A::Alkali, 177).Petrographie(),
    Z(66),
    Z(67),
    Z(68).Blatt("C_B_PCDlg_Glueverlust", 1),
    Z(69).Dialog(A::JaNein, 176).JaNein(kFrageZerfall, kNeinBestanden, "Ja"),
    Z(70).Dialog(A::JaNein, 176).JaNein(kFrageZerfall, kNeinBestanden, "Ja"),
    Z(71),
    Z(72),
    Z(73),
    Z(74).Blatt(kLaSplittSchotter, 1).HubListe(3),
    Z(75).Blatt("C_B_PCDlg_FuellerWassergehalt", 1),
    Z(76).Blatt(kHohlraumgehalt, 3).Combo("WERKSTYPISCH_", "werkstypisch:"),
    Z(77).Blatt(kRingKugel, 1),
    Z(78).Dialog(A::StabiIndexFueller, 5027),
    Z(79).Blatt(kFuellerWasserloes, 2),
    Z(80).Blatt("C_PC_B_Wasserempf_Fueller", 1),
    Z(81),
    Z(82),
    Z(83).Dialog(A::Schuettelabrieb, 182).Roh("_BERECHNUNG1", "_BERECHNUNG2").EinzelSerie(),
    Z(84),
    Z(85),
    Z(86),
    Z(87),
    Z(88),
    Z(89).Blatt(kRohdichteFueller, 3).Soll(S::kBedingung),
    Z(90).Blatt("C_PC_B_Schuettdichte", 3),
    Z(91),
    Z(92).Dialog(A::ABeachafFueller, 5004),
    Z(93),
    Z(94).Blatt(kLaSplittSchotter, 1).HubListe(4),
    Z(95).Blatt(kHohlraumgehalt, 3).Combo("WERKSTYPISCH_", "werkstypisch:"),
    Z(96).Blatt(kRingKugel, 1),
    Z(97).Blatt(kFuellerWasserloes, 2),
    Z(98).Dialog(A::JaNein, 176).JaNein("Nicht wasserempfindlich?", kJaBestanden, "Nein"),
    Z(99).Dialog(A::Schuettelabrieb, 182).Roh("_BERECHNUNG1", "_BERECHNUNG2"),
    Z(100).Dialog(A::Schuettelabrieb, 182).Roh("_BERECHNUNG1", "_BERECHNUNG2").EinzelSerie(),
    Z(101).Blatt(kRohdichteFueller, 3).Soll(S::kBedingung),
    Z(201),
    Z(202),
    Z(203),
    Z(204),
    Z(205),
    Z(206),
    Z(207),
    Z(208),
    Z(209),
    Z(210),
    Z(211),
    Z(212),
    Z(213),
    Z(214),
    Z(215),
    Z(216),
    Z(217),
    Z(218),
    Z(219),
    Z(220),
    Z(221),
    Z(222),
    Z(223),
    Z(224),
    Z(225),
    Z(226),
    Z(227),
    Z(228),
    Z(229),
    Z(230),
    Z(231),
    Z(232),
    Z(233),
    Z(234),
    Z(235),
    Z(236),
    Z(237).Geo(HubKnopf::Fliesskoeffizient, "FLIESSKOEFF", "FLIESSKOEFFIZIENT"),
    Z(238).Geo(HubKnopf::Plattigkeit, "KORNFORM_PLATT", "PLATTIGKEITSKENNZAHL", "PLATTIGKEITSKENNZAHL_B",
               "PLATTIGKEITSKENNZAHL_B_BOOL"),
    Z(239).Geo(HubKnopf::Kornform, "KORNFORM_KORNFORM", "KORNFORM", "KORNFORM_B", "KORNFORM_B_BOOL"),
    Z(240)
        .Kategorie(K::kBruchflaechigkeit)
        .Geo(HubKnopf::Bruchflaechigkeit, "BRUCHFLAECHIGKEIT", "BRUCHFLAECHIGKEIT", "BRUCHFLAECHIGKEIT_B1",
             "BRUCHFLAECHIGKEIT_B2", "BRUCHFLAECHIGKEIT_B1_BOOL", "BRUCHFLAECHIGKEIT_B2_BOOL"),
    Z(241).Geo(HubKnopf::Muschelschalengehalt, "MUSCHELSCHALENGEHALT", "MUSCHELSCHALENGEHALT",
               "MUSCHELSCHALENGEHALT_BERECHNUNG"),
    Z(242).Geo(HubKnopf::StofflZusammensetzung, "STOFFL_ZUSAMMENSETZUNG", "STOFFL_ZUSAMMENSETZUNG"),
}};

namespace {

// The catalogue's numbers from the catalogue's own rows (its table is constant only in its own file).
#define PV_ZEILE(nummer, ...) nummer,
// PV_ZEILE turns each catalogue row into its number and a comma, so the catalogue's row list
// expands to its numbers in catalogue order.
constexpr std::array<int, KALMORA_PRUEFVERFAHREN_ANZAHL> kKatalogNummern = {{KALMORA_PRUEFVERFAHREN_ZEILEN}};
#undef PV_ZEILE

// Every catalogue number has its row at the catalogue's position.
constexpr bool DecktKatalog() {
  // The sizes are compared first, so the loop below indexes both arrays within bounds.
  if (kKatalogNummern.size() != PruefDeskriptoren.size()) return false;
  for (std::size_t i = 0; i < kKatalogNummern.size(); ++i)
    if (PruefDeskriptoren[i].nummer != kKatalogNummern[i]) return false;
  return true;
}
// A row added, dropped or moved without the same change in the catalogue stops the build here.
static_assert(DecktKatalog(), "one descriptor row per catalogue entry, in catalogue order");

// A sheet belongs to the standard dialog; a partner or part test must be a catalogue number.
constexpr bool ZeilenStimmig() {
  // Linear search over the catalogue numbers; it runs only at compile time.
  auto imKatalog = [](int n) {
    for (int k : kKatalogNummern)
      if (k == n) return true;
    return false;
  };
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
    // A sheet only runs in the standard dialog, and the Berechnen button needs a sheet.
    if (d.HatEinzelberechnung() && d.dialog != PruefDialogArt::Standard) return false;
    if (d.berechnenKnopf && !d.HatEinzelberechnung()) return false;
    // Partner and part numbers must exist in the catalogue; 0 means none.
    if (d.partner != 0 && !imKatalog(d.partner)) return false;
    for (int teil : d.relevanzTeile)
      if (teil != 0 && !imKatalog(teil)) return false;
    // Rule and parts must agree. Row 42 with kVoraussetzungUndEigene and parts {41,0,0,0} passes;
    // a kAlleTeilpruefungen row without parts, or a default row with a part, fails.
    if ((d.relevanz != RelevanzRegel::kEigeneAnforderung) != (d.relevanzTeile[0] != 0)) return false;
    // -1 means no list starts here; otherwise the list index must be 0 to 4.
    if (d.hubListe < -1 || d.hubListe >= kHubListen) return false;
    if (d.geo.hatKnopf && (d.geo.code.empty() || d.geo.StatusSchluessel().empty())) return false;
  }
  return true;
}
static_assert(ZeilenStimmig());

// Each geometric button opens one test; the general-data, grading and remark buttons none.
constexpr bool GeoKnoepfeEindeutig() {
  // All nine buttons are listed by hand; a new HubKnopf value is checked only once it is added
  // here.
  for (const HubKnopf k : {HubKnopf::Allgemeines, HubKnopf::Korngroessenverteilung, HubKnopf::Fliesskoeffizient,
                           HubKnopf::Plattigkeit, HubKnopf::Kornform, HubKnopf::Bruchflaechigkeit,
                           HubKnopf::Muschelschalengehalt, HubKnopf::StofflZusammensetzung, HubKnopf::Bemerkung}) {
    int zeilen = 0;
    for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren)
      if (d.geo.hatKnopf && d.geo.knopf == k) ++zeilen;
    const bool geometrisch =
        k != HubKnopf::Allgemeines && k != HubKnopf::Korngroessenverteilung && k != HubKnopf::Bemerkung;
    // Each of the six geometric buttons needs exactly one row; general data, grading and remark
    // need none.
    if (zeilen != (geometrisch ? 1 : 0)) return false;
  }
  return true;
}
static_assert(GeoKnoepfeEindeutig());

// Default row with number 0, returned by reference for unknown numbers; its static storage keeps
// that reference valid.
constexpr PRUEFDESKRIPTOR kErsatz{};

}  // namespace

const PRUEFDESKRIPTOR& SuchePruefDeskriptor(int nummer) {
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(nummer);
  // A catalogue entry with number 0 stands for an unknown number here.
  if (eintrag.nummer == 0) return kErsatz;
  // The entry's offset in the catalogue is also the row's index, because DecktKatalog holds both
  // arrays in the same order.
  return PruefDeskriptoren[static_cast<std::size_t>(&eintrag - PruefverfahrenKatalog.data())];
}

std::array<int, 4> FrostTeilpruefungen(int nummer) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nummer);
  // The two-row dialog judges its prerequisite and itself: row 42 gives {41, 42, 0, 0}.
  if (d.dialog == PruefDialogArt::WiderstandFrostSts) return {d.relevanzTeile[0], nummer, 0, 0};
  // Three parts are spread so that mean 2 gets none: row 51 with {48,49,50,0} gives {48, 0, 49,
  // 50}. Four parts stay as stored: row 47 gives {43,44,45,46}.
  if (d.relevanzTeile[3] == 0) return {d.relevanzTeile[0], 0, d.relevanzTeile[1], d.relevanzTeile[2]};
  return d.relevanzTeile;
}

const PRUEFDESKRIPTOR* SucheGeoDeskriptor(HubKnopf knopf) {
  // First matching row; GeoKnoepfeEindeutig allows at most one per button.
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren)
    if (d.geo.hatKnopf && d.geo.knopf == knopf) return &d;
  return nullptr;
}

int GeoPruefNummer(HubKnopf knopf) {
  const PRUEFDESKRIPTOR* d = SucheGeoDeskriptor(knopf);
  // 0 for general data, grading and remark, which have no row.
  return d != nullptr ? d->nummer : 0;
}

bool IstPruefungRelevant(int nummer, const std::function<bool(int)>& hatAnforderung) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nummer);
  // Unknown numbers get kErsatz, whose default rule asks only about the number itself.
  switch (d.relevanz) {
    case RelevanzRegel::kEigeneAnforderung:
      return hatAnforderung(nummer);
    case RelevanzRegel::kAlleTeilpruefungen:
      // Only the parts count; the own number is not asked. Test 47 is required when 43, 44, 45 and
      // 46 all are, even if 47 itself is not named.
      for (int teil : d.relevanzTeile)
        if (teil != 0 && !hatAnforderung(teil)) return false;
      return true;
    case RelevanzRegel::kVoraussetzungUndEigene:
      // The prerequisite is judged by its own rule, recursively. For 12 the prerequisite 13 uses
      // the default rule, so 12 needs both hat(13) and hat(12).
      return IstPruefungRelevant(d.relevanzTeile[0], hatAnforderung) && hatAnforderung(nummer);
  }
  // Reached only for a rule value that no case handles; it then falls back to the own number.
  return hatAnforderung(nummer);
}

}  // namespace kalmora
