/*
 * Shows lab numbers in a tree view over one flat table model. CLabNrModell holds a row per record
 * pointer, borrowed from the stock or from the caller, plus a separate order vector; texts, status
 * bars and sort keys are made lazily and cached until Erneuere. CLabNrListCtrl paints each row
 * itself in drawRow: the tick picture in selection mode, grid lines, texts, and the status bars in
 * the Stand column. It also toggles ticks on clicks in the box, opens the file view on Ctrl+X, and
 * sorts on header clicks. The sort value and column layout persist through LoadColumnState and
 * SaveColumnState, and the sort direction per column lives in a static array that all lists share.
 */
#include "werk/labnr/ui/LabNrListCtrl.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>
#include <thread>

#include "common/ui/DialogMass.h"
#include "common/ui/XDlg.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/LaborNrBestand.h"

namespace kalmora {

// One direction entry per column for all list controls, zero at start; each header click passes
// its column's entry to NaechsterSortWert.
std::array<int, kLaborNrSpalten> CLabNrListCtrl::s_richtung = {};

namespace {

QColor Farbe(const Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
// Converts the edges to a width and height; for example links 10 and rechts 30 give a width of 20.
QRect Rect(const Rechteck& r) { return QRect(r.links, r.oben, r.rechts - r.links, r.unten - r.oben); }

const char* const kSpaltenTitel[kLaborNrSpalten] = {"",         "Jahr/Lab.-Nr.", "Datum der Probenahme",
                                                    "Material", "Stand",         "Bemerkungen"};
// Base widths in pixels: column 0 keeps its 20, and the others are scaled by DialogBreite when the
// list is filled.
const int kSpaltenBreiten[kLaborNrSpalten] = {20, 150, 150, 200, 100, 250};

// Bit 0 of index draws the tick and bit 1 the changed look, so indices 0 to 3 cover all four
// pictures.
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
  // The half-pixel origin puts the 1-pixel border on whole pixels; the box spans x 1.5 to 12.5,
  // and the click square in mousePressEvent follows it.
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

// a1 + a2 < b1 + b2 as byte strings, without building them.
bool KleinerVerkettet(std::string_view a1, std::string_view a2, std::string_view b1, std::string_view b2) {
  // Bytes compare as unsigned, and a proper prefix counts as smaller. For example "1 " + "X"
  // against "10 " + "A" first differ at index 1, where the blank (32) is below '0' (48), so the
  // result is true.
  const std::size_t la = a1.size() + a2.size();
  const std::size_t lb = b1.size() + b2.size();
  for (std::size_t i = 0; i < std::min(la, lb); ++i) {
    const auto ca = static_cast<unsigned char>(i < a1.size() ? a1[i] : a2[i - a1.size()]);
    const auto cb = static_cast<unsigned char>(i < b1.size() ? b1[i] : b2[i - b1.size()]);
    if (ca != cb) return ca < cb;
  }
  return la < lb;
}

}  // namespace

// The rows stay where they were added; the order shown is a vector of their indices, so a sort
// moves ints only. A row makes its texts and status bars when first asked and its sort key per
// column when first sorted by it; all are kept until the row is refreshed.
class CLabNrModell final : public QAbstractTableModel {
 public:
  // Index 0 of zeile stays empty. The Bemerkung column is painted from bemerkungZelle, while
  // data() returns its entry in zeile; komplett colours the Stand cell.
  struct Zeilentexte {
    std::array<QString, kLaborNrSpalten> zeile;
    QString bemerkungZelle;
    bool komplett = false;
  };
  struct Zeile {
    CLaborNr* nr = nullptr;
    // mutable so that the const accessors can fill these caches.
    mutable std::optional<Zeilentexte> texte;
    mutable std::optional<std::vector<std::string>> balken;
    // Keys of the columns that sort by the record's fixed texts (1 to 3).
    std::array<std::optional<std::string>, kSpalteMaterial + 1> schluessel;
  };

