/*
 * Dialog for one Proctor test record: it works on its own copy of the input record, which the
 * measurement tab and the graphic tab share, and page one is also given page two. OnInitDialog
 * loads the measurements and sets the title. The two left-hand buttons act on whichever tab is
 * showing. accept checks the numbers, stores them, builds page two's result text and closes; a
 * read-only or damaged record can never be accepted.
 */
#include "werk/pruefung/ui/Proctor2.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ui/Meldung.h"
#include "werk/basis/WerteHilfen.h"
#include "werk/pruefung/ui/PPProctor1.h"
#include "werk/pruefung/ui/PPProctor2.h"

namespace kalmora {

CProctor2::CProctor2(ProctorArbeitsblattEingabe eingabe, QWidget* parent)
    : CKalmoraDialog(parent), m_eingabe(std::move(eingabe)), m_datensatz(m_eingabe.datensatz) {
  setWindowTitle(QStringLiteral("Proctor Versuch nach DIN 18127"));
  // A damaged record is shown but never written: its sections would move.
  m_datensatz.SetzeNurLesen(m_eingabe.nurLesen || m_datensatz.Beschaedigt());
  m_datensatz.SetzePruefeintrag(m_eingabe.zeile);
  m_reiter = new QTabWidget(this);
  m_reiter->setObjectName(QStringLiteral("reiter"));
  // Page two is created first because page one takes a reference to it.
  m_seite2 = new CPP_Proctor2(m_datensatz);
  m_seite2->SetzeErgebnisText(m_eingabe.diagramm);
  m_seite1 = new CPP_Proctor1(m_datensatz, *m_seite2);
  m_reiter->addTab(m_seite1, QStringLiteral("Messwerte"));
  m_reiter->addTab(m_seite2, QStringLiteral("Grafik"));
  connect(m_reiter, &QTabWidget::currentChanged, this, &CProctor2::ZeigeSeite);

  m_knopf201 = new QPushButton(QStringLiteral("Gerätedaten"), this);
  m_knopf201->setObjectName(QStringLiteral("geraetedaten"));
  m_knopf201->setAutoDefault(false);
  // Wide enough for both of its texts.
  m_knopf201->setMinimumWidth(std::max(m_knopf201->fontMetrics().horizontalAdvance(QStringLiteral("Grafik Anpassen")),
                                       m_knopf201->fontMetrics().horizontalAdvance(QStringLiteral("Gerätedaten"))) +
                              24);
  m_knopf204 = new QPushButton(QStringLiteral("Sortieren"), this);
  m_knopf204->setObjectName(QStringLiteral("sortieren"));
  m_knopf204->setAutoDefault(false);
  m_ok = new QPushButton(QStringLiteral("OK"), this);
  m_ok->setObjectName(QStringLiteral("ok"));
  m_ok->setDefault(true);
  auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  abbrechen->setObjectName(QStringLiteral("abbrechen"));
  abbrechen->setAutoDefault(false);
  connect(m_knopf201, &QPushButton::clicked, this, &CProctor2::OnKnopf201);
  connect(m_knopf204, &QPushButton::clicked, this, &CProctor2::OnKnopf204);
  connect(m_ok, &QPushButton::clicked, this, &CProctor2::accept);
  connect(abbrechen, &QPushButton::clicked, this, &CProctor2::reject);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(m_knopf201);
  knoepfe->addWidget(m_knopf204);
  knoepfe->addStretch();
  knoepfe->addWidget(m_ok);
  knoepfe->addWidget(abbrechen);
  auto* haupt = new QVBoxLayout(this);
  haupt->addWidget(m_reiter, 1);
  haupt->addLayout(knoepfe);
}

CProctor2::~CProctor2() = default;

const std::string& CProctor2::DiagrammText() const { return m_seite2->ErgebnisText(); }

void CProctor2::OnInitDialog() {
  // OK stays disabled for read-only records, matching the early return in accept.
  m_ok->setEnabled(!m_datensatz.NurLesen());
  if (m_datensatz.Beschaedigt()) {
    ZeigeMeldung(QStringLiteral("Die gespeicherten Proctor-Daten dieser Labornummer (PC_PROCTOR_DATA) sind "
                                "beschädigt: ihre Abschnitte \"{...}\" sind nicht vollständig. Sie werden nur "
                                "angezeigt und nicht verändert."),
                 QStringLiteral("Proctor"), QMessageBox::Warning, this);
  }
  std::string titel;
  std::string schluessel;
  BildeTitelAusPruefverfahren(m_datensatz.Pruefeintrag(), titel, schluessel);
  // The constructor's fixed title is kept when no title can be built from the test entry.
  if (!titel.empty()) setWindowTitle(QString::fromStdString(titel));
  m_seite1->Lade();
  m_reiter->setCurrentIndex(0);
  // Called directly because setCurrentIndex(0) emits currentChanged only if the index actually
  // changes.
  ZeigeSeite(0);
}

void CProctor2::ZeigeSeite(int reiter) {
  // Any other tab index leaves the button text unchanged.
  if (reiter == 0)
    m_knopf201->setText(QStringLiteral("Gerätedaten"));
  else if (reiter == 1)
    m_knopf201->setText(QStringLiteral("Grafik Anpassen"));
}

void CProctor2::OnKnopf201() {
  // On tab 0 this picks a cylinder from the input's data folder; on tab 1 it adjusts the graphic.
  if (m_reiter->currentIndex() == 0)
    m_seite1->WaehleZylinder(m_eingabe.datenOrdner);
  else if (m_reiter->currentIndex() == 1)
    m_seite2->OnGrafikAnpassen();
}

void CProctor2::OnKnopf204() {
  // On the graphic tab this button does nothing.
  if (m_reiter->currentIndex() == 0) m_seite1->SortiereSpaltenNachWassergehalt();
}

void CProctor2::accept() {
  if (m_datensatz.NurLesen()) return;
  // A value that is not a number would be stored as it stands, and nothing computed from it.
  if (!m_seite1->ZahlenOk()) {
    // The dialog stays open and shows the measurement tab so the bad values can be corrected.
    m_reiter->setCurrentIndex(0);
    return;
  }
  m_seite1->Speichere();
  // The result text is rebuilt after storing, and DiagrammText returns it once the dialog has
  // closed.
  m_seite2->BildeErgebnisText();
  QDialog::accept();
}

}  // namespace kalmora
