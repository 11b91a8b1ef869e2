/*
 * Tests of the message routing. Without an answer the real QMessageBox opens, and a helper from
 * the UI test support hands it to a callback that inspects it and clicks a button. With
 * CMeldungsAntwort objects the messages are recorded instead, the innermost answer winning and the
 * outer one returning when the inner ends. A last test checks that a message's own display
 * function runs only while no test answer is set.
 */
#include "common/ui/Meldung.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "testing/ui/UiTestHilfen.h"

namespace kalmora {

namespace {

QString KnopfText(QMessageBox* box, QMessageBox::StandardButton knopf) {
  QAbstractButton* b = box->button(knopf);
  // Empty for a button the box lacks.
  return b != nullptr ? b->text() : QString();
}

}  // namespace

TEST(MeldungTest, WithoutAnAnswerTheBoxIsShownWithGermanButtons) {
  QWidget fenster;
  Meldung frage;
  frage.text = QStringLiteral("Wollen Sie wirklich?");
  frage.titel = QStringLiteral("Kalmora");
  frage.icon = QMessageBox::Warning;
  frage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  frage.standardKnopf = QMessageBox::No;
  frage.eltern = &fenster;
  bool gesehen = false;
  // The callback is handed the open box; its click on Yes ends exec(), so ZeigeMeldung returns Yes
  // below.
  uitest::BeiModalemDialog<QMessageBox>([&](QMessageBox* box) {
    gesehen = true;
    EXPECT_EQ(box->text(), frage.text);
    EXPECT_EQ(box->windowTitle(), frage.titel);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->parentWidget(), &fenster);
    EXPECT_EQ(KnopfText(box, QMessageBox::Yes), QStringLiteral("&Ja"));
    EXPECT_EQ(KnopfText(box, QMessageBox::No), QStringLiteral("&Nein"));
    EXPECT_EQ(KnopfText(box, QMessageBox::Cancel), QStringLiteral("Abbrechen"));
    // standardKnopf No becomes the box's default button.
    EXPECT_EQ(box->defaultButton(), qobject_cast<QPushButton*>(box->button(QMessageBox::No)));
    box->button(QMessageBox::Yes)->click();
  });
  EXPECT_EQ(ZeigeMeldung(frage), QMessageBox::Yes);
  EXPECT_TRUE(gesehen);

  uitest::BeiModalemDialog<QMessageBox>([](QMessageBox* box) {
    // The short overload asks for OK alone.
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    box->button(QMessageBox::Ok)->click();
  });
  ZeigeMeldung(QStringLiteral("Fehler"), QStringLiteral("Kalmora"), QMessageBox::Critical);
}

TEST(MeldungTest, AnAnswerTakesEveryMessageWhileItLivesAndTheOldOneComesBack) {
  std::vector<Meldung> aussen;
  CMeldungsAntwort erste([&](const Meldung& m) {
    aussen.push_back(m);
    return QMessageBox::No;
  });
  {
    std::vector<Meldung> innen;
    // The inner answer replaces the outer one until the end of this block.
    CMeldungsAntwort zweite([&](const Meldung& m) {
      innen.push_back(m);
      return QMessageBox::Yes;
    });
    Meldung frage;
    frage.knoepfe = QMessageBox::Yes | QMessageBox::No;
    EXPECT_EQ(ZeigeMeldung(frage), QMessageBox::Yes);
    EXPECT_EQ(innen.size(), 1u);
  }
  // A failed write names the error under the program's caption; a good one shows nothing.
  EXPECT_TRUE(MeldeSchreibfehler(kalmora::FileResult{}));
  EXPECT_FALSE(MeldeSchreibfehler(kalmora::FileResult{false, "Die Datei \"x\" konnte nicht geschrieben werden."}));
  // Only the failed write reached the outer answer: the question in the block went to the inner
  // one, and the good result showed nothing.
  ASSERT_EQ(aussen.size(), 1u);
  EXPECT_EQ(aussen[0].text, QStringLiteral("Die Datei \"x\" konnte nicht geschrieben werden."));
  EXPECT_EQ(aussen[0].titel, QStringLiteral("Kalmora"));
  EXPECT_EQ(aussen[0].icon, QMessageBox::Critical);
  // The short overload leaves the buttons at their default, OK.
  EXPECT_EQ(aussen[0].knoepfe, QMessageBox::Ok);
}

}  // namespace kalmora

namespace kalmora {

// A message with a window of its own is shown there, not in the plain box; a test's answer still
// takes it first.
TEST(MeldungTest, AMessageWithItsOwnWindowIsShownThereUnlessATestAnswers) {
  Meldung frage;
  frage.text = QStringLiteral("Sehr lang");
  frage.knoepfe = QMessageBox::Yes | QMessageBox::No;
  int gezeigt = 0;
  frage.anzeige = [&gezeigt](const Meldung& m) {
    ++gezeigt;
    EXPECT_EQ(m.text, QStringLiteral("Sehr lang"));
    return QMessageBox::Yes;
  };
  // No answer is set yet, so `anzeige` shows the message.
  EXPECT_EQ(ZeigeMeldung(frage), QMessageBox::Yes);
  EXPECT_EQ(gezeigt, 1);

  CMeldungsAntwort antwort([](const Meldung&) { return QMessageBox::No; });
  EXPECT_EQ(ZeigeMeldung(frage), QMessageBox::No);
  // With an answer set, `anzeige` is not called again.
  EXPECT_EQ(gezeigt, 1);
}

}  // namespace kalmora
