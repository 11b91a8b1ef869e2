#include "common/TextFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "common/Strings.h"
#include "testing/FailingWriter.h"
#include "testing/TestTempDir.h"

namespace kalmora {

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
  for (int b = 1; b < 256; ++b)  // a NUL byte marks a damaged file (below)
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
      {"\x80", "\u20AC"},
      {"\xE4\xF6\xFC\xDF", "\u00E4\u00F6\u00FC\u00DF"},
      {"\xBF", "\u00BF"},
      {"\xA7", "\u00A7"},
      {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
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
  EXPECT_EQ(FileBytesToText("a\rb\r\n"), "a\rb\n");  // a lone CR among LF line ends is part of a value
  EXPECT_EQ(FileBytesToText("a\rb\nc\r"), "a\rb\nc\r");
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

TEST(TextFile, PublishNeverReplacesAndLeavesOnlyTheFile) {
  TestTempDir dir;
  ASSERT_TRUE(PublishNewFile(dir / "#1.labnr", "erst"));
  const FileResult zweit = PublishNewFile(dir / "#1.labnr", "zweit");
  EXPECT_FALSE(zweit.ok);
  EXPECT_EQ(zweit.errorNumber, EEXIST);
  EXPECT_EQ(Bytes(dir / "#1.labnr"), "erst");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

  const FileResult fehlt = PublishNewFile(dir / "fehlt" / "x", "a");
  EXPECT_FALSE(fehlt.ok);
  EXPECT_NE(fehlt.error.find("Ordner"), std::string::npos);
}

TEST(TextFile, PublishStoppedAfterAStepLeavesNothingHalf) {
  // A crash after the temporary copy leaves no file under the name; one after publishing leaves
  // the whole file. Either way the name never shows less than the content.
  for (const char* stop : {"temp", "published"}) {
    SCOPED_TRACE(stop);
    TestTempDir dir;
    const FileResult r =
        PublishNewFile(dir / "neu", "Inhalt", nullptr, [&](std::string_view step) { return step != stop; });
    EXPECT_EQ(r.errorNumber, ECANCELED);
    if (std::string_view(stop) == "temp") {
      EXPECT_FALSE(fs::exists(dir / "neu"));
    } else {
      EXPECT_EQ(Bytes(dir / "neu"), "Inhalt");
    }
  }
}

// A second process polls for the name while this one publishes a large file: it sees either no
// file or the whole content, never an empty or partial one.
TEST(TextFile, PollingProcessSeesNothingOrTheWholeFile) {
  const std::string content(1 << 20, 'x');
  for (int round = 0; round < 10; ++round) {
    TestTempDir dir;
    const fs::path target = dir / "lock.lck";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      (void)!write(ready[1], "r", 1);
      for (long i = 0; i < 50000000; ++i) {
        const int fd = ::open(target.c_str(), O_RDONLY);
        if (fd < 0) continue;
        std::string seen;
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) seen.append(buffer, static_cast<size_t>(n));
        ::close(fd);
        _exit(seen == content ? 0 : 1);
      }
      _exit(2);
    }
    close(ready[1]);
    char go;
    ASSERT_EQ(read(ready[0], &go, 1), 1);
    close(ready[0]);
    ASSERT_TRUE(PublishNewFile(target, content));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "round " << round << (WEXITSTATUS(status) == 1 ? ": saw a partial file" : "");
  }
}

TEST(TextFile, SaveKeepsThePermissionBits) {
  TestTempDir dir;
  for (const mode_t mode : {mode_t{0600}, mode_t{0660}, mode_t{0644}, mode_t{0640}}) {
    SCOPED_TRACE(mode);
    const fs::path f = dir / "werk";
    ASSERT_TRUE(WriteTextFile(f, "alt"));
    ASSERT_EQ(::chmod(f.c_str(), mode), 0);
    ASSERT_TRUE(WriteTextFile(f, "neu"));
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    EXPECT_EQ(Bytes(f), "neu");
  }
}

