#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kalmora {

// The main window's saved place in the profile: "%d,%d,%d,%d,%d,%d" of screen width, left, top,
// width, height and show state (-1 minimised, 1 maximised, 0 otherwise).
struct FensterPosition {
  int bildschirmBreite = 0;
  int links = 0;
  int oben = 0;
  int breite = 0;
  int hoehe = 0;
  int zustand = 0;
};

// A window's inner rectangle, or a screen's free area, in screen pixels.
struct Fensterflaeche {
  int links = 0;
  int oben = 0;
  int breite = 0;
  int hoehe = 0;
};

// What the window manager adds around a window's inner rectangle.
struct Fensterrahmen {
  int links = 0;
  int oben = 0;
  int rechts = 0;
  int unten = 0;
};

// Six integers read as "%d,%d,%d,%d,%d,%d" would read them; none when fewer were read or the width
// is not above 0.
std::optional<FensterPosition> LeseFensterPosition(std::string_view text);
std::string FormatiereFensterPosition(const FensterPosition& pos);

// The one rule for every window that comes back at a remembered size and place: fitted to the
// free area of the screen it opens on. Larger than the area (its frame counted), it shrinks to
// it; then it moves in until the whole frame lies on the area, so its title bar and its buttons
// are within reach on a smaller screen than the one it was left on.
Fensterflaeche PasseInFlaeche(Fensterflaeche fenster, const Fensterrahmen& rahmen, const Fensterflaeche& frei);

}  // namespace kalmora
