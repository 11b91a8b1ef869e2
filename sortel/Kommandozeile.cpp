#include "sortel/Kommandozeile.h"

#include "common/Fields.h"
#include "common/NameCheck.h"

namespace kalmora {

SortelKommandozeile LeseKommandozeile(std::string_view text) {
  return {TrimmedId(GetField(text, '|', 0)), GetField(text, '|', 1)};
}

bool IstGueltigeWerkId(std::string_view werkId) { return IsValidId(werkId); }

std::string UngueltigeWerkIdMeldung(std::string_view werkId) {
  return "Die Werks-ID \"" + ShownName(werkId) + "\" ist ungültig! " + IdRuleText() +
         "\n\nDie Materialdef.-Verwaltung wird aus dem Werk über \"Materialdefinitionen\" gestartet.";
}

}  // namespace kalmora
