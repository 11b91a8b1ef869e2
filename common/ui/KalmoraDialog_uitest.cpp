#include "common/ui/KalmoraDialog.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "testing/ui/UiTestHilfen.h"

namespace kalmora {

namespace {

// A dialog of `zeilen` rows of `spalten` fields above its "OK" and "Abbrechen"; OnInitDialog
// fills in what the user then sees.
class ZeilenDialog : public CKalmoraDialog {
 public:
  ZeilenDialog(int zeilen, int spalten) {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < zeilen; ++i) {
      auto* zeile = new QHBoxLayout;
      zeile->addWidget(new QLabel(QStringLiteral("Zeile %1").arg(i), this));
      for (int k = 0; k < spalten; ++k) {
        auto* feld = new QLineEdit(this);
        feld->setObjectName(QStringLiteral("feld%1_%2").arg(i).arg(k));
        feld->setMinimumWidth(150);
        zeile->addWidget(feld);
        m_felder << feld;
      }
      layout->addLayout(zeile);
    }
    layout->addLayout(OkAbbrechenZeile());
  }
  QList<QLineEdit*> m_felder;
  QStringList m_werte;

 protected:
  void OnInitDialog() override {
    for (QLineEdit* f : m_felder) f->setText(f->objectName());
  }
  void accept() override {
    for (QLineEdit* f : m_felder) m_werte << f->text();
    CKalmoraDialog::accept();
  }
};

QRect Global(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QSize FreieFlaeche() { return QGuiApplication::primaryScreen()->availableGeometry().size(); }

}  // namespace

// Dialogs taller, wider, or both, than the screen: each opens within the screen's free area with
// "OK" and "Abbrechen" in view; the fields scroll, keep what OnInitDialog put in, take typing,
// and OK hands every value on.
TEST(KalmoraDialog, LargerThanTheScreenFitsWithItsButtonsInView) {
  const QSize frei = FreieFlaeche();
  struct Fall {
    const char* was;
    int zeilen;
    int spalten;
  };
  const Fall faelle[] = {
      {"taller", frei.height() / 15, 1},
      {"wider", 3, frei.width() / 150 + 2},
      {"both", frei.height() / 15, frei.width() / 150 + 2},
  };
  for (const Fall& f : faelle) {
    ZeilenDialog dlg(f.zeilen, f.spalten);
    ASSERT_TRUE(dlg.minimumSizeHint().width() > frei.width() || dlg.minimumSizeHint().height() > frei.height())
        << f.was;
    bool gesehen = false;
    uitest::BeiDialog<QDialog>(&dlg, [&](QDialog* w) {
      auto* d = static_cast<ZeilenDialog*>(w);
      gesehen = true;
      EXPECT_TRUE(uitest::GanzAufDemBildschirm(d)) << f.was;
      auto* ok = d->findChild<QPushButton*>(QStringLiteral("ok"));
      auto* abbrechen = d->findChild<QPushButton*>(QStringLiteral("abbrechen"));
      const QRect sichtbar(d->mapToGlobal(QPoint(0, 0)), d->size());
      for (QPushButton* knopf : {ok, abbrechen}) {
        ASSERT_NE(knopf, nullptr);
        EXPECT_TRUE(sichtbar.contains(Global(knopf))) << f.was << " " << knopf->text().toStdString();
        EXPECT_EQ(knopf->parentWidget(), d) << "the button row scrolls with the fields";
      }
      auto* rollbereich = d->findChild<QScrollArea*>();
      ASSERT_NE(rollbereich, nullptr) << f.was;
      QLineEdit* letztes = d->m_felder.back();
      EXPECT_EQ(letztes->text(), letztes->objectName());
      // Scrolled to the end as a user does, the last field shows whole.
      for (QScrollBar* leiste : {rollbereich->horizontalScrollBar(), rollbereich->verticalScrollBar()})
        leiste->setValue(leiste->maximum());
      EXPECT_TRUE(rollbereich->viewport()->rect().contains(
          QRect(letztes->mapTo(rollbereich->viewport(), QPoint(0, 0)), letztes->size())))
          << f.was;
      letztes->setFocus();
      letztes->selectAll();
      QTest::keyClicks(letztes, QStringLiteral("getippt"));
      uitest::Klicke(ok);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted) << f.was;
    EXPECT_TRUE(gesehen) << f.was;
    ASSERT_EQ(dlg.m_werte.size(), f.zeilen * f.spalten) << f.was;
    EXPECT_EQ(dlg.m_werte.front(), QStringLiteral("feld0_0")) << f.was;
    EXPECT_EQ(dlg.m_werte.back(), QStringLiteral("getippt")) << f.was;
  }
}

// A dialog whose contents fit keeps its layout: no scroll area, and its own size unless that is
// larger than the screen; opened twice, it stays as it was.
TEST(KalmoraDialog, DialogThatFitsKeepsItsLayout) {
  const QSize frei = FreieFlaeche();
  ZeilenDialog klein(3, 1);
  klein.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&klein));
  EXPECT_EQ(klein.findChild<QScrollArea*>(), nullptr);
  const QSize vorher = klein.size();
  klein.hide();
  klein.show();
  EXPECT_EQ(klein.findChild<QScrollArea*>(), nullptr);
  EXPECT_EQ(klein.size(), vorher);

  // Made larger than the screen, though its fields need less: it shrinks to the free area.
  ZeilenDialog gross(3, 1);
  gross.setMinimumWidth(frei.width() + 300);
  gross.resize(frei.width() + 300, frei.height() + 300);
  gross.move(200, 200);
  gross.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&gross));
  EXPECT_EQ(gross.findChild<QScrollArea*>(), nullptr);
  EXPECT_TRUE(uitest::GanzAufDemBildschirm(&gross));
}

}  // namespace kalmora
