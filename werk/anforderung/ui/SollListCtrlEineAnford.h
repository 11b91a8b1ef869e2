#pragma once
#include <QColor>
#include <QTreeView>
#include <string>
#include <string_view>

#include "werk/anforderung/SollListe.h"

namespace kalmora {

class CMaterialDaten;
template <typename Liste>
class SollListeTabelle;

// The requirement list of one test: one row per regulation of the lab number with the required
// category, the verdict and the category of the measured value, each row coloured by its
// verdict. The rows and their logic live in CSollListe_eineAnford; this view only draws them.
class CSollListCtrl_eineAnford : public QTreeView {
  Q_OBJECT
 public:
  explicit CSollListCtrl_eineAnford(QWidget* parent = nullptr);
  ~CSollListCtrl_eineAnford() override;

  // "Vorschrift", "V-ID", "Sollwert-Kategorie", "erfüllt?", "Istwert-Kategorie".
  void ErzeugeSpalten();
  void FuelleVorschriften(const VorschriftenListe& liste);
  // Borrowed; set before SetzeAnforderung.
  void SetzeMaterial(const CMaterialDaten* material);
  void SetzeAnforderung(std::string_view key, int pruefNr);
  void SetzePruefverfahren(int pruefNr);
  // Judges every row against the measured value and repaints.
  void Auswerten(std::string_view ist, std::string_view anzeige = {});

  std::string ErmittleGesamtStatus() const { return m_liste.ErmittleGesamtStatus(); }
  std::string ErzeugeErgebnisListe(std::string_view vorlage) const { return m_liste.ErzeugeErgebnisListe(vorlage); }
  std::string ErzeugeErgebnisListeMitSuffix(std::string_view vorlage, std::string_view suffix) const {
    return m_liste.ErzeugeErgebnisListeMitSuffix(vorlage, suffix);
  }

  const CSollListe_eineAnford& Liste() const { return m_liste; }
  // The background of a row as drawn.
  QColor ZeilenFarbe(int zeile) const;

  // Wide enough for the columns with the regulation names uncut (up to twice the old width).
  QSize sizeHint() const override;

 protected:
  // The regulation column takes the width the other columns leave.
  void resizeEvent(QResizeEvent* event) override;

 private:
  int VorschriftMindestbreite() const;
  int VorschriftTextbreite() const;

  CSollListe_eineAnford m_liste;
  SollListeTabelle<CSollListe_eineAnford>* m_tabelle = nullptr;  // owned by the view
};

}  // namespace kalmora
