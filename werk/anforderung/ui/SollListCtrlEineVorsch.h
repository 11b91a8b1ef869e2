#pragma once
#include <QColor>
#include <QTreeView>
#include <string>
#include <string_view>

#include "werk/anforderung/SollListe.h"

class QPainter;
class QRect;

namespace kalmora {

class CMaterialDaten;
template <typename Liste>
class SollListeTabelle;

// The grading requirements of one regulation with the actual values of the grading dialog,
// each row coloured by its verdict. The rows and their logic live in CSollListe_eineVorsch;
// this view only draws them.
class CSollListCtrl_eineVorsch : public QTreeView {
  Q_OBJECT
 public:
  explicit CSollListCtrl_eineVorsch(QWidget* parent = nullptr);
  ~CSollListCtrl_eineVorsch() override;

  // "Anforderungsart", "", "Soll", "Istwert", "erfüllt?", "Istwert-Kat.".
  void ErzeugeSpalten();
  void SetzeVorschriften(const VorschriftenListe* vorschriften);
  void SetzeMaterial(const CMaterialDaten* material);
  // "kein Überkorn vorh.": set after construction.
  void SetzeOhneUeberkorn(bool ohne);
  bool OhneUeberkorn() const { return m_liste.OhneUeberkorn(); }

  void FuelleZeilen(std::string_view schluessel, std::string_view texte);
  void SetzeVorschrift(std::string_view vorschriftId, bool alleZeilen);
  // Nothing happens when no row has the key. A `genau` value is the one judged (the value before
  // its display rounding).
  void SetzeIstwert(std::string_view key, std::string_view wert, std::string_view genau = {});
  void Auswerten();

  std::string ErmittleGesamtStatus() const { return m_liste.ErmittleGesamtStatus(); }
  std::string ErzeugeErgebnisText() const { return m_liste.ErzeugeErgebnisText(); }

  const CSollListe_eineVorsch& Liste() const { return m_liste; }
  // The background of a row as drawn: by verdict, orange for an oversize exception.
  QColor ZeilenFarbe(int zeile) const;

  // The requirement text of a row key in its cell, and the actual value.
  static void ZeichneAnforderung(QPainter& painter, const QRect& rect, std::string_view key, std::string_view text);
  static void ZeichneIstwert(QPainter& painter, const QRect& rect, std::string_view key, std::string_view text);

 private:
  CSollListe_eineVorsch m_liste;
  SollListeTabelle<CSollListe_eineVorsch>* m_tabelle = nullptr;  // owned by the view
};

}  // namespace kalmora
