/*
 * Builds the CBR value panel and its dialog: combo boxes for storage, penetration depth and
 * swelling, and a CBR number field. Every edit in a combo re-checks all three for a blank inside
 * and marks them at once, and the dialog's accept refuses OK through TexteOk while one is marked.
 * Werte trims the combo texts and checks the CBR value with CbrUnmoeglich. A possible value is
 * stored formatted; an impossible one is kept as typed, only trimmed, and named in the number
 * hint. BeiOk makes the three combos record their texts.
 */
#include "werk/pruefung/ui/PCDlgCbr.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "common/Strings.h"
#include "common/ui/Meldung.h"
#include "common/ui/ZahlHinweis.h"
#include "common/ui/RecentComboBox.h"
#include "werk/pruefung/ErgebnisText.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Leading and trailing blanks are cut before a text is stored.
std::string Feldtext(const CRecentComboBox* combo) { return combo->currentText().trimmed().toStdString(); }

}  // namespace

CCbrWertePanel::CCbrWertePanel(QWidget* parent) : CPruefWertePanel(parent) {
  m_cbr = new QLineEdit(this);
  m_cbr->setObjectName(QStringLiteral("cbr"));
  // The name OK gives the field when it cannot take it.
  m_cbr->setAccessibleName(QStringLiteral("CBR-Wert [%]"));
  m_cbr->setAlignment(Qt::AlignRight);
  // Only the CBR field triggers a recompute; the combos only re-run the blank check below.
  connect(m_cbr, &QLineEdit::editingFinished, this, &CCbrWertePanel::WerteGeaendert);
  m_lagerung = new CRecentComboBox(this);
  m_lagerung->setObjectName(QStringLiteral("lagerung"));
  m_eindringung = new CRecentComboBox(this);
  m_eindringung->setObjectName(QStringLiteral("eindringung"));
  m_quellung = new CRecentComboBox(this);
  m_quellung->setObjectName(QStringLiteral("quellung"));
  auto* raster = new QGridLayout(this);
  raster->setContentsMargins(0, 0, 0, 0);
  raster->addWidget(new QLabel(QStringLiteral("Lagerung unter Wasser [h]:"), this), 0, 0);
  raster->addWidget(m_lagerung, 0, 1);
  raster->addWidget(new QLabel(QStringLiteral("Eindringtiefe [mm]:"), this), 1, 0);
  raster->addWidget(m_eindringung, 1, 1);
  raster->addWidget(new QLabel(QStringLiteral("Quellung [mm]:"), this), 2, 0);
  raster->addWidget(m_quellung, 2, 1);
  raster->addWidget(new QLabel(QStringLiteral("CBR-Wert [%]:"), this), 3, 0);
  raster->addWidget(m_cbr, 3, 1);
  // A CBR value that is not a number stays as typed, marked and named.
  m_zahlHinweis = new CZahlHinweis(this);
  m_zahlHinweis->Beobachte(m_cbr);
  raster->addWidget(m_zahlHinweis, 4, 0, 1, 3);
  // The three texts are stored joined by blanks: one inside a text would move every value after it.
  m_leerzeichenHinweis = new QLabel(this);
  m_leerzeichenHinweis->setObjectName(QStringLiteral("leerzeichenHinweis"));
  m_leerzeichenHinweis->setWordWrap(true);
  m_leerzeichenHinweis->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
  m_leerzeichenHinweis->hide();
  raster->addWidget(m_leerzeichenHinweis, 5, 0, 1, 3);
  // The array order decides which box the hint and the message name when several hold a blank.
  m_texte = {{{m_lagerung, QStringLiteral("Lagerung unter Wasser [h]")},
              {m_eindringung, QStringLiteral("Eindringtiefe [mm]")},
              {m_quellung, QStringLiteral("Quellung [mm]")}}};
  for (const auto& text : m_texte)
    connect(text.first, &QComboBox::editTextChanged, this, [this] { MarkiereLeerzeichen(); });
  raster->setColumnStretch(2, 1);
}

