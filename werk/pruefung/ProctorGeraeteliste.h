#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

namespace kalmora {

// The Proctor cylinders of the laboratory, shared by all plants: "gd_proctor.db" in "#daten".
// One record "[...]" per line; a record is "|"-fields: 0 "999", 1 name, 2 d1 [mm], 3 h1 [mm],
// 4 drop height [mm], 5 rammer mass [g], 6 layers, 7 blows, 8 largest grain [mm], 9 largest
// share of oversize [%], 10 cylinder mass [g], 11-13 empty, 14 form (0 A, 1 B, 2 C).

std::filesystem::path GeraetelistePfad(const std::filesystem::path& datenOrdner);

// Every line beginning with "[" gives the text up to the first "]" when that is not empty.
std::vector<std::string> LeseGeraeteliste(std::string_view text);
// "\n[" record "]" per record, then "\n\n".
std::string SchreibeGeraeteliste(const std::vector<std::string>& saetze);

struct GeraetelisteLesen {
  bool ok = true;       // false: the file exists but cannot be read whole (or was cut off in a line)
  std::string problem;  // German, naming the file: what is wrong with it when not ok
  std::vector<std::string> saetze;
};
// A missing file is an empty list.
GeraetelisteLesen LadeGeraeteliste(const std::filesystem::path& datei);
// Writes the list to the file's name with "~" appended, then copies that over the file, both
// whole through the atomic writer; the "~" file stays.
FileResult SpeichereGeraeteliste(const std::filesystem::path& datei, const std::vector<std::string>& saetze,
                                 FileWriter* schreiber = nullptr);

// One change of the list as the editor makes it. It names the record it refers to by its text and
// by which of equal texts it is (0: the first), so that it applies to the file as it is when the
// change is made, whatever other workbooks changed meanwhile.
struct GeraetelisteAenderung {
  enum class Art { Einfuegen, Ersetzen, Loeschen };
  Art art = Art::Einfuegen;
  // The record referred to: inserted above it, replaced, deleted. Empty: none (insert at the end).
  std::string bezug;
  int vorkommen = 0;
  std::string satz;  // the new record (insert, replace)
};
struct GeraetelisteErgebnis {
  FileResult datei;                 // a failed read or write; the file is then as it was
  bool gelesen = false;             // `saetze` holds what the file holds now
  std::vector<std::string> saetze;  // the records after the change (or as found, when it failed)
  // The index of the inserted or replaced record; for a delete the index it had; -1 when the
  // record referred to was gone already (a delete then writes nothing).
  int zeile = -1;
};
// Applies `aenderung` to the records of the file as it is now, under the file's lock: the file is
// read again, changed and written ("~" first, as SpeichereGeraeteliste). A record referred to
// that is gone meanwhile is inserted at the end (insert, replace: nothing typed is lost). Lines
// of the file that are no record stay as they were. A missing file is created; a file that exists
// but cannot be read is left alone and the failure returned.
GeraetelisteErgebnis AendereGeraeteliste(const std::filesystem::path& datei, const GeraetelisteAenderung& aenderung,
                                         FileWriter* schreiber = nullptr);
// The same on a file's text; the new text goes to `neuerText` (unchanged text for a delete of a
// record that is gone).
GeraetelisteErgebnis AendereGeraetelisteText(std::string_view text, const GeraetelisteAenderung& aenderung,
                                             std::string& neuerText);

// A typed value as it may be stored: "[" "(", "]" ")", "|" ";", "@" removed, trimmed.
std::string ReinigeGeraetewert(std::string_view wert);

// The form letter of field 14 ("A", "B", "C" for 0, 1, 2); the list shows "C" for any other.
std::string FormBuchstabe(std::string_view satz);

// The values of the cylinder editor: name, d1, h1, drop height, rammer mass, layers, blows,
// largest grain, largest share of oversize, cylinder mass (record fields 1 to 10).
using ZylinderWerte = std::array<std::string, 10>;
ZylinderWerte ZylinderWerteAusSatz(std::string_view satz);
// "999|" + every value cleaned and followed by "|", then "|||" and the form index.
std::string BaueZylinderSatz(const ZylinderWerte& werte, int formIndex);
// Sets d1 .. largest share of oversize from the preset of form 0 (A), 1 (B) or 2 (C).
void SetzeFormVorgabe(ZylinderWerte& werte, int formIndex);
// Numbers as the editor shows them: d1, h1, drop height, largest grain and oversize at least 1
// decimal; rammer mass, layers, blows, cylinder mass at least none (more typed are kept); the name
// as typed, and so is a text that is not a number.
void FormatiereZylinderWerte(ZylinderWerte& werte);

// Why a value keeps a cylinder from being saved. Every number but the largest share of oversize
// is a size the test needs: present, a number and above 0; the share may be empty or 0.
enum class ZylinderMangel { Leer, KeineZahl, NichtUeberNull };
struct ZylinderFehler {
  std::size_t wert;  // index into ZylinderWerte
  ZylinderMangel mangel;
};
// In the order of the values; empty when the cylinder may be saved.
std::vector<ZylinderFehler> PruefeZylinderWerte(const ZylinderWerte& werte);

}  // namespace kalmora
