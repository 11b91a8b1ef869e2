#include "werk/kornung/ui/GeoBPlattigkeitDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/ui/ZahlHinweis.h"
#include "werk/kornung/ui/GeoFelder.h"

namespace kalmora {

CGeo_b_PlattigkeitDlg::CGeo_b_PlattigkeitDlg(std::string rohdaten, QWidget* parent)
    : CKalmoraDialog(parent), m_rohdaten(std::move(rohdaten)) {
  setWindowTitle(QStringLiteral("Plattigkeitskennzahl"));
  auto* gitter = new QGridLayout;
  m_hinweis = new CZahlHinweis(this);
  gitter->addWidget(new QLabel(QStringLiteral("Siebung mit Analysensieben"), this), 0, 0, 1, 2, Qt::AlignCenter);
  gitter->addWidget(new QLabel(QStringLiteral("Siebung mit Stabsieben"), this), 0, 2, 1, 3, Qt::AlignCenter);
  const char* const kKoepfe[] = {"Kornklasse\ndi/Di [mm]", "Masse\nRi [g]", "Schlitzweite\n[mm]", "Durchgang\nmi [g]",
                                 "FLi =\n(mi/Ri)x100"};
  for (int s = 0; s < 5; ++s) gitter->addWidget(new QLabel(QString::fromUtf8(kKoepfe[s]), this), 1, s, Qt::AlignCenter);
  for (int i = 0; i < kPlattigkeitZeilen; ++i) {
    const std::size_t z = static_cast<std::size_t>(i);
    auto* klasse = GeoZahlFeld(this, false, 70);
    klasse->setText(GeoText(PlattigkeitKlasse(i)));
    auto* schlitz = GeoZahlFeld(this, false, 70);
    schlitz->setText(GeoText(PlattigkeitSchlitz(i)));
    m_r[z] = GeoZahlFeld(this, true, 70);
    m_m[z] = GeoZahlFeld(this, true, 70);
    m_fl[z] = GeoZahlFeld(this, false, 70);
    m_r[z]->setObjectName(QStringLiteral("r%1").arg(i));
    m_m[z]->setObjectName(QStringLiteral("m%1").arg(i));
    QLineEdit* const felder[] = {klasse, m_r[z], schlitz, m_m[z], m_fl[z]};
    for (int s = 0; s < 5; ++s) gitter->addWidget(felder[s], i + 2, s);
    connect(m_r[z], &QLineEdit::editingFinished, this, &CGeo_b_PlattigkeitDlg::Neuberechnung);
    m_hinweis->Beobachte(m_r[z]);
    connect(m_m[z], &QLineEdit::editingFinished, this, &CGeo_b_PlattigkeitDlg::Neuberechnung);
    m_hinweis->Beobachte(m_m[z]);
  }
  m_m1 = GeoZahlFeld(this, false, 70);
  m_m2 = GeoZahlFeld(this, false, 70);
  m_fi = GeoZahlFeld(this, false, 70);
  m_fi->setObjectName(QStringLiteral("fi"));
  auto* summen = new QGridLayout;
  const std::pair<const char*, QLineEdit*> kSummen[] = {
      {"M1 = Summe Ri =", m_m1}, {"M2 = Summe mi =", m_m2}, {"Fli = M2 / M1 x 100 = ", m_fi}};
  int zeile = 0;
  for (const auto& [text, feld] : kSummen) {
    summen->addWidget(new QLabel(QString::fromUtf8(text), this), zeile, 0);
    summen->addWidget(feld, zeile++, 1);
  }
  summen->setColumnStretch(2, 1);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(gitter);
  spalte->addLayout(summen);
  spalte->addWidget(m_hinweis);
  spalte->addLayout(OkAbbrechenZeile());
}

void CGeo_b_PlattigkeitDlg::OnInitDialog() {
  Zeige(LesePlattigkeit(m_rohdaten));
  Neuberechnung();
}

PlattigkeitBlatt CGeo_b_PlattigkeitDlg::Lese() const {
  PlattigkeitBlatt blatt;
  for (std::size_t i = 0; i < m_r.size(); ++i) {
    blatt.r[i] = m_r[i]->text().toStdString();
    blatt.m[i] = m_m[i]->text().toStdString();
  }
  return blatt;
}

void CGeo_b_PlattigkeitDlg::Zeige(const PlattigkeitBlatt& blatt) {
  for (std::size_t i = 0; i < m_r.size(); ++i) {
    m_r[i]->setText(GeoText(blatt.r[i]));
    m_m[i]->setText(GeoText(blatt.m[i]));
    m_fl[i]->setText(GeoText(blatt.fl[i]));
  }
  m_m1->setText(GeoText(blatt.m1));
  m_m2->setText(GeoText(blatt.m2));
  m_fi->setText(GeoText(blatt.fi));
  // An FI above its range comes from passing masses of classes without R(i).
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  for (std::size_t i = 0; i < m_r.size(); ++i) {
    if (!blatt.rUnmoeglich[i].empty()) unmoeglich.emplace_back(m_r[i], GeoText(blatt.rUnmoeglich[i]));
    if (!blatt.mUnmoeglich[i].empty()) unmoeglich.emplace_back(m_m[i], GeoText(blatt.mUnmoeglich[i]));
    if (!blatt.fiUnmoeglich.empty() && blatt.r[i].empty() && !blatt.m[i].empty())
      unmoeglich.emplace_back(m_m[i], GeoText(blatt.fiUnmoeglich));
  }
  m_hinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_hinweis->Aktualisiere();
}

void CGeo_b_PlattigkeitDlg::Neuberechnung() {
  PlattigkeitBlatt blatt = Lese();
  BerechnePlattigkeit(blatt);
  Zeige(blatt);
}

void CGeo_b_PlattigkeitDlg::accept() {
  Neuberechnung();
  m_rohdaten = PackePlattigkeit(Lese());
  m_ergebnis = m_fi->text().toStdString();
  CKalmoraDialog::accept();
}

}  // namespace kalmora
