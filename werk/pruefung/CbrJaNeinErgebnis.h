#pragma once
#include <string>
#include <string_view>

#include "werk/pruefung/PruefErgebnis.h"

namespace kalmora {

class CSollListe_eineAnford;

// The CBR result dialog without its window.
struct CbrWerte {
  std::string lagerung;     // storage under water [h]
  std::string eindringung;  // penetration depth [mm]
  std::string cbr;          // CBR value [%], judged by the requirement list
  std::string quellung;     // swelling [mm]
};
// Field 3 of group 1 split at blanks: storage, penetration, CBR value, swelling.
CbrWerte LeseCbrErgebnis(std::string_view ergebnis);
// Storage, penetration and swelling are stored between blanks: true when the trimmed text holds a
// blank, and so would move every value after it when read back (any other character is escaped).
bool CbrTextTrenntSich(std::string_view text);
// The CBR value as typed (FormatTypedValue, no decimals added); empty stays empty.
std::string FormatiereCbrWert(std::string_view wert);
// What is impossible about a CBR value as typed, outside the range of its test (a per cent of
// the standard load, 0 to 100): "CBR-Wert „1e9“ (möglich: 0 bis 100 %)"; "" for a possible value,
// none and one that is no number.
std::string CbrUnmoeglich(std::string_view wert);
// The actual value: the CBR value rounded once to whole percent; "" for none and for one that is
// impossible.
std::string CbrIstwert(std::string_view wert);
// Complete with storage, penetration and a possible CBR value; the values as typed (texts
// escaped), the actual value CbrIstwert, judged by the list; the status is the list's.
PruefWerte BaueCbrWerte(const CbrWerte& werte, const CSollListe_eineAnford& liste);

// The yes/no result dialog: -1 unanswered ("noch unbestimmt"), 0 the good answer, 1 the bad one.
// Group 2 of a stored result: "1" good, "0" bad, anything else unanswered.
int LeseJaNeinAntwort(std::string_view ergebnis);
// Group 1 without value part, group 2 the answer, judged by the requirement list; status "9"
// unanswered, else the list's, or "0" when no regulation asks for the test.
PruefWerte BaueJaNeinWerte(int antwort, const CSollListe_eineAnford& liste);

}  // namespace kalmora
