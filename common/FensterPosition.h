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

struct BildschirmFlaeche {
  int links = 0;
  int oben = 0;
  int breite = 0;
  int hoehe = 0;
};

// Six integers read as "%d,%d,%d,%d,%d,%d" would read them; none when fewer were read or the width
// is not above 0.
std::optional<FensterPosition> LeseFensterPosition(std::string_view text);
std::string FormatiereFensterPosition(const FensterPosition& pos);
// Keeps at least 50 pixels of the window on the virtual screen (all monitors). The maximum bounds
// use the screen's width and height, not its right and bottom edges; a minimum above the maximum wins.
FensterPosition KlemmeFensterPosition(FensterPosition pos, const BildschirmFlaeche& virtuell);

}  // namespace kalmora
