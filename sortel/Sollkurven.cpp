/*
 * Reads the target-curve file into blocks, picks those whose bracketed designation matches d/D,
 * and keeps check-box rows and the stored cell value in line with a pairing rule on kind and
 * designation. Blocks are used as whole texts: the designation is their first bracket group and
 * the kind their fifth, both read with GetBracketGroup. LadeSollkurven runs the reader, then the
 * Referenzdatei checks, and filters only when the file is still usable. SollkurvenAusschliessen
 * applies the rule to the checked rows, and BaueSollkurvenWert to the blocks written into the
 * value.
 */
#include "sortel/Sollkurven.h"

#include <optional>

#include "common/Fields.h"
#include "common/Referenzdatei.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "common/TextFile.h"

namespace kalmora {

std::vector<std::string> LeseSollkurvenBloecke(std::string_view text) {
  std::vector<std::string> bloecke;
  std::optional<std::string> offen;
  for (const std::string& zeile : SplitLines(text)) {
    // Comment lines are dropped before the START/STOPP test, also inside an open block.
    if (StartsWith(zeile, "#")) continue;
    if (StartsWith(zeile, "START")) {
      // A new START replaces any open block, dropping its lines.
      offen.emplace();
    } else if (StartsWith(zeile, "STOPP")) {
      // A STOPP without an open block adds nothing; lines outside blocks are ignored.
      if (offen) bloecke.push_back(std::move(*offen));
      offen.reset();
    } else if (offen) {
      *offen += TrimRight(zeile);
    }
  }
  return bloecke;
}

std::string SollkurveBezeichnung(std::string_view block) {
  // A block not starting with "[" has no designation, so "x[0/32]" gives "".
  if (!StartsWith(block, "[")) return {};
  return GetBracketGroup(block, '[', ']', 0);
}

bool IstMdvKurve(std::string_view block) {
  const std::string art = GetBracketGroup(block, '[', ']', 4);
  return art == "MDV" || art == "SDV";
}

std::vector<std::string> FiltereSollkurven(const std::vector<std::string>& bloecke, std::string_view klD,
                                           std::string_view grD) {
  // The key is compared with the whole designation, so "0" and "3" do not match "0/32", and empty
  // d and D give "/".
  const std::string schluessel = std::string(klD) + "/" + std::string(grD);
  std::vector<std::string> passend;
  for (const std::string& block : bloecke) {
    if (SollkurveBezeichnung(block) == schluessel) passend.push_back(block);
  }
  return passend;
}

bool LadeSollkurven(const std::filesystem::path& systemDataFolder, std::string_view klD, std::string_view grD,
                    std::vector<std::string>& bloecke, std::string* problem) {
  Referenzdatei datei = LeseReferenzdatei(systemDataFolder / kSollkurvenDatei);
  std::vector<std::string> alle;
  // Blocks are read only from a usable file; their count then lets PruefeEintraege refuse a file
  // without curves.
  if (datei.Brauchbar()) alle = LeseSollkurvenBloecke(datei.text);
  PruefeBloecke(datei, "START", "STOPP", "#");
  PruefeEintraege(datei, alle.size());
  // The problem text is written on success too, so a caller then sees "".
  if (problem) *problem = datei.problem;
  // PruefeBloecke or PruefeEintraege can make the file unusable, as for a file that ends inside a
  // block, so usability is asked again here.
  if (!datei.Brauchbar()) return false;
  bloecke = FiltereSollkurven(alle, klD, grD);
  return true;
}

bool SollkurveGewaehlt(std::string_view wert, std::string_view block) {
  // An empty block would be found in any value, so it never counts as chosen.
  return !block.empty() && wert.find(block) != std::string_view::npos;
}

void SollkurvenAusschliessen(const std::vector<std::string>& bloecke, std::vector<bool>& gewaehlt,
                             std::size_t geaendert) {
  // Nothing happens for an index past either vector or for a row that is not checked.
  if (geaendert >= bloecke.size() || geaendert >= gewaehlt.size() || !gewaehlt[geaendert]) return;
  const bool mdv = IstMdvKurve(bloecke[geaendert]);
  const std::string bezeichnung = SollkurveBezeichnung(bloecke[geaendert]);
  for (std::size_t i = 0; i < bloecke.size() && i < gewaehlt.size(); ++i) {
    if (i == geaendert || !gewaehlt[i]) continue;
    // With A and B general 0/32, M MDV 0/32 and C general 0/45, checking M keeps A and B but
    // unchecks C.
    if (IstMdvKurve(bloecke[i]) == mdv || SollkurveBezeichnung(bloecke[i]) != bezeichnung) gewaehlt[i] = false;
  }
}

std::string BaueSollkurvenWert(const std::vector<std::string>& bloecke, const std::vector<bool>& gewaehlt) {
  std::string wert;
  const std::string* letzter = nullptr;
  for (std::size_t i = 0; i < bloecke.size() && i < gewaehlt.size(); ++i) {
    if (!gewaehlt[i]) continue;
    const std::string& block = bloecke[i];
    // A later checked block is taken only when its kind differs from the last taken block and its
    // designation equals it; since this compares with the last taken block only, general, MDV and
    // general of one designation are all taken.
    if (letzter != nullptr &&
        (IstMdvKurve(block) == IstMdvKurve(*letzter) || SollkurveBezeichnung(block) != SollkurveBezeichnung(*letzter)))
      continue;
    // The separator goes only between blocks, never in front of the first.
    if (letzter != nullptr) wert += kSepBF;
    wert += block;
    letzter = &block;
  }
  return wert;
}

}  // namespace kalmora
