// The requirement engine: requirement texts and measured values from lab-number and material files.
#include "fuzz/FuzzInput.h"
#include "werk/anforderung/Anforderung.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> p = kalmora::fuzz::Parts(kalmora::fuzz::Bytes(data, size), 3);
  const std::string& soll = p[0];
  const std::string& ist = p[1];
  const std::string& key = p[2];
  int ergebnis = 0;
  PruefeAnforderung(soll, ist, key, ergebnis);
  (void)PruefeBedingung(soll, ist);
  (void)PruefeBedingungOderWert(soll, ist);
  PruefeBruchflaechigkeit(soll, ist, ergebnis);
  (void)ErmittleIstwertKategorie(ist, soll, key);
  (void)ErmittleBruchflaechigkeitKategorie(ist, soll);
  (void)ErmittleSiebGruppe(key);
  PruefeSiebAnforderung(soll, ist, key, ergebnis);
  (void)PruefeSiebBedingung(soll, ist);
  (void)PruefeZwischensieb(soll, ist);
  (void)ErmittleSiebKategorie(ist, soll, key);
  return 0;
}
