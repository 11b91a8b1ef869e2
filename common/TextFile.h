#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The only place that touches the bytes of record files. On disk: Windows-1252, CR LF.
// In memory: UTF-8, "\n" line breaks.
namespace kalmora {

namespace fs = std::filesystem;

// Windows-1252 <-> UTF-8. Lossless for all 256 bytes (the five undefined bytes map to U+0081 ...).
// A character without a 1252 form is written as "?".
std::string DecodeCp1252(std::string_view bytes);
std::string EncodeCp1252(std::string_view utf8);

// File text -> program text: decode 1252, CR LF and bare LF (and a lone CR) become "\n".
std::string FileBytesToText(std::string_view bytes);
// Program text -> file bytes: "\n" becomes CR LF (an existing "\r\n" stays one CR LF), encode 1252.
std::string TextToFileBytes(std::string_view text);

struct FileResult {
  bool ok = true;
  std::string error;  // German, ready for a message box; empty when ok
  explicit operator bool() const { return ok; }
};

// Where WriteFileAtomic sends its bytes. Tests substitute one that fails half way.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Opens `path` for writing (create/truncate). False on failure.
  virtual bool Open(const fs::path& path) = 0;
  virtual bool Write(std::string_view bytes) = 0;
  // Flush to the device and close.
  virtual bool Finish() = 0;
  // Closes without flushing (after a failure).
  virtual void Abort() = 0;
};
std::unique_ptr<FileWriter> MakeDiskWriter();

// Writes `bytes` to a temporary file in the target's folder, syncs it and renames it over the
// target. A failure leaves the old target untouched and is reported. `writer` is the seam for tests.
FileResult WriteFileAtomic(const fs::path& target, std::string_view bytes, FileWriter* writer = nullptr);
// WriteFileAtomic(TextToFileBytes(text)).
FileResult WriteTextFile(const fs::path& target, std::string_view text, FileWriter* writer = nullptr);

// Reads the whole file; false when it cannot be opened or read.
bool ReadFileBytes(const fs::path& path, std::string& bytes);
// ReadFileBytes + FileBytesToText.
bool ReadTextFile(const fs::path& path, std::string& text);
// Splits program text into lines (without "\n"); a last line without "\n" counts, a final "\n"
// adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

// Creates `path` exclusively (O_EXCL) with `bytes` as its content. False when it exists or
// cannot be created.
FileResult CreateExclusiveFile(const fs::path& path, std::string_view bytes);

// Copies `from` over `to` through the atomic writer ("copy over" of the "~" files).
FileResult CopyFileOver(const fs::path& from, const fs::path& to);
// Renames, replacing an existing target.
FileResult RenameFile(const fs::path& from, const fs::path& to);

// The last path part of a stored name, split at "/" and "\" (names may come from Windows).
std::string BareFileName(std::string_view storedName);

// Last-modification time in seconds since the epoch; 0 when unknown.
long long FileModificationTime(const fs::path& path);

}  // namespace kalmora