  explicit CLabNrModell(QObject* parent) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(m_reihe.size());
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : kLaborNrSpalten;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return QVariant();
    const int spalte = index.column();
    // Only the texts of columns 1 and up are served; column 0 yields just a size hint that carries
    // the row height.
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && spalte > 0 && spalte < kLaborNrSpalten) {
      const Zeile& z = ZeileAn(index.row());
      // A row with neither a record nor cached texts stays empty instead of reading through a null
      // pointer.
      if (z.nr == nullptr && !z.texte) return QVariant();
      return Texte(z).zeile[static_cast<std::size_t>(spalte)];
    }
    if (role == Qt::SizeHintRole && spalte == 0) return QSize(kSpaltenBreiten[0], m_hoehe);
    return QVariant();
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kLaborNrSpalten)
      return QString::fromUtf8(kSpaltenTitel[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
  }

  // Maps the shown row through the order vector; the index is not checked, so callers range-check
  // it first.
  const Zeile& ZeileAn(int zeile) const {
    return m_zeilen[static_cast<std::size_t>(m_reihe[static_cast<std::size_t>(zeile)])];
  }
  void SetzeHoehe(int hoehe) { m_hoehe = hoehe; }

  void Fuelle(std::vector<Zeile> zeilen) {
    beginResetModel();
    m_zeilen = std::move(zeilen);
    m_reihe.resize(m_zeilen.size());
    // Fresh rows show in storage order 0, 1, 2 and so on.
    std::iota(m_reihe.begin(), m_reihe.end(), 0);
    endResetModel();
  }
  void FuegeEin(int pos, CLaborNr* nr) {
    beginInsertRows(QModelIndex(), pos, pos);
    Zeile z;
    z.nr = nr;
    m_zeilen.push_back(std::move(z));
    // The row is appended to storage, so the storage indices already in m_reihe stay valid; only
    // the order vector gets the new entry at pos, which must be 0 to rowCount.
    m_reihe.insert(m_reihe.begin() + pos, static_cast<int>(m_zeilen.size() - 1));
    endInsertRows();
  }
  void Entferne(int zeile) {
    beginRemoveRows(QModelIndex(), zeile, zeile);
    const int platz = m_reihe[static_cast<std::size_t>(zeile)];
    // Erasing from storage shifts the later rows down by one, so each order entry above platz
    // drops by one. For example, m_reihe {2,0,1} with shown row 1 removed leaves {1,0}.
    m_zeilen.erase(m_zeilen.begin() + platz);
    m_reihe.erase(m_reihe.begin() + zeile);
    for (int& i : m_reihe)
      if (i > platz) --i;
    endRemoveRows();
  }
  // Forgets what the row made; with `quelle` the texts are taken from that record at once.
  void Erneuere(int zeile, const CLaborNr* quelle) {
    // The row keeps its own record; only its texts come from quelle, while bars and keys are later
    // made from z.nr.
    Zeile& z = m_zeilen[static_cast<std::size_t>(m_reihe[static_cast<std::size_t>(zeile)])];
    z.texte.reset();
    z.balken.reset();
    for (auto& s : z.schluessel) s.reset();
    if (quelle != nullptr && quelle != z.nr) Texte(z, quelle);
    emit dataChanged(index(zeile, 0), index(zeile, kLaborNrSpalten - 1));
  }

  static const Zeilentexte& Texte(const Zeile& z) { return Texte(z, z.nr); }
  static const std::vector<std::string>& Balken(const Zeile& z) {
    // Needs a record; drawRow asks only for rows that have one.
    if (!z.balken) z.balken = StatusBalkenTexte(*z.nr);
    return *z.balken;
  }

  // A stable sort of the row indices by the folded keys, then one layout change; persistent
  // indices (selection, current row) move with their rows.
  void Sortiere(int sortWert) {
    const std::size_t n = m_reihe.size();
    // The column is the last two digits and the direction comes from the size: 103 sorts column 3
    // ascending, and 3 sorts it descending.
    const int spalte = sortWert % 100;
    const bool aufsteigend = sortWert >= 100;
    // The key of the selection column is the mark, a blank and the key of column 1; the mark
    // changes without a refresh, so only that prefix is made for each sort.
    const int schluesselSpalte = spalte == kSpalteAuswahl ? kSpalteJahrNummer : spalte;
    const bool mitMarke = spalte == kSpalteAuswahl;
    std::vector<std::string_view> schluessel(m_zeilen.size());
    std::vector<std::string> marke(mitMarke ? m_zeilen.size() : 0);
    // Other columns keep empty keys, so all rows compare equal and the stable sort leaves the
    // order as it was.
    if (schluesselSpalte >= kSpalteJahrNummer && schluesselSpalte <= kSpalteMaterial) {
      FalteSchluessel(schluesselSpalte);
      for (std::size_t i = 0; i < m_zeilen.size(); ++i) {
        const Zeile& z = m_zeilen[i];
        // The views point into the cached keys in m_zeilen, and nothing resets those during the
        // sort.
        schluessel[i] = *z.schluessel[static_cast<std::size_t>(schluesselSpalte)];
        if (mitMarke && z.nr != nullptr) marke[i] = std::to_string(z.nr->Markierung()) + " ";
      }
    }
    // Compares mark + key as one string without building it.
    const auto kleiner = [&](int a, int b) {
      const auto ia = static_cast<std::size_t>(a);
      const auto ib = static_cast<std::size_t>(b);
      if (!mitMarke) return schluessel[ia] < schluessel[ib];
      const std::string_view ma = marke[ia];
      const std::string_view mb = marke[ib];
      if (ma == mb) return schluessel[ia] < schluessel[ib];
      return KleinerVerkettet(ma, schluessel[ia], mb, schluessel[ib]);
    };
    std::vector<int> reihe = m_reihe;
    // Descending swaps the arguments rather than negating the result, so equal keys keep their
    // order in both directions.
    std::stable_sort(reihe.begin(), reihe.end(),
                     [&](int a, int b) { return aufsteigend ? kleiner(a, b) : kleiner(b, a); });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> neuePos(m_zeilen.size());
    // neuePos maps a storage index to its new shown row; for example the new order {2,0,1} gives
    // neuePos[2]=0, neuePos[0]=1 and neuePos[1]=2.
    for (std::size_t i = 0; i < n; ++i) neuePos[static_cast<std::size_t>(reihe[i])] = static_cast<int>(i);
    const QModelIndexList alt = persistentIndexList();
    QModelIndexList neu;
    neu.reserve(alt.size());
    for (const QModelIndex& a : alt) {
      // Old row to storage index goes through the old m_reihe, which is why m_reihe is replaced
      // only after this loop.
      const int platz = m_reihe[static_cast<std::size_t>(a.row())];
      neu.append(index(neuePos[static_cast<std::size_t>(platz)], a.column()));
    }
    changePersistentIndexList(alt, neu);
    m_reihe = std::move(reihe);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }

 private:
  // Folds the missing keys of a column. Reading a key touches a record spread over memory, so a
  // large list folds in parallel; the records are only read, each row's key written by one thread.
  void FalteSchluessel(int spalte) {
    const auto falte = [this, spalte](std::size_t von, std::size_t bis) {
      for (std::size_t i = von; i < bis; ++i) {
        Zeile& z = m_zeilen[i];
        auto& s = z.schluessel[static_cast<std::size_t>(spalte)];
        // A row without a record gets an empty key.
        if (!s) s = z.nr != nullptr ? GefalteterSortSchluessel(*z.nr, spalte) : std::string();
      }
    };
    const std::size_t n = m_zeilen.size();
    // Takes the smallest of 8, the hardware threads (1 if that reports 0) and one part per 2000
    // rows begun; for example 10000 rows on 4 threads give min(4, 8, 6) = 4.
    const std::size_t teile =
        std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), 8, n / 2000 + 1});
    if (teile <= 1) {
      falte(0, n);
      return;
    }
    std::vector<std::thread> helfer;
    // Ceiling division: 10000 rows in 4 parts give 2500 each, so the helpers take 2500–5000,
    // 5000–7500 and 7500–10000, and this thread takes 0–2500.
    const std::size_t stueck = (n + teile - 1) / teile;
    for (std::size_t t = 1; t < teile; ++t)
      helfer.emplace_back(falte, std::min(n, t * stueck), std::min(n, (t + 1) * stueck));
    falte(0, std::min(n, stueck));
    // Joined before returning, so every key exists when Sortiere reads it.
    for (std::thread& h : helfer) h.join();
  }

  static const Zeilentexte& Texte(const Zeile& z, const CLaborNr* quelle) {
    // Filled once; later calls return the cache whatever quelle is.
    if (!z.texte) {
      Zeilentexte t;
      for (int s = 1; s < kLaborNrSpalten; ++s)
        t.zeile[static_cast<std::size_t>(s)] = QString::fromStdString(LaborNrZeilenText(*quelle, s));
      t.bemerkungZelle = QString::fromStdString(LaborNrZellText(*quelle, kSpalteBemerkung));
      t.komplett = IstEingabeKomplett(*quelle);
      z.texte = std::move(t);
    }
    return *z.texte;
  }

  std::vector<Zeile> m_zeilen;
  std::vector<int> m_reihe;  // row shown -> index into m_zeilen
  // Matches the smallest height ZeilenHoehe gives.
  int m_hoehe = 18;
};

