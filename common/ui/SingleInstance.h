#pragma once
#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

class QLocalServer;
class QLockFile;

namespace kalmora {

// Program tokens of the instance guard: one per program, different between the programs.
inline constexpr std::string_view kInstanceTokenWerk = "k7p3w9m2x5r8d";
inline constexpr std::string_view kInstanceTokenSortel = "t3m8x1c7v4q";
inline constexpr std::string_view kInstanceTokenWerke = "w6n2b9z4h1r";
inline constexpr std::string_view kInstanceTokenKontabu = "a5j8q2f6y3k";

// The guard's name: token, "-", the user, "-" and the desktop (the Wayland or X display; "Win9x"
// when there is none). Characters that cannot stand in a file name become "_"; at most 259
// characters.
std::string BuildInstanceMutexName(std::string_view token);

// Keeps a program to one instance per user and desktop. The first instance holds a lock file in
// the user's runtime folder for as long as the guard object lives; the operating system records
// the holder's process, so the file of a process that has died never blocks a start. Beside it
// the first instance listens on a local socket of the same name, so a second start can be seen.
class CSingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit CSingleInstance(std::string_view token, QObject* parent = nullptr);
  ~CSingleInstance() override;

  // True when another process of this program runs on this desktop. The first call takes the
  // guard for this process; once held, later calls say false without looking again. A guard
  // that cannot be set up at all (no runtime folder) counts as no other instance.
  bool IsAnotherInstanceRunning();

  bool Holds() const;
  // Where the guard lives: the runtime folder ($XDG_RUNTIME_DIR, else the temporary folder) and
  // the name.
  QString GuardPath() const;

 signals:
  // A second start of the program knocked (it then ends).
  void anotherStartAttempted();

 private:
  std::string m_name;
  std::unique_ptr<QLockFile> m_lock;
  QLocalServer* m_server = nullptr;
};

// What each guarded program says to a second start.
struct InstanceRefusal {
  const char* text;
  const char* caption;
};
inline constexpr InstanceRefusal kWerkRefusal{"Es kann nur ein Werk zeitgleich geöffnet sein!", "Werkeverwaltung"};
inline constexpr InstanceRefusal kSortelRefusal{"Es kann nur eine Materialdef.-Verwaltung geöffnet sein!",
                                                "Materialdef.-Verwaltung"};
inline constexpr InstanceRefusal kWerkeRefusal{"Die Werkeverwaltung läuft bereits!", "Werkeverwaltung"};

// The start-up step of a guarded program: when another instance runs, shows the program's warning
// (no owner window) and returns true, and the program ends its start-up. `guard` must live for the
// whole run:
//   CSingleInstance guard(kInstanceTokenWerk);
//   if (RefuseSecondInstance(guard, kWerkRefusal)) return 0;
bool RefuseSecondInstance(CSingleInstance& guard, const InstanceRefusal& refusal);

}  // namespace kalmora
