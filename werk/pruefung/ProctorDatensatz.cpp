#include "werk/pruefung/ProctorDatensatz.h"

#include <algorithm>

#include "common/Fields.h"

namespace kalmora {

namespace {

std::string Maskiere(std::string_view wert, bool atErlaubt) {
  std::string s(wert);
  ReplaceAll(s, "{", "(");
  ReplaceAll(s, "|", "#");
  if (!atErlaubt) ReplaceAll(s, "@", "#");
  ReplaceAll(s, "}", ")");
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

std::string CProctorDatensatz::Abschnitt(int abschnitt) const { return GetMarkedGroup(m_text, "{", "}", abschnitt); }

std::string CProctorDatensatz::HoleFeld(int abschnitt, int feld) const {
  return GetField(Abschnitt(abschnitt), '|', feld);
}

std::string CProctorDatensatz::HoleElement(int abschnitt, int feld, int element) const {
  return GetField(HoleFeld(abschnitt, feld), '@', element);
}

bool CProctorDatensatz::Beschaedigt() const {
  // Only sections "{...}" one after another, none opened inside another, none left open, nothing
  // between them: anything else cannot be rebuilt without moving or losing a part.
  bool offen = false;
  for (const char c : m_text) {
    if (c == '{') {
      if (offen) return true;
      offen = true;
    } else if (c == '}') {
      if (!offen) return true;
      offen = false;
    } else if (!offen) {
      return true;
    }
  }
  return offen;
}

void CProctorDatensatz::ErsetzeAbschnitt(int abschnitt, const std::string& rumpf) {
  // Sections behind the twenty this program knows are kept as they are.
  const int n = std::max(kAbschnitte, static_cast<int>(std::count(m_text.begin(), m_text.end(), '{')));
  std::string neu;
  for (int i = 0; i < n; ++i) {
    neu += '{';
    neu += i == abschnitt ? rumpf : Abschnitt(i);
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
