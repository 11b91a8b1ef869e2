/*
 * Shows and edits the crushed-surfaces sheet as a grid of grain-class rows with mass columns, a
 * row sum, a reference mass and a deviation, with totals and four weighted results below.
 * LeseBruch parses the stored text when the dialog opens. After that, each finished edit runs
 * Neuberechnung: Lese copies every field into a BruchBerechnung, BerechneBruch computes it, and
 * Zeige writes back sums, deviations, marks and notes on impossible values. The widgets are the
 * only state between recomputations. OK computes once more and keeps the packed record, the result
 * text and the unrounded class results.
 */
#include "werk/kornung/ui/GeoBBruchflaechigkeitDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/ui/RecentComboBox.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/kornung/ui/GeoFelder.h"

namespace kalmora {

// Any mode other than 2 counts as mode 1. The constructor only lays out the widgets; their
// contents, enabling and grain-class lists come in OnInitDialog.
CGeo_b_BruchflaechigkeitDlg::CGeo_b_BruchflaechigkeitDlg(int modus, std::string rohdaten, CComboTextStore* comboTexte,
                                                         QWidget* parent)
    : CWwDialog(parent), m_modus(modus == 2 ? 2 : 1), m_rohdaten(std::move(rohdaten)), m_comboTexte(comboTexte) {
  setWindowTitle(m_modus == 1 ? QString::fromUtf8("Berechnen der Bruchflächigkeit für eine Kornklasse")
                              : QString::fromUtf8("Berechnen der Bruchflächigkeit mit mehreren Kornklassen"));
  auto* gitter = new QGridLayout;
  // Headers for grid columns 0 to 8: the grain class, the masses from column 1 on, then the row
  // sum at 6, the reference mass at 7 and the deviation at 8.
  const char* const kKoepfe[] = {"Korngruppe /\nKornklasse\nmm",
                                 "Menge aus\nder Sieblinie\nM1 [g]",
                                 "vollst. gebr.\n> 90%\nMtc",
                                 "tw. gebr.\n50% - 90%\nMpc",
                                 "sonstige\n10% - 50%\nMop",
                                 "vollst. gerundet\n< 10%\nMtr",
                                 "Summe\nMXX",
                                 "Eingeengte Masse\nEinwaage",
                                 "Abweich.\n[%]"};
  m_hinweis = new CZahlHinweis(this);
  for (int s = 0; s < 9; ++s) gitter->addWidget(new QLabel(QString::fromUtf8(kKoepfe[s]), this), 0, s, Qt::AlignCenter);
  for (int r = 0; r < kBruchZeilen; ++r) {
    const std::size_t z = static_cast<std::size_t>(r);
    m_kornklassen[z] = new CRecentComboBox(this);
    m_kornklassen[z]->setEditable(true);
    m_kornklassen[z]->setObjectName(QStringLiteral("kornklasse%1").arg(r));
    gitter->addWidget(m_kornklassen[z], r + 1, 0);
    for (int k = 0; k < kBruchSpalten; ++k) {
      QLineEdit*& feld = m_massen[static_cast<std::size_t>(k)][z];
      feld = GeoZahlFeld(this, true, 62);
      feld->setObjectName(QStringLiteral("masse%1_%2").arg(k).arg(r));
      gitter->addWidget(feld, r + 1, k + 1);
      // Every editable mass and reference field recomputes the whole sheet when its edit finishes,
      // and each is watched by the number hint.
      connect(feld, &QLineEdit::editingFinished, this, &CGeo_b_BruchflaechigkeitDlg::Neuberechnung);
      m_hinweis->Beobachte(feld);
    }
    m_summen[z] = GeoZahlFeld(this, false, 62);
    m_einwaagen[z] = GeoZahlFeld(this, true, 62);
    m_einwaagen[z]->setObjectName(QStringLiteral("einwaage%1").arg(r));
    m_abweichungen[z] = GeoZahlFeld(this, false, 62);
    m_abweichungen[z]->setObjectName(QStringLiteral("abweichung%1").arg(r));
    gitter->addWidget(m_summen[z], r + 1, 6);
    gitter->addWidget(m_einwaagen[z], r + 1, 7);
    gitter->addWidget(m_abweichungen[z], r + 1, 8);
    connect(m_einwaagen[z], &QLineEdit::editingFinished, this, &CGeo_b_BruchflaechigkeitDlg::Neuberechnung);
    m_hinweis->Beobachte(m_einwaagen[z]);
  }
  m_summeM1 = GeoZahlFeld(this, false, 62);
  gitter->addWidget(new QLabel(QStringLiteral("Summe:"), this), kBruchZeilen + 1, 0, Qt::AlignRight);
  gitter->addWidget(m_summeM1, kBruchZeilen + 1, 1);
  m_ergebnisTitel = new QLabel(QStringLiteral("Gemittelte, gewichtete Werte:"), this);
  gitter->addWidget(m_ergebnisTitel, kBruchZeilen + 2, 0, 1, 2, Qt::AlignRight);
  // The four results sit in grid columns 2 to 5, beneath the four particle-class masses Mtc to
  // Mtr.
  for (int k = 0; k < 4; ++k) {
    m_ergebnisse[static_cast<std::size_t>(k)] = GeoZahlFeld(this, false, 62);
    m_ergebnisse[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("ergebnis%1").arg(k));
    gitter->addWidget(m_ergebnisse[static_cast<std::size_t>(k)], kBruchZeilen + 2, k + 2);
  }
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(gitter);
  spalte->addWidget(m_hinweis);
  spalte->addWidget(SollwertHinweis());
  spalte->addLayout(OkAbbrechenZeile());
}

// A column or row outside the grid throws std::out_of_range through std::array::at.
QLineEdit* CGeo_b_BruchflaechigkeitDlg::Masse(int spalte, int zeile) const {
  return m_massen.at(static_cast<std::size_t>(spalte)).at(static_cast<std::size_t>(zeile));
}

void CGeo_b_BruchflaechigkeitDlg::OnInitDialog() {
  const BruchBerechnung b = LeseBruch(m_rohdaten, m_modus);
  const int zeilen = b.Zeilen();
  if (m_modus == 1) m_ergebnisTitel->setText(QStringLiteral("Ergebnis ganzzahlig gerundet:"));
  for (int r = 0; r < kBruchZeilen; ++r) {
    const std::size_t z = static_cast<std::size_t>(r);
    // Rows past the count the stored record holds are disabled but stay in the grid. Reference
    // masses are editable in mode 2 only, on every row.
    const bool aktiv = r < zeilen;
    m_kornklassen[z]->setEnabled(aktiv);
    for (auto& spalte : m_massen) spalte[z]->setEnabled(aktiv);
    m_summen[z]->setEnabled(aktiv);
    m_abweichungen[z]->setEnabled(aktiv);
    m_einwaagen[z]->setEnabled(m_modus == 2);
    if (aktiv) {
      m_kornklassen[z]->Setup(m_comboTexte, "KORNKLASSE");
      m_kornklassen[z]->setCurrentText(GeoText(b.kornklassen[z]));
    }
  }
  // Zeige first puts the stored texts into the fields, because Neuberechnung reads its input back
  // from the widgets.
  Zeige(b);
  Neuberechnung();
}

BruchBerechnung CGeo_b_BruchflaechigkeitDlg::Lese() const {
  BruchBerechnung b;
  b.modus = m_modus;
  for (int r = 0; r < kBruchZeilen; ++r) {
    const std::size_t z = static_cast<std::size_t>(r);
    b.kornklassen[z] = m_kornklassen[z]->currentText().toStdString();
    for (std::size_t k = 0; k < m_massen.size(); ++k) b.massen[k][z] = m_massen[k][z]->text().toStdString();
    b.einwaagen[z] = m_einwaagen[z]->text().toStdString();
  }
  return b;
}

void CGeo_b_BruchflaechigkeitDlg::Zeige(const BruchBerechnung& b) {
  // Each field holding an impossible value is collected with its message and handed to the hint in
  // one go after the loop.
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  for (int r = 0; r < kBruchZeilen; ++r) {
    const std::size_t z = static_cast<std::size_t>(r);
    for (std::size_t k = 0; k < m_massen.size(); ++k) {
      m_massen[k][z]->setText(GeoText(b.massen[k][z]));
      if (!b.massenUnmoeglich[k][z].empty()) unmoeglich.emplace_back(m_massen[k][z], GeoText(b.massenUnmoeglich[k][z]));
    }
    m_summen[z]->setText(GeoText(b.zeilenSummen[z]));
    m_einwaagen[z]->setText(GeoText(b.einwaagen[z]));
    if (!b.einwaagenUnmoeglich[z].empty()) unmoeglich.emplace_back(m_einwaagen[z], GeoText(b.einwaagenUnmoeglich[z]));
    m_abweichungen[z]->setText(GeoText(b.abweichungen[z]));
    // The red mark is set only on rows the computation counts; disabled rows keep whatever mark
    // they had.
    if (r < b.Zeilen()) SetzeMarkierung(m_abweichungen[z], b.markiert[z]);
  }
  for (std::size_t k = 0; k < 4; ++k) m_ergebnisse[k]->setText(GeoText(b.ergebnisse[k]));
  m_summeM1->setText(GeoText(b.summeM1));
  m_hinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_hinweis->Aktualisiere();
  ZeigeSollwertHinweis(b.Warnung());
}

void CGeo_b_BruchflaechigkeitDlg::Neuberechnung() {
  BruchBerechnung b = Lese();
  BerechneBruch(b);
  Zeige(b);
}

// Reads and computes again instead of reusing the last recomputation, so the stored record and
// result match the texts as they stand when OK is pressed.
void CGeo_b_BruchflaechigkeitDlg::accept() {
  BruchBerechnung b = Lese();
  BerechneBruch(b);
  Zeige(b);
  // Every text as typed, a typo too, to be mended on reopening; no result comes of it.
  m_rohdaten = PackeBruch(b);
  m_ergebnis = BruchErgebnis(b);
  m_genau = b.genau;
  CWwDialog::accept();
}

}  // namespace kalmora
