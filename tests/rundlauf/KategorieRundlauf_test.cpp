// The round trip of a category from the shipped category texts to the workbook's verdict: the
// material program builds the requirement string, the material file carries it, the workbook reads
// it back and judges a measured value with the requirement engine.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "sortel/Anforderungseingabe.h"
#include "sortel/Referenzdaten.h"
#include "testing/TestTempDir.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string>& Texte() {
  static const std::vector<std::string> texte = [] {
    std::vector<std::string> t;
    EXPECT_TRUE(LadeKategorieTexte(fs::path(KALMORA_SOURCE_DIR) / "sysdata" / kKategorieTexteDatei, t));
    return t;
  }();
  return texte;
}

// The material's requirement key of a test key: the catalogue code.
std::string Code(std::string_view testSchluessel) {
  for (const PRUEFVERFAHREN& p : PruefverfahrenKatalog)
    if (p.schluessel == testSchluessel) return std::string(p.code);
  return {};
}

bool IstFeinanteile(std::string_view code) { return ErmittleSiebGruppe(code) == SiebGruppe::Feinanteile; }

// The requirement string as the picker builds it from the item shown in its list.
std::string Waehle(std::string_view schluessel, const std::string& art, std::string_view vorschrift, bool kategorie,
                   std::string_view anfang, const Platzhalter& werte = {}) {
  const KategorieAngebot angebot = LiesKategorieTexte(Texte(), schluessel);
  const auto liste = kategorie ? KategorieListe(angebot, schluessel, art) : AnforderungsListe(angebot, schluessel, art);
  for (const std::string& eintrag : liste) {
    // The fixed items without a test ("*** ohne Prüfung ***") are not the file's categories.
    if (eintrag.rfind(std::string(anfang) + "|", 0) != 0 || eintrag.find("***") != std::string::npos) continue;
    std::string wert;
    EXPECT_TRUE(BaueAnforderung(Texte(), schluessel, vorschrift, {art, kategorie, eintrag, werte}, wert));
    return wert;
  }
  ADD_FAILURE() << anfang << " not offered for " << schluessel << "!" << art;
  return {};
}

// Saved into a material file for the regulation and read back as the workbook reads materials.
std::string UeberMaterialdatei(const std::string& vorschrift, const std::string& code, const std::string& wert) {
  TestTempDir dir;
  CMaterialDaten material;
  material.SetzeDateipfad(dir / "#250101120000.material");
  material.Werte()["BEZEICHNUNG"] = "Splitt 8/11";
  material.Vorschriften()[vorschrift]["ID"] = vorschrift;
  material.Vorschriften()[vorschrift]["RELEVANT"] = "1";
  material.Vorschriften()[vorschrift][code] = wert;
  EXPECT_TRUE(material.SchreibeDatei());
  CMaterialDaten gelesen;
  EXPECT_TRUE(gelesen.LeseDatei(dir / "#250101120000.material"));
  return gelesen.HoleVorschriftWert(vorschrift, code);
}

// Verdict and category text as the requirement lists show them.
struct Ergebnis {
  std::string urteil;
  std::string kategorie;
};

Ergebnis Beurteile(const std::string& soll, const std::string& code, const std::string& ist) {
  int urteil = kKeinUrteil;
  std::string kategorie;
  const std::string tabelle = GetField(soll, '|', 4);
  if (IstFeinanteile(code)) {
    PruefeSiebAnforderung(soll, ist, code, urteil);
    kategorie = ErmittleSiebKategorie(ist, tabelle, code);
  } else {
    PruefeAnforderung(soll, ist, code, urteil);
    kategorie = code == "BRUCHFLAECHIGKEIT_KAT" ? ErmittleBruchflaechigkeitKategorie(ist, tabelle)
                                                : ErmittleIstwertKategorie(ist, tabelle, code);
  }
  return {UrteilText(urteil), GetField(kategorie, '|', 0)};
}

// Crushed surfaces as the dialog stores them: totally crushed first, totally rounded fourth, crushed
// or broken fifth.
std::string Gebrochen(int c, int tr) {
  return std::to_string(c) + "|0|0|" + std::to_string(tr) + "|" + std::to_string(c);
}

