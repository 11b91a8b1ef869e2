// A report file: its keys, and what its writer makes of them read back the same.
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "werk/zeugnis/Zeugnis.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FileBytesToText(fuzz::Bytes(data, size));
  for (const char* werkId : {"240312081530", ""}) {
    const std::unique_ptr<ZEUGN_ITEM> zeugnis = LeseZeugnisText(text, werkId);
    if (!zeugnis) continue;
    // Every key with a value survives a save; the report stays the plant's.
    const std::unique_ptr<ZEUGN_ITEM> wieder = LeseZeugnisText(zeugnis->ErzeugeText(), werkId);
    fuzz::Require(wieder != nullptr);
    for (const auto& [key, wert] : zeugnis->keys) fuzz::Require(wert.empty() || wieder->Wert(key) == wert);
    for (const char* id : {"001", "7"}) {
      (void)BildeZeugnisNummer(*zeugnis, id);
      (void)HoleZeugnisOderBefund(*zeugnis, id);
    }
  }
  return 0;
}
