#include "common/NameCheck.h"

#include "common/Strings.h"

namespace kalmora {

bool IsSafeNamePart(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F) return false;
  }
  return true;
}

bool IsValidId(std::string_view id) {
  return IsSafeNamePart(id) && id.find('|') == std::string_view::npos && Utf8Length(id) <= kMaxIdLength;
}

std::string IdRuleText() {
  return "Eine Werks-ID hat höchstens " + std::to_string(kMaxIdLength) +
         " Zeichen und enthält weder \"/\", \"\\\", \"|\", \"..\" noch Steuerzeichen.";
}

std::string UnsafeNameMessage(const std::filesystem::path& file, std::string_view what, std::string_view name) {
  std::string shown;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    shown += b < 0x20 || b == 0x7F ? '?' : c;  // a control character would garble the message
  }
  return "Die Datei \"" + file.string() + "\" enthält " + std::string(what) + " \"" + shown +
         "\", die nicht als Dateiname verwendet werden darf (erlaubt sind keine \"/\", \"\\\", \"..\" und "
         "Steuerzeichen). Sie wird nicht verwendet und die Datei nicht verändert.";
}

}  // namespace kalmora
