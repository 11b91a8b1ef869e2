#include "werk/kornung/StofflZusammensetzung.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Markup.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {

namespace {

constexpr std::string_view kSchluessel = "STOFFL_ZUSAMMENSETZUNG";

struct Typ {
  std::string_view text;
  std::vector<std::string_view> namen;
  std::string_view bedingungen;  // "|"-separated per row
  int zeilen;
};

const std::array<Typ, 4>& Typen() {
  static const std::array<Typ, 4> typen = {{
      {"Anforderungen gemäß TL Gestein-StB 04, Tabelle B.1, RC-Baustoffe",
       {"Ausbauasphalt", "Ziegel, Klinker, Steinzeug", "Kalksandstein, Putze", "Poren-, Bimsbeton",
        "Holz, Gummi, Kunstst., Text.", "Betonaufbruch", "Naturstein-Splitt", "Kies"},
       "<= 30|<= 30|<= 5|<= 1|<= 0.2",
       6},
      {"Anforderungen gemäß RdErl. MWV/MU 2005 (LSA)",
       {"Betonaufbruch", "Ausbauasphalt", "Klinker, Ziegel, Steinzeug", "Kalks.-stein, Mörtel, ähnl. St.",
        "nat. Festgestein", "nat. Lockergestein", "ind. Nebenprod. (Schlacke)", "min. L.-/D.-St., Poren-/Bimsbet.",
        "FS: Holz, Gummi, Kunstst., Text.", "Gips u. Anhyd. > 4 mm (petr.)"},
       "|<= 30|<= 5|<= 5||||<= 1|<= 0.2|<= 0.5",
       10},
      {"Anforderungen gemäß TL Gestein-StB 04, Tabelle B.2, HMVA",
       {"Metalle", "Unverbranntes", "Der Rest"},
       "<= 5.0|<= 0.5|",
       3},
      {"Anforderungen gemäß ARS 6/2016",
       {"Betonprod., hydr. gebun. GK, ...", "Festgestein, Kies", "Schlacke", "Kalksdst, Ziegel, Klinker, Steinz.",
        "Mörtel u. ä.", "Poren- und Bimsbeton", "Asphaltgranulat", "Glas", "Nicht schwimmende Fremdstoffe",
        "Gipshaltige Baustoffe", "Eisen-/ nichteisenhaltige Metalle", "Schwimmendes Material"},
       "",
       12},
  }};
  return typen;
}

const Typ& TypDaten(int typ) { return Typen().at(static_cast<std::size_t>(typ >= 0 && typ <= 3 ? typ : 0)); }

// The first regulation of the lab number whose material holds a constituents requirement.
const VORSCHRIFT* VorschriftMitAnforderung(const CMaterialDaten* material, const VorschriftenListe* vorschriften) {
  if (material == nullptr || vorschriften == nullptr) return nullptr;
  for (const VORSCHRIFT& v : *vorschriften)
    if (!material->HoleVorschriftWert(v.ID, std::string(kSchluessel)).empty()) return &v;
  return nullptr;
}

}  // namespace

int StofflTypAus(std::string_view anforderung) {
  const auto Enthaelt = [&](std::string_view teil) { return anforderung.find(teil) != std::string_view::npos; };
  if (Enthaelt("HMVA")) return kStofflHmva;
  if (Enthaelt("RdErl_MWV_MU_2005_LSA")) return kStofflLsa;
  if (Enthaelt("RC_BAUSTOFFE")) return kStofflRcBaustoffe;
  if (Enthaelt("ARS_2016_06")) return kStofflArs2016;
  return kStofflRcBaustoffe;
}

std::string_view StofflTypText(int typ) { return TypDaten(typ).text; }

int StofflZeilenDesTyps(int typ) { return TypDaten(typ).zeilen; }

