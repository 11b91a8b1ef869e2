#include "common/TextFile.h"

#include "common/Dateirechte.h"
#include "common/NameCheck.h"
#include "common/Strings.h"
#include "common/Utf8.h"

#include <dirent.h>
#include <fcntl.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <atomic>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace kalmora {

namespace {

// Windows-1252 0x80-0x9F; the five undefined bytes map to the C1 control of the same number.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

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
  r.error = "Die Datei \"" + ShownPath(path) + "\" konnte nicht gespeichert werden. " + ErrnoText(err);
  r.errorNumber = err;
  return r;
}

// A rename is only durable once the folder entry is on the disk. Mounts that cannot sync a folder
// (EINVAL, or no read access to it) are passed over; a real I/O error is reported.
int SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  int err = 0;
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EBADF && errno != EROFS) err = errno;
  ::close(fd);
  return err;
}

class DiskWriter final : public FileWriter {
 public:
  ~DiskWriter() override { Abort(); }
  bool Open(const fs::path& path) override {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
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
  return target.parent_path() / (target.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" +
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

// Position of the first byte at or after `i` that is not plain ASCII, or is a CR (`withCr`) or a
// NUL (`withNul`). Eight bytes at a time: record files are mostly plain ASCII.
template <bool withCr, bool withNul>
size_t NextSpecial(std::string_view bytes, size_t i) {
  const size_t n = bytes.size();
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  constexpr uint64_t kCr = kOnes * '\r';
  while (i + 8 <= n) {
    uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    uint64_t treffer = w;
    if constexpr (withCr) {
      const uint64_t x = w ^ kCr;  // zero bytes where w holds a CR
      treffer |= (x - kOnes) & ~x;
    }
    if constexpr (withNul) treffer |= (w - kOnes) & ~w;
    if ((treffer & kHighBits) != 0) break;
    i += 8;
  }
  while (i < n) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x80 || (withCr && b == '\r') || (withNul && b == 0)) return i;
    ++i;
  }
  return n;
}

// Decodes 1252 to UTF-8 into `out` (replacing its content). With `lineEnds` a CR directly before
// an LF is left out, and in a file without any LF (its lines end in a lone CR, as an old editor or
// a transfer left them) every CR becomes "\n". With `withNul` a NUL byte stops the decoding with
// false and an empty `out`: the check for damaged files rides on this one pass over the bytes.
// Runs of plain ASCII are copied in one piece. With `append` the text goes after what `out` holds.
template <bool lineEnds, bool withNul>
bool DecodeBytesInto(std::string_view bytes, std::string& out, bool append = false) {
  if (!append) out.clear();
  out.reserve(out.size() + bytes.size() + bytes.size() / 16);
  const size_t n = bytes.size();
  const bool crEndsLine = lineEnds && std::memchr(bytes.data(), '\n', n) == nullptr;
  size_t i = 0;
  while (i < n) {
    const size_t special = NextSpecial<lineEnds, withNul>(bytes, i);
    out.append(bytes.data() + i, special - i);
    if (special == n) break;
    const auto b = static_cast<unsigned char>(bytes[special]);
    i = special + 1;
    if (withNul && b == 0) {
      out.clear();
      return false;
    }
    if (lineEnds && b == '\r') {
      if (i < n && bytes[i] == '\n') continue;
      out += crEndsLine ? '\n' : '\r';
      continue;
    }
    const HighForm& f = kHighForms[b - 0x80];
    out.append(f.bytes, f.size);
  }
  return true;
}

}  // namespace

std::string DecodeCp1252(std::string_view bytes) {
  std::string out;
  DecodeBytesInto<false, false>(bytes, out);
  return out;
}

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

std::string FileBytesToText(std::string_view bytes) {
  std::string out;
  DecodeBytesInto<true, false>(bytes, out);
  return out;
}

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

