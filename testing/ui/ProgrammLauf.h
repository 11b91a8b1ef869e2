#pragma once
// Test support for running a built program as a process (included by *_uitest.cpp only): the
// program runs from a folder of its own, as installed, and is ended like a user's session ends.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>
#include <signal.h>
#include <sys/types.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace kalmora {

namespace uitest {

// The built program `name` placed in `installFolder`: the program finds "datenpfad.txt" and the
// reference data beside its own file, so it must not run from the build folder.
inline std::filesystem::path InstalliereProgramm(const std::string& name, const std::filesystem::path& installFolder) {
  const std::filesystem::path quelle = std::filesystem::path(KALMORA_BINARY_DIR) / name;
  const std::filesystem::path ziel = installFolder / name;
  std::error_code ec;
  std::filesystem::create_hard_link(quelle, ziel, ec);
  if (ec) std::filesystem::copy_file(quelle, ziel, std::filesystem::copy_options::overwrite_existing);
  return ziel;
}

// True once the process has its own handler for `signalNumber` (read from /proc), i.e. a signal
// sent now ends it through its normal exit steps instead of killing it.
// Waits as long as it takes: a loaded machine may start a program late, and the test runner's
// time limit ends a test that waits for nothing.
inline bool WarteAufSignalHandler(qint64 pid, int signalNumber) {
  const unsigned long long bit = 1ULL << (signalNumber - 1);
  while (::kill(static_cast<pid_t>(pid), 0) == 0) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
      // A program that ended before it set its handlers never will.
      if (zeile.rfind("State:", 0) == 0 && zeile.find('Z') != std::string::npos) return false;
      if (zeile.rfind("SigCgt:", 0) == 0 && (std::stoull(zeile.substr(7), nullptr, 16) & bit) != 0) return true;
    }
    QThread::msleep(20);
  }
  return false;
}

// A program started with `argumente` on its own runtime folder (so its single-instance guard is
// its own) and without a display.
class ProgrammLauf {
 public:
  ProgrammLauf(const std::filesystem::path& programm, const QStringList& argumente,
               const std::filesystem::path& laufzeitOrdner) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(laufzeitOrdner.string()));
    m_prozess.setProcessEnvironment(umgebung);
    m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_prozess.start(QString::fromStdString(programm.string()), argumente);
  }
  ~ProgrammLauf() {
    if (m_prozess.state() != QProcess::NotRunning) {
      m_prozess.kill();
      m_prozess.waitForFinished(-1);
    }
  }

  bool Laeuft() { return m_prozess.waitForStarted(-1) && m_prozess.state() == QProcess::Running; }
  bool HatBeendenHandler() { return Laeuft() && WarteAufSignalHandler(m_prozess.processId(), SIGTERM); }
  // Waits for the program to end by itself, however long that takes; its exit code, -1 when it
  // crashed (or did not end within `millisekunden`, where a caller gives a limit).
  int ExitCode(int millisekunden = -1) {
    // An end seen already by the event loop: waitForFinished would say false.
    const bool beendet = m_prozess.state() == QProcess::NotRunning && m_prozess.error() != QProcess::FailedToStart;
    if (!beendet && !m_prozess.waitForFinished(millisekunden)) return -1;
    return m_prozess.exitStatus() == QProcess::NormalExit ? m_prozess.exitCode() : -1;
  }
  // Ends the program with SIGTERM, as the session's end does, closing a message box it may show.
  int BeendeMitSigterm() {
    if (!HatBeendenHandler()) return -1;
    ::kill(static_cast<pid_t>(m_prozess.processId()), SIGTERM);
    return ExitCode();
  }
  bool LaeuftNoch(int millisekunden) { return !m_prozess.waitForFinished(millisekunden); }
  // Whether the end of the program was seen (by the event loop or a wait).
  bool Beendet() const { return m_prozess.state() == QProcess::NotRunning; }

 private:
  QProcess m_prozess;
};

}  // namespace uitest

}  // namespace kalmora
