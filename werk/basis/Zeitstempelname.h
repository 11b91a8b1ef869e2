#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/TextFile.h"

// Time-stamp names of new record files: "#", the local time as "%y%m%d%H%M%S", ".", extension.

// The clock that names new files; tests pass their own.
using Uhr = std::function<std::time_t()>;

// "#yymmddhhmmss.<extension>" of a broken-down local time, every field two digits.
std::string ZeitstempelName(const std::tm& zeit, std::string_view extension);

// Creates folder/"#<time stamp>.<extension>" exclusively (empty) and returns its path in `pfad`,
// so that two computers sharing the folder never get the same name. When the name is taken the
// next second's name is tried. Fails (with a German message) when the folder does not take a new
// file. Without a clock the system clock is read.
kalmora::FileResult ErzeugeNeuenDateinamen(const std::filesystem::path& folder, std::string_view extension,
                                           std::filesystem::path& pfad, const Uhr& uhr = {});
