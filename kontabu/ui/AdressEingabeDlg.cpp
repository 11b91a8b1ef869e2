/*
 * Shared form of the address dialogs. The constructor builds and lays out the fields, and
 * OnInitDialog fills them from the texts given. accept takes the texts back, checks a changed
 * postcode, then hands them to the subclass's OnOK and keeps them only when it agrees.
 */
#include "kontabu/ui/AdressEingabeDlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/ui/Meldung.h"
#include "kontabu/Adresse.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Each field gets a fixed object name and belongs to parent, which deletes it.
QLineEdit* Feld(const char* name, QWidget* parent) {
  auto* feld = new QLineEdit(parent);
  feld->setObjectName(QString::fromLatin1(name));
  return feld;
}

}  // namespace

CAdressEingabeDlg::CAdressEingabeDlg(const QString& titel, const AdressTexte& eingabe, QWidget* parent)
    : CKalmoraDialog(parent), m_texte(eingabe) {
  setWindowTitle(titel);
  m_nummer = Feld("nummer", this);
  // Anything but digits is refused in the field itself, typed or pasted; the field owns the
  // validator.
  m_nummer->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_nummer));
  // Enter in the name starts a new line; the other fields end the dialog with it.
  m_name = new QPlainTextEdit(this);
  m_name->setObjectName(QStringLiteral("name"));
  // Tab moves to the next field instead of entering a tab into the name.
  m_name->setTabChangesFocus(true);
  // Fixed to four lines of the current font plus 12 pixels.
  m_name->setFixedHeight(m_name->fontMetrics().lineSpacing() * 4 + 12);
  m_strasse = Feld("strasse", this);
  m_plz = Feld("plz", this);
  m_ort = Feld("ort", this);

  auto* formular = new QFormLayout;
  formular->addRow(QStringLiteral("&Nummer:"), m_nummer);
  formular->addRow(QStringLiteral("N&ame:"), m_name);
  formular->addRow(QString::fromUtf8("&Straße oder Postfach:"), m_strasse);
  formular->addRow(QStringLiteral("&PLZ:"), m_plz);
  formular->addRow(QStringLiteral("&Ort:"), m_ort);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(formular);
  spalte->addLayout(OkAbbrechenZeile());
  m_strasse->setMinimumWidth(m_strasse->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 45);
}

void CAdressEingabeDlg::OnInitDialog() {
  m_nummer->setText(Q(m_texte.nummer));
  m_name->setPlainText(Q(m_texte.name));
  m_strasse->setText(Q(m_texte.strasse));
  m_plz->setText(Q(m_texte.plz));
  m_ort->setText(Q(m_texte.ort));
}

void CAdressEingabeDlg::accept() {
  // Starting from the stored texts carries zeitstempel, which no field shows, into OnOK.
  AdressTexte texte = m_texte;
  texte.nummer = m_nummer->text().toStdString();
  texte.name = m_name->toPlainText().toStdString();
  texte.strasse = m_strasse->text().toStdString();
  texte.plz = m_plz->text().toStdString();
  texte.ort = m_ort->text().toStdString();
  // A postcode stored before the check came in is kept while the user leaves it alone.
  if (texte.plz != m_texte.plz && !IstPostleitzahl(texte.plz)) {
    ZeigeMeldung(QString::fromStdString(PostleitzahlHinweis(texte.plz)), QStringLiteral("PLZ"), QMessageBox::Warning,
                 this);
    m_plz->setFocus();
    return;
  }
  // OnOK may complete texte, as the change dialog does with the time stamp. On false the dialog
  // stays open and the stored texts are left untouched.
  if (!OnOK(texte)) return;
  m_texte = texte;
  CKalmoraDialog::accept();
}

}  // namespace kalmora
