#pragma once
// Test support: the forms in which a data file reaches the shared folder from other tools,
// transfers and crashes, made from its proper CR LF bytes.
#include <sys/stat.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/TextFile.h"

namespace kalmora {

namespace testdaten {

struct Dateivariante {
  const char* name;
  std::string (*mache)(const std::string& bytes);
};

inline std::string MitZeilenende(const std::string& bytes, std::string_view ende) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      out += ende;
      ++i;
    } else if (bytes[i] == '\n') {
      out += ende;
    } else {
      out += bytes[i];
    }
  }
  return out;
}

// Cut in the middle of a line near the middle of the file (as a copy that broke off).
inline std::string MittenInDerZeileAbgeschnitten(const std::string& bytes) {
  std::size_t schnitt = bytes.size() / 2;
  while (schnitt < bytes.size() && (bytes[schnitt] == '\r' || bytes[schnitt] == '\n')) ++schnitt;
  // Two characters into the line, so the line is cut and not merely missing.
  const std::size_t anfang = bytes.rfind('\n', schnitt);
  const std::size_t zeile = anfang == std::string::npos ? 0 : anfang + 1;
  const std::size_t ende = bytes.find_first_of("\r\n", zeile);
  if (ende != std::string::npos && ende > zeile + 2) schnitt = zeile + (ende - zeile) / 2;
  return bytes.substr(0, schnitt);
}

// A copy that broke off, as a file of that kind may be found.
struct Schnitt {
  std::string name;
  std::string bytes;
};

// Whether a line closes a block ("VORSCHRIFT_STOPP", "STOPP").
inline bool SchliesstBlock(std::string_view zeile) {
  while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ')) zeile.remove_suffix(1);
  return zeile.find('=') == std::string_view::npos &&
         (zeile == "STOPP" || (zeile.size() > 6 && zeile.substr(zeile.size() - 6) == "_STOPP"));
}

// Whether a line opens a block ("START", "VORSCHRIFT_START").
inline bool OeffnetBlock(std::string_view zeile) {
  while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ')) zeile.remove_suffix(1);
  return zeile.find('=') == std::string_view::npos &&
         (zeile == "START" || (zeile.size() > 6 && zeile.substr(zeile.size() - 6) == "_START"));
}

// Every way a file is cut off that its blocks let one tell: in the middle of a line near its middle,
// at the line end nearest its middle where that lies inside a block, before its first block (with
// `vorErstemBlock`), at the line end before each line that closes a block, and before each line
// that begins with one of `auch` (a block the file always holds after another).
inline std::vector<Schnitt> Schnitte(const std::string& bytes, const std::vector<std::string>& auch = {},
                                     bool vorErstemBlock = true) {
  std::vector<Schnitt> schnitte{{"cut in half", MittenInDerZeileAbgeschnitten(bytes)}};
  {
    // The line end at or after the middle, and how many blocks are open there.
    const std::size_t lf = bytes.find('\n', bytes.size() / 2);
    const std::size_t schnitt = lf == std::string::npos ? bytes.size() : lf + 1;
    int offen = 0;
    bool erster = true;
    for (std::size_t anfang = 0; anfang < bytes.size();) {
      std::size_t ende = bytes.find('\n', anfang);
      if (ende == std::string::npos) ende = bytes.size();
      const std::string_view zeile = std::string_view(bytes).substr(anfang, ende - anfang);
      if (OeffnetBlock(zeile)) {
        if (erster && vorErstemBlock && anfang > 0)
          schnitte.push_back({"cut before the first block", bytes.substr(0, anfang)});
        erster = false;
        if (anfang < schnitt) ++offen;
      } else if (SchliesstBlock(zeile) && anfang < schnitt) {
        --offen;
      }
      anfang = ende + 1;
    }
    if (offen > 0 && schnitt < bytes.size())
      schnitte.push_back({"cut in half at a line end", bytes.substr(0, schnitt)});
  }
  for (const std::string& zeile : auch) {
    const std::size_t pos = bytes.find("\n" + zeile);
    if (pos != std::string::npos) schnitte.push_back({"cut before " + zeile, bytes.substr(0, pos + 1)});
  }
  for (std::size_t anfang = 0; anfang < bytes.size();) {
    std::size_t ende = bytes.find('\n', anfang);
    if (ende == std::string::npos) ende = bytes.size();
    const std::string_view zeile = std::string_view(bytes).substr(anfang, ende - anfang);
    if (SchliesstBlock(zeile)) {
      std::string name(zeile.substr(0, zeile.find_first_of("\r ")));
      schnitte.push_back(
          {"cut before closing line " + std::to_string(schnitte.size()) + " " + name, bytes.substr(0, anfang)});
    }
    anfang = ende + 1;
  }
  return schnitte;
}

