#include "werk/pruefung/Berechnungsblatt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/basis/WerteHilfen.h"
#include "werk/pruefung/DialogWerte.h"

namespace kalmora {

namespace {

// A computed value outside its range: above it by more than a calculation's bias, below a lower
// bound by more than the noise of binary arithmetic (a value just below 0 would otherwise drop out
// of a mean unseen; one within the digits of its weighings the sheet has made 0 already).
bool Ausserhalb(const Wertebereich& bereich, double wert) {
  if (Lage(bereich, wert, kRechenToleranz) != BereichsLage::kInnen) return true;
  return wert < bereich.unten - 1e-7;
}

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

bool MitKlammern(RohdatenForm form) { return form != RohdatenForm::kGruppiert && form != RohdatenForm::kFlach; }

// Whether each field of the form is followed by its separator, the last one too.
bool Abgeschlossen(RohdatenForm form) { return form != RohdatenForm::kKlammer; }

// The fields of one group; `abgeschlossen`: each followed by `sep`, so a text that ends with it
// has no further empty field ("a;b;" is two fields, "" none).
std::vector<std::string> Felder(std::string_view text, char sep, bool abgeschlossen) {
  std::vector<std::string> felder;
  if (abgeschlossen && text.empty()) return felder;
  std::size_t von = 0;
  for (;;) {
    const std::size_t bis = text.find(sep, von);
    if (bis == std::string_view::npos) {
      if (!abgeschlossen || von < text.size()) felder.emplace_back(text.substr(von));
      return felder;
    }
    felder.emplace_back(text.substr(von, bis - von));
    von = bis + 1;
  }
}

// The raw data taken apart into groups of fields as they stand (still escaped); false when the
// text is not of the form at all (a bracket inside a group, text between the groups).
bool Zerlege(RohdatenForm form, std::string_view roh, std::vector<std::vector<std::string>>& gruppen) {
  gruppen.clear();
  const char sep = form == RohdatenForm::kGruppiert ? '@' : ';';
  if (form == RohdatenForm::kFlach) {
    gruppen.push_back(Felder(roh, ';', true));
    return true;
  }
  if (form == RohdatenForm::kGruppiert) {
    for (const std::string& g : Felder(roh, '|', true)) gruppen.push_back(Felder(g, sep, true));
    return true;
  }
  std::size_t i = 0;
  while (i < roh.size()) {
    if (roh[i] != '[') return false;
    const std::size_t zu = roh.find_first_of("[]", i + 1);
    if (zu == std::string_view::npos || roh[zu] != ']') return false;
    gruppen.push_back(Felder(roh.substr(i + 1, zu - i - 1), sep, Abgeschlossen(form)));
    i = zu + 1;
  }
  return true;
}

// How many fields each group of the layout has.
std::vector<std::size_t> Gruppengroessen(const BlattBeschreibung& blatt) {
  std::vector<std::size_t> groessen;
  for (const Platz& p : Plaetze(blatt)) {
    if (groessen.size() <= p.gruppe) groessen.resize(p.gruppe + 1);
    groessen[p.gruppe] = std::max(groessen[p.gruppe], p.feld + 1);
  }
  return groessen;
}

// The raw data as the layout's groups, each field read back as typed; nullopt when it holds more
// groups or fields than the layout has or is not of its form: it was not written by this layout
// (an older build wrote a typed separator as it stood and so shifted every later cell).
std::optional<std::vector<std::vector<std::string>>> LeseGruppen(const BlattBeschreibung& blatt,
                                                                 std::string_view rohdaten) {
  std::vector<std::vector<std::string>> gruppen;
  if (!Zerlege(blatt.rohdaten, rohdaten, gruppen)) return std::nullopt;
  const std::vector<std::size_t> groessen = Gruppengroessen(blatt);
  // One bracket holds every cell in the flat forms; an empty layout still writes its bracket.
  const std::size_t anzahl = std::max<std::size_t>(groessen.size(), MitKlammern(blatt.rohdaten) ? 1 : 0);
  if (gruppen.size() > anzahl) return std::nullopt;
  for (std::size_t g = 0; g < gruppen.size(); ++g) {
    const std::size_t platz = g < groessen.size() ? groessen[g] : 0;
    // A bracket group with no field written still reads as one empty field.
    const bool leer = gruppen[g].size() == 1 && gruppen[g][0].empty() && !Abgeschlossen(blatt.rohdaten);
    if (gruppen[g].size() > platz && !leer) return std::nullopt;
    for (std::string& f : gruppen[g]) f = DemaskiereText(f);
  }
  return gruppen;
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

void SetzeWert(const BlattBeschreibung& blatt, BlattWerte& aus, std::string_view id, std::optional<double> wert) {
  std::string text = wert ? BlattZahl(blatt, id, *wert) : std::string();
  aus.erase(GenauId(id));
  if (!text.empty()) aus[GenauId(id)] = GenauText(*wert);
  aus[std::string(id)] = std::move(text);
}

void SetzePositiv(const BlattBeschreibung& blatt, BlattWerte& aus, std::string_view id, double wert) {
  // What is left of an exact 0 after a subtraction is 0.
  if (std::fabs(wert) < 1e-9) wert = 0.0;
  const BlattZelle* zelle = blatt.Zelle(id);
  const bool beschraenkt = zelle != nullptr && zelle->bereich.Beschraenkt() && std::isfinite(wert);
  const bool unmoeglich = beschraenkt && Ausserhalb(zelle->bereich, wert);
  // A 0 the test can give is a measurement: left empty, it would drop out of every mean.
  const bool null = beschraenkt && wert == 0.0 && !unmoeglich;
  SetzeWert(blatt, aus, id, wert > 0 || unmoeglich || null ? std::optional<double>(wert) : std::nullopt);
}

namespace {

// A weighing as typed: value = ziffern * 10^stelle, `stelle` that of the last digit typed.
struct Gewogen {
  __int128 ziffern = 0;
  int stelle = 0;
};

std::optional<Gewogen> LeseGewogen(std::string_view getippt) {
  std::string text = Trim(getippt);
  ReplaceAll(text, ",", ".");
  if (!ReadTypedNumber(text)) return std::nullopt;
  Gewogen g;
  std::size_t i = 0;
  const bool minus = i < text.size() && (text[i] == '-' || text[i] == '+') ? text[i++] == '-' : false;
  int stellen = 0;
  bool punkt = false;
  int ziffern = 0;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      punkt = true;
      continue;
    }
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // Beyond 30 digits no balance weighs: such a text is no weighing.
    if (++ziffern > 30) return std::nullopt;
    g.ziffern = g.ziffern * 10 + (text[i] - '0');
    if (punkt) ++stellen;
  }
  int exponent = 0;
  if (i < text.size()) {
    const std::optional<double> e = ReadTypedNumber(std::string_view(text).substr(i + 1));
    if (!e || std::fabs(*e) > 30) return std::nullopt;
    exponent = static_cast<int>(*e);
  }
  if (minus) g.ziffern = -g.ziffern;
  g.stelle = exponent - stellen;
  return g;
}

__int128 Zehnhoch(int n) {
  __int128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

}  // namespace

std::optional<double> GewogeneZunahme(std::initializer_list<std::string_view> schwer,
                                      std::initializer_list<std::string_view> leicht) {
  std::vector<std::pair<Gewogen, int>> alle;  // weighing, +1 heavy, -1 light
  for (const auto& [texte, vorzeichen] : {std::pair{schwer, 1}, std::pair{leicht, -1}})
    for (std::string_view text : texte) {
      const std::optional<Gewogen> g = LeseGewogen(text);
      if (!g) return std::nullopt;
      alle.push_back({*g, vorzeichen});
    }
  int feinste = 0;
  int groebste = 0;
  for (std::size_t i = 0; i < alle.size(); ++i) {
    feinste = i == 0 ? alle[i].first.stelle : std::min(feinste, alle[i].first.stelle);
    groebste = i == 0 ? alle[i].first.stelle : std::max(groebste, alle[i].first.stelle);
  }
  // Digits that far apart no two balances give: the values as they are.
  if (groebste - feinste > 30) {
    double summe = 0;
    for (const auto& [g, vorzeichen] : alle)
      summe += vorzeichen * static_cast<double>(g.ziffern) * std::pow(10.0, g.stelle);
    return summe;
  }
  // In units of the finest digit: the difference and twice the tolerance, both whole numbers.
  __int128 differenz = 0;
  __int128 doppelteToleranz = 0;
  for (const auto& [g, vorzeichen] : alle) {
    const __int128 faktor = Zehnhoch(g.stelle - feinste);
    differenz += vorzeichen * g.ziffern * faktor;
    doppelteToleranz += faktor;
  }
  if (differenz < 0 && -2 * differenz <= doppelteToleranz) return 0.0;
  // The difference as the decimal it is, read once.
  const double wert = static_cast<double>(differenz);
  return feinste >= 0 ? wert * static_cast<double>(Zehnhoch(feinste)) : wert / static_cast<double>(Zehnhoch(-feinste));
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

std::string GetippteZahl(std::string_view text, int nachkomma) { return FormatTypedValue(text, nachkomma); }

std::optional<double> RundeZelle(const BlattBeschreibung& blatt, BlattWerte& werte, std::string_view id) {
  const BlattZelle* zelle = blatt.Zelle(id);
  std::string& text = werte[std::string(id)];
  text = GetippteZahl(text, zelle != nullptr ? zelle->nachkomma : 2);
  return ReadTypedNumber(text);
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
  // Group -> its fields; places no cell takes stay empty. Every text is escaped, so a separator
  // typed into a cell never moves a later one.
  const std::vector<std::size_t> groessen = Gruppengroessen(blatt);
  std::vector<std::vector<std::string>> gruppen(groessen.size());
  for (std::size_t g = 0; g < gruppen.size(); ++g) gruppen[g].resize(groessen[g]);
  for (const Platz& p : Plaetze(blatt)) gruppen[p.gruppe][p.feld] = MaskiereText(ZellText(eingaben, p.zelle->id));
  if (gruppen.empty() && MitKlammern(blatt.rohdaten)) gruppen.emplace_back();
  std::string roh;
  for (const auto& gruppe : gruppen) {
    switch (blatt.rohdaten) {
      case RohdatenForm::kGruppiert:
        for (const std::string& f : gruppe) roh += f + "@";
        roh += "|";
        break;
      case RohdatenForm::kFlach:
        for (const std::string& f : gruppe) roh += f + ";";
        break;
      case RohdatenForm::kKlammer:
        roh += "[";
        for (std::size_t i = 0; i < gruppe.size(); ++i) roh += (i > 0 ? ";" : "") + gruppe[i];
        roh += "]";
        break;
      case RohdatenForm::kKlammerFlach:
      case RohdatenForm::kKlammerGruppen:
        roh += "[";
        for (const std::string& f : gruppe) roh += f + ";";
        roh += "]";
        break;
    }
  }
  return roh;
}

bool RohdatenLesbar(const BlattBeschreibung& blatt, std::string_view rohdaten) {
  return LeseGruppen(blatt, rohdaten).has_value();
}

BlattWerte LeseRohdaten(const BlattBeschreibung& blatt, std::string_view rohdaten) {
  // Raw data the layout cannot read gives empty cells: nothing is computed from a fragment.
  const std::vector<std::vector<std::string>> gruppen =
      LeseGruppen(blatt, rohdaten).value_or(std::vector<std::vector<std::string>>{});
  BlattWerte werte;
  for (const Platz& p : Plaetze(blatt)) {
    const bool da = p.gruppe < gruppen.size() && p.feld < gruppen[p.gruppe].size();
    werte[p.zelle->id] = da ? gruppen[p.gruppe][p.feld] : std::string();
  }
  return werte;
}

namespace {

// The values a cell is tried with to see what depends on it.
constexpr const char* kProben[] = {"0", "1", "7.3", "1234.5"};

bool Enthaelt(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A computed cell outside its range, or a typed number outside its own.
struct Kandidat {
  const BlattZelle* zelle;
  BereichsLage lage;

  bool Getippt() const { return zelle->art == ZellArt::kEingabe; }
};

bool Berechnet(const BlattZelle& z) { return z.art == ZellArt::kErgebnis || z.art == ZellArt::kPruefgroesse; }

// The typed number of `z` outside its range, judged as the sheet keeps it (a sheet that writes a
// reading back as a whole number keeps what it stores and reads again).
std::optional<BereichsLage> GetipptAusserhalb(const BlattZelle& z, const BlattWerte& eingaben, const BlattWerte& aus) {
  if (z.art != ZellArt::kEingabe || z.text || !z.bereich.Beschraenkt()) return std::nullopt;
  const auto behalten = aus.find(z.id);
  const std::optional<double> wert =
      ReadTypedNumber(behalten != aus.end() ? behalten->second : ZellText(eingaben, z.id));
  if (!wert) return std::nullopt;
  const BereichsLage lage = Lage(z.bereich, *wert);
  return lage != BereichsLage::kInnen ? std::optional<BereichsLage>(lage) : std::nullopt;
}

// The typed numbers and the computed cells whose shown value lie outside their range, in the
// order of the description; a value inside that only rounding made "-0.0" loses its sign in `aus`.
std::vector<Kandidat> AusserhalbIhresBereichs(const BlattBeschreibung& blatt, const BlattWerte& eingaben,
                                              BlattWerte& aus) {
  std::vector<Kandidat> kandidaten;
  for (const BlattZelle& z : blatt.zellen) {
    if (const std::optional<BereichsLage> lage = GetipptAusserhalb(z, eingaben, aus)) {
      kandidaten.push_back({&z, *lage});
      continue;
    }
    // A mean over the rows is checked through its rows (see RechneBlatt).
    if (!Berechnet(z) || !z.bereich.Beschraenkt() || Enthaelt(blatt.mittelwerte, z.id)) continue;
    const auto it = aus.find(z.id);
    if (it == aus.end()) continue;
    const std::optional<double> gezeigt = ReadTypedNumber(it->second);
    if (!gezeigt) continue;
    const std::string text = Trim(it->second);
    const bool negativeNull = *gezeigt == 0.0 && text.front() == '-';
    // The unrounded value where the compute gives one; without it, "-0.0" was below 0.
    const std::optional<double> genau = ReadTypedNumber(ZellText(aus, GenauId(z.id)));
    BereichsLage lage = genau ? Lage(z.bereich, *genau, kRechenToleranz)
                              : Lage(z.bereich, negativeNull ? -std::numeric_limits<double>::denorm_min() : *gezeigt);
    if (genau && lage == BereichsLage::kInnen && Ausserhalb(z.bereich, *genau)) lage = BereichsLage::kDarunter;
    if (lage != BereichsLage::kInnen) {
      kandidaten.push_back({&z, lage});
    } else if (negativeNull) {
      it->second = text.substr(1);
    }
  }
  return kandidaten;
}

// Computed cell -> the typed number cells it comes from (those whose change moves it), in the
// order of the description.
using Herkunft = std::map<std::string, std::vector<std::string>, std::less<>>;

Herkunft FindeHerkunft(const BlattBeschreibung& blatt, const BlattWerte& eingaben, const BlattWerte& roh) {
  Herkunft herkunft;
  for (const BlattZelle& z : blatt.zellen) {
    if (z.art != ZellArt::kEingabe || z.text) continue;
    for (const char* probe : kProben) {
      BlattWerte e = eingaben;
      e[z.id] = probe;
      BlattWerte v = blatt.rechne(blatt, e);
      for (const auto& [id, text] : roh) v.try_emplace(id);
      for (const auto& [id, text] : v) {
        std::vector<std::string>& von = herkunft[id];
        if (text != ZellText(roh, id) && !Enthaelt(von, z.id)) von.push_back(z.id);
      }
    }
  }
  return herkunft;
}

// Every cell of `teil` is in `ganz`.
bool Umfasst(const std::vector<std::string>& ganz, const std::vector<std::string>& teil) {
  return std::all_of(teil.begin(), teil.end(), [&ganz](const std::string& id) { return Enthaelt(ganz, id); });
}

}  // namespace

BlattErgebnis RechneBlatt(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  BlattErgebnis ergebnis;
  if (!blatt.rechne) return ergebnis;
  BlattWerte roh = blatt.rechne(blatt, eingaben);
  if (const auto it = roh.find(kBlattHinweis); it != roh.end()) {
    ergebnis.hinweis = it->second;
    roh.erase(it);
  }
  BlattWerte& aus = ergebnis.werte;
  aus = roh;
  const std::vector<std::string> keineZahlen = KeineZahlZellen(blatt, eingaben);

  const std::vector<Kandidat> kandidaten = AusserhalbIhresBereichs(blatt, eingaben, aus);
  if (!kandidaten.empty()) {
    const Herkunft herkunft = FindeHerkunft(blatt, eingaben, roh);
    const auto von = [&herkunft](std::string_view id) {
      const auto it = herkunft.find(id);
      return it != herkunft.end() ? it->second : std::vector<std::string>();
    };
    // A typed number is its own source.
    const auto quellenVon = [&von](const Kandidat& k) {
      return k.Getippt() ? std::vector<std::string>{k.zelle->id} : von(k.zelle->id);
    };
    for (const Kandidat& k : kandidaten) {
      const std::vector<std::string> quellen = quellenVon(k);
      // Not shown, nor anything computed from it: every cell that comes from all its sources. A
      // typed number stays as typed.
      if (!k.Getippt()) {
        aus[k.zelle->id].clear();
        aus.erase(GenauId(k.zelle->id));
      }
      if (!quellen.empty())
        for (auto& [id, text] : aus) {
          const BlattZelle* zelle = blatt.Zelle(id);
          if ((zelle == nullptr || zelle->art != ZellArt::kEingabe) && Umfasst(von(id), quellen)) text.clear();
        }
      // Named only where it is impossible in itself (not made of another impossible value or of
      // an impossible typed number), all its sources hold numbers (a typo is named as such) and
      // none is empty (a row still being typed is only incomplete).
      const bool folge = std::any_of(kandidaten.begin(), kandidaten.end(), [&](const Kandidat& j) {
        const std::vector<std::string> andere = quellenVon(j);
        return j.zelle != k.zelle && (j.Getippt() || andere.size() < quellen.size()) && !andere.empty() &&
               Umfasst(quellen, andere);
      });
      const bool vollstaendig = std::all_of(quellen.begin(), quellen.end(), [&eingaben](const std::string& id) {
        return ReadTypedNumber(ZellText(eingaben, id)).has_value();
      });
      if (!folge && vollstaendig)
        ergebnis.unmoeglich.push_back({k.zelle->id, Unmoeglich(k.zelle->bereich, k.lage), quellen});
    }
  }
  if (keineZahlen.empty() && kandidaten.empty()) return ergebnis;
  // A mean over the rows would pass over a row that is no number or impossible as if it had not
  // been measured: it stays empty, and the sheet hands back nothing.
  ergebnis.gesperrt = true;
  for (const std::string& id : blatt.mittelwerte) aus[id].clear();
  if (keineZahlen.empty()) return ergebnis;

  // A computed cell that moves when a cell that is not a number takes other values depends on
  // it: it stays empty, whatever the compute made of the text. Each such cell is tried on its
  // own, the others held at one value, so that a difference of two of them cannot cancel out.
  BlattWerte basis = eingaben;
  for (const std::string& id : keineZahlen) basis[id] = "7.3";
  std::vector<BlattWerte> versuche;
  for (const std::string& id : keineZahlen) {
    for (const char* probe : kProben) {
      BlattWerte e = basis;
      e[id] = probe;
      versuche.push_back(blatt.rechne(blatt, e));
    }
  }
  for (auto& [id, text] : aus) {
    if (Enthaelt(keineZahlen, id)) {
      text = ZellText(eingaben, id);
      continue;
    }
    const BlattZelle* zelle = blatt.Zelle(id);
    if (zelle != nullptr && zelle->art == ZellArt::kEingabe) continue;
    for (const BlattWerte& v : versuche) {
      if (ZellText(v, id) != ZellText(roh, id)) {
        text.clear();
        break;
      }
    }
  }
  return ergebnis;
}

BlattWerte BerechneBlatt(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  return RechneBlatt(blatt, eingaben).werte;
}

namespace {

// The typed cells with the computed ones over them.
BlattWerte MitBerechneten(const BlattWerte& eingaben, BlattWerte berechnet) {
  BlattWerte zellen = eingaben;
  for (auto& [id, text] : berechnet) zellen[id] = std::move(text);
  return zellen;
}

}  // namespace

BlattWerte AlleZellen(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  return MitBerechneten(eingaben, BerechneBlatt(blatt, eingaben));
}

EinzelberechnungsAusgabe BlattAusgabe(const BlattBeschreibung& blatt, const BlattWerte& eingaben) {
  BlattErgebnis ergebnis = RechneBlatt(blatt, eingaben);
  const BlattWerte werte = MitBerechneten(eingaben, std::move(ergebnis.werte));
  EinzelberechnungsAusgabe ausgabe;
  ausgabe.rohdaten = PackeRohdaten(blatt, werte);
  const bool ohneErgebnis = std::any_of(blatt.ergebnis.begin(), blatt.ergebnis.end(),
                                        [&werte](const std::string& id) { return ZellText(werte, id).empty(); });
  if (ergebnis.gesperrt || ohneErgebnis) {
    ausgabe.keinErgebnis = true;
    return ausgabe;
  }
  if (blatt.uebergabe) {
    blatt.uebergabe(blatt, werte, ausgabe);
  } else {
    for (const std::string& id : blatt.einzelwerte) GibZurueck(werte, id, ausgabe);
  }
  return ausgabe;
}

EinzelberechnungsAusgabe RechneRohdaten(const BlattBeschreibung& blatt, std::string_view rohdaten) {
  if (RohdatenLesbar(blatt, rohdaten)) return BlattAusgabe(blatt, LeseRohdaten(blatt, rohdaten));
  EinzelberechnungsAusgabe ausgabe;
  ausgabe.rohdaten = std::string(rohdaten);
  ausgabe.keinErgebnis = true;
  ausgabe.rohdatenUnlesbar = true;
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
