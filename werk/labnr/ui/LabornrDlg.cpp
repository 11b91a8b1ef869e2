/*
 * Builds the hub dialog for one lab number: nine buttons indexed by HubKnopf, five button list
 * boxes, a completeness box and a close button. Nothing is filled until OnInitDialog runs with a
 * lab number set. It then creates a CHubDispatch over that record and the dialog factory, fills
 * the lists from BaueHubListen and draws the geometric status icons. Every handler returns early
 * while the dispatch is missing. A chosen list line or a clicked button goes to the dispatch, and
 * its HubErgebnis decides what is refreshed. The event filter turns Alt presses and releases into
 * button enabling.
 */
#include "werk/labnr/ui/LabornrDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Fields.h"
#include "common/ui/ButtonListbox.h"
#include "common/ui/DialogMass.h"
#include "common/ui/Meldung.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/HubDialogFabrik.h"
#include "werk/sitzung/WerkSitzung.h"

namespace kalmora {

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// The hub's size before its lists are filled, in the old dialog font.
constexpr QSize kGroesse(960, 600);

}  // namespace

CLabornrDlg::CLabornrDlg(CWerkSitzung& sitzung, QWidget* parent) : CKalmoraDialog(parent), m_sitzung(sitzung) {
  setWindowTitle(QStringLiteral("Labornummer"));
  // `texte` and `namen` run parallel and in HubKnopf order, because Knopf() indexes m_knoepfe by
  // the enum's value. Reordering one array without the other, or without the enum, mislabels or
  // misconnects buttons.
  const std::array<const char*, 9> texte = {
      "Allgemeines", "Korngrößenverteilung", "Fließkoeffizient",     "Plattigkeitskennzahl",
      "Kornform",    "Bruchflächigkeit",     "Muschelschalengehalt", "Stoffl. Zusammensetzung",
      "Bemerkung"};
  const std::array<const char*, 9> namen = {
      "allgemeines",       "korngroessenverteilung", "fliesskoeffizient",     "plattigkeit", "kornform",
      "bruchflaechigkeit", "muschelschalengehalt",   "stofflZusammensetzung", "bemerkung"};
  for (std::size_t i = 0; i < m_knoepfe.size(); ++i) {
    auto* knopf = new QPushButton(Q(texte[i]), this);
    knopf->setObjectName(QString::fromLatin1(namen[i]));
    // Without this, a focused test button would become the dialog's default, and Enter would open
    // its test instead of pressing "Schließen".
    knopf->setAutoDefault(false);
    // Matches the 16 x 15 pixmaps that StatusIcon draws.
    knopf->setIconSize(QSize(16, 15));
    m_knoepfe[i] = knopf;
  }
  connect(Knopf(HubKnopf::Allgemeines), &QPushButton::clicked, this, &CLabornrDlg::OnAllgemeines);
  connect(Knopf(HubKnopf::Korngroessenverteilung), &QPushButton::clicked, this, &CLabornrDlg::OnKorngroessenverteilung);
  connect(Knopf(HubKnopf::Fliesskoeffizient), &QPushButton::clicked, this, &CLabornrDlg::OnFliesskoeffizient);
  connect(Knopf(HubKnopf::Plattigkeit), &QPushButton::clicked, this, &CLabornrDlg::OnPlattigkeit);
  connect(Knopf(HubKnopf::Kornform), &QPushButton::clicked, this, &CLabornrDlg::OnKornform);
  connect(Knopf(HubKnopf::Bruchflaechigkeit), &QPushButton::clicked, this, &CLabornrDlg::OnBruchflaechigkeit);
  connect(Knopf(HubKnopf::Muschelschalengehalt), &QPushButton::clicked, this, &CLabornrDlg::OnMuschelschalengehalt);
  connect(Knopf(HubKnopf::StofflZusammensetzung), &QPushButton::clicked, this, &CLabornrDlg::OnStofflZusammensetzung);
  connect(Knopf(HubKnopf::Bemerkung), &QPushButton::clicked, this, &CLabornrDlg::OnBemerkung);

  for (std::size_t g = 0; g < m_listen.size(); ++g) {
    auto* liste = new CButtonListbox(this);
    liste->setObjectName(QStringLiteral("liste%1").arg(g));
    // With single selection, OeffnePruefung can take the first selected item as the only one.
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lines are cut with an ellipsis; they never need scrolling sideways.
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A selection change opens the test: choosing the selected line again opens nothing.
    connect(liste, &QListWidget::itemSelectionChanged, this, [this, liste] { OeffnePruefung(*liste); });
    m_listen[g] = liste;
  }

  m_komplett = new QCheckBox(Q("Eingaben sind vollständig"), this);
  m_komplett->setObjectName(QStringLiteral("komplett"));
  // `clicked` fires only on user interaction. The setChecked calls in OnInitDialog and in the
  // write-error revert therefore do not re-enter OnEingabenVollstaendig.
  connect(m_komplett, &QCheckBox::clicked, this, &CLabornrDlg::OnEingabenVollstaendig);
  m_schliessen = new QPushButton(Q("Schließen"), this);
  m_schliessen->setObjectName(QStringLiteral("schliessen"));
  // Enter therefore closes through accept(), which stores the status keys.
  m_schliessen->setDefault(true);
  connect(m_schliessen, &QPushButton::clicked, this, &CLabornrDlg::accept);

  // Reads the real modifier state at the moment a line is chosen. SetzeAltAbfrage replaces it
  // before the run.
  m_altAbfrage = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier); };
  BaueLayout();

  // Alt is watched wherever the focus is.
  installEventFilter(this);
  // Key events go to the focused widget and do not pass through the dialog's own filter. Each
  // child, including the lists' viewports that findChildren reaches recursively, therefore gets
  // the filter. Widgets created after the constructor are not covered.
  for (QWidget* kind : findChildren<QWidget*>()) kind->installEventFilter(this);
}

