#include "werk/labnr/ui/LaborNrAllgemeinesDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/DatumEdit.h"
#include "common/ui/DialogMass.h"

namespace kalmora {

CLaborNrAllgemeinesDlg::CLaborNrAllgemeinesDlg(QString hubTitel, QWidget* parent)
    : CKalmoraDialog(parent), m_hubTitel(std::move(hubTitel)) {
  setWindowTitle(QStringLiteral("Allgemeine Angaben"));
  m_datum = new CDatumEdit(this);
  m_datum->setObjectName(QStringLiteral("datum"));
  m_stelle = new QLineEdit(this);
  m_stelle->setObjectName(QStringLiteral("entnahmestelle"));
  m_deklarationLabel = new QLabel(QStringLiteral("Deklaration:"), this);
  m_deklarationEdit = new QLineEdit(this);
  m_deklarationEdit->setObjectName(QStringLiteral("deklaration"));
  // The box stands right of its text: the text is a label of its own, so it lines up with the
  // other labels, and the box with the other fields.
  auto* wiederholungLabel = new QLabel(QString::fromUtf8("Wiederholungsprüfung:"), this);
  m_wiederholung = new QCheckBox(this);
  m_wiederholung->setObjectName(QStringLiteral("wiederholung"));
  m_wiederholung->setAccessibleName(wiederholungLabel->text());
  wiederholungLabel->setBuddy(m_wiederholung);

  auto* felder = new QGridLayout;
  felder->addWidget(new QLabel(QStringLiteral("Datum der Probenahme:"), this), 0, 0);
  felder->addWidget(m_datum, 0, 1, Qt::AlignLeft);
  felder->addWidget(new QLabel(QStringLiteral("Entnahmestelle:"), this), 1, 0);
  felder->addWidget(m_stelle, 1, 1);
  felder->addWidget(m_deklarationLabel, 2, 0);
  felder->addWidget(m_deklarationEdit, 2, 1);
  felder->addWidget(wiederholungLabel, 3, 0);
  felder->addWidget(m_wiederholung, 3, 1, Qt::AlignLeft);
  felder->setColumnStretch(1, 1);
  auto* knoepfe = OkAbbrechenZeile();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(felder);
  layout->addStretch();
  layout->addLayout(knoepfe);
  setMinimumWidth(DialogBreite(*this, 460));
}

void CLaborNrAllgemeinesDlg::OnInitDialog() {
  setWindowTitle(QStringLiteral("Allgemeine Angaben :  ") + m_hubTitel);
  m_deklarationLabel->setVisible(m_deklarationZeigen);
  m_deklarationEdit->setVisible(m_deklarationZeigen);
  m_datum->setDate(m_probenahmeDatum);
  m_stelle->setText(QString::fromStdString(m_entnahmestelle));
  m_deklarationEdit->setText(QString::fromStdString(m_deklaration));
  m_wiederholung->setChecked(m_wiederholungspruefung != 0);
}

void CLaborNrAllgemeinesDlg::OnOK() {
  m_probenahmeDatum = m_datum->date();
  m_entnahmestelle = m_stelle->text().toStdString();
  m_deklaration = m_deklarationEdit->text().toStdString();
  m_wiederholungspruefung = m_wiederholung->isChecked() ? 1 : 0;
  m_status.assign(1, '0');  // not = "0": g++ 12 reports a false -Wrestrict for it
}

void CLaborNrAllgemeinesDlg::accept() {
  // What the date field shows is its date, however OK was reached; a refused one keeps it open.
  if (!static_cast<CDatumEdit*>(m_datum)->Uebernimm()) return;
  OnOK();
  QDialog::accept();
}

}  // namespace kalmora
