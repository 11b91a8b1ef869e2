#include "common/TextFile.h"

#include "common/Utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>

namespace kalmora {

namespace {

// Windows-1252 0x80-0x9F; the five undefined bytes map to the C1 control of the same number.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string ErrnoText(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
      return "Der Datenträger ist voll.";
    case EACCES:
    case EPERM:
      return "Keine Schreibberechtigung.";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt.";
    case ENOENT:
    case ENOTDIR:
      return "Der Ordner existiert nicht.";
    case EEXIST:
      return "Die Datei existiert bereits.";
    case EIO:
      return "Ein-/Ausgabefehler.";
    default:
      return "Fehlercode " + std::to_string(err) + ".";
  }
}

FileResult Failure(const fs::path& path, int err) {
  FileResult r;
  r.ok = false;
  r.error = "Die Datei \"" + path.string() + "\" konnte nicht gespeichert werden. " + ErrnoText(err);
  return r;
}

class DiskWriter final : public FileWriter {
 public:
  ~DiskWriter() override { Abort(); }
  bool Open(const fs::path& path) override {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return fd_ >= 0;
  }
  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }
  bool Finish() override {
    const bool synced = ::fsync(fd_) == 0 || errno == EINVAL;  // some mounts cannot sync
    const int err = errno;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    errno = err;
    return synced && closed;
  }
  void Abort() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

fs::path TempPathFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return target.parent_path() /
         (target.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" +
          std::to_string(counter++) + "_" + std::to_string(ticks % 1000000));
}

// The UTF-8 form of every 1252 byte from 0x80 (two or three bytes, then its length).
struct HighForm {
  char bytes[3];
  unsigned char size;
};
constexpr std::array<HighForm, 128> MakeHighForms() {
  std::array<HighForm, 128> forms{};
  for (unsigned b = 0x80; b < 0x100; ++b) {
    const char32_t cp = b < 0xA0 ? kHigh[b - 0x80] : b;
    HighForm& f = forms[b - 0x80];
    if (cp < 0x800) {
      f.bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
      f.bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
      f.size = 2;
    } else {
      f.bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
      f.bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      f.bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
      f.size = 3;
    }
  }
  return forms;
}
constexpr std::array<HighForm, 128> kHighForms = MakeHighForms();

// Position of the first byte at or after `i` that is not plain ASCII or is a CR (when `withCr`).
// Eight bytes at a time: record files are mostly plain ASCII.
size_t NextSpecial(std::string_view bytes, size_t i, bool withCr) {
  const size_t n = bytes.size();
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  constexpr uint64_t kCr = kOnes * '\r';
  while (i + 8 <= n) {
    uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    uint64_t treffer = w & kHighBits;
    if (withCr) {
      const uint64_t x = w ^ kCr;  // zero bytes where w holds a CR
      treffer |= (x - kOnes) & ~x & kHighBits;
    }
    if (treffer != 0) break;
    i += 8;
  }
  while (i < n) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x80 || (withCr && b == '\r')) return i;
    ++i;
  }
  return n;
}

// Decodes 1252 to UTF-8 into `out` (replacing its content); with `dropCrBeforeLf` a CR directly
// before an LF is left out. Runs of plain ASCII are copied in one piece.
void DecodeBytesInto(std::string_view bytes, bool dropCrBeforeLf, std::string& out) {
  out.clear();
  out.reserve(bytes.size() + bytes.size() / 16);
  const size_t n = bytes.size();
  size_t i = 0;
  while (i < n) {
    const size_t special = NextSpecial(bytes, i, dropCrBeforeLf);
    out.append(bytes.data() + i, special - i);
    if (special == n) break;
    const auto b = static_cast<unsigned char>(bytes[special]);
    i = special + 1;
    if (b == '\r') {
      if (i < n && bytes[i] == '\n') continue;
      out += '\r';
      continue;
    }
    const HighForm& f = kHighForms[b - 0x80];
    out.append(f.bytes, f.size);
  }
}

std::string DecodeBytes(std::string_view bytes, bool dropCrBeforeLf) {
  std::string out;
  DecodeBytesInto(bytes, dropCrBeforeLf, out);
  return out;
}

}  // namespace

