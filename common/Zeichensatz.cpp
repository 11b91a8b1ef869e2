#include "common/Zeichensatz.h"

#include <cctype>
#include <charconv>

#include "common/TextFile.h"
#include "common/Utf8.h"

namespace kalmora {

bool HatCp1252Form(char32_t zeichen) {
  if (zeichen == U'?') return true;
  std::string utf8;
  AppendUtf8(utf8, zeichen);
  return EncodeCp1252(utf8) != "?";
}

std::string ErstesZeichenOhneCp1252(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t anfang = i;
    char32_t zeichen = 0;
    const bool gueltig = DecodeUtf8(text, i, zeichen);
    if (!gueltig || !HatCp1252Form(zeichen)) return std::string(text.substr(anfang, i - anfang));
  }
  return {};
}

std::string HinweisZeichenOhneCp1252(std::string_view zeichen) {
  std::size_t i = 0;
  char32_t cp = 0;
  DecodeUtf8(zeichen, i, cp);
  char hex[16];
  const auto ende = std::to_chars(hex, hex + sizeof hex, static_cast<unsigned>(cp), 16).ptr;
  std::string code(hex, ende);
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (code.size() < 4) code.insert(0, 4 - code.size(), '0');
  code = "U+" + code;
  return "Das Zeichen \u201E" + std::string(zeichen) + "\u201C (" + code +
         ") kann nicht gespeichert werden: die Dateien kennen nur die Zeichen des westeurop\u00E4ischen "
         "Zeichensatzes (Windows-1252).\nDie Eingabe wurde nicht \u00FCbernommen.";
}

std::string ZeilenumbruecheAlsLeerzeichen(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else if (c == '\n') {
      out += ' ';
    } else if (text.substr(i, 3) == "\u2028" || text.substr(i, 3) == "\u2029") {
      out += ' ';
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace kalmora
