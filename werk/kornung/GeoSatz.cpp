#include "werk/kornung/GeoSatz.h"

#include "common/Fields.h"
#include "common/Numbers.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

std::string GeoDialogTitel(int pruefNr, std::string_view hubTitel) {
  const PRUEFVERFAHREN& eintrag = SuchePruefverfahren(pruefNr);
  std::string titel(eintrag.kurzname);
  if (!eintrag.norm.empty()) titel += " " + std::string(eintrag.norm);
  if (!eintrag.einheit.empty()) titel += " [" + std::string(eintrag.einheit) + "]";
  titel += " :  ";
  titel += hubTitel;
  return titel;
}

std::string EntschaerfeGeoFeld(std::string_view text, std::string_view trenner) {
  std::string s(text);
  for (char& c : s) {
    if (c == '[')
      c = '(';
    else if (c == ']')
      c = ')';
    else if (trenner.find(c) != std::string_view::npos)
      c = c == '|' ? ';' : ' ';
  }
  return s;
}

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
