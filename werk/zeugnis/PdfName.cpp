#include "werk/zeugnis/PdfName.h"

#include <cstdint>

#include "common/Fields.h"

namespace kalmora {

namespace {

// FNV-1a over the bytes, 16 hex digits: fixed by its definition, unlike std::hash.
std::string Fnv1a64Hex(std::string_view text) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  static const char kZiffern[] = "0123456789abcdef";
  std::string hex(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) hex[static_cast<std::size_t>(i)] = kZiffern[h & 0xF];
  return hex;
}

}  // namespace

std::string BildePdfName(std::string_view zeugnisNummer, std::string_view werkName) {
  std::string name = std::string(zeugnisNummer) + "_" + std::string(werkName);
  static const char* const kErsatz[][2] = {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"},
                                           {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
  for (const auto& e : kErsatz) kalmora::ReplaceAll(name, e[0], e[1]);
  std::string sicher;
  for (const char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool unsicher =
        u < 0x20 || u == 0x7F || std::string_view("\\/ :&|<>^%\"*?").find(c) != std::string_view::npos;
    sicher += unsicher ? '_' : c;
  }
  // No file system takes a name of more than 255 bytes, and the PDF is written through a
  // temporary copy whose name is up to 30 bytes longer: the end of the plant name goes first,
  // never half a character. Two numbers equal as far as the cut would otherwise share one PDF
  // (and "Alle Erzeugen" replace the first with the second): a cut name ends in a hash of the
  // whole one, the same in every run.
  constexpr std::size_t kMaxOhneEndung = 200 - 4;
  if (sicher.size() > kMaxOhneEndung) {
    const std::string merkmal = "_" + Fnv1a64Hex(sicher);
    std::size_t schnitt = kMaxOhneEndung - merkmal.size();
    while (schnitt > 0 && (static_cast<unsigned char>(sicher[schnitt]) & 0xC0) == 0x80) --schnitt;
    sicher.resize(schnitt);
    sicher += merkmal;
  }
  return sicher + ".pdf";
}

std::string ShellZitat(std::string_view argument) {
  std::string s = "'";
  for (const char c : argument) {
    if (c == '\'')
      s += "'\\''";
    else
      s += c;
  }
  return s + "'";
}

std::string BaueMakepdfSkript(std::string_view datenOrdner, const std::vector<std::string>& argumente) {
  std::string zeile;
  for (const std::string& a : argumente) {
    if (!zeile.empty()) zeile += ' ';
    zeile += ShellZitat(a);
  }
  return "#!/bin/sh\ncd " + ShellZitat(datenOrdner) + " || exit 1\n" + zeile + "\n";
}

}  // namespace kalmora
