#pragma once
#include <string>
#include <string_view>

#include "common/KeyValueFile.h"

// Packed lists: a small key-value list stored as one value of a record. Elements are separated
// by "|"; inside an element the key ends at the first "¿" (or, without one, at the first "=").
// The list ends at its first empty element. Written lists always use "¿".

namespace kalmora {

// The value of the first element whose key equals `key`; "" when there is none.
std::string SucheListenWert(std::string_view liste, std::string_view key);

// Sets map[key] = value for every element with a separator (the map is not emptied first).
void LeseListeInMap(std::string_view liste, kalmora::KeyValueMap& map);

// The packed list of the map, in map order. A "|" in a key or value becomes ";", a "¿" a blank,
// so that the list reads back into the same keys and values.
std::string BaueListeAusMap(const kalmora::KeyValueMap& map);

// The value under `key`, "" when absent; the map is not changed.
std::string HoleMapWert(const kalmora::KeyValueMap& map, const std::string& key);

}  // namespace kalmora
