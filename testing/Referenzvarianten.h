#pragma once
// Test support: the forms in which a reference file of "#systemdaten" may be found beside the
// programs: the transfer and crash forms of every data file, and what an installation gone wrong
// leaves (no file, a folder in its place, a file that cannot be read).
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "testing/Dateivarianten.h"

namespace kalmora::testdaten {

struct Referenzvariante {
  std::string name;
  // Puts the variant of the proper `bytes` at `datei`.
  std::function<void(const std::filesystem::path& datei, const std::string& bytes)> lege;
};

inline const std::vector<Referenzvariante>& Referenzvarianten() {
  namespace fs = std::filesystem;
  static const std::vector<Referenzvariante> varianten = [] {
    std::vector<Referenzvariante> v;
    for (const Dateivariante& d : Dateivarianten())
      v.push_back({d.name, [mache = d.mache](const fs::path& datei, const std::string& b) {
                     WriteFileAtomic(datei, mache(b));
                   }});
    v.push_back({"NUL byte", [](const fs::path& datei, const std::string& b) {
                   std::string s = b;
                   s[s.size() / 2] = '\0';
                   WriteFileAtomic(datei, s);
                 }});
    v.push_back({"missing", [](const fs::path& datei, const std::string&) { fs::remove(datei); }});
    v.push_back({"folder", [](const fs::path& datei, const std::string&) {
                   fs::remove(datei);
                   fs::create_directory(datei);
                 }});
    // Opens, and every read fails with an I/O error (tests run as root, who reads any file).
    v.push_back({"unreadable", [](const fs::path& datei, const std::string&) {
                   fs::remove(datei);
                   fs::create_symlink("/proc/self/mem", datei);
                 }});
    return v;
  }();
  return varianten;
}

// One case of a table over reference files: the file kind and the variant.
struct Referenzfall {
  std::size_t art;
  std::size_t variante;
};

// Every kind of `arten` with every variant.
inline std::vector<Referenzfall> AlleReferenzfaelle(std::size_t arten) {
  std::vector<Referenzfall> faelle;
  for (std::size_t a = 0; a < arten; ++a)
    for (std::size_t v = 0; v < Referenzvarianten().size(); ++v) faelle.push_back({a, v});
  return faelle;
}

// "<file without #>_<variant>", letters and digits only.
inline std::string ReferenzfallName(const char* datei, const Referenzfall& fall) {
  std::string name = std::string(datei + 1) + "_" + Referenzvarianten()[fall.variante].name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace kalmora::testdaten