CLabornrDlg::~CLabornrDlg() = default;

// Column 0 holds the buttons and columns 1 to 3 the lists. Row 1 puts the completeness box across
// columns 0 and 1 and "Schließen" in column 3.
void CLabornrDlg::BaueLayout() {
  auto ueberschrift = [this](const char* text) {
    auto* label = new QLabel(Q(text), this);
    label->setAlignment(Qt::AlignHCenter);
    return label;
  };

  auto* knoepfe = new QVBoxLayout;
  knoepfe->addWidget(Knopf(HubKnopf::Allgemeines));
  knoepfe->addSpacing(12);
  knoepfe->addWidget(ueberschrift("Geometrische Anforderungen"));
  for (HubKnopf k :
       {HubKnopf::Korngroessenverteilung, HubKnopf::Fliesskoeffizient, HubKnopf::Plattigkeit, HubKnopf::Kornform,
        HubKnopf::Bruchflaechigkeit, HubKnopf::Muschelschalengehalt, HubKnopf::StofflZusammensetzung})
    knoepfe->addWidget(Knopf(k));
  knoepfe->addSpacing(12);
  knoepfe->addWidget(Knopf(HubKnopf::Bemerkung));
  knoepfe->addStretch();

  auto* spalte1 = new QVBoxLayout;
  spalte1->addWidget(ueberschrift("Physikalische Anforderungen"));
  spalte1->addWidget(Liste(0), 1);

  auto* spalte2 = new QVBoxLayout;
  spalte2->addWidget(ueberschrift("Physikalische Anforderungen"));
  spalte2->addWidget(Liste(1), 1);
  spalte2->addWidget(ueberschrift("Chemische Anforderungen"));
  // Stretch 1 against 4: list 2 takes four fifths of the spare height in this column, and list 1
  // keeps its minimum from OnInitDialog.
  spalte2->addWidget(Liste(2), 4);

  auto* spalte3 = new QVBoxLayout;
  spalte3->addWidget(ueberschrift("Füller-Anforderungen"));
  spalte3->addWidget(Liste(3), 3);
  spalte3->addWidget(ueberschrift("Sandqualität"));
  // Spare height here is split 3 to 2 between lists 3 and 4.
  spalte3->addWidget(Liste(4), 2);

  auto* raster = new QGridLayout(this);
  raster->addLayout(knoepfe, 0, 0);
  raster->addLayout(spalte1, 0, 1);
  raster->addLayout(spalte2, 0, 2);
  raster->addLayout(spalte3, 0, 3);
  raster->addWidget(m_komplett, 1, 0, 1, 2, Qt::AlignLeft);
  raster->addWidget(m_schliessen, 1, 3, Qt::AlignRight);
  // The lists share the width by what their lines need (their size hints), not equally.
  resize(DialogGroesse(*this, kGroesse));
}

