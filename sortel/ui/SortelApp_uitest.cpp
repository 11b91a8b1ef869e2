#include "sortel/ui/SortelApp.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Lock.h"
#include "common/TextFile.h"
#include "common/ComboTextStore.h"
#include "common/NameCheck.h"
#include "common/ui/Meldung.h"
#include "sortel/ui/MaterialienDlg.h"
#include "sortel/ui/SortelTestUmgebung.h"
#include "testing/Dateivarianten.h"
#include "testing/WerksIdFaelle.h"

namespace kalmora {
namespace {

namespace fs = std::filesystem;

class SortelAppTest : public SortelTestUmgebung {
 protected:
  // Answers every message with the next answer (Yes when none is left) and keeps its text.
  std::vector<std::string> meldungen;
  std::vector<QMessageBox::StandardButton> antworten;
  CMeldungsAntwort antwort{[this](const Meldung& m) {
    meldungen.push_back(m.text.toStdString());
    if (antworten.empty()) return QMessageBox::Yes;
    const QMessageBox::StandardButton a = antworten.front();
    antworten.erase(antworten.begin());
    return a;
  }};
  fs::path lockDatei() const { return daten() / "#lock" / "240312081530.sortel.lck"; }
};

TEST_F(SortelAppTest, StartNimmtDasWerkUndSeinLock) {
  ASSERT_TRUE(Starte());
  EXPECT_TRUE(meldungen.empty());
  const SortelDaten& d = app()->Daten();
  EXPECT_EQ(d.werkId, "240312081530");
  EXPECT_EQ(d.werkName, "Steinbruch Hohenfels");
  EXPECT_EQ(d.vorschriften.size(), 8u);
  EXPECT_FALSE(d.kategorieTexte.empty());
  EXPECT_EQ(d.gesteinsarten.size(), 8u);
  EXPECT_EQ(app()->ComboTexte().FilePath(), daten() / "#daten/#comboboxtexte/240312081530.sortel.comboboxtexte");
  EXPECT_TRUE(fs::exists(lockDatei()));
  app()->ComboTexte().Prepend("K", "gemerkt");
  EXPECT_EQ(app()->ExitInstance(), 0);
  EXPECT_FALSE(fs::exists(lockDatei()));
  EXPECT_TRUE(fs::exists(daten() / "#daten/#comboboxtexte/240312081530.sortel.comboboxtexte"));
}

TEST_F(SortelAppTest, NameMitBlanksUndUngueltigeIds) {
  ASSERT_TRUE(Starte("7| Werk  Nord "));
  EXPECT_EQ(app()->Daten().werkName, " Werk  Nord ");
  app()->ExitInstance();
  const std::string zuLang = std::string(33, '1') + "|Werk";
  for (const char* befehl : {"", "|Werk", "../7|Werk", "a\\b|Werk", zuLang.c_str()}) {
    meldungen.clear();
    EXPECT_FALSE(Starte(befehl)) << befehl;
    ASSERT_EQ(meldungen.size(), 1u) << befehl;
    EXPECT_NE(meldungen[0].find("ist ungültig"), std::string::npos);
    EXPECT_EQ(app()->ExitInstance(), 1);
  }
  EXPECT_FALSE(fs::exists(daten() / "#lock" / ".sortel.lck"));
}

// An id that is no number but keeps to the rule is a plant like any other: its lock and its
// remembered texts are named after it.
TEST_F(SortelAppTest, WerkIdNachDerRegelStartetUndMerktSichTexte) {
  ASSERT_TRUE(Starte("KW-01|Kieswerk Nord"));
  EXPECT_TRUE(meldungen.empty());
  EXPECT_EQ(app()->Daten().werkId, "KW-01");
  app()->ComboTexte().Prepend("K", "gemerkt");
  EXPECT_EQ(app()->ExitInstance(), 0);
  EXPECT_TRUE(meldungen.empty());
  CComboTextStore wieder;
  ASSERT_TRUE(wieder.Load(daten(), "KW-01.sortel"));
  EXPECT_EQ(wieder.Get("K"), "gemerkt");
}

class SortelWerksIdTest : public SortelAppTest, public ::testing::WithParamInterface<std::size_t> {};

std::string WerksIdName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name = testdaten::WerksIdFaelle()[info.param].name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The command line's id is taken as the workbook takes the plant file's: trimmed at its end, then
// the one rule. An id it takes names the lock, the material list and the remembered texts, the
// files the workbook uses for that plant; one it refuses is named with the rule.
TEST_P(SortelWerksIdTest, KommandozeileNimmtDieIdWieJedesProgrammOderWeistSieAb) {
  const testdaten::WerksIdFall& fall = testdaten::WerksIdFaelle()[GetParam()];
  const std::string befehl = fall.roh + "|Kieswerk Nord";
  const auto vorher = testdaten::AlleDateien(daten());
  const bool gestartet = Starte(befehl.c_str());
  if (!fall.id) {
    EXPECT_FALSE(gestartet);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find(IdRuleText()), std::string::npos) << meldungen[0];
    EXPECT_EQ(app()->ExitInstance(), 1);
    EXPECT_EQ(testdaten::AlleDateien(daten()), vorher);
    return;
  }
  ASSERT_TRUE(gestartet);
  EXPECT_EQ(app()->Daten().werkId, *fall.id);
  EXPECT_TRUE(fs::exists(daten() / "#lock" / (*fall.id + ".sortel.lck")));
  {
    CMaterialienDlg dlg(app()->Daten(), app()->ComboTexte());
    dlg.show();
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("beenden")), Qt::LeftButton);
  }
  app()->ComboTexte().Prepend("K", "gemerkt");
  EXPECT_EQ(app()->ExitInstance(), 0);
  EXPECT_TRUE(meldungen.empty()) << meldungen.front();
  EXPECT_TRUE(fs::exists(materialien() / ("#" + *fall.id + ".werkSortels")));
  CComboTextStore wieder;
  ASSERT_TRUE(wieder.Load(daten(), *fall.id + ".sortel"));
  EXPECT_EQ(wieder.Get("K"), "gemerkt");
  // No second set of files under the id as typed.
  if (fall.roh != *fall.id) {
    for (const auto& [name, bytes] : testdaten::AlleDateien(daten()))
      EXPECT_EQ(name.find(fall.roh), std::string::npos) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Ids, SortelWerksIdTest, ::testing::Range<std::size_t>(0, testdaten::WerksIdFaelle().size()),
                         WerksIdName);

