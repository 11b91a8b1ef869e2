#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "common/ui/RunProcess.h"

class QLabel;
class QPushButton;

namespace kalmora {

class CWerkDaten;
class CWerkSitzung;

// The master-data page "  Allg. Daten  ": the plant's master data read-only, one button per
// editor. Each confirmed edit goes into the plant record and the plant file is written at once.
class CPP_0 : public QWidget {
  Q_OBJECT
 public:
  explicit CPP_0(CWerkSitzung& sitzung, QWidget* parent = nullptr);

  // Fills every display field from the plant record.
  void Aktualisiere();

  // The display fields in page order (read-only edits).
  const std::vector<QWidget*>& Anzeigen() const { return m_anzeigen; }
  // The text a display field shows.
  static QString AnzeigeText(const QWidget* anzeige);
  // Buttons by object name: "aendern", "auftraggeber", "werksadresse", "materialdefinitionen",
  // "texte", "verteiler", and the hidden "prodgang", "rcanlage", "psv", "schlag", "rcproduktion".
  QPushButton* Button(const char* objektName) const;

  void OnAendern();
  void OnAuftraggeber();
  void OnWerksadresse();
  void OnMaterialdefinitionen();
  void OnTexte();
  void OnVerteiler();
  void OnProdGang();
  void OnRCAnlage();
  void OnPsv();
  void OnSchlag();

  // Tests let the plant file's write fail through this.
  void SetzeSchreiber(kalmora::FileWriter* schreiber) { m_schreiber = schreiber; }
  // Starts the material program for (plant id, plant name); tests record the start instead.
  using MaterialprogrammStart = std::function<void(const std::string&, const std::string&)>;
  void SetzeMaterialprogrammStart(MaterialprogrammStart start) { m_materialprogrammStart = std::move(start); }

 private:
  QPushButton* NeuerButton(const QString& text, const char* objektName, void (CPP_0::*handler)());
  // Changes the record, writes the plant file and reports a failed write.
  void Speichere(const std::function<void(CWerkDaten&)>& aendere);

  CWerkSitzung& m_sitzung;
  std::vector<QWidget*> m_anzeigen;
  kalmora::FileWriter* m_schreiber = nullptr;
  MaterialprogrammStart m_materialprogrammStart = StartMaterialProgram;
};

}  // namespace kalmora
