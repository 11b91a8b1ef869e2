#include "werk/app/WerkApp.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <cctype>
#include <vector>

#include "testing/Dateivarianten.h"
#include "testing/TestTempDir.h"
#include "testing/WerksIdFaelle.h"
#include "common/NameCheck.h"
#include "common/ui/SingleInstance.h"
#include "common/ComboTextStore.h"
#include "common/TextFile.h"
#include "werk/app/MainFrame.h"
#include "werk/app/WerkTestUmgebung.h"
#include "werk/basis/MaterialListe.h"
#include "werk/app/WerkView.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

class WerkAppTest : public werktest::WerkTestUmgebung {
 protected:
  fs::path lockDatei() const { return daten() / "#lock" / "#240312081530.werk.lck"; }
};

}  // namespace

TEST_F(WerkAppTest, OpensThePlantUnderItsLockAndEndsWithBeenden) {
  const fs::path index = daten() / "#daten/#labornummern/#240312081530.werkLabnrs";
  const auto indexInode = testdaten::Inode(index);
  ASSERT_TRUE(Starte(WerkPfad()));
  EXPECT_TRUE(meldungen.empty());
  EXPECT_TRUE(fs::exists(lockDatei()));
  EXPECT_EQ(app()->Sitzung().WerkDaten().WerkId(), "240312081530");
  EXPECT_FALSE(app()->Sitzung().Vorschriften().empty());
  EXPECT_FALSE(app()->Sitzung().Nennkornsiebe().empty());

  CMainFrame* frame = app()->MainFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("Werk:   Steinbruch Hohenfels"));
  QTabWidget* tabs = frame->View()->Tabs();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("  Allg. Daten  "));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("  Labornummern  "));
  EXPECT_EQ(tabs->tabText(2), QString::fromUtf8("  Prüfberichte/Befunde  "));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  werktest::Screenshot(frame, "werk_hauptfenster.png");

  QTest::mouseClick(frame->View()->BeendenButton(), Qt::LeftButton);
  EXPECT_FALSE(frame->isVisible());
  app()->ExitInstance();
  EXPECT_FALSE(fs::exists(lockDatei()));
  // No write without a change: the lab-number index stays the file it was.
  EXPECT_TRUE(fs::exists(index));
  EXPECT_EQ(testdaten::Inode(index), indexInode);
}

// Without an index the exit writes one, naming every lab number of the plant.
TEST_F(WerkAppTest, MissingLabNumberIndexIsWrittenAtExit) {
  const fs::path index = daten() / "#daten/#labornummern/#240312081530.werkLabnrs";
  fs::remove(index);
  ASSERT_TRUE(Starte(WerkPfad()));
  EXPECT_EQ(app()->Sitzung().LaborNummern().Anzahl(), 5u);
  app()->ExitInstance();
  std::string text;
  ASSERT_TRUE(kalmora::ReadTextFile(index, text));
  EXPECT_EQ(kalmora::IndexEntries(text).size(), 5u);
  EXPECT_EQ(kalmora::SplitLines(text).front(), "v0");
}

// A line as long as a damaged file (here 16 MB) in the lab-number index, the report index or the
// material list: refused at once, named by its first characters, kept where it stands; every
// record still loads.
TEST_F(WerkAppTest, AHugeListLineIsRefusedAndNamedInAFewWords) {
  const std::string riesig(16 * 1024 * 1024, 'x');
  for (const char* liste : {"#daten/#labornummern/#240312081530.werkLabnrs", "#daten/#werke/#240312081530.werkzeugn",
                            "#daten/#materialien/#240312081530.werkSortels"}) {
    const fs::path pfad = daten() / liste;
    std::string text;
    ASSERT_TRUE(kalmora::ReadTextFile(pfad, text));
    const std::vector<std::string> zeilen = kalmora::SplitLines(text);
    std::string neu = zeilen.at(0) + "\n" + riesig + "\n";
    for (std::size_t i = 1; i < zeilen.size(); ++i) neu += zeilen[i] + "\n";
    ASSERT_TRUE(kalmora::WriteTextFile(pfad, neu));
    meldungen.clear();
    ASSERT_TRUE(Starte(WerkPfad())) << liste;
    EXPECT_EQ(app()->Sitzung().LaborNummern().Anzahl(), 5u);
    EXPECT_EQ(app()->Sitzung().Zeugnisse().Anzahl(), 2u);
    EXPECT_EQ(LadeWerkMaterialien(daten(), werktest::kWerkId).size(), 3u);
    QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
    app()->ExitInstance();
    for (const werktest::Gezeigt& m : meldungen) {
      EXPECT_LT(m.text.size(), 2000) << liste;
      EXPECT_FALSE(m.text.contains(QString(81, QLatin1Char('x')))) << liste;
    }
    std::string danach;
    ASSERT_TRUE(kalmora::ReadTextFile(pfad, danach));
    EXPECT_NE(danach.find(riesig), std::string::npos) << liste;  // kept as it was
    ASSERT_TRUE(kalmora::WriteTextFile(pfad, text));
  }
}

