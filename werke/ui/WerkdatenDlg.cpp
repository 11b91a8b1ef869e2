/*
 * A one-field dialog for a new plant's name. The edit shows m_strName, and OK copies the typed
 * text back into it before the dialog closes.
 */
#include "werke/ui/WerkdatenDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"

namespace kalmora {

CWerkdatenDlg::CWerkdatenDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Neues Werk"));

  auto* label = new QLabel(QStringLiteral("Werkname:"), this);
  m_nameEdit = new QLineEdit(this);
  m_nameEdit->setObjectName(QStringLiteral("name"));
  m_nameEdit->setMinimumWidth(DialogBreite(*m_nameEdit, 260));
  label->setBuddy(m_nameEdit);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("ok"));
  // OK is the default button, so Enter in the name field accepts.
  ok->setDefault(true);
  auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  abbrechen->setObjectName(QStringLiteral("abbrechen"));

  auto* zeile = new QHBoxLayout;
  zeile->addWidget(label);
  zeile->addWidget(m_nameEdit, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  knoepfe->addWidget(ok);
  knoepfe->addWidget(abbrechen);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(zeile);
  layout->addLayout(knoepfe);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

  // Shows the still-empty name; SetzeName repeats this step after it sets a name.
  OnInitDialog();
}

CWerkdatenDlg::~CWerkdatenDlg() = default;

void CWerkdatenDlg::SetzeName(const std::string& name) {
  m_strName = name;
  OnInitDialog();
}

void CWerkdatenDlg::OnInitDialog() { m_nameEdit->setText(QString::fromStdString(m_strName)); }

// Both the OK button and Enter come here, so the typed name is stored before the dialog closes.
// Abbrechen leaves the name as it was.
void CWerkdatenDlg::accept() { OnOK(); }

void CWerkdatenDlg::OnOK() {
  m_strName = m_nameEdit->text().toStdString();
  QDialog::accept();
}

}  // namespace kalmora
