#pragma once
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ComboTextStore.h"
#include "common/Lock.h"
#include "common/ui/KalmoraApp.h"
#include "sortel/SortelDaten.h"

namespace kalmora {

class CCrashHandler;
class CSingleInstance;

// Application object of the material program: crash handling, one instance per desktop, the
// folders, the reference data, the plant from the command line with the lock of its materials,
// the remembered texts, then the material list until it closes.
class CSortelApp : public CKalmoraApp {
  Q_OBJECT
 public:
  CSortelApp(int& argc, char** argv);
  ~CSortelApp() override;

  static CSortelApp* Instance();

  // The whole run from the program's own command line; the program ends when it returns.
  void InitInstance();
  // The start-up steps before the material list for `kommandozeile` ("id|name"). False when the
  // start is refused (the user has been told where a message belongs). `installFolder` and
  // `zwischenablageOrdner` are test seams.
  bool BereiteVor(const QString& kommandozeile,
                  const std::optional<std::filesystem::path>& installFolder = std::nullopt,
                  const std::optional<std::filesystem::path>& zwischenablageOrdner = std::nullopt);
  // Exit steps: remembered texts saved when changed, the lock released. Returns the exit code:
  // 1 after a refused start-up, 0 after the material list closed.
  int ExitInstance();

  SortelDaten& Daten() { return m_daten; }
  CComboTextStore& ComboTexte() { return m_comboTexte; }

 private:
  // The category texts (the developer file when it is there and the user takes it); false when
  // none can be used, `problem` then says why.
  bool LadeKategorieTexte(std::string& problem);
  // Tells that the start ends because a reference file cannot be used (`was`), and why.
  bool KannNichtStarten(const char* was, const std::string& problem) const;
  // Tells which reference files the program goes on without, and what the user then lacks.
  void MeldeReferenzmaengel();
  // The plant's material files that its material list does not name go back into the list; the
  // user is told which.
  void NimmUngelisteteMaterialienAuf();

  std::unique_ptr<CCrashHandler> m_crashHandler;
  std::unique_ptr<CSingleInstance> m_instanz;
  CLock m_lock;
  SortelDaten m_daten;
  CComboTextStore m_comboTexte;
  std::vector<Referenzmangel> m_referenzmaengel;
  bool m_gestartet = false;
};

}  // namespace kalmora
