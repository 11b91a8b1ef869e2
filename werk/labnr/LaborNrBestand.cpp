#include "werk/labnr/LaborNrBestand.h"

#include <algorithm>
#include <map>
#include <atomic>
#include <cerrno>
#include <set>
#include <thread>
#include <system_error>
#include <unordered_map>

#include "common/FolderScan.h"
#include "common/Strings.h"
#include "werk/basis/Zeitstempelname.h"

namespace kalmora {

namespace fs = std::filesystem;

CLaborNrBestand::CLaborNrBestand(fs::path datenOrdner, std::string werkId)
    : m_datenOrdner(std::move(datenOrdner)), m_werkId(std::move(werkId)) {}

fs::path CLaborNrBestand::LaborNrOrdner() const { return m_datenOrdner / "#daten" / "#labornummern"; }

fs::path CLaborNrBestand::IndexPfad() const { return LaborNrOrdner() / ("#" + m_werkId + ".werkLabnrs"); }

std::unique_ptr<CLaborNr> CLaborNrBestand::LeseLaborNrDatei(const fs::path& pfad,
                                                            const VorschriftenListe& werkVorschriften) {
  auto nr = std::make_unique<CLaborNr>();
  if (!nr->LeseDatei(pfad, m_werkId, werkVorschriften)) return nullptr;
  m_pfade[nr->LaborNummer()] = pfad;
  return nr;
}

std::vector<std::unique_ptr<CLaborNr>> CLaborNrBestand::LeseParallel(const std::vector<fs::path>& dateien,
                                                                     const VorschriftenListe& werkVorschriften) const {
  // The files are independent: each thread takes the next free position and fills that slot,
  // so the result stands in the given order however the threads run.
  std::vector<std::unique_ptr<CLaborNr>> gelesen(dateien.size());
  CMaterialVorrat vorrat;
  std::atomic<std::size_t> naechste{0};
  const auto arbeite = [&] {
    for (;;) {
      const std::size_t i = naechste.fetch_add(1, std::memory_order_relaxed);
      if (i >= dateien.size()) return;
      auto nr = std::make_unique<CLaborNr>();
      if (nr->LeseDatei(dateien[i], m_werkId, werkVorschriften, &vorrat)) gelesen[i] = std::move(nr);
    }
  };
  constexpr std::size_t kDateienJeThread = 64;  // below that a thread costs more than it saves
  const std::size_t kerne = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t anzahlThreads = std::min(kerne, (dateien.size() + kDateienJeThread - 1) / kDateienJeThread);
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t < anzahlThreads; ++t) threads.emplace_back(arbeite);
  arbeite();
  for (std::thread& t : threads) t.join();
  return gelesen;
}