// The model is created with the control as its Qt parent, so the control owns it.
CLabNrListCtrl::CLabNrListCtrl(const CLaborNrBestand& bestand, QWidget* parent)
    : CPersListView(parent), m_bestand(bestand), m_modell(new CLabNrModell(this)) {
  m_modell->SetzeHoehe(ZeilenHoehe());
  setModel(m_modell);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setItemsExpandable(false);
  setSortingEnabled(false);  // the list sorts by its own keys
  header()->setSectionsClickable(true);
  connect(header(), &QHeaderView::sectionClicked, this, &CLabNrListCtrl::OnSpaltenKlick);
}

QPixmap CLabNrListCtrl::AuswahlBild(int index) {
  // Drawn once on first use and shared; index & 3 keeps any value in range.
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
  // All rows in one step: each was inserted at the top, so they stand in reverse.
  const int hoehe = ZeilenHoehe();
  // Recomputed on each fill, since the font may have changed since construction.
  m_modell->SetzeHoehe(hoehe);
  std::vector<CLabNrModell::Zeile> zeilen(nummern.size());
  // For example records a, b, c give rows c, b, a.
  for (std::size_t i = 0; i < nummern.size(); ++i) zeilen[i].nr = nummern[nummern.size() - 1 - i];
  m_modell->Fuelle(std::move(zeilen));
  // Column 0 holds the selection picture only; the others hold texts of the old font's size.
  for (int i = 0; i < kLaborNrSpalten; ++i)
    header()->resizeSection(i, i == 0 ? kSpaltenBreiten[i] : DialogBreite(*this, kSpaltenBreiten[i]));
  // Saved widths and a saved sort value, when there are any, replace the defaults just set, and a
  // saved sort is applied at once.
  LoadColumnState(QStringLiteral("LaborNrListe"), QStringLiteral("SpaltenInfo"), QString());
  if (SortValue() != -1) Sortiere();
}

