// The shared extendable-list file: reading a section and adding a value.
#include "common/ListFile.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kalmora;
  const std::vector<std::string> p = fuzz::Parts(fuzz::Bytes(data, size), 3);
  const std::string text = FileBytesToText(p[0]);
  const std::string key = p[1].empty() ? "WERKDATEN_HALDE" : p[1];
  const std::vector<std::string> before = ReadListSection(text, key);
  bool found = false;
  const std::string value = Trim(p[2]);
  const std::string after = InsertListValue(text, key, value, found);
  (void)ReadListSection(after, key);
  return 0;
}
