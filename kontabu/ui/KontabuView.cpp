/*
 * Shows the addresses of a CAdressDatei in a six-column table, with a read-only detail pane for
 * the current row and buttons to change, add or delete an address or ask to quit. Each table row
 * carries a pointer to its CAdresse in column 0, so rows stay tied to their address after sorting
 * or skipped deleted entries. Changing the current cell refreshes the detail text and the enabled
 * state of the change and delete buttons. Changing or adding goes through a dialog and rebuilds
 * the address line, and saves the file. Deleting only marks the address, so it reaches the file at
 * the next save. Column widths and window position go to and come from the application profile.
 */
#include "kontabu/ui/KontabuView.h"

#include <QFrame>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <algorithm>

#include "common/ColumnState.h"
#include "common/Numbers.h"
#include "common/ui/AboutDlg.h"
#include "common/ui/DialogMass.h"
#include "common/ui/FensterPlatz.h"
#include "common/ui/KalmoraApp.h"
#include "common/ui/Meldung.h"
#include "common/ui/NurLesen.h"
#include "common/ui/VersionStatic.h"
#include "kontabu/AdressAnsicht.h"
#include "kontabu/AdressDatei.h"
#include "kontabu/ui/AendDlg.h"
#include "kontabu/ui/DebugDlg.h"
#include "kontabu/ui/NeuDlg.h"

namespace kalmora {

namespace {

// Profile key under which the column widths are saved and restored as one text.
const char* const kSpaltenSchluessel = "ListWidth/AdressInfo";
const char* const kPositionSchluessel = "WinPos/Adressverwaltung";

// Title, base width and a sample text for one column. The constructor passes all three to
// SpaltenBreite to set the starting width.
struct Spalte {
  const char* titel;
  int breite;
  const char* muster;  // a text the column should show whole
};
// Order must follow the column numbers that AdressSpaltenText uses, because SetzeZeile asks it for
// each column by index.
constexpr Spalte kSpalten[kAdressSpalten] = {
    {"Nr.", 50, "99999"}, {"Name", 300, ""}, {"Strasse", 100, "Industriestrasse 17"},
    {"PLZ", 45, "35394"}, {"Ort", 150, ""},  {"Zeitstempel", 60, "202303141022N"}};

// kRand is the outer margin of the form and kAbstand is the gap between stacked parts; Anordnen
// builds every position from these two.
constexpr int kRand = 10;
constexpr int kAbstand = 6;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QPushButton* Knopf(const char* text, const char* name, QWidget* parent) {
  auto* knopf = new QPushButton(QString::fromUtf8(text), parent);
  knopf->setObjectName(QString::fromLatin1(name));
  knopf->setAutoDefault(false);
  return knopf;
}

// The hidden area at the bottom of the form that opens the debug dialog: a button that draws
// nothing.
class CUnsichtbarerKnopf : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  // Drawing nothing leaves the button invisible but still clickable.
  void paintEvent(QPaintEvent*) override {}
};

}  // namespace

