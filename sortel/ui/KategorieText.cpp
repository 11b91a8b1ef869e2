#include "sortel/ui/KategorieText.h"

#include <QFontMetrics>
#include <QPainter>

#include "sortel/Siebhilfen.h"

namespace kalmora {

void ZeichneKategorieText(QPainter& painter, const QString& text, int x, int y) {
  const QFontMetrics metrik = painter.fontMetrics();
  int aktuellX = x + 10;
  for (const KategorieTextStueck& stueck : ZerlegeKategorieText(text.toStdString())) {
    if (stueck.neueSpalte) aktuellX = x + stueck.spalteX;
    const QString teil = QString::fromStdString(stueck.text);
    // y is the top of the line, as the text output of the old drawing took it.
    painter.drawText(QPoint(aktuellX, y - stueck.hoehe + 1 + metrik.ascent()), teil);
    aktuellX += metrik.horizontalAdvance(teil);
  }
}

}  // namespace kalmora
