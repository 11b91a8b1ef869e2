/*
 * Checks from permission bits whether the running process may write a file before a save replaces
 * it. DarfErsetzen reads the target's mode and owners, DarfDateiSchreiben collects the effective
 * user and all of its groups, and ModeAllowsWriting picks the one write bit of the class that user
 * falls in.
 */
#include "common/Dateirechte.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace kalmora {

bool ModeAllowsWriting(mode_t mode, uid_t fileOwner, gid_t fileGroup, uid_t user,
                       const std::vector<gid_t>& userGroups) {
  if (user == 0) return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  // Owner comes before group, so an owner with mode 0464 is refused even when in the file's group.
  if (user == fileOwner) return (mode & S_IWUSR) != 0;
  if (std::find(userGroups.begin(), userGroups.end(), fileGroup) != userGroups.end()) return (mode & S_IWGRP) != 0;
  return (mode & S_IWOTH) != 0;
}

bool DarfDateiSchreiben(mode_t mode, uid_t fileOwner, gid_t fileGroup) {
  // The groups as the kernel checks them: the effective group and the supplementary ones.
  std::vector<gid_t> gruppen{::getegid()};
  if (const int anzahl = ::getgroups(0, nullptr); anzahl > 0) {
    std::vector<gid_t> weitere(static_cast<std::size_t>(anzahl));
    const int gelesen = ::getgroups(anzahl, weitere.data());
    if (gelesen > 0) gruppen.insert(gruppen.end(), weitere.begin(), weitere.begin() + gelesen);
  }
  return ModeAllowsWriting(mode, fileOwner, fileGroup, ::geteuid(), gruppen);
}

bool DarfErsetzen(const std::filesystem::path& ziel) {
  struct stat st {};
  // A failed stat (a missing file) or a target that is not a regular file lets the save go ahead;
  // stat follows links, so a link's target is judged.
  if (::stat(ziel.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  return DarfDateiSchreiben(st.st_mode, st.st_uid, st.st_gid);
}

}  // namespace kalmora
