#pragma once
#include <string>
#include <string_view>

namespace kalmora {

// Dump file names of the two programs with crash handling. Bare names: the dump lands in the
// current folder, which is the data folder once the folders are settled.
inline constexpr std::string_view kCrashDumpWerk = "CrashdumpWerk.dmp";
inline constexpr std::string_view kCrashDumpSortel = "CrashdumpSortel.dmp";

// Catches the faults that end a program: SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT and an uncaught
// exception. It writes the dump file (the fault and a backtrace), has a fresh copy of the program
// show the crash message (the crashed process can no longer be trusted to run a window) and ends
// the process with exit code 1 once the message is closed.
//
// SIGTERM and SIGINT are no faults: they end every running event loop, so the program goes on to
// its normal exit steps (locks released, remembered texts saved), see InstallTerminationHandlers.
// Those two need the application object, so the handlers are installed after it has been built.
//
// Start-up builds one as a local object and calls both installations, in this order, as its
// first step; the handlers stay installed for the whole run.
//
// The message process is this program's own file started with kCrashMessageArgument and the
// dump's path; every program linking the crash handler answers that call before main runs. Under
// QT_QPA_PLATFORM=offscreen or with KALMORA_UITEST=1 it closes the message at once (tests), and it
// always writes the message to standard error as well.
class CCrashHandler {
 public:
  explicit CCrashHandler(std::string_view dumpFileName);
  virtual ~CCrashHandler();

  CCrashHandler(const CCrashHandler&) = delete;
  CCrashHandler& operator=(const CCrashHandler&) = delete;

  // SIGABRT and SIGBUS write the dump; SIGINT and SIGTERM end the event loops.
  void InstallProcessHandlers();
  // Uncaught exceptions (the terminate handler), SIGFPE, SIGILL and SIGSEGV.
  void InstallThreadHandlers();

  // Writes the dump for `signalNumber` (0 for an uncaught exception, described by `reason`), shows
  // the crash message and ends the process with code 1. Usable from a signal handler.
  [[noreturn]] static void WriteMiniDump(int signalNumber, const char* reason);

  // The crash message for a dump file: English, as the support address expects it.
  static std::string CrashMessageText(std::string_view dumpPath);

  static constexpr const char* kCrashMessageArgument = "--kalmora-crash-message";
};

// SIGTERM and SIGINT end every running event loop (now and later), so the program leaves through
// its normal exit steps. Part of InstallProcessHandlers; the programs without crash handling call
// it on its own after building their application object. False (default actions kept) when there
// is no application object yet.
bool InstallTerminationHandlers();

}  // namespace kalmora
