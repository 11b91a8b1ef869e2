// The geometric result dialogs with typed shares: a typo is kept and marked, never judged or
// stored as 0; a value its test cannot give is named, and neither judged nor stored.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ComboTextStore.h"
#include "common/ui/ZahlHinweis.h"
#include "testing/ui/MeldungsProtokoll.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/Bruchflaechigkeit.h"
#include "werk/kornung/ui/GeoBBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoBPlattigkeitDlg.h"
#include "werk/kornung/ui/GeoBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoDialogTestHilfen.h"
#include "werk/kornung/ui/GeoFliesskoeffDlg.h"
#include "werk/kornung/ui/GeoKornformDlg.h"
#include "werk/kornung/ui/GeoMuschelschalenDlg.h"
#include "werk/kornung/ui/GeoPlattigkeitDlg.h"
#include "werk/kornung/ui/GeoStofflZusammensetzungDlg.h"

namespace kalmora {

namespace {

using geodialogtest::Daten;
using geodialogtest::Ok;
using geodialogtest::Tippe;

// OK over a marked value: one message naming `wert`, and the dialog stays open.
void OkWirdAbgewiesen(QDialog& dlg, const QString& wert) {
  uitest::MeldungsProtokoll protokoll;
  Ok(dlg);
  ASSERT_EQ(protokoll.meldungen.size(), 1u) << "OK closed without a word";
  EXPECT_TRUE(protokoll.meldungen[0].text.contains(wert)) << protokoll.meldungen[0].text.toStdString();
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_NE(dlg.result(), QDialog::Accepted);
}

TEST(GeoErgebnisDialoge, ShapeIndexThatIsNotANumberIsKeptMarkedAndNotStored) {
  CMaterialDaten material;
  GeoDialogDaten daten = Daten(material);
  daten.texte["KORNFORM"] = "12@{{SOLL}}@{{IST}}@{{ERFUELLT}}@05.2024";
  CGeo_KornformDlg dlg(false, daten);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  auto* ergebnis = dlg.findChild<QLineEdit*>(QStringLiteral("ergebnis"));
  ASSERT_NE(ergebnis, nullptr);
  EXPECT_EQ(ergebnis->text(), QStringLiteral("12"));
  Tippe(ergebnis, QStringLiteral("1@2"));
  EXPECT_EQ(ergebnis->text(), QStringLiteral("1@2"));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(ergebnis));
  // Named under the share, not only marked.
  auto* hinweis = dlg.findChild<CZahlHinweis*>();
  ASSERT_NE(hinweis, nullptr);
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_TRUE(hinweis->text().contains(QStringLiteral("„1@2“ ist keine Zahl"))) << hinweis->text().toStdString();
  // OK names it; emptied, nothing is stored in its place.
  OkWirdAbgewiesen(dlg, QStringLiteral("„1@2“"));
  Tippe(ergebnis, QString());
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Ausgabe().texte.at("KORNFORM"), "@{{SOLL}}@{{IST}}@{{ERFUELLT}}@05.2024");
}

TEST(GeoErgebnisDialoge, CrushedShareThatIsNotANumberLeavesSumAndRestEmpty) {
  CMaterialDaten material;
  CComboTextStore texte;
  CGeo_BruchflaechigkeitDlg dlg(false, Daten(material), &texte);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  const auto feld = [&dlg](int i) { return dlg.findChild<QLineEdit*>(QStringLiteral("anteil%1").arg(i)); };
  ASSERT_TRUE(feld(0) && feld(1) && feld(2) && feld(3) && feld(4));
  Tippe(feld(0), QStringLiteral("62"));
  Tippe(feld(1), QStringLiteral("2l"));
  Tippe(feld(2), QStringLiteral("9"));
  EXPECT_EQ(feld(1)->text(), QStringLiteral("2l"));
  EXPECT_TRUE(IstAlsKeineZahlMarkiert(feld(1)));
  EXPECT_EQ(feld(3)->text(), QString());
  EXPECT_EQ(feld(4)->text(), QString());
  OkWirdAbgewiesen(dlg, QStringLiteral("„2l“"));
}

