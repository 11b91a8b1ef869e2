#pragma once
#include <QString>

class QWidget;

namespace kalmora {

// A window's place in the application profile: the text of common/FensterPosition.h under
// `profilSchluessel` ("Section/Entry"). Restoring clamps it to the visible screens; Wayland does
// not let a program place its window, so there it is skipped quietly.
void SpeichereFensterPosition(const QWidget* fenster, const QString& profilSchluessel);
void StelleFensterPositionWiederHer(QWidget* fenster, const QString& profilSchluessel);

}  // namespace kalmora
