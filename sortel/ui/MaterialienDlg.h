#pragma once
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "sortel/SortelMaterialien.h"

class QPushButton;
class QTreeWidget;

namespace kalmora {

class CComboTextStore;
struct SortelDaten;

// "Definition Material/Materialgruppen": the plant's materials in their order. New, change,
// duplicate, delete, move, and copy/paste between plants through the material clipboard. The
// list and order files are written when the window closes.
class CMaterialienDlg : public QDialog {
  Q_OBJECT
 public:
  // `comboTexte`: the program's remembered texts, handed on to the material dialog (borrowed).
  CMaterialienDlg(SortelDaten& daten, CComboTextStore& comboTexte, QWidget* parent = nullptr);
  ~CMaterialienDlg() override;

  void LadeMaterialien();
  void FuelleZeile(int zeile);

  void Aendern();
  void Neu();
  void Duplizieren();
  void Loeschen();
  void InZwischenablage();
  void AusZwischenablage();
  void Hoch();
  void Runter();
  void Entwickleransicht();

  QTreeWidget* Liste() const { return m_liste; }
  const MaterialZeilen& Zeilen() const { return m_zeilen; }
  // Test seam: the writer of every file this dialog writes.
  void SetzeSchreiber(FileWriter* writer) { m_writer = writer; }

  void done(int r) override;

 private:
  int AktuelleZeile() const;
  void WaehleZeile(int zeile);
  void FuegeEin(int position, std::unique_ptr<CMaterialDaten> material);
  void Tausche(int a, int b);
  // The list and the order file, each only when it would differ from the file (and never one that
  // could not be read); a failed write is shown.
  void SchreibeListen();
  bool SchreibeListe();
  bool SchreibeReihenfolgeDatei();
  // Whether closing would write the list, the order file (they differ from the rows).
  bool ListeZuSchreiben() const;
  bool ReihenfolgeZuSchreiben() const;
  // The list may not be written (told): a new material would not be listed, a deleted one stay
  // listed. False when it may.
  bool ListeNichtSchreibbar();
  QPushButton* Knopf(const QString& text, const char* name);

  SortelDaten& m_daten;
  CComboTextStore& m_comboTexte;
  MaterialZeilen m_zeilen;
  std::vector<ListLine> m_unlesbar;              // fixed from the load on: the list's state compares the rows only
  std::vector<std::string> m_reihenfolgeBisher;  // the order file as read: unreadable names keep their place
  std::optional<std::string> m_listeStand, m_reihenfolgeStand;  // as last read or written
  bool m_listeGesperrt = false, m_reihenfolgeGesperrt = false;
  QTreeWidget* m_liste = nullptr;
  FileWriter* m_writer = nullptr;
  bool m_geschrieben = false;
};

}  // namespace kalmora
