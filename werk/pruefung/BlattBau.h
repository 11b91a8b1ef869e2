#pragma once
#include <string>
#include <utility>

#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// Short forms for the cell tables of the calculation sheets.
inline BlattZelle EingabeZelle(std::string id, int zeile, int spalte, int nachkomma, int gruppe, int feld) {
  return BlattZelle{std::move(id), ZellArt::kEingabe, zeile, spalte, nachkomma, gruppe, feld};
}
inline BlattZelle ErgebnisZelle(std::string id, int zeile, int spalte, int nachkomma, int gruppe = 0, int feld = -1) {
  return BlattZelle{std::move(id), ZellArt::kErgebnis, zeile, spalte, nachkomma, gruppe, feld};
}

// Roman column names of the determinations.
inline const char* Roemisch(int i) {
  static const char* const kZahlen[] = {"I", "II", "III", "IV", "V"};
  return i >= 0 && i < 5 ? kZahlen[i] : "";
}

}  // namespace kalmora