// Paints a 12 x 12 square at (2, 1) with a one-pixel frame. Any number the switch does not list
// gets a blue frame and a white fill.
QIcon CLabornrDlg::StatusIcon(int nummer) {
  QPixmap bild(16, 15);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  QColor rahmen(Qt::black);
  QColor fuellung;
  switch (nummer) {
    case 0:
      fuellung = QColor(0, 0, 127);
      break;
    case 1:
      fuellung = QColor(128, 255, 128);
      break;
    case 2:
      fuellung = QColor(255, 63, 63);
      break;
    case 4:
      fuellung = QColor(255, 190, 38);
      break;
    case kHubMarkeOhneUrteil:  // done, without a verdict: as in the test lists
      fuellung = Qt::white;
      break;
    default:
      rahmen = QColor(0, 0, 255);
      fuellung = Qt::white;
      break;
  }
  const QRect quadrat(2, 1, 12, 12);
  p.fillRect(quadrat, rahmen);
  // Shrinking by one pixel on each side leaves a 10 x 10 fill at (3, 2) inside the frame colour.
  p.fillRect(quadrat.adjusted(1, 1, -1, -1), fuellung);
  // Set after the fills, so only the check mark and the cross are smoothed.
  p.setRenderHint(QPainter::Antialiasing);
  if (nummer == 1 || nummer == 4) {
    // A check mark: fulfilled (4: with an exception).
    p.setPen(QPen(QColor(0, 96, 0), 2));
    p.drawPolyline(QPolygon({QPoint(5, 7), QPoint(7, 10), QPoint(11, 4)}));
  } else if (nummer == 2) {
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(5, 4, 11, 10);
    p.drawLine(11, 4, 5, 10);
  }
  return QIcon(bild);
}

