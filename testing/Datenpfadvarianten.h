#pragma once
// Test support: "datenpfad.txt" in the forms it may be found in beside the programs, and what
// every program must make of each at its start.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "common/AppFolders.h"
#include "common/TextFile.h"
#include "testing/Dateivarianten.h"

namespace kalmora::testdaten {

struct Datenpfadvariante {
  const char* name;
  // The file's bytes made from its proper bytes; nullptr: there is no file.
  std::string (*mache)(const std::string& bytes);
  // The file is there but reading it fails (through the reader seam: tests run as root).
  bool unlesbar = false;
  // The program works on the data folder the file names.
  bool startet = false;
  // What the message says is wrong, when the program does not start.
  const char* grund = "";
};

// The proper file: the data folder and the hidden-mode code, CR LF.
inline std::string DatenpfadBytes(const std::filesystem::path& daten) {
  return TextToFileBytes(daten.string() + "\n" + HiddenModeCode() + "\n");
}

inline const std::vector<Datenpfadvariante>& Datenpfadvarianten() {
  static const std::vector<Datenpfadvariante> varianten = {
      {"missing", nullptr, false, false, "kalmora_daten"},
      {"unreadable", [](const std::string& b) { return b; }, true, false, "kann nicht gelesen werden"},
      {"NUL in the path line",
       [](const std::string& b) {
         std::string s = b;
         s[s.find('\r') / 2] = '\0';
         return s;
       },
       false, false, "Binärdaten"},
      {"binary garbage", Binaermuell, false, false, "Binärdaten"},
      {"empty", [](const std::string&) { return std::string(); }, false, false, "ist leer"},
      {"missing first line", OhneErsteZeile, false, false, "existiert nicht"},
      {"truncated mid-line", MittenInDerZeileAbgeschnitten, false, false, "existiert nicht"},
      {"lone-CR line ends", [](const std::string& b) { return MitZeilenende(b, "\r"); }, false, true},
      {"LF only", [](const std::string& b) { return MitZeilenende(b, "\n"); }, false, true},
      {"byte-order mark", [](const std::string& b) { return "\xEF\xBB\xBF" + b; }, false, true},
      // A folder name no file system takes: refused, and named in a message of ordinary length.
      {"50 MB path", [](const std::string&) { return "/" + std::string(50 << 20, 'a') + "\r\n"; }, false, false,
       "länger, als ein Pfad sein kann"},
  };
  return varianten;
}

// A test name made of a case name: letters and digits kept, "_" for the rest.
inline std::string TestName(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The name of a test over Datenpfadvarianten().
inline std::string DatenpfadFallName(const ::testing::TestParamInfo<std::size_t>& info) {
  return TestName(Datenpfadvarianten()[info.param].name);
}

// Lays the variant's file into `install`; returns its bytes (empty for "missing").
inline std::string LegeDatenpfadAn(const Datenpfadvariante& v, const std::filesystem::path& install,
                                   const std::filesystem::path& daten) {
  const std::filesystem::path datei = install / "datenpfad.txt";
  std::filesystem::remove(datei);
  if (v.mache == nullptr) return {};
  const std::string bytes = v.mache(DatenpfadBytes(daten));
  EXPECT_TRUE(WriteFileAtomic(datei, bytes));
  return bytes;
}

// A reader for the seam that finds the file but cannot read it.
inline TextReadStatus UnlesbarerLeser(const std::filesystem::path&, std::string& text) {
  text.clear();
  return TextReadStatus::Unreadable;
}

// What one program's start made of the variant: it worked on `daten`, or it said what is wrong
// with "datenpfad.txt" and ended; the file is never changed (a missing one is created with the
// default folder).
inline void PruefeDatenpfadStart(const Datenpfadvariante& v, const std::filesystem::path& install,
                                 const std::filesystem::path& daten, const std::string& vorher, bool gestartet,
                                 const std::filesystem::path& datenOrdner, const std::vector<std::string>& meldungen) {
  std::string nachher;
  ReadFileBytes(install / "datenpfad.txt", nachher);
  if (v.mache == nullptr)
    EXPECT_EQ(nachher, TextToFileBytes((install / "kalmora_daten").string() + "\n"));
  else
    EXPECT_EQ(nachher, vorher) << "datenpfad.txt was changed";

  for (const std::string& m : meldungen) {
    EXPECT_EQ(m.find("#lock"), std::string::npos) << m.substr(0, 1000);
    // Whatever the file holds, a message shows no more of it than a name's worth.
    EXPECT_LT(m.size(), 1000u) << m.substr(0, 1000);
  }
  if (v.startet) {
    EXPECT_TRUE(gestartet);
    EXPECT_EQ(datenOrdner, daten);
    for (const std::string& m : meldungen) EXPECT_EQ(m.find("datenpfad.txt"), std::string::npos) << m.substr(0, 1000);
    return;
  }
  EXPECT_FALSE(gestartet);
  ASSERT_EQ(meldungen.size(), 1u);
  const std::string& m = meldungen.front();
  EXPECT_NE(m.find((install / "datenpfad.txt").string()), std::string::npos) << m.substr(0, 1000);
  EXPECT_NE(m.find(v.grund), std::string::npos) << m.substr(0, 1000);
  EXPECT_NE(m.find("Das Programm wird beendet."), std::string::npos) << m.substr(0, 1000);
}

}  // namespace kalmora::testdaten
