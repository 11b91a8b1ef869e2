#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kalmora {

// The only place that touches the bytes of record files. On disk: Windows-1252, CR LF.
// In memory: UTF-8, "\n" line breaks.
namespace fs = std::filesystem;

// Windows-1252 <-> UTF-8. Lossless for all 256 bytes (the five undefined bytes map to U+0081 ...).
// A character without a 1252 form is written as "?".
std::string DecodeCp1252(std::string_view bytes);
std::string EncodeCp1252(std::string_view utf8);

// File text -> program text: decode 1252, CR LF and a bare LF become "\n". A lone CR inside a file
// with LF line ends stays as it is (it is part of a value), so such a file reads and writes back
// byte for byte; in a file without any LF the lines end in lone CRs, and each becomes "\n".
std::string FileBytesToText(std::string_view bytes);
// Program text -> file bytes: "\n" becomes CR LF (an existing "\r\n" stays one CR LF), encode 1252.
std::string TextToFileBytes(std::string_view text);

struct FileResult {
  bool ok = true;
  std::string error;    // German, ready for a message box; empty when ok
  int errorNumber = 0;  // errno of the failed step (EEXIST: the name is taken)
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

// Writes `bytes` to a temporary file in the target's folder, syncs it, renames it over the target
// and syncs the folder. An existing target keeps its permission bits (and owner where allowed). A
// failure leaves the old target untouched and is reported. `writer` is the seam for tests.
// A target that is a symbolic link stays one: the file it leads to is written, when that lies inside
// `dataFolder` or the link's own folder; a link leading elsewhere, or nowhere, is refused and
// reported, and nothing is written.
FileResult WriteFileAtomic(const fs::path& target, std::string_view bytes, FileWriter* writer = nullptr,
                           const fs::path& dataFolder = {});
// Before a save that writes several files which must agree (a record and its index, a list and its
// order, a copy and its file): the first of `targets` whose permission bits WriteFileAtomic would
// refuse, as that refusal; ok when none. Checked before the first is written, so that either all
// are written or none.
FileResult CheckReplaceable(const std::vector<fs::path>& targets);
// WriteFileAtomic(TextToFileBytes(text)).
FileResult WriteTextFile(const fs::path& target, std::string_view text, FileWriter* writer = nullptr,
                         const fs::path& dataFolder = {});

// Reads the whole file; false when it cannot be opened or read.
bool ReadFileBytes(const fs::path& path, std::string& bytes);

enum class TextReadStatus {
  Ok,
  Missing,     // no such file
  Unreadable,  // exists but cannot be opened or read
  NotText,     // holds a NUL byte: damaged or no text file; never to be taken apart and written back
  Cut,         // ends in the middle of a line or of a block: a copy that broke off; never written back
};
// ReadFileBytes + FileBytesToText; `text` is empty unless the result is Ok.
TextReadStatus ReadTextFileStatus(const fs::path& path, std::string& text);
// The same, true for Ok.
bool ReadTextFile(const fs::path& path, std::string& text);
// Why a file could not be read, in German, naming the file ("" for Ok).
std::string ReadProblemText(const fs::path& path, TextReadStatus status);

// The entries of an index or list file ("v0", then one name per line): every line, trimmed, empty
// ones left out, without the first line when it is the format mark ("v" and digits). A file that
// lost its first line keeps every name.
std::vector<std::string> IndexEntries(std::string_view text);
// Splits program text into lines (without "\n"); a last line without "\n" counts, a final "\n"
// adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);
// The same as views into `text`, for readers that copy no more of a line than they keep.
std::vector<std::string_view> SplitLineViews(std::string_view text);

// A line of an index or list file as ReadListFile gives it. A line longer than a file name can be
// (without the blanks around it) names no file: it is refused before it is decoded or copied and
// keeps the bytes of the file it came from, so a damaged list of a hundred megabytes costs its
// reader little more than the read. Only its beginning and its last part are program text; it
// becomes text whole where its list is written again, as it was.
class ListLine {
 public:
  ListLine() = default;
  explicit ListLine(std::string text) : m_text(std::move(text)) {}

  bool IsLong() const { return m_file != nullptr; }
  // The program text of a short line; of a long one its beginning, as much as a message shows.
  const std::string& Text() const { return m_text; }
  // The length of the whole line in bytes (of a long one: in the file).
  std::size_t Size() const { return IsLong() ? m_bytes.size() : m_text.size(); }
  // The line without the blanks around it.
  ListLine Trimmed() const;
  // The part after the last "/" or "\" of the trimmed line when it is no longer than a file name
  // can be, else "".
  std::string LastPart() const;
  // Appends the whole line as program text.
  void AppendTo(std::string& out) const;

