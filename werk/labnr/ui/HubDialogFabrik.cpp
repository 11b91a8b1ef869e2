#include "werk/labnr/ui/HubDialogFabrik.h"

#include <QDate>

#include "common/Strings.h"
#include "werk/labnr/ui/LaborNrAllgemeinesDlg.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/ui/PCDlgStandard.h"
#include "werk/sitzung/WerkSitzung.h"

namespace {

class StandardPruefDialog : public IPruefDialog {
 public:
  StandardPruefDialog(const PruefDialogWahl& wahl, QWidget* parent, CComboTextStore* comboTexte)
      : m_wahl(wahl), m_parent(parent), m_comboTexte(comboTexte) {}

  bool Ausfuehren(const PruefDialogEingabe& eingabe, PruefDialogAusgabe& ausgabe) override {
    C_PCDlg_standard dlg(m_wahl.pruefNr, m_wahl.dialogId, m_wahl.mitHub ? m_parent : nullptr);
    CLabornrDlg::BereiteTestDialogVor(dlg, eingabe, m_comboTexte);
    for (const auto& [key, wert] : eingabe.texte) {
      if (kalmora::EndsWith(key, "_BERECHNUNG_KORNFORM"))
        dlg.SetzeKornformBerechnung(wert);
      else
        dlg.SetzeBerechnung(wert);
    }
    if (dlg.exec() != QDialog::Accepted) return false;
    ausgabe.ergebnis = dlg.Ergebnis();
    ausgabe.ergebnisListe = dlg.ErgebnisListe();
    ausgabe.status = dlg.Status();
    for (const std::string& key : m_wahl.texte)
      ausgabe.texte[key] = kalmora::EndsWith(key, "_BERECHNUNG_KORNFORM") ? dlg.KornformBerechnung() : dlg.Berechnung();
    return true;
  }

 private:
  PruefDialogWahl m_wahl;
  QWidget* m_parent;
  CComboTextStore* m_comboTexte;
};

class AllgemeinesDialog : public IAllgemeinesDialog {
 public:
  explicit AllgemeinesDialog(QString hubTitel) : m_hubTitel(std::move(hubTitel)) {}

  bool Ausfuehren(AllgemeinesDaten& daten) override {
    // Built without a parent, as the general-data dialog always was.
    CLaborNrAllgemeinesDlg dlg(m_hubTitel);
    dlg.m_probenahmeDatum = QDate(daten.probenahme.jahr, daten.probenahme.monat, daten.probenahme.tag);
    dlg.m_entnahmestelle = daten.stelle;
    dlg.m_deklaration = daten.deklaration;
    dlg.m_deklarationZeigen = daten.recyclingWerk;
    dlg.m_wiederholungspruefung = daten.wiederholung ? 1 : 0;
    if (dlg.exec() != QDialog::Accepted) return false;
    const QDate datum = dlg.m_probenahmeDatum;
    daten.probenahme = Datum{datum.year(), datum.month(), datum.day()};
    daten.stelle = dlg.m_entnahmestelle;
    daten.deklaration = dlg.m_deklaration;
    daten.wiederholung = dlg.m_wiederholungspruefung != 0;
    daten.status = dlg.m_status;
    return true;
  }

 private:
  QString m_hubTitel;
};

}  // namespace

CHubDialogFabrik::CHubDialogFabrik(QWidget* hub, CWerkSitzung& sitzung) : m_hub(hub), m_sitzung(sitzung) {}

bool CHubDialogFabrik::HatPruefDialog(PruefDialogArt art) const { return art == PruefDialogArt::Standard; }

bool CHubDialogFabrik::HatKnopfDialog(HubKnopf knopf) const { return knopf == HubKnopf::Allgemeines; }

std::unique_ptr<IPruefDialog> CHubDialogFabrik::ErzeugePruefDialog(const PruefDialogWahl& wahl) {
  switch (wahl.art) {
    case PruefDialogArt::Standard: return std::make_unique<StandardPruefDialog>(wahl, m_hub, &m_sitzung.ComboTexte());
    default: return nullptr;
  }
}

std::unique_ptr<IGeoDialog> CHubDialogFabrik::ErzeugeGeoDialog(HubKnopf, bool) { return nullptr; }

std::unique_ptr<IKornsummenlinieDialog> CHubDialogFabrik::ErzeugeKornsummenlinieDialog() { return nullptr; }

std::unique_ptr<IAllgemeinesDialog> CHubDialogFabrik::ErzeugeAllgemeinesDialog() {
  return std::make_unique<AllgemeinesDialog>(QString::fromStdString(m_sitzung.AktuellerLabornummerTitel()));
}

std::unique_ptr<IBemerkungDialog> CHubDialogFabrik::ErzeugeBemerkungDialog() { return nullptr; }
