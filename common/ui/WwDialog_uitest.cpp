#include "common/ui/WwDialog.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kalmora {

namespace {

const QColor kRot(255, 0, 0);

struct Fenster {
  CWwDialog dlg;
  QLineEdit* a = new QLineEdit(&dlg);
  QLineEdit* b = new QLineEdit(&dlg);
  QColor normal = a->palette().color(QPalette::Base);
};

TEST(CWwDialog, MarksPaintOnceEachAndUnmarkingGivesTheOwnColourBack) {
  Fenster f;
  f.dlg.MarkiereFeld(f.a);
  f.dlg.MarkiereFeld(f.a);
  ASSERT_EQ(f.dlg.Markierungen().size(), 1u);
  EXPECT_EQ(f.a->palette().color(QPalette::Base), kRot);
  EXPECT_TRUE(f.dlg.IstMarkiert(f.a));
  EXPECT_EQ(f.b->palette().color(QPalette::Base), f.normal);

  // Never marked: nothing changes, no entry.
  f.dlg.DemarkiereFeld(f.b);
  EXPECT_EQ(f.dlg.Markierungen().size(), 1u);
  EXPECT_EQ(f.b->palette().color(QPalette::Base), f.normal);

  // Unmarked but listed: the control's own colour, the entry stays.
  f.dlg.SetzeMarkierung(f.a, false);
  EXPECT_EQ(f.a->palette().color(QPalette::Base), f.normal);
  EXPECT_FALSE(f.dlg.IstMarkiert(f.a));
  ASSERT_EQ(f.dlg.Markierungen().size(), 1u);

  f.dlg.SetzeMarkierung(f.a, true);
  f.dlg.MarkiereFeld(f.b, QColor(255, 128, 64));
  EXPECT_EQ(f.a->palette().color(QPalette::Base), kRot);
  EXPECT_EQ(f.b->palette().color(QPalette::Base), QColor(255, 128, 64));
  ASSERT_EQ(f.dlg.Markierungen().size(), 2u);
  EXPECT_EQ(f.dlg.Markierungen()[0].feld, f.a);  // order of first marking
  EXPECT_EQ(f.dlg.Markierungen()[1].feld, f.b);
}

TEST(CWwDialog, ClipboardTextAndTheNoteAndControlHelpers) {
  Fenster f;
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(CWwDialog::HoleZwischenablageText(), QString());
  CWwDialog::SetzeZwischenablageText(QStringLiteral("12,5\t7\t"));
  EXPECT_EQ(CWwDialog::HoleZwischenablageText(), QStringLiteral("12,5\t7\t"));

  f.dlg.ZeigeSollwertHinweis(true);  // not created yet: nothing happens
  QLabel* hinweis = f.dlg.SollwertHinweis();
  EXPECT_EQ(hinweis->text(), QStringLiteral("Überschreitung des Sollwertes >= 1 % Prüfung muss wiederholt werden"));
  f.dlg.show();
  EXPECT_FALSE(hinweis->isVisible());
  f.dlg.ZeigeSollwertHinweis(true);
  EXPECT_TRUE(hinweis->isVisible());
  CWwDialog::ZeigeFeld(f.a, false);
  EXPECT_FALSE(f.a->isVisible());
  CWwDialog::SperreFeld(f.b);
  EXPECT_FALSE(f.b->isEnabled());
  CWwDialog::SperreFeld(nullptr);
}

}  // namespace

}  // namespace kalmora
