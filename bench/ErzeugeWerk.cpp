// Writes a large plant for the benchmarks: `anzahl` lab numbers of about 12 KB each (three
// materials with two or three regulations, nine test results, geometric and physical status) and
// the plant's index, into an existing data folder whose regulations lie in `systemdaten`.
//
//   bench_ErzeugeWerk <data folder> <#systemdaten folder> <plant id> [number of lab numbers]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/TextFile.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Vorschrift.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrBestand.h"

using namespace kalmora;

namespace fs = std::filesystem;

namespace {

const std::string kBF(kalmora::kSepBF);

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

std::string Kategorie(const std::string& name, int grenze) {
  const std::string n = std::to_string(grenze);
  return "gg|0|" + name + "<t>" + n + "<n>|LE_" + n + "|[" + name + "<t>" + std::to_string(grenze / 2) + "<n>@LE_" +
         std::to_string(grenze / 2) + "][" + name + "<t>" + n + "<n>@LE_" + n + "][" + name + "<t>" +
         std::to_string(grenze * 2) + "<n>@LE_" + std::to_string(grenze * 2) + "]|[@@@" + name + "<t>" + n + "<n>@LE_" +
         n + "]";
}

// A material with one requirement block per regulation, as the material program writes them.
CMaterialDaten Material(const std::string& werkId, const std::vector<std::string>& ids, const std::string& bezeichnung,
                        int d, int gd) {
  std::string text = "WERK_ID=" + werkId + "\nBEZEICHNUNG=" + bezeichnung + "\nKL_D=" + std::to_string(d) +
                     "\nGR_D=" + std::to_string(gd) + "\nGESTEINSKOERNUNG_AUSDRUCK=" + bezeichnung +
                     "\nKL_D_DURCH_2=" + std::to_string(d / 2) + "\nGR_D_MAL_14=" + std::to_string(gd * 14 / 10) +
                     "\nGR_D_MAL_2=" + std::to_string(gd * 2) +
                     "\nSIEBTURM=0.063 0.5 2 4 5.6 8 11.2 16 22.4 31.5 45 63"
                     "\nBASISTURM=0.063 0.125 0.25 0.5 1 2 4 5.6 8 11.2 16 22.4 31.5 45 63 90\n";
  for (const std::string& id : ids) {
    text += "VORSCHRIFT_START\nID=" + id + "\nRELEVANT=1\n";
    text +=
        "GEOSEITE_IDS=UNTER_UEBERSCHRIFT UNTER_D UEBER_UEBERSCHRIFT UEBER_D UEBER_2D KORNFORM_UEBERSCHRIFT "
        "KORNFORM_KORNFORM BRUCHFLAECHIGKEIT\n";
    text += "ERGAENZENDE_BEZ=für Verkehrsflächen\n";
    text += "UNTERK_KL_D=0-10\nUEBERK_GR_D=90-99\nUEBERK_GR_D_MAL_14=98-100\nUEBERK_GR_D_MAL_2=100\n";
    text += "UNTERUEBER_KAT=G<t>C<n>90/10|90/10\n";
    text += "ZWSIEB_A0=1|4||15|SP|35|1|1\nZWSIEB_A1=1|11.2||40|SP|70|1|1\n";
    text += "MAX_FEINANTEILE=" + Kategorie("f", 4) + "\n";
    text += "KORNFORM_KAT=" + Kategorie("SI", 20) + "\n";
    text +=
        "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>100/0<n>|GE_100 - LE_0|[C<t>100/0<n>@GE_100@-@LE_0]"
        "[C<t>95/1<n>@GE_95@-@LE_1]|[@@@C<t>100/0<n>@GE_100 - LE_0]\n";
    text += "LA_SPLITT=" + Kategorie("LA", 20) + "\n";
    text += "POLIEREN=gg|0|PSV<t>51<n>|GE_51|[PSV<t>56<n>@GE_56][PSV<t>51<n>@GE_51]|[@@@PSV<t>51<n>@GE_51]\n";
    text += "FROST=" + Kategorie("F", 2) + "\n";
    text += "MAGNESIUMSULFAT=" + Kategorie("MS", 18) + "\n";
    text += "WASSERAUFNAHME_VERWITTERUNG=gg|1|WA<t>cm<n>0,5|0-0.5||[@@@WA<t>cm<n>0,5@0-0.5]\n";
    text += "ROHDICHTE_STANDARD=||NURERMITTELN|NURERMITTELN|\n";
    text += "SCHUETTDICHTE=||NURERMITTELN|NURERMITTELN|\n";
    text += "METHYLEN_BLAU=gg|1|MB 1,5 g/kg|LE_1.5||[@@@MB 1,5 g/kg@LE_1.5]\n";
    text += "WASSERLOESLICHES_CHLORID=gg|1|Cl <= 0,04 M.-%|LE_0.04||[@@@Cl@LE_0.04]\n";
    text += "VORSCHRIFT_STOPP\n";
  }
  CMaterialDaten m;
  m.LeseZeilen(kalmora::SplitLines(text));
  return m;
}

// The result string of a test dialog with its per-regulation texts.
void Ergebnis(CLaborNr& nr, const std::string& code, const std::string& ist, const std::vector<std::string>& ids,
              std::mt19937& zufall) {
  const std::string vorlage = "[1][Edelsplitt 8/11{{ERGAENZENDE_BEZ}}|12.03.2024|8/11|" + ist + " " + ist + " " + ist +
                              "][" + ist + "][Probe gewaschen|Prüfer: K. Weißhaupt][{{SOLL}}|{{IST}}|{{ERFUELLT}}][]";
  nr.SetzeWert("PC_" + code, vorlage);
  for (const std::string& id : ids) {
    std::string text = vorlage;
    text.replace(text.find("{{ERGAENZENDE_BEZ}}"), 19, " für Verkehrsflächen");
    text.replace(text.find("{{SOLL}}|{{IST}}|{{ERFUELLT}}"), 29, "LA<t>20<n>|LA<t>20<n>|ja");
    nr.SetzeWert(id + "#PC_" + code, text);
  }
  nr.SetzeRotGruenStatus("PC_" + code, std::to_string(zufall() % 3));
  nr.SetzeWert("PC_" + code + "_BERECHNUNG", "5000.0@3987.2@20.3@|5000.4@3990.1@20.2@|" + ist + "@");
}

std::string Zahl(std::mt19937& zufall, double von, double bis, int stellen) {
  std::uniform_real_distribution<double> verteilung(von, bis);
  return kalmora::FormatFixed(verteilung(zufall), stellen);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "Aufruf: bench_ErzeugeWerk <Datenordner> <#systemdaten> <Werk-ID> [Anzahl]" << std::endl;
    return 2;
  }
  const fs::path daten = argv[1];
  const fs::path systemDaten = argv[2];
  const std::string werkId = argv[3];
  const int anzahl = argc > 4 ? std::max(1, kalmora::ParseInt(argv[4])) : 20000;
  const fs::path ordner = daten / "#daten" / "#labornummern";
  fs::create_directories(ordner);

