#pragma once
#include <string>
#include <vector>

#include "common/ui/KalmoraDialog.h"

class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace kalmora {

// Base of the two monthly value lists of a plant (polished-stone and impact values): a list in a
// fixed-pitch font, "neuer Eintrag", "Eintrag löschen" and "Beenden" (OK). The derived dialog
// keeps the entries and makes the lines.
class CVerlaufsListeDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  QListWidget* Liste() const { return m_liste; }
  QPushButton* NeuButton() const { return m_neu; }
  QPushButton* LoeschenButton() const { return m_loeschen; }
  QPushButton* BeendenButton() const { return m_beenden; }

  // "neuer Eintrag": runs the derived dialog's new-entry dialog.
  virtual void OnNeu() = 0;
  // "Eintrag löschen": asks, then removes the selected entry.
  void OnLoeschen();

 protected:
  explicit CVerlaufsListeDlg(QWidget* parent);
  // The layout above the buttons, for what the derived dialog adds below the list.
  QVBoxLayout* Inhalt() const { return m_inhalt; }
  // Sorts, recomputes and fills the list from the entries.
  virtual void Refresh() = 0;
  virtual void EntferneEintrag(int index) = 0;
  void ZeigeZeilen(const std::vector<std::string>& zeilen);

 private:
  QListWidget* m_liste = nullptr;
  QPushButton* m_neu = nullptr;
  QPushButton* m_loeschen = nullptr;
  QPushButton* m_beenden = nullptr;
  QVBoxLayout* m_inhalt = nullptr;
};

}  // namespace kalmora
