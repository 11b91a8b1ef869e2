#include "common/ui/CrashHandler.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace kalmora {

namespace {

// Signal handlers reach only process-wide state, so the crash handler keeps its few values here.
char g_dumpFileName[256] = "Crashdump.dmp";
char g_exceptionText[512];
volatile sig_atomic_t g_crashing = 0;
int g_quitPipe[2] = {-1, -1};
// SIGSEGV from a stack overflow needs a stack of its own to run the handler on.
alignas(16) char g_alternateStack[64 * 1024];

constexpr const char* kSupportAddress = "support@tilvo-marquen.de";

// --- async-signal-safe helpers --------------------------------------------------------------

void WriteText(int fd, const char* text) {
  std::size_t rest = std::strlen(text);
  while (rest > 0) {
    const ssize_t written = write(fd, text, rest);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    text += written;
    rest -= static_cast<std::size_t>(written);
  }
}

void CopyText(char* buffer, std::size_t size, const char* text) {
  std::size_t used = std::strlen(buffer);
  while (*text && used + 1 < size) buffer[used++] = *text++;
  buffer[used] = '\0';
}

void WriteNumber(int fd, int value) {
  char digits[16];
  int count = 0;
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0 && count < 15);
  char text[18];
  int pos = 0;
  if (value < 0) text[pos++] = '-';
  while (count > 0) text[pos++] = digits[--count];
  text[pos] = '\0';
  WriteText(fd, text);
}

const char* SignalName(int signalNumber) {
  switch (signalNumber) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    case SIGABRT:
      return "SIGABRT";
    default:
      return "?";
  }
}

void HandleFault(int signalNumber) { CCrashHandler::WriteMiniDump(signalNumber, nullptr); }

void HandleQuitSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = write(g_quitPipe[1], &byte, 1);
  errno = saved;
}

[[noreturn]] void HandleTerminate() {
  g_exceptionText[0] = '\0';
  CopyText(g_exceptionText, sizeof g_exceptionText, "uncaught exception");
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      CopyText(g_exceptionText, sizeof g_exceptionText, ": ");
      CopyText(g_exceptionText, sizeof g_exceptionText, error.what());
    } catch (...) {
    }
  }
  CCrashHandler::WriteMiniDump(0, g_exceptionText);
}

void InstallSignal(int signalNumber, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signalNumber, &action, nullptr);
}

// A fault handler runs once; a fault inside it ends the process the default way.
void InstallFaultSignal(int signalNumber) { InstallSignal(signalNumber, HandleFault, SA_ONSTACK | SA_RESETHAND); }

// Ends every event loop that runs now or starts later, so a start-up box, the main loop and
// the exit steps all give way and the program leaves through its normal end.
void EndEventLoops() {
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

// SIGTERM/SIGINT only write a byte into a pipe; the event loop reads it and quits, because the
// exit steps (files, locks) cannot run inside a signal handler.
bool SetUpQuitPipe() {
  if (g_quitPipe[0] >= 0) return true;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  if (pipe2(g_quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  auto* notifier = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read, app);
  auto* retry = new QTimer(app);
  retry->setInterval(50);
  QObject::connect(retry, &QTimer::timeout, app, EndEventLoops);
  QObject::connect(notifier, &QSocketNotifier::activated, app, [retry] {
    char buffer[64];
    while (read(g_quitPipe[0], buffer, sizeof buffer) > 0) {
    }
    EndEventLoops();
    retry->start();
  });
  return true;
}

// --- the message process ----------------------------------------------------------------------

void ShowCrashMessage(const std::string& dumpPath) {
  const std::string text = CCrashHandler::CrashMessageText(dumpPath);
  WriteText(STDERR_FILENO, (text + "\n").c_str());
  static int argc = 1;
  static char name[] = "kalmora";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Unknown Exception"), QString::fromStdString(text),
                  QMessageBox::Ok);
  const char* uitest = std::getenv("KALMORA_UITEST");
  const bool nobodyToClick =
      QGuiApplication::platformName() == QLatin1String("offscreen") || (uitest && std::strcmp(uitest, "1") == 0);
  if (nobodyToClick) QTimer::singleShot(0, &box, &QMessageBox::accept);
  box.exec();
}

// Runs before main in every program that links the crash handler, so the crashed program's fresh
// copy shows the message and ends without starting the program itself.
[[gnu::constructor]] void AnswerCrashMessageCall() {
  const int fd = open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  std::string commandLine;
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(fd, buffer, sizeof buffer)) > 0) commandLine.append(buffer, static_cast<std::size_t>(count));
  close(fd);
  std::vector<std::string> arguments;
  std::size_t start = 0;
  for (std::size_t end; (end = commandLine.find('\0', start)) != std::string::npos; start = end + 1)
    arguments.push_back(commandLine.substr(start, end - start));
  if (arguments.size() < 3 || arguments[1] != CCrashHandler::kCrashMessageArgument) return;
  ShowCrashMessage(arguments[2]);
  _exit(0);
}

}  // namespace