int StofflDaten::GeschriebeneZeilen() const {
  if (!fremdeKlassen) return GezaehlteZeilen();
  int zeilen = std::min(gespeicherteGruppen, kStofflZeilen);
  for (int r = zeilen; r < kStofflZeilen; ++r) {
    const StofflZeile& z = this->zeilen[static_cast<std::size_t>(r)];
    if (!z.name.empty() || !z.masse.empty()) zeilen = r + 1;
  }
  return zeilen;
}

int StofflDaten::FesteZeilen() const {
  const int anzahl = StofflZeilenDesTyps(typ);
  return neu && anzahl > 0 ? kStofflZeilen : anzahl;
}

StofflDaten RichteStofflEin(std::string_view satz, const CMaterialDaten* material,
                            const VorschriftenListe* vorschriften) {
  StofflDaten d;
  if (const VORSCHRIFT* v = VorschriftMitAnforderung(material, vorschriften)) {
    d.vorschriftId = v->ID;
    d.vorschriftText = "(" + v->ID + ") " + v->ErzeugeAnzeigeText();
    d.anforderung = material->HoleVorschriftWert(v->ID, std::string(kSchluessel));
  }
  d.typ = StofflTypAus(d.anforderung);
  d.neu = satz.empty();

  std::string_view zeilen = satz;
  if (!zeilen.empty() && zeilen.front() == '[') {
    const std::size_t ende = zeilen.find(']');
    zeilen = ende == std::string_view::npos ? std::string_view() : zeilen.substr(ende + 1);
  }
  d.gespeicherteGruppen = zeilen.empty() ? 0 : CountFields(zeilen, '@') - (zeilen.ends_with('@') ? 1 : 0);
  for (int r = 0; r < kStofflZeilen; ++r) {
    StofflZeile& z = d.zeilen[static_cast<std::size_t>(r)];
    const std::string gruppe = GetField(zeilen, '@', r);
    z.name = DemaskiereText(GetField(gruppe, ';', 0));
    z.bedingung = z.soll = GetField(gruppe, ';', 2);
    z.masse = DemaskiereText(GetField(gruppe, ';', 3));
  }

  const Typ& typ = TypDaten(d.typ);
  // A record of masses under other classes than the type's (the requirement changed since) never
  // has them renamed: a mass moved to another class, or a class and limit left behind in a row the
  // type keeps free, would change a verdict.
  const auto KlasseDesTyps = [&typ](int r) {
    return static_cast<std::size_t>(r) < typ.namen.size() ? typ.namen[static_cast<std::size_t>(r)] : "";
  };
  bool mitMasse = false;
  for (int g = 0; g < d.gespeicherteGruppen; ++g)
    mitMasse = mitMasse || !Trim(GetField(GetField(zeilen, '@', g), ';', 3)).empty();
  for (int r = 0; r < std::min(typ.zeilen, d.gespeicherteGruppen) && mitMasse && !d.fremdeKlassen; ++r) {
    const StofflZeile& z = d.zeilen[static_cast<std::size_t>(r)];
    if (z.name.empty() ? Trim(z.masse).empty() : z.name == KlasseDesTyps(r)) continue;
    d.fremdeKlassen = true;
    d.fremdeZeile = r;
  }
  if (d.fremdeKlassen) {
    for (StofflZeile& z : d.zeilen) z.bedingung.clear();
  }

  // What follows the counted rows stays as stored, unless it holds no class and no mass.
  std::size_t nach = 0;
  for (int r = 0; r < d.GezaehlteZeilen() && nach != std::string_view::npos; ++r) {
    nach = zeilen.find('@', nach);
    if (nach != std::string_view::npos) ++nach;
  }
  if (nach != std::string_view::npos && nach < zeilen.size()) {
    const std::string_view rest = zeilen.substr(nach);
    for (int g = 0; g < CountFields(rest, '@'); ++g) {
      const std::string gruppe = GetField(rest, '@', g);
      if (!Trim(GetField(gruppe, ';', 0)).empty() || !Trim(GetField(gruppe, ';', 3)).empty()) d.weitere = rest;
    }
  }
  for (int r = d.GezaehlteZeilen(); r < kStofflZeilen; ++r) {
    StofflZeile& z = d.zeilen[static_cast<std::size_t>(r)];
    z.bedingung.clear();
    z.soll.clear();
  }
  if (d.fremdeKlassen) return d;

  const int fest = d.FesteZeilen();
  for (int r = 0; r < fest; ++r) {
    StofflZeile& z = d.zeilen[static_cast<std::size_t>(r)];
    // Rows past the counted ones show what is stored there and judge nothing.
    if (r >= d.GezaehlteZeilen()) continue;
    z.name = std::string(KlasseDesTyps(r));
    z.bedingung = z.soll = GetField(typ.bedingungen, '|', r);
  }
  if (d.typ == kStofflArs2016) {
    for (int r = 0; r < kStofflZeilen; ++r) {
      StofflZeile& z = d.zeilen[static_cast<std::size_t>(r)];
      const std::string gruppe = GetBracketGroup(d.anforderung, '{', '}', r + 1);
      z.bedingung = ReplaceOperatorPrefixes(GetField(gruppe, '|', 3));
      z.soll = GetField(gruppe, '|', 2);
      ReplaceAll(z.soll, "angegeben", "ange.");
      z.kategorieTabelle = GetField(gruppe, '|', 4);
    }
  }
  return d;
}

