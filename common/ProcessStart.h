#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// What one program hands another when it starts it. Programs are started with an argument list,
// never through a shell, so a blank or a quote in a plant name or path cannot change the command.
// Our own programs, found beside the running one.
inline constexpr std::string_view kWerkProgram = "werk";
inline constexpr std::string_view kSortelProgram = "sortel";

// Environment variable naming a developer's editor for the developer file view; without it the
// desktop's opener is used.
inline constexpr std::string_view kEditorVariable = "EDITOR_KALMORA_DEBUG";
inline constexpr std::string_view kDefaultEditor = "xdg-open";

struct ProcessCommand {
  std::string program;
  std::vector<std::string> arguments;
};

// The absolute path of one of our programs in the folder of the running program.
std::filesystem::path ProgramBeside(const std::filesystem::path& runningProgramFolder, std::string_view program);

// The one argument of the material program: plant id, "|", plant name (blanks kept, nothing quoted).
std::string MaterialProgramArgument(std::string_view plantId, std::string_view plantName);

// The receiving side: a program takes the whole rest of its command line as its one argument,
// the arguments after the program name joined by blanks (a plant name with blanks that reached it
// split up is put together again).
std::string CommandLineRest(const std::vector<std::string>& argumentsAfterProgram);
std::string CommandLineRest(int argc, const char* const* argv);

// A command as the user reads it in a message: program and arguments joined by blanks.
std::string DisplayCommandLine(std::string_view program, const std::vector<std::string>& arguments);

// The editor command of the developer file view: the variable's value (nullptr when unset)
// split into program and options at blanks, double quotes keeping a part together, then the path
// as one more argument. An unset or blank variable gives the default editor.
ProcessCommand EditorCommand(const char* editorVariable, std::string_view path);

// The folder part of a path: everything up to and including its last "/"; empty without one.
std::string FolderOfPath(std::string_view path);

}  // namespace kalmora
