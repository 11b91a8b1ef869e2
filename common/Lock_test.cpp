/*
 * Tests CLock, a file lock kept in a "#lock" folder. Lock either writes an owner line naming this
 * computer and user, or refuses and fills a holder map from the file already there. Unlock deletes
 * the file only while it still names the caller. Each fixture test gets a fresh temporary folder
 * and sets the lock path before calling Lock. The cases cover the file format and its encoding,
 * takeover of one's own or a stale empty file, folder problems reported apart from a real holder,
 * and a forked race in which exactly one of two processes may win.
 */
#include "common/Lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

#include "testing/TestTempDir.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;
using kalmora::CLock;
using kalmora::KeyValueMap;
using kalmora::LockIdentity;

namespace {

class LockTest : public ::testing::Test {
 protected:
  // Only the folder is created here; the lock file at path does not exist until a test writes it
  // with Put or takes the lock.
  void SetUp() override {
    fs::create_directory(folder / "#lock");
    path = folder / "#lock" / "#240101120000.werk.lck";
  }

  // EXPECT rather than ASSERT: a failed read is recorded but the empty string is still returned,
  // so the caller's comparison runs and reports too.
  std::string Bytes() const {
    std::string bytes;
    EXPECT_TRUE(kalmora::ReadFileBytes(path, bytes));
    return bytes;
  }
  // An ASSERT inside a helper returns only from the helper, so a failed write does not stop the
  // calling test by itself.
  void Put(const std::string& bytes) const { ASSERT_TRUE(kalmora::WriteFileAtomic(path, bytes)); }