CCrashHandler::CCrashHandler(std::string_view dumpFileName) {
  const std::size_t length = std::min(dumpFileName.size(), sizeof g_dumpFileName - 1);
  std::memcpy(g_dumpFileName, dumpFileName.data(), length);
  g_dumpFileName[length] = '\0';
  // The first backtrace loads its library; do it now, not inside a signal handler.
  void* frame = nullptr;
  backtrace(&frame, 1);
}

CCrashHandler::~CCrashHandler() = default;

void CCrashHandler::InstallProcessHandlers() {
  InstallFaultSignal(SIGABRT);
  InstallFaultSignal(SIGBUS);
  InstallTerminationHandlers();
}

bool InstallTerminationHandlers() {
  // Without an application object there is nothing to end gracefully: the default action stays.
  if (!SetUpQuitPipe()) return false;
  InstallSignal(SIGINT, HandleQuitSignal, SA_RESTART);
  InstallSignal(SIGTERM, HandleQuitSignal, SA_RESTART);
  return true;
}

void CCrashHandler::InstallThreadHandlers() {
  std::set_terminate(HandleTerminate);
  stack_t stack{};
  stack.ss_sp = g_alternateStack;
  stack.ss_size = sizeof g_alternateStack;
  sigaltstack(&stack, nullptr);
  InstallFaultSignal(SIGFPE);
  InstallFaultSignal(SIGILL);
  InstallFaultSignal(SIGSEGV);
}

std::string CCrashHandler::CrashMessageText(std::string_view dumpPath) {
  return std::string("Terminate programm please send exeption info to \"") + kSupportAddress +
         "\"\nFilename: " + std::string(dumpPath);
}

void CCrashHandler::WriteMiniDump(int signalNumber, const char* reason) {
  if (g_crashing) _exit(1);  // a second fault while the first is handled
  g_crashing = 1;

  const int fd = open(g_dumpFileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) _exit(1);  // no dump, no message
  WriteText(fd, "KALMORA " KALMORA_VERSION "\n");
  if (signalNumber != 0) {
    WriteText(fd, "Signal ");
    WriteNumber(fd, signalNumber);
    WriteText(fd, " (");
    WriteText(fd, SignalName(signalNumber));
    WriteText(fd, ")\n");
  } else {
    WriteText(fd, "Exception: ");
    WriteText(fd, reason ? reason : "unknown");
    WriteText(fd, "\n");
  }
  WriteText(fd, "Backtrace:\n");
  void* frames[128];
  backtrace_symbols_fd(frames, backtrace(frames, 128), fd);
  if (close(fd) != 0) _exit(1);

  char dumpPath[4096 + sizeof g_dumpFileName + 2] = {};
  if (getcwd(dumpPath, 4096) == nullptr)
    dumpPath[0] = '\0';
  else if (std::strcmp(dumpPath, "/") != 0)
    CopyText(dumpPath, sizeof dumpPath, "/");
  CopyText(dumpPath, sizeof dumpPath, g_dumpFileName);

  // _Fork runs no fork handlers, so it is safe here even when the fault hit inside malloc.
  const pid_t child = _Fork();
  if (child == 0) {
    char program[] = "/proc/self/exe";
    char* argv[] = {program, const_cast<char*>(kCrashMessageArgument), dumpPath, nullptr};
    execve(program, argv, environ);
    _exit(127);
  }
  if (child > 0) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  _exit(1);
}

}  // namespace kalmora
