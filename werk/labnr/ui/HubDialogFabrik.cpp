/*
 * Turns the hub's dialog requests into Qt dialogs. Each Erzeuge method returns a small adapter
 * whose Ausfuehren copies the hub's input struct into a dialog and runs it modally with exec. Only
 * on acceptance does it copy the results back; on cancel it returns false and leaves the output as
 * it was. All result dialogs share one adapter, RahmenPruefDialog, fed with a builder that
 * RahmenDialog picks per PruefDialogArt; HatPruefDialog asks the same switch, so what the hub
 * enables and what it can create agree. The adapters keep the hub widget and a reference to the
 * session, which must outlive them.
 */
#include "werk/labnr/ui/HubDialogFabrik.h"

#include <QDate>
#include <functional>

#include "werk/kornung/ui/GeoBemerkungDlg.h"
#include "werk/kornung/ui/GeoBruchflaechigkeitDlg.h"
#include "werk/kornung/ui/GeoFliesskoeffDlg.h"
#include "werk/kornung/ui/GeoKornformDlg.h"
#include "werk/kornung/ui/GeoMuschelschalenDlg.h"
#include "werk/kornung/ui/GeoPlattigkeitDlg.h"
#include "werk/kornung/ui/GeoStofflZusammensetzungDlg.h"
#include "werk/kornung/ui/Geo_KornsummenlinieDlg.h"
#include "werk/labnr/Neubeurteilung.h"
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
#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"
#include "werk/pruefung/ui/PCDlgStandard.h"
#include "werk/pruefung/ui/PCDlgStd2Klassen.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrost.h"
#include "werk/pruefung/ui/PCDlgWiderstandFrostSts.h"
#include "werk/sitzung/WerkSitzung.h"

namespace kalmora {

namespace {

// A result dialog on the frame, built by `baue` for each run.
class RahmenPruefDialog : public IPruefDialog {
 public:
  using Baue = std::function<std::unique_ptr<CPruefDialog>(const PruefDialogWahl&, const PruefDialogEingabe&,
                                                           CComboTextStore*, QWidget*)>;
  // Stores the choice by value, so the caller's PruefDialogWahl may go away after creation; parent
  // and combo-text store are only borrowed.
  RahmenPruefDialog(const PruefDialogWahl& wahl, QWidget* parent, CComboTextStore* comboTexte, Baue baue)
      : m_wahl(wahl), m_parent(parent), m_comboTexte(comboTexte), m_baue(std::move(baue)) {}