// Per test: the category a user picks, a measured value just inside and one just outside its
// limit, and what the standard says of each.
TEST(KategorieRundlauf, VerdiktUndIstwertKategorieWieInDerNorm) {
  struct Fall {
    const char* schluessel;
    const char* art;
    const char* vorschrift;
    const char* wahl;  // g0 of the item picked
    const char* ist;
    const char* urteil;
    const char* kategorie;  // the standard's category of the measured value
  } const faelle[] = {
      // Los Angeles: EN 13043 (001), EN 13242 (002, and mixtures of 004), EN 12620 (003)
      {"losangelessplitt", "gg", "001", "LA<t>20<n>", "20", "ja", "LA<t>20<n>"},
      {"losangelessplitt", "gg", "001", "LA<t>20<n>", "21", "nein", "LA<t>25<n>"},
      {"losangelessplitt", "gg", "001", "LA<t>20<n>", "20.4", "ja", "LA<t>20<n>"},
      {"losangelessplitt", "gg", "001", "LA<t>50<n>", "51", "nein", "LA<t>>50<n>"},
      {"losangelessplitt", "gg", "002", "LA<t>35<n>", "35", "ja", "LA<t>35<n>"},
      {"losangelessplitt", "gg", "002", "LA<t>35<n>", "36", "nein", "LA<t>40<n>"},
      // LA35 is no category of EN 13043: the measured value gets that standard's next one.
      {"losangelessplitt", "gg", "001", "LA<t>35<n>", "35", "ja", "LA<t>40<n>"},
      {"losangelessplitt", "gg", "003", "LA<t>35<n>", "35", "ja", "LA<t>35<n>"},
      {"losangelessplitt", "sob", "004", "LA<t>60<n>", "60", "ja", "LA<t>60<n>"},
      {"losangelessplitt", "sob", "004", "LA<t>60<n>", "61", "nein", "LA<t>>60<n>"},
      {"losangelesschotter", "gg", "008", "LA<t>RB<n>16", "16", "ja", "LA<t>RB<n>16"},
      {"losangelesschotter", "gg", "008", "LA<t>RB<n>16", "17", "nein", "LA<t>RB<n>20"},
      // impact
      {"schlagwertsplitt", "gg", "003", "SZ<t>22<n>", "22", "ja", "SZ<t>22<n>"},
      {"schlagwertsplitt", "gg", "003", "SZ<t>22<n>", "23", "nein", "SZ<t>26<n>"},
      {"schlagwertsplitt", "kg", "002", "SZ<t>35<n>", "35", "ja", "SZ<t>35<n>"},
      {"schlagwertsplitt", "kg", "002", "SZ<t>35<n>", "36", "nein", "SZ<t>>35<n>"},
      // micro-Deval, ballast with its own categories
      {"mircodeval", "gg", "005", "M<t>DE<n>25", "25", "ja", "M<t>DE<n>25"},
      {"mircodeval", "gg", "005", "M<t>DE<n>25", "26", "nein", "M<t>DE<n>35"},
      {"mircodeval", "gg", "008", "M<t>DERB<n>7", "7", "ja", "M<t>DERB<n>7"},
      {"mircodeval", "gg", "008", "M<t>DERB<n>7", "8", "nein", "M<t>DERB<n>11"},
      // polished stone: lower limits
      {"psv", "gg", "001", "PSV<t>50<n>", "50", "ja", "PSV<t>50<n>"},
      {"psv", "gg", "001", "PSV<t>50<n>", "49", "nein", "PSV<t>44<n>"},
      {"psv", "gg", "003", "PSV<t>44<n>", "43", "nein", "PSV<t><44<n>"},
      {"oberflaechenabrieb", "gg", "001", "AAV<t>12<n>", "12", "ja", "AAV<t>12<n>"},
      {"oberflaechenabrieb", "gg", "001", "AAV<t>12<n>", "13", "nein", "AAV<t>15<n>"},
      {"spikeabrieb", "gg", "001", "A<t>N<n>14", "15", "nein", "A<t>N<n>19"},
      // shape
      {"plattigkeitskennzahl", "gg", "001", "FI<t>25<n>", "25", "ja", "FI<t>25<n>"},
      {"plattigkeitskennzahl", "gg", "001", "FI<t>25<n>", "26", "nein", "FI<t>30<n>"},
      {"plattigkeitskennzahl", "gg", "002", "FI<t>20<n>", "21", "nein", "FI<t>35<n>"},
      {"kornformkennzahl", "gg", "003", "SI<t>40<n>", "40", "ja", "SI<t>40<n>"},
      {"kornformkennzahl", "gg", "003", "SI<t>40<n>", "41", "nein", "SI<t>55<n>"},
      {"kornformkennzahl", "sob", "004", "SI<t>55<n>", "56", "nein", "SI<t>>55<n>"},
      // durability: frost loss to one decimal
      {"frostversuch", "gg", "002", "F<t>1<n>", "1.0", "ja", "F<t>1<n>"},
      {"frostversuch", "gg", "002", "F<t>1<n>", "1.1", "nein", "F<t>2<n>"},
      {"frostversuch", "kg", "003", "F<t>4<n>", "4.1", "nein", "F<t>>4<n>"},
      {"magesiumsulfat", "gg", "005", "MS<t>18<n>", "18", "ja", "MS<t>18<n>"},
      {"magesiumsulfat", "gg", "005", "MS<t>18<n>", "19", "nein", "MS<t>25<n>"},
      {"wasseraufnahme_verwitterung", "gg", "001", "WA<t>cm<n>0,5", "0.5", "ja", "WA<t>cm<n>0,5"},
      {"wasseraufnahme_verwitterung", "gg", "001", "WA<t>cm<n>0,5", "0.6", "nein", "WA<t>24<n>1"},
      {"wasseraufnahme_verwitterung", "kg", "002", "WA<t>24<n>2", "2.1", "nein", "WA<t>24<n>>2"},
      // chemistry
      {"saeureloeslichessulfat", "gg", "003", "AS<t>0,2<n>", "0.20", "ja", "AS<t>0,2<n>"},
      {"saeureloeslichessulfat", "gg", "003", "AS<t>0,2<n>", "0.21", "nein", "AS<t>0,8<n>"},
      {"saeureloeslichessulfat", "hos", "002", "AS<t>1,0<n>", "1.01", "nein", "AS<t>>1,0<n>"},
      // fines, judged by the grading list
      {"max_feinanteile", "gg", "003", "f<t>1,5<n>", "1.5", "ja", "f<t>1,5<n>"},
      {"max_feinanteile", "gg", "003", "f<t>1,5<n>", "1.6", "nein", "f<t>4<n>"},
      {"max_feinanteile", "kg", "002", "f<t>9<n>", "9.1", "nein", "f<t>12<n>"},
      {"max_feinanteile", "sob", "004", "UF<t>12<n>", "12.0", "ja", "UF<t>12<n>"},
      {"min_feinanteile", "sob", "004", "LF<t>4<n>", "4.0", "ja", "LF<t>4<n>"},
      {"min_feinanteile", "sob", "004", "LF<t>4<n>", "3.9", "nein", "LF<t>2<n>"},
      {"fliesskoeffizient", "fg", "001", "E<t>CS<n>35", "34", "nein", "E<t>CS<n>30"},
      {"muschelschalengehalt", "gg", "005", "SC<t>10<n>", "11", "nein", "SC<t>>10<n>"},
      // filler: ranges with both bounds inside
      {"fuellerhohlraum", "", "001", "V<t>38/45<n>", "38", "ja", "V<t>28/38<n>"},
      {"fuellerhohlraum", "", "001", "V<t>38/45<n>", "45", "ja", "V<t>38/45<n>"},
      {"fuellerhohlraum", "", "001", "V<t>38/45<n>", "46", "nein", "V<t>45/55<n>"},
      {"fuellerhohlraum", "", "001", "V<t>38/45<n>", "27", "nein", "V<t><28<n>"},
      {"fuellercalciumcarbonat", "", "001", "CC<t>80<n>", "79", "nein", "CC<t>70<n>"},
      // no requirement: determined only, the category still shown
      {"losangelessplitt", "gg", "001", "LA<t>NR<n>", "33", "ermittelt", "LA<t>40<n>"},
      {"frostversuch", "sob", "004", "F<t>NR<n>", "5.2", "ermittelt", "F<t>>4<n>"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.schluessel) + "!" + f.art + "#" + f.vorschrift + " " + f.wahl + " " + f.ist);
    const std::string code = Code(f.schluessel);
    ASSERT_FALSE(code.empty());
    const std::string wert = Waehle(f.schluessel, f.art, f.vorschrift, true, f.wahl);
    EXPECT_EQ(GetField(wert, '|', 2), f.wahl);
    const std::string soll = UeberMaterialdatei(f.vorschrift, code, wert);
    EXPECT_EQ(soll, wert);
    const Ergebnis e = Beurteile(soll, code, f.ist);
    EXPECT_EQ(e.urteil, f.urteil);
    EXPECT_EQ(e.kategorie, f.kategorie);
  }
}

