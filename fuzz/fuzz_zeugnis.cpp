// A report file: its keys, and what its writer makes of them read back the same.
#include "common/Escapes.h"
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "werk/zeugnis/Zeugnis.h"
#include "werk/zeugnis/ZeugnisModell.h"

using namespace kalmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FileBytesToText(fuzz::Bytes(data, size));
  for (const char* werkId : {"240312081530", ""}) {
    const std::unique_ptr<ZEUGN_ITEM> zeugnis = LeseZeugnisText(text, werkId);
    if (!zeugnis) continue;
    // Every key with a value survives a save (a line break inside it written as its escape); the
    // report stays the plant's.
    const std::unique_ptr<ZEUGN_ITEM> wieder = LeseZeugnisText(zeugnis->ErzeugeText(), werkId);
    // An empty WERK_ID is a value the writer leaves out: only a plant without an id reads such a
    // file, and the workbook refuses to open one.
    if (*werkId == '\0' && wieder == nullptr) continue;
    fuzz::Require(wieder != nullptr);
    for (const auto& [key, wert] : zeugnis->keys)
      fuzz::Require(wert.empty() || wieder->Wert(key) == EscapeValueLineBreaks(wert));
    for (const char* id : {"001", "7"}) {
      (void)BildeZeugnisNummer(*zeugnis, id);
      (void)HoleZeugnisOderBefund(*zeugnis, id);
    }
    // The client the number names: found in a book that has it (a number holding the field
    // separator names none), else the plant's stands in.
    const std::string nummer = AuftraggeberNummer(zeugnis->Wert("NR"));
    const ZeugnisAuftraggeber auftraggeber = WaehleZeugnisAuftraggeber(zeugnis->Wert("NR"), "", {nummer + "|x"});
    const bool imBuch = !nummer.empty() && nummer.find('|') == std::string::npos;
    fuzz::Require(auftraggeber.ersetzt == (nummer.find('|') != std::string::npos));
    fuzz::Require(auftraggeber.adresse == (imBuch ? nummer + "|x" : ""));
  }
  return 0;
}
