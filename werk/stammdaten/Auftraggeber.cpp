/*
 * Reads the client address file into picker entries and formats those entries for the client
 * picker and the master-data page. LeseAuftraggeberDatei gathers the bracketed records and the
 * unfit lines, together with one combined problem text. The column, sort and display functions
 * take each record apart by its "|" fields. AuftraggeberSortierung turns column clicks into the
 * sort value that SortiereAuftraggeber reads.
 */
#include "werk/stammdaten/Auftraggeber.h"

#include <algorithm>

#include "common/Fields.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "kontabu/AdressDatei.h"
#include "werk/stammdaten/Stammdaten.h"

namespace kalmora {

int AuftraggeberSortierung::Klick(int spalte) {
  // Clicks on 4, 4, 3 give offsets 0, 100, 0 and return 4, 104, 3; letzteSpalte starts at -1, so a
  // first click on any column from 0 upward sorts ascending.
  offset = spalte == letzteSpalte ? 100 - offset : 0;
  letzteSpalte = spalte;
  return spalte + offset;
}

AuftraggeberListe LeseAuftraggeberDatei(const std::filesystem::path& datenOrdner) {
  CAdressDatei datei;
  datei.SetzePfad(CAdressDatei::StandardPfad(datenOrdner));
  AuftraggeberListe liste;
  const CAdressDatei::Lesestand stand = datei.LeseAdressen();
  // Only a missing or unreadable file counts as not opened; every other read state, including a
  // partial read, still sets geoeffnet.
  liste.geoeffnet = stand != CAdressDatei::Lesestand::DateiFehlt && stand != CAdressDatei::Lesestand::NichtLesbar;
  if (const std::string fehler = datei.LeseFehler(); !fehler.empty())
    liste.problem = fehler +
                    "\n\nAngeboten werden nur die Adressen, die sich lesen ließen; die übrigen fehlen in der Auswahl. "
                    "Bitte die Datei im Adressbuch prüfen.";
  if (const std::string hinweis = datei.LeseHinweis(); !hinweis.empty())
    liste.problem += (liste.problem.empty() ? "" : "\n\n") + hinweis;
  for (const auto& adresse : datei.Adressen()) {
    // An unfit line goes to its own list with its number and trimmed text, and it gives no picker
    // entry.
    if (adresse->IstUnpassend()) {
      liste.unpassend.push_back({adresse->Nummer(), kalmora::Trim(adresse->Zeile())});
      continue;
    }
    // The entry is the bracket group at index 0 of the line; an empty group is dropped.
    std::string eintrag = kalmora::GetBracketGroup(adresse->Zeile(), '[', ']', 0);
    if (!eintrag.empty()) liste.eintraege.push_back(std::move(eintrag));
  }
  return liste;
}

std::string AuftraggeberSpaltenText(const std::string& eintrag, int spalte) {
  std::string text = kalmora::GetField(eintrag, '|', spalte);
  if (spalte == 1) kalmora::ReplaceAll(text, kalmora::kLineBreakEscape, ", ");
  return text;
}

void SortiereAuftraggeber(std::vector<std::string>& eintraege, int sortWert) {
  // A sort value of 104 sorts column 4 descending, and 3 sorts column 3 ascending.
  const int spalte = sortWert % 100;
  const bool absteigend = sortWert >= 100;
  std::vector<std::pair<std::string, std::string>> schluessel;
  schluessel.reserve(eintraege.size());
  // Pairs each lower-cased key with its moved entry, so the sort carries whole strings and they
  // can be moved back in their new order.
  for (std::string& e : eintraege)
    schluessel.emplace_back(kalmora::LowerCp1252(kalmora::GetField(e, '|', spalte)), std::move(e));
  std::stable_sort(schluessel.begin(), schluessel.end(), [absteigend](const auto& a, const auto& b) {
    // Descending swaps the arguments instead of negating the test, so equal keys stay unordered in
    // both directions and stable_sort keeps their input order.
    return absteigend ? b.first < a.first : a.first < b.first;
  });
  for (std::size_t i = 0; i < eintraege.size(); ++i) eintraege[i] = std::move(schluessel[i].second);
}

std::string AuftraggeberAnzeige(const std::string& wert) {
  std::string text = wert;
  kalmora::ReplaceAll(text, kalmora::kLineBreakEscape, ", ");
  // The number is trimmed first, so a blank number adds no "Nr.: " part.
  const std::string nummer = kalmora::Trim(kalmora::GetField(text, '|', 0));
  return VerbindeAnzeigeteile({nummer.empty() ? std::string() : "Nr.: " + nummer, kalmora::GetField(text, '|', 1),
                               kalmora::GetField(text, '|', 3) + " " + kalmora::GetField(text, '|', 4)});
}

}  // namespace kalmora
