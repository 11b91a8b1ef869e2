#include "werk/kornung/ui/VseDlg.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "common/Fields.h"
#include "common/ui/Meldung.h"
#include "testing/ui/UiTestHilfen.h"
#include "werk/kornung/ui/LogDia.h"

namespace kalmora {
namespace {

class VseDlgTest : public ::testing::Test {
 protected:
  void Oeffne(const std::string& kurve) {
    dlg.m_kurve = kurve;
    dlg.m_dreiecke = &dreiecke;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QApplication::processEvents();
  }
  // Drags point i by dy pixels (positive: down) as a user does.
  void Ziehe(int i, int dy) {
    const QPoint start = dlg.PunktPosition(i);
    QTest::mouseMove(&dlg, start);
    QTest::mousePress(&dlg, Qt::LeftButton, {}, start);
    QTest::mouseMove(&dlg, start + QPoint(0, dy / 2));
    QTest::mouseMove(&dlg, start + QPoint(0, dy));
    QTest::mouseRelease(&dlg, Qt::LeftButton, {}, start + QPoint(0, dy));
    QApplication::processEvents();
  }
  QMessageBox::StandardButton Beende(QMessageBox::StandardButton antwort) {
    QMessageBox::StandardButton gefragt = QMessageBox::NoButton;
    CMeldungsAntwort a([&](const Meldung& m) {
      EXPECT_EQ(m.text, QStringLiteral("Sollen die Änderungen an der Sieblinie übernommen werden?"));
      gefragt = antwort;
      return antwort;
    });
    uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("ende")));
    return gefragt;
  }

  std::vector<VSE_DREIECK> dreiecke{{1, 2.0, 30.0}, {0, 2.0, 60.0}};
  CVseDlg dlg;
};

const char* const kKurve = "[0.063;3.5;1][2;40;1][8;100.0;0]";

TEST_F(VseDlgTest, DraggedPointsStayBetweenTheirNeighboursAndComeBackOnYes) {
  Oeffne(kKurve);
  ASSERT_EQ(dlg.AnzahlPunkte(), 3);
  uitest::Screenshot(&dlg, "vse_editor_start.png");
  // The middle point dragged far above the last one stops at its height (100 %).
  Ziehe(1, -2000);
  EXPECT_EQ(dlg.PunktPosition(1).y(), dlg.PunktPosition(2).y());
  // The fixed last point does not move.
  const QPoint letzter = dlg.PunktPosition(2);
  Ziehe(2, 50);
  EXPECT_EQ(dlg.PunktPosition(2), letzter);
  // The middle point down again, then the first far below the chart: 0 %.
  Ziehe(1, 60);
  Ziehe(0, 3000);
  EXPECT_TRUE(dlg.Geaendert());
  uitest::Screenshot(&dlg, "vse_editor_gezogen.png");

  EXPECT_EQ(Beende(QMessageBox::Yes), QMessageBox::Yes);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(CountFields(dlg.m_kurve, '['), 4);
  EXPECT_EQ(GetBracketGroup(dlg.m_kurve, '[', ']', 0), "0.063;0.0;1");
  const std::string mitte = GetBracketGroup(dlg.m_kurve, '[', ']', 1);
  EXPECT_EQ(GetField(mitte, ';', 0), "2");
  EXPECT_EQ(GetField(mitte, ';', 2), "1");
  const double p = std::stod(GetField(mitte, ';', 1));
  EXPECT_GT(p, 40.0);
  EXPECT_LT(p, 100.0);
  // An undragged point comes back as the height it stands at: within a whole unit of the chart.
  EXPECT_NEAR(std::stod(GetField(GetBracketGroup(dlg.m_kurve, '[', ']', 2), ';', 1)), 100.0, 0.15);
}

// The window is resized after opening: the points move with the chart, keep their values and
// stay where the mouse can grab them.
TEST_F(VseDlgTest, ResizingKeepsTheValuesAndThePointsWithinReach) {
  Oeffne(kKurve);
  for (const QSize groesse : {QSize(1300, 900), QSize(480, 340), QSize(1000, 700)}) {
    dlg.resize(groesse);
    QApplication::processEvents();
    ASSERT_EQ(dlg.size(), groesse);
    for (int i = 0; i < dlg.AnzahlPunkte(); ++i)
      EXPECT_TRUE(dlg.rect().contains(dlg.PunktPosition(i))) << "point " << i << " outside at " << groesse.width();
    // The mouse finds the point where it is drawn: the title shows its passing.
    QTest::mouseMove(&dlg, dlg.PunktPosition(1) + QPoint(2, 0));
    QTest::mouseMove(&dlg, dlg.PunktPosition(1));
    EXPECT_TRUE(dlg.windowTitle().contains(QStringLiteral(" 40.0 %")) ||
                dlg.windowTitle().contains(QStringLiteral(" 39.9 %")) ||
                dlg.windowTitle().contains(QStringLiteral(" 40.1 %")))
        << dlg.windowTitle().toStdString();
  }
  // One click on the middle point without moving it, then "Ja": nothing changes.
  const QPoint mitte = dlg.PunktPosition(1);
  QTest::mouseMove(&dlg, mitte);
  QTest::mousePress(&dlg, Qt::LeftButton, {}, mitte);
  QTest::mouseRelease(&dlg, Qt::LeftButton, {}, mitte);
  EXPECT_TRUE(dlg.Geaendert());
  EXPECT_EQ(Beende(QMessageBox::Yes), QMessageBox::Yes);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.m_kurve, kKurve);
}