// The calculation sheet: a mass or test portion typed as no number stays as typed and marked;
// its row, the weighted results and what OK hands back stay empty, and the raw data keeps it as
// typed (never as 0), to be mended on reopening.
TEST(GeoErgebnisDialoge, CrushedSheetMassThatIsNotANumberComputesNothing) {
  struct Fall {
    int modus;
    bool einwaage;  // the typo goes into the test portion of row 0, else into Mtc of row 0
    const char* typo;
  } const faelle[] = {{1, false, "62O"}, {1, false, "abc"}, {2, false, "3,0,0"}, {2, true, "40x"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typo);
    BruchBerechnung roh;
    roh.modus = f.modus;
    roh.massen[kM1] = {"600", "400"};
    roh.massen[kMtc] = {"300", "100"};
    roh.massen[kMpc] = {"100", "100"};
    roh.einwaagen = {"400", "200"};
    CGeo_b_BruchflaechigkeitDlg blatt(f.modus, PackeBruch(roh), nullptr);
    blatt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&blatt));
    QLineEdit* feld = f.einwaage ? blatt.Einwaage(0) : blatt.Masse(kMtc, 0);
    Tippe(feld, QString::fromUtf8(f.typo));
    EXPECT_EQ(feld->text(), QString::fromUtf8(f.typo));
    EXPECT_TRUE(IstAlsKeineZahlMarkiert(feld));
    EXPECT_EQ(blatt.Abweichung(0)->text(), QString());
    EXPECT_FALSE(blatt.IstMarkiert(blatt.Abweichung(0)));
    Ok(blatt);
    ASSERT_EQ(blatt.result(), QDialog::Accepted);
    EXPECT_EQ(blatt.Ergebnis(), "|||");
    const BruchBerechnung zurueck = LeseBruch(blatt.Rohdaten(), f.modus);
    EXPECT_EQ(f.einwaage ? zurueck.einwaagen[0] : zurueck.massen[kMtc][0], f.typo) << blatt.Rohdaten();
  }
}

CMaterialDaten AlleGeoAnforderungen();

// Crushed shares that add up to a little over 100 only because each is rounded are a valid
// result: one grain class of M1 1000 g with Mtc 336, Mpc 336 and Mop 328 g (33.6, 33.6 and
// 32.8 %) shows 34, 34 and 33, and the sum and the rest come from the unrounded shares: 67 and 0,
// judged. Typed as 33.6, 33.6 and 32.8 they stay so and give the same. Whole shares typed as 34,
// 34 and 33 keep their rest of -1 and are judged; shares above 100 however they were rounded
// stay impossible.
TEST(GeoErgebnisDialoge, CrushedSharesAbove100OnlyByRoundingAreJudged) {
  const CMaterialDaten material = AlleGeoAnforderungen();
  CComboTextStore texte;
  for (const bool berechnet : {true, false}) {
    SCOPED_TRACE(berechnet ? "from the sheet" : "typed");
    CGeo_BruchflaechigkeitDlg dlg(false, Daten(material), &texte);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    const auto feld = [&dlg](int i) { return dlg.findChild<QLineEdit*>(QStringLiteral("anteil%1").arg(i)); };
    ASSERT_TRUE(feld(0) && feld(1) && feld(2) && feld(3) && feld(4));
    if (berechnet) {
      uitest::Klicke(dlg.findChild<QCheckBox*>(QStringLiteral("eineKlasse")));
      bool gerechnet = false;
      uitest::BeiModalemDialog<CGeo_b_BruchflaechigkeitDlg>([&](CGeo_b_BruchflaechigkeitDlg* blatt) {
        gerechnet = true;
        Tippe(blatt->Masse(kM1, 0), QStringLiteral("1000"));
        Tippe(blatt->Masse(kMtc, 0), QStringLiteral("336"));
        Tippe(blatt->Masse(kMpc, 0), QStringLiteral("336"));
        Tippe(blatt->Masse(kMop, 0), QStringLiteral("328"));
        EXPECT_EQ(blatt->Abweichung(0)->text(), QStringLiteral("0.0"));
        Ok(*blatt);
        EXPECT_EQ(blatt->Ergebnis(), "34|34|33|");
      });
      uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("rechnen1")));
      EXPECT_TRUE(gerechnet);
    } else {
      Tippe(feld(0), QStringLiteral("33,6"));
      Tippe(feld(1), QStringLiteral("33.6"));
      Tippe(feld(2), QStringLiteral("32.8"));
    }
    const std::vector<std::string> gezeigt = berechnet ? std::vector<std::string>{"34", "34", "33", "0", "67"}
                                                       : std::vector<std::string>{"33,6", "33.6", "32.8", "0", "67"};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(feld(i)->text().toStdString(), gezeigt[static_cast<std::size_t>(i)]) << i;
      EXPECT_FALSE(IstAlsUnmoeglichMarkiert(feld(i))) << i << " " << feld(i)->toolTip().toStdString();
    }
    auto* hinweis = dlg.findChild<CZahlHinweis*>();
    ASSERT_NE(hinweis, nullptr);
    EXPECT_FALSE(hinweis->isVisible()) << hinweis->text().toStdString();
    Ok(dlg);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // 34 is below the 50 of C50/10: judged, and not met.
    EXPECT_EQ(dlg.Ausgabe().status, "2") << dlg.Ausgabe().ergebnisListe;
    EXPECT_EQ(dlg.Ausgabe().texte.at("BRUCHFLAECHIGKEIT").substr(0, 20),
              (berechnet ? std::string("34@34@33@0@67@{{SOLL") : std::string("33,6@33.6@32.8@0@67@")));
    EXPECT_NE(dlg.Ausgabe().ergebnisListe.find("@nein"), std::string::npos) << dlg.Ausgabe().ergebnisListe;
  }

  const struct {
    const char *v, *t, *s;
    bool moeglich;
  } faelle[] = {{"34", "34", "33", true},        {"50", "50", "1", true},   {"34", "34", "34", false},
                {"33,5", "33.5", "33.5", false}, {"60", "30", "15", false}, {"33.4", "33.3", "33.3", true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.v) + " " + f.t + " " + f.s);
    BruchAnteile a{f.v, f.t, f.s, "", ""};
    BerechneBruchAnteile(a);
    EXPECT_EQ(a.zusammen.empty(), f.moeglich) << a.zusammen;
    EXPECT_EQ(BruchIstwert(a).empty(), !f.moeglich);
  }
}

