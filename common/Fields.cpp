/*
 * Field, bracket-group and substring helpers over UTF-8 strings, where searches run on bytes but
 * the positions that callers pass in or get back count characters. Getters return the empty text
 * past the last field or group. Setters rebuild the whole string, pad missing fields or groups
 * with empty ones, and report whether anything changed. The edit helpers turn character positions
 * into byte offsets through Utf8Offset.
 */
#include "common/Fields.h"

#include <algorithm>
#include <vector>

#include "common/Strings.h"

namespace kalmora {

namespace {

constexpr auto npos = std::string_view::npos;

// Searches work on bytes; callers get character positions.
int ToIndex(std::string_view text, std::size_t pos) { return pos == npos ? -1 : Utf8Index(text, pos); }

// Field walk shared by the character and the text separator: past the last field every further
// field is the empty text at the end.
std::string FieldAt(std::string_view text, std::string_view sep, int index) {
  // An empty separator would match at every position without moving forward, so it gives the empty
  // text.
  if (index < 0 || sep.empty()) return {};
  std::size_t start = 0;
  for (int i = 0;; ++i) {
    const std::size_t found = text.find(sep, start);
    // Example: "a;b" with index 1 finds ";" at 1, start becomes 2, the next find fails and "b" is
    // returned; index 2 returns the empty text.
    if (i == index) return std::string(text.substr(start, found == npos ? npos : found - start));
    if (found == npos) return {};
    start = found + sep.size();
  }
}

std::vector<std::string_view> SplitFields(std::string_view text, std::string_view sep) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  // There is one field more than there are separators: "a;;b" gives "a", "" and "b", and an empty
  // text gives one empty field.
  for (std::size_t found = text.find(sep); found != npos; found = text.find(sep, start)) {
    fields.push_back(text.substr(start, found - start));
    start = found + sep.size();
  }
  fields.push_back(text.substr(start));
  return fields;
}

int CountOccurrences(std::string_view text, std::string_view sep) {
  if (sep.empty()) return 0;
  int n = 0;
  // The search resumes past each match, so matches do not overlap: "aaa" holds one "aa".
  for (std::size_t pos = text.find(sep); pos != npos; pos = text.find(sep, pos + sep.size())) ++n;
  return n;
}

}  // namespace

std::string GetField(std::string_view text, char sep, int index) {
  return FieldAt(text, std::string_view(&sep, 1), index);
}

std::string GetFieldBySeparator(std::string_view text, std::string_view sep, int index) {
  return FieldAt(text, sep, index);
}

// An empty text still counts as one field.
int CountFields(std::string_view text, std::string_view sep) { return CountOccurrences(text, sep) + 1; }

int CountFieldsByChar(std::string_view text, char sep) { return CountFields(text, std::string_view(&sep, 1)); }

bool SetField(std::string& text, char sep, int index, std::string_view value) {
  if (index < 0) return false;  // the rebuild would give the same text
  const std::vector<std::string_view> fields = SplitFields(text, std::string_view(&sep, 1));
  // Setting field 3 of "a;b" pads with empty fields: n = 4, which gives "a;b;;x".
  const std::size_t n = std::max(fields.size(), static_cast<std::size_t>(index) + 1);
  std::string rebuilt;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) rebuilt += sep;
    if (i == static_cast<std::size_t>(index)) {
      rebuilt += value;
    } else if (i < fields.size()) {
      rebuilt += fields[i];
    }
  }
  // Writing the value a field already holds leaves the text untouched and returns false.
  if (rebuilt == text) return false;
  text = std::move(rebuilt);
  return true;
}

std::string GetBracketGroup(std::string_view text, char open, char close, int index) {
  if (index < 0) return {};
  std::size_t pos = npos;
  // Steps to the index-th opening character; index 1 in "(a)(b)" stops at the second "(".
  for (int i = 0; i <= index; ++i) {
    pos = text.find(open, pos == npos ? 0 : pos + 1);
    if (pos == npos) return {};
  }
  // A later open lies after an earlier one, so checking the last one covers them all.
  const std::size_t end = text.find(close, pos + 1);
  if (end == npos) return {};
  return std::string(text.substr(pos + 1, end - pos - 1));
}

std::string GetMarkedGroup(std::string_view text, std::string_view open, std::string_view close, int index) {
  if (index < 0 || open.empty() || close.empty()) return {};
  std::size_t pos = text.find(open);
  for (int i = 1; i <= index && pos != npos; ++i) pos = text.find(open, pos + close.size());
  if (pos == npos) return {};
  const std::size_t start = pos + open.size();
  const std::size_t end = text.find(close, start);
  if (end == npos) return {};
  return std::string(text.substr(start, end - start));
}

bool SetBracketGroup(std::string& text, std::string_view open, std::string_view close, int index,
                     std::string_view value) {
  // The group count comes from the closing marker. Only groups are written back, so text outside
  // them is not carried over; setting index 2 of "[a]" gives "[a][][x]".
  const long long n = std::max<long long>(CountOccurrences(text, close), static_cast<long long>(index) + 1);
  std::string rebuilt;
  for (long long i = 0; i < n; ++i) {
    rebuilt += open;
    rebuilt += i == index ? std::string(value) : GetMarkedGroup(text, open, close, static_cast<int>(i));
    rebuilt += close;
  }
  if (rebuilt == text) return false;
  text = std::move(rebuilt);
  return true;
}

// The character index of the first match, or -1 when there is none.
int FindText(std::string_view text, std::string_view sub) { return ToIndex(text, text.find(sub)); }

int FindChar(std::string_view text, char c) { return ToIndex(text, text.find(c)); }

int ReverseFindText(std::string_view text, std::string_view sub) {
  // An empty text or an empty sub gives -1 instead of rfind's match at the end.
  if (text.empty() || sub.empty()) return -1;
  return ToIndex(text, text.rfind(sub));
}

void InsertText(std::string& text, int pos, std::string_view insert) {
  if (insert.empty()) return;
  const std::string copy(insert);  // insert may point into text, which may move when padded
  const int length = Utf8Length(text);
  // A position past the end pads with blanks: inserting "x" at 5 into "ab" gives "ab   x".
  if (pos > length) text.append(static_cast<std::size_t>(pos - length), ' ');
  text.insert(Utf8Offset(text, pos), copy);
}

void DeleteText(std::string& text, int pos, int count) {
  const std::size_t at = Utf8Offset(text, pos);
  if (at >= text.size()) return;
  // A negative count deletes to the end; otherwise count is measured in characters from pos.
  const std::size_t end = count < 0 ? text.size() : at + Utf8Offset(std::string_view(text).substr(at), count);
  text.erase(at, end - at);
}

void ReplaceRange(std::string& text, int pos, int count, std::string_view insert) {
  // Deleting first keeps pos at the same character position for the insert.
  DeleteText(text, pos, count);
  InsertText(text, pos, insert);
}

int ReplaceAll(std::string& text, std::string_view oldText, std::string_view newText) {
  if (oldText.empty()) return 0;
  const std::string from(oldText);  // oldText/newText may point into text
  const std::string to(newText);
  int count = 0;
  // The search resumes after the inserted text, so a replacement that contains the old text is not
  // replaced again: "a" to "aa" in "a" gives "aa".
  for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
    text.replace(pos, from.size(), to);
    ++count;
  }
  return count;
}

}  // namespace kalmora