std::optional<bool> ErfuelltBedingung(std::string_view anteil, std::string_view bedingung) {
  if (anteil.empty() || bedingung.empty()) return false;
  const double wert = ParseNumber(anteil);
  const std::size_t ziffer = bedingung.find_first_of("0123456789");
  const std::string op = Trim(bedingung.substr(0, ziffer));
  // A limit without one of the four operators ("ca. 7", "5") bounds nothing: no verdict, never
  // met by any share.
  if (op != "<=" && op != "<" && op != ">=" && op != ">") return std::nullopt;
  // A damaged limit ("<= 2O") is no limit of its leading digits: the row stays unjudged.
  const std::optional<double> gelesen =
      ziffer == std::string_view::npos ? std::nullopt : ReadTypedNumber(bedingung.substr(ziffer));
  if (!gelesen) return std::nullopt;
  const double grenze = *gelesen;
  if (op == "<=") return wert <= grenze + 0.00001;
  if (op == "<") return wert < grenze - 0.00001;
  if (op == ">=") return wert >= grenze - 0.00001;
  return wert > grenze + 0.00001;
}

void BerechneStoffl(StofflDaten& d) {
  constexpr int kSchwimmend = kStofflZeilen - 1;
  double summe = 0.0;
  bool tippfehler = false;
  const int gezaehlt = d.GezaehlteZeilen();
  for (int r = 0; r < kStofflZeilen; ++r) {
    StofflZeile& z = d.zeilen[static_cast<std::size_t>(r)];
    z.unmoeglich.clear();
    if (r >= gezaehlt) continue;
    // Read as typed: the rounding would turn -0.04 into 0.0. A mass is never below 0.
    const std::optional<double> getippt = ReadTypedNumber(z.masse);
    z.unmoeglich = getippt
                       ? NenneUnmoeglich(bereich::kAbNull, r < kSchwimmend ? "g" : "cm³",
                                         (r < kSchwimmend ? "Masse " : "Volumen ") + Trim(z.name), z.masse, *getippt)
                       : std::string();
    // Kept as typed, never rewritten.
    if (IsNotANumber(z.masse) || !z.unmoeglich.empty()) tippfehler = true;
    if (r < kSchwimmend && getippt && !tippfehler) summe += *getippt;
  }
  // A mass that is not a number, or one below 0, makes every share unknown: none is shown or
  // judged.
  if (tippfehler) {
    d.summeMasse.clear();
    d.summeAnteil.clear();
    for (StofflZeile& z : d.zeilen) {
      z.anteil.clear();
      z.urteil = 0;
      z.ohneUrteil = false;
      z.kategorie.clear();
    }
    return;
  }
  d.summeMasse = summe > 0.001 ? FormatFixed(summe, 1) : "";

  double summeAnteile = 0.0;
  for (int r = 0; r < kStofflZeilen; ++r) {
    StofflZeile& z = d.zeilen[static_cast<std::size_t>(r)];
    z.anteil.clear();
    const std::optional<double> masse = ReadTypedNumber(z.masse);
    if (!masse || summe == 0.0 || r >= gezaehlt) continue;
    const double faktor = r < kSchwimmend ? 100.0 / summe : 1000.0 / summe;
    const double anteil = *masse * faktor;
    z.anteil = FormatFixed(anteil, 1);
    if (r < kSchwimmend) summeAnteile += anteil;
  }
  // Each share is its mass over the total, rounded once, and judged so; none takes the rounding
  // difference of the others (that moved a share across its limit). The sum is that of the shares
  // before their rounding.
  d.summeAnteil = summe > 0.0001 ? FormatFixed(summeAnteile, 1) : "";

  for (int r = 0; r < kStofflZeilen; ++r) {
    StofflZeile& z = d.zeilen[static_cast<std::size_t>(r)];
    // A mass share lies from 0 to 100; the floating particles are a volume per mass.
    const Wertebereich& bereich = r < kSchwimmend ? bereich::kAnteil : bereich::kAbNull;
    const std::optional<double> anteil = ReadTypedNumber(z.anteil);
    const bool moeglich = anteil && Lage(bereich, *anteil) == BereichsLage::kInnen;
    z.urteil = 0;
    z.ohneUrteil = false;
    z.kategorie.clear();
    // Without a regulation that asks, or under another type's classes, nothing is judged.
    if (!d.Beurteilt() || r >= gezaehlt) continue;
    if (!z.bedingung.empty()) {
      const std::optional<bool> erfuellt = moeglich ? ErfuelltBedingung(z.anteil, z.bedingung) : std::optional<bool>();
      z.urteil = !erfuellt ? 0 : *erfuellt ? 1 : 2;
      z.ohneUrteil = !erfuellt;
      // Without a share the row keeps the digit the record has always stored for it.
      if (z.anteil.empty()) z.urteil = 2;
    }
    z.kategorie = moeglich ? GetField(ErmittleIstwertKategorie(z.anteil, z.kategorieTabelle, kSchluessel), '|', 0) : "";
    if (z.urteil == 1 && z.kategorie.empty()) z.kategorie = z.soll;
  }
}

