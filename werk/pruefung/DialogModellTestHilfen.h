#pragma once
// Test support: the test-result dialogs without their windows, fed by values and requirement lists
// as the hub feeds them (included by *_test.cpp only).
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "werk/anforderung/SollListe.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/basis/Vorschrift.h"
#include "werk/pruefung/AffinitaetErgebnis.h"
#include "werk/pruefung/AlkaliErgebnis.h"
#include "werk/pruefung/CbrJaNeinErgebnis.h"
#include "werk/pruefung/FrostErgebnis.h"
#include "werk/pruefung/FuellerErgebnis.h"
#include "werk/pruefung/LaSzErgebnis.h"
#include "werk/pruefung/ProctorErgebnis.h"
#include "werk/pruefung/PruefErgebnis.h"
#include "werk/pruefung/RohWasserErgebnis.h"
#include "werk/pruefung/SchuettelabriebErgebnis.h"
#include "werk/pruefung/StandardErgebnis.h"
#include "werk/pruefung/ZweiKlassenErgebnis.h"

namespace kalmora {

namespace dialogmodell {

inline const VorschriftenListe kVorschriften = {
    {"01", "A", "", "", ""}, {"02", "B", "", "", ""}, {"03", "C", "", "", ""}};

// The material lines: every code of the catalogue's tests 1 to 101 under regulation 01 with
// `bedingung01` (a category table around it), under 02 only determined; 03 asks for nothing. `ohne`
// leaves these codes out.
inline std::vector<std::string> MaterialZeilen(const std::string& bedingung01, const std::set<int>& ohne = {}) {
  std::vector<std::string> zeilen{"GESTEINSKOERNUNG_AUSDRUCK=Splitt 8/11", "KL_D=8", "GR_D=11"};
  for (const char* id : {"01", "02"}) {
    zeilen.push_back("VORSCHRIFT_START");
    zeilen.push_back(std::string("ID=") + id);
    zeilen.push_back(std::string("ERGAENZENDE_BEZ=(") + id + ")");
    for (int nr = 1; nr <= 101; ++nr) {
      const std::string code(SuchePruefverfahren(nr).code);
      if (code.empty() || ohne.count(nr) != 0) continue;
      zeilen.push_back(code + (std::string(id) == "01" ? "=gg|0|K|" + bedingung01 + "|[K5@LE_5][K20@LE_20][K50@LE_50]|"
                                                       : "=||NURERMITTELN|NURERMITTELN|"));
    }
    zeilen.push_back("VORSCHRIFT_STOPP");
  }
  return zeilen;
}

inline CMaterialDaten Material(const std::string& bedingung01, const std::set<int>& ohne = {}) {
  CMaterialDaten m;
  m.LeseZeilen(MaterialZeilen(bedingung01, ohne));
  return m;
}

inline CSollListe_eineAnford Liste(const CMaterialDaten& m, std::string_view code, int nr) {
  CSollListe_eineAnford l;
  l.FuelleVorschriften(kVorschriften);
  l.SetzeMaterial(&m);
  l.SetzeAnforderung(code, nr);
  return l;
}

inline PruefKopf Kopf(const CMaterialDaten& m) {
  return PruefKopf{m.HoleGesteinskoernungAusdruck(), "05.2024", "8/11", "Bemerkung"};
}

// The lists of a dialog of test `nr` filled from `m` as the dialog fills them: its own, the
// partner's (paired and two-class dialogs) and the frost parts'.
struct DialogListen {
  DialogListen(int nr, const CMaterialDaten& m) {
    const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
    eigene = Liste(m, SuchePruefverfahren(nr).code, d.mitPruefNr ? nr : 0);
    partner = d.partner != 0 ? Liste(m, SuchePruefverfahren(d.partner).code, d.partner) : Liste(m, "", 0);
    const std::array<int, 4> teile = FrostTeilpruefungen(nr);
    for (std::size_t i = 0; i < teile.size(); ++i) {
      if (teile[i] == 0) continue;
      frost[i] = Liste(m, SuchePruefverfahren(teile[i]).code, teile[i]);
      frostZeiger[i] = &frost[i];
    }
  }
  DialogListen(const DialogListen&) = delete;
  DialogListen& operator=(const DialogListen&) = delete;
  CSollListe_eineAnford eigene;
  CSollListe_eineAnford partner;
  std::array<CSollListe_eineAnford, 4> frost;
  FrostListen frostZeiger{};
};

// The share below 0.063 mm the lab number's grading holds, which the frost dialog is handed.
inline constexpr const char* kFeinanteil = "4.5";

// The frost dialog's input of test `nr` with its fines text and the nine values, typed or (with
// `gespeichert`) read from a record.
inline FrostErgebnisEingabe FrostEingabeVon(int nr, const FrostWerte& werte, bool gespeichert = false) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  FrostErgebnisEingabe f;
  f.pruefNr = nr;
  f.zeilen = d.dialog == PruefDialogArt::WiderstandFrost ? 3 : 2;
  f.ohneZeile2 = f.zeilen == 3 && d.relevanzTeile[3] == 0;
  f.feinText = std::string("?datum?|") + kFeinanteil;
  f.werte = werte;
  // The unused row takes no typing; what a record holds there stays in its greyed fields.
  for (std::size_t i = 3; f.ohneZeile2 && i < 6; ++i)
    if (!gespeichert || f.werte[i] == "-") f.werte[i].clear();
  return f;
}

// What the result dialog of test `nr` hands back after OK with fixed values of its kind, its lists
// filled from `m` as the dialog fills them. `getippt`, where given, are the values typed instead,
// the ones it lacks left empty: the standard values (a first one "<…" types the "<" mode and its
// limit), the first row of two classes (values 6 to 10 its second row), the nine values of the
// paired and frost tests, the four values of Proctor and CBR (the judged one last but one for CBR,
// last for Proctor), the answer of yes/no ("0" the good, "1" the bad, "" none), the actual value
// of alkali, the five shares of affinity (a sixth its bitumen grade), the twelve densities and
// three water absorptions, the four shares of filler appearance, the four values of the stability
// index and the shaking-abrasion fields in order. `genau`: the unrounded values a calculation sheet
// handed to the standard dialog behind its single values.
inline PruefErgebnis WieDerDialog(int nr, const CMaterialDaten& m, const std::vector<std::string>& getippt = {},
                                  const StandardGenau& genau = {}) {
  const auto wert = [&getippt](std::size_t i, const char* sonst) {
    return getippt.empty() ? std::string(sonst) : i < getippt.size() ? getippt[i] : std::string();
  };
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  const std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(nr));
  const DialogListen l(nr, m);
  const PruefKopf kopf = Kopf(m);
  switch (d.dialog) {
    case PruefDialogArt::Standard: {
      StandardWerte w;
      w.genau = genau;
      for (int i = 0; i < AnzahlEinzelwerte(zeile); ++i)
        w.einzelwerte[static_cast<std::size_t>(i)] = wert(static_cast<std::size_t>(i), "10");
      w.kleiner = w.einzelwerte[0].starts_with('<');
      if (w.kleiner) w.einzelwerte[0].erase(0, 1);
      return BauePruefErgebnis(kopf, BaueStandardWerte(nr, zeile, w, l.eigene));
    }
    case PruefDialogArt::Std2Klassen: {
      ZweiKlassenWerte w;
      w.reihe1 = {wert(0, "10"), wert(1, "11"), wert(2, "12"), "", ""};
      w.reihe2 = getippt.size() > 5
                     ? StandardEinzelwerte{wert(5, ""), wert(6, ""), wert(7, ""), wert(8, ""), wert(9, "")}
                     : StandardEinzelwerte{"20", "22", "24", "", ""};
      return BauePruefErgebnis(kopf, BaueZweiKlassenWerte(nr, zeile, d.partner, w, l.eigene, l.partner));
    }
    case PruefDialogArt::LaSz: {
      LaSzWerte w = IstLaSzEinzelwertModus(nr)
                        ? LaSzWerte{"6", "", "", "25", "", "", "20", "", ""}
                        : LaSzWerte{"6", "6.5", "7", "31.50", "32.10", "31.90", "19.80", "20.20", "20.00"};
      if (!getippt.empty())
        for (std::size_t i = 0; i < w.size(); ++i) w[i] = wert(i, "");
      return BaueLaSzErgebnis(kopf, BaueLaSzWerte(nr, w, l.eigene, l.partner), l.eigene, l.partner);
    }
    case PruefDialogArt::WiderstandFrost:
    case PruefDialogArt::WiderstandFrostSts: {
      FrostWerte w = {"6", "7", "8", "9", "10", "11", "12", "13", "14"};
      if (!getippt.empty())
        for (std::size_t i = 0; i < w.size(); ++i) w[i] = wert(i, "");
      return BaueFrostErgebnis(kopf, FrostEingabeVon(nr, w), l.frostZeiger);
    }
    case PruefDialogArt::Proctor: {
      ProctorErgebnisWerte w{wert(0, "7.0"), wert(1, "7.2"), wert(2, "2.10"), wert(3, "21.00")};
      FormatiereProctorWerte(w);
      return BauePruefErgebnis(kopf, BaueProctorWerte(w, l.eigene));
    }
    case PruefDialogArt::Cbr:
      return BauePruefErgebnis(
          kopf,
          BaueCbrWerte({wert(0, "96"), wert(1, "2.5"), FormatiereCbrWert(wert(2, "24")), wert(3, "0.3")}, l.eigene));
    case PruefDialogArt::JaNein: {
      const std::string antwort = wert(0, "0");
      return BauePruefErgebnis(kopf, BaueJaNeinWerte(antwort.empty() ? -1 : antwort == "0" ? 0 : 1, l.eigene));
    }
    case PruefDialogArt::Alkali:
      return BauePruefErgebnis(kopf,
                               BaueAlkaliWerte({"", wert(0, "unbedenklich"), 1, "", ""}, d.petrographie, l.eigene));
    case PruefDialogArt::Affinitaet:
      return BaueAffinitaetErgebnis(
          kopf, BaueAffinitaetWerte(
                    {FormatiereAffinitaet({wert(0, "90"), wert(1, "80"), wert(2, "70"), wert(3, "60"), wert(4, "50")}),
                     getippt.size() > 5 ? getippt[5] : "50/70", ""},
                    l.eigene));
    case PruefDialogArt::DreiRohWasser: {
      RohWasserWerte w;
      for (std::size_t i = 0; i < w.size(); ++i) w[i] = wert(i, i < 12 ? "2.65" : "0.5");
      return BauePruefErgebnis(kopf, BaueRohWasserWerte(nr, w, l.eigene));
    }
    case PruefDialogArt::ABeachafFueller:
      return BauePruefErgebnis(kopf, BaueABeschaffWerte({{wert(0, "10"), wert(1, "20"), wert(2, "30"), wert(3, "40")},
                                                         {"gut", "keine", "keine", "rau"}},
                                                        l.eigene));
    case PruefDialogArt::StabiIndexFueller:
      return BauePruefErgebnis(
          kopf, BaueStabiWerte({wert(0, "48.0"), wert(1, "60.0"), wert(2, "75.0"), wert(3, "90.0")}, l.eigene));
    case PruefDialogArt::Schuettelabrieb: {
      SchuettelWerte w;
      std::size_t n = 0;
      for (int i = 0; i < kSchuettelFelder; ++i)
        if (IstSchuettelFeld(i)) w[static_cast<std::size_t>(i)] = wert(n++, "1.0");
      return BauePruefErgebnis(kopf, BaueSchuettelWerte(nr, w, d.einzelSerie, l.eigene));
    }
  }
  return {};
}

