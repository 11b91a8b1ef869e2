#pragma once
// Test support (included by *_uitest.cpp only): one program's start on a form of "datenpfad.txt".
#include <QMessageBox>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/ui/KalmoraApp.h"
#include "common/ui/Meldung.h"
#include "testing/Datenpfadvarianten.h"

namespace kalmora::testdaten {

// Lays the variant's file into `install`, runs `start` (true: the program started) with the
// messages answered and, for an unreadable file, the failing reader in place, then `ende(started)`
// (the program's exit steps), and checks what came of it (PruefeDatenpfadStart).
inline void PruefeDatenpfadLauf(const Datenpfadvariante& v, CKalmoraApp& app, const std::filesystem::path& install,
                                const std::filesystem::path& daten, const std::function<bool()>& start,
                                const std::function<void(bool)>& ende) {
  const std::string vorher = LegeDatenpfadAn(v, install, daten);
  std::vector<std::string> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text.toStdString());
    return QMessageBox::Ok;
  });
  if (v.unlesbar) app.SetDataPathReader(UnlesbarerLeser);
  const bool gestartet = start();
  app.SetDataPathReader({});
  const std::filesystem::path datenOrdner = app.DataFolder();
  ende(gestartet);
  PruefeDatenpfadStart(v, install, daten, vorher, gestartet, datenOrdner, meldungen);
}

}  // namespace kalmora::testdaten
