#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"
#include "werk/basis/MaterialDaten.h"

// The plant's materials as the material picker offers them, read from the files the material
// program writes in "#daten/#materialien": the material list "#<plant id>.werkSortels" and the
// order file "#reihenfolge_werkid_<plant id>".

namespace kalmora {

using MaterialZeilen = std::vector<std::unique_ptr<CMaterialDaten>>;

std::filesystem::path MaterialOrdner(const std::filesystem::path& datenOrdner);
std::filesystem::path MaterialListePfad(const std::filesystem::path& datenOrdner, std::string_view werkId);
std::filesystem::path ReihenfolgePfad(const std::filesystem::path& datenOrdner, std::string_view werkId);

// What loading the material list left out, for the material program that writes the list again.
struct MaterialListeLesen {
  std::vector<ListLine> unlesbar;   // listed names not shown (unreadable file, unsafe name), kept
  std::vector<std::string> fehler;  // German, one text per file or name left out, and why
  // German, one text per material shown that names a regulation twice: shown as the later block
  // has it, and never written.
  std::vector<std::string> hinweise;
  bool listeFehlt = false;     // there was no list: the folder was searched
  bool listeGesperrt = false;  // the list exists but could not be read: it is never written
  // Lines the rows do not keep: a second line for a file, the line of a deleted material (moved
  // aside with "~"), a refused line whose file another line names. The next write drops them.
  bool zeilenEntfallen = false;
};

// The picker's rows, top to bottom. With a material list: every material it names (after its
// format mark "v0" when the first line holds it; a name names its file regardless of case) that
// reads, each file once, in the reverse of the list's order, without a plant check. Without a readable one: every
// "*.material" of the folder whose WERK_ID is the plant's, in the reverse of the name order. Then ordered by the order
// file. Unreadable files and names that would lead out of the folder are left out; `lesen` gets them when given.
MaterialZeilen LadeWerkMaterialien(const std::filesystem::path& datenOrdner, const std::string& werkId,
                                   MaterialListeLesen* lesen = nullptr);

// The file names of the order file's first line (trailing white space cut), split at "¿", up to
// the first empty one; a name longer than a file name can be is left out.
std::vector<std::string> LeseReihenfolge(std::string_view text);
// Moves, for each name in turn, the row whose material file it names (regardless of case, the
// exact name first) to the next place from the top. Rows not named keep their order below the
// named ones.
void SortiereNachReihenfolge(MaterialZeilen& zeilen, const std::vector<std::string>& reihenfolge);
// The same with the order file; nothing changes when it cannot be read.
void SortiereNachReihenfolge(MaterialZeilen& zeilen, const std::filesystem::path& reihenfolgeDatei);

// A material of the plant that its list did not name, taken back into the list.
struct ZurueckgeholtesMaterial {
  std::string datei;        // bare file name
  std::string bezeichnung;  // BEZEICHNUNG
};
struct MaterialRueckholung {
  std::vector<ZurueckgeholtesMaterial> materialien;
  FileResult liste;  // a failed write of the list
  // The list is there but cannot be read whole (German, naming it; "" otherwise): nothing is done.
  std::string listeProblem;
};
// At start-up of the workbook and of the material program: every "*.material" of the folder whose
// WERK_ID is the plant's and that no line of the plant's material list names (a list emptied, cut
// or with lines lost) is appended to the list as it is then, under the list's lock. Without a list,
// or with one that cannot be read, nothing is done: the folder gives every material then.
MaterialRueckholung NimmUngelisteteMaterialienAuf(const std::filesystem::path& datenOrdner, const std::string& werkId,
                                                  FileWriter* writer = nullptr);
// The German message naming the materials taken back ("" for none).
std::string RueckholungMeldung(const MaterialRueckholung& rueckholung, const std::filesystem::path& liste);

}  // namespace kalmora
