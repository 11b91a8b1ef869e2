#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/TextFile.h"
#include "kontabu/Adresse.h"

namespace kalmora {

// The client address file "#daten/#auftraggeberadressen": any lines, a line beginning with "START",
// one address line per client, a line beginning with "STOPP", any lines. The address book is its
// only writer; the workbook's client picker reads it.
class CAdressDatei {
 public:
  // What the last LeseAdressen found.
  enum class Lesestand {
    NichtGelesen,  // not read yet
    Gelesen,       // "START" found
    DateiFehlt,    // no such file
    NichtLesbar,   // the file exists but cannot be read
    OhneStart,     // read, but no line begins with "START"
    OhneStopp,     // "START" found, but no line "STOPP" after it: the file was cut off
  };

  // data folder + "#daten/#auftraggeberadressen".
  static std::filesystem::path StandardPfad(const std::filesystem::path& datenOrdner);

  // `datenOrdner`: where a save may follow the file's path when it is a symbolic link (see
  // WriteFileAtomic); without it, the file's own folder.
  void SetzePfad(const std::filesystem::path& pfad, const std::filesystem::path& datenOrdner = {}) {
    m_pfad = pfad;
    m_datenOrdner = datenOrdner;
  }
  const std::filesystem::path& Pfad() const { return m_pfad; }
  // The path with "~" appended: the copy every write goes through.
  std::filesystem::path KopiePfad() const;

  // Empties the list and reads the file: the lines between the start and the stop line become
  // addresses (an empty or broken line too: it is written back as it stands). Without a stop line
  // everything to the end of the file counts. Line breaks stay in their stored form "{{CR}}". A
  // line longer than kMaxAdressZeile (a damaged file) is no address: it stays undecoded, with
  // empty fields (CAdresse::IstZuLang), and is written back as it was.
  Lesestand LeseAdressen();
  static constexpr std::size_t kMaxAdressZeile = 64 * 1024;
  Lesestand LeseStand() const { return m_lesestand; }

  // A new address from `zeile`, appended to the list.
  CAdresse& FuegeAdresseHinzu(const std::string& zeile);

  // Writes "START", the lines of the addresses not deleted (line breaks as "{{CR}}") and "STOPP"
  // to the "~" copy, then copies that over the file. Nothing is written while no address was
  // added or changed since the file was last read or written (no write without a change). Refused unless the file was
  // read with its start line, so a failed or partial read never empties the file or its copy. `writer` is the seam for
  // tests.
  kalmora::FileResult SpeichereAdressen(kalmora::FileWriter* writer = nullptr);
  // Why the last LeseAdressen did not read the file whole (German, naming it, for the start-up
  // message); "" when it did or the file is missing.
  std::string LeseProblem() const;
  // The same without what follows for the address book (for other readers of the file).
  const std::string& LeseFehler() const { return m_leseproblem; }
  // The lines of the last LeseAdressen that do not fit the six fields of an address (German,
  // naming the file and each line, for the start); "" when every line fits. Such lines are read
  // whole and kept as they stand, so the file may still be saved.
  std::string UnpassendHinweis() const;
  // The client numbers that two or more addresses of the last LeseAdressen share (German, naming
  // the file, each number and its lines); "" when every number is unique. A report finds its client
  // by number: with two, which one it prints cannot be told.
  std::string DoppelteNummernHinweis() const;
  // Both, for the start of the address book and the client picker; "" when there is nothing.
  std::string LeseHinweis() const;
  // The file text SpeichereAdressen writes.
  std::string ErzeugeText() const;

  // False when an address not deleted has the same number; both trimmed, compared as texts
  // ("7" and "07" differ).
  bool IstNummerFrei(std::string_view nummer) const;
  // The largest leading integer among the numbers of the addresses not deleted; 0 for none.
  int HoechsteNummer() const;

  const std::vector<std::unique_ptr<CAdresse>>& Adressen() const { return m_adressen; }

 private:
  std::filesystem::path m_pfad;
  std::filesystem::path m_datenOrdner;
  std::vector<std::unique_ptr<CAdresse>> m_adressen;
  // How many addresses there are and how often they were changed: any change moves it.
  std::pair<std::size_t, unsigned long long> Stand() const;

  Lesestand m_lesestand = Lesestand::NichtGelesen;
  std::optional<std::pair<std::size_t, unsigned long long>> m_gespeichert;  // Stand() as last read or written
  std::string m_leseproblem;
  std::vector<std::string> m_unpassend;      // "Zeile N: ..." of each line that does not fit
  std::vector<std::size_t> m_zeilenNummern;  // the file line of each address read
};

}  // namespace kalmora
