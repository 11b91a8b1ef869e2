// The floor every loading figure is compared with: reads the plant's lab-number index and the
// bytes of every file it lists, nothing else.
//
//   bench_LeseBytes <data folder> <plant id>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Plain read into a buffer of the file's size: independent of the file layer under test.
bool Lies(const fs::path& pfad, std::string& puffer) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return false;
  }
  puffer.resize(static_cast<std::size_t>(st.st_size));
  std::size_t gelesen = 0;
  while (gelesen < puffer.size()) {
    const ssize_t n = ::read(fd, puffer.data() + gelesen, puffer.size() - gelesen);
    if (n <= 0) break;
    gelesen += static_cast<std::size_t>(n);
  }
  ::close(fd);
  puffer.resize(gelesen);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "Aufruf: bench_LeseBytes <Datenordner> <Werk-ID>" << std::endl;
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const fs::path ordner = fs::path(argv[1]) / "#daten" / "#labornummern";
  std::string index;
  if (!Lies(ordner / ("#" + std::string(argv[2]) + ".werkLabnrs"), index)) return 1;
  std::vector<std::string> namen;
  std::size_t anfang = 0;
  while (anfang < index.size()) {
    std::size_t ende = index.find('\n', anfang);
    if (ende == std::string::npos) ende = index.size();
    std::string zeile = index.substr(anfang, ende - anfang);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (anfang > 0 && !zeile.empty()) namen.push_back(zeile);  // line 0 is the version
    anfang = ende + 1;
  }
  long long bytes = 0;
  std::string puffer;
  for (const std::string& name : namen) {
    if (Lies(ordner / name, puffer)) bytes += static_cast<long long>(puffer.size());
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::cout << "Dateien: " << namen.size() << ", Bytes: " << bytes << ", Lesen: " << ms << " ms" << std::endl;
  return 0;
}
