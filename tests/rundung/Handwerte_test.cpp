// Every value computed from typed numbers is the value a lab computes by hand from them, rounded
// once half away from zero. Each sheet of the catalogue and each dialog that computes is run on
// random inputs with the decimals a lab types, many of them made so that the value by hand is an
// exact tie at the shown decimals (round weigh-ins); what the sheet shows, what the dialog keeps
// as its actual value and the verdict at the limit beside the tie are compared with the same
// computation done in exact decimals (Bruch).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "tests/rundung/Bruch.h"
#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/kornung/KornKennwerte.h"
#include "werk/kornung/SiebanalyseTabelle.h"
#include "werk/kornung/StsTabelle.h"
#include "werk/pruefung/Berechnungsblatt.h"
#include "werk/pruefung/Dichteblaetter.h"
#include "werk/pruefung/DreiRohWasser.h"
#include "werk/pruefung/EigenstaendigeBlaetter.h"
#include "werk/pruefung/EinwaageBlaetter.h"
#include "werk/pruefung/Einzelberechnung.h"
#include "werk/pruefung/LaSzErgebnis.h"
#include "werk/pruefung/PolierenBlatt.h"
#include "werk/pruefung/Prozentblaetter.h"
#include "werk/pruefung/Schlagversuch.h"
#include "werk/pruefung/StandardErgebnis.h"
#include "werk/pruefung/ZweiKlassenErgebnis.h"
#include "werk/stammdaten/Verlaufswerte.h"

namespace kalmora {

namespace {

using handwert::Bruch;
using handwert::Gerundet;
using handwert::IstHalbe;

// Typed numbers as a lab types them: a fixed count of decimals, often a round weigh-in.
class Tipper {
 public:
  explicit Tipper(unsigned long long saat) : m_zufall(saat) {}

  // A number from `von` to `bis` with `stellen` decimals; every second one a round value
  // (a multiple of 1, 5, 10, 25, 50 or 100), so that ties by hand are frequent.
  std::string Zahl(double von, double bis, int stellen) {
    const long long einheit = static_cast<long long>(handwert::Zehnhoch(stellen));
    const long long lo = static_cast<long long>(von * static_cast<double>(einheit));
    const long long hi = static_cast<long long>(bis * static_cast<double>(einheit));
    long long x = std::uniform_int_distribution<long long>(lo, hi)(m_zufall);
    if (Wurf(2)) {
      static const long long schritte[] = {1, 5, 10, 25, 50, 100};
      const long long schritt = einheit * schritte[Ganz(0, 5)];
      const long long y = (x / schritt) * schritt;
      if (y >= lo && y > 0) x = y;
    }
    return Text(x, stellen);
  }
  // `basis` plus a small amount of up to `bis` with the same decimals.
  std::string Plus(const std::string& basis, double bis, int stellen) {
    return Summe(basis, Zahl(0, bis, stellen), stellen);
  }
  // Never down to 0 or below: a weigh-back is less than its weigh-in, not nothing.
  std::string Minus(const std::string& basis, double bis, int stellen) {
    return Summe(basis, "-" + Zahl(0, std::min(bis, 0.9 * std::stod(basis)), stellen), stellen);
  }
  int Ganz(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_zufall); }
  bool Wurf(int n) { return Ganz(0, n - 1) == 0; }

  static std::string Text(long long einheiten, int stellen) {
    return Gerundet(Bruch(einheiten, static_cast<handwert::Ganz>(handwert::Zehnhoch(stellen))), stellen);
  }
  static std::string Summe(const std::string& a, const std::string& b, int stellen) {
    return Gerundet(*Bruch::AusText(a) + *Bruch::AusText(b), stellen);
  }

