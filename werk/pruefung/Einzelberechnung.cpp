#include "werk/pruefung/Einzelberechnung.h"

#include <algorithm>
#include <array>

namespace kalmora {

namespace {

using B = EinzelberechnungsBedingung;

constexpr std::array<EINZELBERECHNUNG, 31> kTabelle = {{
    {2, "C_B_PCDlg_LASplittSchotter", 1, B::kErsterWertNichtLeer},
    {15, "C_B_PCDlg_LASplittSchotter", 1, B::kErsterWertNichtLeer},
    {25, "C_B_PCDlg_LASplittSchotter", 1, B::kErsterWertNichtLeer},
    {74, "C_B_PCDlg_LASplittSchotter", 1, B::kErsterWertNichtLeer},
    {94, "C_B_PCDlg_LASplittSchotter", 1, B::kErsterWertNichtLeer},
    {4, "C_PC_B_Rohdichte_Standard", 2, B::kImmer},
    {5, "CPcDlg_B_3RohWasser", 4, B::kImmer},
    {6, "CPcDlg_B_3RohWasser", 4, B::kImmer},
    {9, "C_PC_B_Schuettdichte", 3, B::kImmer},
    {90, "C_PC_B_Schuettdichte", 3, B::kImmer},
    {20, "CSchlagversuchDlg", 3, B::kImmer},
    {28, "C_B_PCDlg_Schotterschlag", 3, B::kKornformNichtLeer},
    {31, "C_B_PCDlg_Polieren", 4, B::kErsterWertNichtLeer},
    {33, "C_PC_B_Verschleiss", 2, B::kImmer},
    {34, "C_PC_B_Verschleiss", 2, B::kImmer},
    {36, "C_PC_B_Wasseraufn_Verwitterung", 4, B::kImmer},
    {37, "C_B_PCDlg_EinwaageRueckwaage", 3, B::kAlsBerechnetGemeldet, 3, true},
    {38, "C_B_PCDlg_EinwaageRueckwaage", 3, B::kAlsBerechnetGemeldet, 3, true},
    {40, "C_B_PCDlg_EinwaageRueckwaage", 3, B::kAlsBerechnetGemeldet, 2, false},
    {63, "C_B_PCDlg_GrobeOrgVerunr", 1, B::kErsterWertNichtLeer},
    {68, "C_B_PCDlg_Glueverlust", 1, B::kImmer},
    {75, "C_B_PCDlg_FuellerWassergehalt", 1, B::kErsterWertNichtLeer},
    {76, "C_B_PCDlg_Hohlraumgehalt", 3, B::kErsterWertNichtLeer},
    {95, "C_B_PCDlg_Hohlraumgehalt", 3, B::kErsterWertNichtLeer},
    {77, "C_B_PCDlg_RingKugel", 1, B::kErsterWertNichtLeer},
    {96, "C_B_PCDlg_RingKugel", 1, B::kErsterWertNichtLeer},
    {79, "C_PC_B_Fueller_Wasserloes", 2, B::kImmer},
    {97, "C_PC_B_Fueller_Wasserloes", 2, B::kImmer},
    {80, "C_PC_B_Wasserempf_Fueller", 1, B::kImmer},
    {89, "C_PC_B_RohdichteFueller", 3, B::kImmer},
    {101, "C_PC_B_RohdichteFueller", 3, B::kImmer},
}};

constexpr std::array<int, 30> kMitKnopf = {2,  4,  5,  6,  9,  15, 20, 25, 28, 31, 33, 36, 37, 38, 40,
                                           63, 68, 74, 75, 76, 77, 79, 80, 89, 90, 94, 95, 96, 97, 101};

}  // namespace

const EINZELBERECHNUNG* SucheEinzelberechnung(int pruefNr) {
  for (const EINZELBERECHNUNG& z : kTabelle)
    if (z.pruefNr == pruefNr) return &z;
  return nullptr;
}

bool HatEinzelberechnungsKnopf(int pruefNr) {
  return std::find(kMitKnopf.begin(), kMitKnopf.end(), pruefNr) != kMitKnopf.end();
}

bool UebernehmeEinzelberechnung(const EINZELBERECHNUNG& zeile, const EinzelberechnungsAusgabe& ausgabe,
                                std::string& rohdaten, StandardEinzelwerte& werte, std::string& kornform) {
  rohdaten = ausgabe.rohdaten;
  const std::string erster = ausgabe.werte.empty() ? std::string() : ausgabe.werte.front();
  switch (zeile.bedingung) {
    case EinzelberechnungsBedingung::kImmer:
      break;
    case EinzelberechnungsBedingung::kErsterWertNichtLeer:
      if (erster.empty()) return false;
      break;
    case EinzelberechnungsBedingung::kAlsBerechnetGemeldet:
      if (!ausgabe.berechnet) return false;
      break;
    case EinzelberechnungsBedingung::kKornformNichtLeer:
      if (ausgabe.kornform.empty()) return false;
      kornform = ausgabe.kornform;
      break;
  }
  const int k = std::min(zeile.anzahlWerte, kStandardEinzelwerte);
  for (int i = 0; i < k; ++i) {
    const std::size_t j = static_cast<std::size_t>(i);
    werte[j] = j < ausgabe.werte.size() ? ausgabe.werte[j] : std::string();
  }
  return true;
}

}  // namespace kalmora

