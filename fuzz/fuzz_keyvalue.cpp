// Key-value lines and the field helpers every record reader is built on.
#include "common/Escapes.h"
#include "common/Fields.h"
#include "common/KeyValueFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kalmora;
  const std::vector<std::string> p = fuzz::Parts(fuzz::Bytes(data, size), 3);
  KeyValueMap map;
  ParseKeyValueText(p[0], map);
  (void)FormatKeyValueFile(map);
  std::string key, value;
  (void)SplitKeyValueLine(p[0], key, value);
  (void)IsBlockStart(p[0], p[1]);
  (void)IsBlockStop(p[0], p[1]);
  const int index = p[2].empty() ? 0 : static_cast<unsigned char>(p[2][0]) - 8;
  const char sep = p[1].empty() ? '|' : p[1][0];
  (void)GetField(p[0], sep, index);
  (void)GetFieldBySeparator(p[0], p[1], index);
  (void)CountFields(p[0], p[1]);
  (void)GetBracketGroup(p[0], '[', ']', index);
  (void)GetMarkedGroup(p[0], p[1], p[2], index);
  std::string changed = p[0];
  (void)SetField(changed, sep, index, p[2]);
  changed = p[0];
  (void)SetBracketGroup(changed, '[', ']', index, p[2]);
  (void)ToggleLineBreakEscape(p[0]);
  (void)TextToBool(p[0]);
  (void)FormatCompactDate(p[0]);
  return 0;
}