// A material whose regulation asks for every geometric test.
CMaterialDaten AlleGeoAnforderungen() {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{
      "BEZEICHNUNG=8/11", "VORSCHRIFT_START", "ID=01",
      "PLATTIGKEIT_KAT=gg|0|FI<t>20<n>|LE_20|[FI<t>10<n>@LE_10][FI<t>20<n>@LE_20][FI<t>50<n>@LE_50]|",
      "KORNFORM_KAT=gg|0|SI<t>20<n>|LE_20|[SI<t>15<n>@LE_15][SI<t>20<n>@LE_20]|",
      "MUSCHELSCHALENGEHALT_KAT=gg|0|SC<t>10<n>|LE_10|[SC<t>10<n>@LE_10]|",
      "FLIESSKOEFFIZIENT_KAT=gg|0|E<t>cs<n>30|GE_30|[E<t>cs<n>30@GE_30][E<t>cs<n>35@GE_35]|",
      "BRUCHFLAECHIGKEIT_KAT=gg|0|C<t>50/10<n>|GE_50 - LE_10|[C<t>50/10<n>@GE_50@-@LE_10]|",
      "STOFFL_ZUSAMMENSETZUNG=RC_BAUSTOFFE", "VORSCHRIFT_STOPP"});
  return material;
}

// One dialog of the table, open, with what it hands back after OK.
struct OffenerDialog {
  std::unique_ptr<QDialog> dlg;
  std::function<const GeoDialogDaten&()> ausgabe;
};
template <class T, class... A>
OffenerDialog Oeffne(A&&... argumente) {
  auto dlg = std::make_unique<T>(std::forward<A>(argumente)...);
  T* roh = dlg.get();
  return {std::move(dlg), [roh]() -> const GeoDialogDaten& { return roh->Ausgabe(); }};
}

