#include "werk/labnr/LaborNr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <system_error>
#include <utility>

#include "common/ErsteDoppelte.h"
#include "common/Escapes.h"
#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "common/TypedValue.h"
#include "werk/basis/GepackteListen.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// Per-regulation results that only exist while the material has the matching requirement.
constexpr std::array<std::string_view, 24> kBereinigungsSchluessel = {
    "ZWSIEB_A0",   "ZWSIEB_A1",          "ZWSIEB_A2",         "ZWSIEB_A3",
    "ZWSIEB_A4",   "ZWSIEB_A5",          "ZWSIEB_B0",         "ZWSIEB_B1",
    "ZWSIEB_B2",   "ZWSIEB_B3",          "ZWSIEB_B4",         "ZWSIEB_B5",
    "ZWSIEB_C0",   "ZWSIEB_C1",          "ZWSIEB_C2",         "ZWSIEB_C3",
    "ZWSIEB_C4",   "ZWSIEB_C5",          "UNTERK_KL_D",       "UNTERK_KL_D_DURCH_2",
    "UEBERK_GR_D", "UEBERK_GR_D_MAL_14", "UEBERK_GR_D_MAL_2", "STOFFL_ZUSAMMENSETZUNG"};
constexpr std::size_t kZwischensiebSchluessel = 18;  // the first 18: an inactive one begins with "0"

// The blocks the writer puts into every lab-number file: the regulations, then the material.
const kalmora::BlockKind kVorschriftenBlock{"VORSCHRIFTEN_START", "VORSCHRIFTEN_STOPP", {&kMaterialVorschriftBlock}};
const kalmora::BlockKind kMaterialBlock{"MATERIALDEF_START", "MATERIALDEF_STOPP", {&kMaterialVorschriftBlock}};

std::string GruppenOeffner() { return "<" + std::string(kalmora::kSepBF) + "<"; }
std::string GruppenSchliesser() { return ">" + std::string(kalmora::kSepBF) + ">"; }

}  // namespace