// Crushed surfaces: the measured record of the dialog, both conditions of a category.
TEST(KategorieRundlauf, BruchflaechigkeitMitIhrenMesswerten) {
  struct Fall {
    const char* art;
    const char* vorschrift;
    const char* wahl;
    int c, tr;
    const char* urteil;
    const char* kategorie;
  } const faelle[] = {
      {"gg", "001", "C<t>95/1<n>", 95, 1, "ja", "C<t>95/1<n>"},
      {"gg", "001", "C<t>95/1<n>", 94, 1, "nein", "C<t>90/1<n>"},
      {"gg", "001", "C<t>95/1<n>", 95, 2, "nein", "C<t>50/10<n>"},
      {"gg", "001", "C<t>100/0<n>", 100, 0, "ja", "C<t>100/0<n>"},
      {"gg", "001", "C<t>100/0<n>", 99, 0, "nein", "C<t>95/1<n>"},
      {"sob", "004", "C<t>90/3<n>", 90, 3, "ja", "C<t>90/3<n>"},
      {"sob", "004", "C<t>90/3<n>", 89, 3, "nein", "C<t>50/10<n>"},
      {"sob", "004", "C<t>90/3<n>", 90, 4, "nein", "C<t>50/10<n>"},
      {"gg", "002", "C<t>NR/50<n>", 40, 50, "ja", "C<t>NR/50<n>"},
      {"gg", "002", "C<t>NR/50<n>", 40, 51, "nein", "C<t>angegeben<n>"},
      {"kg", "006", "C<t>NR<n>", 30, 60, "ermittelt", "C<t>angegeben<n>"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.art) + "#" + f.vorschrift + " " + f.wahl + " " + Gebrochen(f.c, f.tr));
    const std::string wert = Waehle("bruchflaechigkeit", f.art, f.vorschrift, true, f.wahl);
    const std::string soll = UeberMaterialdatei(f.vorschrift, "BRUCHFLAECHIGKEIT_KAT", wert);
    EXPECT_EQ(soll, wert);
    const Ergebnis e = Beurteile(soll, "BRUCHFLAECHIGKEIT_KAT", Gebrochen(f.c, f.tr));
    EXPECT_EQ(e.urteil, f.urteil);
    EXPECT_EQ(e.kategorie, f.kategorie);
  }
}

