#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kalmora {

// The first key (an ID, a name, a size) that a file gives a second time, with the lines (from 1)
// of both: a file that names one ID twice cannot say which is meant, and written back it would lose
// one of them.
class ErsteDoppelte {
 public:
  // Notes `key`, seen on line `zeile`. True once a key has been seen twice; later calls change
  // nothing then.
  bool Sieh(std::string_view key, std::size_t zeile) {
    if (Gefunden()) return true;
    const auto [frueher, neu] = m_zeilen.try_emplace(std::string(key), zeile);
    if (!neu) {
      m_key = frueher->first;
      m_erste = frueher->second;
      m_zweite = zeile;
    }
    return Gefunden();
  }
  bool Gefunden() const { return m_zweite != 0; }
  const std::string& Key() const { return m_key; }
  std::size_t ErsteZeile() const { return m_erste; }
  std::size_t ZweiteZeile() const { return m_zweite; }
  // "zweimal (Zeilen 3 und 7)", for the message that names the key.
  std::string Zweimal() const {
    return "zweimal (Zeilen " + std::to_string(m_erste) + " und " + std::to_string(m_zweite) + ")";
  }

 private:
  std::map<std::string, std::size_t, std::less<>> m_zeilen;
  std::string m_key;
  std::size_t m_erste = 0;
  std::size_t m_zweite = 0;
};

}  // namespace kalmora
