#include "werk/stammdaten/ui/VerteilerDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "common/ui/Meldung.h"

namespace kalmora {

CVerteilerDlg::CVerteilerDlg(const Eingabe& eingabe, QWidget* parent)
    : CKalmoraDialog(parent), m_eingabe(eingabe), m_ergebnis{eingabe.wert} {
  setWindowTitle(QStringLiteral("Verteiler"));
  m_hinweis = new QLabel(this);
  m_hinweis->setObjectName(QStringLiteral("hinweis"));
  m_hinweis->setWordWrap(true);
  auto* raster = new QGridLayout;
  // Two blocks of five recipients, each count below its name.
  for (int block = 0; block < 2; ++block) {
    const int zeile = block * 3;
    raster->addWidget(new QLabel(QString::fromUtf8("Empfänger:"), this), zeile, 0);
    raster->addWidget(new QLabel(QStringLiteral("Anzahl:"), this), zeile + 1, 0);
    for (int spalte = 0; spalte < 5; ++spalte) {
      const int i = block * 5 + spalte;
      m_namen[i] = new QLineEdit(this);
      m_namen[i]->setObjectName(QStringLiteral("name%1").arg(i + 1));
      m_anzahlen[i] = new QLineEdit(this);
      m_anzahlen[i]->setObjectName(QStringLiteral("anzahl%1").arg(i + 1));
      // A number of copies: digits only.
      m_anzahlen[i]->setValidator(
          new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" *[0-9]{0,4} *")), m_anzahlen[i]));
      m_namen[i]->setMinimumWidth(DialogBreite(*this, 90));
      raster->addWidget(m_namen[i], zeile, spalte + 1);
      raster->addWidget(m_anzahlen[i], zeile + 1, spalte + 1);
    }
  }
  // Name, count of row 1, name, count of row 2, ... as the eye reads the table.
  for (int i = 0; i < kVerteilerZeilen; ++i) {
    setTabOrder(m_namen[i], m_anzahlen[i]);
    if (i + 1 < kVerteilerZeilen) setTabOrder(m_anzahlen[i], m_namen[i + 1]);
  }
  raster->setVerticalSpacing(4);
  raster->setRowMinimumHeight(2, 8);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_hinweis);
  layout->addLayout(raster);
  layout->addLayout(OkAbbrechenZeile());
}

void CVerteilerDlg::OnInitDialog() {
  m_hinweis->setText(m_eingabe.vorbelegung
                         ? QString::fromUtf8("Vorbelegung für die Verteilertabelle auf dem Prüfberichtsdeckblatt. "
                                             "Kann für jeden Prüfbericht überschrieben werden.")
                         : QString::fromUtf8("Verteilertabelle auf dem Prüfberichtsdeckblatt"));
  const VerteilerTabelle tabelle = LeseVerteiler(m_eingabe.wert);
  for (int i = 0; i < kVerteilerZeilen; ++i) {
    m_namen[i]->setText(QString::fromStdString(tabelle[i].name));
    m_anzahlen[i]->setText(QString::fromStdString(tabelle[i].anzahl));
  }
}

void CVerteilerDlg::accept() {
  VerteilerTabelle tabelle;
  for (int i = 0; i < kVerteilerZeilen; ++i) {
    tabelle[i].name = m_namen[i]->text().toStdString();
    tabelle[i].anzahl = m_anzahlen[i]->text().toStdString();
  }
  if (const int zeile = ErsteUngueltigeAnzahl(tabelle, LeseVerteiler(m_eingabe.wert)); zeile >= 0) {
    ZeigeMeldung(QString::fromStdString(AnzahlHinweis(tabelle[zeile])), QStringLiteral("Verteiler"),
                 QMessageBox::Warning, this);
    m_anzahlen[zeile]->setFocus();
    m_anzahlen[zeile]->selectAll();
    return;
  }
  m_ergebnis.wert = BaueVerteiler(tabelle);
  // The edits show what is stored: trimmed names.
  for (int i = 0; i < kVerteilerZeilen; ++i) m_namen[i]->setText(QString::fromStdString(tabelle[i].name));
  QDialog::accept();
}

}  // namespace kalmora
