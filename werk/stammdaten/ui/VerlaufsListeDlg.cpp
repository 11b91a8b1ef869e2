#include "werk/stammdaten/ui/VerlaufsListeDlg.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/NameCheck.h"
#include "common/ui/DialogMass.h"
#include "common/ui/Meldung.h"

namespace kalmora {

CVerlaufsListeDlg::CVerlaufsListeDlg(QWidget* parent) : CKalmoraDialog(parent) {
  m_liste = new QListWidget(this);
  m_liste->setObjectName(QStringLiteral("liste"));
  m_liste->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  m_neu = new QPushButton(QStringLiteral("neuer Eintrag"), this);
  m_neu->setObjectName(QStringLiteral("neu"));
  m_neu->setAutoDefault(false);
  m_loeschen = new QPushButton(QString::fromUtf8("Eintrag löschen"), this);
  m_loeschen->setObjectName(QStringLiteral("loeschen"));
  m_loeschen->setAutoDefault(false);
  m_beenden = new QPushButton(QStringLiteral("Beenden"), this);
  m_beenden->setObjectName(QStringLiteral("ok"));
  m_beenden->setDefault(true);
  connect(m_neu, &QPushButton::clicked, this, &CVerlaufsListeDlg::OnNeu);
  connect(m_loeschen, &QPushButton::clicked, this, &CVerlaufsListeDlg::OnLoeschen);
  connect(m_beenden, &QPushButton::clicked, this, &CVerlaufsListeDlg::accept);

  m_inhalt = new QVBoxLayout;
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(m_neu);
  knoepfe->addWidget(m_loeschen);
  knoepfe->addStretch();
  knoepfe->addWidget(m_beenden);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_liste);
  layout->addLayout(m_inhalt);
  layout->addLayout(knoepfe);
  // Room for a whole line of the fixed-pitch list.
  const QFontMetrics metrik(m_liste->font());
  m_liste->setMinimumWidth(metrik.horizontalAdvance(QString(64, QLatin1Char('0'))));
  m_liste->setMinimumHeight(DialogHoehe(*this, 180));
}

void CVerlaufsListeDlg::ZeigeZeilen(const std::vector<std::string>& zeilen) {
  m_liste->clear();
  for (const std::string& zeile : zeilen) m_liste->addItem(QString::fromStdString(zeile));
}

void CVerlaufsListeDlg::OnLoeschen() {
  const int index = m_liste->currentRow();
  if (index < 0 || m_liste->selectedItems().isEmpty()) {
    ZeigeMeldung(QString::fromUtf8("Wählen Sie bitte zuerst einen Eintrag aus!"), QStringLiteral("Kalmora"),
                 QMessageBox::Information, this);
    return;
  }
  Meldung frage;
  frage.text = QStringLiteral("Wollen Sie den Eintrag ...\n\n    ") +
               QString::fromStdString(kalmora::ShownName(m_liste->item(index)->text().toStdString())) +
               QStringLiteral("\n\n            ...wirklich löschen?");
  frage.titel = QStringLiteral("Kalmora");
  frage.icon = QMessageBox::Question;
  frage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  frage.eltern = this;
  if (ZeigeMeldung(frage) != QMessageBox::Yes) return;
  EntferneEintrag(index);
  Refresh();
}

}  // namespace kalmora
