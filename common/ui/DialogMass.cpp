#include "common/ui/DialogMass.h"

#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/ui/FensterPlatz.h"

namespace kalmora {

namespace {

// Rounded up, so a scaled width never cuts the last pixel of a text that just fitted.
int Aufgerundet(double wert) { return static_cast<int>(std::ceil(wert - 1e-6)); }

}  // namespace

double MittlereZeichenbreite(const QFontMetrics& metrik) {
  static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  return metrik.horizontalAdvance(alphabet) / 52.0;
}

double BreitenFaktor(const QFontMetrics& metrik) { return MittlereZeichenbreite(metrik) / kAlteZeichenbreite; }

double HoehenFaktor(const QFontMetrics& metrik) { return static_cast<double>(metrik.height()) / kAlteZeichenhoehe; }

int DialogBreite(const QWidget& widget, int pixel) { return Aufgerundet(pixel * BreitenFaktor(widget.fontMetrics())); }

int DialogHoehe(const QWidget& widget, int pixel) { return Aufgerundet(pixel * HoehenFaktor(widget.fontMetrics())); }

QSize DialogGroesse(const QWidget& widget, QSize pixel) {
  return {DialogBreite(widget, pixel.width()), DialogHoehe(widget, pixel.height())};
}

QSize OeffnungsGroesse(const QWidget& fenster, QSize pixel) {
  // Nested layouts keep their size hints until they are activated again.
  if (QLayout* layout = fenster.layout()) {
    layout->invalidate();
    layout->activate();
  }
  QSize groesse = DialogGroesse(fenster, pixel).expandedTo(fenster.sizeHint());
  if (const QScreen* bildschirm = fenster.screen()) {
    // The frame the window manager adds stays on the screen too.
    const Fensterrahmen rahmen = RahmenVon(fenster);
    const QSize frei =
        bildschirm->availableGeometry().size() - QSize(rahmen.links + rahmen.rechts, rahmen.oben + rahmen.unten);
    groesse = groesse.boundedTo(frei).expandedTo(fenster.minimumSizeHint());
  }
  return groesse;
}

int SpaltenBreite(const QWidget& widget, int pixel, std::initializer_list<QString> texte, int rand) {
  int breite = DialogBreite(widget, pixel);
  for (const QString& text : texte) breite = std::max(breite, widget.fontMetrics().horizontalAdvance(text) + rand);
  return breite;
}

}  // namespace kalmora