  // Three materials, each with its regulations.
  struct Sorte {
    std::vector<std::string> ids;
    CMaterialDaten material;
  };
  std::vector<Sorte> sorten = {
      {{"001", "005"}, Material(werkId, {"001", "005"}, "Edelsplitt 8/11", 8, 11)},
      {{"002", "004", "005"}, Material(werkId, {"002", "004", "005"}, "Schottertragschicht 0/32", 0, 32)},
      {{"001", "003", "005"}, Material(werkId, {"001", "003", "005"}, "Splitt 11/16", 11, 16)},
  };
  const char* codes[] = {"LA_SPLITT",
                         "FROST",
                         "POLIEREN",
                         "MAGNESIUMSULFAT",
                         "ROHDICHTE_STANDARD",
                         "SCHUETTDICHTE",
                         "METHYLEN_BLAU",
                         "WASSERLOESLICHES_CHLORID",
                         "WASSERAUFNAHME_VERWITTERUNG"};

  std::cout << "Erzeuge " << anzahl << " Labornummern in " << daten.string() << " ..." << std::endl;
  std::mt19937 zufall(4711);
  OhneSyncSchreiber schreiber;
  long long bytesGesamt = 0;
  std::string index = "v0\n";
  for (int i = 0; i < anzahl; ++i) {
    const Sorte& sorte = sorten[static_cast<std::size_t>(i) % sorten.size()];
    auto nr = std::make_unique<CLaborNr>();
    nr->SetzeWert("LABORNUMMER", "HO-" + std::to_string(20 + i / 4000) + "-" + std::to_string(i % 4000 + 1));
    nr->SetzeWert("WERK_ID", werkId);
    nr->SetzeMaterialbezeichnung(sorte.material.HoleWert("BEZEICHNUNG") + " gewaschen");
    nr->SetzeWert("PROBENAHME_DATUM", "2024" + std::to_string(10 + i % 3) + std::to_string(10 + i % 18));
    nr->SetzeWert("PROBENAHME_JAHR", "24");
    nr->SetzeWert("PROBENAHME_STELLE", "Halde " + std::to_string(i % 7 + 1) + ", Brecheranlage Süd");
    nr->SetzeWert("DEKLARATION", "Werkseigene Produktionskontrolle");
    nr->SetzeWert("BOOL_EINGABE_KOMPLETT", i % 5 == 0 ? "0" : "1");
    nr->SetzeWert("GEO_BEMERKUNG", "Kornform unauffällig{{CR}}Probe erdfeucht angeliefert");
    nr->SetzeWert("KORNSUMMENLINIE", "SIEBE" + kBF + "0.063;0.5;2;4;5.6;8;11.2;16;22.4|DURCHGAENGE" + kBF +
                                         "0.6;1.2;2.0;" + Zahl(zufall, 3, 9, 1) + ";" + Zahl(zufall, 10, 25, 1) + ";" +
                                         Zahl(zufall, 30, 60, 1) + ";92.4;99.6;100.0|AUSWAAGEN" + kBF +
                                         Zahl(zufall, 2000, 3000, 1) + "|");
    nr->SetzeWert("KORNSUMMENLINIE_HATDATEN", "[1]");
    nr->SetzeRotGruenStatus("KORNSUMMENLINIE", "1");
    for (const std::string& id : sorte.ids) {
      nr->SetzeWert(id + "#UEBERK_GR_D", "11.2@90-99@" + Zahl(zufall, 90, 99, 1) + "@1");
      nr->SetzeWert(id + "#UNTERK_KL_D", "8@0-10@" + Zahl(zufall, 1, 9, 1) + "@1");
      nr->SetzeWert(id + "#ZWSIEB_A0", "4@15 - 35@" + Zahl(zufall, 15, 35, 1) + "@1");
      nr->SetzeWert(id + "#MAX_FEINANTEILE", "0.063@f<t>4<n>|LE_4@0.6@1@f<t>2<n>|LE_2");
    }
    for (const char* code : codes) Ergebnis(*nr, code, Zahl(zufall, 0.1, 30, 1), sorte.ids, zufall);
    std::string meldung;
    nr->SetzeMaterial(std::make_unique<CMaterialDaten>(sorte.material), systemDaten, &meldung);
    if (!meldung.empty()) {
      std::cerr << meldung << std::endl;
      return 1;
    }
    // The status texts the hub stores when it closes.
    std::string geo;
    for (int k = 0; k < 4; ++k) geo += "0129"[zufall() % 4];
    nr->SetzeWert("STATUS_GEO_V2", geo);
    nr->SetzeWert("STATUS_PCFS_V2", nr->ErzeugeStatusTextAlle());
    std::string nummer = std::to_string(i);
    nummer.insert(0, 10 - std::min<std::size_t>(10, nummer.size()), '0');
    const std::string name = "#24" + nummer + ".labnr";  // a time-stamp name per lab number
    const std::string bytes = kalmora::TextToFileBytes(nr->ErzeugeText());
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
