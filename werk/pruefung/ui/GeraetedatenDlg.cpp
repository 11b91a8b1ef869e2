/*
 * Manages the records of a shared device-list file, m_datei, which is read when the dialog
 * initialises. Each row shows field 1 and the form letter of its record; selecting a row fills the
 * preview labels. New, Duplicate, Change and Delete each build a GeraetelisteAenderung that names
 * its row by content and occurrence, not by position. The change is applied to the file as it
 * stands now, and the rows are rebuilt from the file's result. Records can be edited only when the
 * list type is the Proctor cylinder list.
 */
#include "werk/pruefung/ui/GeraetedatenDlg.h"

#include <QGridLayout>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Fields.h"
#include "common/NameCheck.h"
#include "common/Numbers.h"
#include "common/ui/DialogMass.h"
#include "common/ui/Meldung.h"
#include "werk/pruefung/ProctorGeraeteliste.h"
#include "werk/pruefung/ui/GDProctorZylDlg.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CGeraetedatenDlg::CGeraetedatenDlg(QWidget* parent) : CKalmoraDialog(parent) {
  setWindowTitle(QStringLiteral("Gerätedaten"));
  m_liste = new QTreeWidget(this);
  m_liste->setObjectName(QStringLiteral("liste"));
  m_liste->setRootIsDecorated(false);
  m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
  m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(m_liste, &QTreeWidget::itemSelectionChanged, this, &CGeraetedatenDlg::OnAuswahl);
  connect(m_liste, &QTreeWidget::itemDoubleClicked, this, &CGeraetedatenDlg::OnAendern);

  const QString kopf[] = {QStringLiteral("Form"),
                          QStringLiteral("d1"),
                          QStringLiteral("h1"),
                          QStringLiteral("Masse [g]"),
                          QStringLiteral("Fallhöhe [mm]"),
                          QStringLiteral("Fallgmasse"),
                          QStringLiteral("Schichten"),
                          QStringLiteral("Schläge"),
                          QStringLiteral("Größtkorn"),
                          QStringLiteral("max Überk.")};
  auto* vorschau = new QGridLayout;
  for (std::size_t i = 0; i < m_vorschau.size(); ++i) {
    m_vorschau[i] = new QLabel(this);
    m_vorschau[i]->setObjectName(QStringLiteral("vorschau%1").arg(i));
    m_vorschau[i]->setFrameShape(QFrame::StyledPanel);
    m_vorschau[i]->setMinimumWidth(DialogBreite(*this, 50));
    vorschau->addWidget(new QLabel(kopf[i], this), 0, static_cast<int>(i));
    vorschau->addWidget(m_vorschau[i], 1, static_cast<int>(i));
  }

  const auto knopf = [this](const QString& text, const char* name) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(QString::fromLatin1(name));
    // Without auto-default, Enter triggers only "Übernehmen", which is the default button.
    k->setAutoDefault(false);
    return k;
  };
  QPushButton* neu = knopf(QStringLiteral("&Neu"), "neu");
  QPushButton* duplizieren = knopf(QStringLiteral("&duplizieren"), "duplizieren");
  QPushButton* aendern = knopf(QStringLiteral("&Ändern"), "aendern");
  QPushButton* loeschen = knopf(QStringLiteral("&Löschen"), "loeschen");
  QPushButton* schliessen = knopf(QStringLiteral("&Schließen"), "schliessen");
  QPushButton* uebernehmen = knopf(QStringLiteral("Übernehmen"), "uebernehmen");
  uebernehmen->setDefault(true);
  connect(neu, &QPushButton::clicked, this, &CGeraetedatenDlg::OnNeu);
  connect(duplizieren, &QPushButton::clicked, this, &CGeraetedatenDlg::OnDuplizieren);
  connect(aendern, &QPushButton::clicked, this, &CGeraetedatenDlg::OnAendern);
  connect(loeschen, &QPushButton::clicked, this, &CGeraetedatenDlg::OnLoeschen);
  connect(schliessen, &QPushButton::clicked, this, &CGeraetedatenDlg::reject);
  connect(uebernehmen, &QPushButton::clicked, this, &CGeraetedatenDlg::accept);

  auto* knoepfe = new QVBoxLayout;
  for (QPushButton* k : {neu, duplizieren, aendern, loeschen}) knoepfe->addWidget(k);
  knoepfe->addStretch();
  knoepfe->addWidget(uebernehmen);
  knoepfe->addWidget(schliessen);
  auto* oben = new QHBoxLayout;
  oben->addWidget(m_liste, 1);
  oben->addLayout(knoepfe);
  auto* haupt = new QVBoxLayout(this);
  haupt->addLayout(oben, 1);
  haupt->addLayout(vorschau);
  resize(DialogGroesse(*this, QSize(620, 380)));
}

