// Every input of the grading dialog and of every geometric dialog and sheet, as a user types it:
// texts holding the separators and escapes of the stored layouts, a typo, a value below 0, more
// decimals than the field shows, an exponent just below a bound, and a valid run with one input
// emptied. Each is confirmed with OK, opened again on what was stored and confirmed again: the field
// shows what was typed, byte for byte, every result is the value by hand of the inputs as they
// stand (rounded once) or empty, and the second OK changes nothing. A result dialog names a typo or
// an impossible value at OK and keeps it in place. The places are generated from the catalogue's
// geometric tests and the raw-data keys their descriptor rows name: a test or a sheet without its
// place here fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ComboTextStore.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/TextFile.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Nennkornsiebe.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/kornung/Bruchflaechigkeit.h"
#include "werk/kornung/ui/GeoBBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoBKornformDlg.h"
#include "werk/kornung/ui/GeoBPlattigkeitDlg.h"
#include "werk/kornung/ui/GeoBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoFliesskoeffDlg.h"
#include "werk/kornung/ui/GeoKornformDlg.h"
#include "werk/kornung/ui/GeoMuschelschalenDlg.h"
#include "werk/kornung/ui/GeoPlattigkeitDlg.h"
#include "werk/kornung/ui/GeoStofflZusammensetzungDlg.h"
#include "werk/kornung/ui/Geo_KornsummenlinieDlg.h"
#include "testing/TestTempDir.h"
#include "werk/labnr/HubDispatch.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/HubDialogFabrik.h"
#include "werk/pruefung/Prozentblaetter.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"
#include "werk/sitzung/WerkSitzung.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;

// What a place stored after OK: its texts by key (a sheet's raw data under "roh"), its flags as
// "1" or "0", the result list and the status.
using Stand = std::map<std::string, std::string>;
// The input fields of a place by object name (a combo box by its own), as they stand.
using Zellen = std::map<QString, QString>;

// The results of the inputs as they stand: the fields (or "stand:" keys of what was stored) and
// the texts they show by hand, "" for none; `gesperrt` when a value is no number or impossible, so
// that a result dialog names it at OK and stays open.
struct Hand {
  bool gesperrt = false;
  std::map<QString, std::string> felder;
};

enum class OkRegel {
  Nimmt,           // a sheet takes what is typed, a typo too, and hands back no result of it
  NenntMarke,      // a result dialog names a marked value and stays open
  NenntKeineZahl,  // the grading dialog names a text that is no number and stays open
};

struct Ort {
  std::string name;
  std::function<std::unique_ptr<QDialog>(const Stand&)> oeffne;
  std::function<Stand(QDialog&)> gespeichert;
  Zellen basis;  // a valid run
  std::function<Hand(const Zellen&)> hand;
  OkRegel ok = OkRegel::NenntMarke;
  // What a field shows of what was typed into it (the grading fills an emptied row with 0.0).
  std::function<QString(const QString& zelle, const QString& getippt)> gezeigt = {};
};

// ---- the values by hand -------------------------------------------------------------------

std::optional<double> Z(const Zellen& z, const QString& name) {
  const auto it = z.find(name);
  return it == z.end() ? std::nullopt : ReadTypedNumber(it->second.toStdString());
}
bool KeineZahl(const Zellen& z, const QString& name) {
  const auto it = z.find(name);
  return it != z.end() && IsNotANumber(it->second.toStdString());
}
// No number, or a number below `unten` or above `oben`.
bool Ungueltig(const Zellen& z, const QString& name, double unten, double oben = HUGE_VAL) {
  const std::optional<double> w = Z(z, name);
  return KeineZahl(z, name) || (w && (*w < unten || *w > oben));
}
// Rounded once, as a lab writes it.
std::string R(double wert, int stellen) { return FormatFixed(wert, stellen); }
std::string RPositiv(double wert, int stellen) { return wert > 0 ? R(wert, stellen) : std::string(); }
QString N(const char* muster, int i) { return QString::fromLatin1(muster).arg(i); }

Hand PlattigkeitHand(const Zellen& z) {
  Hand h;
  double m1 = 0, m2 = 0;
  bool mitM = false;
  for (int i = 0; i < 18; ++i) {
    const QString r = N("r%1", i), m = N("m%1", i);
    h.gesperrt = h.gesperrt || Ungueltig(z, r, 0) || Ungueltig(z, m, 0);
    if (Z(z, r) && Z(z, m) && *Z(z, m) > *Z(z, r)) h.gesperrt = true;
    if (Z(z, r)) m1 += *Z(z, r);
    if (Z(z, m)) {
      m2 += *Z(z, m);
      mitM = true;
    }
  }
  std::string fi = !h.gesperrt && m1 > 0 && mitM ? R(100 / m1 * m2, 0) : "";
  if (!fi.empty() && 100 / m1 * m2 > 100) fi.clear();
  h.felder["fi"] = fi;
  return h;
}

Hand KornformHand(const Zellen& z) {
  Hand h;
  double s = 0, g = 0;
  bool mitS = false, mitG = false;
  for (int i = 0; i < 14; ++i) {
    const QString a = N("schlecht%1", i), b = N("gut%1", i);
    h.gesperrt = h.gesperrt || Ungueltig(z, a, 0) || Ungueltig(z, b, 0);
    if (Z(z, a)) s += *Z(z, a), mitS = true;
    if (Z(z, b)) g += *Z(z, b), mitG = true;
  }
  const bool spalteS = mitS && (s > 1 || g > 1), spalteG = mitG && g > 1;
  h.felder["gesamtAnteil"] = !h.gesperrt && spalteS && spalteG && s + g > 0.01 ? R(s * 100 / (s + g), 0) : "";
  return h;
}

