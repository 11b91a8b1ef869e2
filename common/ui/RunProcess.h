#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one place where a program starts another process. Always a program and an argument list,
// never a shell, so nothing inside an argument (blanks, quotes, ";") changes what runs.

namespace kalmora {

// Starts `program` with `arguments` in the current folder and the caller's environment.
// Without `hiddenAndWait` it returns at once and the program runs on by itself; with it the call
// blocks until the program has ended (the caller's windows do not react meanwhile). A program
// that cannot be started gets the German error box naming the whole command; the caller is not
// told and goes on. A program without a "/" is looked up in the search path.
void RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments, bool hiddenAndWait);
void RunProcessAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments);

// One of our own programs ("werk", "sortel"), started by its absolute path beside the running
// program, without waiting; `argument`, when given, is its one argument.
void RunProgram(std::string_view program, const std::optional<std::string>& argument);

// Starts the material program for a plant: its one argument is id, "|" and name.
void StartMaterialProgram(const std::string& plantId, const std::string& plantName);

// The launcher without its message box: true when the program was started (and, with
// `hiddenAndWait`, has ended). Used where a failure must stay silent.
bool StartProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments, bool hiddenAndWait);

// "FEHLER: Das Porgramm \"%s\" konnte nicht gestartet werden." for a command.
std::string StartFailureText(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace kalmora
