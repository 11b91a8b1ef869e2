/*
 * Shows one measured geometric share, lets a requirement list judge it, and writes the outcome
 * back into the dialog data. The constructor builds the widgets according to `Art`: either a month
 * combo with a "Berechnen" check box beside a calculate button, or the button alone.
 * `OnInitDialog` then fills them from the stored record. Each edit or sheet result goes through
 * `Neuberechnung`, which checks the typed share, sets the hint and passes the value to the list
 * for judging. `accept` writes the record, the raw data, the flag, the result list and the status
 * into `m_daten` for `Ausgabe`.
 */
#include "werk/kornung/ui/GeoEinzelwertDlg.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/ui/DialogMass.h"
#include "common/ui/MonatComboBox.h"
#include "common/ui/NurLesen.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/kornung/GeoSatz.h"
#include "werk/kornung/ui/GeoFelder.h"

namespace kalmora {

CGeoEinzelwertDlg::CGeoEinzelwertDlg(const Art& art, bool nurLesen, GeoDialogDaten daten, QWidget* parent)
    : CDialogLabNr(nurLesen, art.pruefNr, daten.hubTitel, parent), m_art(art), m_daten(std::move(daten)) {
  // The sheet's raw data is kept apart from `m_daten` until OK. `Berechne` works on a copy and
  // adopts it only when the sheet returns true.
  m_rohdaten = m_daten.Text(m_art.rohSchluessel);
  auto* spalte = new QVBoxLayout(this);
  auto* oben = new QGridLayout;
  int zeile = 0;
  if (m_art.mitDatum) {
    m_datum = new CMonatComboBox(this);
    m_datum->setObjectName(QStringLiteral("pruefDatum"));
    oben->addWidget(new QLabel(QString::fromUtf8("Prüfdatum:"), this), zeile, 0);
    oben->addWidget(m_datum, zeile, 1);
    ++zeile;
    m_berechnen = new QCheckBox(QStringLiteral("Berechnen"), this);
    m_berechnen->setObjectName(QStringLiteral("berechnen"));
    m_rechenKnopf = new QPushButton(QStringLiteral("..."), this);
    oben->addWidget(m_berechnen, zeile, 0);
    oben->addWidget(m_rechenKnopf, zeile, 1, Qt::AlignLeft);
    ++zeile;
    connect(m_berechnen, &QCheckBox::toggled, this, &CGeoEinzelwertDlg::Zustand);
  } else {
    m_rechenKnopf = new QPushButton(QStringLiteral("&Berechnen"), this);
    oben->addWidget(m_rechenKnopf, zeile, 0);
    ++zeile;
  }
  // Without this the button could become the dialog's default, and Enter in a field could start
  // the calculation.
  m_rechenKnopf->setObjectName(QStringLiteral("rechnen"));
  m_rechenKnopf->setAutoDefault(false);
  m_ergebnis = new QLineEdit(this);
  m_ergebnis->setObjectName(QStringLiteral("ergebnis"));
  m_ergebnis->setMaximumWidth(DialogBreite(*this, 80));
  oben->addWidget(new QLabel(QString::fromUtf8(m_art.beschriftung), this), zeile, 0);
  oben->addWidget(m_ergebnis, zeile, 1);
  oben->addWidget(new QLabel(QString::fromUtf8(m_art.einheit), this), zeile, 2);
  oben->setColumnStretch(3, 1);
  spalte->addLayout(oben);
  m_hinweis = new CZahlHinweis(this);
  m_hinweis->Beobachte(m_ergebnis);
  spalte->addWidget(m_hinweis);

  m_sollListe = new CSollListCtrl_eineAnford(this);
  m_sollListe->setObjectName(QStringLiteral("sollListe"));
  spalte->addWidget(m_sollListe, 1);
  auto* knoepfe = OkAbbrechenZeile();
  spalte->addLayout(knoepfe);
  m_okKnopf = findChild<QPushButton*>(QStringLiteral("ok"));

  connect(m_ergebnis, &QLineEdit::editingFinished, this, &CGeoEinzelwertDlg::Neuberechnung);
  connect(m_rechenKnopf, &QPushButton::clicked, this, &CGeoEinzelwertDlg::Berechne);
  resize(DialogGroesse(*this, QSize(560, 300)));
}

// For a raw key "ABC" the flag is stored under "ABC_BOOL".
std::string CGeoEinzelwertDlg::BoolSchluessel() const { return std::string(m_art.rohSchluessel) + "_BOOL"; }

void CGeoEinzelwertDlg::OnInitDialog() {
  CDialogLabNr::OnInitDialog();
  const std::string satz = m_daten.Text(m_art.satzSchluessel);
  m_ergebnis->setText(GeoText(EinzelwertAusSatz(satz)));
  // A stored value that the raw data cannot give is cleared rather than shown. The hint names it,
  // and the `Neuberechnung` below then judges an empty share.
  if (!m_daten.veralteterWert.empty()) {
    // Taken by an older build from a sheet that gives none from these inputs: not the test's.
    m_ergebnis->clear();
    m_hinweis->SetzeHinweis(
        QStringLiteral("Den gespeicherten Wert „%1“ gibt die Berechnung nicht: Aus ihren Rohdaten ergibt sich kein "
                       "Ergebnis. Er wird weder angezeigt noch bewertet; bitte die Berechnung vervollständigen.")
            .arg(GeoText(m_daten.veralteterWert)));
  }
  if (m_datum != nullptr) {
    m_datum->FillMonths(QDate::currentDate().year());
    m_datum->setCurrentText(GeoText(DatumAusSatz(satz)));
  }
  // `setChecked` emits `toggled` only when the state changes. The explicit `Zustand` call at the
  // end covers an unchanged box.
  if (m_berechnen != nullptr) m_berechnen->setChecked(m_daten.Flag(BoolSchluessel()));
  m_sollListe->ErzeugeSpalten();
  if (m_daten.vorschriften != nullptr) m_sollListe->FuelleVorschriften(*m_daten.vorschriften);
  m_sollListe->SetzeMaterial(m_daten.material);
  m_sollListe->SetzeAnforderung(m_art.kategorieSchluessel, m_art.pruefNr);
  // The list needs its columns, regulations, material and requirement set above before it can
  // judge the share.
  Neuberechnung();
  Zustand();
}

// With no check box the button stays enabled and the field editable.
void CGeoEinzelwertDlg::Zustand() {
  if (m_berechnen == nullptr) return;
  const bool rechnen = m_berechnen->isChecked();
  m_rechenKnopf->setEnabled(rechnen);
  m_ergebnis->setReadOnly(rechnen);
}

void CGeoEinzelwertDlg::Neuberechnung() {
  // The label names the share in the hint, without its colon.
  std::string bezeichnung = m_art.beschriftung;
  // For example, "Istwert:" becomes "Istwert".
  if (!bezeichnung.empty() && bezeichnung.back() == ':') bezeichnung.pop_back();
  // The share stays as typed; it is judged rounded once. A typo or a share the test cannot give
  // is marked and judged as no value.
  const GeoEinzelwert w = PruefeGeoEinzelwert(m_art.pruefNr, bezeichnung, m_ergebnis->text().toStdString());
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  // An empty list clears an earlier impossible mark from the field.
  if (!w.unmoeglich.empty()) unmoeglich.emplace_back(m_ergebnis, GeoText(w.unmoeglich));
  m_hinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_hinweis->Aktualisiere();
  m_wert = w.wert;
  m_sollListe->Auswerten(m_wert);
}

void CGeoEinzelwertDlg::Berechne() {
  std::string roh = m_rohdaten;
  std::string ergebnis;
  // If the sheet is cancelled, the raw data, the field and the hint stay as they were.
  if (!RechneBlatt(roh, ergebnis)) return;
  m_rohdaten = roh;
  // Only a real result clears an earlier hint, such as the notice about a stored value. An empty
  // result empties the field and keeps the hint.
  if (!ergebnis.empty()) m_hinweis->SetzeHinweis({});
  m_ergebnis->setText(GeoText(ergebnis));
  Neuberechnung();
}

void CGeoEinzelwertDlg::accept() {
  // Recomputing first lets the list's result and status match the final text, even if editing
  // never finished.
  Neuberechnung();
  // As typed; OK names a typo or an impossible share and keeps the dialog open.
  const std::string ergebnis = m_ergebnis->text().toStdString();
  // With a date the month text is packed in as well; otherwise the shell-content record format is
  // used.
  const std::string satz = m_art.mitDatum ? BaueEinzelwertSatz(ergebnis, m_datum->currentText().toStdString())
                                          : BaueMuschelschalenSatz(ergebnis);
  m_daten.texte[m_art.satzSchluessel] = satz;
  m_daten.texte[m_art.rohSchluessel] = m_rohdaten;
  if (m_berechnen != nullptr) m_daten.flags[BoolSchluessel()] = m_berechnen->isChecked();
  m_daten.ergebnisListe = m_sollListe->ErzeugeErgebnisListe(satz);
  m_daten.status = m_sollListe->ErmittleGesamtStatus();
  // The base `accept` runs last, so `Ausgabe` already holds everything written above when it takes
  // over.
  CDialogLabNr::accept();
}

}  // namespace kalmora