void CLabNrListCtrl::PasseStandSpalteAn(int balkenEnde) const {
  // The drawing stops 2 pixels inside the cell; 4 more keep the last bar off the grid line.
  const int breite = balkenEnde + 6;
  // Nothing happens when the column is already that wide or that width was already requested.
  if (breite <= header()->sectionSize(kSpalteStand) || breite <= m_standBreite) return;
  // Asked once per width, so a user who narrows the column again is not overruled while it shows.
  m_standBreite = breite;
  // Not while the rows are painted: the new width lays the columns out anew.
  QMetaObject::invokeMethod(
      const_cast<CLabNrListCtrl*>(this),
      [this] {
        // Checked again when it runs, since the user may have widened the column meanwhile.
        if (header()->sectionSize(kSpalteStand) < m_standBreite) header()->resizeSection(kSpalteStand, m_standBreite);
      },
      Qt::QueuedConnection);
}

int CLabNrListCtrl::ZeilenHoehe() const {
  // Fixed rows high enough for the status bars.
  return std::max(18, fontMetrics().height() + 4);
}

int CLabNrListCtrl::FuegeZeileHinzu(int pos, CLaborNr* nr) {
  // Clamped into 0 to Zeilen(): -5 gives 0, and 99 on 10 rows gives 10, the end; the position
  // actually used is returned.
  if (pos < 0) pos = 0;
  pos = std::min(pos, Zeilen());
  m_modell->FuegeEin(pos, nr);
  viewport()->update();
  return pos;
}

