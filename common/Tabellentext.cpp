#include "common/Tabellentext.h"

namespace kalmora {

std::vector<std::vector<std::string>> TabellenZellen(std::string_view text) {
  std::vector<std::vector<std::string>> zeilen;
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    std::size_t ende = text.find_first_of("\r\n", anfang);
    const std::string_view zeile = text.substr(anfang, ende == std::string_view::npos ? ende : ende - anfang);
    std::vector<std::string> zellen;
    for (std::size_t z = 0;;) {
      const std::size_t tab = zeile.find('\t', z);
      zellen.emplace_back(zeile.substr(z, tab == std::string_view::npos ? tab : tab - z));
      if (tab == std::string_view::npos) break;
      z = tab + 1;
    }
    zeilen.push_back(std::move(zellen));
    if (ende == std::string_view::npos) break;
    if (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n') ++ende;
    anfang = ende + 1;
  }
  return zeilen;
}

}  // namespace kalmora
