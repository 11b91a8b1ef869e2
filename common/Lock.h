#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "common/KeyValueFile.h"

namespace kalmora {

// Lock files in the data folder's "#lock" folder keep a plant, or the address book, to one
// computer and user at a time. The file names who holds it, so a refused program can say so.
// Keys of the identity record and of the lock file.
inline constexpr std::string_view kLockComputerKey = "computername";
inline constexpr std::string_view kLockUserKey = "username";
inline constexpr std::string_view kLockComputerUserKey = "computer_user";

// Refusal texts of the two lock holders; LockRefusedMessage adds the holder's names.
inline constexpr std::string_view kLockRefusedWerk = "Das Werk wird z.Z. auf einem anderen Rechner bearbeitet!\n\n";
inline constexpr std::string_view kLockRefusedAdressen =
    "Die Adressverwaltung läuft bereits auf einem anderen Rechner!\n\n";

// Why Lock refused.
enum class LockProblem {
  None,               // taken
  Held,               // another computer or user holds it (the holder map names them)
  FolderMissing,      // the lock folder does not exist
  FolderNotWritable,  // no new file may be made in the lock folder
  Unreadable,         // a lock file exists but cannot be read
  Other,              // the file could not be made for another reason (full disk, I/O error)
};

// An empty lock file this old was left by a run killed between making and filling it (older
// versions did that): nobody holds it.
inline constexpr long long kLockEmptyFileStaleSeconds = 60;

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

// The German text for a lock that could not be taken for a reason other than a holder: names the
// lock folder and the reason. `detail` is the file layer's error text for LockProblem::Other.
std::string LockProblemMessage(LockProblem problem, const std::filesystem::path& lockFile,
                               std::string_view detail = {});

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

  // Takes the lock: a new file is published with its whole content at once (never an empty file
  // under the name); an existing file of this computer and user is taken over, and so is an empty
  // file older than kLockEmptyFileStaleSeconds. False when another computer or user holds it
  // (`holder` then holds what its file says), when an existing file cannot be read (holder empty),
  // or when the file cannot be written; Problem() tells which.
  bool Lock(KeyValueMap& holder);
  LockProblem Problem() const { return m_problem; }
  // The refusal to show after a failed Lock: `intro` with the holder's names when someone holds
  // it, otherwise the folder problem (LockProblemMessage).
  std::string RefusalMessage(std::string_view intro, const KeyValueMap& holder) const;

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
  bool Refuse(LockProblem problem, std::string detail = {});
  bool TakeOverStaleEmptyFile();

  std::filesystem::path m_path;
  bool m_held = false;
  LockProblem m_problem = LockProblem::None;
  std::string m_problemDetail;
  LockIdentity m_identity;
};

}  // namespace kalmora
