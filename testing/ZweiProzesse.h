#pragma once
// Test support: two forked processes that act on a shared file at the same moment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace kalmora::testdaten {

// Forks two processes p = 0 and 1. Each runs `vorbereiten(p)` (read the shared file, say), then
// waits until both are prepared and runs `handeln(p)` (save) together with the other. Both steps
// return true on success; the processes share nothing but the files.
inline ::testing::AssertionResult ZweiProzesseZugleich(const std::function<bool(int)>& vorbereiten,
                                                       const std::function<bool(int)>& handeln) {
  int tor[2], bereit[2];
  if (pipe(tor) != 0 || pipe(bereit) != 0) return ::testing::AssertionFailure() << "no pipe";
  pid_t kinder[2] = {-1, -1};
  for (int p = 0; p < 2; ++p) {
    kinder[p] = fork();
    if (kinder[p] < 0) return ::testing::AssertionFailure() << "no fork";
    if (kinder[p] == 0) {
      close(tor[1]);
      close(bereit[0]);
      if (!vorbereiten(p)) _exit(2);
      if (write(bereit[1], "x", 1) != 1) _exit(4);
      char los;
      if (read(tor[0], &los, 1) != 0) _exit(3);
      _exit(handeln(p) ? 0 : 1);
    }
  }
  close(tor[0]);
  close(bereit[1]);
  char zwei[2];
  const bool beideBereit = read(bereit[0], zwei, 1) == 1 && read(bereit[0], zwei + 1, 1) == 1;
  close(bereit[0]);
  close(tor[1]);  // both prepared: they act at once
  ::testing::AssertionResult ergebnis = ::testing::AssertionSuccess();
  if (!beideBereit) ergebnis = ::testing::AssertionFailure() << "a process did not get ready";
  for (int p = 0; p < 2; ++p) {
    int status = 0;
    if (waitpid(kinder[p], &status, 0) != kinder[p] || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ergebnis = ::testing::AssertionFailure()
                 << "process " << p << " failed (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
    }
  }
  return ergebnis;
}

}  // namespace kalmora::testdaten
