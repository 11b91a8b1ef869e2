#include "sortel/ui/AllgSiebanforderungDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Fields.h"
#include "common/ui/Meldung.h"

namespace kalmora {

namespace {

QComboBox* Siebliste(QWidget* eltern, const std::string& siebturm, const char* name) {
  auto* box = new QComboBox(eltern);
  box->setObjectName(QString::fromLatin1(name));
  box->addItem(QString());
  for (int i = 0;; ++i) {
    const std::string sieb = GetField(siebturm, ' ', i);
    if (sieb.empty()) break;
    box->addItem(QString::fromStdString(sieb));
  }
  return box;
}

// The first item after the empty one that begins with the text; none for an empty text.
void WaehleSieb(QComboBox* box, const std::string& text) {
  box->setCurrentIndex(0);
  if (text.empty()) return;
  for (int i = 1; i < box->count(); ++i)
    if (box->itemText(i).startsWith(QString::fromStdString(text), Qt::CaseInsensitive)) {
      box->setCurrentIndex(i);
      return;
    }
}

}  // namespace

CAllgSiebanforderungDlg::CAllgSiebanforderungDlg(const std::string& siebturm, bool immerGeoSeite, bool zweiSiebe,
                                                 QWidget* parent)
    : CKalmoraDialog(parent), m_immerGeoSeite(immerGeoSeite), m_zweiSiebe(zweiSiebe) {
  setWindowTitle(QStringLiteral("Siebanforderungen"));
  m_eingabe = new QWidget(this);
  m_sieb1 = Siebliste(m_eingabe, siebturm, "sieb1");
  m_sieb2 = Siebliste(m_eingabe, siebturm, "sieb2");
  m_operator = new QComboBox(m_eingabe);
  m_operator->setObjectName(QStringLiteral("operator"));
  m_operator->addItems({"<", "<=", ">", ">=", "=", "-", " "});
  m_operator->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  m_unten = new QLineEdit(m_eingabe);
  m_unten->setObjectName(QStringLiteral("unten"));
  m_wertFeld = new QLineEdit(m_eingabe);
  m_wertFeld->setObjectName(QStringLiteral("wert"));
  m_keine = new QCheckBox(QStringLiteral("kei&ne Anforderung"), this);
  m_keine->setObjectName(QStringLiteral("keine"));
  m_geo = new QCheckBox(QStringLiteral("Drucken auf der Seite \"&Geometrische Anforderungen\""), this);
  m_geo->setObjectName(QStringLiteral("geoSeite"));
  m_grafik = new QCheckBox(QStringLiteral("Drucken in der &Kornsummenliniengrafik"), this);
  m_grafik->setObjectName(QStringLiteral("grafik"));

  auto* raster = new QGridLayout(m_eingabe);
  raster->addWidget(new QLabel(QStringLiteral("Sieb\n[mm]"), m_eingabe), 0, 0);
  m_sieb2Label = new QLabel(QStringLiteral("2. Sieb\n[mm]"), m_eingabe);
  raster->addWidget(m_sieb2Label, 0, 1);
  m_untenLabel = new QLabel(QStringLiteral("[M.-%]"), m_eingabe);
  raster->addWidget(m_untenLabel, 0, 2);
  raster->addWidget(new QLabel(QStringLiteral("[M.-%]"), m_eingabe), 0, 4);
  raster->addWidget(m_sieb1, 1, 0);
  raster->addWidget(m_sieb2, 1, 1);
  raster->addWidget(m_unten, 1, 2);
  raster->addWidget(m_operator, 1, 3);
  raster->addWidget(m_wertFeld, 1, 4);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_eingabe);
  layout->addWidget(m_keine);
  layout->addWidget(m_geo);
  layout->addWidget(m_grafik);
  layout->addLayout(OkAbbrechenZeile());
  connect(m_operator, &QComboBox::currentIndexChanged, this, [this] { Aktualisiere(); });
  connect(m_keine, &QCheckBox::toggled, this, [this] { Aktualisiere(); });
}

void CAllgSiebanforderungDlg::OnInitDialog() {
  const Siebanforderung a = LiesSiebanforderung(m_wert);
  m_keine->setChecked(a.keine);
  WaehleSieb(m_sieb1, a.sieb1);
  WaehleSieb(m_sieb2, a.sieb2);
  m_unten->setText(QString::fromStdString(a.unten));
  const int op = m_operator->findText(QString::fromStdString(a.operatorZeichen));
  m_operator->setCurrentIndex(op < 0 || a.operatorZeichen.empty() ? 0 : op);
  m_wertFeld->setText(QString::fromStdString(a.wert));
  m_geo->setChecked(a.geoSeite);
  m_grafik->setChecked(a.grafik);
  if (m_immerGeoSeite) {
    m_geo->setChecked(true);
    m_geo->hide();
  }
  m_sieb2->setVisible(m_zweiSiebe);
  m_sieb2Label->setVisible(m_zweiSiebe);
  Aktualisiere();
  m_anfang = AusFeldern();
}

void CAllgSiebanforderungDlg::Aktualisiere() {
  const bool spanne = m_operator->currentText() == QStringLiteral("-");
  m_unten->setEnabled(spanne);
  m_untenLabel->setEnabled(spanne);
  if (!spanne) m_unten->clear();
  // "keine Anforderung" covers the input area.
  m_eingabe->setEnabled(!m_keine->isChecked());
}

Siebanforderung CAllgSiebanforderungDlg::AusFeldern() const {
  Siebanforderung a;
  a.keine = m_keine->isChecked();
  a.sieb1 = m_sieb1->currentText().toStdString();
  a.sieb2 = m_sieb2->currentText().toStdString();
  a.unten = m_unten->text().toStdString();
  a.operatorZeichen = m_operator->currentText().toStdString();
  a.wert = m_wertFeld->text().toStdString();
  a.geoSeite = m_geo->isChecked();
  a.grafik = m_grafik->isChecked();
  return a;
}

void CAllgSiebanforderungDlg::accept() {
  Siebanforderung a = AusFeldern();
  // The check is for what the user enters; a stored requirement left alone keeps even a sieve
  // the tower no longer offers. Only the print flags may have changed.
  if (!m_wert.empty() && GleicheSiebbedingung(a, m_anfang)) {
    m_wert = SiebanforderungMitDruck(m_wert, a.geoSeite, a.grafik);
    CKalmoraDialog::accept();
    return;
  }
  const std::string fehler = PruefeSiebanforderung(a);
  if (!fehler.empty()) {
    ZeigeMeldung({QString::fromStdString(fehler), QStringLiteral("sortel"), QMessageBox::NoIcon, QMessageBox::Ok,
                  QMessageBox::NoButton, this});
    return;
  }
  m_wert = SchreibeSiebanforderung(a);
  CKalmoraDialog::accept();
}

}  // namespace kalmora