TEST_F(WerkAppTest, ForeignLockEndsStartUpWithTheHoldersNames) {
  kalmora::CLock fremd(kalmora::LockIdentity{"PC-LABOR", "mueller"});
  fremd.SetPath(lockDatei());
  kalmora::KeyValueMap halter;
  ASSERT_TRUE(fremd.Lock(halter));

  EXPECT_FALSE(Starte(WerkPfad()));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.startsWith("Das Werk wird z.Z. auf einem anderen Rechner bearbeitet!\n\n"));
  EXPECT_TRUE(meldungen[0].text.contains("Computername:   PC-LABOR\n"));
  EXPECT_TRUE(meldungen[0].text.contains("Benutzername:   mueller\n"));
  EXPECT_EQ(meldungen[0].caption, QStringLiteral("Kalmora"));
  app()->ExitInstance();
  EXPECT_TRUE(fs::exists(lockDatei()));  // the other computer's lock stays
  EXPECT_EQ(app()->MainFrame(), nullptr);
}

TEST_F(WerkAppTest, RefusedStartsSayWhatIsMissingAndStillFreeTheLock) {
  // Missing nominal sieves, a plant path in quotes (taken as it stands), no plant at all and a
  // missing plant file: each ends start-up with a message naming what is missing and where.
  struct Fall {
    bool ohneSiebe;
    QString befehl;
    QString genannt;  // in the message
  };
  const QString fehlt = QString::fromStdString((daten() / "#daten/#werke/#fehlt.werk").string());
  const std::vector<Fall> faelle = {
      {true, WerkPfad(), QString::fromStdString((dir / "#systemdaten" / "#nennkornsiebe").string())},
      {false, QLatin1Char('"') + WerkPfad() + QLatin1Char('"'), QLatin1Char('"') + WerkPfad() + QLatin1Char('"')},
      {false, QString(), QStringLiteral("keine Werksdatei angegeben")},
      {false, fehlt, fehlt + QStringLiteral("\" fehlt")},
  };
  const fs::path index = daten() / "#daten/#labornummern/#240312081530.werkLabnrs";
  std::string indexVorher;
  ASSERT_TRUE(kalmora::ReadFileBytes(index, indexVorher));
  for (const Fall& f : faelle) {
    if (f.ohneSiebe) fs::remove(dir / "#systemdaten" / "#nennkornsiebe");
    meldungen.clear();
    EXPECT_FALSE(Starte(f.befehl));
    ASSERT_EQ(meldungen.size(), 1u) << f.befehl.toStdString();
    EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Das Werk kann nicht geöffnet werden.")))
        << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.contains(f.genannt)) << meldungen[0].text.toStdString();
    EXPECT_EQ(meldungen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(app()->ExitInstance(), 1);
    EXPECT_FALSE(fs::exists(daten() / "#lock" / "#240312081530.werk.lck"));
    EXPECT_FALSE(fs::exists(daten() / "#lock" / "#240312081530.werk\".lck"));
    std::string indexNachher;
    ASSERT_TRUE(kalmora::ReadFileBytes(index, indexNachher));
    EXPECT_EQ(indexNachher, indexVorher);  // nothing written after a failed start
    fs::copy_file(fs::path(KALMORA_SOURCE_DIR) / "sysdata" / "#nennkornsiebe", dir / "#systemdaten" / "#nennkornsiebe",
                  fs::copy_options::overwrite_existing);
  }
}

