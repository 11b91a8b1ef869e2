/*
 * Builds a yes/no value panel: a read-only question line and three radio buttons in a QButtonGroup
 * with the ids 0 (good), 1 (bad) and 2 ("noch unbestimmt"). Lade takes the question and captions
 * from the descriptor for the test number and checks the stored answer. Antwort returns the
 * checked id, which QButtonGroup gives as -1 when none is checked. Werte passes that id to
 * BaueJaNeinWerte.
 */
#include "werk/pruefung/ui/PCDlgJaNein.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "common/ui/NurLesen.h"
#include "werk/basis/PruefDeskriptor.h"

namespace kalmora {

namespace {

// Uses the view's explicit size, so the text needs no terminating null.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

CJaNeinWertePanel::CJaNeinWertePanel(QWidget* parent) : CPruefWertePanel(parent) {
  m_frage = new QLineEdit(this);
  m_frage->setObjectName(QStringLiteral("frage"));
  MacheFeldNurLesend(m_frage);
  // Without focus, the tab order skips the question line.
  m_frage->setFocusPolicy(Qt::NoFocus);
  m_gut = new QRadioButton(this);
  m_gut->setObjectName(QStringLiteral("gut"));
  m_schlecht = new QRadioButton(this);
  m_schlecht->setObjectName(QStringLiteral("schlecht"));
  m_unbestimmt = new QRadioButton(QStringLiteral("noch unbestimmt"), this);
  m_unbestimmt->setObjectName(QStringLiteral("unbestimmt"));
  // The button ids are the stored answer codes; the group keeps the three buttons exclusive.
  m_gruppe = new QButtonGroup(this);
  m_gruppe->addButton(m_gut, 0);
  m_gruppe->addButton(m_schlecht, 1);
  m_gruppe->addButton(m_unbestimmt, 2);
  // idClicked comes from clicks, not from setChecked, so loading an answer in Lade starts no
  // recompute.
  connect(m_gruppe, &QButtonGroup::idClicked, this, &CJaNeinWertePanel::WerteGeaendert);
  auto* raster = new QGridLayout(this);
  raster->setContentsMargins(0, 0, 0, 0);
  raster->addWidget(m_frage, 0, 0, 1, 3);
  raster->addWidget(m_gut, 1, 0);
  raster->addWidget(m_schlecht, 1, 1);
  raster->addWidget(m_unbestimmt, 1, 2);
}

void CJaNeinWertePanel::Lade(const CPruefDialog& rahmen) {
  const PRUEFDESKRIPTOR& d = SuchePruefDeskriptor(rahmen.PruefNr());
  m_frage->setText(Q(d.frage));
  m_gut->setText(Q(d.antwortGut));
  m_schlecht->setText(Q(d.antwortSchlecht));
  const int antwort = LeseJaNeinAntwort(rahmen.Eingabe().ergebnis);
  // An id outside 0 to 2, such as -1, has no button, and then nothing is checked.
  if (QAbstractButton* knopf = m_gruppe->button(antwort)) knopf->setChecked(true);
}

int CJaNeinWertePanel::Antwort() const { return m_gruppe->checkedId(); }

kalmora::PruefWerte CJaNeinWertePanel::Werte(const CSollListe_eineAnford& liste) {
  return BaueJaNeinWerte(Antwort(), liste);
}

C_PCDlg_ja_nein::C_PCDlg_ja_nein(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte,
                                 QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false) {
  SetzeWertePanel(new CJaNeinWertePanel(this));
}

C_PCDlg_ja_nein::~C_PCDlg_ja_nein() = default;

}  // namespace kalmora
