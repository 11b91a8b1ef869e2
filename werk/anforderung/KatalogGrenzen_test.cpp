// Every bound the catalogue's ranges, a shipped category table and a demo material hold, through the judge at 0.9,
// 0.99, 1 and 1.01 times the bound: the verdict and the category are those of exact decimal arithmetic, with the
// measured value rounded to the bound's decimals (not against a bound in exponent form). Each bound also appears in
// exponent form, and, where its test's values have no upper end, scaled below 0.01 and above 1000. The cases come from
// the files, not from a hand list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "common/Wertebereich.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;

// An exact decimal m * 10^-s (s >= 0).
struct Dezimal {
  __int128 m = 0;
  int s = 0;
};

__int128 Zehnhoch(int n) {
  __int128 z = 1;
  for (int i = 0; i < n; ++i) z *= 10;
  return z;
}

// "-12.50", "1e-5", "2.4E-4": sign, digits, an optional point with digits, an optional exponent.
std::optional<Dezimal> LiesDezimal(std::string_view text) {
  std::size_t i = 0;
  bool negativ = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
  Dezimal d;
  bool ziffer = false, punkt = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      d.m = d.m * 10 + (c - '0');
      if (punkt) ++d.s;
      ziffer = true;
    } else if (c == '.' && !punkt) {
      punkt = true;
    } else {
      break;
    }
  }
  if (!ziffer) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool expNegativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) expNegativ = text[i++] == '-';
    int exp = 0;
    bool expZiffer = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      exp = exp * 10 + (text[i] - '0');
      expZiffer = true;
    }
    if (!expZiffer) return std::nullopt;
    d.s += expNegativ ? exp : -exp;
  }
  if (i != text.size()) return std::nullopt;
  if (d.s < 0) {
    d.m *= Zehnhoch(-d.s);
    d.s = 0;
  }
  if (negativ) d.m = -d.m;
  return d;
}

int Vergleiche(Dezimal a, Dezimal b) {
  const int s = std::max(a.s, b.s);
  const __int128 x = a.m * Zehnhoch(s - a.s), y = b.m * Zehnhoch(s - b.s);
  return x < y ? -1 : x > y ? 1 : 0;
}

// Rounded to `stellen` decimals, half away from zero.
Dezimal Runde(Dezimal d, int stellen) {
  if (d.s <= stellen) return d;
  const __int128 q = Zehnhoch(d.s - stellen);
  const __int128 betrag = ((d.m < 0 ? -d.m : d.m) + q / 2) / q;
  return {d.m < 0 ? -betrag : betrag, stellen};
}

Dezimal Mal(Dezimal d, Dezimal f) { return {d.m * f.m, d.s + f.s}; }

