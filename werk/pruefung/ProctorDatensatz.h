#pragma once
#include <string>
#include <string_view>

namespace kalmora {

// The Proctor record: every input and result of one compaction test in one text, stored in the
// lab number under PC_PROCTOR_DATA. Twenty sections "{...}", each a "|"-list of fields; list
// fields hold one "@"-element per measurement column. A value holding a separator is stored
// escaped (common/Maskierung.h) and reads back as it was set; an older record, whose separators
// were replaced, reads as it stands. Section 2 holds the inputs, 3 the results,
// 4 a copy of the worksheet as shown and 5 the chart summary.
class CProctorDatensatz {
 public:
  static constexpr int kAbschnitte = 20;

  CProctorDatensatz() = default;
  explicit CProctorDatensatz(std::string text) : m_text(std::move(text)) {}

  const std::string& Text() const { return m_text; }
  void SetzeText(std::string text) { m_text = std::move(text); }
  // Set when a field of section 2 or 5 or an element of section 2 changed; read by nobody else.
  bool Geaendert() const { return m_geaendert; }
  bool NurLesen() const { return m_nurLesen; }
  void SetzeNurLesen(bool nurLesen) { m_nurLesen = nurLesen; }
  // The test line of the catalogue; the worksheet's title comes from it.
  const std::string& Pruefeintrag() const { return m_pruefeintrag; }
  void SetzePruefeintrag(std::string zeile) { m_pruefeintrag = std::move(zeile); }

  // "" when the section or field is missing.
  std::string HoleFeld(int abschnitt, int feld) const;
  // The raw body of a section (its escapes not read back); "" when missing.
  std::string Abschnitt(int abschnitt) const;
  std::string HoleElement(int abschnitt, int feld, int element) const;
  // True when the text is not a row of sections "{...}" (one opened inside another, one left open,
  // text between them): such a record is only read, never written, so no part of it moves.
  bool Beschaedigt() const;

  // Separators in the value are escaped, "@" between the elements kept where it is allowed (the
  // chart lists). Writing rebuilds the text as 20 sections (sections behind them stay). False, and
  // nothing changed, for a damaged record.
  bool SetzeFeld(int abschnitt, int feld, std::string_view wert, bool atErlaubt = false);
  // "@" is never allowed in an element; trailing empty elements vanish.
  bool SetzeElement(int abschnitt, int feld, int element, std::string_view wert);

 private:
  void ErsetzeAbschnitt(int abschnitt, const std::string& rumpf);

  std::string m_text;
  bool m_geaendert = false;
  bool m_nurLesen = false;
  std::string m_pruefeintrag;
};

}  // namespace kalmora
