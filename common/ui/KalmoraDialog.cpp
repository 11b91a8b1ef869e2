#include "common/ui/KalmoraDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "common/ui/FensterPlatz.h"
#include "common/ui/Meldung.h"
#include "common/ui/ZahlHinweis.h"

namespace kalmora {

CKalmoraDialog::~CKalmoraDialog() { TrenneKinder(); }

void CKalmoraDialog::showEvent(QShowEvent* event) {
  if (!m_initialisiert) {
    m_initialisiert = true;
    OnInitDialog();
  }
  // Sized with what OnInitDialog filled in, before QDialog places it.
  if (!event->spontaneous()) HalteImBildschirm(*this);
  QDialog::showEvent(event);
}

bool CKalmoraDialog::MarkierteFelderOk() {
  QLineEdit* feld = ErstesMarkiertesFeld(this);
  if (feld == nullptr) return true;
  ZeigeMeldung(MeldungZumMarkiertenFeld(feld), windowTitle().trimmed(), QMessageBox::Warning, this);
  feld->setFocus();
  feld->selectAll();
  return false;
}

QHBoxLayout* CKalmoraDialog::OkAbbrechenZeile() {
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  abbrechen->setObjectName(QStringLiteral("abbrechen"));
  abbrechen->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &CKalmoraDialog::accept);
  connect(abbrechen, &QPushButton::clicked, this, &CKalmoraDialog::reject);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(ok);
  knoepfe->addWidget(abbrechen);
  return knoepfe;
}

void CKalmoraDialog::SetzeTabFolge(const QList<QWidget*>& felder) {
  for (qsizetype i = 1; i < felder.size(); ++i) setTabOrder(felder[i - 1], felder[i]);
}

void CKalmoraDialog::TrenneKinder() {
  for (QObject* kind : findChildren<QObject*>()) kind->disconnect(this);
}

}  // namespace kalmora
