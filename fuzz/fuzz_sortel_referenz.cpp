// The reference files the material program reads from the system-data folder (base sieve towers,
// nominal sieves, category texts, target curves, the prefix and intermediate-sieve category files)
// and its column-width file.
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "sortel/Anforderungseingabe.h"
#include "sortel/Referenzdaten.h"
#include "sortel/Sollkurven.h"
#include "sortel/Spaltenbreiten.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FileBytesToText(fuzz::Bytes(data, size));
  (void)LeseBasistuermeText(text);
  Nennkornsiebe siebe;
  LeseNennkornsiebeBeide(text, siebe);
  (void)LeseKategorieTexteText(text);
  (void)LiesPraefixDatei(text);

  const std::vector<std::string> bloecke = LeseSollkurvenBloecke(text);
  for (const std::string& block : bloecke) {
    (void)SollkurveBezeichnung(block);
    (void)IstMdvKurve(block);
    (void)SollkurveGewaehlt(text, block);
  }
  const std::vector<std::string> gefiltert = FiltereSollkurven(bloecke, "0", "32");
  std::vector<bool> gewaehlt(gefiltert.size(), true);
  (void)BaueSollkurvenWert(gefiltert, gewaehlt);

  Spaltenbreitenspeicher speicher;
  LeseSpaltenbreitenText(text, speicher);
  (void)BaueSpaltenbreitenDatei(speicher);
  std::vector<int> breiten(12, 40);
  for (const auto& [schluessel, wert] : speicher) WendeSpaltenbreitenAn(wert, breiten, 10);
  return 0;
}
