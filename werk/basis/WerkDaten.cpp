#include "werk/basis/WerkDaten.h"

#include "common/TextFile.h"

namespace kalmora {

namespace {
// Keys renamed in older plant files.
std::string NeuerSchluessel(const std::string& key) {
  if (key == "VERANTWORTLICH_INTERN") return "WBK_INTERN";
  if (key == "ORTDESLABORS_INTERN") return "WBK_INTERN_ADRESSE";
  return key;
}
}  // namespace

bool CWerkDaten::LeseDatei(const std::filesystem::path& path, kalmora::TextReadStatus* status) {
  m_pfad = path;
  std::string text;
  const kalmora::TextReadStatus gelesen = kalmora::ReadTextFileStatus(path, text);
  if (status != nullptr) *status = gelesen;
  if (gelesen != kalmora::TextReadStatus::Ok) return false;
  std::string key, value;
  for (const std::string_view line : kalmora::SplitLineViews(text)) {
    if (!kalmora::SplitKeyValueLine(line, key, value)) continue;
    m_werte[NeuerSchluessel(key)] = value;
  }
  if (status != nullptr && kalmora::EndsMidLine(text)) *status = kalmora::TextReadStatus::Cut;
  m_modZeit = kalmora::FileModificationTime(path);
  m_strWerkId = HoleWert("ID");
  return true;
}

std::string CWerkDaten::ErzeugeText() const { return kalmora::FormatKeyValueFile(m_werte); }

kalmora::FileResult CWerkDaten::SchreibeDatei(kalmora::FileWriter* writer) const {
  return kalmora::WriteTextFile(m_pfad, ErzeugeText(), writer);
}

void CWerkDaten::SetzeWert(const std::string& key, const std::string& value) { m_werte[key] = value; }

std::string CWerkDaten::HoleWert(const std::string& key) { return m_werte[key]; }

}  // namespace kalmora
