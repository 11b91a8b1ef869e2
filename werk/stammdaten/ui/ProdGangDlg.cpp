/*
 * Edits the multi-line description of the production process. When the dialog initialises, the
 * stored text is turned into editable lines. OK turns the edited text back into the stored form
 * and puts it in the result. Because the constructor seeds the result with the input, any other
 * way of closing leaves that input value.
 */
#include "werk/stammdaten/ui/ProdGangDlg.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "werk/stammdaten/Stammdaten.h"

namespace kalmora {

CProdGangDlg::CProdGangDlg(const std::string& wert, QWidget* parent)
    : CKalmoraDialog(parent), m_eingabe(wert), m_ergebnis{wert} {
  setWindowTitle(QStringLiteral("Beschreibung des Produktionsganges"));
  m_edit = new QPlainTextEdit(this);
  m_edit->setObjectName(QStringLiteral("text"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_edit);
  layout->addLayout(OkAbbrechenZeile());
  resize(OeffnungsGroesse(*this, QSize(520, 320)));
}

void CProdGangDlg::OnInitDialog() { m_edit->setPlainText(QString::fromStdString(MehrzeiligZumBearbeiten(m_eingabe))); }

void CProdGangDlg::accept() {
  m_ergebnis.wert = MehrzeiligZumSpeichern(m_edit->toPlainText().toStdString());
  QDialog::accept();
}

}  // namespace kalmora
