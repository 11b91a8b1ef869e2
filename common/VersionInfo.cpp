#include "common/VersionInfo.h"

#include <array>
#include <charconv>
#include <system_error>

#include "common/NameCheck.h"
#include "common/Numbers.h"

namespace kalmora {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// One "%s" or "%d" step of the date reading: skips white space and takes the next word.
std::string_view NextWord(std::string_view& text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  size_t end = i;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  const std::string_view word = text.substr(i, end - i);
  text.remove_prefix(end);
  return word;
}

// "%d" on a word: optional sign and the leading digits; 0 when there are none.
int LeadingInt(std::string_view word) {
  int value = 0;
  const char* first = word.data();
  if (!word.empty() && word.front() == '+') ++first;
  const auto result = std::from_chars(first, word.data() + word.size(), value);
  return result.ec == std::errc() ? value : 0;
}

}  // namespace

std::string BuildVersion() { return KALMORA_VERSION; }

int MonthNumber(std::string_view name) {
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (size_t i = 0; i < kMonths.size(); ++i) {
    if (kMonths[i] == name) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string VersionLabelText(std::string_view compilerDate, std::string_view version) {
  std::string_view rest = compilerDate;
  const int month = MonthNumber(NextWord(rest));
  const int day = LeadingInt(NextWord(rest));
  const int year = LeadingInt(NextWord(rest));
  return "Version " + std::string(version) + " (" + FormatIntZeroPadded(day, 2) + "." + FormatIntZeroPadded(month, 2) +
         "." + FormatIntZeroPadded(year, 2) + ")";
}

std::string AboutVersionLine(std::string_view version) { return "Kalmora Version " + std::string(version); }

std::string NormalizeFileVersion(std::string_view version) {
  std::string result;
  for (const char c : version) {
    if (c == ' ') continue;
    result += c == ',' ? '.' : c;
  }
  return result;
}

const std::vector<std::string>& ListedProgramNames() {
  static const std::vector<std::string> kNames = {"kontabu", "sortel", "menu", "werk", "werke"};
  return kNames;
}

std::string ProgramFileVersion(const std::filesystem::path& file, std::string_view buildVersion) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  return std::string(buildVersion);
}

std::string FormatVersionLine(std::string_view fileName, std::string_view version) {
  std::string line(fileName);
  if (line.size() < 18) line.append(18 - line.size(), ' ');
  line += "   ";
  line += version.empty() ? kVersionUnknown : version;
  return line;
}

std::string VersionReportText(const std::filesystem::path& installFolder, const std::filesystem::path& dataFolder,
                              const VersionLookup& lookup) {
  std::string text;
  for (const auto& name : ListedProgramNames()) {
    const std::string version = NormalizeFileVersion(lookup(installFolder / name));
    text += FormatVersionLine(name, version) + "\n";
  }
  text += "\n";
  text += "Installationspfad: " + ShownPath(installFolder) + "\n";
  text += "Datenpfad:         " + ShownPath(dataFolder) + "\n";
  return text;
}

}  // namespace kalmora
