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
// A file a user keeps with an editor, read as Windows-1252: a byte-order mark in front, as editors
// save "UTF-8 with BOM", is no part of the text, and the rest is taken as the UTF-8 it then is
// (one character of it without a Windows-1252 form is a problem: the records could not hold it).
// Without the mark, text that is valid UTF-8 with characters of more than one byte was saved as
// UTF-8 and would be taken garbled ("Mörtel" as "MÃ¶rtel"): that is the problem.
void PruefeZeichensatz(Referenzdatei& datei);

// `text`, read as Windows-1252, without a byte-order mark in front; the rest as UTF-8 when it is
// valid UTF-8, else as it was read.
std::string OhneByteOrderMark(const std::string& text);
// Whether `text`, read as Windows-1252, is in truth UTF-8: its bytes are valid UTF-8 and hold a
// character of more than one byte. Text a user typed in Windows-1252 practically never is.
bool IstWohlUtf8(std::string_view text);

}  // namespace kalmora
