#pragma once
#include <array>
#include <filesystem>
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/stammdaten/Stammdaten.h"

class QComboBox;
class QWidget;

namespace kalmora {

class CFileComboBox;

// "Angaben für die Anlagen zum Baustoff-Recycling": the 17 fields of "RC_ANLAGE".
class CRCAnlageDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  struct Eingabe {
    std::string wert;  // the stored "RC_ANLAGE"
    // The extendable-list file whose list "WERKDATEN_HALDE" the five stockpile boxes offer.
    std::filesystem::path listenDatei;
  };
  struct Ausgabe {
    std::string wert;
  };
  explicit CRCAnlageDlg(const Eingabe& eingabe, QWidget* parent = nullptr);

  const Ausgabe& Ergebnis() const { return m_ergebnis; }
  // The control of field i (a QLineEdit, QPlainTextEdit or QComboBox).
  QWidget* Feld(int i) const { return m_felder[i]; }
  CFileComboBox* Halde(int i) const { return m_halden[i]; }
  void accept() override;

 private:
  void OnInitDialog() override;
  std::string Text(int feld) const;
  void SetzeText(int feld, const std::string& text);

  Eingabe m_eingabe;
  Ausgabe m_ergebnis;
  std::array<QWidget*, kRCAnlageFelder> m_felder{};
  std::array<CFileComboBox*, 5> m_halden{};
};

}  // namespace kalmora