namespace {

bool IstEndLeerzeichen(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// As kalmora::SplitKeyValueLine, without copying.
bool TeileZeile(std::string_view zeile, std::string_view& key, std::string_view& value) {
  if (zeile.empty() || zeile.front() == ';') return false;
  while (!zeile.empty() && IstEndLeerzeichen(zeile.back())) zeile.remove_suffix(1);
  const std::size_t eq = zeile.find('=');
  if (eq == std::string_view::npos) return false;
  key = zeile.substr(0, eq);
  value = zeile.substr(eq + 1);
  return true;
}

// Keys whose whole value is typed text (the internal material name, the general data, the
// geometric remark): read as typed, blanks and tabs at either end kept. Results, statuses, the
// plant ID and the lab number are read with their end cut, as before.
bool IstGetippterText(std::string_view key) {
  return key == "MATERIALBEZEICHNUNG" || key == "MATERIALBEZEICHNUNG_NUR_ZUSATZ" || key == "PROBENAHME_STELLE" ||
         key == "DEKLARATION" || key == "GEO_BEMERKUNG";
}

// The first ID that the lab-number file `text` gives twice, as the end of a sentence about the
// file: its lab number or plant on two lines, or one regulation in two blocks of its regulations or
// of its material. "" when each stands once.
std::string DoppelteIdAussage(std::string_view text) {
  std::size_t nummer = 0;
  kalmora::ErsteDoppelte doppelteId;
  // A repeat with the same value names nothing else: the later line wins and nothing is lost.
  std::map<std::string_view, std::string_view> ersterWert;
  std::size_t blockStart = 0;
  std::string_view blockName;
  const std::vector<std::string_view> zeilen = kalmora::SplitLineViews(text);
  for (const std::string_view zeile : zeilen) {
    ++nummer;
    if (zeile.starts_with(';')) continue;
    if (blockName.empty()) {
      if (zeile.starts_with("VORSCHRIFTEN_START") || zeile.starts_with("MATERIALDEF_START")) {
        blockName = zeile.starts_with("V") ? "VORSCHRIFTEN_STOPP" : "MATERIALDEF_STOPP";
        blockStart = nummer;
        continue;
      }
      std::string_view key, value;
      if (!TeileZeile(zeile, key, value) || value.empty() || (key != "LABORNUMMER" && key != "WERK_ID")) continue;
      if (const auto [erster, neu] = ersterWert.try_emplace(key, value); !neu && erster->second == value) continue;
      if (doppelteId.Sieh(key, nummer))
        return "nennt " + std::string(key == "LABORNUMMER" ? "die Labornummer" : "die Werks-ID") + " " +
               doppelteId.Zweimal() + ".";
      continue;
    }
    if (!zeile.starts_with(blockName)) continue;
    // The block's lines, counted from the line after its start.
    std::string block;
    for (std::size_t i = blockStart; i + 1 < nummer; ++i) {
      block += zeilen[i];
      block += '\n';
    }
    const DoppelteVorschriftId doppelt = SucheDoppelteVorschrift(block);
    if (doppelt.zweiteZeile != 0)
      return "nennt " +
             std::string(blockName.starts_with("V") ? "in ihren Vorschriften" : "in ihrer Materialdefinition") +
             " die Vorschrift \"" + doppelt.id + "\" zweimal (Zeilen " +
             std::to_string(blockStart + doppelt.ersteZeile) + " und " +
             std::to_string(blockStart + doppelt.zweiteZeile) + ").";
    blockName = {};
  }
  return {};
}

bool HatDoppelteId(const VorschriftenListe& liste) {
  for (std::size_t i = 0; i < liste.size(); ++i)
    for (std::size_t k = i + 1; k < liste.size(); ++k)
      if (liste[i].ID == liste[k].ID) return true;
  return false;
}

}  // namespace

bool CLaborNr::NenntDoppelt(const fs::path& pfad, std::string_view werkId) {
  std::string text;
  if (!kalmora::ReadTextFile(pfad, text)) return false;
  if (!werkId.empty()) {
    bool diesesWerk = false;
    for (const std::string_view zeile : kalmora::SplitLineViews(text)) {
      std::string_view key, value;
      diesesWerk = diesesWerk || (TeileZeile(zeile, key, value) && key == "WERK_ID" && value == werkId);
    }
    if (!diesesWerk) return false;
  }
  m_schaden = DoppelteIdAussage(text);
  m_schadenDoppelt = !m_schaden.empty();
  return m_schadenDoppelt;
}

std::string CLaborNr::SchadenAussage() const {
  if (m_schaden.empty()) return {};
  return m_schadenDoppelt ? m_schaden : "ist unvollständig: " + m_schaden;
}

bool CLaborNr::LeseDatei(const fs::path& pfad, std::string_view werkId, const VorschriftenListe& werkVorschriften,
                         CMaterialVorrat* vorrat) {
  m_pfad = pfad.string();
  m_schaden.clear();
  m_schadenDoppelt = false;
  m_gelesen.clear();
  m_eintraege.clear();
  // Reused per thread: a load reads thousands of files one after the other. The values are
  // gathered here and copied once into a record of their exact size.
  thread_local std::string werte;
  thread_local std::vector<Eintrag> eintraege;
  thread_local std::string materialText;
  thread_local std::vector<std::pair<std::uint32_t, std::uint32_t>> materialZeilen;
  thread_local std::string vorschriftenText;
  struct Freigabe {
    ~Freigabe() {
      constexpr std::size_t kGross = std::size_t{1} << 20;
      for (std::string* puffer : {&werte, &materialText, &vorschriftenText})
        if (puffer->capacity() > kGross) std::string().swap(*puffer);
      if (eintraege.capacity() * sizeof(Eintrag) > kGross) std::vector<Eintrag>().swap(eintraege);
      if (materialZeilen.capacity() * sizeof(materialZeilen[0]) > kGross)
        decltype(materialZeilen)().swap(materialZeilen);
    }
  } freigabe;
  werte.clear();
  eintraege.clear();
  materialText.clear();
  materialZeilen.clear();
  vorschriftenText.clear();

  // One pass over the bytes: each line is parsed as it comes, and the check for a cut block
  // follows the same lines.
  kalmora::BlockCheck pruefung({&kVorschriftenBlock, &kMaterialBlock});
  bool imMaterial = false;
  bool inVorschriften = false;
  bool hatVorschriften = false;
  bool hatMaterial = false;
  bool hatFeinanteilSchluessel = false;
  bool sortiert = true;
  bool endetMittenInZeile = false;
  std::size_t zeilenNummer = 0;
  // The first line of the material block with a lone CR inside: its parts could not be told apart
  // again, and the block written back would change the line that holds it.
  std::size_t crZeile = 0;
  const kalmora::TextReadStatus status = kalmora::ForEachTextLine(pfad, [&](std::string_view zeile, bool beendet) {
    ++zeilenNummer;
    pruefung.Line(zeile);
    if (!beendet) endetMittenInZeile = !kalmora::TrimView(zeile).empty();
    if (zeile.empty() || zeile.front() == ';') return;
    // Block lines begin with "M" or "V"; no other line needs the four comparisons.
    if (zeile.front() == 'M' || zeile.front() == 'V') {
      if (zeile.starts_with("MATERIALDEF_START")) {
        imMaterial = true;
        hatMaterial = true;
        return;
      }
      if (zeile.starts_with("MATERIALDEF_STOPP")) {
        imMaterial = false;
        return;
      }
      if (zeile.starts_with("VORSCHRIFTEN_START")) {
        inVorschriften = true;
        hatVorschriften = true;
        return;
      }
      if (zeile.starts_with("VORSCHRIFTEN_STOPP")) {
        inVorschriften = false;
        return;
      }
    }
    if (imMaterial) {
      if (const std::size_t cr = zeile.find('\r');
          crZeile == 0 && cr != std::string_view::npos && !kalmora::TrimView(zeile.substr(cr)).empty())
        crZeile = zeilenNummer;
      materialZeilen.emplace_back(static_cast<std::uint32_t>(materialText.size()),
                                  static_cast<std::uint32_t>(zeile.size()));
      materialText += zeile;
      materialText += '\n';
    } else if (inVorschriften) {
      if (!hatFeinanteilSchluessel)
        hatFeinanteilSchluessel = zeile.find("FEINANTEILE_KEIN_SOLLIST_VERGLEICH") != std::string_view::npos;
      vorschriftenText += zeile;
      vorschriftenText += '\n';
    } else {
      std::string_view key, value;
      if (!TeileZeile(zeile, key, value)) return;
      if (IstGetippterText(key)) value = kalmora::TypedValueOfLine(zeile);
      if (value.empty()) return;
      // The writer puts the keys in order: then the table needs no sorting.
      if (sortiert && !eintraege.empty()) sortiert = KeyBei(werte, eintraege.back()) < key;
      eintraege.push_back(static_cast<Eintrag>(werte.size()));
      werte += key;
      werte += '\0';
      werte += value;
      werte += '\0';
    }
  });
  if (status != kalmora::TextReadStatus::Ok) return false;  // unreadable, or no text: nothing read

  // One text for all values, a table of positions sorted by key; of equal keys the last line wins.
  bool idDoppelt = false;
  m_gelesen.assign(werte);
  if (!sortiert) {
    const auto keyVon = [](Eintrag e) { return KeyBei(werte, e); };
    std::stable_sort(eintraege.begin(), eintraege.end(), [&](Eintrag a, Eintrag b) { return keyVon(a) < keyVon(b); });
    std::size_t behalten = 0;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
      if (i + 1 < eintraege.size() && keyVon(eintraege[i]) == keyVon(eintraege[i + 1])) {
        // The same plant or lab number repeated is no second one.
        idDoppelt = idDoppelt || ((keyVon(eintraege[i]) == "LABORNUMMER" || keyVon(eintraege[i]) == "WERK_ID") &&
                                  WertBei(werte, eintraege[i]) != WertBei(werte, eintraege[i + 1]));
        continue;
      }
      eintraege[behalten++] = eintraege[i];
    }
    eintraege.resize(behalten);
  }
  m_eintraege.Setze(eintraege);

