#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kalmora {

// Names read from files or typed (plant ids, lab numbers, report and material file names) become
// parts of paths in the shared data folder; these checks keep every such path inside it.

// The longest file name a folder can hold, in bytes.
inline constexpr std::size_t kMaxFileNameBytes = 255;
// Messages show no more of a name than this many characters.
inline constexpr int kShownNameChars = 80;

// A name that may stand as one part of a path: not empty, not ".", at most kMaxFileNameBytes, no
// "/", "\", "..", control character. A longer one is refused before anything else looks at it.
bool IsSafeNamePart(std::string_view name);

// A plant id, the same rule in every program: a safe name part without "|" (it ends the id on the
// material program's command line), at most kMaxIdLength characters, no blank at either end and
// no "." at the end (the plant's file names append "." and an extension to it, and ".." is no part
// of a name).
inline constexpr int kMaxIdLength = 32;
bool IsValidId(std::string_view id);
// An id as every program takes it before the rule: white space at its end cut, as the file reader
// cuts it from the plant file's "ID=" line.
std::string TrimmedId(std::string_view id);
// The rule of IsValidId for a German message: "Eine Werks-ID hat ...".
std::string IdRuleText();

// `name` as a message shows it: control characters as "?", at most kShownNameChars characters,
// "…" where it was cut.
std::string ShownName(std::string_view name);
// `path` as a message shows it: control characters as "?"; a path longer than twice
// kShownNameChars characters keeps that many of its beginning and of its end (the file's name),
// "…" between.
std::string ShownPath(const std::filesystem::path& path);

// The German refusal of `name`, read as `what` (e.g. "Werks-ID") from `file`.
std::string UnsafeNameMessage(const std::filesystem::path& file, std::string_view what, std::string_view name);
// The same where only the beginning of the name is at hand (a line too long to be copied) and
// `bytes` is its whole length.
std::string UnsafeNameMessage(const std::filesystem::path& file, std::string_view what, std::string_view beginning,
                              std::size_t bytes);

}  // namespace kalmora