// A plant id names files (remembered texts, indexes): one that would lead them out of the data
// folder, or make names too long for a file system, does not open the plant and nothing is created.
TEST_F(WerkAppTest, PlantIdAgainstTheRuleIsRefusedAndNothingIsCreated) {
  const fs::path werk = daten() / werktest::kWerkDatei;
  for (const std::string& id : {std::string("../.."), std::string(".."), std::string("24/03"), std::string(),
                                std::string("12|34"), std::string(33, '1'), std::string(300, '7')}) {
    ASSERT_TRUE(kalmora::WriteTextFile(werk, "\nID=" + id + "\nNAME=Steinbruch Hohenfels\n\n\n"));
    std::string vorher;
    ASSERT_TRUE(kalmora::ReadFileBytes(werk, vorher));
    meldungen.clear();
    EXPECT_FALSE(Starte(WerkPfad())) << id;
    ASSERT_EQ(meldungen.size(), 1u) << id;
    EXPECT_TRUE(meldungen[0].text.contains(WerkPfad())) << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Werks-ID"))) << meldungen[0].text.toStdString();
    if (!id.empty()) {
      EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("höchstens 32 Zeichen")))
          << meldungen[0].text.toStdString();
    }
    EXPECT_EQ(app()->ExitInstance(), 1);
    std::string nachher;
    ASSERT_TRUE(kalmora::ReadFileBytes(werk, nachher));
    EXPECT_EQ(nachher, vorher);
  }
  // Nothing of the plant outside its folders: no remembered texts beside or above the data folder.
  for (const fs::path& p : fs::recursive_directory_iterator(dir.path())) {
    EXPECT_EQ(p.string().find(".werk.comboboxtexte"), std::string::npos) << p;
  }
  EXPECT_FALSE(fs::exists(daten() / "#daten" / ".werk.comboboxtexte"));
}

// Any id by the rule opens its plant, and the plant's remembered texts live under that id.
TEST_F(WerkAppTest, PlantIdsByTheRuleOpenAndKeepTheirRememberedTexts) {
  // A plant of its own, so the demo plant's reports and lab numbers stay out of it.
  const fs::path werk = daten() / "#daten/#werke/#250101120000.werk";
  for (const std::string& id : {std::string("KW-01"), std::string("12 34"), std::string(32, '9')}) {
    ASSERT_TRUE(kalmora::WriteTextFile(werk, "\nID=" + id + "\nNAME=Kieswerk Nord\n\n\n"));
    meldungen.clear();
    ASSERT_TRUE(Starte(QString::fromStdString(werk.string()))) << id;
    EXPECT_TRUE(meldungen.empty()) << meldungen.front().text.toStdString();
    app()->Sitzung().ComboTexte().Prepend("LASTBEM_PC_FROST", "ohne Befund");
    QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
    EXPECT_EQ(app()->ExitInstance(), 0);
    EXPECT_TRUE(meldungen.empty()) << id;
    CComboTextStore wieder;
    ASSERT_TRUE(wieder.Load(daten(), id + ".werk")) << id;
    EXPECT_EQ(wieder.Get("LASTBEM_PC_FROST"), "ohne Befund") << id;
  }
}

