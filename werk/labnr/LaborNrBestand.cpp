#include "werk/labnr/LaborNrBestand.h"

#include <algorithm>
#include <map>
#include <atomic>
#include <cerrno>
#include <thread>
#include <system_error>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "common/FolderScan.h"
#include "common/NameCheck.h"
#include "common/Strings.h"
#include "werk/basis/Zeitstempelname.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// Stands for the long kept line at `platz` where the index is compared, not written. A lone 0xFF
// is no UTF-8: no line read from a file, and no file name of the index, looks like it.
std::string LangeZeileMarke(std::size_t platz) { return "\xFF" + std::to_string(platz); }

struct Kennung {
  std::string laborNummer;
  std::string werkId;
};

// LABORNUMMER and WERK_ID of a file that is no text, from its general lines (outside the blocks)
// that hold no NUL byte, read as LeseDatei reads them; empty where no such line is whole.
Kennung LeseKennung(const fs::path& datei) {
  Kennung kennung;
  std::string bytes;
  if (!kalmora::ReadFileBytes(datei, bytes)) return kennung;
  bool imBlock = false;
  std::string_view rest(bytes);
  while (!rest.empty()) {
    const std::size_t ende = rest.find('\n');
    std::string_view zeile = rest.substr(0, ende);
    rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
    if (zeile.starts_with("MATERIALDEF_START") || zeile.starts_with("VORSCHRIFTEN_START")) {
      imBlock = true;
    } else if (zeile.starts_with("MATERIALDEF_STOPP") || zeile.starts_with("VORSCHRIFTEN_STOPP")) {
      imBlock = false;
    } else if (!imBlock && zeile.find('\0') == std::string_view::npos) {
      while (!zeile.empty() && std::string_view(" \t\r\v\f").find(zeile.back()) != std::string_view::npos)
        zeile.remove_suffix(1);
      for (auto [key, wert] : {std::pair{std::string_view("LABORNUMMER="), &kennung.laborNummer},
                               std::pair{std::string_view("WERK_ID="), &kennung.werkId}}) {
        if (zeile.starts_with(key)) *wert = kalmora::DecodeCp1252(zeile.substr(key.size()));
      }
    }
  }
  return kennung;
}

// The lab numbers a damaged file names on whole general lines (a line cut at the file's end
// names none); `unvollstaendig` tells that its number line is cut or missing, so the file may be
// any lab number's.
std::vector<std::string> GanzGenannteNummern(const fs::path& datei, bool& unvollstaendig) {
  std::vector<std::string> nummern;
  unvollstaendig = true;
  std::string text;
  if (!kalmora::ReadTextFile(datei, text)) return nummern;
  bool imBlock = false;
  std::string_view rest(text);
  while (!rest.empty()) {
    const std::size_t ende = rest.find('\n');
    const std::string_view zeile = rest.substr(0, ende);
    rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
    if (zeile.starts_with("MATERIALDEF_START") || zeile.starts_with("VORSCHRIFTEN_START")) imBlock = true;
    if (zeile.starts_with("MATERIALDEF_STOPP") || zeile.starts_with("VORSCHRIFTEN_STOPP")) imBlock = false;
    if (imBlock || !zeile.starts_with("LABORNUMMER=")) continue;
    if (ende == std::string_view::npos) return nummern;  // cut in this line
    const std::string nummer = kalmora::Trim(std::string(zeile.substr(12)));
    if (!nummer.empty() && std::find(nummern.begin(), nummern.end(), nummer) == nummern.end())
      nummern.push_back(nummer);
  }
  unvollstaendig = nummern.empty();
  return nummern;
}

void NimmPfadeAuf(std::vector<std::pair<std::string, std::string>>& offen,
                  std::vector<std::pair<std::string, std::string>> neu) {
  if (offen.empty()) {
    offen = std::move(neu);
  } else {
    offen.insert(offen.end(), std::make_move_iterator(neu.begin()), std::make_move_iterator(neu.end()));
  }
}

}  // namespace

CLaborNrBestand::CLaborNrBestand(fs::path datenOrdner, std::string werkId)
    : m_datenOrdner(std::move(datenOrdner)), m_werkId(std::move(werkId)) {}

fs::path CLaborNrBestand::LaborNrOrdner() const { return m_datenOrdner / "#daten" / "#labornummern"; }

fs::path CLaborNrBestand::IndexPfad() const { return LaborNrOrdner() / ("#" + m_werkId + ".werkLabnrs"); }

