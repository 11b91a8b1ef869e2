// A calculation sheet reached from the lab-number hub: its results land in the result dialog and
// its raw data in the lab-number file, and the sheet reopens with them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/Fields.h"
#include "common/ui/ButtonListbox.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LaborNrTestUmgebung.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"
#include "werk/pruefung/ui/PCDlgStandard.h"

namespace kalmora {

namespace {

using labnrtest::BeiDialog;
using labnrtest::BeiModalemDialog;

// The lab-number file of the number opened below; AufDerPlatte reads it back from the data folder.
const char* const kLaborNrDatei = "#daten/#labornummern/#240405101233.labnr";  // HO-24-001

class HubEinzelberechnungTest : public labnrtest::LaborNrTestUmgebung {
 protected:
  kalmora::KeyValueMap AufDerPlatte() const { return LaborNrAufDerPlatte(daten() / kLaborNrDatei); }
};

// Finds a button by its text or its object name; a miss records a non-fatal failure and returns
// nullptr.
QPushButton* Knopf(QWidget& w, const QString& text) {
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text() == text || b->objectName() == text) return b;
  ADD_FAILURE() << text.toStdString();
  return nullptr;
}

// Types into a named line edit as a user would: focus it, select all so the new text replaces the
// old, then press Tab to leave the cell so the sheet takes the entry.
void Tippe(QWidget& w, const char* name, const char* text) {
  auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(name));
  // An ASSERT inside this void helper ends only the helper, not the test.
  ASSERT_NE(edit, nullptr) << name;
  // The click on "Berechnen" may activate the result dialog once more after the sheet opened.
  if (!edit->window()->isActiveWindow()) {
    edit->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(edit->window()));
  }
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromUtf8(text));
  QTest::keyClick(edit, Qt::Key_Tab);
}

// Returns an empty string, with a recorded failure, when the edit is missing.
QString Text(QWidget& w, const char* name) {
  auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(name));
  EXPECT_NE(edit, nullptr) << name;
  return edit != nullptr ? edit->text() : QString();
}

TEST_F(HubEinzelberechnungTest, FreezeThawWeighInSheetStoresItsRawDataInTheLabNumberFile) {
  CLabornrDlg hub(*sitzung);
  hub.SetzeLaborNr(LaborNr("HO-24-001"));
  hub.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hub));
  CButtonListbox* liste = hub.Liste(0);
  // A negative row means the list has no such entry, and the test stops there.
  const int frost = Zeile(liste, 37);
  ASSERT_GE(frost, 0);

  // Sets up the sheet handler before clicking "berechnen", because the sheet opens from that
  // click.
  const auto rechne = [](C_PCDlg_standard* dlg, std::function<void(CBerechnungsblattDlg*)> blatt) {
    BeiDialog<CBerechnungsblattDlg>(dlg, std::move(blatt));
    QPushButton* berechnen = Knopf(*dlg, QStringLiteral("berechnen"));
    ASSERT_TRUE(berechnen->isEnabled());
    QTest::mouseClick(berechnen, Qt::LeftButton);
  };
  bool gelaufen = false;
  // Installed before Waehle opens the result dialog; gelaufen, checked after Waehle, shows that
  // the sheet handler really ran.
  BeiModalemDialog<C_PCDlg_standard>([&](C_PCDlg_standard* dlg) {
    rechne(dlg, [&](CBerechnungsblattDlg* blatt) {
      gelaufen = true;
      // A cell is left (and rounded) only in the active window.
      EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
      EXPECT_EQ(blatt->windowTitle(), QStringLiteral("Einzelberechnung: ") + dlg->windowTitle());
      Tippe(*blatt, "E1", "2000");
      Tippe(*blatt, "R1", "1950");
      // "2000,0", typed with a decimal comma, is stored as 2000.0 just like the plain "2000", as
      // the raw data checked below shows.
      Tippe(*blatt, "E2", "2000,0");
      Tippe(*blatt, "R2", "1990");
      Tippe(*blatt, "E3", "2000");
      Tippe(*blatt, "R3", "1984");
      // Matches the mean of the three single values: (2.5 + 0.5 + 0.8) / 3 ≈ 1.27, shown as 1.3.
      EXPECT_EQ(Text(*blatt, "mw3"), QStringLiteral("1.3"));
      QTest::mouseClick(Knopf(*blatt, QStringLiteral("OK")), Qt::LeftButton);
    });
    // Each single value matches (E − R) / E in percent: (2000 − 1950) / 2000 · 100 = 2.5; likewise
    // 10 / 2000 gives 0.5 and 16 / 2000 gives 0.8.
    EXPECT_EQ(Text(*dlg, "einzelwert1"), QStringLiteral("2.5"));
    EXPECT_EQ(Text(*dlg, "einzelwert2"), QStringLiteral("0.5"));
    EXPECT_EQ(Text(*dlg, "einzelwert3"), QStringLiteral("0.8"));
    EXPECT_EQ(Text(*dlg, "istwert"), QStringLiteral("1.3"));
    QTest::mouseClick(Knopf(*dlg, QStringLiteral("OK")), Qt::LeftButton);
  });
  Waehle(liste, frost);
  ASSERT_TRUE(gelaufen);
  kalmora::KeyValueMap platte = AufDerPlatte();
  // The raw data is kept under its own key, each entry with one decimal and followed by a
  // separator.
  EXPECT_EQ(platte.at("PC_FROST_BERECHNUNG"), "[2000.0;1950.0;2000.0;1990.0;2000.0;1984.0;]");
  EXPECT_NE(platte.at("PC_FROST").find("|2.5 0.5 0.8][1.3]"), std::string::npos) << platte.at("PC_FROST");

  // Opened again, the sheet shows the stored entries; "Abbrechen" on it changes nothing.
  liste->clearSelection();
  // The selection was cleared above so the second Waehle selects the row anew; the flag is reset
  // so the second run is checked on its own.
  gelaufen = false;
  BeiModalemDialog<C_PCDlg_standard>([&](C_PCDlg_standard* dlg) {
    rechne(dlg, [&](CBerechnungsblattDlg* blatt) {
      gelaufen = true;
      EXPECT_TRUE(QTest::qWaitForWindowActive(blatt));
      EXPECT_EQ(Text(*blatt, "R2"), QStringLiteral("1990.0"));
      EXPECT_EQ(Text(*blatt, "ew3"), QStringLiteral("0.8"));
      // Changed and then cancelled, so neither the result dialog nor the stored raw data may show
      // 1000.
      Tippe(*blatt, "R2", "1000");
      QTest::mouseClick(Knopf(*blatt, QStringLiteral("Abbrechen")), Qt::LeftButton);
    });
    EXPECT_EQ(Text(*dlg, "einzelwert2"), QStringLiteral("0.5"));
    QTest::mouseClick(Knopf(*dlg, QStringLiteral("OK")), Qt::LeftButton);
  });
  Waehle(liste, frost);
  ASSERT_TRUE(gelaufen);
  EXPECT_EQ(AufDerPlatte().at("PC_FROST_BERECHNUNG"), "[2000.0;1950.0;2000.0;1990.0;2000.0;1984.0;]");
  // No message was recorded during either run.
  EXPECT_TRUE(meldungen.empty());
}

}  // namespace

}  // namespace kalmora