// The loop styles all three boxes before returning; an empty style sheet removes an earlier mark.
// The returned pointer points into m_texte and stays valid as long as the panel.
const std::pair<CRecentComboBox*, QString>* CCbrWertePanel::MarkiereLeerzeichen() {
  const std::pair<CRecentComboBox*, QString>* erstes = nullptr;
  for (const auto& text : m_texte) {
    const bool trennt = CbrTextTrenntSich(text.first->currentText().toStdString());
    text.first->lineEdit()->setStyleSheet(
        trennt ? QStringLiteral("QLineEdit { background-color: #ffd4d4; color: #a00000; }") : QString());
    if (trennt && erstes == nullptr) erstes = &text;
  }
  if (erstes == nullptr) {
    m_leerzeichenHinweis->hide();
    m_leerzeichenHinweis->clear();
    return nullptr;
  }
  // For example, if storage holds "96 h" and is flagged, the hint names "Lagerung unter Wasser
  // [h]" with "96 h" and asks for the value without the blank.
  m_leerzeichenHinweis->setText(
      QStringLiteral("„%1“: „%2“ – bitte ohne Leerzeichen eintragen (die Einheit steht schon beim Feld).")
          .arg(erstes->second, erstes->first->currentText().trimmed()));
  m_leerzeichenHinweis->show();
  return erstes;
}

bool CCbrWertePanel::TexteOk() {
  // Re-runs the check on the current texts instead of trusting the last edit signal.
  const std::pair<CRecentComboBox*, QString>* text = MarkiereLeerzeichen();
  if (text == nullptr) return true;
  ZeigeMeldung(QStringLiteral("Im Feld „%1“ steht „%2“.\n\nDie Werte dieses Ergebnisses werden durch Leerzeichen "
                              "getrennt gespeichert: Bitte den Wert ohne Leerzeichen eintragen (z. B. 96; die "
                              "Einheit steht schon beim Feld).")
                   .arg(text->second, text->first->currentText().trimmed()),
               window()->windowTitle(), QMessageBox::Warning, window());
  // Focus and a full selection put the user straight onto the text to retype.
  text->first->setFocus();
  text->first->lineEdit()->selectAll();
  return false;
}

void CCbrWertePanel::Lade(const CPruefDialog& rahmen) {
  const std::string& key = rahmen.Schluessel();
  // Each combo's list is set up before its stored text is written in.
  m_lagerung->Setup(rahmen.ComboTexte(), "LAGERUNG_UNTER_WASSER_" + key);
  m_eindringung->Setup(rahmen.ComboTexte(), "EINDRINGTIEFE_" + key);
  m_quellung->Setup(rahmen.ComboTexte(), "QUELLUNG_" + key);
  const CbrWerte w = LeseCbrErgebnis(rahmen.Eingabe().ergebnis);
  m_lagerung->setEditText(Q(w.lagerung));
  m_eindringung->setEditText(Q(w.eindringung));
  m_cbr->setText(Q(w.cbr));
  m_quellung->setEditText(Q(w.quellung));
  // Emitting at the end makes the frame evaluate the values just loaded.
  emit WerteGeaendert();
}

kalmora::PruefWerte CCbrWertePanel::Werte(const CSollListe_eineAnford& liste) {
  CbrWerte w;
  w.lagerung = Feldtext(m_lagerung);
  w.eindringung = Feldtext(m_eindringung);
  w.quellung = Feldtext(m_quellung);
  // A value outside 0 to 100 % stays as typed, marked and named; OK does not take it.
  const std::string getippt = m_cbr->text().toStdString();
  // Empty means the CBR value is possible; otherwise it holds the reason that the hint shows for
  // the field.
  const std::string unmoeglich = CbrUnmoeglich(getippt);
  w.cbr = unmoeglich.empty() ? FormatiereCbrWert(getippt) : Trim(getippt);
  m_cbr->setText(Q(w.cbr));
  std::vector<std::pair<QLineEdit*, QString>> felder;
  if (!unmoeglich.empty()) felder.emplace_back(m_cbr, Q(unmoeglich));
  // An empty list is passed too, so a mark from an earlier call is cleared once the value is
  // fixed.
  m_zahlHinweis->SetzeUnmoeglich(std::move(felder));
  m_zahlHinweis->Aktualisiere();
  return BaueCbrWerte(w, liste);
}

void CCbrWertePanel::BeiOk() {
  // All three combos record their current texts.
  for (CRecentComboBox* combo : {m_lagerung, m_eindringung, m_quellung}) combo->RememberText();
}

C_PCDlg_cbr::C_PCDlg_cbr(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte, QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false), m_panel(new CCbrWertePanel(this)) {
  SetzeWertePanel(m_panel);
}

C_PCDlg_cbr::~C_PCDlg_cbr() = default;

void C_PCDlg_cbr::accept() {
  // A blank would move the values after it: OK names the field and the dialog stays open. A typo
  // the frame names.
  if (!NurLesen() && !m_panel->TexteOk()) return;
  CPruefDialog::accept();
}

}  // namespace kalmora
