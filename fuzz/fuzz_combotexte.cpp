// Remembered texts: the file of a plant and the editor form of a list.
#include "common/ComboTextStore.h"
#include "common/Fields.h"
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kalmora;
  const std::string text = FileBytesToText(fuzz::Bytes(data, size));
  CComboTextStore::EntryMap entries;
  ParseComboTextFile(text, entries);
  // A file written from what was read reads back the same: no key grows from save to save. A
  // lone CR inside a line (another tool wrote the file) is written as a blank, as the store does.
  CComboTextStore::EntryMap again;
  ParseComboTextFile(FormatComboTextFile(entries), again);
  std::erase_if(entries, [](const auto& entry) { return entry.second.empty(); });
  CComboTextStore::EntryMap erwartet;
  for (const auto& [key, list] : entries) {
    std::string k = key;
    std::string l = list;
    ReplaceAll(k, "\r", " ");
    ReplaceAll(l, "\r", " ");
    erwartet[k] = l;
  }
  fuzz::Require(again == erwartet);
  (void)EditorTextToComboList(text);
  (void)ComboListToEditorText(text);
  return 0;
}