namespace {

// Writes the temporary copy of `target` completely and syncs it; `temp` gets its name. A failure
// removes the copy again.
FileResult WriteTemporaryCopy(const fs::path& target, std::string_view bytes, FileWriter* writer,
                              const struct stat* keepMode, fs::path& temp) {
  std::unique_ptr<FileWriter> own;
  if (writer == nullptr) {
    own = MakeDiskWriter();
    writer = own.get();
  }
  temp = TempPathFor(target);
  if (!writer->Open(temp)) return Failure(target, errno);
  if (keepMode != nullptr) {
    // A save must not widen a 0600 or 0660 file to the default mode, nor change its group.
    if (::chown(temp.c_str(), keepMode->st_uid, keepMode->st_gid) != 0) {
      (void)::chown(temp.c_str(), static_cast<uid_t>(-1), keepMode->st_gid);
    }
    (void)::chmod(temp.c_str(), keepMode->st_mode & 07777);
  }
  if (!writer->Write(bytes)) {
    const int err = errno;
    writer->Abort();
    ::unlink(temp.c_str());
    return Failure(target, err);
  }
  if (!writer->Finish()) {
    const int err = errno;
    ::unlink(temp.c_str());
    return Failure(target, err);
  }
  return {};
}

// Gives `temp` the name `target` unless that name exists. Prefers the one-step no-replace rename;
// mounts without it get a hard link (then the temporary name is removed), and those without links
// a test followed by a rename.
int RenameNoReplace(const fs::path& temp, const fs::path& target, const PublishHook& hook, bool& stopped) {
  stopped = false;
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  if (::link(temp.c_str(), target.c_str()) == 0) {
    if (hook && !hook("linked")) {
      stopped = true;
      return 0;
    }
    ::unlink(temp.c_str());
    return 0;
  }
  if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0) return EEXIST;
  if (::rename(temp.c_str(), target.c_str()) != 0) return errno;
  return 0;
}

}  // namespace

namespace {

bool LiesInside(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty() && std::next(f) == folder.end()) break;  // a closing "/"
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

// Where a save of `target` goes: the target itself, or, when it is a symbolic link, the file the
// link leads to, so the link stays and whoever shares the file sees the change. That file must lie
// inside `dataFolder` (or the link's own folder): a link placed in the shared folder never makes a
// save overwrite a file elsewhere.
FileResult SaveTarget(const fs::path& target, const fs::path& dataFolder, fs::path& real) {
  real = target;
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
  std::error_code ec;
  const fs::path resolved = fs::canonical(target, ec);
  FileResult refused;
  refused.ok = false;
  refused.error = "Die Datei \"" + ShownPath(target) + "\" konnte nicht gespeichert werden. ";
  if (ec || !fs::is_regular_file(resolved, ec)) {
    refused.error += "Sie ist ein Verweis auf eine Datei, die es nicht gibt.";
    refused.errorNumber = ENOENT;
    return refused;
  }
  for (const fs::path& folder : {dataFolder, target.parent_path().empty() ? fs::path(".") : target.parent_path()}) {
    if (folder.empty()) continue;
    const fs::path root = fs::canonical(folder, ec);
    if (!ec && LiesInside(resolved, root)) {
      real = resolved;
      return {};
    }
  }
  refused.error += "Sie ist ein Verweis auf \"" + ShownPath(resolved) +
                   "\" außerhalb des Datenordners; dorthin wird nicht geschrieben.";
  refused.errorNumber = EXDEV;
  return refused;
}

}  // namespace

