// Writes the second plant shape of the benchmarks: `anzahl` lab numbers cloned in turn from the lab
// numbers of the demo plant, each padded with extra result keys (a result string, its text for
// each of the lab number's regulations and its status) to about 12 KB, and the plant's index, into
// an existing data folder. Many short lines per kilobyte, where bench_ErzeugeWerk has fewer, longer ones.
//
//   bench_ErzeugeDemoWerk <demo lab-number folder> <data folder> <plant id> [number of lab numbers]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/Numbers.h"
#include "common/TextFile.h"
#include "werk/basis/Vorschrift.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrBestand.h"

using namespace kalmora;

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kZielBytes = 12 * 1024;  // of the file, CR LF included

// The generator writes thousands of throw-away files: no sync per file.
class OhneSyncSchreiber final : public kalmora::FileWriter {
 public:
  bool Open(const fs::path& path) override {
    datei_ = std::fopen(path.c_str(), "wb");
    return datei_ != nullptr;
  }
  bool Write(std::string_view bytes) override {
    return std::fwrite(bytes.data(), 1, bytes.size(), datei_) == bytes.size();
  }
  bool Finish() override {
    const bool ok = std::fclose(datei_) == 0;
    datei_ = nullptr;
    return ok;
  }
  void Abort() override {
    if (datei_) std::fclose(datei_);
    datei_ = nullptr;
  }

 private:
  std::FILE* datei_ = nullptr;
};

// One extra result as the hub stores it: the value, the text per regulation, the status.
void Zusatz(CLaborNr& nr, int k) {
  std::string code = std::to_string(k);
  code.insert(0, 3 - std::min<std::size_t>(3, code.size()), '0');
  const std::string key = "PC_ZUSATZ_" + code;
  const std::string ist = kalmora::FormatFixed(0.1 * (k % 300), 1);
  nr.SetzeWert(key, "[1][Baustoffgemisch 0/32{{ERGAENZENDE_BEZ}}|26.04.2024|8/16|" + ist + "][" + ist +
                        "][][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]");
  for (const VORSCHRIFT& v : *nr.HoleVorschriften())
    nr.SetzeWert(v.ID + "#" + key,
                 "[1][Baustoffgemisch 0/32 |26.04.2024|8/16|" + ist + "][" + ist + "][][F<t>4<n>|" + ist + "|ja][]");
  nr.SetzeRotGruenStatus(key, "1");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "Aufruf: bench_ErzeugeDemoWerk <Demo-Labornummernordner> <Datenordner> <Werk-ID> [Anzahl]"
              << std::endl;
    return 2;
  }
  const fs::path demo = argv[1];
  const fs::path daten = argv[2];
  const std::string werkId = argv[3];
  const int anzahl = argc > 4 ? std::max(1, kalmora::ParseInt(argv[4])) : 20000;
  const fs::path ordner = daten / "#daten" / "#labornummern";
  fs::create_directories(ordner);

  // The demo's lab numbers in the order of its index.
  std::vector<fs::path> vorlagen;
  std::string demoIndex;
  if (!kalmora::ReadTextFile(demo / ("#" + werkId + ".werkLabnrs"), demoIndex)) {
    std::cerr << "Der Index der Demo fehlt in " << demo.string() << std::endl;
    return 1;
  }
  for (const std::string& name : kalmora::IndexEntries(demoIndex)) vorlagen.push_back(demo / name);
  if (vorlagen.empty()) return 1;

  std::cout << "Erzeuge " << anzahl << " Labornummern aus " << vorlagen.size() << " der Demo in " << daten.string()
            << " ..." << std::endl;
  OhneSyncSchreiber schreiber;
  long long bytesGesamt = 0;
  std::string index = "v0\n";
  for (int i = 0; i < anzahl; ++i) {
    CLaborNr nr;
    const fs::path& vorlage = vorlagen[static_cast<std::size_t>(i) % vorlagen.size()];
    if (!nr.LeseDatei(vorlage, werkId, {})) {
      std::cerr << "Die Demo-Labornummer " << vorlage.string() << " lässt sich nicht laden." << std::endl;
      return 1;
    }
    nr.SetzeWert("LABORNUMMER", "HO-" + std::to_string(20 + i / 4000) + "-" + std::to_string(i % 4000 + 1));
    // Every extra result adds the same bytes: the first one tells how many the file needs.
    const std::size_t ohne = kalmora::TextToFileBytes(nr.ErzeugeText()).size();
    Zusatz(nr, 0);
    const std::size_t jeErgebnis = kalmora::TextToFileBytes(nr.ErzeugeText()).size() - ohne;
    for (int k = 1; ohne + (static_cast<std::size_t>(k) + 1) * jeErgebnis <= kZielBytes; ++k) Zusatz(nr, k);
    const std::string text = nr.ErzeugeText();
    std::string nummer = std::to_string(i);
    nummer.insert(0, 10 - std::min<std::size_t>(10, nummer.size()), '0');
    const std::string name = "#24" + nummer + ".labnr";  // a time-stamp name per lab number
    const std::string bytes = kalmora::TextToFileBytes(text);
    bytesGesamt += static_cast<long long>(bytes.size());
    if (const kalmora::FileResult r = kalmora::WriteFileAtomic(ordner / name, bytes, &schreiber); !r) {
      std::cerr << r.error << std::endl;
      return 1;
    }
    index += name + "\n";
  }
  if (const kalmora::FileResult r = kalmora::WriteTextFile(CLaborNrBestand(daten, werkId).IndexPfad(), index); !r) {
    std::cerr << r.error << std::endl;
    return 1;
  }
  std::cout << "Dateien: " << anzahl << ", zusammen " << bytesGesamt << " Bytes (im Mittel " << bytesGesamt / anzahl
            << " Bytes)" << std::endl;
  return 0;
}
