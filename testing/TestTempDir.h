#pragma once
#include <filesystem>
#include <random>
#include <string>

namespace kalmora {

// A fresh folder below the system's temporary folder, removed again with the object.
class TestTempDir {
 public:
  TestTempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("kalmora-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TestTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TestTempDir(const TestTempDir&) = delete;
  TestTempDir& operator=(const TestTempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace kalmora
