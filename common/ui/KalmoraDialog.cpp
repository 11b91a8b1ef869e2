#include "common/ui/KalmoraDialog.h"

#include <QShowEvent>

void CKalmoraDialog::showEvent(QShowEvent* event) {
  if (!m_initialisiert) {
    m_initialisiert = true;
    OnInitDialog();
  }
  QDialog::showEvent(event);
}
