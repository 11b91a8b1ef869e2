#include "common/Strings.h"

#include <algorithm>

namespace kalmora {

namespace {

bool IsTrimSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t ClampPos(std::string_view s, int pos) {
  if (pos <= 0) return 0;
  return std::min(static_cast<std::size_t>(pos), s.size());
}

}  // namespace

std::string Mid(std::string_view s, int first) {
  return std::string(s.substr(ClampPos(s, first)));
}

std::string Mid(std::string_view s, int first, int count) {
  const std::size_t start = ClampPos(s, first);
  const std::size_t n = count <= 0 ? 0 : static_cast<std::size_t>(count);
  return std::string(s.substr(start, n));
}

std::string Left(std::string_view s, int count) {
  return std::string(s.substr(0, ClampPos(s, count)));
}

std::string Right(std::string_view s, int count) {
  return std::string(s.substr(s.size() - ClampPos(s, count)));
}

std::string Trim(std::string_view s) {
  return TrimRight(TrimLeft(s));
}

std::string TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsTrimSpace(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IsTrimSpace(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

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

int Utf8Length(std::string_view s) {
  int n = 0;
  for (char c : s) {
    if (!IsUtf8Continuation(c)) ++n;
  }
  return n;
}

std::string Utf8Left(std::string_view s, int count) {
  if (count <= 0) return {};
  std::size_t i = 0;
  int chars = 0;
  while (i < s.size()) {
    if (!IsUtf8Continuation(s[i])) {
      if (chars == count) break;
      ++chars;
    }
    ++i;
  }
  return std::string(s.substr(0, i));
}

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
