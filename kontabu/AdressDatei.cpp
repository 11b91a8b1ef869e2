#include "kontabu/AdressDatei.h"

#include <algorithm>
#include <system_error>

#include "common/Fields.h"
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
  std::string text;
  if (!kalmora::ReadTextFile(m_pfad, text)) {
    std::error_code ec;
    m_lesestand = fs::exists(m_pfad, ec) ? Lesestand::NichtLesbar : Lesestand::DateiFehlt;
    return m_lesestand;
  }
  bool gestartet = false;
  for (const std::string& zeile : kalmora::SplitLines(text)) {
    if (!gestartet) {
      gestartet = kalmora::StartsWith(zeile, "START");
      continue;
    }
    if (kalmora::StartsWith(zeile, "STOPP")) break;
    FuegeAdresseHinzu(zeile);
  }
  m_lesestand = gestartet ? Lesestand::Gelesen : Lesestand::OhneStart;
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
    std::string zeile = adresse->Zeile();
    kalmora::ReplaceAll(zeile, "\r\n", kalmora::kLineBreakEscape);
    kalmora::ReplaceAll(zeile, "\n", kalmora::kLineBreakEscape);
    kalmora::ReplaceAll(zeile, "\r", kalmora::kLineBreakEscape);
    text += zeile;
    text += '\n';
  }
  text += "STOPP\n";
  return text;
}

kalmora::FileResult CAdressDatei::SpeichereAdressen(kalmora::FileWriter* writer) const {
  if (m_lesestand != Lesestand::Gelesen) {
    kalmora::FileResult abgelehnt;
    abgelehnt.ok = false;
    abgelehnt.error = "Die Adressdatei \"" + m_pfad.string() +
                      "\" wurde nicht vollständig gelesen. Sie wird nicht gespeichert, damit keine Adressen "
                      "verloren gehen.";
    return abgelehnt;
  }
  const fs::path kopie = KopiePfad();
  kalmora::FileResult ergebnis = kalmora::WriteTextFile(kopie, ErzeugeText(), writer);
  if (!ergebnis) return ergebnis;
  return kalmora::CopyFileOver(kopie, m_pfad);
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
