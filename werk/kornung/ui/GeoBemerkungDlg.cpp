#include "werk/kornung/ui/GeoBemerkungDlg.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "common/ui/EditEscape.h"
#include "werk/kornung/GeoSatz.h"

namespace kalmora {

CGeo_BemerkungDlg::CGeo_BemerkungDlg(const std::string& hubTitel, std::string text, QWidget* parent)
    : CKalmoraDialog(parent), m_text(std::move(text)) {
  setWindowTitle(QStringLiteral("Bemerkungen :  ") + QString::fromStdString(hubTitel));
  m_feld = new QPlainTextEdit(this);
  m_feld->setObjectName(QStringLiteral("bemerkung"));
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(m_feld);
  spalte->addLayout(OkAbbrechenZeile());
  resize(DialogGroesse(*this, QSize(420, 240)));
}

void CGeo_BemerkungDlg::OnInitDialog() { m_feld->setPlainText(QString::fromStdString(LeseGeoBemerkung(m_text))); }

void CGeo_BemerkungDlg::accept() {
  // Kept as typed: the remark is a value of its own, no field of a record.
  m_text = BaueGeoBemerkung(DisplayedEditLines(m_feld));
  CKalmoraDialog::accept();
}

}  // namespace kalmora
