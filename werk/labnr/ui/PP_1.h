#pragma once
#include <QWidget>

class QPushButton;

namespace kalmora {

class CLaborNr;
class CLabNrListCtrl;
class CWerkSitzung;

// The lab-number page of the main window: lists the open plant's lab numbers and creates,
// duplicates, re-materialises, opens and deletes them. Every change is written at once.
class CPP_1 : public QWidget {
  Q_OBJECT
 public:
  // Fills the list from the lab numbers of the open plant `sitzung` (borrowed).
  explicit CPP_1(CWerkSitzung& sitzung, QWidget* parent = nullptr);

  CLabNrListCtrl* Liste() const { return m_liste; }
  QPushButton* NeuButton() const { return m_neu; }
  QPushButton* BearbeitenButton() const { return m_bearbeiten; }
  QPushButton* LoeschenButton() const { return m_loeschen; }
  QPushButton* DuplizierenButton() const { return m_duplizieren; }
  QPushButton* MaterialButton() const { return m_material; }

  void OnNeu();
  void OnBearbeiten();
  void OnLoeschen();
  void OnDuplizieren();
  void OnMaterialAktualisieren();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnInitDialog();
  // "Neu" (neu true) and "Material aktualisieren" (false).
  void NeuOderMaterial(bool neu);
  // The lab-number hub on the record, modal.
  void OeffneLaborNr(CLaborNr* nr);
  void Anordnen();

  CWerkSitzung& m_sitzung;
  CLabNrListCtrl* m_liste = nullptr;
  QPushButton* m_neu = nullptr;
  QPushButton* m_bearbeiten = nullptr;
  QPushButton* m_loeschen = nullptr;
  QPushButton* m_duplizieren = nullptr;
  QPushButton* m_material = nullptr;
};

}  // namespace kalmora
