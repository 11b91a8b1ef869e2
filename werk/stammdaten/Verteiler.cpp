#include "werk/stammdaten/Verteiler.h"

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/NameCheck.h"
#include "common/Strings.h"
#include "werk/stammdaten/Stammdaten.h"

namespace kalmora {

namespace {
// A typed "@" or "|" is kept through the escape; it can shift no entry.
std::string Gespeichert(const std::string& text) { return MaskiereText(EinzeiligerText(text)); }
}  // namespace

VerteilerTabelle LeseVerteiler(std::string_view wert) {
  VerteilerTabelle zeilen;
  for (int i = 0; i < kVerteilerZeilen; ++i) {
    const std::string eintrag = kalmora::GetField(wert, '|', i);
    zeilen[i].name = DemaskiereText(kalmora::GetField(eintrag, '@', 0));
    zeilen[i].anzahl = DemaskiereText(kalmora::GetField(eintrag, '@', 1));
  }
  return zeilen;
}

int ErsteUngueltigeAnzahl(const VerteilerTabelle& zeilen, const VerteilerTabelle& gespeichert) {
  for (int i = 0; i < kVerteilerZeilen; ++i) {
    if (kalmora::Trim(zeilen[i].name).empty()) continue;
    const std::string anzahl = kalmora::Trim(zeilen[i].anzahl);
    if (anzahl == kalmora::Trim(gespeichert[i].anzahl)) continue;
    for (char c : anzahl)
      if (c < '0' || c > '9') return i;
  }
  return -1;
}

std::string AnzahlHinweis(const VerteilerZeile& zeile) {
  // The values may come from the plant file, where a damaged line can hold anything.
  return "Die Anzahl \"" + kalmora::ShownName(kalmora::Trim(zeile.anzahl)) + "\" bei \"" +
         kalmora::ShownName(kalmora::Trim(zeile.name)) +
         "\" ist keine Zahl.\n\nBitte die Zahl der Exemplare in Ziffern eingeben, z.B. \"2\" (oder das Feld leer "
         "lassen).";
}

std::string BaueVerteiler(VerteilerTabelle& zeilen) {
  std::string wert;
  for (VerteilerZeile& zeile : zeilen) {
    zeile.name = kalmora::Trim(zeile.name);
    if (zeile.name.empty()) continue;
    zeile.anzahl = kalmora::Trim(zeile.anzahl);
    if (!wert.empty()) wert += '|';
    wert += Gespeichert(zeile.name) + "@" + Gespeichert(zeile.anzahl);
  }
  return wert;
}

}  // namespace kalmora
