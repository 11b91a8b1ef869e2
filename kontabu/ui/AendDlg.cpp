/*
 * The change dialog: the shared address form with its number read-only, and OK stamping the texts
 * with the current time.
 */
#include "kontabu/ui/AendDlg.h"

#include <QLineEdit>
#include <ctime>

#include "common/ui/NurLesen.h"
#include "kontabu/AdressAnsicht.h"

namespace kalmora {

CAendDlg::CAendDlg(const AdressTexte& eingabe, QWidget* parent)
    : CAdressEingabeDlg(QString::fromUtf8("Adresse ändern"), eingabe, parent) {
  MacheFeldNurLesend(m_nummer);
}

bool CAendDlg::OnOK(AdressTexte& texte) {
  texte.zeitstempel = AdressZeitstempel(std::time(nullptr), 'C');
  return true;
}

}  // namespace kalmora