 private:
  std::mt19937_64 m_zufall;
};

Bruch B(const BlattWerte& w, const std::string& id) { return *Bruch::AusText(ZellText(w, id)); }
Bruch B(const char* text) { return *Bruch::AusText(text); }

// The values by hand of the computed cells of a sheet; a cell not computed by hand is absent.
using Handzellen = std::map<std::string, Bruch>;

struct Blattmodell {
  std::string name;  // as the catalogue names the sheet
  std::function<BlattBeschreibung(int pruefNr, int portionen)> beschreibung;
  std::function<BlattWerte(Tipper&, int pruefNr)> tippe;
  std::function<Handzellen(const BlattWerte&, int pruefNr)> vonHand;
  // The cells the sheet hands back to the standard dialog, by test (empty: `einzelwerte`).
  std::function<std::vector<std::string>(int pruefNr)> zurueck = {};
  // Ties by hand the random inputs must meet; a factor such as 5.064 or 0.997 makes them rare.
  int mindestensHalbe = 20;
};

std::string I(const char* n, int i) { return n + std::to_string(i); }
std::string S(const char* n, const char* s) { return std::string(n) + "_" + s; }

Bruch Mittel(const std::vector<Bruch>& werte) {
  Bruch s;
  for (const Bruch& w : werte) s = s + w;
  return s / Bruch(static_cast<long long>(werte.size()));
}

std::vector<Blattmodell> Blattmodelle() {
  std::vector<Blattmodell> m;
  // Pycnometer: M4 = mPS - mP; D = M2 - M3; densities M4 / (M1 - D), M4 / (M4 - D), M1 / (M1 - D);
  // water absorption (M1 - M4) * 100 / M4.
  m.push_back({"CPcDlg_B_3RohWasser", [](int, int) { return DreiRohWasserBlatt(); },
               [](Tipper& t, int) {
                 BlattWerte w;
                 for (int c = 1; c <= 4; ++c) {
                   const std::string s = "_" + std::to_string(c);
                   // A balance of 0.001 g now and then: the dry mass has more decimals than shown.
                   const int stellen = t.Wurf(3) ? 3 : 2;
                   const std::string mp = t.Zahl(300, 700, stellen);
                   const std::string m4 = t.Zahl(500, 3000, stellen);
                   w["d1" + s] = mp;
                   w["d2" + s] = Tipper::Summe(mp, m4, stellen);
                   const std::string m3 = t.Zahl(1500, 2500, 2);
                   w["d4" + s] = m3;
                   w["d5" + s] = Tipper::Summe(m3, Gerundet(B(m4.c_str()) * B("0.62"), 2), 2);
                   w["d6" + s] = t.Plus(m4, 20, stellen);
                 }
                 return w;
               },
               [](const BlattWerte& w, int) {
                 Handzellen h;
                 for (int c = 1; c <= 4; ++c) {
                   const std::string s = "_" + std::to_string(c);
                   const Bruch m4 = B(w, "d2" + s) - B(w, "d1" + s);
                   const Bruch d = B(w, "d5" + s) - B(w, "d4" + s);
                   const Bruch m1 = B(w, "d6" + s);
                   h["d3" + s] = m4;
                   h["d7" + s] = m4 / (m1 - d);
                   h["d8" + s] = m4 / (m4 - d);
                   h["d9" + s] = m1 / (m1 - d);
                   h[I("wa", c)] = (m1 - m4) * Bruch(100) / m4;
                 }
                 return h;
               },
               [](int nr) {
                 std::vector<std::string> ids;
                 for (int c = 1; c <= 4; ++c) ids.push_back(nr == 5 ? "d7_" + std::to_string(c) : I("wa", c));
                 return ids;
               }});
  // Wire basket: M4 / (M1 - MW), M4 / (M4 - MW), M1 / (M1 - MW); water absorption as above.
  m.push_back({"CPcDlg_B_3RohWassKorb", [](int, int) { return DreiRohWassKorbBlatt(); },
               [](Tipper& t, int) {
                 BlattWerte w;
                 for (int c = 1; c <= 4; ++c) {
                   const std::string s = "_" + std::to_string(c);
                   const std::string m4 = t.Zahl(500, 3000, 2);
                   w["d4" + s] = m4;
                   w["d5" + s] = Gerundet(B(m4.c_str()) * B("0.62"), 2);
                   w["d6" + s] = t.Plus(m4, 20, 2);
                 }
                 return w;
               },
               [](const BlattWerte& w, int) {
                 Handzellen h;
                 for (int c = 1; c <= 4; ++c) {
                   const std::string s = "_" + std::to_string(c);
                   const Bruch m4 = B(w, "d4" + s), mw = B(w, "d5" + s), m1 = B(w, "d6" + s);
                   h["d7" + s] = m4 / (m1 - mw);
                   h["d8" + s] = m4 / (m4 - mw);
                   h["d9" + s] = m1 / (m1 - mw);
                   h[I("wa", c)] = (m1 - m4) * Bruch(100) / m4;
                 }
                 return h;
               }});
  // Weigh-in and weigh-back: (E - R) * 100 / E per row, the mean of the unrounded rows.
  m.push_back({"C_B_PCDlg_EinwaageRueckwaage", &EinwaageRueckwaageBlatt,
               [](Tipper& t, int nr) {
                 BlattWerte w;
                 for (int z = 1; z <= (nr == 40 ? 2 : 3); ++z) {
                   w[I("E", z)] = t.Zahl(200, 5000, 1);
                   w[I("R", z)] = t.Minus(w[I("E", z)], nr == 40 ? 600 : 60, 1);
                 }
                 return w;
               },
               [](const BlattWerte& w, int nr) {
                 Handzellen h;
                 std::vector<Bruch> ew;
                 const int zeilen = nr == 40 ? 2 : 3;
                 for (int z = 1; z <= zeilen; ++z) {
                   ew.push_back((B(w, I("E", z)) - B(w, I("R", z))) * Bruch(100) / B(w, I("E", z)));
                   h[I("ew", z)] = ew.back();
                 }
                 h[I("mw", zeilen)] = Mittel(ew);
                 return h;
               }});
  // Los Angeles: (E - R) * 100 / E.
  m.push_back({"C_B_PCDlg_LASplittSchotter", &LASplittSchotterBlatt,
               [](Tipper& t, int) {
                 const std::string e = t.Zahl(2000, 6000, 1);
                 return BlattWerte{{"E", e}, {"R", t.Minus(e, 2500, 1)}};
               },
               [](const BlattWerte& w, int) {
                 const Bruch la = (B(w, "E") - B(w, "R")) * Bruch(100) / B(w, "E");
                 return Handzellen{{"ew", la}, {"ist", la}};
               }});
  // Particle density with a pycnometer: (M2 - M1) / (V - (M3 - M2) / rhoW), the mean of two.
  m.push_back({"C_PC_B_Rohdichte_Standard", [](int, int) { return RohdichteStandardBlatt(); },
               [](Tipper& t, int) {
                 BlattWerte w;
                 for (const char* s : {"I", "II"}) {
                   const std::string m1 = t.Zahl(20, 60, 2);
                   const std::string m2 = t.Plus(m1, 50, 2);
                   w[S("M1", s)] = m1;
                   w[S("M2", s)] = m2;
                   w[S("M3", s)] = t.Plus(m2, 40, 2);
                   w[S("V", s)] = t.Zahl(60, 100, 2);
                   w[S("rhoW", s)] = t.Wurf(2) ? "1.000" : t.Zahl(0.99, 1.0, 3);
                 }
                 return w;
               },
               [](const BlattWerte& w, int) {
                 Handzellen h;
                 std::vector<Bruch> rho;
                 for (const char* s : {"I", "II"}) {
                   const Bruch vs = B(w, S("V", s)) - (B(w, S("M3", s)) - B(w, S("M2", s))) / B(w, S("rhoW", s));
                   if (vs <= Bruch(0) || B(w, S("M2", s)) <= B(w, S("M1", s))) return Handzellen{};
                   rho.push_back((B(w, S("M2", s)) - B(w, S("M1", s))) / vs);
                   h[S("rho", s)] = rho.back();
                 }
                 h["mittel"] = Mittel(rho);
                 return h;
               }});
  // Filler particle density: (m2 - m1) / (V - (m3 - m2) / 0.997), the mean of three.
  m.push_back({"C_PC_B_RohdichteFueller", [](int, int) { return RohdichteFuellerBlatt(); },
               [](Tipper& t, int) {
                 BlattWerte w;
                 for (const char* s : {"I", "II", "III"}) {
                   const std::string m1 = t.Zahl(20, 60, 4);
                   const std::string m2 = t.Plus(m1, 50, 4);
                   w[S("m1", s)] = m1;
                   w[S("m2", s)] = m2;
                   w[S("m3", s)] = t.Plus(m2, 30, 4);
                   w[S("V", s)] = t.Zahl(50, 100, 4);
                 }
                 return w;
               },
               [](const BlattWerte& w, int) {
                 Handzellen h;
                 std::vector<Bruch> rho;
                 for (const char* s : {"I", "II", "III"}) {
                   const Bruch d = B(w, S("m2", s)) - B(w, S("m1", s));
                   const Bruch wasser = B(w, S("m3", s)) - B(w, S("m2", s));
                   const Bruch l = wasser / B("0.997");
                   const Bruch vs = B(w, S("V", s)) - l;
                   if (vs <= Bruch(0) || d <= Bruch(0) || wasser <= Bruch(0)) return Handzellen{};
                   h[S("d", s)] = d;
                   h[S("w", s)] = wasser;
                   h[S("L", s)] = l;
                   h[S("Vs", s)] = vs;
                   rho.push_back(d / vs);
                   h[S("rho", s)] = rho.back();
                 }
                 h["mittel"] = Mittel(rho);
                 return h;
               }});
  // Bulk density: (m2 - m1) / V, the mean of three.
  m.push_back({"C_PC_B_Schuettdichte", [](int, int) { return SchuettdichteBlatt(); },
               [](Tipper& t, int) {
                 BlattWerte w;
                 for (const char* s : {"1", "2", "3"}) {
                   const std::string m1 = t.Zahl(500, 3000, 1);
                   w[S("m1", s)] = m1;
                   w[S("V", s)] = t.Zahl(1000, 10000, 1);
                   w[S("m2", s)] = t.Plus(m1, 15000, 1);
                 }
                 return w;
               },
               [](const BlattWerte& w, int) {
                 Handzellen h;
                 std::vector<Bruch> rho;
                 for (const char* s : {"1", "2", "3"}) {
                   rho.push_back((B(w, S("m2", s)) - B(w, S("m1", s))) / B(w, S("V", s)));
                   if (rho.back() <= Bruch(0)) return Handzellen{};
                   h[S("rho", s)] = rho.back();
                 }
                 h["mittel_3"] = Mittel(rho);
                 return h;
               }});
  // Coarse organic impurities: m * 100 / M.
  m.push_back({"C_B_PCDlg_GrobeOrgVerunr", [](int, int) { return GrobeOrgVerunrBlatt(); },
               [](Tipper& t, int) {
                 return BlattWerte{{"M", t.Zahl(1000, 20000, 1)}, {"m", t.Zahl(0, 50, 2)}};
               },
               [](const BlattWerte& w, int) {
                 const Bruch p = B(w, "m") * Bruch(100) / B(w, "M");
                 return Handzellen{{"p", p}, {"ist", p}};
               }});
  // Wear: (M - M1) / 5, the mean of two.
  m.push_back({"C_PC_B_Verschleiss", &VerschleissBlatt,
               [](Tipper& t, int) {
                 BlattWerte w;
                 for (const char* s : {"I", "II"}) {
                   w[S("M", s)] = t.Zahl(400, 600, 0);
                   w[S("M1", s)] = t.Minus(w[S("M", s)], 150, 0);
                 }
                 return w;
               },
               [](const BlattWerte& w, int nr) {
                 if (nr == 34) return Handzellen{};
                 Handzellen h;
                 std::vector<Bruch> v;
                 for (const char* s : {"I", "II"}) {
                   v.push_back((B(w, S("M", s)) - B(w, S("M1", s))) / Bruch(5));
                   h[S("v", s)] = v.back();
                 }
                 h["mittel"] = Mittel(v);
                 return h;
               }});
  // Water absorption after weathering: M1 - M and (M1 - M) * 100 / M, means of four.
  m.push_back({"C_PC_B_Wasseraufn_Verwitterung", [](int, int) { return WasseraufnVerwitterungBlatt(); },
               [](Tipper& t, int) {
                 BlattWerte w;
                 for (const char* s : {"I", "II", "III", "IV"}) {
                   w[S("M", s)] = t.Zahl(500, 5000, 2);
                   w[S("M1", s)] = t.Plus(w[S("M", s)], 60, 2);
                 }
                 return w;
               },
               [](const BlattWerte& w, int) {
                 Handzellen h;
                 std::vector<Bruch> d, p;
                 for (const char* s : {"I", "II", "III", "IV"}) {
                   d.push_back(B(w, S("M1", s)) - B(w, S("M", s)));
                   p.push_back(d.back() * Bruch(100) / B(w, S("M", s)));
                   h[S("d", s)] = d.back();
                   h[S("p", s)] = p.back();
                 }
                 h["d_MW"] = Mittel(d);
                 h["p_MW"] = Mittel(p);
                 return h;
               }});
  // Water solubility of fillers: residue M2 - M, (M1 - residue) / M1 * 100, the mean of two.
  m.push_back({"C_PC_B_Fueller_Wasserloes", [](int, int) { return FuellerWasserloesBlatt(); },
               [](Tipper& t, int) {
                 BlattWerte w;
                 for (const char* s : {"I", "II"}) {
                   w[S("M", s)] = t.Zahl(20, 80, 4);
                   w[S("M1", s)] = t.Zahl(5, 20, 4);
                   w[S("M2", s)] = Tipper::Summe(w[S("M", s)], t.Minus(w[S("M1", s)], 2, 4), 4);
                 }
                 return w;
               },
               [](const BlattWerte& w, int) {
                 Handzellen h;
                 std::vector<Bruch> s;
                 for (const char* c : {"I", "II"}) {
                   const Bruch rest = B(w, S("M2", c)) - B(w, S("M", c));
                   s.push_back((B(w, S("M1", c)) - rest) / B(w, S("M1", c)) * Bruch(100));
                   h[S("r", c)] = rest;
                   h[S("s", c)] = s.back();
                 }
                 h["mittel"] = Mittel(s);
                 return h;
               }});
  // Water sensitivity of fillers: (M2 - M1) * 100 / M, rounded up by +0.499.
  m.push_back({"C_PC_B_Wasserempf_Fueller", [](int, int) { return WasserempfFuellerBlatt(); },
               [](Tipper& t, int) {
                 const std::string m1 = t.Zahl(1, 5, 3);
                 return BlattWerte{{"M", t.Zahl(10, 50, 3)}, {"M1", m1}, {"M2", t.Plus(m1, 4, 3)}};
               },
               [](const BlattWerte& w, int) {
                 const Bruch ws = (B(w, "M2") - B(w, "M1")) * Bruch(100) / B(w, "M");
                 if (ws > Bruch(100)) return Handzellen{};
                 return Handzellen{{"Ws", ws}, {"auf", ws + B("0.499")}};
               }});
  // Water content of fillers: (wet - dry) * 100 / dry, each less the dish.
  m.push_back({"C_B_PCDlg_FuellerWassergehalt", [](int, int) { return FuellerWassergehaltBlatt(); },
               [](Tipper& t, int) {
                 const std::string schale = t.Zahl(50, 300, 1);
                 const std::string trocken = t.Plus(schale, 500, 1);
                 return BlattWerte{
                     {"schale", schale}, {"trockenMitSchale", trocken}, {"feuchtMitSchale", t.Plus(trocken, 20, 1)}};
               },
               [](const BlattWerte& w, int) {
                 const Bruch feucht = B(w, "feuchtMitSchale") - B(w, "schale");
                 const Bruch trocken = B(w, "trockenMitSchale") - B(w, "schale");
                 if (trocken <= Bruch(0)) return Handzellen{};
                 return Handzellen{{"feucht", feucht},
                                   {"trocken", trocken},
                                   {"wassergehalt", (feucht - trocken) * Bruch(100) / trocken}};
               }});
  // Loss on ignition: (before - after) * 100 / before, each less the container.
  m.push_back({"C_B_PCDlg_Glueverlust", [](int, int) { return GlueverlustBlatt(); },
               [](Tipper& t, int) {
                 const std::string b = t.Zahl(1000, 30000, 2);
                 const std::string vor = t.Plus(b, 2000, 2);
                 return BlattWerte{{"behaelter", b}, {"vorGluehen", vor}, {"nachGluehen", t.Minus(vor, 150, 2)}};
               },
               [](const BlattWerte& w, int) {
                 const Bruch vor = B(w, "vorGluehen") - B(w, "behaelter");
                 const Bruch nach = B(w, "nachGluehen") - B(w, "behaelter");
                 if (vor <= Bruch(0) || nach <= Bruch(0)) return Handzellen{};
                 return Handzellen{{"gluehverlust", (vor - nach) * Bruch(100) / vor}};
               }});
  // Void content: (1 - m / (rho * h * 5.064 * 0.1)) * 100, the mean of three.
  m.push_back({"C_B_PCDlg_Hohlraumgehalt", [](int, int) { return HohlraumgehaltBlatt(); },
               [](Tipper& t, int) {
                 BlattWerte w{{"dichte1", t.Zahl(2.5, 3.0, 2)}};
                 for (int i = 1; i <= 3; ++i) {
                   w[I("hoehe", i)] = t.Zahl(20, 60, 2);
                   w[I("masse", i)] = t.Zahl(10, 25, 2);
                 }
                 return w;
               },
               [](const BlattWerte& w, int) {
                 Handzellen h;
                 std::vector<Bruch> g;
                 for (int i = 1; i <= 3; ++i) {
                   const Bruch v = B(w, "dichte1") * (B(w, I("hoehe", i)) * B("5.064") * B("0.1"));
                   g.push_back((Bruch(1) - B(w, I("masse", i)) / v) * Bruch(100));
                   if (g.back() < Bruch(0)) return Handzellen{};
                   h[I("hohlraum", i)] = g.back();
                 }
                 h["mittel"] = Mittel(g);
                 return h;
               }});
  // Ring and ball: the two means, and their difference to the nearest half degree (twice the
  // difference rounded, halved).
  m.push_back({"C_B_PCDlg_RingKugel", [](int, int) { return RingKugelBlatt(); },
               [](Tipper& t, int) {
                 const std::string a1 = t.Zahl(40, 70, 1);
                 const std::string b1 = t.Plus(a1, 12, 1);
                 return BlattWerte{{"a1", a1}, {"a2", t.Plus(a1, 1, 1)}, {"b1", b1}, {"b2", t.Minus(b1, 6, 1)}};
               },
               [](const BlattWerte& w, int) {
                 const Bruch a = (B(w, "a1") + B(w, "a2")) / Bruch(2);
                 const Bruch b = (B(w, "b1") + B(w, "b2")) / Bruch(2);
                 const Bruch halbe = handwert::GerundetWert((b - a) * Bruch(2), 0);
                 return Handzellen{{"aMittel", a}, {"bMittel", b}, {"erhoehung", halbe / Bruch(2)}};
               }});
  // Particle shape: the share of bad grains, the rest to 100.
  m.push_back({std::string(kKornformBlatt), [](int, int) { return KornformBlatt(); },
               [](Tipper& t, int) {
                 return BlattWerte{{"schlecht", t.Zahl(0, 200, 1)}, {"gut", t.Zahl(100, 2000, 1)}};
               },
               [](const BlattWerte& w, int) {
                 const Bruch summe = B(w, "schlecht") + B(w, "gut");
                 const Bruch schlecht = Bruch(100) / summe * B(w, "schlecht");
                 return Handzellen{{"summe", summe},
                                   {"schlechtProzent", schlecht},
                                   {"gutProzent", Bruch(100) - handwert::GerundetWert(schlecht, 0)}};
               }});
  // Impact test of chippings: per trial the shares of the sieve fractions of their sum, the
  // passings, their sum and its fifth; the mean of three.
  m.push_back({"CSchlagversuchDlg", [](int, int) { return SchlagversuchBlatt(); },
               [](Tipper& t, int) {
                 BlattWerte w;
                 for (int v = 1; v <= 3; ++v) {
                   const std::string p = t.Zahl(500, 3000, 1);
                   w[I("einwaage", v)] = p;
                   w[I("siebung", v)] = t.Minus(p, 30, 1);
                   for (int r = 0; r < 6; ++r) w[I("masse", v) + "_" + std::to_string(r)] = t.Zahl(0, 500, 1);
                 }
                 return w;
               },
               [](const BlattWerte& w, int) {
                 Handzellen h;
                 std::vector<Bruch> sz;
                 for (int v = 1; v <= 3; ++v) {
                   const Bruch p = B(w, I("einwaage", v)), s = B(w, I("siebung", v));
                   h[I("verlust", v)] = p - s;
                   h[I("siebungProzent", v)] = Bruch(100) / p * s;
                   h[I("verlustProzent", v)] = Bruch(100) / p * (p - s);
                   Bruch summe;
                   for (int r = 0; r < 6; ++r) summe = summe + B(w, I("masse", v) + "_" + std::to_string(r));
                   if (summe <= Bruch(0)) return Handzellen{};
                   h[I("masse", v) + "_6"] = summe;
                   Bruch kumuliert, durchgaenge;
                   for (int r = 0; r < 6; ++r) {
                     const Bruch anteil = Bruch(100) / summe * B(w, I("masse", v) + "_" + std::to_string(r));
                     h[I("rueckstand", v) + "_" + std::to_string(r)] = anteil;
                     kumuliert = kumuliert + anteil;
                     if (r < 5) {
                       h[I("durchgang", v) + "_" + std::to_string(r)] = Bruch(100) - kumuliert;
                       durchgaenge = durchgaenge + (Bruch(100) - kumuliert);
                     }
                   }
                   h[I("durchgang", v) + "_6"] = durchgaenge;
                   sz.push_back(durchgaenge / Bruch(5));
                   h[I("sz", v)] = sz.back();
                 }
                 h["mittel"] = Mittel(sz);
                 return h;
               }});
  // Impact test of ballast: 100 * (E - mass above 8 mm) / E, the mean of three; the share of
  // particle shape of the summed weigh-ins.
  m.push_back({"C_B_PCDlg_Schotterschlag", [](int, int) { return SchotterschlagBlatt(); },
               [](Tipper& t, int) {
                 BlattWerte w;
                 for (int v = 1; v <= 3; ++v) {
                   w[I("einwaage", v)] = t.Zahl(500, 3000, 1);
                   w[I("ueber8", v)] = t.Minus(w[I("einwaage", v)], 400, 1);
                   w[I("kornform", v)] = t.Zahl(0, 300, 1);
                 }
                 return w;
               },
               [](const BlattWerte& w, int) {
                 Handzellen h;
                 std::vector<Bruch> sd;
                 Bruch e, k;
                 for (int v = 1; v <= 3; ++v) {
                   const Bruch ev = B(w, I("einwaage", v));
                   sd.push_back(Bruch(100) * (ev - B(w, I("ueber8", v))) / ev);
                   h[I("sd", v)] = sd.back();
                   e = e + ev;
                   k = k + B(w, I("kornform", v));
                 }
                 h["summeEinwaage"] = e;
                 h["summeKornform"] = k;
                 h["mittel"] = Mittel(sd);
                 h["kornformAnteil"] = Bruch(100) * k / e;
                 return h;
               }});
  // Polished stone value: readings as typed (whole, or with one decimal); R the mean of a pair's
  // readings, MW1 that of a row, C, MW2 and S means of those, 56/C, the PSV S - C + 56 and the
  // single values test mean + 56 - control mean of each edge.
  m.push_back({"C_B_PCDlg_Polieren", [](int, int) { return PolierenBlatt(); },
               [](Tipper& t, int) {
                 BlattWerte w;
                 for (int z = 0; z < 8; ++z)
                   for (int s = 4; s <= 6; ++s)
                     w[PolierenZelle(z, s)] = t.Wurf(3) ? t.Zahl(40, 75, 1) : t.Zahl(40, 75, 0);
                 return w;
               },
               [](const BlattWerte& w, int) {
                 Handzellen h;
                 const auto zeile = [&w](int z) {
                   std::vector<Bruch> r;
                   for (int s = 4; s <= 6; ++s) r.push_back(B(w, PolierenZelle(z, s)));
                   return r;
                 };
                 const auto paar = [&zeile](int z) {
                   std::vector<Bruch> r = zeile(z), zweite = zeile(z + 1);
                   r.insert(r.end(), zweite.begin(), zweite.end());
                   return Mittel(r);
                 };
                 const Bruch c = Mittel({paar(0), paar(2)});
                 h[PolierenZelle(1, 7)] = paar(0);
                 h[PolierenZelle(3, 7)] = paar(2);
                 h[PolierenZelle(3, 8)] = c;
                 h[PolierenZelle(3, 9)] = Bruch(56) / c;
                 for (int z = 4; z < 8; ++z) h[PolierenZelle(z, 7)] = Mittel(zeile(z));
                 h[PolierenZelle(5, 8)] = Mittel({Mittel(zeile(4)), Mittel(zeile(5))});
                 h[PolierenZelle(7, 8)] = Mittel({Mittel(zeile(6)), Mittel(zeile(7))});
                 const Bruch s = Mittel({h[PolierenZelle(5, 8)], h[PolierenZelle(7, 8)]});
                 h[PolierenZelle(7, 9)] = s;
                 h["psv"] = s - c + Bruch(56);
                 std::vector<Bruch> ew;
                 for (int i = 1; i <= 4; ++i) {
                   ew.push_back(Mittel(zeile(i + 3)) + Bruch(56) - Mittel(zeile(i - 1)));
                   h[I("ew", i)] = ew.back();
                 }
                 h["ewMittel"] = Mittel(ew);
                 return h;
               }});
  for (Blattmodell& b : m)
    if (b.name == "C_PC_B_RohdichteFueller" || b.name == "C_B_PCDlg_Hohlraumgehalt") b.mindestensHalbe = 0;
  return m;
}

// The sheets this table leaves to tests of their own, and why.
bool OhneModell(std::string_view blatt, int pruefNr) {
  // Methylene blue (2, 74, 94) and the shell content round a typed input by their own rule; the
  // alkali forms compute classes, not a value from masses.
  return pruefNr == 2 || pruefNr == 74 || pruefNr == 94 || blatt == "C_B_PCDlg_Muschelgehalt" ||
         blatt == "CPcDlg_B_AlkaliEin" || blatt == "CPcDlg_B_AlkaliRech" || blatt == "C_PCDlg_B_Schuettelabrieb" ||
         blatt == "C_B_PCDlg_FrostBerech2";
}

const BlattZelle* Zelle(const BlattBeschreibung& b, const std::string& id) { return b.Zelle(id); }

// Decimals of the catalogue's actual value; none for a "g" or "e" code.
std::optional<int> IstwertStellen(std::string_view zeile) {
  const std::string probe = FormatiereZahlNachKatalog(zeile, 1.0, 1);
  if (probe.find_first_of("eEg") != std::string::npos || probe.empty()) return std::nullopt;
  const std::size_t punkt = probe.find('.');
  return punkt == std::string::npos ? 0 : static_cast<int>(probe.size() - punkt - 1);
}

// The verdict of the standard dialog on `werte` against "at most `grenze`": "1" met, "2" not.
std::string Urteil(int nr, std::string_view zeile, const StandardWerte& werte, const std::string& grenze) {
  static const VorschriftenListe vorschriften = {{"A", "Vorschrift A", "EN A", "Bereich A", ""}};
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"VORSCHRIFT_START", "ID=A", "RELEVANT=1",
                                               std::string(SuchePruefverfahren(nr).code) + "=|1|X|LE_" + grenze + "|",
                                               "VORSCHRIFT_STOPP"});
  CSollListe_eineAnford liste;
  liste.FuelleVorschriften(vorschriften);
  liste.SetzeMaterial(&material);
  liste.SetzePruefverfahren(nr);
  return BerechneStandardErgebnis(nr, zeile, PruefKopf{"0/32", "03.2024", "", ""}, werte, liste).status;
}