// Every geometric dialog: the value its test cannot give (below 0, above 100 M.-%, a share the
// others leave no room for, a flow time Ecse corrects below 0, a mass below 0) stays as typed,
// marked in its field and named in the hint under the values with what the test can give; OK names
// it again and keeps the dialog open (what a stored record of it gives is the records' own test).
// The same inputs made possible are judged. The range is the catalogue's.
TEST(GeoErgebnisDialoge, AValueItsTestCannotGiveIsNamedAndNeitherJudgedNorStored) {
  using Felder = std::vector<std::pair<const char*, const char*>>;
  struct Fall {
    const char* name;
    std::function<OffenerDialog(const GeoDialogDaten&)> baue;
    const char* satzSchluessel;
    Felder unmoeglich;  // typed in this order; the last field is the one marked
    Felder moeglich;
    const char* grund;        // what the hint names
    const char* gespeichert;  // the start of the record after OK with the impossible value
  };
  CComboTextStore texte;
  const auto flakiness = [](const GeoDialogDaten& d) { return Oeffne<CGeo_PlattigkeitDlg>(false, d); };
  const auto form = [](const GeoDialogDaten& d) { return Oeffne<CGeo_KornformDlg>(false, d); };
  const auto muscheln = [](const GeoDialogDaten& d) { return Oeffne<CGeo_MuschelschalenDlg>(false, d, nullptr); };
  const auto bruch = [&texte](const GeoDialogDaten& d) { return Oeffne<CGeo_BruchflaechigkeitDlg>(false, d, &texte); };
  const auto fliess = [](const GeoDialogDaten& d) { return Oeffne<CGeo_FliesskoeffDlg>(false, d); };
  const auto stoffl = [](const GeoDialogDaten& d) { return Oeffne<CGeo_StofflZusammensetzungDlg>(false, d); };
  const Felder fuenfZeiten = {{"gemessen1", "31"}, {"gemessen2", "32"}, {"gemessen3", "33"}, {"gemessen4", "32"}};
  const auto mit = [](Felder felder, std::pair<const char*, const char*> feld) {
    felder.push_back(feld);
    return felder;
  };
  const Fall faelle[] = {
      {"flakiness below 0",
       flakiness,
       "PLATTIGKEITSKENNZAHL",
       {{"ergebnis", "-3"}},
       {{"ergebnis", "0"}},
       "Istwert „-3“ (möglich: 0 bis 100 M.-%)",
       "@"},
      {"flakiness above 100",
       flakiness,
       "PLATTIGKEITSKENNZAHL",
       {{"ergebnis", "101"}},
       {{"ergebnis", "100"}},
       "Istwert „101“ (möglich: 0 bis 100 M.-%)",
       "@"},
      {"flakiness that rounds to 0",
       flakiness,
       "PLATTIGKEITSKENNZAHL",
       {{"ergebnis", "-0,4"}},
       {{"ergebnis", "0,4"}},
       "Istwert „-0,4“ (möglich: 0 bis 100 M.-%)",
       "@"},
      {"shape index",
       form,
       "KORNFORM",
       {{"ergebnis", "-5"}},
       {{"ergebnis", "5"}},
       "Anteil an schlecht geformtem Korn „-5“ (möglich: 0 bis 100 M.-%)",
       "@"},
      {"shell content",
       muscheln,
       "MUSCHELSCHALENGEHALT",
       {{"ergebnis", "1e5"}},
       {{"ergebnis", "10"}},
       "Istwert „1e5“ (möglich: 0 bis 100 M.-%)",
       "@"},
      {"crushed share",
       bruch,
       "BRUCHFLAECHIGKEIT",
       {{"anteil0", "62"}, {"anteil2", "9"}, {"anteil1", "-1"}},
       {{"anteil0", "62"}, {"anteil2", "9"}, {"anteil1", "21"}},
       "teilweise gebrochen „-1“ (möglich: 0 bis 100 M.-%)",
       "62@@9@@@"},
      {"crushed shares above 100 together",
       bruch,
       "BRUCHFLAECHIGKEIT",
       {{"anteil0", "60"}, {"anteil1", "30"}, {"anteil2", "15"}},
       {{"anteil0", "60"}, {"anteil1", "30"}, {"anteil2", "10"}},
       "vollständig gebrochen + teilweise gebrochen + sonstige „105“ (möglich: 0 bis 100 M.-%)",
       "60@30@15@@@"},
      {"flow time below 0", fliess, "FLIESSKOEFFIZIENT", mit(mit(fuenfZeiten, {"ecse", "30"}), {"gemessen5", "-32"}),
       mit(mit(fuenfZeiten, {"ecse", "30"}), {"gemessen5", "32"}), "Eingabewert 5 „-32“ (möglich: ab 0 s)",
       "33.0@34.0@35.0@34.0@@@@30@"},
      {"flow time corrected below 0", fliess, "FLIESSKOEFFIZIENT", mit(fuenfZeiten, {"ecse", "70"}),
       mit(fuenfZeiten, {"ecse", "60"}), "Einzelwert 1 „-7.0“ (möglich: ab 0 s)", "@@@@@@@70@"},
      {"particle density below 0", fliess, "FLIESSKOEFFIZIENT",
       mit(mit(mit(fuenfZeiten, {"ecse", "30"}), {"gemessen5", "32"}), {"rohdichte", "-2,65"}),
       mit(mit(mit(fuenfZeiten, {"ecse", "30"}), {"gemessen5", "32"}), {"rohdichte", "2,65"}),
       "Rohdichte ρp „-2,65“ (möglich: über 0 Mg/m³)", "33.0@34.0@35.0@34.0@34.0@@-2,65@30@"},
      {"particle density of 0", fliess, "FLIESSKOEFFIZIENT",
       mit(mit(mit(fuenfZeiten, {"ecse", "30"}), {"gemessen5", "32"}), {"rohdichte", "0"}),
       mit(mit(mit(fuenfZeiten, {"ecse", "30"}), {"gemessen5", "32"}), {"rohdichte", "0,01"}),
       "Rohdichte ρp „0“ (möglich: über 0 Mg/m³)", "33.0@34.0@35.0@34.0@34.0@@0@30@"},
      {"constituent mass below 0",
       stoffl,
       "STOFFL_ZUSAMMENSETZUNG",
       {{"masse0", "400"}, {"masse2", "300"}, {"masse1", "-100"}},
       {{"masse0", "400"}, {"masse2", "300"}, {"masse1", "0"}},
       "Masse Ziegel, Klinker, Steinzeug „-100“ (möglich: ab 0 g)",
       "[1]Ausbauasphalt;;<= 30;400.0;;0@Ziegel"},
  };
  const CMaterialDaten material = AlleGeoAnforderungen();
  for (const Fall& f : faelle) {
    for (const bool moeglich : {false, true}) {
      SCOPED_TRACE(std::string(f.name) + (moeglich ? ", made possible" : ""));
      OffenerDialog o = f.baue(Daten(material));
      QDialog& dlg = *o.dlg;
      dlg.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
      dlg.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
      const Felder& felder = moeglich ? f.moeglich : f.unmoeglich;
      for (const auto& [name, text] : felder) {
        auto* feld = dlg.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(feld, nullptr) << name;
        Tippe(feld, QString::fromUtf8(text));
      }
      auto* feld = dlg.findChild<QLineEdit*>(QString::fromLatin1(felder.back().first));
      auto* hinweis = dlg.findChild<CZahlHinweis*>();
      ASSERT_NE(hinweis, nullptr);
      const QString grund = QString::fromUtf8(f.grund);
      if (moeglich) {
        EXPECT_FALSE(IstAlsUnmoeglichMarkiert(feld));
        EXPECT_FALSE(hinweis->isVisible()) << hinweis->text().toStdString();
      } else {
        EXPECT_EQ(feld->text(), QString::fromUtf8(felder.back().second)) << "kept as typed";
        EXPECT_TRUE(IstAlsUnmoeglichMarkiert(feld));
        EXPECT_TRUE(feld->toolTip().contains(grund)) << feld->toolTip().toStdString();
        EXPECT_TRUE(hinweis->isVisible());
        EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Nicht möglich: ") + grund))
            << hinweis->text().toStdString();
      }
      if (!moeglich) {
        // OK names it and stays open: it is neither stored nor dropped unseen.
        OkWirdAbgewiesen(dlg, grund);
        continue;
      }
      Ok(dlg);
      ASSERT_EQ(dlg.result(), QDialog::Accepted);
      EXPECT_NE(o.ausgabe().status, "9") << o.ausgabe().ergebnisListe;
    }
  }
}

