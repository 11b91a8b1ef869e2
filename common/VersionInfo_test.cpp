#include "common/VersionInfo.h"

#include "testing/TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kalmora {

namespace {

namespace fs = std::filesystem;

TEST(VersionInfo, BuildVersionIsTheProjectVersion) { EXPECT_EQ(BuildVersion(), "1.4.15.0"); }

TEST(VersionInfo, LabelTextFromCompilerDate) {
  EXPECT_EQ(VersionLabelText("Dec 17 2025", "1.4.15.0"), "Version 1.4.15.0 (17.12.2025)");
  // __DATE__ pads a one-digit day with a blank
  EXPECT_EQ(VersionLabelText("Mar  4 2026", "1.4.15.0"), "Version 1.4.15.0 (04.03.2026)");
  EXPECT_EQ(VersionLabelText("Dez 17 2025", "1.4.15.0"), "Version 1.4.15.0 (17.00.2025)");
  EXPECT_EQ(VersionLabelText("", "1.4.15.0"), "Version 1.4.15.0 (00.00.00)");
  // the label of this build reads the real compiler date
  const std::string label = VersionLabelText(__DATE__, BuildVersion());
  EXPECT_EQ(label.rfind("Version 1.4.15.0 (", 0), 0u) << label;
  EXPECT_EQ(label.find(".00."), std::string::npos) << label;
}

TEST(VersionInfo, MonthNumbers) {
  EXPECT_EQ(MonthNumber("Jan"), 1);
  EXPECT_EQ(MonthNumber("Sep"), 9);
  EXPECT_EQ(MonthNumber("Dec"), 12);
  EXPECT_EQ(MonthNumber("dec"), 0);
  EXPECT_EQ(MonthNumber("December"), 0);
}

TEST(VersionInfo, FileVersionNormalised) {
  EXPECT_EQ(NormalizeFileVersion("1, 4, 15, 0"), "1.4.15.0");
  EXPECT_EQ(NormalizeFileVersion("1.4.15.0"), "1.4.15.0");
  EXPECT_EQ(NormalizeFileVersion(""), "");
}

TEST(VersionInfo, LinesLineUpAndShowFailureText) {
  EXPECT_EQ(FormatVersionLine("werk", "1.4.15.0"), "werk                 1.4.15.0");
  EXPECT_EQ(FormatVersionLine("menu", ""), "menu                 konnte nicht ermittelt werden!");
  EXPECT_EQ(FormatVersionLine("a-very-long-program-name", "1"), "a-very-long-program-name   1");
  EXPECT_EQ(FormatVersionLine("werke", "1").find('1'), 21u);
}

TEST(VersionInfo, ReportFindsProgramsBesideEachOther) {
  TestTempDir temp;
  const fs::path& dir = temp.path();
  fs::create_directories(dir / "werke");  // a folder of the name is no program
  std::ofstream(dir / "werk") << "x";
  std::ofstream(dir / "kontabu") << "x";

  const std::string text = VersionReportText(
      dir, "/daten/kalmora", [](const fs::path& file) { return ProgramFileVersion(file, "1, 4, 15, 0"); });
  const std::string expected =
      "kontabu              1.4.15.0\n"
      "sortel               konnte nicht ermittelt werden!\n"
      "menu                 konnte nicht ermittelt werden!\n"
      "werk                 1.4.15.0\n"
      "werke                konnte nicht ermittelt werden!\n"
      "\n"
      "Installationspfad: " +
      dir.string() +
      "\n"
      "Datenpfad:         /daten/kalmora\n";
  EXPECT_EQ(text, expected);
}

TEST(VersionInfo, AboutLine) { EXPECT_EQ(AboutVersionLine(BuildVersion()), "Kalmora Version 1.4.15.0"); }

}  // namespace

}  // namespace kalmora