// One display unit below a rounded text ("0.6" -> "0.5").
std::string EineEinheitDarunter(const std::string& gerundet, int stellen) {
  return Gerundet(*Bruch::AusText(gerundet) - Bruch(1, handwert::Zehnhoch(stellen)), stellen);
}

struct Zaehler {
  long faelle = 0;
  long zellen = 0;
  long halbe = 0;       // cells whose value by hand is an exact tie
  long abweichend = 0;  // cells shown other than by hand
  long urteile = 0;     // verdicts checked at the limit beside a tie
};

void Melde(const std::string& was, const Zaehler& z) {
  std::cout << "[ Handwerte ] " << was << ": " << z.faelle << " Fälle, " << z.zellen << " Werte, davon " << z.halbe
            << " Halbe; " << z.urteile << " Urteile; abweichend " << z.abweichend << "\n";
}

// Inputs computed by hand per sheet and test. The sanitizer build looks for memory faults, not for
// more ties, and runs ten times slower: a tenth of them there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kBlattVersuche = 2000;
#else
constexpr int kBlattVersuche = 20000;
#endif

// The sheet of every catalogue row: shown cells, the actual value of the standard dialog from
// what the sheet hands back, and the verdict beside each tie.
TEST(Handwerte, EverySheetShowsKeepsAndJudgesTheValueByHand) {
  const std::vector<Blattmodell> modelle = Blattmodelle();
  Tipper tipper(20261215);
  Zaehler gesamt;
  std::map<std::string, bool, std::less<>> benutzt;
  // Per sheet and test `versuche` inputs are computed by hand; the sheet computes every one whose
  // value by hand is a tie somewhere and one in eight of the others.
  const auto laufe = [&](const Blattmodell& modell, int nr, const EINZELBERECHNUNG* eb, int versuche) {
    SCOPED_TRACE(modell.name + " / " + std::to_string(nr));
    BlattBeschreibung blatt = modell.beschreibung(nr, eb != nullptr ? eb->portionen : 0);
    blatt.pruefNr = nr;
    const std::string zeile = nr > 0 ? FormatierePruefverfahren(SuchePruefverfahren(nr)) : std::string();
    const std::optional<int> istStellen = nr > 0 ? IstwertStellen(zeile) : std::nullopt;
    Zaehler z;
    int gemeldet = 0;
    for (int i = 0; i < versuche; ++i) {
      const BlattWerte getippt = modell.tippe(tipper, nr);
      const Handzellen hand = modell.vonHand(getippt, nr);
      if (hand.empty()) continue;
      bool halb = false;
      for (const auto& [id, wert] : hand)
        halb = halb || IstHalbe(wert, Zelle(blatt, id) ? Zelle(blatt, id)->nachkomma : 0);
      if (!halb && !tipper.Wurf(8)) continue;
      ++z.faelle;
      BlattWerte alle;
      for (const BlattZelle& c : blatt.zellen) alle[c.id] = "";
      for (const auto& [id, text] : getippt) alle[id] = text;
      const BlattWerte gezeigt = AlleZellen(blatt, alle);
      for (const auto& [id, wert] : hand) {
        const BlattZelle* zelle = Zelle(blatt, id);
        ASSERT_NE(zelle, nullptr) << id;
        const std::string erwartet = Gerundet(wert, zelle->nachkomma);
        ++z.zellen;
        if (IstHalbe(wert, zelle->nachkomma)) ++z.halbe;
        if (ZellText(gezeigt, id) != erwartet) {
          ++z.abweichend;
          if (gemeldet++ < 5) ADD_FAILURE() << id << " shown " << ZellText(gezeigt, id) << ", by hand " << erwartet;
        }
      }
      if (eb == nullptr || !istStellen) continue;
      // Handed back to the standard dialog: its actual value and the verdict beside a tie.
      const EinzelberechnungsAusgabe ausgabe = BlattAusgabe(blatt, alle);
      std::string roh, kornform;
      StandardWerte werte;
      UebernehmeEinzelberechnung(*eb, ausgabe, roh, werte.einzelwerte, kornform, &werte.genau);
      std::vector<Bruch> zurueck;
      for (const std::string& id : modell.zurueck ? modell.zurueck(nr) : blatt.einzelwerte) {
        if (hand.count(id) == 0) break;
        zurueck.push_back(hand.at(id));
      }
      if (zurueck.size() < static_cast<std::size_t>(std::min(eb->anzahlWerte, AnzahlEinzelwerte(zeile)))) continue;
      zurueck.resize(static_cast<std::size_t>(std::min(eb->anzahlWerte, AnzahlEinzelwerte(zeile))));
      // Test 80 rounds its value up: + 0.499, no decimals.
      const Bruch mittel = nr == 80 ? Mittel(zurueck) + B("0.499") : Mittel(zurueck);
      const int stellen = nr == 80 ? 0 : *istStellen;
      const std::string erwartet = Gerundet(mittel, stellen);
      const StandardIstwert ist = BerechneStandardIstwert(nr, zeile, werte.einzelwerte, false, werte.genau);
      ++z.zellen;
      if (ist.istwert != erwartet) {
        ++z.abweichend;
        if (gemeldet++ < 5) ADD_FAILURE() << "actual value " << ist.istwert << ", by hand " << erwartet;
      }
      if (!IstHalbe(mittel, stellen)) continue;
      ++z.halbe;
      // At the category limit one unit below the value by hand: not met; at the value: met.
      z.urteile += 2;
      const std::string darunter = EineEinheitDarunter(erwartet, stellen);
      const std::string u1 = Urteil(nr, zeile, werte, darunter), u2 = Urteil(nr, zeile, werte, erwartet);
      if (u1 != "2" || u2 != "1") {
        ++z.abweichend;
        if (gemeldet++ < 5)
          ADD_FAILURE() << "verdict at LE_" << darunter << ": " << u1 << ", at LE_" << erwartet << ": " << u2
                        << " (actual value by hand " << erwartet << ")";
      }
    }
    Melde(modell.name + " / " + std::to_string(nr), z);
    EXPECT_EQ(z.abweichend, 0);
    // The inputs make ties: a table without them would prove nothing.
    if (z.faelle > 0) {
      EXPECT_GE(z.halbe, modell.mindestensHalbe * kBlattVersuche / 20000) << "too few ties";
    }
    gesamt.faelle += z.faelle;
    gesamt.zellen += z.zellen;
    gesamt.halbe += z.halbe;
    gesamt.urteile += z.urteile;
    gesamt.abweichend += z.abweichend;
  };
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
    const std::string_view name = d.einzelberechnung.blatt;
    if (name.empty()) continue;
    if (OhneModell(name, d.nummer)) continue;
    const auto it = std::find_if(modelle.begin(), modelle.end(), [&](const Blattmodell& m) { return m.name == name; });
    if (it == modelle.end()) {
      ADD_FAILURE() << "no hand model for the sheet " << name << " of test " << d.nummer;
      continue;
    }
    benutzt[it->name] = true;
    laufe(*it, d.nummer, &d.einzelberechnung, kBlattVersuche);
  }
  // Sheets a result dialog of its own opens: their cells.
  for (const Blattmodell& m : modelle)
    if (!benutzt.count(m.name)) laufe(m, 0, nullptr, kBlattVersuche);
  Melde("alle Blätter", gesamt);
}

