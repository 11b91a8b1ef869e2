#include "kontabu/ui/NeuDlg.h"

#include <QLineEdit>
#include <ctime>

#include "common/ui/Meldung.h"
#include "kontabu/AdressAnsicht.h"
#include "kontabu/AdressDatei.h"
#include "kontabu/Adresse.h"

namespace kalmora {

CNeuDlg::CNeuDlg(const AdressTexte& eingabe, const CAdressDatei& adressen, QWidget* parent)
    : CAdressEingabeDlg(QStringLiteral("Neue Adresse"), eingabe, parent), m_adressen(adressen) {}

bool CNeuDlg::OnOK(AdressTexte& texte) {
  if (!IstAdressNummer(texte.nummer)) {
    ZeigeMeldung(QString::fromStdString(AdressNummerHinweis(texte.nummer)), QStringLiteral("Fehler"),
                 QMessageBox::Critical, this);
    m_nummer->setFocus();
    return false;
  }
  if (!m_adressen.IstNummerFrei(texte.nummer)) {
    ZeigeMeldung(QString::fromUtf8("Die Nummer ist bereits vergeben!\nWählen Sie bitte eine andere."),
                 QStringLiteral("Fehler"), QMessageBox::Critical, this);
    m_nummer->setFocus();
    return false;
  }
  texte.zeitstempel = AdressZeitstempel(std::time(nullptr), 'N');
  return true;
}

}  // namespace kalmora
