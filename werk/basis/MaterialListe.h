#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "werk/basis/MaterialDaten.h"

// The plant's materials as the material picker offers them, read from the files the material
// program writes in "#daten/#materialien": the material list "#<plant id>.werkSortels" and the
// order file "#reihenfolge_werkid_<plant id>".

namespace kalmora {

using MaterialZeilen = std::vector<std::unique_ptr<CMaterialDaten>>;

std::filesystem::path MaterialOrdner(const std::filesystem::path& datenOrdner);
std::filesystem::path MaterialListePfad(const std::filesystem::path& datenOrdner, std::string_view werkId);
std::filesystem::path ReihenfolgePfad(const std::filesystem::path& datenOrdner, std::string_view werkId);

// The picker's rows, top to bottom. With a material list: every material it names (after its
// first line) that reads, in the reverse of the list's order, without a plant check. Without one:
// every "*.material" of the folder whose WERK_ID is the plant's, in the reverse of the name order.
// Then ordered by the order file. Unreadable files are left out; the names of unreadable listed
// files go to `unlesbar` when given.
MaterialZeilen LadeWerkMaterialien(const std::filesystem::path& datenOrdner, const std::string& werkId,
                                   std::vector<std::string>* unlesbar = nullptr);

// The file names of the order file's first line (trailing white space cut), split at "¿", up to
// the first empty one.
std::vector<std::string> LeseReihenfolge(std::string_view text);
// Moves, for each name in turn, the first row (from the top) whose material file has that name
// to the next place from the top. Rows not named keep their order below the named ones.
void SortiereNachReihenfolge(MaterialZeilen& zeilen, const std::vector<std::string>& reihenfolge);
// The same with the order file; nothing changes when it cannot be read.
void SortiereNachReihenfolge(MaterialZeilen& zeilen, const std::filesystem::path& reihenfolgeDatei);

}  // namespace kalmora
