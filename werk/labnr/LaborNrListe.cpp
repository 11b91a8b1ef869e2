/*
 * Turns lab-number records into what the list shows and how it orders them: column texts,
 * status-bar digits with their colours and pixel layout, sort keys and sorting, and the selection
 * marks. Cell text is built on the row text. The bars come from StatusBalkenTexte and are placed
 * by LegeStatusBalkenDerZelleAn, each one after the end of the one before. Sorting takes a value
 * from NaechsterSortWert, maps it to a key, folds the key once and stable-sorts. Selection keeps
 * two marks per record, the initial one set by SetzeAuswahl and the current one flipped by
 * WechsleAuswahl, and AuswahlBildIndex compares the two.
 */
#include "werk/labnr/LaborNrListe.h"

#include <algorithm>

#include "common/Fields.h"
#include "common/Strings.h"
#include "common/TextFile.h"
#include "werk/kornung/GeoSatz.h"
#include "werk/labnr/Auswahl.h"
#include "werk/labnr/LaborNr.h"

namespace kalmora {

namespace {

// Read without entering the key (CLaborNr::HoleWert adds missing keys).
std::string Wert(const CLaborNr& nr, std::string_view key) { return nr.Wert(key); }

// Year and number are joined without a separator; only the sort keys use this.
std::string JahrUndNummer(const CLaborNr& nr) { return nr.ProbenahmeJahr() + nr.LaborNummer(); }

}  // namespace

std::string LaborNrZeilenText(const CLaborNr& nr, int spalte) {
  switch (spalte) {
    case kSpalteJahrNummer: {
      std::string jahr = nr.ProbenahmeJahr();
      if (jahr.empty()) jahr = "??";
      return jahr + "/" + nr.LaborNummer();
    }
    case kSpalteDatum: {
      const std::string datum = nr.ProbenahmeDatum();
      // Takes the last two characters, the two from offset 4 and the first four, so "yyyymmdd"
      // becomes "dd.mm.yyyy".
      return kalmora::Right(datum, 2) + "." + kalmora::Mid(datum, 4, 2) + "." + kalmora::Left(datum, 4);
    }
    case kSpalteMaterial:
      return nr.Materialbezeichnung();
    case kSpalteStand:
      return IstEingabeKomplett(nr) ? "OK" : "";
    case kSpalteBemerkung:
      return Wert(nr, "GEO_BEMERKUNG");
    default:
      return {};
  }
}

std::string LaborNrZellText(const CLaborNr& nr, int spalte) {
  std::string text = LaborNrZeilenText(nr, spalte);
  if (spalte == kSpalteBemerkung) {
    // After LeseGeoBemerkung converts the stored remark, each line break becomes a blank so the
    // cell shows a single line.
    text = LeseGeoBemerkung(text);
    kalmora::ReplaceAll(text, "\n", " ");
  }
  return text;
}

bool IstEingabeKomplett(const CLaborNr& nr) { return Wert(nr, "BOOL_EINGABE_KOMPLETT") == "1"; }

std::string GeoStatusFuerAnzeige(const CLaborNr& nr) {
  std::string status = Wert(nr, "STATUS_GEO_V2");
  if (!status.empty()) return status;
  // The old status used "0" for "nothing yet" and "1" for "determined"; the bars speak the new digits.
  status = Wert(nr, "STATUS_GEO");
  // Only '0' and '1' are remapped, so an old "0112" shows as "9002".
  for (char& c : status) {
    if (c == '0')
      c = '9';
    else if (c == '1')
      c = '0';
  }
  return status;
}

std::vector<std::string> StatusBalkenTexte(const CLaborNr& nr) {
  std::vector<std::string> texte;
  const std::string geo = GeoStatusFuerAnzeige(nr);
  // Without a geometric status no bar is drawn, even when the test groups have text.
  if (geo.empty()) return texte;
  texte.push_back(geo);
  for (const std::string& gruppe : {nr.ErzeugeStatusTextPhysikalisch(), nr.ErzeugeStatusTextChemisch(),
                                    nr.ErzeugeStatusTextFueller(), nr.ErzeugeStatusTextSand()}) {
    if (!gruppe.empty()) texte.push_back(gruppe);
  }
  return texte;
}

Rgb StatusFarbe(char ziffer) {
  switch (ziffer) {
    case '0':
      return {0, 0, 127};
    case '1':
      return {128, 255, 128};
    case '2':
      return {255, 63, 63};
    case '4':
      return {255, 190, 38};
    default:
      return {255, 255, 255};
  }
}

Rgb StatusRahmenFarbe() { return {0, 0, 127}; }

StatusBalken LegeStatusBalkenAn(const std::string& ziffern, int x, int y) {
  StatusBalken balken;
  const int n = static_cast<int>(ziffern.size());
  balken.ziffern = ziffern;
  // Each digit takes 7 pixels. For 3 digits at (10, 20) the frame is {10, 23, 32, 34}, the first
  // cell {11, 24, 17, 33} and ende is 32. An empty text gives a frame 1 pixel wide and no cells.
  balken.rahmen = {x, y + 3, x + 7 * n + 1, y + 14};
  for (int i = 0; i < n; ++i) balken.zellen.push_back({x + 1 + 7 * i, y + 4, x + 7 + 7 * i, y + 13});
  balken.ende = x + 7 * n + 1;
  return balken;
}

std::vector<StatusBalken> LegeStatusBalkenDerZelleAn(const std::vector<std::string>& texte, int zelleLinks,
                                                     int zelleOben) {
  std::vector<StatusBalken> alle;
  // The first bar starts 21 pixels right of the cell edge and one pixel above its top. Skipped
  // empty texts leave no gap.
  int x = zelleLinks + 21;
  const int y = zelleOben - 1;
  for (const std::string& text : texte) {
    if (text.empty()) continue;
    alle.push_back(LegeStatusBalkenAn(text, x, y));
    x = alle.back().ende + 4;
  }
  return alle;
}

int NaechsterSortWert(int spalte, int& richtungsFlag) {
  // Each call flips the flag that the caller keeps for the column. With flag 0, column 2 gives 102
  // (ascending), and the next click gives 2 (descending).
  richtungsFlag = richtungsFlag == 0 ? 100 : 0;
  return spalte + richtungsFlag;
}

std::string LaborNrSortSchluessel(const CLaborNr& nr, int sortWert) {
  switch (sortWert) {
    case 0:
    case 100:
      // The mark is turned into text, so ticked and unticked records group by that character
      // first.
      return std::to_string(nr.Markierung()) + " " + JahrUndNummer(nr);
    case 1:
    case 101:
      return JahrUndNummer(nr);
    case 2:
    case 102:
      return nr.ProbenahmeDatum();
    case 3:
    case 103:
      return nr.Materialbezeichnung();
    default:
      return {};
  }
}

namespace {

std::string Falte(const std::string& text) {
  // Plain ASCII (the usual key) folds byte by byte to the same result.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string out = text;
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
    return out;
  }
  return kalmora::EncodeCp1252(kalmora::LowerCp1252(text));
}

}  // namespace