std::string BaueStofflSatz(const StofflDaten& d, bool mitWeiteren) {
  bool mitMasse = false;
  std::string zeilen;
  for (int r = 0; r < d.GeschriebeneZeilen(); ++r) {
    const StofflZeile& z = d.zeilen[static_cast<std::size_t>(r)];
    // Name and mass as typed, escaped where they hold a separator.
    if (ReadTypedNumber(z.masse)) mitMasse = true;
    zeilen += MaskiereText(z.name) + ";" + z.anteil + ";" + z.soll + ";" + MaskiereText(z.masse) + ";" + z.kategorie +
              ";" + std::to_string(z.urteil) + "@";
  }
  if (mitWeiteren) zeilen += d.weitere;
  return (mitMasse ? "[1]" : "[0]") + zeilen;
}

std::string StofflStatus(const StofflDaten& d) {
  if (!d.Beurteilt()) return "9";
  bool mitMasse = false;
  std::string urteile;
  for (int r = 0; r < d.GezaehlteZeilen(); ++r) {
    const StofflZeile& z = d.zeilen[static_cast<std::size_t>(r)];
    if (IsNotANumber(z.masse) || !z.unmoeglich.empty()) return "9";  // no verdict from such a mass
    if (ReadTypedNumber(z.masse)) mitMasse = true;
    if (z.ohneUrteil)
      urteile += '9';
    else if (z.urteil == 1 || z.urteil == 2)
      urteile += static_cast<char>('0' + z.urteil);
  }
  if (!mitMasse) return "9";
  return urteile.empty() ? "0" : FasseStatusZusammen(urteile);
}

