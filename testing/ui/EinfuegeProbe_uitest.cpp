#include "testing/ui/EinfuegeProbe.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/ui/DatumEdit.h"
#include "common/ui/MonatComboBox.h"
#include "common/ui/RestrictEdit.h"

namespace kalmora {

namespace {

// An edit that filters only the keys, as the restricted edits once did.
class CNurTastenFilter : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    for (const QChar c : event->text())
      if (c.isPrint() && !c.isDigit()) return;
    QLineEdit::keyPressEvent(event);
  }
};

}  // namespace

// The probe finds the restricting edits of a window by themselves and tells a key filter that
// lets pasted, dropped or inserted text past from one that refuses it.
TEST(EinfuegeProbe, FindsEveryRestrictingEditAndEveryWayPastIt) {
  QDialog fenster;
  auto* layout = new QVBoxLayout(&fenster);
  auto* frei = new QLineEdit(&fenster);
  auto* ziffern = new QLineEdit(&fenster);
  ziffern->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ziffern));
  auto* kennung = new CRestrictEdit(&fenster);
  kennung->setText(QStringLiteral("HO-1"));
  for (QWidget* w : {static_cast<QWidget*>(frei), static_cast<QWidget*>(ziffern), static_cast<QWidget*>(kennung)})
    layout->addWidget(w);
  fenster.show();
  int gefunden = 0;
  EXPECT_TRUE(uitest::EinfuegenWieGetippt(&fenster, &gefunden));
  EXPECT_EQ(gefunden, 2);
  EXPECT_EQ(kennung->text(), QStringLiteral("HO-1"));  // left as it was

  auto* leck = new CNurTastenFilter(&fenster);
  leck->setObjectName(QStringLiteral("leck"));
  layout->addWidget(leck);
  const ::testing::AssertionResult ergebnis = uitest::EinfuegenWieGetippt(&fenster, &gefunden);
  ASSERT_FALSE(ergebnis);
  EXPECT_EQ(gefunden, 3);
  for (const char* weg : {"by Ctrl+V", "by Shift+Insert", "by drop", "by insert()"})
    EXPECT_NE(std::string(ergebnis.message()).find(std::string("leck (QLineEdit): U+5d ") + weg), std::string::npos)
        << weg;
}

// Pasted, dropped and inserted text meets the allowed set as typed text does: refused whole, with
// the beep's signal; the program's own text is shown as it is.
TEST(EinfuegeProbe, ARestrictedEditRefusesAPastedTextWhole) {
  CRestrictEdit edit;
  edit.show();
  QSignalSpy verweigert(&edit, &CRestrictEdit::CharacterRefused);
  for (const uitest::Weg weg :
       {uitest::Weg::Zwischenablage, uitest::Weg::Shift_Einfg, uitest::Weg::Ablegen, uitest::Weg::Einfuegen}) {
    EXPECT_EQ(uitest::NachEingabe(&edit, QStringLiteral("HO"), QString::fromUtf8("-24-200]x[y|z;@¿Ä"), weg),
              QStringLiteral("HO"))
        << uitest::WegName(weg);
    EXPECT_EQ(uitest::NachEingabe(&edit, QStringLiteral("HO"), QStringLiteral("-24-001"), weg),
              QStringLiteral("HO-24-001"))
        << uitest::WegName(weg);
  }
  QTest::qWait(10);
  EXPECT_EQ(verweigert.count(), 4);
  edit.setText(QStringLiteral("HO 24/1"));  // from a file: shown, judged by the model at OK
  EXPECT_EQ(edit.text(), QStringLiteral("HO 24/1"));
}

// An editable combo box completes a typed character to one of its items: that is no restriction,
// and its edit is probed like any free edit.
TEST(EinfuegeProbe, AComboBoxThatCompletesWhatIsTypedRestrictsNothing) {
  QDialog fenster;
  auto* layout = new QVBoxLayout(&fenster);
  auto* monat = new CMonatComboBox(&fenster);
  monat->setObjectName(QStringLiteral("pruefDatum"));
  monat->FillMonths(2024);
  layout->addWidget(monat);
  fenster.show();
  // The combo box completes only while it has the focus, as when the user types into it.
  fenster.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
  monat->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([monat] { return monat->lineEdit()->hasFocus(); }));
  ASSERT_TRUE(uitest::WirdGetippt(monat->lineEdit(), QLatin1Char('1')));
  EXPECT_EQ(monat->lineEdit()->text(), QStringLiteral("12.2024"));  // completed, "1" typed
  int gefunden = -1;
  EXPECT_TRUE(uitest::EinfuegenWieGetippt(&fenster, &gefunden));
  EXPECT_EQ(gefunden, 0);
}

// The date probe finds every date field and tells one that refuses an impossible date from Qt's
// own, which moves 31.04. to 30.04. without a word.
TEST(EinfuegeProbe, ADateFieldRefusesAnImpossibleDateHoweverItComesIn) {
  QDialog fenster;
  auto* layout = new QVBoxLayout(&fenster);
  auto* datum = new CDatumEdit(&fenster);
  datum->setObjectName(QStringLiteral("datum"));
  datum->setDate(QDate(2024, 3, 14));
  layout->addWidget(datum);
  fenster.show();
  int gefunden = 0;
  EXPECT_TRUE(uitest::DatumWieGetippt(&fenster, &gefunden));
  EXPECT_EQ(gefunden, 1);
  EXPECT_EQ(datum->date(), QDate(2024, 3, 14));  // left as it was

  auto* qt = new QDateEdit(&fenster);
  qt->setObjectName(QStringLiteral("qt"));
  qt->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  qt->setDate(QDate(2024, 3, 14));
  layout->addWidget(qt);
  const ::testing::AssertionResult ergebnis = uitest::DatumWieGetippt(&fenster, &gefunden);
  ASSERT_FALSE(ergebnis);
  EXPECT_EQ(gefunden, 2);
  EXPECT_NE(std::string(ergebnis.message()).find("qt (QDateEdit): \"31.04.2024\" by Ctrl+V"), std::string::npos)
      << ergebnis.message();
  EXPECT_EQ(std::string(ergebnis.message()).find("datum (kalmora::CDatumEdit)"), std::string::npos)
      << ergebnis.message();
}

}  // namespace kalmora
