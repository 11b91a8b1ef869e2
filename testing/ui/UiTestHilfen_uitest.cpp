#include "testing/ui/UiTestHilfen.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kalmora {

namespace {

// Holds back the activation of one window, as a busy X server does: while holding, the window
// is shown and modal but never the active one; `Gib` lets its activation arrive.
class Aktivierungsbremse : public QObject {
 public:
  explicit Aktivierungsbremse(QWidget* fenster) : m_fenster(fenster) { fenster->installEventFilter(this); }
  void Gib() {
    m_halten = false;
    if (m_fenster->isVisible()) QApplication::setActiveWindow(m_fenster);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (m_halten && e->type() == QEvent::WindowActivate) {
      ++m_gehalten;
      QApplication::setActiveWindow(nullptr);
    }
    return false;
  }

 public:
  int m_gehalten = 0;

 private:
  QWidget* m_fenster;
  bool m_halten = true;
};

// Closes what is still open after `ms`, so a test of the helpers ends even where they hang.
class Notbremse {
 public:
  explicit Notbremse(int ms) {
    QTimer::singleShot(ms, &m_kontext, [this] {
      for (int i = 0; i < 5; ++i) {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr) break;
        ++gezogen;
        if (auto* d = qobject_cast<QDialog*>(w))
          d->done(QDialog::Rejected);
        else
          w->hide();
        QApplication::processEvents();
      }
    });
  }
  int gezogen = 0;

 private:
  QObject m_kontext;
};

class UiTestHilfenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fenster.resize(300, 200);
    fenster.show();
    ASSERT_TRUE(uitest::WarteBisAktiv(&fenster));
  }
  QWidget fenster;
};

}  // namespace

// The plant list's question and its message after it, with the question's activation held back:
// the question's handler waits for it, and the handler armed for "any next dialog" must neither
// answer the question too nor leave the message waiting.
TEST_F(UiTestHilfenTest, HeldBackActivationEachDialogAnsweredByItsOwnHandler) {
  QMessageBox frage(QMessageBox::Question, QStringLiteral("Löschen"), QStringLiteral("Wirklich löschen?"),
                    QMessageBox::Yes | QMessageBox::No, &fenster);
  QMessageBox meldung(QMessageBox::Information, QStringLiteral("Hinweis"), QStringLiteral("Das Werk ist geöffnet."),
                      QMessageBox::Ok, &fenster);
  Aktivierungsbremse bremse(&frage);
  QTimer::singleShot(400, &fenster, [&bremse] { bremse.Gib(); });
  Notbremse not_(8000);

  QString frageText, meldungText;
  int meldungAntworten = 0;
  uitest::BeantworteMeldung(QMessageBox::Yes, &frageText);
  uitest::BeiModalemDialog<QWidget>([&](QWidget* w) {
    ++meldungAntworten;
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    meldungText = box->text();
    box->accept();
  });
  int antwort = -1;
  bool gemeldet = false;
  QPushButton knopf(QStringLiteral("Löschen"), &fenster);
  QObject::connect(&knopf, &QPushButton::clicked, [&] {
    antwort = frage.exec();
    if (antwort == QMessageBox::Yes) {
      meldung.exec();
      gemeldet = true;
    }
  });
  knopf.show();
  QTest::mouseClick(&knopf, Qt::LeftButton);

  EXPECT_GT(bremse.m_gehalten, 0) << "the activation was not held back";
  EXPECT_EQ(frageText, frage.text());
  EXPECT_EQ(antwort, QMessageBox::Yes);
  EXPECT_TRUE(gemeldet);
  EXPECT_EQ(meldungAntworten, 1);
  EXPECT_EQ(meldungText, meldung.text());
  EXPECT_EQ(not_.gezogen, 0) << "a dialog was left waiting";
}

// A handler armed inside another's action answers the dialog that action opens, before a handler
// armed earlier for a later dialog of a matching type.
TEST_F(UiTestHilfenTest, HandlerArmedInsideAnActionTakesTheDialogItOpens) {
  QDialog aussen(&fenster);
  QPushButton frageKnopf(QStringLiteral("Frage"), &aussen);
  QMessageBox innen(QMessageBox::Question, QString(), QStringLiteral("innen"), QMessageBox::Yes | QMessageBox::No,
                    &aussen);
  QMessageBox danach(QMessageBox::Information, QString(), QStringLiteral("danach"), QMessageBox::Ok, &fenster);
  QObject::connect(&frageKnopf, &QPushButton::clicked, [&] { innen.exec(); });
  Notbremse not_(8000);

  QStringList reihenfolge;
  uitest::BeiModalemDialog<QDialog>([&](QDialog* d) {
    EXPECT_EQ(d, &aussen);
    uitest::BeantworteMeldung(QMessageBox::No);
    reihenfolge << QStringLiteral("innen gefragt");
    QTest::mouseClick(&frageKnopf, Qt::LeftButton);
    d->accept();
  });
  uitest::BeiModalemDialog<QMessageBox>([&](QMessageBox* box) {
    reihenfolge << box->text();
    box->accept();
  });
  aussen.exec();
  danach.exec();
  EXPECT_EQ(reihenfolge, QStringList({QStringLiteral("innen gefragt"), QStringLiteral("danach")}));
  EXPECT_EQ(not_.gezogen, 0);
}

// A dialog nobody answers fails the test with a message and is closed: the test goes on instead
// of hanging until the test runner kills it.
TEST_F(UiTestHilfenTest, DialogWithoutHandlerFailsAfterTheDeadlineInsteadOfHanging) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Niemand antwortet."),
                  QMessageBox::Yes | QMessageBox::No, &fenster);
  box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
  Notbremse not_(8000);
  const int vorher = uitest::detail::Register().waechterFrist;
  uitest::detail::Register().waechterFrist = 1000;
  QElapsedTimer uhr;
  uhr.start();
  EXPECT_NONFATAL_FAILURE(box.exec(), "QMessageBox \"Frage\" waited 1 s with no handler armed for it; closed");
  uitest::detail::Register().waechterFrist = vorher;
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(not_.gezogen, 0) << "the helpers did not end the wait";
  EXPECT_LT(uhr.elapsed(), 8000);
}

}  // namespace kalmora
