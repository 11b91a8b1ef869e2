// The geometric result dialogs with typed shares: a typo is kept and marked, never judged or
// stored as 0.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/ComboTextStore.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/basis/MaterialDaten.h"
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

}  // namespace

}  // namespace kalmora
