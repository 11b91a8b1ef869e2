#include "common/ui/KalmoraDialog.h"

#include <gtest/gtest.h>

#include <QGridLayout>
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

#include "common/ui/ZahlHinweis.h"
#include "testing/ui/MeldungsProtokoll.h"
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
      // A window manager may draw a wider frame than the one assumed: the dialog can still become
      // as small as its scroll area and buttons allow, never held at the whole screen.
      const QSize braucht = d->layout()->totalMinimumSize();
      EXPECT_LE(d->minimumWidth(), braucht.width()) << f.was;
      EXPECT_LE(d->minimumHeight(), braucht.height()) << f.was;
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

// The rule of the result dialogs' OK: over a field the dialog has marked (a typo, or a value its
// test cannot give) it names the field and what is wrong and keeps the dialog open; a field out of
// sight does not stop it, and Cancel always closes.
TEST(KalmoraDialog, OkOverAMarkedFieldNamesItAndStaysOpen) {
  class Dialog : public CKalmoraDialog {
   public:
    Dialog() {
      auto* gitter = new QGridLayout;
      gitter->addWidget(new QLabel(QStringLiteral("Masse M1 [g]:"), this), 0, 0);
      gitter->addWidget(masse, 0, 1);
      gitter->addWidget(anteil, 1, 1);
      gitter->addWidget(versteckt, 2, 1);
      auto* layout = new QVBoxLayout(this);
      layout->addLayout(gitter);
      layout->addLayout(OkAbbrechenZeile());
      versteckt->hide();
    }
    // As the result dialogs' frames close.
    void done(int r) override {
      if (r == QDialog::Accepted && !MarkierteFelderOk()) return;
      CKalmoraDialog::done(r);
    }
    QLineEdit* masse = new QLineEdit(this);
    QLineEdit* anteil = new QLineEdit(this);
    QLineEdit* versteckt = new QLineEdit(this);
  };
  uitest::MeldungsProtokoll protokoll;
  Dialog dlg;
  dlg.setWindowTitle(QStringLiteral("Prüfung"));
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("ok"));
  ASSERT_NE(ok, nullptr);

  dlg.versteckt->setText(QStringLiteral("x"));
  MarkiereKeineZahl(dlg.versteckt);
  dlg.masse->setText(QStringLiteral("1O00"));
  MarkiereKeineZahl(dlg.masse);
  dlg.anteil->setText(QStringLiteral("101"));
  MarkiereUnmoeglich(dlg.anteil, QStringLiteral("Anteil „101“ (möglich: 0 bis 100 M.-%)"));
  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_EQ(protokoll.meldungen.size(), 1u);
  EXPECT_EQ(protokoll.meldungen[0].text,
            QStringLiteral("Im Feld „Masse M1 [g]“ steht keine Zahl: „1O00“.\n\nSo wird der Wert nicht gespeichert. "
                           "Bitte eine Zahl eintragen (z. B. 7,5) oder das Feld leeren."));
  EXPECT_EQ(protokoll.meldungen[0].titel, QStringLiteral("Prüfung"));
  EXPECT_EQ(protokoll.meldungen[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(dlg.isVisible());

  dlg.masse->setText(QStringLiteral("1000"));
  MarkiereKeineZahl(dlg.masse);
  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_EQ(protokoll.meldungen.size(), 2u);
  EXPECT_TRUE(
      protokoll.meldungen[1].text.startsWith(QStringLiteral("Nicht möglich: Anteil „101“ (möglich: 0 bis 100 M.-%).")))
      << protokoll.meldungen[1].text.toStdString();
  EXPECT_TRUE(dlg.isVisible());

  MarkiereUnmoeglich(dlg.anteil, QString());
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(protokoll.meldungen.size(), 2u);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);

  Dialog abgebrochen;
  abgebrochen.show();
  abgebrochen.masse->setText(QStringLiteral("abc"));
  MarkiereKeineZahl(abgebrochen.masse);
  QTest::mouseClick(abgebrochen.findChild<QPushButton*>(QStringLiteral("abbrechen")), Qt::LeftButton);
  EXPECT_EQ(protokoll.meldungen.size(), 2u);
  EXPECT_EQ(abgebrochen.result(), QDialog::Rejected);
  EXPECT_FALSE(abgebrochen.isVisible());
}

}  // namespace kalmora
