/*
 * Turns control points into a non-falling polyline. SetzePunkte sorts and raises the points and
 * records the first, last, lowest and highest, and Wert interpolates between them. Neu runs Leeren
 * and then SetzePunkte, and Leeren only marks the curve as changed.
 */
#include "werk/kornung/PolygonMonoton.h"

#include <algorithm>

namespace kalmora {

void CPolygonMonoton::Neu(int n, const std::vector<CPunkt>& punkte) {
  Leeren(n);
  SetzePunkte(punkte);
}

void CPolygonMonoton::Leeren(int) { m_geaendert = true; }

void CPolygonMonoton::SetzePunkte(const std::vector<CPunkt>& punkte) {
  m_stuetzpunkte = punkte;
  // The sort is stable, so points with equal x keep their input order.
  std::stable_sort(m_stuetzpunkte.begin(), m_stuetzpunkte.end(),
                   [](const CPunkt& a, const CPunkt& b) { return a.x < b.x; });
  for (std::size_t k = 1; k < m_stuetzpunkte.size(); ++k)
    m_stuetzpunkte[k].y = std::max(m_stuetzpunkte[k].y, m_stuetzpunkte[k - 1].y);
  m_kurvenpunkte = m_stuetzpunkte;
  m_erster = m_letzter = m_tiefster = m_hoechster = CPunkt{};
  if (!m_stuetzpunkte.empty()) {
    m_erster = m_stuetzpunkte.front();
    m_letzter = m_stuetzpunkte.back();
    m_tiefster = m_hoechster = m_kurvenpunkte.front();
    for (const CPunkt& p : m_kurvenpunkte) {
      if (p.y < m_tiefster.y) m_tiefster = p;
      if (p.y > m_hoechster.y) m_hoechster = p;
    }
  }
  m_gebaut = true;
}

double CPolygonMonoton::Wert(double x) const {
  if (m_kurvenpunkte.size() < 2 || !(m_erster.x < x && x < m_letzter.x)) return 0.0;
  for (std::size_t i = 0; i + 1 < m_kurvenpunkte.size(); ++i) {
    const CPunkt& a = m_kurvenpunkte[i];
    const CPunkt& b = m_kurvenpunkte[i + 1];
    if (a.x <= x && x <= b.x) {
      // Exact hits return directly. This also covers two points with equal x, whose interpolation
      // would divide by zero.
      if (x == a.x) return a.y;
      if (x == b.x) return b.y;
      return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
    }
  }
  return 0.0;
}

}  // namespace kalmora
