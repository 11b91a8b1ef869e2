#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"

#include <array>

namespace {

using BlattFunktion = bool (*)(QWidget*, const EinzelberechnungsEingabe&, kalmora::EinzelberechnungsAusgabe&);

struct Blatt {
  std::string_view name;
  BlattFunktion ausfuehren;
};

// One line per calculation sheet: {"C_PC_B_Schuettdichte", &FuehreSchuettdichteAus}.
constexpr std::array<Blatt, 0> kBlaetter{};

}  // namespace

EinzelberechnungsBlatt SucheEinzelberechnungsBlatt(std::string_view blatt) {
  for (const Blatt& b : kBlaetter)
    if (b.name == blatt) return b.ausfuehren;
  return {};
}
