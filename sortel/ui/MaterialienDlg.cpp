/*
 * Shows the materials of one plant, one row each, and lets the user create, edit, duplicate,
 * delete, reorder and pass materials between plants through a clipboard folder. m_zeilen owns the
 * records, and the tree has one item per record at the same index; every insert, erase and swap
 * changes both. Each action writes its material file at once. The material list and the order file
 * are compared with the last known file text and are written only when the rows give a different
 * text: after create and duplicate, and on closing, through done or the destructor.
 */
#include "sortel/ui/MaterialienDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <system_error>

#include "common/ui/KalmoraApp.h"
#include "common/ui/Meldung.h"
#include "common/ui/MomentBitteDlg.h"
#include "common/ui/VersionStatic.h"
#include "common/ui/XDlg.h"
#include "sortel/SortelDaten.h"
#include "sortel/ui/MaterialDlg.h"

namespace kalmora {

namespace {
const char* const kProgrammTitel = "Materialdef.-Verwaltung";
}  // namespace

CMaterialienDlg::CMaterialienDlg(SortelDaten& daten, CComboTextStore& comboTexte, QWidget* parent)
    : QDialog(parent), m_daten(daten), m_comboTexte(comboTexte) {
  setObjectName(QStringLiteral("materialien"));
  setWindowTitle(QStringLiteral("Material/Materialgruppen der Werkes ") + ToQString(m_daten.werkName));
  setSizeGripEnabled(true);

  m_liste = new QTreeWidget(this);
  m_liste->setObjectName(QStringLiteral("liste"));
  m_liste->setRootIsDecorated(false);
  m_liste->setUniformRowHeights(true);
  m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
  m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_liste->setHeaderLabels({QString(), QStringLiteral("Korngröße d"), QStringLiteral("Korngröße D"),
                            QStringLiteral("Bezeichnung intern"), QStringLiteral("Bezeichnung Druck")});
  // The sizes' headings need more than the old 72 pixels in this font.
  const int breiten[] = {10, 90, 90, 200, 200};
  for (int i = 0; i < 5; ++i) m_liste->setColumnWidth(i, breiten[i]);
  m_liste->headerItem()->setTextAlignment(1, Qt::AlignCenter);
  m_liste->headerItem()->setTextAlignment(2, Qt::AlignCenter);
  m_liste->header()->setStretchLastSection(true);
  connect(m_liste, &QTreeWidget::itemDoubleClicked, this, [this] { Aendern(); });
  // Ctrl+X on the list: the developer view of the selected material's file.
  auto* x = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_X), m_liste, nullptr, nullptr, Qt::WidgetShortcut);
  connect(x, &QShortcut::activated, this, [this] { Entwickleransicht(); });

  auto* hoch = Knopf(QString(), "hoch");
  hoch->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  hoch->setToolTip(QStringLiteral("Eintrag noch oben verschieben"));
  auto* runter = Knopf(QString(), "runter");
  runter->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  runter->setToolTip(QStringLiteral("Eintrag noch unten verschieben"));
  connect(hoch, &QPushButton::clicked, this, [this] { Hoch(); });
  connect(runter, &QPushButton::clicked, this, [this] { Runter(); });

  auto* links = new QVBoxLayout;
  links->addStretch();
  links->addWidget(hoch);
  links->addWidget(runter);
  links->addStretch();

  auto* rechts = new QVBoxLayout;
  auto* neu = Knopf(QStringLiteral("&Neu"), "neu");
  auto* aendern = Knopf(QStringLiteral("Ändern"), "aendern");
  auto* duplizieren = Knopf(QStringLiteral("&Duplizieren"), "duplizieren");
  auto* loeschen = Knopf(QStringLiteral("Löschen"), "loeschen");
  connect(neu, &QPushButton::clicked, this, [this] { Neu(); });
  connect(aendern, &QPushButton::clicked, this, [this] { Aendern(); });
  connect(duplizieren, &QPushButton::clicked, this, [this] { Duplizieren(); });
  connect(loeschen, &QPushButton::clicked, this, [this] { Loeschen(); });
  for (QPushButton* k : {neu, aendern, duplizieren, loeschen}) rechts->addWidget(k);
  rechts->addStretch();
  auto* beenden = Knopf(QStringLiteral("&Beenden"), "beenden");
  // Only Beenden is default; Knopf turns autoDefault off for every other button.
  beenden->setDefault(true);
  auto* abbrechen = Knopf(QStringLiteral("Abbrechen"), "abbrechen");
  connect(beenden, &QPushButton::clicked, this, &QDialog::accept);
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  rechts->addWidget(beenden);
  rechts->addWidget(abbrechen);

  auto* mitte = new QHBoxLayout;
  mitte->addLayout(links);
  mitte->addWidget(m_liste, 1);
  mitte->addLayout(rechts);

  auto* kopieren = Knopf(QStringLiteral("In Zwischenablage kopieren für Übernahme in ein anderes Werk"), "kopieren");
  auto* einfuegen = Knopf(QStringLiteral("Material aus Zwischenablage hier einfügen"), "einfuegen");
  connect(kopieren, &QPushButton::clicked, this, [this] { InZwischenablage(); });
  connect(einfuegen, &QPushButton::clicked, this, [this] { AusZwischenablage(); });
  auto* unten = new QHBoxLayout;
  unten->addWidget(new CVersionStatic(this));
  unten->addStretch();
  unten->addWidget(kopieren);
  unten->addWidget(einfuegen);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(mitte, 1);
  layout->addLayout(unten);
  resize(860, 480);

  // The materials are loaded while the dialog is built, so the list is full when it first shows.
  LadeMaterialien();
}