FileResult WriteFileAtomic(const fs::path& target, std::string_view bytes, FileWriter* writer,
                           const fs::path& dataFolder) {
  fs::path real;
  if (FileResult r = SaveTarget(target, dataFolder, real); !r) return r;
  struct stat st {};
  const bool existed = ::stat(real.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  // A file the user may not write stays as it is, though the folder would let the rename replace it:
  // refused as a folder without write permission is.
  if (existed && !DarfDateiSchreiben(st.st_mode, st.st_uid, st.st_gid)) return Failure(target, EACCES);
  fs::path temp;
  if (FileResult r = WriteTemporaryCopy(real, bytes, writer, existed ? &st : nullptr, temp); !r) {
    if (real != target) r.error = Failure(target, r.errorNumber).error;
    return r;
  }
  if (::rename(temp.c_str(), real.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return Failure(target, err);
  }
  if (const int err = SyncFolder(real.parent_path()); err != 0) return Failure(target, err);
  return {};
}

FileResult PublishNewFile(const fs::path& path, std::string_view bytes, FileWriter* writer, const PublishHook& hook) {
  fs::path temp;
  if (FileResult r = WriteTemporaryCopy(path, bytes, writer, nullptr, temp); !r) return r;
  if (hook && !hook("temp")) return Failure(path, ECANCELED);
  bool stopped = false;
  if (const int err = RenameNoReplace(temp, path, hook, stopped); err != 0) {
    ::unlink(temp.c_str());
    return Failure(path, err);
  }
  if (stopped) return Failure(path, ECANCELED);
  if (const int err = SyncFolder(path.parent_path()); err != 0) return Failure(path, err);
  if (hook && !hook("published")) return Failure(path, ECANCELED);
  return {};
}

namespace {

// Takes the advisory lock on `fd`; false when the mount offers none.
bool LockExclusive(int fd) {
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  return rc == 0;
}

FileResult LockedChange(const fs::path& file, const std::function<FileResult()>& change, bool create) {
  // A save replaces the file, so a lock taken on the old one while another program held it
  // guards nothing: try again until the locked file is the one under the name.
  for (int attempt = 0; attempt < 10000; ++attempt) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      if (!create || errno != ENOENT) break;
      // A missing file is never created empty to be locked (a kill or a full disk would leave it
      // so): its folder is the lock while the first save publishes the file with its content.
      const fs::path folder = file.parent_path();
      const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (folderFd < 0) break;
      if (!LockExclusive(folderFd)) {
        ::close(folderFd);
        break;
      }
      struct stat st {};
      if (::stat(file.c_str(), &st) != 0 && errno == ENOENT) {
        FileResult r = change();
        ::close(folderFd);
        return r;
      }
      ::close(folderFd);  // another program created it meanwhile: take turns on the file itself
      continue;
    }
    if (!LockExclusive(fd)) {
      ::close(fd);
      break;
    }
    struct stat locked {
    }, named{};
    if (::fstat(fd, &locked) == 0 && ::stat(file.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
        locked.st_ino == named.st_ino) {
      FileResult r = change();
      ::close(fd);
      return r;
    }
    ::close(fd);
  }
  return change();
}

}  // namespace

FileResult WithFileLock(const fs::path& file, const std::function<FileResult()>& change) {
  return LockedChange(file, change, false);
}

FileResult WithFileLockCreating(const fs::path& file, const std::function<FileResult()>& change) {
  return LockedChange(file, change, true);
}

bool IsTemporaryFileName(std::string_view name) {
  // "<name>.tmp<pid>_<counter>_<ticks>", as TempPathFor makes them.
  const size_t at = name.rfind(".tmp");
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view rest = name.substr(at + 4);
  for (int part = 0; part < 3; ++part) {
    size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    if (digits == 0) return false;
    rest.remove_prefix(digits);
    if (part < 2) {
      if (rest.empty() || rest.front() != '_') return false;
      rest.remove_prefix(1);
    }
  }
  return rest.empty();
}

void ForEachFolderEntry(const fs::path& folder, const std::function<void(std::string_view, FolderEntryKind)>& f) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    FolderEntryKind kind = FolderEntryKind::Other;
    if (entry->d_type == DT_REG) {
      kind = FolderEntryKind::Regular;
    } else if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      kind = FolderEntryKind::Unknown;
    }
    f(name, kind);
  }
  ::closedir(dir);
}

int RemoveStaleTemporaryFiles(const fs::path& folder, long long maxAgeSeconds) {
  int removed = 0;
  const long long now = static_cast<long long>(std::time(nullptr));
  ForEachFolderEntry(folder, [&](std::string_view name, FolderEntryKind) {
    if (!IsTemporaryFileName(name)) return;
    const fs::path path = folder / name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (now - static_cast<long long>(st.st_mtime) <= maxAgeSeconds) return;  // may be a save in progress
    if (::unlink(path.c_str()) == 0) ++removed;
  });
  return removed;
}

