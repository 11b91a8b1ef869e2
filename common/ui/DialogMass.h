#pragma once
#include <QSize>
#include <QString>
#include <initializer_list>

class QFontMetrics;
class QWidget;

// Pixel sizes of the old dialogs, lists and columns were laid out for the 8-point dialog font of
// the old system, whose dialog base units are 6 pixels (average width of "a".."z" and "A".."Z")
// by 13 pixels (character height). These scale such a size by the ratio of the font a widget
// really uses to that font, so the texts that fitted then fit now.

namespace kalmora {

inline constexpr int kAlteZeichenbreite = 6;
inline constexpr int kAlteZeichenhoehe = 13;

// Average character width as the dialog base unit measures it (fractional).
double MittlereZeichenbreite(const QFontMetrics& metrik);
// Scaling factors of a font against the old one.
double BreitenFaktor(const QFontMetrics& metrik);
double HoehenFaktor(const QFontMetrics& metrik);

// An old pixel width, height or size in the widget's font.
int DialogBreite(const QWidget& widget, int pixel);
int DialogHoehe(const QWidget& widget, int pixel);
QSize DialogGroesse(const QWidget& widget, QSize pixel);

// The size a resizable window opens with: the old size scaled, grown to what its layout asks for
// (lists that show all their lines), but never beyond the screen's free area.
QSize OeffnungsGroesse(const QWidget& fenster, QSize pixel);

// A column the old list sized for its texts: the scaled old width, widened where one of the texts
// (plus `rand` pixels of the cell's own margins) would still be cut.
int SpaltenBreite(const QWidget& widget, int pixel, std::initializer_list<QString> texte, int rand);

}  // namespace kalmora
