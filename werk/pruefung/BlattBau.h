#pragma once
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/Numbers.h"
#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

// Short forms for the cell tables of the calculation sheets.
inline BlattZelle EingabeZelle(std::string id, int zeile, int spalte, int nachkomma, int gruppe, int feld) {
  return BlattZelle{std::move(id), ZellArt::kEingabe, zeile, spalte, nachkomma, gruppe, feld};
}
inline BlattZelle ErgebnisZelle(std::string id, int zeile, int spalte, int nachkomma, int gruppe = 0, int feld = -1) {
  return BlattZelle{std::move(id), ZellArt::kErgebnis, zeile, spalte, nachkomma, gruppe, feld};
}

// A quantity the compute only checks (the mass of a sample from two weighings): never shown or
// kept, named through `bereich` when the compute gives it outside.
inline BlattZelle PruefZelle(std::string id, const Wertebereich& bereich) {
  BlattZelle z{std::move(id), ZellArt::kPruefgroesse};
  z.bereich = bereich;
  return z;
}

// Gives the computed cells `ids` the range of what their test can give, the typed ones that of
// what can be typed at all.
inline void SetzeBereich(BlattBeschreibung& b, std::initializer_list<std::string_view> ids,
                         const Wertebereich& bereich) {
  for (BlattZelle& z : b.zellen)
    for (std::string_view id : ids)
      if (z.id == id) z.bereich = bereich;
}

// The decimals a typed number is written with ("1.1305" 4, "12" 0); one with an exponent counts
// as 15, beyond what any difference of typed values keeps exactly.
inline int GetippteStellen(std::string_view text) {
  if (text.find_first_of("eE") != std::string_view::npos) return 15;
  const std::size_t punkt = text.find_first_of(".,");
  if (punkt == std::string_view::npos) return 0;
  std::size_t ende = punkt + 1;
  while (ende < text.size() && text[ende] >= '0' && text[ende] <= '9') ++ende;
  return static_cast<int>(ende - punkt - 1);
}

// The difference a - b of two typed numbers `ta` and `tb` exact at the finer of their decimals
// and `mindestens`: the binary error of the subtraction is no part of it.
inline double GetippteDifferenz(double a, double b, std::string_view ta, std::string_view tb, int mindestens) {
  const int stellen = std::max({mindestens, GetippteStellen(ta), GetippteStellen(tb)});
  return ParseNumber(FormatFixed(a - b, stellen));
}

// Roman column names of the determinations.
inline const char* Roemisch(int i) {
  static const char* const kZahlen[] = {"I", "II", "III", "IV", "V"};
  return i >= 0 && i < 5 ? kZahlen[i] : "";
}

// Cell id of a named column: name "_" column.
inline std::string SpaltenId(const char* name, const std::string& spalte) { return std::string(name) + "_" + spalte; }

// Writes the typed cells `ids` in place as the sheet keeps them (RundeZelle) and hands them back
// with the results.
inline void RundeEingaben(const BlattBeschreibung& blatt, BlattWerte& w, BlattWerte& aus,
                          std::initializer_list<std::string> ids) {
  for (const std::string& id : ids) {
    RundeZelle(blatt, w, id);
    aus[id] = w[id];
  }
}

// The value of a typed cell: 0 when it is empty or not a number. A sheet that lets an empty cell
// count as 0 asks KeineZahl first, so that a typo never does.
inline double Wert(const BlattWerte& w, const std::string& id) {
  return ReadTypedNumber(ZellText(w, id)).value_or(0.0);
}
inline bool IstZahl(const BlattWerte& w, const std::string& id) { return ReadTypedNumber(ZellText(w, id)).has_value(); }
inline bool KeineZahl(const BlattWerte& w, const std::string& id) { return IsNotANumber(ZellText(w, id)); }

// Row labels (text, symbol, unit) in columns 0 to 2 from row 1 on, under "Berechnung:" and the
// column headings.
inline void Zeilenbeschriftung(BlattBeschreibung& b, std::initializer_list<std::array<const char*, 3>> zeilen,
                               std::initializer_list<const char*> spalten) {
  b.beschriftungen.push_back({0, 0, "Berechnung:"});
  int s = 3;
  for (const char* spalte : spalten) b.beschriftungen.push_back({0, s++, spalte});
  int z = 1;
  for (const auto& zeile : zeilen) {
    for (int i = 0; i < 3; ++i) b.beschriftungen.push_back({z, i, zeile[static_cast<std::size_t>(i)]});
    ++z;
  }
}

}  // namespace kalmora