// A constituent share is what a lab computes: its mass over the total, rounded once. Asphalt of
// 300.4 g in 1000 g is 30.04 %, 30.0, which meets "<= 30"; the shown shares add up to 99.9, and
// the largest took the difference, 30.1, which failed it. What the row shows is what is stored and
// judged; the sum is that of the shares before their rounding.
TEST(GeoErgebnisDialoge, ConstituentSharesAreThoseOfTheMassesRoundedOnce) {
  const CMaterialDaten material = AlleGeoAnforderungen();
  OffenerDialog o = Oeffne<CGeo_StofflZusammensetzungDlg>(false, Daten(material));
  QDialog& dlg = *o.dlg;
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  const char* const massen[] = {"300.4", "299.4", "0", "0", "0", "200.1", "200.1"};
  const char* const anteile[] = {"30.0", "29.9", "0.0", "0.0", "0.0", "20.0", "20.0"};
  const auto feld = [&dlg](const char* name, int r) {
    return dlg.findChild<QLineEdit*>(QString::fromLatin1(name) + QString::number(r));
  };
  for (int r = 0; r < 7; ++r) Tippe(feld("masse", r), QString::fromLatin1(massen[r]));
  for (int r = 0; r < 7; ++r) EXPECT_EQ(feld("anteil", r)->text().toStdString(), anteile[r]) << r;
  EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("summeAnteil"))->text(), QStringLiteral("100.0"));
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const std::string satz = o.ausgabe().texte.at("STOFFL_ZUSAMMENSETZUNG");
  EXPECT_TRUE(satz.starts_with("[1]Ausbauasphalt;30.0;<= 30;300.4;<= 30;1@Ziegel, Klinker, Steinzeug;29.9;")) << satz;
  EXPECT_EQ(o.ausgabe().status, "1");
}

