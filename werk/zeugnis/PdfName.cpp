#include "werk/zeugnis/PdfName.h"

#include <cstdint>
#include <system_error>

#include "common/Fields.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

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

// The name with umlauts and "ß" spelled out and every character unsafe in a file name on Windows
// or Linux as "_".
std::string FuerDateinamen(std::string name) {
  static const char* const kErsatz[][2] = {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"},
                                           {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
  for (const auto& e : kErsatz) kalmora::ReplaceAll(name, e[0], e[1]);
  for (char& c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || std::string_view("\\/ :&|<>^%\"*?").find(c) != std::string_view::npos) c = '_';
  }
  return name;
}

// Whether the number's PDF name could be another number's: every report number holds "/", which
// alone keeps its name ("/" is the only character that becomes "_" then); any other replaced
// character, or a "_" of its own, makes the name ambiguous.
bool BrauchtMerkmal(std::string_view nummer) {
  if (nummer.find('_') != std::string_view::npos) return true;
  std::string nurSchraegstriche(nummer);
  kalmora::ReplaceAll(nurSchraegstriche, "/", "_");
  return FuerDateinamen(std::string(nummer)) != nurSchraegstriche;
}

// `mitMerkmal` false: the name of the builds before a number got a hash of its own.
std::string BildeName(std::string_view zeugnisNummer, std::string_view werkNameWieGetippt, bool mitMerkmal) {
  // Blanks around the plant name never reach the file name: one name for "Hohenfels" and "Hohenfels ".
  const std::string werkName = kalmora::Trim(werkNameWieGetippt);
  std::string sicher = FuerDateinamen(std::string(zeugnisNummer) + "_" + std::string(werkName));
  // No file system takes a name of more than 255 bytes, and the PDF is written through a
  // temporary copy whose name is up to 30 bytes longer: the end of the plant name goes first,
  // never half a character.
  constexpr std::size_t kMaxOhneEndung = 200 - 4;
  std::string merkmal;
  if (mitMerkmal && BrauchtMerkmal(zeugnisNummer)) {
    // Two numbers that differ only in a replaced character ("24/" and "24:", "ä" and "ae") would
    // share one PDF, and "Alle Erzeugen" replace the first with the second: the hash of the number
    // as typed tells them apart.
    merkmal = "_" + Fnv1a64Hex(std::string(zeugnisNummer) + '\n' + std::string(werkName));
  } else if (sicher.size() > kMaxOhneEndung) {
    // Two numbers equal as far as the cut: a cut name ends in a hash of the whole one, the same in
    // every run.
    merkmal = "_" + Fnv1a64Hex(sicher);
  }
  if (merkmal.empty()) return sicher + ".pdf";
  if (sicher.size() + merkmal.size() > kMaxOhneEndung) {
    std::size_t schnitt = kMaxOhneEndung - merkmal.size();
    while (schnitt > 0 && (static_cast<unsigned char>(sicher[schnitt]) & 0xC0) == 0x80) --schnitt;
    sicher.resize(schnitt);
  }
  return sicher + merkmal + ".pdf";
}

}  // namespace

std::string BildePdfName(std::string_view zeugnisNummer, std::string_view werkName) {
  return BildeName(zeugnisNummer, werkName, true);
}

std::string BildeAltenPdfName(std::string_view zeugnisNummer, std::string_view werkName) {
  return BildeName(zeugnisNummer, werkName, false);
}

std::string PdfNameImOrdner(const std::filesystem::path& ordner, std::string_view zeugnisNummer,
                            std::string_view werkName, const std::function<std::vector<std::string>()>& alleNummern) {
  const std::string name = BildePdfName(zeugnisNummer, werkName);
  const std::string alt = BildeAltenPdfName(zeugnisNummer, werkName);
  std::error_code ec;
  if (alt == name || fs::exists(ordner / name, ec) || !fs::exists(ordner / alt, ec)) return name;
  // Another number that had the same name: whose PDF it is cannot be told.
  if (!alleNummern) return alt;
  for (const std::string& andere : alleNummern())
    if (andere != zeugnisNummer && BildeAltenPdfName(andere, werkName) == alt) return name;
  return alt;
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
