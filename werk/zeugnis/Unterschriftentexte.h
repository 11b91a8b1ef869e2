#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

namespace kalmora {

// The signature texts shared by all plants: "#daten/#unterschriftentexte", one entry a line as
// "[" entry "]"; an entry is three lines joined by " / ".
std::filesystem::path UnterschriftenDatei(const std::filesystem::path& datenOrdner);

// The non-empty bracket texts of the file's lines, in file order (lines without one are dropped).
std::vector<std::string> LeseUnterschriftenText(std::string_view text);
// Reads the file's text; Cut when its last line has no line break (a copy that broke off: its
// last entry is torn, and those after it are lost).
kalmora::TextReadStatus LeseUnterschriftenDatei(const std::filesystem::path& datei, std::string& text);
// False when the file cannot be read whole (the list is left alone); `problem` then says why
// (German, naming the file), and stays empty for a missing file.
bool LeseUnterschriften(const std::filesystem::path& datei, std::vector<std::string>& eintraege,
                        std::string* problem = nullptr);
std::string SchreibeUnterschriftenText(const std::vector<std::string>& eintraege);

// A typed signature line as stored: "/" would split the entry and becomes a blank, brackets
// would end it early and become round ones.
std::string SaubereUnterschriftZeile(std::string_view zeile);
// "a / b / c" of three lines (each cleaned).
std::string BaueUnterschrift(const std::string& z1, const std::string& z2, const std::string& z3);
// The three lines of an entry, blanks cut.
void TeileUnterschrift(std::string_view eintrag, std::string& z1, std::string& z2, std::string& z3);
// The entry a stored signature text selects in a list shown in `eintraege`' order: the text itself
// when it is an entry; -1 when it is none (and for the empty text): the caller shows the stored
// text as it stands.
int SucheUnterschrift(const std::vector<std::string>& eintraege, std::string_view text);

// What is written when the dialog closes: the edited list `neu` in its order, without the entries
// another user removed from the file meanwhile (in `vorher`, not in `jetzt`, not added here), and
// followed by the entries another user added (in `jetzt`, neither in `vorher` nor in `neu`).
std::vector<std::string> FuehreUnterschriftenZusammen(const std::vector<std::string>& vorher,
                                                      const std::vector<std::string>& neu,
                                                      const std::vector<std::string>& jetzt);
// Under the file's lock: reads the file again, merges and writes it whole.
kalmora::FileResult SpeichereUnterschriften(const std::filesystem::path& datei, const std::vector<std::string>& vorher,
                                            const std::vector<std::string>& neu, kalmora::FileWriter* writer = nullptr);

}  // namespace kalmora
