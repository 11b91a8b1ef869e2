/*
 * Builds a new report number in a dialog. The client comes from an address line
 * (m_auftraggeberAdresse) and can be replaced through the m_waehleAuftraggeber callback. The user
 * types a number and picks a year, and every change rebuilds the full number through
 * NeueZeugnisNummer and shows it read-only. OnInitDialog fills the year list before it sets the
 * other fields, so each rebuild has a year to read. accept rebuilds once more and closes only when
 * the number is non-empty and ZeugnisNummerFehler finds no problem with the typed part.
 */
#include "werk/zeugnis/ui/ZeugnNeuDlg.h"

#include <QComboBox>
#include <QDate>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Fields.h"
#include "common/ui/Meldung.h"
#include "common/ui/RestrictEdit.h"
#include "werk/zeugnis/Zeugnis.h"

namespace kalmora {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CZeugnNeuDlg::CZeugnNeuDlg(QWidget* parent) : CKalmoraDialog(parent) {
  setWindowTitle(QString::fromUtf8("Neuer Prüfbericht"));
  m_adresse = new QPlainTextEdit(this);
  m_adresse->setReadOnly(true);
  m_adresse->setObjectName(QStringLiteral("adresse"));
  m_adresse->setFixedHeight(fontMetrics().height() * 5);
  m_auswaehlen = new QPushButton(QString::fromUtf8("auswählen"), this);
  m_auswaehlen->setObjectName(QStringLiteral("auswaehlen"));
  m_kunde = new QLineEdit(this);
  m_kunde->setReadOnly(true);
  m_nummerEdit = new CRestrictEdit(this);
  m_nummerEdit->setObjectName(QStringLiteral("nummer"));
  // Only these characters can be typed into the number; the list also holds the backspace escape.
  m_nummerEdit->SetAllowedCharacters(
      QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_./\b"));
  auto* strich = new QLabel(QStringLiteral("-#"), this);
  m_jahr = new QComboBox(this);
  m_jahr->setObjectName(QStringLiteral("jahr"));
  m_zeugnisNummerEdit = new QLineEdit(this);
  m_zeugnisNummerEdit->setReadOnly(true);
  m_zeugnisNummerEdit->setObjectName(QStringLiteral("zeugnisnummer"));
  const QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  m_zeugnisNummerEdit->setFont(fest);
  strich->setFont(fest);

  auto* gitter = new QGridLayout;
  gitter->addWidget(m_adresse, 0, 0, 1, 4);
  gitter->addWidget(m_auswaehlen, 0, 4, Qt::AlignTop);
  gitter->addWidget(new QLabel(QStringLiteral("Auftraggebernummer:"), this), 1, 0);
  gitter->addWidget(new QLabel(QStringLiteral("Nummer:"), this), 1, 1);
  gitter->addWidget(new QLabel(QStringLiteral("Jahr:"), this), 1, 3);
  gitter->addWidget(m_kunde, 2, 0);
  gitter->addWidget(m_nummerEdit, 2, 1);
  gitter->addWidget(strich, 2, 2);
  gitter->addWidget(m_jahr, 2, 3);
  gitter->addWidget(new QLabel(QStringLiteral("Prüfbericht-Nr:"), this), 3, 0);
  gitter->addWidget(m_zeugnisNummerEdit, 3, 1, 1, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(gitter);
  layout->addLayout(OkAbbrechenZeile());

  connect(m_nummerEdit, &QLineEdit::textChanged, this, [this] { BaueNummer(); });
  // Both signals rebuild the number, and they also fire during OnInitDialog as the year list and
  // the number text are set.
  connect(m_jahr, &QComboBox::currentIndexChanged, this, [this] { BaueNummer(); });
  connect(m_auswaehlen, &QPushButton::clicked, this, &CZeugnNeuDlg::OnAuswaehlen);
}

void CZeugnNeuDlg::OnInitDialog() {
  const int jahr = QDate::currentDate().year();
  // Offers last, this and next year; index 1 is the current year.
  for (int j = jahr - 1; j <= jahr + 1; ++j) m_jahr->addItem(QString::number(j));
  m_jahr->setCurrentIndex(1);
  // The picker button works only when a callback is set.
  m_auswaehlen->setEnabled(static_cast<bool>(m_waehleAuftraggeber));
  m_nummerEdit->setText(Q(m_nummer));
  SetzeAuftraggeber(m_auftraggeberAdresse);
  m_nummerEdit->setFocus();
}

void CZeugnNeuDlg::SetzeAuftraggeber(const std::string& adresse) {
  m_auftraggeberAdresse = adresse;
  m_auftraggeberAnzeige = ZeugnisAdressAnzeige(adresse);
  // The client number is field 0 of the '|'-separated address line, so "4711|..." gives "4711".
  m_auftraggeberNummer = GetField(adresse, '|', 0);
  m_adresse->setPlainText(Q(m_auftraggeberAnzeige));
  m_kunde->setText(Q(m_auftraggeberNummer));
  // Rebuilds because the client number is part of the full number.
  BaueNummer();
}

void CZeugnNeuDlg::BaueNummer() {
  // Copies the typed number and the year index into the public members, where callers read them
  // after the dialog closes.
  m_nummer = m_nummerEdit->text().toStdString();
  m_jahrIndex = m_jahr->currentIndex();
  m_zeugnisNummer = NeueZeugnisNummer(m_auftraggeberNummer, m_nummer, m_jahr->currentText().toStdString());
  m_zeugnisNummerEdit->setText(Q(m_zeugnisNummer));
}

void CZeugnNeuDlg::OnAuswaehlen() {
  std::string adresse;
  // A cancelled pick (false) keeps the current client.
  if (m_waehleAuftraggeber && m_waehleAuftraggeber(this, adresse)) SetzeAuftraggeber(adresse);
}

void CZeugnNeuDlg::accept() {
  // Rebuilds first, so the checks and the caller see exactly what the fields show.
  BaueNummer();
  if (m_zeugnisNummer.empty()) {
    ZeigeMeldung(QStringLiteral("Bitte geben Sie unter \"Nummer\" die Nummer des neuen Prüfberichts ein."),
                 QStringLiteral("Neuer Prüfbericht"), QMessageBox::Information, this);
    m_nummerEdit->setFocus();
    return;
  }
  // Checks the typed part, not the full number; a non-empty text is shown as an error and the
  // dialog stays open.
  if (const std::string fehler = ZeugnisNummerFehler(m_nummer); !fehler.empty()) {
    ZeigeMeldung(Q(fehler), QStringLiteral("Neuer Prüfbericht"), QMessageBox::Critical, this);
    m_nummerEdit->setFocus();
    return;
  }
  QDialog::accept();
}

}  // namespace kalmora
