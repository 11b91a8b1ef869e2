/*
 * Reads a plant file of KEY=VALUE lines into a key-value map and writes the map back to the same
 * path. Reading renames older keys to their current names, keeps typed texts unchanged at both
 * ends, and records the first two "ID" lines when the file has more than one. The plant id is then
 * taken from the map, so the last "ID" line wins. The path is stored before reading, so a record
 * whose file was missing can still be written.
 */
#include "werk/basis/WerkDaten.h"

#include "common/NameCheck.h"
#include "common/TextFile.h"
#include "common/TypedValue.h"

namespace kalmora {

namespace {
// Keys renamed in older plant files.
std::string NeuerSchluessel(const std::string& key) {
  // A legacy line is stored under its new key in the map, so whichever of the two lines comes
  // later in the file wins.
  if (key == "VERANTWORTLICH_INTERN") return "WBK_INTERN";
  if (key == "ORTDESLABORS_INTERN") return "WBK_INTERN_ADRESSE";
  return key;
}

// Keys whose whole value is typed text: read as typed, blanks and tabs at either end kept. The
// ID, the flags and the lists built of fields are read with their end cut, as before.
bool IstGetippterText(std::string_view key) {
  static constexpr std::string_view kGetippt[] = {"NAME",
                                                  "PETROGR_TYP",
                                                  "HANDELSNAME",
                                                  "WBK_BEAUFTRAGTER",
                                                  "WBK_INTERN",
                                                  "WBK_INTERN_ADRESSE",
                                                  "WBK_EXTERN",
                                                  "WBK_EXTERN_ADRESSE",
                                                  "ZERTIFIZIERUNGSSTELLE",
                                                  "ZERTIFIZIERUNGSSTELLEN_CODE",
                                                  "BRECHRUNDRCETC",
                                                  "UMWELTVERTRAEGLICHKEIT_NACH",
                                                  "RC_PRODGANG",
                                                  "WERKSADRESSE"};
  // A key outside this list, like "ID" or a flag, keeps the value SplitKeyValueLine gave it, with
  // its ends cut.
  for (const std::string_view k : kGetippt)
    if (key == k) return true;
  // The nine deposit texts, "TEXT1" to "TEXT9".
  return key.size() == 5 && key.starts_with("TEXT") && key[4] >= '1' && key[4] <= '9';
}
}  // namespace

bool CWerkDaten::LeseDatei(const std::filesystem::path& path, kalmora::TextReadStatus* status) {
  m_pfad = path;
  std::string text;
  const kalmora::TextReadStatus gelesen = kalmora::ReadTextFileStatus(path, text);
  // The status is passed on before the early return, so a failed read still tells the caller why.
  if (status != nullptr) *status = gelesen;
  if (gelesen != kalmora::TextReadStatus::Ok) return false;
  std::string key, value;
  // Every line counts, including those SplitKeyValueLine rejects, so the stored numbers match the
  // lines in the file.
  std::size_t nummer = 0;
  std::size_t idZeile = 0;
  for (const std::string_view line : kalmora::SplitLineViews(text)) {
    ++nummer;
    if (!kalmora::SplitKeyValueLine(line, key, value)) continue;
    if (key == "ID") {
      if (idZeile != 0 && m_doppelteId.first == 0) m_doppelteId = {idZeile, nummer};
      idZeile = nummer;
    }
    std::string neu = NeuerSchluessel(key);
    // The rename comes first, so a legacy key like VERANTWORTLICH_INTERN is also read as typed
    // text, with its trailing blank kept.
    if (IstGetippterText(neu)) value.assign(kalmora::TypedValueOfLine(line));
    m_werte[std::move(neu)] = value;
  }
  // A missing final line break still returns true; only a caller that passed a status learns that
  // the file was cut.
  if (status != nullptr && kalmora::EndsMidLine(text)) *status = kalmora::TextReadStatus::Cut;
  m_modZeit = kalmora::FileModificationTime(path);
  // Without an "ID" line this enters "ID" with an empty value, and the plant id is "".
  m_strWerkId = HoleWert("ID");
  return true;
}

std::string CWerkDaten::DoppelteIdMeldung() const {
  // Line numbers start at 1, so 0 in the first member means no second "ID" line was seen.
  if (m_doppelteId.first == 0) return {};
  return "Die Werksdatei \"" + kalmora::ShownPath(m_pfad) + "\" nennt die Werks-ID zweimal (Zeilen " +
         std::to_string(m_doppelteId.first) + " und " + std::to_string(m_doppelteId.second) +
         "): welches Werk sie beschreibt, ist nicht zu entscheiden.";
}

std::string CWerkDaten::ErzeugeText() const { return kalmora::FormatKeyValueFile(m_werte); }

kalmora::FileResult CWerkDaten::SchreibeDatei(kalmora::FileWriter* writer) const {
  return kalmora::WriteTextFile(m_pfad, ErzeugeText(), writer);
}

void CWerkDaten::SetzeWert(const std::string& key, const std::string& value) { m_werte[key] = value; }

// operator[] inserts a missing key with an empty value, so reading a key changes the map.
std::string CWerkDaten::HoleWert(const std::string& key) { return m_werte[key]; }

}  // namespace kalmora