void CLabornrDlg::OnInitDialog() {
  // Without a record the dispatch stays null and every handler does nothing.
  if (m_pLaborNr == nullptr) return;
  // A factory injected through SetzeDialogFabrik is kept; only a missing one is created here.
  if (!m_fabrik) m_fabrik = std::make_unique<CHubDialogFabrik>(this, m_sitzung);
  m_dispatch = std::make_unique<CHubDispatch>(*m_pLaborNr, *m_fabrik);
  m_dispatch->SetzeFehlerMeldung([](const kalmora::FileResult& r) { MeldeSchreibfehler(r); });
  m_dispatch->SetzeNennkornsiebe(&m_sitzung.Nennkornsiebe());

  const std::string titel = HubTitel(*m_pLaborNr);
  m_sitzung.SetzeAktuellerLabornummerTitel(titel);
  setWindowTitle(QString::fromStdString(titel));

  // The stored results judged again, geometric ids and the first geometric status.
  m_dispatch->Oeffne();
  // Button enabling is asked of the dispatch after Oeffne has run, starting outside Alt mode.
  AktiviereTestKnoepfe(false);

  const HubListen listen = BaueHubListen(*m_pLaborNr, *m_fabrik);
  for (std::size_t g = 0; g < listen.size(); ++g) {
    CButtonListbox* liste = m_listen[g];
    // Clearing and refilling would emit itemSelectionChanged and open a test during
    // initialisation.
    const QSignalBlocker still(liste);
    liste->clear();
    for (const HubZeile& zeile : listen[g]) {
      // A test whose dialog this program does not have yet is shown pale and cannot be chosen.
      const int row = liste->AddLine(QString::fromStdString(zeile.zeile), zeile.verfuegbar ? zeile.status : -1);
      if (!zeile.verfuegbar) liste->item(row)->setFlags(Qt::NoItemFlags);
    }
    // The layout must see the new size hints before OeffnungsGroesse measures the dialog.
    liste->updateGeometry();
  }

  // The short second list of physical tests shows all its lines.
  CButtonListbox* kurz = Liste(1);
  // Example: rows of 20 pixels, 3 lines and a 1-pixel frame give 60 + 2 + 4 = 66 pixels.
  if (kurz->count() > 0) kurz->setMinimumHeight(kurz->sizeHintForRow(0) * kurz->count() + 2 * kurz->frameWidth() + 4);
  // Large enough for the lines of the lists, as far as the screen allows.
  resize(OeffnungsGroesse(*this, kGroesse));

  AktualisiereGeoStatus();
  // Only the exact value "1" checks the box; a missing key or any other value leaves it unchecked.
  m_komplett->setChecked(kalmora::ValueOr(m_pLaborNr->Werte(), "BOOL_EINGABE_KOMPLETT") == "1");
}

void CLabornrDlg::LeseGeoSeitenIds() {
  if (m_dispatch) m_dispatch->Oeffne();
}

void CLabornrDlg::AktiviereTestKnoepfe(bool alle) {
  if (!m_dispatch) return;
  m_dispatch->SetzeAltModus(alle);
  for (std::size_t i = 0; i < m_knoepfe.size(); ++i)
    m_knoepfe[i]->setEnabled(m_dispatch->IstKnopfAktiv(static_cast<HubKnopf>(i)));
}

bool CLabornrDlg::IstNurLesend(const char* key) const { return m_dispatch && m_dispatch->IstNurLesend(key); }

bool CLabornrDlg::AltModus() const { return m_dispatch && m_dispatch->AltModus(); }

const std::string& CLabornrDlg::GeoStatus() const {
  // A static empty string lets the reference stay valid before the dispatch exists.
  static const std::string leer;
  return m_dispatch ? m_dispatch->GeoStatus() : leer;
}

void CLabornrDlg::AktualisiereGeoStatus() {
  if (!m_dispatch) return;
  m_dispatch->AktualisiereGeoStatus();
  const auto& icons = m_dispatch->GeoIcons();
  for (std::size_t i = 0; i < kStatusKnoepfe.size(); ++i) {
    // A negative icon index leaves that button's current icon in place.
    if (icons[i] >= 0) Knopf(kStatusKnoepfe[i])->setIcon(StatusIcon(icons[i]));
  }
}

void CLabornrDlg::OeffnePruefung(CButtonListbox& liste) {
  if (!m_dispatch) return;
  const QList<QListWidgetItem*> gewaehlt = liste.selectedItems();
  if (gewaehlt.isEmpty()) return;
  const int row = liste.row(gewaehlt.front());
  const std::string zeile = gewaehlt.front()->text().toStdString();
  // The Alt state is sampled now, not at key-event time, so a held Alt opens the test read-only.
  const bool alt = m_altAbfrage && m_altAbfrage();
  switch (m_dispatch->OeffnePruefung(zeile, liste.Status(row), alt)) {
    case HubErgebnis::Nichts:
      return;
    case HubErgebnis::NurGelesen:
      // A read-only opening may have left the dispatch in Alt mode, so the buttons return to their
      // normal state.
      AktiviereTestKnoepfe(false);
      return;
    default:
      // Any other result re-derives only this row's mark from the record, using field 3 of the
      // line text.
      liste.SetStatus(row, HubMarke(*m_pLaborNr, kalmora::GetField(zeile, '|', 3)));
      liste.viewport()->update();
      return;
  }
}

