// The shipped category texts as a whole: every entry in the grammar the pickers read, every kind,
// key and regulation known, every offered category backed by the tables, every table ordered for
// the first-match lookup of the measured value.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/Separators.h"
#include "common/TextFile.h"
#include "sortel/Anforderungseingabe.h"
#include "sortel/Referenzdaten.h"
#include "sortel/SortelDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/basis/Vorschrift.h"

namespace kalmora {
namespace {

namespace fs = std::filesystem;

fs::path SystemDaten() { return fs::path(KALMORA_SOURCE_DIR) / "sysdata"; }

// One group "[g0|g1...]" split at "|".
using Gruppe = std::vector<std::string>;

std::vector<Gruppe> Gruppen(std::string_view feld) {
  std::vector<Gruppe> gruppen;
  for (int g = 0;; ++g) {
    const std::string text = GetBracketGroup(feld, '[', ']', g);
    if (text.empty()) break;
    Gruppe teile;
    for (int i = 0; i < CountFieldsByChar(text, '|'); ++i) teile.push_back(GetField(text, '|', i));
    gruppen.push_back(teile);
  }
  return gruppen;
}

std::string Zusammen(const std::vector<Gruppe>& gruppen) {
  std::string text;
  for (const Gruppe& g : gruppen) {
    text += "[";
    for (std::size_t i = 0; i < g.size(); ++i) text += (i ? "|" : "") + g[i];
    text += "]";
  }
  return text;
}

std::optional<double> Zahl(std::string_view text) {
  double wert = 0.0;
  if (text.empty() || !(text[0] >= '0' && text[0] <= '9')) return std::nullopt;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
  return wert;
}

// A condition as the requirement engine reads it: operator code and value, a range "a-b", or a
// text holding "keine Anforderung". Decimals only with ".", no signs.
struct Bedingung {
  std::string op;  // "LE", "LT", "GE", "GT", "R" (range), "NR"
  double a = 0.0, b = 0.0;
};

std::optional<Bedingung> LiesBedingung(std::string text) {
  // Placeholders carry a value once the user fills them in.
  ReplaceAll(text, "XXX", "7");
  ReplaceAll(text, "YYY", "8");
  ReplaceAll(text, "ZZZ", "9");
  if (text.find("keine Anforderung") != std::string::npos) return Bedingung{"NR"};
  const std::size_t strich = text.find('_');
  if (strich != std::string::npos) {
    const std::string op = text.substr(0, strich);
    const auto wert = Zahl(text.substr(strich + 1));
    if (!wert || (op != "LE" && op != "LT" && op != "GE" && op != "GT")) return std::nullopt;
    return Bedingung{op, *wert};
  }
  const std::size_t minus = text.find('-', 1);
  if (minus == std::string::npos) return std::nullopt;
  const auto a = Zahl(text.substr(0, minus));
  const auto b = Zahl(text.substr(minus + 1));
  if (!a || !b || *a >= *b) return std::nullopt;
  return Bedingung{"R", *a, *b};
}

bool IstPlatzhalter(const Gruppe& g) {
  for (const std::string& t : g)
    if (t.find("XXX") != std::string::npos || t.find("YYY") != std::string::npos) return true;
  return false;
}

bool IstOhneAnforderung(const Gruppe& g) { return g.size() > 1 && g[1] == "keine Anforderung"; }

struct Eintrag {
  std::string schluessel, art, vorschrift;
  std::vector<Gruppe> kategorien, anforderungen;
};

struct Datei {
  std::vector<std::string> zeilen;
  std::vector<Eintrag> angebote, tabellen;
};

Datei LiesDatei() {
  Datei d;
  EXPECT_TRUE(LadeKategorieTexte(SystemDaten() / kKategorieTexteDatei, d.zeilen));
  for (std::size_t i = 1; i < d.zeilen.size(); ++i) {
    const std::string& z = d.zeilen[i];
    const std::string kopf = GetFieldBySeparator(z, kSepBF, 0);
    Eintrag e;
    const bool soll = kopf.rfind("#soll_", 0) == 0;
    std::string rest = kopf.substr(soll ? 6 : 5);
    if (!soll) {
      const std::size_t raute = rest.rfind('#');
      if (raute == std::string::npos) continue;
      e.vorschrift = rest.substr(raute + 1);
      rest = rest.substr(0, raute);
    }
    const std::size_t ausruf = rest.find('!');
    e.schluessel = rest.substr(0, ausruf);
    if (ausruf != std::string::npos) e.art = rest.substr(ausruf + 1);
    e.kategorien = Gruppen(GetFieldBySeparator(z, kSepBF, 1));
    e.anforderungen = Gruppen(GetFieldBySeparator(z, kSepBF, 2));
    (soll ? d.angebote : d.tabellen).push_back(e);
  }
  return d;
}

TEST(KategorieDatei, JedeZeileImFormatDerAuswahl) {
  std::string roh;
  ASSERT_TRUE(ReadTextFile(SystemDaten() / kKategorieTexteDatei, roh));
  const Datei d = LiesDatei();
  ASSERT_GT(d.zeilen.size(), 100u);
  EXPECT_EQ(d.zeilen[0], "; Kategorietexte der Auswahl in sortel (Felder durch \u00BF getrennt)");

  VorschriftenListe vorschriften;
  ASSERT_TRUE(LadeVorschriften(vorschriften, SystemDaten(), kVorschriftenDatei));
  std::set<std::string> ids;
  for (const VORSCHRIFT& v : vorschriften) ids.insert(v.ID);
  std::set<std::string> schluessel;
  for (const PRUEFVERFAHREN& p : PruefverfahrenKatalog)
    if (!p.schluessel.empty()) schluessel.insert(std::string(p.schluessel));
  for (const Bestandteil& b : ArsBestandteile()) schluessel.insert(b.testSchluessel);
  const auto arten = Gesteinsarten();

  std::set<std::string> koepfe;
  for (std::size_t i = 1; i < d.zeilen.size(); ++i) {
    const std::string& z = d.zeilen[i];
    SCOPED_TRACE(z);
    const bool soll = z.rfind("#soll_", 0) == 0;
    ASSERT_TRUE(soll || z.rfind("#ist_", 0) == 0);
    EXPECT_EQ(CountFields(z, kSepBF), soll ? 3 : 2);
    EXPECT_TRUE(koepfe.insert(GetFieldBySeparator(z, kSepBF, 0)).second) << "entry twice";
    // Nothing outside the groups: the picker would drop it silently.
    for (int f = 1; f < CountFields(z, kSepBF); ++f) {
      const std::string feld = GetFieldBySeparator(z, kSepBF, f);
      EXPECT_EQ(Zusammen(Gruppen(feld)), feld);
    }
  }
  ASSERT_FALSE(d.angebote.empty());
  ASSERT_FALSE(d.tabellen.empty());

  auto pruefeEintrag = [&](const Eintrag& e, bool soll) {
    SCOPED_TRACE(e.schluessel + "!" + e.art + "#" + e.vorschrift);
    EXPECT_TRUE(schluessel.count(e.schluessel)) << "key not in the catalogue";
    // A filler is no aggregate kind: its entries come without one.
    EXPECT_TRUE(e.art.empty() || arten.count(e.art)) << "unknown kind";
    EXPECT_TRUE(soll || ids.count(e.vorschrift)) << "unknown regulation";
    EXPECT_FALSE(e.kategorien.empty());
    const std::size_t teile = e.schluessel == "bruchflaechigkeit" ? 4 : 2;
    for (const auto* liste : {&e.kategorien, &e.anforderungen})
      for (const Gruppe& g : *liste) {
        SCOPED_TRACE(Zusammen({g}));
        ASSERT_EQ(g.size(), teile);
        EXPECT_FALSE(g[0].empty());
        for (std::size_t t = 1; t < g.size(); ++t)
          EXPECT_TRUE((teile == 4 && g[t] == "-") || LiesBedingung(g[t])) << "condition the engine cannot read";
        EXPECT_TRUE(soll || !(IstPlatzhalter(g) || IstOhneAnforderung(g))) << "a table holds measured categories";
      }
  };
  for (const Eintrag& e : d.angebote) pruefeEintrag(e, true);
  for (const Eintrag& e : d.tabellen) pruefeEintrag(e, false);
}

// Every offered category of a kind stands, with the same condition, in the tables of that kind;
// every table belongs to an offer; a category that one standard lacks is missing from its table
// only.
TEST(KategorieDatei, AngeboteUndTabellenPassenZusammen) {
  const Datei d = LiesDatei();
  std::map<std::string, std::vector<const Eintrag*>> tabellen;
  for (const Eintrag& t : d.tabellen) tabellen[t.schluessel + "!" + t.art].push_back(&t);
  std::set<std::string> angeboten;
  for (const Eintrag& a : d.angebote) {
    const std::string art = a.schluessel + "!" + a.art;
    SCOPED_TRACE(art);
    angeboten.insert(art);
    ASSERT_TRUE(tabellen.count(art)) << "offer without a table";
    for (const Gruppe& k : a.kategorien) {
      if (IstPlatzhalter(k) || IstOhneAnforderung(k)) continue;
      int gefunden = 0;
      for (const Eintrag* t : tabellen[art])
        for (const Gruppe& g : t->kategorien)
          if (g[0] == k[0]) {
            EXPECT_EQ(g, k) << "regulation " << t->vorschrift;
            ++gefunden;
          }
      EXPECT_GT(gefunden, 0) << k[0] << " is in no table";
    }
    // The free requirement and "no requirement" are offered for every kind.
    EXPECT_EQ(std::count_if(a.kategorien.begin(), a.kategorien.end(), IstOhneAnforderung), 1);
  }
  for (const auto& [art, liste] : tabellen) {
    EXPECT_TRUE(angeboten.count(art)) << art << ": table without an offer";
    for (const Eintrag* t : liste) {
      const auto angebot = std::find_if(d.angebote.begin(), d.angebote.end(), [&](const Eintrag& a) {
        return a.schluessel == t->schluessel && a.art == t->art;
      });
      if (angebot == d.angebote.end()) continue;
      // Apart from the catch-all groups at the end, a table holds offered categories only.
      for (const Gruppe& g : t->kategorien) {
        const bool bietet = std::any_of(angebot->kategorien.begin(), angebot->kategorien.end(),
                                        [&](const Gruppe& k) { return k == g; });
        const bool auffang = g[0].find("<t>>") != std::string::npos || g[0].find("<t><") != std::string::npos ||
                             g[0].find("<n>>") != std::string::npos || g[0].find("<n><") != std::string::npos ||
                             g[0].find("angegeben") != std::string::npos;
        EXPECT_TRUE(bietet || auffang) << art << "#" << t->vorschrift << ": " << g[0];
      }
    }
  }
}

// The measured value takes the first group it meets: upper limits ascending, lower limits
// descending, ranges by their lower bound, and the catch-all for what no category reaches last.
TEST(KategorieDatei, TabellenFuerDenErstenTrefferGeordnet) {
  const Datei d = LiesDatei();
  for (const Eintrag& t : d.tabellen) {
    if (t.schluessel == "bruchflaechigkeit") continue;  // three conditions: checked with the engine
    SCOPED_TRACE(t.schluessel + "!" + t.art + "#" + t.vorschrift);
    std::vector<Bedingung> b;
    for (const Gruppe& g : t.kategorien) b.push_back(*LiesBedingung(g[1]));
    if (b.front().op == "R") {
      ASSERT_GE(b.size(), 3u);
      const std::size_t n = b.size() - 2;
      for (std::size_t i = 1; i < n; ++i) EXPECT_LT(b[i - 1].a, b[i].a);
      for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(b[i].op, "R");
      EXPECT_EQ(b[n].op, "LT");
      EXPECT_EQ(b[n].a, b[0].a);
      EXPECT_EQ(b[n + 1].op, "GT");
      EXPECT_EQ(b[n + 1].a, b[n - 1].b);
      continue;
    }
    ASSERT_GE(b.size(), 2u);
    const std::string op = b.front().op;
    const bool aufsteigend = op == "LE" || op == "LT";
    const std::map<std::string, std::string> gegenteil{{"LE", "GT"}, {"LT", "GE"}, {"GE", "LT"}, {"GT", "LE"}};
    const std::size_t n = b.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(b[i].op, op);
      EXPECT_TRUE(i == 0 || (aufsteigend ? b[i - 1].a < b[i].a : b[i - 1].a > b[i].a)) << i;
    }
    EXPECT_EQ(b[n].op, gegenteil.at(op));
    EXPECT_EQ(b[n].a, b[n - 1].a);
  }
}

// What the picker builds from the file: for every category of every kind and each regulation with
// a table the value carries that table, "|" written as "@".
TEST(KategorieDatei, AuswahlBautJedeKategorieMitIhrerTabelle) {
  const Datei d = LiesDatei();
  int gebaut = 0;
  for (const Eintrag& t : d.tabellen) {
    const KategorieAngebot angebot = LiesKategorieTexte(d.zeilen, t.schluessel);
    EXPECT_TRUE(t.art.empty() || std::find(angebot.arten.begin(), angebot.arten.end(), t.art) != angebot.arten.end());
    std::string erwartet = Zusammen(t.kategorien);
    ReplaceAll(erwartet, "|", "@");
    const auto liste = KategorieListe(angebot, t.schluessel, t.art);
    for (const std::string& eintrag : liste) {
      if (eintrag == "|" || eintrag.find("***") != std::string::npos) continue;
      KategorieWahl wahl{t.art, true, eintrag, {"12", "3", "4"}};
      std::string wert;
      ASSERT_TRUE(BaueAnforderung(d.zeilen, t.schluessel, t.vorschrift, wahl, wert)) << eintrag;
      EXPECT_EQ(GetField(wert, '|', 0), t.art);
      EXPECT_EQ(GetField(wert, '|', 4), erwartet) << eintrag;
      ++gebaut;
    }
  }
  EXPECT_GT(gebaut, 1000);
  // The grids pick Los Angeles categories of coarse aggregates first.
  EXPECT_EQ(LiesKategorieTexte(d.zeilen, "losangelessplitt").arten.front(), "gg");
}

}  // namespace
}  // namespace kalmora
