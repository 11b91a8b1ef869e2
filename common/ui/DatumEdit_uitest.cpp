#include "common/ui/DatumEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <limits>
#include <string>

#include "testing/ui/DatumTippen.h"
#include "testing/ui/MeldungsProtokoll.h"

namespace kalmora {
namespace {

TEST(DatumEdit, TabLeavesTheFieldAndTheArrowsChooseThePart) {
  QDialog dlg;
  auto* davor = new QLineEdit(&dlg);
  auto* datum = new CDatumEdit(&dlg);
  auto* danach = new QLineEdit(&dlg);
  auto* layout = new QVBoxLayout(&dlg);
  for (QWidget* w : {static_cast<QWidget*>(davor), static_cast<QWidget*>(datum), static_cast<QWidget*>(danach)})
    layout->addWidget(w);
  datum->setDate(QDate(2024, 4, 3));
  EXPECT_EQ(datum->text(), QStringLiteral("03.04.2024"));
  dlg.show();
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  datum->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([datum] { return datum->hasFocus(); }));

  // The arrow keys move to the month; Up counts it on.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
  for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(datum->date(), QDate(2024, 5, 3));

  // Tab goes to the next field whatever part the cursor is in, and typing lands there.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(danach->hasFocus());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Halde 3"));
  EXPECT_EQ(danach->text(), QStringLiteral("Halde 3"));
  EXPECT_EQ(datum->date(), QDate(2024, 5, 3));
  // Shift+Tab comes back to the date, and once more goes before it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(datum->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(davor->hasFocus());
}

}  // namespace
}  // namespace kalmora

namespace kalmora {

// A date that does not exist, pasted, dropped or typed whole, is refused as it stands: the field
// keeps its date and never moves the text to another day.
TEST(DatumEdit, AnImpossibleDateIsRefusedNotMoved) {
  for (const char* text : {"31.04.2024", "30.02.2024", "29.02.2023", "00.01.2024", "32.01.2024", "15.13.2024"}) {
    SCOPED_TRACE(text);
    CDatumEdit edit;
    edit.setDate(QDate(2024, 3, 14));
    edit.show();
    QLineEdit* zeile = edit.findChild<QLineEdit*>();
    ASSERT_NE(zeile, nullptr);
    zeile->selectAll();
    QApplication::clipboard()->setText(QString::fromLatin1(text));
    QTest::keyClick(zeile, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(edit.date(), QDate(2024, 3, 14)) << edit.text().toStdString();
    zeile->selectAll();
    zeile->insert(QString::fromLatin1(text));
    EXPECT_EQ(edit.date(), QDate(2024, 3, 14)) << edit.text().toStdString();
  }
  CDatumEdit edit;
  edit.setDate(QDate(2024, 3, 14));
  QLineEdit* zeile = edit.findChild<QLineEdit*>();
  zeile->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("29.02.2024"));
  QTest::keyClick(zeile, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.date(), QDate(2024, 2, 29));
}

// A real date in short form (one-digit day or month), pasted or inserted, is the date it names:
// taken as it is, not shown half-read and then dropped when the field is left.
TEST(DatumEdit, ARealDateInShortFormIsTaken) {
  for (const auto& [text, tag] :
       {std::pair{"1.2.2024", QDate(2024, 2, 1)}, std::pair{"9.11.2024", QDate(2024, 11, 9)},
        std::pair{"05.3.2024", QDate(2024, 3, 5)}, std::pair{" 7.7.2024 ", QDate(2024, 7, 7)}}) {
    SCOPED_TRACE(text);
    for (const bool einfuegen : {false, true}) {
      CDatumEdit edit;
      edit.setDate(QDate(2024, 3, 14));
      edit.show();
      // The field is mended when the user leaves it: it has the focus first.
      edit.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&edit, std::numeric_limits<int>::max()));
      edit.setFocus();
      QLineEdit* zeile = edit.findChild<QLineEdit*>();
      ASSERT_NE(zeile, nullptr);
      zeile->selectAll();
      if (einfuegen) {
        zeile->insert(QString::fromLatin1(text));
      } else {
        QApplication::clipboard()->setText(QString::fromLatin1(text));
        QTest::keyClick(zeile, Qt::Key_V, Qt::ControlModifier);
      }
      QTest::keyClick(&edit, Qt::Key_Tab);
      edit.clearFocus();
      EXPECT_EQ(edit.date(), tag) << edit.text().toStdString();
      EXPECT_EQ(edit.text(), tag.toString(QStringLiteral("dd.MM.yyyy")));
    }
  }
}

}  // namespace kalmora

