/*
 * Edits the cover-page data of a test report or finding: a date field and two text lines for the
 * place and participants of the sampling. OnInitDialog copies m_werte into the fields. accept
 * copies the fields back into m_werte only after the date field has taken its entry. So m_werte
 * must be filled before the dialog initialises, and read after it returns with OK.
 */
#include "werk/zeugnis/ui/DeckblattZeugnisDlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/DatumEdit.h"

namespace kalmora {

CDeckblattZeugnisDlg::CDeckblattZeugnisDlg(QWidget* parent) : CKalmoraDialog(parent) {
  setWindowTitle(QString::fromUtf8("Deckblattdaten für Prüfbericht / Befund"));
  m_datum = new CDatumEdit(this);
  m_datum->setObjectName(QStringLiteral("datum"));
  m_ort = new QLineEdit(this);
  m_ort->setObjectName(QStringLiteral("ort"));
  m_teilnehmer = new QLineEdit(this);
  m_teilnehmer->setObjectName(QStringLiteral("teilnehmer"));
  auto* form = new QFormLayout;
  form->addRow(QString::fromUtf8("Prüfbericht / Befund Datum:"), m_datum);
  form->addRow(QStringLiteral("Ort der Probenahme:"), m_ort);
  form->addRow(QStringLiteral("Teilnehmer der Probenahme:"), m_teilnehmer);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(OkAbbrechenZeile());
  resize(sizeHint().expandedTo(QSize(480, 0)));
}

void CDeckblattZeugnisDlg::OnInitDialog() {
  // An empty or malformed stored date, such as one with month 13, gives an invalid QDate, so the
  // field starts at today's date instead.
  const QDate datum = QDate::fromString(QString::fromStdString(m_werte.datum), QStringLiteral("yyyyMMdd"));
  m_datum->setDate(datum.isValid() ? datum : QDate::currentDate());
  m_ort->setText(QString::fromStdString(m_werte.ort));
  m_teilnehmer->setText(QString::fromStdString(m_werte.teilnehmer));
}

void CDeckblattZeugnisDlg::accept() {
  // What the date field shows is its date, however OK was reached; a refused one keeps it open.
  if (!static_cast<CDatumEdit*>(m_datum)->Uebernimm()) return;
  // Stored back in the yyyyMMdd form that OnInitDialog parses, so a reopened dialog shows the same
  // day.
  m_werte.datum = m_datum->date().toString(QStringLiteral("yyyyMMdd")).toStdString();
  m_werte.ort = m_ort->text().toStdString();
  m_werte.teilnehmer = m_teilnehmer->text().toStdString();
  QDialog::accept();
}

}  // namespace kalmora
