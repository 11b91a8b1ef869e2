#pragma once
#include <cstddef>
#include <ctime>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/TextFile.h"
#include "werk/basis/Vorschrift.h"
#include "werk/labnr/LaborNr.h"

namespace kalmora {

// A lab-number file of the plant that the load did not take because it is damaged, by the lab
// number it holds: its number stays taken.
struct NichtGeladeneLaborNr {
  std::filesystem::path datei;
  std::string grund;  // German, what is wrong with it: "sie ist unvollständig: ...", "sie enthält Binärdaten ..."
};

// The lab numbers of the open plant: the records (owned, in index order), the map from lab
// number to file path, and the per-plant index "#daten/#labornummern/#<plant id>.werkLabnrs".
// The plant session holds one and forwards its loading, index, add and delete calls to it.
class CLaborNrBestand {
 public:
  CLaborNrBestand() = default;
  CLaborNrBestand(std::filesystem::path datenOrdner, std::string werkId);
  CLaborNrBestand(CLaborNrBestand&&) = default;
  CLaborNrBestand& operator=(CLaborNrBestand&&) = default;

  // dataFolder/"#daten/#labornummern".
  std::filesystem::path LaborNrOrdner() const;
  // The folder followed by "#" + plant id + ".werkLabnrs".
  std::filesystem::path IndexPfad() const;

  // Loads every lab number the index lists, in index order, each file once (a line names its file
  // regardless of case); without a readable index every "*.labnr" of the folder (extension in any
  // case) that belongs to the plant. Listed files that do not load keep their index line for the
  // next index write; a second line for a file and the line of a file deleted (moved aside as
  // ".DELETED") do not. Always true; writes nothing.
  bool LadeLaborNummern(const VorschriftenListe& werkVorschriften);
  // One lab-number file for this plant; null when it cannot be read or belongs to another plant.
  // On success the map gets LABORNUMMER -> path. The record is not added to the list.
  std::unique_ptr<CLaborNr> LeseLaborNrDatei(const std::filesystem::path& pfad,
                                             const VorschriftenListe& werkVorschriften);

  // "v0", then the bare file name of every record in list order (lines that did not load at
  // their old places).
  std::string ErzeugeIndexText() const;
  // Writes the index (atomic). An index that existed but could not be read is never written:
  // the folder scan keeps finding every lab number.
  kalmora::FileResult SchreibeLaborNrIndex(kalmora::FileWriter* writer = nullptr);
  // The same, only when the index would differ from what was last read or written (the exit step).
  kalmora::FileResult SchreibeLaborNrIndexWennGeaendert();
  // What LadeLaborNummern could not use, in German, one text per file: listed files that did not
  // load, files of the plant cut off, an unreadable index, unsafe index lines whose file no other
  // line names. Their lines and files are kept as they are.
  std::vector<std::string> Lesefehler() const;
  // Enters LABORNUMMER -> path, appends the record and rewrites the index; the record is kept
  // even when the index write fails.
  kalmora::FileResult FuegeLaborNrHinzu(std::unique_ptr<CLaborNr> nr);
  // Publishes `nr` as a new file under a time-stamp name of the lab-number folder (whole, never
  // replacing) and writes the index with that name appended, in one step: a crash in between
  // leaves a complete file the index does not name, which NimmUngelisteteAuf adds back at the
  // next start. On success the record has its path; it is not yet in the list (FuegeLaborNrHinzu
  // puts it there and writes the same index, reporting a failure of the index write). On failure
  // nothing is published and the record keeps its old path.
  // `hook` is the test seam of the steps ("temp", "published", "index"); a stop fails with
  // errorNumber ECANCELED and leaves everything as a crash at that point would.
  kalmora::FileResult VeroeffentlicheNeueLaborNr(CLaborNr& nr, const std::function<std::time_t()>& uhr = {},
                                                 kalmora::FileWriter* writer = nullptr,
                                                 const kalmora::PublishHook& hook = {});
  // After LadeLaborNummern: the "*.labnr" files of the folder that belong to this plant and that no
  // index line names (left by a crash between file and index, or differing only in case from a
  // listed one) are loaded and appended after the listed ones, in name order, and the index is
  // written. Without an index file nothing is done (the load took every file then). Returns the
  // number added; a failed index write goes to *fehler.
  std::size_t NimmUngelisteteAuf(const VorschriftenListe& werkVorschriften, kalmora::FileResult* fehler = nullptr);
  // Moves the file to its path + ".DELETED" (replacing an older one), removes and destroys the
  // record and rewrites the index. When the file exists but cannot be moved nothing is changed
  // and the failure is returned. A record not in the list is left alone.
  kalmora::FileResult LoescheLaborNr(CLaborNr* nr);

