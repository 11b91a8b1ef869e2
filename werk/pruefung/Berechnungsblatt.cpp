#include "werk/pruefung/Berechnungsblatt.h"

#include <algorithm>

#include "common/Fields.h"
#include "common/Numbers.h"

namespace kalmora {

namespace {

bool Gespeichert(const BlattZelle& z) { return z.art == ZellArt::kEingabe || z.art == ZellArt::kVerborgen; }

// The typed and hidden cells by raw-data group, groups ascending, cells in description order.
std::vector<std::vector<const BlattZelle*>> Gruppen(const BlattBeschreibung& blatt) {
  std::vector<int> nummern;
  for (const BlattZelle& z : blatt.zellen)
    if (Gespeichert(z)) nummern.push_back(z.gruppe);
  std::sort(nummern.begin(), nummern.end());
  nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());

  std::vector<std::vector<const BlattZelle*>> gruppen(nummern.size());
  for (const BlattZelle& z : blatt.zellen) {
    if (!Gespeichert(z)) continue;
    const auto pos = std::lower_bound(nummern.begin(), nummern.end(), z.gruppe) - nummern.begin();
    gruppen[static_cast<std::size_t>(pos)].push_back(&z);
  }
  return gruppen;
}

// Text of one `sep`-separated field; the separators themselves cannot occur in a number text.
std::string Feld(std::string_view text, char sep, std::size_t index) {
  return GetField(text, sep, static_cast<int>(index));
}

}  // namespace

const BlattZelle* BlattBeschreibung::Zelle(std::string_view id) const {
  for (const BlattZelle& z : zellen)
    if (z.id == id) return &z;
  return nullptr;
}

std::string BlattZahl(const BlattBeschreibung& blatt, std::string_view id, double wert) {
  const BlattZelle* zelle = blatt.Zelle(id);
  return FormatFixed(wert, zelle != nullptr ? zelle->nachkomma : 2);
}

std::string PackeRohdaten(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  if (blatt.packe) return blatt.packe(blatt, eingaben);
  const auto wert = [&eingaben](const BlattZelle* z) {
    const auto it = eingaben.find(z->id);
    return it != eingaben.end() ? it->second : std::string();
  };
  std::string roh;
  for (const auto& gruppe : Gruppen(blatt)) {
    switch (blatt.rohdaten) {
      case RohdatenForm::kGruppiert:
        for (const BlattZelle* z : gruppe) roh += wert(z) + "@";
        roh += "|";
        break;
      case RohdatenForm::kFlach:
        for (const BlattZelle* z : gruppe) roh += wert(z) + ";";
        break;
      case RohdatenForm::kKlammer:
        roh += "[";
        for (std::size_t i = 0; i < gruppe.size(); ++i) roh += (i > 0 ? ";" : "") + wert(gruppe[i]);
        roh += "]";
        break;
    }
  }
  return roh;
}

BlattWerte LeseRohdaten(const BlattBeschreibung& blatt, std::string_view rohdaten) {
  if (blatt.lese) return blatt.lese(blatt, rohdaten);
  BlattWerte werte;
  std::size_t flach = 0;
  const auto gruppen = Gruppen(blatt);
  for (std::size_t g = 0; g < gruppen.size(); ++g) {
    for (std::size_t i = 0; i < gruppen[g].size(); ++i) {
      std::string text;
      switch (blatt.rohdaten) {
        case RohdatenForm::kGruppiert:
          text = Feld(Feld(rohdaten, '|', g), '@', i);
          break;
        case RohdatenForm::kFlach:
          text = Feld(rohdaten, ';', flach++);
          break;
        case RohdatenForm::kKlammer:
          text = Feld(GetBracketGroup(rohdaten, '[', ']', static_cast<int>(g)), ';', i);
          break;
      }
      werte[gruppen[g][i]->id] = text;
    }
  }
  return werte;
}

BlattWerte BerechneBlatt(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  return blatt.rechne ? blatt.rechne(blatt, eingaben) : BlattWerte{};
}

BlattWerte AlleZellen(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  BlattWerte zellen = eingaben;
  for (auto& [id, text] : BerechneBlatt(blatt, eingaben)) zellen[id] = std::move(text);
  return zellen;
}

EinzelberechnungsAusgabe BlattAusgabe(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  EinzelberechnungsAusgabe ausgabe;
  const BlattWerte zellen = AlleZellen(blatt, eingaben);
  ausgabe.rohdaten = PackeRohdaten(blatt, zellen);
  if (blatt.uebergabe) {
    blatt.uebergabe(blatt, zellen, ausgabe);
    return ausgabe;
  }
  for (const std::string& id : blatt.einzelwerte) {
    const auto it = zellen.find(id);
    ausgabe.werte.push_back(it != zellen.end() ? it->second : std::string());
  }
  return ausgabe;
}

}  // namespace kalmora