// A file without write permission in a folder that has it: the rename would replace it, so the
// save is refused as for a folder without write permission, and nothing in the folder changes.
TEST(TextFile, AWriteProtectedFileIsNotReplaced) {
  TestTempDir dir;
  const fs::path f = dir / "#240312081530.labnr";
  for (const mode_t mode : {mode_t{0444}, mode_t{0400}, mode_t{0000}}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(WriteTextFile(f, "alt"));
    ASSERT_EQ(::chmod(f.c_str(), mode), 0);
    const FileResult r = WriteTextFile(f, "neu");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, EACCES);
    EXPECT_EQ(r.error, "Die Datei \"" + f.string() + "\" konnte nicht gespeichert werden. Keine Schreibberechtigung.");
    EXPECT_EQ(Bytes(f), "alt");
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    // The same through a copy over it.
    ASSERT_TRUE(WriteTextFile(dir / "quelle", "neu"));
    EXPECT_EQ(CopyFileOver(dir / "quelle", f).errorNumber, EACCES);
    EXPECT_EQ(Bytes(f), "alt");
    fs::remove(dir / "quelle");
    ASSERT_EQ(::chmod(f.c_str(), 0644), 0);
  }
}

TEST(TextFile, StaleTemporaryFilesGoAndNothingElse) {
  TestTempDir dir;
  const auto make = [&](const std::string& name, bool old) {
    ASSERT_TRUE(WriteFileAtomic(dir / name, "x"));
    if (old) {
      const timespec times[2] = {{std::time(nullptr) - 2 * 86400, 0}, {std::time(nullptr) - 2 * 86400, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, (dir / name).c_str(), times, 0), 0);
    }
  };
  // What the atomic writer leaves when killed: "<name>.tmp<pid>_<counter>_<ticks>".
  make("#240101120000.labnr.tmp4711_0_123456", true);
  make("#listen_erweiterbar~.tmp12_3_4", true);
  make("#240101120000.labnr.tmp4711_1_999", false);  // too young: may be a save in progress
  const char* others[] = {"#240101120000.labnr", "a.tmp",      "a.tmp12_3",     "a.tmp1_2_3x",
                          ".tmp1_2_3",           "b.tmpx_1_2", "#w1.werkLabnrs"};
  for (const char* name : others) make(name, true);
  fs::create_directory(dir / "ordner.tmp1_2_3");

  EXPECT_EQ(RemoveStaleTemporaryFiles(dir.path()), 2);
  EXPECT_FALSE(fs::exists(dir / "#240101120000.labnr.tmp4711_0_123456"));
  EXPECT_FALSE(fs::exists(dir / "#listen_erweiterbar~.tmp12_3_4"));
  EXPECT_TRUE(fs::exists(dir / "#240101120000.labnr.tmp4711_1_999"));
  for (const char* name : others) EXPECT_TRUE(fs::exists(dir / name)) << name;
  EXPECT_TRUE(fs::exists(dir / "ordner.tmp1_2_3"));
  EXPECT_EQ(RemoveStaleTemporaryFiles(dir / "fehlt"), 0);
}

TEST(TextFile, TemporaryNamesOfTheWriterMatchThePattern) {
  // A writer that fails after opening shows the name the real one would leave behind.
  struct Spy final : FileWriter {
    fs::path opened;
    bool Open(const fs::path& path) override {
      opened = path;
      return false;
    }
    bool Write(std::string_view) override { return false; }
    bool Finish() override { return false; }
    void Abort() override {}
  } spy;
  TestTempDir dir;
  EXPECT_FALSE(WriteFileAtomic(dir / "#1.labnr", "x", &spy).ok);
  EXPECT_EQ(spy.opened.parent_path(), dir.path());
  EXPECT_TRUE(IsTemporaryFileName(spy.opened.filename().string())) << spy.opened;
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
      if (zeilen && b == '\r' && bytes.find('\n') == std::string_view::npos) {
        out += '\n';  // no LF anywhere: the lone CRs end the lines
        continue;
      }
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

// Files reach the data folder from other tools: lines ending in a lone CR (no LF anywhere) are read
// line by line, never as one long line that a save would write back as one.
TEST(TextFile, LinesEndingInALoneCrAreLines) {
  EXPECT_EQ(FileBytesToText("START\r[1|A]\r[2|B]\rSTOPP\r"), "START\n[1|A]\n[2|B]\nSTOPP\n");
  EXPECT_EQ(SplitLines(FileBytesToText("v0\r#a.material\r\r#b.material")),
            (std::vector<std::string>{"v0", "#a.material", "", "#b.material"}));
  TestTempDir dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "f", "ID=7\rNAME=\xC4rger\r\r\r"));
  std::string text;
  ASSERT_EQ(ReadTextFileStatus(dir / "f", text), TextReadStatus::Ok);
  EXPECT_EQ(text, "ID=7\nNAME=\u00C4rger\n\n\n");
}