  // LABORNUMMER -> what is wrong with the file, to follow "Die Datei ..." (CLaborNr::SchadenAussage),
  // of the plant's lab-number files that were not loaded because they were cut off or name an ID
  // twice: a report that prints such a lab number names the damage.
  const std::map<std::string, std::string>& Beschaedigte() const { return m_beschaedigt; }
  // Of such files of the plant whose lab number is cut off or missing: what a report that misses a
  // lab number says of its file ("ist vielleicht die Datei ...; diese ist unvollständig: ...").
  const std::vector<std::string>& BeschaedigteOhneNummer() const { return m_ohneNummer; }
  // LABORNUMMER -> file, of every file of the plant the load did not take because it is cut off
  // or no text, as far as its LABORNUMMER line is whole: no new lab number takes such a number.
  const std::map<std::string, NichtGeladeneLaborNr>& NichtGeladene() const { return m_nichtGeladen; }

  std::size_t Anzahl() const { return m_laborNummern.size(); }
  CLaborNr* Hole(std::size_t index) const { return m_laborNummern.at(index).get(); }
  const std::vector<std::unique_ptr<CLaborNr>>& LaborNummern() const { return m_laborNummern; }
  // LABORNUMMER -> file path of every loaded or added lab number.
  const std::map<std::string, std::filesystem::path>& LaborNrPfade() const { return Pfade(); }
  const std::string& WerkId() const { return m_werkId; }

 private:
  // The number-to-file table, with the pairs of the last load entered first.
  std::map<std::string, std::filesystem::path>& Pfade() const;
  // `schaden`: why the file did not load (NimmAbgelehnteAuf), "" when that is not known yet.
  void MeldeNichtGeladen(const std::filesystem::path& datei, const std::string& schaden);
  // A file cut off that may be this plant's (its WERK_ID, as far as it is there, is the plant's or
  // missing): the German text naming it, and its lab number goes into m_beschaedigt; else "".
  std::string NimmSchadenAuf(const std::filesystem::path& datei, const CLaborNr& nr, bool gelistet);
  // A file that did not load and read no plant (`nr`): when it is no text and of this plant (its
  // WERK_ID line names it, or, with `gelistet`, the index does and the line is damaged), its lab
  // number goes into m_nichtGeladen and the German text naming it is returned; else "".
  std::string NimmBinaereAuf(const std::filesystem::path& datei, const CLaborNr& nr, bool gelistet);
  // A file LeseParallel gave back as refused: NimmSchadenAuf, else NimmBinaereAuf.
  std::string NimmAbgelehnteAuf(const std::filesystem::path& datei, const CLaborNr& nr, bool gelistet);
  // Reads the files on all cores; slot i holds the record of file i, null where it did not load.
  // *abgelehnt (when given) gets the record of each file that did not load because it is cut off
  // or read no plant (what it read), null for the others. nummern[i] is the LABORNUMMER of the
  // record of slot i, taken by the thread that read it, while its values are at hand.
  std::vector<std::unique_ptr<CLaborNr>> LeseParallel(
      const std::vector<std::filesystem::path>& dateien, const VorschriftenListe& werkVorschriften,
      std::vector<std::string>& nummern, std::vector<std::unique_ptr<CLaborNr>>* abgelehnt = nullptr) const;
  std::map<std::string, std::string> m_beschaedigt;
  std::vector<std::string> m_ohneNummer;
  std::map<std::string, NichtGeladeneLaborNr> m_nichtGeladen;

  std::filesystem::path m_datenOrdner;
  std::string m_werkId;
  std::vector<std::unique_ptr<CLaborNr>> m_laborNummern;
  // A load keeps its number-file pairs as text until the table is first asked for: a path object
  // takes several times the memory of its text, and most runs never ask.
  mutable std::vector<std::pair<std::string, std::string>> m_offenePfade;
  mutable std::map<std::string, std::filesystem::path> m_pfade;
  // An index line whose file did not load, after the record that preceded it in the index (null:
  // before the first one). A refused line (no plain file name) goes once another line names the
  // file it points at.
  struct BehalteneZeile {
    const CLaborNr* anker;
    kalmora::ListLine zeile;
    bool abgewiesen;
  };
  std::vector<BehalteneZeile> m_behalteneZeilen;
  // Whether a refused line has nothing left to keep: another line names its file.
  std::vector<bool> AbgewieseneGenannt() const;
  std::vector<std::string> m_lesefehler;
  // The lab-number files of the folder that no index line named at the last load.
  std::vector<std::filesystem::path> m_ungelistet;
  // The index text as last read (in the form IndexStand gives it) or written; none while there
  // was no index.
  std::optional<std::string> m_indexStand;
  // ErzeugeIndexText with each long kept line as a mark of its own place: what the exit compares,
  // without a copy of such a line.
  std::string IndexStand() const;
  std::string BaueIndexText(bool langeZeilenAlsMarke) const;
  bool m_indexGesperrt = false;  // the index exists but could not be read
};

}  // namespace kalmora