int CLabNrListCtrl::Zeilen() const { return m_modell->rowCount(); }

CLaborNr* CLabNrListCtrl::LaborNr(int zeile) const {
  // nullptr for rows out of range.
  return zeile < 0 || zeile >= Zeilen() ? nullptr : m_modell->ZeileAn(zeile).nr;
}

QString CLabNrListCtrl::Text(int zeile, int spalte) const {
  // Column 0 gives an empty string, as data serves it no text.
  return m_modell->data(m_modell->index(zeile, spalte), Qt::DisplayRole).toString();
}

void CLabNrListCtrl::AktualisiereZeile(int zeile, CLaborNr* nr) {
  if (zeile < 0 || zeile >= Zeilen()) return;
  // Without nr, the row's own record is refreshed.
  if (nr == nullptr) nr = LaborNr(zeile);
  if (nr == nullptr) return;
  m_modell->Erneuere(zeile, nr);
  viewport()->update();
}

void CLabNrListCtrl::LoescheZeile(int zeile) {
  if (zeile < 0 || zeile >= Zeilen()) return;
  // Only the row goes; the record it pointed to is not deleted here.
  m_modell->Entferne(zeile);
}

std::vector<CLaborNr*> CLabNrListCtrl::LaborNummernInZeilen() const {
  std::vector<CLaborNr*> nummern;
  nummern.reserve(static_cast<std::size_t>(Zeilen()));
  // In shown order, so a sort changes the order of the returned vector.
  for (int i = 0; i < Zeilen(); ++i) nummern.push_back(LaborNr(i));
  return nummern;
}

void CLabNrListCtrl::SetzeAuswahl(const std::string& auswahl) {
  // The ticks are painted from the records in drawRow, so the viewport is repainted.
  kalmora::SetzeAuswahl(LaborNummernInZeilen(), auswahl);
  viewport()->update();
}

std::string CLabNrListCtrl::HoleAuswahl() const { return kalmora::HoleAuswahl(LaborNummernInZeilen()); }

int CLabNrListCtrl::AusgewaehlteZeile() const {
  if (selectionModel() == nullptr) return -1;
  const QModelIndexList gewaehlt = selectionModel()->selectedRows();
  // With single selection, the first selected row is the only one.
  return gewaehlt.isEmpty() ? -1 : gewaehlt.front().row();
}

void CLabNrListCtrl::WaehleZeile(int zeile) {
  const QModelIndex index = m_modell->index(zeile, 0);
  // An out-of-range row, -1 included, clears the selection.
  if (!index.isValid()) {
    clearSelection();
    return;
  }
  setCurrentIndex(index);
  selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  scrollTo(index);
  setFocus();
}

void CLabNrListCtrl::OnSpaltenKlick(int spalte) {
  if (spalte < 0 || spalte >= kLaborNrSpalten) return;
  SetSortValue(NaechsterSortWert(spalte, s_richtung[static_cast<std::size_t>(spalte)]));
  Sortiere();
  // Saved at once, so the next Initialisiere restores the new sort.
  SaveColumnState();
}

void CLabNrListCtrl::Sortiere() {
  const int sortWert = SortValue();
  // -1 means unsorted, and the rows keep their order.
  if (sortWert == -1) return;
  m_modell->Sortiere(sortWert);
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
    // Accepted here so the base view does not handle Ctrl+X as well.
    event->accept();
    return;
  }
  CPersListView::keyPressEvent(event);
}

