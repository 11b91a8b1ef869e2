// The evaluation of a lab number's stored results, as the hub runs it at every opening and the
// report and its question run it on a copy: every test result, the geometric records, the grading
// and the constituents, judged from a lab-number file of the plant "w1".
#include "fuzz/FuzzInput.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/Neubeurteilung.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path pfad = kalmora::fuzz::PutFile("#1.labnr", kalmora::fuzz::Bytes(data, size));
  CLaborNr nr;
  if (!nr.LeseDatei(pfad, "w1", {})) return 0;
  // The report's copy first: it leaves the record as it is.
  const std::string vorher = nr.ErzeugeText();
  (void)BeurteilteKopie(nr, nullptr);
  kalmora::fuzz::Require(nr.ErzeugeText() == vorher);
  BeurteileErgebnisseBeimOeffnen(nr, nullptr);
  // Judged once, the record judges to itself again: every verdict comes from the stored values.
  const std::string einmal = nr.ErzeugeText();
  BeurteileErgebnisseBeimOeffnen(nr, nullptr);
  kalmora::fuzz::Require(nr.ErzeugeText() == einmal);
  BeurteileErgebnisseNeu(nr, nullptr, UnlesbareUrteile::OhneUrteil);
  return 0;
}