bool CLaborNrBestand::LadeLaborNummern(const VorschriftenListe& werkVorschriften) {
  const fs::path ordner = LaborNrOrdner();
  std::string index;
  if (kalmora::ReadTextFile(IndexPfad(), index)) {
    std::vector<std::string> namen;
    const std::vector<std::string> zeilen = kalmora::SplitLines(index);
    for (std::size_t i = 1; i < zeilen.size(); ++i) {  // line 0 is the version "v0"
      std::string name = kalmora::Trim(zeilen[i]);
      if (!name.empty()) namen.push_back(std::move(name));
    }
    std::vector<fs::path> dateien;
    dateien.reserve(namen.size());
    // Only the bare name counts: an index line never leads out of the folder. Windows wrote the
    // index: a name that differs from its file only in case still names that file.
    std::map<std::string, fs::path> ohneFall;
    bool ordnerGelesen = false;
    for (const std::string& name : namen) {
      fs::path datei = ordner / kalmora::BareFileName(name);
      std::error_code ec;
      if (!fs::exists(datei, ec)) {
        if (!ordnerGelesen) {
          ordnerGelesen = true;
          for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec))
            ohneFall.emplace(kalmora::ToLowerAscii(it->path().filename().string()), it->path());
        }
        const auto it = ohneFall.find(kalmora::ToLowerAscii(kalmora::BareFileName(name)));
        if (it != ohneFall.end()) datei = it->second;
      }
      dateien.push_back(std::move(datei));
    }
    std::vector<std::unique_ptr<CLaborNr>> gelesen = LeseParallel(dateien, werkVorschriften);
    m_laborNummern.reserve(m_laborNummern.size() + gelesen.size());
    for (std::size_t i = 0; i < gelesen.size(); ++i) {
      if (gelesen[i]) {
        m_pfade[gelesen[i]->LaborNummer()] = dateien[i];
        m_laborNummern.push_back(std::move(gelesen[i]));
      } else {
        const CLaborNr* vorgaenger = m_laborNummern.empty() ? nullptr : m_laborNummern.back().get();
        m_behalteneZeilen.emplace_back(vorgaenger, namen[i]);
      }
    }
    return true;
  }

  // No index: every lab-number file of the folder, by name (the order a Windows folder listing
  // gave), keeping those of this plant.
  const std::vector<fs::path> dateien = kalmora::FilesWithEnding(ordner, kLaborNrEndung);
  std::vector<std::unique_ptr<CLaborNr>> gelesen = LeseParallel(dateien, werkVorschriften);
  for (std::size_t i = 0; i < gelesen.size(); ++i) {
    if (!gelesen[i]) continue;
    m_pfade[gelesen[i]->LaborNummer()] = dateien[i];
    m_laborNummern.push_back(std::move(gelesen[i]));
  }
  return true;
}

std::string CLaborNrBestand::ErzeugeIndexText() const {
  std::unordered_map<const CLaborNr*, std::vector<const std::string*>> behalteneNach;
  for (const auto& [anker, zeile] : m_behalteneZeilen) behalteneNach[anker].push_back(&zeile);
  std::string text = "v0\n";
  const auto schreibeBehaltene = [&](const CLaborNr* anker) {
    const auto it = behalteneNach.find(anker);
    if (it == behalteneNach.end()) return;
    for (const std::string* zeile : it->second) text += *zeile + "\n";
  };
  schreibeBehaltene(nullptr);
  for (const auto& nr : m_laborNummern) {
    text += kalmora::BareFileName(nr->HoleDateipfad().string());
    text += '\n';
    if (!behalteneNach.empty()) schreibeBehaltene(nr.get());
  }
  return text;
}

kalmora::FileResult CLaborNrBestand::SchreibeLaborNrIndex(kalmora::FileWriter* writer) const {
  return kalmora::WriteTextFile(IndexPfad(), ErzeugeIndexText(), writer);
}

kalmora::FileResult CLaborNrBestand::FuegeLaborNrHinzu(std::unique_ptr<CLaborNr> nr) {
  if (!nr) return {};
  m_pfade[nr->LaborNummer()] = nr->HoleDateipfad();
  m_laborNummern.push_back(std::move(nr));
  return SchreibeLaborNrIndex();
}

kalmora::FileResult CLaborNrBestand::LoescheLaborNr(CLaborNr* nr) {
  const auto it = std::find_if(m_laborNummern.begin(), m_laborNummern.end(),
                               [nr](const std::unique_ptr<CLaborNr>& p) { return p.get() == nr; });
  if (nr == nullptr || it == m_laborNummern.end()) return {};

  const fs::path pfad = nr->HoleDateipfad();
  fs::path geloescht = pfad;
  geloescht += ".DELETED";
  const kalmora::FileResult verschoben = kalmora::RenameFile(pfad, geloescht);
  std::error_code ec;
  // A file that is already gone (deleted on another computer) does not keep the record alive.
  if (!verschoben && fs::exists(pfad, ec)) return verschoben;

  m_pfade.erase(nr->LaborNummer());
  // Kept index lines that followed this record now follow its predecessor.
  const CLaborNr* vorgaenger = it == m_laborNummern.begin() ? nullptr : std::prev(it)->get();
  for (auto& [anker, zeile] : m_behalteneZeilen) {
    if (anker == nr) anker = vorgaenger;
  }
  m_laborNummern.erase(it);
  return SchreibeLaborNrIndex();
}

