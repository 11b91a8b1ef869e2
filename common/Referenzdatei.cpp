#include "common/Referenzdatei.h"

#include <system_error>
#include <vector>

#include "common/NameCheck.h"
#include "common/Strings.h"
#include "common/TextFile.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

std::string Datei(const fs::path& pfad) { return "Die Datei \"" + ShownPath(pfad) + "\""; }

std::string Abgeschnitten(const fs::path& pfad) {
  return Datei(pfad) + " ist unvollständig: sie bricht mitten in einem Eintrag ab.";
}

}  // namespace

Referenzdatei LeseReferenzdatei(const fs::path& pfad) {
  Referenzdatei datei;
  datei.pfad = pfad;
  std::error_code ec;
  if (fs::is_directory(pfad, ec)) {
    datei.problem = "Unter \"" + ShownPath(pfad) + "\" liegt ein Ordner statt einer Datei.";
    return datei;
  }
  const TextReadStatus status = ReadTextFileStatus(pfad, datei.text);
  if (status == TextReadStatus::Missing && !fs::is_directory(pfad.parent_path(), ec)) {
    datei.problem = Datei(pfad) + " fehlt: es gibt den Ordner \"" + ShownPath(pfad.parent_path()) + "\" nicht.";
  } else if (status != TextReadStatus::Ok) {
    datei.problem = ReadProblemText(pfad, status);
  } else if (datei.text.empty()) {
    datei.problem = Datei(pfad) + " ist leer.";
  }
  return datei;
}

void PruefeZeilenende(Referenzdatei& datei) {
  if (datei.Brauchbar() && !datei.text.empty() && datei.text.back() != '\n') datei.problem = Abgeschnitten(datei.pfad);
}

void PruefeBloecke(Referenzdatei& datei, std::string_view start, std::string_view stopp, std::string_view kommentar) {
  if (!datei.Brauchbar()) return;
  bool offen = false;
  bool letzteIstStopp = false;
  for (const std::string_view zeile : SplitLineViews(datei.text)) {
    letzteIstStopp = false;
    if (StartsWith(zeile, kommentar)) continue;
    if (StartsWith(zeile, start)) {
      offen = true;
    } else if (StartsWith(zeile, stopp)) {
      offen = false;
      letzteIstStopp = true;
    }
  }
  const bool mittenInDerZeile = !datei.text.empty() && datei.text.back() != '\n';
  if (offen || (mittenInDerZeile && !letzteIstStopp)) datei.problem = Abgeschnitten(datei.pfad);
}

void PruefeEintraege(Referenzdatei& datei, std::size_t eintraege) {
  if (datei.Brauchbar() && eintraege == 0) datei.problem = Datei(datei.pfad) + " enthält keinen Eintrag.";
}

}  // namespace kalmora
