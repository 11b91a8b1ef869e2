// The geometric result dialogs with typed shares: a typo is kept and marked, never judged or
// stored as 0.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/ComboTextStore.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/Bruchflaechigkeit.h"
#include "werk/kornung/ui/GeoBBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoKornformDlg.h"

namespace kalmora {

namespace {

const VorschriftenListe kVorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};

GeoDialogDaten Daten(const CMaterialDaten& material) {
  GeoDialogDaten d;
  d.hubTitel = "[1] Test";
  d.material = &material;
  d.vorschriften = &kVorschriften;
  return d;
}

void Tippe(QLineEdit* e, const QString& text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, text);
  QTest::keyClick(e, Qt::Key_Tab);
}

void Ok(QWidget& dlg) {
  auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("ok"));
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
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
  Ok(dlg);
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Ausgabe().texte.at("BRUCHFLAECHIGKEIT").substr(0, 8), "62@@9@@@");
}

// The calculation sheet: a mass or test portion typed as no number stays as typed and marked;
// its row, the weighted results and what OK hands back stay empty, and it is not stored as 0.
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
    EXPECT_EQ(blatt.Rohdaten().find(f.typo), std::string::npos) << blatt.Rohdaten();
  }
}

}  // namespace

}  // namespace kalmora
