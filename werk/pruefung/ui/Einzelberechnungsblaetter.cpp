#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"

#include <array>

#include "werk/pruefung/DreiRohWasser.h"
#include "werk/pruefung/EigenstaendigeBlaetter.h"
#include "werk/pruefung/Schlagversuch.h"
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
    Blatt{kalmora::kFuellerWassergehaltBlatt, &kalmora::FuellerWassergehaltBlatt},
    Blatt{kalmora::kGlueverlustBlatt, &kalmora::GlueverlustBlatt},
    Blatt{kalmora::kHohlraumgehaltBlatt, &kalmora::HohlraumgehaltBlatt},
    Blatt{kalmora::kRingKugelBlatt, &kalmora::RingKugelBlatt},
    Blatt{kalmora::kKornformBlatt, &kalmora::KornformBlatt},
    Blatt{kalmora::kSchlagversuchBlatt, &kalmora::SchlagversuchBlatt},
    Blatt{kalmora::kSchotterschlagBlatt, &kalmora::SchotterschlagBlatt},
};

}  // namespace

EinzelberechnungsBlatt SucheEinzelberechnungsBlatt(std::string_view blatt) {
  for (const Blatt& b : kBlaetter)
    if (b.name == blatt) return BlattAusBeschreibung(b.beschreibung());
  return {};
}

}  // namespace kalmora
