#include "sortel/Spaltenbreiten.h"

#include <algorithm>
#include <system_error>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

fs::path SpaltenbreitenPfad(const fs::path& datenOrdner) { return datenOrdner / "#daten" / kSpaltenbreitenDatei; }

std::string BaueSpaltenbreitenText(const std::vector<int>& breiten) {
  std::string text;
  const int n = static_cast<int>(breiten.size());
  const auto fuege = [&](int spalte) { text += FormatInt(breiten[static_cast<std::size_t>(spalte)]) + ";"; };
  if (n > 0) fuege(0);
  for (int i = 2; i < n; ++i) fuege(i);
  if (n > 1) fuege(1);
  return text + ";";
}

void WendeSpaltenbreitenAn(std::string_view text, std::vector<int>& breiten, int minimum) {
  const int n = static_cast<int>(breiten.size());
  for (int i = 0; i < n; ++i) {
    const int feld = i == 0 ? 0 : (i == 1 ? n - 1 : i - 1);
    const std::string wert = GetField(text, ';', feld);
    if (wert.empty()) continue;
    breiten[static_cast<std::size_t>(i)] = std::max(ParseInt(wert), minimum);
  }
}

void SetzeBreiteNichtRelevanter(std::vector<int>& breiten, const std::vector<bool>& relevant, bool schmal) {
  for (std::size_t spalte = 3; spalte + 1 < breiten.size(); ++spalte) {
    const std::size_t index = spalte - 3;
    if (index < relevant.size() && relevant[index]) continue;
    breiten[spalte] = schmal ? 13 : 115;
  }
}

std::string MaterialSchluessel(std::string_view materialPfad) {
  std::string name = BareFileName(materialPfad);
  ReplaceAll(name, ".material", "");
  return name;
}

void LeseSpaltenbreitenText(std::string_view text, Spaltenbreitenspeicher& speicher) {
  for (const std::string_view roh : SplitLineViews(text)) {
    const std::string_view zeile = TrimRightView(roh);
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string::npos || gleich == 0) continue;
    speicher[std::string(zeile.substr(0, gleich))] = GetField(zeile, '=', 1);
  }
}

std::string BaueSpaltenbreitenDatei(const Spaltenbreitenspeicher& speicher) {
  std::string text;
  for (const auto& [schluessel, wert] : speicher) text += schluessel + "=" + wert + "\n";
  return text;
}

bool LeseSpaltenbreiten(const fs::path& datenOrdner, Spaltenbreitenspeicher& speicher) {
  const fs::path pfad = SpaltenbreitenPfad(datenOrdner);
  std::error_code ec;
  if (!fs::exists(pfad, ec)) return true;
  std::string text;
  if (!ReadTextFile(pfad, text)) return false;
  LeseSpaltenbreitenText(text, speicher);
  return true;
}

FileResult SchreibeSpaltenbreiten(const fs::path& datenOrdner, const Spaltenbreitenspeicher& speicher,
                                  FileWriter* writer) {
  return WriteTextFile(SpaltenbreitenPfad(datenOrdner), BaueSpaltenbreitenDatei(speicher), writer);
}

}  // namespace kalmora
