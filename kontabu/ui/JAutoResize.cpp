/*
 * Resizes a window's children against a reference size. BeiGroesse takes the first positive width
 * and height it sees as that reference and registers the window's direct, non-window child
 * widgets, each with edge flags chosen by Entscheide. Children that get no flag are dropped and
 * never move. Anpassen then adds the width and height change since the reference to each flagged
 * edge.
 */
#include "kontabu/ui/JAutoResize.h"

#include <QAbstractItemView>
#include <QTreeView>
#include <QWidget>

namespace kalmora {

void JAutoResize::BeiGroesse(QWidget* eltern, int cx, int cy) {
  // While nothing is registered, every positive width retries registration, but the reference
  // stays at the first size given.
  if (cx > 0 && m_eintraege.empty()) {
    if (m_breite == 0) m_breite = cx;
    if (m_hoehe == 0) m_hoehe = cy;
    Registriere(eltern);
  }
  Anpassen(eltern, cx, cy);
}

void JAutoResize::Registriere(QWidget* eltern) {
  if (m_modus < 0 || !m_eintraege.empty() || eltern == nullptr) return;
  for (QObject* objekt : eltern->children()) {
    auto* kind = qobject_cast<QWidget*>(objekt);
    if (kind == nullptr || kind->isWindow()) continue;
    const QRect r = kind->geometry();
    Eintrag eintrag;
    eintrag.kind = kind;
    eintrag.links = r.x();
    eintrag.oben = r.y();
    eintrag.rechts = r.x() + r.width();
    eintrag.unten = r.y() + r.height();
    Entscheide(m_modus, eintrag);
    if (eintrag.kanten != 0) m_eintraege.push_back(eintrag);
  }
}

void JAutoResize::Entscheide(int modus, Eintrag& eintrag) {
  if (modus != 2) return;
  const int halbeBreite = m_breite / 2;
  const int halbeHoehe = m_hoehe / 2;
  // A tree grows down only; a list (any other item view) grows both ways.
  if (auto* baum = qobject_cast<QTreeView*>(eintrag.kind.data()); baum != nullptr && baum->rootIsDecorated()) {
    eintrag.kanten = kUnten;
    return;
  }
  if (qobject_cast<QAbstractItemView*>(eintrag.kind.data()) != nullptr) {
    eintrag.kanten = kRechtsDehnen | kUnten;
    return;
  }
  // Example at 400 x 200, where the halves are 200 and 100: a button spanning 300,160 to 380,185
  // is 80 wide, not more than 200, so its top and bottom get dy. Its left edge (300 > 200) and top
  // edge (160 > 100) then give it dx on both left and right.
  if (eintrag.oben > halbeHoehe) eintrag.kanten |= kOben;
  if (eintrag.unten > halbeHoehe) eintrag.kanten |= kUnten;
  if (eintrag.rechts - eintrag.links > halbeBreite) {
    if (eintrag.links > halbeBreite) eintrag.kanten |= kLinks;
    if (eintrag.rechts > halbeBreite) eintrag.kanten |= kRechts;
  } else if (eintrag.links > (5 * m_breite) / 10 && eintrag.oben > halbeHoehe) {
    eintrag.kanten |= kLinks | kRechts;
  }
}

void JAutoResize::Anpassen(QWidget* eltern, int cx, int cy) {
  const int dx = cx - m_breite;
  const int dy = cy - m_hoehe;
  for (const Eintrag& e : m_eintraege) {
    // Children deleted since registration are skipped through the QPointer.
    if (e.kind.isNull()) continue;
    const int links = e.links + ((e.kanten & kLinks) ? dx : 0);
    const int rechts = e.rechts + ((e.kanten & kRechtsDehnen) ? dx : 0) + ((e.kanten & kRechts) ? dx : 0);
    const int oben = e.oben + ((e.kanten & kOben) ? dy : 0);
    const int unten = e.unten + ((e.kanten & kUnten) ? dy : 0);
    e.kind->setGeometry(links, oben, rechts - links, unten - oben);
  }
  if (eltern != nullptr && !m_eintraege.empty()) eltern->update();
}

}  // namespace kalmora
