/*
 * Keeps the alkali test's two texts in step: the summary text, made of "|" fields whose elements
 * are joined by "@" and escaped, and the worksheet text of "M<column><row>:value" items. The
 * summary form's values are checked against the ranges of the test's catalogue entry and given
 * their shown decimals, while impossible values and typos stay as typed. A worksheet is read into
 * an ALKALI_BLATT and recomputed by BerechneAlkaliwerte: formatting, source-following rows,
 * derived rows per grain class, then class marks. It is then packed back, and
 * SchreibeAlkaliZusammenfassung copies the recomputed sheet's results into the summary.
 */
#include "werk/pruefung/Alkali.h"

#include <map>
#include <optional>

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Wertebereich.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/DialogWerte.h"

namespace kalmora {

namespace {

// Below this, a divisor (sample mass, volume, density) counts as zero, so no share is divided out
// of it.
constexpr double kKlein = 0.00001;
// Passed as the decimals to the rounding lambda in NormiereAlkaliWerte, which resolves it to 2
// below 100, 1 below 6000, else 0. For example, 1000 gives "1000.0" and 6500 gives "6500".
constexpr int kAuto = 210;  // RoundNumberText: decimals by size

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// The cut sits at 99.995 because 2 decimals would round such a value to "100.00". So 99.994 gives
// "99.99", while 99.995 gives "100.0".
std::string ZweiOderEins(double x) { return FormatFixed(x, x < 99.995 ? 2 : 1); }

// The value of a worksheet cell: none for an empty cell, a text that is not a number and a typed
// mass below 0 (no mass at all).
std::optional<double> Zahl(const ALKALI_BLATT& b, int c, int r) {
  const std::optional<double> x = ReadTypedNumber(b.Wert(c, r));
  // Only a typed cell drops a negative value, so a derived difference below 0 still passes.
  if (x && *x < 0 && IstAlkaliEingabe(c, r)) return std::nullopt;
  return x;
}

// Captions of the typed masses, as the worksheet names them.
const char* Beschriftung(int zeile) {
  // The cases are exactly the rows IstAlkaliEingabe accepts, and BerechneKoernung names only such
  // rows.
  switch (zeile) {
    case 1:
      return "Alkaliunempf. Bestandteile WPU";
    case 3:
      return "Flint WPF";
    case 5:
      return "Opalsandstein und fragl. Bestandt. WPO";
    case 7:
      return "Flint trocken GFE";
    case 8:
      return "Flint nass an Luft GFL";
    case 9:
      return "Flint unter Wasser GFW";
    case 13:
      return "Einwaage GNE oder GPO";
    case 14:
      return "Masse nach NaOH-Test GNV";
    case 17:
      return "Erweichte Körner GNW";
    default:
      return "Masse";
  }
}

}  // namespace

// Always returns n elements. For example, field "a@b" with n 3 gives "a", "b" and "". Each element
// is unescaped after splitting, so an escaped "@" stays inside its value.
std::vector<std::string> LeseListenFeld(std::string_view text, int n, int feld) {
  const std::string f = GetField(text, '|', feld);
  std::vector<std::string> werte;
  for (int i = 0; i < n; ++i) werte.push_back(DemaskiereText(GetField(f, '@', i)));
  return werte;
}

std::vector<int> LeseZahlenFeld(std::string_view text, int n, int feld) {
  std::vector<int> zahlen;
  for (const std::string& w : LeseListenFeld(text, n, feld)) zahlen.push_back(ParseInt(w));
  return zahlen;
}

// Escaping each value keeps a "@" or "|" typed into it from splitting the field when it is read
// back.
void SchreibeListenFeld(std::string& text, const std::vector<std::string>& werte, int feld) {
  std::string f;
  for (std::size_t i = 0; i < werte.size(); ++i) f += (i > 0 ? "@" : "") + MaskiereText(werte[i]);
  SetField(text, '|', feld, f);
}

void SchreibeZahlenFeld(std::string& text, const std::vector<int>& werte, int feld) {
  std::vector<std::string> texte;
  for (int w : werte) texte.push_back(FormatInt(w));
  SchreibeListenFeld(text, texte, feld);
}

// Only element `element` of field `feld` changes; the other elements and fields stay byte for
// byte.
void SetzeListenElement(std::string& text, int feld, int element, std::string_view wert) {
  std::string f = GetField(text, '|', feld);
  SetField(f, '@', element, MaskiereText(wert));
  SetField(text, '|', feld, f);
}

// "-" (also with blanks around it) is an accepted entry, and an empty value is none. So " - " is
// no typo, but "8O" is.
bool IstAlkaliTippfehler(std::string_view wert) { return Trim(wert) != "-" && IsNotANumber(wert); }

std::vector<std::string> UnmoeglicheAlkaliWerte(const std::vector<std::string>& petro,
                                                const std::vector<std::string>& naoh, int pruefNr) {
  // Every share of the form is checked against the range of row 0 of the test's catalogue entry.
  const Wertebereich& anteil = SuchePruefverfahren(pruefNr).BereichDerZeile(0);
  struct Wert {
    const char* name;
    const Wertebereich* bereich;
    const char* einheit;
    int koernung;  // 0 = 1/2 mm
  };
  // The values of the form in their order: row by row, each over grain classes `erste` to 16/32.
  std::vector<Wert> werte;
  // Adds one entry per grain class from `erste` to `letzte`. The calls below give 12 petrographic
  // entries (4 rows over classes 2 to 4), then 30 NaOH-test entries, the order of kAlkaliPetro and
  // kAlkaliNaoh.
  const auto reihe = [&werte](const char* name, const Wertebereich& b, const char* einheit, int erste, int letzte) {
    for (int c = erste; c <= letzte; ++c) werte.push_back({name, &b, einheit, c});
  };
  reihe("Einwaage", bereich::kAbNull, "g", 2, 4);
  reihe("Alkaliunempfindliche Bestandteile", anteil, "M.-%", 2, 4);
  reihe("Flint", anteil, "M.-%", 2, 4);
  reihe("Opalsandstein einschl. Kieselkreide und fragliche Bestandteile", anteil, "M.-%", 2, 4);
  reihe("Einwaage", bereich::kAbNull, "g", 0, 4);
  reihe("Masse nach NaOH-Test", bereich::kAbNull, "g", 0, 4);
  reihe("Opalsandstein u. reaktionsfähiger Flint", anteil, "M.-%", 0, 1);
  reihe("Opalsandstein WO>4", bereich::kAbNull, "g", 2, 4);
  reihe("Erweichte Körner GNW", bereich::kAbNull, "g", 2, 4);
  reihe("Erweichte Körner", anteil, "M.-%", 2, 4);
  reihe("Flintrohdichte", bereich::kUeberNull, "kg/m³", 2, 4);
  reihe("Reaktionsfähiger Flint WrF", anteil, "M.-%", 2, 4);
  // Five times one share and another: above 100 it may lie, below 0 not.
  reihe("5 x WO>4 + 1 x WrF", bereich::kAbNull, "M.-%", 2, 4);
  static const char* const kKoernungen[] = {"1/2", "2/4", "4/8", "8/16", "16/32"};
  // One reason per given value. A value past the 42 described ones keeps "".
  std::vector<std::string> gruende(petro.size() + naoh.size());
  for (std::size_t i = 0; i < gruende.size() && i < werte.size(); ++i) {
    // Indexes past the petrographic values continue into the NaOH values, so index 12 is NaOH
    // value 0.
    const std::string& text = i < petro.size() ? petro[i] : naoh[i - petro.size()];
    const std::optional<double> x = ReadTypedNumber(text);
    // Empty, "-" and typos have no number and get no reason.
    if (!x) continue;
    const Wert& w = werte[i];
    // The name carries the grain class, such as "Flint, 4/8 mm".
    gruende[i] = NenneUnmoeglich(*w.bereich, w.einheit, std::string(w.name) + ", " + kKoernungen[U(w.koernung)] + " mm",
                                 Trim(text), *x);
  }
  return gruende;
}

void NormiereAlkaliWerte(std::vector<std::string>& petro, std::vector<std::string>& naoh, int pruefNr) {
  const std::vector<std::string> unmoeglich = UnmoeglicheAlkaliWerte(petro, naoh, pruefNr);
  // Indexes past the list of reasons count as possible.
  const auto moeglich = [&unmoeglich](std::size_t i) { return i >= unmoeglich.size() || unmoeglich[i].empty(); };
  // A typed value counts as typed: never cut to the decimals it is shown with. One the test cannot
  // give stays as typed, as a typo does ("-5" is no "-5.00").
  const auto runde = [](std::string& w, int stellen, bool zahl) {
    w = Trim(w);
    const std::optional<double> x = ReadTypedNumber(w);
    if (!x || !zahl) return;
    // 45.678 gives 2 decimals, 1234 gives 1, and 7000 gives 0.
    if (stellen == kAuto) stellen = *x < 100 ? 2 : (*x < 6000 ? 1 : 0);
    w = FormatTypedValue(w, stellen);
  };
  // Petrographic indexes 0 to 2 are the three sample masses and take decimals by size. The nine
  // shares after them take 1.
  for (int i = 0; i < static_cast<int>(petro.size()); ++i) runde(petro[U(i)], i < 3 ? kAuto : 1, moeglich(U(i)));
  // NaOH indexes 0 to 9 (sample masses, masses after the test) and 12 to 17 (WO>4 and GNW in g)
  // are masses, 21 to 23 are flint densities with 0 decimals, and the shares take 1.
  for (int i = 0; i < static_cast<int>(naoh.size()); ++i) {
    int stellen = 1;
    if (i < 10 || (i >= 12 && i < 18))
      stellen = kAuto;  // masses
    else if (i >= 21 && i < 24)
      stellen = 0;  // flint density
    // Reasons list the petrographic values first, hence the offset.
    runde(naoh[U(i)], stellen, moeglich(petro.size() + U(i)));
  }
}

const std::vector<ALKALI_ZELLE>& AlkaliEingabeZellen() {
  // Built once. Columns 0 and 1 get 5 rows and columns 2 to 4 get 11, which makes 43 cells, column
  // by column.
  static const std::vector<ALKALI_ZELLE> zellen = [] {
    std::vector<ALKALI_ZELLE> z;
    for (int c = 0; c < kAlkaliKoernungen; ++c) {
      const std::vector<int> zeilen =
          c < 2 ? std::vector<int>{0, 10, 11, 13, 14} : std::vector<int>{0, 1, 3, 5, 7, 8, 9, 10, 11, 13, 14};
      for (int r : zeilen) z.push_back({c, r});
    }
    return z;
  }();
  return zellen;
}

bool IstAlkaliEingabe(int spalte, int zeile) {
  // Rows 13 and 14 are typed in every grain class; the petrographic and flint rows only in classes
  // 2 to 4.
  if (zeile == 13 || zeile == 14) return true;
  if (spalte < 2) return false;
  for (int r : {1, 3, 5, 7, 8, 9, 17})
    if (zeile == r) return true;
  return false;
}

// Only rows 7 and 13 have a source.
int AlkaliQuelle(int zeile) {
  if (zeile == 7) return 3;
  if (zeile == 13) return 5;
  return -1;
}

bool ALKALI_BLATT::FolgtQuelle(int spalte, int zeile) const {
  if (AlkaliQuelle(zeile) < 0) return false;
  const std::string& text = Wert(spalte, zeile);
  // An empty row always follows, whatever `eigen` says.
  if (Trim(text).empty()) return true;
  // A row with text follows only if it is not the tester's and still equals what was last copied
  // into it.
  return !eigen[U(spalte)][U(zeile)] && text == kopie[U(spalte)][U(zeile)];
}

ALKALI_BLATT LeseAlkaliArbeitsblatt(std::string_view text) {
  std::map<std::string, std::string> werte;
  // Parsing stops at the first empty item, which the trailing "|" of a packed text produces at the
  // end.
  for (int i = 0;; ++i) {
    const std::string item = GetField(text, '|', i);
    if (item.empty()) break;
    const std::size_t p = item.find(':');
    // Splits at the first ':', so a value may itself contain ':'. An item without one stores an
    // empty value.
    if (p == std::string::npos)
      werte[item] = "";
    else
      werte[item.substr(0, p)] = item.substr(p + 1);
  }
  ALKALI_BLATT blatt;
  for (int c = 0; c <= kAlkaliKoernungen; ++c) {
    for (int r = 0; r < kAlkaliZeilen; ++r) {
      // For example, column 3 row 7 gives "M307".
      const std::string key = "M" + FormatInt(c) + FormatIntZeroPadded(r, 2);
      const auto it = werte.find(key);
      const std::string wert = it != werte.end() ? DemaskiereText(it->second) : std::string();
      // Column 5 is not a grain class. Its rows 0 to 20 fill the first 21 marks.
      if (c < kAlkaliKoernungen) {
        blatt.Wert(c, r) = wert;
        // A stored value of a row that can follow its source is the tester's.
        blatt.eigen[U(c)][U(r)] = AlkaliQuelle(r) >= 0 && !Trim(wert).empty();
      } else {
        // Marks 21 to 29 are never read from the text and stay empty.
        blatt.marken[U(r)] = wert;
      }
    }
  }
  return blatt;
}

std::string PackeAlkaliArbeitsblatt(const ALKALI_BLATT& blatt) {
  std::string text;
  for (int c = 0; c <= kAlkaliKoernungen; ++c) {
    for (int r = 0; r < kAlkaliZeilen; ++r) {
      // A row that follows its source takes it again when read.
      if (c < kAlkaliKoernungen && blatt.FolgtQuelle(c, r)) continue;
      // Skipping such a row means it reads back with `eigen` false and takes its source again.
      const std::string& wert = c < kAlkaliKoernungen ? blatt.Wert(c, r) : blatt.marken[U(r)];
      // Empty cells are left out; they read back as "".
      if (!wert.empty()) text += "M" + FormatInt(c) + FormatIntZeroPadded(r, 2) + ":" + MaskiereText(wert) + "|";
    }
  }
  return text;
}

namespace {

// Marks only touch the cells of the input-cell table.
void Markiere(ALKALI_BLATT& b, int c, int r, bool an) {
  // Cells outside AlkaliEingabeZellen are never marked, whatever the caller asks.
  for (const ALKALI_ZELLE& z : AlkaliEingabeZellen())
    if (z.spalte == c && z.zeile == r) b.markiert[U(c)][U(r)] = an;
}
// Marks the cells that hold no number, unmarks the others.
void MarkiereLeere(ALKALI_BLATT& b, int c, std::initializer_list<int> zeilen) {
  // A cell that is empty, a typo or blank gets marked; a number clears the mark.
  for (int r : zeilen) Markiere(b, c, r, !ReadTypedNumber(b.Wert(c, r)));
}

// Computes one grain class `c` from its typed rows. Derived rows are cleared first and filled only
// when all their inputs hold numbers.
void BerechneKoernung(ALKALI_BLATT& b, int c, int pruefNr) {
  const auto w = [&b, c](int r) -> std::string& { return b.Wert(c, r); };
  // A cell that holds no number, or a mass below 0, counts as missing, never as 0.
  const auto v = [&b, c](int r) { return Zahl(b, c, r).value_or(0.0); };
  const auto da = [&b, c](int r) { return Zahl(b, c, r).has_value(); };
  const auto prozent = [](double x) { return FormatFixed(x, 1); };
  // Reasons of an earlier run are dropped so that a corrected value loses its name.
  for (std::string& grund : b.unmoeglich[U(c)]) grund.clear();
  for (int r = 0; r < kAlkaliZeilen; ++r) {
    // A typed mass below 0 is named here and then counts as missing through Zahl.
    const std::optional<double> x = ReadTypedNumber(w(r));
    if (IstAlkaliEingabe(c, r) && x && *x < 0)
      b.unmoeglich[U(c)][U(r)] = NenneUnmoeglich(bereich::kAbNull, "g", Beschriftung(r), w(r), *x);
  }
  // A share the classes are judged by, outside what the test can give: not shown, and the typed
  // cells it comes from are named.
  const auto anteil = [&](int r, double x, const char* name, std::initializer_list<int> eingaben) {
    // The reason comes from row 0 of test `pruefNr`'s range.
    const std::string grund = Unmoeglichkeit(pruefNr, 0, name, prozent(x), x);
    if (grund.empty()) {
      w(r) = prozent(x);
      return;
    }
    // A share that cannot be shown is named in each typed cell it comes from. A reason already
    // there is not added twice, since WrF and WO>4 share rows 1, 3 and 5.
    for (int e : eingaben) {
      std::string& bisher = b.unmoeglich[U(c)][U(e)];
      if (IstAlkaliEingabe(c, e) && bisher.find(grund) == std::string::npos)
        bisher += (bisher.empty() ? "" : "; ") + grund;
    }
  };

  // The flint volume too: a volume of weighings since emptied would still give a density.
  for (int r : {0, 2, 4, 6, 10, 11, 12, 15, 16, 18, 19, 20}) w(r).clear();
  // Row 0 is the petrographic sample mass: for example 40 + 5 + 5 gives "50.00".
  if (da(1) && da(3) && da(5)) w(0) = ZweiOderEins(v(1) + v(3) + v(5));

  const double g = v(0);
  // Without a usable mass no share can be formed, and the empty inputs 1, 3 and 5 are marked.
  if (!da(0) || g <= kKlein) {
    MarkiereLeere(b, c, {1, 3, 5});
  } else {
    for (int r : {1, 3, 5}) {
      // Row r+1 is row r's share: for example 5 g of 50 g gives "10.0".
      if (da(r)) w(r + 1) = prozent(v(r) * 100 / g);
      Markiere(b, c, r, false);
    }
  }

  // Flint volume from the weighings in air and under water: for example 30.00 - 18.50 gives
  // "11.50", with 1 decimal once both are 99.995 or more.
  if (da(8) && da(9)) w(10) = FormatFixed(v(8) - v(9), (v(8) < 99.995 || v(9) < 99.995) ? 2 : 1);
  const double volumen = v(10);
  if (!da(10) || volumen <= kKlein) {
    MarkiereLeere(b, c, {8, 9});
  } else {
    // Flint density in kg/m³ with 0 decimals: for example 29.5 / 11.5 * 1000 gives "2565".
    if (da(7)) w(11) = FormatFixed(v(7) / volumen * 1000, 0);
    Markiere(b, c, 8, false);
    Markiere(b, c, 9, false);
  }

  const double rho = v(11);
  // No density (missing or too small) marks all three flint weighings.
  if (rho <= kKlein) {
    for (int r : {7, 8, 9}) Markiere(b, c, r, true);
  } else if (!da(4)) {
    // With a density but no flint share, only the dry flint mass is unmarked.
    Markiere(b, c, 7, false);
  } else {
    // For example, a flint share of 10.0 and a density of 2565 give 10.0 * (3.380 - 3.33), about
    // 0.5.
    const double wrf = v(4) * (8670 / rho - 3.33);
    if (wrf < 0) {
      Markiere(b, c, 7, true);  // a flint denser than 2604 kg/m³ gives no share
    } else {
      // The share depends on the petrographic masses (1, 3, 5) and the flint weighings (7, 8, 9),
      // so all of them are named if it is impossible.
      anteil(12, wrf, "Reaktionsfähiger Flint WrF", {1, 3, 5, 7, 8, 9});
      Markiere(b, c, 7, false);
    }
  }

  MarkiereLeere(b, c, {13, 14});
  // Row 15 is the mass lost in the NaOH test.
  if (da(13) && da(14)) w(15) = ZweiOderEins(v(13) - v(14));

  // Classes 1/2 and 2/4 take WO>4 from their own NaOH sample mass (row 13). The larger classes
  // take it from the petrographic mass `g`.
  if (c < 2) {
    if (!da(13) || v(13) <= kKlein) {
      Markiere(b, c, 13, true);
    } else {
      Markiere(b, c, 13, false);
      if (da(15)) anteil(16, v(15) * 100 / v(13), "Opalsandstein WO>4", {13, 14});
    }
  } else if (da(0) && da(15) && g > kKlein) {
    anteil(16, v(15) * 100 / g, "Opalsandstein WO>4", {1, 3, 5, 13, 14});
  }

  // Row 18 is the share of softened grains in the petrographic mass.
  if (da(0) && da(17) && g > kKlein) w(18) = prozent(v(17) * 100 / g);
  // Row 19 repeats WrF, so an impossible WrF leaves it empty too.
  w(19) = w(12);
  // Row 20 is 5 * WO>4 + WrF: for example 5 * 0.4 + 2.0 gives "4.0".
  if (da(16) && da(19)) w(20) = prozent(5 * v(16) + v(19));
}

void Klassen(ALKALI_BLATT& b, int c) {
  // Marks 6c to 6c+5 belong to class `c`; they are all cleared before new ones are set.
  const auto marke = [&b, c](int k) { b.marken[U(6 * c + k)] = "X"; };
  for (int k = 0; k < 6; ++k) b.marken[U(6 * c + k)].clear();
  const double o = ReadTypedNumber(b.Wert(c, 16)).value_or(-1);
  const double f = ReadTypedNumber(b.Wert(c, 19)).value_or(-1);
  // Without a WO>4 value the class gets no mark at all.
  if (o <= -0.0001) return;
  // WO>4 of 0.5 or less is class I, 2.0 or less class II, else class III. The small additions let
  // a value rounded to the limit still count as within it.
  const int opal = o <= 0.500001 ? 0 : (o <= 2.000001 ? 1 : 2);
  marke(opal);
  if (c < 2) {
    // Classes 1/2 and 2/4 have no WrF, so their combined class equals the opal class.
    marke(3 + opal);
  } else if (f > -0.0001) {
    const double s = 5 * o + f;
    // For example, WO>4 0.4 and WrF 2.0 give a sum of 4.0 and class I. WrF 2.5 gives a sum of 4.5,
    // which is class II.
    if (o <= 0.500001 && f <= 3.00001 && s <= 4.00001)
      marke(3);
    else if (o <= 2.00001 && f <= 10.00001 && s <= 15.00001)
      marke(4);
    else
      marke(5);
  }
}

}  // namespace

// Runs in a fixed order: typed values are reformatted, source-following rows take their sources,
// every class is computed, and only then are the marks set from rows 16 and 19.
void BerechneAlkaliwerte(ALKALI_BLATT& b, int pruefNr) {
  for (int c = 0; c < kAlkaliKoernungen; ++c) {
    // Emptied, a row follows its source again.
    for (int r : {7, 13})
      if (Trim(b.Wert(c, r)).empty()) b.eigen[U(c)][U(r)] = false;
    // Decided from the texts as they stand before the reformatting below.
    const bool folgt[] = {b.FolgtQuelle(c, 7), b.FolgtQuelle(c, 13)};
    for (int r = 0; r < kAlkaliZeilen; ++r) {
      std::string& w = b.Wert(c, r);
      const std::optional<double> zahl = ReadTypedNumber(w);
      // Only cells holding a number are reformatted.
      if (!zahl) continue;  // empty, or a typo that stays as typed
      const double x = *zahl;
      const bool masse = r == 0 || r == 1 || r == 3 || r == 5 || r == 7 || r == 8 || r == 9 || r == 13 || r == 14 ||
                         r == 15 || r == 17;
      // A typed mass counts as typed: never cut to the decimals the worksheet shows.
      if (masse && IstAlkaliEingabe(c, r))
        w = FormatTypedValue(w, x < 99.995 ? 2 : 1);
      else
        w = masse ? ZweiOderEins(x) : FormatFixed(x, r == 11 ? 2 : 1);
    }
    // A row the tester typed nothing into shows its source as it stands now; a source that is no
    // number gives it nothing.
    for (int i = 0; i < 2; ++i) {
      // The source value is taken after its reformatting, so the copy shows the same decimals.
      const int r = i == 0 ? 7 : 13;
      std::string& kopie = b.kopie[U(c)][U(r)];
      if (!folgt[i]) {
        kopie.clear();
        continue;
      }
      // A source that Zahl rejects (empty, not a number, a typed mass below 0) leaves the row
      // empty.
      kopie = Zahl(b, c, AlkaliQuelle(r)) ? b.Wert(c, AlkaliQuelle(r)) : std::string();
      b.Wert(c, r) = kopie;
    }
  }
  // Every class is computed before any is classed; Klassen reads rows 16 and 19, which
  // BerechneKoernung writes.
  for (int c = 0; c < kAlkaliKoernungen; ++c) BerechneKoernung(b, c, pruefNr);
  for (int c = 0; c < kAlkaliKoernungen; ++c) Klassen(b, c);
}

// Field 3, the check states, is not touched.
void SchreibeAlkaliZusammenfassung(const ALKALI_BLATT& b, std::string& text) {
  int e = 0;
  // Cells that are not numbers, and typed masses below 0, go in empty.
  const auto wert = [&b](int c, int r) { return Zahl(b, c, r) ? b.Wert(c, r) : std::string(); };
  // Field 0 takes rows 0, 2, 4 and 6 over classes 2 to 4: the 12 petrographic values in the order
  // of UnmoeglicheAlkaliWerte.
  for (int r : {0, 2, 4, 6})
    for (int c = 2; c < 5; ++c) SetzeListenElement(text, 0, e++, wert(c, r));
  e = 0;
  // Field 1 takes 10 masses, 2 WO>4 shares of the small classes and 18 values of classes 2 to 4,
  // making the 30 NaOH-test values.
  for (int r : {13, 14})
    for (int c = 0; c < 5; ++c) SetzeListenElement(text, 1, e++, wert(c, r));
  for (int c = 0; c < 2; ++c) SetzeListenElement(text, 1, e++, wert(c, 16));
  for (int r : {15, 17, 18, 11, 19, 20})
    for (int c = 2; c < 5; ++c) SetzeListenElement(text, 1, e++, wert(c, r));
  // Field 2, element c, holds the opal class 1 to 3 from the first "X" among marks 0 to 2. Element
  // c+5 holds the combined class from marks 3 to 5, and 0 means none.
  for (int c = 0; c < kAlkaliKoernungen; ++c) {
    int opal = 0;
    int flint = 0;
    for (int k = 0; k < 3; ++k)
      if (opal == 0 && b.marken[U(6 * c + k)] == "X") opal = 1 + k;
    for (int k = 3; k < 6; ++k)
      if (flint == 0 && b.marken[U(6 * c + k)] == "X") flint = k - 2;
    SetzeListenElement(text, 2, c, FormatInt(opal));
    SetzeListenElement(text, 2, c + 5, FormatInt(flint));
  }
}

}  // namespace kalmora
