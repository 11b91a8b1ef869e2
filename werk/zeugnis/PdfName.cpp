#include "werk/zeugnis/PdfName.h"

#include "common/Fields.h"

namespace kalmora {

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
  // never half a character.
  constexpr std::size_t kMaxOhneEndung = 200 - 4;
  if (sicher.size() > kMaxOhneEndung) {
    std::size_t schnitt = kMaxOhneEndung;
    while (schnitt > 0 && (static_cast<unsigned char>(sicher[schnitt]) & 0xC0) == 0x80) --schnitt;
    sicher.resize(schnitt);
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