// The column widths must be set before Anordnen, which sums them for the form width. The list must
// be filled before AktualisiereAuswahl, so the buttons start out enabled only if a row is current.
CKontabuView::CKontabuView(CAdressDatei& adressen, QString debugText, QWidget* parent)
    : QWidget(parent), m_adressen(adressen), m_debugText(std::move(debugText)) {
  m_liste = new QTableWidget(0, kAdressSpalten, this);
  m_liste->setObjectName(QStringLiteral("liste"));
  m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
  m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_liste->setShowGrid(true);
  m_liste->setWordWrap(false);
  m_liste->verticalHeader()->hide();
  m_liste->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Row height is the font height plus 4 and at least 15; a 13-pixel font gives 17.
  m_liste->verticalHeader()->setDefaultSectionSize(std::max(15, m_liste->fontMetrics().height() + 4));
  m_liste->horizontalHeader()->setSectionsClickable(true);
  m_liste->horizontalHeader()->setMinimumSectionSize(10);
  m_liste->horizontalHeader()->setHighlightSections(false);
  m_liste->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QStringList titel;
  for (const Spalte& s : kSpalten) titel << QString::fromLatin1(s.titel);
  m_liste->setHorizontalHeaderLabels(titel);
  for (int i = 0; i < kAdressSpalten; ++i)
    m_liste->setColumnWidth(
        i, SpaltenBreite(*m_liste, kSpalten[i].breite,
                         {QString::fromLatin1(kSpalten[i].titel), QString::fromLatin1(kSpalten[i].muster)}, 16));

  m_linie = new QFrame(this);
  static_cast<QFrame*>(m_linie)->setFrameShape(QFrame::HLine);
  static_cast<QFrame*>(m_linie)->setFrameShadow(QFrame::Sunken);
  m_detail = new QPlainTextEdit(this);
  m_detail->setObjectName(QStringLiteral("detail"));
  MacheFeldNurLesend(m_detail);

  m_aendern = Knopf("Adresse &ändern", "aendern", this);
  m_neu = Knopf("&Neue Adresse hinzufügen", "neu", this);
  m_loeschen = Knopf("Adresse &Löschen", "loeschen", this);
  m_beenden = Knopf("Programm be&enden ...", "beenden", this);
  m_version = new CVersionStatic(this);
  m_version->adjustSize();
  // No system menu under Qt: the about box sits beside the version label.
  m_info = Knopf("Inf&o über Kalmora", "info", this);
  m_info->adjustSize();
  m_debug = new CUnsichtbarerKnopf(this);
  m_debug->setObjectName(QStringLiteral("debug"));
  m_debug->setFocusPolicy(Qt::NoFocus);

  // The cell arguments are dropped; AktualisiereAuswahl reads the current row itself.
  connect(m_liste, &QTableWidget::currentCellChanged, this, [this] { AktualisiereAuswahl(); });
  connect(m_liste->horizontalHeader(), &QHeaderView::sectionClicked, this, &CKontabuView::Sortiere);
  connect(m_aendern, &QPushButton::clicked, this, &CKontabuView::AendereAdresse);
  connect(m_neu, &QPushButton::clicked, this, &CKontabuView::NeueAdresse);
  connect(m_loeschen, &QPushButton::clicked, this, &CKontabuView::LoescheAdresse);
  connect(m_beenden, &QPushButton::clicked, this, &CKontabuView::BeendenAngefordert);
  connect(m_info, &QPushButton::clicked, this, [this] {
    CAboutDlg dlg(this);
    dlg.exec();
  });
  // Shows the text handed to the constructor.
  connect(m_debug, &QPushButton::clicked, this, [this] {
    CDebugDlg dlg(m_debugText, this);
    dlg.exec();
  });

  Anordnen();
  FuelleListe();
  AktualisiereAuswahl();
}

// The form at the size its texts ask for; the resizer keeps the layout at every other size.
void CKontabuView::Anordnen() {
  // The buttons share one width: at least 160, or the widest size hint of the four.
  int knopfBreite = 160;
  for (const QPushButton* k : {m_aendern, m_neu, m_loeschen, m_beenden})
    knopfBreite = std::max(knopfBreite, k->sizeHint().width());
  const int knopfHoehe = m_neu->sizeHint().height();
  int listenBreite = 2 * m_liste->frameWidth();
  for (int i = 0; i < kAdressSpalten; ++i) listenBreite += m_liste->columnWidth(i);
  // Wide enough for the list, or for two buttons plus 200. Columns of 705 with a 1-pixel frame
  // give 707 + 20 = 727, which beats 2·160 + 30 + 200 = 550.
  const int breite = std::max(listenBreite + 2 * kRand, 2 * knopfBreite + 3 * kRand + 200);
  const int fussHoehe = std::max(m_version->height(), m_info->height());
  const int knopfBlock = 4 * knopfHoehe + 3 * kAbstand;
  // Sized to show 14 rows under the header.
  const int listenHoehe =
      14 * m_liste->verticalHeader()->defaultSectionSize() + m_liste->horizontalHeader()->sizeHint().height();
  // Top to bottom: margin, list, gap, 2-pixel line, gap, four buttons, gap, footer, margin.
  const int hoehe = kRand + listenHoehe + 2 * kAbstand + 2 + knopfBlock + kAbstand + fussHoehe + kRand;

  m_liste->setGeometry(kRand, kRand, breite - 2 * kRand, listenHoehe);
  const int linieOben = kRand + listenHoehe + kAbstand;
  m_linie->setGeometry(kRand, linieOben, breite - 2 * kRand, 2);
  const int blockOben = linieOben + 2 + kAbstand;
  const int knopfLinks = breite - kRand - knopfBreite;
  int y = blockOben;
  for (QPushButton* k : {m_aendern, m_neu, m_loeschen, m_beenden}) {
    k->setGeometry(knopfLinks, y, knopfBreite, knopfHoehe);
    y += knopfHoehe + kAbstand;
  }
  // The detail pane fills the space left of the buttons and is as tall as the button block.
  m_detail->setGeometry(kRand, blockOben, knopfLinks - 2 * kRand, knopfBlock);
  const int fussOben = hoehe - kRand - fussHoehe;
  m_version->move(kRand, fussOben + (fussHoehe - m_version->height()) / 2);
  m_info->move(m_version->geometry().right() + 10, fussOben);
  m_debug->setGeometry(breite - kRand - 40, fussOben, 40, fussHoehe);

  resize(breite, hoehe);
  // The detail pane may shrink to 200 and the list to 80 in height. With width 727 and buttons at
  // x 557, the pane is 537 wide, so the minimum width is 727 − 337 = 390.
  setMinimumSize(breite - (knopfLinks - 2 * kRand - 200), hoehe - listenHoehe + 80);
  // The resizer gets the designed size after every widget is placed; resizeEvent then hands it
  // each later size.
  m_resize.SetzeModus(2);
  m_resize.BeiGroesse(this, breite, hoehe);
}