std::string StofflHinweis(const StofflDaten& d) {
  std::vector<std::string> saetze;
  const std::string typ = "„" + std::string(StofflTypText(d.typ)) + "“";
  if (d.fremdeKlassen) {
    const std::size_t r = static_cast<std::size_t>(d.fremdeZeile);
    const Typ& t = TypDaten(d.typ);
    saetze.push_back("Die gespeicherten Klassen sind nicht die der " + typ + ": in Zeile " +
                     std::to_string(d.fremdeZeile + 1) + " steht „" + d.zeilen[r].name + "“" +
                     (r < t.namen.size() ? " statt „" + std::string(t.namen[r]) + "“" : std::string()) +
                     ". Die Zusammensetzung wird nicht beurteilt; Klassen und Massen bleiben beim OK gespeichert.");
  } else if (d.vorschriftId.empty()) {
    saetze.push_back(
        "Keine Vorschrift der Labornummer stellt eine Anforderung an die stoffliche Zusammensetzung: sie wird nicht "
        "beurteilt.");
  }
  std::string liste;
  int anzahl = 0;
  for (int g = 0; g < CountFields(d.weitere, '@'); ++g) {
    const std::string gruppe = GetField(d.weitere, '@', g);
    const std::string name = Trim(DemaskiereText(GetField(gruppe, ';', 0)));
    const std::string masse = Trim(DemaskiereText(GetField(gruppe, ';', 3)));
    if (name.empty() && masse.empty()) continue;
    liste +=
        (anzahl++ > 0 ? ", " : "") + (name.empty() ? masse : "„" + name + "“" + (masse.empty() ? "" : " " + masse));
  }
  if (anzahl > 0)
    saetze.push_back("Gespeichert " + std::string(anzahl == 1 ? "ist eine weitere Zeile " : "sind weitere Zeilen ") +
                     liste + ": Die " + typ + " haben für sie" + " keine Klasse. " +
                     (anzahl == 1 ? "Sie zählt" : "Sie zählen") + " nicht zur Summe und " +
                     (anzahl == 1 ? "bleibt" : "bleiben") + " beim OK gespeichert.");
  std::string text;
  for (const std::string& satz : saetze) text += (text.empty() ? "" : "\n") + satz;
  return text;
}

namespace {

// The record as judged under each regulation with a constituents requirement: the dialog's own
// judgement under the regulation it shows, and the record opened under each other regulation
// alone, with that regulation's classes and limits (under another type its classes are not that
// type's, so nothing is judged there). One regulation's limits never judge under another.
template <typename Je>
void JeVorschrift(const StofflDaten& d, const CMaterialDaten* material, const VorschriftenListe* vorschriften,
                  Je&& je) {
  if (material == nullptr || vorschriften == nullptr) return;
  std::string ganz;
  for (const VORSCHRIFT& v : *vorschriften) {
    const std::string anforderung = material->HoleVorschriftWert(v.ID, std::string(kSchluessel));
    if (anforderung.empty()) continue;
    if (v.ID == d.vorschriftId) {
      je(v, d);
      continue;
    }
    if (ganz.empty()) ganz = BaueStofflSatz(d);
    const VorschriftenListe nurDiese{v};
    je(v, StofflBeimOeffnen(ganz, material, &nurDiese));
  }
}

// Whether two judgements of one record compare its shares with other limits.
bool AndereGrenzen(const StofflDaten& a, const StofflDaten& b) {
  for (std::size_t r = 0; r < a.zeilen.size(); ++r)
    if (Trim(a.zeilen[r].bedingung) != Trim(b.zeilen[r].bedingung)) return true;
  return false;
}

}  // namespace