// The crushed-particle sheet: per class the weighted share of all rows in use.
Hand BruchBlattHand(const Zellen& z, int zeilen) {
  Hand h;
  double summeM1 = 0;
  std::array<double, 4> t{};
  for (int r = 0; r < zeilen; ++r) {
    for (int k = 0; k < 5; ++k) h.gesperrt = h.gesperrt || Ungueltig(z, QStringLiteral("masse%1_%2").arg(k).arg(r), 0);
    if (zeilen > 1) h.gesperrt = h.gesperrt || Ungueltig(z, N("einwaage%1", r), 0);
    const double m1 = Z(z, QStringLiteral("masse0_%1").arg(r)).value_or(0);
    summeM1 += m1;
    double s = 0;
    for (int k = 1; k < 5; ++k) s += Z(z, QStringLiteral("masse%1_%2").arg(k).arg(r)).value_or(0);
    const double d = zeilen == 1 ? m1 : s;
    if (s != 0 && d != 0)
      for (int k = 1; k < 5; ++k)
        t[static_cast<std::size_t>(k - 1)] += m1 * Z(z, QStringLiteral("masse%1_%2").arg(k).arg(r)).value_or(0) / d;
  }
  for (int k = 0; k < 4; ++k)
    h.felder[N("ergebnis%1", k)] =
        !h.gesperrt && summeM1 > 0 ? RPositiv(t[static_cast<std::size_t>(k)] / summeM1 * 100, 0) : "";
  // A sheet takes everything; the mark only withholds the result.
  h.gesperrt = false;
  return h;
}

Hand FliessHand(const Zellen& z) {
  Hand h;
  bool offen = Ungueltig(z, "ecse", 0);
  const double a = offen ? 0 : Z(z, "ecse").value_or(0);
  double summe = 0;
  int anzahl = 0;
  for (int i = 1; i <= 5; ++i) {
    const QString feld = N("gemessen%1", i);
    offen = offen || Ungueltig(z, feld, 0);
    const double t = Ungueltig(z, feld, 0) ? 0 : Z(z, feld).value_or(0);
    if (t > 0 && a > 0) {
      if (t + 32 - a < 0) offen = true;
      summe += t + 32 - a;
      ++anzahl;
    }
  }
  // A particle density is above 0: one that is not, or no number, leaves nothing computed.
  const std::optional<double> dichte = Z(z, "rohdichte");
  offen = offen || KeineZahl(z, "rohdichte") || (dichte && *dichte <= 0);
  h.felder["ecs"] = !offen && anzahl > 0 && summe / anzahl > 0 ? R(summe / anzahl, 0) : "";
  h.gesperrt = offen;
  return h;
}

// A share typed into a single-value dialog against "at most 20" (shell content: 10).
Hand EinzelwertHand(const Zellen& z, double grenze) {
  Hand h;
  h.gesperrt = Ungueltig(z, "ergebnis", 0, 100);
  const std::optional<double> w = h.gesperrt ? std::nullopt : Z(z, "ergebnis");
  h.felder["stand:status"] = !w ? "9" : std::stod(R(*w, 0)) <= grenze ? "1" : "2";
  return h;
}

// Typed crushed shares: the sum of the first two and the rest to 100, each rounded once.
Hand BruchHand(const Zellen& z) {
  Hand h;
  // Typed shares above 100 together however each was rounded are impossible.
  double kleinste = 0;
  for (int i = 0; i < 3; ++i) {
    const QString feld = N("anteil%1", i);
    h.gesperrt = h.gesperrt || Ungueltig(z, feld, 0, 100);
    const std::string text = z.count(feld) ? z.at(feld).toStdString() : "";
    if (const std::optional<double> w = ReadTypedNumber(text)) kleinste += *w - BruchRundungsSpielraum(text);
  }
  if (!h.gesperrt && kleinste > 100 + 1e-9) h.gesperrt = true;
  const double v = Z(z, "anteil0").value_or(0), t = Z(z, "anteil1").value_or(0), s = Z(z, "anteil2").value_or(0);
  const bool mit = !h.gesperrt && v + t > 0.01;
  h.felder["anteil4"] = mit ? R(v + t, 0) : "";
  h.felder["anteil3"] = mit ? R(100 - v - t - s, 0) : "";
  return h;
}

Hand StofflHand(const Zellen& z) {
  Hand h;
  double summe = 0;
  for (int r = 0; r < 11; ++r) {
    h.gesperrt = h.gesperrt || Ungueltig(z, N("masse%1", r), 0);
    summe += Z(z, N("masse%1", r)).value_or(0);
  }
  h.felder["summeMasse"] = !h.gesperrt && summe > 0.001 ? R(summe, 1) : "";
  return h;
}

Hand MuschelBlattHand(const Zellen& z) {
  Hand h;
  const std::optional<double> m1 = Z(z, "M1"), m2 = Z(z, "M2");
  const bool moeglich = m1 && m2 && *m1 > 0 && *m2 >= 0 && *m2 <= *m1;
  h.felder["ew"] = moeglich ? R(*m2 * 100 / *m1, 0) : "";
  return h;
}

