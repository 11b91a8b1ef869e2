#include "werke/WerkeListe.h"

#include <cstdint>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/TextFile.h"

namespace {

constexpr WerkeAnsicht kAnsichten[3] = {
    {"werk", "Werke", "Archiv anzeigen"},
    {"werk.archiv", "Werke (archiviert)", "Gelöschte anz."},
    {"werk.DELETED", "Werke (gelöscht)", "Normale Anzeige"},
};

std::string Wert(const CWerkDaten& werk, const std::string& key) {
  const auto it = werk.Werte().find(key);
  return it == werk.Werte().end() ? std::string() : it->second;
}

// "%06d".
std::string SechsStellen(int wert) {
  const bool negativ = wert < 0;
  std::string ziffern = kalmora::FormatInt(negativ ? -static_cast<long long>(wert) : wert);
  const size_t breite = negativ ? 5 : 6;
  if (ziffern.size() < breite) ziffern.insert(0, breite - ziffern.size(), '0');
  return negativ ? "-" + ziffern : ziffern;
}

void HaengeUtf8An(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t Klein(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  switch (c) {
    case 0x0160: return 0x0161;  // Š
    case 0x0152: return 0x0153;  // Œ
    case 0x017D: return 0x017E;  // Ž
    case 0x0178: return 0x00FF;  // Ÿ
    default: return c;
  }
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

const WerkeAnsicht& AnsichtDaten(int modus) {
  return kAnsichten[modus >= 0 && modus < 3 ? modus : kAnsichtNormal];
}

int NaechsteAnsicht(int modus) { return (modus + 1) % 3; }

void SetzeZeilenTexte(const CWerkDaten& werk, WerkeZeilenTexte& texte) {
  texte[1] = Wert(werk, "NAME");
  std::string adresse = Wert(werk, "AUFTRAGGEBERADRESSE");
  if (!adresse.empty()) {
    kalmora::ReplaceAll(adresse, kalmora::kLineBreakEscape, " ");
    texte[2] = kalmora::GetField(adresse, '|', 1);
    texte[3] = kalmora::GetField(adresse, '|', 3) + " " + kalmora::GetField(adresse, '|', 4);
    texte[4] = kalmora::GetField(adresse, '|', 0);
  }
  texte[5] = Wert(werk, "PETROGR_TYP");
  texte[6] = kalmora::BareFileName(werk.Pfad().string());
}

WerkeSortSchluessel BildeSortSchluessel(const WerkeZeilenTexte& texte) {
  WerkeSortSchluessel schluessel;
  for (int i = 0; i < kWerkeSpalten; ++i) {
    schluessel[static_cast<size_t>(i)] =
        i == 4 ? SechsStellen(kalmora::ParseInt(texte[4])) : Kleinschreibung(texte[static_cast<size_t>(i)]);
  }
  return schluessel;
}

std::string Kleinschreibung(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    // The letters of the 1252 set beyond ASCII all have two-byte forms; anything else is copied.
    if (b0 >= 0xC0 && b0 < 0xE0 && i + 1 < text.size()) {
      const auto b1 = static_cast<unsigned char>(text[i + 1]);
      if ((b1 & 0xC0) == 0x80) {
        HaengeUtf8An(out, Klein(static_cast<char32_t>(((b0 & 0x1F) << 6) | (b1 & 0x3F))));
        i += 2;
        continue;
      }
    }
    if (b0 < 0x80) {
      HaengeUtf8An(out, Klein(b0));
    } else {
      out += static_cast<char>(b0);
    }
    ++i;
  }
  return out;
}

int VergleicheSortSchluessel(const WerkeSortSchluessel& a, const WerkeSortSchluessel& b, int parameter) {
  const int spalte = parameter >= 100 ? parameter - 100 : parameter;
  if (spalte < 0 || spalte >= kWerkeSpalten) return 0;
  // Byte order of UTF-8 is the order of the characters' code points, as the 1252 bytes were.
  const auto i = static_cast<size_t>(spalte);
  const int ergebnis = Kleinschreibung(a[i]).compare(Kleinschreibung(b[i]));
  const int vorzeichen = ergebnis < 0 ? -1 : (ergebnis > 0 ? 1 : 0);
  return parameter >= 100 ? vorzeichen : -vorzeichen;
}

int NaechsterSortParameter(WerkeSortRichtungen& richtungen, int spalte) {
  if (spalte < 0 || spalte >= kWerkeSpalten) return -1;
  int& richtung = richtungen[static_cast<size_t>(spalte)];
  richtung = richtung == 0 ? 100 : 0;
  return spalte + richtung;
}
