#include "werk/pruefung/ProctorDatensatz.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "common/Fields.h"
#include "common/Maskierung.h"

namespace kalmora {

namespace {

// The length of the escape token "{{NAME}}" of a typed text starting at `i`, 0 when none starts
// there. Its braces are part of the text, not of the sections.
std::size_t TokenLaenge(std::string_view text, std::size_t i) {
  if (text.compare(i, 2, "{{") != 0) return 0;
  std::size_t j = i + 2;
  while (j < text.size() && std::isupper(static_cast<unsigned char>(text[j]))) ++j;
  if (j == i + 2 || text.compare(j, 2, "}}") != 0) return 0;
  return j + 2 - i;
}

// The bodies of the sections "{...}" one after another; none when the text is anything else (one
// opened inside another, one left open, text between them).
std::optional<std::vector<std::string>> Abschnitte(std::string_view text) {
  std::vector<std::string> abschnitte;
  bool offen = false;
  std::string rumpf;
  for (std::size_t i = 0; i < text.size();) {
    if (offen) {
      if (const std::size_t token = TokenLaenge(text, i); token > 0) {
        rumpf.append(text.substr(i, token));
        i += token;
        continue;
      }
    }
    const char c = text[i++];
    if (c == '{') {
      if (offen) return std::nullopt;
      offen = true;
    } else if (c == '}') {
      if (!offen) return std::nullopt;
      abschnitte.push_back(std::move(rumpf));
      rumpf.clear();
      offen = false;
    } else if (!offen) {
      return std::nullopt;
    } else {
      rumpf += c;
    }
  }
  if (offen) return std::nullopt;
  return abschnitte;
}

// A typed value escaped so it reads back byte for byte; with "@" allowed (the chart lists) each
// "@"-element on its own, the "@" between them kept.
std::string Maskiere(std::string_view wert, bool atErlaubt) {
  if (!atErlaubt) return MaskiereText(wert);
  std::string s;
  for (int i = 0; i < CountFields(wert, '@'); ++i) {
    if (i > 0) s += '@';
    s += MaskiereText(GetField(wert, '@', i));
  }
  return s;
}

// Fields 0 .. n-1 of `rumpf` with field `feld` replaced; missing ones are empty.
std::string ErsetzeTeil(std::string_view rumpf, char trenner, int feld, const std::string& wert) {
  const int n = std::max(CountFields(rumpf, trenner), feld + 1);
  std::string neu;
  for (int i = 0; i < n; ++i) {
    if (i > 0) neu += trenner;
    neu += i == feld ? wert : GetField(rumpf, trenner, i);
  }
  return neu;
}

}  // namespace

std::string CProctorDatensatz::Abschnitt(int abschnitt) const {
  if (abschnitt < 0) return {};
  const std::optional<std::vector<std::string>> abschnitte = Abschnitte(m_text);
  // A damaged record is only read: as far as its first braces go.
  if (!abschnitte) return GetMarkedGroup(m_text, "{", "}", abschnitt);
  const auto i = static_cast<std::size_t>(abschnitt);
  return i < abschnitte->size() ? (*abschnitte)[i] : std::string();
}

std::string CProctorDatensatz::HoleFeld(int abschnitt, int feld) const {
  return DemaskiereText(GetField(Abschnitt(abschnitt), '|', feld));
}

std::string CProctorDatensatz::HoleElement(int abschnitt, int feld, int element) const {
  return DemaskiereText(GetField(GetField(Abschnitt(abschnitt), '|', feld), '@', element));
}

bool CProctorDatensatz::Beschaedigt() const { return !Abschnitte(m_text).has_value(); }

void CProctorDatensatz::ErsetzeAbschnitt(int abschnitt, const std::string& rumpf) {
  // Sections behind the twenty this program knows are kept as they are.
  const std::vector<std::string> alt = Abschnitte(m_text).value_or(std::vector<std::string>{});
  const int n = std::max(kAbschnitte, static_cast<int>(alt.size()));
  std::string neu;
  for (int i = 0; i < n; ++i) {
    const auto j = static_cast<std::size_t>(i);
    neu += '{';
    neu += i == abschnitt ? rumpf : j < alt.size() ? alt[j] : std::string();
    neu += '}';
  }
  if (neu != m_text) m_text = std::move(neu);
}

bool CProctorDatensatz::SetzeFeld(int abschnitt, int feld, std::string_view wert, bool atErlaubt) {
  if (abschnitt < 0 || abschnitt >= kAbschnitte || feld < 0) return true;
  if (Beschaedigt()) return false;
  if (abschnitt == 2 || abschnitt == 5) {
    if (HoleFeld(abschnitt, feld) == wert) return true;
    m_geaendert = true;
  }
  ErsetzeAbschnitt(abschnitt, ErsetzeTeil(Abschnitt(abschnitt), '|', feld, Maskiere(wert, atErlaubt)));
  return true;
}

bool CProctorDatensatz::SetzeElement(int abschnitt, int feld, int element, std::string_view wert) {
  if (abschnitt < 0 || abschnitt >= kAbschnitte || feld < 0 || element < 0) return true;
  if (Beschaedigt()) return false;
  if (abschnitt == 2) {
    if (HoleElement(2, feld, element) == wert) return true;
    m_geaendert = true;
  }
  const std::string rumpf = Abschnitt(abschnitt);
  const std::string alt = GetField(rumpf, '|', feld);
  const std::string maskiert = Maskiere(wert, false);
  const int m = std::max(CountFields(alt, '@'), element + 1);
  std::string liste;
  for (int i = 0; i < m; ++i) {
    liste += i == element ? maskiert : GetField(alt, '@', i);
    liste += '@';
  }
  while (!liste.empty() && liste.back() == '@') liste.pop_back();
  ErsetzeAbschnitt(abschnitt, ErsetzeTeil(rumpf, '|', feld, liste));
  return true;
}

}  // namespace kalmora
