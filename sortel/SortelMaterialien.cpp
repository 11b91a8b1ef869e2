#include "sortel/SortelMaterialien.h"

#include <system_error>
#include <unordered_set>

#include "common/FolderScan.h"
#include "common/NameCheck.h"
#include "common/Separators.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

GeladeneMaterialien LadeSortelMaterialien(const fs::path& datenOrdner, const std::string& werkId) {
  GeladeneMaterialien geladen;
  MaterialListeLesen lesen;
  geladen.zeilen = LadeWerkMaterialien(datenOrdner, werkId, &lesen);
  geladen.unlesbar = std::move(lesen.unlesbar);
  geladen.fehler = std::move(lesen.fehler);
  geladen.hinweise = std::move(lesen.hinweise);
  geladen.listeFehlt = lesen.listeFehlt;
  geladen.listeGesperrt = lesen.listeGesperrt;
  geladen.listeZeilenEntfallen = lesen.zeilenEntfallen;
  const fs::path reihenfolge = ReihenfolgePfad(datenOrdner, werkId);
  std::string text;
  TextReadStatus status = ReadTextFileStatus(reihenfolge, text);
  // Its last name would be a fragment, and the names after it are lost.
  if (status == TextReadStatus::Ok && EndsMidLine(text)) status = TextReadStatus::Cut;
  geladen.reihenfolgeFehlt = status == TextReadStatus::Missing;
  if (status == TextReadStatus::Ok) geladen.reihenfolge = LeseReihenfolge(text);
  if (status != TextReadStatus::Ok && status != TextReadStatus::Missing) {
    geladen.reihenfolgeGesperrt = true;
    geladen.fehler.push_back(ReadProblemText(reihenfolge, status) + " Die Reihenfolge wird nicht verändert.");
  }
  return geladen;
}

std::string MaterialDateiname(const CMaterialDaten& material) {
  return BareFileName(material.HoleDateipfad().string());
}

std::string BaueMaterialListeText(const MaterialZeilen& zeilen, const std::vector<ListLine>& unlesbar) {
  std::string text = "v0\n";
  for (const auto& material : zeilen) text += MaterialDateiname(*material) + "\n";
  for (const ListLine& name : unlesbar) {
    name.AppendTo(text);
    text += '\n';
  }
  return text;
}

std::string BaueReihenfolgeText(const MaterialZeilen& zeilen, const std::vector<std::string>& bisher,
                                const std::vector<ListLine>& unlesbar) {
  std::vector<std::string> namen;
  for (const auto& material : zeilen) namen.push_back(MaterialDateiname(*material));
  std::unordered_set<std::string> behalten;
  for (const ListLine& name : unlesbar)
    if (!name.IsLong()) behalten.insert(FileNameKey(name.Text()));
  const auto stelle = [&namen](const std::string& name) {
    for (std::size_t k = 0; k < namen.size(); ++k)
      if (FileNameKey(namen[k]) == FileNameKey(name)) return static_cast<std::ptrdiff_t>(k);
    return std::ptrdiff_t{-1};
  };
  for (std::size_t i = 0; i < bisher.size(); ++i) {
    if (behalten.count(FileNameKey(bisher[i])) == 0 || stelle(bisher[i]) >= 0) continue;
    std::ptrdiff_t nach = -1;
    for (std::size_t j = i; j-- > 0 && nach < 0;) nach = stelle(bisher[j]);
    namen.insert(namen.begin() + (nach + 1), bisher[i]);
  }
  std::string text;
  for (const std::string& name : namen) {
    if (!text.empty()) text += kSepBF;
    text += name;
  }
  return text + "\n";
}

FileResult SchreibeMaterialListe(const fs::path& datenOrdner, const std::string& werkId, const MaterialZeilen& zeilen,
                                 const std::vector<ListLine>& unlesbar, FileWriter* writer) {
  return WriteTextFile(MaterialListePfad(datenOrdner, werkId), BaueMaterialListeText(zeilen, unlesbar), writer);
}

FileResult SchreibeReihenfolge(const fs::path& datenOrdner, const std::string& werkId, const MaterialZeilen& zeilen,
                               FileWriter* writer, const std::vector<std::string>& bisher,
                               const std::vector<ListLine>& unlesbar) {
  return WriteTextFile(ReihenfolgePfad(datenOrdner, werkId), BaueReihenfolgeText(zeilen, bisher, unlesbar), writer);
}

FileResult LegeMaterialAn(const fs::path& datenOrdner, CMaterialDaten& material, const Uhr& uhr, FileWriter* writer) {
  fs::path pfad;
  const std::string text = material.ErzeugeText();
  const FileResult ergebnis = LegeNeueDateiAn(
      MaterialOrdner(datenOrdner), "material", [&text](const fs::path&) { return text; }, pfad, uhr, writer);
  if (ergebnis) material.SetzeDateipfad(pfad);
  return ergebnis;
}

FileResult LoescheMaterialDatei(const CMaterialDaten& material) {
  fs::path ziel = material.HoleDateipfad();
  ziel += "~";
  return RenameFile(material.HoleDateipfad(), ziel);
}

std::string LoeschFrage(const CMaterialDaten& material) {
  return "Wollen Sie das Material\n\n   \"" +
         ShownName(material.HoleWert("KL_D") + " " + material.HoleWert("GR_D") + " " +
                   material.HoleWert("BEZEICHNUNG")) +
         "\"\n\nlöschen ?";
}

fs::path ZwischenablagePfad(const fs::path& ordner) { return ordner / kZwischenablageDatei; }

FileResult KopiereInZwischenablage(const CMaterialDaten& material, const fs::path& zwischenablage, FileWriter* writer) {
  std::error_code ec;
  fs::create_directories(zwischenablage.parent_path(), ec);
  CMaterialDaten kopie(material);
  kopie.SetzeDateipfad(zwischenablage);
  return kopie.SchreibeDatei(writer);
}

Einfuegen LeseAusZwischenablage(const fs::path& zwischenablage, const std::string& werkId, CMaterialDaten& material) {
  std::error_code ec;
  if (!fs::exists(zwischenablage, ec)) return Einfuegen::KeinMaterial;
  CMaterialDaten gelesen;
  if (!gelesen.LeseDatei(zwischenablage)) return Einfuegen::Lesefehler;
  if (gelesen.HoleWert("WERK_ID") == werkId) return Einfuegen::GleichesWerk;
  gelesen.Werte()["WERK_ID"] = werkId;
  gelesen.Werte().erase("WERKTYP_KORNZUSAMMENSETZUNG");
  gelesen.SetzeDateipfad({});
  material = std::move(gelesen);
  return Einfuegen::Ok;
}

std::string EinfuegenMeldung(Einfuegen ergebnis) {
  switch (ergebnis) {
    case Einfuegen::KeinMaterial:
      return "Es befindet sich kein Material in der Zwischenablage!";
    case Einfuegen::Lesefehler:
      return "Fehler beim Einlesen der Materialdaten!";
    case Einfuegen::GleichesWerk:
      return "Die Materialdefinition kommt aus diesem Werk!";
    case Einfuegen::Ok:
      break;
  }
  return {};
}

fs::path SortelLockPfad(const fs::path& datenOrdner, std::string_view werkId) {
  return datenOrdner / "#lock" / (std::string(werkId) + ".sortel.lck");
}

}  // namespace kalmora
