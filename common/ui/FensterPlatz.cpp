#include "common/ui/FensterPlatz.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include "common/ui/KalmoraApp.h"

namespace kalmora {

namespace {

// A common window manager's title bar and border, for a window not framed yet.
constexpr Fensterrahmen kUeblicherRahmen{8, 32, 8, 8};

const QScreen* BildschirmFuer(const QWidget& fenster, const QRect& rechteck) {
  const QScreen* bester = nullptr;
  long long groesste = 0;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect teil = s->geometry().intersected(rechteck);
    const long long flaeche = teil.isEmpty() ? 0 : static_cast<long long>(teil.width()) * teil.height();
    if (flaeche > groesste) {
      groesste = flaeche;
      bester = s;
    }
  }
  if (bester != nullptr) return bester;
  return fenster.screen() != nullptr ? fenster.screen() : QGuiApplication::primaryScreen();
}

}  // namespace

Fensterrahmen RahmenVon(const QWidget& fenster) {
  const QWidget* w = fenster.window();
  const QRect innen = w->geometry();
  const QRect aussen = w->frameGeometry();
  if (w->isVisible() && aussen != innen)
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
  return kUeblicherRahmen;
}

QRect PasseAnBildschirm(QWidget& fenster, const QRect& gespeichert) {
  // Its controls may have grown since the layout last ran (texts filled in just now).
  if (QLayout* layout = fenster.layout()) {
    layout->invalidate();
    layout->activate();
  }
  const QScreen* bildschirm = BildschirmFuer(fenster, gespeichert);
  if (bildschirm == nullptr) return gespeichert;
  const QRect frei = bildschirm->availableGeometry();
  // The window never takes less than its layout needs: fitted with that size, not the stored one.
  const QSize groesse = gespeichert.size().expandedTo(fenster.minimumSize()).expandedTo(fenster.minimumSizeHint());
  const Fensterflaeche f = PasseInFlaeche({gespeichert.x(), gespeichert.y(), groesse.width(), groesse.height()},
                                          RahmenVon(fenster), {frei.x(), frei.y(), frei.width(), frei.height()});
  return {f.links, f.oben, f.breite, f.hoehe};
}

void SpeichereFensterPosition(const QWidget* fenster, const QString& profilSchluessel) {
  FensterPosition pos;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) pos.bildschirmBreite = screen->geometry().width();
  const QRect normal = fenster->normalGeometry().isValid() ? fenster->normalGeometry() : fenster->geometry();
  pos.links = normal.x();
  pos.oben = normal.y();
  pos.breite = normal.width();
  pos.hoehe = normal.height();
  pos.zustand = fenster->isMinimized() ? -1 : (fenster->isMaximized() ? 1 : 0);
  CKalmoraApp::Profile()->setValue(profilSchluessel, QString::fromStdString(FormatiereFensterPosition(pos)));
}

void StelleFensterPositionWiederHer(QWidget* fenster, const QString& profilSchluessel) {
  const QString text = CKalmoraApp::Profile()->value(profilSchluessel).toString();
  if (text.isEmpty()) return;
  const auto pos = LeseFensterPosition(text.toStdString());
  if (!pos || QGuiApplication::platformName() == QLatin1String("wayland")) return;
  fenster->setGeometry(PasseAnBildschirm(*fenster, QRect(pos->links, pos->oben, pos->breite, pos->hoehe)));
  if (pos->zustand == 1)
    fenster->setWindowState(fenster->windowState() | Qt::WindowMaximized);
  else if (pos->zustand == -1)
    fenster->setWindowState(fenster->windowState() | Qt::WindowMinimized);
}

}  // namespace kalmora
