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
#include "testing/ui/Datenpfadlauf.h"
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

}  // namespace

TEST_P(WerkeDatenpfadTest, StartWorksOnTheNamedFolderOrSaysWhatIsWrongWithTheDataPathFile) {
  testdaten::PruefeDatenpfadLauf(
      testdaten::Datenpfadvarianten()[GetParam()], *app(), dir.path(), daten(),
      [this] { return app()->BereiteVor(dir.path()); }, [](bool) {});
}

INSTANTIATE_TEST_SUITE_P(Varianten, WerkeDatenpfadTest,
                         ::testing::Range<std::size_t>(0, testdaten::Datenpfadvarianten().size()),
                         testdaten::DatenpfadFallName);

}  // namespace kalmora
