/*
 * A dialog that edits the text given to its constructor, one entry per line, in a plain-text
 * editor. OK copies the editor's text into m_text through accept. Cancel leaves m_text as it was
 * given.
 */
#include "common/ui/EditRecentListDlg.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kalmora {

CEditRecentListDlg::CEditRecentListDlg(const QString& text, QWidget* parent) : QDialog(parent), m_text(text) {
  setWindowTitle(QStringLiteral("Auswahlliste bearbeiten"));
  m_edit = new QPlainTextEdit(this);
  m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab moves on to the buttons instead of putting a tab character into an entry.
  m_edit->setTabChangesFocus(true);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_edit);
  layout->addWidget(buttons);
  resize(360, 300);
  OnInitDialog();
}

// Runs at the end of the constructor, after m_edit exists.
void CEditRecentListDlg::OnInitDialog() { m_edit->setPlainText(m_text); }

void CEditRecentListDlg::OnOK() { m_text = m_edit->toPlainText(); }

void CEditRecentListDlg::accept() {
  // Stored before QDialog::accept, so Text() already holds the edit when exec returns.
  OnOK();
  QDialog::accept();
}

}  // namespace kalmora