kalmora::FileResult CLaborNrBestand::VeroeffentlicheNeueLaborNr(CLaborNr& nr, const std::function<std::time_t()>& uhr,
                                                                kalmora::FileWriter* writer,
                                                                const kalmora::PublishHook& hook) {
  const fs::path alterPfad = nr.HoleDateipfad();
  const auto text = [&nr](const fs::path& pfad) {
    nr.SetzeDateipfad(pfad);
    return nr.ErzeugeText();
  };
  fs::path pfad;
  const kalmora::FileResult veroeffentlicht = LegeNeueDateiAn(LaborNrOrdner(), "labnr", text, pfad, uhr, writer, hook);
  if (!veroeffentlicht) {
    nr.SetzeDateipfad(alterPfad);
    return veroeffentlicht;
  }
  nr.SetzeDateipfad(pfad);
  // The record is published whatever happens to the index now: a failed write here is reported
  // by the index write of FuegeLaborNrHinzu that follows, and the next start lists the file anyway.
  const kalmora::FileResult index =
      kalmora::WriteTextFile(IndexPfad(), ErzeugeIndexText() + kalmora::BareFileName(pfad.string()) + "\n");
  if (index && hook && !hook("index")) {
    kalmora::FileResult angehalten;
    angehalten.ok = false;
    angehalten.errorNumber = ECANCELED;
    return angehalten;
  }
  return {};
}

namespace {

std::string Namensschluessel(std::string_view gespeicherterName) {
  // Windows wrote the index: its names match the files regardless of case.
  return kalmora::ToLowerAscii(kalmora::BareFileName(gespeicherterName));
}

}  // namespace

std::size_t CLaborNrBestand::NimmUngelisteteAuf(const VorschriftenListe& werkVorschriften,
                                                kalmora::FileResult* fehler) {
  std::string index;
  if (!kalmora::ReadTextFile(IndexPfad(), index)) return 0;
  std::set<std::string> genannt;
  const std::vector<std::string> zeilen = kalmora::SplitLines(index);
  for (std::size_t i = 1; i < zeilen.size(); ++i) genannt.insert(Namensschluessel(kalmora::Trim(zeilen[i])));
  for (const auto& nr : m_laborNummern) genannt.insert(Namensschluessel(nr->HoleDateipfad().string()));
  for (const auto& [anker, zeile] : m_behalteneZeilen) genannt.insert(Namensschluessel(zeile));

  std::vector<fs::path> dateien;
  std::error_code ec;
  for (fs::directory_iterator it(LaborNrOrdner(), ec), ende; !ec && it != ende; it.increment(ec)) {
    std::error_code typFehler;
    if (!it->is_regular_file(typFehler)) continue;
    const std::string name = it->path().filename().string();
    if (!kalmora::EqualsNoCaseAscii(it->path().extension().string(), ".labnr")) continue;
    if (genannt.count(Namensschluessel(name)) == 0) dateien.push_back(it->path());
  }
  std::sort(dateien.begin(), dateien.end(), [](const fs::path& a, const fs::path& b) {
    return kalmora::ToLowerAscii(a.filename().string()) < kalmora::ToLowerAscii(b.filename().string());
  });
  std::size_t aufgenommen = 0;
  for (const fs::path& datei : dateien) {
    if (auto nr = LeseLaborNrDatei(datei, werkVorschriften)) {  // other plants' files stay out
      m_laborNummern.push_back(std::move(nr));
      ++aufgenommen;
    }
  }
  if (aufgenommen > 0) {
    const kalmora::FileResult geschrieben = SchreibeLaborNrIndex();
    if (fehler) *fehler = geschrieben;
  }
  return aufgenommen;
}

}  // namespace kalmora
