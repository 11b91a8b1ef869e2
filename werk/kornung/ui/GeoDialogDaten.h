#pragma once
#include <QString>
#include <functional>
#include <map>
#include <string>

#include "common/KeyValueFile.h"
#include "werk/basis/Vorschrift.h"

class QWidget;

namespace kalmora {

class CMaterialDaten;

// What the hub gives a geometric result dialog and takes back after OK: the record texts by key,
// the "_BOOL" flags, and (out) the per-regulation result list and the status.
struct GeoDialogDaten {
  std::string hubTitel;  // "[" lab number "] " material
  KeyValueMap texte;
  std::map<std::string, bool> flags;
  const CMaterialDaten* material = nullptr;
  const VorschriftenListe* vorschriften = nullptr;
  // The stored value an older build took from the sheet, which gives none from its raw data: not
  // shown, not judged, named (shell content and flakiness).
  std::string veralteterWert;
  std::string ergebnisListe;
  std::string status;

  std::string Text(const std::string& schluessel) const { return ValueOr(texte, schluessel); }
  bool Flag(const std::string& schluessel) const {
    const auto it = flags.find(schluessel);
    return it != flags.end() && it->second;
  }
};

// A calculation sheet the hub lends a dialog (the shell content's): runs it modally on the raw
// data; true after OK, then `rohdaten` and `ergebnis` hold what it hands back, and `keinErgebnis`
// says that it holds a value nothing can be computed from (a typo, a weigh-in of 0).
using GeoBerechnungsBlatt =
    std::function<bool(QWidget* parent, std::string& rohdaten, std::string& ergebnis, bool& keinErgebnis)>;

}  // namespace kalmora
