// Generated from the sheet registry: every calculation sheet, a complete run found from its
// description, then each typed input emptied in turn. Where the sheet gives no value, nothing
// that follows it holds one: not what it hands back, not the standard dialog's single values and
// actual value, not the stored result, and not the stored result judged again (the hub's marks,
// the report and the "Erstellen" question all read that one evaluation). And an input a trial
// needs, emptied, leaves that trial without a value and every mean without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/Numbers.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/Berechnungsblatt.h"
#include "werk/pruefung/BlattUebergabe.h"
#include "werk/pruefung/Blattverzeichnis.h"
#include "werk/pruefung/DialogModellTestHilfen.h"
#include "werk/pruefung/Einzelberechnung.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/GespeicherteBewertung.h"
#include "werk/pruefung/StandardErgebnis.h"

namespace kalmora {

namespace {

using dialogmodell::kVorschriften;

std::vector<const BlattZelle*> Eingaben(const BlattBeschreibung& b) {
  std::vector<const BlattZelle*> ids;
  for (const BlattZelle& z : b.zellen)
    if (z.art == ZellArt::kEingabe && !z.text) ids.push_back(&z);
  return ids;
}

// What a run hands back that holds a value.
int Gegeben(const EinzelberechnungsAusgabe& a) {
  int n = a.kornform.empty() ? 0 : 1;
  for (const std::string& w : a.werte) n += w.empty() ? 0 : 1;
  return n;
}

// How complete a run is, from the compute alone (cheap): its computed cells that hold a value
// their range holds, less those outside it; a value handed back counts ten.
long Guete(const BlattBeschreibung& b, const BlattWerte& w) {
  if (!b.rechne) return 0;
  const BlattWerte r = b.rechne(b, w);
  long n = 0;
  for (const BlattZelle& z : b.zellen) {
    if (z.art != ZellArt::kErgebnis) continue;
    const std::string text = ZellText(r, z.id);
    if (text.empty()) continue;
    const std::optional<double> genau = ReadTypedNumber(ZellText(r, GenauId(z.id)));
    const std::optional<double> wert = genau ? genau : ReadTypedNumber(text);
    const bool moeglich = wert && (!z.bereich.Beschraenkt() || Lage(z.bereich, *wert) == BereichsLage::kInnen);
    const long gewicht = std::find(b.einzelwerte.begin(), b.einzelwerte.end(), z.id) != b.einzelwerte.end() ? 10 : 1;
    n += moeglich ? gewicht : -gewicht;
  }
  return n;
}

bool Vollstaendig(const BlattBeschreibung& b, const BlattWerte& w) {
  const EinzelberechnungsAusgabe a = BlattAusgabe(b, w);
  return !a.keinErgebnis && Gegeben(a) > 0 &&
         std::none_of(a.werte.begin(), a.werte.end(), [](const std::string& t) { return t.empty(); });
}

// A complete run, found from the description alone. Weighings of one determination mostly rise
// or fall in the order the sheet lists them (pycnometer, pycnometer with sample, with water; a
// weigh-in before its weigh-back): each typed number of a raw-data group takes 100, 200, ... in
// that order or the reverse. Where neither completes the run, each number in turn takes the value
// of a few that makes the run most complete, until nothing improves.
BlattWerte VollerLauf(const BlattBeschreibung& b) {
  std::vector<BlattWerte> starts(2);
  std::map<int, int> stelle;
  std::map<int, int> anzahl;
  for (const BlattZelle* z : Eingaben(b)) ++anzahl[z->gruppe];
  for (const BlattZelle* z : Eingaben(b)) {
    const int i = stelle[z->gruppe]++;
    starts[0][z->id] = std::to_string(100 * (i + 1));
    starts[1][z->id] = std::to_string(100 * (anzahl[z->gruppe] - i));
  }
  for (const BlattWerte& s : starts)
    if (Vollstaendig(b, s)) return s;
  static const char* const kWerte[] = {"1", "10", "50", "90", "110", "200", "500", "1000"};
  const auto unmoeglich = [&b](const BlattWerte& w) { return RechneBlatt(b, w).unmoeglich.size(); };
  const auto vorher = [&](const BlattWerte& x, const BlattWerte& y) {
    return unmoeglich(x) != unmoeglich(y) ? unmoeglich(x) < unmoeglich(y) : Guete(b, x) >= Guete(b, y);
  };
  BlattWerte w = vorher(starts[0], starts[1]) ? starts[0] : starts[1];
  long beste = Guete(b, w);
  std::size_t benannt = unmoeglich(w);
  for (int runde = 0; runde < 4 && !Vollstaendig(b, w); ++runde) {
    bool besser = false;
    for (const BlattZelle* z : Eingaben(b)) {
      for (const char* wert : kWerte) {
        BlattWerte versuch = w;
        versuch[z->id] = wert;
        // The cheap measure first; the frame's names only where it rises.
        const long g = Guete(b, versuch);
        if (g <= beste) continue;
        const std::size_t u = unmoeglich(versuch);
        if (u > benannt) continue;
        beste = g;
        benannt = u;
        w = std::move(versuch);
        besser = true;
      }
    }
    if (!besser) break;
  }
  return w;
}

// The sheet with every test that opens it from the standard dialog (none: the sheet alone).
struct Lauf {
  std::string_view name;
  int pruefNr;
  const EINZELBERECHNUNG* zeile;
};

std::vector<Lauf> Laeufe() {
  std::vector<Lauf> laeufe;
  for (const std::string_view name : BlattNamen()) {
    bool eigen = false;
    for (const PRUEFDESKRIPTOR& d : PruefDeskriptoren) {
      if (d.nummer == 0 || !d.HatEinzelberechnung() || d.einzelberechnung.blatt != name) continue;
      laeufe.push_back({name, d.nummer, &d.einzelberechnung});
      eigen = true;
    }
    if (!eigen) laeufe.push_back({name, 0, nullptr});
  }
  return laeufe;
}

bool HatUrteil(const PruefErgebnis& e) {
  for (const auto& [id, text] : e.proVorschrift)
    if (text.find("|ja") != std::string::npos || text.find("|nein") != std::string::npos) return true;
  return e.status == "1" || e.status == "2";
}

// The values of a run a trial may have: the sheet's single values, means and result cells (every
// computed cell where it names none), and what it hands back.
struct Ergebnisse {
  std::map<std::string, std::string> zellen;
  std::vector<std::string> gegeben;
};

std::vector<std::string> ErgebnisZellen(const BlattBeschreibung& b) {
  std::set<std::string> ids(b.einzelwerte.begin(), b.einzelwerte.end());
  ids.insert(b.mittelwerte.begin(), b.mittelwerte.end());
  ids.insert(b.ergebnis.begin(), b.ergebnis.end());
  if (b.einzelwerte.empty())
    for (const BlattZelle& z : b.zellen)
      if (z.art == ZellArt::kErgebnis) ids.insert(z.id);
  return {ids.begin(), ids.end()};
}

Ergebnisse ErgebnisseVon(const BlattBeschreibung& b, const BlattWerte& w) {
  Ergebnisse e;
  const BlattWerte zellen = AlleZellen(b, w);
  for (const std::string& id : ErgebnisZellen(b)) e.zellen[id] = ZellText(zellen, id);
  const EinzelberechnungsAusgabe aus = BlattAusgabe(b, w);
  e.gegeben = aus.werte;
  if (!aus.kornform.empty()) e.gegeben.push_back("Kornform " + aus.kornform);
  return e;
}

// The result cells and hand-back places that move when input `id` takes other numbers near its
// value in `voll` (a number that makes the run impossible shows nothing about what depends on it).
std::set<std::string> HaengtAb(const BlattBeschreibung& b, const BlattWerte& voll, const Ergebnisse& basis,
                               const std::string& id) {
  std::set<std::string> ab;
  const double wert = ParseNumber(ZellText(voll, id));
  for (const double faktor : {1.01, 0.99, 1.1, 0.9}) {
    BlattWerte w = voll;
    w[id] = FormatFixed(wert * faktor, 3);
    if (RechneBlatt(b, w).gesperrt) continue;
    const Ergebnisse e = ErgebnisseVon(b, w);
    for (const auto& [zelle, text] : e.zellen)
      if (text != basis.zellen.at(zelle)) ab.insert(zelle);
    for (std::size_t i = 0; i < e.gegeben.size() && i < basis.gegeben.size(); ++i)
      if (e.gegeben[i] != basis.gegeben[i]) ab.insert("#" + std::to_string(i));
  }
  return ab;
}

}  // namespace

TEST(BlattOhneErgebnis, WhereASheetGivesNoValueNothingAfterItHoldsOne) {
  const CMaterialDaten material = dialogmodell::Material("LE_50");
  std::set<std::string_view> blaetter;
  int geleert = 0;
  int ohneErgebnis = 0;
  for (const Lauf& l : Laeufe()) {
    SCOPED_TRACE(std::string(l.name) + " " + std::to_string(l.pruefNr));
    const std::optional<BlattBeschreibung> b =
        SucheBlattBeschreibung(l.name, l.pruefNr, l.zeile != nullptr ? l.zeile->portionen : 0);
    ASSERT_TRUE(b.has_value());
    blaetter.insert(l.name);
    const BlattWerte voll = VollerLauf(*b);
    const EinzelberechnungsAusgabe vollAus = BlattAusgabe(*b, voll);
    // A sheet that computes nothing for this test (Micro-Deval 34 only keeps what is typed).
    if (Guete(*b, voll) == 0 && Gegeben(vollAus) == 0) continue;
    ASSERT_FALSE(vollAus.keinErgebnis);
    ASSERT_GT(Gegeben(vollAus), 0) << "no complete run found";

    // The standard dialog after the complete run: its values, stored.
    const std::string zeileText = l.zeile != nullptr ? FormatierePruefverfahren(SuchePruefverfahren(l.pruefNr)) : "";
    const CSollListe_eineAnford liste = dialogmodell::Liste(material, SuchePruefverfahren(l.pruefNr).code,
                                                            SuchePruefDeskriptor(l.pruefNr).mitPruefNr ? l.pruefNr : 0);
    StandardWerte dialogVorher;
    if (l.zeile != nullptr) {
      std::string roh;
      std::string kornform;
      UebernehmeEinzelberechnung(*l.zeile, vollAus, roh, dialogVorher.einzelwerte, kornform, &dialogVorher.genau);
    }

    for (const BlattZelle* z : Eingaben(*b)) {
      SCOPED_TRACE("emptied " + z->id);
      BlattWerte w = voll;
      w[z->id].clear();
      ++geleert;
      const BlattWerte zellen = AlleZellen(*b, w);
      const EinzelberechnungsAusgabe aus = BlattAusgabe(*b, w);
      // The sheet gives no result: a cell of its result empty, or every mean over its rows
      // empty. Then nothing is handed back at all.
      const auto leer = [&zellen](const std::string& id) { return ZellText(zellen, id).empty(); };
      const bool ohne = std::any_of(b->ergebnis.begin(), b->ergebnis.end(), leer) ||
                        (!b->mittelwerte.empty() && std::all_of(b->mittelwerte.begin(), b->mittelwerte.end(), leer));
      if (ohne) {
        ++ohneErgebnis;
        // The particle shape a sheet gives beside its result stands on its own.
        EXPECT_EQ(Gegeben(aus) - (aus.kornform.empty() ? 0 : 1), 0);
      }
      if (std::any_of(b->ergebnis.begin(), b->ergebnis.end(), leer)) {
        EXPECT_TRUE(aus.keinErgebnis);
      }
      if (aus.keinErgebnis) {
        EXPECT_EQ(Gegeben(aus), 0);
      }
      // Every value handed back is one the sheet shows.
      std::set<std::string> gezeigt;
      for (const auto& [id, text] : zellen) {
        const BlattZelle* c = b->Zelle(id);
        if (c != nullptr && c->art == ZellArt::kErgebnis && !text.empty()) gezeigt.insert(text);
      }
      for (const std::string& wert : aus.werte) {
        if (!wert.empty()) {
          EXPECT_EQ(gezeigt.count(wert), 1u) << "handed back, not shown: " << wert;
        }
      }
      if (!aus.kornform.empty()) {
        EXPECT_EQ(gezeigt.count(aus.kornform), 1u) << aus.kornform;
      }
      if (l.zeile == nullptr) continue;

      // The dialog takes exactly what the sheet gives, over the values of the complete run (the
      // sheet opened on that run's raw data: a value of it the sheet no longer gives goes).
      StandardWerte dialog = dialogVorher;
      std::string roh = vollAus.rohdaten;
      std::string kornform;
      UebernehmeEinzelberechnung(*l.zeile, aus, roh, dialog.einzelwerte, kornform, &dialog.genau);
      const int k = std::min(l.zeile->anzahlWerte, kStandardEinzelwerte);
      bool einer = false;
      for (int i = 0; i < k; ++i) {
        const std::size_t j = static_cast<std::size_t>(i);
        const std::string gegeben = j < aus.werte.size() ? aus.werte[j] : std::string();
        EXPECT_EQ(dialog.einzelwerte[j], gegeben) << "single value " << i + 1;
        einer = einer || !gegeben.empty();
      }
      const StandardIstwert ist =
          BerechneStandardIstwert(l.pruefNr, zeileText, dialog.einzelwerte, false, dialog.genau);
      if (!einer) {
        EXPECT_EQ(ist.istwert, "");
      }
      // The record the dialog stores at OK, and that record judged again.
      const PruefErgebnis gespeichert =
          BerechneStandardErgebnis(l.pruefNr, zeileText, dialogmodell::Kopf(material), dialog, liste);
      const std::optional<PruefErgebnis> wieder =
          BeurteileGespeichertesErgebnis(l.pruefNr, gespeichert.ergebnis, &material, kVorschriften);
      ASSERT_TRUE(wieder.has_value());
      EXPECT_EQ(ErgebnisGruppe(wieder->ergebnis, 2), ErgebnisGruppe(gespeichert.ergebnis, 2));
      if (ist.istwert.empty()) {
        EXPECT_EQ(ErgebnisGruppe(gespeichert.ergebnis, 2), "");
        EXPECT_FALSE(HatUrteil(gespeichert)) << gespeichert.status;
        EXPECT_FALSE(HatUrteil(*wieder)) << wieder->status;
      }
    }
  }
  // Every sheet of the registry is in the table.
  EXPECT_EQ(blaetter.size(), BlattNamen().size());
  EXPECT_GT(geleert, 100);
  EXPECT_GT(ohneErgebnis, 0);
}

namespace {

// The record the standard dialog of `l` stores at OK with the single values `werte` typed or taken
// (nothing unrounded behind them), and that record opened again and confirmed unchanged.
struct Gespeichert {
  PruefErgebnis ok;
  PruefErgebnis wiederOk;
};
Gespeichert Speichere(const Lauf& l, const std::string& zeile, const CMaterialDaten& material,
                      const CSollListe_eineAnford& liste, const StandardEinzelwerte& werte) {
  StandardWerte w;
  w.einzelwerte = werte;
  Gespeichert g;
  g.ok = BerechneStandardErgebnis(l.pruefNr, zeile, dialogmodell::Kopf(material), w, liste);
  StandardWerte wieder;
  wieder.einzelwerte = LeseStandardErgebnis(l.pruefNr, zeile, g.ok.ergebnis).einzelwerte;
  g.wiederOk = BerechneStandardErgebnis(l.pruefNr, zeile, dialogmodell::Kopf(material), wieder, liste);
  return g;
}

}  // namespace

// Generated over every test whose standard dialog has a sheet: a complete run handed over, then its
// first single value typed over with the digits shown and with others. At each OK the stored texts
// alone give what the user saw (the actual value and every verdict); the dialog opened again on
// them and confirmed unchanged stores the same bytes; the record judged again (the hub, the
// question and the report read that one evaluation) gives the same, raw data of the sheet beside
// it or not. Then the sheet confirmed without a result erases none of the typed values.
TEST(BlattUebergabe, WhatTheUserSawAtOkIsWhatEveryReaderGives) {
  int laeufe = 0;
  int mehrStellen = 0;
  for (const Lauf& l : Laeufe()) {
    if (l.zeile == nullptr) continue;
    SCOPED_TRACE(std::string(l.name) + " " + std::to_string(l.pruefNr));
    const std::optional<BlattBeschreibung> b = SucheBlattBeschreibung(l.name, l.pruefNr, l.zeile->portionen);
    ASSERT_TRUE(b.has_value());
    // The complete run, and runs with its first inputs a little off, whose values fall between
    // the digits shown.
    const BlattWerte erster = VollerLauf(*b);
    std::vector<BlattWerte> voelle = {erster};
    const std::vector<const BlattZelle*> eingaben = Eingaben(*b);
    for (std::size_t e = 0; e < std::min<std::size_t>(2, eingaben.size()); ++e)
      for (const double faktor : {1.0123, 0.98765, 1.04567}) {
        BlattWerte w = erster;
        const std::optional<double> wert = ReadTypedNumber(ZellText(w, eingaben[e]->id));
        if (!wert) continue;
        w[eingaben[e]->id] = FormatFixed(*wert * faktor, 3);
        voelle.push_back(std::move(w));
      }
    for (const BlattWerte& voll : voelle) {
      const EinzelberechnungsAusgabe aus = BlattAusgabe(*b, voll);
      if (aus.keinErgebnis || Gegeben(aus) == 0 || aus.werte.empty() || aus.werte[0].empty()) continue;
      const std::string zeile = FormatierePruefverfahren(SuchePruefverfahren(l.pruefNr));
      const std::string code(SuchePruefverfahren(l.pruefNr).code);
      const int nummer = SuchePruefDeskriptor(l.pruefNr).mitPruefNr ? l.pruefNr : 0;

      // The limit at the actual value the unrounded values give, so that a rounding shows.
      StandardWerte genau;
      std::string roh;
      std::string kornform;
      UebernehmeEinzelberechnung(*l.zeile, aus, roh, genau.einzelwerte, kornform, &genau.genau);
      const CMaterialDaten ohneGrenze = dialogmodell::Material("LE_50");
      const StandardIstwert ungerundet =
          BerechneStandardIstwert(l.pruefNr, zeile, genau.einzelwerte, false, genau.genau);
      if (ungerundet.istwert.empty() || IsNotANumber(ungerundet.istwert)) continue;
      const CMaterialDaten material = dialogmodell::Material("LE_" + ungerundet.istwert);
      const CSollListe_eineAnford liste = dialogmodell::Liste(material, code, nummer);
      ++laeufe;

      // The hand-over: texts that give what the unrounded values give, with at least the digits shown.
      const StandardEinzelwerte texte = StandardUebergabe(l.pruefNr, zeile, genau, liste);
      const PruefWerte mitGenau = BaueStandardWerte(l.pruefNr, zeile, genau, liste);
      StandardWerte nurTexte;
      nurTexte.einzelwerte = texte;
      EXPECT_EQ(Urteilsbild(BaueStandardWerte(l.pruefNr, zeile, nurTexte, liste)), Urteilsbild(mitGenau));
      for (std::size_t i = 0; i < aus.werte.size() && i < texte.size(); ++i) {
        if (aus.werte[i].empty()) continue;
        EXPECT_GE(Nachkommastellen(texte[i]).value_or(-1), Nachkommastellen(aus.werte[i]).value_or(0)) << texte[i];
        if (texte[i] != aus.werte[i]) ++mehrStellen;
      }

      // Typed over: as handed over, with the digits the sheet showed, and with another value.
      const std::optional<double> erster = ReadTypedNumber(aus.werte[0]);
      ASSERT_TRUE(erster.has_value());
      const std::vector<std::string> varianten = {texte[0], aus.werte[0], FormatFixed(*erster + 1.0, 2)};
      for (const std::string& getippt : varianten) {
        SCOPED_TRACE("single value 1: " + getippt);
        StandardEinzelwerte werte = texte;
        werte[0] = getippt;
        StandardWerte gesehen;
        gesehen.einzelwerte = werte;
        const PruefWerte imDialog = BaueStandardWerte(l.pruefNr, zeile, gesehen, liste);
        const Gespeichert g = Speichere(l, zeile, material, liste, werte);
        EXPECT_EQ(ErgebnisGruppe(g.ok.ergebnis, 2), imDialog.zweiterTeil);
        // Opened again and confirmed unchanged: the same bytes.
        EXPECT_EQ(g.wiederOk.ergebnis, g.ok.ergebnis);
        EXPECT_EQ(g.wiederOk.proVorschrift, g.ok.proVorschrift);
        EXPECT_EQ(g.wiederOk.status, g.ok.status);
        // Judged again, with the sheet's raw data beside it and without.
        for (const std::string& rohdaten : {aus.rohdaten, std::string()}) {
          const KeyValueMap neben = {{"PC_" + code + "_BERECHNUNG", rohdaten}};
          const std::optional<PruefErgebnis> wieder =
              BeurteileGespeichertesErgebnis(l.pruefNr, g.ok.ergebnis, &material, kVorschriften, std::nullopt, neben);
          ASSERT_TRUE(wieder.has_value());
          EXPECT_EQ(ErgebnisGruppe(wieder->ergebnis, 2), ErgebnisGruppe(g.ok.ergebnis, 2));
          EXPECT_EQ(wieder->status, g.ok.status);
          EXPECT_EQ(wieder->proVorschrift, g.ok.proVorschrift);
        }

        // The sheet confirmed with nothing typed, and with the complete run's inputs emptied one
        // by one: no value typed by hand goes, a value the sheet gave goes only where it gives none.
        std::vector<BlattWerte> ohneErgebnis = {BlattWerte{}};
        for (const BlattZelle* z : Eingaben(*b)) {
          BlattWerte w = voll;
          w[z->id].clear();
          ohneErgebnis.push_back(std::move(w));
        }
        for (const BlattWerte& eingaben : ohneErgebnis) {
          const EinzelberechnungsAusgabe leer = BlattAusgabe(*b, eingaben);
          for (const std::string& vorher : {std::string(), aus.rohdaten}) {
            StandardEinzelwerte danach = werte;
            std::string r = vorher;
            std::string k;
            UebernehmeEinzelberechnung(*l.zeile, leer, r, danach, k);
            const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(l.zeile->anzahlWerte), danach.size());
            for (std::size_t i = 0; i < n; ++i) {
              const std::string gegeben = !leer.keinErgebnis && i < leer.werte.size() ? leer.werte[i] : "";
              if (!gegeben.empty()) {
                EXPECT_EQ(danach[i], gegeben);
              } else if (vorher.empty() || (i == 0 && getippt == varianten[2])) {
                // Nothing of the sheet before, or a value typed with other digits: it stays.
                EXPECT_EQ(danach[i], werte[i]) << "value " << i + 1 << " erased";
              } else {
                // Still what the sheet gave: it leaves no stale value.
                EXPECT_EQ(danach[i], "") << "value " << i + 1 << " kept";
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(laeufe, 20);
  // Some sheet's value needs more digits than it shows.
  EXPECT_GT(mehrStellen, 0);
}

}  // namespace kalmora

namespace kalmora {

// Every sheet of the registry, every input a trial needs emptied in turn: the values that input
// moves are empty, or what they are without that trial at all (every input of the trial's own
// value emptied): an emptied mass is no 0 g, and no mean takes the trial in.
TEST(BlattOhneErgebnis, AnInputATrialNeedsEmptiedLeavesThatTrialWithoutAValue) {
  std::set<std::string_view> blaetter;
  int geprueft = 0;
  for (const Lauf& l : Laeufe()) {
    SCOPED_TRACE(std::string(l.name) + " " + std::to_string(l.pruefNr));
    const std::optional<BlattBeschreibung> b =
        SucheBlattBeschreibung(l.name, l.pruefNr, l.zeile != nullptr ? l.zeile->portionen : 0);
    ASSERT_TRUE(b.has_value());
    blaetter.insert(l.name);
    const BlattWerte voll = VollerLauf(*b);
    if (Guete(*b, voll) == 0 && Gegeben(BlattAusgabe(*b, voll)) == 0) continue;
    const Ergebnisse basis = ErgebnisseVon(*b, voll);
    std::map<std::string, std::set<std::string>> ab;
    for (const BlattZelle* z : Eingaben(*b)) ab[z->id] = HaengtAb(*b, voll, basis, z->id);
    // What a value depends on: the inputs that move it.
    const auto quellen = [&ab](const std::string& wert) {
      std::set<std::string> q;
      for (const auto& [id, werte] : ab)
        if (werte.count(wert) != 0) q.insert(id);
      return q;
    };
    for (const BlattZelle* z : Eingaben(*b)) {
      const std::set<std::string>& bewegt = ab[z->id];
      if (bewegt.empty()) continue;
      SCOPED_TRACE("emptied " + z->id);
      // The trial: the inputs of the value it moves that has the fewest (a row's own value, not a
      // mean over the rows).
      std::set<std::string> versuch;
      for (const std::string& wert : bewegt) {
        const std::set<std::string> q = quellen(wert);
        if (versuch.empty() || q.size() < versuch.size()) versuch = q;
      }
      BlattWerte leer = voll;
      leer[z->id].clear();
      BlattWerte ohne = voll;
      for (const std::string& id : versuch) ohne[id].clear();
      const Ergebnisse e = ErgebnisseVon(*b, leer);
      const Ergebnisse o = ErgebnisseVon(*b, ohne);
      ++geprueft;
      for (const std::string& wert : bewegt) {
        std::string text;
        std::string ohneVersuch;
        if (wert[0] == '#') {
          const std::size_t i = static_cast<std::size_t>(ParseInt(wert.substr(1)));
          text = i < e.gegeben.size() ? e.gegeben[i] : "";
          ohneVersuch = i < o.gegeben.size() ? o.gegeben[i] : "";
        } else {
          text = e.zellen.at(wert);
          ohneVersuch = o.zellen.at(wert);
        }
        if (!text.empty()) {
          EXPECT_EQ(text, ohneVersuch) << wert << " holds a value from an incomplete trial";
        }
      }
    }
  }
  EXPECT_EQ(blaetter.size(), BlattNamen().size());
  EXPECT_GT(geprueft, 100);
}

}  // namespace kalmora
