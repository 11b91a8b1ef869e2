#include "werk/pruefung/ui/BerechnungsblattDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/Numbers.h"
#include "testing/ui/UiTestHilfen.h"

namespace kalmora {

namespace {

using uitest::BeiModalemDialog;

// A made-up sheet of one trial: mass and volume typed, density computed.
kalmora::BlattBeschreibung Blatt() {
  kalmora::BlattBeschreibung b;
  b.titel = "Dichte";
  b.zellen = {{"masse", kalmora::ZellArt::kEingabe, 1, 0, 2, 0},
              {"volumen", kalmora::ZellArt::kEingabe, 1, 1, 2, 0},
              {"dichte", kalmora::ZellArt::kErgebnis, 1, 2, 3, 0}};
  b.beschriftungen = {{0, 0, "Masse [g]"}, {0, 1, "Volumen [cm³]"}, {0, 2, "Dichte [g/cm³]"}};
  b.einzelwerte = {"dichte"};
  b.rechne = [](const kalmora::BlattBeschreibung& blatt, const kalmora::BlattWerte& ein) {
    const double v = kalmora::ParseNumber(ein.at("volumen"));
    return kalmora::BlattWerte{
        {"dichte", v != 0.0 ? kalmora::BlattZahl(blatt, "dichte", kalmora::ParseNumber(ein.at("masse")) / v) : ""}};
  };
  return b;
}

QLineEdit* Zelle(QWidget* dlg, const char* id) {
  auto* edit = dlg->findChild<QLineEdit*>(QString::fromLatin1(id));
  EXPECT_NE(edit, nullptr) << id;
  return edit;
}

TEST(CBerechnungsblattDlg, OpensFromItsRawDataComputesOnEveryEditAndHandsBackOnOk) {
  EinzelberechnungsEingabe eingabe;
  eingabe.rohdaten = "10@@|";
  kalmora::EinzelberechnungsAusgabe ausgabe;
  bool gelaufen = false;
  BeiModalemDialog<CBerechnungsblattDlg>([&](CBerechnungsblattDlg* dlg) {
    gelaufen = true;
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dichte"));
    EXPECT_EQ(Zelle(dlg, "masse")->text(), QStringLiteral("10"));
    EXPECT_EQ(Zelle(dlg, "dichte")->text(), QString());  // no volume, no density
    EXPECT_TRUE(Zelle(dlg, "dichte")->isReadOnly());
    QLineEdit* volumen = Zelle(dlg, "volumen");
    volumen->setFocus();
    QTest::keyClicks(volumen, QStringLiteral("4"));
    EXPECT_EQ(Zelle(dlg, "dichte")->text(), QStringLiteral("2.500"));
    QTest::keyClicks(volumen, QStringLiteral(",0"));
    QTest::keyClick(volumen, Qt::Key_Backspace);
    QTest::keyClick(volumen, Qt::Key_Backspace);
    QTest::keyClick(volumen, Qt::Key_Backspace);
    EXPECT_EQ(Zelle(dlg, "dichte")->text(), QString());
    QTest::keyClicks(volumen, QStringLiteral("3"));
    EXPECT_EQ(Zelle(dlg, "dichte")->text(), QStringLiteral("3.333"));
    uitest::Screenshot(dlg, "Berechnungsblatt_Rahmen.png");
    dlg->findChild<QPushButton*>(QStringLiteral("ok"))->click();
  });
  ASSERT_TRUE(BlattAusBeschreibung(Blatt())(nullptr, eingabe, ausgabe));
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(ausgabe.rohdaten, "10@3@|");
  EXPECT_EQ(ausgabe.werte, (std::vector<std::string>{"3.333"}));

  // Cancel hands back nothing.
  BeiModalemDialog<CBerechnungsblattDlg>(
      [](CBerechnungsblattDlg* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("abbrechen"))->click(); });
  kalmora::EinzelberechnungsAusgabe nichts;
  EXPECT_FALSE(BlattAusBeschreibung(Blatt())(nullptr, eingabe, nichts));
  EXPECT_TRUE(nichts.rohdaten.empty());
}

}  // namespace

}  // namespace kalmora
