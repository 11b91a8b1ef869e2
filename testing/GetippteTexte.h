#pragma once
// Test support: texts a user types into a one-line field, built from every separator the data
// files use, with blanks and tabs at either end.
#include <string>
#include <vector>

namespace kalmora {

inline std::vector<std::string> GetippteTexte() {
  const char* const trenner[] = {"|", ";", "@",      "[",       "]", "{",   "}",     "\xC2\xBF", "\xC2\xA7",
                                 "ß", "=", "{{CR}}", "{{STR}}", "#", "-#/", "/",     "\\",       "<t>",
                                 ",", ".", "\t",     "~",       "<", ">",   "_START"};
  std::vector<std::string> texte;
  for (const char* t : trenner) {
    const std::string kern = std::string("Halde") + t + "7 " + t + "Nord";
    for (const std::string& text : {std::string(t), kern, " " + kern, kern + " ", "  " + kern + "  ",
                                    "\t" + kern + "\t", kern + " \t ", std::string(t) + " ", " " + std::string(t)})
      texte.push_back(text);
  }
  texte.push_back(" ");
  texte.push_back("   ");
  return texte;
}

}  // namespace kalmora
