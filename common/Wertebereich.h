#pragma once
#include <limits>
#include <string>
#include <string_view>

namespace kalmora {

// The values a result can take at all: a share lies from 0 to 100 %, a density, mass or volume
// above 0. A value outside is no measurement but a typo or mixed-up inputs: it is never shown or
// judged, and the inputs it comes from are named to the user.
struct Wertebereich {
  double unten = -std::numeric_limits<double>::infinity();
  bool untenOffen = false;  // the lower bound itself lies outside (a density of 0)
  double oben = std::numeric_limits<double>::infinity();
  // What a value below / above the range means, in German ("Rückwaage größer als die Einwaage");
  // empty: the bound itself is named.
  std::string_view unter{};
  std::string_view ueber{};

  constexpr bool Beschraenkt() const {
    return unten > -std::numeric_limits<double>::infinity() || oben < std::numeric_limits<double>::infinity();
  }
};

enum class BereichsLage { kInnen, kDarunter, kDarueber };

// How far a computed value may lie outside its range and still be inside: the bias of at most
// 0.00001 that a calculation adds before it rounds.
inline constexpr double kRechenToleranz = 1e-4;

// Where `wert` lies; `toleranz` widens the range on both sides (a computed value may carry a
// small bias); an open lower bound is never widened. NaN lies nowhere inside.
BereichsLage Lage(const Wertebereich& bereich, double wert, double toleranz = 0.0);
// The bounds as the user reads them: "0 bis 100", "über 0", "ab 0", "bis 100"; "" without bounds.
std::string BeschreibeBereich(const Wertebereich& bereich);
// What a value on that side means: the range's own text, else "kleiner als 0", "0 oder kleiner",
// "größer als 100". "" for kInnen.
std::string Unmoeglich(const Wertebereich& bereich, BereichsLage lage);
// How a value outside the range is named to the user: `bezeichnung` „`text`“ (möglich: bounds
// `einheit`), as in "Istwert „-3“ (möglich: 0 bis 100 M.-%)"; "" when `wert` lies inside.
std::string NenneUnmoeglich(const Wertebereich& bereich, std::string_view einheit, std::string_view bezeichnung,
                            std::string_view text, double wert, double toleranz = 0.0);

namespace bereich {

inline constexpr double kUnendlich = std::numeric_limits<double>::infinity();

// A share or a loss in per cent.
constexpr Wertebereich Anteil(std::string_view unter = {}, std::string_view ueber = {}) {
  return Wertebereich{0.0, false, 100.0, unter, ueber};
}
// A density, mass or volume.
constexpr Wertebereich UeberNull(std::string_view unter = {}) { return Wertebereich{0.0, true, kUnendlich, unter, {}}; }
// A content or a rate that may be 0.
constexpr Wertebereich AbNull(std::string_view unter = {}) { return Wertebereich{0.0, false, kUnendlich, unter, {}}; }
// A loss that a gain may turn negative, but that never exceeds the whole.
constexpr Wertebereich BisHundert(std::string_view ueber = {}) {
  return Wertebereich{-kUnendlich, false, 100.0, {}, ueber};
}

inline constexpr Wertebereich kBeliebig{};
inline constexpr Wertebereich kAnteil = Anteil();
inline constexpr Wertebereich kUeberNull = UeberNull();
inline constexpr Wertebereich kAbNull = AbNull();
inline constexpr Wertebereich kBisHundert = BisHundert();

}  // namespace bereich

}  // namespace kalmora