void CGeraetedatenDlg::OnInitDialog() {
  const GeraetelisteLesen gelesen = LadeGeraeteliste(m_datei);
  if (!gelesen.ok) {
    const QString pfad = QString::fromStdString(kalmora::ShownPath(m_datei));
    ZeigeMeldung(Q(gelesen.problem), pfad, QMessageBox::Critical, this);
    // The reject is queued, so the dialog closes once it is running rather than during
    // initialisation.
    QTimer::singleShot(0, this, &CGeraetedatenDlg::reject);
    return;
  }
  m_saetze = gelesen.saetze;
  const int spalten = CountFields(m_spaltenTitel, '|');
  QStringList titel;
  for (int i = 0; i < spalten; ++i) {
    const std::string t = GetField(m_spaltenTitel, '|', i);
    // The titles stop at the first empty field; e.g. "Name|Form||X" gives two columns.
    if (t.empty()) break;
    titel << Q(t);
  }
  m_liste->setColumnCount(static_cast<int>(titel.size()));
  m_liste->setHeaderLabels(titel);
  for (int i = 0; i < titel.size(); ++i)
    m_liste->setColumnWidth(i, DialogBreite(*this, ParseInt(GetField(m_spaltenBreiten, '|', i))));
  ZeigeZeilen(-1);
}

void CGeraetedatenDlg::ZeigeZeilen(int auswahl) {
  // Signals are blocked while the rows are rebuilt; OnAuswahl is then called once at the end.
  const QSignalBlocker sperre(m_liste);
  m_liste->clear();
  for (const std::string& satz : m_saetze) {
    auto* zeile = new QTreeWidgetItem(m_liste);
    zeile->setText(0, Q(GetField(satz, '|', 1)));
    zeile->setText(1, Q(FormBuchstabe(satz)));
    // The full record is kept on column 0 under UserRole.
    zeile->setData(0, Qt::UserRole, Q(satz));
  }
  // A selection of -1, or one out of range, leaves no row selected, and OnAuswahl then clears the
  // preview.
  if (auswahl >= 0 && auswahl < m_liste->topLevelItemCount()) {
    QTreeWidgetItem* zeile = m_liste->topLevelItem(auswahl);
    m_liste->setCurrentItem(zeile);
    zeile->setSelected(true);
    m_liste->setFocus();
  }
  OnAuswahl();
}

int CGeraetedatenDlg::EinzigeAuswahl() const {
  const QList<QTreeWidgetItem*> gewaehlt = m_liste->selectedItems();
  // Gives -1 unless exactly one row is selected.
  if (gewaehlt.size() != 1) return -1;
  return m_liste->indexOfTopLevelItem(gewaehlt.front());
}

void CGeraetedatenDlg::OnAuswahl() {
  const int zeile = EinzigeAuswahl();
  if (zeile < 0) {
    for (QLabel* l : m_vorschau) l->clear();
    return;
  }
  m_gewaehlterSatz = m_saetze[static_cast<std::size_t>(zeile)];
  const std::string& s = m_gewaehlterSatz;
  // The order follows the preview header: form, d1 (field 2), h1 (field 3), mass (field 10), then
  // fields 4 to 9.
  const std::string werte[] = {FormBuchstabe(s),    GetField(s, '|', 2), GetField(s, '|', 3), GetField(s, '|', 10),
                               GetField(s, '|', 4), GetField(s, '|', 5), GetField(s, '|', 6), GetField(s, '|', 7),
                               GetField(s, '|', 8), GetField(s, '|', 9)};
  for (std::size_t i = 0; i < m_vorschau.size(); ++i) m_vorschau[i]->setText(Q(werte[i]));
}

int CGeraetedatenDlg::BearbeiteSatz(std::string& satz) {
  // Other list types give -1, which is never Accepted, so callers do nothing.
  if (m_listenTyp != kProctorZylinder) return -1;
  CGD_ProctorZylDlg dlg(this);
  dlg.m_satz = satz;
  const int ergebnis = dlg.exec();
  if (ergebnis == QDialog::Accepted) satz = dlg.m_satz;
  return ergebnis;
}

