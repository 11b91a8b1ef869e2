#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Wertebereich.h"
#include "werk/pruefung/Einzelberechnung.h"

namespace kalmora {

// A calculation sheet without its window: where its cells and labels stand, which cells are
// typed and which computed (with their decimals), how the typed cells are kept as raw data, and
// the function that computes. One sheet frame (CBerechnungsblattDlg) shows any such sheet.
// Cell id -> text.
using BlattWerte = std::map<std::string, std::string, std::less<>>;

enum class ZellArt {
  kEingabe,    // typed; kept in the raw data
  kErgebnis,   // computed on every edit; shown read-only
  kVerborgen,  // not shown: read from the raw data and written back as it came
  // Computed only to be checked against its range (the mass of a sample from two weighings that
  // no cell shows); never shown nor kept.
  kPruefgroesse,
};

struct BlattZelle {
  std::string id;
  ZellArt art = ZellArt::kEingabe;
  int zeile = 0;
  int spalte = 0;
  int nachkomma = 2;  // decimals of a computed number (BlattZahl); the fewest a typed one shows
  int gruppe = 0;     // raw-data group of a typed cell
  // Place of the cell in its raw-data group (in the flat forms: in the whole text). When any
  // cell of a sheet has one, the raw data holds exactly the cells that have one, computed ones
  // too, and the places no cell takes stay empty; otherwise it holds the typed and hidden cells in
  // order.
  int feld = -1;
  // A typed designation (a pyknometer number), not a number: never rounded or checked.
  bool text = false;
  // A computed cell: what its test can give at all. A value outside is not shown, nor what is
  // computed from its inputs, and those inputs are named (see RechneBlatt). A mean over the rows
  // (`mittelwerte`) has none: it is checked through its rows.
  // A typed number: what it can be at all (a weigh-in, volume or density above 0); a number
  // outside, as typed, is named in the same way, and nothing computed from it is
  // shown.
  Wertebereich bereich{};
};

// A fixed text on the sheet: a caption, a row or column heading, a unit.
struct BlattBeschriftung {
  int zeile = 0;
  int spalte = 0;
  std::string text;
  int spalten = 1;  // columns it spans
};

// How the typed and hidden cells are kept, cells in the order of the description within their
// group and groups in ascending order: grouped "a@b@|c@|", flat "a;b;c;", bracket "[a;b][c]",
// one bracket of flat cells "[a;b;c;]", a bracket of flat cells per group "[a;b;][c;]". Every
// cell's text is escaped (MaskiereText), so whatever was typed reads back as typed.
enum class RohdatenForm { kGruppiert, kFlach, kKlammer, kKlammerFlach, kKlammerGruppen };

struct BlattBeschreibung;
// Cells as they stand -> computed cells. A value that cannot be computed (a missing or zero
// divisor) is the empty text. A compute may also give typed cells back, written with at least
// their decimals (GetippteZahl): the frame shows them so once a cell is left (and at opening) and keeps them so in the
// raw data.
using BlattRechnung = std::function<BlattWerte(const BlattBeschreibung& blatt, const BlattWerte& eingaben)>;
struct EinzelberechnungsAusgabe;

struct BlattBeschreibung {
  std::string titel;
  std::vector<BlattZelle> zellen;
  std::vector<BlattBeschriftung> beschriftungen;
  RohdatenForm rohdaten = RohdatenForm::kGruppiert;
  BlattRechnung rechne;
  // The computed cells handed back as the dialog's single values, in order.
  std::vector<std::string> einzelwerte;
  // The test being computed; the frame sets it from its input before the sheet opens.
  int pruefNr = 0;

