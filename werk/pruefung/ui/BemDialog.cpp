/*
 * A base dialog for test results that owns a remark edit, an optional remark history combo and
 * OK/Abbrechen buttons. OnInitDialog runs once the caller has set the members: it shows the long
 * name and loads the controls through UpdateData(false). It then enables OK only when the dialog
 * is writable and sets the title from the test line. OK goes through accept to OnOK, which reads
 * the controls back before closing. done and accept together keep a read-only dialog from ending
 * with Accepted.
 */
#include "werk/pruefung/ui/BemDialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/ui/MultiStatic.h"
#include "common/ui/MyEdit.h"
#include "common/ui/RecentComboBox.h"
#include "werk/basis/WerteHilfen.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/basis/Pruefverfahren.h"

CBemDialog::CBemDialog(int pruefNr, int dialogId, QWidget* parent, bool mitBemerkungsVerlauf)
    : CKalmoraDialog(parent), m_maxZeilen(kalmora::kMaxBemerkungsZeilen), m_pruefNr(pruefNr), m_dialogId(dialogId) {
  m_langname = new CMultiStatic(this);
  m_langname->setObjectName(QStringLiteral("langname"));
  m_bemerkungLabel = new QLabel(QStringLiteral("Bemerkungen (Strg-E bearb.):"), this);
  m_bemerkungEdit = new MyEdit(this);
  m_bemerkungEdit->setObjectName(QStringLiteral("bemerkung"));
  // Tab moves to the next control instead of typing a tab into the remark.
  m_bemerkungEdit->setTabChangesFocus(true);
  m_bemerkungEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_bemerkungEdit->installEventFilter(this);
  if (mitBemerkungsVerlauf) {
    m_bemerkungsVerlauf = new CRecentComboBox(this);
    m_bemerkungsVerlauf->setObjectName(QStringLiteral("bemerkungsVerlauf"));
  }
  m_knoepfe = new QDialogButtonBox(this);
  m_okKnopf = m_knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  m_okKnopf->setDefault(true);
  m_knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
  connect(m_knoepfe, &QDialogButtonBox::accepted, this, &CBemDialog::accept);
  connect(m_knoepfe, &QDialogButtonBox::rejected, this, &CBemDialog::reject);
}

CBemDialog::~CBemDialog() = default;

void CBemDialog::OnInitDialog() {
  // The combo exists only when the constructor was asked for a history.
  m_hatVerlauf = m_bemerkungsVerlauf != nullptr;

  const kalmora::PRUEFVERFAHREN& eintrag = kalmora::SuchePruefverfahren(m_pruefNr);
  // When long and short name match, the label stays empty.
  if (eintrag.langname != eintrag.kurzname)
    m_langname->setText(QString::fromUtf8(eintrag.langname.data(), static_cast<qsizetype>(eintrag.langname.size())));

  UpdateData(false);
  m_okKnopf->setEnabled(!m_nurLesen);

  std::string titel;
  std::string schluessel;
  // Only the title is used; the key is filled and dropped.
  BildeTitelAusPruefverfahren(m_pruefverfahren, titel, schluessel);
  setWindowTitle(QString::fromStdString(titel));
}

void CBemDialog::DoDataExchange(bool speichern) {
  // The edit's lines are turned into the stored remark form and back, so both directions must stay
  // inverse.
  if (speichern)
    m_bemerkung = kalmora::BaueBemerkungAusText(m_bemerkungEdit->toPlainText().toStdString());
  else
    m_bemerkungEdit->setPlainText(QString::fromStdString(kalmora::BemerkungAlsText(m_bemerkung)));
}

void CBemDialog::accept() {
  // Also when OK is reached by some other way than its disabled button.
  if (m_nurLesen) return;
  OnOK();
}

void CBemDialog::OnOK() {
  UpdateData(true);
  QDialog::accept();
}

void CBemDialog::done(int r) {
  // Covers every path to Accepted, not just accept, so a read-only run always ends with Rejected.
  QDialog::done(m_nurLesen && r == QDialog::Accepted ? QDialog::Rejected : r);
}

bool CBemDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_bemerkungEdit && event->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(event)->key();
    // No ninth line.
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && m_bemerkungEdit->blockCount() >= m_maxZeilen)
      return true;
  }
  return QDialog::eventFilter(watched, event);
}
