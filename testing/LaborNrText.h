#pragma once
// Test support: the smallest lab-number file the workbook writes.
#include <string>
#include <string_view>

namespace kalmora {

namespace testdaten {

// What the writer puts after the value lines of a record with no regulations and no material: both
// blocks, empty. A lab-number file without them was cut off and is not loaded.
inline constexpr std::string_view kLeereLaborNrBloecke =
    "\n\n\nVORSCHRIFTEN_START\n\nVORSCHRIFTEN_STOPP\n\n\n\n\nMATERIALDEF_START\n\nMATERIALDEF_STOPP\n\n";

// The program text of a lab-number file: `werte` ("KEY=value" lines; a missing last line break is
// added), then the empty blocks. Write it with WriteTextFile, or TextToFileBytes for the bytes.
inline std::string LaborNrText(std::string werte) {
  if (!werte.empty() && werte.back() != '\n') werte += '\n';
  return werte + std::string(kLeereLaborNrBloecke);
}

}  // namespace testdaten

}  // namespace kalmora
