#pragma once
#include <string>
#include <string_view>

namespace kalmora {

// Where a chart drawing reads its data: "|"-fields of "@"-lists.
class CDruckDatenBase {
 public:
  virtual ~CDruckDatenBase() = default;
  // Element `element` of field `feld`; "" past the end of a list. `ok` is set.
  virtual std::string HoleWert(int feld, int element, bool& ok) const = 0;
};

// The chart text of the Proctor worksheet as such a source.
class CDruckDaten : public CDruckDatenBase {
 public:
  explicit CDruckDaten(std::string text) : m_text(std::move(text)) {}
  const std::string& Text() const { return m_text; }
  std::string HoleFeld(int feld) const;
  std::string HoleWert(int feld, int element, bool& ok) const override;

 private:
  std::string m_text;
};

}  // namespace kalmora