  kalmora::TestTempDir temp;
  // Members are built in declaration order, so temp exists before folder copies its path.
  const fs::path folder = temp.path();
  fs::path path;
  // The identity holds UTF-8; the lock file stores the single-byte form, and a refused Lock hands
  // the holder's names back as UTF-8.
  const LockIdentity ours{"PC-LABOR", "j\xC3\xB6rg"};  // "jörg"
};

// On success the holder map stays empty. The line has three "key===value~~~" entries, where
// computer_user is the computer and user joined by "_".
TEST_F(LockTest, NewLockIsWrittenInTheFileFormat) {
  CLock lock(ours);
  lock.SetPath(path);
  KeyValueMap holder;
  ASSERT_TRUE(lock.Lock(holder));
  EXPECT_TRUE(lock.IsHeld());
  EXPECT_TRUE(holder.empty());
  // Windows-1252 and CR LF, like every other file of the data folder.
  EXPECT_EQ(Bytes(), "computer_user===PC-LABOR_j\xF6rg~~~computername===PC-LABOR~~~username===j\xF6rg~~~\r\n");
}

TEST_F(LockTest, DecisionOnAnExistingFile) {
  struct Case {
    const char* what;
    std::string fileBytes;
    bool taken;
    std::string holderComputer;
    std::string holderUser;
  };
  // taken=true means Lock rewrites the file with our own line. The second case has no username
  // entry and is still taken, so the shown cases turn on the computer_user entry. An empty file
  // that has just been written names nobody and is refused with an empty holder.
  const Case cases[] = {
      {"same computer and user take over",
       "computer_user===PC-LABOR_j\xF6rg~~~computername===PC-LABOR~~~username===j\xF6rg~~~\r\n", true, "", ""},
      {"extra entries do not matter", "x===1~~~computer_user===PC-LABOR_j\xF6rg~~~computername===PC-LABOR~~~\n", true,
       "", ""},
      {"other computer", "computer_user===PC-WAAGE_j\xF6rg~~~computername===PC-WAAGE~~~username===j\xF6rg~~~\r\n",
       false, "PC-WAAGE", "j\xC3\xB6rg"},
      {"same computer, other user", "computer_user===PC-LABOR_anna~~~computername===PC-LABOR~~~username===anna~~~\r\n",
       false, "PC-LABOR", "anna"},
      {"user names compare case-sensitively",
       "computer_user===PC-LABOR_J\xD6RG~~~computername===PC-LABOR~~~username===J\xD6RG~~~\r\n", false, "PC-LABOR",
       "J\xC3\x96RG"},
      {"empty file names nobody", "", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case overwrites the same file, so each starts from its own bytes and not from the
    // previous case's result.
    Put(c.fileBytes);
    CLock lock(ours);
    lock.SetPath(path);
    KeyValueMap holder;
    EXPECT_EQ(lock.Lock(holder), c.taken);
    EXPECT_EQ(lock.IsHeld(), c.taken);
    if (c.taken) {
      EXPECT_EQ(Bytes(), "computer_user===PC-LABOR_j\xF6rg~~~computername===PC-LABOR~~~username===j\xF6rg~~~\r\n");
    } else {
      EXPECT_EQ(Bytes(), c.fileBytes) << "a refused lock never touches the holder's file";
      // The holder values are compared as UTF-8 although the file holds the single-byte form.
      EXPECT_EQ(kalmora::ValueOr(holder, "computername"), c.holderComputer);
      EXPECT_EQ(kalmora::ValueOr(holder, "username"), c.holderUser);
    }
  }
}

TEST_F(LockTest, RefusalMessageNamesTheHolder) {
  Put("computer_user===PC-WAAGE_anna~~~computername===PC-WAAGE~~~username===anna~~~\r\n");
  CLock lock(ours);
  lock.SetPath(path);
  KeyValueMap holder;
  ASSERT_FALSE(lock.Lock(holder));
  // The message is the refusal text followed by a blank line and the holder's computer and user
  // names.
  EXPECT_EQ(kalmora::LockRefusedMessage(kalmora::kLockRefusedWerk, holder),
            "Das Werk wird z.Z. auf einem anderen Rechner bearbeitet!\n\n"
            "Computername:   PC-WAAGE\nBenutzername:   anna\n");
}

TEST_F(LockTest, UnreadableFileOrMissingFolderRefusesWithEmptyHolder) {
  fs::create_directory(path);  // a folder in the file's place cannot be read as a file
  CLock lock(ours);
  lock.SetPath(path);
  // The holder is filled beforehand to show that a failed Lock clears it instead of leaving old
  // names behind.
  KeyValueMap holder{{"computername", "stale"}};
  EXPECT_FALSE(lock.Lock(holder));
  EXPECT_TRUE(holder.empty());

  // The same CLock is reused with a path whose parent folder does not exist.
  lock.SetPath(folder / "#fehlt" / "x.lck");
  EXPECT_FALSE(lock.Lock(holder));
  EXPECT_FALSE(lock.IsHeld());
  EXPECT_TRUE(holder.empty());
}

TEST_F(LockTest, EmptyFileOlderThanAMinuteIsTakenOverAFreshOneIsNot) {
  // An empty file is what a run killed between making and filling its lock left behind.
  const auto age = [&](long long seconds) {
    // Sets both the access and the modification time to now minus seconds. The ASSERT returns only
    // from the lambda.
    const timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  struct Case {
    const char* what;
    long long ageSeconds;
    bool taken;
  } cases[] = {{"fresh", 0, false}, {"half a minute", 30, false}, {"two minutes", 120, true}, {"a day", 86400, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put("");
    age(c.ageSeconds);
    CLock lock(LockIdentity{"PC-WAAGE", "anna"});  // not the one who left it: nobody is named
    lock.SetPath(path);
    KeyValueMap holder;
    EXPECT_EQ(lock.Lock(holder), c.taken);
    // A refused fresh empty file is reported as Held even though the holder map stays empty.
    EXPECT_EQ(lock.Problem(), c.taken ? kalmora::LockProblem::None : kalmora::LockProblem::Held);
    if (c.taken) {
      EXPECT_EQ(Bytes(), "computer_user===PC-WAAGE_anna~~~computername===PC-WAAGE~~~username===anna~~~\r\n");
      // Releasing the lock lets the directory count below expect zero files for a taken case.
      lock.Unlock();
    } else {
      EXPECT_EQ(Bytes(), "");
    }
    // After a takeover and Unlock the lock folder is empty. After a refusal exactly one entry
    // remains, the untouched empty file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "#lock"), fs::directory_iterator()), c.taken ? 0 : 1)
        << "nothing moved aside stays behind";
  }
}

TEST_F(LockTest, FolderProblemsAreToldApartFromAHolder) {
  struct Case {
    const char* what;
    fs::path lockFile;
    kalmora::LockProblem problem;
    std::string message;
  };
  // path becomes a directory so that reading it as a file fails.
  fs::create_directory(path);  // a folder in the file's place cannot be read as a file
  const fs::path missing = folder / "#fehlt" / "x.lck";
  std::vector<Case> cases = {
      {"missing folder", missing, kalmora::LockProblem::FolderMissing,
       "Die Sperrdatei \"x.lck\" kann nicht angelegt werden: Den Ordner \"" + missing.parent_path().string() +
           "\" gibt es nicht.\n"},
      {"unreadable file", path, kalmora::LockProblem::Unreadable,
       "Die Sperrdatei \"#240101120000.werk.lck\" im Ordner \"" + path.parent_path().string() +
           "\" kann nicht gelesen werden.\n"},
  };
  // Root may write everywhere on a normal file system; the kernel's own folder refuses even root.
  const int probe = ::open("/sys/fs/x.lck", O_WRONLY | O_CREAT | O_EXCL, 0644);
  // When the probe can be created, this process may write there, so the not-writable case cannot
  // be tested and is left out. The probe file is removed again.
  if (probe >= 0) {
    ::close(probe);
    ::unlink("/sys/fs/x.lck");
  } else if (errno == EACCES || errno == EPERM || errno == EROFS) {
    // The case is added only when creation failed with a permission or read-only error, not with
    // some other errno.
    cases.push_back({"folder not writable", "/sys/fs/x.lck", kalmora::LockProblem::FolderNotWritable,
                     "Die Sperrdatei \"x.lck\" kann nicht angelegt werden: In den Ordner \"/sys/fs\" darf nicht "
                     "geschrieben werden.\n"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CLock lock(ours);
    lock.SetPath(c.lockFile);
    KeyValueMap holder{{"computername", "stale"}};
    EXPECT_FALSE(lock.Lock(holder));
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_TRUE(holder.empty());
    EXPECT_EQ(lock.Problem(), c.problem);
    // For folder and read problems RefusalMessage describes the file and folder instead of naming
    // a holder.
    EXPECT_EQ(lock.RefusalMessage(kalmora::kLockRefusedWerk, holder), c.message);
  }
  // For Other the message names the file and its folder, followed by the given detail line.
  EXPECT_EQ(kalmora::LockProblemMessage(kalmora::LockProblem::Other, "/d/#lock/a.lck", "Der Datenträger ist voll."),
            "Die Sperrdatei \"a.lck\" im Ordner \"/d/#lock\" kann nicht angelegt werden.\nDer Datenträger ist voll.\n");

  // A holder still gets the old message with the names.
  fs::remove(path);
  // fs::remove first takes away the directory made above; it is empty, so the removal succeeds and
  // Put can write a real file in its place.
  Put("computer_user===PC-WAAGE_anna~~~computername===PC-WAAGE~~~username===anna~~~\r\n");
  CLock lock(ours);
  lock.SetPath(path);
  KeyValueMap holder;
  ASSERT_FALSE(lock.Lock(holder));
  EXPECT_EQ(lock.Problem(), kalmora::LockProblem::Held);
  EXPECT_EQ(
      lock.RefusalMessage(kalmora::kLockRefusedWerk, holder),
      "Das Werk wird z.Z. auf einem anderen Rechner bearbeitet!\n\nComputername:   PC-WAAGE\nBenutzername:   anna\n");
}

TEST_F(LockTest, TwoComputersOneLock) {
  CLock first(ours);
  CLock second(LockIdentity{"PC-WAAGE", "anna"});
  first.SetPath(path);
  second.SetPath(path);
  KeyValueMap holder;
  ASSERT_TRUE(first.Lock(holder));
  // The same holder map receives the first computer's names on the refusal.
  EXPECT_FALSE(second.Lock(holder));
  EXPECT_EQ(kalmora::ValueOr(holder, "computername"), "PC-LABOR");

  second.Unlock();  // never held: must not delete the first computer's file
  EXPECT_TRUE(fs::exists(path));
  first.Unlock();
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(first.IsHeld());
  // Once the first computer has released the lock, the second takes it with no further steps.
  EXPECT_TRUE(second.Lock(holder));
}

TEST_F(LockTest, UnlockLeavesAFileThatNoLongerNamesUs) {
  CLock lock(ours);
  lock.SetPath(path);
  KeyValueMap holder;
  ASSERT_TRUE(lock.Lock(holder));
  // Our file was deleted by hand and another computer took the lock.
  const std::string foreign = "computer_user===PC-WAAGE_anna~~~computername===PC-WAAGE~~~username===anna~~~\r\n";
  // Unlock must read the file again before deleting it, because the file now names another
  // computer.
  Put(foreign);
  lock.Unlock();
  EXPECT_EQ(Bytes(), foreign);

  // Taken again by ourselves after the other computer released it: Unlock deletes it.
  fs::remove(path);
  // The file was removed, so Lock creates it afresh under our names, and the next Unlock deletes
  // it.
  ASSERT_TRUE(lock.Lock(holder));
  lock.Unlock();
  EXPECT_FALSE(fs::exists(path));
}

TEST(LockOwnerLine, ReadsFieldsUpToTheFirstEmptyOne) {
  KeyValueMap map;
  // The text is split at "~~~" and each field at "===", keeping only the first two pieces:
  // "b===2===x" gives b=2 and "c" gives c="". The empty field between "~~~~~~" stops the reading,
  // so d is never stored.
  CLock::ReadOwner("a===1~~~b===2===x~~~c~~~~~~d===4", map);
  EXPECT_EQ(map, (KeyValueMap{{"a", "1"}, {"b", "2"}, {"c", ""}}));
  map.clear();
  CLock::ReadOwner("", map);
  EXPECT_TRUE(map.empty());
}

TEST(LockOwnerLine, WriteAndReadRoundTrip) {
  const KeyValueMap identity = kalmora::BuildLockIdentity({"PC-1", "max"});
  EXPECT_EQ(kalmora::ValueOr(identity, "computer_user"), "PC-1_max");
  const std::string line = CLock::WriteOwner(identity);
  // WriteOwner ends the line with "\n" alone. The last character is cut before ReadOwner, which
  // then stops at the empty field after the final "~~~".
  EXPECT_EQ(line, "computer_user===PC-1_max~~~computername===PC-1~~~username===max~~~\n");
  KeyValueMap read;
  CLock::ReadOwner(line.substr(0, line.size() - 1), read);
  EXPECT_EQ(read, identity);
}

TEST(LockIdentityOfProcess, NamesThisComputerAndUser) {
  const LockIdentity identity = kalmora::CurrentLockIdentity();
  char host[256] = {};
  // One byte is held back so the buffer stays terminated even if the name fills it.
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  EXPECT_EQ(identity.computer, host);
  EXPECT_FALSE(identity.user.empty());
}

// Two processes of two computers try the same lock at the same instant: exactly one gets it.
TEST_F(LockTest, RacingProcessesExactlyOneWins) {
  // One hundred rounds give a lost race many chances to show up as zero or two winners.
  for (int round = 0; round < 100; ++round) {
    fs::remove(path);
    int gate[2];
    // The pipe acts as a gate: each child blocks in read until every write end is closed, then
    // read returns 0 (end of file). Any other result exits with 3.
    ASSERT_EQ(pipe(gate), 0);
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
      children[i] = fork();
      ASSERT_GE(children[i], 0);
      if (children[i] == 0) {
        close(gate[1]);
        char go;
        if (read(gate[0], &go, 1) != 0) _exit(3);  // wait until the parent opens the gate
        CLock lock(LockIdentity{i == 0 ? "PC-A" : "PC-B", "user"});
        lock.SetPath(path);
        KeyValueMap holder;
        if (lock.Lock(holder)) _exit(0);
        // The loser always reads the winner's names, never an empty file.
        _exit(kalmora::ValueOr(holder, "computername") == (i == 0 ? "PC-B" : "PC-A") ? 1 : 4);
      }
    }
    close(gate[0]);
    // The children already closed their own write ends, so closing the parent's releases both
    // reads together.
    close(gate[1]);  // both children start at once
    int winners = 0;
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      ASSERT_NE(WEXITSTATUS(status), 3);
      ASSERT_NE(WEXITSTATUS(status), 4) << "the refusal named nobody";
      if (WEXITSTATUS(status) == 0) ++winners;
    }
    // Exactly one exit code 0 per round; two winners or none both fail here.
    ASSERT_EQ(winners, 1) << "round " << round;
  }
}

}  // namespace

}  // namespace kalmora
