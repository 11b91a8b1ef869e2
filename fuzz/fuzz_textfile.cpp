// The 1252 layer: decoding, encoding and line splitting of any bytes, and list files read by lines.
#include "common/TextFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kalmora;
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::string text = FileBytesToText(bytes);
  const std::vector<std::string> lines = SplitLines(text);
  // A list file read line by line, long lines left undecoded, gives the lines of its text.
  const std::filesystem::path liste = fuzz::PutFile("textfile/liste", bytes);
  std::vector<ListLine> gelesen;
  const TextReadStatus status = ReadListFile(liste, gelesen);
  fuzz::Require(status == (bytes.find('\0') == std::string_view::npos ? TextReadStatus::Ok : TextReadStatus::NotText));
  if (status == TextReadStatus::Ok) {
    fuzz::Require(gelesen.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string ganz;
      gelesen[i].AppendTo(ganz);
      fuzz::Require(ganz == lines[i]);
    }
    std::vector<ListLine> eintraege;
    (void)ReadIndexEntries(liste, eintraege);
    const std::vector<std::string> erwartet = IndexEntries(text);
    fuzz::Require(eintraege.size() == erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
      std::string ganz;
      eintraege[i].AppendTo(ganz);
      fuzz::Require(ganz == erwartet[i]);
    }
  }
  // Decoding without line handling is lossless for every byte.
  fuzz::Require(EncodeCp1252(DecodeCp1252(bytes)) == bytes);
  (void)TextToFileBytes(text);
  (void)EncodeCp1252(bytes);  // any bytes as UTF-8, broken sequences included
  (void)BareFileName(bytes);
  (void)IsTemporaryFileName(bytes);
  return 0;
}