void CLabNrListCtrl::mousePressEvent(QMouseEvent* event) {
  if (m_auswahlModus && event->button() == Qt::LeftButton) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.column() == 0) {
      const QRect zelle = visualRect(index);
      // The 12 × 12 square follows the box of the picture drawn at left + 2 and top − 1, whose own
      // 1.5 and 2.5 offsets put it about 3 pixels in and 1 down.
      const QRect quadrat(zelle.left() + 3, zelle.top() + 1, 12, 12);
      CLaborNr* nr = LaborNr(index.row());
      if (nr != nullptr && quadrat.contains(event->position().toPoint())) {
        WechsleAuswahl(*nr);
        // Repaints the row across the whole viewport; the press is then passed on so the row is
        // selected as well.
        viewport()->update(QRect(0, zelle.top(), viewport()->width(), zelle.height()));
      }
    }
  }
  CPersListView::mousePressEvent(event);
}

// Replaces the default row painting, so every cell is drawn here rather than by the view's
// delegate.
void CLabNrListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (index.row() < 0) return;
  if (index.row() >= Zeilen()) return;
  const CLabNrModell::Zeile& zeile = m_modell->ZeileAn(index.row());
  const CLaborNr* nr = zeile.nr;
  const bool gewaehlt = selectionModel() != nullptr && selectionModel()->isSelected(index.siblingAtColumn(0));
  const QColor hintergrund = gewaehlt ? palette().color(QPalette::Highlight) : QColor(Qt::white);
  const QColor schrift = gewaehlt ? palette().color(QPalette::HighlightedText) : QColor(Qt::black);

  painter->save();
  painter->fillRect(option.rect, hintergrund);
  painter->setPen(schrift);
  painter->setFont(font());
  const QFontMetrics fm = painter->fontMetrics();
  for (int spalte = 0; spalte < kLaborNrSpalten; ++spalte) {
    const QRect zelle = visualRect(index.siblingAtColumn(spalte));
    if (zelle.isEmpty()) continue;
    if (m_auswahlModus && spalte == kSpalteAuswahl && nr != nullptr)
      painter->drawPixmap(zelle.left() + 2, zelle.top() - 1, AuswahlBild(AuswahlBildIndex(*nr)));
    // A grey line at the left of each column except the one shown first; column 0 draws it 2
    // pixels further left.
    if (header()->visualIndex(spalte) != 0) {
      const int x = spalte == 0 ? zelle.left() - 2 : zelle.left();
      painter->fillRect(QRect(x, zelle.top(), 1, zelle.height() + 800), QColor(191, 191, 191));
    }
    // Column 0 and rows without a record get no text.
    if (spalte == kSpalteAuswahl || nr == nullptr) continue;
    // Complete input fills the Stand cell light blue under its text.
    if (spalte == kSpalteStand && CLabNrModell::Texte(zeile).komplett)
      painter->fillRect(zelle.adjusted(1, 1, -1, -1), QColor(192, 211, 255));
    const QRect textRect = zelle.adjusted(3, 0, 0, 0);
    const CLabNrModell::Zeilentexte& texte = CLabNrModell::Texte(zeile);
    const QString& text =
        spalte == kSpalteBemerkung ? texte.bemerkungZelle : texte.zeile[static_cast<std::size_t>(spalte)];
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      fm.elidedText(text, Qt::ElideRight, textRect.width()));
    if (spalte == kSpalteStand) {
      // The bars are laid out from the cell's top-left corner.
      const std::vector<StatusBalken> balken =
          LegeStatusBalkenDerZelleAn(CLabNrModell::Balken(zeile), zelle.left(), zelle.top());
      if (balken.empty()) continue;
      // The last bar's end, measured from the cell's left edge, decides whether the column asks to
      // be widened.
      PasseStandSpalteAn(balken.back().ende - zelle.left());
      painter->save();
      // The clip keeps the bars 3 pixels off the left edge and 2 off the right, as
      // PasseStandSpalteAn expects.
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
