#pragma once
// Test support: texts a user may paste into a field, for the writers of every file kind that
// stores typed text.
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

struct FeindlicherWert {
  std::string getippt;      // what the writer is handed
  std::string gespeichert;  // what a key-value reader gets back
};

// Line breaks of every kind, each followed by what looks like a key line, and the separators "]"
// and "|" of the bracketed and "|"-separated formats.
inline std::vector<FeindlicherWert> FeindlicheWerte() {
  return {
      {"Name\nID=999", "Name{{CR}}ID=999"},
      {"Name\rID=999", "Name{{CR}}ID=999"},
      {"Name\r\nID=999", "Name{{CR}}ID=999"},
      {"a\n\nVORSCHRIFT_START\nID=X", "a{{CR}}{{CR}}VORSCHRIFT_START{{CR}}ID=X"},
      {"x]y", "x]y"},
      {"p|q", "p|q"},
  };
}

// True when every CR of the file bytes is the start of a CR LF line end.
inline bool NurCrLfZeilenenden(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')) return false;
  return true;
}

// The lines of the file bytes that begin with `anfang`.
inline int ZeilenMit(std::string_view bytes, std::string_view anfang) {
  int n = 0;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    const std::size_t ende = bytes.find('\n', start);
    const std::string_view zeile = bytes.substr(start, ende == std::string_view::npos ? ende : ende - start);
    if (zeile.substr(0, anfang.size()) == anfang) ++n;
    if (ende == std::string_view::npos) break;
    start = ende + 1;
  }
  return n;
}

}  // namespace kalmora
