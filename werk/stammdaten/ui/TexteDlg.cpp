#include "werk/stammdaten/ui/TexteDlg.h"

#include <QPlainTextEdit>
#include <QTabBar>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "common/ui/EditEscape.h"

namespace kalmora {

CTexteDlg::CTexteDlg(const Texte& texte, QWidget* parent) : CKalmoraDialog(parent), m_texte(texte) {
  setWindowTitle(QString::fromUtf8("Texte für die Beschreibung der Lagerstätte / Petrographische Beurteilung"));
  m_reiter = new QTabBar(this);
  m_reiter->setObjectName(QStringLiteral("reiter"));
  m_reiter->setExpanding(false);
  m_reiter->setUsesScrollButtons(true);
  m_edit = new QPlainTextEdit(this);
  m_edit->setObjectName(QStringLiteral("text"));
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->addWidget(m_reiter);
  layout->addWidget(m_edit);
  layout->addSpacing(8);
  layout->addLayout(OkAbbrechenZeile());
  resize(OeffnungsGroesse(*this, QSize(760, 420)));
}

void CTexteDlg::OnInitDialog() {
  for (const char* titel : kTexteTitel) m_reiter->addTab(QString::fromUtf8(titel));
  m_reiter->setCurrentIndex(0);
  m_gezeigt = 0;
  m_edit->setPlainText(QString::fromStdString(MehrzeiligZumBearbeiten(m_texte[0])));
  connect(m_reiter, &QTabBar::currentChanged, this, &CTexteDlg::OnReiterGewechselt);
}

void CTexteDlg::OnReiterGewechselt(int neu) {
  if (m_gezeigt >= 0) GetEditTextEscaped(m_edit, m_texte[m_gezeigt]);
  m_gezeigt = neu;
  if (neu >= 0) m_edit->setPlainText(QString::fromStdString(MehrzeiligZumBearbeiten(m_texte[neu])));
}

void CTexteDlg::accept() {
  if (m_gezeigt >= 0) GetEditTextEscaped(m_edit, m_texte[m_gezeigt]);
  for (std::string& text : m_texte) text = MehrzeiligZumSpeichern(MehrzeiligZumBearbeiten(text));
  QDialog::accept();
}

}  // namespace kalmora
