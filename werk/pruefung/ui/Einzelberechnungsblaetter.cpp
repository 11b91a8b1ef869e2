#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"

#include <array>

#include "werk/pruefung/Alkali.h"
#include "werk/pruefung/Dichteblaetter.h"
#include "werk/pruefung/DreiRohWasser.h"
#include "werk/pruefung/EigenstaendigeBlaetter.h"
#include "werk/pruefung/EinwaageBlaetter.h"
#include "werk/pruefung/FrostBlatt.h"
#include "werk/pruefung/PolierenBlatt.h"
#include "werk/pruefung/Prozentblaetter.h"
#include "werk/pruefung/Schlagversuch.h"
#include "werk/pruefung/SchuettelabriebBlatt.h"
#include "werk/pruefung/ui/BerechnungsblattDlg.h"
#include "werk/pruefung/ui/PcDlgBAlkaliEin.h"
#include "werk/pruefung/ui/PcDlgBAlkaliRech.h"

namespace kalmora {

namespace {

using Fenster = bool (*)(QWidget* parent, const EinzelberechnungsEingabe& eingabe,
                         kalmora::EinzelberechnungsAusgabe& ausgabe);

struct Blatt {
  std::string_view name;
  kalmora::BlattBeschreibung (*beschreibung)() = nullptr;
  // For a sheet whose cells or compute depend on the test and the rows in use.
  kalmora::BlattBeschreibung (*fuerPruefung)(int pruefNr, int portionen) = nullptr;
  // A sheet with a window of its own instead of a description for the sheet frame.
  Fenster fenster = nullptr;
};

// The alkali form: the summary text is its raw data.
bool AlkaliEingabe(QWidget* parent, const EinzelberechnungsEingabe& eingabe,
                   kalmora::EinzelberechnungsAusgabe& ausgabe) {
  CPcDlg_B_AlkaliEin dlg(eingabe.rohdaten, parent);
  if (dlg.exec() != QDialog::Accepted) return false;
  ausgabe.rohdaten = dlg.Zusammenfassung();
  return true;
}

// The alkali worksheet: its own text is the raw data; it also gets the summary text, writes its
// percentages and classes into it and hands both back.
bool AlkaliRechnung(QWidget* parent, const EinzelberechnungsEingabe& eingabe,
                    kalmora::EinzelberechnungsAusgabe& ausgabe) {
  CPcDlg_B_AlkaliRech dlg(eingabe.pruefNr, eingabe.rohdaten, eingabe.zusammenfassung, parent);
  if (dlg.exec() != QDialog::Accepted) return false;
  ausgabe.rohdaten = dlg.Arbeitsblatt();
  ausgabe.zusammenfassung = dlg.Zusammenfassung();
  return true;
}

// One line per calculation sheet, its description from the test-procedures library:
// {"C_PC_B_Schuettdichte", &kalmora::SchuettdichteBlatt}. The sheet frame shows it.
constexpr std::array kBlaetter{
    Blatt{kalmora::kDreiRohWasserBlatt, &kalmora::DreiRohWasserBlatt},
    Blatt{kalmora::kDreiRohWassKorbBlatt, &kalmora::DreiRohWassKorbBlatt},
    Blatt{kalmora::kFuellerWassergehaltBlatt, &kalmora::FuellerWassergehaltBlatt},
    Blatt{kalmora::kGlueverlustBlatt, &kalmora::GlueverlustBlatt},
    Blatt{kalmora::kHohlraumgehaltBlatt, &kalmora::HohlraumgehaltBlatt},
    Blatt{kalmora::kRingKugelBlatt, &kalmora::RingKugelBlatt},
    Blatt{kalmora::kKornformBlatt, &kalmora::KornformBlatt},
    Blatt{kalmora::kSchlagversuchBlatt, &kalmora::SchlagversuchBlatt},
    Blatt{kalmora::kSchotterschlagBlatt, &kalmora::SchotterschlagBlatt},
    Blatt{"C_PC_B_Rohdichte_Standard", &kalmora::RohdichteStandardBlatt},
    Blatt{"C_PC_B_RohdichteFueller", &kalmora::RohdichteFuellerBlatt},
    Blatt{"C_PC_B_Schuettdichte", &kalmora::SchuettdichteBlatt},
    Blatt{"C_B_PCDlg_GrobeOrgVerunr", &kalmora::GrobeOrgVerunrBlatt},
    Blatt{"C_B_PCDlg_Muschelgehalt", &kalmora::MuschelgehaltBlatt},
    Blatt{"C_PC_B_Verschleiss", nullptr, &kalmora::VerschleissBlatt},
    Blatt{"C_PC_B_Wasseraufn_Verwitterung", &kalmora::WasseraufnVerwitterungBlatt},
    Blatt{"C_PC_B_Fueller_Wasserloes", &kalmora::FuellerWasserloesBlatt},
    Blatt{"C_PC_B_Wasserempf_Fueller", &kalmora::WasserempfFuellerBlatt},
    Blatt{"C_B_PCDlg_EinwaageRueckwaage", nullptr, &kalmora::EinwaageRueckwaageBlatt},
    Blatt{"C_B_PCDlg_LASplittSchotter", nullptr, &kalmora::LASplittSchotterBlatt},
    Blatt{"C_B_PCDlg_Polieren", &kalmora::PolierenBlatt},
    Blatt{"C_PCDlg_B_Schuettelabrieb", &kalmora::SchuettelabriebBlatt},
    Blatt{"C_B_PCDlg_FrostBerech2", &kalmora::FrostBlatt},
    Blatt{kalmora::kAlkaliEingabeBlatt, nullptr, nullptr, &AlkaliEingabe},
    Blatt{kalmora::kAlkaliRechenBlatt, nullptr, nullptr, &AlkaliRechnung},
};

}  // namespace

EinzelberechnungsBlatt SucheEinzelberechnungsBlatt(std::string_view blatt) {
  for (const Blatt& b : kBlaetter) {
    if (b.name != blatt) continue;
    if (b.fenster != nullptr) return b.fenster;
    if (b.fuerPruefung != nullptr) return BlattAusBeschreibung(b.fuerPruefung);
    if (b.beschreibung != nullptr) return BlattAusBeschreibung(b.beschreibung());
  }
  return {};
}

std::vector<std::string_view> EinzelberechnungsBlattNamen() {
  std::vector<std::string_view> namen;
  for (const Blatt& b : kBlaetter) namen.push_back(b.name);
  return namen;
}

std::optional<kalmora::EinzelberechnungsAusgabe> RechneEinzelberechnungsBlatt(std::string_view blatt,
                                                                              const EinzelberechnungsEingabe& eingabe) {
  for (const Blatt& b : kBlaetter) {
    if (b.name != blatt) continue;
    kalmora::BlattBeschreibung beschreibung;
    if (b.fuerPruefung != nullptr)
      beschreibung = b.fuerPruefung(eingabe.pruefNr, eingabe.portionen);
    else if (b.beschreibung != nullptr)
      beschreibung = b.beschreibung();
    else
      return std::nullopt;
    beschreibung.pruefNr = eingabe.pruefNr;
    return kalmora::BlattAusgabe(beschreibung, kalmora::LeseRohdaten(beschreibung, eingabe.rohdaten));
  }
  return std::nullopt;
}

}  // namespace kalmora
