#pragma once
#include <array>
#include <string>
#include <string_view>

#include "common/KeyValueFile.h"

namespace kalmora {

// The general statements, assessment and signature texts of one regulation's report: 21 fields
// joined by "|". Field 0 is the conformity flag "1"/"0"; multi-line fields (3, 16, 20) hold
// "{{CR}}" for their line breaks; 17 and 18 are the signature texts.
inline constexpr int kAllgAngabenFelder = 21;
using AllgemeineAngaben = std::array<std::string, kAllgAngabenFelder>;

// The fields of a stored value; an empty value gives the plant's defaults in fields 2, 3, 6, 7
// and 8 (ZERTIFIZIERUNGSSTELLEN_CODE, ZERTIFIZIERUNGSSTELLE, WBK_BEAUFTRAGTER, WBK_INTERN,
// WBK_INTERN_ADRESSE).
AllgemeineAngaben LeseAllgemeineAngaben(std::string_view wert, const kalmora::KeyValueMap& werk);
// Joins the fields. Each field is stored escaped (MaskiereText, line by line around its
// "{{CR}}"), so a typed "|", ";" or "@" reads back as typed and the value keeps its 21 fields;
// LeseAllgemeineAngaben undoes it, and reads a value of an older build as it always did.
std::string BaueAllgemeineAngaben(const AllgemeineAngaben& felder);

// Remembered-text slot of a field (0 .. 15), -1 for fields without a combo.
int AllgAngabenSlot(int feld);
// "ALLGEMEINE_ANGABEN_" + slot with two digits.
std::string AllgAngabenSchluessel(int slot);

}  // namespace kalmora