  m_schaden = pruefung.Result(endetMittenInZeile);
  // Every lab-number file ends with the material block, even an empty one: a file without it was cut
  // right before it, or before the regulations with every result line still whole.
  if (m_schaden.empty() && !hatMaterial) {
    m_schaden =
        hatVorschriften ? "nach den Vorschriften fehlt die Materialdefinition (Zeile \u201EMATERIALDEF_START\u201C)."
        : m_eintraege.empty() ? "es fehlen die Werte, die Vorschriften und die Materialdefinition (die Datei ist leer)."
                              : "nach den Werten fehlen die Vorschriften und die Materialdefinition (Zeilen "
                                "\u201EVORSCHRIFTEN_START\u201C und \u201EMATERIALDEF_START\u201C).";
  }
  if (!m_schaden.empty()) return false;
  // Two plant IDs, one of them this plant's: the file may be this plant's, and passed over as
  // another plant's file it would be lost without a word.
  if (idDoppelt && Wert("WERK_ID") != werkId && NenntDoppelt(pfad, werkId)) return false;
  if (Wert("WERK_ID") != werkId) return false;
  if (crZeile != 0) {
    m_schaden = "enthält in Zeile " + std::to_string(crZeile) +
                " (Materialdefinition) ein einzelnes Wagenrücklauf-Zeichen (CR) mitten in der Zeile.";
    m_schadenDoppelt = true;
    return false;
  }

