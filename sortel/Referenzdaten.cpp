#include "sortel/Referenzdaten.h"

#include <optional>
#include <utility>

#include "common/ErsteDoppelte.h"
#include "common/KeyValueFile.h"
#include "common/NameCheck.h"
#include "common/Referenzdatei.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "sortel/Anforderungseingabe.h"
#include "sortel/Sollkurven.h"
#include "werk/basis/Nennkornsiebe.h"

namespace kalmora {

namespace {

// The block files split a line at its first "=" after cutting trailing white space; the key is
// taken as it stands.
bool TeileZeile(std::string_view zeile, std::string& key, std::string& value) {
  const std::string z = TrimRight(zeile);
  const std::size_t gleich = z.find('=');
  if (gleich == std::string::npos) return false;
  key = z.substr(0, gleich);
  value = z.substr(gleich + 1);
  return true;
}

}  // namespace

BasisturmListe LeseBasistuermeText(std::string_view text) {
  BasisturmListe tuerme;
  std::optional<BASISTURM> offen;
  std::string key, value;
  for (const std::string& zeile : SplitLines(text)) {
    if (StartsWith(zeile, ";")) continue;
    if (StartsWith(zeile, "TURM_START")) {
      offen.emplace();
      continue;
    }
    if (StartsWith(zeile, "TURM_STOPP")) {
      if (offen) tuerme.push_back(std::move(*offen));
      offen.reset();
      continue;
    }
    if (!offen || !TeileZeile(zeile, key, value)) continue;
    if (key == "BEZEICHUNG")
      offen->BEZEICHUNG = value;
    else if (key == "SIEBE")
      offen->SIEBE = value;
    else if (key == "BEMERKUNG")
      offen->BEMERKUNG = value;
  }
  return tuerme;
}

namespace {

// The first tower name that a closed block gives a second time, as the end of a sentence about the
// file; "" when each stands once. The name is the block's last BEZEICHUNG line, as the reader takes it.
std::string DoppelterTurm(std::string_view text) {
  ErsteDoppelte doppelt;
  std::optional<std::pair<std::string, std::size_t>> offen;
  std::size_t nummer = 0;
  std::string key, value;
  for (const std::string& zeile : SplitLines(text)) {
    ++nummer;
    if (StartsWith(zeile, ";")) continue;
    if (StartsWith(zeile, "TURM_START")) {
      offen.emplace(std::string(), nummer);
    } else if (StartsWith(zeile, "TURM_STOPP")) {
      if (offen && doppelt.Sieh(offen->first, offen->second))
        return "nennt den Basis-Siebturm \"" + ShownName(offen->first) + "\" " + doppelt.Zweimal() + ".";
      offen.reset();
    } else if (offen && TeileZeile(zeile, key, value) && key == "BEZEICHUNG") {
      *offen = {value, nummer};
    }
  }
  return {};
}

}  // namespace

bool LadeBasistuerme(const std::filesystem::path& systemDataFolder, BasisturmListe& tuerme, std::string* problem,
                     std::string* hinweis) {
  if (hinweis) hinweis->clear();
  Referenzdatei datei = LeseReferenzdatei(systemDataFolder / kBasistuermeDatei);
  BasisturmListe gelesen;
  if (datei.Brauchbar()) gelesen = LeseBasistuermeText(datei.text);
  PruefeBloecke(datei, "TURM_START", "TURM_STOPP", ";");
  PruefeEintraege(datei, gelesen.size());
  if (problem) *problem = datei.problem;
  if (!datei.Brauchbar()) return false;
  tuerme = std::move(gelesen);
  if (hinweis != nullptr)
    if (const std::string doppelt = DoppelterTurm(datei.text); !doppelt.empty())
      *hinweis = "Die Datei \"" + ShownPath(systemDataFolder / kBasistuermeDatei) + "\" " + doppelt +
                 " Beide bleiben in der Liste der Basis-Siebtürme; bitte die Datei in Ordnung bringen.";
  return true;
}

void LeseNennkornsiebeBeide(std::string_view text, Nennkornsiebe& siebe) {
  for (const auto& [schluessel, wert] : LeseNennkornsiebPaare(text)) {
    siebe.nachSchluessel[schluessel] = wert;
    siebe.nachWert[wert] = schluessel;
  }
}

bool LadeNennkornsiebeBeide(const std::filesystem::path& systemDataFolder, Nennkornsiebe& siebe, std::string* problem,
                            std::string* hinweis) {
  std::vector<std::pair<std::string, std::string>> paare;
  if (!LadeNennkornsiebPaare(systemDataFolder, paare, problem, hinweis)) return false;
  for (const auto& [schluessel, wert] : paare) {
    siebe.nachSchluessel[schluessel] = wert;
    siebe.nachWert[wert] = schluessel;
  }
  return true;
}

std::vector<std::string> LeseKategorieTexteText(std::string_view text) {
  std::vector<std::string> texte;
  for (const std::string& zeile : SplitLines(text)) texte.push_back(TrimRight(zeile));
  return texte;
}

bool LadeKategorieTexte(const std::filesystem::path& datei, std::vector<std::string>& texte, std::string* problem) {
  Referenzdatei gelesen = LeseReferenzdatei(datei);
  PruefeZeilenende(gelesen);
  if (problem) *problem = gelesen.problem;
  if (!gelesen.Brauchbar()) return false;
  for (std::string& eintrag : LeseKategorieTexteText(gelesen.text)) texte.push_back(std::move(eintrag));
  return true;
}

bool LadePraefixDatei(const std::filesystem::path& datei, std::vector<std::string>& eintraege, std::string* problem) {
  Referenzdatei gelesen = LeseReferenzdatei(datei);
  std::vector<std::string> liste;
  if (gelesen.Brauchbar()) liste = LiesPraefixDatei(gelesen.text);
  PruefeBloecke(gelesen, "START", "STOPP", ";");
  PruefeEintraege(gelesen, liste.size());
  if (problem) *problem = gelesen.problem;
  if (!gelesen.Brauchbar()) return false;
  eintraege = std::move(liste);
  return true;
}

std::vector<Referenzmangel> PruefeDialogReferenzdateien(const std::filesystem::path& systemDataFolder) {
  std::vector<Referenzmangel> maengel;
  std::string problem;
  std::vector<std::string> eintraege;
  if (!LadeSollkurven(systemDataFolder, "", "", eintraege, &problem))
    maengel.push_back({problem, "Für das Kornsummendiagramm können keine Sollkurven gewählt werden."});
  if (!LadePraefixDatei(systemDataFolder / kPraefixDatei, eintraege, &problem))
    maengel.push_back({problem, "Die Auswahl der Kategorie für Über- und Unterkorn bleibt leer."});
  if (!LadePraefixDatei(systemDataFolder / kZwischensiebDatei, eintraege, &problem))
    maengel.push_back({problem, "Die Auswahl der Zwischensiebkategorie bleibt leer."});
  return maengel;
}

}  // namespace kalmora
