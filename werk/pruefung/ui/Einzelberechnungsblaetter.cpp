#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"

#include <array>

#include "werk/pruefung/DreiRohWasser.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"

namespace kalmora {

namespace {

struct Blatt {
  std::string_view name;
  kalmora::BlattBeschreibung (*beschreibung)();
};

// One line per calculation sheet, its description from the test-procedures library:
// {"C_PC_B_Schuettdichte", &kalmora::SchuettdichteBlatt}. The sheet frame shows it.
constexpr std::array kBlaetter{
    Blatt{kalmora::kDreiRohWasserBlatt, &kalmora::DreiRohWasserBlatt},
    Blatt{kalmora::kDreiRohWassKorbBlatt, &kalmora::DreiRohWassKorbBlatt},
};

}  // namespace

EinzelberechnungsBlatt SucheEinzelberechnungsBlatt(std::string_view blatt) {
  for (const Blatt& b : kBlaetter)
    if (b.name == blatt) return BlattAusBeschreibung(b.beschreibung());
  return {};
}

}  // namespace kalmora
