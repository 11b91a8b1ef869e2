/*
 * Reads and writes the client address file. LeseAdressen turns each line between the "START" and
 * "STOPP" lines into a CAdresse, remembering its file line and any line that does not fit. It then
 * records a snapshot from Stand: the number of addresses and the sum of their change counters.
 * SpeichereAdressen compares the current Stand with that snapshot to skip a save when nothing
 * changed. It refuses unless the read found both the start and the stop line and the file may be
 * replaced, then writes the text to the "~" copy and copies that over the file. The hint methods
 * build German messages from the addresses and lines of the last read.
 */
#include "kontabu/AdressDatei.h"

#include <algorithm>
#include <cerrno>
#include <map>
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

// Appends to the whole path text, so "#daten/#auftraggeberadressen" becomes
// "#daten/#auftraggeberadressen~" in the same folder.
fs::path CAdressDatei::KopiePfad() const { return fs::path(m_pfad.string() + "~"); }

CAdressDatei::Lesestand CAdressDatei::LeseAdressen() {
  // Everything a previous read left behind is cleared first; m_lesestand is set on every return
  // path below.
  m_adressen.clear();
  m_gespeichert.reset();
  m_leseproblem.clear();
  m_unpassend.clear();
  m_zeilenNummern.clear();
  // Read as the index readers read: a line longer than a name stays undecoded until it is known to
  // be short enough for an address, so a damaged line of any size costs little more than its read.
  std::vector<kalmora::ListLine> zeilen;
  const kalmora::TextReadStatus status = kalmora::ReadListFile(m_pfad, zeilen);
  if (status != kalmora::TextReadStatus::Ok) {
    m_lesestand = status == kalmora::TextReadStatus::Missing ? Lesestand::DateiFehlt : Lesestand::NichtLesbar;
    if (m_lesestand == Lesestand::NichtLesbar) m_leseproblem = kalmora::ReadProblemText(m_pfad, status);
    // With {0,0} as the saved state, a save without additions succeeds without writing, while an
    // added address moves the count and then meets the Lesestand refusal.
    m_gespeichert = Stand();  // what counts as no change: the empty list
    return m_lesestand;
  }
  bool gestartet = false;
  bool beendet = false;
  std::size_t nummer = 0;
  for (kalmora::ListLine& zeile : zeilen) {
    ++nummer;
    // The beginning of a long line is text as well: enough to tell the start and stop lines.
    if (!gestartet) {
      // Lines before the start line are skipped, and so is the start line itself; "STARTZEILE"
      // counts as a start line too.
      gestartet = kalmora::StartsWith(zeile.Text(), "START");
      continue;
    }
    // Lines after the stop line are not kept, so ErzeugeText does not write them back.
    if (kalmora::StartsWith(zeile.Text(), "STOPP")) {
      beendet = true;
      break;
    }
    // A line of up to kMaxAdressZeile (65536) bytes is decoded; an 8 MiB line goes to the else
    // branch and is moved into LeseLangeZeile undecoded.
    if (!zeile.IsLong() || zeile.Size() <= kMaxAdressZeile) {
      std::string ganz;
      if (zeile.IsLong())
        zeile.AppendTo(ganz);
      else
        ganz = zeile.Text();
      const CAdresse& adresse = FuegeAdresseHinzu(ganz);
      // Pushed in both branches, so index i here is the file line of m_adressen[i], counted from 1
      // including the lines before "START".
      m_zeilenNummern.push_back(nummer);
      if (adresse.IstUnpassend()) m_unpassend.push_back("Zeile " + std::to_string(nummer) + ": " + ganz);
    } else {
      auto adresse = std::make_unique<CAdresse>();
      adresse->LeseLangeZeile(std::move(zeile));
      m_adressen.push_back(std::move(adresse));
      m_zeilenNummern.push_back(nummer);
    }
  }
  // Without its stop line the file was cut off: its last address may be a fragment, and those after
  // it are lost; saved so, they would be lost for good.
  m_lesestand = !gestartet ? Lesestand::OhneStart : beendet ? Lesestand::Gelesen : Lesestand::OhneStopp;
  // Taken after every address is added, so the list as just read counts as unchanged.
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
    // A deleted address stays in m_adressen and is only left out here.
    if (adresse->IstGeloescht()) continue;
    // A line break inside a field would split the address over two lines of the file.
    std::string zeile;
    adresse->HaengeZeileAn(zeile);
    // "\r\n" is replaced first so that one CR LF becomes one escape rather than two.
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

std::string CAdressDatei::UnpassendHinweis() const {
  if (m_unpassend.empty()) return {};
  // At most twelve lines are listed; if there are more, "..." follows the twelfth.
  constexpr std::size_t kHoechstens = 12;
  std::string text =
      "In der Datei \"" + kalmora::ShownPath(m_pfad) + "\" passen " +
      (m_unpassend.size() == 1 ? std::string("eine Zeile") : std::to_string(m_unpassend.size()) + " Zeilen") +
      " nicht in die sechs Felder einer Adresse (Nr., Name, Straße, PLZ, Ort, Zeitstempel):\n";
  for (std::size_t i = 0; i < m_unpassend.size() && i < kHoechstens; ++i)
    text += "\n" + kalmora::ShownName(m_unpassend[i]);
  if (m_unpassend.size() > kHoechstens) text += "\n...";
  return text +
         "\n\nEin älteres Adressbuch hat ein eingegebenes \"|\" oder \"]\" so gespeichert. Diese Zeilen werden "
         "gezeigt, wie sie in der Datei stehen, und unverändert behalten; ändern oder auswählen lassen sie sich "
         "nicht. Bitte die Adresse im Adressbuch neu anlegen und die alte Zeile danach löschen.";
}

std::string CAdressDatei::DoppelteNummernHinweis() const {
  std::map<std::string, std::vector<std::size_t>> zeilen;  // number -> file lines
  // Addresses added after the read have no file line, so the loop stops at the shorter vector;
  // lines that do not fit and empty numbers are not counted.
  for (std::size_t i = 0; i < m_adressen.size() && i < m_zeilenNummern.size(); ++i) {
    const std::string nummer = kalmora::Trim(m_adressen[i]->Nummer());
    if (!nummer.empty() && m_adressen[i]->IstAenderbar()) zeilen[nummer].push_back(m_zeilenNummern[i]);
  }
  std::string liste;
  // The map orders the numbers as texts, so "10" is listed before "7".
  for (const auto& [nummer, wo] : zeilen) {
    if (wo.size() < 2) continue;
    liste += "\nNr. " + kalmora::ShownName(nummer) + ": Zeilen";
    for (std::size_t k = 0; k < wo.size(); ++k) liste += (k == 0 ? " " : ", ") + std::to_string(wo[k]);
  }
  if (liste.empty()) return {};
  return "In der Datei \"" + kalmora::ShownPath(m_pfad) + "\" haben mehrere Adressen dieselbe Nummer:" + liste +
         "\n\nEin Prüfbericht findet seinen Auftraggeber über die Nummer; bei zwei Adressen ist nicht zu sagen, "
         "welche er druckt. Bitte einer der Adressen im Adressbuch eine neue Nummer geben (neu anlegen und die alte "
         "löschen).";
}

std::string CAdressDatei::LeseHinweis() const {
  std::string text = UnpassendHinweis();
  if (const std::string doppelt = DoppelteNummernHinweis(); !doppelt.empty())
    text += (text.empty() ? "" : "\n\n") + doppelt;
  return text;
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
  // If writing the copy fails, the file itself has not been touched.
  if (!ergebnis) return ergebnis;
  ergebnis = kalmora::CopyFileOver(kopie, m_pfad, m_datenOrdner);
  // The snapshot moves only after the file was replaced, so a failed save is still seen as a
  // change next time.
  if (ergebnis) m_gespeichert = Stand();
  return ergebnis;
}

// Example: three addresses with 0, 2 and 1 changes give {3, 3}; adding one address changes the
// first value even when its counter is 0.
std::pair<std::size_t, unsigned long long> CAdressDatei::Stand() const {
  unsigned long long aenderungen = 0;
  for (const auto& adresse : m_adressen) aenderungen += adresse->Aenderungen();
  return {m_adressen.size(), aenderungen};
}

bool CAdressDatei::IstNummerFrei(std::string_view nummer) const {
  const std::string gesucht = kalmora::Trim(nummer);
  return std::none_of(m_adressen.begin(), m_adressen.end(), [&gesucht](const auto& adresse) {
    // Both sides are trimmed and compared as texts, so " 7 " matches "7" but "07" does not.
    return !adresse->IstGeloescht() && kalmora::Trim(adresse->Nummer()) == gesucht;
  });
}

int CAdressDatei::HoechsteNummer() const {
  // Starting at 0 means an empty list, or one with only deleted addresses, gives 0.
  int hoechste = 0;
  for (const auto& adresse : m_adressen) {
    if (!adresse->IstGeloescht()) hoechste = std::max(hoechste, kalmora::ParseInt(adresse->Nummer()));
  }
  return hoechste;
}

}  // namespace kalmora
