#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// The PDF file name of a report: number, "_", plant name, umlauts and "ß" spelled out, "\", "/",
// blank and ":" (and every character unsafe in a file name on Windows or Linux) as "_", ".pdf";
// at most 200 bytes, so that it and its temporary copy fit the 255 bytes a file name may have. A
// longer name is cut and ends in "_" and 16 hex digits of a hash of the whole name, so two reports
// whose names differ only after the cut still get two PDFs. A number in which more than its "/"
// would be replaced, or that holds a "_" of its own, gets "_" and the hash of the number and plant
// name as typed in every case: two numbers never share a PDF, and a number that needs no other
// replacement keeps its name.
std::string BildePdfName(std::string_view zeugnisNummer, std::string_view werkName);
// The name the same PDF had before numbers got the hash of their own: older builds make and look
// for this one.
std::string BildeAltenPdfName(std::string_view zeugnisNummer, std::string_view werkName);
// The name a report's PDF is made and shown under in `ordner`: BildePdfName, unless only a PDF of
// the old name lies there and no other of `alleNummern()` (the plant's report numbers, asked only
// then) had that name too. Then that PDF is the report's, and is renewed in place: one current
// PDF, which an older build beside this one still finds.
std::string PdfNameImOrdner(const std::filesystem::path& ordner, std::string_view zeugnisNummer,
                            std::string_view werkName, const std::function<std::vector<std::string>()>& alleNummern);

// "makepdf.sh", the copy of the last call for running it by hand: it changes into the data
// folder (where the PDF lands), then the call; every argument quoted for a POSIX shell, lines
// ended by LF alone.
std::string BaueMakepdfSkript(std::string_view datenOrdner, const std::vector<std::string>& argumente);
// One argument in single quotes, an inner "'" as '\''.
std::string ShellZitat(std::string_view argument);

}  // namespace kalmora
