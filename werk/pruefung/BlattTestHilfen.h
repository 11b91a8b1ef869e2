#pragma once
// Test support for the calculation sheets (included by *_test.cpp only).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "werk/pruefung/Berechnungsblatt.h"

namespace kalmora {

namespace blatttest {

// One case of a sheet: cells typed (ids -> texts) and what the sheet then shows in some cells.
struct BlattFall {
  std::string name;
  BlattWerte getippt;
  BlattWerte erwartet;
};

// The cells after the compute, as the frame shows them.
inline BlattWerte Nach(const BlattBeschreibung& blatt, const BlattWerte& getippt) {
  BlattWerte alle;
  for (const BlattZelle& z : blatt.zellen) alle[z.id] = "";
  for (const auto& [id, text] : getippt) alle[id] = text;
  return AlleZellen(blatt, alle);
}

inline void PruefeFaelle(const BlattBeschreibung& blatt, const std::vector<BlattFall>& faelle) {
  for (const BlattFall& f : faelle) {
    SCOPED_TRACE(f.name);
    const BlattWerte nach = Nach(blatt, f.getippt);
    for (const auto& [id, text] : f.erwartet) EXPECT_EQ(ZellText(nach, id), text) << id;
    // Computing what a compute shows changes nothing more.
    EXPECT_EQ(AlleZellen(blatt, nach), nach);
  }
}

// Raw data read and written back byte for byte; empty raw data gives the separators only.
inline void PruefeRohdaten(const BlattBeschreibung& blatt, const std::string& roh, const std::string& leer) {
  EXPECT_EQ(PackeRohdaten(blatt, LeseRohdaten(blatt, roh)), roh);
  EXPECT_EQ(BlattAusgabe(blatt, LeseRohdaten(blatt, roh)).rohdaten, roh);
  EXPECT_EQ(BlattAusgabe(blatt, LeseRohdaten(blatt, "")).rohdaten, leer);
}

}  // namespace blatttest

}  // namespace kalmora