namespace {

class WerksIdTest : public werktest::WerkTestUmgebung, public ::testing::WithParamInterface<std::size_t> {};

std::string WerksIdName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name = testdaten::WerksIdFaelle()[info.param].name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace

// The workbook's start takes a plant file's id as every program takes it: trimmed at its end by
// the reader, then one rule. An id it takes names the plant's files (lab-number index, remembered
// texts) and they are written; one it refuses is named with the rule, and nothing is created.
TEST_P(WerksIdTest, StartTakesTheIdAsEveryProgramDoesOrRefusesIt) {
  const testdaten::WerksIdFall& fall = testdaten::WerksIdFaelle()[GetParam()];
  // A plant of its own, so the demo plant's reports and lab numbers stay out of it.
  const fs::path werk = daten() / "#daten/#werke/#250101120000.werk";
  ASSERT_TRUE(kalmora::WriteTextFile(werk, "\nID=" + fall.roh + "\nNAME=Kieswerk Nord\n\n\n"));
  const auto vorher = testdaten::AlleDateien(daten());
  const bool gestartet = Starte(QString::fromStdString(werk.string()));
  if (!fall.id) {
    EXPECT_FALSE(gestartet);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QString::fromStdString(kalmora::IdRuleText())))
        << meldungen[0].text.toStdString();
    EXPECT_EQ(app()->ExitInstance(), 1);
    EXPECT_EQ(testdaten::AlleDateien(daten()), vorher);
    return;
  }
  ASSERT_TRUE(gestartet);
  EXPECT_EQ(app()->Sitzung().WerkDaten().WerkId(), *fall.id);
  app()->Sitzung().ComboTexte().Prepend("LASTBEM_PC_FROST", "ohne Befund");
  QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
  EXPECT_EQ(app()->ExitInstance(), 0);
  EXPECT_TRUE(meldungen.empty()) << meldungen.front().text.toStdString();
  EXPECT_TRUE(fs::exists(daten() / "#daten/#labornummern" / ("#" + *fall.id + ".werkLabnrs")));
  CComboTextStore wieder;
  ASSERT_TRUE(wieder.Load(daten(), *fall.id + ".werk"));
  EXPECT_EQ(wieder.Get("LASTBEM_PC_FROST"), "ohne Befund");
}

INSTANTIATE_TEST_SUITE_P(Ids, WerksIdTest, ::testing::Range<std::size_t>(0, testdaten::WerksIdFaelle().size()),
                         WerksIdName);

TEST_F(WerkAppTest, MissingRegulationsAreShownAndStartUpGoesOn) {
  fs::remove(dir / "#systemdaten" / "#vorschriften");
  ASSERT_TRUE(Starte(WerkPfad()));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].text.contains("#vorschriften"));
  EXPECT_EQ(meldungen[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(app()->Sitzung().Vorschriften().empty());
}

TEST_F(WerkAppTest, LockNamedAfterTheLastPathPart) {
  ASSERT_TRUE(kalmora::WriteTextFile(daten() / "ohnepfad.werk", "ID=240312081530\nNAME=X\n"));
  fs::current_path(daten());
  // Relative names work from the data folder, which start-up makes the current directory.
  ASSERT_TRUE(Starte(QStringLiteral("ohnepfad.werk")));
  EXPECT_TRUE(fs::exists(daten() / "#lock" / "ohnepfad.werk.lck"));
}

TEST_F(WerkAppTest, SecondWorkbookOnThisDesktopEndsAndTouchesNothing) {
  CSingleInstance erster(kInstanceTokenWerk);
  ASSERT_FALSE(erster.IsAnotherInstanceRunning());
  EXPECT_FALSE(Starte(WerkPfad()));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].text, QString::fromUtf8("Es kann nur ein Werk zeitgleich geöffnet sein!"));
  EXPECT_EQ(meldungen[0].caption, QStringLiteral("Werkeverwaltung"));
  EXPECT_EQ(meldungen[0].icon, QMessageBox::Warning);
  EXPECT_FALSE(fs::exists(lockDatei()));
}

