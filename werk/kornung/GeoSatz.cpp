#include "werk/kornung/GeoSatz.h"

#include "common/Fields.h"
#include "common/Numbers.h"

namespace kalmora {

std::string GanzzahligGerundet(std::string_view text) { return FormatScaledNumber(text, 0, 1.0); }

std::string BaueEinzelwertSatz(std::string_view ergebnis, std::string_view datum) {
  return std::string(ergebnis) + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@" + std::string(datum);
}

std::string BaueMuschelschalenSatz(std::string_view ergebnis) {
  return std::string(ergebnis) + "@{{SOLL}}@{{IST}}@{{ERFUELLT}}";
}

std::string EinzelwertAusSatz(std::string_view satz) { return GetField(satz, '@', 0); }

std::string DatumAusSatz(std::string_view satz) { return GetField(satz, '@', 4); }

}  // namespace kalmora
