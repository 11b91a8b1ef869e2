// The signature texts shared by all plants.
#include <algorithm>

#include "common/Escapes.h"
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "werk/zeugnis/Unterschriftentexte.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FileBytesToText(fuzz::Bytes(data, size));
  const std::vector<std::string> eintraege = LeseUnterschriftenText(text);
  // What is written reads back as the same entries, a line break inside one as its escape.
  {
    std::vector<std::string> erwartet;
    for (const std::string& e : eintraege) erwartet.push_back(EscapeValueLineBreaks(e));
    fuzz::Require(LeseUnterschriftenText(SchreibeUnterschriftenText(eintraege)) == erwartet);
  }
  for (const std::string& eintrag : eintraege) {
    std::string z1, z2, z3;
    TeileUnterschrift(eintrag, z1, z2, z3);
    (void)BaueUnterschrift(z1, z2, z3);
  }
  // Merging a list with itself keeps it as it is, each entry once.
  std::vector<std::string> einmal;
  for (const std::string& e : eintraege) {
    if (std::find(einmal.begin(), einmal.end(), e) == einmal.end()) einmal.push_back(e);
  }
  fuzz::Require(FuehreUnterschriftenZusammen(eintraege, eintraege, eintraege) == einmal);
  (void)FuehreUnterschriftenZusammen({}, eintraege, {});
  return 0;
}
