// A lab-number file of the plant "w1".
#include "fuzz/FuzzInput.h"
#include "werk/labnr/LaborNr.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path pfad = kalmora::fuzz::PutFile("#1.labnr", kalmora::fuzz::Bytes(data, size));
  CLaborNr nr;
  if (nr.LeseDatei(pfad, "w1", {})) {
    (void)nr.ErzeugeText();
    nr.BereinigeErgebnisse();
  }
  return 0;
}
