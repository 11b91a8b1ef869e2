#include "common/ui/TexteingabeWaechter.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>
#include <limits>

#include "common/ui/Meldung.h"
#include "common/ui/RestrictEdit.h"
#include "testing/ui/UiTestHilfen.h"

namespace kalmora {

namespace {

// A window with the edits the programs use, the guard installed as the programs' application does.
struct Fenster {
  Fenster() {
    InstalliereTexteingabeWaechter();
    auto* layout = new QVBoxLayout(&dlg);
    for (QWidget* w : std::initializer_list<QWidget*>{zeile, ziffern, combo, mehrzeilig}) layout->addWidget(w);
    ziffern->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ziffern));
    combo->setEditable(true);
    dlg.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  }
  // The hints shown since the last call, after the edits have finished their changes.
  QStringList Hinweise() {
    QApplication::processEvents();
    QStringList h = hinweise;
    hinweise.clear();
    return h;
  }

  QDialog dlg;
  QLineEdit* zeile = new QLineEdit(&dlg);
  QLineEdit* ziffern = new QLineEdit(&dlg);
  QComboBox* combo = new QComboBox(&dlg);
  QPlainTextEdit* mehrzeilig = new QPlainTextEdit(&dlg);
  QStringList hinweise;
  CMeldungsAntwort antwort{[this](const Meldung& m) {
    hinweise << m.text;
    return QMessageBox::Ok;
  }};
};

TEST(TexteingabeWaechter, OneLineEditsTurnPastedLineBreaksIntoBlanks) {
  Fenster f;
  struct Fall {
    const char* eingefuegt;
    const char* gezeigt;
  } const faelle[] = {
      {"Name\nID=999", "Name ID=999"},
      {"Kies\r\nwerk", "Kies werk"},
      {"a\rb", "a b"},
      {"Zeile 1\n\nZeile 3", "Zeile 1  Zeile 3"},
  };
  for (const Fall& fall : faelle) {
    for (QLineEdit* edit : {f.zeile, f.combo->lineEdit()}) {
      uitest::FuegeEin(edit, QString::fromUtf8(fall.eingefuegt));
      EXPECT_EQ(edit->text(), QString::fromUtf8(fall.gezeigt)) << fall.eingefuegt;
    }
  }
  EXPECT_TRUE(f.Hinweise().isEmpty());
  // The edit's own validator still decides: digits only, and a blank is no digit.
  uitest::FuegeEin(f.ziffern, QStringLiteral("12"));
  uitest::FuegeEin(f.ziffern, QStringLiteral("3\n4"));
  EXPECT_EQ(f.ziffern->text(), QStringLiteral("12"));
  f.ziffern->end(false);
  QTest::keyClicks(f.ziffern, QStringLiteral("x5"));
  EXPECT_EQ(f.ziffern->text(), QStringLiteral("125"));
  // Line breaks stay line breaks where the field has lines.
  uitest::FuegeEin(f.mehrzeilig, QStringLiteral("a\nb"));
  EXPECT_EQ(f.mehrzeilig->toPlainText(), QStringLiteral("a\nb"));
}

