#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/KeyValueFile.h"

namespace kalmora {

// A text typed into a one-line field as it may stand in one line of a record file: line breaks
// become blanks.
std::string EinzeiligerText(std::string_view text);

// One display field of the master-data page: its label, its text and whether it has several lines.
struct StammdatenFeld {
  std::string beschriftung;
  std::string text;
  bool mehrzeilig = false;
};
// The master-data page's fields in their order, filled from the plant record.
std::vector<StammdatenFeld> BaueStammdatenAnzeige(const kalmora::KeyValueMap& werte);

// The plant address: five fields name, name addition, street, postcode, town.
inline constexpr int kWerksadresseFelder = 5;
using Werksadresse = std::array<std::string, kWerksadresseFelder>;
Werksadresse LeseWerksadresse(std::string_view wert);
// Each field followed by "|"; a "|" typed into a field becomes ";", a line break a blank.
std::string BaueWerksadresse(const Werksadresse& felder);
// "name, addition, street, postcode town" of the fields that hold text; empty for none.
std::string WerksadresseAnzeige(std::string_view wert);
// The parts that hold more than blanks, trimmed and joined by ", ": an address line of the page
// shows no separators of fields nobody filled.
std::string VerbindeAnzeigeteile(std::initializer_list<std::string> teile);

// A stored text with several lines as an edit shows it ("{{CR}}" as "\n").
std::string MehrzeiligZumBearbeiten(std::string_view gespeichert);
// An edit's text as it is stored: trailing white space cut, line breaks as "{{CR}}".
std::string MehrzeiligZumSpeichern(std::string_view text);

// What the change dialog edits.
struct AenderAngaben {
  std::string name;
  std::string petrogrTyp;
  std::string handelsname;
  std::string wbkBeauftragter;
  std::string wbkIntern;
  std::string wbkInternAdresse;
  std::string wbkExtern;
  std::string wbkExternAdresse;
  std::string zertifizierungsstelle;
  std::string zertifizierungsstellenCode;
  std::string material;  // BRECHRUNDRCETC
  bool rcWerk = false;
  std::string umweltvertraeglichkeit;  // stored form, "{{CR}}" for line breaks
  bool ohneTpGestein = true;
};
AenderAngaben LeseAenderAngaben(const kalmora::KeyValueMap& werte);
// Writes all keys of the change dialog; the environmental basis only for a recycling plant (else
// its key is emptied and leaves the file). Line breaks in the one-line fields become blanks.
void SchreibeAenderAngaben(const AenderAngaben& angaben, kalmora::KeyValueMap& werte);

// The deposit texts "TEXT1" to "TEXT9" and their tab titles.
inline constexpr int kTexteAnzahl = 9;
extern const std::array<const char*, kTexteAnzahl> kTexteTitel;
std::string TextSchluessel(int index);  // "TEXT" index + 1

// The recycling plant "RC_ANLAGE": 17 fields, of which 5, 11 and 16 have several lines.
inline constexpr int kRCAnlageFelder = 17;
using RCAnlage = std::array<std::string, kRCAnlageFelder>;
bool IstRCAnlageMehrzeilig(int feld);
// Missing fields are empty; the texts with several lines come with "\n" for "{{CR}}".
RCAnlage LeseRCAnlage(std::string_view wert);
// All 17 fields joined by "|" (a "|" typed into a field stays and shifts the fields when read
// again, as files of other installations have it); the texts with several lines cut of trailing
// white space with "{{CR}}" for their line breaks, the one-line fields with blanks for theirs.
std::string BaueRCAnlage(const RCAnlage& felder);

}  // namespace kalmora
