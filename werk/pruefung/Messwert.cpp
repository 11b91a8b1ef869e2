#include "werk/pruefung/Messwert.h"

#include <cctype>
#include <vector>

#include "common/Fields.h"
#include "common/Markup.h"
#include "common/Strings.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/ProctorErgebnis.h"

namespace kalmora {

namespace {

bool IstZahl(std::string_view text) {
  if (text.empty() || text.find_first_of("0123456789") == std::string_view::npos) return false;
  return text.find_first_not_of("0123456789.,+-eE") == std::string_view::npos;
}

std::string Einheit(const PRUEFVERFAHREN& eintrag) {
  std::string einheit;
  for (const MarkupRun& run : ParseMarkup(eintrag.einheit))
    einheit += run.font == MarkupFont::Symbol ? SymbolTextToUnicode(run.text) : run.text;
  return Trim(einheit);
}

}  // namespace

std::string MitEinheit(std::string_view wert, std::string_view einheit) {
  const std::string w = Trim(wert);
  if (w.empty() || einheit.empty() || !IstZahl(w)) return w;
  return w + " " + std::string(einheit);
}

std::string MesswertText(int pruefNr, std::string_view ergebnis) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(pruefNr);
  const std::string einheit = Einheit(SuchePruefverfahren(pruefNr));
  switch (d.dialog) {
    case PruefDialogArt::Proctor: {
      // Optimum water content and dry density in total; the requirement judges the density.
      const ProctorErgebnisWerte w = LeseProctorErgebnis(ergebnis);
      const std::string wasser = Trim(ErgebnisFeld(ergebnis, 2, 0).empty() ? w.wGes : ErgebnisFeld(ergebnis, 2, 0));
      const std::string dichte = Trim(ErgebnisFeld(ergebnis, 2, 1).empty() ? w.rhoGes : ErgebnisFeld(ergebnis, 2, 1));
      std::string text;
      if (!wasser.empty()) text = "w = " + MitEinheit(wasser, "%");
      if (!dichte.empty()) text += (text.empty() ? "" : ", ") + ("ρd = " + MitEinheit(dichte, "Mg/m³"));
      return text;
    }
    case PruefDialogArt::JaNein: {
      // The answer to the question as the dialog asked it: for "Zerfall festgestellt?" the passing
      // answer is "nein".
      const std::string antwort = ErgebnisGruppe(ergebnis, 2);
      if (antwort != "1" && antwort != "0") return "";
      std::string text(GetField(antwort == "1" ? d.antwortGut : d.antwortSchlecht, ' ', 0));
      for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return text;
    }
    default:
      break;
  }
  // Several values (frost rows, density and absorption) are separated by "|" or ";".
  std::vector<std::string> werte;
  const std::string gruppe = ErgebnisGruppe(ergebnis, 2);
  std::string feld;
  for (const char c : gruppe + "|") {
    if (c == '|' || c == ';') {
      const std::string w = Trim(feld);
      if (!w.empty()) werte.push_back(MitEinheit(w, einheit));
      feld.clear();
    } else {
      feld += c;
    }
  }
  std::string text;
  for (const std::string& w : werte) text += (text.empty() ? "" : ", ") + w;
  return text;
}

}  // namespace kalmora
