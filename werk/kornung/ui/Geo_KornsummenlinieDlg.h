#pragma once
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "common/ui/KalmoraDialog.h"
#include "werk/kornung/KornsummenlinieModell.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalmora {

class CKornDiagrammFlaeche;
class CZahlHinweis;
class CSollListCtrl_eineVorsch;

// "Korngrößenverteilung": the sieve analysis of one lab number typed in, its curve drawn and
// judged against one regulation at a time, the print values chosen. The arithmetic lives in
// CKornsummenlinieModell; this window shows it and hands the texts back and forth.
class CGeo_KornsummenlinieDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  // `hubTitel` is the caption of the lab number open in the hub.
  CGeo_KornsummenlinieDlg(const KornsummenlinieModellEingabe& eingabe, std::string hubTitel, QWidget* parent = nullptr);
  ~CGeo_KornsummenlinieDlg() override;

  // A tower with more sizes than the rows hold is refused with a message naming the material.
  static bool PruefeSiebturm(const CMaterialDaten* material, QWidget* eltern);

  // After Accepted.
  const KornsummenlinieModellAusgabe& Ausgabe() const { return m_ausgabe; }
  const CKornsummenlinieModell& Modell() const { return m_modell; }

  // Runs the curve editor with the text and marks; true and the new text after its OK.
  // Tests replace it to drive the editor.
  using EditorLauf = std::function<bool(std::string& text, const std::vector<VSE_DREIECK>& dreiecke)>;
  void SetzeEditorLauf(EditorLauf lauf) { m_editorLauf = std::move(lauf); }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  void LeseFelder();
  void SchreibeFelder();
  void ZeigeAuswertung();
  void OnKillfocusRueckstand();
  void OnVorschriftWechsel(int index);
  void OnKeinUeberkorn(bool gesetzt);
  void OnKennwertAuswahl(int zeile, bool gesetzt);
  void OnAlsStandard();
  void OnDiagrammKlick(Qt::KeyboardModifiers modifiers);

  KornsummenlinieModellEingabe m_eingabe;
  std::string m_hubTitel;
  CKornsummenlinieModell m_modell;
  KornsummenlinieModellAusgabe m_ausgabe;
  EditorLauf m_editorLauf;

  std::array<QLabel*, CKornsummenlinieModell::kZeilen> m_beschriftung{};
  std::array<QLineEdit*, CKornsummenlinieModell::kZeilen> m_masse{};
  std::array<QLineEdit*, CKornsummenlinieModell::kZeilen> m_anteil{};
  std::array<QLineEdit*, CKornsummenlinieModell::kZeilen> m_durchgang{};
  QLineEdit* m_trockenmasse = nullptr;
  QLineEdit* m_gewaschen = nullptr;
  QComboBox* m_vorschrift = nullptr;
  CKornDiagrammFlaeche* m_diagramm = nullptr;
  CSollListCtrl_eineVorsch* m_liste = nullptr;
  std::array<QCheckBox*, 11> m_kennwertHaken{};
  std::array<QLineEdit*, 11> m_kennwertFeld{};
  QCheckBox* m_keinUeberkorn = nullptr;
  QPushButton* m_alsStandard = nullptr;
  CZahlHinweis* m_zahlHinweis = nullptr;
};

}  // namespace kalmora
