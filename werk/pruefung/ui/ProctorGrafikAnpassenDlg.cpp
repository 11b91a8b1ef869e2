/*
 * Edits the axis range of the Proctor chart, either automatic or as four typed bounds. The public
 * m_modus and m_bereich carry the data in both directions: the caller sets them before the dialog
 * opens, ZeigeFelder shows them, and LeseFelder copies the widgets back. Finishing an edit
 * reformats all four bounds. OK checks the bounds only in manual mode, and a failed check keeps
 * the dialog open.
 */
#include "werk/pruefung/ui/ProctorGrafikAnpassenDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Numbers.h"
#include "common/ui/Meldung.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/pruefung/ProctorAuswertung.h"
#include "werk/pruefung/ui/ZahlFelder.h"

namespace kalmora {

CProctorGrafikAnpassenDlg::CProctorGrafikAnpassenDlg(QWidget* parent) : CKalmoraDialog(parent) {
  setWindowTitle(QStringLiteral(" Grafik anpassen"));
  auto* gruppe = new QGroupBox(QStringLiteral("darzustellender Bereich der Achsen"), this);
  m_automatisch = new QRadioButton(QStringLiteral("automatisch"), gruppe);
  m_automatisch->setObjectName(QStringLiteral("automatisch"));
  m_manuell = new QRadioButton(QStringLiteral("manuell"), gruppe);
  m_manuell->setObjectName(QStringLiteral("manuell"));
  const char* namen[] = {"xVon", "xBis", "yVon", "yBis"};
  const QString texte[] = {QStringLiteral("x-Achse von:"), QStringLiteral("bis:"), QStringLiteral("y-Achse von:"),
                           QStringLiteral("bis:")};
  auto* raster = new QGridLayout;
  // Index i goes to row i / 2 and column pair (i % 2) * 2. Indices 0 and 1 fill the x row, 2 and 3
  // the y row, with "von" at columns 0/1 and "bis" at 2/3.
  for (std::size_t i = 0; i < 4; ++i) {
    m_labels[i] = new QLabel(texte[i], gruppe);
    m_edits[i] = new QLineEdit(gruppe);
    m_edits[i]->setObjectName(QString::fromLatin1(namen[i]));
    m_edits[i]->setAlignment(Qt::AlignRight);
    // Any field's editingFinished reformats all four bounds, not only that field.
    connect(m_edits[i], &QLineEdit::editingFinished, this, &CProctorGrafikAnpassenDlg::Formatiere);
    const int zeile = static_cast<int>(i / 2);
    const int spalte = static_cast<int>(i % 2) * 2;
    raster->addWidget(m_labels[i], zeile, spalte);
    raster->addWidget(m_edits[i], zeile, spalte + 1);
  }
  m_zahlHinweis = new CZahlHinweis(gruppe);
  // The hint watches every edit and is refreshed after each reformat and on opening.
  for (QLineEdit* edit : m_edits) m_zahlHinweis->Beobachte(edit);
  auto* innen = new QVBoxLayout(gruppe);
  auto* knopfZeile = new QHBoxLayout;
  knopfZeile->addWidget(m_automatisch);
  knopfZeile->addWidget(m_manuell);
  knopfZeile->addStretch();
  innen->addLayout(knopfZeile);
  innen->addLayout(raster);
  innen->addWidget(m_zahlHinweis);
  // The fields are read first, so m_modus follows the new radio button and the typed bounds
  // survive the switch.
  connect(m_automatisch, &QRadioButton::clicked, this, [this] {
    LeseFelder();
    SetzeFreigabe();
  });
  connect(m_manuell, &QRadioButton::clicked, this, [this] {
    LeseFelder();
    SetzeFreigabe();
  });
  auto* haupt = new QVBoxLayout(this);
  haupt->addWidget(gruppe);
  haupt->addLayout(OkAbbrechenZeile());
}

void CProctorGrafikAnpassenDlg::OnInitDialog() {
  // Shows first, so SetzeFreigabe reads the m_modus the caller set.
  ZeigeFelder();
  SetzeFreigabe();
  m_zahlHinweis->Aktualisiere();
}

void CProctorGrafikAnpassenDlg::LeseFelder() {
  // Manual mode is 1 and anything else is 0; no other value is ever stored.
  m_modus = m_manuell->isChecked() ? 1 : 0;
  for (std::size_t i = 0; i < 4; ++i) m_bereich[i] = m_edits[i]->text();
}

void CProctorGrafikAnpassenDlg::ZeigeFelder() {
  (m_modus == 1 ? m_manuell : m_automatisch)->setChecked(true);
  for (std::size_t i = 0; i < 4; ++i) m_edits[i]->setText(m_bereich[i]);
}

void CProctorGrafikAnpassenDlg::SetzeFreigabe() {
  for (std::size_t i = 0; i < 4; ++i) {
    // Labels and edits are usable only in manual mode, and greyed otherwise while keeping their
    // text.
    m_edits[i]->setEnabled(m_modus == 1);
    m_labels[i]->setEnabled(m_modus == 1);
  }
}

// Reads all four fields first, so untouched fields are also reformatted and the write-back loses
// no text.
void CProctorGrafikAnpassenDlg::Formatiere() {
  LeseFelder();
  // A text that is not a number stays as typed (marked), never a bound of 0.
  for (QString& text : m_bereich) text = QString::fromStdString(kalmora::FormatTypedNumber(text.toStdString(), 2));
  ZeigeFelder();
  m_zahlHinweis->Aktualisiere();
}

// Automatic mode accepts at once; the typed bounds are kept in m_bereich unchecked.
void CProctorGrafikAnpassenDlg::accept() {
  Formatiere();
  LeseFelder();
  if (m_modus == 1) {
    const QString namen[] = {QStringLiteral("x-Achse von"), QStringLiteral("x-Achse bis"),
                             QStringLiteral("y-Achse von"), QStringLiteral("y-Achse bis")};
    std::vector<ZahlFeld> felder;
    for (std::size_t i = 0; i < m_edits.size(); ++i) felder.push_back({m_edits[i], namen[i]});
    // First each field must be a number, reported by name; only then does PruefeProctorAchsen
    // judge the four bounds together.
    if (!ZahlFelderOk(felder, this)) return;
    std::array<std::string, 4> bereich;
    for (std::size_t i = 0; i < 4; ++i) bereich[i] = m_bereich[i].toStdString();
    const std::string fehler = PruefeProctorAchsen(bereich);
    // An empty text means the bounds pass; any other text is shown as the error and the dialog
    // stays open.
    if (!fehler.empty()) {
      ZeigeMeldung(QString::fromStdString(fehler), QStringLiteral("Fehler"), QMessageBox::Critical, this);
      return;
    }
  }
  QDialog::accept();
}

}  // namespace kalmora