TEST(TextFile, ReadStatusTellsMissingFromDamaged) {
  TestTempDir dir;
  std::string text = "alt";
  EXPECT_EQ(ReadTextFileStatus(dir / "fehlt", text), TextReadStatus::Missing);
  EXPECT_EQ(ReadTextFileStatus(dir.path(), text), TextReadStatus::Unreadable);
  ASSERT_TRUE(WriteFileAtomic(dir / "binaer", std::string("START\r\n\0\x01\xFF", 10)));
  EXPECT_EQ(ReadTextFileStatus(dir / "binaer", text), TextReadStatus::NotText);
  EXPECT_TRUE(text.empty());
  EXPECT_FALSE(ReadTextFile(dir / "binaer", text));
  const std::string warum = ReadProblemText(dir / "binaer", TextReadStatus::NotText);
  EXPECT_NE(warum.find((dir / "binaer").string()), std::string::npos) << warum;
  EXPECT_NE(warum.find("Binärdaten"), std::string::npos) << warum;
  EXPECT_EQ(ReadProblemText(dir / "fehlt", TextReadStatus::Missing),
            "Die Datei \"" + (dir / "fehlt").string() + "\" fehlt.");
  EXPECT_EQ(ReadProblemText(dir / "f", TextReadStatus::Ok), "");
}

TEST(TextFile, IndexEntriesKeepEveryNameWhenTheMarkIsMissing) {
  using V = std::vector<std::string>;
  EXPECT_EQ(IndexEntries("v0\n#a.labnr\n #b.labnr \n\n"), (V{"#a.labnr", "#b.labnr"}));
  EXPECT_EQ(IndexEntries("#a.labnr\n#b.labnr\n"), (V{"#a.labnr", "#b.labnr"}));
  EXPECT_EQ(IndexEntries("v12\n#a\n"), (V{"#a"}));
  EXPECT_EQ(IndexEntries("\n#a\n"), (V{"#a"}));
  EXPECT_EQ(IndexEntries("v0\n"), V{});
  EXPECT_EQ(IndexEntries(""), V{});
  EXPECT_EQ(IndexEntries("vx\n#a"), (V{"vx", "#a"}));
}

// The whole texts of list lines, as a write puts them back.
std::vector<std::string> Ganz(const std::vector<ListLine>& zeilen) {
  std::vector<std::string> texte;
  for (const ListLine& z : zeilen) z.AppendTo(texte.emplace_back());
  return texte;
}

// A list file is split into the same lines as its text, whatever its line ends, and has the same
// status; only lines longer than a file name can be are left undecoded.
TEST(TextFile, ListFilesSplitAsTheirText) {
  TestTempDir dir;
  const std::string lang = std::string(150, 'a') + "\xE4" + std::string(150, 'b');
  for (const std::string& bytes :
       {std::string("v0\r\n#a.labnr\r\n\r\n #b.labnr \r\n"), std::string("v0\n#a\n#b"), std::string("v0\r#a\r\r#b\r"),
        std::string("#a\r\n#b\rc\r\n#d\r"), std::string("\xC4rger\r\n\x9D\xBF\r\n"), std::string(""),
        std::string("\r\n\r\n"), "v0\r\n" + lang + "\r\n#a\r\n", "  " + lang + "\t\r\n" + lang, lang + "\r" + lang}) {
    ASSERT_TRUE(WriteFileAtomic(dir / "liste", bytes));
    std::vector<ListLine> zeilen;
    ASSERT_EQ(ReadListFile(dir / "liste", zeilen), TextReadStatus::Ok);
    EXPECT_EQ(Ganz(zeilen), SplitLines(FileBytesToText(bytes))) << bytes.substr(0, 40);
    // A list whose last line has no line break was cut off: its entries are not to be used.
    const bool abgeschnitten = EndsMidLine(FileBytesToText(bytes));
    std::vector<ListLine> eintraege;
    ASSERT_EQ(ReadIndexEntries(dir / "liste", eintraege), abgeschnitten ? TextReadStatus::Cut : TextReadStatus::Ok)
        << bytes.substr(0, 40);
    if (!abgeschnitten) {
      EXPECT_EQ(Ganz(eintraege), IndexEntries(FileBytesToText(bytes))) << bytes.substr(0, 40);
    }
  }
  std::vector<ListLine> zeilen{ListLine("alt")};
  EXPECT_EQ(ReadListFile(dir / "fehlt", zeilen), TextReadStatus::Missing);
  EXPECT_TRUE(zeilen.empty());
  EXPECT_EQ(ReadListFile(dir.path(), zeilen), TextReadStatus::Unreadable);
  ASSERT_TRUE(WriteFileAtomic(dir / "binaer", "v0\r\n" + lang + std::string("\0", 1) + "\r\n"));
  EXPECT_EQ(ReadIndexEntries(dir / "binaer", zeilen), TextReadStatus::NotText);
  EXPECT_TRUE(zeilen.empty());
}

