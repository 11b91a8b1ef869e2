#pragma once
#include <filesystem>
#include <optional>

#include "common/ui/KalmoraApp.h"
#include "common/ui/SingleInstance.h"

namespace kalmora {

// Application object of the plant list: one instance per desktop, the folder tree of the data
// store, then the plant list dialog until it closes.
class CWerkeApp : public CKalmoraApp {
  Q_OBJECT
 public:
  CWerkeApp(int& argc, char** argv);
  ~CWerkeApp() override;

  static CWerkeApp* Instance();

  // The whole run: start-up, then the plant list dialog modally. Always false: the program ends
  // when it returns. Folders are settled from `installFolder` (tests) or the program's folder.
  bool InitInstance(const std::optional<std::filesystem::path>& installFolder = std::nullopt);
  // The start-up steps before the dialog: instance guard, folders, data folder check, folder
  // tree. False when the start is refused (the user has been told).
  bool BereiteVor(const std::optional<std::filesystem::path>& installFolder = std::nullopt);
  // 1 after a refused start-up, 0 after the plant list closed.
  int ExitCode() const { return m_startAbgelehnt ? 1 : 0; }

 private:
  // Held for the whole run.
  CSingleInstance m_instanz;
  bool m_startAbgelehnt = false;
};

}  // namespace kalmora