  std::vector<std::string_view> zeilen;
  zeilen.reserve(materialZeilen.size());
  for (const auto& [von, laenge] : materialZeilen) zeilen.push_back(std::string_view(materialText).substr(von, laenge));
  if (vorrat != nullptr) {
    // The block's own text is its key in the pool: it is parsed once per plant, not once per file.
    m_material = vorrat->Hole(materialText, zeilen);
  } else {
    auto material = std::make_shared<CMaterialDaten>();
    material->LeseZeilen(zeilen);
    m_material = std::move(material);
  }

  if (hatFeinanteilSchluessel && vorrat != nullptr && !m_eigeneVorschriften) {
    // Most files of a plant carry the same few blocks: each is parsed once per load.
    m_vorschriften = vorrat->HoleVorschriften(vorschriftenText);
  } else if (hatFeinanteilSchluessel) {
    LeseGespeicherteVorschriften(EigeneVorschriften(), vorschriftenText);
  } else {
    // Files without the key predate stored regulations: judge them by today's list.
    VorschriftenListe& liste = EigeneVorschriften();
    liste = werkVorschriften;
    std::vector<std::string> ids;
    m_material->HoleRelevanteVorschriften(ids);
    BehalteVorschriften(liste, ids);
  }

  // An ID twice: which is meant cannot be told, and written back the file would lose one of them.
  if ((idDoppelt || m_material->Doppelt() != nullptr || (hatFeinanteilSchluessel && HatDoppelteId(Vorschriften()))) &&
      NenntDoppelt(pfad))
    return false;

  if (Wert("PROBENAHME_JAHR").empty()) {
    const std::string datum = Wert("PROBENAHME_DATUM");
    SetzeWert("PROBENAHME_JAHR", datum.empty() ? std::string("??") : kalmora::Utf8Mid(datum, 2, 2));
  }
  return true;
}

void CLaborNr::Positionen::Setze(const std::vector<Eintrag>& positionen) {
  clear();
  if (positionen.empty() || *std::max_element(positionen.begin(), positionen.end()) <= 0xFFFF) {
    m_kurz.assign(positionen.begin(), positionen.end());
  } else {
    m_lang.assign(positionen.begin(), positionen.end());
  }
}

const VorschriftenListe* CLaborNr::HoleVorschriften() const {
  static const VorschriftenListe kKeine;
  return m_vorschriften ? m_vorschriften.get() : &kKeine;
}

VorschriftenListe* CLaborNr::HoleVorschriften() { return &EigeneVorschriften(); }

VorschriftenListe& CLaborNr::EigeneVorschriften() {
  if (!m_eigeneVorschriften) {
    m_eigeneVorschriften =
        m_vorschriften ? std::make_shared<VorschriftenListe>(*m_vorschriften) : std::make_shared<VorschriftenListe>();
    m_frueherGeteilt = std::move(m_vorschriften);
    m_vorschriften = m_eigeneVorschriften;
  }
  return *m_eigeneVorschriften;
}

std::string_view CLaborNr::HoleDateiname() const {
  const std::size_t schnitt = m_pfad.rfind('/');
  return schnitt == std::string::npos ? std::string_view(m_pfad) : std::string_view(m_pfad).substr(schnitt + 1);
}

