#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/KeyValueFile.h"
#include "werk/zeugnis/Zeugnis.h"

namespace kalmora {

// The settings of one regulation's report as the settings dialog shows them.
struct ZeugnisEinstellungen {
  int art = 0;  // 0 not yet decided, 1 test report, 2 finding
  std::string artGueteueberwachung;
  std::string teilnehmer;
  std::string verteiler;
  std::string erstpruefung;
  std::string zeitraumUeberw;
  std::string zeitraumZul;
  std::string hwLaender;
  std::string hwZusatz;
  std::string lagaDatum;
  std::string chunDatum;
  std::string lagaPruefberichtNr;
  std::string chunPruefberichtNr;
  std::string werksunabhGesteinsart;
  std::string labNummern;   // "[" LABORNUMMER "]" groups in print order
  std::string allgAngaben;  // the 21-field value
  std::string bemerkung;    // with line breaks ("\n") here, "{{CR}}" in the record
  bool pruefgegenstaende = false;
  bool hwLaenderAn = false;
  bool hwZusatzAn = false;
  bool erstpruefungAn = false;
  bool siebturmErkennung = false;
  bool ohneTpGestein = false;
  int leerseiten = 0;   // 0 .. 10
  std::string anlagen;  // as typed

  bool operator==(const ZeugnisEinstellungen&) const = default;
};

// The leading whole number of a text (blanks before it allowed); 0 when there is none.
int FuehrendeZahl(std::string_view text);

// True when the regulation's kind is not set yet: its settings are opened for the first time.
bool IstErsteEinrichtung(const ZEUGN_ITEM& zeugnis, std::string_view id);
// The dialog's values from the record. First time: the distribution list is the plant's VERTEILER.
// An empty "no TP Gestein" flag falls back to the plant's BOOL_NOTPGESTEIN, then to "1".
ZeugnisEinstellungen LeseEinstellungen(const ZEUGN_ITEM& zeugnis, std::string_view id,
                                       const kalmora::KeyValueMap& werk);
// Stores the values back ("V_" + id + suffix); the remark gets "{{CR}}" for its line breaks.
void SchreibeEinstellungen(ZEUGN_ITEM& zeugnis, std::string_view id, const ZeugnisEinstellungen& e);

// The "[...]" groups of a lab-number selection up to the first empty one.
std::vector<std::string> LabNrGruppen(std::string_view auswahl);
std::string BaueLabNrAuswahl(const std::vector<std::string>& gruppen);
// Moves group `zeile` by `schritt` (-1 up, +1 down) when the target lies inside; returns the row
// that is selected afterwards.
int VerschiebeLabNr(std::string& auswahl, int zeile, int schritt);

// Cover page of a report: participants, place and date ("%Y%m%d").
struct Deckblatt {
  std::string teilnehmer;
  std::string ort;
  std::string datum;
};
// The values the cover-page dialog opens with: a stored date of other than eight characters
// becomes `heute`.
Deckblatt LeseDeckblatt(const ZEUGN_ITEM& zeugnis, const std::string& heute);
// Stores the dialog's values (and ZEITPUNKT_GEAENDERT = heute) when they differ from the record's;
// true when something changed.
bool UebernehmeDeckblatt(ZEUGN_ITEM& zeugnis, const Deckblatt& neu, const std::string& heute);

}  // namespace kalmora
