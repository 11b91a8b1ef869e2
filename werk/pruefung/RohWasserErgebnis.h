#pragma once
#include <array>
#include <string>
#include <string_view>

#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CSollListe_eineAnford;

// Particle densities and water absorption (tests 7 and 8): four rows (ρrd, ρa, ρssd, water
// absorption) of four single values each, one mean per row.
inline constexpr int kRohWasserZeilen = 4;
inline constexpr int kRohWasserProben = 4;
using RohWasserWerte = std::array<std::string, kRohWasserZeilen * kRohWasserProben>;  // row by row

// Decimals of a row: 2 for the densities, 1 for the water absorption.
int RohWasserStellen(int zeile);

// Field 3 of group 1 split at ";", fields 0 to 15.
RohWasserWerte LeseRohWasserErgebnis(std::string_view ergebnis);

struct RohWasserIstwerte {
  RohWasserWerte werte;       // formatted
  RohWasserWerte unmoeglich;  // per value: what is impossible about it (UnmoeglicherEinzelwert)
  std::array<std::string, kRohWasserZeilen> mittel;
  bool komplett = false;  // every row has a value
};
// `genau`: the unrounded values behind the sheet's values (by value index), which the means count.
// A value outside the range of its row (test `pruefNr`'s catalogue entry: densities above 0, a
// water absorption from 0) stays as typed, is named in `unmoeglich` and leaves its row without a
// mean, as one that is not a number does; neither is stored.
RohWasserIstwerte BerechneRohWasser(int pruefNr, const RohWasserWerte& werte, const GenauWerte& genau = {});

// Group 1 the sixteen values, group 2 the four means, each followed by ";"; the list is judged
// with "0" when every row has a mean, else with nothing (the numbers themselves are not compared).
PruefWerte BaueRohWasserWerte(int pruefNr, const RohWasserWerte& werte, const CSollListe_eineAnford& liste,
                              const GenauWerte& genau = {});

// The calculation sheets hand back per sample the water absorption, ρrd, ρa and ρssd: their
// sixteen results are the four water absorptions, then the four ρrd, ρa, ρssd. The index of the
// value each result goes into (row 3 the water absorption).
std::size_t RohWasserWertAusBlatt(std::size_t blattIndex);
// Writes them into the rows; false when the sheet gave no results.
bool UebernehmeRohWasserBlatt(const std::vector<std::string>& blattWerte, RohWasserWerte& werte);

}  // namespace kalmora
