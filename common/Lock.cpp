#include "common/Lock.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "common/Fields.h"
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
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_name && *found->pw_name)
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
  return std::string(intro) + "Computername:   " + ValueOr(holder, std::string(kLockComputerKey)) +
         "\n" + "Benutzername:   " + ValueOr(holder, std::string(kLockUserKey)) + "\n";
}

CLock::CLock() : CLock(CurrentLockIdentity()) {}

CLock::CLock(LockIdentity identity) : m_identity(std::move(identity)) {}

void CLock::SetPath(const std::filesystem::path& path) { m_path = path; }

bool CLock::Lock(KeyValueMap& holder) {
  m_held = false;
  holder.clear();
  const KeyValueMap own = BuildLockIdentity(m_identity);
  const std::string line = WriteOwner(own);

  // Exclusive creation: of two computers starting in the same instant only one gets the file.
  if (CreateExclusiveFile(m_path, TextToFileBytes(line))) {
    m_held = true;
    return true;
  }
  std::error_code error;
  if (!std::filesystem::exists(m_path, error)) return false;  // e.g. no "#lock" folder

  std::string text;
  if (!ReadTextFile(m_path, text)) return false;
  ReadOwner(FirstLine(text), holder);
  const std::string key(kLockComputerUserKey);
  if (ValueOr(holder, key) != own.at(key)) return false;

  // Our own file, left behind by a run that ended without its exit: take it over.
  if (!WriteTextFile(m_path, line)) return false;
  m_held = true;
  return true;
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
