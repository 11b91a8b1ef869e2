#pragma once
// Test support for the tables that compare the places reading a stored result (included by
// *_test.cpp and *_uitest.cpp only).
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kalmora {

namespace urteilstabelle {

// Stored by the dialog: a value that meets the requirement, one that fails it, none, a typo, a
// value the test cannot give, values a calculation sheet handed over unrounded, values that
// contradict each other (residues above the dry mass). Written by hand (or by an older build):
// "erfüllt" stored beside a failed value, and beside nothing measured.
enum class Fall {
  Erfuellt,
  NichtErfuellt,
  Leer,
  Tippfehler,
  Unmoeglich,
  VomBlatt,
  Widerspruechlich,
  VonHandVeraltet,
  VonHandOhneWert
};
inline constexpr Fall kFaelle[] = {Fall::Erfuellt,         Fall::NichtErfuellt,   Fall::Leer,
                                   Fall::Tippfehler,       Fall::Unmoeglich,      Fall::VomBlatt,
                                   Fall::Widerspruechlich, Fall::VonHandVeraltet, Fall::VonHandOhneWert};

inline const char* Name(Fall f) {
  switch (f) {
    case Fall::Erfuellt:
      return "erfuellt";
    case Fall::NichtErfuellt:
      return "nicht-erfuellt";
    case Fall::Leer:
      return "leer";
    case Fall::Tippfehler:
      return "tippfehler";
    case Fall::Unmoeglich:
      return "unmoeglich";
    case Fall::VomBlatt:
      return "vom-blatt";
    case Fall::Widerspruechlich:
      return "widerspruechlich";
    case Fall::VonHandVeraltet:
      return "von-hand-veraltet";
    case Fall::VonHandOhneWert:
      return "von-hand-ohne-wert";
  }
  return "";
}

inline bool VonHand(Fall f) { return f == Fall::VonHandVeraltet || f == Fall::VonHandOhneWert; }

// Collects the comparisons of a table: each disagreement by "<place> <kind> <case>", once. Those
// in `bekannt` (found on this code base and left to be mended where they arise) are expected; one
// that no longer occurs fails the table, so the list only shrinks.
class Tabelle {
 public:
  explicit Tabelle(std::set<std::string> bekannt) : m_bekannt(std::move(bekannt)) {}
  Tabelle(const Tabelle&) = delete;
  Tabelle& operator=(const Tabelle&) = delete;
  ~Tabelle() {
    for (const std::string& s : m_bekannt)
      EXPECT_TRUE(m_gesehen.count(s) != 0) << s << " agrees now: take it off the known disagreements";
    if (!m_neu.empty()) {
      std::string liste;
      for (const std::string& s : m_neu) liste += "    \"" + s + "\",\n";
      ADD_FAILURE() << m_neu.size() << " disagreements:\n" << liste;
    }
  }

  // `beschreibung` says what differs.
  void Pruefe(bool gleich, const std::string& wo, const std::string& art, Fall fall, const std::string& beschreibung) {
    Pruefe(gleich, wo, art, std::string(Name(fall)), beschreibung);
  }
  // The same for a case the table names itself (a record written elsewhere).
  void Pruefe(bool gleich, const std::string& wo, const std::string& art, const std::string& fall,
              const std::string& beschreibung) {
    ++m_vergleiche;
    if (gleich) return;
    const std::string schluessel = wo + " " + art + " " + fall;
    if (m_bekannt.count(schluessel) != 0) {
      m_gesehen.insert(schluessel);
      return;
    }
    if (m_neu.insert(schluessel).second) ADD_FAILURE() << schluessel << ": " << beschreibung;
  }
  int Vergleiche() const { return m_vergleiche; }

 private:
  std::set<std::string> m_bekannt;
  int m_vergleiche = 0;
  std::set<std::string> m_gesehen;
  std::set<std::string> m_neu;
};

}  // namespace urteilstabelle

}  // namespace kalmora