// A line is long once it is longer than a file name can be without the blanks around it: then only
// its beginning and its last part are text, and its whole text comes back from the file's bytes.
TEST(TextFile, ALongListLineKeepsItsBytes) {
  TestTempDir dir;
  const std::string name255(255, 'n');
  const std::string lang = "\xE4" + std::string(300, 'x') + "\\unter/#a.labnr";
  ASSERT_TRUE(
      WriteFileAtomic(dir / "liste", "  " + name255 + " \r\n" + std::string(256, 'm') + "\r\n" + lang + "\r\n"));
  std::vector<ListLine> zeilen;
  ASSERT_EQ(ReadIndexEntries(dir / "liste", zeilen), TextReadStatus::Ok);
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_FALSE(zeilen[0].IsLong());
  EXPECT_EQ(zeilen[0].Text(), name255);
  EXPECT_TRUE(zeilen[1].IsLong());
  EXPECT_EQ(zeilen[1].Size(), 256u);
  EXPECT_EQ(zeilen[1].LastPart(), "");
  EXPECT_TRUE(zeilen[2].IsLong());
  EXPECT_EQ(zeilen[2].Size(), lang.size());
  EXPECT_EQ(zeilen[2].Text(), "\u00E4" + std::string(80, 'x'));
  EXPECT_EQ(zeilen[2].LastPart(), "#a.labnr");
  EXPECT_EQ(zeilen[2].Trimmed().Size(), lang.size());
  EXPECT_EQ(Ganz(zeilen)[2], DecodeCp1252(lang));
  // A copy shares the bytes; they outlive the read.
  const ListLine kopie = zeilen[2];
  zeilen.clear();
  std::string text = "v0\n";
  kopie.AppendTo(text);
  EXPECT_EQ(text, "v0\n" + DecodeCp1252(lang));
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

// The reader reuses one buffer per thread and gives it back once it held more than 1 MiB: a file
// above that reads whole, and so do the small and large files read after it.
TEST(TextFile, FilesAboveTheReusedBufferReadWhole) {
  TestTempDir dir;
  const std::string gross = "ZZ_BEMERKUNG=" + std::string(1100000, 'x') + "\xE4\r\n";
  const std::string riesig(3 << 20, 'y');
  ASSERT_TRUE(WriteFileAtomic(dir / "gross", gross));
  ASSERT_TRUE(WriteFileAtomic(dir / "riesig", riesig));
  ASSERT_TRUE(WriteFileAtomic(dir / "klein", "A=1\r\n"));
  for (const char* name : {"gross", "klein", "riesig", "gross", "klein"}) {
    const std::string bytes = Bytes(dir / name);
    std::string text;
    ASSERT_EQ(ReadTextFileStatus(dir / name, text), TextReadStatus::Ok) << name;
    EXPECT_EQ(text, FileBytesToText(bytes)) << name;
  }
  EXPECT_EQ(Bytes(dir / "gross"), gross);
  EXPECT_EQ(Bytes(dir / "riesig"), riesig);
}

// A NUL byte marks a damaged file wherever it stands; the check rides on the one decoding pass.
TEST(TextFile, ANulByteAnywhereMarksTheFileDamaged) {
  std::string zeilen;
  while (zeilen.size() < 17000)
    zeilen +=
        "PC_WERT=12,5 \xB0\xBF Pr\xFC"
        "fung\r\n";
  struct Fall {
    const char* name;
    std::size_t stelle;
  } faelle[] = {
      {"first byte", 0},          {"in the first word", 7},      {"start of the second word", 8},
      {"after 8000 bytes", 8000}, {"at 13,380 of 17 KB", 13380}, {"last byte", zeilen.size() - 1},
  };
  TestTempDir dir;
  for (const Fall& f : faelle) {
    std::string bytes = zeilen;
    bytes[f.stelle] = '\0';
    ASSERT_TRUE(WriteFileAtomic(dir / "f", bytes));
    std::string text = "alt";
    EXPECT_EQ(ReadTextFileStatus(dir / "f", text), TextReadStatus::NotText) << f.name;
    EXPECT_TRUE(text.empty()) << f.name;
  }
  // Next to a CR, a high byte and in a file without LF.
  for (const std::string& bytes : {std::string("A=1\r\0\n", 6), std::string("\xE4\0", 2), std::string("A\rB\0\r", 5)}) {
    ASSERT_TRUE(WriteFileAtomic(dir / "f", bytes));
    std::string text;
    EXPECT_EQ(ReadTextFileStatus(dir / "f", text), TextReadStatus::NotText);
  }
  ASSERT_TRUE(WriteFileAtomic(dir / "f", zeilen));
  std::string text;
  ASSERT_EQ(ReadTextFileStatus(dir / "f", text), TextReadStatus::Ok);
  EXPECT_EQ(text, FileBytesToText(zeilen));
}

// A save through a symbolic link writes the file the link leads to and keeps the link, as long as
// that file lies inside the data folder; a link leading out of it, or to nothing, is refused.
TEST(TextFile, SaveThroughASymbolicLink) {
  struct Fall {
    const char* name;
    const char* verweis;  // where "daten/#daten/f" leads, relative to the link's folder
    const char* ziel;     // the file written, relative to the test folder; "" for a refused save
  } faelle[] = {
      {"beside it", "g", "daten/#daten/g"},
      {"elsewhere in the data folder", "../gemeinsam/g", "daten/gemeinsam/g"},
      {"over a second link", "kette", "daten/gemeinsam/g"},
      {"out of the data folder", "../../aussen/g", ""},
      {"to nothing", "fehlt", ""},
      {"to a folder", "../gemeinsam", ""},
  };
  for (const Fall& f : faelle) {
    TestTempDir dir;
    fs::create_directories(dir / "daten/#daten");
    fs::create_directories(dir / "daten/gemeinsam");
    fs::create_directories(dir / "aussen");
    for (const char* datei : {"daten/#daten/g", "daten/gemeinsam/g", "aussen/g"})
      ASSERT_TRUE(WriteFileAtomic(dir / datei, "alt"));
    fs::create_symlink("../gemeinsam/g", dir / "daten/#daten/kette");
    const fs::path link = dir / "daten/#daten/f";
    fs::create_symlink(f.verweis, link);

    const FileResult r = WriteFileAtomic(link, "neu", nullptr, dir / "daten");
    EXPECT_TRUE(fs::is_symlink(link)) << f.name;
    EXPECT_EQ(fs::read_symlink(link), f.verweis) << f.name;
    for (const char* datei : {"daten/#daten/g", "daten/gemeinsam/g", "aussen/g"})
      EXPECT_EQ(Bytes(dir / datei), std::string_view(f.ziel) == datei ? "neu" : "alt") << f.name << ": " << datei;
    if (*f.ziel != '\0') {
      EXPECT_TRUE(r.ok) << f.name << ": " << r.error;
      continue;
    }
    EXPECT_FALSE(r.ok) << f.name;
    EXPECT_NE(r.error.find(link.string()), std::string::npos) << r.error;
    EXPECT_FALSE(fs::exists(dir / "daten/#daten/fehlt")) << f.name;
    std::size_t reste = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
      reste += IsTemporaryFileName(e.path().filename().string());
    EXPECT_EQ(reste, 0u) << f.name;
  }
  // Without the data folder a link may lead only inside its own folder.
  TestTempDir dir;
  fs::create_directories(dir / "a/b");
  ASSERT_TRUE(WriteFileAtomic(dir / "a/g", "alt"));
  ASSERT_TRUE(WriteFileAtomic(dir / "a/b/g", "alt"));
  fs::create_symlink("../g", dir / "a/b/hoch");
  fs::create_symlink("g", dir / "a/b/neben");
  EXPECT_FALSE(WriteFileAtomic(dir / "a/b/hoch", "neu"));
  EXPECT_TRUE(WriteFileAtomic(dir / "a/b/neben", "neu"));
  EXPECT_EQ(Bytes(dir / "a/g"), "alt");
  EXPECT_EQ(Bytes(dir / "a/b/g"), "neu");
  EXPECT_TRUE(fs::is_symlink(dir / "a/b/neben"));
}

// The first save of a shared file runs under the lock without creating the file first: a save
// that fails or is killed at any step leaves no file, never an empty one.
TEST(TextFile, FirstSaveUnderTheCreatingLockLeavesNoFileWithoutItsContent) {
  TestTempDir dir;
  const fs::path datei = dir / "liste";
  FailingWriter voll(3);
  FailingWriter keinePlatz(0, 1);
  for (FailingWriter* w : {&voll, &keinePlatz}) {
    const FileResult r = WithFileLockCreating(datei, [&] { return WriteTextFile(datei, "[a]\n", w); });
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(fs::exists(fs::symlink_status(datei)));
  }
  // Killed inside the change, before and after its write.
  for (const bool geschrieben : {false, true}) {
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      (void)WithFileLockCreating(datei, [&] {
        if (geschrieben) (void)WriteTextFile(datei, "[a]\n");
        ::kill(::getpid(), SIGKILL);
        return FileResult{};
      });
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status));
    if (geschrieben)
      EXPECT_EQ(Bytes(datei), "[a]\r\n");
    else
      EXPECT_FALSE(fs::exists(fs::symlink_status(datei)));
  }
  // A change that writes nothing leaves nothing either; the folder itself is never replaced.
  fs::remove(datei);
  EXPECT_TRUE(WithFileLockCreating(datei, [] { return FileResult{}; }));
  EXPECT_FALSE(fs::exists(datei));
  EXPECT_TRUE(fs::is_directory(dir.path()));
}

}  // namespace kalmora