std::string Ziffern(__int128 m) {
  std::string t;
  do {
    t.insert(t.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m > 0);
  return t;
}

// "-0.0297" or, in exponent form, "-297e-5".
std::string Text(Dezimal d, bool exponent) {
  const bool negativ = d.m < 0;
  std::string z = Ziffern(negativ ? -d.m : d.m);
  if (exponent) return (negativ ? "-" : "") + z + "e" + std::to_string(-d.s);
  if (d.s > 0) {
    if (static_cast<int>(z.size()) <= d.s) z.insert(0, static_cast<std::size_t>(d.s + 1) - z.size(), '0');
    z.insert(z.size() - static_cast<std::size_t>(d.s), ".");
  }
  return (negativ ? "-" : "") + z;
}

double AlsDouble(Dezimal d) { return static_cast<double>(d.m) / static_cast<double>(Zehnhoch(d.s)); }

bool IstExponent(std::string_view t) { return t.find_first_of("eE") != std::string_view::npos; }

// The decimals a bound names: the characters after its ".".
int Stellen(std::string_view t) {
  const std::size_t p = t.rfind('.');
  return p == std::string_view::npos ? 0 : static_cast<int>(t.size() - p - 1);
}

enum class Weg { Einzeln, Sieb, Bruch };

// One condition of a table or material: an operator with its bound, or a range.
struct Bedingung {
  std::string key;  // the catalogue code it judges ("" where the catalogue knows none)
  Weg weg = Weg::Einzeln;
  std::string code;         // "LE", "LT", "GE", "GT", "EQ"; "" for a range
  std::string unten, oben;  // a range; an operator's bound in `oben`
  std::string herkunft;

  std::string Text() const { return code.empty() ? unten + "-" + oben : code + "_" + oben; }
};

std::optional<Bedingung> LiesBedingung(std::string text, std::string key, Weg weg, std::string herkunft) {
  ReplaceAll(text, ",", ".");
  text = Trim(text);
  Bedingung b{std::move(key), weg, {}, {}, {}, std::move(herkunft)};
  if (text.size() > 3 && text[2] == '_') {
    b.code = text.substr(0, 2);
    b.oben = text.substr(3);
    if (b.code != "LE" && b.code != "LT" && b.code != "GE" && b.code != "GT" && b.code != "EQ") return std::nullopt;
    if (!LiesDezimal(b.oben)) return std::nullopt;
    return b;
  }
  const std::size_t strich = text.find('-', 1);
  if (strich == std::string::npos || IstExponent(text)) return std::nullopt;
  b.unten = text.substr(0, strich);
  b.oben = text.substr(strich + 1);
  if (!LiesDezimal(b.unten) || !LiesDezimal(b.oben)) return std::nullopt;
  return b;
}

// Whether the exact value meets the condition as the judge reads it.
bool Erfuellt(const Bedingung& b, Dezimal v) {
  if (b.code.empty()) {
    const Dezimal x = Runde(v, std::max(Stellen(b.unten), Stellen(b.oben)));
    return Vergleiche(*LiesDezimal(b.unten), x) <= 0 && Vergleiche(x, *LiesDezimal(b.oben)) <= 0;
  }
  const Dezimal x = IstExponent(b.oben) ? v : Runde(v, Stellen(b.oben));
  const int c = Vergleiche(x, *LiesDezimal(b.oben));
  if (b.code == "LE") return c <= 0;
  if (b.code == "LT") return c < 0;
  if (b.code == "GE") return c >= 0;
  if (b.code == "GT") return c > 0;
  return c == 0;
}

// The catalogue codes of an internal key of the category texts; "" for one the catalogue lacks.
std::vector<std::string> CodesDesSchluessels(std::string_view schluessel) {
  std::vector<std::string> codes;
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog)
    if (!e.schluessel.empty() && e.schluessel == schluessel) codes.emplace_back(e.code);
  if (codes.empty()) codes.emplace_back();
  return codes;
}

Weg WegDes(std::string_view key) {
  if (key == "BRUCHFLAECHIGKEIT_KAT") return Weg::Bruch;
  return ErmittleSiebGruppe(key) == SiebGruppe::Keine ? Weg::Einzeln : Weg::Sieb;
}

void Fuege(std::vector<Bedingung>& liste, const std::string& text, const std::string& key,
           const std::string& herkunft) {
  if (std::optional<Bedingung> b = LiesBedingung(text, key, WegDes(key), herkunft)) liste.push_back(*b);
}

// The groups "[name|cond]" of a table ("@" read as "|"); crushed particles have three conditions.
void AusTabelle(std::vector<Bedingung>& liste, std::string tabelle, const std::string& key,
                const std::string& herkunft) {
  ReplaceAll(tabelle, "@", "|");
  for (int g = 0;; ++g) {
    const std::string gruppe = GetBracketGroup(tabelle, '[', ']', g);
    if (gruppe.empty()) break;
    const int felder = CountFieldsByChar(gruppe, '|');
    // The second table's groups begin with three empty fields: the condition stands last.
    for (int f = 1; f < felder; ++f) {
      const std::string teil = GetField(gruppe, '|', f);
      if (!teil.empty() && teil != "-") Fuege(liste, teil, key, herkunft);
    }
  }
}

