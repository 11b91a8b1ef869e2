#include "werk/kornung/ui/DialogLabNr.h"

#include <QPushButton>

#include "werk/kornung/GeoSatz.h"

namespace kalmora {

CDialogLabNr::CDialogLabNr(bool nurLesen, int pruefNr, std::string hubTitel, QWidget* parent)
    : CKalmoraDialog(parent), m_nurLesen(nurLesen), m_pruefNr(pruefNr), m_hubTitel(std::move(hubTitel)) {}

void CDialogLabNr::OnInitDialog() {
  if (m_nurLesen && m_okKnopf != nullptr) {
    m_okKnopf->setEnabled(false);
    m_okKnopf->setDefault(false);
    m_okKnopf->setFocusPolicy(Qt::NoFocus);
  }
  // Number 0 (the grading dialog) keeps its own caption.
  if (m_pruefNr > 0) setWindowTitle(QString::fromStdString(GeoDialogTitel(m_pruefNr, m_hubTitel)));
}

void CDialogLabNr::done(int r) {
  if (m_nurLesen && r == QDialog::Accepted) r = QDialog::Rejected;
  // OK never drops a value the dialog has marked: it names it and the dialog stays open.
  if (r == QDialog::Accepted && !MarkierteFelderOk()) return;
  QDialog::done(r);
}

}  // namespace kalmora
