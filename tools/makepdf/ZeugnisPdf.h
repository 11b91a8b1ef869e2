#pragma once
#include <QByteArray>

#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

// Draws a report model as a PDF: A4 portrait, fonts embedded, a head line and "Seite n von m" on
// every page. The layout is laid out once to know the page count, then painted.
QByteArray ErzeugeZeugnisPdf(const PdfZeugnis& modell);

}  // namespace kalmora
