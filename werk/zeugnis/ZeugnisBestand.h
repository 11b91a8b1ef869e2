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

// An index line whose report did not load, and why.
struct NichtGeladenerBericht {
  std::string name;  // the bare file name as the index gives it, trimmed
  ZeugnisLesen grund = ZeugnisLesen::NichtLesbar;
  std::string doppelt;  // IdDoppelt: which lines, in German
};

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

  // Loads the reports the index lists, in index order, each file once (each line trimmed: Windows
  // ignores a trailing blank in a file name, and the case of a name); without an index (or one
  // whose first line is not exactly "#zeugnisse") every "*.zeugn" of the folder that belongs to
  // the plant. Lines whose report did not load (unreadable, damaged, another plant's) keep their
  // place for the next index write and are named by NichtGeladene(); a second line for a file and
  // the line of a report deleted (moved aside as ".DELETED") go at that write. Writes nothing.
  void LadeZeugnisse();
  // After LadeZeugnisse from an index: the "*.zeugn" files of the folder that belong to this plant
  // and that no index line names (left by a run killed between the report file and the index, or
  // differing only in case from a listed one) are appended in name order, and the index is written. Without a plant id
  // nothing is added. Returns the number added; a failed index write goes to *fehler.
  std::size_t NimmUngelisteteAuf(kalmora::FileResult* fehler = nullptr);
  // The index lines of the last load whose report did not load.
  const std::vector<NichtGeladenerBericht>& NichtGeladene() const { return m_nichtGeladen; }
  // The German message naming those reports, why the index could not be read, and the index lines
  // refused as file names ("/", "\", "..", control characters, too long: kept in the index, never
  // opened) whose file no other line names; empty when every listed report loaded.
  std::string NichtGeladenMeldung() const;

  std::string ErzeugeIndexText() const;
  kalmora::FileResult SchreibeZeugnisIndex(kalmora::FileWriter* writer = nullptr) const;

  // Publishes `zeugnis` as a new time-stamp file of the report folder (never replacing one) and
  // sets its path. On failure the record keeps no path.
  // `hook` is the test seam of the publishing steps (see PublishNewFile).
  kalmora::FileResult LegeZeugnisDateiAn(ZEUGN_ITEM& zeugnis, const std::function<std::time_t()>& uhr = {},
                                         kalmora::FileWriter* writer = nullptr, const kalmora::PublishHook& hook = {});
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
  bool m_ausIndex = false;  // the last load followed a valid index
  // The index exists but could not be read: it is never written, and why is told once.
  bool m_indexGesperrt = false;
  std::string m_indexProblem;
  std::vector<NichtGeladenerBericht> m_nichtGeladen;
  // Report files of the folder, named by no index line, that were cut off: German, one per file.
  std::vector<std::string> m_abgeschnitten;
  // Reads a report file no index line names; a cut one goes to m_abgeschnitten.
  std::unique_ptr<ZEUGN_ITEM> LeseUngelistet(const std::filesystem::path& datei);
  // An index line whose report did not load, after the record that preceded it (null: before the
  // first). A refused line (no plain file name) goes once another line names the file it points at.
  struct BehalteneZeile {
    const ZEUGN_ITEM* anker;
    kalmora::ListLine zeile;
    bool abgewiesen;
  };
  std::vector<BehalteneZeile> m_behalteneZeilen;
  // Whether a refused line has nothing left to keep: another line names its file.
  std::vector<bool> AbgewieseneGenannt() const;
  // The report files of the folder that no index line named at the last load.
  std::vector<std::filesystem::path> m_ungelistet;
};

}  // namespace kalmora
