#include "werke/WerkeDateien.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <system_error>

#include "common/Escapes.h"
#include "common/FolderScan.h"
#include "common/Lock.h"
#include "common/NameCheck.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

kalmora::FileResult Fehler(std::string text) {
  kalmora::FileResult r;
  r.ok = false;
  r.error = std::move(text);
  return r;
}

fs::path MitAnhang(const fs::path& pfad, std::string_view anhang) {
  return fs::path(pfad.string() + std::string(anhang));
}

}  // namespace

void LegeDatenOrdnerAn(const fs::path& datenOrdner) {
  for (std::string_view unter : kDatenUnterordner) {
    std::error_code ec;
    const fs::path ordner = datenOrdner / fs::path(unter);
    if (!fs::exists(ordner, ec)) fs::create_directory(ordner, ec);
  }
}

void RaeumeWerkeOrdnerAuf(const fs::path& datenOrdner) {
  kalmora::RemoveStaleTemporaryFiles(WerkeOrdner(datenOrdner));
  kalmora::RemoveStaleTemporaryFiles(datenOrdner / "#lock");
}

fs::path WerkeOrdner(const fs::path& datenOrdner) { return datenOrdner / "#daten" / "#werke"; }

std::vector<fs::path> FindeWerkDateien(const fs::path& ordner, std::string_view endung) {
  return kalmora::FilesWithEnding(ordner, "." + std::string(endung));
}

std::string NeueWerkDateiText(std::string_view id, std::string_view name) {
  return "\nID=" + kalmora::EscapeValueLineBreaks(id) + "\nNAME=" + kalmora::EscapeValueLineBreaks(name) + "\n";
}

kalmora::FileResult LegeNeuesWerkAn(const fs::path& werkeOrdner, std::string_view name, fs::path& pfad,
                                    const Uhr& uhr) {
  // The id is the time stamp of the name the file gets: "#" + id + ".werk".
  const auto text = [name](const fs::path& neu) { return NeueWerkDateiText(neu.stem().string().substr(1), name); };
  return LegeNeueDateiAn(werkeOrdner, "werk", text, pfad, uhr);
}

fs::path ArchivName(const fs::path& pfad) { return MitAnhang(pfad, ".archiv"); }

fs::path LoeschName(const fs::path& pfad) { return MitAnhang(pfad, ".DELETED"); }

fs::path DearchivName(const fs::path& pfad) {
  const std::string name = pfad.filename().string();
  const size_t punkt = name.rfind('.');
  if (punkt == std::string::npos || punkt == 0) return pfad;
  return pfad.parent_path() / name.substr(0, punkt);
}

kalmora::FileResult BenenneUmOhneErsetzen(const fs::path& von, const fs::path& nach) {
  const std::string grund = "Die Datei \"" + kalmora::ShownPath(von) + "\" konnte nicht in \"" +
                            kalmora::ShownPath(nach) + "\" umbenannt werden.";
  int rc = ::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE);
  if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
    // File systems without the no-replace rename (some network mounts): test, then rename.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(nach, ec))) {
      errno = EEXIST;
    } else {
      rc = ::rename(von.c_str(), nach.c_str());
    }
  }
  if (rc == 0) return {};
  const int fehler = errno;
  if (fehler == EEXIST) return Fehler(grund + " Eine Datei dieses Namens gibt es bereits.");
  if (fehler == ENOENT) return Fehler(grund + " Die Datei gibt es nicht mehr.");
  return Fehler(grund + " (" + std::strerror(fehler) + ")");
}

fs::path WerkLockPfad(const fs::path& datenOrdner, const fs::path& werkPfad) {
  return datenOrdner / "#lock" / (kalmora::BareFileName(werkPfad.string()) + ".lck");
}

bool IstWerkGeoeffnet(const fs::path& datenOrdner, const fs::path& werkPfad, kalmora::KeyValueMap& halter) {
  halter.clear();
  const fs::path lock = WerkLockPfad(datenOrdner, werkPfad);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(lock, ec))) return false;
  std::string text;
  if (kalmora::ReadTextFile(lock, text)) {
    const std::vector<std::string_view> zeilen = kalmora::SplitLineViews(text);
    if (!zeilen.empty()) kalmora::CLock::ReadOwner(zeilen.front(), halter);
  }
  return true;
}

std::string WerkGeoeffnetMeldung(std::string_view werkName, bool archivieren, const kalmora::KeyValueMap& halter) {
  const std::string einleitung = "Das Werk \"" + kalmora::ShownName(werkName) + "\" ist z.Z. geöffnet und kann nicht " +
                                 (archivieren ? "archiviert" : "gelöscht") + " werden!\n\n";
  return kalmora::LockRefusedMessage(einleitung, halter);
}

}  // namespace kalmora
