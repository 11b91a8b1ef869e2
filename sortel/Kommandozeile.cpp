#include "sortel/Kommandozeile.h"

#include "common/Fields.h"

namespace kalmora {

SortelKommandozeile LeseKommandozeile(std::string_view text) {
  return {GetField(text, '|', 0), GetField(text, '|', 1)};
}

bool IstGueltigeWerkId(std::string_view werkId) {
  if (werkId.empty()) return false;
  for (char c : werkId) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string UngueltigeWerkIdMeldung(std::string_view werkId) {
  return "Die Werks-ID \"" + std::string(werkId) +
         "\" ist ungültig!\n\nDie Materialdef.-Verwaltung wird aus dem Werk über \"Materialdefinitionen\" gestartet.";
}

}  // namespace kalmora
