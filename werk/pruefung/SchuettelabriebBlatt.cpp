#include "werk/pruefung/SchuettelabriebBlatt.h"

#include <array>
#include <optional>

#include "common/Numbers.h"
#include "common/Strings.h"
#include "werk/pruefung/BlattBau.h"
#include "werk/pruefung/SchuettelabriebErgebnis.h"

namespace kalmora {

namespace {

constexpr std::array kEingabeZeilen = {0, 1, 2, 4, 5, 8, 9, 12};

bool IstEingabeZeile(int zeile) {
  for (const int z : kEingabeZeilen)
    if (z == zeile) return true;
  return false;
}

// Four sections under their headings, one grid row each.
int GitterZeile(int zeile) { return zeile + 8 + (zeile < 4 ? 0 : zeile < 8 ? 1 : zeile < 12 ? 2 : 3); }

std::string MittelId(int zeile) { return "mw" + std::to_string(zeile); }

// The rows the dialog takes: water absorption, swelling, shaking abrasion.
constexpr std::array kRueckgabeZeilen = {7, 11, 13};

bool IstRueckgabeZeile(int zeile) {
  for (const int z : kRueckgabeZeilen)
    if (z == zeile) return true;
  return false;
}

// Mean of the non-empty texts of the three specimens, "%.1f"; "" when none. A row handed back to
// the dialog is averaged from its unrounded values, as the dialog does.
std::string Mittel(const BlattWerte& w, int zeile) {
  double summe = 0;
  int anzahl = 0;
  for (int p = 1; p <= 3; ++p) {
    const std::string text = ZellText(w, SchuettelabriebZelle(zeile, p));
    if (Trim(text).empty()) continue;
    const std::optional<double> wert = ReadTypedNumber(text);
    if (!wert) return {};
    // A weighing counts as typed, a computed value unrounded.
    const std::optional<double> genau = ReadTypedNumber(ZellText(w, GenauId(SchuettelabriebZelle(zeile, p))));
    summe += genau.value_or(*wert);
    ++anzahl;
  }
  if (IstRueckgabeZeile(zeile)) return anzahl > 0 ? SchuettelMittelwert(summe, anzahl) : std::string();
  return anzahl > 0 ? FormatDouble(summe / anzahl, 1) : std::string();
}

}  // namespace

std::string SchuettelabriebZelle(int zeile, int probe) {
  return "r" + std::to_string(zeile) + "_" + std::to_string(probe);
}

BlattBeschreibung SchuettelabriebBlatt() {
  BlattBeschreibung b;
  b.titelVomAufrufer = true;
  b.zellBreite = 8;
  b.rohdaten = RohdatenForm::kFlach;
  b.beschriftungen = {{0, 0, "Berechnung:"}, {1, 2, "Wert"}};
  const char* const werte[][2] = {{" Rohdichte 0,125 / 2,0", "Mg/m³"},
                                  {" Rohdichte 0 / 0,125", "Mg/m³"},
                                  {" Rohdichte 0/2", "Mg/m³"},
                                  {" Bitumen", "g"}};
  for (int i = 0; i < 4; ++i) {
    b.beschriftungen.push_back({i + 2, 0, werte[i][0]});
    b.beschriftungen.push_back({i + 2, 3, werte[i][1]});
    b.zellen.push_back(EingabeZelle("w" + std::to_string(i), i + 2, 2, i < 3 ? 3 : 2, 0, 48 + i));
  }
  const char* const koepfe[] = {"Probe 1", "Probe 2", "Probe 3", "Mittelwert"};
  for (int s = 0; s < 4; ++s) b.beschriftungen.push_back({6, s + 2, koepfe[s]});
  b.beschriftungen.push_back({7, 0, " 90 Minuten Wasserlagerung"});
  b.beschriftungen.push_back({12, 0, " Wasseraufnahme n. 90 Minuten Wasserlagerung"});
  b.beschriftungen.push_back({17, 0, " Quellung n. 3 Tagen Wasserlagerung"});
  b.beschriftungen.push_back({22, 0, " Schüttelabrieb"});
  const char* const zeilen[][3] = {{" Masse trocken", "M<sub>tr</sub>", "g"},
                                   {" Masse unter Wasser", "M<sub>WA</sub>1", "g"},
                                   {" Masse feucht a.d. Luft", "M<sub>LA</sub>1", "g"},
                                   {" Volumen", "V<sub>A</sub>", "cm³"},
                                   {" Masse unter Wasser", "M<sub>WA</sub>2", "g"},
                                   {" Masse feucht a.d. Luft", "M<sub>LA</sub>2", "g"},
                                   {" Volumen", "V<sub>V</sub>", "cm³"},
                                   {" Wasseraufnahme", "W", "Vol.-%"},
                                   {" Masse unter Wasser", "M<sub>WA</sub>3", "g"},
                                   {" Masse feucht a.d. Luft", "M<sub>LA</sub>3", "g"},
                                   {" Volumen", "V<sub>Q</sub>", "cm³"},
                                   {" Quellung", "Q", "Vol.-%"},
                                   {" Masse nach Schüttelabrieb", "M<sub>s</sub>", "g"},
                                   {" Schüttelabrieb", "S<sub>A</sub>", ""}};
  for (int z = 0; z < 14; ++z) {
    const int g = GitterZeile(z);
    b.beschriftungen.push_back({g, 0, zeilen[z][0]});
    b.beschriftungen.push_back({g, 1, zeilen[z][1]});
    b.beschriftungen.push_back({g, 6, zeilen[z][2]});
    for (int p = 1; p <= 3; ++p) {
      const std::string id = SchuettelabriebZelle(z, p);
      const int feld = z * 3 + p - 1;
      b.zellen.push_back(IstEingabeZeile(z) ? EingabeZelle(id, g, p + 1, 2, 0, feld)
                                            : ErgebnisZelle(id, g, p + 1, 2, 0, feld));
    }
    b.zellen.push_back(ErgebnisZelle(MittelId(z), g, 5, 1));
  }
  for (const int z : kRueckgabeZeilen)
    for (int p = 1; p <= 3; ++p) b.einzelwerte.push_back(SchuettelabriebZelle(z, p));
  // The swelling may be negative (a specimen that shrinks); the volumes, the water absorption and
  // the abrasion may not.
  for (int p = 1; p <= 3; ++p) {
    SetzeBereich(b, {SchuettelabriebZelle(3, p), SchuettelabriebZelle(6, p), SchuettelabriebZelle(10, p)},
                 bereich::UeberNull("Masse feucht a.d. Luft nicht größer als unter Wasser"));
    SetzeBereich(b, {SchuettelabriebZelle(7, p)}, bereich::AbNull("Wasseraufnahme kleiner als 0"));
    SetzeBereich(
        b, {SchuettelabriebZelle(13, p)},
        bereich::Anteil("Masse nach Schüttelabrieb größer als vorher", "Masse nach Schüttelabrieb kleiner als 0"));
  }
  // The dry mass weighed in and the mass in air that the abrasion is a share of.
  for (int p = 1; p <= 3; ++p) {
    SetzeBereich(b, {SchuettelabriebZelle(0, p)}, bereich::UeberNull("Masse trocken 0 oder kleiner"));
    SetzeBereich(b, {SchuettelabriebZelle(9, p)}, bereich::UeberNull("Masse feucht a.d. Luft 0 oder kleiner"));
    SetzeBereich(b, {SchuettelabriebZelle(2, p), SchuettelabriebZelle(5, p)},
                 bereich::UeberNull("Masse feucht a.d. Luft 0 oder kleiner"));
    SetzeBereich(b, {SchuettelabriebZelle(1, p), SchuettelabriebZelle(4, p), SchuettelabriebZelle(8, p)},
                 bereich::AbNull("Masse unter Wasser kleiner als 0"));
    SetzeBereich(b, {SchuettelabriebZelle(12, p)}, bereich::AbNull("Masse nach Schüttelabrieb kleiner als 0"));
  }
  SetzeBereich(b, {"w0", "w1", "w2"}, bereich::UeberNull("Rohdichte 0 oder kleiner"));
  SetzeBereich(b, {"w3"}, bereich::UeberNull("Bitumen 0 oder kleiner"));
  // The means of computed rows: a specimen that cannot be computed would drop out of them.
  b.mittelwerte = {MittelId(6), MittelId(7), MittelId(11), MittelId(13)};

  b.rechne = [](const BlattBeschreibung& blatt, const BlattWerte& ein) {
    BlattWerte w = ein;
    const auto zelle = [&w](int z, int p) -> std::string& { return w[SchuettelabriebZelle(z, p)]; };
    const auto da = [&zelle](int z, int p) { return ReadTypedNumber(zelle(z, p)).has_value(); };
    const auto wert = [&zelle](int z, int p) { return ReadTypedNumber(zelle(z, p)).value_or(0.0); };
    for (int i = 0; i < 4; ++i) RundeZelle(blatt, w, "w" + std::to_string(i));
    // The weighings as typed, at least 2 decimals; the mass after shaking is used as typed.
    for (const int z : {0, 1, 2, 4, 5, 8, 9}) {
      for (int p = 1; p <= 3; ++p) zelle(z, p) = GetippteZahl(zelle(z, p), 2);
      w[MittelId(z)] = Mittel(w, z);
    }
    for (int p = 1; p <= 3; ++p) {
      // A volume from the weighings as typed; what follows from it is computed from it unrounded,
      // not from the two decimals it is shown with.
      const auto volumen = [&](int z, int unter, int luft) {
        std::optional<double> v;
        if (da(unter, p) && da(luft, p)) v = wert(luft, p) - wert(unter, p);
        SetzeWert(blatt, w, SchuettelabriebZelle(z, p), v);
        return v;
      };
      const std::optional<double> vA = volumen(3, 1, 2);
      const std::optional<double> vV = volumen(6, 4, 5);
      const std::optional<double> vQ = volumen(10, 8, 9);
      std::optional<double> wa;
      const double va = vA.value_or(0.0);
      if (da(0, p) && vA && vV && va != 0.0) {
        if (*vV >= va) {
          if (da(4, p)) wa = (wert(4, p) - wert(0, p) + va) / va * 100;
        } else if (da(5, p)) {
          wa = (wert(5, p) - wert(0, p)) / va * 100;
        }
      }
      SetzeWert(blatt, w, SchuettelabriebZelle(7, p), wa);
      std::optional<double> q;
      if (vA && vQ && va > 0) q = (*vQ - va) / va * 100;
      SetzeWert(blatt, w, SchuettelabriebZelle(11, p), q);
      std::optional<double> sa;
      if (da(9, p) && da(12, p) && wert(9, p) != 0.0) sa = (wert(9, p) - wert(12, p)) / wert(9, p) * 100;
      SetzeWert(blatt, w, SchuettelabriebZelle(13, p), sa);
    }
    // The mean of the volumes after water absorption from the volumes just computed.
    w[MittelId(6)] = Mittel(w, 6);
    for (const int z : {7, 11, 13}) w[MittelId(z)] = Mittel(w, z);
    for (const int z : {3, 10, 12}) w[MittelId(z)].clear();
    return w;
  };
  return b;
}

}  // namespace kalmora
