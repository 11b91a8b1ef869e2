#include "werk/anforderung/ui/SollListCtrlEineAnford.h"

#include <QHeaderView>
#include <QPainter>
#include <algorithm>

#include "common/ui/DialogMass.h"

#include "common/ui/MultiStatic.h"
#include "werk/anforderung/ui/SollListeAnsicht.h"

namespace kalmora {

CSollListCtrl_eineAnford::CSollListCtrl_eineAnford(QWidget* parent) : QTreeView(parent) {
  m_tabelle = new SollListeTabelle<CSollListe_eineAnford>(
      m_liste, {"Vorschrift", "V-ID", "Sollwert-Kategorie", "erfüllt?", "Istwert-Kategorie"}, this);
  setModel(m_tabelle);
  RichteSollListeEin(*this);
  setItemDelegate(new SollZellenZeichner(
      [this](QPainter& painter, const QStyleOptionViewItem& option, int zeile, int spalte) {
        painter.fillRect(option.rect, ZeilenFarbe(zeile));
        const QRect text = option.rect.adjusted(3, 0, 0, 0);
        const std::string& inhalt = m_liste.Text(zeile, spalte);
        if (spalte == CSollListe_eineAnford::kSpalteSoll) {
          if (inhalt.find("NURERMITTELN|NURERMITTELN") != std::string::npos)
            ZeichneEinzeilig(painter, text, "nur ermitteln");
          else
            DrawRequirementText(inhalt, painter, text.left(), SollTextOben(painter, text));
        } else if (spalte == CSollListe_eineAnford::kSpalteIstKategorie) {
          // A category group shows its name and its condition.
          DrawRequirementText("||" + inhalt, painter, text.left(), SollTextOben(painter, text));
        } else {
          ZeichneEinzeilig(painter, text, QString::fromStdString(inhalt));
        }
      },
      this));
}

CSollListCtrl_eineAnford::~CSollListCtrl_eineAnford() {
  // The table reads m_liste, which goes before the view's children do.
  setModel(nullptr);
  delete m_tabelle;
}

void CSollListCtrl_eineAnford::ErzeugeSpalten() {
  m_tabelle->ErzeugeSpalten();
  SetzeSollSpalten(*this, {250, 2, 130, 50, 130}, CSollListe_eineAnford::kSpalteErfuellt);
  FuelleSollSpalte(*this, CSollListe_eineAnford::kSpalteVorschrift, VorschriftMindestbreite());
}

int CSollListCtrl_eineAnford::VorschriftMindestbreite() const { return DialogBreite(*this, 250); }

int CSollListCtrl_eineAnford::VorschriftTextbreite() const {
  int breite = 0;
  for (int i = 0; i < m_liste.AnzahlZeilen(); ++i)
    breite = std::max(breite, fontMetrics().horizontalAdvance(
                                  QString::fromStdString(m_liste.Text(i, CSollListe_eineAnford::kSpalteVorschrift))));
  return breite + 6;
}

QSize CSollListCtrl_eineAnford::sizeHint() const {
  QSize groesse = QTreeView::sizeHint();
  if (header()->count() == 0) return groesse;
  const int mindestens = VorschriftMindestbreite();
  const int vorschrift = std::clamp(VorschriftTextbreite(), mindestens, 2 * mindestens);
  groesse.setWidth(SollListenBreite(*this, CSollListe_eineAnford::kSpalteVorschrift, vorschrift));
  return groesse;
}

void CSollListCtrl_eineAnford::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  if (header()->count() > 0)
    FuelleSollSpalte(*this, CSollListe_eineAnford::kSpalteVorschrift, VorschriftMindestbreite());
}

void CSollListCtrl_eineAnford::FuelleVorschriften(const VorschriftenListe& liste) {
  m_liste.FuelleVorschriften(liste);
  m_tabelle->ZeilenNeu();
  updateGeometry();
}

void CSollListCtrl_eineAnford::SetzeMaterial(const CMaterialDaten* material) { m_liste.SetzeMaterial(material); }

void CSollListCtrl_eineAnford::SetzeAnforderung(std::string_view key, int pruefNr) {
  m_liste.SetzeAnforderung(key, pruefNr);
  m_tabelle->ZeilenNeu();
}

void CSollListCtrl_eineAnford::SetzePruefverfahren(int pruefNr) {
  m_liste.SetzePruefverfahren(pruefNr);
  m_tabelle->ZeilenNeu();
}

void CSollListCtrl_eineAnford::Auswerten(std::string_view ist, std::string_view anzeige) {
  m_liste.Auswerten(ist, anzeige);
  m_tabelle->TexteGeaendert();
  viewport()->update();
}

QColor CSollListCtrl_eineAnford::ZeilenFarbe(int zeile) const {
  return SollUrteilFarbe(m_liste.Text(zeile, CSollListe_eineAnford::kSpalteErfuellt),
                         palette().color(QPalette::Button));
}

}  // namespace kalmora
