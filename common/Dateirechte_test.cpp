#include "common/Dateirechte.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

namespace kalmora {

// Which write bit counts is the kernel's rule: owner, else group, else others; root needs any.
TEST(Dateirechte, WritePermissionFollowsTheUsersClass) {
  struct Fall {
    mode_t mode;
    uid_t benutzer;
    std::vector<gid_t> gruppen;
    bool darf;
  } const faelle[] = {
      {0644, 1000, {1000}, true}, {0444, 1000, {1000}, false}, {0464, 1000, {50}, false},  // owner bit only
      {0464, 1001, {50}, true},   {0646, 1001, {50}, false},   {0446, 1001, {50}, false},  // group bit only
      {0446, 1001, {60}, true},   {0644, 1001, {60}, false},                               // others
      {0444, 0, {0}, false},      {0400, 0, {0}, false},       {0002, 0, {0}, true},      {0200, 0, {0}, true},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(ModeAllowsWriting(S_IFREG | f.mode, 1000, 50, f.benutzer, f.gruppen), f.darf)
        << std::oct << f.mode << " user " << std::dec << f.benutzer;
}

}  // namespace kalmora
