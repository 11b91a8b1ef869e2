/*
 * Builds the fixed row tables of the geometry grid (catalogue entries 200 to 242) and the physics
 * grid (catalogue entries 0 to 101), each only once, and converts between a matrix of cell strings
 * and the per-regulation blocks of a material. LeseZellen fills a [row][regulation] matrix by row
 * key. AktualisiereKategorien rewrites the row-10 summaries from rows 6 and 7. SchreibeZellen
 * stores every keyed row back, together with the GEOSEITE_IDS key list that SchluesselMenge
 * derives from the same matrix. KlickAktion and FrageFuer decide what a click opens, and the
 * *Anzeige helpers turn stored cell text into what a cell shows.
 */
#include "sortel/Anforderungsgrid.h"

#include <cctype>

#include "common/Fields.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

namespace {

// Copies one catalogue entry into a row. Its code becomes the block key used by LeseZellen and
// SchreibeZellen, and a '*' as the first marking character makes it a requirement row. Editing,
// display and colour keep their defaults for the caller to set.
GridZeile AusKatalog(int nummer) {
  const PRUEFVERFAHREN& e = SuchePruefverfahren(nummer);
  GridZeile z;
  z.nummer = nummer;
  z.schluessel = std::string(e.code);
  z.titel = std::string(e.kurzname);
  z.norm = std::string(e.norm);
  z.einheit = std::string(e.einheit);
  z.anforderung = e.markierung[0] == '*';
  z.eingabeSchluessel = std::string(e.schluessel);
  return z;
}

// The branches are tested in ascending order, so each `r <= n` branch only sees rows the earlier
// branches left over: `r <= 9` covers rows 5 to 9 and `r <= 28` covers rows 11 to 28. Rows 34, 35
// and 37 to 41 fall through to the category picker.
std::vector<GridZeile> BaueGeometrie() {
  using B = Zellbearbeitung;
  using A = Zellanzeige;
  std::vector<GridZeile> zeilen;
  for (int r = 0; r < kGeometrieZeilen; ++r) {
    // Row r is catalogue entry 200 + r, so row 0 reads entry 200.
    GridZeile z = AusKatalog(200 + r);
    z.anzeige = A::Einfach;
    // The key of the plant-typical composition row keeps its leading "xxx".
    if (r == 0) {
      z.bearbeitung = B::Relevanzbox;
      z.anzeige = A::Relevanzbox;
    } else if (r == 1) {
      z.bearbeitung = B::AnwBereich;
    } else if (r == 2 || r == 4) {
      z.bearbeitung = B::Eingabe3;
    } else if (r == 3) {
      z.bearbeitung = B::TexteGrafik;
      z.anzeige = A::Textliste;
    } else if (r <= 9) {
      // Indexed by r - 5, so row 5 takes UNTERKORN_1 and row 9 takes UEBERKORN_3. These keys
      // replace the catalogue's input key.
      static const char* const kSchluessel[] = {"UNTERKORN_1", "UNTERKORN_2", "UEBERKORN_1", "UEBERKORN_2",
                                                "UEBERKORN_3"};
      z.bearbeitung = B::Eingabe1;
      z.anzeige = A::Siebbedingung;
      z.eingabeSchluessel = kSchluessel[r - 5];
    } else if (r == 10) {
      z.bearbeitung = B::KategorieUeberUnter;
      z.anzeige = A::Kategoriezusammenfassung;
    } else if (r <= 28) {
      z.bearbeitung = B::Siebanforderung;
      z.anzeige = A::Siebanforderung;
      // Rows 11 to 16 are printed on the geometric page in any case, and rows 23 to 28 compare two
      // sieves.
      z.immerGeoSeite = r <= 16;
      z.zweiSiebe = r >= 23;
    } else if (r == 29) {
      z.bearbeitung = B::ZwSiebeKategorie;
      z.anzeige = A::Markup3;
    } else if (r == 30) {
      z.bearbeitung = B::FrageDiagramm;
      z.anzeige = A::JaNein;
    } else if (r == 31) {
      z.bearbeitung = B::Sollkurven;
      z.anzeige = A::Kurvenliste;
    } else if (r == 32 || r == 33) {
      z.bearbeitung = r == 32 ? B::FrageGrobfein : B::FrageFeinheitsmodul;
      z.anzeige = A::Ermittelnhinweis;
    } else if (r == 36) {
      z.bearbeitung = B::FrageWerktyp;
      z.anzeige = A::Relevant;
    } else if (r == 42) {
      z.bearbeitung = B::Comboauswahl;
      z.anzeige = A::Anforderungstyp;
    } else {
      z.bearbeitung = B::Kategorie;
      z.anzeige = A::Anforderung;
    }
    // Colours follow the same row bands. Rows 5, 6 and 10 share one green and rows 7 to 9 a
    // lighter one. The sieve rows 11 to 16 and 23 to 28 take one cyan, rows 17 to 22 and 29
    // another, and every other row is yellow.
    if (r == 5 || r == 6 || r == 10)
      z.farbe = {191, 255, 127};
    else if (r >= 7 && r <= 9)
      z.farbe = {191, 255, 191};
    else if ((r >= 11 && r <= 16) || (r >= 23 && r <= 28))
      z.farbe = {127, 255, 255};
    else if ((r >= 17 && r <= 22) || r == 29)
      z.farbe = {191, 255, 255};
    else
      z.farbe = {255, 255, 127};
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

// Row n is catalogue entry n. Six rows get a longer title than the catalogue's short name.
std::vector<GridZeile> BauePhysik() {
  std::vector<GridZeile> zeilen;
  for (int n = 0; n < kPhysikZeilen; ++n) {
    GridZeile z = AusKatalog(n);
    switch (n) {
      case 17:
        z.titel = "Hitzebeanspr. + LA Splitt Festigkeit";
        break;
      case 19:
        z.titel = "Sonnenbr./Zunahme + LA Splitt";
        break;
      case 22:
        z.titel = "Hitzebeanspr. + SZ Splitt Festigkeit";
        break;
      case 24:
        z.titel = "Sonnenbr./Zunahme. + SZ Splitt";
        break;
      case 27:
        z.titel = "Sonnenbr./Zunahme + LA Schotter";
        break;
      case 30:
        z.titel = "Sonnenbr./Zunahme + SD Schotter";
        break;
      default:
        break;
    }
    z.farbe = {255, 191, 191};
    z.anzeige = Zellanzeige::Anforderung;
    // Row 0 and heading rows (empty key) take no click. Rows with an input key open the category
    // picker. The rest ask whether to determine the value, except row 65, which asks whether to
    // allow text input.
    if (n == 0 || z.schluessel.empty())
      z.bearbeitung = Zellbearbeitung::Keine;
    else if (!z.eingabeSchluessel.empty())
      z.bearbeitung = Zellbearbeitung::Kategorie;
    else
      z.bearbeitung = n == 65 ? Zellbearbeitung::FrageTexteingabe : Zellbearbeitung::FrageErmitteln;
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

// Returns true once any character is not whitespace, so an empty or blank-only cell counts as
// unfilled. The cast keeps bytes above 0x7F from reaching std::isspace as negative values.
bool HatSichtbaresZeichen(std::string_view text) {
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return true;
  return false;
}

}  // namespace

// The function-local static is built on the first call and kept, so every call returns a reference
// to the same rows.
const std::vector<GridZeile>& GeometrieZeilen() {
  static const std::vector<GridZeile> zeilen = BaueGeometrie();
  return zeilen;
}

const std::vector<GridZeile>& PhysikZeilen() {
  static const std::vector<GridZeile> zeilen = BauePhysik();
  return zeilen;
}

// Any value other than Geometrie selects the physics rows.
const std::vector<GridZeile>& GridZeilen(GridArt art) {
  return art == GridArt::Geometrie ? GeometrieZeilen() : PhysikZeilen();
}

GridZellen LeseZellen(GridArt art, const CMaterialDaten& material, const VorschriftenListe& vorschriften) {
  const auto& zeilen = GridZeilen(art);
  // The matrix has one row per grid row and one column per regulation, and every cell starts
  // empty. Keyless rows stay empty because the loop skips them.
  GridZellen zellen(zeilen.size(), std::vector<std::string>(vorschriften.size()));
  for (std::size_t r = 0; r < zeilen.size(); ++r) {
    if (zeilen[r].schluessel.empty()) continue;
    for (std::size_t i = 0; i < vorschriften.size(); ++i)
      zellen[r][i] = material.HoleVorschriftWert(vorschriften[i].ID, zeilen[r].schluessel);
  }
  return zellen;
}

void SchreibeZellen(GridArt art, const GridZellen& zellen, CMaterialDaten& material,
                    const VorschriftenListe& vorschriften) {
  const auto& zeilen = GridZeilen(art);
  for (std::size_t i = 0; i < vorschriften.size(); ++i) {
    // Blocks are addressed by regulation ID, and only the keys written below are set, so other
    // entries of the block keep their values.
    CMaterialVorschriftDaten& block = material.Vorschriften()[vorschriften[i].ID];
    // The file files a block under its ID line.
    block["ID"] = vorschriften[i].ID;
    // The loop is bounded by both the row table and the given matrix, and short rows are skipped,
    // so a smaller matrix writes only the cells it has. Empty cells are written too.
    for (std::size_t r = 0; r < zeilen.size() && r < zellen.size(); ++r) {
      if (zeilen[r].schluessel.empty() || i >= zellen[r].size()) continue;
      block[zeilen[r].schluessel] = zellen[r][i];
    }
    // The key list comes from the matrix being written, not from the material, so it matches the
    // cells just stored.
    if (art == GridArt::Geometrie) block["GEOSEITE_IDS"] = SchluesselText(SchluesselMenge(zellen, i));
  }
}

// Each table entry maps a geometry row to a heading key and, where present, a detail key. A row
// contributes when its cell in column `vorschrift` has a visible character. The set keeps a shared
// heading only once, so filled rows 5 and 6 give UNTER_UEBERSCHRIFT, UNTER_D_DURCH_2 and UNTER_D.
// Rows or columns beyond the matrix are skipped.
std::set<std::string> SchluesselMenge(const GridZellen& geometrie, std::size_t vorschrift) {
  struct Eintrag {
    int zeile;
    const char* a;
    const char* b;
  };
  static const Eintrag kTabelle[] = {
      {5, "UNTER_UEBERSCHRIFT", "UNTER_D_DURCH_2"},
      {6, "UNTER_UEBERSCHRIFT", "UNTER_D"},
      {7, "UEBER_UEBERSCHRIFT", "UEBER_D"},
      {8, "UEBER_UEBERSCHRIFT", "UEBER_14D"},
      {9, "UEBER_UEBERSCHRIFT", "UEBER_2D"},
      {32, "GROBFEIN_UEBERSCHRIFT", "GROBFEIN_05"},
      {33, "GROBFEIN_UEBERSCHRIFT", "GROBFEIN_FEINHEITSMODUL"},
      {37, "FLIESSKOEFF", nullptr},
      {38, "KORNFORM_UEBERSCHRIFT", "KORNFORM_PLATT"},
      {39, "KORNFORM_UEBERSCHRIFT", "KORNFORM_KORNFORM"},
      {40, "BRUCHFLAECHIGKEIT", nullptr},
      {41, "MUSCHELSCHALENGEHALT", nullptr},
      {42, "STOFFL_ZUSAMMENSETZUNG", nullptr},
  };
  std::set<std::string> menge;
  for (const Eintrag& e : kTabelle) {
    const auto z = static_cast<std::size_t>(e.zeile);
    if (z >= geometrie.size() || vorschrift >= geometrie[z].size()) continue;
    if (!HatSichtbaresZeichen(geometrie[z][vorschrift])) continue;
    menge.insert(e.a);
    if (e.b != nullptr) menge.insert(e.b);
  }
  return menge;
}

// Keys come out in the sorted order of std::set, and the blank after the last key stays. An empty
// set gives an empty text.
std::string SchluesselText(const std::set<std::string>& menge) {
  std::string text;
  for (const std::string& s : menge) text += s + " ";
  return text;
}

std::string KategorieZusammenfassung(std::string_view zeile10, std::string_view zeile7, std::string_view zeile6) {
  // Only the text before the first '|' is the category, so a summary appended by an earlier run is
  // dropped and the function can be applied again and again.
  const std::string kategorie = GetField(zeile10, '|', 0);
  if (kategorie.empty()) return {};
  // The lower bound is the text before '-' in row 7 and the upper bound the text after '-' in row
  // 6, each read after SiebbedingungAnzeige has blanked a "0|" cell. Example: "GC", "85-99",
  // "0-20" give "GC|85/20". With row 6 empty the text is "GC|85/", which is cut to "GC|85".
  std::string unten = GetField(SiebbedingungAnzeige(zeile7), '-', 0);
  if (unten.empty()) unten = "?";
  std::string text = kategorie + "|" + unten + "/" + GetField(SiebbedingungAnzeige(zeile6), '-', 1);
  while (!text.empty() && (text.back() == '/' || text.back() == ' ')) text.pop_back();
  return text;
}

void AktualisiereKategorien(GridZellen& geometrie) {
  // A matrix without row 10 is left alone. When row 10 exists, rows 6 and 7 exist as well.
  if (geometrie.size() <= static_cast<std::size_t>(kZeileKategorie)) return;
  auto& zeile10 = geometrie[kZeileKategorie];
  // Each column of row 10 is summarised from the same column of rows 7 and 6. An empty category
  // leaves the cell empty.
  for (std::size_t i = 0; i < zeile10.size(); ++i)
    zeile10[i] = KategorieZusammenfassung(zeile10[i], geometrie[7][i], geometrie[6][i]);
}

Zellbearbeitung KlickAktion(GridArt art, int zeile, bool relevant) {
  const auto& zeilen = GridZeilen(art);
  // Rows outside the table, negative ones included, open nothing.
  if (zeile < 0 || zeile >= static_cast<int>(zeilen.size())) return Zellbearbeitung::Keine;
  const Zellbearbeitung aktion = zeilen[static_cast<std::size_t>(zeile)].bearbeitung;
  // The relevance box is returned whatever `relevant` says. Every other action is returned only
  // for a relevant column.
  if (aktion == Zellbearbeitung::Relevanzbox) return aktion;
  return relevant ? aktion : Zellbearbeitung::Keine;
}

Frage FrageFuer(Zellbearbeitung aktion) {
  // The second member is the value stored on Yes: "1" for the four geometry questions and
  // kNurErmitteln for the two physics questions. An action that asks no question gives an empty
  // Frage.
  switch (aktion) {
    case Zellbearbeitung::FrageDiagramm:
      return {"Soll das Siebliniendiagramm gedruckt werden?", "1"};
    case Zellbearbeitung::FrageGrobfein:
      return {"Soll  \"Grobheit/Feinheit bei 0.5mm\"  ermittelt, kategorisiert und ausgegeben werden?", "1"};
    case Zellbearbeitung::FrageFeinheitsmodul:
      return {"Soll  \"Feinheitsmodul aus Sieblinie\"  ermittelt, kategorisiert und ausgegeben werden?", "1"};
    case Zellbearbeitung::FrageWerktyp:
      return {"\"Werktypische Kornszusammensetzung\" (siehe oben) ist relevant?", "1"};
    case Zellbearbeitung::FrageErmitteln:
      return {"Istwert/Zustand ermitteln?", std::string(kNurErmitteln)};
    case Zellbearbeitung::FrageTexteingabe:
      return {"Texteingabe ermöglichen?", std::string(kNurErmitteln)};
    default:
      return {};
  }
}

std::string AnforderungstypText(std::string_view zelle) {
  // The table is searched in order and each code is matched as a substring, so a code inside
  // braces or other text still finds its label. The first match wins.
  static const std::pair<const char*, const char*> kTypen[] = {
      {"RC_BAUSTOFFE|RC_BAUSTOFFE", "RC-Baustoffe"},
      {"HMVA|HMVA", "HMVA"},
      {"RdErl_MWV_MU_2005_LSA|RdErl_MWV_MU_2005_LSA", "MWV/MU 2005 (LSA)"},
      {"DIN_EN_12620|DIN_EN_12620", "Kat. gem. DIN_EN_12620"},
      {"ARS_2016_06|ARS_2016_06", "Kat. gem. ARS 6 / 2016"},
  };
  for (const auto& [code, text] : kTypen)
    if (zelle.find(code) != std::string_view::npos) return text;
  return {};
}

std::string SiebbedingungAnzeige(std::string_view zelle) {
  // Leading whitespace is ignored, so " 0|" also shows nothing. "10|" and "0" show unchanged.
  if (StartsWith(TrimLeft(zelle), "0|")) return {};
  return std::string(zelle);
}

std::string TextlisteAnzeige(std::string_view zelle) {
  std::string t(zelle);
  // Example: "0/32", then kSepBF, then "A{{CR}}B" shows as "0/32 - A B".
  ReplaceAll(t, kSepBF, " - ");
  ReplaceAll(t, kLineBreakEscape, " ");
  return t;
}

std::string KurvenlisteAnzeige(std::string_view zelle) {
  std::string text;
  // Elements are read until the first empty one, so two separators in a row end the list. Only the
  // second bracket group of each element is kept, so "[a][A 0/32][x]" adds "A 0/32".
  for (int i = 0;; ++i) {
    const std::string element = GetFieldBySeparator(zelle, kSepBF, i);
    if (element.empty()) break;
    text += GetBracketGroup(element, '[', ']', 1) + ", ";
  }
  while (!text.empty() && (text.back() == ',' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace kalmora
