#include "common/FolderScan.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

std::vector<fs::path> FilesWithEnding(const fs::path& folder, std::string_view ending) {
  const std::string wanted = ToLowerAscii(ending);
  std::vector<std::pair<std::string, fs::path>> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string key = ToLowerAscii(it->path().filename().string());
    if (key.size() > wanted.size() && EndsWith(key, wanted)) found.emplace_back(std::move(key), it->path());
  }
  // Names equal but for case are kept apart in byte order, so the order never depends on the scan.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.filename() < b.second.filename();
  });
  std::vector<fs::path> files;
  files.reserve(found.size());
  for (auto& [key, path] : found) files.push_back(std::move(path));
  return files;
}

}  // namespace kalmora
