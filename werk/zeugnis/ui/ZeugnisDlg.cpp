/*
 * Shows one report as a list of its regulations, one row per VORSCHRIFT loaded from the system
 * data folder, and lets each row's settings be edited and its PDF be built or opened.
 * CZeugnisBefundListCtrl paints its rows through BefundDelegate, coloured by the kind in the kArt
 * column. It turns left clicks on the painted cell buttons into KnopfGeklickt(row, column), which
 * CZeugnisDlg routes to OnEinstellungen or OnErstellen. A row's index equals its index in
 * m_vorschriften, and the hidden kId column carries the regulation ID the handlers need. Every way
 * of closing goes through Schliessen, which writes the TMP_VORSCHRIFTEN summary that the report
 * list shows in its last column.
 */
#include "werk/zeugnis/ui/ZeugnisDlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/NameCheck.h"
#include "common/ui/DialogMass.h"
#include "common/ui/Meldung.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/Zeugnis.h"
#include "werk/zeugnis/ZeugnisEinstellungen.h"
#include "werk/zeugnis/ui/DeckblattZeugnisDlg.h"
#include "werk/zeugnis/ui/EinstellungenZeugnisDlg.h"
#include "werk/zeugnis/ui/ZeugnisDruckFrage.h"

namespace kalmora {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The row colours and the letter shown for one kind of row.
struct Farben {
  QColor hintergrund;
  QColor ausgewaehlt;
  QString buchstabe;
};

// Kind "1" gives the letter Z and kind "2" gives B. Any other text, empty included, gives U with a
// white row and the palette's highlight when selected.
Farben FarbenDerArt(const QString& art, const QPalette& palette) {
  if (art == QLatin1String("1")) return {QColor(191, 255, 191), QColor(0, 80, 0), QStringLiteral("Z")};
  if (art == QLatin1String("2")) return {QColor(255, 191, 255), QColor(128, 0, 0), QStringLiteral("B")};
  return {Qt::white, palette.color(QPalette::Highlight), QStringLiteral("U")};
}

// Only kinds 1 and 2 get the Erstellen and Öffnen buttons; Einstellungen shows on every row.
bool HatPdfKnoepfe(const QString& art) { return art == QLatin1String("1") || art == QLatin1String("2"); }

// Draws a row the way the old owner-drawn list did: kind colours, flat grey cell buttons.
class BefundDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The kind is read from the row's kArt cell, whatever column is being painted.
    const QString art = index.siblingAtColumn(CZeugnisBefundListCtrl::kArt).data().toString();
    const Farben f = FarbenDerArt(art, option.palette);
    const bool ausgewaehlt = option.state & QStyle::State_Selected;
    p->save();
    p->fillRect(option.rect, ausgewaehlt ? f.ausgewaehlt : f.hintergrund);
    const QColor textFarbe = ausgewaehlt ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black);
    p->setPen(textFarbe);
    const int spalte = index.column();
    QString text = index.data().toString();
    // The kind column shows the letter instead of the stored value.
    if (spalte == CZeugnisBefundListCtrl::kArt) text = f.buchstabe;
    const bool knopf = spalte == CZeugnisBefundListCtrl::kEinstellungen ||
                       ((spalte == CZeugnisBefundListCtrl::kErstellen || spalte == CZeugnisBefundListCtrl::kOeffnen) &&
                        HatPdfKnoepfe(art));
    if (knopf) {
      // Indexed by column minus kEinstellungen, so the three button columns must stay consecutive
      // and in this order; the loop in mousePressEvent relies on the same order.
      static const char* const kTexte[] = {"Einstellungen", "Erstellen", "Ansehen"};
      // Same inset as KnopfRechteck, so a click hits exactly the painted face.
      const QRect r = option.rect.adjusted(6, 1, -6, -1);
      p->fillRect(r, QColor(191, 191, 191));
      // Light top and left edges with dark bottom and right edges draw a raised button.
      p->setPen(QColor(239, 239, 239));
      p->drawLine(r.topLeft(), r.topRight());
      p->drawLine(r.topLeft(), r.bottomLeft());
      p->setPen(QColor(31, 31, 31));
      p->drawLine(r.bottomLeft(), r.bottomRight());
      p->drawLine(r.topRight(), r.bottomRight());
      // The face stays grey in a selected row too, so its label stays black: a light label on it
      // reads as a disabled button.
      p->setPen(Qt::black);
      const QString beschriftung = QString::fromLatin1(kTexte[spalte - CZeugnisBefundListCtrl::kEinstellungen]);
      p->drawText(r, Qt::AlignCenter, option.fontMetrics.elidedText(beschriftung, Qt::ElideRight, r.width()));
    } else if (spalte < CZeugnisBefundListCtrl::kEinstellungen) {
      const QRect r = option.rect.adjusted(3, 0, 0, 0);
      p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, option.fontMetrics.elidedText(text, Qt::ElideRight, r.width()));
    }
    p->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // Rows are at least 8 pixels taller than the font, which leaves room for the button faces
    // inside their 1-pixel insets.
    s.setHeight(std::max(s.height(), option.fontMetrics.height() + 8));
    return s;
  }
};

}  // namespace

