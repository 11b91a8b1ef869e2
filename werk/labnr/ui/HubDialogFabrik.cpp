#include "werk/labnr/ui/HubDialogFabrik.h"

#include <QDate>

#include "werk/kornung/ui/Geo_KornsummenlinieDlg.h"
#include "werk/labnr/ui/LaborNrAllgemeinesDlg.h"
#include "werk/labnr/ui/LabornrDlg.h"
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

class KornsummenlinieDialog : public IKornsummenlinieDialog {
 public:
  KornsummenlinieDialog(QWidget* parent, CWerkSitzung& sitzung) : m_parent(parent), m_sitzung(sitzung) {}

  bool Ausfuehren(const KornsummenlinieEingabe& eingabe, KornsummenlinieAusgabe& ausgabe) override {
    if (!CGeo_KornsummenlinieDlg::PruefeSiebturm(eingabe.material, m_parent)) return false;
    KornsummenlinieModellEingabe e;
    e.material = eingabe.material;
    e.vorschriften = eingabe.vorschriften;
    e.nennkornsiebe = &m_sitzung.Nennkornsiebe();
    e.kornsummenlinie = eingabe.kornsummenlinie;
    e.kennwertAuswahl = eingabe.kennwertAuswahl;
    e.datenOrdner = m_sitzung.DataFolder();
    CGeo_KornsummenlinieDlg dlg(e, m_sitzung.AktuellerLabornummerTitel(), m_parent);
    if (dlg.exec() != QDialog::Accepted) return false;
    const KornsummenlinieModellAusgabe& a = dlg.Ausgabe();
    ausgabe.kornsummenlinie = a.kornsummenlinie;
    ausgabe.kennwerte = a.kennwerte;
    ausgabe.kennwertAuswahl = a.kennwertAuswahl;
    ausgabe.daten = std::string(a.hatDaten ? 1 : 0, '1');  // empty: no data
    ausgabe.stsTabelle = a.stsTabelle;
    ausgabe.dreiecke = a.dreiecke;
    ausgabe.schluesselListe = a.ergebnisText;
    ausgabe.kleiner0063 = a.kleiner0063;
    ausgabe.status = a.status;
    return true;
  }

 private:
  QWidget* m_parent;
  CWerkSitzung& m_sitzung;
};

}  // namespace

CHubDialogFabrik::CHubDialogFabrik(QWidget* hub, CWerkSitzung& sitzung) : m_hub(hub), m_sitzung(sitzung) {}

bool CHubDialogFabrik::HatPruefDialog(PruefDialogArt art) const { return art == PruefDialogArt::Standard; }

bool CHubDialogFabrik::HatKnopfDialog(HubKnopf knopf) const {
  return knopf == HubKnopf::Allgemeines || knopf == HubKnopf::Korngroessenverteilung;
}

std::unique_ptr<IPruefDialog> CHubDialogFabrik::ErzeugePruefDialog(const PruefDialogWahl& wahl) {
  switch (wahl.art) {
    case PruefDialogArt::Standard:
      return std::make_unique<StandardPruefDialog>(wahl, m_hub, &m_sitzung.ComboTexte());
    default:
      return nullptr;
  }
}

std::unique_ptr<IGeoDialog> CHubDialogFabrik::ErzeugeGeoDialog(HubKnopf, bool) { return nullptr; }

std::unique_ptr<IKornsummenlinieDialog> CHubDialogFabrik::ErzeugeKornsummenlinieDialog() {
  return std::make_unique<KornsummenlinieDialog>(m_hub, m_sitzung);
}

std::unique_ptr<IAllgemeinesDialog> CHubDialogFabrik::ErzeugeAllgemeinesDialog() {
  return std::make_unique<AllgemeinesDialog>(QString::fromStdString(m_sitzung.AktuellerLabornummerTitel()));
}

std::unique_ptr<IBemerkungDialog> CHubDialogFabrik::ErzeugeBemerkungDialog() { return nullptr; }

}  // namespace kalmora
