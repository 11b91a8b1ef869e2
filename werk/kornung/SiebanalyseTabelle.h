#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// The arithmetic of the sieve-analysis table: retained masses in, shares and
// cumulative passings out. Row 0 is the rest below the first sieve, computed from the total. The
// masses and the total count as given (any number a user may type); the shares and passings are
// computed from them, each rounded once, and only the masses shown are rounded.
class SiebanalyseTabelle {
 public:
  static constexpr int kMaxZeilen = 30;

  // With `gesamtAusSumme` the next calculation takes the total from the sum of the masses (the
  // rest row included) instead of the total handed in.
  void Initialisiere(int zeilenAnzahl, bool gesamtAusSumme = true);
  // Masses joined by ";" and the total; "," is read as "." and an empty text as 0. Calculates at
  // once.
  void SetzeEingaben(std::string_view massen, std::string_view gesamt);
  bool HatErgebnis() const { return !m_anteile[0].empty(); }

  struct Ergebnisse {
    std::string massen, anteile, durchgaenge, gesamt, anteilSumme, restAnteil;
  };
  Ergebnisse HoleErgebnisse() const;
  int ZeilenAnzahl() const { return m_zeilen; }

 private:
  void Berechne();

  int m_massenStellen = 1;
  int m_anteilStellen = 1;
  int m_durchgangStellen = 0;
  bool m_gesamtAusSumme = true;
  std::string m_gesamt;
  std::string m_anteilSumme;
  std::array<std::string, kMaxZeilen> m_massen;
  std::array<std::string, kMaxZeilen> m_anteile;
  std::array<std::string, kMaxZeilen> m_durchgaenge;
  std::string m_massenListe;
  std::string m_restAnteil;
  int m_zeilen = 0;
};

// The passings of the rows before their display rounding, of which the table's passing is the
// rounded value: the running sum of the masses over the total of all fraction rows `massen` (the
// rest row from the dry mass `gesamt` where it is given); the running sum of the shares shown
// where a mass is no number. A row whose passing is no number has none. A value from them is
// rounded once.
std::vector<std::optional<double>> UngerundeteDurchgaenge(const std::vector<std::string>& massen,
                                                          const std::vector<std::string>& anteile,
                                                          const std::vector<std::string>& durchgaenge,
                                                          std::string_view gesamt = {});

}  // namespace kalmora
