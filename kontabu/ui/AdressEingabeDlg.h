#pragma once
#include <string>

#include "common/ui/KalmoraDialog.h"

class QLineEdit;
class QPlainTextEdit;

namespace kalmora {

// The five texts of an address as the dialogs show them (the name with "\n" between its lines)
// and the time stamp OK gives them.
struct AdressTexte {
  std::string nummer;
  std::string name;
  std::string strasse;
  std::string plz;
  std::string ort;
  std::string zeitstempel;
};

// The fields both address dialogs share: number (digits only), name on several lines, street or
// post-office box, postcode, place; OK and Abbrechen.
class CAdressEingabeDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CAdressEingabeDlg(const QString& titel, const AdressTexte& eingabe, QWidget* parent = nullptr);

  // Valid after OK.
  const AdressTexte& Ausgabe() const { return m_texte; }

  void accept() override;

 protected:
  void OnInitDialog() override;
  // Checks and completes the texts taken from the fields; false keeps the dialog open.
  virtual bool OnOK(AdressTexte& texte) = 0;

  QLineEdit* m_nummer;

 private:
  AdressTexte m_texte;
  QPlainTextEdit* m_name;
  QLineEdit* m_strasse;
  QLineEdit* m_plz;
  QLineEdit* m_ort;
};

}  // namespace kalmora
