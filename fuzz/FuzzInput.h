#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

// Helpers shared by the fuzz targets.
namespace kalmora::fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The input cut at NUL bytes into at most `count` parts (missing parts are empty), so one input
// feeds functions of several arguments.
inline std::vector<std::string> Parts(std::string_view bytes, size_t count) {
  std::vector<std::string> parts(count);
  size_t i = 0;
  for (size_t part = 0; part < count; ++part) {
    const size_t end = part + 1 == count ? std::string_view::npos : bytes.find('\0', i);
    if (i > bytes.size()) break;
    parts[part] = std::string(bytes.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
    if (end == std::string_view::npos) break;
    i = end + 1;
  }
  return parts;
}

// A folder of this process below the temporary folder, for readers that take a path.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    auto p = std::filesystem::temp_directory_path() / ("kalmora-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

// Writes the raw input as the file `name` of the scratch folder and returns its path. A plain
// write without syncing: thousands of runs a second matter more here than a crash-safe file.
inline std::filesystem::path PutFile(const std::filesystem::path& name, std::string_view bytes) {
  const std::filesystem::path path = ScratchFolder() / name;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd, bytes.data(), bytes.size());
      if (n <= 0) break;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    ::close(fd);
  }
  return path;
}

// Stops the run with a crash the fuzzer reports when a round trip does not hold.
inline void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace kalmora::fuzz