// The grading of a tower 0.063 ... 22.4 (rows 1 to 9): the rest below 0.063 mm and the washed
// sample are what the dry mass and the residues leave, each rounded once.
Hand KornungHand(const Zellen& z) {
  Hand h;
  double rueckstaende = 0;
  bool offen = Ungueltig(z, "trockenmasse", 0) || !Z(z, "trockenmasse");
  for (int i = 1; i <= 9; ++i) {
    offen = offen || Ungueltig(z, N("masse%1", i), 0);
    rueckstaende += Z(z, N("masse%1", i)).value_or(0);
  }
  const double gesamt = Z(z, "trockenmasse").value_or(0);
  offen = offen || gesamt - rueckstaende < -0.0001 || gesamt < 1;
  h.felder["masse0"] = offen ? "" : R(gesamt - rueckstaende, 1);
  h.felder["gewaschen"] = offen ? "" : R(rueckstaende, 1);
  h.gesperrt = false;
  for (const auto& [name, text] : z) h.gesperrt = h.gesperrt || IsNotANumber(text.toStdString());
  return h;
}

// ---- driving the places as a user ---------------------------------------------------------

void Zeige(QDialog& dlg) {
  dlg.setUpdatesEnabled(false);
  dlg.show();
  dlg.activateWindow();
  QApplication::processEvents();
  if (!dlg.isActiveWindow()) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  }
}

// The fields a user types into: shown, enabled and editable line edits, and editable combo boxes
// by their own name.
std::map<QString, QLineEdit*> Eingabefelder(QDialog& dlg) {
  std::map<QString, QLineEdit*> felder;
  for (QLineEdit* feld : dlg.findChildren<QLineEdit*>()) {
    if (!feld->isVisibleTo(&dlg) || !feld->isEnabled() || feld->isReadOnly()) continue;
    if (auto* combo = qobject_cast<QComboBox*>(feld->parentWidget())) {
      if (combo->isEditable() && !combo->objectName().isEmpty()) felder[combo->objectName()] = feld;
      continue;
    }
    if (!feld->objectName().isEmpty()) felder[feld->objectName()] = feld;
  }
  return felder;
}

void Tippe(QLineEdit* feld, const QString& text) {
  feld->setFocus();
  feld->selectAll();
  QTest::keyClick(feld, Qt::Key_Delete);
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

Zellen Lies(const std::map<QString, QLineEdit*>& felder) {
  Zellen z;
  for (const auto& [name, feld] : felder) z[name] = feld->text();
  return z;
}

QString FeldText(QDialog& dlg, const QString& name) {
  if (auto* feld = dlg.findChild<QLineEdit*>(name)) return feld->text();
  if (auto* combo = dlg.findChild<QComboBox*>(name)) return combo->currentText();
  return QStringLiteral("?");
}

void Ok(QDialog& dlg) {
  auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("ok"));
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
}

// The cases found failing on this code base, left to be mended where they arise: "<place>,
// <field> <case>". None at present.
const std::set<std::string>& BekannteAbweichungen() {
  static const std::set<std::string> bekannt;
  return bekannt;
}

// The inputs typed for one case, by field.
struct Fall {
  std::string name;
  Zellen getippt;
};

class GeoEingaben : public ::testing::Test, protected uitest::MeldungsProtokoll {
 protected:
  void SetUp() override {
    material.LeseZeilen(std::vector<std::string>{
        "BEZEICHNUNG=8/11", "SIEBTURM=0.063 0.5 2 4 5.6 8 11.2 16 22.4",
        "BASISTURM=0.063 0.125 0.25 0.5 1 2 4 5.6 8 11.2 16 22.4 31.5", "KL_D=8", "GR_D=11", "VORSCHRIFT_START",
        "ID=01", "PLATTIGKEIT_KAT=gg|0|FI<t>20<n>|LE_20|[FI<t>20<n>@LE_20]|",
        "KORNFORM_KAT=gg|0|SI<t>20<n>|LE_20|[SI<t>20<n>@LE_20]|",
        "MUSCHELSCHALENGEHALT_KAT=gg|0|SC<t>10<n>|LE_10|[SC<t>10<n>@LE_10]|",
        "FLIESSKOEFFIZIENT_KAT=gg|0|E<t>cs<n>30|GE_30|[E<t>cs<n>30@GE_30]|",
        "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>90/1<n>|- GE_90 LE_1|[C<t>90/1<n>@-@GE_90@LE_1]|",
        "STOFFL_ZUSAMMENSETZUNG=RC_BAUSTOFFE", "UEBERK_GR_D=90-99", "VORSCHRIFT_STOPP"});
  }

  // The places, by the geometric test's number and the raw-data key of its sheets ("" the dialog).
  std::map<std::pair<int, std::string>, Ort> Orte();
  Ort Kornung();

  GeoDialogDaten Daten(const Stand& s) const {
    GeoDialogDaten d;
    d.hubTitel = "[HO-1] 8/11";
    d.material = &material;
    d.vorschriften = &vorschriften;
    for (const auto& [schluessel, text] : s) {
      if (schluessel.starts_with("flag:"))
        d.flags[schluessel.substr(5)] = text == "1";
      else if (!schluessel.starts_with("stand:"))
        d.texte[schluessel] = text;
    }
    return d;
  }
  static Stand AusDaten(const GeoDialogDaten& d) {
    Stand s;
    for (const auto& [schluessel, text] : d.texte) s[schluessel] = text;
    for (const auto& [schluessel, an] : d.flags) s["flag:" + schluessel] = an ? "1" : "0";
    s["stand:liste"] = d.ergebnisListe;
    s["stand:status"] = d.status;
    return s;
  }
  template <class Dlg, class... A>
  std::function<std::unique_ptr<QDialog>(const Stand&)> Dialog(A... argumente) {
    return [this, argumente...](const Stand& s) -> std::unique_ptr<QDialog> {
      return std::make_unique<Dlg>(false, Daten(s), argumente...);
    };
  }
  template <class Dlg>
  static std::function<Stand(QDialog&)> DialogStand() {
    return [](QDialog& dlg) { return AusDaten(static_cast<Dlg&>(dlg).Ausgabe()); };
  }

