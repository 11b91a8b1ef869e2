#include "common/ui/SingleInstance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/Lock.h"
#include "testing/TestTempDir.h"

namespace kalmora {

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_old)
      setenv(m_name, m_old->c_str(), 1);
    else
      unsetenv(m_name);
  }

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

TEST(BuildInstanceMutexName, JoinsTokenUserAndDesktop) {
  const std::string user = kalmora::CurrentLockIdentity().user;
  struct Case {
    const char* wayland;
    const char* display;
    std::string expected;
  };
  const Case cases[] = {
      {nullptr, ":0", "t3m8x1c7v4q-" + user + "-:0"},
      {"wayland-1", ":0", "t3m8x1c7v4q-" + user + "-wayland-1"},
      {"/run/user/1000/wayland-0", nullptr, "t3m8x1c7v4q-" + user + "-_run_user_1000_wayland-0"},
      {nullptr, nullptr, "t3m8x1c7v4q-" + user + "-Win9x"},
      {"", "", "t3m8x1c7v4q-" + user + "-Win9x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
    ScopedEnv display("DISPLAY", c.display);
    EXPECT_EQ(BuildInstanceMutexName(kInstanceTokenSortel), c.expected);
  }
  ScopedEnv wayland("WAYLAND_DISPLAY", std::string(400, 'w').c_str());
  EXPECT_EQ(BuildInstanceMutexName(kInstanceTokenWerk).size(), 259u);
}

TEST(BuildInstanceMutexName, ProgramsHaveTheirOwnTokens) {
  EXPECT_EQ(kInstanceTokenWerk.size(), 13u);
  EXPECT_EQ(kInstanceTokenSortel.size(), 11u);
  EXPECT_EQ(kInstanceTokenWerke.size(), 11u);
  EXPECT_NE(BuildInstanceMutexName(kInstanceTokenWerk), BuildInstanceMutexName(kInstanceTokenWerke));
}

class SingleInstanceTest : public ::testing::Test {
 protected:
  kalmora::TestTempDir runtime;
  ScopedEnv runtimeFolder{"XDG_RUNTIME_DIR", runtime.path().c_str()};
};

TEST_F(SingleInstanceTest, SecondStartIsRefusedUntilTheFirstEnds) {
  auto first = std::make_unique<CSingleInstance>(kInstanceTokenWerk);
  EXPECT_FALSE(first->IsAnotherInstanceRunning());
  EXPECT_TRUE(first->Holds());
  EXPECT_TRUE(first->GuardPath().startsWith(QString::fromStdString(runtime.path().string())));
  EXPECT_FALSE(first->IsAnotherInstanceRunning()) << "the holder asks again";

  QSignalSpy knocked(first.get(), &CSingleInstance::anotherStartAttempted);
  CSingleInstance second(kInstanceTokenWerk);
  EXPECT_TRUE(second.IsAnotherInstanceRunning());
  EXPECT_FALSE(second.Holds());
  EXPECT_TRUE(knocked.wait(3000)) << "the first instance sees the second start";

  CSingleInstance plantList(kInstanceTokenWerke);  // another program runs side by side
  EXPECT_FALSE(plantList.IsAnotherInstanceRunning());

  first.reset();
  CSingleInstance third(kInstanceTokenWerk);
  EXPECT_FALSE(third.IsAnotherInstanceRunning());
  EXPECT_TRUE(third.Holds());
}

TEST_F(SingleInstanceTest, GuardOfADeadProcessNeverBlocks) {
  // A child (this program again) takes the guard and dies without releasing it.
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("KALMORA_GUARD_CHILD"), QStringLiteral("1"));
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=SingleInstanceChild.TakeGuardAndDie")});
  ASSERT_TRUE(child.waitForFinished(-1));
  ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

  CSingleInstance guard(kInstanceTokenSortel);
  ASSERT_TRUE(QFile::exists(guard.GuardPath() + QStringLiteral(".lock"))) << "left behind by the dead child";
  EXPECT_FALSE(guard.IsAnotherInstanceRunning());
  EXPECT_TRUE(guard.Holds());
}

// Runs only as the child of the test above.
TEST(SingleInstanceChild, TakeGuardAndDie) {
  if (!std::getenv("KALMORA_GUARD_CHILD")) GTEST_SKIP() << "child of GuardOfADeadProcessNeverBlocks";
  CSingleInstance guard(kInstanceTokenSortel);
  const bool other = guard.IsAnotherInstanceRunning();
  std::fflush(nullptr);
  _exit(other || !guard.Holds() ? 2 : 0);
}

TEST_F(SingleInstanceTest, RefusalShowsTheProgramsWarning) {
  CSingleInstance first(kInstanceTokenSortel);
  EXPECT_FALSE(RefuseSecondInstance(first, kSortelRefusal));

  QString text, caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      caption = box->windowTitle();
      icon = box->icon();
      box->accept();
    }
  });
  CSingleInstance second(kInstanceTokenSortel);
  EXPECT_TRUE(RefuseSecondInstance(second, kSortelRefusal));
  EXPECT_EQ(text, QStringLiteral("Es kann nur eine Materialdef.-Verwaltung geöffnet sein!"));
  EXPECT_EQ(caption, QStringLiteral("Materialdef.-Verwaltung"));
  EXPECT_EQ(icon, QMessageBox::Warning);
}

}  // namespace

}  // namespace kalmora