namespace kalmora {

namespace {

// A dialog with the date field between two edits, shown and active.
struct DatumsFenster {
  QDialog dlg;
  CDatumEdit* datum = new CDatumEdit(&dlg);
  QLineEdit* danach = new QLineEdit(&dlg);

  DatumsFenster() {
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(datum);
    layout->addWidget(danach);
    dlg.show();
    dlg.activateWindow();
  }
  bool Betrete() {
    datum->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([this] { return datum->hasFocus(); }, std::numeric_limits<int>::max());
  }
};

std::string Iso(const QDate& tag) { return tag.toString(Qt::ISODate).toStdString(); }

}  // namespace

// A date typed whole, from every start a user has (double-click on a part, Ctrl+A, Home, End, a
// click anywhere) and left by Tab or confirmed by Enter: a real one is the date taken, a short
// form is mended, one that does not exist or is unfinished is refused and named, and the field
// keeps its date. Nothing typed is mixed with the date shown before or moved to another day.
TEST(DatumEdit, ADateTypedWholeFromAnyStartIsTheDateTakenOrRefused) {
  uitest::MeldungsProtokoll protokoll;
  DatumsFenster f;
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.dlg, std::numeric_limits<int>::max()));
  const QDate alt(2024, 3, 14);
  std::string fehler;
  int faelle = 0;
  for (const bool enter : {false, true}) {
    for (const uitest::TippAnfang& anfang : uitest::TippAnfaenge()) {
      for (const uitest::GetipptesDatum& fall : uitest::GetippteDaten()) {
        f.datum->setDate(alt);
        ASSERT_TRUE(f.Betrete());
        protokoll.meldungen.clear();
        uitest::TippeDatum(f.datum, anfang, QString::fromLatin1(fall.text));
        const std::string gezeigt = f.datum->text().toStdString();
        QTest::keyClick(QApplication::focusWidget(), enter ? Qt::Key_Return : Qt::Key_Tab);
        ++faelle;
        const QDate soll = fall.datum.isValid() ? fall.datum : alt;
        const std::string fall_name = std::string(fall.text) + " after " + anfang.name + (enter ? ", Enter" : ", Tab");
        if (f.datum->date() != soll || f.datum->text() != soll.toString(QStringLiteral("dd.MM.yyyy")))
          fehler += fall_name + ": shown \"" + gezeigt + "\" while typing, then \"" + f.datum->text().toStdString() +
                    "\", date " + Iso(f.datum->date()) + ", expected " + Iso(soll) + "\n";
        const bool genannt =
            protokoll.meldungen.size() == 1 && protokoll.meldungen[0].text.contains(QString::fromLatin1(fall.text));
        if (fall.datum.isValid() ? !protokoll.meldungen.empty() : !genannt)
          fehler += fall_name + ": " + std::to_string(protokoll.meldungen.size()) + " messages\n";
      }
    }
  }
  EXPECT_GT(faelle, 300);
  EXPECT_TRUE(fehler.empty()) << fehler;
}

// A real date whose year lies far from today is taken, as typed, and named; a near one is not.
TEST(DatumEdit, AYearFarFromTodayIsNamed) {
  uitest::MeldungsProtokoll protokoll;
  DatumsFenster f;
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.dlg, std::numeric_limits<int>::max()));
  const int heute = QDate::currentDate().year();
  for (const auto& [jahr, genannt] :
       {std::pair{heute, false}, std::pair{heute - 2, false}, std::pair{heute + 1, false}, std::pair{9022, true},
        std::pair{heute + 20, true}, std::pair{heute - 30, true}}) {
    SCOPED_TRACE(jahr);
    f.datum->setDate(QDate(heute, 1, 10));
    ASSERT_TRUE(f.Betrete());
    protokoll.meldungen.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("14.03.%1").arg(jahr));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.datum->date().toString(Qt::ISODate).toStdString(),
              QDate(jahr, 3, 14).toString(Qt::ISODate).toStdString());
    ASSERT_EQ(protokoll.meldungen.size(), genannt ? 1U : 0U);
    if (genannt) {
      EXPECT_TRUE(protokoll.meldungen[0].text.contains(QString::number(jahr)));
    }
  }
}

}  // namespace kalmora