CZeugnisBefundListCtrl::CZeugnisBefundListCtrl(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAllColumnsShowFocus(true);
  setUniformRowHeights(true);
  // Header clicks are off, so the rows keep the order of the regulations.
  header()->setSectionsClickable(false);
  setItemDelegate(new BefundDelegate(this));
}

QRect CZeugnisBefundListCtrl::KnopfRechteck(int zeile, int spalte) const {
  const QTreeWidgetItem* item = topLevelItem(zeile);
  if (!item) return {};
  // Empty for a missing row and for cells that paint no button, so clicks there do nothing.
  if (spalte != kEinstellungen && !((spalte == kErstellen || spalte == kOeffnen) && HatPdfKnoepfe(item->text(kArt))))
    return {};
  // Cuts the row's rect to the column's strip; the very large height keeps the full row height in
  // the intersection.
  return visualItemRect(item)
      .intersected(QRect(columnViewportPosition(spalte), 0, columnWidth(spalte), 1 << 20))
      .adjusted(6, 1, -6, -1);
}

void CZeugnisBefundListCtrl::mousePressEvent(QMouseEvent* event) {
  // The base class handles the selection first. After that, only a left click on a button face
  // emits the signal, with the first matching column.
  QTreeWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  QTreeWidgetItem* item = itemAt(event->position().toPoint());
  if (!item) return;
  const int zeile = indexOfTopLevelItem(item);
  for (int spalte = kEinstellungen; spalte <= kOeffnen; ++spalte) {
    if (KnopfRechteck(zeile, spalte).contains(event->position().toPoint())) {
      emit KnopfGeklickt(zeile, spalte);
      return;
    }
  }
}

CZeugnisDlg::CZeugnisDlg(CWerkSitzung& sitzung, ZEUGN_ITEM& zeugnis, QWidget* parent)
    : CKalmoraDialog(parent), m_pdfUmgebung(PdfUmgebungDerSitzung(sitzung)), m_sitzung(sitzung), m_zeugnis(zeugnis) {
  setWindowTitle(QString::fromUtf8("Prüfbericht"));
  m_liste = new CZeugnisBefundListCtrl(this);
  m_liste->setObjectName(QStringLiteral("vorschriften"));
  m_deckblatt = new QPushButton(QStringLiteral("Deckblattdaten"), this);
  m_deckblatt->setObjectName(QStringLiteral("deckblatt"));
  m_schliessen = new QPushButton(QString::fromUtf8("Schließen"), this);
  m_schliessen->setObjectName(QStringLiteral("schliessen"));
  // Schließen is the default button, so Enter closes the dialog through Schliessen.
  m_schliessen->setDefault(true);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(m_deckblatt);
  knoepfe->addStretch();
  knoepfe->addWidget(m_schliessen);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_liste);
  layout->addLayout(knoepfe);
  resize(DialogGroesse(*this, QSize(800, 400)));

  connect(m_schliessen, &QPushButton::clicked, this, &CZeugnisDlg::Schliessen);
  connect(m_deckblatt, &QPushButton::clicked, this, &CZeugnisDlg::OnDeckblatt);
  // Maps each button column to its handler; Öffnen calls OnErstellen without building the PDF
  // anew.
  connect(m_liste, &CZeugnisBefundListCtrl::KnopfGeklickt, this, [this](int zeile, int spalte) {
    if (spalte == CZeugnisBefundListCtrl::kEinstellungen) OnEinstellungen(zeile);
    if (spalte == CZeugnisBefundListCtrl::kErstellen) OnErstellen(zeile, true);
    if (spalte == CZeugnisBefundListCtrl::kOeffnen) OnErstellen(zeile, false);
  });
}

void CZeugnisDlg::OnInitDialog() {
  std::string meldung;
  // If the regulations fail to load, a message is shown when one is given, and the list stays
  // empty with no columns set up.
  if (!LadeVorschriften(m_vorschriften, m_sitzung.SystemDataFolder(), kVorschriftenDatei, &meldung)) {
    if (!meldung.empty()) ZeigeMeldung(Q(meldung), QStringLiteral("Kalmora"), QMessageBox::Critical, this);
    m_vorschriften.clear();
    return;
  }
  // A title bar shows no more of a number than a message does.
  setWindowTitle(QString::fromUtf8("Prüfbericht- / Befund-Nr.: %1").arg(Q(ShownName(m_zeugnis.Wert("NR")))));
  m_liste->setHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Vorschrift"), QStringLiteral("Z/B/U"),
                            QStringLiteral("Einstellungen"), QStringLiteral("Erstellen"), QString::fromUtf8("Öffnen"),
                            QStringLiteral("(Vorschriften-ID)")});
  // Widths for the six visible columns; kId stays hidden and holds the regulation ID.
  const int breiten[] = {100, 280, 40, 80, 90, 90};
  for (int i = 0; i < 6; ++i) m_liste->setColumnWidth(i, DialogBreite(*this, breiten[i]));
  m_liste->setColumnHidden(CZeugnisBefundListCtrl::kId, true);
  for (std::size_t i = 0; i < m_vorschriften.size(); ++i) {
    // Rows are appended in vector order, so row index and regulation index match for FuelleZeile
    // and the handlers.
    m_liste->addTopLevelItem(new QTreeWidgetItem);
    FuelleZeile(static_cast<int>(i));
  }
}

