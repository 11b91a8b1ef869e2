// The 1252 layer: decoding, encoding and line splitting of any bytes.
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kalmora;
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string text = FileBytesToText(bytes);
  (void)SplitLines(text);
  // Decoding without line handling is lossless for every byte.
  fuzz::Require(EncodeCp1252(DecodeCp1252(bytes)) == bytes);
  (void)TextToFileBytes(text);
  (void)EncodeCp1252(bytes);  // any bytes as UTF-8, broken sequences included
  (void)BareFileName(bytes);
  (void)IsTemporaryFileName(bytes);
  return 0;
}