inline std::string OhneErsteZeile(const std::string& bytes) {
  const std::size_t lf = bytes.find('\n');
  return lf == std::string::npos ? std::string() : bytes.substr(lf + 1);
}

// Bytes of every value, NUL included, the same in every run.
inline std::string Binaermuell(const std::string&) {
  std::string out;
  std::uint32_t x = 2463534242u;
  for (int i = 0; i < 1500; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    out += static_cast<char>(x & 0xFF);
  }
  out[7] = '\0';
  return out;
}

inline const std::vector<Dateivariante>& Dateivarianten() {
  static const std::vector<Dateivariante> varianten = {
      {"lone-CR line ends", [](const std::string& b) { return MitZeilenende(b, "\r"); }},
      {"LF only", [](const std::string& b) { return MitZeilenende(b, "\n"); }},
      {"truncated mid-line", MittenInDerZeileAbgeschnitten},
      {"missing first line", OhneErsteZeile},
      {"binary garbage", Binaermuell},
      {"empty", [](const std::string&) { return std::string(); }},
  };
  return varianten;
}

// Every file below `ordner` (relative path -> bytes), lock files and temporary copies left out.
inline std::map<std::string, std::string> AlleDateien(const std::filesystem::path& ordner) {
  std::map<std::string, std::string> dateien;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(ordner, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::string rel = std::filesystem::relative(it->path(), ordner).string();
    if (rel.rfind("#lock", 0) == 0) continue;
    std::string bytes;
    ReadFileBytes(it->path(), bytes);
    dateien[rel] = bytes;
  }
  return dateien;
}

// The file's inode: a save replaces the file (temporary copy renamed over it), so an unchanged
// inode shows that nothing was written.
inline unsigned long long Inode(const std::filesystem::path& pfad) {
  struct stat st {};
  return ::stat(pfad.c_str(), &st) == 0 ? static_cast<unsigned long long>(st.st_ino) : 0;
}

// True when `nachher` holds every line of `vorher` that carries something (a file correctly
// written again with every record it held; line ends and the order of the lines may differ).
inline bool BehaeltJedeZeile(const std::string& vorher, const std::string& nachher) {
  const std::string alt = FileBytesToText(vorher);
  const std::string neu = FileBytesToText(nachher);
  const std::vector<std::string> neueZeilen = SplitLines(neu);
  for (const std::string& zeile : SplitLines(alt)) {
    if (zeile.find_first_not_of(" \t\r") == std::string::npos) continue;
    bool gefunden = false;
    for (const std::string& n : neueZeilen) gefunden = gefunden || n == zeile;
    if (!gefunden) return false;
  }
  return vorher.find('\0') == std::string::npos;  // a damaged file is never written
}

// A list or index that names the files of one folder (lab-number index, report index, material
// list), as the name variants below change it and the folder beside it.
struct Namensliste {
  std::filesystem::path datei;   // the list; its first line is its header
  std::filesystem::path ordner;  // the folder of the files it names
  std::string schluessel;        // the key that tells one record from another ("LABORNUMMER")
  std::string geloescht;         // what deleting appends to a file name (".DELETED", "~")
};

enum class Erwartet { Alle, EinerMehr, EinerWeniger };