TEST_F(SortelAppTest, ZweiteSitzungAufDemWerkBekommtDieLockMeldung) {
  CLock fremd(LockIdentity{"ANDERER-PC", "maria"});
  fremd.SetPath(lockDatei());
  KeyValueMap halter;
  ASSERT_TRUE(fremd.Lock(halter));
  EXPECT_FALSE(Starte());
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_NE(meldungen[0].find("ANDERER-PC"), std::string::npos) << meldungen[0];
  EXPECT_NE(meldungen[0].find("maria"), std::string::npos) << meldungen[0];
  EXPECT_EQ(app()->ExitInstance(), 1);
  EXPECT_TRUE(fs::exists(lockDatei()));  // the other session's lock stays
}

TEST_F(SortelAppTest, FehlendeReferenzdaten) {
  // Each missing file is named with the place it was looked for; the program ends.
  for (const char* datei : {"#basistuerme", "#nennkornsiebe", "#katsanfs", "#vorschriften"}) {
    const fs::path weg = dir / "weg";
    fs::rename(systemDaten() / datei, weg);
    meldungen.clear();
    EXPECT_FALSE(Starte()) << datei;
    ASSERT_EQ(meldungen.size(), 1u) << datei;
    EXPECT_NE(meldungen[0].find((systemDaten() / datei).string()), std::string::npos) << meldungen[0];
    EXPECT_EQ(app()->ExitInstance(), 1);
    EXPECT_FALSE(fs::exists(lockDatei())) << datei;
    fs::rename(weg, systemDaten() / datei);
  }
}

TEST_F(SortelAppTest, Entwicklerdatenbank) {
  const fs::path entwickler = systemDaten() / "#katanfs";
  ASSERT_TRUE(WriteTextFile(entwickler, "#soll_entwickler\n"));
  // Yes: the developer file is used.
  antworten = {QMessageBox::Yes};
  ASSERT_TRUE(Starte());
  EXPECT_EQ(app()->Daten().kategorieTexte, std::vector<std::string>{"#soll_entwickler"});
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].rfind("Wollen sie die Entwicklerdatenbank verwenden ?:\n", 0), 0u);
  app()->ExitInstance();
  // No and No: the normal file, the developer file kept.
  meldungen.clear();
  antworten = {QMessageBox::No, QMessageBox::No};
  ASSERT_TRUE(Starte());
  EXPECT_EQ(meldungen.size(), 2u);
  EXPECT_NE(app()->Daten().kategorieTexte.front(), "#soll_entwickler");
  EXPECT_TRUE(fs::exists(entwickler));
  app()->ExitInstance();
  // No and Yes: deleted, so the next start asks nothing.
  antworten = {QMessageBox::No, QMessageBox::Yes};
  ASSERT_TRUE(Starte());
  EXPECT_FALSE(fs::exists(entwickler));
  app()->ExitInstance();
  meldungen.clear();
  ASSERT_TRUE(Starte());
  EXPECT_TRUE(meldungen.empty());
  app()->ExitInstance();
  // Only the developer file, answered No: the start ends, saying that "#katsanfs" is missing.
  ASSERT_TRUE(WriteTextFile(entwickler, "#soll_entwickler\n"));
  fs::remove(systemDaten() / "#katsanfs");
  meldungen.clear();
  antworten = {QMessageBox::No, QMessageBox::No};
  EXPECT_FALSE(Starte());
  ASSERT_EQ(meldungen.size(), 3u);
  EXPECT_NE(meldungen[2].find((systemDaten() / "#katsanfs").string()), std::string::npos) << meldungen[2];
}

}  // namespace
}  // namespace kalmora
