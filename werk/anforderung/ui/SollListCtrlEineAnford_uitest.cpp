#include "werk/anforderung/ui/SollListCtrlEineAnford.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>

#include "common/ui/DialogMass.h"
#include "werk/basis/MaterialDaten.h"

namespace kalmora {

namespace {

// The colour the list painted at the top left of a cell (inside the cell, left of its text).
QColor GemalteFarbe(CSollListCtrl_eineAnford& liste, const QImage& bild, int zeile, int spalte) {
  const QRect zelle = liste.visualRect(liste.model()->index(zeile, spalte));
  const QPoint punkt = liste.viewport()->mapTo(&liste, zelle.topLeft() + QPoint(1, 1));
  return bild.pixelColor(punkt * bild.devicePixelRatio());
}

TEST(SollListCtrlEineAnford, ZeigtUrteileInFarbe) {
  CMaterialDaten material;
  std::vector<std::string> zeilen = {"BEZEICHNUNG=Splitt 8/11",
                                     "VORSCHRIFT_START",
                                     "ID=01",
                                     "LA=|1|LA~<t>~30|LE_30|[LA~<t>~20@LE_20][LA~<t>~30@LE_30][LA~<t>~40@LE_40]|",
                                     "ERGAENZENDE_BEZ=(Splitt)",
                                     "VORSCHRIFT_STOPP",
                                     "VORSCHRIFT_START",
                                     "ID=02",
                                     "LA=||NURERMITTELN|NURERMITTELN|",
                                     "VORSCHRIFT_STOPP",
                                     "VORSCHRIFT_START",
                                     "ID=03",
                                     "LA=|1|LA~<t>~20|LE_20|[LA~<t>~20@LE_20][LA~<t>~30@LE_30]|",
                                     "VORSCHRIFT_STOPP",
                                     "VORSCHRIFT_START",
                                     "ID=04",
                                     "SZ=|1|SZ~<t>~18|LE_18|",
                                     "VORSCHRIFT_STOPP"};
  material.LeseZeilen(zeilen);
  const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""},
                                          {"02", "TL Beton", "EN 12620", "Beton", ""},
                                          {"03", "TL Asphalt", "EN 13043", "Asphalt", ""},
                                          {"04", "TL Gleisschotter", "EN 13450", "Gleisbau", ""}};

  CSollListCtrl_eineAnford liste;
  liste.ErzeugeSpalten();
  liste.FuelleVorschriften(vorschriften);
  liste.SetzeMaterial(&material);
  liste.SetzeAnforderung("LA", 16);

  ASSERT_EQ(liste.model()->rowCount(), 3);  // 04 asks nothing for LA
  ASSERT_EQ(liste.model()->columnCount(), 5);
  EXPECT_EQ(liste.model()->headerData(3, Qt::Horizontal).toString(), QString("erfüllt?"));
  EXPECT_EQ(liste.header()->sectionSize(0), DialogBreite(liste, 250));
  EXPECT_EQ(liste.header()->sectionSize(1), 2);
  EXPECT_EQ(liste.model()->data(liste.model()->index(0, 0)).toString(),
            QString("TL Gestein-StB / EN 13242 / Straßenbau"));

  const QColor knopf = liste.palette().color(QPalette::Button);
  EXPECT_EQ(liste.ZeilenFarbe(0), knopf);

  liste.resize(640, 130);
  liste.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
  liste.Auswerten("25,4");

  EXPECT_EQ(liste.model()->data(liste.model()->index(0, 3)).toString(), QString("ja"));
  EXPECT_EQ(liste.model()->data(liste.model()->index(1, 3)).toString(), QString("ermittelt"));
  EXPECT_EQ(liste.model()->data(liste.model()->index(2, 3)).toString(), QString("nein"));
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "2");

  const QImage bild = liste.grab().toImage();
  ASSERT_TRUE(bild.save("/tmp/h8-eineAnford.png"));
  EXPECT_EQ(GemalteFarbe(liste, bild, 0, 3), QColor(128, 255, 128));
  EXPECT_EQ(GemalteFarbe(liste, bild, 1, 2), QColor(191, 255, 255));
  EXPECT_EQ(GemalteFarbe(liste, bild, 2, 4), QColor(255, 128, 128));

  // A new value repaints: everything fulfilled now.
  liste.Auswerten("12");
  const QImage neu = liste.grab().toImage();
  EXPECT_EQ(GemalteFarbe(liste, neu, 2, 0), QColor(128, 255, 128));
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "1");
  EXPECT_FALSE(liste.ErzeugeErgebnisListeMitSuffix("{{IST}}", "").empty());
}

TEST(SollListCtrlEineAnford, TexteDerSpaltenPassen) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{"VORSCHRIFT_START", "ID=01", "LA=||NURERMITTELN|NURERMITTELN|",
                                               "VORSCHRIFT_STOPP", "VORSCHRIFT_START", "ID=02",
                                               "LA=|1|LA~<t>~20|LE_20|", "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB 04, Fassung 2023", "EN 13242:2002", "ToB", ""},
                                          {"02", "TL Gestein-StB 04, Fassung 2023", "EN 13043:2002", "Asphalt", ""}};
  CSollListCtrl_eineAnford liste;
  liste.ErzeugeSpalten();
  liste.FuelleVorschriften(vorschriften);
  liste.SetzeMaterial(&material);
  liste.SetzeAnforderung("LA", 16);
  liste.Auswerten("18");
  ASSERT_EQ(liste.model()->data(liste.model()->index(0, 3)).toString(), QStringLiteral("ermittelt"));

  // Opened at the width it asks for, the regulation names and the verdict stand uncut (the text
  // starts 3 pixels into its cell), and no part of the list stays unused.
  liste.resize(liste.sizeHint().width(), 120);
  liste.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
  const QFontMetrics metrik = liste.fontMetrics();
  for (int zeile = 0; zeile < 2; ++zeile) {
    const QString name = liste.model()->data(liste.model()->index(zeile, 0)).toString();
    EXPECT_LE(metrik.horizontalAdvance(name) + 3, liste.header()->sectionSize(0)) << name.toStdString();
  }
  EXPECT_LE(metrik.horizontalAdvance(QStringLiteral("ermittelt")) + 3, liste.header()->sectionSize(3));
  EXPECT_EQ(liste.header()->length(), liste.viewport()->width());

  // Wider, the regulation column takes the room.
  liste.resize(liste.width() + 120, 120);
  QApplication::processEvents();
  EXPECT_EQ(liste.header()->length(), liste.viewport()->width());
}

}  // namespace

}  // namespace kalmora
