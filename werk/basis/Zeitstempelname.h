#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/TextFile.h"

// Time-stamp names of new record files: "#", the local time as "%y%m%d%H%M%S", ".", extension.

namespace kalmora {

// The clock that names new files; tests pass their own.
using Uhr = std::function<std::time_t()>;

// "#yymmddhhmmss.<extension>" of a broken-down local time, every field two digits.
std::string ZeitstempelName(const std::tm& zeit, std::string_view extension);

// The text of a new record for the path it is about to get (a plant file carries its own id).
using NeuerInhalt = std::function<std::string(const std::filesystem::path& pfad)>;

// Publishes a new record file folder/"#<time stamp>.<extension>" with its whole text at once and
// returns its path in `pfad`; it never replaces a file and never shows an empty one, so two
// computers sharing the folder never get the same name. When the name is taken the next second's
// name is tried. Fails (with a German message) when the folder does not take a new file; `pfad`
// is then unchanged. Without a clock the system clock is read. `writer` and `hook` are test seams.
kalmora::FileResult LegeNeueDateiAn(const std::filesystem::path& folder, std::string_view extension,
                                    const NeuerInhalt& inhalt, std::filesystem::path& pfad, const Uhr& uhr = {},
                                    kalmora::FileWriter* writer = nullptr, const kalmora::PublishHook& hook = {});

}  // namespace kalmora
