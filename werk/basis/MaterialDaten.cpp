#include "werk/basis/MaterialDaten.h"

#include <optional>

#include "common/Fields.h"
#include "common/NameCheck.h"
#include "common/Strings.h"
#include "common/TypedValue.h"

namespace kalmora {

CMaterialVorschriftDaten& CMaterialVorschriftDaten::operator=(const kalmora::KeyValueMap& werte) {
  kalmora::KeyValueMap::operator=(werte);
  return *this;
}

std::string CMaterialVorschriftDaten::ErzeugeText() const { return kalmora::FormatKeyValueLines(*this); }

const kalmora::BlockKind kMaterialVorschriftBlock{"VORSCHRIFT_START", "VORSCHRIFT_STOPP", {}};

std::string MaterialSchaden(std::string_view text) { return kalmora::CutBlocks(text, {&kMaterialVorschriftBlock}); }

bool CMaterialDaten::LeseDatei(const std::filesystem::path& pfad, std::string* problem) {
  m_pfad = pfad;
  std::string text;
  const kalmora::TextReadStatus status = kalmora::ReadTextFileStatus(pfad, text);
  if (status != kalmora::TextReadStatus::Ok) {
    if (problem) *problem = kalmora::ReadProblemText(pfad, status);
    return false;
  }
  // Read in part, its requirements would be lost with the next save, or judge lab numbers wrongly.
  if (const std::string schaden = MaterialSchaden(text); !schaden.empty()) {
    if (problem) *problem = "Die Datei \"" + kalmora::ShownPath(pfad) + "\" ist unvollständig: " + schaden;
    return false;
  }
  LeseZeilen(kalmora::SplitLineViews(text));
  return true;
}

namespace {
// Keys whose whole value is typed text (the names of the material dialog, a regulation's
// supplementary designation): read as typed, blanks and tabs at either end kept. Grain sizes, IDs,
// flags, requirements and the grading standard (a choice of a drop-down list) are read with their
// end cut, as before.
bool IstGetippterText(std::string_view key) {
  return key == "BEZEICHNUNG" || key == "WERKUNABH_GESTEINSART" || key == "GESTEINSKOERNUNG_AUSDRUCK" ||
         key == "ERGAENZENDE_BEZ";
}
}  // namespace

template <typename Zeile>
void CMaterialDaten::LeseZeilenImpl(const std::vector<Zeile>& zeilen) {
  std::optional<CMaterialVorschriftDaten> block;
  std::string key, value;
  // The line of each filed block's "ID" (of its start line when it has none), to name a regulation
  // that stands twice.
  std::map<std::string, std::size_t> idZeilen;
  std::size_t idZeile = 0;
  std::size_t nummer = 0;
  for (const Zeile& zeile : zeilen) {
    ++nummer;
    const std::string_view z(zeile);
    if (z.starts_with(';')) continue;
    if (z.starts_with("VORSCHRIFT_START")) {
      block.emplace();  // an unfinished earlier block is dropped
      idZeile = nummer;
      continue;
    }
    if (z.starts_with("VORSCHRIFT_STOPP")) {
      if (block) {
        const std::string id = (*block)["ID"];  // a block without "ID" is filed under ""
        const auto [frueher, neu] = idZeilen.try_emplace(id, idZeile);
        if (!neu) {
          if (Doppelt() == nullptr) m_doppelt = {id, frueher->second, idZeile};
          frueher->second = idZeile;
        }
        m_vorschriften[id] = std::move(*block);
        block.reset();
      }
      continue;
    }
    if (!kalmora::SplitKeyValueLine(z, key, value)) continue;
    if (IstGetippterText(key)) value.assign(kalmora::TypedValueOfLine(z));
    if (value.empty()) continue;
    if (block) {
      if (key == "ID") idZeile = nummer;
      (*block)[key] = value;
    } else {
      m_werte[key] = value;
    }
  }
  // A block still open at the end is dropped.
}

void CMaterialDaten::LeseZeilen(const std::vector<std::string>& zeilen) { LeseZeilenImpl(zeilen); }

void CMaterialDaten::LeseZeilen(const std::vector<std::string_view>& zeilen) { LeseZeilenImpl(zeilen); }

std::string CMaterialDaten::ErzeugeText() const {
  std::string text = kalmora::FormatKeyValueLines(m_werte);
  text += "\n\n";
  for (const auto& [id, block] : m_vorschriften) {
    text += "VORSCHRIFT_START\n";
    text += block.ErzeugeText();
    text += "VORSCHRIFT_STOPP\n\n";
  }
  return text;
}

kalmora::FileResult CMaterialDaten::SchreibeDatei(kalmora::FileWriter* writer) const {
  if (Doppelt() != nullptr) return {false, DoppeltMeldung()};
  return kalmora::WriteTextFile(m_pfad, ErzeugeText(), writer);
}

std::string CMaterialDaten::DoppeltMeldung() const {
  if (Doppelt() == nullptr) return {};
  return "Die Datei \"" + kalmora::ShownPath(m_pfad) + "\" nennt die Vorschrift \"" + m_doppelt.id +
         "\" zweimal (Zeilen " + std::to_string(m_doppelt.ersteZeile) + " und " +
         std::to_string(m_doppelt.zweiteZeile) + "); es gilt die spätere. Die Datei wird nicht verändert.";
}

std::string CMaterialDaten::HoleWert(const std::string& key) const { return kalmora::ValueOr(m_werte, key); }

std::string CMaterialDaten::HoleVorschriftWert(const std::string& vorschriftId, const std::string& key) const {
  const auto block = m_vorschriften.find(vorschriftId);
  if (block == m_vorschriften.end()) return {};
  return kalmora::ValueOr(block->second, key);
}

void CMaterialDaten::HoleRelevanteVorschriften(std::vector<std::string>& ids) const {
  for (const auto& [id, block] : m_vorschriften) {
    if (kalmora::ValueOr(block, "RELEVANT") == "1") ids.push_back(id);
  }
}

std::string CMaterialDaten::HoleGesteinskoernungAusdruck() const {
  std::string ausdruck = HoleWert("GESTEINSKOERNUNG_AUSDRUCK");
  if (ausdruck.empty()) ausdruck = HoleWert("KL_D") + "/" + HoleWert("GR_D");
  return ausdruck;
}

std::string CMaterialDaten::HoleBasisturmEintrag(const std::string& name) const {
  const std::string basisturm = HoleWert("BASISTURM");
  for (int i = 0;; ++i) {
    const std::string token = kalmora::GetField(basisturm, ' ', i);
    if (token.empty()) return {};
    if (token == name) return kalmora::GetField(basisturm, ' ', i + 1);
  }
}

template <typename T, typename Parse>
std::shared_ptr<const T> CMaterialVorrat::HoleAus(Bloecke<T>& bloecke, std::string_view text, Parse&& parse) {
  const Gehasht schluessel{text, Hash{}(text)};
  {
    const std::shared_lock<std::shared_mutex> lock(m_mutex);
    const auto it = bloecke.find(schluessel);
    if (it != bloecke.end()) return it->second;
  }
  // Parsed outside the lock; when another thread was quicker its block is the one kept.
  std::shared_ptr<const T> neu = parse();
  const std::unique_lock<std::shared_mutex> lock(m_mutex);
  return bloecke.try_emplace(std::string(text), std::move(neu)).first->second;
}

std::shared_ptr<const CMaterialDaten> CMaterialVorrat::Hole(std::string_view text,
                                                            const std::vector<std::string_view>& zeilen) {
  return HoleAus(m_bloecke, text, [&] {
    auto material = std::make_shared<CMaterialDaten>();
    material->LeseZeilen(zeilen);
    return material;
  });
}

std::shared_ptr<const VorschriftenListe> CMaterialVorrat::HoleVorschriften(std::string_view text) {
  return HoleAus(m_vorschriften, text, [&] {
    auto liste = std::make_shared<VorschriftenListe>();
    LeseGespeicherteVorschriften(*liste, text);
    return liste;
  });
}

std::size_t CMaterialVorrat::Anzahl() const {
  const std::shared_lock<std::shared_mutex> lock(m_mutex);
  return m_bloecke.size();
}

}  // namespace kalmora
