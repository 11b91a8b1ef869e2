#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// Histories of monthly test values kept in the plant record: the polished-stone values
// ("POLIEREN") and the impact values ("SCHLAGWERTE"). Each entry is one "|"-separated text
// beginning with year and month; the lists show the newest first.

// "Jan" to "Dez" as the lists and the month boxes show them.
extern const std::array<const char*, 12> kMonatsnamen;
// The name of a month number 1 to 12 as text ("02" too); "" for any other.
std::string MonatsnameAusText(std::string_view monat);

// --- Polished-stone values: "overall@entry@entry...", entry "year|MM|v1|v2|v3|v4|mean". ---
struct PsvListe {
  // The mean of the entry means of the three newest entries, as shown and stored in front.
  std::string gesamt;
  std::vector<std::string> eintraege;
};
// The mean of four value texts (an empty one as 0) as a whole number, rounded once; "" when one is
// no number.
std::string PsvMittel(std::string_view a, std::string_view b, std::string_view c, std::string_view d);
// The stored overall mean is not read; every entry gets its mean computed again (an entry of
// six fields gets its seventh).
PsvListe LesePolieren(std::string_view wert);
// Sorts the entries newest first (descending by their whole text) and recomputes the overall
// mean from the three newest; without entries the overall mean stays as it was.
void AktualisierePsv(PsvListe& liste);
// The list lines; the three newest are marked "*".
std::vector<std::string> PsvZeilen(const PsvListe& liste);
std::string BauePolieren(const PsvListe& liste);
// A typed value: trimmed; when not empty the whole number at its start ("45,7" -> "45", no
// number -> "0").
std::string NormierePsvWert(std::string_view text);
// "year|MM|v1|v2|v3|v4|mean" for month 1 to 12.
std::string BauePsvEintrag(std::string_view jahr, int monat, const std::array<std::string, 4>& werte);

// --- Impact values: "entry@entry...", entry "year|M|v1|v2|v3|mean" (month without a leading zero,
// values "%.2f", mean "%.1f"). ---
std::string SchlagMittel(std::string_view a, std::string_view b, std::string_view c);
// Every entry gets its mean computed again.
std::vector<std::string> LeseSchlagwerte(std::string_view wert);
// Newest first by text; months without a leading zero therefore sort 9 ... 1, 12, 11, 10.
void SortiereSchlagwerte(std::vector<std::string>& eintraege);
std::vector<std::string> SchlagZeilen(const std::vector<std::string>& eintraege);
std::string BaueSchlagwerte(const std::vector<std::string>& eintraege);
// A typed value: trimmed; when not empty "%.2f" of its number ("1,5" -> "1.50").
std::string NormiereSchlagWert(std::string_view text);
std::string BaueSchlagEintrag(std::string_view jahr, int monat, const std::array<std::string, 3>& werte);

}  // namespace kalmora