  // Runs one case on `ort` from what `start` stored: typed, OK, opened again, checked, OK again.
  void Laufe(const Ort& ort, const Stand& start, const Fall& fall);
  // The valid run of `ort` typed into it from nothing, as stored.
  Stand Basis(const Ort& ort);

  CMaterialDaten material;
  VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13043", "Asphalt", ""}};
  NennkornsiebMap nennkornsiebe = {{"8", "8"}, {"11", "11.2"}};
  CComboTextStore comboTexte;
  int faelle = 0;
  std::set<std::string> abweichungen;  // "<place>, <field> <case>" of every case a check failed in
};

Stand GeoEingaben::Basis(const Ort& ort) {
  std::unique_ptr<QDialog> dlg = ort.oeffne({});
  Zeige(*dlg);
  const std::map<QString, QLineEdit*> felder = Eingabefelder(*dlg);
  for (const auto& [name, text] : ort.basis) {
    const auto it = felder.find(name);
    if (it == felder.end()) {
      ADD_FAILURE() << ort.name << ": no field " << name.toStdString();
      continue;
    }
    Tippe(it->second, text);
  }
  Ok(*dlg);
  EXPECT_EQ(dlg->result(), QDialog::Accepted) << ort.name << ": the valid run is refused";
  return ort.gespeichert(*dlg);
}

void GeoEingaben::Laufe(const Ort& ort, const Stand& start, const Fall& fall) {
  SCOPED_TRACE(ort.name + ", " + fall.name);
  ++faelle;
  meldungen.clear();
  // A check that fails is named once per case; the known ones are taken off at the end.
  bool abgewichen = false;
  const auto pruefe = [&](bool gut, const std::string& was) {
    if (gut) return;
    const std::string schluessel = ort.name + ", " + fall.name;
    if (!abgewichen && !BekannteAbweichungen().count(schluessel)) ADD_FAILURE() << was;
    abgewichen = true;
    abweichungen.insert(schluessel);
  };
  std::unique_ptr<QDialog> dlg = ort.oeffne(start);
  Zeige(*dlg);
  const std::map<QString, QLineEdit*> felder = Eingabefelder(*dlg);
  for (const auto& [name, text] : fall.getippt) {
    const auto it = felder.find(name);
    ASSERT_NE(it, felder.end()) << name.toStdString();
    Tippe(it->second, text);
  }
  const Hand hand = ort.hand(Lies(felder));
  const auto pruefeFelder = [&](QDialog& d, const std::string& wann) {
    for (const auto& [name, text] : fall.getippt) {
      const std::string erwartet = (ort.gezeigt ? ort.gezeigt(name, text) : text).toStdString();
      const std::string steht = FeldText(d, name).toStdString();
      pruefe(steht == erwartet,
             wann + ": " + name.toStdString() + " shows \"" + steht + "\", typed \"" + erwartet + "\"");
    }
    for (const auto& [name, text] : hand.felder) {
      if (name.startsWith(QStringLiteral("stand:"))) continue;
      const std::string steht = FeldText(d, name).toStdString();
      pruefe(steht == text, wann + ": " + name.toStdString() + " shows \"" + steht + "\", by hand \"" + text + "\"");
    }
  };
  pruefeFelder(*dlg, "typed");

  Ok(*dlg);
  if (ort.ok != OkRegel::Nimmt && hand.gesperrt) {
    // Named at OK; the dialog stays open with the value in place.
    pruefe(dlg->isVisible() && meldungen.size() == 1, "OK took a value it cannot store, or said nothing");
    pruefeFelder(*dlg, "after OK");
    dlg->reject();
    return;
  }
  if (dlg->result() != QDialog::Accepted) {
    pruefe(false, "OK refused: " + (meldungen.empty() ? std::string() : meldungen[0].text.toStdString()));
    dlg->reject();
    return;
  }
  const Stand gespeichert = ort.gespeichert(*dlg);
  for (const auto& [name, text] : hand.felder) {
    if (!name.startsWith(QStringLiteral("stand:"))) continue;
    const auto it = gespeichert.find(name.toStdString());
    const std::string steht = it == gespeichert.end() ? "?" : it->second;
    pruefe(steht == text, name.toStdString() + " stored \"" + steht + "\", by hand \"" + text + "\"");
  }

  std::unique_ptr<QDialog> wieder = ort.oeffne(gespeichert);
  Zeige(*wieder);
  pruefeFelder(*wieder, "reopened");
  Ok(*wieder);
  pruefe(wieder->result() == QDialog::Accepted, "the reopened place refused OK");
  const Stand nochmal = ort.gespeichert(*wieder);
  std::string unterschied;
  for (const auto& [schluessel, text] : gespeichert) {
    const auto it = nochmal.find(schluessel);
    const std::string neu = it == nochmal.end() ? "?" : it->second;
    if (neu != text) unterschied += " " + schluessel + ": \"" + text + "\" -> \"" + neu + "\"";
  }
  pruefe(nochmal == gespeichert, "a second OK changed what was stored:" + unterschied);
}

