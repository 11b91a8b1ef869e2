#pragma once
#include <ctime>
#include <filesystem>
#include <string>

#include "kontabu/Adresse.h"

namespace kalmora {

// How the address book shows an address: the list's columns, the detail box, the sort order.

// The six list columns: "Nr.", "Name", "Strasse", "PLZ", "Ort", "Zeitstempel".
inline constexpr int kAdressSpalten = 6;
// The text of column `spalte`; stored line breaks (of any field) as ", ". A line too long for an
// address shows its length in the name column (and in the detail box).
std::string AdressSpaltenText(const CAdresse& adresse, int spalte);

// "Nr.:  " Nummer, the name on its lines, the street, an empty line, PLZ "  " Ort ("\n" between);
// a stored line break of any field is shown as one.
std::string AdressDetailText(const CAdresse& adresse);

// What the detail box and the change refusal say of a line that does not fit the six fields.
std::string UnpassendText();
// Why "Adresse ändern" leaves a line too long or not fitting the six fields alone.
std::string UnpassendAenderText(const CAdresse& adresse);

// The name between the edit ("\n" or "\r\n" line breaks) and the file ("{{CR}}").
std::string NameAusDatei(const std::string& gespeichert);
std::string NameFuerDatei(const std::string& getippt);
// A one-line field (street, postcode, place) as its edit shows it: a stored line break as a blank.
std::string FeldAusDatei(const std::string& gespeichert);

// Sort parameter: the column, plus 100 for descending. Compares column 0 as right-aligned numbers
// of ten characters (so "2" comes before "10"), the others as texts, ignoring case. <0, 0, >0.
int VergleicheAdressen(const CAdresse& a, const CAdresse& b, int parameter);
// The parameter of a click on `spalte` after the last click on `letzteSpalte` with
// `letzteRichtung` (0 or 100): the same column flips the direction, another starts ascending.
int Sortierrichtung(int spalte, int letzteSpalte, int letzteRichtung);

// "%Y%m%d%H%M" of the local time followed by `art` ('N' new, 'C' changed).
std::string AdressZeitstempel(std::time_t zeit, char art);

// When the file is missing or empty and its "~" copy is not, the copy replaces it. True when the
// file is there (and not empty) afterwards. A file that is a link is restored where it leads, as
// long as that lies inside `datenOrdner` (as every save of the address file).
bool StelleAdressDateiWiederHer(const std::filesystem::path& datei, const std::filesystem::path& datenOrdner);

}  // namespace kalmora
