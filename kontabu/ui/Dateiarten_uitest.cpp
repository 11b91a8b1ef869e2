// The address file in every form it may reach the shared folder in, loaded through the address
// book's start and closed with no change by the user: the file and its "~" copy keep their bytes,
// and every address is listed or the user was told which file could not be read.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTableWidget>
#include <cctype>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "common/ui/KalmoraApp.h"
#include "common/ui/Meldung.h"
#include "kontabu/ui/KontabuApp.h"
#include "kontabu/ui/KontabuView.h"
#include "kontabu/ui/MainFrame.h"
#include "testing/Datenpfadvarianten.h"
#include "testing/ui/Datenpfadlauf.h"
#include "testing/Dateivarianten.h"
#include "testing/TestTempDir.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;
using testdaten::Dateivarianten;

class AdressdateiVariantenTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    CKalmoraApp::Profile()->clear();
    fs::copy(fs::path(KALMORA_SOURCE_DIR) / "demo", daten(), fs::copy_options::recursive);
    ASSERT_TRUE(WriteTextFile(dir / "datenpfad.txt", daten().string() + "\n"));
  }
  void TearDown() override {
    if (app()->Hauptfenster() != nullptr) app()->Hauptfenster()->close();
    app()->ExitInstance();
    CKalmoraApp::Profile()->clear();
  }
  static CKontabuApp* app() { return qobject_cast<CKontabuApp*>(QCoreApplication::instance()); }
  fs::path daten() const { return dir / "daten"; }

  TestTempDir dir;
};

std::string FallName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name = Dateivarianten()[info.param].name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace

TEST_P(AdressdateiVariantenTest, StartAndCloseKeepTheFileAndEveryAddressOrTellTheUser) {
  const fs::path datei = daten() / "#daten/#auftraggeberadressen";
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(datei, bytes));
  const std::string varianteBytes = Dateivarianten()[GetParam()].mache(bytes);
  ASSERT_TRUE(WriteFileAtomic(datei, varianteBytes));
  // The copy of the last write, as the address book leaves it.
  ASSERT_TRUE(WriteFileAtomic(fs::path(datei.string() + "~"), bytes));
  const auto vorher = testdaten::AlleDateien(daten());

  std::vector<QString> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text);
    return QMessageBox::Ok;
  });
  bool allesDa = false;
  if (app()->InitInstance(dir.path())) {
    // Every line between "START" and "STOPP" that the file holds (an empty one restored from its
    // copy first) is a listed address.
    std::string jetzt;
    ReadFileBytes(datei, jetzt);
    const std::vector<std::string> zeilen = SplitLines(FileBytesToText(jetzt));
    int adressen = 0;
    bool drin = false;
    for (const std::string& z : zeilen) {
      if (!drin) {
        drin = z.rfind("START", 0) == 0;
        continue;
      }
      if (z.rfind("STOPP", 0) == 0) break;
      ++adressen;
    }
    allesDa = drin && app()->Hauptfenster()->View()->Liste()->rowCount() == adressen;
    app()->Hauptfenster()->close();
  }
  app()->ExitInstance();

  bool gesagt = false;
  for (const QString& m : meldungen) gesagt = gesagt || m.contains(QStringLiteral("#auftraggeberadressen"));
  EXPECT_TRUE(allesDa || gesagt) << "neither every address listed nor the user told";

  const auto nachher = testdaten::AlleDateien(daten());
  for (const auto& [name, alt] : vorher) {
    const auto it = nachher.find(name);
    ASSERT_NE(it, nachher.end()) << name << " is gone";
    if (it->second != alt) {
      EXPECT_TRUE(testdaten::BehaeltJedeZeile(alt, it->second)) << name << " lost records";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dateien, AdressdateiVariantenTest, ::testing::Range<std::size_t>(0, 6), FallName);

namespace {

std::string Adressvorlage() {
  std::string bytes;
  ReadFileBytes(fs::path(KALMORA_SOURCE_DIR) / "demo/#daten/#auftraggeberadressen", bytes);
  return bytes;
}

class AdressdateiSchnittTest : public AdressdateiVariantenTest {};

}  // namespace

// The address file cut off (in half, or before its closing line "STOPP") is named at the start, and
// neither the start nor closing the address book writes it or its copy.
TEST_P(AdressdateiSchnittTest, ACutFileIsNamedAndNothingWritesIt) {
  const fs::path datei = daten() / "#daten/#auftraggeberadressen";
  const testdaten::Schnitt schnitt = testdaten::Schnitte(Adressvorlage())[GetParam()];
  ASSERT_TRUE(WriteFileAtomic(datei, schnitt.bytes));
  const auto vorher = testdaten::AlleDateien(daten());
  std::vector<QString> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text);
    return QMessageBox::Ok;
  });
  if (app()->InitInstance(dir.path())) app()->Hauptfenster()->close();
  app()->ExitInstance();
  bool genannt = false;
  for (const QString& m : meldungen) genannt = genannt || m.contains(QStringLiteral("#auftraggeberadressen"));
  EXPECT_TRUE(genannt) << "the cut file is not named";
  EXPECT_EQ(testdaten::AlleDateien(daten()), vorher);
}

INSTANTIATE_TEST_SUITE_P(Schnitte, AdressdateiSchnittTest,
                         ::testing::Range<std::size_t>(0, testdaten::Schnitte(Adressvorlage()).size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return testdaten::TestName(testdaten::Schnitte(Adressvorlage())[info.param].name);
                         });

// Two addresses with the same client number (an older file, or two computers before the lock):
// the start names the number and its lines, and neither the start nor closing writes anything.
TEST_F(AdressdateiVariantenTest, ADuplicateNumberIsNamedAndNothingWritesIt) {
  const fs::path datei = daten() / "#daten/#auftraggeberadressen";
  std::string bytes = Adressvorlage();
  bytes.insert(bytes.find("STOPP"), "[7|Zweiter Kreis|Ring 2|35576|Wetzlar|202401151402C]\r\n");
  ASSERT_TRUE(WriteFileAtomic(datei, bytes));
  const auto vorher = testdaten::AlleDateien(daten());
  std::vector<QString> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text);
    return QMessageBox::Ok;
  });
  ASSERT_TRUE(app()->InitInstance(dir.path()));
  EXPECT_EQ(app()->Hauptfenster()->View()->Liste()->rowCount(), 6);
  app()->Hauptfenster()->close();
  app()->ExitInstance();
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_TRUE(meldungen[0].contains(QStringLiteral("#auftraggeberadressen\" haben mehrere Adressen dieselbe Nummer")))
      << meldungen[0].toStdString();
  EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Nr. 7: Zeilen 5, 7"))) << meldungen[0].toStdString();
  EXPECT_EQ(testdaten::AlleDateien(daten()), vorher);
}

namespace {

class KontabuDatenpfadTest : public AdressdateiVariantenTest {};

}  // namespace

TEST_P(KontabuDatenpfadTest, StartWorksOnTheNamedFolderOrSaysWhatIsWrongWithTheDataPathFile) {
  testdaten::PruefeDatenpfadLauf(
      testdaten::Datenpfadvarianten()[GetParam()], *app(), dir.path(), daten(),
      [this] { return app()->InitInstance(dir.path()); },
      [](bool gestartet) {
        if (gestartet) app()->Hauptfenster()->close();
        app()->ExitInstance();
      });
}

INSTANTIATE_TEST_SUITE_P(Varianten, KontabuDatenpfadTest,
                         ::testing::Range<std::size_t>(0, testdaten::Datenpfadvarianten().size()),
                         testdaten::DatenpfadFallName);

}  // namespace kalmora