  // Builds a fresh dialog through m_baue on every call and destroys it when the call returns, so
  // nothing survives between runs except what the caller passes in eingabe.
  bool Ausfuehren(const PruefDialogEingabe& eingabe, PruefDialogAusgabe& ausgabe) override {
    // With mitHub false the dialog gets no parent and opens as a top-level window.
    std::unique_ptr<CPruefDialog> dlg = m_baue(m_wahl, eingabe, m_comboTexte, m_wahl.mitHub ? m_parent : nullptr);
    // On cancel ausgabe is left untouched; on acceptance it is replaced as a whole by the dialog's
    // result.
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

// Builder for the dialogs whose constructor takes just the test number, the input, the text store
// and the parent.
template <class Dlg>
RahmenPruefDialog::Baue Einfach() {
  return [](const PruefDialogWahl& w, const PruefDialogEingabe& e, CComboTextStore* t, QWidget* p) {
    // Converting to a unique_ptr of the base type gives every builder lambda the same return type,
    // which the std::function in Baue needs.
    return std::unique_ptr<CPruefDialog>(std::make_unique<Dlg>(w.pruefNr, e, t, p));
  };
}

// The builders of the result dialogs on the frame; nullptr for a kind this program lacks.
RahmenPruefDialog::Baue RahmenDialog(PruefDialogArt art, CWerkSitzung& sitzung) {
  using W = const PruefDialogWahl&;
  using E = const PruefDialogEingabe&;
  // Kinds that need more than the common four arguments get their own lambda; each case returns a
  // builder, not a dialog, so nothing opens here.
  switch (art) {
    case PruefDialogArt::Standard:
      return Einfach<C_PCDlg_standard>();
    case PruefDialogArt::Proctor:
      // The builder keeps a reference to sitzung and reads DataFolder each time it builds, so the
      // session must outlive the builder.
      return [&sitzung](W w, E e, CComboTextStore* t, QWidget* p) {
        return std::unique_ptr<CPruefDialog>(
            std::make_unique<C_PCDlg_proctor>(w.pruefNr, e, t, sitzung.DataFolder(), p));
      };
    case PruefDialogArt::Std2Klassen:
      return [](W w, E e, CComboTextStore* t, QWidget* p) {
        // Std2Klassen and LaSz also take the partner test number from the choice.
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
        // The petrography flag is looked up in the test's descriptor on each build, not taken from
        // the choice.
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
    // A null builder makes HatPruefDialog report the kind missing and makes ErzeugePruefDialog
    // return nullptr.
    default:
      return nullptr;
  }
}

class AllgemeinesDialog : public IAllgemeinesDialog {
 public:
  // The caption is fixed when the factory creates this adapter and does not follow a later change
  // of lab number.
  explicit AllgemeinesDialog(QString hubTitel) : m_hubTitel(std::move(hubTitel)) {}

  bool Ausfuehren(const AllgemeinesEingabe& eingabe, AllgemeinesAusgabe& ausgabe) override {
    // Built without a parent, as the general-data dialog always was.
    CLaborNrAllgemeinesDlg dlg(m_hubTitel);
    // Year, month and day go into a QDate for the dialog and come back as a Datum; the other
    // fields are copied one to one.
    dlg.m_probenahmeDatum = QDate(eingabe.probenahme.jahr, eingabe.probenahme.monat, eingabe.probenahme.tag);
    dlg.m_entnahmestelle = eingabe.stelle;
    dlg.m_deklaration = eingabe.deklaration;
    // recyclingWerk only goes in, as whether the declaration is shown; status only comes out.
    dlg.m_deklarationZeigen = eingabe.recyclingWerk;
    // The dialog keeps the repeat-test flag as an int: 0 or 1 goes in, and any non-zero value
    // comes back as true.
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

// The geometric dialogs: the hub's record texts in, the dialog's texts, flags, result list and
// status out.
class GeoDialog : public IGeoDialog {
 public:
  GeoDialog(HubKnopf knopf, bool nurLesen, QWidget* hub, CWerkSitzung& sitzung)
      : m_knopf(knopf), m_nurLesen(nurLesen), m_hub(hub), m_sitzung(sitzung) {}

  bool Ausfuehren(const GeoDialogEingabe& eingabe, GeoDialogAusgabe& ausgabe) override {
    GeoDialogDaten daten;
    // Read when the dialog runs, so the caption follows the hub's current lab number.
    daten.hubTitel = m_sitzung.AktuellerLabornummerTitel();
    daten.texte = eingabe.texte;
    daten.flags = eingabe.flags;
    daten.material = eingabe.material;
    daten.vorschriften = eingabe.vorschriften;
    // These are the side values for the outdated-value check: the record texts plus each flag as
    // "1" or "0". A flag overrides a text under the same key; for example texts {K:"x"} with flags
    // {K:true} give K = "1".
    KeyValueMap nebenwerte = eingabe.texte;
    for (const auto& [key, an] : eingabe.flags) nebenwerte.insert_or_assign(key, std::string(1, an ? '1' : '0'));
    const std::string satzSchluessel(StatusSchluessel(m_knopf));
    // The stored result text is read under the button's status key; what VeralteterGeoWert makes
    // of it reaches the dialog inside daten.
    daten.veralteterWert = VeralteterGeoWert(GeoPruefNr(m_knopf), ValueOr(eingabe.texte, satzSchluessel), nebenwerte);
    // Each button picks its dialog class and the extra constructor arguments it needs; any other
    // button returns false, as a cancel would, without opening anything.
    switch (m_knopf) {
      case HubKnopf::Kornform:
        return Laufe<CGeo_KornformDlg>(ausgabe, m_nurLesen, std::move(daten), m_hub);
      case HubKnopf::Plattigkeit:
        return Laufe<CGeo_PlattigkeitDlg>(ausgabe, m_nurLesen, std::move(daten), m_hub);
      case HubKnopf::Muschelschalengehalt:
        return Laufe<CGeo_MuschelschalenDlg>(ausgabe, m_nurLesen, std::move(daten), MuschelschalenBlatt(), m_hub);
      case HubKnopf::Fliesskoeffizient:
        return Laufe<CGeo_FliesskoeffDlg>(ausgabe, m_nurLesen, std::move(daten), m_hub);
      case HubKnopf::Bruchflaechigkeit:
        return Laufe<CGeo_BruchflaechigkeitDlg>(ausgabe, m_nurLesen, std::move(daten), &m_sitzung.ComboTexte(), m_hub);
      case HubKnopf::StofflZusammensetzung:
        return Laufe<CGeo_StofflZusammensetzungDlg>(ausgabe, m_nurLesen, std::move(daten), m_hub);
      default:
        return false;
    }
  }

 private:
  // Constructs Dlg from the forwarded arguments in order (read-only flag, data, extras, parent),
  // runs it modally, then copies texts, flags, result list and status; on cancel ausgabe is
  // untouched.
  template <class Dlg, class... Args>
  static bool Laufe(GeoDialogAusgabe& ausgabe, Args&&... args) {
    Dlg dlg(std::forward<Args>(args)...);
    if (dlg.exec() != QDialog::Accepted) return false;
    const GeoDialogDaten& aus = dlg.Ausgabe();
    ausgabe.texte = aus.texte;
    ausgabe.flags = aus.flags;
    ausgabe.ergebnisListe = aus.ergebnisListe;
    ausgabe.status = aus.status;
    return true;
  }

  // The shell-content sheet, when this program has it.
  static GeoBerechnungsBlatt MuschelschalenBlatt() {
    EinzelberechnungsBlatt blatt = SucheEinzelberechnungsBlatt("C_B_PCDlg_Muschelgehalt");
    // Without the sheet an empty callback is returned, and the shell-content dialog receives it as
    // is.
    if (!blatt) return {};
    // The callback adapts the dialog's string references to the sheet's input and output structs,
    // and writes them back only when the sheet is accepted.
    return [blatt](QWidget* parent, std::string& rohdaten, std::string& ergebnis, bool& keinErgebnis) {
      EinzelberechnungsEingabe ein;
      ein.pruefNr = GeoPruefNr(HubKnopf::Muschelschalengehalt);
      ein.rohdaten = rohdaten;
      EinzelberechnungsAusgabe aus;
      if (!blatt(parent, ein, aus)) return false;
      rohdaten = aus.rohdaten;
      // Only the first value of the sheet becomes the result; no values give an empty string.
      ergebnis = aus.werte.empty() ? std::string() : aus.werte.front();
      keinErgebnis = aus.keinErgebnis;
      return true;
    };
  }

  HubKnopf m_knopf;
  bool m_nurLesen;
  QWidget* m_hub;
  // Borrowed from the factory; the session must outlive this adapter.
  CWerkSitzung& m_sitzung;
};

class BemerkungDialog : public IBemerkungDialog {
 public:
  BemerkungDialog(QWidget* hub, std::string hubTitel) : m_hub(hub), m_hubTitel(std::move(hubTitel)) {}

  bool Ausfuehren(const std::string& text, std::string& neu) override {
    // The caption was taken when the factory created this adapter.
    CGeo_BemerkungDlg dlg(m_hubTitel, text, m_hub);
    if (dlg.exec() != QDialog::Accepted) return false;
    neu = dlg.Text();
    return true;
  }

 private:
  QWidget* m_hub;
  std::string m_hubTitel;
};

class KornsummenlinieDialog : public IKornsummenlinieDialog {
 public:
  KornsummenlinieDialog(QWidget* parent, CWerkSitzung& sitzung) : m_parent(parent), m_sitzung(sitzung) {}

  bool Ausfuehren(const KornsummenlinieEingabe& eingabe, KornsummenlinieAusgabe& ausgabe) override {
    // The sieve check runs before anything is built; when it fails the dialog does not open and
    // false is returned, as for a cancel.
    if (!CGeo_KornsummenlinieDlg::PruefeSiebturm(eingabe.material, m_parent)) return false;
    KornsummenlinieModellEingabe e;
    e.material = eingabe.material;
    e.vorschriften = eingabe.vorschriften;
    // A pointer into the session, valid as long as the session lives.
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
    // The count argument is 1 or 0, so the result is "1" when the dialog has data and "" when it
    // has none.
    ausgabe.daten = std::string(a.hatDaten ? 1 : 0, '1');  // empty: no data
    ausgabe.stsTabelle = a.stsTabelle;
    ausgabe.dreiecke = a.dreiecke;
    // The dialog's result text goes out as the key list.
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

// Builds a builder only to test whether RahmenDialog has one for this kind.
bool CHubDialogFabrik::HatPruefDialog(PruefDialogArt art) const { return RahmenDialog(art, m_sitzung) != nullptr; }

// Reports every button as available, whatever the button.
bool CHubDialogFabrik::HatKnopfDialog(HubKnopf) const { return true; }

std::unique_ptr<IPruefDialog> CHubDialogFabrik::ErzeugePruefDialog(const PruefDialogWahl& wahl) {
  RahmenPruefDialog::Baue baue = RahmenDialog(wahl.art, m_sitzung);
  if (!baue) return nullptr;
  // The combo texts come from the session and are shared by all result dialogs.
  return std::make_unique<RahmenPruefDialog>(wahl, m_hub, &m_sitzung.ComboTexte(), std::move(baue));
}

std::unique_ptr<IGeoDialog> CHubDialogFabrik::ErzeugeGeoDialog(HubKnopf knopf, bool nurLesen) {
  // A button without a geometric test number gets no dialog.
  if (GeoPruefNr(knopf) == 0) return nullptr;
  return std::make_unique<GeoDialog>(knopf, nurLesen, m_hub, m_sitzung);
}

std::unique_ptr<IKornsummenlinieDialog> CHubDialogFabrik::ErzeugeKornsummenlinieDialog() {
  return std::make_unique<KornsummenlinieDialog>(m_hub, m_sitzung);
}

std::unique_ptr<IAllgemeinesDialog> CHubDialogFabrik::ErzeugeAllgemeinesDialog() {
  // The caption is read now, at creation, not when the dialog runs.
  return std::make_unique<AllgemeinesDialog>(QString::fromStdString(m_sitzung.AktuellerLabornummerTitel()));
}

std::unique_ptr<IBemerkungDialog> CHubDialogFabrik::ErzeugeBemerkungDialog() {
  return std::make_unique<BemerkungDialog>(m_hub, m_sitzung.AktuellerLabornummerTitel());
}

}  // namespace kalmora