std::map<std::pair<int, std::string>, Ort> GeoEingaben::Orte() {
  std::map<std::pair<int, std::string>, Ort> orte;
  const auto nr = [](HubKnopf k) { return GeoPruefNummer(k); };

  Ort plattigkeit{"flakiness",
                  Dialog<CGeo_PlattigkeitDlg>(),
                  DialogStand<CGeo_PlattigkeitDlg>(),
                  {{"ergebnis", "12"}, {"pruefDatum", "05.2024"}},
                  [](const Zellen& z) { return EinzelwertHand(z, 20); }};
  orte[{nr(HubKnopf::Plattigkeit), ""}] = plattigkeit;
  Ort kornform = plattigkeit;
  kornform.name = "shape index";
  kornform.oeffne = Dialog<CGeo_KornformDlg>();
  kornform.gespeichert = DialogStand<CGeo_KornformDlg>();
  orte[{nr(HubKnopf::Kornform), ""}] = kornform;
  orte[{nr(HubKnopf::Muschelschalengehalt), ""}] = Ort{"shell content",
                                                       Dialog<CGeo_MuschelschalenDlg>(GeoBerechnungsBlatt()),
                                                       DialogStand<CGeo_MuschelschalenDlg>(),
                                                       {{"ergebnis", "4"}},
                                                       [](const Zellen& z) { return EinzelwertHand(z, 10); }};
  orte[{nr(HubKnopf::Fliesskoeffizient), ""}] = Ort{"flow coefficient",
                                                    Dialog<CGeo_FliesskoeffDlg>(),
                                                    DialogStand<CGeo_FliesskoeffDlg>(),
                                                    {{"ecse", "30"},
                                                     {"gemessen1", "31"},
                                                     {"gemessen2", "32"},
                                                     {"gemessen3", "33"},
                                                     {"gemessen4", "32"},
                                                     {"gemessen5", "32"},
                                                     {"rohdichte", "2.65"}},
                                                    FliessHand};
  orte[{nr(HubKnopf::Bruchflaechigkeit), ""}] = Ort{"crushed particles",
                                                    Dialog<CGeo_BruchflaechigkeitDlg>(&comboTexte),
                                                    DialogStand<CGeo_BruchflaechigkeitDlg>(),
                                                    {{"anteil0", "60"}, {"anteil1", "20"}, {"anteil2", "15"}},
                                                    BruchHand};
  Zellen stoffl;
  const char* const massen[] = {"100", "100", "20", "5", "1", "774"};
  for (int r = 0; r < 6; ++r) stoffl[N("masse%1", r)] = QString::fromLatin1(massen[r]);
  orte[{nr(HubKnopf::StofflZusammensetzung), ""}] =
      Ort{"constituents", Dialog<CGeo_StofflZusammensetzungDlg>(), DialogStand<CGeo_StofflZusammensetzungDlg>(), stoffl,
          StofflHand};

  // The sheets, each on its raw data.
  const auto blattStand = [](const std::string& roh) { return Stand{{"roh", roh}}; };
  const auto roh = [](const Stand& s) {
    const auto it = s.find("roh");
    return it == s.end() ? std::string() : it->second;
  };
  Zellen plattigkeitBlatt;
  for (int i = 0; i < 18; ++i) {
    plattigkeitBlatt[N("r%1", i)] = QStringLiteral("100");
    plattigkeitBlatt[N("m%1", i)] = QStringLiteral("10");
  }
  orte[{nr(HubKnopf::Plattigkeit), "PLATTIGKEITSKENNZAHL_B"}] =
      Ort{"flakiness sheet",
          [roh](const Stand& s) { return std::make_unique<CGeo_b_PlattigkeitDlg>(roh(s)); },
          [blattStand](QDialog& d) { return blattStand(static_cast<CGeo_b_PlattigkeitDlg&>(d).Rohdaten()); },
          plattigkeitBlatt,
          PlattigkeitHand,
          OkRegel::Nimmt};
  Zellen kornformBlatt;
  for (int i = 0; i < 14; ++i) {
    kornformBlatt[N("schlecht%1", i)] = QStringLiteral("10");
    kornformBlatt[N("gut%1", i)] = QStringLiteral("90");
  }
  orte[{nr(HubKnopf::Kornform), "KORNFORM_B"}] =
      Ort{"shape index sheet",
          [roh](const Stand& s) { return std::make_unique<CGeo_b_KornformDlg>(roh(s)); },
          [blattStand](QDialog& d) { return blattStand(static_cast<CGeo_b_KornformDlg&>(d).Rohdaten()); },
          kornformBlatt,
          KornformHand,
          OkRegel::Nimmt};
  for (const int modus : {1, 2}) {
    Zellen bruch;
    const char* const werte[] = {"1000", "600", "200", "150", "50"};
    for (int r = 0; r < (modus == 1 ? 1 : 6); ++r) {
      bruch[N("kornklasse%1", r)] = QStringLiteral("8/11");
      for (int k = 0; k < 5; ++k) bruch[QStringLiteral("masse%1_%2").arg(k).arg(r)] = QString::fromLatin1(werte[k]);
      if (modus == 2) bruch[N("einwaage%1", r)] = QStringLiteral("1000");
    }
    orte[{nr(HubKnopf::Bruchflaechigkeit), "BRUCHFLAECHIGKEIT_B" + std::to_string(modus)}] =
        Ort{"crushed particles sheet " + std::to_string(modus),
            [this, roh, modus](const Stand& s) {
              return std::make_unique<CGeo_b_BruchflaechigkeitDlg>(modus, roh(s), &comboTexte);
            },
            [blattStand](QDialog& d) { return blattStand(static_cast<CGeo_b_BruchflaechigkeitDlg&>(d).Rohdaten()); },
            bruch,
            [modus](const Zellen& z) { return BruchBlattHand(z, modus == 1 ? 1 : 6); },
            OkRegel::Nimmt};
  }
  orte[{nr(HubKnopf::Muschelschalengehalt), "MUSCHELSCHALENGEHALT_BERECHNUNG"}] =
      Ort{"shell content sheet",
          [roh, nr](const Stand& s) {
            EinzelberechnungsEingabe e;
            e.pruefNr = nr(HubKnopf::Muschelschalengehalt);
            e.rohdaten = roh(s);
            return std::make_unique<CBerechnungsblattDlg>(MuschelgehaltBlatt(), e);
          },
          [blattStand](QDialog& d) { return blattStand(static_cast<CBerechnungsblattDlg&>(d).Ausgabe().rohdaten); },
          {{"M1", "500"}, {"M2", "12"}},
          MuschelBlattHand,
          OkRegel::Nimmt};
  // A calculation sheet keeps every typed digit but writes a number as all sheets do: a point for
  // the comma, plain decimals for an exponent, at least the cell's decimals.
  orte[{nr(HubKnopf::Muschelschalengehalt), "MUSCHELSCHALENGEHALT_BERECHNUNG"}].gezeigt = [](const QString& zelle,
                                                                                             const QString& getippt) {
    const BlattBeschreibung blatt = MuschelgehaltBlatt();
    const BlattZelle* z = blatt.Zelle(zelle.toStdString());
    return QString::fromStdString(GetippteZahl(getippt.toStdString(), z != nullptr ? z->nachkomma : 2));
  };
  return orte;
}

