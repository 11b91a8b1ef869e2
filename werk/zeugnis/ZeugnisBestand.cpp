/*
 * Holds the plant's reports in memory and keeps the shared index file of their names in step with
 * the report folder. LadeZeugnisse reads the index when its first line is the header and matches
 * its names against the folder; otherwise it reads every report file in the folder. Index lines
 * that load nothing are kept with the report they followed, so ErzeugeIndexText can write them
 * back in place. Adding, taking up or removing reports changes the list and then rewrites the
 * index through SchreibeZeugnisIndex. The index stays untouched when it could not be read at load
 * or when its text would not change.
 */
#include "werk/zeugnis/ZeugnisBestand.h"

#include <algorithm>
#include <system_error>
#include <unordered_map>

#include "common/FolderScan.h"
#include "common/NameCheck.h"
#include "common/Strings.h"
#include "werk/basis/Zeitstempelname.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIndexKopf = "#zeugnisse";

}  // namespace

CZeugnisBestand::CZeugnisBestand(fs::path datenOrdner, fs::path werkDatei, std::string werkId)
    : m_datenOrdner(std::move(datenOrdner)), m_werkDatei(std::move(werkDatei)), m_werkId(std::move(werkId)) {}

fs::path CZeugnisBestand::ZeugnisOrdner() const { return m_datenOrdner / "#daten" / "#zeugnisse"; }

// The plant file's path with "zeugn" appended and no dot added: "a.werk" gives "a.werkzeugn".
fs::path CZeugnisBestand::IndexPfad() const {
  fs::path pfad = m_werkDatei;
  pfad += "zeugn";
  return pfad;
}

void CZeugnisBestand::LadeZeugnisse() {
  m_ausIndex = false;
  m_nichtGeladen.clear();
  m_abgeschnitten.clear();
  m_behalteneZeilen.clear();
  m_ungelistet.clear();
  m_indexProblem.clear();
  std::vector<kalmora::ListLine> zeilen;
  bool unbeendet = false;
  kalmora::TextReadStatus status = kalmora::ReadListFile(IndexPfad(), zeilen, &unbeendet);
  // Its last name would be a fragment, and the names after it are lost.
  if (status == kalmora::TextReadStatus::Ok && unbeendet) {
    status = kalmora::TextReadStatus::Cut;
    zeilen.clear();
  }
  // An index that exists but cannot be read is left as it is; the folder still gives the reports.
  m_indexGesperrt = status != kalmora::TextReadStatus::Ok && status != kalmora::TextReadStatus::Missing;
  if (m_indexGesperrt)
    m_indexProblem = kalmora::ReadProblemText(IndexPfad(), status) +
                     " Die Prüfberichte werden aus dem Ordner gelesen; der Index wird nicht verändert.";
  const std::string endung = "." + std::string(kZeugnisEndung);
  // Only an index whose first line is exactly "#zeugnisse" is used; any other content, including
  // an empty or missing index, leads to the folder scan at the end.
  if (!zeilen.empty() && !zeilen[0].IsLong() && zeilen[0].Text() == kIndexKopf) {
    m_ausIndex = true;
    std::vector<kalmora::ListLine> namen;
    std::vector<std::size_t> zeileVon;  // the index line of each name
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
      // Blank lines are skipped; zeileVon keeps each name's own line so a refused name is written
      // back untrimmed.
      kalmora::ListLine name = zeilen[i].Trimmed();
      if (!name.IsLong() && name.Text().empty()) continue;
      namen.push_back(std::move(name));
      zeileVon.push_back(i);
    }
    const kalmora::FolderMatch abgleich = kalmora::MatchNamesInFolder(ZeugnisOrdner(), endung, namen, ".DELETED");
    // Folder files that no line names are kept for NimmUngelisteteAuf.
    for (const std::size_t f : abgleich.match.unnamed) m_ungelistet.push_back(abgleich.files[f]);
    for (std::size_t i = 0; i < namen.size(); ++i) {
      // Kept lines are anchored to the last report loaded so far, or to null before the first;
      // this fixes where ErzeugeIndexText writes them.
      const ZEUGN_ITEM* vorgaenger = m_zeugnisse.empty() ? nullptr : m_zeugnisse.back().get();
      switch (abgleich.match.kind[i]) {
        case kalmora::ListedName::Refused:
          // An index line never leads out of the folder: such a line is kept as it is, not opened.
          m_behalteneZeilen.push_back({vorgaenger, std::move(zeilen[zeileVon[i]]), true});
          continue;
        case kalmora::ListedName::Again:    // the report is loaded once, where it is listed first
        case kalmora::ListedName::Deleted:  // the run that deleted it was stopped before the index
          continue;
        case kalmora::ListedName::File:
        case kalmora::ListedName::Missing:
          break;
      }
      // A listed name without a matched file is read by folder plus name, so it is reported and
      // kept like any other failed read.
      const fs::path datei = abgleich.match.kind[i] == kalmora::ListedName::File
                                 ? abgleich.files[abgleich.match.file[i]]
                                 : ZeugnisOrdner() / namen[i].Text();
      ZeugnisLesen grund = ZeugnisLesen::Fremd;
      std::string doppelt;
      if (auto zeugnis = LeseZeugnisDatei(datei, m_werkId, &grund, &doppelt)) {
        m_zeugnisse.push_back(std::move(zeugnis));
      } else {
        // A report out of reach, damaged, or read with a damaged plant file is not dropped from
        // the index for good.
        m_nichtGeladen.push_back({namen[i].Text(), grund, doppelt});
        m_behalteneZeilen.push_back({vorgaenger, std::move(namen[i]), false});
      }
    }
    // Names skipped here as repeated or deleted disappear from the index at its next write.
    return;
  }
  // In the folder scan each file is read as unlisted, so cut or doubly-named files are reported
  // and the rest that fail are skipped silently.
  for (const fs::path& datei : kalmora::FilesWithEnding(ZeugnisOrdner(), endung)) {
    if (auto zeugnis = LeseUngelistet(datei)) m_zeugnisse.push_back(std::move(zeugnis));
  }
}

