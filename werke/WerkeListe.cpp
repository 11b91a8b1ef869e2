/*
 * Turns a plant record into row texts and derives one sort key per column from them. Keys are
 * compared under a sort parameter that is built from per-column directions the caller keeps. The
 * view data is indexed by view number 0 to 2.
 */
#include "werke/WerkeListe.h"

#include <cstdint>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "common/TextFile.h"

namespace kalmora {

namespace {

// Indexed by the view constants; each knopfText names the view that follows in NaechsteAnsicht's
// cycle.
constexpr WerkeAnsicht kAnsichten[3] = {
    {"werk", "Werke", "Archiv anzeigen"},
    {"werk.archiv", "Werke (archiviert)", "Gelöschte anz."},
    {"werk.DELETED", "Werke (gelöscht)", "Normale Anzeige"},
};

std::string Wert(const CWerkDaten& werk, const std::string& key) {
  const auto it = werk.Werte().find(key);
  return it == werk.Werte().end() ? std::string() : it->second;
}

}  // namespace

const std::array<WerkeSpalte, kWerkeSpalten>& WerkeSpalten() {
  static const std::array<WerkeSpalte, kWerkeSpalten> spalten = {{
      {"", 20},
      {"Werk", 130},
      {"Auftraggeber", 180},
      {"Ag.-Ort", 140},
      {"Ag.-Nr.", 50},
      {"Petrogr. Typ", 130},
      {"Datei", 130},
  }};
  return spalten;
}

// Any number outside 0 to 2, such as -1 or 3, gets the normal view's data.
const WerkeAnsicht& AnsichtDaten(int modus) { return kAnsichten[modus >= 0 && modus < 3 ? modus : kAnsichtNormal]; }

int NaechsteAnsicht(int modus) { return (modus + 1) % 3; }

void SetzeZeilenTexte(const CWerkDaten& werk, WerkeZeilenTexte& texte) {
  texte[1] = Wert(werk, "NAME");
  std::string adresse = Wert(werk, "AUFTRAGGEBERADRESSE");
  if (!adresse.empty()) {
    // The escape is replaced before splitting, so a client name written over two lines shows on
    // one.
    kalmora::ReplaceAll(adresse, kalmora::kLineBreakEscape, " ");
    texte[2] = kalmora::GetField(adresse, '|', 1);
    // Field 1 is the client's name, fields 3 and 4 the postcode and place, field 0 the number. A
    // missing field gives an empty part, so a short line yields " " here.
    texte[3] = kalmora::GetField(adresse, '|', 3) + " " + kalmora::GetField(adresse, '|', 4);
    texte[4] = kalmora::GetField(adresse, '|', 0);
  }
  texte[5] = Wert(werk, "PETROGR_TYP");
  texte[6] = kalmora::BareFileName(werk.Pfad().string());
}

WerkeSortSchluessel BildeSortSchluessel(const WerkeZeilenTexte& texte) {
  WerkeSortSchluessel schluessel;
  for (int i = 0; i < kWerkeSpalten; ++i) {
    // Padding to six digits makes byte order follow numeric order: 7, 12 and 100 become 000007,
    // 000012 and 000100.
    schluessel[static_cast<size_t>(i)] = i == 4 ? kalmora::FormatIntZeroPadded(kalmora::ParseInt(texte[4]), 6)
                                                : kalmora::LowerCp1252(texte[static_cast<size_t>(i)]);
  }
  return schluessel;
}

int VergleicheSortSchluessel(const WerkeSortSchluessel& a, const WerkeSortSchluessel& b, int parameter) {
  const int spalte = parameter >= 100 ? parameter - 100 : parameter;
  if (spalte < 0 || spalte >= kWerkeSpalten) return 0;
  // The keys are lower-cased already. Byte order of UTF-8 is the order of the code points.
  const auto i = static_cast<size_t>(spalte);
  const int ergebnis = a[i].compare(b[i]);
  // Reduced to -1, 0 or 1, so negating it for descending order stays in range.
  const int vorzeichen = ergebnis < 0 ? -1 : (ergebnis > 0 ? 1 : 0);
  return parameter >= 100 ? vorzeichen : -vorzeichen;
}

int NaechsterSortParameter(WerkeSortRichtungen& richtungen, int spalte) {
  if (spalte < 0 || spalte >= kWerkeSpalten) return -1;
  int& richtung = richtungen[static_cast<size_t>(spalte)];
  // From zero, column 1 gives 101, then 1, then 101; an out-of-range column leaves the array
  // unchanged.
  richtung = richtung == 0 ? 100 : 0;
  return spalte + richtung;
}

}  // namespace kalmora