std::string DecodeCp1252(std::string_view bytes) { return DecodeBytes(bytes, false); }

std::string EncodeCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    if (!DecodeUtf8(utf8, i, cp)) cp = 0xFFFD;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    char byte = '?';
    for (size_t k = 0; k < kHigh.size(); ++k) {
      if (kHigh[k] == cp) {
        byte = static_cast<char>(0x80 + k);
        break;
      }
    }
    out += byte;
  }
  return out;
}

std::string FileBytesToText(std::string_view bytes) { return DecodeBytes(bytes, true); }

std::string TextToFileBytes(std::string_view text) {
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) crlf += '\r';
    crlf += text[i];
  }
  return EncodeCp1252(crlf);
}

std::unique_ptr<FileWriter> MakeDiskWriter() { return std::make_unique<DiskWriter>(); }

FileResult WriteFileAtomic(const fs::path& target, std::string_view bytes, FileWriter* writer) {
  std::unique_ptr<FileWriter> own;
  if (writer == nullptr) {
    own = MakeDiskWriter();
    writer = own.get();
  }
  const fs::path temp = TempPathFor(target);
  if (!writer->Open(temp)) return Failure(target, errno);
  if (!writer->Write(bytes)) {
    const int err = errno;
    writer->Abort();
    std::error_code ec;
    fs::remove(temp, ec);
    return Failure(target, err);
  }
  if (!writer->Finish()) {
    const int err = errno;
    std::error_code ec;
    fs::remove(temp, ec);
    return Failure(target, err);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    std::error_code ec;
    fs::remove(temp, ec);
    return Failure(target, err);
  }
  return {};
}

FileResult WriteTextFile(const fs::path& target, std::string_view text, FileWriter* writer) {
  return WriteFileAtomic(target, TextToFileBytes(text), writer);
}

bool ReadFileBytes(const fs::path& path, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // Straight into a buffer of the file's size; one byte more notices a file that grew meanwhile.
  size_t size = 0;
  size_t capacity = static_cast<size_t>(st.st_size) + 1;
  bytes.resize(capacity);
  for (;;) {
    if (size == capacity) {
      capacity = capacity * 2 + 65536;
      bytes.resize(capacity);
    }
    const ssize_t n = ::read(fd, bytes.data() + size, capacity - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    size += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(size);
  return true;
}

bool ReadTextFile(const fs::path& path, std::string& text) {
  // Reused per thread: loading reads thousands of files one after the other.
  thread_local std::string bytes;
  const bool ok = ReadFileBytes(path, bytes);
  if (!ok) {
    text.clear();
  } else {
    DecodeBytesInto(bytes, true, text);
  }
  if (bytes.capacity() > (size_t{1} << 20)) std::string().swap(bytes);  // keep no large buffer
  return ok;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

FileResult CreateExclusiveFile(const fs::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Failure(path, errno);
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      ::unlink(path.c_str());
      return Failure(path, err);
    }
    rest.remove_prefix(static_cast<size_t>(n));
  }
  const bool ok = (::fsync(fd) == 0 || errno == EINVAL) && ::close(fd) == 0;
  if (!ok) {
    const int err = errno;
    ::unlink(path.c_str());
    return Failure(path, err);
  }
  return {};
}

FileResult CopyFileOver(const fs::path& from, const fs::path& to) {
  std::string bytes;
  if (!ReadFileBytes(from, bytes)) {
    FileResult r;
    r.ok = false;
    r.error = "Die Datei \"" + from.string() + "\" konnte nicht gelesen werden.";
    return r;
  }
  return WriteFileAtomic(to, bytes);
}

FileResult RenameFile(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    const int err = errno;
    FileResult r;
    r.ok = false;
    r.error = "Die Datei \"" + from.string() + "\" konnte nicht in \"" + to.string() +
              "\" umbenannt werden. " + ErrnoText(err);
    return r;
  }
  return {};
}

std::string BareFileName(std::string_view storedName) {
  const size_t cut = storedName.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? storedName : storedName.substr(cut + 1));
}

long long FileModificationTime(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return static_cast<long long>(st.st_mtime);
}

}  // namespace kalmora
