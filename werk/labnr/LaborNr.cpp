#include "werk/labnr/LaborNr.h"

#include <array>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Separators.h"
#include "common/Strings.h"
#include "werk/basis/GepackteListen.h"
#include "werk/basis/Pruefverfahren.h"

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

std::string GruppenOeffner() { return "<" + std::string(kalmora::kSepBF) + "<"; }
std::string GruppenSchliesser() { return ">" + std::string(kalmora::kSepBF) + ">"; }

}  // namespace

bool CLaborNr::LeseDatei(const fs::path& pfad, std::string_view werkId, const VorschriftenListe& werkVorschriften) {
  m_pfad = pfad;
  std::string text;
  if (!kalmora::ReadTextFile(pfad, text)) return false;

  bool imMaterial = false;
  bool inVorschriften = false;
  std::vector<std::string_view> materialZeilen;
  std::string vorschriftenText;
  std::string key, value;
  const std::string_view rest(text);
  std::size_t start = 0;
  while (start < rest.size()) {
    std::size_t ende = rest.find('\n', start);
    if (ende == std::string_view::npos) ende = rest.size();
    const std::string_view zeile = rest.substr(start, ende - start);
    start = ende + 1;

    if (zeile.empty() || zeile.front() == ';') continue;
    if (zeile.starts_with("MATERIALDEF_START")) {
      imMaterial = true;
    } else if (zeile.starts_with("MATERIALDEF_STOPP")) {
      imMaterial = false;
    } else if (zeile.starts_with("VORSCHRIFTEN_START")) {
      inVorschriften = true;
    } else if (zeile.starts_with("VORSCHRIFTEN_STOPP")) {
      inVorschriften = false;
    } else if (imMaterial) {
      materialZeilen.push_back(zeile);
    } else if (inVorschriften) {
      vorschriftenText += zeile;
      vorschriftenText += '\n';
    } else if (kalmora::SplitKeyValueLine(zeile, key, value) && !value.empty()) {
      m_werte[key] = value;
    }
  }

  if (Wert("WERK_ID") != werkId) return false;

  m_material = std::make_unique<CMaterialDaten>();
  m_material->LeseZeilen(materialZeilen);

  if (!vorschriftenText.empty() && vorschriftenText.find("FEINANTEILE_KEIN_SOLLIST_VERGLEICH") != std::string::npos) {
    LeseGespeicherteVorschriften(m_vorschriften, vorschriftenText);
  } else {
    // Files without the key predate stored regulations: judge them by today's list.
    m_vorschriften = werkVorschriften;
    std::vector<std::string> ids;
    m_material->HoleRelevanteVorschriften(ids);
    BehalteVorschriften(m_vorschriften, ids);
  }

  if (Wert("PROBENAHME_JAHR").empty()) {
    const std::string datum = Wert("PROBENAHME_DATUM");
    m_werte["PROBENAHME_JAHR"] = datum.empty() ? std::string("??") : kalmora::Utf8Mid(datum, 2, 2);
  }
  return true;
}

std::string CLaborNr::ErzeugeText() const {
  std::string text = kalmora::FormatKeyValueLines(m_werte);
  text += "\n\n";
  text += "\nVORSCHRIFTEN_START";
  text += "\n";
  text += SchreibeVorschriftenText(m_vorschriften);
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
  return kalmora::WriteTextFile(m_pfad, ErzeugeText(), writer);
}

void CLaborNr::BereinigeErgebnisse() {
  if (!m_material) return;
  for (const VORSCHRIFT& vorschrift : m_vorschriften) {
    for (std::size_t i = 0; i < kBereinigungsSchluessel.size(); ++i) {
      const std::string key(kBereinigungsSchluessel[i]);
      const std::string anforderung = m_material->HoleVorschriftWert(vorschrift.ID, key);
      const bool inaktiv = anforderung.empty() || (i < kZwischensiebSchluessel && anforderung.front() == '0');
      if (inaktiv) m_werte.erase(vorschrift.ID + "#" + key);
    }
  }
}

void CLaborNr::SetzeWert(const std::string& key, const std::string& value) { m_werte[key] = value; }

std::string CLaborNr::HoleWert(const std::string& key) { return m_werte[key]; }

std::string CLaborNr::Wert(const std::string& key) const { return kalmora::ValueOr(m_werte, key); }

void CLaborNr::EntferneWert(const std::string& key) { m_werte.erase(key); }

bool CLaborNr::WertBeginntMitEins(const std::string& key) const { return Wert(key).starts_with("[1]"); }

void CLaborNr::SetzeMaterialbezeichnung(const std::string& name) {
  m_werte["MATERIALBEZEICHNUNG"] = name;
  const std::size_t blank = name.find(' ');
  m_werte["MATERIALBEZEICHNUNG_NUR_ZUSATZ"] =
      (blank == std::string::npos || blank == 0) ? std::string() : name.substr(blank + 1);
}

std::string CLaborNr::HoleAuswaagen() const { return SucheListenWert(Wert("KORNSUMMENLINIE"), "AUSWAAGEN"); }

void CLaborNr::SetzeRotGruenStatus(const std::string& key, const std::string& status) {
  m_werte[key + "_ROT_GRUEN_STATUS"] = status;
}

int CLaborNr::HoleRotGruenStatus(const std::string& key) const {
  const std::string status = Wert(key + "_ROT_GRUEN_STATUS");
  if (!status.empty()) return kalmora::ParseInt(status);
  return WertBeginntMitEins(key) ? 0 : 9;
}

kalmora::FileResult CLaborNr::SpeichereErgebnis(const std::string& key, const std::string& wert, std::string_view liste,
                                                const std::string& status, kalmora::FileWriter* writer) {
  m_werte[key] = wert;
  const std::string oeffner = GruppenOeffner();
  const std::string schliesser = GruppenSchliesser();
  for (int i = 0;; ++i) {
    const std::string gruppe = kalmora::GetMarkedGroup(liste, oeffner, schliesser, i);
    if (gruppe.empty()) break;
    const std::string id = kalmora::GetFieldBySeparator(gruppe, kalmora::kSepBF, 0);
    m_werte[id + "#" + key] = kalmora::GetFieldBySeparator(gruppe, kalmora::kSepBF, 1);
  }
  SetzeRotGruenStatus(key, status);
  return SchreibeDatei(writer);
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
  m_vorschriften = std::move(alle);
  return true;
}

bool CLaborNr::HatAnforderung(int nr) const {
  if (!m_material) return false;
  const std::string code(kalmora::SuchePruefverfahren(nr).code);
  if (code.empty()) return false;  // group headings and unknown numbers
  for (const VORSCHRIFT& vorschrift : m_vorschriften) {
    if (!m_material->HoleVorschriftWert(vorschrift.ID, code).empty()) return true;
  }
  return false;
}

bool CLaborNr::IstPruefungRelevant(int nr) const {
  // The combined frost tests are required through their part tests, never through their own code.
  switch (nr) {
    case 47:
      return HatAnforderung(43) && HatAnforderung(44) && HatAnforderung(45) && HatAnforderung(46);
    case 51:
      return HatAnforderung(48) && HatAnforderung(49) && HatAnforderung(50);
    case 42:
      return IstPruefungRelevant(41) && HatAnforderung(42);
    case 12:
      return IstPruefungRelevant(13) && HatAnforderung(12);
    default:
      return HatAnforderung(nr);
  }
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
