/*
 * Lists the signature texts read from a file in the data folder, lets the user add, edit or delete
 * them, and writes the list on closing. OnInitDialog reads the file and keeps the entries as read
 * in m_gelesen. It also notes whether the file existed but could not be read, then fills the list
 * sorted. OnNeu and OnBearbeiten hand three lines to CUnterschriftentextBearbeitenDlg and join its
 * result with BaueUnterschrift. reject passes both the entries as read and the entries now shown
 * to SpeichereUnterschriften.
 */
#include "werk/zeugnis/ui/UnterschTexteDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/Meldung.h"
#include "werk/zeugnis/Unterschriftentexte.h"

namespace kalmora {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CUnterschTexteDlg::CUnterschTexteDlg(std::filesystem::path datenOrdner, QWidget* parent)
    : CKalmoraDialog(parent), m_datei(UnterschriftenDatei(datenOrdner)) {
  setWindowTitle(QStringLiteral("Unterschriftentexte"));
  m_liste = new QListWidget(this);
  m_liste->setObjectName(QStringLiteral("liste"));
  auto* knoepfe = new QVBoxLayout;
  // Each pair is the visible label, UTF-8 with umlauts, and an ASCII object name; Knopf finds each
  // button by that name.
  const char* const texte[][2] = {
      {"Neu", "neu"}, {"Bearbeiten", "bearbeiten"}, {"Löschen", "loeschen"}, {"Schließen", "schliessen"}};
  for (const auto& t : texte) {
    auto* b = new QPushButton(QString::fromUtf8(t[0]), this);
    b->setObjectName(QString::fromLatin1(t[1]));
    knoepfe->addWidget(b);
  }
  knoepfe->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(m_liste, 1);
  layout->addLayout(knoepfe);
  resize(640, 320);
  connect(Knopf("neu"), &QPushButton::clicked, this, &CUnterschTexteDlg::OnNeu);
  connect(Knopf("bearbeiten"), &QPushButton::clicked, this, &CUnterschTexteDlg::OnBearbeiten);
  connect(Knopf("loeschen"), &QPushButton::clicked, this, &CUnterschTexteDlg::OnLoeschen);
  // "Schließen" goes through reject, so it saves exactly as Escape and the close box do.
  connect(Knopf("schliessen"), &QPushButton::clicked, this, &CUnterschTexteDlg::reject);
  connect(m_liste, &QListWidget::itemDoubleClicked, this, &CUnterschTexteDlg::OnBearbeiten);
}

QPushButton* CUnterschTexteDlg::Knopf(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

void CUnterschTexteDlg::OnInitDialog() {
  std::string text;
  const TextReadStatus status = LeseUnterschriftenDatei(m_datei, text);
  // A missing file is not counted as unreadable, so m_unlesbar stays false; only other read
  // failures set it.
  m_unlesbar = status != TextReadStatus::Ok && status != TextReadStatus::Missing;
  if (m_unlesbar) {
    ZeigeMeldung(Q(ReadProblemText(m_datei, status) + " Sie wird nicht überschrieben."), QStringLiteral("Kalmora"),
                 QMessageBox::Warning, this);
  }
  m_gelesen = LeseUnterschriftenText(text);
  QStringList texte;
  for (const std::string& e : m_gelesen) texte << Q(e);
  // The order shown is for display only; reject compares sorted copies, so sorting alone never
  // counts as a change.
  texte.sort(Qt::CaseInsensitive);
  m_liste->addItems(texte);
}

std::vector<std::string> CUnterschTexteDlg::Eintraege() const {
  std::vector<std::string> e;
  for (int i = 0; i < m_liste->count(); ++i) e.push_back(m_liste->item(i)->text().toStdString());
  return e;
}

void CUnterschTexteDlg::OnNeu() {
  CUnterschriftentextBearbeitenDlg dlg(this);
  if (dlg.exec() != QDialog::Accepted) return;
  // With no selection currentRow is -1, so the new entry goes to row 0; with row 3 selected it
  // goes to row 3 and the old entry moves to row 4.
  const int zeile = std::max(0, m_liste->currentRow());
  m_liste->insertItem(zeile, Q(BaueUnterschrift(dlg.m_zeile[0], dlg.m_zeile[1], dlg.m_zeile[2])));
  m_liste->setCurrentRow(zeile);
}

void CUnterschTexteDlg::OnBearbeiten() {
  QListWidgetItem* item = m_liste->currentItem();
  if (!item) return;
  CUnterschriftentextBearbeitenDlg dlg(this);
  // m_zeile is filled before exec so the editor's OnInitDialog shows the current three lines.
  TeileUnterschrift(item->text().toStdString(), dlg.m_zeile[0], dlg.m_zeile[1], dlg.m_zeile[2]);
  if (dlg.exec() != QDialog::Accepted) return;
  item->setText(Q(BaueUnterschrift(dlg.m_zeile[0], dlg.m_zeile[1], dlg.m_zeile[2])));
  m_liste->setCurrentItem(item);
}

// With no current item this deletes a null pointer, which does nothing.
void CUnterschTexteDlg::OnLoeschen() { delete m_liste->currentItem(); }

void CUnterschTexteDlg::reject() {
  // Already told at the start; with nothing changed there is nothing to lose.
  std::vector<std::string> jetzt = Eintraege(), vorher = m_gelesen;
  std::sort(jetzt.begin(), jetzt.end());
  std::sort(vorher.begin(), vorher.end());
  // Read {B, A} and shown {A, B} compare equal once both are sorted, so an unreadable file is left
  // unwritten.
  if (m_unlesbar && jetzt == vorher) {
    QDialog::reject();
    return;
  }
  MeldeSchreibfehler(SpeichereUnterschriften(m_datei, m_gelesen, Eintraege()), this);
  QDialog::reject();
}

CUnterschriftentextBearbeitenDlg::CUnterschriftentextBearbeitenDlg(QWidget* parent) : CKalmoraDialog(parent) {
  setWindowTitle(QStringLiteral("Unterschriftentext bearbeiten"));
  auto* form = new QFormLayout;
  const char* const labels[] = {"1. Zeile:", "2. Zeile:", "3. Zeile:"};
  for (int i = 0; i < 3; ++i) {
    m_edit[i] = new QLineEdit(this);
    m_edit[i]->setObjectName(QStringLiteral("zeile%1").arg(i + 1));
    form->addRow(QString::fromLatin1(labels[i]), m_edit[i]);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(OkAbbrechenZeile());
  resize(480, sizeHint().height());
}

void CUnterschriftentextBearbeitenDlg::OnInitDialog() {
  for (int i = 0; i < 3; ++i) m_edit[i]->setText(Q(m_zeile[i]));
}

void CUnterschriftentextBearbeitenDlg::accept() {
  // m_zeile changes only on accept, so a cancelled editor leaves the caller's lines as they were.
  for (int i = 0; i < 3; ++i) m_zeile[i] = SaubereUnterschriftZeile(m_edit[i]->text().toStdString());
  QDialog::accept();
}

}  // namespace kalmora
