#pragma once
#include <string_view>
#include <vector>

#include "werk/kornung/Achse.h"

namespace kalmora {

struct SIEBKURVEN_PUNKT {
  double x = 0;
  double y = 0;
};

// The measured grading curve in normalised chart coordinates; answers size at a passing and
// passing at a size by interpolating log10(size) linearly against the passing.
class CSiebkurve {
 public:
  CSiebkurve();

  // At most 25 points, up to the first empty passing. A size of 0 or less has no place on the
  // log axis and is left out.
  bool Fuelle(std::string_view groessen, std::string_view durchgaenge);
  // False (out untouched) with fewer than 2 points or when no segment holds the passing.
  // Segments whose ends share a passing (or, below, a size) are skipped: they give no single value.
  bool KorngroesseBeiDurchgang(double durchgang, double& groesse) const;
  // Above the last sieve 100; below the first none (false, out untouched).
  bool DurchgangBeiKorngroesse(double groesse, double& durchgang) const;

  const std::vector<SIEBKURVEN_PUNKT>& Punkte() const { return m_punkte; }

 private:
  ACHSE m_x;
  ACHSE m_y;
  std::vector<SIEBKURVEN_PUNKT> m_punkte;
};

}  // namespace kalmora
