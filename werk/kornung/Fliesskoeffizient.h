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
};

void BerechneFliesskoeffizient(FliesskoeffizientWerte& w);
// The 16 fields of the record: corrected times, Ecs, particle density, Ecse, the placeholders,
// measured times.
std::string BaueFliesskoeffizientSatz(const FliesskoeffizientWerte& w);
// Read back; an old record without measured times shows its corrected times as measured.
FliesskoeffizientWerte LeseFliesskoeffizientSatz(std::string_view satz);

}  // namespace kalmora
