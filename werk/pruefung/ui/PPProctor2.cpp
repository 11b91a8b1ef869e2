/*
 * Shows the Proctor diagram above a boxed grid of result labels, both built once in the
 * constructor. ZeigeTabelle keeps a copy of a result table and writes its strings into the labels.
 * BildeErgebnisText builds the chart summary from m_diagramm and the borrowed record and hands the
 * same text to the diagram surface. OnGrafikAnpassen opens the axis dialog filled from the record,
 * sets the axes on accept and then rebuilds the summary, so the chart is redrawn with the new
 * axes. m_diagramm and m_datensatz are the state these calls share.
 */
#include "werk/pruefung/ui/PPProctor2.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "common/ui/MultiStatic.h"
#include "werk/pruefung/ui/ProctorDiagrammFlaeche.h"
#include "werk/pruefung/ui/ProctorGrafikAnpassenDlg.h"

namespace kalmora {

namespace {

// Reads the std::string as UTF-8, as QString::fromStdString does.
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CPP_Proctor2::CPP_Proctor2(CProctorDatensatz& datensatz, QWidget* parent) : QWidget(parent), m_datensatz(datensatz) {
  m_flaeche = new CProctorDiagrammFlaeche(this);
  m_flaeche->setObjectName(QStringLiteral("diagramm"));
  // In integer arithmetic the arguments come to 763 (1527 / 2) and 302 (2418 / 8).
  m_flaeche->setMinimumSize(DialogBreite(*this, 509 * 3 / 2), DialogHoehe(*this, 186 * 13 / 8));

  // Each result cell is a framed, right-aligned label owned by this widget; the object name lets
  // each one be found by name.
  const auto wert = [this](const QString& name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(DialogBreite(*this, 40));
    return l;
  };
  // Water contents and air voids take seven labels: one under 100 % and two under each of 98, 97
  // and 95 %. Densities and porosities take four, one per heading.
  for (std::size_t i = 0; i < 7; ++i) m_w[i] = wert(QStringLiteral("tabW%1").arg(i));
  for (std::size_t i = 0; i < 4; ++i) m_rho[i] = wert(QStringLiteral("tabRho%1").arg(i));
  for (std::size_t i = 0; i < 4; ++i) m_n[i] = wert(QStringLiteral("tabN%1").arg(i));
  for (std::size_t i = 0; i < 7; ++i) m_na[i] = wert(QStringLiteral("tabNa%1").arg(i));
  m_wOhne = wert(QStringLiteral("tabWOhne"));
  m_rhoOhne = wert(QStringLiteral("tabRhoOhne"));

  auto* tabelle = new QGridLayout;
  tabelle->setHorizontalSpacing(4);
  const QString koepfe[] = {QStringLiteral("100 %"), QStringLiteral("98%"), QStringLiteral("97%"),
                            QStringLiteral("95 %")};
  // The 100 % heading has column 2 to itself. The others start at columns 3, 5 and 7 and span two
  // columns, so each sits over a pair of cells.
  tabelle->addWidget(new QLabel(koepfe[0], this), 0, 2, Qt::AlignCenter);
  for (int k = 1; k < 4; ++k) tabelle->addWidget(new QLabel(koepfe[k], this), 0, 1 + 2 * k, 1, 2, Qt::AlignCenter);
  // Column 0 holds the caption and column 1 the unit. Values start at column 2.
  const auto zeile = [&](int r, const QString& kopf, const QString& einheit) {
    tabelle->addWidget(new CMultiStatic(kopf, this), r, 0);
    tabelle->addWidget(new QLabel(einheit, this), r, 1);
  };
  zeile(1, QStringLiteral(" optimaler Wassergehalt                  w"), QStringLiteral("M.-%"));
  zeile(2, QStringLiteral(" Trockendichte (Proctordichte)        <fs>r<fn><t>Pr"), QStringLiteral("Mg/m³"));
  zeile(3, QStringLiteral(" Porenanteil                                     n "), QStringLiteral("%"));
  zeile(4, QStringLiteral(" Luftporenanteil                               na"), QStringLiteral("%"));
  zeile(5, QStringLiteral(" opt. Wassergehalt ohne Überkorn w"), QStringLiteral("M.-%"));
  zeile(6, QStringLiteral(" Trockendichte ohne Überkorn       <fs>r<fn><t>Prü"), QStringLiteral("Mg/m³"));
  // Water contents and air voids: 100 %, then left and right of 98, 97, 95 %.
  for (const auto& [r, liste] : {std::pair{1, &m_w}, std::pair{4, &m_na}}) {
    // Element 0 is the 100 % value. Element i from 1 to 6 goes to column 2 + i, so elements 1 and
    // 2 fall under the 98 % heading (columns 3 and 4).
    tabelle->addWidget((*liste)[0], r, 2);
    for (std::size_t i = 1; i < 7; ++i) tabelle->addWidget((*liste)[i], r, 2 + static_cast<int>(i));
  }
  for (const auto& [r, liste] : {std::pair{2, &m_rho}, std::pair{3, &m_n}}) {
    tabelle->addWidget((*liste)[0], r, 2);
    // Element i spans two columns from 1 + 2·i, so element 1 covers columns 3 to 4, the whole
    // width under its heading.
    for (std::size_t i = 1; i < 4; ++i) tabelle->addWidget((*liste)[i], r, 1 + 2 * static_cast<int>(i), 1, 2);
  }
  tabelle->addWidget(m_wOhne, 5, 2);
  tabelle->addWidget(m_rhoOhne, 6, 2);
  auto* rahmen = new QFrame(this);
  rahmen->setFrameShape(QFrame::Box);
  rahmen->setLayout(tabelle);

  // Installing the layout on this widget makes it the top-level layout. The stretch of 1 gives the
  // diagram all spare height, and the table keeps its natural size.
  auto* haupt = new QVBoxLayout(this);
  haupt->setContentsMargins(0, 0, 0, 0);
  haupt->addWidget(m_flaeche, 1);
  haupt->addWidget(rahmen);
}

void CPP_Proctor2::ZeigeTabelle(const ProctorTabelle& t) {
  // Kept so that Tabelle() returns what the labels show. The table must hold at least 7 entries in
  // w and na and 4 in rho and n.
  m_tabelle = t;
  for (std::size_t i = 0; i < 7; ++i) m_w[i]->setText(Q(t.w[i]));
  for (std::size_t i = 0; i < 4; ++i) m_rho[i]->setText(Q(t.rho[i]));
  for (std::size_t i = 0; i < 4; ++i) m_n[i]->setText(Q(t.n[i]));
  for (std::size_t i = 0; i < 7; ++i) m_na[i]->setText(Q(t.na[i]));
  m_wOhne->setText(Q(t.wOhne));
  m_rhoOhne->setText(Q(t.rhoOhne));
}

const std::string& CPP_Proctor2::BildeErgebnisText() {
  // Stored in the member and returned by reference, so the reference stays valid only until the
  // next build or SetzeErgebnisText.
  m_ergebnisText = BildeProctorDiagrammText(m_diagramm, m_datensatz);
  // The surface gets the same text that is returned, together with the zeichenbar flag of the data
  // it was built from.
  m_flaeche->SetzeDiagramm(m_ergebnisText, m_diagramm.zeichenbar);
  return m_ergebnisText;
}

void CPP_Proctor2::OnGrafikAnpassen() {
  CProctorGrafikAnpassenDlg dlg(this);
  // Mode 1 only when record field (2, 26) is exactly "1". An empty or any other value gives 0.
  dlg.m_modus = m_datensatz.HoleFeld(2, 26) == "1" ? 1 : 0;
  // The four range texts come from record fields 27 to 30 of section 2.
  for (std::size_t i = 0; i < 4; ++i) dlg.m_bereich[i] = Q(m_datensatz.HoleFeld(2, 27 + static_cast<int>(i)));
  // On cancel neither the record nor the chart is touched.
  if (dlg.exec() != QDialog::Accepted) return;
  std::array<std::string, 4> bereich;
  for (std::size_t i = 0; i < 4; ++i) bereich[i] = dlg.m_bereich[i].toStdString();
  // The axes are set first so that the rebuilt summary and the redrawn chart use them.
  SetzeProctorAchsen(m_datensatz, m_diagramm, dlg.m_modus, bereich);
  BildeErgebnisText();
}

}  // namespace kalmora