TEST(TexteingabeWaechter, CharactersWithoutAWindows1252FormAreRefusedWithAHint) {
  Fenster f;
  f.zeile->setText(QString::fromUtf8("Köln"));
  uitest::FuegeEin(f.zeile, QString::fromUtf8("Łódź"));
  EXPECT_EQ(f.zeile->text(), QString::fromUtf8("Köln"));
  QStringList h = f.Hinweise();
  ASSERT_EQ(h.size(), 1);
  EXPECT_TRUE(h[0].contains(QString::fromUtf8("„Ł“"))) << h[0].toStdString();

  // Typed: the character is refused, the rest goes in.
  f.zeile->clear();
  f.zeile->setFocus();
  QTest::keyClicks(f.zeile, QStringLiteral("Gda"));
  QKeyEvent taste(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ń"));
  QApplication::sendEvent(f.zeile, &taste);
  QTest::keyClicks(f.zeile, QStringLiteral("sk"));
  EXPECT_EQ(f.zeile->text(), QString::fromUtf8("Gdask"));
  h = f.Hinweise();
  ASSERT_FALSE(h.isEmpty());
  EXPECT_TRUE(h[0].contains(QString::fromUtf8("„ń“"))) << h[0].toStdString();

  // Editable combo boxes the same; "€", umlauts and "ß" are Windows-1252.
  uitest::FuegeEin(f.combo->lineEdit(), QString::fromUtf8("Ωmega"));
  EXPECT_EQ(f.combo->currentText(), QString());
  EXPECT_EQ(f.Hinweise().size(), 1);
  uitest::FuegeEin(f.zeile, QString::fromUtf8("Müller & Söhne, 5 € – „gut“"));
  EXPECT_EQ(f.zeile->text(), QString::fromUtf8("Müller & Söhne, 5 € – „gut“"));
  EXPECT_TRUE(f.Hinweise().isEmpty());
}

// Qt cuts a line edit's text at 32767 characters unless told otherwise; the guarded edits take a
// longer paste or item whole, while a limit the program set itself still holds.
TEST(TexteingabeWaechter, OneLineEditsKeepTextsBeyondQtsDefaultLengthWhole) {
  Fenster f;
  const QString lang = QString(40000, QLatin1Char('x')) + QStringLiteral("Ende");
  for (QLineEdit* edit : {f.zeile, f.combo->lineEdit()}) {
    uitest::FuegeEin(edit, lang);
    EXPECT_EQ(edit->text().size(), lang.size());
  }
  f.combo->addItem(lang + lang);
  f.combo->setCurrentIndex(f.combo->count() - 1);
  EXPECT_EQ(f.combo->currentText().size(), 2 * lang.size());
  EXPECT_TRUE(f.Hinweise().isEmpty());

  auto* kurz = new QLineEdit(&f.dlg);
  kurz->setMaxLength(10);
  f.dlg.layout()->addWidget(kurz);
  uitest::FuegeEin(kurz, lang);
  EXPECT_EQ(kurz->text(), QStringLiteral("xxxxxxxxxx"));
}

// A multi-line edit refuses such a paste whole, as a one-line edit does: the field keeps what it
// had, never the paste with the character cut out of it.
TEST(TexteingabeWaechter, MultiLineEditsRefuseSuchAPasteWhole) {
  Fenster f;
  const QString vorher = QString::fromUtf8("Tiefbau Müller GmbH\nWerk 2");
  struct Fall {
    const char* eingefuegt;
    const char* zeichen;
    bool ersetzt;  // pasted over the whole text, else at the end
  } const faelle[] = {
      {"Niederlassung € Łódź", "Ł", true}, {"Gdańsk", "ń", false}, {"Zeile B → C", "→", true},
      {"Łódź\nStraße 5 €", "Ł", false},    {"Pi 😀", "😀", true},
  };
  for (const Fall& fall : faelle) {
    f.mehrzeilig->setPlainText(vorher);
    f.mehrzeilig->moveCursor(QTextCursor::End);
    if (fall.ersetzt) {
      uitest::FuegeEin(f.mehrzeilig, QString::fromUtf8(fall.eingefuegt));
    } else {
      QGuiApplication::clipboard()->setText(QString::fromUtf8(fall.eingefuegt));
      f.mehrzeilig->setFocus();
      QTest::keyClick(f.mehrzeilig, Qt::Key_V, Qt::ControlModifier);
    }
    const QStringList h = f.Hinweise();
    EXPECT_EQ(f.mehrzeilig->toPlainText(), vorher) << fall.eingefuegt;
    ASSERT_EQ(h.size(), 1) << fall.eingefuegt;
    EXPECT_TRUE(h[0].contains(QString::fromUtf8("„") + QString::fromUtf8(fall.zeichen) + QString::fromUtf8("“")))
        << h[0].toStdString();
  }

  // Typed: the character is refused, the rest goes in.
  f.mehrzeilig->clear();
  f.mehrzeilig->setFocus();
  QTest::keyClicks(f.mehrzeilig, QStringLiteral("Gda"));
  QKeyEvent taste(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ń"));
  QApplication::sendEvent(f.mehrzeilig, &taste);
  const QStringList h = f.Hinweise();
  QTest::keyClicks(f.mehrzeilig, QStringLiteral("sk"));
  EXPECT_EQ(f.mehrzeilig->toPlainText(), QStringLiteral("Gdask"));
  ASSERT_EQ(h.size(), 1);
  EXPECT_TRUE(h[0].contains(QString::fromUtf8("„ń“"))) << h[0].toStdString();

  // What the files hold goes in whole, line breaks included; text the program sets is no paste.
  uitest::FuegeEin(f.mehrzeilig, QString::fromUtf8("Müller & Söhne\n5 € – „gut“"));
  EXPECT_EQ(f.mehrzeilig->toPlainText(), QString::fromUtf8("Müller & Söhne\n5 € – „gut“"));
  f.mehrzeilig->setPlainText(QString::fromUtf8("Łódź"));
  EXPECT_TRUE(f.Hinweise().isEmpty());
  EXPECT_EQ(f.mehrzeilig->toPlainText(), QString::fromUtf8("Łódź"));
}

// A text dragged from one field onto another that refuses it (a name with a soft hyphen onto the
// lab number, which takes letters, digits, "-" and "_" only) is not taken, and the drop is no
// move: the field it came from keeps its text. A text the field takes is moved as before.
TEST(TexteingabeWaechter, ARefusedDropLeavesItsSourceAsItWas) {
  InstalliereTexteingabeWaechter();
  QStringList hinweise;
  CMeldungsAntwort antwort{[&hinweise](const Meldung& m) {
    hinweise << m.text;
    return QMessageBox::Ok;
  }};
  QDialog adressen;
  auto* name = new QLineEdit(&adressen);
  name->setObjectName(QStringLiteral("name"));
  QDialog neu;
  auto* laborNr = new CRestrictEdit(&neu);
  laborNr->setObjectName(QStringLiteral("labornummer"));
  (new QVBoxLayout(&adressen))->addWidget(name);
  (new QVBoxLayout(&neu))->addWidget(laborNr);
  adressen.show();
  neu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&neu, std::numeric_limits<int>::max()));
  struct Fall {
    QString text;
    bool genommen;
  };
  for (const Fall& fall : {Fall{QString::fromUtf8("Kies\u00ADwerk"), false}, Fall{QString::fromUtf8("Müller"), false},
                           Fall{QStringLiteral("Werk Nord"), false}, Fall{QStringLiteral("HO-24-009"), true}}) {
    SCOPED_TRACE(fall.text.toStdString());
    name->setText(fall.text);
    name->selectAll();
    laborNr->setText(QStringLiteral("HO-24-"));
    QMimeData daten;
    daten.setText(name->selectedText());
    const QPoint punkt(laborNr->width() - 4, laborNr->height() / 2);
    // A text dragged out of a field is moved, as a drag between two programs proposes it (Shift
    // asks for the move here, where no drag of the window system runs).
    const Qt::DropActions moeglich = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent hinein(punkt, moeglich, &daten, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(laborNr, &hinein);
    QDragMoveEvent bewegt(punkt, moeglich, &daten, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(laborNr, &bewegt);
    QDropEvent fallen(QPointF(punkt), moeglich, &daten, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(laborNr, &fallen);
    // What the field the drag came from does with the answer: a move deletes the text it dragged.
    const Qt::DropAction antwortDesZiels = fallen.isAccepted() ? fallen.dropAction() : Qt::IgnoreAction;
    if (antwortDesZiels == Qt::MoveAction) name->del();
    if (fall.genommen) {
      EXPECT_EQ(laborNr->text().toStdString(), "HO-24-HO-24-009");
      EXPECT_EQ(antwortDesZiels, Qt::MoveAction);
    } else {
      EXPECT_EQ(laborNr->text().toStdString(), "HO-24-");
      EXPECT_EQ(name->text().toStdString(), fall.text.toStdString()) << "the refused drop was answered as a move";
      EXPECT_EQ(antwortDesZiels, Qt::IgnoreAction);
    }
  }

  // A multi-line edit refuses a text without a Windows-1252 form before it lands, with the hint.
  auto* bemerkung = new QPlainTextEdit(&neu);
  neu.layout()->addWidget(bemerkung);
  bemerkung->show();
  bemerkung->setPlainText(QStringLiteral("Probe"));
  name->setText(QString::fromUtf8("Transport Łódź"));
  name->selectAll();
  hinweise.clear();
  QMimeData daten;
  daten.setText(name->selectedText());
  QWidget* flaeche = bemerkung->viewport();
  const QPoint punkt(flaeche->width() / 2, flaeche->height() / 2);
  const Qt::DropActions moeglich = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent hinein(punkt, moeglich, &daten, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(flaeche, &hinein);
  QDragMoveEvent bewegt(punkt, moeglich, &daten, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(flaeche, &bewegt);
  QDropEvent fallen(QPointF(punkt), moeglich, &daten, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(flaeche, &fallen);
  const Qt::DropAction antwortDesZiels = fallen.isAccepted() ? fallen.dropAction() : Qt::IgnoreAction;
  if (antwortDesZiels == Qt::MoveAction) name->del();
  QApplication::processEvents();
  EXPECT_EQ(name->text().toStdString(), "Transport Łódź") << "the refused drop was answered as a move";
  EXPECT_EQ(bemerkung->toPlainText().toStdString(), "Probe");
  EXPECT_EQ(hinweise.size(), 1);
}

TEST(TexteingabeWaechter, TheOneLineRuleAsAFunction) {
  QString zeichen;
  EXPECT_EQ(EinzeiligeEingabe(QStringLiteral("a\r\nb\nc"), &zeichen), QStringLiteral("a b c"));
  EXPECT_TRUE(zeichen.isEmpty());
  EXPECT_EQ(EinzeiligeEingabe(QString::fromUtf8("Łódź\nx"), &zeichen), QString::fromUtf8("Łódź x"));
  EXPECT_EQ(zeichen, QString::fromUtf8("Ł"));
  EXPECT_EQ(EinzeiligeEingabe(QString(QChar(0x2029)) + QStringLiteral("x"), &zeichen), QStringLiteral(" x"));
  EXPECT_TRUE(zeichen.isEmpty());
}

}  // namespace

}  // namespace kalmora
