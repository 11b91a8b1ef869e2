#include "werk/pruefung/ProctorGeraeteliste.h"

#include <system_error>

#include "common/Escapes.h"
#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"

namespace kalmora {

namespace fs = std::filesystem;

fs::path GeraetelistePfad(const fs::path& datenOrdner) { return datenOrdner / "#daten" / "gd_proctor.db"; }

std::vector<std::string> LeseGeraeteliste(std::string_view text) {
  std::vector<std::string> saetze;
  for (const std::string& zeile : SplitLines(text)) {
    if (zeile.empty() || zeile.front() != '[') continue;
    const std::size_t ende = zeile.find(']', 1);
    if (ende == std::string::npos) continue;
    std::string satz = zeile.substr(1, ende - 1);
    if (!satz.empty()) saetze.push_back(std::move(satz));
  }
  return saetze;
}

std::string SchreibeGeraeteliste(const std::vector<std::string>& saetze) {
  std::string text;
  for (const std::string& satz : saetze) text += "\n[" + EscapeValueLineBreaks(satz) + "]";
  text += "\n\n";
  return text;
}

GeraetelisteLesen LadeGeraeteliste(const fs::path& datei) {
  GeraetelisteLesen r;
  std::error_code ec;
  if (!fs::exists(datei, ec)) return r;
  std::string text;
  if (!ReadTextFile(datei, text)) {
    r.ok = false;
    return r;
  }
  r.saetze = LeseGeraeteliste(text);
  return r;
}

FileResult SpeichereGeraeteliste(const fs::path& datei, const std::vector<std::string>& saetze, FileWriter* schreiber) {
  fs::path tilde = datei;
  tilde += "~";
  const std::string text = SchreibeGeraeteliste(saetze);
  FileResult r = WriteTextFile(tilde, text, schreiber);
  if (r) r = WriteTextFile(datei, text, schreiber);
  return r;
}

std::string ReinigeGeraetewert(std::string_view wert) {
  std::string s(wert);
  ReplaceAll(s, "[", "(");
  ReplaceAll(s, "]", ")");
  ReplaceAll(s, "|", ";");
  ReplaceAll(s, "@", "");
  ReplaceAll(s, "\r\n", " ");
  ReplaceAll(s, "\r", " ");
  ReplaceAll(s, "\n", " ");
  return Trim(s);
}

std::string FormBuchstabe(std::string_view satz) {
  const std::string form = GetField(satz, '|', 14);
  if (form == "0") return "A";
  if (form == "1") return "B";
  return "C";
}

ZylinderWerte ZylinderWerteAusSatz(std::string_view satz) {
  ZylinderWerte w;
  for (int i = 0; i < 10; ++i) w[static_cast<std::size_t>(i)] = GetField(satz, '|', i + 1);
  return w;
}

std::string BaueZylinderSatz(const ZylinderWerte& werte, int formIndex) {
  std::string satz = "999|";
  for (const std::string& w : werte) satz += ReinigeGeraetewert(w) + "|";
  satz += "|||" + FormatInt(formIndex);
  return satz;
}

void SetzeFormVorgabe(ZylinderWerte& werte, int formIndex) {
  // d1, h1, drop height, rammer mass, layers, blows, largest grain; oversize share empty.
  static constexpr std::array<std::array<std::string_view, 7>, 3> kVorgaben = {{
      {"100", "120", "300", "2500", "3", "25", "20"},
      {"150", "125", "450", "4500", "3", "22", "31.5"},
      {"250", "200", "600", "15000", "3", "22", "63"},
  }};
  if (formIndex < 0 || formIndex > 2) return;
  const auto& v = kVorgaben[static_cast<std::size_t>(formIndex)];
  for (std::size_t i = 0; i < 7; ++i) werte[i + 1] = std::string(v[i]);
  werte[8].clear();
}

void FormatiereZylinderWerte(ZylinderWerte& w) {
  for (std::size_t i : {1u, 2u, 3u, 7u, 8u}) w[i] = FormatNumberText(w[i], 1);
  for (std::size_t i : {4u, 5u, 6u, 9u}) w[i] = FormatNumberText(w[i], 0);
}

}  // namespace kalmora