void CKontabuView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_resize.SetzeModus(2);
  m_resize.BeiGroesse(this, event->size().width(), event->size().height());
}

void CKontabuView::FuelleListe() {
  // Clears all rows first, so refilling never duplicates. Deleted addresses get no row, so a row
  // number is not an index into the file.
  m_liste->setRowCount(0);
  for (const auto& adresse : m_adressen.Adressen()) {
    if (adresse->IstGeloescht()) continue;
    const int zeile = m_liste->rowCount();
    m_liste->insertRow(zeile);
    SetzeZeile(zeile, *adresse);
  }
}

void CKontabuView::SetzeZeile(int zeile, const CAdresse& adresse) {
  for (int spalte = 0; spalte < kAdressSpalten; ++spalte) {
    auto* eintrag = new QTableWidgetItem(Q(AdressSpaltenText(adresse, spalte)));
    // Only column 0 carries the address pointer. The CAdresse must stay at the same place for as
    // long as its row exists.
    if (spalte == 0) eintrag->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&adresse)));
    m_liste->setItem(zeile, spalte, eintrag);
  }
}

CAdresse* CKontabuView::AdresseDerZeile(int zeile) const {
  // A negative row, or a row without an item, yields nullptr.
  const QTableWidgetItem* eintrag = zeile >= 0 ? m_liste->item(zeile, 0) : nullptr;
  return eintrag == nullptr ? nullptr : reinterpret_cast<CAdresse*>(eintrag->data(Qt::UserRole).value<quintptr>());
}

void CKontabuView::AktualisiereAuswahl() {
  // With no current row, or an empty list, the index becomes -1; the pane is then cleared and both
  // buttons are disabled.
  m_aktuelleZeile = m_liste->currentRow() < m_liste->rowCount() ? m_liste->currentRow() : -1;
  const CAdresse* adresse = AdresseDerZeile(m_aktuelleZeile);
  if (adresse == nullptr) m_aktuelleZeile = -1;
  m_detail->setPlainText(adresse == nullptr ? QString() : Q(AdressDetailText(*adresse)));
  m_aendern->setEnabled(adresse != nullptr);
  m_loeschen->setEnabled(adresse != nullptr);
}

void CKontabuView::Sortiere(int spalte) {
  // Only a parameter of 100 or more is kept, as 100; anything else is kept as 0. It is remembered
  // with the column for the next header click.
  const int parameter = Sortierrichtung(spalte, m_letzteSpalte, m_richtung);
  m_richtung = parameter >= 100 ? 100 : 0;
  m_letzteSpalte = spalte;

  std::vector<CAdresse*> zeilen;
  for (int i = 0; i < m_liste->rowCount(); ++i) zeilen.push_back(AdresseDerZeile(i));
  const CAdresse* aktuell = AdresseDerZeile(m_aktuelleZeile);
  // A stable sort keeps the earlier order of addresses that compare equal.
  std::stable_sort(zeilen.begin(), zeilen.end(), [parameter](const CAdresse* a, const CAdresse* b) {
    return VergleicheAdressen(*a, *b, parameter) < 0;
  });
  // Blocking signals stops currentCellChanged from firing for each rewritten row. The current
  // address is found again by pointer, and one AktualisiereAuswahl follows.
  const QSignalBlocker stumm(m_liste);
  for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
    SetzeZeile(i, *zeilen[static_cast<std::size_t>(i)]);
    if (zeilen[static_cast<std::size_t>(i)] == aktuell) m_liste->setCurrentCell(i, 0);
  }
  AktualisiereAuswahl();
}

