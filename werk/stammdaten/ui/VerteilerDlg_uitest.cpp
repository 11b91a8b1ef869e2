#include "werk/stammdaten/ui/VerteilerDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/ui/Meldung.h"
#include "testing/ui/UiTestHilfen.h"

namespace kalmora {

namespace {

struct Lauf {
  explicit Lauf(const CVerteilerDlg::Eingabe& e) : dlg(e) {
    dlg.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  }
  void Tippe(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  void Ok() { uitest::Klicke(dlg.findChild<QPushButton*>(QStringLiteral("ok"))); }
  CVerteilerDlg dlg;
};

TEST(VerteilerDlg, ShowsTheStoredTableAndTheNoteOfItsUse) {
  Lauf lauf({true, "Bauamt@2|Labor@1"});
  EXPECT_EQ(lauf.dlg.NameEdit(0)->text(), "Bauamt");
  EXPECT_EQ(lauf.dlg.AnzahlEdit(0)->text(), "2");
  EXPECT_EQ(lauf.dlg.NameEdit(1)->text(), "Labor");
  EXPECT_EQ(lauf.dlg.NameEdit(2)->text(), "");
  EXPECT_TRUE(lauf.dlg.Hinweis()->text().startsWith(QString::fromUtf8("Vorbelegung für die Verteilertabelle")));
  uitest::Screenshot(&lauf.dlg, "verteiler_dlg.png");

  Lauf bericht({false, ""});
  EXPECT_EQ(bericht.dlg.Hinweis()->text(), QString::fromUtf8("Verteilertabelle auf dem Prüfberichtsdeckblatt"));
}

TEST(VerteilerDlg, TypedRowsBecomeTheValueOnOk) {
  Lauf lauf({true, "Bauamt@2|Labor@1"});
  lauf.Tippe(lauf.dlg.NameEdit(0), "");  // name gone: the count goes too
  lauf.Tippe(lauf.dlg.NameEdit(4), QStringLiteral(" Bau|amt@Nord "));
  lauf.Tippe(lauf.dlg.AnzahlEdit(4), QStringLiteral("3"));
  lauf.Tippe(lauf.dlg.NameEdit(9), QStringLiteral("Archiv"));
  lauf.Ok();
  EXPECT_EQ(lauf.dlg.result(), QDialog::Accepted);
  EXPECT_EQ(lauf.dlg.Ergebnis().wert, "Labor@1|Bau{{STR}}amt{{AT}}Nord@3|Archiv@");  // kept as typed
  EXPECT_EQ(lauf.dlg.NameEdit(4)->text(), "Bau|amt@Nord");
}

// A number of copies is a number: letters are not typed. A count stored before with letters is
// the user's old entry: left alone it stays as it is and does not block OK.
TEST(VerteilerDlg, TheCountTakesOnlyANumberAndKeepsAnOldOne) {
  Lauf lauf({true, "Bauamt@2|Labor@zwei"});
  lauf.Tippe(lauf.dlg.AnzahlEdit(0), QStringLiteral("zwei"));
  EXPECT_EQ(lauf.dlg.AnzahlEdit(0)->text(), QString());
  lauf.Tippe(lauf.dlg.AnzahlEdit(0), QStringLiteral("3x"));
  EXPECT_EQ(lauf.dlg.AnzahlEdit(0)->text(), QStringLiteral("3"));
  lauf.Tippe(lauf.dlg.NameEdit(1), QStringLiteral("Labor Nord"));
  lauf.Tippe(lauf.dlg.NameEdit(2), QStringLiteral("Archiv"));
  QStringList meldungen;
  {
    CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
      meldungen << m.text;
      return QMessageBox::Ok;
    });
    lauf.Ok();
  }
  EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QStringLiteral(" / ")).toStdString();
  EXPECT_EQ(lauf.dlg.result(), QDialog::Accepted);
  EXPECT_EQ(lauf.dlg.Ergebnis().wert, "Bauamt@3|Labor Nord@zwei|Archiv@");
}

TEST(VerteilerDlg, CancelKeepsTheValue) {
  Lauf lauf({true, "Bauamt@2"});
  lauf.Tippe(lauf.dlg.NameEdit(0), QStringLiteral("anders"));
  uitest::Klicke(lauf.dlg.findChild<QPushButton*>(QStringLiteral("abbrechen")));
  EXPECT_EQ(lauf.dlg.result(), QDialog::Rejected);
  EXPECT_EQ(lauf.dlg.Ergebnis().wert, "Bauamt@2");
}

TEST(VerteilerDlg, MoreThanTenEntriesAreCutOnOk) {
  std::string wert;
  for (int i = 1; i <= 11; ++i) wert += (i > 1 ? "|" : "") + ("E" + std::to_string(i)) + "@1";
  Lauf lauf({false, wert});
  EXPECT_EQ(lauf.dlg.NameEdit(9)->text(), "E10");
  lauf.Ok();
  EXPECT_EQ(lauf.dlg.Ergebnis().wert.find("E11"), std::string::npos);
  EXPECT_TRUE(lauf.dlg.Ergebnis().wert.ends_with("|E10@1")) << lauf.dlg.Ergebnis().wert;
}

}  // namespace

}  // namespace kalmora
