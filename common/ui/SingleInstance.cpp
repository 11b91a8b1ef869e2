#include "common/ui/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>

#include <cstdlib>

#include "common/Lock.h"

namespace kalmora {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string BuildInstanceMutexName(std::string_view token) {
  std::string desktop = Environment("WAYLAND_DISPLAY");
  if (desktop.empty()) desktop = Environment("DISPLAY");
  if (desktop.empty()) desktop = "Win9x";
  std::string name = std::string(token) + "-" + kalmora::CurrentLockIdentity().user + "-" + desktop;
  // The name becomes a file name in the runtime folder (a Wayland display may be a whole path).
  for (char& c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == ':';
    if (!plain) c = '_';
  }
  if (name.size() > 259) name.resize(259);
  return name;
}

CSingleInstance::CSingleInstance(std::string_view token, QObject* parent)
    : QObject(parent), m_name(BuildInstanceMutexName(token)) {}

CSingleInstance::~CSingleInstance() = default;

bool CSingleInstance::Holds() const { return m_lock && m_lock->isLocked(); }

QString CSingleInstance::GuardPath() const {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::tempPath();
  return folder + QLatin1Char('/') + QString::fromStdString(m_name);
}

bool CSingleInstance::IsAnotherInstanceRunning() {
  if (Holds()) return false;
  const QString path = GuardPath();
  auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
  // Held for the whole run: only a dead holder (or a reboot) makes the file stale, never its age.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    m_lock = std::move(lock);
    // A socket file left by a dead first instance is ours to replace, now that we hold the lock.
    QLocalServer::removeServer(path);
    auto* server = new QLocalServer(this);
    if (server->listen(path)) {
      m_server = server;
      connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* knock = m_server->nextPendingConnection()) {
          knock->disconnectFromServer();
          knock->deleteLater();
        }
        emit anotherStartAttempted();
      });
    } else {
      delete server;  // the guard holds without it; only the knock of a second start is lost
    }
    return false;
  }
  if (lock->error() != QLockFile::LockFailedError) return false;  // no guard possible: let it run
  QLocalSocket knock;
  knock.connectToServer(path);
  if (knock.waitForConnected(1000)) knock.disconnectFromServer();
  return true;
}

bool RefuseSecondInstance(CSingleInstance& guard, const InstanceRefusal& refusal) {
  if (!guard.IsAnotherInstanceRunning()) return false;
  QMessageBox::warning(nullptr, QString::fromUtf8(refusal.caption), QString::fromUtf8(refusal.text));
  return true;
}

}  // namespace kalmora
