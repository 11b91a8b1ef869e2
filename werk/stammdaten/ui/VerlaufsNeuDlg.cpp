#include "werk/stammdaten/ui/VerlaufsNeuDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "common/ui/NurLesen.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/stammdaten/Verlaufswerte.h"

namespace kalmora {

CVerlaufsNeuDlg::CVerlaufsNeuDlg(int werte, const QString& werteLabel, QWidget* parent) : CKalmoraDialog(parent) {
  m_monat = new QComboBox(this);
  m_monat->setObjectName(QStringLiteral("monat"));
  m_jahr = new QComboBox(this);
  m_jahr->setObjectName(QStringLiteral("jahr"));
  auto* raster = new QGridLayout;
  raster->addWidget(new QLabel(QStringLiteral("Monat:"), this), 0, 0);
  raster->addWidget(m_monat, 0, 1, 1, 2);
  raster->addWidget(new QLabel(QStringLiteral("Jahr:"), this), 0, 3);
  raster->addWidget(m_jahr, 0, 4, 1, 2);
  raster->addWidget(new QLabel(werteLabel, this), 1, 0);
  for (int i = 0; i < werte; ++i) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("wert%1").arg(i + 1));
    edit->setFixedWidth(DialogBreite(*this, 50));
    connect(edit, &QLineEdit::editingFinished, this, &CVerlaufsNeuDlg::OnValuesChanged);
    raster->addWidget(edit, 1, i + 1);
    m_werte.push_back(edit);
  }
  m_mittel = new QLineEdit(this);
  m_mittel->setObjectName(QStringLiteral("mittel"));
  m_mittel->setFixedWidth(DialogBreite(*this, 50));
  MacheFeldNurLesend(m_mittel);
  raster->addWidget(new QLabel(QStringLiteral("i.M."), this), 1, werte + 1, Qt::AlignRight);
  raster->addWidget(m_mittel, 1, werte + 2);
  connect(m_monat, &QComboBox::currentIndexChanged, this, &CVerlaufsNeuDlg::OnValuesChanged);
  connect(m_jahr, &QComboBox::currentIndexChanged, this, &CVerlaufsNeuDlg::OnValuesChanged);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(raster);
  layout->addLayout(OkAbbrechenZeile());
  m_ok = findChild<QPushButton*>(QStringLiteral("ok"));
}

CVerlaufsNeuDlg::~CVerlaufsNeuDlg() {
  // The fields outlive this part of the dialog: a focus-out while they go must not reach
  // OnValuesChanged, whose normalising belongs to the part that is gone already.
  for (QLineEdit* edit : m_werte) edit->disconnect(this);
  m_monat->disconnect(this);
  m_jahr->disconnect(this);
}

void CVerlaufsNeuDlg::OnInitDialog() {
  const QSignalBlocker sperreJahr(m_jahr);
  const QSignalBlocker sperreMonat(m_monat);
  for (int jahr = 1990; jahr <= 2029; ++jahr) m_jahr->addItem(QString::number(jahr));
  for (const char* name : kMonatsnamen) m_monat->addItem(QString::fromUtf8(name));
  m_jahr->setCurrentIndex(-1);
  m_monat->setCurrentIndex(-1);
  m_ok->setEnabled(false);
}

std::vector<std::string> CVerlaufsNeuDlg::Werte() const {
  std::vector<std::string> werte;
  for (const QLineEdit* edit : m_werte) werte.push_back(edit->text().toStdString());
  return werte;
}

bool CVerlaufsNeuDlg::Vollstaendig() const {
  for (const QLineEdit* edit : m_werte)
    if (edit->text().isEmpty() || IstAlsKeineZahlMarkiert(edit)) return false;
  return true;
}

void CVerlaufsNeuDlg::OnValuesChanged() {
  m_mittel->clear();
  for (QLineEdit* edit : m_werte) {
    edit->setText(QString::fromStdString(Normiere(edit->text().toStdString())));
    MarkiereKeineZahl(edit);
  }
  if (Vollstaendig()) m_mittel->setText(QString::fromStdString(Mittel(Werte())));
  m_ok->setEnabled(!m_jahr->currentText().isEmpty() && !m_monat->currentText().isEmpty() && Vollstaendig());
}

void CVerlaufsNeuDlg::accept() {
  OnValuesChanged();
  if (!m_ok->isEnabled()) return;
  m_ergebnis = Eintrag(m_jahr->currentText().toStdString(), m_monat->currentIndex() + 1, Werte());
  QDialog::accept();
}

}  // namespace kalmora
