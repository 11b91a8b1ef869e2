// The floor of the long-line figures: reads the bytes of one file into memory of the file's size,
// nothing else.
//
//   bench_LeseDatei <file>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "Aufruf: bench_LeseDatei <Datei>" << std::endl;
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  // Plain read, independent of the file layer under test.
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 1;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return 1;
  std::string puffer(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t gelesen = 0;
  while (gelesen < puffer.size()) {
    const ssize_t n = ::read(fd, puffer.data() + gelesen, puffer.size() - gelesen);
    if (n <= 0) break;
    gelesen += static_cast<std::size_t>(n);
  }
  ::close(fd);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::cout << "Bytes: " << gelesen << "\nLesen: " << ms << " ms" << std::endl;
  return gelesen == puffer.size() ? 0 : 1;
}
