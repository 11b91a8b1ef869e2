/*
 * Reads a chart value in two steps: the "|"-field of the stored text, then the "@"-element within
 * it.
 */
#include "werk/pruefung/DruckDaten.h"

#include "common/Fields.h"

namespace kalmora {

std::string CDruckDaten::HoleFeld(int feld) const { return GetField(m_text, '|', feld); }

std::string CDruckDaten::HoleWert(int feld, int element, bool& ok) const {
  // Set to true before the lookup and never cleared here, even when the element is empty.
  ok = true;
  return GetField(HoleFeld(feld), '@', element);
}

}  // namespace kalmora
