#include "common/ui/FensterPlatz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "common/FensterPosition.h"
#include "common/ui/KalmoraApp.h"

namespace kalmora {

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
  const auto gelesen = LeseFensterPosition(text.toStdString());
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!gelesen || screen == nullptr || QGuiApplication::platformName() == QLatin1String("wayland")) return;
  const QRect v = screen->virtualGeometry();
  const FensterPosition pos = KlemmeFensterPosition(*gelesen, {v.x(), v.y(), v.width(), v.height()});
  fenster->setGeometry(pos.links, pos.oben, pos.breite, pos.hoehe);
  if (pos.zustand == 1)
    fenster->setWindowState(fenster->windowState() | Qt::WindowMaximized);
  else if (pos.zustand == -1)
    fenster->setWindowState(fenster->windowState() | Qt::WindowMinimized);
}

}  // namespace kalmora
