#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "testing/ui/UiTestHilfen.h"
#include "werk/stammdaten/Verlaufswerte.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/stammdaten/ui/PSVNeuDlg.h"
#include "werk/stammdaten/ui/SchlagNeuDlg.h"

namespace kalmora {

namespace {

void Tippe(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Tab);
}

}  // namespace

TEST(VerlaufsNeuDlg, OkOnlyWithMonthYearAndEveryValueThenGivesTheEntry) {
  CSchlagNeuDlg dlg;
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QPushButton* ok = dlg.findChild<QPushButton*>(QStringLiteral("ok"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(dlg.OkButton(), ok);
  EXPECT_FALSE(ok->isEnabled());

  dlg.MonatCombo()->setCurrentIndex(2);
  dlg.JahrCombo()->setCurrentText(QStringLiteral("2024"));
  Tippe(dlg.WertEdit(0), QStringLiteral("1,5"));
  Tippe(dlg.WertEdit(1), QStringLiteral("2"));
  EXPECT_FALSE(ok->isEnabled()) << "one value still missing";
  Tippe(dlg.WertEdit(2), QStringLiteral("2.5"));
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(dlg.WertEdit(0)->text(), QStringLiteral("1.50"));

  uitest::Klicke(ok);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Ergebnis(), BaueSchlagEintrag("2024", 3, {"1.50", "2.00", "2.50"}));
}

// A typed value that is no number stays as typed and marked: no mean, no OK, never its leading
// digits or 0 in the stored history. Put right, the entry is taken.
TEST(VerlaufsNeuDlg, ValueThatIsNoNumberStaysMarkedWithoutMeanAndOk) {
  CPSVNeuDlg psv;
  CSchlagNeuDlg schlag;
  struct Fall {
    CVerlaufsNeuDlg* dlg;
    int werte;
    const char* richtig;
    const char* mittel;
  } const faelle[] = {{&psv, 4, "52", "51"}, {&schlag, 3, "50", "50.0"}};
  for (const Fall& f : faelle) {
    for (const char* typo : {"12a", "abc", "1,2,3"}) {
      SCOPED_TRACE(typo);
      CVerlaufsNeuDlg& dlg = *f.dlg;
      dlg.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
      dlg.MonatCombo()->setCurrentIndex(2);
      dlg.JahrCombo()->setCurrentText(QStringLiteral("2024"));
      for (int i = 0; i < f.werte; ++i) {
        dlg.WertEdit(i)->clear();
        Tippe(dlg.WertEdit(i), i == 1 ? QString::fromUtf8(typo) : QStringLiteral("50"));
      }
      EXPECT_EQ(dlg.WertEdit(1)->text(), QString::fromUtf8(typo));
      EXPECT_TRUE(IstAlsKeineZahlMarkiert(dlg.WertEdit(1)));
      EXPECT_TRUE(dlg.MittelEdit()->text().isEmpty());
      EXPECT_FALSE(dlg.OkButton()->isEnabled());

      dlg.WertEdit(1)->clear();
      Tippe(dlg.WertEdit(1), QString::fromUtf8(f.richtig));
      EXPECT_FALSE(IstAlsKeineZahlMarkiert(dlg.WertEdit(1)));
      EXPECT_EQ(dlg.MittelEdit()->text().toStdString(), f.mittel);
      EXPECT_TRUE(dlg.OkButton()->isEnabled());
      dlg.reject();
    }
  }
}

}  // namespace kalmora

namespace kalmora {

// Closed with the focus in a value field (the program ends, a parent goes): the field's focus-out
// must not reach a dialog that is half destroyed.
TEST(VerlaufsNeuDlg, DestroyedWhileShownWithTheFocusInAValue) {
  for (const bool psv : {true, false}) {
    QWidget fenster;
    fenster.show();
    CVerlaufsNeuDlg* dlg = psv ? static_cast<CVerlaufsNeuDlg*>(new CPSVNeuDlg(&fenster)) : new CSchlagNeuDlg(&fenster);
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    dlg->activateWindow();
    dlg->WertEdit(0)->setFocus();
    QTest::keyClicks(dlg->WertEdit(0), QStringLiteral("12"));
    delete dlg;
  }
}

}  // namespace kalmora