// One kind of value a dialog or table computes from typed numbers: random inputs, the text the
// program shows, and the same by hand (rounded, as the lab writes it).
struct Dialogmodell {
  std::string name;
  int faelle;
  // Shown by the program and by hand, and whether the value by hand is a tie; none for inputs
  // this kind cannot take (the inputs are drawn again).
  std::function<std::optional<std::tuple<std::string, std::string, bool>>(Tipper&)> fall;
  int mindestensHalbe = 20;
};

std::vector<Dialogmodell> Dialogmodelle() {
  std::vector<Dialogmodell> m;
  // The paired strength tests: the change of the rows' unrounded means, rounded once.
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
    if (d.dialog != PruefDialogArt::LaSz) continue;
    const int nr = d.nummer;
    m.push_back({"Festigkeitsänderung " + std::to_string(nr), 20000, [nr](Tipper& t) {
                   const bool einzeln = IstLaSzEinzelwertModus(nr);
                   LaSzWerte w;
                   std::array<std::vector<Bruch>, 3> zeilen;
                   for (int z = 0; z < 3; ++z)
                     for (int i = 0; i < (einzeln ? 1 : 3); ++i) {
                       const int stellen = LaSzStellen(nr, z);
                       const std::string x = t.Zahl(z == 0 ? 1 : 5, z == 0 ? 20 : 60, stellen);
                       w[static_cast<std::size_t>(z * 3 + i)] = x;
                       zeilen[static_cast<std::size_t>(z)].push_back(B(x.c_str()));
                     }
                   const LaSzIstwerte ist = BerechneLaSz(nr, w);
                   const Bruch a = Mittel(zeilen[1]), b = Mittel(zeilen[2]);
                   const bool relativ = einzeln && SuchePruefDeskriptor(nr).relativeZunahme;
                   const Bruch aenderung = relativ ? (a - b) / b * Bruch(100) : a - b;
                   const int stellen = einzeln ? 0 : 1;
                   const int mittelStellen = einzeln ? LaSzStellen(nr, 1) : 1;
                   const std::string gezeigt = ist.mittel[1] + " " + ist.mittel[2] + " " + ist.ergebnis;
                   const std::string hand = Gerundet(a, mittelStellen) + " " + Gerundet(b, mittelStellen) + " " +
                                            Gerundet(aenderung, stellen);
                   return std::make_optional(std::make_tuple(gezeigt, hand, IstHalbe(aenderung, stellen)));
                 }});
    // Whole values and their whole difference have no tie.
    if (d.einzelwertModus && !d.relativeZunahme) m.back().mindestensHalbe = 0;
  }
  // CBR two-class test: the means of both rows and their difference, each rounded once.
  m.push_back({"CBR-Klassenänderung", 20000, [](Tipper& t) {
                 const std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(12));
                 ZweiKlassenWerte w;
                 std::vector<Bruch> r1, r2;
                 for (int i = 0; i < AnzahlEinzelwerte(zeile); ++i) {
                   w.reihe1[static_cast<std::size_t>(i)] = t.Zahl(5, 80, 1);
                   r1.push_back(B(w.reihe1[static_cast<std::size_t>(i)].c_str()));
                 }
                 for (int i = 0; i < AnzahlZweiteReihe(13); ++i) {
                   w.reihe2[static_cast<std::size_t>(i)] =
                       t.Wurf(3) ? w.reihe1[static_cast<std::size_t>(i)] : t.Zahl(5, 80, 1);
                   r2.push_back(B(w.reihe2[static_cast<std::size_t>(i)].c_str()));
                 }
                 const ZweiKlassenIstwerte ist = BerechneZweiKlassen(zeile, 13, w);
                 const int stellen = *IstwertStellen(zeile);
                 const Bruch a = Mittel(r1), b = Mittel(r2);
                 return std::make_optional(
                     std::make_tuple(ist.mittel1 + " " + ist.mittel2 + " " + ist.differenz,
                                     Gerundet(a, stellen) + " " + Gerundet(b, stellen) + " " + Gerundet(b - a, stellen),
                                     IstHalbe(b - a, stellen) || IstHalbe(a, stellen) || IstHalbe(b, stellen)));
               }});
  // The grading table: shares of the masses and passings of the masses below each sieve, each
  // rounded once (never a passing added up from shares already rounded).
  m.push_back({"Siebanalyse", 20000, [](Tipper& t) {
                 const int n = t.Ganz(3, 8);
                 std::string massen;
                 std::vector<Bruch> mb;
                 // Every other analysis adds up to a round total, where shares and passings tie.
                 const int rund = t.Wurf(2) ? t.Ganz(1, 4) * 500 : 0;
                 Bruch bisher;
                 for (int i = 0; i < n; ++i) {
                   const std::string x = rund == 0   ? t.Zahl(0, 3000, 1)
                                         : i + 1 < n ? t.Zahl(0, static_cast<double>(rund) / n, 1)
                                                     : Gerundet(Bruch(rund) - bisher, 1);
                   massen += x + ";";
                   mb.push_back(B(x.c_str()));
                   bisher = bisher + mb.back();
                 }
                 Bruch gesamt;
                 for (const Bruch& x : mb) gesamt = gesamt + x;
                 if (gesamt < Bruch(1)) return std::optional<std::tuple<std::string, std::string, bool>>();
                 SiebanalyseTabelle tabelle;
                 tabelle.Initialisiere(n);
                 tabelle.SetzeEingaben(massen, "");
                 bool halb = false;
                 std::string hand, durch;
                 Bruch unten;
                 for (int i = 0; i < n; ++i) {
                   const Bruch a = mb[static_cast<std::size_t>(i)] * Bruch(100) / gesamt;
                   unten = unten + mb[static_cast<std::size_t>(i)];
                   const Bruch durchgang = unten * Bruch(100) / gesamt;
                   halb = halb || IstHalbe(a, 1) || IstHalbe(durchgang, 0);
                   hand += Gerundet(a, 1) + (i + 1 < n ? ";" : "");
                   durch += Gerundet(durchgang, 0) + (i + 1 < n ? ";" : "");
                 }
                 const SiebanalyseTabelle::Ergebnisse e = tabelle.HoleErgebnisse();
                 return std::make_optional(std::make_tuple(e.anteile + " " + e.durchgaenge, hand + " " + durch, halb));
               }});
  // Coefficients of uniformity and curvature from the characteristic diameters as the curve gives
  // them, with more decimals than the three shown: each coefficient is rounded once.
  m.push_back({"U und C", 20000, [](Tipper& t) {
                 KornKennwerte k;
                 std::string d10 = t.Zahl(0.01, 1, 5), d30 = t.Zahl(0.05, 3, 5), d60 = t.Zahl(0.1, 8, 5);
                 // Every other pair gives U on a tie: d60 is d10 times a number ending in 5.
                 if (t.Wurf(2)) {
                   d10 = t.Zahl(0.01, 1, 2);
                   d60 = Gerundet(B(d10.c_str()) * Bruch(t.Ganz(10, 300) * 10 + 5, 100), 4);
                 }
                 k.d10 = B(d10.c_str()) > Bruch(0) ? std::stod(d10) : 0.001;
                 if (k.d10 == 0.001) return std::optional<std::tuple<std::string, std::string, bool>>();
                 k.d30 = std::stod(d30);
                 k.d60 = std::stod(d60);
                 k.Berechne();
                 const Bruch u = B(d60.c_str()) / B(d10.c_str());
                 const Bruch c = B(d30.c_str()) * B(d30.c_str()) / (B(d60.c_str()) * B(d10.c_str()));
                 return std::make_optional(std::make_tuple(FormatFixed(k.U, 1) + " " + FormatFixed(k.C, 1),
                                                           Gerundet(u, 1) + " " + Gerundet(c, 1),
                                                           IstHalbe(u, 1) || IstHalbe(c, 1)));
               }});
  // The plant-typical table's tolerance ranges: value minus and plus the tolerance.
  m.push_back({"Toleranzbereich", 20000, [](Tipper& t) {
                 const std::string v = t.Zahl(10, 100, 2), tol = t.Zahl(0, 9.9, 2);
                 const Bruch a = B(v.c_str()) - B(tol.c_str()), b = B(v.c_str()) + B(tol.c_str());
                 return std::make_optional(std::make_tuple(BildeToleranzbereiche(v, tol),
                                                           Gerundet(a, 0) + "-" + Gerundet(b, 0),
                                                           IstHalbe(a, 0) || IstHalbe(b, 0)));
               }});
  // The polished-stone and impact histories: the mean of four (of three) entries.
  m.push_back({"PSV-Verlauf", 20000, [](Tipper& t) {
                 std::array<std::string, 4> x;
                 Bruch s;
                 for (std::string& e : x) {
                   e = t.Zahl(30, 70, 1);
                   s = s + B(e.c_str());
                 }
                 const Bruch mittel = s / Bruch(4);
                 return std::make_optional(
                     std::make_tuple(PsvMittel(x[0], x[1], x[2], x[3]), Gerundet(mittel, 0), IstHalbe(mittel, 0)));
               }});
  m.push_back({"Schlagwert-Verlauf", 20000, [](Tipper& t) {
                 std::array<std::string, 3> x;
                 Bruch s;
                 for (std::string& e : x) {
                   e = t.Zahl(10, 40, 2);
                   s = s + B(e.c_str());
                 }
                 const Bruch mittel = s / Bruch(3);
                 return std::make_optional(
                     std::make_tuple(SchlagMittel(x[0], x[1], x[2]), Gerundet(mittel, 1), IstHalbe(mittel, 1)));
               }});
  return m;
}

