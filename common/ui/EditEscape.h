#pragma once
#include <string>
#include <vector>

class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

namespace kalmora {

// The lines of a multi-line edit as it displays them: with word wrap every displayed line is one
// line. An edit that is not on screen has no display width yet; its paragraphs count as lines.
std::vector<std::string> DisplayedEditLines(const QPlainTextEdit* edit);
std::vector<std::string> DisplayedEditLines(const QTextEdit* edit);

// The stored form of a multi-line edit's text: its displayed lines, each cut to 254 characters,
// joined, trimmed, every line break written as "{{CR}}".
void GetEditTextEscaped(const QPlainTextEdit* edit, std::string& out);
void GetEditTextEscaped(const QTextEdit* edit, std::string& out);

}  // namespace kalmora
