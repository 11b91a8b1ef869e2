#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// The result records of the geometric tests: "@"-separated fields with the placeholders the
// requirement list fills per regulation.

// The caption of a geometric dialog with a catalogue number above 0: short name, " " standard,
// " [" unit "]", " :  " and the hub's caption.
std::string GeoDialogTitel(int pruefNr, std::string_view hubTitel);

// The remark of the geometric tests (GEO_BEMERKUNG) from the lines of its edit: each line cut to
// 254 characters, the lines joined by "{{CR}}", empty lines before and after dropped (the blanks of
// a line are kept); a typed "{" escaped, so that a
// typed "{{CR}}" or any other token stays text.
std::string BaueGeoBemerkung(const std::vector<std::string>& zeilen);
// Read back with its line breaks as "\n". A remark stored before keeps reading as it did.
std::string LeseGeoBemerkung(std::string_view wert);

// A typed share as a whole number ("12,6" -> "13"); empty stays empty.
std::string GanzzahligGerundet(std::string_view text);

// What is impossible about a value of geometric test `pruefNr`, outside the range of its catalogue
// entry, named `bezeichnung` and shown as `text`: "Istwert „-3“ (möglich: 0 bis 100 M.-%)"; "" for
// a possible value.
std::string GeoUnmoeglich(int pruefNr, std::string_view bezeichnung, std::string_view text, double wert);
// The same for a typed text, read as typed (the whole-number rounding would turn -0.4 into 0); ""
// for an empty text and for one that is no number.
std::string GeoUnmoeglichGetippt(int pruefNr, std::string_view bezeichnung, std::string_view getippt);

// A typed share of the single-value dialogs as the dialog judges it; the dialog shows and stores
// it as typed.
struct GeoEinzelwert {
  std::string wert;        // judged: rounded once to a whole number; "" unless a possible number
  std::string unmoeglich;  // what is impossible about it (German), "" for a possible one
};
GeoEinzelwert PruefeGeoEinzelwert(int pruefNr, std::string_view bezeichnung, std::string_view getippt);

// Shape index and flakiness: result "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@" test month. Shell content:
// result "@{{SOLL}}@{{IST}}@{{ERFUELLT}}". The result and the month are kept as typed, escaped
// (MaskiereText) where they hold a separator of the record or of the lists it is copied into.
std::string BaueEinzelwertSatz(std::string_view ergebnis, std::string_view datum);
std::string BaueMuschelschalenSatz(std::string_view ergebnis);
// Where each geometric test keeps its record and the fields the requirement list fills there
// (required value, category, verdict follow each other from `sollFeld`).
struct GeoSatzAufbau {
  int pruefNr = 0;
  std::string_view satzSchluessel;  // the lab number's key after "<regulation>#"
  int sollFeld = 0;
};
// The layout for a geometric test number (237 to 241); null for any other number, the
// constituents (242) included, whose record holds one row per constituent class.
const GeoSatzAufbau* SucheGeoSatzAufbau(int pruefNr);
// The measured value of such a record with its unit ("27 M.-%"), each value as it is judged
// (a typed share rounded once); "" when nothing was measured, and none of a value that is no
// number or one its test cannot give.
std::string GeoMesswertText(int pruefNr, std::string_view satz);

// Field 0 and field 4 of such a record, as typed.
std::string EinzelwertAusSatz(std::string_view satz);
std::string DatumAusSatz(std::string_view satz);

}  // namespace kalmora