void CKontabuView::AendereAdresse() {
  CAdresse* adresse = AdresseDerZeile(m_aktuelleZeile);
  if (adresse == nullptr) return;
  // Rebuilt from fields it does not have, the line would lose text for good.
  if (!adresse->IstAenderbar()) {
    ZeigeMeldung(Q(UnpassendAenderText(*adresse)), QStringLiteral("Adressenverwaltung"), QMessageBox::Information,
                 this);
    return;
  }
  // The dialog gets the fields converted out of the file form. Only the name is converted back
  // when the line is rebuilt.
  AdressTexte texte{adresse->Nummer(),
                    NameAusDatei(adresse->Name()),
                    FeldAusDatei(adresse->Strasse()),
                    FeldAusDatei(adresse->PLZ()),
                    FeldAusDatei(adresse->Ort()),
                    adresse->Zeitstempel()};
  CAendDlg dlg(texte, this);
  if (dlg.exec() == QDialog::Accepted) {
    const AdressTexte& neu = dlg.Ausgabe();
    // The address rereads the rebuilt line, then its row and the detail pane are redrawn from it.
    adresse->LeseZeile(
        BildeAdressZeile(neu.nummer, NameFuerDatei(neu.name), neu.strasse, neu.plz, neu.ort, neu.zeitstempel));
    SetzeZeile(m_aktuelleZeile, *adresse);
    AktualisiereAuswahl();
  }
  // Cancel writes too: an address deleted before leaves the file now.
  SpeichereAdressen();
}

void CKontabuView::NeueAdresse() {
  AdressTexte texte;
  // Proposes the highest number plus one, so 41 gives "42". The 1LL makes the sum 64-bit.
  texte.nummer = FormatInt(m_adressen.HoechsteNummer() + 1LL);
  CNeuDlg dlg(texte, m_adressen, this);
  if (dlg.exec() == QDialog::Accepted) {
    const AdressTexte& neu = dlg.Ausgabe();
    // The returned address is what the new row points at.
    const CAdresse& adresse = m_adressen.FuegeAdresseHinzu(
        BildeAdressZeile(neu.nummer, NameFuerDatei(neu.name), neu.strasse, neu.plz, neu.ort, neu.zeitstempel));
    // Appends the row at the end, whatever the sort. Signals stay blocked so the current row and
    // detail pane do not change.
    const QSignalBlocker stumm(m_liste);
    const int zeile = m_liste->rowCount();
    m_liste->insertRow(zeile);
    SetzeZeile(zeile, adresse);
  }
  SpeichereAdressen();
}

void CKontabuView::LoescheAdresse() {
  CAdresse* adresse = AdresseDerZeile(m_aktuelleZeile);
  if (adresse == nullptr) return;
  Meldung frage;
  frage.text = QString::fromUtf8("Wollen Sie die gewählte Adresse wirklich löschen?");
  frage.titel = QStringLiteral("Adressenverwaltung");
  frage.icon = QMessageBox::Warning;
  frage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  frage.eltern = this;
  // No and Cancel both leave the address untouched.
  if (ZeigeMeldung(frage) != QMessageBox::Yes) return;
  // The address is only marked, so the pointers of other rows stay valid. It is not saved here; it
  // leaves the file at the next save.
  adresse->SetzeGeloescht();
  m_liste->removeRow(m_aktuelleZeile);
  AktualisiereAuswahl();
  m_liste->setFocus();
}

// A failed write is reported to the user from here.
void CKontabuView::SpeichereAdressen() { MeldeSchreibfehler(m_adressen.SpeichereAdressen(), this); }

void CKontabuView::StelleEinstellungenWiederHer() {
  const std::vector<int> breiten = ParseColumnWidths(
      CKalmoraApp::Profile()->value(QString::fromLatin1(kSpaltenSchluessel)).toString().toStdString());
  // Stored widths apply to as many columns as they cover, at least 10 each, the header's minimum.
  // A short or missing list leaves the other columns at their starting widths.
  for (int i = 0; i < kAdressSpalten && i < static_cast<int>(breiten.size()); ++i)
    m_liste->setColumnWidth(i, std::max(breiten[static_cast<std::size_t>(i)], 10));
  kalmora::StelleFensterPositionWiederHer(window(), QString::fromLatin1(kPositionSchluessel));
}

void CKontabuView::SpeichereEinstellungen() const {
  std::vector<int> breiten;
  // All six widths go back under the same key that StelleEinstellungenWiederHer reads.
  for (int i = 0; i < kAdressSpalten; ++i) breiten.push_back(m_liste->columnWidth(i));
  CKalmoraApp::Profile()->setValue(QString::fromLatin1(kSpaltenSchluessel), Q(FormatColumnNumbers(breiten)));
  kalmora::SpeichereFensterPosition(window(), QString::fromLatin1(kPositionSchluessel));
}

}  // namespace kalmora
