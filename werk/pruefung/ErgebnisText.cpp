/*
 * Writes and reads the bracketed result text of a test-result dialog. Typed text goes through
 * MaskiereText on the way in and DemaskiereText on the way out, so separators inside it cannot
 * split groups or fields. Remarks go from edit lines to one "|"-joined group and back.
 * BaueErgebnisText lays out the groups, and ErgebnisGruppe, ErgebnisFeld and ErgebnisTextFeld
 * later take them apart with GetBracketGroup and GetField.
 */
#include "werk/pruefung/ErgebnisText.h"

#include <algorithm>

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Strings.h"

namespace kalmora {

std::string GetipptGespeichert(std::string_view text) { return MaskiereText(text); }

std::string GetipptGelesen(std::string_view gespeichert) { return DemaskiereText(gespeichert); }

// The number of lines is not capped, so nine lines give nine fields. Utf8Left counts characters,
// so a line of 300 "ä" keeps 254 of them.
std::string BaueBemerkung(const std::vector<std::string>& zeilen) {
  std::string bemerkung;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (i > 0) bemerkung += '|';
    // A typed "|" escaped: it would read back as a line break and push the last line out.
    bemerkung += GetipptGespeichert(Utf8Left(zeilen[i], kMaxBemerkungsZeichen));
  }
  return bemerkung;
}

std::string BaueBemerkungAusText(std::string_view text) {
  std::vector<std::string> zeilen;
  if (!text.empty()) {
    std::size_t anfang = 0;
    while (true) {
      const std::size_t ende = text.find('\n', anfang);
      // On the last line ende is npos and the substring runs to the end. A text ending in "\n"
      // therefore yields a last empty line, so "eins\r\nzwei\n" gives "eins|zwei|".
      std::string zeile(text.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      zeilen.push_back(std::move(zeile));
      if (ende == std::string_view::npos) break;
      anfang = ende + 1;
    }
  }
  return BaueBemerkung(zeilen);
}

std::string BemerkungAlsText(std::string_view bemerkung) {
  std::string text;
  const int anzahl = CountFields(bemerkung, '|');
  for (int i = 0; i < anzahl; ++i) {
    if (i > 0) text += '\n';
    text += GetipptGelesen(GetField(bemerkung, '|', i));
  }
  return text;
}

std::string BaueErgebnisText(const ErgebnisTeile& teile) {
  std::string ergebnis = teile.komplett ? "[1]" : "[0]";
  ergebnis += '[';
  ergebnis += GetipptGespeichert(teile.ausdruck);
  ergebnis += kErgaenzendeBezPlatzhalter;
  ergebnis += '|';
  ergebnis += GetipptGespeichert(teile.datum);
  ergebnis += '|';
  ergebnis += GetipptGespeichert(teile.koernung);
  if (!teile.ohneWertteil) {
    ergebnis += '|';
    ergebnis += teile.wertteil;
  }
  // TrimRight works on the whole text so far. A value part of only blanks vanishes while the "|"
  // before it stays: empty date and grading with wertteil "    " end in "|||".
  if (!teile.wertteilUngekuerzt) ergebnis = TrimRight(ergebnis);
  ergebnis += "][";
  ergebnis += teile.zweiterTeil;
  ergebnis += "][";
  ergebnis += teile.bemerkung;
  ergebnis += "][";
  ergebnis += kErgebnisPlatzhalter;
  ergebnis += ']';
  ergebnis += teile.suffix;
  return ergebnis;
}

std::string ErgebnisGruppe(std::string_view ergebnis, int gruppe) {
  return GetBracketGroup(ergebnis, '[', ']', gruppe);
}

std::string ErgebnisFeld(std::string_view ergebnis, int gruppe, int feld) {
  return GetField(ErgebnisGruppe(ergebnis, gruppe), '|', feld);
}

std::string ErgebnisTextFeld(std::string_view ergebnis, int gruppe, int feld) {
  return GetipptGelesen(ErgebnisFeld(ergebnis, gruppe, feld));
}

}  // namespace kalmora