std::vector<Bedingung> KategorieBedingungen() {
  std::vector<Bedingung> liste;
  std::string text;
  EXPECT_TRUE(ReadTextFile(fs::path(KALMORA_SOURCE_DIR) / "sysdata" / "#katsanfs", text));
  for (int z = 0;; ++z) {
    const std::string zeile = GetField(text, '\n', z);
    if (zeile.empty() && z >= CountFieldsByChar(text, '\n')) break;
    if (!StartsWith(zeile, "#soll_") && !StartsWith(zeile, "#ist_")) continue;
    const std::string kopf = GetFieldBySeparator(zeile, kSepBF, 0);
    const std::string schluessel = GetField(kopf.substr(kopf.find('_') + 1), '!', 0);
    for (const std::string& key : CodesDesSchluessels(schluessel))
      for (int f = 1;; ++f) {
        const std::string tabelle = GetFieldBySeparator(zeile, kSepBF, f);
        if (tabelle.empty()) break;
        AusTabelle(liste, tabelle, key, "#katsanfs " + kopf);
      }
  }
  return liste;
}

// The ends of what each test of the catalogue can give, as limits at them ("GE_0", "LE_100").
std::vector<Bedingung> KatalogBedingungen() {
  std::vector<Bedingung> liste;
  for (const PRUEFVERFAHREN& e : PruefverfahrenKatalog) {
    const std::string key(e.code);
    // Answers and classes are no values to compare.
    if (key.empty() || IstJaNeinPruefung(key) || ErmittleSiebGruppe(key) == SiebGruppe::Klasse) continue;
    for (const double grenze : {e.bereich.unten, e.bereich.oben}) {
      if (!std::isfinite(grenze)) continue;
      const std::string text = FormatDecimalValue(grenze);
      for (const char* code : {"LE", "GE"}) Fuege(liste, std::string(code) + "_" + text, key, "Katalog " + key);
    }
  }
  return liste;
}

std::vector<Bedingung> MaterialBedingungen() {
  std::vector<Bedingung> liste;
  int materialien = 0;
  for (const fs::directory_entry& datei :
       fs::directory_iterator(fs::path(KALMORA_SOURCE_DIR) / "demo" / "#daten" / "#materialien")) {
    if (datei.path().extension() != ".material") continue;
    CMaterialDaten material;
    EXPECT_TRUE(material.LeseDatei(datei.path())) << datei.path();
    ++materialien;
    for (const auto& [id, block] : material.Vorschriften())
      for (const auto& [key, wert] : block) {
        const std::string herkunft = datei.path().filename().string() + " " + id + " " + key;
        switch (ErmittleSiebGruppe(key)) {
          case SiebGruppe::UnterUeberkorn:
            Fuege(liste, wert, key, herkunft);
            continue;
          case SiebGruppe::Zwischensieb:
            if (GetField(wert, '|', 0) == "1")
              Fuege(liste,
                    GetField(wert, '|', 4) == "SP" ? GetField(wert, '|', 3) + "-" + GetField(wert, '|', 5)
                                                   : GetField(wert, '|', 4) + "_" + GetField(wert, '|', 5),
                    key, herkunft);
            continue;
          case SiebGruppe::Klasse:
            continue;
          case SiebGruppe::Feinanteile:
          case SiebGruppe::Keine:
            break;
        }
        if (CountFieldsByChar(wert, '|') < 4) continue;
        const std::string bedingung = GetField(wert, '|', 3);
        if (key == "BRUCHFLAECHIGKEIT_KAT")
          for (int i = 0; i < 3; ++i) Fuege(liste, GetField(bedingung, ' ', i), key, herkunft);
        else
          Fuege(liste, bedingung, key, herkunft);
        AusTabelle(liste, GetField(wert, '|', 4), key, herkunft);
        AusTabelle(liste, GetField(wert, '|', 5), key, herkunft);
      }
  }
  EXPECT_GT(materialien, 0);
  return liste;
}

