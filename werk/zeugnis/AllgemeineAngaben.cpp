#include "werk/zeugnis/AllgemeineAngaben.h"

#include "common/Fields.h"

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
  for (int i = 0; i < kAllgAngabenFelder; ++i) felder[i] = kalmora::GetField(wert, '|', i);
  return felder;
}

std::string BaueAllgemeineAngaben(const AllgemeineAngaben& felder) {
  std::string wert;
  for (int i = 0; i < kAllgAngabenFelder; ++i) {
    std::string feld = felder[i];
    kalmora::ReplaceAll(feld, "|", ";");
    if (i > 0) wert += '|';
    wert += feld;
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