// The flakiness sheet run from its dialog: a class whose bar-sieve passing m(i) exceeds its mass
// R(i) gives no FL(i) and no FI; the sheet names the row and hands nothing back, so the dialog
// judges nothing (where it handed back 59 and the dialog judged it "nein" against FI50).
TEST(GeoErgebnisDialoge, FlakinessSheetNamesAPassingAboveItsClassAndHandsNothingBack) {
  const CMaterialDaten material = AlleGeoAnforderungen();
  CGeo_PlattigkeitDlg dlg(false, Daten(material));
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  dlg.findChild<QCheckBox*>(QStringLiteral("berechnen"))->click();
  bool gelaufen = false;
  uitest::BeiModalemDialog<CGeo_b_PlattigkeitDlg>([&](CGeo_b_PlattigkeitDlg* blatt) {
    gelaufen = true;
    blatt->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(blatt));
    Tippe(blatt->R(1), QStringLiteral("1240"));
    Tippe(blatt->R(2), QStringLiteral("960"));
    Tippe(blatt->M(2), QStringLiteral("0"));
    Tippe(blatt->M(1), QStringLiteral("1300"));
    EXPECT_EQ(blatt->M(1)->text(), QStringLiteral("1300"));
    EXPECT_TRUE(IstAlsUnmoeglichMarkiert(blatt->M(1)));
    EXPECT_FALSE(IstAlsUnmoeglichMarkiert(blatt->R(1)));
    auto* hinweis = blatt->findChild<CZahlHinweis*>();
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(
        QStringLiteral("Nicht möglich: Durchgang m 50/63 „1300“ größer als die Masse R „1240“")))
        << hinweis->text().toStdString();
    EXPECT_EQ(blatt->findChild<QLineEdit*>(QStringLiteral("fi"))->text(), QString());
    Ok(*blatt);
  });
  QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("rechnen")), Qt::LeftButton);
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(dlg.ErgebnisFeld()->text(), QString()) << "nothing handed back";
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const GeoDialogDaten& a = dlg.Ausgabe();
  EXPECT_EQ(a.texte.at("PLATTIGKEITSKENNZAHL").substr(0, 2), "@{");
  EXPECT_EQ(a.status, "9");
  EXPECT_EQ(a.ergebnisListe.find("@nein"), std::string::npos) << a.ergebnisListe;
  // The typed masses stay in the raw data, to be mended.
  EXPECT_NE(a.texte.at("PLATTIGKEITSKENNZAHL_B").find("1300"), std::string::npos);
}

}  // namespace

}  // namespace kalmora