  // A hand-back other than `einzelwerte`: every cell -> output (its raw data is already set).
  std::function<void(const BlattBeschreibung& blatt, const BlattWerte& zellen, EinzelberechnungsAusgabe& ausgabe)>
      uebergabe;
  // The sheet carries the title of the window that opened it (else `titel`, which may be empty).
  bool titelVomAufrufer = false;
  // Width of a cell in digits; 0: the toolkit's width.
  int zellBreite = 0;
  // Means over the rows: empty while any typed number of the sheet is not a number or any
  // computed cell is impossible, so that no row drops out of a mean unseen.
  std::vector<std::string> mittelwerte;
  // The cells that are the sheet's result where its rows alone are not (a mean only over every
  // row): while one is empty the sheet gives no result and hands back none, not the rows it has.
  std::vector<std::string> ergebnis;

  // The cell of that id; nullptr when there is none.
  const BlattZelle* Zelle(std::string_view id) const;
};

// `wert` with the decimals of the cell (2 for an unknown id); "" when not finite.
std::string BlattZahl(const BlattBeschreibung& blatt, std::string_view id, double wert);

// A compute may give, beside a result cell, that result unrounded under GenauId(id) (as
// GenauText): a dialog it is handed back to rounds it once, to its own decimals, and RechneBlatt
// checks it against the cell's range. The frame shows no such entry.
std::string GenauId(std::string_view id);
std::string GenauText(double wert);
// Sets computed cell `id`: `wert` with the cell's decimals and the unrounded value beside it; no
// value empties both.
void SetzeWert(const BlattBeschreibung& blatt, BlattWerte& aus, std::string_view id, std::optional<double> wert);
// The same for a cell shown only above 0: a value of 0 or below leaves it empty, except a 0 the
// cell's range holds (no mass gained is a water absorption of 0) and a value outside the range,
// which is set so that RechneBlatt names it.
void SetzePositiv(const BlattBeschreibung& blatt, BlattWerte& aus, std::string_view id, double wert);
// How much heavier the weighings `schwer` together are than `leicht`, each as typed ("2347",
// "2346.750", "1287.8458"), for a value that cannot fall below 0 (a mass gained or lost). Exact in
// units of the finest digit typed, so that no binary rest decides. Lighter by no more than the
// rounding of the weighings alone can make it, half a unit of the last typed digit of each (one
// unit where two are typed alike, "2346" against "2347"; with mixed digits the coarser one
// decides, "2346.750" against "2347" by up to 0.5005), it is no difference: 0. Lighter by more it
// stays below 0, so that the value made from it is named. None while a weighing is empty or no
// number.
std::optional<double> GewogeneZunahme(std::initializer_list<std::string_view> schwer,
                                      std::initializer_list<std::string_view> leicht);
// The mean of `anzahl` unrounded values that sum to `summe`, rounded once as the result dialogs
// round their actual value (so a sheet's mean cell and the dialog agree); "" when there is none,
// and with ...WennPositiv also when it is not above 0.
std::string BlattMittel(double summe, int anzahl, int nachkomma);
std::string BlattMittelWennPositiv(double summe, int anzahl, int nachkomma);

// Text of cell `id` in `werte`; "" when it has none.
std::string ZellText(const BlattWerte& werte, std::string_view id);
// A typed number as a sheet shows, keeps and computes with it: as typed, with at least
// `nachkomma` decimals ("30,9" with 0 gives "30.9", "7" with 1 gives "7.0"), never cut to fewer,
// so that only a result is rounded, once. The empty text gives ""; a text that is not a number
// comes back unchanged.
std::string GetippteZahl(std::string_view text, int nachkomma);
// The value of cell `id`, parsed once: a number is written in place as GetippteZahl with the
// cell's decimals and gives its value as typed; an empty cell gives no value; a text that is not
// a number is left as typed and gives no value (never 0), so nothing computed from it is shown.
std::optional<double> RundeZelle(const BlattBeschreibung& blatt, BlattWerte& werte, std::string_view id);
// The same where the sheet counts an empty cell as 0; a text that is not a number still gives
// no value.
std::optional<double> RundeZelleLeerNull(const BlattBeschreibung& blatt, BlattWerte& werte, std::string_view id);
// The typed number cells whose text is not a number.
std::vector<std::string> KeineZahlZellen(const BlattBeschreibung& blatt, const BlattWerte& eingaben);

// The kept cells as raw data; an empty sheet gives the separators only. The one writer of every
// sheet's raw data.
std::string PackeRohdaten(const BlattBeschreibung& blatt, const BlattWerte& eingaben);
// Whether raw data can be read as the sheet's layout: of its form, with no more groups or fields
// than it has (fewer are an older, shorter record). Raw data an older build wrote with a typed
// separator unescaped holds more, and its later cells are shifted.
bool RohdatenLesbar(const BlattBeschreibung& blatt, std::string_view rohdaten);
// The kept cells from raw data (missing ones empty); PackeRohdaten read back, the one reader.
// Raw data that is not RohdatenLesbar gives every cell empty, never a fragment.
BlattWerte LeseRohdaten(const BlattBeschreibung& blatt, std::string_view rohdaten);

// A computed cell whose value its test cannot give (outside its range): the typed cells it is
// computed from and what is impossible, in German ("Rückstand größer als die Einwaage").
struct UnmoeglicherWert {
  std::string zelle;
  std::string grund;
  std::vector<std::string> eingaben;

