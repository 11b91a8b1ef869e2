// The geometric dialogs and sheets compute with what was typed, as typed: a mass, time or density
// is never rewritten or rounded before it is used, only a result is rounded, once. Each case is
// one where rounding the typed value first gave another value or verdict.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "common/ComboTextStore.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/Bruchflaechigkeit.h"
#include "werk/kornung/ui/GeoBBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoBKornformDlg.h"
#include "werk/kornung/ui/GeoBPlattigkeitDlg.h"
#include "werk/kornung/ui/GeoBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoDialogTestHilfen.h"
#include "werk/kornung/ui/GeoFliesskoeffDlg.h"
#include "werk/kornung/ui/GeoKornformDlg.h"
#include "werk/kornung/ui/GeoPlattigkeitDlg.h"

namespace kalmora {

namespace {

using geodialogtest::Daten;
using geodialogtest::Ok;
using geodialogtest::Tippe;

// FI20, SI20, Ecs35, C90/1 (crushed and broken at least 90, totally rounded at most 1) and C100/0.
CMaterialDaten Material(const char* bruch = "- GE_90 LE_1") {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{
      "BEZEICHNUNG=8/11", "VORSCHRIFT_START", "ID=01", "PLATTIGKEIT_KAT=gg|0|FI<t>20<n>|LE_20|[FI<t>20<n>@LE_20]|",
      "KORNFORM_KAT=gg|0|SI<t>20<n>|LE_20|[SI<t>20<n>@LE_20]|",
      "FLIESSKOEFFIZIENT_KAT=gg|0|E<t>cs<n>35|GE_35|[E<t>cs<n>35@GE_35]|",
      std::string("BRUCHFLAECHIGKEIT_KAT=gg|0|C|") + bruch + "|[C@" + bruch + "]|", "VORSCHRIFT_STOPP"});
  return material;
}

void Zeige(QDialog& dlg) {
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
}

// The verdict of the one regulation in a result list ("ja", "nein" or "").
std::string Urteil(const GeoDialogDaten& a, int sollFeld) {
  const std::string& liste = a.ergebnisListe;
  const std::size_t start = liste.find("01\xC2\xBF");
  if (start == std::string::npos) return "?";
  const std::string satz = liste.substr(start + 4, liste.find(">\xC2\xBF>", start) - start - 4);
  std::string feld;
  int i = 0;
  for (char c : satz + "@") {
    if (c != '@') {
      feld += c;
      continue;
    }
    if (i++ == sollFeld + 2) return feld;
    feld.clear();
  }
  return "";
}

}  // namespace

// Flakiness: R(i) 400,00 / 300,00 / 300,00 and m(i) 68,34 three times give M2 205.02 and FI
// 20.502, so 21 against FI20: not met (the masses cut to 68.3 gave 20 and "met"). A single class
// 8/10 of 400 with 81,98 passing gives 20.495, so 20: met (82.0 gave 21).
TEST(GeoGetippteWerte, FlakinessComputesWithTheMassesAsTyped) {
  const struct {
    const char* name;
    std::vector<int> zeilen;
    std::vector<const char*> r;
    const char* m;
    const char* fi;
    const char* urteil;
  } faelle[] = {{"three classes", {0, 1, 2}, {"400,00", "300,00", "300,00"}, "68,34", "21", "nein"},
                {"8/10", {9}, {"400"}, "81,98", "20", "ja"}};
  const CMaterialDaten material = Material();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    CGeo_PlattigkeitDlg dlg(false, Daten(material));
    Zeige(dlg);
    dlg.findChild<QCheckBox*>(QStringLiteral("berechnen"))->click();
    bool gelaufen = false;
    uitest::BeiModalemDialog<CGeo_b_PlattigkeitDlg>([&](CGeo_b_PlattigkeitDlg* blatt) {
      gelaufen = true;
      for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
        Tippe(blatt->R(f.zeilen[i]), QString::fromUtf8(f.r[i]));
        Tippe(blatt->M(f.zeilen[i]), QString::fromUtf8(f.m));
      }
      for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
        EXPECT_EQ(blatt->R(f.zeilen[i])->text().toStdString(), std::string(f.r[i])) << "kept as typed";
        EXPECT_EQ(blatt->M(f.zeilen[i])->text().toStdString(), std::string(f.m)) << "kept as typed";
      }
      EXPECT_EQ(blatt->findChild<QLineEdit*>(QStringLiteral("fi"))->text().toStdString(), std::string(f.fi));
      Ok(*blatt);
    });
    uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("rechnen")));
    ASSERT_TRUE(gelaufen);
    EXPECT_EQ(dlg.ErgebnisFeld()->text().toStdString(), std::string(f.fi));
    Ok(dlg);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const GeoDialogDaten& a = dlg.Ausgabe();
    EXPECT_EQ(a.texte.at("PLATTIGKEITSKENNZAHL").substr(0, 3), std::string(f.fi) + "@");
    EXPECT_EQ(Urteil(a, 1), f.urteil) << a.ergebnisListe;
    EXPECT_NE(a.texte.at("PLATTIGKEITSKENNZAHL_B").find(f.m), std::string::npos)
        << a.texte.at("PLATTIGKEITSKENNZAHL_B");
  }
}

