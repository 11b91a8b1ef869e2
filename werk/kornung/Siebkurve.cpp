/*
 * Holds a grading curve as points in axis positions and reads it both ways by linear interpolation
 * between neighbouring points. Fuelle replaces the points; the two lookups only read them. Each
 * lookup takes the first segment, in stored order, whose ends enclose the value.
 */
#include "werk/kornung/Siebkurve.h"

#include <string>

#include "common/Fields.h"

namespace kalmora {

CSiebkurve::CSiebkurve() {
  m_x.Setze(0.0, 1.0, 0.001, 100.0, 1);
  m_y.Setze(0.0, 1.0, 0.0, 100.0, 0);
}

bool CSiebkurve::Fuelle(std::string_view groessen, std::string_view durchgaenge) {
  m_punkte.clear();
  for (int i = 0; i < 25; ++i) {
    const std::string d = GetField(durchgaenge, ';', i);
    if (d.empty()) break;
    const double groesse = LeseZahlMitPunkt(GetField(groessen, ';', i));
    // A size with no place on the size axis is skipped, not stored, so a point's index need not
    // match its field index.
    if (!m_x.HatPlatz(groesse)) continue;
    m_punkte.push_back({m_x.WertZuPosition(groesse), m_y.WertZuPosition(LeseZahlMitPunkt(d))});
  }
  // Returns true even when no point was stored.
  return true;
}

bool CSiebkurve::KorngroesseBeiDurchgang(double durchgang, double& groesse) const {
  if (m_punkte.size() < 2) return false;
  const double py = m_y.WertZuPosition(durchgang);
  for (std::size_t i = 0; i + 1 < m_punkte.size(); ++i) {
    const SIEBKURVEN_PUNKT& a = m_punkte[i];
    const SIEBKURVEN_PUNKT& b = m_punkte[i + 1];
    if (a.y <= py && py <= b.y) {
      // A flat segment names no single size (0/0): skipped, a later segment may still hold it.
      if (a.y == b.y) continue;
      // Interpolates in positions and maps back. For example, points at sizes 1 and 10 with
      // passings 10 and 50 give, for passing 30, the middle position, which is size √10.
      groesse = m_x.PositionZuWert(a.x + (b.x - a.x) * (py - a.y) / (b.y - a.y));
      return true;
    }
  }
  return false;
}

bool CSiebkurve::DurchgangBeiKorngroesse(double groesse, double& durchgang) const {
  if (m_punkte.size() < 2 || !m_x.HatPlatz(groesse)) return false;
  const double sx = m_x.WertZuPosition(groesse);
  for (std::size_t i = 0; i + 1 < m_punkte.size(); ++i) {
    const SIEBKURVEN_PUNKT& a = m_punkte[i];
    const SIEBKURVEN_PUNKT& b = m_punkte[i + 1];
    if (a.x <= sx && sx <= b.x) {
      if (a.x == b.x) continue;  // two points on one sieve: no slope to interpolate on
      durchgang = m_y.PositionZuWert(a.y + (b.y - a.y) * (sx - a.x) / (b.x - a.x));
      return true;
    }
  }
  // No segment held the size, yet it lies right of the first point. For example, size 200 on a
  // curve that ends at 100 gets 100.
  if (sx > m_punkte.front().x) {
    durchgang = 100.0;
    return true;
  }
  return false;
}

}  // namespace kalmora