FileResult WriteTextFile(const fs::path& target, std::string_view text, FileWriter* writer,
                         const fs::path& dataFolder) {
  return WriteFileAtomic(target, TextToFileBytes(text), writer, dataFolder);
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

TextReadStatus ReadTextFileStatus(const fs::path& path, std::string& text) {
  // Reused per thread: loading reads thousands of files one after the other.
  thread_local std::string bytes;
  TextReadStatus status = TextReadStatus::Ok;
  if (!ReadFileBytes(path, bytes)) {
    struct stat st {};
    status = ::stat(path.c_str(), &st) != 0 && errno == ENOENT ? TextReadStatus::Missing : TextReadStatus::Unreadable;
    text.clear();
  } else if (!DecodeBytesInto<true, true>(bytes, text)) {
    // No text file of ours holds a NUL byte, wherever it stands: this one is damaged or something
    // else, and a reader that went on would take it apart and write the pieces back.
    status = TextReadStatus::NotText;
  }
  // Released only now that the text is decoded: keep no large buffer for the next file.
  if (bytes.capacity() > (size_t{1} << 20)) std::string().swap(bytes);
  return status;
}

bool ReadTextFile(const fs::path& path, std::string& text) {
  return ReadTextFileStatus(path, text) == TextReadStatus::Ok;
}

std::string ReadProblemText(const fs::path& path, TextReadStatus status) {
  const std::string datei = "Die Datei \"" + ShownPath(path) + "\"";
  switch (status) {
    case TextReadStatus::Ok:
      return {};
    case TextReadStatus::Missing:
      return datei + " fehlt.";
    case TextReadStatus::Unreadable:
      return datei + " kann nicht gelesen werden.";
    case TextReadStatus::NotText:
      return datei + " ist beschädigt: sie enthält Binärdaten statt Text.";
    case TextReadStatus::Cut:
      return datei + " ist unvollständig: sie bricht mitten in einer Zeile ab.";
  }
  return {};
}

namespace {

// The first line of an index that is its format mark: "v" and digits.
bool IsFormatMark(std::string_view entry) {
  return entry.size() >= 2 && entry[0] == 'v' && entry.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

std::string_view AfterLastSeparator(std::string_view s) {
  // Two vectorised scans from the end: find_last_of tests a long line byte by byte.
  const auto* slash = static_cast<const char*>(::memrchr(s.data(), '/', s.size()));
  const auto* backslash = static_cast<const char*>(::memrchr(s.data(), '\\', s.size()));
  const char* cut = slash == nullptr ? backslash : backslash == nullptr ? slash : std::max(slash, backslash);
  return cut == nullptr ? s : s.substr(static_cast<size_t>(cut - s.data()) + 1);
}

}  // namespace

std::vector<std::string_view> SplitLineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = SplitLineViews(text);
  return std::vector<std::string>(views.begin(), views.end());
}

std::vector<std::string> IndexEntries(std::string_view text) {
  std::vector<std::string> entries;
  bool first = true;
  for (const std::string_view line : SplitLineViews(text)) {
    const std::string_view entry = TrimView(line);
    if (std::exchange(first, false) && IsFormatMark(entry)) continue;
    if (!entry.empty()) entries.emplace_back(entry);
  }
  return entries;
}

ListLine ListLine::Trimmed() const {
  if (!IsLong()) return ListLine(std::string(TrimView(m_text)));
  ListLine trimmed = *this;
  trimmed.m_bytes = TrimView(m_bytes);  // still longer than a name: the blanks are only cut off
  return trimmed;
}

std::string ListLine::LastPart() const {
  if (IsLong()) return m_lastPart;
  const std::string_view last = AfterLastSeparator(TrimView(m_text));
  return last.size() <= kMaxFileNameBytes ? std::string(last) : std::string();
}

void ListLine::AppendTo(std::string& out) const {
  if (IsLong()) {
    DecodeBytesInto<false, false>(m_bytes, out, true);
  } else {
    out += m_text;
  }
}

TextReadStatus ReadListFile(const fs::path& path, std::vector<ListLine>& lines, bool* unended) {
  lines.clear();
  if (unended != nullptr) *unended = false;
  auto bytes = std::make_shared<std::string>();
  if (!ReadFileBytes(path, *bytes)) {
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 && errno == ENOENT ? TextReadStatus::Missing : TextReadStatus::Unreadable;
  }
  const std::string_view all(*bytes);
  if (all.find('\0') != std::string_view::npos) return TextReadStatus::NotText;
  // The line ends of FileBytesToText: LF, a CR before it left out; in a file without any LF each CR.
  const bool lf = all.find('\n') != std::string_view::npos;
  const char end = lf ? '\n' : '\r';
  size_t start = 0;
  while (start < all.size()) {
    size_t stop = all.find(end, start);
    const bool ended = stop != std::string_view::npos;
    if (!ended) stop = all.size();
    std::string_view line = all.substr(start, stop - start);
    if (lf && ended && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = stop + 1;
    // Blanks are the same bytes in the file as in the text: the length is known before decoding.
    const std::string_view trimmed = TrimView(line);
    if (!ended && !trimmed.empty() && unended != nullptr) *unended = true;
    if (trimmed.size() <= kMaxFileNameBytes) {
      lines.emplace_back(DecodeCp1252(line));
      continue;
    }
    ListLine& lang = lines.emplace_back(DecodeCp1252(trimmed.substr(0, static_cast<size_t>(kShownNameChars) + 1)));
    const std::string_view last = AfterLastSeparator(trimmed);
    if (last.size() <= kMaxFileNameBytes) lang.m_lastPart = DecodeCp1252(last);
    lang.m_file = bytes;
    lang.m_bytes = line;
  }
  return TextReadStatus::Ok;
}

TextReadStatus ReadIndexEntries(const fs::path& path, std::vector<ListLine>& entries) {
  std::vector<ListLine> lines;
  bool unended = false;
  TextReadStatus status = ReadListFile(path, lines, &unended);
  // Its last name would be a fragment, and the names after it are lost.
  if (status == TextReadStatus::Ok && unended) status = TextReadStatus::Cut;
  entries.clear();
  entries.reserve(lines.size());
  bool first = true;
  for (const ListLine& line : lines) {
    ListLine entry = line.Trimmed();
    if (std::exchange(first, false) && !entry.IsLong() && IsFormatMark(entry.Text())) continue;
    if (entry.IsLong() || !entry.Text().empty()) entries.push_back(std::move(entry));
  }
  return status;
}

FileResult CheckReplaceable(const std::vector<fs::path>& targets) {
  for (const fs::path& target : targets) {
    if (!DarfErsetzen(target)) return Failure(target, EACCES);
  }
  return {};
}

bool EndsMidLine(std::string_view text) {
  const std::size_t lf = text.rfind('\n');
  return !TrimView(lf == std::string_view::npos ? text : text.substr(lf + 1)).empty();
}

namespace {

void CollectBlockKinds(const std::vector<const BlockKind*>& kinds, std::vector<const BlockKind*>& all) {
  for (const BlockKind* kind : kinds) {
    if (std::find(all.begin(), all.end(), kind) != all.end()) continue;
    all.push_back(kind);
    CollectBlockKinds(kind->inner, all);
  }
}

std::string Quoted(std::string_view text) { return "\u201E" + std::string(text) + "\u201C"; }

}  // namespace

BlockCheck::BlockCheck(const std::vector<const BlockKind*>& outer) : m_outer(outer) {
  CollectBlockKinds(outer, m_all);
  for (const BlockKind* kind : m_all) {
    for (const std::string_view marker : {kind->start, kind->stop}) {
      if (marker.empty()) {
        std::fill(std::begin(m_markerFirst), std::end(m_markerFirst), true);
      } else {
        m_markerFirst[static_cast<unsigned char>(marker.front())] = true;
      }
    }
  }
}

void BlockCheck::Line(std::string_view line) {
  if (line.empty() || line.front() == ';' || !m_error.empty()) return;
  // Most lines are values: no start or stop line begins as they do.
  if (!m_markerFirst[static_cast<unsigned char>(line.front())]) {
    m_lastClosesBlock = false;
    return;
  }
  m_lastClosesBlock =
      std::any_of(m_all.begin(), m_all.end(), [line](const BlockKind* k) { return StartsWith(line, k->stop); });
  if (!m_open.empty() && StartsWith(line, m_open.back()->stop)) {
    m_open.pop_back();
    return;
  }
  const std::vector<const BlockKind*>& allowed = m_open.empty() ? m_outer : m_open.back()->inner;
  const auto opens =
      std::find_if(allowed.begin(), allowed.end(), [line](const BlockKind* k) { return StartsWith(line, k->start); });
  if (opens != allowed.end()) {
    m_open.push_back(*opens);
    return;
  }
  // Outside every block a stray line is left to the reader; inside one, another block's line
  // means that this block lost its end.
  if (m_open.empty()) return;
  const bool marker = std::any_of(m_all.begin(), m_all.end(), [line](const BlockKind* k) {
    return StartsWith(line, k->start) || StartsWith(line, k->stop);
  });
  if (marker)
    m_error = "dem Block ab der Zeile " + Quoted(m_open.back()->start) + " fehlt vor der Zeile " +
              Quoted(TrimRightView(line)) + " seine letzte Zeile " + Quoted(m_open.back()->stop) + ".";
}

std::string BlockCheck::Result(bool endsMidLine) const {
  if (!m_error.empty()) return m_error;
  if (!m_open.empty())
    return "dem Block ab der Zeile " + Quoted(m_open.back()->start) + " fehlt seine letzte Zeile " +
           Quoted(m_open.back()->stop) + ".";
  // A stop line without its line break closes its block all the same.
  if (endsMidLine && !m_lastClosesBlock) return "sie bricht mitten in einer Zeile ab.";
  return {};
}

std::string CutBlocks(std::string_view text, const std::vector<const BlockKind*>& outer) {
  BlockCheck check(outer);
  for (const std::string_view line : SplitLineViews(text)) check.Line(line);
  return check.Result(EndsMidLine(text));
}

namespace {

// Position of the first LF, NUL or byte from 0x80 at or after `i`: where a line ends, where a file
// turns out to be no text, or where a line needs decoding. Sixteen bytes at a time where the
// processor has SSE2 (every x86-64 has), else eight.
size_t NextLineSpecial(const char* bytes, size_t i, size_t n) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i nul = _mm_setzero_si128();
  while (i + 16 <= n) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    // The high bit of each byte: set for a byte from 0x80, and by the comparisons for LF and NUL.
    const unsigned treffer = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(v, _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, nul)))));
    if (treffer != 0) return i + static_cast<size_t>(__builtin_ctz(treffer));
    i += 16;
  }
