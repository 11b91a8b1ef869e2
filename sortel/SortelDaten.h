#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sortel/Referenzdaten.h"
#include "sortel/Spaltenbreiten.h"
#include "werk/basis/Vorschrift.h"

// Everything the material program loads at start-up and its dialogs read: the folders, the plant
// from the command line and the reference data. Owned by the application object; dialogs borrow it.

namespace kalmora {

struct SortelDaten {
  std::filesystem::path systemDaten;
  std::filesystem::path daten;
  // The folder of the material clipboard: the user's own, never the shared system data.
  std::filesystem::path zwischenablageOrdner;

  std::string werkId;
  std::string werkName;

  Nennkornsiebe nennkornsiebe;
  VorschriftenListe vorschriften;
  std::string vorschriftenHinweis;   // German: the regulations file names a regulation twice
  std::string nennkornsiebeHinweis;  // German: the nominal-sieve file names a size twice
  std::string basistuermeHinweis;    // German: the base-tower file names a tower twice
  BasisturmListe basistuerme;
  std::vector<std::string> kategorieTexte;
  std::map<std::string, std::string> gesteinsarten;
  Spaltenbreitenspeicher spaltenbreiten;
};

// The eight aggregate kinds: abbreviation -> text.
std::map<std::string, std::string> Gesteinsarten();

// Which start-up step failed.
enum class Ladefehler { Keiner, Spaltenbreiten, Vorschriften, Basistuerme, Nennkornsiebe };

// The reference-data steps up to the category texts, in start-up order; stops at the first that
// fails. `problem` then says in German which file cannot be used and why.
Ladefehler LadeReferenzdaten(SortelDaten& daten, std::string& problem);

}  // namespace kalmora