Ort GeoEingaben::Kornung() {
  Zellen basis = {{"trockenmasse", "10000"}};
  const char* const massen[] = {"1000", "800", "900", "700", "1000", "1000", "1100", "1300", "400"};
  for (int i = 1; i <= 9; ++i) basis[N("masse%1", i)] = QString::fromLatin1(massen[i - 1]);
  return Ort{"grading",
             [this](const Stand& s) {
               KornsummenlinieModellEingabe e;
               e.material = &material;
               e.vorschriften = &vorschriften;
               e.nennkornsiebe = &nennkornsiebe;
               const auto it = s.find("KORNSUMMENLINIE");
               if (it != s.end()) e.kornsummenlinie = it->second;
               return std::make_unique<CGeo_KornsummenlinieDlg>(e, "[HO-1] 8/11");
             },
             [](QDialog& d) {
               const KornsummenlinieModellAusgabe& a = static_cast<CGeo_KornsummenlinieDlg&>(d).Ausgabe();
               return Stand{{"KORNSUMMENLINIE", a.kornsummenlinie},
                            {"stand:status", a.status},
                            {"stand:kennwerte", a.kennwerte},
                            {"stand:ergebnis", a.ergebnisText}};
             },
             basis, KornungHand, OkRegel::NenntKeineZahl,
             // An emptied residue below one still filled counts 0 and shows so.
             [](const QString& zelle, const QString& getippt) {
               return getippt.trimmed().isEmpty() && zelle.startsWith(QStringLiteral("masse")) &&
                              zelle != QStringLiteral("masse9")
                          ? QStringLiteral("0.0")
                          : getippt;
             }};
}

// The texts a field is typed with: each separator and escape of the stored layouts on its own,
// all of them at once, a typo, a value below 0, more decimals than shown and an exponent just
// below 100. A number field takes the separators all at once (each is a typo there, named and kept
// alike); a text field, and the first number field of each place, each on its own too.
std::vector<std::pair<std::string, QString>> Texte(bool jedesZeichen) {
  std::vector<std::pair<std::string, QString>> texte;
  const QString bf = QString::fromUtf8(std::string(kSepBF).c_str());
  if (jedesZeichen) {
    for (const char* zeichen : {"[", "]", "|", "@", ";", "{", "}", "{{CR}}", "{{AT}}", "{{SEM}}{{GKA}}"})
      texte.emplace_back(std::string("separator ") + zeichen, QStringLiteral("1") + QString::fromUtf8(zeichen) + "2");
    texte.emplace_back("separator \xC2\xBF", QStringLiteral("1") + bf + "2");
  }
  texte.emplace_back("every separator", QStringLiteral("1[2]3|4@5;6{7}8") + bf + QStringLiteral("9{{CR}}{{AT}}"));
  texte.emplace_back("typo", QStringLiteral("12a"));
  texte.emplace_back("below 0", QStringLiteral("-5"));
  texte.emplace_back("more decimals", QStringLiteral("12,3456"));
  texte.emplace_back("exponent", QStringLiteral("9,9995e1"));
  return texte;
}

