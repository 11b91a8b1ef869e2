#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sortel/Siebhilfen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Vorschrift.h"

// What the material dialog does to a material record, without the window.

namespace kalmora {

// The two grading standards the dialog offers.
inline constexpr std::string_view kKgvDin9331 = "DIN EN 933-1";
inline constexpr std::string_view kKgvDin93310 = "DIN EN 933-10";

// KGV_DIN, or the standard by the internal name when it is empty: fillers ("Füller...", exact
// case) are graded by 933-10, everything else by 933-1.
std::string KgvDinVorgabe(const CMaterialDaten& material);
// The item of the list that begins with `gespeichert` (ignoring ASCII case); "" when none does or
// nothing is stored.
std::string WaehleKgvDin(std::string_view gespeichert);

// The sizes handed to the sieve dialog, from the material's general keys.
SiebGroessen SiebGroessenAusMaterial(const CMaterialDaten& material);
// After the sieve dialog: BASISTURM, KL_D, GR_D, SIEBTURM and the derived sizes.
void UebernimmSiebe(CMaterialDaten& material, const std::string& basisturm, const std::string& siebturm,
                    const SiebGroessen& groessen);
// The read-only text of the derived sizes of a material.
std::string AbgeleiteteGroessenAusMaterial(const CMaterialDaten& material);
// The sieve sizes of the under- and oversize rows 5 to 9 of the geometry grid.
std::vector<std::string> DimensionsTexte(const CMaterialDaten& material);

// The general fields of the dialog.
struct MaterialAllgemein {
  std::string bezeichnung;  // BEZEICHNUNG, internal
  std::string gesteinsart;  // WERKUNABH_GESTEINSART
  std::string druckname;    // GESTEINSKOERNUNG_AUSDRUCK, KL_D/GR_D when empty
  std::string kgvDin;       // KGV_DIN
};
MaterialAllgemein LeseAllgemein(const CMaterialDaten& material);
void UebernimmAllgemein(CMaterialDaten& material, const MaterialAllgemein& felder);

// Per regulation of the list: ID and RELEVANT ("1"/"0") in the block (created when missing);
// other entries of the block and blocks of regulations not in the list stay as they are.
void UebernimmRelevanz(CMaterialDaten& material, const VorschriftenListe& vorschriften,
                       const std::vector<bool>& relevant);
std::vector<bool> LeseRelevanz(const CMaterialDaten& material, const VorschriftenListe& vorschriften);

// The heading of a regulation's grid column: "(ID)", NAT_BEZ, EURO_BEZ, ANWENDUNGSBEREICH on four lines.
std::string VorschriftSpaltenKopf(const VORSCHRIFT& vorschrift);

// Window rectangle as the profile keeps it: "left top right bottom".
struct FensterRechteck {
  int links = 0, oben = 0, rechts = 0, unten = 0;
};
std::string FormatiereFensterRechteck(const FensterRechteck& r);
// The stored rectangle when it is at least 501 by 501 pixels; missing parts count 0.
std::optional<FensterRechteck> LeseFensterRechteck(std::string_view text);

// A registry path split into its key path and value name ("a\b\c" -> "a\b", "c").
struct RegistryPfad {
  std::string schluessel;
  std::string wertName;
};
RegistryPfad TeileRegistryPfad(std::string_view pfad);
// The key path as a group of the application profile: below the company key of the suite
// ("Software\Tilvo Marquen GmbH\KALMORA"), "\" as "/".
std::string ProfilGruppe(std::string_view schluessel);

}  // namespace kalmora