std::string_view CLaborNr::KeyBei(std::string_view text, Eintrag e) { return std::string_view(text.data() + e); }

std::string_view CLaborNr::WertBei(std::string_view text, Eintrag e) {
  const char* key = text.data() + e;
  return std::string_view(key + std::char_traits<char>::length(key) + 1);
}

std::optional<std::string_view> CLaborNr::Finde(std::string_view key) const {
  if (const auto it = m_geaendert.find(key); it != m_geaendert.end()) {
    if (!it->second) return std::nullopt;
    return std::string_view(*it->second);
  }
  const std::string_view text(m_gelesen);
  std::size_t von = 0;
  std::size_t bis = m_eintraege.size();
  while (von < bis) {
    const std::size_t mitte = von + (bis - von) / 2;
    if (KeyBei(text, m_eintraege[mitte]) < key)
      von = mitte + 1;
    else
      bis = mitte;
  }
  if (von == m_eintraege.size() || KeyBei(text, m_eintraege[von]) != key) return std::nullopt;
  return WertBei(text, m_eintraege[von]);
}

template <typename F>
void CLaborNr::FuerJedenWert(F&& f) const {
  const std::string_view text(m_gelesen);
  const std::size_t anzahl = m_eintraege.size();
  std::size_t e = 0;
  auto g = m_geaendert.begin();
  while (e != anzahl || g != m_geaendert.end()) {
    const std::string_view eKey = e != anzahl ? KeyBei(text, m_eintraege[e]) : std::string_view();
    if (g == m_geaendert.end() || (e != anzahl && eKey < std::string_view(g->first))) {
      f(eKey, WertBei(text, m_eintraege[e]));
      ++e;
      continue;
    }
    if (e != anzahl && eKey == std::string_view(g->first)) ++e;  // the change replaces it
    if (g->second) f(std::string_view(g->first), std::string_view(*g->second));
    ++g;
  }
}

kalmora::KeyValueMap CLaborNr::Werte() const {
  kalmora::KeyValueMap werte;
  FuerJedenWert([&](std::string_view key, std::string_view value) {
    werte.emplace_hint(werte.end(), std::string(key), std::string(value));
  });
  return werte;
}

std::string CLaborNr::ErzeugeText() const {
  std::string text;
  text.reserve(m_gelesen.size() + 2 * m_eintraege.size() + 4096);
  FuerJedenWert([&](std::string_view key, std::string_view value) {
    if (value.empty()) return;
    text += key;
    text += '=';
    text += kalmora::EscapeValueLineBreaks(value);
    text += '\n';
  });
  text += "\n\n";
  text += "\nVORSCHRIFTEN_START";
  text += "\n";
  text += SchreibeVorschriftenText(Vorschriften());
  text += "\nVORSCHRIFTEN_STOPP";
  text += "\n\n";
  text += "\n\n";
  text += "\nMATERIALDEF_START";
  text += "\n";
  if (m_material) text += m_material->ErzeugeText();
  text += "\nMATERIALDEF_STOPP";
  text += "\n\n";
  return text;
}

kalmora::FileResult CLaborNr::SchreibeDatei(kalmora::FileWriter* writer) {
  BereinigeErgebnisse();
  return kalmora::WriteTextFile(HoleDateipfad(), ErzeugeText(), writer);
}

void CLaborNr::BereinigeErgebnisse() {
  if (!m_material) return;
  for (const VORSCHRIFT& vorschrift : Vorschriften()) {
    for (std::size_t i = 0; i < kBereinigungsSchluessel.size(); ++i) {
      const std::string key(kBereinigungsSchluessel[i]);
      const std::string anforderung = m_material->HoleVorschriftWert(vorschrift.ID, key);
      const bool inaktiv = anforderung.empty() || (i < kZwischensiebSchluessel && anforderung.front() == '0');
      if (inaktiv) EntferneWert(vorschrift.ID + "#" + key);
    }
  }
}

void CLaborNr::SetzeWert(const std::string& key, const std::string& value) { m_geaendert.insert_or_assign(key, value); }

std::string CLaborNr::HoleWert(const std::string& key) {
  const std::optional<std::string_view> wert = Finde(key);
  if (wert) return std::string(*wert);
  m_geaendert.insert_or_assign(key, std::string());
  return {};
}