// The bound in exponent form, and scaled by 10^`um` (plain and exponent) where the test's values
// reach that far.
std::vector<Bedingung> Abwandlungen(const std::vector<Bedingung>& gefunden) {
  std::vector<Bedingung> alle = gefunden;
  const auto skaliert = [](std::string_view t, int um, bool exponent) {
    Dezimal d = *LiesDezimal(t);
    if (um >= 0)
      d.m *= Zehnhoch(um);
    else
      d.s -= um;
    return Text(d, exponent);
  };
  for (const Bedingung& b : gefunden) {
    if (!b.code.empty() && !IstExponent(b.oben)) {
      Bedingung e = b;
      e.oben = skaliert(b.oben, 0, true);
      e.herkunft += " (Exponentform)";
      alle.push_back(e);
    }
    if (std::isfinite(MoeglicheWerte(b.key).oben)) continue;
    for (const int um : {-6, 4})
      for (const bool exponent : {false, true}) {
        if (exponent && b.code.empty()) continue;  // a range is never written so
        Bedingung s = b;
        s.oben = skaliert(b.oben, um, exponent);
        if (!b.unten.empty()) s.unten = skaliert(b.unten, um, false);
        s.herkunft += " (mal 1e" + std::to_string(um) + ")";
        alle.push_back(s);
      }
  }
  return alle;
}

struct Urteile {
  int verdikt = kKeinUrteil;
  bool kategorie = false;
};

Urteile DurchDenRichter(const Bedingung& b, const std::string& ist) {
  Urteile u;
  const std::string bedingung = b.Text();
  switch (b.weg) {
    case Weg::Einzeln:
      PruefeAnforderung("|1|K|" + bedingung + "|", ist, b.key, u.verdikt);
      u.kategorie = !ErmittleIstwertKategorie(ist, "[K@" + bedingung + "]", b.key).empty();
      break;
    case Weg::Sieb: {
      std::string soll;
      switch (ErmittleSiebGruppe(b.key)) {
        case SiebGruppe::Zwischensieb:
          soll = b.code.empty() ? "1|4||" + b.unten + "|SP|" + b.oben + "|1" : "1|4||0|" + b.code + "|" + b.oben + "|1";
          break;
        case SiebGruppe::Feinanteile:
          soll = "|1|f|" + bedingung + "|";
          break;
        default:
          soll = bedingung;
      }
      PruefeSiebAnforderung(soll, ist, b.key, u.verdikt);
      u.kategorie = !ErmittleSiebKategorie(ist, "[K@" + bedingung + "]", b.key).empty();
      break;
    }
    case Weg::Bruch:
      // The share of totally crushed particles against the condition in the first place.
      PruefeAnforderung("|1|C|" + bedingung + " - -|", ist + "||||", b.key, u.verdikt);
      u.kategorie = !ErmittleBruchflaechigkeitKategorie(ist + "||||", "[C@" + bedingung + "@-@-]").empty();
      break;
  }
  return u;
}

}  // namespace

