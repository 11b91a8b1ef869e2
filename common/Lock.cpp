#include "common/Lock.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "common/Fields.h"
#include "common/NameCheck.h"
#include "common/TextFile.h"

namespace kalmora {

namespace {

std::string HostName() {
  char buffer[256] = {};
  if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
  return buffer;
}

std::string LoginName() {
  std::vector<char> buffer(4096);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
      *found->pw_name)
    return found->pw_name;
  char name[256] = {};
  if (getlogin_r(name, sizeof name - 1) == 0 && *name) return name;
  if (const char* user = std::getenv("USER")) return user;
  return {};
}

std::string FirstLine(std::string_view text) {
  const auto end = text.find('\n');
  return std::string(end == std::string_view::npos ? text : text.substr(0, end));
}

}  // namespace

LockIdentity CurrentLockIdentity() { return {HostName(), LoginName()}; }

KeyValueMap BuildLockIdentity(const LockIdentity& identity) {
  KeyValueMap map;
  map[std::string(kLockComputerKey)] = identity.computer;
  map[std::string(kLockUserKey)] = identity.user;
  map[std::string(kLockComputerUserKey)] = identity.computer + "_" + identity.user;
  return map;
}

std::string LockRefusedMessage(std::string_view intro, const KeyValueMap& holder) {
  // The names come from the lock file: a damaged one may hold anything.
  return std::string(intro) + "Computername:   " + ShownName(ValueOr(holder, std::string(kLockComputerKey))) + "\n" +
         "Benutzername:   " + ShownName(ValueOr(holder, std::string(kLockUserKey))) + "\n";
}

std::string LockProblemMessage(LockProblem problem, const std::filesystem::path& lockFile, std::string_view detail) {
  const std::string file = "Die Sperrdatei \"" + ShownName(lockFile.filename().string()) + "\"";
  const std::string folder = "\"" + ShownPath(lockFile.parent_path()) + "\"";
  switch (problem) {
    case LockProblem::FolderMissing:
      return file + " kann nicht angelegt werden: Den Ordner " + folder + " gibt es nicht.\n";
    case LockProblem::FolderNotWritable:
      return file + " kann nicht angelegt werden: In den Ordner " + folder + " darf nicht geschrieben werden.\n";
    case LockProblem::Unreadable:
      return file + " im Ordner " + folder + " kann nicht gelesen werden.\n";
    case LockProblem::Other:
      return file + " im Ordner " + folder + " kann nicht angelegt werden.\n" + std::string(detail) + "\n";
    case LockProblem::None:
    case LockProblem::Held:
      break;
  }
  return {};
}

CLock::CLock() : CLock(CurrentLockIdentity()) {}

CLock::CLock(LockIdentity identity) : m_identity(std::move(identity)) {}

void CLock::SetPath(const std::filesystem::path& path) { m_path = path; }

bool CLock::Refuse(LockProblem problem, std::string detail) {
  m_problem = problem;
  m_problemDetail = std::move(detail);
  return false;
}

bool CLock::Lock(KeyValueMap& holder) {
  m_held = false;
  m_problem = LockProblem::None;
  m_problemDetail.clear();
  holder.clear();
  const KeyValueMap own = BuildLockIdentity(m_identity);
  const std::string line = WriteOwner(own);
  const std::string bytes = TextToFileBytes(line);

  // Published whole and never replacing: of two computers starting in the same instant only one
  // gets the file, and the loser reads the winner's names, never an empty file.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const FileResult created = PublishNewFile(m_path, bytes);
    if (created) {
      m_held = true;
      return true;
    }
    switch (created.errorNumber) {
      case EEXIST:
        break;
      case ENOENT:
      case ENOTDIR:
        return Refuse(LockProblem::FolderMissing);
      case EACCES:
      case EPERM:
      case EROFS:
        return Refuse(LockProblem::FolderNotWritable);
      default:
        return Refuse(LockProblem::Other, created.error);
    }

    std::string text;
    if (!ReadTextFile(m_path, text)) {
      std::error_code error;
      if (!std::filesystem::exists(std::filesystem::symlink_status(m_path, error))) continue;  // released meanwhile
      return Refuse(LockProblem::Unreadable);
    }
    if (attempt == 0 && text.find_first_not_of(" \t\r\n") == std::string::npos && TakeOverStaleEmptyFile()) continue;
    ReadOwner(FirstLine(text), holder);
    const std::string key(kLockComputerUserKey);
    if (ValueOr(holder, key) != own.at(key)) return Refuse(LockProblem::Held);

    // Our own file, left behind by a run that ended without its exit: take it over.
    if (const FileResult written = WriteTextFile(m_path, line); !written)
      return Refuse(LockProblem::Other, written.error);
    m_held = true;
    return true;
  }
  return Refuse(LockProblem::Held);
}

// An empty lock file older than a minute is moved aside under a name of our own; only the mover
// of that very file goes on to publish its own. Should the moved file have content after all (a
// new lock taken in between), it goes back and the lock is refused.
bool CLock::TakeOverStaleEmptyFile() {
  struct stat st {};
  if (::lstat(m_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (static_cast<long long>(std::time(nullptr)) - static_cast<long long>(st.st_mtime) < kLockEmptyFileStaleSeconds)
    return false;
  // A temporary name of the file layer's pattern: should we be killed right here, the start-up
  // clean-up removes it after a day.
  std::filesystem::path aside = m_path;
  aside += ".tmp" + std::to_string(::getpid()) + "_0_" + std::to_string(std::time(nullptr) % 1000000);
  if (::rename(m_path.c_str(), aside.c_str()) != 0) return false;
  std::string bytes;
  if (ReadFileBytes(aside, bytes) && bytes.find_first_not_of(" \t\r\n") != std::string::npos) {
    if (::link(aside.c_str(), m_path.c_str()) == 0) ::unlink(aside.c_str());
    return false;
  }
  ::unlink(aside.c_str());
  return true;
}

std::string CLock::RefusalMessage(std::string_view intro, const KeyValueMap& holder) const {
  if (m_problem == LockProblem::None || m_problem == LockProblem::Held) return LockRefusedMessage(intro, holder);
  return LockProblemMessage(m_problem, m_path, m_problemDetail);
}

bool CLock::FileNamesUs() const {
  std::string text;
  if (!ReadTextFile(m_path, text)) return false;
  KeyValueMap holder;
  ReadOwner(FirstLine(text), holder);
  const std::string key(kLockComputerUserKey);
  return ValueOr(holder, key) == BuildLockIdentity(m_identity).at(key);
}

void CLock::Unlock() {
  if (!m_held) return;
  m_held = false;
  // Someone may have deleted our file by hand and taken the lock since; theirs stays.
  if (!FileNamesUs()) return;
  std::error_code error;
  std::filesystem::remove(m_path, error);
}

void CLock::ReadOwner(std::string_view line, KeyValueMap& map) {
  for (int index = 0;; ++index) {
    const std::string field = GetFieldBySeparator(line, "~~~", index);
    if (field.empty()) break;
    map[GetFieldBySeparator(field, "===", 0)] = GetFieldBySeparator(field, "===", 1);
  }
}

std::string CLock::WriteOwner(const KeyValueMap& map) {
  std::string line;
  for (const auto& [key, value] : map) line += key + "===" + value + "~~~";
  return line + "\n";
}

}  // namespace kalmora
