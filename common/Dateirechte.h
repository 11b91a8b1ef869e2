#pragma once
#include <sys/types.h>

#include <filesystem>
#include <vector>

namespace kalmora {

// Whether a file's permission bits let the user write it. A save replaces a file by renaming a new
// one over it, which the folder alone allows; a file the user may not write must stay as it is.

// The write bit of the class `user` falls in for a file of `fileOwner` and `fileGroup`: the owner's,
// else the group's (when one of `userGroups` is the file's), else the others'. For root, who may
// write anything, any write bit: a file with none (a share's read-only attribute, "chmod a-w") was
// made read-only on purpose.
bool ModeAllowsWriting(mode_t mode, uid_t fileOwner, gid_t fileGroup, uid_t user, const std::vector<gid_t>& userGroups);

// ModeAllowsWriting for the running process (its effective user and groups).
bool DarfDateiSchreiben(mode_t mode, uid_t fileOwner, gid_t fileGroup);
// False when `ziel` (or the file a link leads to) is a file the user may not write; a missing one
// may be created. For writers that change a companion file first (a "~" copy): the save is refused
// before anything changes.
bool DarfErsetzen(const std::filesystem::path& ziel);

}  // namespace kalmora
