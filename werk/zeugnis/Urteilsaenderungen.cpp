#include "werk/zeugnis/Urteilsaenderungen.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>

#include "werk/labnr/LaborNr.h"
#include "werk/zeugnis/ZeugnisModell.h"

namespace kalmora {

namespace {

// A row by regulation, name and how often that name came before in the regulation.
using ZeilenSchluessel = std::tuple<std::string, std::string, int>;

std::map<ZeilenSchluessel, std::string> NachZeile(const std::vector<GedrucktesUrteil>& urteile) {
  std::map<ZeilenSchluessel, std::string> zeilen;
  std::map<std::pair<std::string, std::string>, int> gezaehlt;
  for (const GedrucktesUrteil& u : urteile)
    zeilen[{u.vorschriftId, u.pruefung, gezaehlt[{u.vorschriftId, u.pruefung}]++}] = u.urteil;
  return zeilen;
}

}  // namespace

std::vector<GedrucktesUrteil> GedruckteUrteile(const CLaborNr& nr, const NennkornsiebMap* nennkornsiebe) {
  std::vector<GedrucktesUrteil> urteile;
  for (const VORSCHRIFT& vorschrift : *nr.HoleVorschriften()) {
    const PdfLabNr l = BaueZeugnisLabNr(nr, vorschrift.ID, nennkornsiebe);
    for (const auto* zeilen : {&l.zeilen, &l.nichtGedruckt})
      for (const PdfPruefZeile& z : *zeilen)
        // A row not judged for a reason of its own (a requirement of other classes than those
        // stored) is named with it, also where it is newly required.
        urteile.push_back({vorschrift.ID, vorschrift.NAT_BEZ, Klartext(z.pruefung),
                           z.grund.empty() ? z.urteil : z.urteil + " (" + z.grund + ")"});
  }
  return urteile;
}

std::string UrteilsAenderungen(std::string_view labornummer, const std::vector<GedrucktesUrteil>& vorher,
                               const std::vector<GedrucktesUrteil>& nachher) {
  const std::map<ZeilenSchluessel, std::string> alt = NachZeile(vorher);
  const std::map<ZeilenSchluessel, std::string> neu = NachZeile(nachher);
  // The changed rows per regulation, in the order the regulations come first.
  std::vector<std::pair<const GedrucktesUrteil*, std::vector<std::string>>> proVorschrift;
  const auto nenne = [&proVorschrift](const GedrucktesUrteil& u, std::string text) {
    auto it = std::find_if(proVorschrift.begin(), proVorschrift.end(),
                           [&u](const auto& p) { return p.first->vorschriftId == u.vorschriftId; });
    if (it == proVorschrift.end()) {
      proVorschrift.emplace_back(&u, std::vector<std::string>{});
      it = std::prev(proVorschrift.end());
    }
    it->second.push_back("   " + u.pruefung + ": " + std::move(text));
  };
  std::map<std::pair<std::string, std::string>, int> gezaehlt;
  for (const GedrucktesUrteil& u : nachher) {
    const auto bisher = alt.find({u.vorschriftId, u.pruefung, gezaehlt[{u.vorschriftId, u.pruefung}]++});
    if (bisher == alt.end()) {
      // Newly required: worth a word only when the stored result gives it a verdict.
      if (u.urteil != UrteilLesbar("")) nenne(u, "bisher nicht gefordert, jetzt " + u.urteil);
    } else if (bisher->second != u.urteil) {
      nenne(u, "bisher " + bisher->second + ", jetzt " + u.urteil);
    }
  }
  // A requirement removed: a verdict the report printed is gone from it.
  gezaehlt.clear();
  for (const GedrucktesUrteil& u : vorher) {
    const int n = gezaehlt[{u.vorschriftId, u.pruefung}]++;
    if (u.urteil != UrteilLesbar("") && neu.find({u.vorschriftId, u.pruefung, n}) == neu.end())
      nenne(u, "bisher " + u.urteil + ", jetzt keine Anforderung");
  }
  std::vector<std::string> zeilen;
  for (const auto& [u, texte] : proVorschrift) {
    zeilen.push_back("\n" + (u->vorschrift.empty() ? u->vorschriftId : u->vorschrift) + ":");
    zeilen.insert(zeilen.end(), texte.begin(), texte.end());
  }
  if (zeilen.empty()) return {};
  std::string meldung = "Die gespeicherten Ergebnisse der Labornummer " + std::string(labornummer) +
                        " sind gegen die Anforderungen des neuen Materials neu beurteilt. Geänderte Urteile:\n";
  for (const std::string& z : zeilen) meldung += z + "\n";
  return meldung;
}

}  // namespace kalmora
