#include "werk/pruefung/ui/GDProctorZylDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Fields.h"
#include "common/Numbers.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CGD_ProctorZylDlg::CGD_ProctorZylDlg(QWidget* parent) : CKalmoraDialog(parent) {
  setWindowTitle(QStringLiteral("  Proctor"));
  const char* namen[] = {"name",      "d1",       "h1",          "fallhoehe",    "fallgewicht",
                         "schichten", "schlaege", "groesstkorn", "maxUeberkorn", "masse"};
  for (std::size_t i = 0; i < m_edits.size(); ++i) {
    m_edits[i] = new QLineEdit(this);
    m_edits[i]->setObjectName(QString::fromLatin1(namen[i]));
    if (i > 0) m_edits[i]->setAlignment(Qt::AlignRight);
  }
  m_form = new QComboBox(this);
  m_form->setObjectName(QStringLiteral("form"));
  m_form->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  connect(m_form, qOverload<int>(&QComboBox::activated), this, &CGD_ProctorZylDlg::OnForm);
  for (std::size_t i : {1u, 2u, 3u})
    connect(m_edits[i], &QLineEdit::editingFinished, this, &CGD_ProctorZylDlg::OnFeldVerlassen);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral(" interne \n Bezeichnung"), m_edits[0]);
  form->addRow(QStringLiteral(" Versuchszylinder Masse [g]"), m_edits[9]);
  form->addRow(QStringLiteral(" Form"), m_form);
  form->addRow(QStringLiteral(" Versuchszylinder d1 [mm]"), m_edits[1]);
  form->addRow(QStringLiteral(" Versuchszylinder h1 [mm]"), m_edits[2]);
  form->addRow(QStringLiteral(" Fallhöhe [mm]"), m_edits[3]);
  form->addRow(QStringLiteral(" Fallgewicht Masse [g]"), m_edits[4]);
  form->addRow(QStringLiteral(" Anzahl Schichten"), m_edits[5]);
  form->addRow(QStringLiteral(" Anzahl Schläge"), m_edits[6]);
  form->addRow(QStringLiteral(" Größtkorn [mm]"), m_edits[7]);
  form->addRow(QStringLiteral(" max. Überkorn [%]"), m_edits[8]);
  auto* haupt = new QVBoxLayout(this);
  haupt->addLayout(form);
  haupt->addLayout(OkAbbrechenZeile());

  // Tab follows the fields as they stand, top to bottom, then OK and "Abbrechen".
  QList<QWidget*> folge{m_edits[0], m_edits[9], m_form};
  for (std::size_t i = 1; i <= 8; ++i) folge.append(m_edits[i]);
  folge.append(findChild<QWidget*>(QStringLiteral("ok")));
  folge.append(findChild<QWidget*>(QStringLiteral("abbrechen")));
  SetzeTabFolge(folge);
}

void CGD_ProctorZylDlg::OnInitDialog() {
  m_werte = ZylinderWerteAusSatz(m_satz);
  const std::string form = GetField(m_satz, '|', 14);
  m_formIndex = ParseInt(form);
  if (form.empty()) {
    m_formIndex = 0;
    SetzeFormVorgabe(m_werte, 0);
  }
  FormatiereZylinderWerte(m_werte);
  ZeigeFelder();
}

void CGD_ProctorZylDlg::LeseFelder() {
  for (std::size_t i = 0; i < m_edits.size(); ++i) m_werte[i] = m_edits[i]->text().toStdString();
  m_formIndex = m_form->currentIndex();
}

void CGD_ProctorZylDlg::ZeigeFelder() {
  for (std::size_t i = 0; i < m_edits.size(); ++i) m_edits[i]->setText(Q(m_werte[i]));
  m_form->setCurrentIndex(m_formIndex >= 0 && m_formIndex < 3 ? m_formIndex : -1);
}

void CGD_ProctorZylDlg::OnForm(int index) {
  LeseFelder();
  m_formIndex = index;
  SetzeFormVorgabe(m_werte, index);
  ZeigeFelder();
}

void CGD_ProctorZylDlg::OnFeldVerlassen() {
  LeseFelder();
  FormatiereZylinderWerte(m_werte);
  ZeigeFelder();
}

void CGD_ProctorZylDlg::accept() {
  LeseFelder();
  m_satz = BaueZylinderSatz(m_werte, m_formIndex);
  QDialog::accept();
}

}  // namespace kalmora
