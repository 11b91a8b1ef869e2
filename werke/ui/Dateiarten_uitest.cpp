// The file the plant list reads before anything else, "datenpfad.txt", in every form it may be
// found in: the plant list works on the folder it names or says what is wrong with it, and never
// changes it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cctype>
#include <string>
#include <vector>

#include "common/ui/KalmoraApp.h"
#include "common/ui/Meldung.h"
#include "testing/Datenpfadvarianten.h"
#include "testing/TestTempDir.h"
#include "werke/ui/WerkeApp.h"

namespace kalmora {

namespace {

namespace fs = std::filesystem;

class WerkeDatenpfadTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    static TestTempDir laufzeit;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(laufzeit.path().string()));
    fs::create_directories(daten());
  }
  void TearDown() override { fs::current_path(fs::temp_directory_path()); }
  static CWerkeApp* app() { return CWerkeApp::Instance(); }
  fs::path daten() const { return dir / "daten"; }

  TestTempDir dir;
};

std::string VarianteName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name = testdaten::Datenpfadvarianten()[info.param].name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace

TEST_P(WerkeDatenpfadTest, StartWorksOnTheNamedFolderOrSaysWhatIsWrongWithTheDataPathFile) {
  const testdaten::Datenpfadvariante& v = testdaten::Datenpfadvarianten()[GetParam()];
  const std::string vorher = testdaten::LegeDatenpfadAn(v, dir.path(), daten());
  std::vector<std::string> meldungen;
  CMeldungsAntwort antwort([&meldungen](const Meldung& m) {
    meldungen.push_back(m.text.toStdString());
    return QMessageBox::Ok;
  });
  if (v.unlesbar) app()->SetDataPathReader(testdaten::UnlesbarerLeser);
  const bool gestartet = app()->BereiteVor(dir.path());
  app()->SetDataPathReader({});
  testdaten::PruefeDatenpfadStart(v, dir.path(), daten(), vorher, gestartet, app()->DataFolder(), meldungen);
}

INSTANTIATE_TEST_SUITE_P(Varianten, WerkeDatenpfadTest,
                         ::testing::Range<std::size_t>(0, testdaten::Datenpfadvarianten().size()), VarianteName);

}  // namespace kalmora
