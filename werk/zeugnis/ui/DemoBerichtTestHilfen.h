#pragma once
// Test support for the report windows on the demo data (included by *_uitest.cpp and *_xtest.cpp
// only).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/Zeugnis.h"

namespace kalmora {

// Opens the demo plant in `sitzung` (the demo copied to its data folder) with its lab numbers and
// reports, and sets report 5/17 to print `labnummern` under regulation 001 (with `allgemein` as its
// general data, where given), saved. Null after a failure.
inline ZEUGN_ITEM* OeffneDemoBericht(CWerkSitzung& sitzung, const std::string& labnummern,
                                     const std::string& allgemein = {}) {
  std::string meldung;
  if (!sitzung.OeffneWerk(sitzung.DataFolder() / "#daten/#werke/#240312081530.werk", meldung)) {
    ADD_FAILURE() << "the demo plant does not open: " << meldung;
    return nullptr;
  }
  if (!sitzung.LadeLaborNummern()) {
    ADD_FAILURE() << "the demo's lab numbers do not load";
    return nullptr;
  }
  sitzung.LadeZeugnisse();
  for (std::size_t i = 0; i < sitzung.Zeugnisse().Anzahl(); ++i) {
    ZEUGN_ITEM* bericht = sitzung.Zeugnisse().Hole(i);
    if (bericht->Wert("NR") != "5/17-#/24") continue;
    bericht->SetzeWert("V_001_LABNUMMERN", labnummern);
    if (!allgemein.empty()) bericht->SetzeWert("V_001_ALLG_ANGABEN", allgemein);
    if (!bericht->Speichere()) {
      ADD_FAILURE() << "report 5/17 is not saved";
      return nullptr;
    }
    return bericht;
  }
  ADD_FAILURE() << "the demo has no report 5/17";
  return nullptr;
}

}  // namespace kalmora