std::size_t CZeugnisBestand::NimmUngelisteteAuf(kalmora::FileResult* fehler) {
  // Only works after a load from the index and with a plant id; returns how many reports were
  // taken up.
  if (!m_ausIndex || m_werkId.empty()) return 0;
  std::size_t aufgenommen = 0;
  for (const fs::path& datei : m_ungelistet) {
    if (auto zeugnis = LeseUngelistet(datei)) {  // other plants' reports stay out
      m_zeugnisse.push_back(std::move(zeugnis));
      ++aufgenommen;
    }
  }
  // The list is cleared even of files not taken, so a second call finds nothing.
  m_ungelistet.clear();
  // The index is written only when something was added; otherwise fehler is left alone.
  if (aufgenommen > 0) {
    const kalmora::FileResult geschrieben = SchreibeZeugnisIndex();
    if (fehler) *fehler = geschrieben;
  }
  return aufgenommen;
}

std::unique_ptr<ZEUGN_ITEM> CZeugnisBestand::LeseUngelistet(const fs::path& datei) {
  ZeugnisLesen grund = ZeugnisLesen::Fremd;
  std::string doppelt;
  auto zeugnis = LeseZeugnisDatei(datei, m_werkId, &grund, &doppelt);
  // Only cut and doubly-named files are reported; unreadable or foreign files are skipped without
  // a message.
  if (grund == ZeugnisLesen::Abgeschnitten)
    m_abgeschnitten.push_back(kalmora::ReadProblemText(datei, kalmora::TextReadStatus::Cut) +
                              " Sie wird nicht verändert.");
  if (grund == ZeugnisLesen::IdDoppelt)
    m_abgeschnitten.push_back("Die Datei \"" + kalmora::ShownPath(datei) + "\" " + doppelt +
                              " Sie wird nicht verändert.");
  return zeugnis;
}

