#pragma once
#include <QString>
#include <array>
#include <string>

#include "werk/pruefung/Alkali.h"
#include "common/ui/WwDialog.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;

namespace kalmora {

class CZahlHinweis;

// The alkali summary values typed as they stand in the test report: the petrographic test, the
// NaOH test, the classes of each grain class and the "Einstufung" marks. The summary text goes in
// with the constructor and comes back rebuilt after OK.
class CPcDlg_B_AlkaliEin : public CWwDialog {
  Q_OBJECT
 public:
  // `pruefNr`: the test whose catalogue entry gives the range of its shares.
  CPcDlg_B_AlkaliEin(int pruefNr, std::string zusammenfassung, QWidget* parent = nullptr);
  ~CPcDlg_B_AlkaliEin() override;

  const std::string& Zusammenfassung() const { return m_zusammenfassung; }

  void accept() override;

 protected:
  void OnInitDialog() override;
  // A pasted or dropped block of cells (tabs, line breaks) goes into the form's cells.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // Reads the edits, rounds the values and shows them again.
  void NormiereWerte();
  // Spreads a copied block over the cells from `ab` to the right and down, as a spreadsheet does;
  // a value that meets no cell of the form is named to the user.
  void VerteileBlock(QLineEdit* ab, const QString& text);

  int m_pruefNr = 0;
  std::string m_zusammenfassung;
  std::array<QLineEdit*, kalmora::kAlkaliPetro> m_petro{};
  std::array<QLineEdit*, kalmora::kAlkaliNaoh> m_naoh{};
  std::array<QButtonGroup*, kalmora::kAlkaliKlassen> m_klassen{};
  std::array<QCheckBox*, kalmora::kAlkaliEinstufungen> m_einstufung{};
  // Names the values the test cannot give.
  CZahlHinweis* m_zahlHinweis = nullptr;
  QGridLayout* m_raster = nullptr;
};

}  // namespace kalmora
