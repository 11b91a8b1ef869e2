/*
 * Edits one cell value in an editable combo that offers the texts remembered under a key. The
 * caller sets the value with SetzeWert, OnInitDialog puts it into the combo, and accept writes the
 * result back to Wert. For keys starting with UNTERKORN_ or UEBERKORN_ the text is a sieve
 * condition: it is shown in its display form and checked before it is accepted.
 */
#include "sortel/ui/Eingabe1Dlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/Meldung.h"
#include "common/ui/RecentComboBox.h"
#include "sortel/Anforderungseingabe.h"
#include "sortel/Anforderungsgrid.h"

namespace kalmora {

CEingabe1Dlg::CEingabe1Dlg(CComboTextStore& store, const std::string& schluessel, QWidget* parent)
    : CKalmoraDialog(parent),
      m_bedingung(schluessel.starts_with("UNTERKORN_") || schluessel.starts_with("UEBERKORN_")) {
  setWindowTitle(QStringLiteral("Eingabe"));
  m_combo = new CRecentComboBox(this);
  m_combo->setObjectName(QStringLiteral("eingabe"));
  m_combo->setEditable(true);
  m_combo->setMinimumWidth(260);
  m_combo->Setup(&store, schluessel);
  m_hinweis = new QLabel(QStringLiteral("z.B. \"0-35\", \"85-100\" oder \"100\""), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_combo);
  layout->addWidget(m_hinweis);
  layout->addLayout(OkAbbrechenZeile());
}

void CEingabe1Dlg::SetzeHinweis(const QString& text) {
  m_hinweis->setText(text);
  m_hinweis->setVisible(!text.isEmpty());
}

void CEingabe1Dlg::OnInitDialog() {
  // The shown form is kept in m_gezeigt so accept can tell whether the user changed it.
  m_gezeigt = QString::fromStdString(m_bedingung ? SiebbedingungAnzeige(m_wert) : m_wert);
  m_combo->setCurrentText(m_gezeigt);
}

void CEingabe1Dlg::accept() {
  if (m_bedingung) {
    // A stored condition the user left alone is kept: the check is for what is typed.
    if (m_combo->currentText() == m_gezeigt) {
      CKalmoraDialog::accept();
      return;
    }
    std::string text = m_combo->currentText().toStdString();
    // text is passed to the check as a modifiable string and then put back into the combo, so the
    // form the check leaves is what gets remembered and stored. On an error the dialog stays open.
    const std::string fehler = PruefeSiebbedingungEingabe(text);
    if (!fehler.empty()) {
      ZeigeMeldung({QString::fromStdString(fehler), QStringLiteral("Eingabe"), QMessageBox::Warning, QMessageBox::Ok,
                    QMessageBox::NoButton, this});
      return;
    }
    m_combo->setCurrentText(QString::fromStdString(text));
  }
  m_combo->RememberText();
  m_wert = EntschaerfeZelltext(m_combo->currentText().toStdString());
  CKalmoraDialog::accept();
}

CAnwBereichDlg::CAnwBereichDlg(CComboTextStore& store, QWidget* parent)
    : CEingabe1Dlg(store, "ANWENDUNGSBEREICHE", parent) {
  setWindowTitle(QStringLiteral("Anwendungsbereiche"));
  // An empty hint hides the label.
  SetzeHinweis(QString());
  // An application area is a phrase, not a range: room for about 60 characters.
  Combo()->setMinimumWidth(Combo()->fontMetrics().averageCharWidth() * 60);
}

}  // namespace kalmora
