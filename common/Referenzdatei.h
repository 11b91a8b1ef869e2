#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The shipped reference files of "#systemdaten" are read whole at start-up; one that cannot be
// used is named to the user with what is wrong with it, never taken in part without a word.

namespace kalmora {

struct Referenzdatei {
  std::filesystem::path pfad;
  std::string text;     // program text; empty unless the file was read
  std::string problem;  // German: the file and what is wrong with it; "" while it can be used

  bool Brauchbar() const { return problem.empty(); }
};

// Reads the file. One that is missing (or whose folder is), a folder, cannot be read, holds no
// text or is empty gets its problem.
Referenzdatei LeseReferenzdatei(const std::filesystem::path& pfad);

// What the file's reader cannot see for itself; each does nothing once a problem is set.
// A file of plain lines, each an entry: its last line must end with a line break, otherwise the
// file was cut off (every file of ours ends with one).
void PruefeZeilenende(Referenzdatei& datei);
// A file of blocks, from a line beginning with `start` to one beginning with `stopp` (lines
// beginning with `kommentar` skipped): one that ends inside a block, or in the middle of any line
// but a block's last, was cut off.
void PruefeBloecke(Referenzdatei& datei, std::string_view start, std::string_view stopp, std::string_view kommentar);
// The reader found nothing it can use.
void PruefeEintraege(Referenzdatei& datei, std::size_t eintraege);

}  // namespace kalmora
