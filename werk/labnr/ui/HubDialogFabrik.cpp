#include "werk/labnr/ui/HubDialogFabrik.h"

#include <QDate>
#include <functional>

#include "werk/labnr/ui/LaborNrAllgemeinesDlg.h"
#include "werk/labnr/ui/LabornrDlg.h"
#include "werk/pruefung/ui/PCDlg3RohWasser.h"
#include "werk/pruefung/ui/PCDlgABeachafFueller.h"
#include "werk/pruefung/ui/PCDlgAffinitaet.h"
#include "werk/pruefung/ui/PCDlgAlkali.h"
#include "werk/pruefung/ui/PCDlgLaSz.h"
#include "werk/pruefung/ui/PCDlgSchuettelabrieb.h"
#include "werk/pruefung/ui/PCDlgStabiIndexfueller.h"
#include "werk/pruefung/ui/PCDlgCbr.h"
#include "werk/pruefung/ui/PCDlgJaNein.h"
#include "werk/pruefung/ui/PCDlgProctor.h"
#include "werk/pruefung/ui/PCDlgStandard.h"
#include "werk/pruefung/ui/PCDlgStd2Klassen.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrost.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrostSts.h"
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

// A result dialog on the frame, built by `baue` for each run.
class RahmenPruefDialog : public IPruefDialog {
 public:
  using Baue = std::function<std::unique_ptr<CPruefDialog>(const PruefDialogWahl&, const PruefDialogEingabe&,
                                                           CComboTextStore*, QWidget*)>;
  RahmenPruefDialog(const PruefDialogWahl& wahl, QWidget* parent, CComboTextStore* comboTexte, Baue baue)
      : m_wahl(wahl), m_parent(parent), m_comboTexte(comboTexte), m_baue(std::move(baue)) {}

  bool Ausfuehren(const PruefDialogEingabe& eingabe, PruefDialogAusgabe& ausgabe) override {
    std::unique_ptr<CPruefDialog> dlg = m_baue(m_wahl, eingabe, m_comboTexte, m_wahl.mitHub ? m_parent : nullptr);
    if (dlg->exec() != QDialog::Accepted) return false;
    ausgabe = dlg->Ausgabe();
    return true;
  }

 private:
  PruefDialogWahl m_wahl;
  QWidget* m_parent;
  CComboTextStore* m_comboTexte;
  Baue m_baue;
};

template <class Dlg>
RahmenPruefDialog::Baue Einfach() {
  return [](const PruefDialogWahl& w, const PruefDialogEingabe& e, CComboTextStore* t, QWidget* p) {
    return std::unique_ptr<CPruefDialog>(std::make_unique<Dlg>(w.pruefNr, e, t, p));
  };
}

// The builders of the result dialogs on the frame besides the standard one.
RahmenPruefDialog::Baue RahmenDialog(PruefDialogArt art) {
  using W = const PruefDialogWahl&;
  using E = const PruefDialogEingabe&;
  switch (art) {
    case PruefDialogArt::Std2Klassen:
      return [](W w, E e, CComboTextStore* t, QWidget* p) {
        return std::unique_ptr<CPruefDialog>(std::make_unique<C_PCDlg_Std2Klassen>(w.pruefNr, w.partnerNr, e, t, p));
      };
    case PruefDialogArt::LaSz:
      return [](W w, E e, CComboTextStore* t, QWidget* p) {
        return std::unique_ptr<CPruefDialog>(std::make_unique<C_PCDlg_la_sz>(w.pruefNr, w.partnerNr, e, t, p));
      };
    case PruefDialogArt::DreiRohWasser:
      return Einfach<C_PCDlg_3rohwasser>();
    case PruefDialogArt::WiderstandFrost:
      return Einfach<C_PCDlg_widerstandfrost>();
    case PruefDialogArt::WiderstandFrostSts:
      return Einfach<C_PCDlg_widerstandfrostSts>();
    case PruefDialogArt::Affinitaet:
      return Einfach<C_PCDlg_affinitaet>();
    case PruefDialogArt::Alkali:
      return [](W w, E e, CComboTextStore* t, QWidget* p) {
        const bool petrographie = kalmora::SuchePruefDeskriptor(w.pruefNr).petrographie;
        return std::unique_ptr<CPruefDialog>(std::make_unique<C_PCDlg_alkali>(w.pruefNr, petrographie, e, t, p));
      };
    case PruefDialogArt::Schuettelabrieb:
      return [](W w, E e, CComboTextStore* t, QWidget* p) {
        return std::unique_ptr<CPruefDialog>(std::make_unique<C_PCDlg_schuettelabrieb>(w.pruefNr, w.flag, e, t, p));
      };
    case PruefDialogArt::ABeachafFueller:
      return Einfach<C_PCDlg_ABeachafFueller>();
    case PruefDialogArt::StabiIndexFueller:
      return Einfach<C_PCDlg_StabiIndexfueller>();
    case PruefDialogArt::Cbr:
      return Einfach<C_PCDlg_cbr>();
    case PruefDialogArt::JaNein:
      return Einfach<C_PCDlg_ja_nein>();
    default:
      return nullptr;
  }
}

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
  return art == PruefDialogArt::Standard || art == PruefDialogArt::Proctor || RahmenDialog(art) != nullptr;
}

bool CHubDialogFabrik::HatKnopfDialog(HubKnopf knopf) const { return knopf == HubKnopf::Allgemeines; }

std::unique_ptr<IPruefDialog> CHubDialogFabrik::ErzeugePruefDialog(const PruefDialogWahl& wahl) {
  switch (wahl.art) {
    case PruefDialogArt::Standard:
      return std::make_unique<StandardPruefDialog>(wahl, m_hub, &m_sitzung.ComboTexte());
    case PruefDialogArt::Proctor:
      return std::make_unique<ProctorPruefDialog>(wahl, m_hub, m_sitzung);
    default:
      if (RahmenPruefDialog::Baue baue = RahmenDialog(wahl.art))
        return std::make_unique<RahmenPruefDialog>(wahl, m_hub, &m_sitzung.ComboTexte(), std::move(baue));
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