// Shape index: 20,49 g poorly and 79,51 g well shaped particles are 20.49 %, so 20 against SI20:
// met (the masses cut to 20.5 and 79.5 gave 20.5 %, so 21, not met).
TEST(GeoGetippteWerte, ShapeIndexComputesWithTheMassesAsTyped) {
  const CMaterialDaten material = Material();
  CGeo_KornformDlg dlg(false, Daten(material));
  Zeige(dlg);
  dlg.findChild<QCheckBox*>(QStringLiteral("berechnen"))->click();
  bool gelaufen = false;
  uitest::BeiModalemDialog<CGeo_b_KornformDlg>([&](CGeo_b_KornformDlg* blatt) {
    gelaufen = true;
    Tippe(blatt->Masse(0, 0), QStringLiteral("20,49"));
    Tippe(blatt->Masse(0, 1), QStringLiteral("79,51"));
    EXPECT_EQ(blatt->Masse(0, 0)->text().toStdString(), "20,49");
    EXPECT_EQ(blatt->Masse(0, 1)->text().toStdString(), "79,51");
    EXPECT_EQ(blatt->findChild<QLineEdit*>(QStringLiteral("gesamtAnteil"))->text().toStdString(), "20");
    Ok(*blatt);
  });
  uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("rechnen")));
  ASSERT_TRUE(gelaufen);
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Ausgabe().texte.at("KORNFORM").substr(0, 3), "20@");
  EXPECT_EQ(Urteil(dlg.Ausgabe(), 1), "ja") << dlg.Ausgabe().ergebnisListe;
  EXPECT_EQ(dlg.Ausgabe().texte.at("KORNFORM_B").substr(0, 12), "20,49|79,51|");
}

// Flow coefficient: Ecse 30, five times of 32,45 s and ρ 2,655: each time corrected is 34.45 s
// (shown 34.5), their mean 34.45 gives Ecs 34 against Ecs35: not met. The times and the density
// stay as typed (they were rewritten 32.5 and 2.66, and Ecs became 35, met).
TEST(GeoGetippteWerte, FlowCoefficientComputesWithTheTimesAsTyped) {
  const CMaterialDaten material = Material();
  CGeo_FliesskoeffDlg dlg(false, Daten(material));
  Zeige(dlg);
  const auto feld = [&dlg](const QString& name) { return dlg.findChild<QLineEdit*>(name); };
  Tippe(feld(QStringLiteral("ecse")), QStringLiteral("30"));
  for (int i = 1; i <= 5; ++i) Tippe(feld(QStringLiteral("gemessen%1").arg(i)), QStringLiteral("32,45"));
  Tippe(feld(QStringLiteral("rohdichte")), QStringLiteral("2,655"));
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(feld(QStringLiteral("gemessen%1").arg(i))->text().toStdString(), "32,45");
    EXPECT_EQ(feld(QStringLiteral("korrigiert%1").arg(i))->text().toStdString(), "34.5");
  }
  EXPECT_EQ(feld(QStringLiteral("rohdichte"))->text().toStdString(), "2,655");
  EXPECT_EQ(feld(QStringLiteral("ecs"))->text().toStdString(), "34");
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  const GeoDialogDaten& a = dlg.Ausgabe();
  EXPECT_EQ(a.texte.at("FLIESSKOEFFIZIENT"),
            "34.5@34.5@34.5@34.5@34.5@34@2,655@30@{{SOLL}}@{{IST}}@{{ERFUELLT}}@32,45@32,45@32,45@32,45@32,45");
  EXPECT_EQ(Urteil(a, 8), "nein") << a.ergebnisListe;
}

