/*
 * Checks the single-regulation requirement list end to end: one material with one regulation is
 * loaded, actual values are fed in, and the test then checks the rows, the columns, the verdict
 * texts, the colours painted on screen and the overall status. The list must get its columns,
 * material, regulation list and chosen regulation before any actual value is set. The window must
 * also be exposed before grab() is called, so that the sampled pixels come from a real paint.
 */
#include "werk/anforderung/ui/SollListCtrlEineVorsch.h"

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

// grab() covers the whole widget, including header and frame, so the cell's viewport point is
// mapped into widget coordinates. It is moved one pixel inside the cell and scaled to physical
// pixels: at ratio 2, point (10,30) reads pixel (20,60).
QColor GemalteFarbe(CSollListCtrl_eineVorsch& liste, const QImage& bild, int zeile, int spalte) {
  const QRect zelle = liste.visualRect(liste.model()->index(zeile, spalte));
  const QPoint punkt = liste.viewport()->mapTo(&liste, zelle.topLeft() + QPoint(1, 1));
  return bild.pixelColor(punkt * bild.devicePixelRatio());
}

// Finds a row by the text of the kSpalteArt column rather than by position. Returns -1 when no row
// matches.
int ZeileVon(const CSollListCtrl_eineVorsch& liste, const std::string& key) {
  for (int i = 0; i < liste.Liste().AnzahlZeilen(); ++i)
    if (liste.Liste().Text(i, CSollListe_eineVorsch::kSpalteArt) == key) return i;
  return -1;
}

TEST(SollListCtrlEineVorsch, ZeigtSiebanforderungenInFarbe) {
  CMaterialDaten material;
  material.LeseZeilen(std::vector<std::string>{
      "KL_D=2", "GR_D=8", "GR_D_MAL_14=11.2", "GR_D_MAL_2=16", "VORSCHRIFT_START", "ID=01", "UNTERK_KL_D=0-15",
      "UEBERK_GR_D=85-99", "UEBERK_GR_D_MAL_14=100", "UEBERK_GR_D_MAL_2=0|100", "ZWSIEB_A0=1|4||20|SP|70|1",
      "GROBFEIN=1", "MAX_FEINANTEILE=|1|f~<t>~1,5|LE_1.5|[f~<t>~1,5@LE_1,5][f~<t>~4@LE_4]", "VORSCHRIFT_STOPP"});
  const VorschriftenListe vorschriften = {{"01", "TL Gestein-StB", "EN 13242", "Straßenbau", ""}};

  CSollListCtrl_eineVorsch liste;
  liste.ErzeugeSpalten();
  liste.SetzeMaterial(&material);
  liste.SetzeVorschriften(&vorschriften);
  liste.SetzeVorschrift("01", false);
  ASSERT_EQ(liste.model()->rowCount(), 6);  // the inactive 2D oversize is not shown
  ASSERT_EQ(liste.model()->columnCount(), 6);
  EXPECT_EQ(liste.model()->headerData(5, Qt::Horizontal).toString(), QString("Istwert-Kat."));
  EXPECT_EQ(liste.header()->sectionSize(3), DialogBreite(liste, 60));  // in this font

  liste.resize(600, 190);
  liste.show();
  // Without an exposed window the later grab() would not show the colours drawn by the delegate.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
  liste.SetzeIstwert("UNTERK_KL_D", "12");
  liste.SetzeIstwert("UEBERK_GR_D", "100");  // above 99: "nein", but no oversize material
  liste.SetzeIstwert("UEBERK_GR_D_MAL_14", "100");
  liste.SetzeIstwert("ZWSIEB_A0", "75");
  liste.SetzeIstwert("GROBFEIN", "38|CP/MP");
  liste.SetzeIstwert("MAX_FEINANTEILE", "3.2");
  liste.SetzeIstwert("UEBERK_GR_D_MAL_2", "97");  // no row: nothing happens

  const int d = ZeileVon(liste, "UEBERK_GR_D");
  EXPECT_EQ(liste.model()->data(liste.model()->index(d, 4)).toString(), QString("nein"));
  EXPECT_EQ(liste.model()->data(liste.model()->index(ZeileVon(liste, "MAX_FEINANTEILE"), 5)).toString(),
            QString("f~<t>~4|LE_4"));

  const QImage bild = liste.grab().toImage();
  // The test fails if the image cannot be written.
  ASSERT_TRUE(bild.save("/tmp/h8-eineVorsch.png"));
  EXPECT_EQ(GemalteFarbe(liste, bild, ZeileVon(liste, "UNTERK_KL_D"), 4), QColor(128, 255, 128));
  EXPECT_EQ(GemalteFarbe(liste, bild, d, 0), QColor(255, 190, 38));  // counts as fulfilled
  EXPECT_EQ(GemalteFarbe(liste, bild, ZeileVon(liste, "ZWSIEB_A0"), 2), QColor(255, 128, 128));
  EXPECT_EQ(GemalteFarbe(liste, bild, ZeileVon(liste, "GROBFEIN"), 3), QColor(191, 255, 255));
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "2");  // the intermediate sieve fails

  // Without the no-oversize flag the same row is plain red.
  liste.SetzeOhneUeberkorn(false);
  EXPECT_EQ(liste.ZeilenFarbe(d), QColor(255, 128, 128));
  liste.SetzeOhneUeberkorn(true);
  liste.SetzeIstwert("ZWSIEB_A0", "50");
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "2");  // the fines still fail
  liste.SetzeIstwert("MAX_FEINANTEILE", "1.0");
  // Both failing rows now pass, so the overall status changes from "2" to "1".
  EXPECT_EQ(liste.ErmittleGesamtStatus(), "1");
  liste.grab().save("/tmp/h8-eineVorsch-erfuellt.png");
}

}  // namespace

}  // namespace kalmora