// A declared category with its value and a free requirement: placeholders filled, the free
// requirement without a table.
TEST(KategorieRundlauf, PlatzhalterUndFreieAnforderung) {
  const std::string angegeben = Waehle("losangelessplitt", "gg", "001", true, "LA<t>XXX<n>", {"55", "", ""});
  EXPECT_EQ(GetField(angegeben, '|', 2), "LA<t>55<n>");
  EXPECT_EQ(GetField(angegeben, '|', 3), "LE_55");
  const std::string soll = UeberMaterialdatei("001", "LA_SPLITT", angegeben);
  EXPECT_EQ(Beurteile(soll, "LA_SPLITT", "55").urteil, "ja");
  EXPECT_EQ(Beurteile(soll, "LA_SPLITT", "56").urteil, "nein");
  EXPECT_EQ(Beurteile(soll, "LA_SPLITT", "55").kategorie, "LA<t>>50<n>");

  const std::string frei = Waehle("frostversuch", "gg", "002", false, "F <= YYY M.-%", {"", "0.8", ""});
  EXPECT_EQ(GetField(frei, '|', 3), "LE_0.8");
  EXPECT_EQ(GetField(frei, '|', 4), "");
  const std::string sollFrei = UeberMaterialdatei("002", "FROST", frei);
  EXPECT_EQ(Beurteile(sollFrei, "FROST", "0.8").urteil, "ja");
  EXPECT_EQ(Beurteile(sollFrei, "FROST", "0.9").urteil, "nein");
  EXPECT_EQ(Beurteile(sollFrei, "FROST", "0.8").kategorie, "");
}

