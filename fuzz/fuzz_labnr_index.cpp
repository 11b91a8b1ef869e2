// The lab-number index of a plant and the start-up mending that follows its loading.
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "testing/LaborNrText.h"
#include "werk/labnr/LaborNrBestand.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path daten = kalmora::fuzz::ScratchFolder() / "index";
  CLaborNrBestand bestand(daten, "w1");
  static const bool angelegt = [&] {
    // Two lab numbers the index may name, one of another plant.
    kalmora::fuzz::PutFile("index/#daten/#labornummern/#a.labnr",
                           kalmora::TextToFileBytes(kalmora::testdaten::LaborNrText("WERK_ID=w1\nLABORNUMMER=A")));
    kalmora::fuzz::PutFile("index/#daten/#labornummern/#b.labnr",
                           kalmora::TextToFileBytes(kalmora::testdaten::LaborNrText("WERK_ID=w2\nLABORNUMMER=B")));
    return true;
  }();
  (void)angelegt;
  kalmora::fuzz::PutFile("index/#daten/#labornummern/#w1.werkLabnrs", kalmora::fuzz::Bytes(data, size));
  bestand.LadeLaborNummern({});
  (void)bestand.ErzeugeIndexText();
  return 0;
}
