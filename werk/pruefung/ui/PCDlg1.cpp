/*
 * Implements the shared base of the one-value result dialogs. The constructor creates the date
 * combo, the grading combo and the requirement list. OnInitDialog reads date, grading and remark
 * from the stored result and fills the list. BaueErgebnis later assembles the result text from
 * those controls and the parts the concrete dialog passes in. OnInitDialog must run first, since
 * it sets m_schluessel, which keys the combos' remembered texts, and it prepares the list whose
 * status BaueErgebnis reads.
 */
#include "werk/pruefung/ui/PCDlg1.h"

#include "common/Fields.h"
#include "common/ui/MonatComboBox.h"
#include "common/ui/MyEdit.h"
#include "common/ui/RecentComboBox.h"
#include "werk/basis/WerteHilfen.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/pruefung/ErgebnisText.h"

CPCDlg1::CPCDlg1(int pruefNr, int dialogId, QWidget* parent, bool mitBemerkungsVerlauf)
    : CBemDialog(pruefNr, dialogId, parent, mitBemerkungsVerlauf) {
  m_pruefDatum = new CMonatComboBox(this);
  m_pruefDatum->setObjectName(QStringLiteral("pruefDatum"));
  m_pruefKoernung = new CRecentComboBox(this);
  m_pruefKoernung->setObjectName(QStringLiteral("pruefKoernung"));
  m_sollListe = new CSollListCtrl_eineAnford(this);
  m_sollListe->setObjectName(QStringLiteral("sollListe"));
  // The history combo exists only when the dialog was built with one; without it no selection
  // signal is connected.
  if (m_bemerkungsVerlauf != nullptr)
    connect(m_bemerkungsVerlauf, qOverload<int>(&QComboBox::activated), this, &CPCDlg1::OnBemerkungAuswahl);
}

CPCDlg1::~CPCDlg1() = default;

void CPCDlg1::OnInitDialog() {
  CBemDialog::OnInitDialog();
  m_schluessel = kalmora::GetField(m_pruefverfahren, '|', 3);

  m_pruefKoernung->Setup(m_comboTexte, "PRUEFKOERNUNG_" + m_schluessel);
  if (m_hatVerlauf) m_bemerkungsVerlauf->Setup(m_comboTexte, "LASTBEM_" + m_schluessel, m_standardBemerkungen);

  // Date and grading are fields 1 and 2 of group 1 of the stored result; the remark is the whole
  // of group 3.
  m_pruefDatum->setEditText(QString::fromStdString(kalmora::ErgebnisFeld(m_ergebnis, 1, 1)));
  m_pruefKoernung->setEditText(QString::fromStdString(kalmora::ErgebnisFeld(m_ergebnis, 1, 2)));
  m_bemerkung = kalmora::ErgebnisGruppe(m_ergebnis, 3);

  m_sollListe->ErzeugeSpalten();
  if (m_vorschriften != nullptr) m_sollListe->FuelleVorschriften(*m_vorschriften);
  m_sollListe->SetzeMaterial(m_material);
  // The key is "PC_" plus code; dropping three characters hands the list the bare code.
  m_sollListe->SetzeAnforderung(EntferneErsteDreiZeichen(m_schluessel), m_pruefNr);
}

void CPCDlg1::BaueErgebnis(bool komplett, const std::string& wertteil, const std::string& zweiterTeil,
                           const std::string& suffix) {
  // The controls are read into the members before any of them is used below.
  UpdateData(true);

  kalmora::ErgebnisTeile teile;
  teile.komplett = komplett;
  teile.ausdruck = m_material != nullptr ? m_material->HoleGesteinskoernungAusdruck() : std::string("/");
  teile.datum = kalmora::EntschaerfeFeldtext(m_pruefDatum->currentText().toStdString());
  // The combo shows and remembers what is stored.
  teile.koernung = kalmora::EntschaerfeFeldtext(m_pruefKoernung->currentText().toStdString());
  m_pruefKoernung->setEditText(QString::fromStdString(teile.koernung));
  m_pruefKoernung->RememberText();

  // The history keeps the remark with every "|" turned into ";"; OnBemerkungAuswahl turns ";" back
  // into line breaks.
  if (m_hatVerlauf) {
    std::string verlauf = m_bemerkung;
    kalmora::ReplaceAll(verlauf, "|", ";");
    m_bemerkungsVerlauf->setEditText(QString::fromStdString(verlauf));
    m_bemerkungsVerlauf->RememberText();
  }

  teile.wertteil = wertteil;
  teile.zweiterTeil = zweiterTeil;
  teile.bemerkung = m_bemerkung;
  teile.suffix = suffix;
  m_ergebnis = kalmora::BaueErgebnisText(teile);

  // The extension runs after the text is built but before the list derives texts and status, so
  // both see it.
  ErgaenzeErgebnis();

  m_ergebnisListe = m_sollListe->ErzeugeErgebnisListeMitSuffix(m_ergebnis, "");
  m_status = m_sollListe->ErmittleGesamtStatus();
}

void CPCDlg1::OnBemerkungAuswahl(int index) {
  std::string text = m_bemerkungsVerlauf->itemText(index).toStdString();
  // Inverse of the "|" to ";" replacement in BaueErgebnis.
  kalmora::ReplaceAll(text, ";", "\n");
  m_bemerkungEdit->setPlainText(QString::fromStdString(text));
}
