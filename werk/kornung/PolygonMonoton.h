#pragma once
#include <vector>

namespace kalmora {

struct CPunkt {
  double x = 0;
  double y = 0;
};

// A curve through control points, as the grading-curve editor draws it.
class CKurve {
 public:
  virtual ~CKurve() = default;
  // Leeren, then SetzePunkte.
  virtual void Neu(int, const std::vector<CPunkt>& punkte) = 0;
  virtual void Leeren(int) = 0;
  virtual void SetzePunkte(const std::vector<CPunkt>& punkte) = 0;
  // The curve's y at x, strictly between the first and the last point; 0 elsewhere.
  virtual double Wert(double x) const = 0;

  const std::vector<CPunkt>& Stuetzpunkte() const { return m_stuetzpunkte; }
  const std::vector<CPunkt>& Kurvenpunkte() const { return m_kurvenpunkte; }
  const CPunkt& Erster() const { return m_erster; }
  const CPunkt& Letzter() const { return m_letzter; }
  const CPunkt& Tiefster() const { return m_tiefster; }
  const CPunkt& Hoechster() const { return m_hoechster; }
  bool Geaendert() const { return m_geaendert; }
  bool Gebaut() const { return m_gebaut; }

 protected:
  std::vector<CPunkt> m_stuetzpunkte;
  std::vector<CPunkt> m_kurvenpunkte;
  CPunkt m_erster;
  CPunkt m_letzter;
  CPunkt m_tiefster;
  CPunkt m_hoechster;
  bool m_geaendert = false;
  bool m_gebaut = false;
};

// Sorted by x (stable), and y never falls from one point to the next: a grading curve.
// An empty point list leaves no points, the four bounds at (0, 0) and Wert 0.
class CPolygonMonoton : public CKurve {
 public:
  void Neu(int, const std::vector<CPunkt>& punkte) override;
  void Leeren(int) override;
  void SetzePunkte(const std::vector<CPunkt>& punkte) override;
  double Wert(double x) const override;
};

}  // namespace kalmora
