#pragma once
#include <array>
#include <string>
#include <string_view>

namespace kalmora {

// The flow coefficient: five flow times, each corrected by 32 s minus the flow time of the
// reference test sample Ecse; their mean as whole seconds is Ecs.
struct FliesskoeffizientWerte {
  std::array<std::string, 5> gemessen;    // typed [s]
  std::array<std::string, 5> korrigiert;  // computed [s]
  std::string ecse;                       // typed [s]
  std::string ecs;                        // computed [s]
  std::string rohdichte;                  // typed [Mg/m³]
  std::string referenzsand = "32";
  // What is impossible (German, "" when nothing is): about each typed time, Ecse and the particle
  // density, as typed, and about each corrected time, which a reference flow time too long for the
  // times leaves below 0.
  std::array<std::string, 5> gemessenUnmoeglich;
  std::string ecseUnmoeglich;
  std::string rohdichteUnmoeglich;
  std::array<std::string, 5> korrigiertUnmoeglich;
};

// Computes the corrected times and Ecs from the typed times and Ecse as typed (never rewritten);
// only the results are rounded, once. With a typo or an impossible value, or an impossible
// corrected time, there is no Ecs.
void BerechneFliesskoeffizient(FliesskoeffizientWerte& w);
// The 16 fields of the record: corrected times, Ecs, particle density, Ecse, the placeholders,
// measured times; the typed ones as typed (escaped where they hold a separator).
std::string BaueFliesskoeffizientSatz(const FliesskoeffizientWerte& w);
// Read back; an old record without measured times shows its corrected times as measured.
FliesskoeffizientWerte LeseFliesskoeffizientSatz(std::string_view satz);

}  // namespace kalmora
