#include "werk/labnr/ui/LabNrListCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <optional>

#include "common/ui/DialogMass.h"
#include "common/ui/XDlg.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrBestand.h"

namespace kalmora {

std::array<int, kLaborNrSpalten> CLabNrListCtrl::s_richtung = {};

namespace {

QColor Farbe(const Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
QRect Rect(const Rechteck& r) { return QRect(r.links, r.oben, r.rechts - r.links, r.unten - r.oben); }

const char* const kSpaltenTitel[kLaborNrSpalten] = {"",         "Jahr/Lab.-Nr.", "Datum der Probenahme",
                                                    "Material", "Stand",         "Bemerkungen"};
const int kSpaltenBreiten[kLaborNrSpalten] = {20, 150, 150, 200, 100, 250};

QPixmap ZeichneAuswahlBild(int index) {
  QPixmap bild(16, 16);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing, true);
  const bool angehakt = (index & 1) != 0;
  const bool geaendert = (index & 2) != 0;
  // A changed mark shows on a yellow box, so the user sees what this run changed.
  p.setPen(QPen(geaendert ? QColor(200, 120, 0) : QColor(96, 96, 96), 1));
  p.setBrush(geaendert ? QColor(255, 240, 150) : QColor(Qt::white));
  p.drawRect(QRectF(1.5, 2.5, 11, 11));
  if (angehakt) {
    QPainterPath haken;
    haken.moveTo(3.5, 8);
    haken.lineTo(6, 10.5);
    haken.lineTo(11, 4.5);
    p.setPen(QPen(QColor(0, 0, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(haken);
  }
  return bild;
}

// One row: a view of its record. Texts and status bars are made when first shown and kept until
// the row is refreshed, so painting does not recompute them.
class CLabNrZeile final : public QTreeWidgetItem {
 public:
  CLabNrZeile(CLaborNr* nr, int hoehe) : QTreeWidgetItem(UserType), m_nr(nr), m_hoehe(hoehe) {}

  CLaborNr* Nr() const { return m_nr; }
  // Forgets what was made; with `quelle` the texts are taken from that record at once.
  void Erneuere(const CLaborNr* quelle) {
    m_texte.reset();
    m_balken.reset();
    if (quelle != nullptr && quelle != m_nr) Texte(quelle);
    emitDataChanged();
  }

  QVariant data(int column, int role) const override {
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && column > 0 && column < kLaborNrSpalten) {
      if (m_nr == nullptr && !m_texte) return QVariant();
      return Texte(m_nr).zeile[static_cast<std::size_t>(column)];
    }
    if (role == Qt::SizeHintRole && column == 0) return QSize(kSpaltenBreiten[0], m_hoehe);
    return QTreeWidgetItem::data(column, role);
  }

  // The text the cell shows (see LaborNrZellText).
  const QString& ZellText(int spalte) const {
    const Zeilentexte& t = Texte(m_nr);
    return spalte == kSpalteBemerkung ? t.bemerkungZelle : t.zeile[static_cast<std::size_t>(spalte)];
  }
  bool Komplett() const { return Texte(m_nr).komplett; }
  // The folded key of the sort under way, made once per row before it.
  void SetzeSortSchluessel(int sortWert) {
    m_sortSchluessel = m_nr != nullptr ? GefalteterSortSchluessel(*m_nr, sortWert) : std::string();
  }
  bool operator<(const QTreeWidgetItem& other) const override {
    return m_sortSchluessel < static_cast<const CLabNrZeile&>(other).m_sortSchluessel;
  }
  const std::vector<std::string>& Balken() const {
    if (!m_balken) m_balken = StatusBalkenTexte(*m_nr);
    return *m_balken;
  }

 private:
  struct Zeilentexte {
    std::array<QString, kLaborNrSpalten> zeile;
    QString bemerkungZelle;
    bool komplett = false;
  };
  const Zeilentexte& Texte(const CLaborNr* quelle) const {
    if (!m_texte) {
      Zeilentexte t;
      for (int s = 1; s < kLaborNrSpalten; ++s)
        t.zeile[static_cast<std::size_t>(s)] = QString::fromStdString(LaborNrZeilenText(*quelle, s));
      t.bemerkungZelle = QString::fromStdString(LaborNrZellText(*quelle, kSpalteBemerkung));
      t.komplett = IstEingabeKomplett(*quelle);
      m_texte = std::move(t);
    }
    return *m_texte;
  }

  CLaborNr* m_nr;
  int m_hoehe;
  mutable std::optional<Zeilentexte> m_texte;
  mutable std::optional<std::vector<std::string>> m_balken;
  std::string m_sortSchluessel;
};

CLabNrZeile* Zeile(QTreeWidgetItem* item) { return static_cast<CLabNrZeile*>(item); }

}  // namespace

CLabNrListCtrl::CLabNrListCtrl(const CLaborNrBestand& bestand, QWidget* parent)
    : CPersListCtrl(parent), m_bestand(bestand) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setItemsExpandable(false);
  setSortingEnabled(false);  // the list sorts by its own keys
  header()->setSectionsClickable(true);
  connect(header(), &QHeaderView::sectionClicked, this, &CLabNrListCtrl::OnSpaltenKlick);
}

QPixmap CLabNrListCtrl::AuswahlBild(int index) {
  static const std::array<QPixmap, 4> bilder = {ZeichneAuswahlBild(0), ZeichneAuswahlBild(1), ZeichneAuswahlBild(2),
                                                ZeichneAuswahlBild(3)};
  return bilder[static_cast<std::size_t>(index & 3)];
}

void CLabNrListCtrl::Initialisiere(bool auswahlModus) {
  std::vector<CLaborNr*> nummern;
  for (const auto& nr : m_bestand.LaborNummern()) nummern.push_back(nr.get());
  Initialisiere(auswahlModus, nummern);
}

void CLabNrListCtrl::Initialisiere(bool auswahlModus, const std::vector<CLaborNr*>& nummern) {
  m_auswahlModus = auswahlModus;
  clear();
  setColumnCount(kLaborNrSpalten);
  QStringList titel;
  for (const char* t : kSpaltenTitel) titel << QString::fromUtf8(t);
  setHeaderLabels(titel);
  // Column 0 holds the selection picture only; the others hold texts of the old font's size.
  for (int i = 0; i < kLaborNrSpalten; ++i)
    header()->resizeSection(i, i == 0 ? kSpaltenBreiten[i] : DialogBreite(*this, kSpaltenBreiten[i]));
  LoadColumnState(QStringLiteral("LaborNrListe"), QStringLiteral("SpaltenInfo"), QString());
  // All rows in one step: each was inserted at the top, so they stand in reverse.
  QList<QTreeWidgetItem*> zeilen;
  zeilen.reserve(static_cast<qsizetype>(nummern.size()));
  for (auto it = nummern.rbegin(); it != nummern.rend(); ++it) zeilen.append(new CLabNrZeile(*it, ZeilenHoehe()));
  addTopLevelItems(zeilen);
  if (SortValue() != -1) Sortiere();
}

int CLabNrListCtrl::ZeilenHoehe() const {
  // Fixed rows high enough for the status bars.
  return std::max(18, fontMetrics().height() + 4);
}

int CLabNrListCtrl::FuegeZeileHinzu(int pos, CLaborNr* nr) {
  if (pos < 0) pos = 0;
  pos = std::min(pos, topLevelItemCount());
  insertTopLevelItem(pos, new CLabNrZeile(nr, ZeilenHoehe()));
  viewport()->update();
  return pos;
}

CLaborNr* CLabNrListCtrl::LaborNr(int zeile) const {
  QTreeWidgetItem* item = topLevelItem(zeile);
  return item == nullptr ? nullptr : Zeile(item)->Nr();
}

void CLabNrListCtrl::AktualisiereZeile(int zeile, CLaborNr* nr) {
  QTreeWidgetItem* item = topLevelItem(zeile);
  if (item == nullptr) return;
  if (nr == nullptr) nr = LaborNr(zeile);
  if (nr == nullptr) return;
  Zeile(item)->Erneuere(nr);
  viewport()->update();
}

void CLabNrListCtrl::LoescheZeile(int zeile) { delete takeTopLevelItem(zeile); }

std::vector<CLaborNr*> CLabNrListCtrl::LaborNummernInZeilen() const {
  std::vector<CLaborNr*> nummern;
  for (int i = 0; i < topLevelItemCount(); ++i) nummern.push_back(LaborNr(i));
  return nummern;
}

void CLabNrListCtrl::SetzeAuswahl(const std::string& auswahl) {
  kalmora::SetzeAuswahl(LaborNummernInZeilen(), auswahl);
  viewport()->update();
}

std::string CLabNrListCtrl::HoleAuswahl() const { return kalmora::HoleAuswahl(LaborNummernInZeilen()); }

int CLabNrListCtrl::AusgewaehlteZeile() const {
  const QList<QTreeWidgetItem*> gewaehlt = selectedItems();
  return gewaehlt.isEmpty() ? -1 : indexOfTopLevelItem(gewaehlt.front());
}

void CLabNrListCtrl::WaehleZeile(int zeile) {
  QTreeWidgetItem* item = topLevelItem(zeile);
  if (item == nullptr) {
    clearSelection();
    return;
  }
  setCurrentItem(item);
  item->setSelected(true);
  scrollToItem(item);
  setFocus();
}

void CLabNrListCtrl::OnSpaltenKlick(int spalte) {
  if (spalte < 0 || spalte >= kLaborNrSpalten) return;
  SetSortValue(NaechsterSortWert(spalte, s_richtung[static_cast<std::size_t>(spalte)]));
  Sortiere();
  SaveColumnState();
}

void CLabNrListCtrl::Sortiere() {
  const int sortWert = SortValue();
  if (sortWert == -1) return;
  // Each key folded once per sort, never per comparison; not kept, as marks change without a
  // refresh. The rows are then reordered in place (a stable sort), the selection moves with them.
  for (int i = 0; i < topLevelItemCount(); ++i) Zeile(topLevelItem(i))->SetzeSortSchluessel(sortWert);
  invisibleRootItem()->sortChildren(0, sortWert >= 100 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CLabNrListCtrl::OeffneDateiansicht() {
  const int zeile = AusgewaehlteZeile();
  if (zeile < 0) return;
  const CLaborNr* nr = LaborNr(zeile);
  if (nr == nullptr) return;
  CXDlg dlg(nr->HoleDateipfad().string(), this);
  dlg.exec();
}

void CLabNrListCtrl::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_X && (event->modifiers() & Qt::ControlModifier)) {
    // Opened after the key is handled, as a posted message would be.
    QMetaObject::invokeMethod(
        this, [this] { OeffneDateiansicht(); }, Qt::QueuedConnection);
    event->accept();
    return;
  }
  CPersListCtrl::keyPressEvent(event);
}

void CLabNrListCtrl::mousePressEvent(QMouseEvent* event) {
  if (m_auswahlModus && event->button() == Qt::LeftButton) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.column() == 0) {
      const QRect zelle = visualRect(index);
      const QRect quadrat(zelle.left() + 3, zelle.top() + 1, 12, 12);
      CLaborNr* nr = LaborNr(index.row());
      if (nr != nullptr && quadrat.contains(event->position().toPoint())) {
        WechsleAuswahl(*nr);
        viewport()->update(QRect(0, zelle.top(), viewport()->width(), zelle.height()));
      }
    }
  }
  CPersListCtrl::mousePressEvent(event);
}

void CLabNrListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (index.row() < 0) return;
  QTreeWidgetItem* item = topLevelItem(index.row());
  const CLabNrZeile* zeile = item != nullptr ? Zeile(item) : nullptr;
  const CLaborNr* nr = zeile != nullptr ? zeile->Nr() : nullptr;
  const bool gewaehlt = selectionModel() != nullptr && selectionModel()->isSelected(index.siblingAtColumn(0));
  const QColor hintergrund = gewaehlt ? palette().color(QPalette::Highlight) : QColor(Qt::white);
  const QColor schrift = gewaehlt ? palette().color(QPalette::HighlightedText) : QColor(Qt::black);

  painter->save();
  painter->fillRect(option.rect, hintergrund);
  painter->setPen(schrift);
  painter->setFont(font());
  const QFontMetrics fm = painter->fontMetrics();
  for (int spalte = 0; spalte < columnCount(); ++spalte) {
    const QRect zelle = visualRect(index.siblingAtColumn(spalte));
    if (zelle.isEmpty()) continue;
    if (m_auswahlModus && spalte == kSpalteAuswahl && nr != nullptr)
      painter->drawPixmap(zelle.left() + 2, zelle.top() - 1, AuswahlBild(AuswahlBildIndex(*nr)));
    if (header()->visualIndex(spalte) != 0) {
      const int x = spalte == 0 ? zelle.left() - 2 : zelle.left();
      painter->fillRect(QRect(x, zelle.top(), 1, zelle.height() + 800), QColor(191, 191, 191));
    }
    if (spalte == kSpalteAuswahl || nr == nullptr) continue;
    if (spalte == kSpalteStand && zeile->Komplett())
      painter->fillRect(zelle.adjusted(1, 1, -1, -1), QColor(192, 211, 255));
    const QRect textRect = zelle.adjusted(3, 0, 0, 0);
    const QString& text = zeile->ZellText(spalte);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      fm.elidedText(text, Qt::ElideRight, textRect.width()));
    if (spalte == kSpalteStand) {
      const std::vector<StatusBalken> balken = LegeStatusBalkenDerZelleAn(zeile->Balken(), zelle.left(), zelle.top());
      if (balken.empty()) continue;
      painter->save();
      painter->setClipRect(zelle.adjusted(3, 0, -2, 0), Qt::IntersectClip);
      for (const StatusBalken& b : balken) {
        painter->fillRect(Rect(b.rahmen), Farbe(StatusRahmenFarbe()));
        for (std::size_t i = 0; i < b.zellen.size(); ++i)
          painter->fillRect(Rect(b.zellen[i]), Farbe(StatusFarbe(b.ziffern[i])));
      }
      painter->restore();
    }
  }
  painter->restore();
}

}  // namespace kalmora
