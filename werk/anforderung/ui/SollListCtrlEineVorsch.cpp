#include "werk/anforderung/ui/SollListCtrlEineVorsch.h"

#include <QHeaderView>
#include <QPainter>
#include <algorithm>

#include "common/Fields.h"
#include "common/ui/MultiStatic.h"
#include "werk/anforderung/Anforderung.h"
#include "werk/anforderung/ui/SollListeAnsicht.h"

namespace kalmora {

CSollListCtrl_eineVorsch::CSollListCtrl_eineVorsch(QWidget* parent) : QTreeView(parent) {
  m_tabelle = new SollListeTabelle<CSollListe_eineVorsch>(
      m_liste, {"Anforderungsart", "", "Soll", "Istwert", "erfüllt?", "Istwert-Kat."}, this);
  setModel(m_tabelle);
  RichteSollListeEin(*this);
  setItemDelegate(new SollZellenZeichner(
      [this](QPainter& painter, const QStyleOptionViewItem& option, int zeile, int spalte) {
        painter.fillRect(option.rect, ZeilenFarbe(zeile));
        const QRect text = option.rect.adjusted(3, 0, 0, 0);
        const std::string& key = m_liste.Text(zeile, CSollListe_eineVorsch::kSpalteArt);
        const std::string& inhalt = m_liste.Text(zeile, spalte);
        switch (spalte) {
          case CSollListe_eineVorsch::kSpalteArt:
            ZeichneEinzeilig(painter, text, QString::fromStdString(m_liste.Beschriftung(key)));
            break;
          case CSollListe_eineVorsch::kSpalteSoll:
            ZeichneAnforderung(painter, text, key, inhalt);
            break;
          case CSollListe_eineVorsch::kSpalteIstwert:
            ZeichneIstwert(painter, text, key, inhalt);
            break;
          case CSollListe_eineVorsch::kSpalteIstKategorie:
            if (!inhalt.empty()) ZeichneAnforderung(painter, text, key, "||" + inhalt);
            break;
          default:
            ZeichneEinzeilig(painter, text, QString::fromStdString(inhalt));
            break;
        }
      },
      this));
}

CSollListCtrl_eineVorsch::~CSollListCtrl_eineVorsch() {
  // The table reads m_liste, which goes before the view's children do.
  setModel(nullptr);
  delete m_tabelle;
}

void CSollListCtrl_eineVorsch::ErzeugeSpalten() {
  m_tabelle->ErzeugeSpalten();
  SetzeSollSpalten(*this, {150, 30, 150, 60, 50, 90}, CSollListe_eineVorsch::kSpalteErfuellt);
  // The row labels are known in advance: their column fits the longest.
  int beschriftung = header()->sectionSize(CSollListe_eineVorsch::kSpalteArt);
  const QStringList texte = QString::fromUtf8(CSollListe_eineVorsch::kBeschriftungen.data(),
                                              static_cast<int>(CSollListe_eineVorsch::kBeschriftungen.size()))
                                .split(QLatin1Char('|'));
  for (const QString& text : texte) beschriftung = std::max(beschriftung, fontMetrics().horizontalAdvance(text) + 6);
  header()->resizeSection(CSollListe_eineVorsch::kSpalteArt, beschriftung);
}

void CSollListCtrl_eineVorsch::SetzeVorschriften(const VorschriftenListe* vorschriften) {
  m_liste.SetzeVorschriften(vorschriften);
}

void CSollListCtrl_eineVorsch::SetzeMaterial(const CMaterialDaten* material) { m_liste.SetzeMaterial(material); }

void CSollListCtrl_eineVorsch::SetzeOhneUeberkorn(bool ohne) {
  m_liste.SetzeOhneUeberkorn(ohne);
  viewport()->update();
}

void CSollListCtrl_eineVorsch::FuelleZeilen(std::string_view schluessel, std::string_view texte) {
  m_liste.FuelleZeilen(schluessel, texte);
  m_tabelle->ZeilenNeu();
}

void CSollListCtrl_eineVorsch::SetzeVorschrift(std::string_view vorschriftId, bool alleZeilen) {
  m_liste.SetzeVorschrift(vorschriftId, alleZeilen);
  m_tabelle->ZeilenNeu();
}

void CSollListCtrl_eineVorsch::SetzeIstwert(std::string_view key, std::string_view wert, std::string_view genau) {
  if (!m_liste.SetzeIstwert(key, wert, genau)) return;
  m_tabelle->TexteGeaendert();
  viewport()->update();
}

void CSollListCtrl_eineVorsch::Auswerten() {
  m_liste.Auswerten();
  m_tabelle->TexteGeaendert();
  viewport()->update();
}

QColor CSollListCtrl_eineVorsch::ZeilenFarbe(int zeile) const {
  if (m_liste.IstUeberkornAusnahme(zeile)) return SollFarbeUeberkorn();
  return SollUrteilFarbe(m_liste.Text(zeile, CSollListe_eineVorsch::kSpalteErfuellt),
                         palette().color(QPalette::Button));
}

void CSollListCtrl_eineVorsch::ZeichneAnforderung(QPainter& painter, const QRect& rect, std::string_view key,
                                                  std::string_view text) {
  switch (ErmittleSiebGruppe(key)) {
    case SiebGruppe::Zwischensieb:
      DrawRequirementSpec(painter, text, rect.left(), SollTextOben(painter, rect));
      break;
    case SiebGruppe::Feinanteile:
      DrawRequirementText(text, painter, rect.left(), SollTextOben(painter, rect));
      break;
    case SiebGruppe::Klasse:
      DrawDetermineHint(painter, text, rect);
      break;
    case SiebGruppe::UnterUeberkorn:
    case SiebGruppe::Keine:
      ZeichneEinzeilig(painter, rect, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
      break;
  }
}

void CSollListCtrl_eineVorsch::ZeichneIstwert(QPainter& painter, const QRect& rect, std::string_view key,
                                              std::string_view text) {
  std::string gezeigt(text);
  // A class value is "number|class": shown with a blank between.
  if (ErmittleSiebGruppe(key) == SiebGruppe::Klasse) kalmora::ReplaceAll(gezeigt, "|", " ");
  ZeichneEinzeilig(painter, rect, QString::fromStdString(gezeigt));
}

}  // namespace kalmora
