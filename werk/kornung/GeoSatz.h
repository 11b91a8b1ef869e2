#pragma once
#include <string>
#include <string_view>

namespace kalmora {

// The result records of the geometric tests: "@"-separated fields with the placeholders the
// requirement list fills per regulation.

// A typed share as a whole number ("12,6" -> "13"); empty stays empty.
std::string GanzzahligGerundet(std::string_view text);

// Shape index and flakiness: result "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@" test month. Shell content:
// result "@{{SOLL}}@{{IST}}@{{ERFUELLT}}".
std::string BaueEinzelwertSatz(std::string_view ergebnis, std::string_view datum);
std::string BaueMuschelschalenSatz(std::string_view ergebnis);
// Field 0 and field 4 of such a record.
std::string EinzelwertAusSatz(std::string_view satz);
std::string DatumAusSatz(std::string_view satz);

}  // namespace kalmora
