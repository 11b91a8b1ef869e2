#include "werk/pruefung/ui/BlattWertePanel.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/ui/NurLesen.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

CBlattWertePanel::CBlattWertePanel(QWidget* parent)
    : CPruefWertePanel(parent), m_blattSuche(SucheEinzelberechnungsBlatt) {}

EinzelberechnungsBlatt CBlattWertePanel::Blatt(std::string_view name) const {
  return m_blattSuche ? m_blattSuche(name) : EinzelberechnungsBlatt();
}

bool CBlattWertePanel::FuehreBlattAus(std::string_view name, EinzelberechnungsEingabe eingabe, std::string& rohdaten,
                                      kalmora::EinzelberechnungsAusgabe& ausgabe) {
  const EinzelberechnungsBlatt blatt = Blatt(name);
  if (!blatt) return false;
  eingabe.rohdaten = rohdaten;
  if (!blatt(window(), eingabe, ausgabe)) return false;
  rohdaten = ausgabe.rohdaten;
  return true;
}

QLineEdit* CBlattWertePanel::NeuesFeld(const QString& name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  connect(edit, &QLineEdit::editingFinished, this, &CPruefWertePanel::WerteGeaendert);
  return edit;
}

QLineEdit* CBlattWertePanel::NeuesZahlFeld(const QString& name) {
  QLineEdit* edit = NeuesFeld(name);
  // A text that is not a number stays as typed; the mark and its tooltip say why nothing follows.
  connect(edit, &QLineEdit::editingFinished, edit, [edit] { MarkiereKeineZahl(edit); });
  connect(edit, &QLineEdit::textChanged, edit, [edit] {
    if (!edit->hasFocus() || IstAlsKeineZahlMarkiert(edit)) MarkiereKeineZahl(edit);
  });
  return edit;
}

QLineEdit* CBlattWertePanel::NeueAnzeige(const QString& name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  MacheFeldNurLesend(edit);
  return edit;
}

QPushButton* CBlattWertePanel::NeuerKnopf(const QString& name, const QString& text) {
  auto* knopf = new QPushButton(text, this);
  knopf->setObjectName(name);
  knopf->setAutoDefault(false);
  return knopf;
}

void CBlattWertePanel::RichteKnopfEin(QPushButton* knopf, std::string_view blatt, bool erlaubt) {
  // No sheet, no button: a sheet not built yet gives no values.
  knopf->setEnabled(erlaubt && static_cast<bool>(Blatt(blatt)));
}

CSollListCtrl_eineAnford* CBlattWertePanel::NeueListe(const QString& name) {
  auto* liste = new CSollListCtrl_eineAnford(this);
  liste->setObjectName(name);
  liste->setMinimumHeight(liste->fontMetrics().lineSpacing() * 5);
  return liste;
}

void CBlattWertePanel::FuelleListe(CSollListCtrl_eineAnford* liste, const CPruefDialog& rahmen, std::string_view code,
                                   int nr) {
  liste->ErzeugeSpalten();
  if (rahmen.Eingabe().vorschriften != nullptr) liste->FuelleVorschriften(*rahmen.Eingabe().vorschriften);
  liste->SetzeMaterial(rahmen.Eingabe().material);
  liste->SetzeAnforderung(code, nr);
}

void CBlattWertePanel::Sperre(QWidget* w) {
  w->setEnabled(false);
  w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace kalmora
