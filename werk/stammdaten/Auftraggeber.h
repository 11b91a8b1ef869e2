#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kalmora {

// Columns of the client picker: number, name, street, postcode, town, time stamp.
inline constexpr int kAuftraggeberSpalten = 6;

// How the client picker sorts: the column clicked last and the descending offset (0 or 100).
// One state for the whole run, shared by every opening of the picker.
struct AuftraggeberSortierung {
  int letzteSpalte = -1;
  int offset = 0;

  // A click on `spalte`: the same column again switches the direction, another one sorts
  // ascending. Returns the sort value (column + offset).
  int Klick(int spalte);
};

// A line of the address file that does not fit the six fields: shown as it stands, never taken
// apart into a record.
struct UnpassendeAdresse {
  std::string nummer;  // its leading number, "" when none
  std::string zeile;   // the line as it stands, blanks around it cut
};

// The address records of the client address file (the text between "[" and "]" of each line
// after "START" up to "STOPP"; empty records skipped). `geoeffnet` is false when the file cannot
// be read. `problem` (German, naming the file) says why the file was not read whole, or which of
// its lines do not fit; "" when there is nothing to say.
struct AuftraggeberListe {
  bool geoeffnet = false;
  std::vector<std::string> eintraege;
  std::vector<UnpassendeAdresse> unpassend;
  std::string problem;
};
AuftraggeberListe LeseAuftraggeberDatei(const std::filesystem::path& datenOrdner);

// What column `spalte` of the picker shows for a record; the name's "{{CR}}" shows as ", ".
std::string AuftraggeberSpaltenText(const std::string& eintrag, int spalte);

// Sort value s: field s mod 100 compared as text, case ignored ("10" before "9"); s >= 100
// descending. Stable, so equal fields keep their order.
void SortiereAuftraggeber(std::vector<std::string>& eintraege, int sortWert);

// The client line of the master-data page: "Nr.: %s, %s, %s %s" of number, name (its "{{CR}}" as
// ", "), postcode and town, of the parts that hold text; empty when none does.
std::string AuftraggeberAnzeige(const std::string& wert);

}  // namespace kalmora
