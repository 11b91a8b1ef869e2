#include "common/TextFile.h"

#include <gtest/gtest.h>

#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"

using namespace kalmora;

namespace {

std::string Bytes(const fs::path& p) {
  std::string b;
  EXPECT_TRUE(ReadFileBytes(p, b));
  return b;
}


}  // namespace

TEST(TextFile, EveryByteSurvivesReadThenWrite) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    if (b != '\n' && b != '\r') all += static_cast<char>(b);
  all += "\r\nzweite Zeile\r\n\r\n";
  TestTempDir dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "f", all));
  std::string text;
  ASSERT_TRUE(ReadTextFile(dir / "f", text));
  ASSERT_TRUE(WriteTextFile(dir / "g", text));
  EXPECT_EQ(Bytes(dir / "g"), all);
}

TEST(TextFile, DecodesAndEncodesWindows1252) {
  struct Case {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"\x80", "\u20AC"}, {"\xE4\xF6\xFC\xDF", "\u00E4\u00F6\u00FC\u00DF"}, {"\xBF", "\u00BF"},
      {"\xA7", "\u00A7"}, {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
      {"\x96\x84\x93", "\u2013\u201E\u201C"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeCp1252(c.bytes), c.utf8);
    EXPECT_EQ(EncodeCp1252(c.utf8), c.bytes);
  }
  // No 1252 form, and broken UTF-8, become "?".
  EXPECT_EQ(EncodeCp1252("a\u2192b\u4E2D"), "a?b?");
  EXPECT_EQ(EncodeCp1252("x\xC3"), "x?");
}

TEST(TextFile, LineEnds) {
  EXPECT_EQ(FileBytesToText("a\r\nb\nc\r\n"), "a\nb\nc\n");
  EXPECT_EQ(FileBytesToText("a\rb"), "a\rb");  // a lone CR is not a line end
  EXPECT_EQ(TextToFileBytes("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(SplitLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(SplitLines("a\n"), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(TextFile, FailedWriteKeepsOldFileAndReports) {
  TestTempDir dir;
  const fs::path target = dir / "werk.werk";
  ASSERT_TRUE(WriteTextFile(target, "ID=alt\n"));
  FailingWriter writer(3);
  const FileResult r = WriteTextFile(target, "ID=neu und viel länger\n", &writer);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("werk.werk"), std::string::npos);
  EXPECT_NE(r.error.find("voll"), std::string::npos);
  EXPECT_EQ(Bytes(target), "ID=alt\r\n");
  EXPECT_FALSE(fs::exists(writer.opened));  // no temporary file left behind
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(TextFile, WriteIntoMissingFolderFails) {
  TestTempDir dir;
  const FileResult r = WriteTextFile(dir / "fehlt" / "x", "a");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("Ordner"), std::string::npos);
}

TEST(TextFile, ExclusiveCreateNeverOverwrites) {
  TestTempDir dir;
  ASSERT_TRUE(CreateExclusiveFile(dir / "#1.labnr", "erst"));
  EXPECT_FALSE(CreateExclusiveFile(dir / "#1.labnr", "zweit").ok);
  EXPECT_EQ(Bytes(dir / "#1.labnr"), "erst");
}

TEST(TextFile, CopyAndRenameReplaceTheTarget) {
  TestTempDir dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "a~", "neu"));
  ASSERT_TRUE(WriteFileAtomic(dir / "a", "alt"));
  ASSERT_TRUE(CopyFileOver(dir / "a~", dir / "a"));
  EXPECT_EQ(Bytes(dir / "a"), "neu");
  ASSERT_TRUE(RenameFile(dir / "a", dir / "a~"));
  EXPECT_FALSE(fs::exists(dir / "a"));
  EXPECT_FALSE(CopyFileOver(dir / "fehlt", dir / "a").ok);
}

TEST(TextFile, BareFileName) {
  EXPECT_EQ(BareFileName("C:\\kalmora\\#daten\\#labornummern\\#231231.labnr"), "#231231.labnr");
  EXPECT_EQ(BareFileName("/daten/#werke/#w.werk"), "#w.werk");
  EXPECT_EQ(BareFileName("x.werk"), "x.werk");
  EXPECT_EQ(BareFileName("ordner/"), "");
}

// The decoder works eight bytes at a time: every special byte at every position of a word, and a
// CR LF split across two words, must decode as one byte at a time would.
TEST(TextFile, DecodingMatchesByteByByteAtEveryPosition) {
  const auto einzeln = [](std::string_view bytes, bool zeilen) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (zeilen && b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      out += b < 0x80 ? std::string(1, static_cast<char>(b)) : DecodeCp1252(std::string(1, static_cast<char>(b)));
    }
    return out;
  };
  for (const std::string special : {"\xE4", "\x80", "\xFF", "\r\n", "\r", "\x9D\r\n\xBF"}) {
    for (std::size_t vor = 0; vor < 20; ++vor) {
      const std::string bytes = std::string(vor, 'a') + special + std::string(19 - vor, 'b');
      EXPECT_EQ(FileBytesToText(bytes), einzeln(bytes, true)) << vor;
      EXPECT_EQ(DecodeCp1252(bytes), einzeln(bytes, false)) << vor;
    }
  }
}

TEST(TextFile, ReadsFilesOfEverySizeWhole) {
  TestTempDir dir;
  for (const std::size_t groesse : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{200000}}) {
    std::string bytes(groesse, 'x');
    for (std::size_t i = 0; i < groesse; i += 97) bytes[i] = static_cast<char>(0xE4);
    ASSERT_TRUE(WriteFileAtomic(dir / "f", bytes));
    EXPECT_EQ(Bytes(dir / "f"), bytes);
    std::string text;
    ASSERT_TRUE(ReadTextFile(dir / "f", text));
    EXPECT_EQ(text, DecodeCp1252(bytes));
  }
  std::string text = "alt";
  EXPECT_FALSE(ReadTextFile(dir / "fehlt", text));
  EXPECT_TRUE(text.empty());
  EXPECT_FALSE(ReadTextFile(dir.path(), text));  // a folder
}