std::string CLaborNr::Wert(std::string_view key) const {
  const std::optional<std::string_view> wert = Finde(key);
  return wert ? std::string(*wert) : std::string();
}

void CLaborNr::EntferneWert(const std::string& key) {
  const auto it = m_geaendert.find(key);
  if (it != m_geaendert.end()) m_geaendert.erase(it);
  // A value read from the file stays hidden by a removal mark.
  if (Finde(key)) m_geaendert.insert_or_assign(key, std::nullopt);
}

bool CLaborNr::WertBeginntMitEins(const std::string& key) const { return Wert(key).starts_with("[1]"); }

void CLaborNr::SetzeMaterialbezeichnung(const std::string& name) {
  SetzeWert("MATERIALBEZEICHNUNG", name);
  const std::size_t blank = name.find(' ');
  SetzeWert("MATERIALBEZEICHNUNG_NUR_ZUSATZ",
            (blank == std::string::npos || blank == 0) ? std::string() : name.substr(blank + 1));
}

std::string CLaborNr::HoleAuswaagen() const { return SucheListenWert(Wert("KORNSUMMENLINIE"), "AUSWAAGEN"); }

void CLaborNr::SetzeRotGruenStatus(const std::string& key, const std::string& status) {
  SetzeWert(key + "_ROT_GRUEN_STATUS", status);
}

int CLaborNr::HoleRotGruenStatus(const std::string& key) const {
  const std::string status = Wert(key + "_ROT_GRUEN_STATUS");
  if (!status.empty()) {
    // A damaged digit ("x", "2x") is no verdict: read leniently it would show "determined" or
    // "not fulfilled".
    const std::string ziffern = kalmora::Trim(status);
    int wert = 0;
    const char* ende = ziffern.data() + ziffern.size();
    const auto [stelle, fehler] = std::from_chars(ziffern.data(), ende, wert);
    return fehler == std::errc() && stelle == ende ? wert : 9;
  }
  return WertBeginntMitEins(key) ? 0 : 9;
}

void CLaborNr::UebernehmeErgebnis(const std::string& key, const std::string& wert, std::string_view liste,
                                  const std::string& status) {
  kalmora::ProVorschrift proVorschrift;
  const std::string oeffner = GruppenOeffner();
  const std::string schliesser = GruppenSchliesser();
  for (int i = 0;; ++i) {
    const std::string gruppe = kalmora::GetMarkedGroup(liste, oeffner, schliesser, i);
    if (gruppe.empty()) break;
    const std::string id = kalmora::GetFieldBySeparator(gruppe, kalmora::kSepBF, 0);
    proVorschrift[id] = kalmora::GetFieldBySeparator(gruppe, kalmora::kSepBF, 1);
  }
  UebernehmeErgebnis(key, wert, proVorschrift, status);
}

void CLaborNr::UebernehmeErgebnis(const std::string& key, const std::string& wert,
                                  const kalmora::ProVorschrift& proVorschrift, const std::string& status) {
  SetzeWert(key, wert);
  // A regulation that no longer asks for the test keeps no copy judged against its old requirement.
  for (const VORSCHRIFT& vorschrift : Vorschriften())
    if (proVorschrift.find(vorschrift.ID) == proVorschrift.end() && Finde(vorschrift.ID + "#" + key))
      EntferneWert(vorschrift.ID + "#" + key);
  for (const auto& [id, text] : proVorschrift) SetzeWert(id + "#" + key, text);
  SetzeRotGruenStatus(key, status);
}

kalmora::FileResult CLaborNr::SpeichereErgebnis(const std::string& key, const std::string& wert, std::string_view liste,
                                                const std::string& status, kalmora::FileWriter* writer) {
  UebernehmeErgebnis(key, wert, liste, status);
  return SchreibeDatei(writer);
}

kalmora::FileResult CLaborNr::SpeichereErgebnis(const std::string& key, const std::string& wert,
                                                const kalmora::ProVorschrift& proVorschrift, const std::string& status,
                                                kalmora::FileWriter* writer) {
  UebernehmeErgebnis(key, wert, proVorschrift, status);
  return SchreibeDatei(writer);
}

