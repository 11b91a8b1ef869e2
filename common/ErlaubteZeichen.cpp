/*
 * Walks UTF-8 text one code point at a time with DecodeUtf8, which moves the index past each
 * character or malformed byte, and always returns or copies the whole byte run from anfang to the
 * new index. ErstesFremdesZeichen finds the first character outside an ASCII set,
 * OhneUnsichtbareZeichen drops invisible characters, and ZeichenFuerMeldung names one character
 * for a German message.
 */
#include "common/ErlaubteZeichen.h"

#include "common/Utf8.h"

namespace kalmora {

std::string ErstesFremdesZeichen(std::string_view text, std::string_view erlaubt) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t anfang = i;
    char32_t cp = 0;
    const bool gut = DecodeUtf8(text, i, cp);
    // The cp > 0x7F test comes before the cast, so a non-ASCII code point is never narrowed to a
    // char that could match an allowed ASCII byte.
    if (!gut || cp > 0x7F || erlaubt.find(static_cast<char>(cp)) == std::string_view::npos)
      return std::string(text.substr(anfang, i - anfang));
  }
  return {};
}

namespace {
bool IstUnsichtbar(char32_t cp) {
  return cp == 0xAD || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2060 && cp <= 0x2064) || cp == 0xFEFF;
}
}  // namespace

std::string OhneUnsichtbareZeichen(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t anfang = i;
    char32_t cp = 0;
    // A malformed byte is not counted as invisible, so it is copied as it stands.
    if (DecodeUtf8(text, i, cp) && IstUnsichtbar(cp)) continue;
    aus.append(text.substr(anfang, i - anfang));
  }
  return aus;
}

std::string ZeichenFuerMeldung(std::string_view zeichen) {
  std::size_t i = 0;
  char32_t cp = 0;
  if (zeichen.empty() || !DecodeUtf8(zeichen, i, cp)) return "ein ungültiges Byte";
  if (cp == U' ') return "ein Leerzeichen";
  if (cp == U'\t') return "ein Tabulator";
  if (cp == 0xA0) return "ein geschütztes Leerzeichen";
  if (cp == 0xAD) return "ein unsichtbarer Trennstrich (U+00AD)";
  if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029 || IstUnsichtbar(cp)) {
    std::string code = "U+";
    // Four hex digits, from bits 15..12 down to 3..0: 0x200B gives "200B" and 0x1 gives "0001".
    for (int stelle = 12; stelle >= 0; stelle -= 4) code += "0123456789ABCDEF"[(cp >> stelle) & 0xF];
    return "ein unsichtbares Zeichen (" + code + ")";
  }
  return "\"" + std::string(zeichen) + "\"";
}

}  // namespace kalmora