 private:
  friend TextReadStatus ReadListFile(const fs::path& path, std::vector<ListLine>& lines, bool* unended);
  std::string m_text;
  std::string m_lastPart;                     // of a long line
  std::shared_ptr<const std::string> m_file;  // the bytes of the file a long line came from
  std::string_view m_bytes;                   // the long line in them
};

// Reads an index or list file into its lines, as SplitLines(text) of ReadTextFileStatus would give
// them (the same status; no lines unless Ok), a long line left undecoded. *unended (when given) tells
// whether the last line holds more than blanks and has no line break.
TextReadStatus ReadListFile(const fs::path& path, std::vector<ListLine>& lines, bool* unended = nullptr);
// The entries of an index or list file as IndexEntries gives them, read with ReadListFile. Every
// line of a list ends with a line break: one whose last line has none was cut off (Cut).
TextReadStatus ReadIndexEntries(const fs::path& path, std::vector<ListLine>& entries);

// Whether program text ends in the middle of a line: its last line holds more than blanks and no
// "\n" follows it. Every record and list file of ours ends with a line break.
bool EndsMidLine(std::string_view text);

// One kind of block of a record file: from a line beginning with `start` to one beginning with
// `stop`; `inner` are the kinds that may open inside it.
struct BlockKind {
  std::string_view start;
  std::string_view stop;
  std::vector<const BlockKind*> inner;
};
// What is cut off in a record file's text whose blocks nest as `outer` says (lines beginning with
// ";" are comments): a block still open at the end, a start or stop line where the open block
// cannot have it, or a last line without its line break (unless it closes a block). German, to
// follow "Die Datei ... ist unvollständig: "; "" when the text is whole.
std::string CutBlocks(std::string_view text, const std::vector<const BlockKind*>& outer);

// CutBlocks line by line, for a reader that finds the cut in the same pass that parses the lines.
class BlockCheck {
 public:
  explicit BlockCheck(const std::vector<const BlockKind*>& outer);
  // Every line of the text in order, without its line break; empty and comment lines included.
  void Line(std::string_view line);
  // What CutBlocks says of the text; `endsMidLine`: EndsMidLine of the text.
  std::string Result(bool endsMidLine) const;

 private:
  std::vector<const BlockKind*> m_outer;
  std::vector<const BlockKind*> m_all;
  std::vector<const BlockKind*> m_open;
  bool m_markerFirst[256] = {};  // first bytes of the start and stop lines: any other line is content
  std::string m_error;
  bool m_lastClosesBlock = false;
};

// How ForEachTextLine hands a line over: program text without its line break (a view valid only
// during the call), and whether a line break followed it in the file.
using TextLineFunction = void (*)(void* context, std::string_view line, bool ended);
TextReadStatus ForEachTextLineImpl(const fs::path& path, TextLineFunction function, void* context);

// Reads a text file and hands over its lines one by one, as SplitLineViews of the text that
// ReadTextFileStatus gives, in one pass over the bytes: a line of plain ASCII is handed over
// without a copy, and the check for a NUL byte rides on the same pass. The status is that of
// ReadTextFileStatus; NotText can come after some lines were handed over, which the caller then
// discards. `line(std::string_view line, bool ended)`.
template <typename F>
TextReadStatus ForEachTextLine(const fs::path& path, F&& line) {
  return ForEachTextLineImpl(
      path,
      [](void* context, std::string_view text, bool ended) {
        (*static_cast<std::remove_reference_t<F>*>(context))(text, ended);
      },
      &line);
}

// Test seam of PublishNewFile: called after each step ("temp": the temporary file is complete,
// "linked": a mount without the one-step rename has both names, "published": the final name
// exists and the folder is synced); false stops right there, as a crash would, and the call fails
// with errorNumber ECANCELED so that its caller goes no further either.
using PublishHook = std::function<bool(std::string_view step)>;

// Brings a new file into existence with its whole content at once: the bytes go to a temporary
// file in the same folder, are synced, and the file then gets its final name without ever replacing
// an existing one; the folder is synced. A taken name fails with errorNumber EEXIST and leaves the
// existing file alone. Nobody ever sees the name with less than the whole content.
FileResult PublishNewFile(const fs::path& path, std::string_view bytes, FileWriter* writer = nullptr,
                          const PublishHook& hook = {});

// Runs `change` while holding an advisory lock on `file`, so programs that read, change and write
// the same shared file take turns and none loses what another added; `change` must read the file
// itself, inside. Where the file does not exist yet or the mount offers no locks, `change` runs
// without one.
FileResult WithFileLock(const fs::path& file, const std::function<FileResult()>& change);
// The same for a file that its first save creates: while the file is missing, the lock is taken on
// its folder, so that two programs creating it at once take turns as well; `change` then finds no
// file and its write brings the file into existence with its whole content. No empty file is ever
// created to be locked.
FileResult WithFileLockCreating(const fs::path& file, const std::function<FileResult()>& change);

// What a folder listing tells of an entry without asking the file system again.
enum class FolderEntryKind { Regular, Other, Unknown };  // Unknown: a link, or a listing that does not say
// Calls f(name, kind) for every entry of `folder` but "." and "..", in the order of the listing.
// Nothing for a missing or unreadable folder. Builds no path per entry: a folder of 20,000 lab
// numbers is listed at every start.
void ForEachFolderEntry(const fs::path& folder, const std::function<void(std::string_view, FolderEntryKind)>& f);

// True for a name WriteFileAtomic or PublishNewFile gives its temporary files.
bool IsTemporaryFileName(std::string_view name);
// Removes the temporary files (IsTemporaryFileName) in `folder` whose last change is more than
// `maxAgeSeconds` ago: copies left by a run killed while saving. Nothing else is touched. Returns
// the number removed.
int RemoveStaleTemporaryFiles(const fs::path& folder, long long maxAgeSeconds = 24 * 60 * 60);

// Copies `from` over `to` through the atomic writer ("copy over" of the "~" files).
FileResult CopyFileOver(const fs::path& from, const fs::path& to, const fs::path& dataFolder = {});
// Renames, replacing an existing target.
FileResult RenameFile(const fs::path& from, const fs::path& to);

// The last path part of a stored name, split at "/" and "\" (names may come from Windows).
std::string BareFileName(std::string_view storedName);

// Last-modification time in seconds since the epoch; 0 when unknown.
long long FileModificationTime(const fs::path& path);

}  // namespace kalmora