// Shrunk, a point can still be grabbed and dragged; the untouched points come back as they were.
TEST_F(VseDlgTest, ADragAfterShrinkingChangesOnlyThatPoint) {
  Oeffne(kKurve);
  dlg.resize(500, 360);
  QApplication::processEvents();
  Ziehe(0, -15);
  ASSERT_TRUE(dlg.Geaendert());
  dlg.resize(1200, 800);
  QApplication::processEvents();
  EXPECT_EQ(Beende(QMessageBox::Yes), QMessageBox::Yes);
  const double p0 = std::stod(GetField(GetBracketGroup(dlg.m_kurve, '[', ']', 0), ';', 1));
  EXPECT_GT(p0, 3.5);
  EXPECT_LT(p0, 40.0);
  EXPECT_EQ(GetBracketGroup(dlg.m_kurve, '[', ']', 1), "2;40;1");
  EXPECT_EQ(GetBracketGroup(dlg.m_kurve, '[', ']', 2), "8;100.0;0");
}

TEST_F(VseDlgTest, NoAndCancelAndEscape) {
  Oeffne(kKurve);
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible()) << "Escape leaves the editor open";
  dlg.close();
  EXPECT_TRUE(dlg.isVisible()) << "the close box leaves it open";
  Ziehe(1, -40);
  EXPECT_EQ(Beende(QMessageBox::Cancel), QMessageBox::Cancel);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(Beende(QMessageBox::No), QMessageBox::No);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(dlg.m_kurve, kKurve);
}

TEST_F(VseDlgTest, WithoutADragEndAsksNothing) {
  Oeffne(kKurve);
  EXPECT_EQ(Beende(QMessageBox::Yes), QMessageBox::NoButton);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(VseDlgTest, EmptyCurveHasNoPoints) {
  Oeffne("");
  EXPECT_EQ(dlg.AnzahlPunkte(), 0);
  QTest::mouseClick(&dlg, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(Beende(QMessageBox::Yes), QMessageBox::NoButton);
}

TEST_F(VseDlgTest, TitleShowsSizeAndPassingUnderTheMouse) {
  Oeffne(kKurve);
  QTest::mouseMove(&dlg, dlg.PunktPosition(1) + QPoint(3, 0));  // the first move only enters
  QTest::mouseMove(&dlg, dlg.PunktPosition(1));
  const QString titel = dlg.windowTitle();
  EXPECT_TRUE(titel.startsWith(QStringLiteral("VSE                                ")));
  EXPECT_TRUE(titel.contains(QStringLiteral(" mm          "))) << titel.toStdString();
  EXPECT_TRUE(titel.contains(QStringLiteral("40.0 %")) || titel.contains(QStringLiteral("39.9 %")) ||
              titel.contains(QStringLiteral("40.1 %")))
      << titel.toStdString();
  QTest::mouseMove(&dlg, QPoint(2, 2));  // outside the plot area too
  EXPECT_TRUE(dlg.windowTitle().endsWith(QStringLiteral(" %")));
}

TEST(LogDia, GridCoordinatesAndTheCycle) {
  CLogDia dia;
  LOGDIA_PARAMETER p;
  p.originX = 700;
  p.originY = -150;
  p.breite = 10000;
  p.hoehe = 1000;
  p.xVon = 0.02;
  p.xBis = 100;
  dia.Create(p);
  EXPECT_EQ(dia.AnzahlSenkrechteLinien(), 36);
  std::vector<Meldung> meldungen;
  CMeldungsAntwort antwort([&](const Meldung& m) {
    meldungen.push_back(m);
    return QMessageBox::Ok;
  });
  for (int i = 0; i < 101; ++i) dia.SetDreieck(1.0, 50, 1);
  EXPECT_EQ(dia.AnzahlDreiecke(), 100);  // the 101st is dropped silently
  EXPECT_TRUE(meldungen.empty());
  QImage bild(600, 300, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    QPainter painter(&bild);
    dia.zeichnen(painter, 0.04);
  }
  EXPECT_FALSE(dia.Erzeugt());
  dia.SetDreieck(2.0, 50, 0);  // the list is full: nothing, not even the warning
  EXPECT_TRUE(meldungen.empty());
  CLogDia zweites;
  zweites.Create(p);
  zweites.SetDreieck(2.0, 50, 0);
  {
    QPainter painter(&bild);
    zweites.zeichnen(painter, 0.04);
  }
  zweites.SetDreieck(2.0, 50, 0);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("SetDreieck() darf nur NACH Create()")));
  zweites.SetXAchsenWert(2, QStringLiteral("2"), QStringLiteral("Arial"), 260, 150, 2, 1);
  EXPECT_EQ(meldungen.size(), 2u);
  EXPECT_EQ(zweites.AnzahlDreiecke(), 1);

  // Coordinates after the drawing, relative to the caller's origin.
  EXPECT_EQ(dia.KornZuX(0.02, true), 700);
  EXPECT_EQ(dia.KornZuX(100, false), 10000);
  EXPECT_NEAR(dia.XZuKorn(dia.KornZuX(3.7, true)), 3.7, 3.7 * 0.001);
  EXPECT_EQ(dia.DurchgangZuY(100, true), -150);
  EXPECT_EQ(dia.DurchgangZuY(0, true), -1150);
  EXPECT_NEAR(dia.YZuDurchgang(dia.DurchgangZuY(42, true)), 42, 0.1);
}

}  // namespace
}  // namespace kalmora
