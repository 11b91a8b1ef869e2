#include "werk/pruefung/Berechnungsblatt.h"

#include <algorithm>
#include <cmath>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "werk/basis/WerteHilfen.h"

namespace kalmora {

namespace {

bool Gespeichert(const BlattZelle& z) { return z.art == ZellArt::kEingabe || z.art == ZellArt::kVerborgen; }

// Where a kept cell stands in the raw data.
struct Platz {
  const BlattZelle* zelle;
  std::size_t gruppe;
  std::size_t feld;
};

bool FlacheForm(RohdatenForm form) { return form == RohdatenForm::kFlach || form == RohdatenForm::kKlammerFlach; }

bool MitFeldern(const BlattBeschreibung& blatt) {
  return std::any_of(blatt.zellen.begin(), blatt.zellen.end(), [](const BlattZelle& z) { return z.feld >= 0; });
}

// The kept cells with their places: with places given, those cells; otherwise the typed and hidden
// cells by raw-data group, groups ascending, cells in description order (the flat forms count on through
// the groups).
std::vector<Platz> Plaetze(const BlattBeschreibung& blatt) {
  std::vector<Platz> plaetze;
  const bool flach = FlacheForm(blatt.rohdaten);
  if (MitFeldern(blatt)) {
    for (const BlattZelle& z : blatt.zellen)
      if (z.feld >= 0)
        plaetze.push_back(
            {&z, flach ? 0 : static_cast<std::size_t>(std::max(z.gruppe, 0)), static_cast<std::size_t>(z.feld)});
    return plaetze;
  }
  std::vector<int> nummern;
  for (const BlattZelle& z : blatt.zellen)
    if (Gespeichert(z)) nummern.push_back(z.gruppe);
  std::sort(nummern.begin(), nummern.end());
  nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
  std::size_t laufend = 0;
  for (std::size_t g = 0; g < nummern.size(); ++g) {
    std::size_t i = 0;
    for (const BlattZelle& z : blatt.zellen)
      if (Gespeichert(z) && z.gruppe == nummern[g])
        plaetze.push_back(flach ? Platz{&z, 0, laufend++} : Platz{&z, g, i++});
  }
  return plaetze;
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

std::string GenauId(std::string_view id) { return std::string(id) + "~genau"; }

std::string GenauText(double wert) { return std::isfinite(wert) ? FormatExponent(wert, 16) : std::string(); }

std::string BlattMittel(double summe, int anzahl, int nachkomma) {
  if (anzahl < 1) return {};
  return FormatiereZahl(std::to_string(nachkomma), summe / anzahl);
}

std::string BlattMittelWennPositiv(double summe, int anzahl, int nachkomma) {
  return anzahl > 0 && summe / anzahl > 0 ? BlattMittel(summe, anzahl, nachkomma) : std::string();
}

std::string ZellText(const BlattWerte& werte, std::string_view id) {
  const auto it = werte.find(id);
  return it != werte.end() ? it->second : std::string();
}

std::optional<double> RundeZelle(const BlattBeschreibung& blatt, BlattWerte& werte, std::string_view id) {
  const BlattZelle* zelle = blatt.Zelle(id);
  std::string& text = werte[std::string(id)];
  return RoundTypedNumber(text, zelle != nullptr ? zelle->nachkomma : 2);
}

std::optional<double> RundeZelleLeerNull(const BlattBeschreibung& blatt, BlattWerte& werte, std::string_view id) {
  const std::optional<double> wert = RundeZelle(blatt, werte, id);
  if (wert || IsNotANumber(ZellText(werte, id))) return wert;
  return 0.0;
}

std::vector<std::string> KeineZahlZellen(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  std::vector<std::string> ids;
  for (const BlattZelle& z : blatt.zellen)
    if (z.art == ZellArt::kEingabe && !z.text && IsNotANumber(ZellText(eingaben, z.id))) ids.push_back(z.id);
  return ids;
}

std::string PackeRohdaten(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  if (blatt.packe) return blatt.packe(blatt, eingaben);
  // Group -> its fields; places no cell takes stay empty.
  std::vector<std::vector<std::string>> gruppen;
  for (const Platz& p : Plaetze(blatt)) {
    if (gruppen.size() <= p.gruppe) gruppen.resize(p.gruppe + 1);
    if (gruppen[p.gruppe].size() <= p.feld) gruppen[p.gruppe].resize(p.feld + 1);
    gruppen[p.gruppe][p.feld] = ZellText(eingaben, p.zelle->id);
  }
  std::string roh;
  switch (blatt.rohdaten) {
    case RohdatenForm::kGruppiert:
      for (const auto& gruppe : gruppen) {
        for (const std::string& f : gruppe) roh += f + "@";
        roh += "|";
      }
      break;
    case RohdatenForm::kFlach:
      for (const auto& gruppe : gruppen)
        for (const std::string& f : gruppe) roh += f + ";";
      break;
    case RohdatenForm::kKlammer:
      for (const auto& gruppe : gruppen) {
        roh += "[";
        for (std::size_t i = 0; i < gruppe.size(); ++i) roh += (i > 0 ? ";" : "") + gruppe[i];
        roh += "]";
      }
      break;
    case RohdatenForm::kKlammerFlach:
      roh += "[";
      for (const auto& gruppe : gruppen)
        for (const std::string& f : gruppe) roh += f + ";";
      roh += "]";
      break;
  }
  return roh;
}

BlattWerte LeseRohdaten(const BlattBeschreibung& blatt, std::string_view rohdaten) {
  if (blatt.lese) return blatt.lese(blatt, rohdaten);
  BlattWerte werte;
  for (const Platz& p : Plaetze(blatt)) {
    std::string text;
    switch (blatt.rohdaten) {
      case RohdatenForm::kGruppiert:
        text = Feld(Feld(rohdaten, '|', p.gruppe), '@', p.feld);
        break;
      case RohdatenForm::kFlach:
        text = Feld(rohdaten, ';', p.feld);
        break;
      case RohdatenForm::kKlammer:
        text = Feld(GetBracketGroup(rohdaten, '[', ']', static_cast<int>(p.gruppe)), ';', p.feld);
        break;
      case RohdatenForm::kKlammerFlach:
        text = Feld(GetBracketGroup(rohdaten, '[', ']', 0), ';', p.feld);
        break;
    }
    werte[p.zelle->id] = text;
  }
  return werte;
}

BlattWerte BerechneBlatt(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  if (!blatt.rechne) return {};
  BlattWerte aus = blatt.rechne(blatt, eingaben);
  const std::vector<std::string> keineZahlen = KeineZahlZellen(blatt, eingaben);
  if (keineZahlen.empty()) return aus;
  for (const std::string& id : blatt.mittelwerte) aus[id].clear();
  // A computed cell that moves when a cell that is not a number takes other values depends on
  // it: it stays empty, whatever the compute made of the text. Each such cell is tried on its
  // own, the others held at one value, so that a difference of two of them cannot cancel out.
  static constexpr const char* kProben[] = {"0", "1", "7.3", "1234.5"};
  std::vector<BlattWerte> versuche;
  for (const std::string& id : keineZahlen) {
    for (const char* probe : kProben) {
      BlattWerte e = eingaben;
      for (const std::string& andere : keineZahlen) e[andere] = "7.3";
      e[id] = probe;
      versuche.push_back(blatt.rechne(blatt, e));
    }
  }
  for (auto& [id, text] : aus) {
    if (std::find(keineZahlen.begin(), keineZahlen.end(), id) != keineZahlen.end()) {
      text = ZellText(eingaben, id);
      continue;
    }
    const BlattZelle* zelle = blatt.Zelle(id);
    if (zelle != nullptr && zelle->art == ZellArt::kEingabe) continue;
    for (const BlattWerte& v : versuche) {
      if (ZellText(v, id) != text) {
        text.clear();
        break;
      }
    }
  }
  return aus;
}

BlattWerte AlleZellen(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  BlattWerte zellen = eingaben;
  for (auto& [id, text] : BerechneBlatt(blatt, eingaben)) zellen[id] = std::move(text);
  return zellen;
}

EinzelberechnungsAusgabe BlattAusgabe(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  const BlattWerte werte = AlleZellen(blatt, eingaben);
  EinzelberechnungsAusgabe ausgabe;
  ausgabe.rohdaten = PackeRohdaten(blatt, werte);
  ausgabe.berechnet = !blatt.berechnetWenn.empty() && !ZellText(werte, blatt.berechnetWenn).empty();
  if (blatt.uebergabe) {
    blatt.uebergabe(blatt, werte, ausgabe);
  } else {
    for (const std::string& id : blatt.einzelwerte) GibZurueck(werte, id, ausgabe);
  }
  if (!KeineZahlZellen(blatt, eingaben).empty()) {
    ausgabe.werte.clear();
    ausgabe.genau.clear();
    ausgabe.berechnet = false;
    ausgabe.kornform.clear();
    ausgabe.keineZahl = true;
  }
  return ausgabe;
}

void GibZurueck(const BlattWerte& zellen, std::string_view id, EinzelberechnungsAusgabe& ausgabe) {
  const std::string text = ZellText(zellen, id);
  // The unrounded value only where the compute gave one and the shown cell is not empty.
  std::optional<double> genau;
  if (!text.empty()) genau = ReadTypedNumber(ZellText(zellen, GenauId(id)));
  ausgabe.werte.push_back(text);
  ausgabe.genau.push_back(genau);
}

}  // namespace kalmora
