/*
 * Shows a given text in a read-only plain-text field above a single OK button that accepts the
 * dialog, stacked in one column and sized by DialogGroesse from a 360 x 220 base.
 */
#include "kontabu/ui/DebugDlg.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"

namespace kalmora {

CDebugDlg::CDebugDlg(const QString& text, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Debug-Informationen"));
  auto* feld = new QPlainTextEdit(text, this);
  feld->setObjectName(QStringLiteral("text"));
  feld->setReadOnly(true);
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(feld);
  spalte->addWidget(knoepfe);
  resize(DialogGroesse(*this, QSize(360, 220)));
}

}  // namespace kalmora