// The destructor writes too, for a dialog destroyed without done; m_geschrieben stops a second
// write.
CMaterialienDlg::~CMaterialienDlg() { SchreibeListen(); }

QPushButton* CMaterialienDlg::Knopf(const QString& text, const char* name) {
  auto* knopf = new QPushButton(text, this);
  knopf->setObjectName(QString::fromLatin1(name));
  knopf->setAutoDefault(false);
  return knopf;
}

void CMaterialienDlg::LadeMaterialien() {
  // The wait window is painted at once, because no event loop runs during the blocking load.
  CMomentBitteDlg warte;
  warte.Create();
  warte.show();
  warte.repaint();
  GeladeneMaterialien geladen = LadeSortelMaterialien(m_daten.daten, m_daten.werkId);
  m_zeilen = std::move(geladen.zeilen);
  m_unlesbar = std::move(geladen.unlesbar);
  // A locked file is never written: ListeZuSchreiben and ReihenfolgeZuSchreiben return false for
  // it.
  m_listeGesperrt = geladen.listeGesperrt;
  m_reihenfolgeGesperrt = geladen.reihenfolgeGesperrt;
  m_reihenfolgeBisher = std::move(geladen.reihenfolge);
  // What the files hold now, in the form they are written: closing writes only what differs. A
  // file that does not exist yet is created (the workbook reads it), one with lines the rows drop
  // is written again.
  m_listeStand = geladen.listeFehlt || geladen.listeZeilenEntfallen
                     ? std::nullopt
                     : std::optional<std::string>(BaueMaterialListeText(m_zeilen, {}));
  m_reihenfolgeStand = geladen.reihenfolgeFehlt
                           ? std::nullopt
                           : std::optional<std::string>(BaueReihenfolgeText(m_zeilen, m_reihenfolgeBisher, m_unlesbar));
  m_liste->clear();
  // An empty item is added per record and filled from it, keeping the indices of m_zeilen and the
  // tree aligned.
  for (std::size_t i = 0; i < m_zeilen.size(); ++i) {
    m_liste->addTopLevelItem(new QTreeWidgetItem);
    FuelleZeile(static_cast<int>(i));
  }
  warte.hide();
  // These are the files that could not be read; they are reported once and not written.
  if (!geladen.fehler.empty()) {
    QString text =
        QString::fromUtf8("Nicht alle Materialdateien konnten gelesen werden. Sie werden nicht verändert:\n");
    for (const std::string& f : geladen.fehler) text += QStringLiteral("\n") + ToQString(f);
    ZeigeMeldung(text, QString::fromLatin1(kProgrammTitel), QMessageBox::Warning, this);
  }
  if (!geladen.hinweise.empty()) {
    QString text;
    for (const std::string& h : geladen.hinweise)
      text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + ToQString(h);
    ZeigeMeldung(text, QString::fromLatin1(kProgrammTitel), QMessageBox::Warning, this);
  }
}