std::string StofflErgebnisListe(const StofflDaten& d, const CMaterialDaten* material,
                                const VorschriftenListe* vorschriften) {
  std::string liste;
  // The rows judged; what the dialog keeps past them belongs to the record alone.
  JeVorschrift(d, material, vorschriften, [&liste](const VORSCHRIFT& v, const StofflDaten& unter) {
    liste += UmschliesseErgebnisZeile(v.ID, BaueStofflSatz(unter, false));
  });
  return liste;
}

std::string StofflStatus(const StofflDaten& d, const CMaterialDaten* material, const VorschriftenListe* vorschriften) {
  std::string ziffern = StofflStatus(d);
  JeVorschrift(d, material, vorschriften,
               [&ziffern](const VORSCHRIFT&, const StofflDaten& unter) { ziffern += StofflStatus(unter); });
  return FasseStatusZusammen(ziffern);
}

std::string StofflAndereVorschriften(const StofflDaten& d, const CMaterialDaten* material,
                                     const VorschriftenListe* vorschriften) {
  std::string text;
  JeVorschrift(d, material, vorschriften, [&](const VORSCHRIFT& v, const StofflDaten& unter) {
    if (v.ID == d.vorschriftId) return;
    if (unter.typ != d.typ) {
      text += std::string(text.empty() ? "" : "\n") + "Die Vorschrift (" + v.ID + ") " + v.ErzeugeAnzeigeText() +
              " verlangt die Klassen der „" + std::string(StofflTypText(unter.typ)) +
              "“: nach ihr werden die Klassen dieses Dialogs nicht beurteilt.";
    } else if (!d.fremdeKlassen && AndereGrenzen(d, unter)) {
      text += std::string(text.empty() ? "" : "\n") + "Die Vorschrift (" + v.ID + ") " + v.ErzeugeAnzeigeText() +
              " setzt andere Grenzwerte als die gezeigte (" + d.vorschriftId +
              "): nach ihr werden die Anteile mit ihren eigenen Grenzwerten beurteilt.";
    }
  });
  return text;
}

StofflDaten StofflBeimOeffnen(std::string_view satz, const CMaterialDaten* material,
                              const VorschriftenListe* vorschriften) {
  StofflDaten d = RichteStofflEin(satz, material, vorschriften);
  BerechneStoffl(d);
  return d;
}

bool StofflErledigtOhneUrteil(std::string_view satz, const CMaterialDaten* material,
                              const VorschriftenListe* vorschriften) {
  if (satz.empty()) return false;
  const StofflDaten d = StofflBeimOeffnen(satz, material, vorschriften);
  bool mitMasse = false;
  for (int r = 0; r < d.GeschriebeneZeilen(); ++r) {
    const StofflZeile& z = d.zeilen[static_cast<std::size_t>(r)];
    if (IsNotANumber(z.masse) || !z.unmoeglich.empty()) return false;
    mitMasse = mitMasse || ReadTypedNumber(z.masse).has_value();
  }
  return mitMasse && StofflStatus(d, material, vorschriften) == "9";
}

std::optional<StofflBeurteilung> BeurteileStofflSatz(std::string_view satz, const CMaterialDaten* material,
                                                     const VorschriftenListe* vorschriften) {
  if (satz.empty()) return std::nullopt;
  StofflBeurteilung b;
  b.daten = StofflBeimOeffnen(satz, material, vorschriften);
  // A mass of another writer that is no number or impossible is not judged; the record keeps it
  // as stored rather than lose it unseen.
  bool unlesbar = false;
  for (int r = 0; r < b.daten.GezaehlteZeilen(); ++r) {
    const StofflZeile& z = b.daten.zeilen[static_cast<std::size_t>(r)];
    unlesbar = unlesbar || IsNotANumber(z.masse) || !z.unmoeglich.empty();
  }
  b.satz = unlesbar ? std::string(satz) : BaueStofflSatz(b.daten);
  b.ergebnisListe = StofflErgebnisListe(b.daten, material, vorschriften);
  b.status = StofflStatus(b.daten, material, vorschriften);
  return b;
}

}  // namespace kalmora
