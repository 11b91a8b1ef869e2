#include "kontabu/ui/JAutoResize.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace kalmora {

namespace {

// A form of 400 x 200 as a dialog editor would leave it.
struct Formular {
  QWidget fenster;
  QTableWidget* liste = new QTableWidget(&fenster);
  QTreeWidget* baum = new QTreeWidget(&fenster);
  QLabel* obenLinks = new QLabel(QStringLiteral("Nr."), &fenster);
  QPushButton* untenRechts = new QPushButton(QStringLiteral("OK"), &fenster);
  QPushButton* untenLinks = new QPushButton(QStringLiteral("Hilfe"), &fenster);
  QFrame* linie = new QFrame(&fenster);
  QLabel* obenRechts = new QLabel(QStringLiteral("Stand"), &fenster);

  Formular() {
    fenster.resize(400, 200);
    liste->setGeometry(10, 30, 250, 60);
    baum->setGeometry(270, 30, 60, 60);
    obenLinks->setGeometry(10, 5, 40, 20);
    untenRechts->setGeometry(300, 160, 80, 25);
    untenLinks->setGeometry(10, 160, 80, 25);
    linie->setGeometry(10, 140, 380, 2);
    obenRechts->setGeometry(300, 5, 80, 20);
  }
};

TEST(JAutoResize, EdgesFollowTheWindowByTheRulesOfTheForm) {
  Formular f;
  JAutoResize resizer;
  resizer.SetzeModus(2);

  // A first size of width 0 registers nothing.
  resizer.BeiGroesse(&f.fenster, 0, 0);
  EXPECT_TRUE(resizer.Eintraege().empty());
  resizer.BeiGroesse(&f.fenster, 400, 200);
  EXPECT_EQ(resizer.Bezug(), QSize(400, 200));
  // The reference size leaves everything where it was.
  EXPECT_EQ(f.liste->geometry(), QRect(10, 30, 250, 60));

  struct Fall {
    QSize groesse;
    QRect liste, baum, obenLinks, untenRechts, untenLinks, linie, obenRechts;
  };
  const Fall faelle[] = {
      // 100 x 50 more: the list grows both ways, the tree down, the lower right button moves both
      // ways, the lower left one down, the line down and wider; the upper controls stay.
      {{500, 250},
       {10, 30, 350, 110},
       {270, 30, 60, 110},
       {10, 5, 40, 20},
       {400, 210, 80, 25},
       {10, 210, 80, 25},
       {10, 190, 480, 2},
       {300, 5, 80, 20}},
      // Smaller than the reference: the same edges move back.
      {{360, 180},
       {10, 30, 210, 40},
       {270, 30, 60, 40},
       {10, 5, 40, 20},
       {260, 140, 80, 25},
       {10, 140, 80, 25},
       {10, 120, 340, 2},
       {300, 5, 80, 20}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.groesse.width());
    resizer.BeiGroesse(&f.fenster, fall.groesse.width(), fall.groesse.height());
    EXPECT_EQ(f.liste->geometry(), fall.liste);
    EXPECT_EQ(f.baum->geometry(), fall.baum);
    EXPECT_EQ(f.obenLinks->geometry(), fall.obenLinks);
    EXPECT_EQ(f.untenRechts->geometry(), fall.untenRechts);
    EXPECT_EQ(f.untenLinks->geometry(), fall.untenLinks);
    EXPECT_EQ(f.linie->geometry(), fall.linie);
    EXPECT_EQ(f.obenRechts->geometry(), fall.obenRechts);
  }
  // The controls that never move are not registered at all.
  EXPECT_EQ(resizer.Eintraege().size(), 5u);
}

TEST(JAutoResize, NegativeModeRegistersNothing) {
  Formular f;
  JAutoResize resizer;
  resizer.BeiGroesse(&f.fenster, 400, 200);
  resizer.BeiGroesse(&f.fenster, 500, 300);
  EXPECT_TRUE(resizer.Eintraege().empty());
  EXPECT_EQ(f.liste->geometry(), QRect(10, 30, 250, 60));
}

}  // namespace

}  // namespace kalmora