// One flag per kept line. A true flag drops a refused line from the message and drops any kept
// line from the rewritten index.
std::vector<bool> CZeugnisBestand::AbgewieseneGenannt() const {
  return kalmora::RefusedLinesNamedElsewhere(
      m_behalteneZeilen, m_zeugnisse, [](const ZEUGN_ITEM& z) { return kalmora::BareFileName(z.pfad.string()); });
}

std::string CZeugnisBestand::NichtGeladenMeldung() const {
  std::string unsicher;
  for (const std::string& a : m_abgeschnitten) unsicher += (unsicher.empty() ? "" : "\n\n") + a;
  const std::vector<bool> genannt = AbgewieseneGenannt();
  for (std::size_t i = 0; i < m_behalteneZeilen.size(); ++i) {
    if (!m_behalteneZeilen[i].abgewiesen || genannt[i]) continue;
    unsicher += (unsicher.empty() ? "" : "\n\n") +
                kalmora::RefusedLineMessage(IndexPfad(), "den Dateinamen", m_behalteneZeilen[i].zeile);
  }
  // With every listed report loaded, only the index problem and the uncertain files are returned,
  // joined by a blank line when both exist; the result is empty when nothing is wrong.
  if (m_nichtGeladen.empty()) {
    if (m_indexProblem.empty() || unsicher.empty()) return m_indexProblem + unsicher;
    return m_indexProblem + "\n\n" + unsicher;
  }
  // At most 15 reports are named: with 18 failures, 15 lines follow and then "... und 3 weitere.".
  constexpr std::size_t kHoechstens = 15;
  std::string text = "Folgende Prüfberichte stehen im Index der Prüfberichte \"" + kalmora::ShownPath(IndexPfad()) +
                     "\", konnten aber nicht geladen werden und werden nicht angezeigt:\n\n";
  for (std::size_t i = 0; i < m_nichtGeladen.size() && i < kHoechstens; ++i) {
    const NichtGeladenerBericht& b = m_nichtGeladen[i];
    text += kalmora::ShownName(b.name) + ": ";
    text += b.grund == ZeugnisLesen::NichtLesbar ? "Die Datei fehlt oder ist nicht lesbar."
            : b.grund == ZeugnisLesen::Abgeschnitten
                ? "Die Datei ist unvollständig: sie bricht mitten in einer Zeile ab."
            : b.grund == ZeugnisLesen::IdDoppelt ? "Die Datei " + b.doppelt
                                                 : "Die Datei ist beschädigt oder gehört nicht zu diesem Werk "
                                                   "(WERK_ID fehlt oder weicht ab).";
    text += "\n";
  }
  if (m_nichtGeladen.size() > kHoechstens)
    text += "... und " + std::to_string(m_nichtGeladen.size() - kHoechstens) + " weitere.\n";
  if (m_werkId.empty()) {
    text += "\nDie Werksdatei \"" + kalmora::ShownPath(m_werkDatei) + "\" nennt keine Werks-ID (Zeile \"ID=\").\n";
  }
  text += "\nDie Dateien und ihre Einträge im Index bleiben erhalten.";
  if (!unsicher.empty()) text += "\n\n" + unsicher;
  return text;
}

std::string CZeugnisBestand::ErzeugeIndexText() const {
  const std::vector<bool> genannt = AbgewieseneGenannt();
  std::unordered_map<const ZEUGN_ITEM*, std::vector<const kalmora::ListLine*>> behalteneNach;
  for (std::size_t i = 0; i < m_behalteneZeilen.size(); ++i) {
    if (!genannt[i]) behalteneNach[m_behalteneZeilen[i].anker].push_back(&m_behalteneZeilen[i].zeile);
  }
  std::string text = std::string(kIndexKopf) + "\n";
  // Writes the kept lines anchored to one report, in load order, through AppendTo so they keep
  // their original text.
  const auto schreibeBehaltene = [&](const ZEUGN_ITEM* anker) {
    const auto it = behalteneNach.find(anker);
    if (it == behalteneNach.end()) return;
    for (const kalmora::ListLine* zeile : it->second) {
      zeile->AppendTo(text);
      text += '\n';
    }
  };
  schreibeBehaltene(nullptr);
  for (const auto& z : m_zeugnisse) {
    text += kalmora::BareFileName(z->pfad.string()) + "\n";
    schreibeBehaltene(z.get());
  }
  return text;
}