int VergleicheOhneGrossKlein(const std::string& a, const std::string& b) {
  // Compared as the stored bytes, so the order is the one the files' code page gives.
  // std::string compares its chars as unsigned bytes.
  const std::string x = kalmora::EncodeCp1252(kalmora::LowerCp1252(a));
  const std::string y = kalmora::EncodeCp1252(kalmora::LowerCp1252(b));
  const int v = x.compare(y);
  // Reduces compare's result to exactly -1, 0 or 1.
  return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

std::string GefalteterSortSchluessel(const CLaborNr& nr, int sortWert) {
  return Falte(LaborNrSortSchluessel(nr, sortWert));
}

void SortiereLaborNummern(std::vector<CLaborNr*>& nummern, int sortWert) {
  if (sortWert == -1) return;
  // Values 0 to 3 sort descending. Unknown values give every record the empty key, so the stable
  // sort keeps the incoming order.
  const bool aufsteigend = sortWert >= 100;
  // Each key folded once, not on every comparison.
  std::vector<std::pair<std::string, CLaborNr*>> mitSchluessel;
  mitSchluessel.reserve(nummern.size());
  for (CLaborNr* nr : nummern) mitSchluessel.emplace_back(GefalteterSortSchluessel(*nr, sortWert), nr);
  std::stable_sort(mitSchluessel.begin(), mitSchluessel.end(), [aufsteigend](const auto& a, const auto& b) {
    // The stable sort keeps records with equal keys in the order they came in.
    return aufsteigend ? a.first < b.first : b.first < a.first;
  });
  for (std::size_t i = 0; i < nummern.size(); ++i) nummern[i] = mitSchluessel[i].second;
}

int AuswahlBildIndex(const CLaborNr& nr) {
  // Bit 1 is set when the mark changed since filling, so a record now ticked but at first unticked
  // gives 1 + 2 = 3.
  return (nr.Markierung() != 0 ? 1 : 0) + (nr.Markierung() == nr.AnfangsMarkierung() ? 0 : 2);
}

void SetzeAuswahl(const std::vector<CLaborNr*>& nummern, const std::string& auswahl) {
  const std::vector<std::string> gewaehlt = AuswahlNummern(auswahl);
  for (CLaborNr* nr : nummern) {
    // The number must equal an entry exactly. Both marks get the same value, so AuswahlBildIndex
    // gives 0 or 1 right after this.
    const int mark = std::find(gewaehlt.begin(), gewaehlt.end(), nr->LaborNummer()) != gewaehlt.end() ? 1 : 0;
    nr->SetzeAnfangsMarkierung(mark);
    nr->SetzeMarkierung(mark);
  }
}

void WechsleAuswahl(CLaborNr& nr) { nr.SetzeMarkierung(nr.Markierung() == 0 ? 1 : 0); }

std::string HoleAuswahl(const std::vector<CLaborNr*>& nummern) { return AuswahlText(AngehakteLaborNummern(nummern)); }

std::vector<std::string> AngehakteLaborNummern(const std::vector<CLaborNr*>& nummern) {
  std::vector<std::string> angehakt;
  for (const CLaborNr* nr : nummern) {
    // Only a mark of exactly 1 counts here, while WechsleAuswahl and AuswahlBildIndex take any
    // non-zero mark as ticked.
    if (nr->Markierung() == 1) angehakt.push_back(nr->LaborNummer());
  }
  return angehakt;
}

}  // namespace kalmora
