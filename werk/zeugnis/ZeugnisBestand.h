#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/TextFile.h"
#include "werk/zeugnis/Zeugnis.h"

namespace kalmora {

// The reports of the open plant: the records (owned, in load order) and the per-plant index, the
// plant file's path with "zeugn" appended: "#zeugnisse", then one bare report file name a line.
class CZeugnisBestand {
 public:
  CZeugnisBestand() = default;
  CZeugnisBestand(std::filesystem::path datenOrdner, std::filesystem::path werkDatei, std::string werkId);
  CZeugnisBestand(CZeugnisBestand&&) = default;
  CZeugnisBestand& operator=(CZeugnisBestand&&) = default;

  // dataFolder/"#daten/#zeugnisse".
  std::filesystem::path ZeugnisOrdner() const;
  std::filesystem::path IndexPfad() const;

  // Loads the reports the index lists, in index order; without an index (or one whose first line
  // is not exactly "#zeugnisse") every "*.zeugn" of the folder that belongs to the plant. Lines
  // whose file cannot be read keep their place for the next index write. Writes nothing.
  void LadeZeugnisse();

  std::string ErzeugeIndexText() const;
  kalmora::FileResult SchreibeZeugnisIndex(kalmora::FileWriter* writer = nullptr) const;

  // Publishes `zeugnis` as a new time-stamp file of the report folder (never replacing one) and
  // sets its path. On failure the record keeps no path.
  kalmora::FileResult LegeZeugnisDateiAn(ZEUGN_ITEM& zeugnis, const std::function<std::time_t()>& uhr = {},
                                         kalmora::FileWriter* writer = nullptr);
  // Appends the record and rewrites the index; the record is kept even when that write fails.
  ZEUGN_ITEM* FuegeZeugnisHinzu(std::unique_ptr<ZEUGN_ITEM> zeugnis, kalmora::FileResult* index = nullptr);
  // Moves the file to its name + ".DELETED" (replacing one), drops the record and rewrites the
  // index. A file that exists but cannot be moved keeps the record; the failure is returned.
  kalmora::FileResult EntferneZeugnis(ZEUGN_ITEM* zeugnis);

  std::size_t Anzahl() const { return m_zeugnisse.size(); }
  ZEUGN_ITEM* Hole(std::size_t index) const { return m_zeugnisse.at(index).get(); }
  const std::vector<std::unique_ptr<ZEUGN_ITEM>>& Zeugnisse() const { return m_zeugnisse; }
  const std::string& WerkId() const { return m_werkId; }

 private:
  std::filesystem::path m_datenOrdner;
  std::filesystem::path m_werkDatei;
  std::string m_werkId;
  std::vector<std::unique_ptr<ZEUGN_ITEM>> m_zeugnisse;
  // Index lines whose file could not be read, each after the record that preceded it (null:
  // before the first).
  std::vector<std::pair<const ZEUGN_ITEM*, std::string>> m_behalteneZeilen;
};

}  // namespace kalmora