bool CMaterialienDlg::ListeZuSchreiben() const {
  // The names kept unread follow the rows unchanged: the rows alone tell whether the list changed,
  // and a long kept line is not made text for nothing.
  return !m_listeGesperrt && !(m_listeStand && *m_listeStand == BaueMaterialListeText(m_zeilen, {}));
}

bool CMaterialienDlg::ReihenfolgeZuSchreiben() const {
  // The order file is compared the same way, with the previous order and the unread names as part
  // of its text.
  return !m_reihenfolgeGesperrt &&
         !(m_reihenfolgeStand && *m_reihenfolgeStand == BaueReihenfolgeText(m_zeilen, m_reihenfolgeBisher, m_unlesbar));
}

bool CMaterialienDlg::SchreibeListe() {
  // Nothing to write counts as success.
  if (!ListeZuSchreiben()) return true;
  // The text is built before writing and becomes the new state only on success, so a failed write
  // is tried again on closing.
  std::string stand = BaueMaterialListeText(m_zeilen, {});
  const FileResult r = SchreibeMaterialListe(m_daten.daten, m_daten.werkId, m_zeilen, m_unlesbar, m_writer);
  if (r) m_listeStand = std::move(stand);
  return MeldeSchreibfehler(r, this);
}

bool CMaterialienDlg::SchreibeReihenfolgeDatei() {
  if (!ReihenfolgeZuSchreiben()) return true;
  std::string text = BaueReihenfolgeText(m_zeilen, m_reihenfolgeBisher, m_unlesbar);
  const FileResult r =
      SchreibeReihenfolge(m_daten.daten, m_daten.werkId, m_zeilen, m_writer, m_reihenfolgeBisher, m_unlesbar);
  if (r) m_reihenfolgeStand = std::move(text);
  return MeldeSchreibfehler(r, this);
}

void CMaterialienDlg::FuelleZeile(int zeile) {
  QTreeWidgetItem* item = m_liste->topLevelItem(zeile);
  // A row without an item or a record is left as it is.
  if (item == nullptr || zeile >= static_cast<int>(m_zeilen.size())) return;
  const CMaterialDaten& m = *m_zeilen[static_cast<std::size_t>(zeile)];
  item->setText(1, ToQString(m.HoleWert("KL_D")));
  item->setText(2, ToQString(m.HoleWert("GR_D")));
  item->setText(3, ToQString(m.HoleWert("BEZEICHNUNG")));
  item->setText(4, ToQString(m.HoleWert("GESTEINSKOERNUNG_AUSDRUCK")));
  item->setTextAlignment(1, Qt::AlignCenter);
  item->setTextAlignment(2, Qt::AlignCenter);
}

int CMaterialienDlg::AktuelleZeile() const {
  const QList<QTreeWidgetItem*> gewaehlt = m_liste->selectedItems();
  if (gewaehlt.isEmpty()) return -1;
  return m_liste->indexOfTopLevelItem(gewaehlt.front());
}

void CMaterialienDlg::WaehleZeile(int zeile) {
  QTreeWidgetItem* item = m_liste->topLevelItem(zeile);
  if (item == nullptr) return;
  m_liste->clearSelection();
  m_liste->setCurrentItem(item);
  item->setSelected(true);
}

