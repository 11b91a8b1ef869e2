#include "common/ProcessStart.h"

namespace kalmora {

std::filesystem::path ProgramBeside(const std::filesystem::path& runningProgramFolder, std::string_view program) {
  return runningProgramFolder / std::string(program);
}

std::string MaterialProgramArgument(std::string_view plantId, std::string_view plantName) {
  return std::string(plantId) + "|" + std::string(plantName);
}

std::string CommandLineRest(const std::vector<std::string>& argumentsAfterProgram) {
  std::string rest;
  for (std::size_t i = 0; i < argumentsAfterProgram.size(); ++i) {
    if (i > 0) rest += ' ';
    rest += argumentsAfterProgram[i];
  }
  return rest;
}

std::string CommandLineRest(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
  return CommandLineRest(arguments);
}

std::string DisplayCommandLine(std::string_view program, const std::vector<std::string>& arguments) {
  std::string text(program);
  for (const std::string& argument : arguments) text += " " + argument;
  return text;
}

ProcessCommand EditorCommand(const char* editorVariable, std::string_view path) {
  std::vector<std::string> words;
  if (editorVariable) {
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char* c = editorVariable; *c; ++c) {
      if (*c == '"') {
        quoted = !quoted;
        inWord = true;
      } else if ((*c == ' ' || *c == '\t') && !quoted) {
        if (inWord) words.push_back(word);
        word.clear();
        inWord = false;
      } else {
        word += *c;
        inWord = true;
      }
    }
    if (inWord) words.push_back(word);
  }
  ProcessCommand command;
  if (words.empty()) {
    command.program = std::string(kDefaultEditor);
  } else {
    command.program = words.front();
    command.arguments.assign(words.begin() + 1, words.end());
  }
  command.arguments.emplace_back(path);
  return command;
}

std::string FolderOfPath(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace kalmora