// Every category of every table of the file, with the engine: the category's own limit is met
// and lands in that category; a value one step beyond it is not met.
TEST(KategorieRundlauf, JedeKategorieJederTabelle) {
  int geprueft = 0;
  for (const std::string& zeile : Texte()) {
    if (zeile.rfind("#ist_", 0) != 0) continue;
    const std::string kopf = GetFieldBySeparator(zeile, kSepBF, 0);
    std::string schluessel = kopf.substr(5, kopf.rfind('#') - 5);
    std::string art;
    if (const auto ausruf = schluessel.find('!'); ausruf != std::string::npos) {
      art = schluessel.substr(ausruf + 1);
      schluessel = schluessel.substr(0, ausruf);
    }
    const std::string vorschrift = kopf.substr(kopf.rfind('#') + 1);
    const std::string tabelle = GetFieldBySeparator(zeile, kSepBF, 1);
    const bool bruch = schluessel == "bruchflaechigkeit";
    // The constituents are judged by the composition dialog; their categories by the same lookup.
    const std::string code = Code(schluessel);
    const int gruppen = CountFieldsByChar(tabelle, '[') - 1;
    // The catch-all groups at the end are no category to pick: two below and above ranges.
    const bool bereich =
        !bruch && GetField(GetBracketGroup(tabelle, '[', ']', 0), '|', 1).find('_') == std::string::npos;
    const int auffang = bruch ? 1 : bereich ? 2 : 1;
    for (int g = 0; g + auffang < gruppen; ++g) {
      const std::string gruppe = GetBracketGroup(tabelle, '[', ']', g);
      const std::string g0 = GetField(gruppe, '|', 0);
      SCOPED_TRACE(kopf + " " + gruppe);
      std::string innen, aussen;
      if (bruch) {
        const std::string c = GetField(gruppe, '|', 2), tr = GetField(gruppe, '|', 3);
        const int cw = c == "-" ? 40 : static_cast<int>(ParseNumber(c.substr(3)));
        const int trw = static_cast<int>(ParseNumber(tr.substr(3)));
        innen = Gebrochen(cw, trw);
        aussen = Gebrochen(cw, trw + 1);
      } else {
        const std::string b = GetField(gruppe, '|', 1);
        const std::size_t strich = b.find('_');
        const std::string zahl = strich == std::string::npos ? GetField(b, '-', 1) : b.substr(strich + 1);
        const std::size_t punkt = zahl.find('.');
        const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(zahl.size() - punkt - 1);
        const double schritt = std::pow(10.0, -stellen);
        const double grenze = ParseNumber(zahl);
        const std::string op = strich == std::string::npos ? "R" : b.substr(0, strich);
        if (op == "R") {
          const double unten = ParseNumber(GetField(b, '-', 0));
          innen = FormatFixed((unten + grenze) / 2.0, stellen);
          aussen = FormatFixed(grenze + schritt, stellen);
        } else {
          innen = FormatFixed(op == "LT" ? grenze - schritt : op == "GT" ? grenze + schritt : grenze, stellen);
          aussen = FormatFixed(op == "LE" ? grenze + schritt : op == "GE" ? grenze - schritt : grenze, stellen);
        }
      }
      std::string kategorie = bruch                  ? ErmittleBruchflaechigkeitKategorie(innen, tabelle)
                              : IstFeinanteile(code) ? ErmittleSiebKategorie(innen, tabelle, code)
                                                     : ErmittleIstwertKategorie(innen, tabelle, code);
      EXPECT_EQ(GetField(kategorie, '|', 0), g0) << innen;
      if (!code.empty()) {
        const std::string wert = Waehle(schluessel, art, vorschrift, true, g0);
        EXPECT_EQ(Beurteile(wert, code, innen).urteil, "ja") << innen;
        EXPECT_EQ(Beurteile(wert, code, aussen).urteil, "nein") << aussen;
      }
      ++geprueft;
    }
  }
  EXPECT_GT(geprueft, 700);
}

}  // namespace
}  // namespace kalmora