TEST_F(GeoEingaben, EveryInputOfEveryGeometricDialogAndSheetIsKeptAsTypedAndComputedWithAsItStands) {
  std::map<std::pair<int, std::string>, Ort> orte = Orte();
  // Every geometric test of the catalogue has its dialog here, and each sheet its raw data names.
  std::vector<std::pair<int, std::string>> verlangt;
  for (const PRUEFVERFAHREN& p : PruefverfahrenKatalog) {
    const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(p.nummer);
    if (!d.geo.hatKnopf || GeoPruefNummer(d.geo.knopf) != p.nummer) continue;
    verlangt.emplace_back(p.nummer, "");
    for (const std::string_view schluessel : d.geo.texte)
      if (!schluessel.empty() && schluessel != d.geo.StatusSchluessel() && !schluessel.ends_with("_BOOL"))
        verlangt.emplace_back(p.nummer, std::string(schluessel));
  }
  ASSERT_GE(verlangt.size(), 6u);
  std::vector<Ort> tabelle;
  for (const auto& schluessel : verlangt) {
    const auto it = orte.find(schluessel);
    if (it == orte.end()) {
      ADD_FAILURE() << "test " << schluessel.first << " " << schluessel.second << " has no place in the table";
      continue;
    }
    tabelle.push_back(it->second);
  }
  tabelle.push_back(Kornung());

  for (const Ort& ort : tabelle) {
    SCOPED_TRACE(ort.name);
    const Stand basis = Basis(ort);
    // The fields of the place as stored, discovered as a user sees them.
    std::unique_ptr<QDialog> offen = ort.oeffne(basis);
    Zeige(*offen);
    std::map<QString, bool> zellen;  // field -> takes any text
    for (const auto& [name, feld] : Eingabefelder(*offen))
      zellen[name] =
          qobject_cast<QComboBox*>(feld->parentWidget()) != nullptr || name.startsWith(QStringLiteral("name"));
    offen->reject();
    ASSERT_FALSE(zellen.empty());
    bool ersteZahl = true;
    for (const auto& [name, text] : zellen) {
      const bool jedesZeichen = text || ersteZahl;
      ersteZahl = ersteZahl && text;
      for (const auto& [art, getippt] : Texte(jedesZeichen))
        Laufe(ort, basis, {name.toStdString() + " " + art, {{name, getippt}}});
      // The valid run with this input emptied.
      Laufe(ort, basis, {name.toStdString() + " emptied", {{name, QString()}}});
    }
  }
  // Every known deviation still occurs; one mended is taken off the list.
  for (const std::string& bekannt : BekannteAbweichungen())
    EXPECT_TRUE(abweichungen.count(bekannt)) << "mended, take it off the list: " << bekannt;
  ::testing::Test::RecordProperty("faelle", faelle);
}

// The same places through the hub, as a tester meets them: the geometric buttons and the grading
// of a lab number, typed in with the valid run, every text field holding each separator and escape
// at once and every number with a decimal comma; stored in the lab-number file, opened again from it
// showing every field as typed, and confirmed unchanged without changing a byte of the file.
class GeoEingabenImHub : public GeoEingaben {
 protected:
  void SetUp() override {
    GeoEingaben::SetUp();
    fs::copy(fs::path(KALMORA_SOURCE_DIR) / "sysdata", dir / "#systemdaten", fs::copy_options::recursive);
    fs::create_directories(dir / "daten");
    sitzung = std::make_unique<CWerkSitzung>(AppFolders{dir / "#systemdaten", dir.path(), dir / "daten", false});
    hub = std::make_unique<QWidget>();
    fabrik = std::make_unique<CHubDialogFabrik>(hub.get(), *sitzung);
    std::string text =
        "LABORNUMMER=HO-1\nWERK_ID=w1\n\nVORSCHRIFTEN_START\nVORSCHRIFT_START\nID=01\nNAT_BEZ=TL\n"
        "EURO_BEZ=\nANWENDUNGSBEREICH=\nFEINANTEILE_KEIN_SOLLIST_VERGLEICH=0\nVORSCHRIFT_STOPP\n"
        "VORSCHRIFTEN_STOPP\n\nMATERIALDEF_START\n";
    for (const auto& [schluessel, wert] : material.Werte()) text += schluessel + "=" + wert + "\n";
    text += "VORSCHRIFT_START\nRELEVANT=1\nGEOSEITE_IDS=";
    for (const HubKnopf knopf : kGeoKnoepfe)
      if (const PRUEFDESKRIPTOR* d = SucheGeoDeskriptor(knopf)) text += std::string(d->geo.code) + " ";
    text += "\n";
    for (const auto& [schluessel, wert] : material.Vorschriften().at("01")) text += schluessel + "=" + wert + "\n";
    ASSERT_TRUE(WriteTextFile(pfad(), text + "VORSCHRIFT_STOPP\nMATERIALDEF_STOPP\n"));
  }

  fs::path pfad() const { return dir / "#240401093000.labnr"; }

  // Opens `knopf` (the grading for Korngroessenverteilung) on the lab number as stored; `aktion`
  // does what a tester does in the dialog, which is then confirmed.
  void Hub(HubKnopf knopf, const std::function<void(QDialog*)>& aktion) {
    CLaborNr nr;
    ASSERT_TRUE(nr.LeseDatei(pfad(), "w1", {}));
    CHubDispatch dispatch(nr, *fabrik);
    dispatch.Oeffne();
    bool gelaufen = false;
    uitest::BeiModalemDialog<QDialog>([&](QDialog* dlg) {
      gelaufen = true;
      aktion(dlg);
      Ok(*dlg);
      if (dlg->isVisible()) {
        ADD_FAILURE() << "OK refused: " << (meldungen.empty() ? "" : meldungen.back().text.toStdString());
        dlg->reject();
      }
    });
    const HubErgebnis e = knopf == HubKnopf::Korngroessenverteilung ? dispatch.OeffneKornsummenlinie()
                          : knopf == HubKnopf::Bemerkung            ? dispatch.OeffneBemerkung()
                                                                    : dispatch.OeffneGeoDialog(knopf);
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(e, HubErgebnis::Gespeichert);
  }

  TestTempDir dir;
  std::unique_ptr<CWerkSitzung> sitzung;
  std::unique_ptr<QWidget> hub;
  std::unique_ptr<CHubDialogFabrik> fabrik;
};

