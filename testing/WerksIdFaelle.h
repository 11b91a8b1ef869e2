#pragma once
// Test support: plant ids as a plant file's "ID=" line or the material program's command line may
// carry them, and the id every program must make of each: one rule and one trimming in all of
// them, so no two programs name one plant's files apart.
#include <optional>
#include <string>
#include <vector>

namespace kalmora::testdaten {

struct WerksIdFall {
  const char* name;
  std::string roh;                // as it stands after "ID=" or before the "|"
  std::optional<std::string> id;  // the id the programs work with; none: every program refuses it
};

inline const std::vector<WerksIdFall>& WerksIdFaelle() {
  static const std::vector<WerksIdFall> faelle = {
      {"time stamp", "240312081530", "240312081530"},
      {"inner blank", "Werk 3", "Werk 3"},
      {"leading dot", ".KW01", ".KW01"},
      {"trailing blank", "KW01 ", "KW01"},
      {"trailing tab", "KW01\t", "KW01"},
      {"dot", ".", std::nullopt},
      {"two dots", "..", std::nullopt},
      {"trailing dot", "KW01.", std::nullopt},
      {"leading blank", " KW01", std::nullopt},
      {"slash", "KW/01", std::nullopt},
      {"33 characters", std::string(33, '7'), std::nullopt},
  };
  return faelle;
}

}  // namespace kalmora::testdaten