#else
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  constexpr uint64_t kLf = kOnes * '\n';
  while (i + 8 <= n) {
    uint64_t w;
    std::memcpy(&w, bytes + i, 8);
    const uint64_t x = w ^ kLf;
    const uint64_t treffer = w | ((x - kOnes) & ~x) | ((w - kOnes) & ~w);
    if ((treffer & kHighBits) != 0) break;
    i += 8;
  }
#endif
  while (i < n) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x80 || b == '\n' || b == 0) return i;
    ++i;
  }
  return n;
}

// A read buffer that is never cleared before it is filled: the read overwrites it anyway.
struct ReadBuffer {
  std::unique_ptr<char[]> data;
  size_t capacity = 0;
  size_t size = 0;
  void Reserve(size_t n) {
    if (n <= capacity) return;
    data.reset(new char[n]);
    capacity = n;
  }
  void Release() {
    data.reset();
    capacity = 0;
    size = 0;
  }
};

TextReadStatus ReadInto(const fs::path& path, ReadBuffer& buffer) {
  buffer.size = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 && errno == ENOENT ? TextReadStatus::Missing : TextReadStatus::Unreadable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return TextReadStatus::Unreadable;
  }
  // One byte more notices a file that grew meanwhile.
  buffer.Reserve(static_cast<size_t>(st.st_size) + 1);
  for (;;) {
    if (buffer.size == buffer.capacity) {
      ReadBuffer groesser;
      groesser.Reserve(buffer.capacity * 2 + 65536);
      std::memcpy(groesser.data.get(), buffer.data.get(), buffer.size);
      groesser.size = buffer.size;
      buffer = std::move(groesser);
    }
    const ssize_t n = ::read(fd, buffer.data.get() + buffer.size, buffer.capacity - buffer.size);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      buffer.size = 0;
      return TextReadStatus::Unreadable;
    }
    if (n == 0) break;
    buffer.size += static_cast<size_t>(n);
  }
  ::close(fd);
  return TextReadStatus::Ok;
}

}  // namespace

