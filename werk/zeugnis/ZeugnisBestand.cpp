#include "werk/zeugnis/ZeugnisBestand.h"

#include <algorithm>
#include <system_error>
#include <unordered_map>

#include "common/FolderScan.h"
#include "werk/basis/Zeitstempelname.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kIndexKopf = "#zeugnisse";
}  // namespace

CZeugnisBestand::CZeugnisBestand(fs::path datenOrdner, fs::path werkDatei, std::string werkId)
    : m_datenOrdner(std::move(datenOrdner)), m_werkDatei(std::move(werkDatei)), m_werkId(std::move(werkId)) {}

fs::path CZeugnisBestand::ZeugnisOrdner() const { return m_datenOrdner / "#daten" / "#zeugnisse"; }

fs::path CZeugnisBestand::IndexPfad() const {
  fs::path pfad = m_werkDatei;
  pfad += "zeugn";
  return pfad;
}

void CZeugnisBestand::LadeZeugnisse() {
  std::string index;
  const bool gelesen = kalmora::ReadTextFile(IndexPfad(), index);
  const std::vector<std::string> zeilen = gelesen ? kalmora::SplitLines(index) : std::vector<std::string>{};
  if (!zeilen.empty() && zeilen[0] == kIndexKopf) {
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
      // Only the bare name counts: an index line never leads out of the folder.
      const std::string name = kalmora::BareFileName(zeilen[i]);
      if (name.empty()) continue;
      ZeugnisLesen status = ZeugnisLesen::Fremd;
      auto zeugnis = LeseZeugnisDatei(ZeugnisOrdner() / name, m_werkId, &status);
      if (zeugnis) {
        m_zeugnisse.push_back(std::move(zeugnis));
      } else if (status == ZeugnisLesen::NichtLesbar) {
        // A file briefly out of reach is not dropped from the index for good.
        m_behalteneZeilen.emplace_back(m_zeugnisse.empty() ? nullptr : m_zeugnisse.back().get(), name);
      }
    }
    return;
  }
  for (const fs::path& datei : kalmora::FilesWithEnding(ZeugnisOrdner(), "." + std::string(kZeugnisEndung))) {
    if (auto zeugnis = LeseZeugnisDatei(datei, m_werkId)) m_zeugnisse.push_back(std::move(zeugnis));
  }
}

std::string CZeugnisBestand::ErzeugeIndexText() const {
  std::unordered_map<const ZEUGN_ITEM*, std::vector<const std::string*>> behalteneNach;
  for (const auto& [anker, zeile] : m_behalteneZeilen) behalteneNach[anker].push_back(&zeile);
  std::string text = std::string(kIndexKopf) + "\n";
  const auto schreibeBehaltene = [&](const ZEUGN_ITEM* anker) {
    const auto it = behalteneNach.find(anker);
    if (it == behalteneNach.end()) return;
    for (const std::string* zeile : it->second) text += *zeile + "\n";
  };
  schreibeBehaltene(nullptr);
  for (const auto& z : m_zeugnisse) {
    text += kalmora::BareFileName(z->pfad.string()) + "\n";
    schreibeBehaltene(z.get());
  }
  return text;
}

kalmora::FileResult CZeugnisBestand::SchreibeZeugnisIndex(kalmora::FileWriter* writer) const {
  return kalmora::WriteTextFile(IndexPfad(), ErzeugeIndexText(), writer);
}

kalmora::FileResult CZeugnisBestand::LegeZeugnisDateiAn(ZEUGN_ITEM& zeugnis, const std::function<std::time_t()>& uhr,
                                                        kalmora::FileWriter* writer) {
  const auto text = [&zeugnis](const fs::path& pfad) {
    zeugnis.pfad = pfad;
    return zeugnis.ErzeugeText();
  };
  fs::path pfad;
  const kalmora::FileResult ergebnis = LegeNeueDateiAn(ZeugnisOrdner(), kZeugnisEndung, text, pfad, uhr, writer);
  zeugnis.pfad = ergebnis ? pfad : fs::path();
  return ergebnis;
}

ZEUGN_ITEM* CZeugnisBestand::FuegeZeugnisHinzu(std::unique_ptr<ZEUGN_ITEM> zeugnis, kalmora::FileResult* index) {
  if (!zeugnis) return nullptr;
  ZEUGN_ITEM* z = zeugnis.get();
  m_zeugnisse.push_back(std::move(zeugnis));
  const kalmora::FileResult geschrieben = SchreibeZeugnisIndex();
  if (index) *index = geschrieben;
  return z;
}

kalmora::FileResult CZeugnisBestand::EntferneZeugnis(ZEUGN_ITEM* zeugnis) {
  const auto it = std::find_if(m_zeugnisse.begin(), m_zeugnisse.end(),
                               [zeugnis](const std::unique_ptr<ZEUGN_ITEM>& p) { return p.get() == zeugnis; });
  if (zeugnis == nullptr || it == m_zeugnisse.end()) return SchreibeZeugnisIndex();

  if (!zeugnis->pfad.empty()) {
    fs::path geloescht = zeugnis->pfad;
    geloescht += ".DELETED";
    const kalmora::FileResult verschoben = kalmora::RenameFile(zeugnis->pfad, geloescht);
    std::error_code ec;
    // A file already gone (deleted on another computer) does not keep the record alive.
    if (!verschoben && fs::exists(zeugnis->pfad, ec)) return verschoben;
  }
  const ZEUGN_ITEM* vorgaenger = it == m_zeugnisse.begin() ? nullptr : std::prev(it)->get();
  for (auto& [anker, zeile] : m_behalteneZeilen) {
    if (anker == zeugnis) anker = vorgaenger;
  }
  m_zeugnisse.erase(it);
  return SchreibeZeugnisIndex();
}

}  // namespace kalmora
