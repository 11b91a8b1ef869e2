#pragma once
#include <string>
#include <string_view>

// The command line the workbook starts the material program with: plant id, "|", plant name.

namespace kalmora {

struct SortelKommandozeile {
  std::string werkId;
  std::string werkName;
};

// Field 0 and field 1 at "|"; further fields are ignored, without "|" the name is empty. The id
// is trimmed as every program trims it (TrimmedId), so "KW01 |..." names the plant "KW01" whose
// files the workbook uses; the name is taken as it stands.
SortelKommandozeile LeseKommandozeile(std::string_view text);

// A plant id names files in the shared folder: the plant ids' rule (IsValidId), so a command line
// can never lead a file name out of the materials folder.
bool IstGueltigeWerkId(std::string_view werkId);

// The German message for a refused plant id.
std::string UngueltigeWerkIdMeldung(std::string_view werkId);

}  // namespace kalmora
