#include "kontabu/AdressDatei.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "common/Dateirechte.h"
#include "common/Fields.h"
#include "common/NameCheck.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

fs::path CAdressDatei::StandardPfad(const fs::path& datenOrdner) {
  return datenOrdner / "#daten" / "#auftraggeberadressen";
}

fs::path CAdressDatei::KopiePfad() const { return fs::path(m_pfad.string() + "~"); }

CAdressDatei::Lesestand CAdressDatei::LeseAdressen() {
  m_adressen.clear();
  m_gespeichert.reset();
  m_leseproblem.clear();
  // Read as the index readers read: a line longer than a name stays undecoded until it is known to
  // be short enough for an address, so a damaged line of any size costs little more than its read.
  std::vector<kalmora::ListLine> zeilen;
  const kalmora::TextReadStatus status = kalmora::ReadListFile(m_pfad, zeilen);
  if (status != kalmora::TextReadStatus::Ok) {
    m_lesestand = status == kalmora::TextReadStatus::Missing ? Lesestand::DateiFehlt : Lesestand::NichtLesbar;
    if (m_lesestand == Lesestand::NichtLesbar) m_leseproblem = kalmora::ReadProblemText(m_pfad, status);
    m_gespeichert = Stand();  // what counts as no change: the empty list
    return m_lesestand;
  }
  bool gestartet = false;
  bool beendet = false;
  for (kalmora::ListLine& zeile : zeilen) {
    // The beginning of a long line is text as well: enough to tell the start and stop lines.
    if (!gestartet) {
      gestartet = kalmora::StartsWith(zeile.Text(), "START");
      continue;
    }
    if (kalmora::StartsWith(zeile.Text(), "STOPP")) {
      beendet = true;
      break;
    }
    if (!zeile.IsLong()) {
      FuegeAdresseHinzu(zeile.Text());
    } else if (zeile.Size() <= kMaxAdressZeile) {
      std::string ganz;
      zeile.AppendTo(ganz);
      FuegeAdresseHinzu(ganz);
    } else {
      auto adresse = std::make_unique<CAdresse>();
      adresse->LeseLangeZeile(std::move(zeile));
      m_adressen.push_back(std::move(adresse));
    }
  }
  // Without its stop line the file was cut off: its last address may be a fragment, and those after
  // it are lost; saved so, they would be lost for good.
  m_lesestand = !gestartet ? Lesestand::OhneStart : beendet ? Lesestand::Gelesen : Lesestand::OhneStopp;
  m_gespeichert = Stand();
  if (!gestartet)
    m_leseproblem =
        "Die Datei \"" + kalmora::ShownPath(m_pfad) + "\" enthält keine Zeile \"START\", nach der die Adressen stehen.";
  if (m_lesestand == Lesestand::OhneStopp)
    m_leseproblem = "Die Datei \"" + kalmora::ShownPath(m_pfad) +
                    "\" ist unvollständig: nach den Adressen fehlt ihre letzte Zeile \"STOPP\".";
  return m_lesestand;
}

CAdresse& CAdressDatei::FuegeAdresseHinzu(const std::string& zeile) {
  auto adresse = std::make_unique<CAdresse>();
  adresse->LeseZeile(zeile);
  m_adressen.push_back(std::move(adresse));
  return *m_adressen.back();
}

std::string CAdressDatei::ErzeugeText() const {
  std::string text = "START\n";
  for (const auto& adresse : m_adressen) {
    if (adresse->IstGeloescht()) continue;
    // A line break inside a field would split the address over two lines of the file.
    std::string zeile;
    adresse->HaengeZeileAn(zeile);
    kalmora::ReplaceAll(zeile, "\r\n", kalmora::kLineBreakEscape);
    kalmora::ReplaceAll(zeile, "\n", kalmora::kLineBreakEscape);
    kalmora::ReplaceAll(zeile, "\r", kalmora::kLineBreakEscape);
    text += zeile;
    text += '\n';
  }
  text += "STOPP\n";
  return text;
}

std::string CAdressDatei::LeseProblem() const {
  if (m_leseproblem.empty()) return {};
  return m_leseproblem +
         "\n\nDie Adressdatei wurde nicht vollständig gelesen. Sie wird nicht gespeichert, damit keine Adressen "
         "verloren gehen.";
}

kalmora::FileResult CAdressDatei::SpeichereAdressen(kalmora::FileWriter* writer) {
  // No write without a change: the file and its copy stay as they are.
  if (m_gespeichert && *m_gespeichert == Stand()) return {};
  if (m_lesestand != Lesestand::Gelesen) {
    kalmora::FileResult abgelehnt;
    abgelehnt.ok = false;
    abgelehnt.error = "Die Adressdatei \"" + kalmora::ShownPath(m_pfad) +
                      "\" wurde nicht vollständig gelesen. Sie wird nicht gespeichert, damit keine Adressen "
                      "verloren gehen.";
    return abgelehnt;
  }
  // A write-protected file is refused before its copy changes: nothing changes at all.
  if (!kalmora::DarfErsetzen(m_pfad)) {
    kalmora::FileResult abgelehnt;
    abgelehnt.ok = false;
    abgelehnt.errorNumber = EACCES;
    abgelehnt.error =
        "Die Datei \"" + kalmora::ShownPath(m_pfad) + "\" konnte nicht gespeichert werden. Keine Schreibberechtigung.";
    return abgelehnt;
  }
  const fs::path kopie = KopiePfad();
  kalmora::FileResult ergebnis = kalmora::WriteTextFile(kopie, ErzeugeText(), writer, m_datenOrdner);
  if (!ergebnis) return ergebnis;
  ergebnis = kalmora::CopyFileOver(kopie, m_pfad, m_datenOrdner);
  if (ergebnis) m_gespeichert = Stand();
  return ergebnis;
}

std::pair<std::size_t, unsigned long long> CAdressDatei::Stand() const {
  unsigned long long aenderungen = 0;
  for (const auto& adresse : m_adressen) aenderungen += adresse->Aenderungen();
  return {m_adressen.size(), aenderungen};
}

bool CAdressDatei::IstNummerFrei(std::string_view nummer) const {
  const std::string gesucht = kalmora::Trim(nummer);
  return std::none_of(m_adressen.begin(), m_adressen.end(), [&gesucht](const auto& adresse) {
    return !adresse->IstGeloescht() && kalmora::Trim(adresse->Nummer()) == gesucht;
  });
}

int CAdressDatei::HoechsteNummer() const {
  int hoechste = 0;
  for (const auto& adresse : m_adressen) {
    if (!adresse->IstGeloescht()) hoechste = std::max(hoechste, kalmora::ParseInt(adresse->Nummer()));
  }
  return hoechste;
}

}  // namespace kalmora
