#pragma once
#include <QString>

class QPainter;

namespace kalmora {

// Draws a category or requirement text with its markup and columns, starting at (x + 10, y):
// further columns at x + 130, x + 180, ...; raised pieces 3 pixels higher, lowered 3 lower.
void ZeichneKategorieText(QPainter& painter, const QString& text, int x, int y);

}  // namespace kalmora