TEST_F(WerkAppTest, WindowPlaceIsSavedAndRestoredFittedToTheScreen) {
  auto profil = CKalmoraApp::Profile();
  profil->remove(QStringLiteral("WinPos/WerkMainFrame"));
  ASSERT_TRUE(Starte(WerkPfad()));
  app()->MainFrame()->setGeometry(120, 80, 700, 500);
  app()->MainFrame()->close();
  app()->ExitInstance();
  const QStringList teile = CKalmoraApp::Profile()->value(QStringLiteral("WinPos/WerkMainFrame")).toString().split(',');
  ASSERT_EQ(teile.size(), 6);
  EXPECT_EQ(teile.mid(1), (QStringList{"120", "80", "700", "500", "0"}));

  // Left on another screen, larger or elsewhere: back whole on this one, its button in reach.
  const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
  struct Fall {
    const char* gespeichert;
    QRect erwartet;
  } const faelle[] = {
      {"1920,120,80,700,500,0", {120, 80, 700, 500}},
      {"1920,-5000,80,700,500,0", {frei.x() + 8, 80, 700, 500}},
      {"2560,2000,1200,700,500,0", {frei.right() - 8 - 700 + 1, frei.bottom() - 8 - 500 + 1, 700, 500}},
      {"2560,0,0,2560,1400,0", {frei.x() + 8, frei.y() + 32, frei.width() - 16, frei.height() - 40}},
  };
  for (const Fall& f : faelle) {
    CKalmoraApp::Profile()->setValue(QStringLiteral("WinPos/WerkMainFrame"), QString::fromLatin1(f.gespeichert));
    ASSERT_TRUE(Starte(WerkPfad()));
    EXPECT_EQ(app()->MainFrame()->geometry(), f.erwartet) << f.gespeichert;
    EXPECT_TRUE(uitest::GanzAufDemBildschirm(app()->MainFrame())) << f.gespeichert;
    app()->MainFrame()->close();
    app()->ExitInstance();
  }
}

// The report index as Windows and a killed run leave it: a name with a trailing blank, a report
// file that no line names. Both reports are on the page, and "Beenden" writes the index whole.
TEST_F(WerkAppTest, ReportsTheIndexMissesOrNamesWithABlankAreListed) {
  const fs::path index = daten() / "#daten/#werke/#240312081530.werkzeugn";
  ASSERT_TRUE(kalmora::WriteFileAtomic(index, "#zeugnisse\r\n#240702141500.zeugn \r\n"));
  ASSERT_TRUE(Starte(WerkPfad()));
  EXPECT_TRUE(meldungen.empty());
  std::vector<std::string> namen;
  for (const auto& z : app()->Sitzung().Zeugnisse().Zeugnisse()) namen.push_back(z->pfad.filename().string());
  EXPECT_EQ(namen, (std::vector<std::string>{"#240702141500.zeugn", "#240610090000.zeugn"}));
  QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
  app()->ExitInstance();
  std::string bytes;
  ASSERT_TRUE(kalmora::ReadFileBytes(index, bytes));
  EXPECT_EQ(bytes, "#zeugnisse\r\n#240702141500.zeugn\r\n#240610090000.zeugn\r\n");
}

// A damaged plant file: the user is told, and the report index is not emptied, whether the
// workbook opens or refuses the plant.
TEST_F(WerkAppTest, DamagedPlantFileNeverEmptiesTheReportIndex) {
  using namespace std::string_literals;
  const fs::path werk = daten() / werktest::kWerkDatei;
  const fs::path index = daten() / "#daten/#werke/#240312081530.werkzeugn";
  std::string original, indexVorher;
  ASSERT_TRUE(kalmora::ReadFileBytes(werk, original));
  ASSERT_TRUE(kalmora::ReadFileBytes(index, indexVorher));
  const std::vector<std::pair<const char*, std::string>> faelle = {
      {"binary garbage", "\x01\xFF\x00\x8D\x90PK\x03\x04"s},
      {"cut off inside the id", original.substr(0, original.find("ID=") + 7)},
      {"empty", ""},
  };
  for (const auto& [name, bytes] : faelle) {
    meldungen.clear();
    ASSERT_TRUE(kalmora::WriteFileAtomic(werk, bytes));
    if (Starte(WerkPfad())) QTest::mouseClick(app()->MainFrame()->View()->BeendenButton(), Qt::LeftButton);
    app()->ExitInstance();
    EXPECT_FALSE(meldungen.empty()) << name;
    std::string indexNachher;
    ASSERT_TRUE(kalmora::ReadFileBytes(index, indexNachher));
    EXPECT_EQ(indexNachher, indexVorher) << name;
  }
}

}  // namespace kalmora
