#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/KeyValueFile.h"
#include "common/TextFile.h"
#include "werk/basis/Zeitstempelname.h"

// The plant files as the plant list handles them: the folder tree of the data store, listing,
// new plants, and archiving, deleting and restoring by renaming.

namespace kalmora {

// The sub-folders of the data folder, parents first.
inline constexpr std::array<std::string_view, 6> kDatenUnterordner = {
    "#daten", "#daten/#werke", "#daten/#materialien", "#daten/#labornummern", "#daten/#zeugnisse", "#lock"};

// Creates the sub-folders that are missing; a folder that cannot be created is passed over.
void LegeDatenOrdnerAn(const std::filesystem::path& datenOrdner);

// Removes the temporary copies of unfinished saves, older than a day, that the plant list program
// may have left in the folders it writes ("#daten/#werke", "#lock").
void RaeumeWerkeOrdnerAuf(const std::filesystem::path& datenOrdner);

// data folder + "#daten/#werke".
std::filesystem::path WerkeOrdner(const std::filesystem::path& datenOrdner);

// The files in `ordner` whose name ends in "." + `endung`, compared without regard to case, sorted
// by name (kalmora::FilesWithEnding). A missing folder gives none.
std::vector<std::filesystem::path> FindeWerkDateien(const std::filesystem::path& ordner, std::string_view endung);

// Text of a new plant file: an empty line, "ID=" id and "NAME=" name.
std::string NeueWerkDateiText(std::string_view id, std::string_view name);

// Publishes the new plant as "#<yymmddhhmmss>.werk" in `werkeOrdner` with its whole text at once
// (the next second's name when taken); `pfad` receives the path. A failure leaves no file.
kalmora::FileResult LegeNeuesWerkAn(const std::filesystem::path& werkeOrdner, std::string_view name,
                                    std::filesystem::path& pfad, const Uhr& uhr = {});

// Rename targets: ".archiv" or ".DELETED" appended; restoring strips the file name's last
// extension (a name without one, or whose only "." leads it, stays the same).
std::filesystem::path ArchivName(const std::filesystem::path& pfad);
std::filesystem::path LoeschName(const std::filesystem::path& pfad);
std::filesystem::path DearchivName(const std::filesystem::path& pfad);

// Renames without replacing: an existing target is never overwritten.
kalmora::FileResult BenenneUmOhneErsetzen(const std::filesystem::path& von, const std::filesystem::path& nach);

// The lock file that the workbook holds while a plant is open: data folder + "#lock/" + file
// name + ".lck".
std::filesystem::path WerkLockPfad(const std::filesystem::path& datenOrdner, const std::filesystem::path& werkPfad);

// True when the plant's lock file exists; `halter` then holds what it names (empty when it cannot
// be read).
bool IstWerkGeoeffnet(const std::filesystem::path& datenOrdner, const std::filesystem::path& werkPfad,
                      kalmora::KeyValueMap& halter);

// The refusal to archive (`archivieren` true) or delete an open plant, naming computer and user.
std::string WerkGeoeffnetMeldung(std::string_view werkName, bool archivieren, const kalmora::KeyValueMap& halter);

}  // namespace kalmora
