#include "sortel/Referenzdaten.h"

#include <optional>

#include "common/KeyValueFile.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "werk/basis/Nennkornsiebe.h"

namespace kalmora {

namespace {

// The block files split a line at its first "=" after cutting trailing white space; the key is
// taken as it stands.
bool TeileZeile(std::string_view zeile, std::string& key, std::string& value) {
  const std::string z = TrimRight(zeile);
  const std::size_t gleich = z.find('=');
  if (gleich == std::string::npos) return false;
  key = z.substr(0, gleich);
  value = z.substr(gleich + 1);
  return true;
}

}  // namespace

BasisturmListe LeseBasistuermeText(std::string_view text) {
  BasisturmListe tuerme;
  std::optional<BASISTURM> offen;
  std::string key, value;
  for (const std::string& zeile : SplitLines(text)) {
    if (StartsWith(zeile, ";")) continue;
    if (StartsWith(zeile, "TURM_START")) {
      offen.emplace();
      continue;
    }
    if (StartsWith(zeile, "TURM_STOPP")) {
      if (offen) tuerme.push_back(std::move(*offen));
      offen.reset();
      continue;
    }
    if (!offen || !TeileZeile(zeile, key, value)) continue;
    if (key == "BEZEICHUNG")
      offen->BEZEICHUNG = value;
    else if (key == "SIEBE")
      offen->SIEBE = value;
    else if (key == "BEMERKUNG")
      offen->BEMERKUNG = value;
  }
  return tuerme;
}

bool LadeBasistuerme(const std::filesystem::path& systemDataFolder, BasisturmListe& tuerme) {
  std::string text;
  if (!ReadTextFile(systemDataFolder / kBasistuermeDatei, text)) return false;
  tuerme = LeseBasistuermeText(text);
  return true;
}

void LeseNennkornsiebeBeide(std::string_view text, Nennkornsiebe& siebe) {
  for (const auto& [schluessel, wert] : LeseNennkornsiebPaare(text)) {
    siebe.nachSchluessel[schluessel] = wert;
    siebe.nachWert[wert] = schluessel;
  }
}

bool LadeNennkornsiebeBeide(const std::filesystem::path& systemDataFolder, Nennkornsiebe& siebe) {
  std::string text;
  if (!ReadTextFile(systemDataFolder / kNennkornsiebeDatei, text)) return false;
  LeseNennkornsiebeBeide(text, siebe);
  return true;
}

std::vector<std::string> LeseKategorieTexteText(std::string_view text) {
  std::vector<std::string> texte;
  for (const std::string& zeile : SplitLines(text)) texte.push_back(TrimRight(zeile));
  return texte;
}

bool LadeKategorieTexte(const std::filesystem::path& datei, std::vector<std::string>& texte) {
  std::string text;
  if (!ReadTextFile(datei, text)) return false;
  for (std::string& eintrag : LeseKategorieTexteText(text)) texte.push_back(std::move(eintrag));
  return true;
}

}  // namespace kalmora
