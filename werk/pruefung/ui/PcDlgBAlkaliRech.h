#pragma once
#include <QString>
#include <array>
#include <string>

#include "werk/pruefung/Alkali.h"
#include "common/ui/WwDialog.h"

class QLabel;
class QLineEdit;

namespace kalmora {

class CZahlHinweis;

// The alkali worksheet: the weighings of the petrographic test, the flint density and the NaOH
// test per grain class, computed on leaving an input; inputs that keep a result from being
// computed are shown orange, the classes are marked with "X". Ctrl+Shift+C copies the 43 cells
// of the input table (each followed by a tab), Shift+Insert or Ctrl+Shift+V pastes them. After OK
// the worksheet text and the summary text (its results written in) come back. A share the classes
// are judged by that test `pruefNr` cannot give is not shown; the inputs it comes from are marked
// and named in a hint. "Flint trocken" and the NaOH weigh-in show the flint and opal sandstone
// masses as they stand until the tester types a value of their own there.
class CPcDlg_B_AlkaliRech : public CWwDialog {
  Q_OBJECT
 public:
  CPcDlg_B_AlkaliRech(int pruefNr, std::string arbeitsblatt, std::string zusammenfassung, QWidget* parent = nullptr);
  ~CPcDlg_B_AlkaliRech() override;

  const std::string& Arbeitsblatt() const { return m_arbeitsblatt; }
  const std::string& Zusammenfassung() const { return m_zusammenfassung; }

  void accept() override;

 protected:
  void OnInitDialog() override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QLineEdit* Zelle(int spalte, int zeile) const {
    return m_zellen[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)];
  }
  void LeseZellen();
  void ZeigeZellen();
  void Berechne();
  void Einfuegen();
  void Kopieren();

  const int m_pruefNr;
  std::string m_arbeitsblatt;
  std::string m_zusammenfassung;
  QString m_pruefNrText;  // the alkali test dialog leaves it empty
  kalmora::ALKALI_BLATT m_blatt;
  std::array<std::array<QLineEdit*, kalmora::kAlkaliZeilen>, kalmora::kAlkaliKoernungen> m_zellen{};
  std::array<QLabel*, kalmora::kAlkaliMarken> m_marken{};
  CZahlHinweis* m_zahlHinweis = nullptr;
};

}  // namespace kalmora
