#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"
#include "werk/basis/MaterialListe.h"
#include "werk/basis/Zeitstempelname.h"

// The material program's side of a plant's material files: the list file "#<id>.werkSortels"
// ("v0", then one file name per row), the order file "#reihenfolge_werkid_<id>" (the names joined
// by "¿" on one line), the material clipboard, new material files and the lock of the materials.

namespace kalmora {

struct GeladeneMaterialien {
  MaterialZeilen zeilen;                 // top to bottom
  std::vector<ListLine> unlesbar;        // listed names whose files could not be read or used
  std::vector<std::string> fehler;       // German: what was left out, and why
  std::vector<std::string> hinweise;     // German: materials shown that are never written, and why
  bool listeFehlt = false;               // no list file yet
  bool listeGesperrt = false;            // the list file could not be read: it is never written
  bool listeZeilenEntfallen = false;     // the list holds lines the rows drop (MaterialListeLesen)
  bool reihenfolgeFehlt = false;         // no order file yet
  bool reihenfolgeGesperrt = false;      // the order file could not be read: it is never written
  std::vector<std::string> reihenfolge;  // the names of the order file as read
};

// The rows as the list shows them (the workbook's picker reads the same way); listed files that
// cannot be read are kept by name, so writing the list again does not drop them.
GeladeneMaterialien LadeSortelMaterialien(const std::filesystem::path& datenOrdner, const std::string& werkId);

// The bare file name of a row's material.
std::string MaterialDateiname(const CMaterialDaten& material);

// "v0", the rows' file names in row order, then the unreadable names.
std::string BaueMaterialListeText(const MaterialZeilen& zeilen, const std::vector<ListLine>& unlesbar);
// The rows' file names joined by "¿", then a line break. A name of `unlesbar` (a material that
// could not be read) keeps its place of the order as read (`bisher`): after the name it followed
// there, so that it comes back where it was once its file is mended.
std::string BaueReihenfolgeText(const MaterialZeilen& zeilen, const std::vector<std::string>& bisher = {},
                                const std::vector<ListLine>& unlesbar = {});

FileResult SchreibeMaterialListe(const std::filesystem::path& datenOrdner, const std::string& werkId,
                                 const MaterialZeilen& zeilen, const std::vector<ListLine>& unlesbar,
                                 FileWriter* writer = nullptr);
FileResult SchreibeReihenfolge(const std::filesystem::path& datenOrdner, const std::string& werkId,
                               const MaterialZeilen& zeilen, FileWriter* writer = nullptr,
                               const std::vector<std::string>& bisher = {}, const std::vector<ListLine>& unlesbar = {});

// Publishes the material as a new time-stamp file in the materials folder and gives the record
// its path; the record's path stays unchanged when that fails.
FileResult LegeMaterialAn(const std::filesystem::path& datenOrdner, CMaterialDaten& material, const Uhr& uhr = {},
                          FileWriter* writer = nullptr);

// Deleting keeps the data: the file gets "~" appended (an older "~" file is replaced).
FileResult LoescheMaterialDatei(const CMaterialDaten& material);

// The question before deleting.
std::string LoeschFrage(const CMaterialDaten& material);

// The material clipboard, one whole material file, in the user's own application folder.
inline constexpr std::string_view kZwischenablageDatei = "#material_zwischenablage";
std::filesystem::path ZwischenablagePfad(const std::filesystem::path& ordner);
FileResult KopiereInZwischenablage(const CMaterialDaten& material, const std::filesystem::path& zwischenablage,
                                   FileWriter* writer = nullptr);

enum class Einfuegen { Ok, KeinMaterial, Lesefehler, GleichesWerk };
// Reads the clipboard for pasting into plant `werkId`; on Ok `material` has the plant's id and no
// plant-typical composition (that belongs to the source plant), and no path yet.
Einfuegen LeseAusZwischenablage(const std::filesystem::path& zwischenablage, const std::string& werkId,
                                CMaterialDaten& material);
// The message of a refused paste ("" for Ok).
std::string EinfuegenMeldung(Einfuegen ergebnis);

// "#lock/<id>.sortel.lck": one material program per plant's materials at a time.
std::filesystem::path SortelLockPfad(const std::filesystem::path& datenOrdner, std::string_view werkId);
inline constexpr std::string_view kLockRefusedSortel =
    "Die Materialdefinitionen dieses Werks werden z.Z. auf einem anderen Rechner bearbeitet!\n\n";

}  // namespace kalmora