TEST(KatalogUrteil, JedeGrenzeDerKategorienUndDemomaterialienBeiIhremWertUndDaneben) {
  std::vector<Bedingung> gefunden = KatalogBedingungen();
  const std::vector<Bedingung> ausKategorien = KategorieBedingungen();
  gefunden.insert(gefunden.end(), ausKategorien.begin(), ausKategorien.end());
  const std::vector<Bedingung> ausMaterialien = MaterialBedingungen();
  ASSERT_FALSE(ausMaterialien.empty());
  gefunden.insert(gefunden.end(), ausMaterialien.begin(), ausMaterialien.end());
  const std::vector<Bedingung> alle = Abwandlungen(gefunden);

  const Dezimal faktoren[] = {{9, 1}, {99, 2}, {1, 0}, {101, 2}};
  int exponentform = 0, unterEinHundertstel = 0, ueberTausend = 0, faelle = 0;
  std::vector<std::string> fehler;
  for (const Bedingung& b : alle) {
    for (const std::string& grenzText : {b.unten, b.oben}) {
      if (grenzText.empty()) continue;
      const Dezimal grenze = *LiesDezimal(grenzText);
      const double g = std::fabs(AlsDouble(grenze));
      if (IstExponent(grenzText)) ++exponentform;
      if (g > 0 && g < 0.01) ++unterEinHundertstel;
      if (g > 1000) ++ueberTausend;
      for (const Dezimal& f : faktoren) {
        const Dezimal v = Mal(grenze, f);
        const std::string ist = Text(v, IstExponent(grenzText));
        const bool moeglich = Lage(MoeglicheWerte(b.key), AlsDouble(v)) == BereichsLage::kInnen;
        const bool erfuellt = Erfuellt(b, v);
        // A test that only determines meets no limit at all.
        const int erwartet = !moeglich || (b.weg == Weg::Einzeln && IstNurErmittelndePruefung(b.key)) ? kKeinUrteil
                             : erfuellt                                                               ? kErfuellt
                                                                                                      : kNichtErfuellt;
        const Urteile u = DurchDenRichter(b, ist);
        ++faelle;
        if (u.verdikt != erwartet || u.kategorie != (moeglich && erfuellt))
          fehler.push_back(b.herkunft + ": " + b.key + " \"" + b.Text() + "\" mit \"" + ist + "\": Urteil " +
                           std::to_string(u.verdikt) + " statt " + std::to_string(erwartet) + ", Kategorie " +
                           (u.kategorie ? "ja" : "nein"));
      }
    }
  }
  std::string text;
  for (std::size_t i = 0; i < fehler.size() && i < 40; ++i) text += fehler[i] + "\n";
  EXPECT_TRUE(fehler.empty()) << fehler.size() << " von " << faelle << " Fällen falsch, darunter:\n" << text;
  // The table reaches the bounds the judge once got wrong.
  EXPECT_GT(exponentform, 0);
  EXPECT_GT(unterEinHundertstel, 0);
  EXPECT_GT(ueberTausend, 0);
  EXPECT_GT(faelle, 1000);
}

// The demo's 0/32 material asks for a water permeability of at least 1e-5 m/s.
TEST(KatalogUrteil, DurchlaessigkeitUnterDerGrenzeInExponentformErfuelltNicht) {
  CMaterialDaten material;
  ASSERT_TRUE(
      material.LeseDatei(fs::path(KALMORA_SOURCE_DIR) / "demo" / "#daten" / "#materialien" / "#240312091147.material"));
  const std::string soll = material.HoleVorschriftWert("002", "WASSERDU");
  ASSERT_NE(soll.find("GE_1e-5"), std::string::npos) << soll;
  const struct {
    const char* ist;
    int urteil;
  } faelle[] = {{"9,1e-6", kNichtErfuellt}, {"9.0e-6", kNichtErfuellt}, {"9.99e-6", kNichtErfuellt},
                {"1e-5", kErfuellt},        {"1,0e-5", kErfuellt},      {"0.00001", kErfuellt},
                {"1.01e-5", kErfuellt},     {"2e-4", kErfuellt}};
  for (const auto& f : faelle) {
    int urteil = -7;
    PruefeAnforderung(soll, f.ist, "WASSERDU", urteil);
    EXPECT_EQ(urteil, f.urteil) << f.ist;
  }
  int urteil = -7;
  PruefeAnforderung("|1|k|LE_1e-5|", "1.1e-5", "WASSERDU", urteil);
  EXPECT_EQ(urteil, kNichtErfuellt);
  // Its category table in the second table names the requirement only for what meets it.
  EXPECT_EQ(ErmittleIstwertKategorie("9.1e-6", "[k@GE_1e-5]", "WASSERDU"), "");
  EXPECT_EQ(ErmittleIstwertKategorie("1.5e-5", "[k@GE_1e-5]", "WASSERDU"), "k|GE_1e-5");
}

}  // namespace kalmora
