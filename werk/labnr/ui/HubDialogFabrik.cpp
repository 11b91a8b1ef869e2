#include "werk/labnr/ui/HubDialogFabrik.h"

#include <QDate>

#include "werk/labnr/ui/LaborNrAllgemeinesDlg.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/ui/PCDlgCbr.h"
#include "werk/pruefung/ui/PCDlgJaNein.h"
#include "werk/pruefung/ui/PCDlgProctor.h"
#include "werk/pruefung/ui/PCDlgStandard.h"
#include "werk/sitzung/WerkSitzung.h"

namespace kalmora {

namespace {

class StandardPruefDialog : public IPruefDialog {
 public:
  StandardPruefDialog(const PruefDialogWahl& wahl, QWidget* parent, CComboTextStore* comboTexte)
      : m_wahl(wahl), m_parent(parent), m_comboTexte(comboTexte) {}

  bool Ausfuehren(const PruefDialogEingabe& eingabe, PruefDialogAusgabe& ausgabe) override {
    C_PCDlg_standard dlg(m_wahl.pruefNr, eingabe, m_comboTexte, m_wahl.mitHub ? m_parent : nullptr);
    if (dlg.exec() != QDialog::Accepted) return false;
    ausgabe = dlg.Ausgabe();
    return true;
  }

 private:
  PruefDialogWahl m_wahl;
  QWidget* m_parent;
  CComboTextStore* m_comboTexte;
};

// A result dialog on the frame whose constructor takes (number, input, remembered texts, parent).
template <typename Dlg>
class RahmenPruefDialog : public IPruefDialog {
 public:
  RahmenPruefDialog(const PruefDialogWahl& wahl, QWidget* parent, CComboTextStore* comboTexte)
      : m_wahl(wahl), m_parent(parent), m_comboTexte(comboTexte) {}

  bool Ausfuehren(const PruefDialogEingabe& eingabe, PruefDialogAusgabe& ausgabe) override {
    Dlg dlg(m_wahl.pruefNr, eingabe, m_comboTexte, m_wahl.mitHub ? m_parent : nullptr);
    if (dlg.exec() != QDialog::Accepted) return false;
    ausgabe = dlg.Ausgabe();
    return true;
  }

 private:
  PruefDialogWahl m_wahl;
  QWidget* m_parent;
  CComboTextStore* m_comboTexte;
};

class ProctorPruefDialog : public IPruefDialog {
 public:
  ProctorPruefDialog(const PruefDialogWahl& wahl, QWidget* parent, CWerkSitzung& sitzung)
      : m_wahl(wahl), m_parent(parent), m_sitzung(sitzung) {}

  bool Ausfuehren(const PruefDialogEingabe& eingabe, PruefDialogAusgabe& ausgabe) override {
    C_PCDlg_proctor dlg(m_wahl.pruefNr, eingabe, &m_sitzung.ComboTexte(), m_sitzung.DataFolder(),
                        m_wahl.mitHub ? m_parent : nullptr);
    if (dlg.exec() != QDialog::Accepted) return false;
    ausgabe = dlg.Ausgabe();
    return true;
  }

 private:
  PruefDialogWahl m_wahl;
  QWidget* m_parent;
  CWerkSitzung& m_sitzung;
};

class AllgemeinesDialog : public IAllgemeinesDialog {
 public:
  explicit AllgemeinesDialog(QString hubTitel) : m_hubTitel(std::move(hubTitel)) {}

  bool Ausfuehren(const AllgemeinesEingabe& eingabe, AllgemeinesAusgabe& ausgabe) override {
    // Built without a parent, as the general-data dialog always was.
    CLaborNrAllgemeinesDlg dlg(m_hubTitel);
    dlg.m_probenahmeDatum = QDate(eingabe.probenahme.jahr, eingabe.probenahme.monat, eingabe.probenahme.tag);
    dlg.m_entnahmestelle = eingabe.stelle;
    dlg.m_deklaration = eingabe.deklaration;
    dlg.m_deklarationZeigen = eingabe.recyclingWerk;
    dlg.m_wiederholungspruefung = eingabe.wiederholung ? 1 : 0;
    if (dlg.exec() != QDialog::Accepted) return false;
    const QDate datum = dlg.m_probenahmeDatum;
    ausgabe.probenahme = Datum{datum.year(), datum.month(), datum.day()};
    ausgabe.stelle = dlg.m_entnahmestelle;
    ausgabe.deklaration = dlg.m_deklaration;
    ausgabe.wiederholung = dlg.m_wiederholungspruefung != 0;
    ausgabe.status = dlg.m_status;
    return true;
  }

 private:
  QString m_hubTitel;
};

}  // namespace

CHubDialogFabrik::CHubDialogFabrik(QWidget* hub, CWerkSitzung& sitzung) : m_hub(hub), m_sitzung(sitzung) {}

bool CHubDialogFabrik::HatPruefDialog(PruefDialogArt art) const {
  return art == PruefDialogArt::Standard || art == PruefDialogArt::Proctor || art == PruefDialogArt::Cbr ||
         art == PruefDialogArt::JaNein;
}

bool CHubDialogFabrik::HatKnopfDialog(HubKnopf knopf) const { return knopf == HubKnopf::Allgemeines; }

std::unique_ptr<IPruefDialog> CHubDialogFabrik::ErzeugePruefDialog(const PruefDialogWahl& wahl) {
  switch (wahl.art) {
    case PruefDialogArt::Standard:
      return std::make_unique<StandardPruefDialog>(wahl, m_hub, &m_sitzung.ComboTexte());
    case PruefDialogArt::Proctor:
      return std::make_unique<ProctorPruefDialog>(wahl, m_hub, m_sitzung);
    case PruefDialogArt::Cbr:
      return std::make_unique<RahmenPruefDialog<C_PCDlg_cbr>>(wahl, m_hub, &m_sitzung.ComboTexte());
    case PruefDialogArt::JaNein:
      return std::make_unique<RahmenPruefDialog<C_PCDlg_ja_nein>>(wahl, m_hub, &m_sitzung.ComboTexte());
    default:
      return nullptr;
  }
}

std::unique_ptr<IGeoDialog> CHubDialogFabrik::ErzeugeGeoDialog(HubKnopf, bool) { return nullptr; }

std::unique_ptr<IKornsummenlinieDialog> CHubDialogFabrik::ErzeugeKornsummenlinieDialog() { return nullptr; }

std::unique_ptr<IAllgemeinesDialog> CHubDialogFabrik::ErzeugeAllgemeinesDialog() {
  return std::make_unique<AllgemeinesDialog>(QString::fromStdString(m_sitzung.AktuellerLabornummerTitel()));
}

std::unique_ptr<IBemerkungDialog> CHubDialogFabrik::ErzeugeBemerkungDialog() { return nullptr; }

}  // namespace kalmora
