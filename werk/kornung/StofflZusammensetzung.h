#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "werk/basis/Vorschrift.h"

namespace kalmora {

class CMaterialDaten;

// The constituents of recycled aggregate: masses of the constituent classes, their shares, each
// share against the limit of its class, the category of each share. Which classes and limits
// apply follows from the kind of requirement the material's regulation sets.
inline constexpr int kStofflZeilen = 12;  // row 11: floating particles, a volume in cm³

enum StofflTyp { kStofflRcBaustoffe = 0, kStofflLsa = 1, kStofflHmva = 2, kStofflArs2016 = 3 };

// The type a requirement text names.
int StofflTypAus(std::string_view anforderung);
std::string_view StofflTypText(int typ);
// The number of rows the type lists (3 for bottom ash, 12 for the 2016 circular).
int StofflZeilenDesTyps(int typ);

struct StofflZeile {
  std::string masse;  // typed [g]; row 11 [cm³]
  std::string name;
  std::string anteil;     // computed [M.-%]; row 11 [cm³/kg]
  std::string bedingung;  // "<= 30"; empty: no limit
  std::string soll;       // what the required column shows
  std::string kategorie;  // computed
  std::string kategorieTabelle;
  int urteil = 0;          // 0 no limit, 1 met, 2 not met or nothing to compare
  std::string unmoeglich;  // what is impossible about the typed mass (German), "" when nothing
  // A row with a limit that could not be judged: no share, a share no sample can have, or a limit
  // that is no number. It is never met; its stored digit stays 2 (no share) or 0.
  bool ohneUrteil = false;
};

struct StofflDaten {
  int typ = kStofflRcBaustoffe;
  std::string vorschriftId;    // the regulation in use ("" for none)
  std::string vorschriftText;  // "(id) display text"
  std::string anforderung;     // its constituents requirement
  bool neu = true;             // the stored record was empty
  std::array<StofflZeile, kStofflZeilen> zeilen;
  std::string summeMasse, summeAnteil;
  // The stored record names other classes than the type where it holds masses (the requirement's
  // kind changed, or went): its names, limits and masses are kept as stored and nothing is judged.
  bool fremdeKlassen = false;
  int fremdeZeile = -1;  // the first row whose class is not the type's
  int gespeicherteGruppen = 0;
  // The record after the rows the dialog counts, as stored (rows past the type's classes, groups
  // past the twelfth): never counted or judged, written back after them.
  std::string weitere;

  // Rows counted, judged and typed into: 3 for bottom ash, else 12 (row 11 a volume).
  int GezaehlteZeilen() const { return typ == kStofflHmva && !fremdeKlassen ? 3 : kStofflZeilen; }
  // Rows the record holds before `weitere`: the counted ones; a record of other classes keeps as
  // many as it had, and those typed into.
  int GeschriebeneZeilen() const;
  // Name edits from this row on can be typed into.
  int FesteZeilen() const;
  // The mass of row `r` can be typed into: a counted row; the floating particles only under the
  // 2016 circular.
  bool MasseEingebbar(int r) const {
    return r >= 0 && r < GezaehlteZeilen() && (r < kStofflZeilen - 1 || typ == kStofflArs2016);
  }
  // A regulation asks for the constituents and the stored classes are the type's.
  bool Beurteilt() const { return !vorschriftId.empty() && !fremdeKlassen; }
};

// The regulation in use, the type and the rows, from the stored record and the requirement.
StofflDaten RichteStofflEin(std::string_view satz, const CMaterialDaten* material,
                            const VorschriftenListe* vorschriften);
// Rounds the masses and computes shares, sums, verdicts and categories. A mass that is not a
// number or below 0 stays as typed, and no share, verdict or category is computed.
void BerechneStoffl(StofflDaten& d);
// A share against a condition such as "<= 30" (false when either is empty); nothing when the
// condition has none of the four operators or the limit after it is no number.
std::optional<bool> ErfuelltBedingung(std::string_view anteil, std::string_view bedingung);
// "[1]" or "[0]", then per written row name;share;required;mass;category;verdict@, then what the
// record held past them (`weitere`, left out of the per-regulation copies with `mitWeiteren` false).
std::string BaueStofflSatz(const StofflDaten& d, bool mitWeiteren = true);
// "9" without any mass or with a typo or an impossible one, else "2" when any row fails, "9" when a
// row with a limit could not be judged, "1" when any meets, else "0"; "9" when nothing is judged
// (no regulation asks for the constituents, or the stored classes are another type's).
std::string StofflStatus(const StofflDaten& d);
// What the dialog tells of a record it does not judge, or of stored rows it does not count
// (German); "" when there is nothing to tell.
std::string StofflHinweis(const StofflDaten& d);
// The whole record for every regulation with a constituents requirement, as the hub files it,
// each copy judged with that regulation's own classes and limits.
std::string StofflErgebnisListe(const StofflDaten& d, const CMaterialDaten* material,
                                const VorschriftenListe* vorschriften);
// The status over every regulation with a constituents requirement: a regulation of another type
// than the dialog's judges nothing, so the record is not met as a whole.
std::string StofflStatus(const StofflDaten& d, const CMaterialDaten* material, const VorschriftenListe* vorschriften);
// Names each other regulation that asks for another type than the one the dialog judges, or sets
// other limits than the one it shows (German); "" when there is none.
std::string StofflAndereVorschriften(const StofflDaten& d, const CMaterialDaten* material,
                                     const VorschriftenListe* vorschriften);

// A stored record judged again as its dialog judges it when reopened and confirmed without a
// change: regulation, classes and limits as RichteStofflEin sets them, shares and verdicts
// computed again from the stored masses (BerechneStoffl). The verdict digits of the record are a
// cache and never read.
struct StofflBeurteilung {
  StofflDaten daten;  // per class its share, limit and verdict
  // The record as the dialog stores it: the same bytes for a record it wrote; as stored where a
  // mass is no number or impossible.
  std::string satz;
  std::string ergebnisListe;
  std::string status;
};
// The record as its dialog shows it when opened: RichteStofflEin, then BerechneStoffl.
StofflDaten StofflBeimOeffnen(std::string_view satz, const CMaterialDaten* material,
                              const VorschriftenListe* vorschriften);
// Whether a stored record holds its masses whole (at least one, none a typo or impossible) and
// yet no verdict stands over its regulations: the hub marks it done, without a verdict.
bool StofflErledigtOhneUrteil(std::string_view satz, const CMaterialDaten* material,
                              const VorschriftenListe* vorschriften);
// Nothing for an empty record (nothing stored), which stays as it is.
std::optional<StofflBeurteilung> BeurteileStofflSatz(std::string_view satz, const CMaterialDaten* material,
                                                     const VorschriftenListe* vorschriften);

}  // namespace kalmora
