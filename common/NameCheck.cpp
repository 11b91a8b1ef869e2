#include "common/NameCheck.h"

#include "common/Strings.h"

namespace kalmora {

namespace {

bool IsControl(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A control character would garble the message.
std::string OhneSteuerzeichen(std::string text) {
  for (char& c : text) {
    if (IsControl(c)) c = '?';
  }
  return text;
}

}  // namespace

bool IsSafeNamePart(std::string_view name) {
  // "." names the folder itself, never a file in it.
  if (name.empty() || name == "." || name.size() > kMaxFileNameBytes || name.find("..") != std::string_view::npos)
    return false;
  for (const char c : name) {
    if (c == '/' || c == '\\' || IsControl(c)) return false;
  }
  return true;
}

bool IsValidId(std::string_view id) {
  if (!IsSafeNamePart(id) || Utf8Length(id) > kMaxIdLength) return false;
  return id.find('|') == std::string_view::npos && id.front() != ' ' && id.back() != ' ' && id.back() != '.';
}

std::string TrimmedId(std::string_view id) { return TrimRight(id); }

std::string IdRuleText() {
  return "Eine Werks-ID hat höchstens " + std::to_string(kMaxIdLength) +
         " Zeichen, beginnt und endet nicht mit einem Leerzeichen, endet nicht mit \".\" und enthält weder "
         "\"/\", \"\\\", \"|\", \"..\" noch Steuerzeichen.";
}

std::string ShownName(std::string_view name) {
  // A name from a damaged file may be a whole file long: the message shows where it begins.
  std::string shown = OhneSteuerzeichen(Left(name, kShownNameChars));
  return shown.size() < name.size() ? shown + "…" : shown;
}

std::string ShownPath(const std::filesystem::path& path) {
  const std::string& text = path.native();
  const std::size_t anfang = Utf8Offset(text, kShownNameChars);
  std::size_t ende = text.size();
  for (int zeichen = 0; ende > anfang && zeichen < kShownNameChars; ++zeichen) {
    --ende;
    while (ende > anfang && IsContinuation(text[ende])) --ende;
  }
  if (ende == anfang) return OhneSteuerzeichen(text);
  return OhneSteuerzeichen(text.substr(0, anfang)) + "…" + OhneSteuerzeichen(text.substr(ende));
}

std::string UnsafeNameMessage(const std::filesystem::path& file, std::string_view what, std::string_view name) {
  return UnsafeNameMessage(file, what, name, name.size());
}

std::string UnsafeNameMessage(const std::filesystem::path& file, std::string_view what, std::string_view name,
                              std::size_t bytes) {
  const std::string grund =
      bytes > kMaxFileNameBytes
          ? "die länger ist, als ein Dateiname sein kann (" + std::to_string(bytes) + " Byte, höchstens " +
                std::to_string(kMaxFileNameBytes) + ")"
          : "die nicht als Dateiname verwendet werden darf (erlaubt sind weder \".\" allein noch \"/\", \"\\\", "
            "\"..\" oder Steuerzeichen)";
  return "Die Datei \"" + ShownPath(file) + "\" enthält " + std::string(what) + " \"" + ShownName(name) + "\", " +
         grund + ". Sie wird nicht verwendet und die Datei nicht verändert.";
}

}  // namespace kalmora
