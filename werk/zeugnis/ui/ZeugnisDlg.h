#pragma once
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <functional>

#include "common/ui/KalmoraDialog.h"
#include "werk/basis/Vorschrift.h"
#include "werk/zeugnis/ui/ZeugnisPdfExport.h"

class QPushButton;

namespace kalmora {

class CWerkSitzung;
struct ZEUGN_ITEM;

// One row per regulation: number, regulation, kind letter, and the cell buttons "Einstellungen",
// "Erstellen" and "Ansehen" (the last two only for kinds "1" and "2"), coloured by the kind.
class CZeugnisBefundListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  enum Spalte { kNr = 0, kVorschrift, kArt, kEinstellungen, kErstellen, kOeffnen, kId, kSpalten };

  explicit CZeugnisBefundListCtrl(QWidget* parent = nullptr);
  // The rectangle of a cell button, in viewport coordinates (empty when the cell shows none).
  QRect KnopfRechteck(int zeile, int spalte) const;

 signals:
  // A cell button was clicked (the row is selected first).
  void KnopfGeklickt(int zeile, int spalte);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// "Prüfbericht": the regulations of one report with their settings and PDF buttons, and the
// cover page. The record is borrowed; the caller saves it after the dialog (which always ends
// with OK).
class CZeugnisDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  CZeugnisDlg(CWerkSitzung& sitzung, ZEUGN_ITEM& zeugnis, QWidget* parent = nullptr);

  // Where the PDFs are made and how they are opened (tests replace the opener).
  PdfUmgebung m_pdfUmgebung;
  // Runs the distribution-list editor on a value; null disables the button in the settings.
  std::function<bool(QWidget*, std::string&)> m_bearbeiteVerteiler;

  CZeugnisBefundListCtrl* Liste() const { return m_liste; }
  QPushButton* DeckblattButton() const { return m_deckblatt; }

  void OnEinstellungen(int zeile);
  void OnErstellen(int zeile, bool erstellen);
  void OnDeckblatt();

  void accept() override;
  void reject() override;

 private:
  void OnInitDialog() override;
  void FuelleZeile(int zeile);
  void Schliessen();

  CWerkSitzung& m_sitzung;
  ZEUGN_ITEM& m_zeugnis;
  VorschriftenListe m_vorschriften;
  CZeugnisBefundListCtrl* m_liste = nullptr;
  QPushButton* m_deckblatt = nullptr;
  QPushButton* m_schliessen = nullptr;
};

}  // namespace kalmora