// The position must lie between 0 and the row count; the record and its tree item go in at the
// same index.
void CMaterialienDlg::FuegeEin(int position, std::unique_ptr<CMaterialDaten> material) {
  m_zeilen.insert(m_zeilen.begin() + position, std::move(material));
  m_liste->insertTopLevelItem(position, new QTreeWidgetItem);
  FuelleZeile(position);
}

void CMaterialienDlg::Aendern() {
  const int zeile = AktuelleZeile();
  if (zeile < 0) return;
  // The editor works on a copy, so a cancel leaves the listed record untouched.
  auto kopie = std::make_unique<CMaterialDaten>(*m_zeilen[static_cast<std::size_t>(zeile)]);
  CMaterialDlg dlg(m_daten, m_comboTexte, *kopie);
  if (dlg.exec() != QDialog::Accepted) return;
  // The row shows what the file holds: a copy that could not be written is not taken.
  if (!MeldeSchreibfehler(kopie->SchreibeDatei(m_writer), this)) return;
  m_zeilen[static_cast<std::size_t>(zeile)] = std::move(kopie);
  FuelleZeile(zeile);
}

void CMaterialienDlg::Neu() {
  auto material = std::make_unique<CMaterialDaten>();
  // A new material starts with a placeholder name and this plant's id.
  material->Werte()["BEZEICHNUNG"] = "unbenannt";
  material->Werte()["WERK_ID"] = m_daten.werkId;
  // The list names the new file at once: one that may not be written refuses it before it exists.
  if (ListeNichtSchreibbar()) return;
  // The file is created before the row is added, so a failed creation adds no row.
  if (!MeldeSchreibfehler(LegeMaterialAn(m_daten.daten, *material, {}, m_writer), this)) return;
  FuegeEin(0, std::move(material));
  WaehleZeile(0);
  // The list is written at once; the order file waits until closing.
  SchreibeListe();
}

void CMaterialienDlg::Duplizieren() {
  const int zeile = AktuelleZeile();
  if (zeile < 0) return;
  const CMaterialDaten& quelle = *m_zeilen[static_cast<std::size_t>(zeile)];
  auto kopie = std::make_unique<CMaterialDaten>(quelle);
  // The copy is named "Kopie von" followed by the source's name; the other keys come from the
  // source.
  kopie->Werte()["BEZEICHNUNG"] = "Kopie von " + quelle.HoleWert("BEZEICHNUNG");
  if (ListeNichtSchreibbar()) return;
  if (!MeldeSchreibfehler(LegeMaterialAn(m_daten.daten, *kopie, {}, m_writer), this)) return;
  // The copy takes the source's index and pushes the source one row down, so the copy is then
  // selected.
  FuegeEin(zeile, std::move(kopie));
  WaehleZeile(zeile);
  SchreibeListe();
}

bool CMaterialienDlg::ListeNichtSchreibbar() {
  // A locked list is never written, so it does not block the action: false lets it go on.
  if (m_listeGesperrt) return false;
  return !MeldeSchreibfehler(CheckReplaceable({MaterialListePfad(m_daten.daten, m_daten.werkId)}), this);
}

void CMaterialienDlg::Loeschen() {
  const int zeile = AktuelleZeile();
  if (zeile < 0) return;
  FuelleZeile(zeile);
  const CMaterialDaten& material = *m_zeilen[static_cast<std::size_t>(zeile)];
  const Meldung frage{ToQString(LoeschFrage(material)),
                      QStringLiteral("Material löschen"),
                      QMessageBox::Question,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                      QMessageBox::NoButton,
                      this};
  // No, Cancel and closing the question all keep the material.
  if (ZeigeMeldung(frage) != QMessageBox::Yes) return;
  if (ListeNichtSchreibbar()) return;
  // A file that cannot be set aside stays listed: the row keeps showing what is on disk.
  if (!MeldeSchreibfehler(LoescheMaterialDatei(material), this)) return;
  m_zeilen.erase(m_zeilen.begin() + zeile);
  // takeTopLevelItem hands over the item, so it is deleted here.
  delete m_liste->takeTopLevelItem(zeile);
}

