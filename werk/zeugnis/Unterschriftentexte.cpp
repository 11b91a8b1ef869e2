/*
 * Reads, writes and merges the list of signature texts that all users share in one file, one
 * bracketed entry per line. Every read goes through LeseUnterschriftenDatei, which reports a file
 * ending mid-line as Cut, so neither the dialog's read nor the re-read at saving accepts a torn
 * file. An entry is three cleaned lines joined by " / " and is split back on "/". Saving takes the
 * file's lock, reads the current list again, merges it with the list seen when the dialog opened
 * and the edited list, and writes the result whole.
 */
#include "werk/zeugnis/Unterschriftentexte.h"

#include <algorithm>

#include "common/Escapes.h"
#include "common/Fields.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// Exact string equality, by linear search; the merge below uses this for every membership test.
bool Enthaelt(const std::vector<std::string>& liste, const std::string& eintrag) {
  return std::find(liste.begin(), liste.end(), eintrag) != liste.end();
}

}  // namespace

fs::path UnterschriftenDatei(const fs::path& datenOrdner) { return datenOrdner / "#daten" / "#unterschriftentexte"; }

std::vector<std::string> LeseUnterschriftenText(std::string_view text) {
  std::vector<std::string> eintraege;
  for (const std::string_view zeile : kalmora::SplitLineViews(text)) {
    // Only the first bracket group of a line counts, and a line whose group comes back empty adds
    // nothing.
    std::string eintrag = kalmora::GetBracketGroup(zeile, '[', ']', 0);
    if (!eintrag.empty()) eintraege.push_back(std::move(eintrag));
  }
  return eintraege;
}

kalmora::TextReadStatus LeseUnterschriftenDatei(const fs::path& datei, std::string& text) {
  const kalmora::TextReadStatus status = kalmora::ReadTextFileStatus(datei, text);
  // Only Ok is turned into Cut; every other status passes through unchanged.
  return status == kalmora::TextReadStatus::Ok && kalmora::EndsMidLine(text) ? kalmora::TextReadStatus::Cut : status;
}

bool LeseUnterschriften(const fs::path& datei, std::vector<std::string>& eintraege, std::string* problem) {
  std::string text;
  const kalmora::TextReadStatus status = LeseUnterschriftenDatei(datei, text);
  // Cleared first so that a missing file leaves `problem` empty and not holding an earlier
  // message.
  if (problem) problem->clear();
  if (status != kalmora::TextReadStatus::Ok) {
    if (problem && status != kalmora::TextReadStatus::Missing)
      *problem = kalmora::ReadProblemText(datei, status) + " Die Unterschriftentexte werden nicht angeboten.";
    return false;
  }
  // Assigned only on success, so on any failure the caller keeps the list it had.
  eintraege = LeseUnterschriftenText(text);
  return true;
}

std::string SchreibeUnterschriftenText(const std::vector<std::string>& eintraege) {
  std::string text;
  // Escaping the line breaks keeps each entry on one line, which the reader needs because it takes
  // one entry per line.
  for (const std::string& e : eintraege) text += "[" + kalmora::EscapeValueLineBreaks(e) + "]\n";
  return text;
}

std::string SaubereUnterschriftZeile(std::string_view zeile) {
  std::string s(zeile);
  // "/" must go because TeileUnterschrift splits on it, and brackets must go because they would
  // close the stored "[...]" early.
  kalmora::ReplaceAll(s, "/", " ");
  kalmora::ReplaceAll(s, "[", "(");
  kalmora::ReplaceAll(s, "]", ")");
  kalmora::ReplaceAll(s, "\r", " ");
  kalmora::ReplaceAll(s, "\n", " ");
  return s;
}

std::string BaueUnterschrift(const std::string& z1, const std::string& z2, const std::string& z3) {
  // Example: "A/B", "C", "" gives "A B / C / ".
  return SaubereUnterschriftZeile(z1) + " / " + SaubereUnterschriftZeile(z2) + " / " + SaubereUnterschriftZeile(z3);
}

void TeileUnterschrift(std::string_view eintrag, std::string& z1, std::string& z2, std::string& z3) {
  // Only the first three "/" parts are read, so any fourth part is dropped.
  z1 = kalmora::Trim(kalmora::GetField(eintrag, '/', 0));
  z2 = kalmora::Trim(kalmora::GetField(eintrag, '/', 1));
  z3 = kalmora::Trim(kalmora::GetField(eintrag, '/', 2));
}

int SucheUnterschrift(const std::vector<std::string>& eintraege, std::string_view text) {
  if (text.empty()) return -1;
  // Only the text itself: an entry it merely begins would be stored at the next OK in its place.
  const auto gleich = std::find(eintraege.begin(), eintraege.end(), text);
  return gleich != eintraege.end() ? static_cast<int>(gleich - eintraege.begin()) : -1;
}

std::vector<std::string> FuehreUnterschriftenZusammen(const std::vector<std::string>& vorher,
                                                      const std::vector<std::string>& neu,
                                                      const std::vector<std::string>& jetzt) {
  std::vector<std::string> ergebnis;
  // Example: vorher {A,B}, neu {A,C}, jetzt {B,D}. A was removed by someone else, so it is
  // dropped. C was added here, so it is kept. B was removed here and D was added elsewhere, so the
  // result is {C,D}. Duplicates in `neu` keep only their first place.
  for (const std::string& e : neu) {
    const bool hierHinzugefuegt = !Enthaelt(vorher, e);
    if ((hierHinzugefuegt || Enthaelt(jetzt, e)) && !Enthaelt(ergebnis, e)) ergebnis.push_back(e);
  }
  for (const std::string& e : jetzt) {
    if (!Enthaelt(vorher, e) && !Enthaelt(ergebnis, e)) ergebnis.push_back(e);
  }
  return ergebnis;
}

kalmora::FileResult SpeichereUnterschriften(const fs::path& datei, const std::vector<std::string>& vorher,
                                            const std::vector<std::string>& neu, kalmora::FileWriter* writer) {
  // The first save creates the file under the same lock: two users saving their first signature
  // texts at once must not write over each other.
  return kalmora::WithFileLockCreating(datei, [&]() -> kalmora::FileResult {
    std::string text;
    // Re-read inside the lock, so `jetzt` holds what other users saved since the dialog opened;
    // Missing is let through so the first save can create the file.
    const kalmora::TextReadStatus status = LeseUnterschriftenDatei(datei, text);
    if (status != kalmora::TextReadStatus::Ok && status != kalmora::TextReadStatus::Missing) {
      // What the file holds is unknown: writing the list over it could lose other users' entries.
      kalmora::FileResult r;
      r.ok = false;
      r.error = "Die Unterschriftentexte wurden nicht gespeichert.\n" + kalmora::ReadProblemText(datei, status) +
                " Die Datei wird deshalb nicht überschrieben.";
      return r;
    }
    const std::vector<std::string> jetzt = LeseUnterschriftenText(text);
    return kalmora::WriteTextFile(datei, SchreibeUnterschriftenText(FuehreUnterschriftenZusammen(vorher, neu, jetzt)),
                                  writer);
  });
}

}  // namespace kalmora
