#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// The stored result of a test-result dialog: "[" groups "]", group 0 the complete flag, group 1
// aggregate expression, date, test grading and the dialog's values ("|"-separated), group 2 the
// dialog's second part, group 3 the remark (lines joined by "|"), group 4 the placeholders the
// requirement list fills per regulation, then the dialog's own further groups.
inline constexpr int kMaxBemerkungsZeilen = 8;
inline constexpr int kMaxBemerkungsZeichen = 254;
inline constexpr std::string_view kErgebnisPlatzhalter = "{{SOLL}}|{{IST}}|{{ERFUELLT}}";
inline constexpr std::string_view kErgaenzendeBezPlatzhalter = "{{ERGAENZENDE_BEZ}}";

// A typed text inside a stored result: every separator it holds is escaped (MaskiereText), so it
// reads back byte for byte (GetipptGelesen) and never shifts a later group or field. A text
// without separators is stored as it always was, so older results read as they stand.
std::string GetipptGespeichert(std::string_view text);
std::string GetipptGelesen(std::string_view gespeichert);

// The remark as stored from the lines of the edit: every line cut to 254 characters and escaped,
// joined by "|". No lines, or one empty line, give "". The edit stops typing a ninth line; a
// longer remark from another installation is kept whole.
std::string BaueBemerkung(const std::vector<std::string>& zeilen);
// The same from an edit's whole text ("\n" or "\r\n" between the lines).
std::string BaueBemerkungAusText(std::string_view text);
// The stored remark as the edit's text: its "|"-fields read back and joined by "\n".
std::string BemerkungAlsText(std::string_view bemerkung);

struct ErgebnisTeile {
  bool komplett = false;
  std::string ausdruck;  // the material's aggregate expression
  std::string datum;     // the test month as typed or chosen (unescaped)
  std::string koernung;  // the test grading as typed or chosen (unescaped)
  std::string wertteil;
  std::string zweiterTeil;
  std::string bemerkung;      // as BaueBemerkung gives it
  std::string suffix;         // appended as it is (usually further groups)
  bool ohneWertteil = false;  // group 1 ends after the grading: no "|" and no value part
  // The value part ends with a text kept as typed: its trailing blanks are not cut.
  bool wertteilUngekuerzt = false;
};

// "[1]" or "[0]", "[" expression + "{{ERGAENZENDE_BEZ}}" "|" date "|" grading "|" value part
// (trailing white space of the whole text cut here, unless wertteilUngekuerzt) "][" second part "][" remark
// "][{{SOLL}}|{{IST}}|{{ERFUELLT}}]" and the suffix. Expression, date and grading are escaped
// (GetipptGespeichert); the remark, value part, second part and suffix are the dialog's own,
// escaped where they hold typed text, and go in unchanged.
std::string BaueErgebnisText(const ErgebnisTeile& teile);

// Group `gruppe` of a stored result; "" when missing.
std::string ErgebnisGruppe(std::string_view ergebnis, int gruppe);
// Field `feld` ("|") of that group; "" when missing.
std::string ErgebnisFeld(std::string_view ergebnis, int gruppe, int feld);
// That field holding a typed text, read back as typed (date, grading).
std::string ErgebnisTextFeld(std::string_view ergebnis, int gruppe, int feld);

}  // namespace kalmora
