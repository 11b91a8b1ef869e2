// The report index of a plant, the loading of the reports it names and the start-up step that adds
// back the plant's reports it does not name.
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "werk/zeugnis/ZeugnisBestand.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path daten = fuzz::ScratchFolder() / "zeugnisse";
  static const bool angelegt = [] {
    // Two reports the index may name, one of another plant.
    fuzz::PutFile("zeugnisse/#daten/#zeugnisse/#240610090000.zeugn", "NR=1/2-#/24\r\nWERK_ID=w1\r\n");
    fuzz::PutFile("zeugnisse/#daten/#zeugnisse/#240702141500.zeugn", "NR=3/4-#/24\r\nWERK_ID=w2\r\n");
    return true;
  }();
  (void)angelegt;
  const std::filesystem::path werkDatei = daten / "#daten/#werke/#w1.werk";
  fuzz::PutFile("zeugnisse/#daten/#werke/#w1.werkzeugn", fuzz::Bytes(data, size));
  CZeugnisBestand bestand(daten, werkDatei, "w1");
  bestand.LadeZeugnisse();
  (void)bestand.ErzeugeIndexText();
  (void)bestand.NichtGeladenMeldung();
  // Adding back writes the index; a second load of what it wrote lists every report once more.
  bestand.NimmUngelisteteAuf();
  CZeugnisBestand wieder(daten, werkDatei, "w1");
  wieder.LadeZeugnisse();
  fuzz::Require(wieder.NimmUngelisteteAuf() == 0);
  return 0;
}