void CGeraetedatenDlg::Bezug(GeraetelisteAenderung& aenderung, int zeile) const {
  // A row out of range leaves the reference empty; for insertion, that places the record at the
  // end.
  if (zeile < 0 || zeile >= static_cast<int>(m_saetze.size())) return;
  aenderung.bezug = m_saetze[static_cast<std::size_t>(zeile)];
  // The row is named by its content plus the number of identical records above it. E.g. rows A, B,
  // A with zeile 2 give bezug A and vorkommen 1.
  aenderung.vorkommen = static_cast<int>(std::count(m_saetze.begin(), m_saetze.begin() + zeile, aenderung.bezug));
}

bool CGeraetedatenDlg::Uebernimm(const GeraetelisteAenderung& aenderung) {
  // Another workbook may have changed the shared list since it was shown: the change goes into
  // the file as it is now, and the rows show the result.
  const int vorher = EinzigeAuswahl();
  const GeraetelisteErgebnis r = AendereGeraeteliste(m_datei, aenderung);
  if (r.gelesen) m_saetze = r.saetze;
  // When writing fails, the rows are shown again with the previous selection and false is
  // returned.
  if (!MeldeSchreibfehler(r.datei, this)) {
    ZeigeZeilen(vorher);
    return false;
  }
  int auswahl = r.zeile;
  if (aenderung.art == GeraetelisteAenderung::Art::Loeschen && r.zeile >= 0) {
    // With n rows left: the row at the deleted place, or the one before it when that was n - 1
    // or n.
    const int rest = static_cast<int>(m_saetze.size());
    // For example, if 3 rows are left after a delete at 2, then 2 >= 2 selects row 1; a delete at
    // 0 selects row 0.
    auswahl = r.zeile >= rest - 1 ? r.zeile - 1 : r.zeile;
  }
  ZeigeZeilen(auswahl);
  return true;
}

void CGeraetedatenDlg::OnNeu() {
  // A new record starts as "999|" before the cylinder dialog fills it.
  std::string satz = "999|";
  if (BearbeiteSatz(satz) != QDialog::Accepted) return;
  GeraetelisteAenderung neu;
  neu.art = GeraetelisteAenderung::Art::Einfuegen;
  neu.satz = satz;
  Bezug(neu, EinzigeAuswahl());  // above the selected row, else at the end
  Uebernimm(neu);
}

void CGeraetedatenDlg::OnDuplizieren() {
  const int zeile = EinzigeAuswahl();
  if (zeile < 0) return;
  GeraetelisteAenderung kopie;
  kopie.art = GeraetelisteAenderung::Art::Einfuegen;
  kopie.satz = m_saetze[static_cast<std::size_t>(zeile)];
  Bezug(kopie, zeile);
  Uebernimm(kopie);
}

void CGeraetedatenDlg::OnAendern() {
  const int zeile = EinzigeAuswahl();
  if (zeile < 0) return;
  const std::string alt = m_saetze[static_cast<std::size_t>(zeile)];
  std::string satz = alt;
  if (BearbeiteSatz(satz) == QDialog::Accepted) {
    GeraetelisteAenderung aenderung;
    aenderung.art = GeraetelisteAenderung::Art::Ersetzen;
    aenderung.satz = satz;
    Bezug(aenderung, zeile);
    // When the change cannot be applied, the record reverts to the row's old content.
    if (!Uebernimm(aenderung)) satz = alt;
  }
  // The chosen record is the row's, with the changes when the editing was confirmed.
  m_gewaehlterSatz = satz;
}

void CGeraetedatenDlg::OnLoeschen() {
  const int zeile = EinzigeAuswahl();
  if (zeile < 0) return;
  Meldung frage;
  frage.text = QStringLiteral("Wollen Sie den markierten Datensatz wirklich löschen?");
  frage.titel = QStringLiteral("Löschen");
  frage.icon = QMessageBox::Question;
  frage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  frage.eltern = this;
  // Only Yes deletes; No and Cancel both leave the list unchanged.
  if (ZeigeMeldung(frage) != QMessageBox::Yes) return;
  GeraetelisteAenderung loeschen;
  loeschen.art = GeraetelisteAenderung::Art::Loeschen;
  Bezug(loeschen, zeile);
  Uebernimm(loeschen);
}

}  // namespace kalmora
