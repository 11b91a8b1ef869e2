#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/KeyValueFile.h"
#include "common/TextFile.h"
#include "werk/basis/Vorschrift.h"

namespace kalmora {

// The regulation block of a material text; the only block a material file holds.
extern const kalmora::BlockKind kMaterialVorschriftBlock;

// What is cut off in a material text ("" when it is whole), as CutBlocks says it.
std::string MaterialSchaden(std::string_view text);

// The requirement block of one regulation inside a material: key -> requirement text.
class CMaterialVorschriftDaten : public kalmora::KeyValueMap {
 public:
  using kalmora::KeyValueMap::KeyValueMap;
  CMaterialVorschriftDaten() = default;
  CMaterialVorschriftDaten(const CMaterialVorschriftDaten&) = default;
  CMaterialVorschriftDaten& operator=(const CMaterialVorschriftDaten&) = default;
  // Declared copies hide the implicit moves: without these every move of a block copies it.
  CMaterialVorschriftDaten(CMaterialVorschriftDaten&&) noexcept = default;
  CMaterialVorschriftDaten& operator=(CMaterialVorschriftDaten&&) noexcept = default;
  // Becomes a copy of any string map.
  CMaterialVorschriftDaten& operator=(const kalmora::KeyValueMap& werte);

  // "KEY=VALUE\n" for every entry with a non-empty value, in map order.
  std::string ErzeugeText() const;
};

// One material of a plant: general keys plus one requirement block per regulation, keyed by the
// regulation id. The same record is the whole ".material" file and the material block inside
// every lab-number file.
class CMaterialDaten {
 public:
  using VorschriftMap = std::map<std::string, CMaterialVorschriftDaten>;

  // Stores the path, then reads the file (the maps are not emptied first: use a fresh record).
  // False when the file cannot be read, or was cut off (a block without its end, a last line
  // without its line break): nothing is parsed then, and *problem (when given) names the file and
  // what is wrong in German.
  bool LeseDatei(const std::filesystem::path& pfad, std::string* problem = nullptr);
  // Parses lines (without line ends) into the maps; malformed lines are skipped.
  void LeseZeilen(const std::vector<std::string>& zeilen);
  void LeseZeilen(const std::vector<std::string_view>& zeilen);

  // The file text: general lines, "\n\n", then per block "VORSCHRIFT_START", its lines,
  // "VORSCHRIFT_STOPP" and an empty line. Empty values are left out.
  std::string ErzeugeText() const;
  // Writes ErzeugeText as the whole file at the record's path (atomic; `writer` is the test seam).
  // Refused for a record read from lines that held two blocks of one regulation: written again, the
  // earlier block would be lost.
  kalmora::FileResult SchreibeDatei(kalmora::FileWriter* writer = nullptr) const;

  // Two blocks of one regulation in the lines read: the later one is filed. The regulation ID and
  // the lines (from 1, of the lines read) of both blocks' "ID" lines.
  struct DoppelteVorschrift {
    std::string id;
    std::size_t ersteZeile = 0;
    std::size_t zweiteZeile = 0;
  };
  // The first regulation that stood twice in the lines read; nullptr when none did.
  const DoppelteVorschrift* Doppelt() const { return m_doppelt.zweiteZeile == 0 ? nullptr : &m_doppelt; }
  // The German text naming that regulation in the file ("" when none stood twice).
  std::string DoppeltMeldung() const;

  // General value, "" when absent.
  std::string HoleWert(const std::string& key) const;
  // Value of `key` in the block of `vorschriftId`, "" when the block or the key is missing.
  std::string HoleVorschriftWert(const std::string& vorschriftId, const std::string& key) const;
  // Appends the id of every block whose "RELEVANT" is exactly "1", in block-map order.
  void HoleRelevanteVorschriften(std::vector<std::string>& ids) const;
  // GESTEINSKOERNUNG_AUSDRUCK, or KL_D + "/" + GR_D when that is empty.
  std::string HoleGesteinskoernungAusdruck() const;
  // The blank-separated token of BASISTURM that follows the first token equal to `name`; the scan
  // stops at the first empty token.
  std::string HoleBasisturmEintrag(const std::string& name) const;

  const std::filesystem::path& HoleDateipfad() const { return m_pfad; }
  void SetzeDateipfad(const std::filesystem::path& pfad) { m_pfad = pfad; }
  kalmora::KeyValueMap& Werte() { return m_werte; }
  const kalmora::KeyValueMap& Werte() const { return m_werte; }
  // Blocks are created on demand through operator[].
  VorschriftMap& Vorschriften() { return m_vorschriften; }
  const VorschriftMap& Vorschriften() const { return m_vorschriften; }

 private:
  template <typename Zeile>
  void LeseZeilenImpl(const std::vector<Zeile>& zeilen);

  std::filesystem::path m_pfad;  // empty for the copy inside a lab-number file
  kalmora::KeyValueMap m_werte;
  VorschriftMap m_vorschriften;
  DoppelteVorschrift m_doppelt;
};

// Parsed material blocks, one per distinct block text, shared read-only by the lab numbers that
// carry it: a plant's thousands of lab numbers hold a handful of materials. The regulation blocks
// beside them are shared the same way. Safe to use from several threads at once.
class CMaterialVorrat {
 public:
  // The material parsed from `zeilen`, the same object for every call with the same `text` (the
  // block's text, from which `zeilen` are taken).
  std::shared_ptr<const CMaterialDaten> Hole(std::string_view text, const std::vector<std::string_view>& zeilen);
  // The stored regulations of a lab-number file's regulation block (LeseGespeicherteVorschriften),
  // the same list for every call with the same text.
  std::shared_ptr<const VorschriftenListe> HoleVorschriften(std::string_view text);
  // The number of distinct material blocks.
  std::size_t Anzahl() const;

 private:
  // A block's text with its hash, reckoned before the lock is taken: the threads of a load meet
  // there for every file, and a block is several KB.
  struct Gehasht {
    std::string_view text;
    std::size_t hash;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    std::size_t operator()(const Gehasht& g) const { return g.hash; }
  };
  struct Gleich {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    bool operator()(const Gehasht& a, std::string_view b) const { return a.text == b; }
    bool operator()(std::string_view a, const Gehasht& b) const { return a == b.text; }
  };
  template <typename T>
  using Bloecke = std::unordered_map<std::string, std::shared_ptr<const T>, Hash, Gleich>;
  template <typename T, typename Parse>
  std::shared_ptr<const T> HoleAus(Bloecke<T>& bloecke, std::string_view text, Parse&& parse);

  mutable std::shared_mutex m_mutex;
  Bloecke<CMaterialDaten> m_bloecke;
  Bloecke<VorschriftenListe> m_vorschriften;
};

}  // namespace kalmora
