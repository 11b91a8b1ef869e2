#include "common/ProcessStart.h"

#include <gtest/gtest.h>

namespace kalmora {

namespace {

using kalmora::ProcessCommand;

TEST(ProcessStart, MaterialProgramGetsIdAndNameAsOneUnquotedArgument) {
  EXPECT_EQ(kalmora::MaterialProgramArgument("#230415101010", "Werk Nord"), "#230415101010|Werk Nord");
  EXPECT_EQ(kalmora::MaterialProgramArgument("#230415101010", ""), "#230415101010|");
  EXPECT_EQ(kalmora::MaterialProgramArgument("7", "Kies \"Süd\" & Co; rm -rf"), "7|Kies \"Süd\" & Co; rm -rf");
}

TEST(ProcessStart, ReceiverTakesTheWholeRestOfItsCommandLine) {
  // One argument from our launcher, or a name split up by a hand-typed command line: same text.
  EXPECT_EQ(kalmora::CommandLineRest({"7|Werk Nord"}), "7|Werk Nord");
  EXPECT_EQ(kalmora::CommandLineRest({"7|Werk", "Nord"}), "7|Werk Nord");
  EXPECT_EQ(kalmora::CommandLineRest({}), "");
  const char* argv[] = {"/opt/kalmora/werk", "/daten/#daten/#werke/#1.werk", "x"};
  EXPECT_EQ(kalmora::CommandLineRest(3, argv), "/daten/#daten/#werke/#1.werk x");
  EXPECT_EQ(kalmora::CommandLineRest(1, argv), "");
}

TEST(ProcessStart, OwnProgramsLieBesideTheRunningOne) {
  EXPECT_EQ(kalmora::ProgramBeside("/opt/kalmora", kalmora::kSortelProgram), "/opt/kalmora/sortel");
  EXPECT_EQ(kalmora::DisplayCommandLine("/opt/kalmora/sortel", {"7|Werk Nord"}), "/opt/kalmora/sortel 7|Werk Nord");
  EXPECT_EQ(kalmora::DisplayCommandLine("xdg-open", {}), "xdg-open");
}

TEST(ProcessStart, EditorCommandKeepsThePathOneArgument) {
  struct Case {
    const char* variable;
    ProcessCommand expected;
  };
  const std::string path = "/daten/mein ordner/#1.labnr";
  const Case cases[] = {
      {nullptr, {"xdg-open", {path}}},
      {"", {"xdg-open", {path}}},
      {"   ", {"xdg-open", {path}}},
      {"gedit", {"gedit", {path}}},
      {"code  --wait ", {"code", {"--wait", path}}},
      {"\"/opt/Mein Editor/bin/edit\" -n", {"/opt/Mein Editor/bin/edit", {"-n", path}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable ? c.variable : "(unset)");
    const ProcessCommand command = kalmora::EditorCommand(c.variable, path);
    EXPECT_EQ(command.program, c.expected.program);
    EXPECT_EQ(command.arguments, c.expected.arguments);
  }
}

TEST(ProcessStart, FolderOfPath) {
  EXPECT_EQ(kalmora::FolderOfPath("/daten/#daten/#1.labnr"), "/daten/#daten/");
  EXPECT_EQ(kalmora::FolderOfPath("/x"), "/");
  EXPECT_EQ(kalmora::FolderOfPath("datei.txt"), "");
  EXPECT_EQ(kalmora::FolderOfPath(""), "");
}

}  // namespace

}  // namespace kalmora