struct Namensvariante {
  const char* name;
  Erwartet erwartet;
  void (*mache)(const Namensliste& liste);
};

inline std::vector<std::string> ListenZeilen(const Namensliste& liste) {
  std::string text;
  ReadTextFile(liste.datei, text);
  return SplitLines(text);
}

inline void SchreibeListenZeilen(const Namensliste& liste, const std::vector<std::string>& zeilen) {
  std::string text;
  for (const std::string& z : zeilen) text += z + "\n";
  WriteTextFile(liste.datei, text);
}

// The name with the second half of its extension in capitals: "#1.labnr" -> "#1.laBNR".
inline std::string ZwillingsName(const std::string& name) {
  std::string zwilling = name;
  const std::size_t punkt = zwilling.rfind('.');
  for (std::size_t i = punkt + 1 + (zwilling.size() - punkt - 1) / 2; i < zwilling.size(); ++i)
    zwilling[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(zwilling[i])));
  return zwilling;
}

// The ways a list written on Windows, or by a run stopped half way, names its files.
inline const std::vector<Namensvariante>& Namensvarianten() {
  static const std::vector<Namensvariante> varianten = {
      {"names in another case", Erwartet::Alle,
       [](const Namensliste& liste) {
         std::vector<std::string> zeilen = ListenZeilen(liste);
         for (std::size_t i = 1; i < zeilen.size(); ++i) {
           const std::size_t punkt = zeilen[i].rfind('.');
           for (std::size_t k = punkt + 1; punkt != std::string::npos && k < zeilen[i].size(); ++k)
             zeilen[i][k] = static_cast<char>(std::toupper(static_cast<unsigned char>(zeilen[i][k])));
         }
         SchreibeListenZeilen(liste, zeilen);
       }},
      {"case twin", Erwartet::EinerMehr,
       [](const Namensliste& liste) {
         // A second file whose name differs only in case, holding another record.
         const std::string name = ListenZeilen(liste).at(1);
         std::string text;
         ReadTextFile(liste.ordner / name, text);
         std::string zwilling;
         for (const std::string& z : SplitLines(text))
           zwilling += (z.rfind(liste.schluessel + "=", 0) == 0 ? liste.schluessel + "=ZWILLING" : z) + "\n";
         WriteTextFile(liste.ordner / ZwillingsName(name), zwilling);
       }},
      {"line twice", Erwartet::Alle,
       [](const Namensliste& liste) {
         std::vector<std::string> zeilen = ListenZeilen(liste);
         zeilen.push_back(zeilen.at(1));
         SchreibeListenZeilen(liste, zeilen);
       }},
      {"refused line beside its file", Erwartet::Alle,
       [](const Namensliste& liste) {
         std::vector<std::string> zeilen = ListenZeilen(liste);
         zeilen.at(1) = "#unter\\" + zeilen.at(1);
         SchreibeListenZeilen(liste, zeilen);
       }},
      {"deleted file still listed", Erwartet::EinerWeniger,
       [](const Namensliste& liste) {
         const std::string name = ListenZeilen(liste).at(1);
         RenameFile(liste.ordner / name, liste.ordner / (name + liste.geloescht));
       }},
  };
  return varianten;
}

// What is wrong with a list after a program wrote it (naming each file as it is named on disk): a
// line with a folder part, a file named twice, a line of a deleted file; "" when nothing.
inline std::string ListenFehler(const Namensliste& liste) {
  const std::vector<std::string> zeilen = ListenZeilen(liste);
  std::map<std::string, int> genannt;
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    const std::string& z = zeilen[i];
    if (z.find_first_of("/\\") != std::string::npos) return "folder part: " + z;
    if (++genannt[z] > 1) return "named twice: " + z;
    std::error_code ec;
    if (std::filesystem::exists(liste.ordner / (z + liste.geloescht), ec)) return "deleted: " + z;
  }
  return {};
}

}  // namespace testdaten

}  // namespace kalmora
