#pragma once
#include <array>
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/stammdaten/Verteiler.h"

class QLabel;
class QLineEdit;

namespace kalmora {

// "Verteiler": the distribution table of a report's cover page, up to ten recipients with their
// numbers of copies. Edits the value its opener gives it; reads and writes no file.
class CVerteilerDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  struct Eingabe {
    // True for the plant's preset, false for the table of one report (only the note differs).
    bool vorbelegung = true;
    // "name@count|name@count|...".
    std::string wert;
  };
  struct Ausgabe {
    std::string wert;
  };

  explicit CVerteilerDlg(const Eingabe& eingabe, QWidget* parent = nullptr);

  // Filled after OK; after Cancel it holds the input's value.
  const Ausgabe& Ergebnis() const { return m_ergebnis; }

  QLineEdit* NameEdit(int zeile) const { return m_namen[zeile]; }
  QLineEdit* AnzahlEdit(int zeile) const { return m_anzahlen[zeile]; }
  QLabel* Hinweis() const { return m_hinweis; }
  void accept() override;

 private:
  void OnInitDialog() override;

  Eingabe m_eingabe;
  Ausgabe m_ergebnis;
  std::array<QLineEdit*, kVerteilerZeilen> m_namen{};
  std::array<QLineEdit*, kVerteilerZeilen> m_anzahlen{};
  QLabel* m_hinweis = nullptr;
};

}  // namespace kalmora