// Crushed particles from the sheet, one class of 1000 g: Mtc 894,95 and Mop 100 give 89.495 %
// crushed or broken, so 89 against C90/1: not met (894,95 cut to 895.0 gave 90, met). With several
// classes the test portion counts as typed too: 995 g counted of 1005,4 g is 1.03 % off, marked
// (1005 gave 0.99 %, unmarked).
TEST(GeoGetippteWerte, CrushedSheetComputesWithTheMassesAsTyped) {
  const CMaterialDaten material = Material();
  CComboTextStore texte;
  CGeo_BruchflaechigkeitDlg dlg(false, Daten(material), &texte);
  Zeige(dlg);
  dlg.findChild<QCheckBox*>(QStringLiteral("eineKlasse"))->click();
  bool gelaufen = false;
  uitest::BeiModalemDialog<CGeo_b_BruchflaechigkeitDlg>([&](CGeo_b_BruchflaechigkeitDlg* blatt) {
    gelaufen = true;
    Tippe(blatt->Masse(kM1, 0), QStringLiteral("1000"));
    Tippe(blatt->Masse(kMtc, 0), QStringLiteral("894,95"));
    Tippe(blatt->Masse(kMpc, 0), QStringLiteral("0"));
    Tippe(blatt->Masse(kMop, 0), QStringLiteral("100"));
    Tippe(blatt->Masse(kMtr, 0), QStringLiteral("5,05"));
    EXPECT_EQ(blatt->Masse(kMtc, 0)->text().toStdString(), "894,95");
    EXPECT_EQ(blatt->Masse(kMtr, 0)->text().toStdString(), "5,05");
    Ok(*blatt);
    EXPECT_EQ(blatt->Ergebnis(), "89||10|1");
  });
  uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("rechnen1")));
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("anteil4"))->text().toStdString(), "89");
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(Urteil(dlg.Ausgabe(), 5), "nein") << dlg.Ausgabe().ergebnisListe;
  EXPECT_NE(dlg.Ausgabe().texte.at("BRUCHFLAECHIGKEIT_B1").find("|894,95|"), std::string::npos);

  BruchBerechnung b;
  b.modus = 2;
  b.massen[kM1][0] = "1000";
  b.massen[kMtc][0] = "500";
  b.massen[kMpc][0] = "400";
  b.massen[kMop][0] = "95";
  b.einwaagen[0] = "1005,4";
  CGeo_b_BruchflaechigkeitDlg blatt(2, PackeBruch(b), nullptr);
  Zeige(blatt);
  EXPECT_EQ(blatt.Einwaage(0)->text().toStdString(), "1005,4");
  EXPECT_EQ(blatt.Abweichung(0)->text().toStdString(), "1.03");
  EXPECT_TRUE(blatt.IstMarkiert(blatt.Abweichung(0)));
}

// Crushed particles, one class of 1000 g with Mtc 445, Mpc 445, Mop 105 and Mtr 5 g: the shares
// 44.5, 44.5, 10.5 and 0.5 show as 45, 45, 11 and 1, but crushed or broken is (445 + 445) / 1000 =
// 89.0 %, so 89 against C90/1: not met, and the rest to 100 is 0.5, so 1 (adding the shown shares
// gave 90, met, and a rest of -1). Typed shares 99.5 / 0.5 / 0 and 50.5 / 49.5 / 0 add up to 100
// with a rest of 0 and meet C100/0 (each rounded first, they added up to 101 and were not judged).
TEST(GeoGetippteWerte, CrushedSumAndRestComeFromTheUnroundedShares) {
  CComboTextStore texte;
  {
    const CMaterialDaten material = Material();
    CGeo_BruchflaechigkeitDlg dlg(false, Daten(material), &texte);
    Zeige(dlg);
    dlg.findChild<QCheckBox*>(QStringLiteral("eineKlasse"))->click();
    uitest::BeiModalemDialog<CGeo_b_BruchflaechigkeitDlg>([&](CGeo_b_BruchflaechigkeitDlg* blatt) {
      Tippe(blatt->Masse(kM1, 0), QStringLiteral("1000"));
      Tippe(blatt->Masse(kMtc, 0), QStringLiteral("445"));
      Tippe(blatt->Masse(kMpc, 0), QStringLiteral("445"));
      Tippe(blatt->Masse(kMop, 0), QStringLiteral("105"));
      Tippe(blatt->Masse(kMtr, 0), QStringLiteral("5"));
      Ok(*blatt);
      EXPECT_EQ(blatt->Ergebnis(), "45|45|11|1");
    });
    uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("rechnen1")));
    const char* const gezeigt[] = {"45", "45", "11", "1", "89"};
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("anteil%1").arg(i))->text().toStdString(), gezeigt[i]) << i;
    Ok(dlg);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Ausgabe().texte.at("BRUCHFLAECHIGKEIT"), "45@45@11@1@89@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
    EXPECT_EQ(Urteil(dlg.Ausgabe(), 5), "nein") << dlg.Ausgabe().ergebnisListe;
    EXPECT_EQ(dlg.Ausgabe().status, "2");
  }
  const CMaterialDaten material = Material("- GE_100 LE_0");
  for (const auto& anteile : {std::vector<const char*>{"99.5", "0.5", "0"}, {"50,5", "49,5", "0"}}) {
    SCOPED_TRACE(anteile[0]);
    CGeo_BruchflaechigkeitDlg dlg(false, Daten(material), &texte);
    Zeige(dlg);
    for (int i = 0; i < 3; ++i)
      Tippe(dlg.findChild<QLineEdit*>(QStringLiteral("anteil%1").arg(i)), QString::fromUtf8(anteile[i]));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("anteil%1").arg(i))->text().toStdString(),
                std::string(anteile[i]));
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("anteil3"))->text().toStdString(), "0");
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("anteil4"))->text().toStdString(), "100");
    Ok(dlg);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Ausgabe().texte.at("BRUCHFLAECHIGKEIT"),
              std::string(anteile[0]) + "@" + anteile[1] + "@" + anteile[2] + "@0@100@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
    EXPECT_EQ(Urteil(dlg.Ausgabe(), 5), "ja") << dlg.Ausgabe().ergebnisListe;
    EXPECT_EQ(dlg.Ausgabe().status, "1");
  }
}

}  // namespace kalmora