TEST_F(GeoEingabenImHub, TypedTextsReachTheFileAndComeBackAsTyped) {
  const QString alle = QStringLiteral("1[2]3|4@5;6{7}8") + QString::fromUtf8(std::string(kSepBF).c_str()) +
                       QStringLiteral("9{{CR}}{{AT}}");
  // A number with a decimal comma where a whole one was typed.
  const auto mitKomma = [](QString zahl) {
    return zahl.contains('.') ? zahl.replace('.', ',') : zahl + QStringLiteral(",25");
  };
  std::map<std::pair<int, std::string>, Ort> orte = Orte();
  std::vector<std::pair<HubKnopf, Ort>> faelle;
  for (const HubKnopf knopf : kGeoKnoepfe)
    if (const PRUEFDESKRIPTOR* d = SucheGeoDeskriptor(knopf)) faelle.emplace_back(knopf, orte.at({d->nummer, ""}));
  faelle.emplace_back(HubKnopf::Korngroessenverteilung, Kornung());
  for (const auto& [knopf, ort] : faelle) {
    SCOPED_TRACE(ort.name);
    std::map<QString, QString> getippt;
    Hub(knopf, [&](QDialog* dlg) {
      dlg->setUpdatesEnabled(false);
      for (const auto& [name, feld] : Eingabefelder(*dlg)) {
        const bool text =
            qobject_cast<QComboBox*>(feld->parentWidget()) != nullptr || name.startsWith(QStringLiteral("name"));
        const auto basis = ort.basis.find(name);
        if (!text && basis == ort.basis.end()) continue;
        getippt[name] = text ? alle : mitKomma(basis->second);
        Tippe(feld, getippt[name]);
      }
    });
    std::string gespeichert;
    ASSERT_TRUE(ReadFileBytes(pfad(), gespeichert));
    EXPECT_FALSE(getippt.empty());
    Hub(knopf, [&](QDialog* dlg) {
      for (const auto& [name, text] : getippt)
        EXPECT_EQ(FeldText(*dlg, name).toStdString(), text.toStdString()) << name.toStdString();
    });
    std::string nochmal;
    ASSERT_TRUE(ReadFileBytes(pfad(), nochmal));
    EXPECT_EQ(nochmal, gespeichert) << "a second OK changed the file";
  }
}

// The remark of the geometric buttons keeps what is typed, byte for byte: a typed "{{CR}}" or any
// escape token stays text (it read back as a line break), a real line break stays one, and the
// text is stored and reopened unchanged. A remark an earlier build stored reads as it always did.
TEST_F(GeoEingabenImHub, TheRemarkKeepsWhatWasTyped) {
  const QString alle = QStringLiteral("1[2]3|4@5;6{7}8") + QString::fromUtf8(std::string(kSepBF).c_str()) +
                       QStringLiteral("9{{CR}}{{AT}}{{GKA}}");
  const struct {
    const char* name;
    std::vector<QString> zeilen;  // typed, each line ended with Return but the last
    const char* gespeichert;      // as stored, where the bytes are known; "" where they are not
  } faelle[] = {
      {"an escape typed", {QStringLiteral("Probe a{{CR}}b")}, ""},
      {"two lines", {QStringLiteral("Probe [nass]"), QStringLiteral("zweite|Zeile")}, "Probe [nass]{{CR}}zweite|Zeile"},
      {"every separator and escape on two lines", {alle, alle}, ""},
      {"a brace at the end of a line", {QStringLiteral("a{"), QStringLiteral("}b")}, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Hub(HubKnopf::Bemerkung, [&](QDialog* dlg) {
      auto* feld = dlg->findChild<QPlainTextEdit*>(QStringLiteral("bemerkung"));
      ASSERT_NE(feld, nullptr);
      feld->setFocus();
      feld->selectAll();
      QTest::keyClick(feld, Qt::Key_Delete);
      for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
        if (i > 0) QTest::keyClick(feld, Qt::Key_Return);
        QTest::keyClicks(feld, f.zeilen[i]);
      }
    });
    CLaborNr nr;
    ASSERT_TRUE(nr.LeseDatei(pfad(), "w1", {}));
    if (*f.gespeichert) {
      EXPECT_EQ(nr.Wert("GEO_BEMERKUNG"), f.gespeichert);
    }
    std::string gespeichert;
    ASSERT_TRUE(ReadFileBytes(pfad(), gespeichert));
    QString erwartet;
    for (std::size_t i = 0; i < f.zeilen.size(); ++i)
      erwartet += (i > 0 ? QStringLiteral("\n") : QString()) + f.zeilen[i];
    Hub(HubKnopf::Bemerkung, [&](QDialog* dlg) {
      EXPECT_EQ(dlg->findChild<QPlainTextEdit*>(QStringLiteral("bemerkung"))->toPlainText().toStdString(),
                erwartet.toStdString());
    });
    std::string nochmal;
    ASSERT_TRUE(ReadFileBytes(pfad(), nochmal));
    EXPECT_EQ(nochmal, gespeichert) << "a second OK changed the file";
  }

  // Stored by an earlier build: its line breaks as "{{CR}}", read as before.
  CLaborNr nr;
  ASSERT_TRUE(nr.LeseDatei(pfad(), "w1", {}));
  nr.SetzeWert("GEO_BEMERKUNG", "erste{{CR}}zweite Zeile");
  ASSERT_TRUE(nr.SchreibeDatei());
  Hub(HubKnopf::Bemerkung, [&](QDialog* dlg) {
    EXPECT_EQ(dlg->findChild<QPlainTextEdit*>(QStringLiteral("bemerkung"))->toPlainText(),
              QStringLiteral("erste\nzweite Zeile"));
  });
  CLaborNr wieder;
  ASSERT_TRUE(wieder.LeseDatei(pfad(), "w1", {}));
  EXPECT_EQ(wieder.Wert("GEO_BEMERKUNG"), "erste{{CR}}zweite Zeile");
}

}  // namespace

}  // namespace kalmora