// The result dialog of test `nr` opened on the stored result `ergebnis` and confirmed without a
// change: the values it reads back from the record, judged by its lists filled from `m`; `genau` the
// unrounded values its calculation sheet gives again from the stored raw data.
inline PruefErgebnis WieDerGeoeffneteDialog(int nr, const CMaterialDaten& m, std::string_view ergebnis,
                                            const StandardGenau& genau = {}) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(nr);
  const std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(nr));
  const DialogListen l(nr, m);
  const PruefKopf kopf = Kopf(m);
  switch (d.dialog) {
    case PruefDialogArt::Standard: {
      const StandardEingabe e = LeseStandardErgebnis(nr, zeile, ergebnis);
      StandardWerte w;
      w.genau = genau;
      w.einzelwerte = e.einzelwerte;
      w.weitere = e.weitere;
      w.kleiner = e.kleiner;
      w.rohdichte = e.rohdichte;
      w.kornform = e.kornform;
      w.zusatzText = e.zusatzText;
      return BauePruefErgebnis(kopf, BaueStandardWerte(nr, zeile, w, l.eigene));
    }
    case PruefDialogArt::Std2Klassen:
      return BauePruefErgebnis(
          kopf, BaueZweiKlassenWerte(nr, zeile, d.partner, LeseZweiKlassenErgebnis(zeile, d.partner, ergebnis),
                                     l.eigene, l.partner));
    case PruefDialogArt::LaSz:
      return BaueLaSzErgebnis(kopf, BaueLaSzWerte(nr, LeseLaSzErgebnis(ergebnis), l.eigene, l.partner), l.eigene,
                              l.partner);
    case PruefDialogArt::WiderstandFrost:
    case PruefDialogArt::WiderstandFrostSts: {
      const FrostEingabe e = LeseFrostErgebnis(ergebnis);
      FrostErgebnisEingabe f = FrostEingabeVon(nr, e.werte, true);
      f.pruefFluessigkeit = e.pruefFluessigkeit;
      return BaueFrostErgebnis(kopf, f, l.frostZeiger);
    }
    case PruefDialogArt::Proctor: {
      ProctorErgebnisWerte w = LeseProctorErgebnis(ergebnis);
      FormatiereProctorWerte(w);
      return BauePruefErgebnis(kopf, BaueProctorWerte(w, l.eigene));
    }
    case PruefDialogArt::Cbr:
      return BauePruefErgebnis(kopf, BaueCbrWerte(LeseCbrErgebnis(ergebnis), l.eigene));
    case PruefDialogArt::JaNein:
      return BauePruefErgebnis(kopf, BaueJaNeinWerte(LeseJaNeinAntwort(ergebnis), l.eigene));
    case PruefDialogArt::Alkali:
      return BauePruefErgebnis(kopf, BaueAlkaliWerte(LeseAlkaliErgebnis(ergebnis), d.petrographie, l.eigene));
    case PruefDialogArt::Affinitaet:
      return BaueAffinitaetErgebnis(kopf, BaueAffinitaetWerte(LeseAffinitaetErgebnis(ergebnis), l.eigene));
    case PruefDialogArt::DreiRohWasser:
      return BauePruefErgebnis(kopf, BaueRohWasserWerte(nr, LeseRohWasserErgebnis(ergebnis), l.eigene));
    case PruefDialogArt::ABeachafFueller:
      return BauePruefErgebnis(kopf, BaueABeschaffWerte(LeseABeschaffErgebnis(ergebnis), l.eigene));
    case PruefDialogArt::StabiIndexFueller:
      return BauePruefErgebnis(kopf, BaueStabiWerte(LeseStabiErgebnis(ergebnis), l.eigene));
    case PruefDialogArt::Schuettelabrieb:
      return BauePruefErgebnis(kopf, BaueSchuettelWerte(nr, LeseSchuettelErgebnis(ergebnis), d.einzelSerie, l.eigene));
  }
  return {};
}

}  // namespace dialogmodell

}  // namespace kalmora
