#pragma once
#include <filesystem>
#include <string>
#include <utility>

#include "common/KeyValueFile.h"
#include "common/TextFile.h"

namespace kalmora {

// The plant record: every line of one plant file, its id, path and modification time.
class CWerkDaten {
 public:
  // Reads the plant file into the record (the map is not emptied first). False when the file
  // cannot be read as text (`status` tells why); the path is stored either way. A file whose last
  // line has no line break is read, and `status` says Cut: it is not to be written back, its last
  // value may be a fragment and the lines after it are lost.
  bool LeseDatei(const std::filesystem::path& path, kalmora::TextReadStatus* status = nullptr);
  // Rewrites the whole file at the stored path (entries with an empty value are left out);
  // `writer` is the seam for tests.
  kalmora::FileResult SchreibeDatei(kalmora::FileWriter* writer = nullptr) const;
  // The file text as SchreibeDatei writes it.
  std::string ErzeugeText() const;

  void SetzeWert(const std::string& key, const std::string& value);
  // A missing key is entered with an empty value.
  std::string HoleWert(const std::string& key);

  const std::string& WerkId() const { return m_strWerkId; }
  // The lines (from 1) of the first two "ID" lines of the file read; {0, 0} when it had one or
  // none. The later one gives the plant ID; written back, the file would lose the earlier one.
  std::pair<std::size_t, std::size_t> DoppelteId() const { return m_doppelteId; }
  // German: the file names the plant ID twice, and on which lines; "" when it does not.
  std::string DoppelteIdMeldung() const;
  const std::filesystem::path& Pfad() const { return m_pfad; }
  long long ModZeit() const { return m_modZeit; }
  kalmora::KeyValueMap& Werte() { return m_werte; }
  const kalmora::KeyValueMap& Werte() const { return m_werte; }

 private:
  std::string m_strWerkId;
  long long m_modZeit = 0;
  std::filesystem::path m_pfad;
  kalmora::KeyValueMap m_werte;
  std::pair<std::size_t, std::size_t> m_doppelteId{0, 0};
};

}  // namespace kalmora
