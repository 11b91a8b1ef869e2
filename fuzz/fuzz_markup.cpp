// Markup of labels and requirement texts.
#include "common/Markup.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kalmora;
  const std::string_view text = fuzz::Bytes(data, size);
  (void)ParseMarkup(text);
  (void)ParseRequirementMarkup(text);
  (void)RequirementMarkupText(text);
  (void)SplitRequirementSpec(text);
  (void)DetermineHintText(text);
  (void)ConvertOperatorCode(text);
  (void)ReplaceOperatorPrefixes(text);
  (void)SymbolTextToUnicode(text);
  return 0;
}
