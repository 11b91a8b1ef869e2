#pragma once
#include "kontabu/ui/AdressEingabeDlg.h"

namespace kalmora {

class CAdressDatei;

// "Neue Adresse": the number must not be in use by another address.
class CNeuDlg : public CAdressEingabeDlg {
  Q_OBJECT
 public:
  CNeuDlg(const AdressTexte& eingabe, const CAdressDatei& adressen, QWidget* parent = nullptr);

 protected:
  bool OnOK(AdressTexte& texte) override;

 private:
  const CAdressDatei& m_adressen;
};

}  // namespace kalmora
