// Regulations: the shipped list, the blocks lab-number files carry, the abbreviation file.
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "werk/basis/Vorschrift.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = kalmora::FileBytesToText(kalmora::fuzz::Bytes(data, size));
  VorschriftenListe liste;
  LeseVorschriftenText(liste, text);
  // What is written reads back as the same list.
  VorschriftenListe wieder;
  LeseVorschriftenText(wieder, SchreibeVorschriftenText(liste));
  kalmora::fuzz::Require(wieder.size() == liste.size());
  LeseGespeicherteVorschriften(liste, text);
  for (const VORSCHRIFT& v : liste) (void)v.ErzeugeAnzeigeText();
  const std::string kuerzel = LeseVorschriftenKuerzelText(text);
  (void)HoleVorschriftenKuerzel(kuerzel, text.substr(0, 3));
  return 0;
}
