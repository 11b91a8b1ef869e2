#include "sortel/ui/TexteGrafikDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "sortel/Anforderungseingabe.h"

namespace kalmora {

CTexteGrafikDlg::CTexteGrafikDlg(const std::string& vorgabeOben, QWidget* parent)
    : CKalmoraDialog(parent), m_vorgabeOben(vorgabeOben) {
  setWindowTitle(QStringLiteral("Texte zur Summenliniengrafik"));
  m_oben = new QLineEdit(this);
  m_oben->setObjectName(QStringLiteral("oben"));
  m_unten = new QPlainTextEdit(this);
  m_unten->setObjectName(QStringLiteral("unten"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Text über der Grafik:"), this));
  layout->addWidget(m_oben);
  layout->addWidget(new QLabel(QStringLiteral("Text unter der Grafik:"), this));
  layout->addWidget(m_unten);
  layout->addLayout(OkAbbrechenZeile());
  // Wide enough for the caption to stand uncut in the title bar, beside the frame's buttons.
  resize(std::max(sizeHint().width(), fontMetrics().horizontalAdvance(windowTitle()) * 3 / 2 + 100),
         sizeHint().height());
}

void CTexteGrafikDlg::OnInitDialog() {
  const GrafikTexte t = LiesGrafikTexte(m_wert, m_vorgabeOben);
  m_oben->setText(QString::fromStdString(t.oben));
  m_unten->setPlainText(QString::fromStdString(t.unten));
}

void CTexteGrafikDlg::accept() {
  m_wert = SchreibeGrafikTexte({m_oben->text().toStdString(), m_unten->toPlainText().toStdString()});
  CKalmoraDialog::accept();
}

}  // namespace kalmora
