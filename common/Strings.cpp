#include "common/Strings.h"

#include <algorithm>

#include "common/Utf8.h"

namespace kalmora {

namespace {

bool IsTrimSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8Offset(std::string_view s, int index) {
  if (index <= 0) return 0;
  int chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!IsUtf8Continuation(s[i]) && chars++ == index) return i;
  }
  return s.size();
}

int Utf8Index(std::string_view s, std::size_t offset) { return Utf8Length(s.substr(0, std::min(offset, s.size()))); }

std::string Mid(std::string_view s, int first) { return std::string(s.substr(Utf8Offset(s, first))); }

std::string Mid(std::string_view s, int first, int count) {
  const std::string_view rest = s.substr(Utf8Offset(s, first));
  return std::string(rest.substr(0, Utf8Offset(rest, count)));
}

std::string Left(std::string_view s, int count) { return std::string(s.substr(0, Utf8Offset(s, count))); }

std::string Right(std::string_view s, int count) {
  if (count <= 0) return {};
  return std::string(s.substr(Utf8Offset(s, Utf8Length(s) - count)));
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsTrimSpace(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) { return std::string(TrimRightView(s)); }

std::string_view TrimView(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsTrimSpace(s[i])) ++i;
  return TrimRightView(s.substr(i));
}

std::string_view TrimRightView(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IsTrimSpace(s[n - 1])) --n;
  return s.substr(0, n);
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string ToUpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string ToLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool EqualsNoCaseAscii(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToUpperAscii(a) == ToUpperAscii(b);
}

std::string LowerCp1252(std::string_view utf8) {
  const auto lower = [](char32_t c) -> char32_t {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    switch (c) {
      case 0x0160:
        return 0x0161;  // Š
      case 0x0152:
        return 0x0153;  // Œ
      case 0x017D:
        return 0x017E;  // Ž
      case 0x0178:
        return 0x00FF;  // Ÿ
      default:
        return c;
    }
  };
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    char32_t c = 0;
    if (DecodeUtf8(utf8, i, c))
      AppendUtf8(out, lower(c));
    else
      out.append(utf8.substr(start, i - start));
  }
  return out;
}

int Utf8Length(std::string_view s) {
  int n = 0;
  for (char c : s) {
    if (!IsUtf8Continuation(c)) ++n;
  }
  return n;
}

std::string Utf8Left(std::string_view s, int count) { return Left(s, count); }

std::string Utf8Mid(std::string_view s, int first, int count) {
  if (first < 0) first = 0;
  std::size_t start = 0;
  for (int chars = 0; start < s.size(); ++start) {
    if (!IsUtf8Continuation(s[start])) {
      if (chars == first) break;
      ++chars;
    }
  }
  return Utf8Left(s.substr(start), count);
}

}  // namespace kalmora
