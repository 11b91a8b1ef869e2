/*
 * Reads and writes packed key-value lists. One walker splits the right-trimmed text at "|", stops
 * at the first empty element and passes each key and value to a callback. The key ends at the
 * first kSepBF, or at "=" when there is none, and the callback may stop the walk. Lookup stops at
 * its first match, while reading into a map lets later duplicates overwrite earlier ones.
 */
#include "werk/basis/GepackteListen.h"

#include "common/Fields.h"
#include "common/Separators.h"
#include "common/Strings.h"

namespace kalmora {

namespace {

// Walks the elements up to the first empty one; `f(key, value)` is called for every element
// that holds a separator and may end the walk by returning false.
template <typename F>
void DurchlaufeListe(std::string_view liste, F f) {
  // The trimmed copy owns the characters that every view below points into, so it must live until
  // the loop ends.
  const std::string text = kalmora::TrimRight(liste);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t ende = rest.find('|');
    const std::string_view element = rest.substr(0, ende);
    // An empty element ends the walk: in "A¿1||C¿3" the element C is never reached.
    if (element.empty()) return;
    std::size_t trenner = element.find(kalmora::kSepBF);
    std::size_t trennerLaenge = kalmora::kSepBF.size();
    // "=" counts only when no kSepBF is present, so "C¿x=y" gives key "C" and value "x=y".
    if (trenner == std::string_view::npos) {
      trenner = element.find('=');
      trennerLaenge = 1;
    }
    // Elements with neither separator are passed over without calling f.
    if (trenner != std::string_view::npos && !f(element.substr(0, trenner), element.substr(trenner + trennerLaenge)))
      return;
    if (ende == std::string_view::npos) return;
    rest = rest.substr(ende + 1);
  }
}

std::string Bereinigt(std::string_view text) {
  std::string s(text);
  kalmora::ReplaceAll(s, kalmora::kSepBF, " ");
  kalmora::ReplaceAll(s, "|", ";");
  return s;
}

}  // namespace

std::string SucheListenWert(std::string_view liste, std::string_view key) {
  std::string wert;
  DurchlaufeListe(liste, [&](std::string_view k, std::string_view v) {
    if (k != key) return true;
    wert = std::string(v);
    return false;
  });
  return wert;
}

void LeseListeInMap(std::string_view liste, kalmora::KeyValueMap& map) {
  DurchlaufeListe(liste, [&](std::string_view k, std::string_view v) {
    map[std::string(k)] = std::string(v);
    return true;
  });
}

std::string BaueListeAusMap(const kalmora::KeyValueMap& map) {
  std::string liste;
  for (const auto& [key, value] : map) {
    // Joining with "|" only between entries avoids a trailing empty element, which would end the
    // list on reading.
    if (!liste.empty()) liste += '|';
    liste += Bereinigt(key);
    liste += kalmora::kSepBF;
    liste += Bereinigt(value);
  }
  return liste;
}

std::string HoleMapWert(const kalmora::KeyValueMap& map, const std::string& key) { return kalmora::ValueOr(map, key); }

}  // namespace kalmora
