#include "werk/kornung/ui/GeoBKornformDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/ui/ZahlHinweis.h"
#include "werk/kornung/ui/GeoFelder.h"

namespace kalmora {

CGeo_b_KornformDlg::CGeo_b_KornformDlg(std::string rohdaten, QWidget* parent)
    : CKalmoraDialog(parent), m_rohdaten(std::move(rohdaten)) {
  setWindowTitle(QStringLiteral("Kornform"));
  auto* gitter = new QGridLayout;
  m_hinweis = new CZahlHinweis(this);
  auto* hinweis = m_hinweis;
  const char* const kKoepfe[] = {"[mm]", "schlecht\n[g]", "[%]", "gut\n[g]", "[%]", "Summe\n[g]"};
  for (int s = 0; s < 6; ++s) gitter->addWidget(new QLabel(QString::fromUtf8(kKoepfe[s]), this), 1, s, Qt::AlignCenter);
  gitter->addWidget(new QLabel(QStringLiteral("Anteil an geformten Korn"), this), 0, 0, 1, 6, Qt::AlignCenter);
  for (int r = 0; r < kKornformZeilen; ++r) {
    const bool fraktion = !KornformFraktion(r).empty();
    auto* name = GeoZahlFeld(this, false, 70);
    name->setText(GeoText(KornformFraktion(r)));
    Zeile& z = m_zeilen[static_cast<std::size_t>(r)];
    z.schlecht = GeoZahlFeld(this, true, 70);
    z.anteilSchlecht = GeoZahlFeld(this, false, 70);
    z.gut = GeoZahlFeld(this, true, 70);
    z.anteilGut = GeoZahlFeld(this, false, 70);
    z.summe = GeoZahlFeld(this, false, 70);
    z.schlecht->setObjectName(QStringLiteral("schlecht%1").arg(r));
    z.gut->setObjectName(QStringLiteral("gut%1").arg(r));
    // A row without a fraction takes no masses.
    z.schlecht->setEnabled(fraktion);
    z.gut->setEnabled(fraktion);
    QLineEdit* const felder[] = {name, z.schlecht, z.anteilSchlecht, z.gut, z.anteilGut, z.summe};
    for (int s = 0; s < 6; ++s) gitter->addWidget(felder[s], r + 2, s);
    connect(z.schlecht, &QLineEdit::editingFinished, this, &CGeo_b_KornformDlg::Neuberechnung);
    hinweis->Beobachte(z.schlecht);
    connect(z.gut, &QLineEdit::editingFinished, this, &CGeo_b_KornformDlg::Neuberechnung);
    hinweis->Beobachte(z.gut);
  }
  gitter->addWidget(new QLabel(QStringLiteral("Summe:"), this), kKornformZeilen + 2, 0);
  for (int s = 0; s < 5; ++s) {
    m_gesamt[static_cast<std::size_t>(s)] = GeoZahlFeld(this, false, 70);
    gitter->addWidget(m_gesamt[static_cast<std::size_t>(s)], kKornformZeilen + 2, s + 1);
  }
  m_gesamt[1]->setObjectName(QStringLiteral("gesamtAnteil"));
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(gitter);
  spalte->addWidget(hinweis);
  spalte->addLayout(OkAbbrechenZeile());
}

QLineEdit* CGeo_b_KornformDlg::Masse(int zeile, int spalte) const {
  const Zeile& z = m_zeilen.at(static_cast<std::size_t>(zeile));
  return spalte == 0 ? z.schlecht : z.gut;
}

void CGeo_b_KornformDlg::OnInitDialog() {
  Zeige(LeseKornform(m_rohdaten));
  Neuberechnung();
}

KornformBlatt CGeo_b_KornformDlg::Lese() const {
  KornformBlatt blatt;
  for (std::size_t r = 0; r < m_zeilen.size(); ++r) {
    blatt.zeilen[r].schlecht = m_zeilen[r].schlecht->text().toStdString();
    blatt.zeilen[r].gut = m_zeilen[r].gut->text().toStdString();
  }
  return blatt;
}

void CGeo_b_KornformDlg::Zeige(const KornformBlatt& blatt) {
  for (std::size_t r = 0; r < m_zeilen.size(); ++r) {
    const KornformZeile& w = blatt.zeilen[r];
    const Zeile& z = m_zeilen[r];
    z.schlecht->setText(GeoText(w.schlecht));
    z.gut->setText(GeoText(w.gut));
    z.anteilSchlecht->setText(GeoText(w.anteilSchlecht));
    z.anteilGut->setText(GeoText(w.anteilGut));
    z.summe->setText(GeoText(w.summe));
  }
  const KornformZeile& g = blatt.gesamt;
  const std::string* const werte[] = {&g.schlecht, &g.anteilSchlecht, &g.gut, &g.anteilGut, &g.summe};
  for (std::size_t s = 0; s < 5; ++s) m_gesamt[s]->setText(GeoText(*werte[s]));
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  for (std::size_t r = 0; r < m_zeilen.size(); ++r) {
    const KornformZeile& w = blatt.zeilen[r];
    if (!w.schlechtUnmoeglich.empty()) unmoeglich.emplace_back(m_zeilen[r].schlecht, GeoText(w.schlechtUnmoeglich));
    if (!w.gutUnmoeglich.empty()) unmoeglich.emplace_back(m_zeilen[r].gut, GeoText(w.gutUnmoeglich));
  }
  m_hinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_hinweis->Aktualisiere();
}

void CGeo_b_KornformDlg::Neuberechnung() {
  KornformBlatt blatt = Lese();
  BerechneKornform(blatt);
  Zeige(blatt);
}

void CGeo_b_KornformDlg::accept() {
  Neuberechnung();
  // The masses as typed, a typo included, to be mended on reopening.
  m_rohdaten = PackeKornform(Lese());
  m_ergebnis = m_gesamt[1]->text().toStdString();
  CKalmoraDialog::accept();
}

}  // namespace kalmora
