#pragma once
#include <string>
#include <string_view>

namespace kalmora {

// Field strings: fields separated by "|", list elements by "@", value lists by ";", groups in
// "[" and "]". Absent fields and groups read as the empty text; nothing is trimmed.
// Positions count characters of the UTF-8 text, as FindText/FindChar give them.
std::string GetField(std::string_view text, char sep, int index);
std::string GetFieldBySeparator(std::string_view text, std::string_view sep, int index);
// Occurrences of sep (not overlapping) + 1. An empty sep counts as absent and gives 1.
int CountFields(std::string_view text, std::string_view sep);
int CountFieldsByChar(std::string_view text, char sep);
inline int CountFields(std::string_view text, char sep) { return CountFieldsByChar(text, sep); }
// Sets field index (missing fields are added empty); true only when the text changed.
bool SetField(std::string& text, char sep, int index, std::string_view value);

std::string GetBracketGroup(std::string_view text, char open, char close, int index);
std::string GetMarkedGroup(std::string_view text, std::string_view open, std::string_view close, int index);
// Rebuilds the text as open + group + close for every group (text outside the groups is dropped)
// with group index set to value; true only when the text changed.
bool SetBracketGroup(std::string& text, std::string_view open, std::string_view close, int index,
                     std::string_view value);
inline bool SetBracketGroup(std::string& text, char open, char close, int index, std::string_view value) {
  return SetBracketGroup(text, std::string_view(&open, 1), std::string_view(&close, 1), index, value);
}

int FindText(std::string_view text, std::string_view sub);
int FindChar(std::string_view text, char c);
int ReverseFindText(std::string_view text, std::string_view sub);
// Positions out of range are clamped: a negative pos counts as 0; InsertText beyond the end pads
// with blanks first; a negative count deletes up to the end.
void InsertText(std::string& text, int pos, std::string_view insert);
void DeleteText(std::string& text, int pos, int count);
void ReplaceRange(std::string& text, int pos, int count, std::string_view insert);
// Left to right, resuming after each inserted text; returns the number of replacements
// (0 for an empty oldText).
int ReplaceAll(std::string& text, std::string_view oldText, std::string_view newText);

}  // namespace kalmora