void CLabornrDlg::OeffneGeo(HubKnopf knopf) {
  if (!m_dispatch) return;
  // Icons are redrawn only after a save. The buttons are reset either way, because Alt may have
  // been released while the dialog was open.
  if (m_dispatch->OeffneGeoDialog(knopf) == HubErgebnis::Gespeichert) AktualisiereGeoStatus();
  AktiviereTestKnoepfe(false);
}

void CLabornrDlg::OnAllgemeines() {
  if (!m_dispatch) return;
  if (m_dispatch->OeffneAllgemeines(m_bRecyclingWerk) == HubErgebnis::Gespeichert) AktualisiereGeoStatus();
  AktiviereTestKnoepfe(false);
}

void CLabornrDlg::OnKorngroessenverteilung() {
  if (!m_dispatch) return;
  if (m_dispatch->OeffneKornsummenlinie() == HubErgebnis::Gespeichert) {
    AktualisiereGeoStatus();
    // Saving the grading can change the marks of list lines as well, so all lines are refreshed.
    AktualisiereListenMarken();
  }
  AktiviereTestKnoepfe(false);
}

void CLabornrDlg::AktualisiereListenMarken() {
  for (CButtonListbox* liste : m_listen) {
    for (int i = 0; i < liste->count(); ++i) {
      // Pale lines (not required, or no dialog) keep their -1.
      if (liste->Status(i) == -1) continue;
      liste->SetStatus(i, HubMarke(*m_pLaborNr, kalmora::GetField(liste->item(i)->text().toStdString(), '|', 3)));
    }
    liste->viewport()->update();
  }
}

void CLabornrDlg::OnFliesskoeffizient() { OeffneGeo(HubKnopf::Fliesskoeffizient); }
void CLabornrDlg::OnPlattigkeit() { OeffneGeo(HubKnopf::Plattigkeit); }
void CLabornrDlg::OnKornform() { OeffneGeo(HubKnopf::Kornform); }
void CLabornrDlg::OnBruchflaechigkeit() { OeffneGeo(HubKnopf::Bruchflaechigkeit); }
void CLabornrDlg::OnMuschelschalengehalt() { OeffneGeo(HubKnopf::Muschelschalengehalt); }
void CLabornrDlg::OnStofflZusammensetzung() { OeffneGeo(HubKnopf::StofflZusammensetzung); }

void CLabornrDlg::OnBemerkung() {
  if (!m_dispatch) return;
  m_dispatch->OeffneBemerkung();
  AktiviereTestKnoepfe(false);
}

void CLabornrDlg::OnEingabenVollstaendig() {
  if (!m_dispatch) return;
  const bool komplett = m_komplett->isChecked();
  // Not saved: the box shows what the file still holds.
  if (m_dispatch->SetzeEingabeKomplett(komplett) == HubErgebnis::Schreibfehler) {
    const QSignalBlocker still(m_komplett);
    // The blocker keeps the reverting setChecked from reaching any toggled listener.
    m_komplett->setChecked(!komplett);
  }
}

// Routing through OnOK makes "Schließen" and Enter call Schliesse. reject() is not overridden, so
// Esc and the close box skip it.
void CLabornrDlg::accept() { OnOK(); }

void CLabornrDlg::OnOK() {
  if (m_dispatch) m_dispatch->Schliesse();
  QDialog::accept();
}

bool CLabornrDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const auto* taste = static_cast<QKeyEvent*>(event);
    // A press enables all test buttons and a release returns them to the regulations. Auto-repeat
    // is ignored so a held Alt does not re-run the enabling.
    if (taste->key() == Qt::Key_Alt && !taste->isAutoRepeat()) AktiviereTestKnoepfe(event->type() == QEvent::KeyPress);
  }
  // The event is never consumed, so keys still reach the watched widget.
  return QDialog::eventFilter(watched, event);
}

}  // namespace kalmora