TEST(Handwerte, EveryDialogAndTableGivesTheValueByHand) {
  Tipper tipper(4711);
  Zaehler gesamt;
  for (const Dialogmodell& modell : Dialogmodelle()) {
    SCOPED_TRACE(modell.name);
    Zaehler z;
    for (int i = 0; i < modell.faelle; ++i) {
      const auto fall = modell.fall(tipper);
      if (!fall) continue;
      const auto& [gezeigt, hand, halb] = *fall;
      ++z.faelle;
      ++z.zellen;
      if (halb) ++z.halbe;
      if (gezeigt != hand) {
        if (z.abweichend++ < 5) ADD_FAILURE() << "shown " << gezeigt << ", by hand " << hand;
      }
    }
    Melde(modell.name, z);
    EXPECT_EQ(z.abweichend, 0);
    EXPECT_GE(z.halbe, modell.mindestensHalbe) << "too few ties";
    gesamt.faelle += z.faelle;
    gesamt.zellen += z.zellen;
    gesamt.halbe += z.halbe;
    gesamt.abweichend += z.abweichend;
  }
  Melde("alle Dialoge und Tabellen", gesamt);
}

// The standard dialog of every test without a sheet of its own: the mean of typed single values,
// rounded once, and the verdict at the limit beside each tie.
TEST(Handwerte, TheStandardDialogOfEveryTestGivesAndJudgesTheMeanByHand) {
  Tipper tipper(1097);
  Zaehler gesamt;
  for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
    const int nr = d.nummer;
    if (d.dialog != PruefDialogArt::Standard || nr > 200 || HatKleinerModus(nr) || nr == 80) continue;
    const std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(nr));
    const std::optional<int> stellen = IstwertStellen(zeile);
    const std::string probe = FormatiereNachKatalog(zeile, "1", 0);
    if (!stellen || probe.find_first_of("eEg") != std::string::npos) continue;
    const std::size_t punkt = probe.find('.');
    const int einzelStellen = punkt == std::string::npos ? 0 : static_cast<int>(probe.size() - punkt - 1);
    SCOPED_TRACE(nr);
    Zaehler z;
    for (int i = 0; i < 3000; ++i) {
      StandardWerte werte;
      std::vector<Bruch> b;
      for (int j = 0; j < AnzahlEinzelwerte(zeile); ++j) {
        werte.einzelwerte[static_cast<std::size_t>(j)] = tipper.Zahl(0, 60, std::max(einzelStellen, *stellen + 1));
        b.push_back(B(werte.einzelwerte[static_cast<std::size_t>(j)].c_str()));
      }
      const StandardIstwert ist = BerechneStandardIstwert(nr, zeile, werte.einzelwerte, false);
      if (std::any_of(ist.unmoeglich.begin(), ist.unmoeglich.end(), [](const std::string& u) { return !u.empty(); }))
        continue;
      ++z.faelle;
      ++z.zellen;
      const Bruch mittel = Mittel(b);
      const std::string erwartet = Gerundet(mittel, *stellen);
      if (ist.istwert != erwartet) {
        if (z.abweichend++ < 5) ADD_FAILURE() << "actual value " << ist.istwert << ", by hand " << erwartet;
      }
      if (!IstHalbe(mittel, *stellen) || z.urteile > 200) continue;
      ++z.halbe;
      z.urteile += 2;
      const std::string darunter = EineEinheitDarunter(erwartet, *stellen);
      const std::string u1 = Urteil(nr, zeile, werte, darunter), u2 = Urteil(nr, zeile, werte, erwartet);
      if (u1 != "2" || u2 != "1") {
        if (z.abweichend++ < 5)
          ADD_FAILURE() << "verdict at LE_" << darunter << ": " << u1 << ", at LE_" << erwartet << ": " << u2;
      }
    }
    EXPECT_EQ(z.abweichend, 0);
    if (z.faelle > 0) {
      EXPECT_GE(z.halbe, 20) << "too few ties";
    }
    gesamt.faelle += z.faelle;
    gesamt.zellen += z.zellen;
    gesamt.halbe += z.halbe;
    gesamt.urteile += z.urteile;
    gesamt.abweichend += z.abweichend;
  }
  Melde("Standarddialog, alle Prüfungen", gesamt);
}

}  // namespace

}  // namespace kalmora
