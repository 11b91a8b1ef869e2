#pragma once
// Exact decimal arithmetic for the tests of this folder: a value as a lab computes it by hand
// from typed numbers, as a fraction of two 128-bit integers (typed masses have at most seven
// digits, so the few products and sums of a sheet stay far inside).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kalmora::handwert {

using Ganz = __int128;

inline Ganz Ggt(Ganz a, Ganz b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Ganz r = a % b;
    a = b;
    b = r;
  }
  return a;
}

class Bruch {
 public:
  Bruch(long long z = 0) : m_z(z), m_n(1) {}  // NOLINT: an integer is a fraction
  Bruch(Ganz z, Ganz n) : m_z(z), m_n(n) {
    if (n == 0) throw std::domain_error("Bruch durch 0");
    Kuerze();
  }

  // The exact value of a typed decimal ("1007,92", "-0.5"); none for another text.
  static std::optional<Bruch> AusText(std::string_view text) {
    Ganz z = 0, n = 1;
    bool negativ = false, punkt = false, ziffer = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
    for (; i < text.size(); ++i) {
      const char c = text[i];
      if (c >= '0' && c <= '9') {
        z = z * 10 + (c - '0');
        if (punkt) n *= 10;
        ziffer = true;
      } else if ((c == '.' || c == ',') && !punkt) {
        punkt = true;
      } else {
        return std::nullopt;
      }
    }
    if (!ziffer) return std::nullopt;
    return Bruch(negativ ? -z : z, n);
  }

  Ganz Zaehler() const { return m_z; }
  Ganz Nenner() const { return m_n; }

  friend Bruch operator+(const Bruch& a, const Bruch& b) { return Bruch(a.m_z * b.m_n + b.m_z * a.m_n, a.m_n * b.m_n); }
  friend Bruch operator-(const Bruch& a, const Bruch& b) { return Bruch(a.m_z * b.m_n - b.m_z * a.m_n, a.m_n * b.m_n); }
  friend Bruch operator*(const Bruch& a, const Bruch& b) {
    const Ganz g1 = Ggt(a.m_z, b.m_n), g2 = Ggt(b.m_z, a.m_n);
    return Bruch((a.m_z / (g1 ? g1 : 1)) * (b.m_z / (g2 ? g2 : 1)), (a.m_n / (g2 ? g2 : 1)) * (b.m_n / (g1 ? g1 : 1)));
  }
  friend Bruch operator/(const Bruch& a, const Bruch& b) {
    return a * (b.m_z < 0 ? Bruch(-b.m_n, -b.m_z) : Bruch(b.m_n, b.m_z));
  }
  friend bool operator==(const Bruch& a, const Bruch& b) { return a.m_z == b.m_z && a.m_n == b.m_n; }
  friend bool operator<(const Bruch& a, const Bruch& b) { return a.m_z * b.m_n < b.m_z * a.m_n; }
  friend bool operator>(const Bruch& a, const Bruch& b) { return b < a; }
  friend bool operator<=(const Bruch& a, const Bruch& b) { return !(b < a); }
  friend bool operator>=(const Bruch& a, const Bruch& b) { return !(a < b); }

 private:
  void Kuerze() {
    if (m_n < 0) {
      m_z = -m_z;
      m_n = -m_n;
    }
    const Ganz g = Ggt(m_z, m_n);
    if (g > 1) {
      m_z /= g;
      m_n /= g;
    }
  }

  Ganz m_z;
  Ganz m_n;
};

inline Ganz Zehnhoch(int k) {
  Ganz p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// The value times 10^stellen lies exactly halfway between two integers.
inline bool IstHalbe(const Bruch& b, int stellen) {
  const Bruch x = b * Bruch(Zehnhoch(stellen), 1);
  return x.Nenner() == 2;
}

// Rounded once, half away from zero, as a lab rounds by hand; a zero has no sign.
inline std::string Gerundet(const Bruch& b, int stellen) {
  const Bruch x = b * Bruch(Zehnhoch(stellen), 1);
  const bool negativ = x.Zaehler() < 0;
  const Ganz z = negativ ? -x.Zaehler() : x.Zaehler();
  const Ganz q = (2 * z + x.Nenner()) / (2 * x.Nenner());  // floor(z / n + 1/2)
  std::string ziffern;
  for (Ganz r = q; r > 0; r /= 10) ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(r % 10)));
  if (ziffern.size() <= static_cast<std::size_t>(stellen)) ziffern.insert(0, stellen + 1 - ziffern.size(), '0');
  if (stellen > 0) ziffern.insert(ziffern.size() - static_cast<std::size_t>(stellen), ".");
  return (negativ && q != 0 ? "-" : "") + ziffern;
}

// The value rounded, as a fraction.
inline Bruch GerundetWert(const Bruch& b, int stellen) { return *Bruch::AusText(Gerundet(b, stellen)); }

}  // namespace kalmora::handwert
