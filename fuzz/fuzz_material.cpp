// A material file.
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "werk/basis/MaterialDaten.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = kalmora::FileBytesToText(kalmora::fuzz::Bytes(data, size));
  CMaterialDaten material;
  material.LeseZeilen(kalmora::SplitLines(text));
  // What it writes is read again as well.
  const std::string geschrieben = material.ErzeugeText();
  CMaterialDaten wieder;
  wieder.LeseZeilen(kalmora::SplitLines(geschrieben));
  (void)wieder.ErzeugeText();
  return 0;
}