  bool operator==(const UnmoeglicherWert&) const = default;
};

// Under this key a compute gives what the sheet says about its rows beside their cells (German,
// one line each): a trial it leaves without a value because a row of it is empty. No cell.
inline constexpr std::string_view kBlattHinweis = "~hinweis";

struct BlattErgebnis {
  BlattWerte werte;                          // the computed cells, as BerechneBlatt
  std::vector<UnmoeglicherWert> unmoeglich;  // in the order of the description
  std::string hinweis;                       // what the compute gave under kBlattHinweis
  // A typed number is no number or a computed cell is impossible (named or, in a row still being
  // typed, not yet): the means over the rows are empty and the sheet hands back no result.
  bool gesperrt = false;
};

// The computed cells for the typed ones ({} without a compute function). A typed text that is
// not a number comes back as typed, and every computed cell that depends on it stays empty.
// A computed cell outside its range (judged by its unrounded value where the compute gives one)
// stays empty too, and so does every computed cell that depends on the typed cells it comes from;
// once all of those hold a number (a row still being typed is only incomplete) they are named in
// `unmoeglich`. A typed number outside its own range is named at once, and what depends on it
// stays empty. Either way the means over the rows stay empty. A value inside its range that only
// rounding made "-0.0" is shown without its sign.
BlattErgebnis RechneBlatt(const BlattBeschreibung& blatt, const BlattWerte& eingaben);
BlattWerte BerechneBlatt(const BlattBeschreibung& blatt, const BlattWerte& eingaben);
// Every cell after the compute: the typed (as rounded), hidden and computed ones.
BlattWerte AlleZellen(const BlattBeschreibung& blatt, const BlattWerte& eingaben);
// What the sheet hands back after OK: its raw data and the computed cells of `einzelwerte`. While
// a typed number is not a number or a computed value is impossible (RechneBlatt: gesperrt), or a
// cell of `ergebnis` is empty, it hands back no result (a mean over the other rows would pass for
// the test's), only its raw data, and says so (keinErgebnis).
EinzelberechnungsAusgabe BlattAusgabe(const BlattBeschreibung& blatt, const BlattWerte& eingaben);
// What the sheet hands back for stored raw data, without a window: BlattAusgabe of the cells it
// holds; for raw data that is not RohdatenLesbar no result and the raw data as it came
// (rohdatenUnlesbar).
EinzelberechnungsAusgabe RechneRohdaten(const BlattBeschreibung& blatt, std::string_view rohdaten);
// Hands back cell `id` as shown, with the unrounded value behind it when the compute gave one.
void GibZurueck(const BlattWerte& zellen, std::string_view id, EinzelberechnungsAusgabe& ausgabe);

}  // namespace kalmora
