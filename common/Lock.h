#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "common/KeyValueFile.h"

// Lock files in the data folder's "#lock" folder keep a plant, or the address book, to one
// computer and user at a time. The file names who holds it, so a refused program can say so.
namespace kalmora {

// Keys of the identity record and of the lock file.
inline constexpr std::string_view kLockComputerKey = "computername";
inline constexpr std::string_view kLockUserKey = "username";
inline constexpr std::string_view kLockComputerUserKey = "computer_user";

// Refusal texts of the two lock holders; LockRefusedMessage adds the holder's names.
inline constexpr std::string_view kLockRefusedWerk =
    "Das Werk wird z.Z. auf einem anderen Rechner bearbeitet!\n\n";
inline constexpr std::string_view kLockRefusedAdressen =
    "Die Adressverwaltung läuft bereits auf einem anderen Rechner!\n\n";

struct LockIdentity {
  std::string computer;
  std::string user;
};

// This computer's host name and the login name of the process (empty parts when unknown).
LockIdentity CurrentLockIdentity();

// "computername", "username" and "computer_user" (computer + "_" + user).
KeyValueMap BuildLockIdentity(const LockIdentity& identity);

// `intro` followed by "Computername:   %s\n" and "Benutzername:   %s\n" from the holder map.
std::string LockRefusedMessage(std::string_view intro, const KeyValueMap& holder);

class CLock {
 public:
  // Locks in the name of this computer and the user running the process.
  CLock();
  // Locks in the name of `identity` (tests play two computers in one process).
  explicit CLock(LockIdentity identity);
  // Releases nothing: the holder calls Unlock in its exit steps.
  ~CLock() = default;

  CLock(const CLock&) = delete;
  CLock& operator=(const CLock&) = delete;

  void SetPath(const std::filesystem::path& path);
  const std::filesystem::path& Path() const { return m_path; }
  bool IsHeld() const { return m_held; }

  // Takes the lock: a new file is created exclusively; an existing file of this computer and user
  // is taken over. False when another computer or user holds it (`holder` then holds what its
  // file says), when an existing file cannot be read (holder empty), or when the file cannot be
  // written.
  bool Lock(KeyValueMap& holder);

  // Deletes the lock file when this object took it and the file still names this computer and
  // user; a file someone else has written meanwhile is left alone.
  void Unlock();

  // One lock-file line into `map`: fields "key===value" separated by "~~~", up to the first
  // empty field.
  static void ReadOwner(std::string_view line, KeyValueMap& map);
  // The map as one lock-file line ("key===value~~~" per entry, then "\n").
  static std::string WriteOwner(const KeyValueMap& map);

 private:
  bool FileNamesUs() const;

  std::filesystem::path m_path;
  bool m_held = false;
  LockIdentity m_identity;
};

}  // namespace kalmora
