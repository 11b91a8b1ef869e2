#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "werk/basis/Nennkornsiebe.h"
#include "werk/kornung/LogDiaGeneric.h"

namespace kalmora {

class CLaborNr;
struct PdfZeugnis;

// What the user chose to print for one lab number beside its test results: the grading chart
// (the material's "Siebliniendiagramm drucken?" for the report's regulation), the characteristic
// values of the curve ("Kennwerte für Druck", else the defaults file) and the Proctor chart
// ("Proctor Diagramm Drucken ?").
struct PdfDruckauswahl {
  bool sieblinieDrucken = false;
  CLogDia_generic sieblinie;  // the grading chart as the grading dialog shows it for the regulation
  std::vector<std::pair<std::string, std::string>> kennwerte;  // label, value
  std::string proctorDiagramm;                                 // the Proctor chart text ("@"-lists); empty: no chart
  // Printed with the chart where the result typed differs from the worksheet's curve; and, with
  // or without the chart, that the worksheet's optimum lies at the edge of its measured points.
  std::string proctorHinweis;
};

// The choices of one lab number for regulation `vorschriftId`. `datenOrdner` holds the defaults
// file of the print values.
PdfDruckauswahl BaueDruckauswahl(const CLaborNr& nr, std::string_view vorschriftId,
                                 const NennkornsiebMap& nennkornsiebe, const std::filesystem::path& datenOrdner);

// Fills the choices of every lab number of the model that the plant has (matched by number).
void ErgaenzeDruckauswahl(PdfZeugnis& modell, std::string_view vorschriftId,
                          const std::vector<const CLaborNr*>& labornummern, const NennkornsiebMap& nennkornsiebe,
                          const std::filesystem::path& datenOrdner);

}  // namespace kalmora
