#pragma once
#include <QPointer>
#include <QRect>
#include <vector>

class QWidget;

namespace kalmora {

// Moves and stretches the children of a window laid out for one size when the window takes
// another. At the first size it sees it decides, per child, which edges follow the window's right
// and bottom edge; every later size adds the change to those edges.
class JAutoResize {
 public:
  // Edge flags: each adds the width (dx) or height (dy) change to one edge.
  enum Kante {
    kRechtsDehnen = 0x4,  // right += dx
    kUnten = 0x8,         // bottom += dy
    kOben = 0x20,         // top += dy
    kLinks = 0x200,       // left += dx
    kRechts = 0x400,      // right += dx
  };
  struct Eintrag {
    int kanten = 0;
    QPointer<QWidget> kind;
    int links = 0, oben = 0, rechts = 0, unten = 0;  // at registration, right and bottom exclusive
  };

  JAutoResize() = default;
  virtual ~JAutoResize() = default;

  // The rules to apply; a negative mode registers nothing. The address book uses 2.
  void SetzeModus(int modus) { m_modus = modus; }
  int Modus() const { return m_modus; }

  // A size change of `eltern` to cx x cy: the first positive width registers the children with
  // that size as reference, then every call moves them.
  void BeiGroesse(QWidget* eltern, int cx, int cy);
  // The children of `eltern` that get at least one edge flag; nothing in a negative mode or
  // when registered already.
  void Registriere(QWidget* eltern);
  // The edge flags of one child (in `eintrag`); mode 2 is the only rule set.
  virtual void Entscheide(int modus, Eintrag& eintrag);
  // Every registered child to its place at cx x cy.
  void Anpassen(QWidget* eltern, int cx, int cy);

  const std::vector<Eintrag>& Eintraege() const { return m_eintraege; }
  QSize Bezug() const { return QSize(m_breite, m_hoehe); }

 private:
  std::vector<Eintrag> m_eintraege;
  int m_breite = 0;
  int m_hoehe = 0;
  int m_modus = -1;
};

}  // namespace kalmora
