/*
 * Edits one free text. OnInitDialog shows the value given by SetzeWert, trimmed, and accept stores
 * the trimmed text through EntschaerfeZelltext before closing.
 */
#include "sortel/ui/Eingabe3Dlg.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "sortel/Anforderungseingabe.h"

namespace kalmora {

CEingabe3Dlg::CEingabe3Dlg(QWidget* parent) : CKalmoraDialog(parent) {
  setWindowTitle(QStringLiteral("Eingabe"));
  m_feld = new QLineEdit(this);
  m_feld->setObjectName(QStringLiteral("eingabe"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_feld);
  layout->addLayout(OkAbbrechenZeile());
}

void CEingabe3Dlg::OnInitDialog() { m_feld->setText(QString::fromStdString(m_wert).trimmed()); }

void CEingabe3Dlg::accept() {
  m_wert = EntschaerfeZelltext(m_feld->text().trimmed().toStdString());
  CKalmoraDialog::accept();
}

}  // namespace kalmora
