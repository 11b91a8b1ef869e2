#pragma once
#include <string>
#include <string_view>

// Field strings: fields separated by "|", list elements by "@", value lists by ";", groups in
// "[" and "]". Absent fields and groups read as the empty text; nothing is trimmed.
// Positions count bytes of the UTF-8 text, as found by FindText/FindChar.
namespace kalmora {

std::string GetField(std::string_view text, char sep, int index);
std::string GetFieldBySeparator(std::string_view text, std::string_view sep, int index);
int CountFields(std::string_view text, std::string_view sep);
int CountFieldsByChar(std::string_view text, char sep);
bool SetField(std::string& text, char sep, int index, std::string_view value);

std::string GetBracketGroup(std::string_view text, char open, char close, int index);
std::string GetMarkedGroup(std::string_view text, std::string_view open, std::string_view close, int index);
bool SetBracketGroup(std::string& text, std::string_view open, std::string_view close, int index,
                     std::string_view value);

int FindText(std::string_view text, std::string_view sub);
int FindChar(std::string_view text, char c);
int ReverseFindText(std::string_view text, std::string_view sub);
void InsertText(std::string& text, int pos, std::string_view insert);
void DeleteText(std::string& text, int pos, int count);
void ReplaceRange(std::string& text, int pos, int count, std::string_view insert);
int ReplaceAll(std::string& text, std::string_view oldText, std::string_view newText);

}  // namespace kalmora