CLaborNr::Stand CLaborNr::HoleStand() const {
  Stand stand;
  stand.gelesen = m_gelesen;
  stand.eintraege = m_eintraege;
  stand.geaendert = m_geaendert;
  stand.material = m_material;
  // The record's own list may still change through a pointer handed out: the snapshot copies it.
  if (m_eigeneVorschriften)
    stand.vorschriften = std::make_shared<const VorschriftenListe>(*m_eigeneVorschriften);
  else
    stand.vorschriften = m_vorschriften;
  stand.pfad = m_pfad;
  stand.anfangsMarkierung = m_nAnfangsMarkierung;
  stand.markierung = m_nMarkierung;
  return stand;
}

void CLaborNr::StelleWiederHer(Stand stand) {
  m_gelesen = std::move(stand.gelesen);
  m_eintraege = std::move(stand.eintraege);
  m_geaendert = std::move(stand.geaendert);
  m_material = std::move(stand.material);
  if (m_eigeneVorschriften)
    *m_eigeneVorschriften = stand.vorschriften ? *stand.vorschriften : VorschriftenListe();
  else
    m_vorschriften = std::move(stand.vorschriften);
  m_pfad = std::move(stand.pfad);
  m_nAnfangsMarkierung = stand.anfangsMarkierung;
  m_nMarkierung = stand.markierung;
}

bool CLaborNr::SetzeMaterial(std::unique_ptr<CMaterialDaten> material, const fs::path& systemDatenOrdner,
                             std::string* meldung) {
  if (meldung) meldung->clear();
  if (!material) return false;
  m_material = std::move(material);
  VorschriftenListe alle;
  LadeVorschriften(alle, systemDatenOrdner, kVorschriftenDatei, meldung);
  std::vector<std::string> ids;
  m_material->HoleRelevanteVorschriften(ids);
  BehalteVorschriften(alle, ids);
  EigeneVorschriften() = std::move(alle);
  return true;
}

bool CLaborNr::HatAnforderung(int nr) const {
  if (!m_material) return false;
  const std::string code(kalmora::SuchePruefverfahren(nr).code);
  if (code.empty()) return false;  // group headings and unknown numbers
  for (const VORSCHRIFT& vorschrift : Vorschriften()) {
    if (!m_material->HoleVorschriftWert(vorschrift.ID, code).empty()) return true;
  }
  return false;
}

bool CLaborNr::IstPruefungRelevant(int nr) const {
  // The combined frost tests are required through their part tests (the test's relevance rule).
  return kalmora::IstPruefungRelevant(nr, [this](int n) { return HatAnforderung(n); });
}

bool CLaborNr::IstEintragRelevant(const kalmora::PRUEFVERFAHREN& eintrag) const {
  if (eintrag.IstVersteckt()) return false;
  return IstPruefungRelevant(eintrag.nummer);
}

std::string CLaborNr::ErzeugeStatusText(int von, int bis) const {
  std::string status;
  for (const int nr : kalmora::PruefverfahrenReihenfolge) {
    if (nr < von || nr >= bis) continue;
    const kalmora::PRUEFVERFAHREN& eintrag = kalmora::SuchePruefverfahren(nr);
    if (eintrag.IstVersteckt() || !IstPruefungRelevant(nr)) continue;
    status += kalmora::FormatInt(HoleRotGruenStatus("PC_" + std::string(eintrag.code)));
  }
  return status;
}

std::string CLaborNr::ErzeugeStatusTextPhysikalisch() const { return ErzeugeStatusText(2, 53); }
std::string CLaborNr::ErzeugeStatusTextChemisch() const { return ErzeugeStatusText(54, 73); }
std::string CLaborNr::ErzeugeStatusTextFueller() const { return ErzeugeStatusText(74, 93); }
std::string CLaborNr::ErzeugeStatusTextSand() const { return ErzeugeStatusText(94, 102); }

std::string CLaborNr::ErzeugeStatusTextAlle() const {
  std::string status;
  for (const int nr : kalmora::PruefverfahrenReihenfolge) {
    if (!IstPruefungRelevant(nr)) continue;
    status += kalmora::FormatInt(HoleRotGruenStatus("PC_" + std::string(kalmora::SuchePruefverfahren(nr).code)));
  }
  return status;
}

}  // namespace kalmora
