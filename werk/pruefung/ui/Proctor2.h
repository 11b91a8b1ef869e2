#pragma once
#include <filesystem>
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/pruefung/ProctorDatensatz.h"

class QPushButton;
class QTabWidget;

namespace kalmora {

class CPP_Proctor1;
class CPP_Proctor2;

struct ProctorArbeitsblattEingabe {
  std::string zeile;  // the catalogue's test line (the title comes from it)
  bool nurLesen = false;
  std::string datensatz;              // PC_PROCTOR_DATA
  std::string diagramm;               // the chart summary handed in
  std::filesystem::path datenOrdner;  // where "#daten/gd_proctor.db" lies
};

// "Proctor Versuch nach DIN 18127": the worksheet of the Proctor test with its measurement and
// chart pages. After OK the record and the chart summary hold what was entered; the worksheet
// itself writes no file.
class CProctor2 : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CProctor2(ProctorArbeitsblattEingabe eingabe, QWidget* parent = nullptr);
  ~CProctor2() override;

  const CProctorDatensatz& Datensatz() const { return m_datensatz; }
  const std::string& DiagrammText() const;

  CPP_Proctor1* Messwerte() const { return m_seite1; }
  CPP_Proctor2* Grafik() const { return m_seite2; }
  QTabWidget* Reiter() const { return m_reiter; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void ZeigeSeite(int reiter);
  void OnKnopf201();
  void OnKnopf204();

  ProctorArbeitsblattEingabe m_eingabe;
  CProctorDatensatz m_datensatz;
  CPP_Proctor1* m_seite1;
  CPP_Proctor2* m_seite2;
  QTabWidget* m_reiter;
  QPushButton* m_knopf201;
  QPushButton* m_knopf204;
  QPushButton* m_ok;
};

}  // namespace kalmora