std::unique_ptr<CLaborNr> CLaborNrBestand::LeseLaborNrDatei(const fs::path& pfad,
                                                            const VorschriftenListe& werkVorschriften) {
  auto nr = std::make_unique<CLaborNr>();
  if (!nr->LeseDatei(pfad, m_werkId, werkVorschriften)) return nullptr;
  Pfade()[nr->LaborNummer()] = pfad;
  return nr;
}

std::string CLaborNrBestand::NimmSchadenAuf(const fs::path& datei, const CLaborNr& nr, bool gelistet) {
  if (nr.Schaden().empty()) return {};
  const std::string werk = nr.Wert("WERK_ID");
  // Listed in this plant's index, a file cut inside its WERK_ID line is taken as this plant's.
  if (!werk.empty() && werk != m_werkId && !(gelistet && m_werkId.starts_with(werk))) return {};
  if (!nr.LaborNummer().empty()) m_nichtGeladen[nr.LaborNummer()] = {datei, "sie " + nr.SchadenAussage()};
  // Every number it names whole, so that a report names the damage whichever it prints.
  bool unvollstaendig = false;
  for (const std::string& nummer : GanzGenannteNummern(datei, unvollstaendig))
    m_beschaedigt[nummer] = nr.SchadenAussage();
  // Its number cut off: of this plant by its index (or its WERK_ID), it may be any missing one.
  if (unvollstaendig && (gelistet || werk == m_werkId))
    m_ohneNummer.push_back("ist vielleicht die Datei \"" + kalmora::ShownPath(datei) + "\"; diese " +
                           nr.SchadenAussage());
  return "Die Datei \"" + kalmora::ShownPath(datei) + "\" " + nr.SchadenAussage();
}

std::string CLaborNrBestand::NimmBinaereAuf(const fs::path& datei, const CLaborNr& nr, bool gelistet) {
  // A file that read some plant was read as text.
  if (!nr.Wert("WERK_ID").empty()) return {};
  std::string text;
  if (kalmora::ReadTextFileStatus(datei, text) != kalmora::TextReadStatus::NotText) return {};
  const Kennung kennung = LeseKennung(datei);
  if (kennung.werkId != m_werkId && !(gelistet && kennung.werkId.empty())) return {};
  if (!kennung.laborNummer.empty()) m_nichtGeladen[kennung.laborNummer] = {datei, "sie enthält Binärdaten statt Text."};
  return kalmora::ReadProblemText(datei, kalmora::TextReadStatus::NotText);
}

std::string CLaborNrBestand::NimmAbgelehnteAuf(const fs::path& datei, const CLaborNr& nr, bool gelistet) {
  std::string grund = NimmSchadenAuf(datei, nr, gelistet);
  return grund.empty() ? NimmBinaereAuf(datei, nr, gelistet) : grund;
}

