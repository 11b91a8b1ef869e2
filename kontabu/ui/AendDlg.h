#pragma once
#include "kontabu/ui/AdressEingabeDlg.h"

namespace kalmora {

// "Adresse ändern": the number stays; OK stamps the address as changed.
class CAendDlg : public CAdressEingabeDlg {
  Q_OBJECT
 public:
  explicit CAendDlg(const AdressTexte& eingabe, QWidget* parent = nullptr);

 protected:
  bool OnOK(AdressTexte& texte) override;
};

}  // namespace kalmora