kalmora::FileResult CZeugnisBestand::SchreibeZeugnisIndex(kalmora::FileWriter* writer) const {
  // The user was told at start-up that an unreadable index stays untouched.
  if (m_indexGesperrt) return {};
  // No write without a change: the index is shared with the other computers of the plant.
  const std::string text = ErzeugeIndexText();
  std::string jetzt;
  // A current index that cannot be read, or one with a different text, leads to a write.
  if (kalmora::ReadTextFile(IndexPfad(), jetzt) && jetzt == text) return {};
  return kalmora::WriteTextFile(IndexPfad(), text, writer);
}

kalmora::FileResult CZeugnisBestand::LegeZeugnisDateiAn(ZEUGN_ITEM& zeugnis, const std::function<std::time_t()>& uhr,
                                                        kalmora::FileWriter* writer, const kalmora::PublishHook& hook) {
  // The callback gets a path from LegeNeueDateiAn and stores it in the record before the text is
  // made.
  const auto text = [&zeugnis](const fs::path& pfad) {
    zeugnis.pfad = pfad;
    return zeugnis.ErzeugeText();
  };
  // The index names the new report: one that may not be written refuses it before its file exists.
  if (!m_indexGesperrt) {
    if (kalmora::FileResult index = kalmora::CheckReplaceable({IndexPfad()}); !index) return index;
  }
  fs::path pfad;
  const kalmora::FileResult ergebnis = LegeNeueDateiAn(ZeugnisOrdner(), kZeugnisEndung, text, pfad, uhr, writer, hook);
  // On failure the record's path is emptied again, so Speichere on it writes nothing; the record
  // is not put on the list here.
  zeugnis.pfad = ergebnis ? pfad : fs::path();
  return ergebnis;
}

ZEUGN_ITEM* CZeugnisBestand::FuegeZeugnisHinzu(std::unique_ptr<ZEUGN_ITEM> zeugnis, kalmora::FileResult* index) {
  // A null record adds nothing and leaves the index untouched; the returned pointer stays owned by
  // the list.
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
  // An unknown or null record removes nothing but still rewrites the index.
  if (zeugnis == nullptr || it == m_zeugnisse.end()) return SchreibeZeugnisIndex();

  // The index would go on naming a file moved aside.
  if (!m_indexGesperrt) {
    if (kalmora::FileResult index = kalmora::CheckReplaceable({IndexPfad()}); !index) return index;
  }
  if (!zeugnis->pfad.empty()) {
    fs::path geloescht = zeugnis->pfad;
    // The ".DELETED" suffix is the one LadeZeugnisse passes to the folder match, so a name for
    // this file still in the index is skipped at the next load.
    geloescht += ".DELETED";
    const kalmora::FileResult verschoben = kalmora::RenameFile(zeugnis->pfad, geloescht);
    std::error_code ec;
    // A file already gone (deleted on another computer) does not keep the record alive.
    if (!verschoben && fs::exists(zeugnis->pfad, ec)) return verschoben;
  }
  // Lines kept after the removed report move to the report before it, or to the top, so they keep
  // their place in the index.
  const ZEUGN_ITEM* vorgaenger = it == m_zeugnisse.begin() ? nullptr : std::prev(it)->get();
  for (BehalteneZeile& b : m_behalteneZeilen) {
    if (b.anker == zeugnis) b.anker = vorgaenger;
  }
  m_zeugnisse.erase(it);
  return SchreibeZeugnisIndex();
}

}  // namespace kalmora