namespace kalmora {

namespace {

// The blocks of a lab-number file: regulations and material, each holding regulation blocks.
const BlockKind kVorschrift{"VORSCHRIFT_START", "VORSCHRIFT_STOPP", {}};
const BlockKind kVorschriften{"VORSCHRIFTEN_START", "VORSCHRIFTEN_STOPP", {&kVorschrift}};
const BlockKind kMaterial{"MATERIALDEF_START", "MATERIALDEF_STOPP", {&kVorschrift}};
const std::vector<const BlockKind*> kLabnrBloecke{&kVorschriften, &kMaterial};

}  // namespace

// A text is whole when every block it opens closes where it may, and its last line ends or closes
// a block; cut at any line of a block, it is not.
TEST(TextFile, CutBlocksFindsTheBlockThatLostItsEnd) {
  const std::string ganz =
      "A=1\nVORSCHRIFTEN_START\nVORSCHRIFT_START\nID=001\nVORSCHRIFT_STOPP\nVORSCHRIFTEN_STOPP\n\n"
      "MATERIALDEF_START\nKL_D=0\n\nVORSCHRIFT_START\nID=001\nVORSCHRIFT_STOPP\n\nMATERIALDEF_STOPP\n\n";
  EXPECT_EQ(CutBlocks(ganz, kLabnrBloecke), "");
  EXPECT_EQ(CutBlocks(ganz.substr(0, ganz.rfind("MATERIALDEF_STOPP") + 17), kLabnrBloecke), "");
  EXPECT_EQ(CutBlocks(ganz + "\r", kLabnrBloecke), "");
  EXPECT_EQ(CutBlocks("A=1\n;VORSCHRIFT_START\nB=2\n", kLabnrBloecke), "");
  // A stray stop line outside every block is the reader's business.
  EXPECT_EQ(CutBlocks("A=1\nVORSCHRIFT_STOPP\nB=2\n", kLabnrBloecke), "");
  // Cut at the line end before every line of the text: cut off exactly while an outer block is open.
  const auto anzahl = [](const std::string& text, const std::string& zeile) {
    std::size_t n = 0;
    for (const std::string& z : SplitLines(text)) n += z == zeile ? 1 : 0;
    return n;
  };
  for (std::size_t ende = ganz.find('\n'); ende != std::string::npos; ende = ganz.find('\n', ende + 1)) {
    const std::string davor = ganz.substr(0, ende + 1);
    const bool offen = anzahl(davor, "VORSCHRIFTEN_START") > anzahl(davor, "VORSCHRIFTEN_STOPP") ||
                       anzahl(davor, "MATERIALDEF_START") > anzahl(davor, "MATERIALDEF_STOPP");
    EXPECT_EQ(CutBlocks(davor, kLabnrBloecke) != "", offen) << davor;
    // Cut in the middle of the next line that holds something.
    const std::string rest = ganz.substr(ende + 1);
    if (rest.size() > 3 && rest[0] != '\n' && rest[1] != '\n' && rest[2] != '\n') {
      EXPECT_NE(CutBlocks(davor + rest.substr(0, 3), kLabnrBloecke), "") << davor + rest.substr(0, 3);
    }
  }
  EXPECT_EQ(CutBlocks("A=1\nVORSCHRIFTEN_START\nVORSCHRIFT_START\nID=1\n", kLabnrBloecke),
            "dem Block ab der Zeile \u201EVORSCHRIFT_START\u201C fehlt seine letzte Zeile "
            "\u201EVORSCHRIFT_STOPP\u201C.");
  EXPECT_EQ(CutBlocks("VORSCHRIFTEN_START\nVORSCHRIFT_START\nID=1\nVORSCHRIFTEN_STOPP\n", kLabnrBloecke),
            "dem Block ab der Zeile \u201EVORSCHRIFT_START\u201C fehlt vor der Zeile \u201EVORSCHRIFTEN_STOPP\u201C "
            "seine letzte Zeile \u201EVORSCHRIFT_STOPP\u201C.");
  EXPECT_EQ(CutBlocks("A=1\nB=2", kLabnrBloecke), "sie bricht mitten in einer Zeile ab.");
  EXPECT_FALSE(EndsMidLine("A=1\n \t\r"));
  EXPECT_TRUE(EndsMidLine("A=1"));
  EXPECT_FALSE(EndsMidLine(""));
}

// The one-pass line reader gives exactly the lines of the whole-file reader, in every form a file
// reaches the folder: every line end, bytes from 0x80 (the undefined ones included) anywhere in a
// line and around the sixteen-byte steps of the scan, a NUL anywhere, no line break at the end.
TEST(TextFile, LineByLineReadsWhatTheWholeFileReads) {
  const std::string lang(37, 'x');
  const std::vector<std::string> faelle = {
      "",
      "\r\n",
      "A=1\r\nB=2\r\n",
      "A=1\nB=2\n",
      "A=1\r\nB=2",
      "A=1\r\nB=2\r",
      "A=1\rB=2\r",
      "A=1\rB=\xC4rger\r\r",
      "A=\xC4\r\nB=\x81\x8D\x8F\x90\x9D\r\n\xFF\r\n",
      "A=1\r\r\nB=2\rC\r\n",
      "\xE4\r\n" + lang + "\xFC" + lang + "\r\n" + lang + "\r\xE4\n",
      lang + lang + "\xDF\r\n" + lang.substr(0, 15) + "\xBF\r\n" + lang.substr(0, 16) + "\xA7",
      std::string("A=1\r\n\0B\r\n", 9),
      std::string("A=\xE4\0\r\n", 6),
      lang + lang + std::string(1, '\0'),
      std::string("\0", 1),
  };
  TestTempDir dir;
  for (const std::string& bytes : faelle) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    ASSERT_TRUE(WriteFileAtomic(dir / "f", bytes));
    std::string text;
    const TextReadStatus ganz = ReadTextFileStatus(dir / "f", text);
    std::vector<std::string> zeilen;
    bool letzteBeendet = true;
    const TextReadStatus zeilenweise = ForEachTextLine(dir / "f", [&](std::string_view zeile, bool beendet) {
      EXPECT_TRUE(letzteBeendet) << "a line after one without line break";
      zeilen.emplace_back(zeile);
      letzteBeendet = beendet;
    });
    EXPECT_EQ(zeilenweise, ganz);
    if (ganz != TextReadStatus::Ok) continue;
    EXPECT_EQ(zeilen, SplitLines(text));
    EXPECT_EQ(!letzteBeendet && !TrimView(zeilen.back()).empty(), EndsMidLine(text));
  }
  EXPECT_EQ(ForEachTextLine(dir / "fehlt", [](std::string_view, bool) {}), TextReadStatus::Missing);
  EXPECT_EQ(ForEachTextLine(dir.path(), [](std::string_view, bool) {}), TextReadStatus::Unreadable);
}

}  // namespace kalmora