std::vector<std::unique_ptr<CLaborNr>> CLaborNrBestand::LeseParallel(
    const std::vector<fs::path>& dateien, const VorschriftenListe& werkVorschriften, std::vector<std::string>& nummern,
    std::vector<std::unique_ptr<CLaborNr>>* abgelehnt) const {
  // The files are independent: each thread takes the next free position and fills that slot,
  // so the result stands in the given order however the threads run.
  std::vector<std::unique_ptr<CLaborNr>> gelesen(dateien.size());
  nummern.assign(dateien.size(), std::string());
  if (abgelehnt) abgelehnt->resize(dateien.size());
  CMaterialVorrat vorrat;
  std::atomic<std::size_t> naechste{0};
  const auto arbeite = [&] {
    for (;;) {
      const std::size_t i = naechste.fetch_add(1, std::memory_order_relaxed);
      if (i >= dateien.size()) return;
      auto nr = std::make_unique<CLaborNr>();
      if (nr->LeseDatei(dateien[i], m_werkId, werkVorschriften, &vorrat)) {
        nummern[i] = nr->LaborNummer();
        gelesen[i] = std::move(nr);
      } else if (abgelehnt && (!nr->Schaden().empty() || nr->Wert("WERK_ID").empty())) {
        (*abgelehnt)[i] = std::move(nr);
      }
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
  // The format mark "v0" is skipped only where it stands: an index that lost it keeps its first name.
  std::vector<kalmora::ListLine> namen;
  const kalmora::TextReadStatus indexGelesen = kalmora::ReadIndexEntries(IndexPfad(), namen);
  if (indexGelesen == kalmora::TextReadStatus::Ok) {
    // Each file is named by one line at most (File) or by none (unnamed): its path can be moved out.
    kalmora::FolderMatch abgleich = kalmora::MatchNamesInFolder(ordner, kLaborNrEndung, namen, ".DELETED");
    std::vector<fs::path> dateien;
    std::vector<std::size_t> zuName;  // lines whose file is opened, by their place in `namen`
    dateien.reserve(namen.size());
    zuName.reserve(namen.size());
    for (std::size_t i = 0; i < namen.size(); ++i) {
      switch (abgleich.match.kind[i]) {
        case kalmora::ListedName::File:
          dateien.push_back(std::move(abgleich.files[abgleich.match.file[i]]));
          zuName.push_back(i);
          break;
        case kalmora::ListedName::Missing:
          dateien.push_back(ordner / namen[i].Text());  // fails to open: named and kept
          zuName.push_back(i);
          break;
        case kalmora::ListedName::Again:    // the file is loaded once, where it is listed first
        case kalmora::ListedName::Deleted:  // the run that deleted it was stopped before the index
        case kalmora::ListedName::Refused:
          break;
      }
    }
    for (const std::size_t f : abgleich.match.unnamed) m_ungelistet.push_back(std::move(abgleich.files[f]));
    std::vector<std::unique_ptr<CLaborNr>> abgelehnt;
    std::vector<std::string> nummern;
    std::vector<std::unique_ptr<CLaborNr>> gelesen = LeseParallel(dateien, werkVorschriften, nummern, &abgelehnt);
    m_laborNummern.reserve(m_laborNummern.size() + gelesen.size());
    std::size_t naechste = 0;
    std::string gelesenerStand = "v0\n";
    std::vector<std::pair<std::string, std::string>> pfade;
    pfade.reserve(gelesen.size());
    for (std::size_t i = 0; i < namen.size(); ++i) {
      const bool geoeffnet = naechste < zuName.size() && zuName[naechste] == i;
      const bool abgewiesen = abgleich.match.kind[i] == kalmora::ListedName::Refused;
      // Every long line is refused and kept, at the place its mark stands in IndexStand.
      gelesenerStand += namen[i].IsLong() ? LangeZeileMarke(m_behalteneZeilen.size()) : namen[i].Text();
      gelesenerStand += '\n';
      if (geoeffnet && gelesen[naechste]) {
        pfade.emplace_back(std::move(nummern[naechste]), dateien[naechste].string());
        m_laborNummern.push_back(std::move(gelesen[naechste]));
      } else if (geoeffnet || abgewiesen) {
        if (geoeffnet) {
          MeldeNichtGeladen(dateien[naechste], abgelehnt[naechste]
                                                   ? NimmAbgelehnteAuf(dateien[naechste], *abgelehnt[naechste], true)
                                                   : "");
        }
        const CLaborNr* vorgaenger = m_laborNummern.empty() ? nullptr : m_laborNummern.back().get();
        m_behalteneZeilen.push_back({vorgaenger, std::move(namen[i]), abgewiesen});
      }
      if (geoeffnet) ++naechste;
    }
    // The index as it stands, in the form IndexStand gives it: lines dropped at this load make the
    // exit write it.
    m_indexStand = std::move(gelesenerStand);
    NimmPfadeAuf(m_offenePfade, std::move(pfade));
    return true;
  }
  if (indexGelesen != kalmora::TextReadStatus::Missing) {
    // An index that cannot be read is left as it is; the folder still gives every lab number.
    m_indexGesperrt = true;
    m_lesefehler.push_back(kalmora::ReadProblemText(IndexPfad(), indexGelesen) +
                           " Die Labornummern werden aus dem Ordner gelesen; der Index wird nicht verändert.");
  }

  // No index: every lab-number file of the folder, by name (the order a Windows folder listing
  // gave), keeping those of this plant.
  const std::vector<fs::path> dateien = kalmora::FilesWithEnding(ordner, kLaborNrEndung);
  std::vector<std::unique_ptr<CLaborNr>> abgelehnt;
  std::vector<std::string> nummern;
  std::vector<std::unique_ptr<CLaborNr>> gelesen = LeseParallel(dateien, werkVorschriften, nummern, &abgelehnt);
  std::vector<std::pair<std::string, std::string>> pfade;
  pfade.reserve(gelesen.size());
  for (std::size_t i = 0; i < gelesen.size(); ++i) {
    if (abgelehnt[i]) {
      if (std::string grund = NimmAbgelehnteAuf(dateien[i], *abgelehnt[i], false); !grund.empty())
        m_lesefehler.push_back(std::move(grund));
    }
    if (!gelesen[i]) continue;
    pfade.emplace_back(std::move(nummern[i]), dateien[i].string());
    m_laborNummern.push_back(std::move(gelesen[i]));
  }
  NimmPfadeAuf(m_offenePfade, std::move(pfade));
  return true;
}

std::map<std::string, fs::path>& CLaborNrBestand::Pfade() const {
  if (m_offenePfade.empty()) return m_pfade;
  // Sorted first, the table is built from the end without a search per number; of equal numbers
  // the one entered last wins, as one assignment after the other would give.
  std::vector<std::pair<std::string, std::string>> pfade = std::exchange(m_offenePfade, {});
  std::stable_sort(pfade.begin(), pfade.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < pfade.size(); ++i) {
    if (i + 1 < pfade.size() && pfade[i + 1].first == pfade[i].first) continue;
    if (m_pfade.empty() || std::prev(m_pfade.end())->first < pfade[i].first) {
      m_pfade.emplace_hint(m_pfade.end(), std::move(pfade[i].first), fs::path(std::move(pfade[i].second)));
    } else {
      m_pfade.insert_or_assign(std::move(pfade[i].first), fs::path(std::move(pfade[i].second)));
    }
  }
  return m_pfade;
}

void CLaborNrBestand::MeldeNichtGeladen(const fs::path& datei, const std::string& schaden) {
  const std::string index = " Sie steht im Labornummern-Index \"" + kalmora::ShownPath(IndexPfad()) + "\".";
  if (!schaden.empty()) {
    m_lesefehler.push_back(schaden + index);
    return;
  }
  std::string text;
  const kalmora::TextReadStatus status = kalmora::ReadTextFileStatus(datei, text);
  if (status != kalmora::TextReadStatus::Ok) {
    m_lesefehler.push_back(kalmora::ReadProblemText(datei, status) + index);
    return;
  }
  m_lesefehler.push_back("Die Datei \"" + kalmora::ShownPath(datei) + "\" gehört nicht zu diesem Werk (WERK_ID \"" +
                         m_werkId + "\" fehlt)." + index);
}

std::vector<bool> CLaborNrBestand::AbgewieseneGenannt() const {
  return kalmora::RefusedLinesNamedElsewhere(
      m_behalteneZeilen, m_laborNummern, [](const CLaborNr& nr) { return kalmora::BareFileName(nr.HoleDateiname()); });
}

std::vector<std::string> CLaborNrBestand::Lesefehler() const {
  std::vector<std::string> fehler = m_lesefehler;
  const std::vector<bool> genannt = AbgewieseneGenannt();
  for (std::size_t i = 0; i < m_behalteneZeilen.size(); ++i) {
    // An index line never leads out of the folder: such a line is kept as it is, not opened.
    if (m_behalteneZeilen[i].abgewiesen && !genannt[i])
      fehler.push_back(kalmora::RefusedLineMessage(IndexPfad(), "den Dateinamen", m_behalteneZeilen[i].zeile));
  }
  return fehler;
}

std::string CLaborNrBestand::ErzeugeIndexText() const { return BaueIndexText(false); }

std::string CLaborNrBestand::IndexStand() const { return BaueIndexText(true); }

std::string CLaborNrBestand::BaueIndexText(bool langeZeilenAlsMarke) const {
  const std::vector<bool> genannt = AbgewieseneGenannt();
  std::unordered_map<const CLaborNr*, std::vector<std::size_t>> behalteneNach;
  for (std::size_t i = 0; i < m_behalteneZeilen.size(); ++i) {
    if (!genannt[i]) behalteneNach[m_behalteneZeilen[i].anker].push_back(i);
  }
  std::string text = "v0\n";
  const auto schreibeBehaltene = [&](const CLaborNr* anker) {
    const auto it = behalteneNach.find(anker);
    if (it == behalteneNach.end()) return;
    for (const std::size_t i : it->second) {
      const kalmora::ListLine& zeile = m_behalteneZeilen[i].zeile;
      if (langeZeilenAlsMarke && zeile.IsLong()) {
        text += LangeZeileMarke(i);
      } else {
        zeile.AppendTo(text);
      }
      text += '\n';
    }
  };
  schreibeBehaltene(nullptr);
  for (const auto& nr : m_laborNummern) {
    text += kalmora::BareFileName(nr->HoleDateiname());
    text += '\n';
    if (!behalteneNach.empty()) schreibeBehaltene(nr.get());
  }
  return text;
}

kalmora::FileResult CLaborNrBestand::SchreibeLaborNrIndex(kalmora::FileWriter* writer) {
  if (m_indexGesperrt) return {};
  kalmora::FileResult ergebnis = kalmora::WriteTextFile(IndexPfad(), ErzeugeIndexText(), writer, m_datenOrdner);
  if (ergebnis) m_indexStand = IndexStand();
  return ergebnis;
}

kalmora::FileResult CLaborNrBestand::SchreibeLaborNrIndexWennGeaendert() {
  if (m_indexStand && *m_indexStand == IndexStand()) return {};
  return SchreibeLaborNrIndex();
}

kalmora::FileResult CLaborNrBestand::FuegeLaborNrHinzu(std::unique_ptr<CLaborNr> nr) {
  if (!nr) return {};
  Pfade()[nr->LaborNummer()] = nr->HoleDateipfad();
  m_laborNummern.push_back(std::move(nr));
  return SchreibeLaborNrIndex();
}

kalmora::FileResult CLaborNrBestand::LoescheLaborNr(CLaborNr* nr) {
  const auto it = std::find_if(m_laborNummern.begin(), m_laborNummern.end(),
                               [nr](const std::unique_ptr<CLaborNr>& p) { return p.get() == nr; });
  if (nr == nullptr || it == m_laborNummern.end()) return {};

  // The index would go on naming a file moved aside.
  if (!m_indexGesperrt) {
    if (kalmora::FileResult index = kalmora::CheckReplaceable({IndexPfad()}); !index) return index;
  }
  const fs::path pfad = nr->HoleDateipfad();
  fs::path geloescht = pfad;
  geloescht += ".DELETED";
  const kalmora::FileResult verschoben = kalmora::RenameFile(pfad, geloescht);
  std::error_code ec;
  // A file that is already gone (deleted on another computer) does not keep the record alive.
  if (!verschoben && fs::exists(pfad, ec)) return verschoben;

  Pfade().erase(nr->LaborNummer());
  // Kept index lines that followed this record now follow its predecessor.
  const CLaborNr* vorgaenger = it == m_laborNummern.begin() ? nullptr : std::prev(it)->get();
  for (BehalteneZeile& b : m_behalteneZeilen) {
    if (b.anker == nr) b.anker = vorgaenger;
  }
  m_laborNummern.erase(it);
  return SchreibeLaborNrIndex();
}

kalmora::FileResult CLaborNrBestand::VeroeffentlicheNeueLaborNr(CLaborNr& nr, const std::function<std::time_t()>& uhr,
                                                                kalmora::FileWriter* writer,
                                                                const kalmora::PublishHook& hook) {
  const fs::path alterPfad = nr.HoleDateipfad();
  // The index names the new file: one that may not be written refuses the lab number before its file exists.
  if (!m_indexGesperrt) {
    if (kalmora::FileResult index = kalmora::CheckReplaceable({IndexPfad()}); !index) return index;
  }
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
  // An index that could not be read stays as it is: the folder lists the new file as well.
  const kalmora::FileResult index =
      m_indexGesperrt
          ? kalmora::FileResult{}
          : kalmora::WriteTextFile(IndexPfad(), ErzeugeIndexText() + kalmora::BareFileName(pfad.string()) + "\n",
                                   nullptr, m_datenOrdner);
  if (index && hook && !hook("index")) {
    kalmora::FileResult angehalten;
    angehalten.ok = false;
    angehalten.errorNumber = ECANCELED;
    return angehalten;
  }
  return {};
}

std::size_t CLaborNrBestand::NimmUngelisteteAuf(const VorschriftenListe& werkVorschriften,
                                                kalmora::FileResult* fehler) {
  std::size_t aufgenommen = 0;
  for (const fs::path& datei : m_ungelistet) {
    auto nr = std::make_unique<CLaborNr>();
    if (!nr->LeseDatei(datei, m_werkId, werkVorschriften)) {  // other plants' files stay out
      if (std::string grund = NimmAbgelehnteAuf(datei, *nr, false); !grund.empty())
        m_lesefehler.push_back(std::move(grund));
      continue;
    }
    Pfade()[nr->LaborNummer()] = datei;
    m_laborNummern.push_back(std::move(nr));
    ++aufgenommen;
  }
  m_ungelistet.clear();
  if (aufgenommen > 0) {
    const kalmora::FileResult geschrieben = SchreibeLaborNrIndex();
    if (fehler) *fehler = geschrieben;
  }
  return aufgenommen;
}

}  // namespace kalmora
