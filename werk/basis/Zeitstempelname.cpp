#include "werk/basis/Zeitstempelname.h"

#include <cerrno>
#include <system_error>

#include "common/NameCheck.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// A day of taken names is far beyond any real use; beyond it something else is wrong.
constexpr int kMaxVersuche = 86400;

void ZweiStellen(std::string& out, int wert) {
  wert = ((wert % 100) + 100) % 100;
  out += static_cast<char>('0' + wert / 10);
  out += static_cast<char>('0' + wert % 10);
}

}  // namespace

std::string ZeitstempelName(const std::tm& zeit, std::string_view extension) {
  std::string name = "#";
  ZweiStellen(name, zeit.tm_year);  // years since 1900: the last two digits are those of the year
  ZweiStellen(name, zeit.tm_mon + 1);
  ZweiStellen(name, zeit.tm_mday);
  ZweiStellen(name, zeit.tm_hour);
  ZweiStellen(name, zeit.tm_min);
  ZweiStellen(name, zeit.tm_sec);
  name += '.';
  name += extension;
  return name;
}

kalmora::FileResult LegeNeueDateiAn(const fs::path& folder, std::string_view extension, const NeuerInhalt& inhalt,
                                    fs::path& pfad, const Uhr& uhr, kalmora::FileWriter* writer,
                                    const kalmora::PublishHook& hook) {
  std::time_t t = uhr ? uhr() : std::time(nullptr);
  for (int versuch = 0; versuch < kMaxVersuche; ++versuch, ++t) {
    std::tm lokal{};
    localtime_r(&t, &lokal);
    const fs::path kandidat = folder / ZeitstempelName(lokal, extension);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(kandidat, ec))) continue;  // saves writing a copy in vain
    const kalmora::FileResult ergebnis =
        kalmora::PublishNewFile(kandidat, kalmora::TextToFileBytes(inhalt(kandidat)), writer, hook);
    if (ergebnis) {
      pfad = kandidat;
      return ergebnis;
    }
    if (ergebnis.errorNumber != EEXIST) return ergebnis;  // not taken: the folder refuses
  }
  kalmora::FileResult fehler;
  fehler.ok = false;
  fehler.error = "Im Ordner \"" + kalmora::ShownPath(folder) + "\" ist kein freier Dateiname mit der Endung \"" +
                 std::string(extension) + "\" zu finden.";
  return fehler;
}

}  // namespace kalmora
