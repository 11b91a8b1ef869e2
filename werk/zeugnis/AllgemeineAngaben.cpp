#include "werk/zeugnis/AllgemeineAngaben.h"

#include "common/Fields.h"
#include "common/Maskierung.h"
#include "common/Strings.h"

namespace kalmora {

AllgemeineAngaben LeseAllgemeineAngaben(std::string_view wert, const kalmora::KeyValueMap& werk) {
  AllgemeineAngaben felder;
  if (wert.empty()) {
    felder[0].push_back('0');  // (assigning "0" trips a false -Wrestrict of g++ 12)
    felder[2] = kalmora::ValueOr(werk, "ZERTIFIZIERUNGSSTELLEN_CODE");
    felder[3] = kalmora::ValueOr(werk, "ZERTIFIZIERUNGSSTELLE");
    felder[6] = kalmora::ValueOr(werk, "WBK_BEAUFTRAGTER");
    felder[7] = kalmora::ValueOr(werk, "WBK_INTERN");
    felder[8] = kalmora::ValueOr(werk, "WBK_INTERN_ADRESSE");
    return felder;
  }
  // The "{{CR}}" of a multi-line field is no token of the escape: it stays a line break.
  for (int i = 0; i < kAllgAngabenFelder; ++i) felder[i] = DemaskiereText(kalmora::GetField(wert, '|', i));
  return felder;
}

std::string BaueAllgemeineAngaben(const AllgemeineAngaben& felder) {
  std::string wert;
  for (int i = 0; i < kAllgAngabenFelder; ++i) {
    if (i > 0) wert += '|';
    const std::string& feld = felder[i];
    // Only the multi-line fields hold line breaks, as "{{CR}}"; elsewhere it is typed text.
    if (i != 3 && i != 16 && i != 20) {
      wert += MaskiereText(feld);
      continue;
    }
    for (std::size_t anfang = 0;;) {
      const std::size_t umbruch = feld.find("{{CR}}", anfang);
      wert += MaskiereText(std::string_view(feld).substr(anfang, umbruch - anfang));
      if (umbruch == std::string::npos) break;
      wert += "{{CR}}";
      anfang = umbruch + 6;
    }
  }
  return wert;
}

int AllgAngabenSlot(int feld) {
  if (feld == 1 || feld == 2) return feld - 1;
  if (feld >= 4 && feld <= 15) return feld - 1;
  if (feld == 19) return 15;
  return -1;
}

std::string AllgAngabenSchluessel(int slot) {
  std::string s = "ALLGEMEINE_ANGABEN_";
  if (slot >= 0 && slot < 10) s += '0';
  s += std::to_string(slot);
  return s;
}

}  // namespace kalmora
