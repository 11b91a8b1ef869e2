#include "sortel/MaterialBearbeitung.h"

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/KeyValueFile.h"

namespace kalmora {

std::string KgvDinVorgabe(const CMaterialDaten& material) {
  const std::string kgv = material.HoleWert("KGV_DIN");
  if (!kgv.empty()) return kgv;
  return std::string(StartsWith(material.HoleWert("BEZEICHNUNG"), "Füller") ? kKgvDin93310 : kKgvDin9331);
}

std::string WaehleKgvDin(std::string_view gespeichert) {
  if (gespeichert.empty()) return {};
  // The list is sorted: 933-1 comes first and wins for a stored "DIN EN 933-1".
  for (std::string_view eintrag : {kKgvDin9331, kKgvDin93310}) {
    if (eintrag.size() >= gespeichert.size() && EqualsNoCaseAscii(eintrag.substr(0, gespeichert.size()), gespeichert))
      return std::string(eintrag);
  }
  return {};
}

SiebGroessen SiebGroessenAusMaterial(const CMaterialDaten& material) {
  return {{"d", material.HoleWert("KL_D")},           {"D", material.HoleWert("GR_D")},
          {"d/2", material.HoleWert("KL_D_DURCH_2")}, {"D*1.4", material.HoleWert("GR_D_MAL_14")},
          {"D*2", material.HoleWert("GR_D_MAL_2")},   {"D/1.4", material.HoleWert("GR_D_DURCH_14")},
          {"D/2", material.HoleWert("GR_D_DURCH_2")}};
}

void UebernimmSiebe(CMaterialDaten& material, const std::string& basisturm, const std::string& siebturm,
                    const SiebGroessen& groessen) {
  const auto wert = [&groessen](const char* key) { return ValueOr(groessen, key); };
  KeyValueMap& w = material.Werte();
  w["BASISTURM"] = basisturm;
  w["KL_D"] = wert("d");
  w["GR_D"] = wert("D");
  w["SIEBTURM"] = siebturm;
  w["KL_D_DURCH_2"] = wert("d/2");
  w["GR_D_MAL_14"] = wert("D*1.4");
  w["GR_D_MAL_2"] = wert("D*2");
  w["GR_D_DURCH_14"] = wert("D/1.4");
  w["GR_D_DURCH_2"] = wert("D/2");
  w["GR_D_DURCH_KL_D"] = wert("D/d");
}

std::string AbgeleiteteGroessenAusMaterial(const CMaterialDaten& material) {
  SiebGroessen g = SiebGroessenAusMaterial(material);
  g["D/d"] = material.HoleWert("GR_D_DURCH_KL_D");
  return AbgeleiteteGroessenText(g);
}

std::vector<std::string> DimensionsTexte(const CMaterialDaten& material) {
  const bool mitUnterkorn = material.HoleWert("KL_D") != "0";
  return {mitUnterkorn ? material.HoleWert("KL_D_DURCH_2") : std::string(),
          mitUnterkorn ? material.HoleWert("KL_D") : std::string(), material.HoleWert("GR_D"),
          material.HoleWert("GR_D_MAL_14"), material.HoleWert("GR_D_MAL_2")};
}

MaterialAllgemein LeseAllgemein(const CMaterialDaten& material) {
  return {material.HoleWert("BEZEICHNUNG"), material.HoleWert("WERKUNABH_GESTEINSART"),
          material.HoleWert("GESTEINSKOERNUNG_AUSDRUCK"), KgvDinVorgabe(material)};
}

void UebernimmAllgemein(CMaterialDaten& material, const MaterialAllgemein& felder) {
  KeyValueMap& w = material.Werte();
  w["BEZEICHNUNG"] = felder.bezeichnung;
  w["WERKUNABH_GESTEINSART"] = felder.gesteinsart;
  w["GESTEINSKOERNUNG_AUSDRUCK"] =
      felder.druckname.empty() ? material.HoleWert("KL_D") + "/" + material.HoleWert("GR_D") : felder.druckname;
  w["KGV_DIN"] = felder.kgvDin;
}

void UebernimmRelevanz(CMaterialDaten& material, const VorschriftenListe& vorschriften,
                       const std::vector<bool>& relevant) {
  for (std::size_t i = 0; i < vorschriften.size(); ++i) {
    CMaterialVorschriftDaten& block = material.Vorschriften()[vorschriften[i].ID];
    block["ID"] = vorschriften[i].ID;
    block["RELEVANT"] = i < relevant.size() && relevant[i] ? "1" : "0";
  }
}

std::vector<bool> LeseRelevanz(const CMaterialDaten& material, const VorschriftenListe& vorschriften) {
  std::vector<bool> relevant;
  for (const VORSCHRIFT& v : vorschriften) relevant.push_back(material.HoleVorschriftWert(v.ID, "RELEVANT") == "1");
  return relevant;
}

std::string VorschriftSpaltenKopf(const VORSCHRIFT& vorschrift) {
  return "(" + vorschrift.ID + ")\n" + vorschrift.NAT_BEZ + "\n" + vorschrift.EURO_BEZ + "\n" +
         vorschrift.ANWENDUNGSBEREICH;
}

std::string FormatiereFensterRechteck(const FensterRechteck& r) {
  return FormatInt(r.links) + " " + FormatInt(r.oben) + " " + FormatInt(r.rechts) + " " + FormatInt(r.unten);
}

std::optional<FensterRechteck> LeseFensterRechteck(std::string_view text) {
  const FensterRechteck r{ParseInt(GetField(text, ' ', 0)), ParseInt(GetField(text, ' ', 1)),
                          ParseInt(GetField(text, ' ', 2)), ParseInt(GetField(text, ' ', 3))};
  // Differences in 64 bits: stored numbers near the int limits must not overflow.
  if (static_cast<long long>(r.rechts) - r.links < 501 || static_cast<long long>(r.unten) - r.oben < 501)
    return std::nullopt;
  return r;
}

RegistryPfad TeileRegistryPfad(std::string_view pfad) {
  std::string p(pfad);
  while (StartsWith(p, "\\")) p.erase(0, 1);
  RegistryPfad ergebnis;
  const std::size_t letzter = p.rfind('\\');
  if (letzter == std::string::npos) {
    ergebnis.wertName = p;
  } else {
    ergebnis.schluessel = p.substr(0, letzter);
    ergebnis.wertName = p.substr(letzter + 1);
  }
  while (EndsWith(ergebnis.schluessel, "\\")) ergebnis.schluessel.pop_back();
  while (StartsWith(ergebnis.wertName, "\\")) ergebnis.wertName.erase(0, 1);
  while (EndsWith(ergebnis.wertName, "\\")) ergebnis.wertName.pop_back();
  return ergebnis;
}

std::string ProfilGruppe(std::string_view schluessel) {
  std::string gruppe(schluessel);
  const std::string_view firma = "Software\\Tilvo Marquen GmbH\\KALMORA";
  if (StartsWith(gruppe, firma)) gruppe.erase(0, firma.size());
  while (StartsWith(gruppe, "\\")) gruppe.erase(0, 1);
  ReplaceAll(gruppe, "\\", "/");
  return gruppe;
}

}  // namespace kalmora