void CZeugnisDlg::FuelleZeile(int zeile) {
  QTreeWidgetItem* item = m_liste->topLevelItem(zeile);
  // at throws for a row beyond the loaded regulations.
  const VORSCHRIFT& v = m_vorschriften.at(static_cast<std::size_t>(zeile));
  item->setText(CZeugnisBefundListCtrl::kNr, Q(BildeZeugnisNummer(m_zeugnis, v.ID)));
  item->setText(CZeugnisBefundListCtrl::kVorschrift, Q(v.NAT_BEZ + " / " + v.EURO_BEZ + " / " + v.ANWENDUNGSBEREICH));
  // The kind text set here decides the row's colours and buttons in the delegate.
  item->setText(CZeugnisBefundListCtrl::kArt, Q(HoleZeugnisOderBefund(m_zeugnis, v.ID)));
  item->setText(CZeugnisBefundListCtrl::kId, Q(v.ID));
}

void CZeugnisDlg::OnEinstellungen(int zeile) {
  QTreeWidgetItem* item = m_liste->topLevelItem(zeile);
  if (!item) return;
  const std::string id = item->text(CZeugnisBefundListCtrl::kId).toStdString();
  const std::string nummer = item->text(CZeugnisBefundListCtrl::kNr).toStdString();
  CEinstellungenZeugnisDlg dlg(
      m_sitzung, nummer + "        " + item->text(CZeugnisBefundListCtrl::kVorschrift).toStdString(), id, this);
  dlg.m_bearbeiteVerteiler = m_bearbeiteVerteiler;
  dlg.m_werte = LeseEinstellungen(m_zeugnis, id, m_sitzung.WerkDaten().Werte());
  // The number is fixed the first time the settings are opened, even when they are cancelled.
  if (IstErsteEinrichtung(m_zeugnis, id)) m_zeugnis.SetzeWert(VorschriftSchluessel(id, "_ZEUGNISNUMMER"), nummer);
  if (dlg.exec() != QDialog::Accepted) return;
  // Runs only after OK: the values are written, the row is rebuilt because its number or kind may
  // have changed, and the list is repainted so colours and buttons follow.
  SchreibeEinstellungen(m_zeugnis, id, dlg.m_werte);
  FuelleZeile(zeile);
  m_liste->viewport()->update();
  // Saves the record and reports any write error.
  MeldeSchreibfehler(m_zeugnis.Speichere(), this);
  // Stamps the record's change time with today's text.
  m_zeugnis.SetzeWert("ZEITPUNKT_GEAENDERT", HeuteAlsText());
}

void CZeugnisDlg::OnErstellen(int zeile, bool erstellen) {
  QTreeWidgetItem* item = m_liste->topLevelItem(zeile);
  // Rows whose kind text IstDruckbar rejects do nothing.
  if (!item || !IstDruckbar(item->text(CZeugnisBefundListCtrl::kArt).toStdString())) return;
  const std::string id = item->text(CZeugnisBefundListCtrl::kId).toStdString();
  // Erstellen asks first through FrageVorDemDruck and stops on a no; Öffnen (erstellen false) does
  // not ask.
  if (erstellen && !FrageVorDemDruck(m_sitzung, m_zeugnis, id, this)) return;
  ErstelleZeugnisPdf(m_pdfUmgebung, id, item->text(CZeugnisBefundListCtrl::kNr).toStdString(), m_zeugnis.pfad,
                     erstellen, true, this);
}

void CZeugnisDlg::OnDeckblatt() {
  // Today's text is taken once, so reading and taking over the cover data use the same date.
  const std::string heute = HeuteAlsText();
  CDeckblattZeugnisDlg dlg(this);
  dlg.m_werte = LeseDeckblatt(m_zeugnis, heute);
  // Cancel writes nothing, also where the stored date was empty or malformed.
  if (dlg.exec() != QDialog::Accepted) return;
  // Saves only when UebernehmeDeckblatt reports something to store.
  if (UebernehmeDeckblatt(m_zeugnis, dlg.m_werte, heute)) MeldeSchreibfehler(m_zeugnis.Speichere(), this);
}

void CZeugnisDlg::Schliessen() {
  // Writes the regulations summary into the record's TMP_VORSCHRIFTEN value, then ends the dialog
  // as accepted.
  m_zeugnis.SetzeWert("TMP_VORSCHRIFTEN", BildeTmpVorschriften(m_zeugnis, m_vorschriften));
  QDialog::accept();
}

// OK and Cancel, Escape included, both end in Schliessen, so the summary is always written and the
// result is always Accepted.
void CZeugnisDlg::accept() { Schliessen(); }

void CZeugnisDlg::reject() { Schliessen(); }

}  // namespace kalmora
