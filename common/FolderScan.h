#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

namespace kalmora {

// The regular files of `folder` whose names end in `ending` (".labnr", ".werk.archiv"), matched
// regardless of case as a Windows folder listing does, in the order of such a listing: by name
// regardless of case. A name that is nothing but the ending does not count. A missing or
// unreadable folder gives none.
std::vector<std::filesystem::path> FilesWithEnding(const std::filesystem::path& folder, std::string_view ending);

}  // namespace kalmora
