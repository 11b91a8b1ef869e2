#pragma once
#include <QRect>
#include <QString>

#include "common/FensterPosition.h"

class QDialog;
class QWidget;

namespace kalmora {

// What the window manager adds around `fenster`: measured once the window has its frame, else
// the usual title bar and border, so a window placed before it is shown fits as well.
Fensterrahmen RahmenVon(const QWidget& fenster);

// The inner rectangle a window restored at `gespeichert` takes: at least the size its layout
// needs, fitted (common/FensterPosition.h) to the free area of the screen that holds most of it,
// or of the window's own screen when no screen holds any of it. Every window that remembers its
// size or place comes back through here.
QRect PasseAnBildschirm(QWidget& fenster, const QRect& gespeichert);

// Keeps a dialog about to be shown within the free area of its screen, its frame counted: a larger
// dialog shrinks to it; where its layout cannot shrink that far, its contents move into a scroll
// area once, with the button row at the end of its layout kept outside, in view. Every dialog of
// the dialog base goes through here when it is shown, after its OnInitDialog.
void HalteImBildschirm(QDialog& dialog);

// Installs on the running application (once) what takes every other dialog of the programs
// through HalteImBildschirm when it is shown; Qt's own dialogs size themselves.
void HalteDialogeImBildschirm();

// A window's place in the application profile: the text of common/FensterPosition.h under
// `profilSchluessel` ("Section/Entry"). Wayland does not let a program place its window, so
// restoring is skipped there quietly.
void SpeichereFensterPosition(const QWidget* fenster, const QString& profilSchluessel);
void StelleFensterPositionWiederHer(QWidget* fenster, const QString& profilSchluessel);

}  // namespace kalmora