TextReadStatus ForEachTextLineImpl(const fs::path& path, TextLineFunction function, void* context) {
  // Reused per thread: a load reads thousands of files one after the other.
  thread_local ReadBuffer buffer;
  thread_local std::string decoded;
  struct Release {
    ~Release() {
      if (buffer.capacity > (size_t{1} << 20)) buffer.Release();
      if (decoded.capacity() > (size_t{1} << 20)) std::string().swap(decoded);
    }
  } release;
  const TextReadStatus status = ReadInto(path, buffer);
  if (status != TextReadStatus::Ok) return status;
  const char* bytes = buffer.data.get();
  const size_t n = buffer.size;

  if (n > 0 && std::memchr(bytes, '\n', n) == nullptr) {
    // Lines ending in lone CRs (or a single line): decoded whole first, as ReadTextFileStatus does.
    if (!DecodeBytesInto<true, true>(std::string_view(bytes, n), decoded)) return TextReadStatus::NotText;
    const std::string text = std::move(decoded);
    decoded.clear();
    const std::vector<std::string_view> lines = SplitLineViews(text);
    for (size_t i = 0; i < lines.size(); ++i)
      function(context, lines[i], i + 1 < lines.size() || (!text.empty() && text.back() == '\n'));
    return TextReadStatus::Ok;
  }

  size_t pos = 0;
  while (pos < n) {
    size_t i = NextLineSpecial(bytes, pos, n);
    bool high = false;
    if (i < n && bytes[i] != '\n') {
      // A line with a byte from 0x80 is decoded in the same scan that looks for its end.
      if (bytes[i] == 0) return TextReadStatus::NotText;
      high = true;
      decoded.assign(bytes + pos, i - pos);
      for (;;) {
        const HighForm& f = kHighForms[static_cast<unsigned char>(bytes[i]) - 0x80];
        decoded.append(f.bytes, f.size);
        const size_t next = NextLineSpecial(bytes, i + 1, n);
        decoded.append(bytes + i + 1, next - i - 1);
        i = next;
        if (i == n || bytes[i] == '\n') break;
        if (bytes[i] == 0) return TextReadStatus::NotText;
      }
    }
    const bool ended = i < n;
    // A CR directly before the LF belongs to the line break; any other CR is part of the line.
    if (high) {
      if (ended && !decoded.empty() && decoded.back() == '\r') decoded.pop_back();
      function(context, decoded, ended);
    } else {
      size_t end = i;
      if (ended && end > pos && bytes[end - 1] == '\r') --end;
      function(context, std::string_view(bytes + pos, end - pos), ended);
    }
    pos = i + 1;
  }
  return TextReadStatus::Ok;
}

FileResult CopyFileOver(const fs::path& from, const fs::path& to, const fs::path& dataFolder) {
  std::string bytes;
  if (!ReadFileBytes(from, bytes)) {
    FileResult r;
    r.ok = false;
    r.error = "Die Datei \"" + ShownPath(from) + "\" konnte nicht gelesen werden.";
    return r;
  }
  return WriteFileAtomic(to, bytes, nullptr, dataFolder);
}

FileResult RenameFile(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    const int err = errno;
    FileResult r;
    r.ok = false;
    r.error = "Die Datei \"" + ShownPath(from) + "\" konnte nicht in \"" + ShownPath(to) + "\" umbenannt werden. " +
              ErrnoText(err);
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