void CMaterialienDlg::InZwischenablage() {
  const int zeile = AktuelleZeile();
  if (zeile < 0) return;
  // A failed copy is reported; the list does not change.
  MeldeSchreibfehler(KopiereInZwischenablage(*m_zeilen[static_cast<std::size_t>(zeile)],
                                             ZwischenablagePfad(m_daten.zwischenablageOrdner), m_writer),
                     this);
}

void CMaterialienDlg::AusZwischenablage() {
  auto material = std::make_unique<CMaterialDaten>();
  const Einfuegen ergebnis =
      LeseAusZwischenablage(ZwischenablagePfad(m_daten.zwischenablageOrdner), m_daten.werkId, *material);
  // Any result other than Ok is explained in a message, and nothing is added.
  if (ergebnis != Einfuegen::Ok) {
    ZeigeMeldung(ToQString(EinfuegenMeldung(ergebnis)), QString::fromLatin1(kProgrammTitel), QMessageBox::NoIcon, this);
    return;
  }
  if (ListeNichtSchreibbar()) return;
  if (!MeldeSchreibfehler(LegeMaterialAn(m_daten.daten, *material, {}, m_writer), this)) return;
  FuegeEin(0, std::move(material));
  WaehleZeile(0);
}

void CMaterialienDlg::Tausche(int a, int b) {
  // Only the owning pointers are swapped; both tree items are refilled from their new records.
  std::swap(m_zeilen[static_cast<std::size_t>(a)], m_zeilen[static_cast<std::size_t>(b)]);
  FuelleZeile(a);
  FuelleZeile(b);
}

void CMaterialienDlg::Hoch() {
  const int zeile = AktuelleZeile();
  // The first row, or no selection (-1), cannot move up.
  if (zeile <= 0) return;
  Tausche(zeile - 1, zeile);
  WaehleZeile(zeile - 1);
  m_liste->setFocus();
}

void CMaterialienDlg::Runter() {
  const int zeile = AktuelleZeile();
  // The last row cannot move down.
  if (zeile < 0 || zeile + 1 >= static_cast<int>(m_zeilen.size())) return;
  Tausche(zeile, zeile + 1);
  WaehleZeile(zeile + 1);
  m_liste->setFocus();
}

void CMaterialienDlg::Entwickleransicht() {
  const int zeile = AktuelleZeile();
  if (zeile < 0) return;
  const std::filesystem::path pfad = m_zeilen[static_cast<std::size_t>(zeile)]->HoleDateipfad();
  std::error_code ec;
  // A path that does not exist, or cannot be checked, is passed on as an empty string.
  CXDlg dlg(std::filesystem::exists(pfad, ec) ? pfad.string() : std::string(), this);
  dlg.exec();
}

void CMaterialienDlg::SchreibeListen() {
  if (m_geschrieben) return;
  m_geschrieben = true;
  // The workbook reads both for the same rows: one that may not be written keeps the other as well.
  std::vector<std::filesystem::path> ziele;
  if (ListeZuSchreiben()) ziele.push_back(MaterialListePfad(m_daten.daten, m_daten.werkId));
  if (ReihenfolgeZuSchreiben()) ziele.push_back(ReihenfolgePfad(m_daten.daten, m_daten.werkId));
  // All targets are checked before either file is written, so a failed check leaves both files as
  // they are.
  if (!MeldeSchreibfehler(CheckReplaceable(ziele), this)) return;
  SchreibeListe();
  SchreibeReihenfolgeDatei();
}

void CMaterialienDlg::done(int r) {
  // Both closing buttons and the close box leave the files matching the rows.
  SchreibeListen();
  QDialog::done(r);
}

}  // namespace kalmora
