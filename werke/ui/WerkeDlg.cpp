/*
 * The plant list window lists the plant files of one view, creates new plants and opens a plant in
 * the workbook program. It archives, restores or deletes plants by renaming their files. Rows own
 * their CWerkDaten records, and m_zuletztGeoeffnet points at the record opened last; it is cleared
 * wherever a row or all records are freed, so activation can reread that row without touching a
 * freed record. Each workbook process stays in m_prozesse while it runs, and its end rereads the
 * plant's row by path. Column widths and the window position come from the profile at start and
 * are written back in the destructor.
 */
#include "werke/ui/WerkeDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <system_error>

#include "common/ColumnState.h"
#include "common/Fields.h"
#include "common/NameCheck.h"
#include "common/Numbers.h"
#include "common/ProcessStart.h"
#include "common/ui/AboutDlg.h"
#include "common/ui/DialogMass.h"
#include "common/ui/KalmoraApp.h"
#include "common/ui/Meldung.h"
#include "common/ui/RunProcess.h"
#include "common/ui/VersionStatic.h"
#include "common/ui/FensterPlatz.h"
#include "werk/basis/WerkDaten.h"
#include "werke/WerkeDateien.h"
#include "werke/WerkeListe.h"
#include "werke/ui/WerkdatenDlg.h"
#include "werke/ui/WerkeListCtrl.h"

namespace kalmora {

namespace fs = std::filesystem;

namespace {

// Title of every message box this dialog shows.
const char* const kTitel = "Werkeverwaltung";
const char* const kPositionSchluessel = "WinPos/WerkeMain";
// Holds the column widths, read as fields separated by semicolons.
const char* const kSpaltenSchluessel = "WerkDialog/Spalteninfo";

QPushButton* Knopf(const char* text, const char* name, QWidget* parent) {
  auto* knopf = new QPushButton(QString::fromUtf8(text), parent);
  // The object names let the tests find the buttons.
  knopf->setObjectName(QString::fromLatin1(name));
  return knopf;
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

CWerkeDlg::CWerkeDlg(const fs::path& datenOrdner, QWidget* parent) : QDialog(parent), m_datenOrdner(datenOrdner) {
  m_liste = new CWerkeListCtrl(this);
  m_liste->setObjectName(QStringLiteral("liste"));
  m_neu = Knopf("&Neues Werk", "neu", this);
  m_oeffnen = Knopf("Werk ö&ffnen", "oeffnen", this);
  m_loeschen = Knopf("Werk &löschen", "loeschen", this);
  m_archivieren = Knopf("&Archivieren", "archivieren", this);
  m_ansichtKnopf = Knopf("&Archiv / Normal", "ansicht", this);
  m_dearchivieren = Knopf("&Dearchivieren", "dearchivieren", this);
  m_beenden = Knopf("Beenden", "beenden", this);
  // Enter closes the dialog, as Escape does.
  m_beenden->setDefault(true);
  m_version = new CVersionStatic(this);
  // No system menu under Qt: the about box sits beside the version label.
  m_info = Knopf("Inf&o über Kalmora", "info", this);
  // Not auto-default, so focus on this button does not take Enter away from Beenden.
  m_info->setAutoDefault(false);

  connect(m_neu, &QPushButton::clicked, this, &CWerkeDlg::NeuesWerk);
  connect(m_oeffnen, &QPushButton::clicked, this, &CWerkeDlg::OeffneWerk);
  connect(m_liste, &CWerkeListCtrl::ZeileDoppelklick, this, &CWerkeDlg::OeffneWerk);
  connect(m_loeschen, &QPushButton::clicked, this, &CWerkeDlg::LoescheWerke);
  connect(m_archivieren, &QPushButton::clicked, this, &CWerkeDlg::ArchiviereWerke);
  connect(m_dearchivieren, &QPushButton::clicked, this, &CWerkeDlg::DearchiviereWerke);
  connect(m_ansichtKnopf, &QPushButton::clicked, this, &CWerkeDlg::WechsleAnsicht);
  connect(m_beenden, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_info, &QPushButton::clicked, this, [this] {
    CAboutDlg dlg(this);
    dlg.exec();
  });

  // 92 pixels, unless the font needs more for a button's text (the view button's in every view).
  for (const QPushButton* knopf : {m_neu, m_oeffnen, m_loeschen, m_archivieren, m_dearchivieren, m_beenden})
    m_knopfBreite = std::max(m_knopfBreite, knopf->sizeHint().width());
  // The view button's text changes with the view, so it is measured with each view's text;
  // AktualisiereAnsicht sets the right text afterwards.
  for (int ansicht : {kAnsichtNormal, kAnsichtArchiviert, kAnsichtGeloescht}) {
    m_ansichtKnopf->setText(QString::fromUtf8(AnsichtDaten(ansicht).knopfText));
    m_knopfBreite = std::max(m_knopfBreite, m_ansichtKnopf->sizeHint().width());
  }

  resize(DialogGroesse(*this, QSize(900, 450)));
  OnInitDialog();
}

CWerkeDlg::~CWerkeDlg() {
  // Saved while the list and its header still exist.
  SpeichereEinstellungen();
  // Deleting a running QProcess would kill the workbook: it outlives the list and is freed when
  // it ends.
  for (QProcess* prozess : m_prozesse) disconnect(prozess, nullptr, this, nullptr);
  GibWerkeFrei();
}

void CWerkeDlg::OnInitDialog() {
  // The list always starts on the normal view's files.
  LadeWerke(AnsichtDaten(kAnsichtNormal).endung);
  // Sorted by plant name.
  m_liste->SortiereNachSpalte(1);

  const std::string breiten =
      CKalmoraApp::Profile()->value(QString::fromLatin1(kSpaltenSchluessel)).toString().toStdString();
  for (int i = 0; i < m_liste->columnCount(); ++i) {
    const std::string feld = kalmora::GetField(breiten, ';', i);
    // An empty field keeps the column's default width, and a stored width below 10 becomes 10. For
    // example, "20;;3" sets column 0 to 20, leaves column 1 as it is and sets column 2 to 10.
    if (!feld.empty()) m_liste->header()->resizeSection(i, std::max(kalmora::ParseInt(feld), 10));
  }

  StelleFensterPositionWiederHer();
  AktualisiereAnsicht();
  Anordnen();
}

void CWerkeDlg::StelleFensterPositionWiederHer() {
  kalmora::StelleFensterPositionWiederHer(this, QString::fromLatin1(kPositionSchluessel));
}

void CWerkeDlg::SpeichereEinstellungen() {
  kalmora::SpeichereFensterPosition(this, QString::fromLatin1(kPositionSchluessel));
  std::vector<int> breiten;
  // One width per column in column order, as OnInitDialog reads them back.
  for (int i = 0; i < m_liste->columnCount(); ++i) breiten.push_back(m_liste->header()->sectionSize(i));

  const auto profil = CKalmoraApp::Profile();
  profil->setValue(QString::fromLatin1(kSpaltenSchluessel), Text(kalmora::FormatColumnNumbers(breiten)));
}

namespace {

// Reads the plant file at `pfad` into `werk`; what is wrong with it, or "" when it was read whole.
// A plant file cut off, unreadable, empty, without its ID or naming two IDs is named, as the
// workbook refuses to open it; listed, it would show a fragment (or a blank row) as the plant.
std::string LeseWerk(CWerkDaten& werk, const fs::path& pfad) {
  // LeseDatei can succeed yet report a status other than Ok, so both results are checked.
  kalmora::TextReadStatus status = kalmora::TextReadStatus::Ok;
  if (!werk.LeseDatei(pfad, &status) || status != kalmora::TextReadStatus::Ok)
    return kalmora::ReadProblemText(pfad, status);
  if (werk.WerkId().empty()) {
    std::error_code fehler;
    // The file counts as empty only when its size was read without error and is 0; a size that
    // cannot be read is reported as a missing ID.
    const bool leer = fs::file_size(pfad, fehler) == 0 && !fehler;
    return "Die Werksdatei \"" + kalmora::ShownPath(pfad) + "\"" +
           (leer ? " ist leer (0 Byte)." : " enthält keine Werks-ID (Zeile \"ID=\").");
  }
  return werk.DoppelteIdMeldung();
}

}  // namespace

void CWerkeDlg::LadeWerke(const std::string& endung) {
  QStringList unlesbar;
  // Each readable file becomes a row that owns its record; unreadable files are only named.
  for (const fs::path& pfad : FindeWerkDateien(WerkeOrdner(m_datenOrdner), endung)) {
    auto werk = std::make_unique<CWerkDaten>();
    if (const std::string problem = LeseWerk(*werk, pfad); !problem.empty())
      unlesbar << Text(problem);
    else
      m_liste->FuegeWerkEin(std::move(werk));
  }
  // All problems go into one warning after the loop instead of one box per file.
  if (!unlesbar.isEmpty())
    ZeigeMeldung(QString::fromUtf8("Nicht alle Werksdateien konnten gelesen werden. Diese Werke werden nicht "
                                   "aufgeführt, und ihre Dateien werden nicht verändert:\n\n") +
                     unlesbar.join(QStringLiteral("\n")),
                 QString::fromLatin1(kTitel), QMessageBox::Warning, this);
}

void CWerkeDlg::AktualisiereAnsicht() {
  const bool normal = m_ansicht == kAnsichtNormal;
  // Only the archived and deleted views allow several selected rows; the normal view selects one
  // row at a time.
  m_liste->setSelectionMode(normal ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
  m_neu->setEnabled(normal);
  m_oeffnen->setEnabled(normal);
  m_loeschen->setEnabled(normal);
  m_archivieren->setEnabled(normal);
  // Dearchivieren is the only action outside the normal view, in both the archived and the deleted
  // view.
  m_dearchivieren->setEnabled(!normal);
  const WerkeAnsicht& ansicht = AnsichtDaten(m_ansicht);
  m_ansichtKnopf->setText(QString::fromUtf8(ansicht.knopfText));
  setWindowTitle(QString::fromUtf8(ansicht.titel));
}

void CWerkeDlg::GibWerkeFrei() {
  // Cleared before the records are freed, so the pointer never outlives its record.
  m_zuletztGeoeffnet = nullptr;
  m_liste->GibWerkeFrei();
}

void CWerkeDlg::NeuesWerk() {
  CWerkdatenDlg dlg(this);
  // Starts with an empty name; a cancelled dialog creates nothing.
  dlg.SetzeName(std::string());
  if (dlg.exec() != QDialog::Accepted) return;

  fs::path pfad;
  // LegeNeuesWerkAn creates the file and fills pfad.
  const kalmora::FileResult ergebnis = LegeNeuesWerkAn(WerkeOrdner(m_datenOrdner), dlg.Name(), pfad);
  if (!ergebnis) {
    ZeigeFehler(Text(ergebnis.error));
    return;
  }
  auto werk = std::make_unique<CWerkDaten>();
  // The row shows the file as written; if reading it back fails, no row is added.
  if (werk->LeseDatei(pfad)) m_liste->FuegeWerkEin(std::move(werk));
}

void CWerkeDlg::OeffneWerk() {
  // Without a selected row, or when the row has no record, nothing starts.
  const CWerkDaten* werk = m_liste->Werk(m_liste->ErsteSelektierteZeile());
  if (!werk) return;
  // m_werkProgramm, when set, replaces the workbook program beside this executable.
  const fs::path programm =
      m_werkProgramm.empty()
          ? kalmora::ProgramBeside(ToPath(QCoreApplication::applicationDirPath()), kalmora::kWerkProgram)
          : m_werkProgramm;
  // The plant file's path is the one argument, whatever blanks or "#" it holds.
  const std::vector<std::string> argumente = {werk->Pfad().string()};

  // A QProcess rather than a detached start, so that its end can refresh the row.
  auto* prozess = new QProcess;
  prozess->setProgram(Text(programm.string()));
  prozess->setArguments({Text(argumente.front())});
  // The workbook shares this program's console output and input.
  prozess->setProcessChannelMode(QProcess::ForwardedChannels);
  prozess->setInputChannelMode(QProcess::ForwardedInputChannel);
  const fs::path werkPfad = werk->Pfad();
  // deleteLater defers the deletion, so the lambda below can still use the pointer during the same
  // signal.
  connect(prozess, &QProcess::finished, prozess, &QObject::deleteLater);
  connect(prozess, &QProcess::finished, this, [this, prozess, werkPfad] {
    m_prozesse.removeAll(prozess);
    // Looked up by path, since the row's record may have been replaced in the meantime; a row that
    // is gone is skipped.
    if (QTreeWidgetItem* zeile = m_liste->ZeileZuPfad(werkPfad)) LiesZeileNeu(zeile);
    emit WerkBeendet();
  });
  prozess->start();
  if (prozess->waitForStarted()) {
    m_prozesse << prozess;
  } else {
    // A process that never started is deleted here and is not kept in m_prozesse.
    delete prozess;
    ZeigeFehler(Text(StartFailureText(programm, argumente)));
  }
  // Set whether or not the start succeeded; the next activation of this window rereads that row.
  m_zuletztGeoeffnet = werk;
}

void CWerkeDlg::OnActivate() {
  // One reread per opening: the pointer is cleared before the row is read.
  if (!m_zuletztGeoeffnet) return;
  // Null when the row was removed in the meantime.
  QTreeWidgetItem* zeile = m_liste->ZeileZuWerk(m_zuletztGeoeffnet);
  m_zuletztGeoeffnet = nullptr;
  if (zeile) LiesZeileNeu(zeile);
}

void CWerkeDlg::LiesZeileNeu(QTreeWidgetItem* zeile) {
  const CWerkDaten* alt = m_liste->Werk(zeile);
  if (!alt) return;
  // The old record is about to be freed, so the pointer to it is dropped.
  if (alt == m_zuletztGeoeffnet) m_zuletztGeoeffnet = nullptr;
  auto neu = std::make_unique<CWerkDaten>();
  // The old record stays in the row until the new one has been read whole.
  const std::string problem = LeseWerk(*neu, alt->Pfad());
  if (!problem.empty()) {
    // As at start: a file that can no longer be read whole leaves the list rather than show a
    // fragment as the plant; nothing writes it.
    EntferneZeile(zeile);
    ZeigeMeldung(QString::fromUtf8("Die Werksdatei konnte nicht gelesen werden. Das Werk wird nicht mehr aufgeführt, "
                                   "und seine Datei wird nicht verändert:\n\n") +
                     Text(problem),
                 QString::fromLatin1(kTitel), QMessageBox::Warning, this);
    return;
  }
  m_liste->ErsetzeWerk(zeile, std::move(neu));
}

void CWerkeDlg::ArchiviereWerke() { VerschiebeWerke(true); }

void CWerkeDlg::LoescheWerke() { VerschiebeWerke(false); }

void CWerkeDlg::VerschiebeWerke(bool archivieren) {
  // Plants are archived or deleted only in the normal view, and only with a row selected.
  if (m_ansicht != kAnsichtNormal || !m_liste->ErsteSelektierteZeile()) return;
  const QString frage = archivieren ? QStringLiteral("Wollen Sie die selektierten Werke\n\nwirklich archivieren ?")
                                    : QStringLiteral("Wollen Sie die selektierten Werke\n\nwirklich löschen ?");
  // No and Cancel both abort.
  if (Frage(frage) != QMessageBox::Yes) return;

  QStringList fehler;
  // Each selected row is handled on its own; a failure skips that plant and is collected for a
  // single message.
  for (QTreeWidgetItem* zeile : m_liste->SelektierteZeilen()) {
    const CWerkDaten* werk = m_liste->Werk(zeile);
    kalmora::KeyValueMap halter;
    // A plant open in a workbook (here or on another computer) keeps its name.
    if (IstWerkGeoeffnet(m_datenOrdner, werk->Pfad(), halter)) {
      std::string name = zeile->text(1).toStdString();
      // A row without a name is named by its file name.
      if (name.empty()) name = werk->Pfad().filename().string();
      fehler << Text(WerkGeoeffnetMeldung(name, archivieren, halter));
      continue;
    }
    const fs::path ziel = archivieren ? ArchivName(werk->Pfad()) : LoeschName(werk->Pfad());
    // An existing target is not replaced: the rename fails and the row stays.
    const kalmora::FileResult ergebnis = BenenneUmOhneErsetzen(werk->Pfad(), ziel);
    if (!ergebnis) {
      fehler << Text(ergebnis.error);
      continue;
    }
    // The row is removed only after the file has moved.
    EntferneZeile(zeile);
  }
  if (!fehler.isEmpty()) ZeigeFehler(fehler.join(QStringLiteral("\n\n")));
}

void CWerkeDlg::DearchiviereWerke() {
  // Restores without asking, from either the archived or the deleted view.
  if (m_ansicht == kAnsichtNormal) return;
  QStringList fehler;
  for (QTreeWidgetItem* zeile : m_liste->SelektierteZeilen()) {
    const fs::path pfad = m_liste->Werk(zeile)->Pfad();
    // As with archiving, the row stays when the rename fails.
    const kalmora::FileResult ergebnis = BenenneUmOhneErsetzen(pfad, DearchivName(pfad));
    if (!ergebnis) {
      fehler << Text(ergebnis.error);
      continue;
    }
    EntferneZeile(zeile);
  }
  if (!fehler.isEmpty()) ZeigeFehler(fehler.join(QStringLiteral("\n\n")));
}

void CWerkeDlg::EntferneZeile(QTreeWidgetItem* zeile) {
  // The pointer is dropped first, since the delete below frees that record.
  if (m_liste->Werk(zeile) == m_zuletztGeoeffnet) m_zuletztGeoeffnet = nullptr;
  delete zeile;  // frees the row's record
}

void CWerkeDlg::WechsleAnsicht() {
  // All rows are freed before the next view's files load, so rows of two views never mix.
  GibWerkeFrei();
  m_ansicht = NaechsteAnsicht(m_ansicht);
  LadeWerke(AnsichtDaten(m_ansicht).endung);
  AktualisiereAnsicht();
}

QMessageBox::StandardButton CWerkeDlg::Frage(const QString& text) {
  Meldung frage;
  frage.text = text;
  frage.titel = QString::fromLatin1(kTitel);
  frage.icon = QMessageBox::Warning;
  frage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  // Yes is preselected; in VerschiebeWerke only Yes goes on.
  frage.standardKnopf = QMessageBox::Yes;
  frage.eltern = this;
  return ZeigeMeldung(frage);
}

void CWerkeDlg::ZeigeFehler(const QString& text) {
  ZeigeMeldung(text, QString::fromLatin1(kTitel), QMessageBox::Critical, this);
}

void CWerkeDlg::changeEvent(QEvent* event) {
  // Qt does not tell whether a click activated the window, so every activation counts.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnActivate();
  QDialog::changeEvent(event);
}

void CWerkeDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Anordnen();
}

void CWerkeDlg::Anordnen() {
  // Returns while the list does not exist yet.
  if (!m_liste) return;
  const int cx = width();
  const int cy = height();
  const int b = m_knopfBreite;
  // With a width of 900 and b = 92, the list is 790 wide starting at x 5. The buttons start at x
  // 800 and end 8 pixels from the right edge. The 30 pixels below the list hold the version label
  // and the info button.
  m_liste->setGeometry(5, 5, cx - b - 18, cy - 35);
  const int x = cx - b - 8;
  m_neu->setGeometry(x, 5, b, 25);
  m_oeffnen->setGeometry(x, 35, b, 25);
  m_loeschen->setGeometry(x, 65, b, 25);
  m_archivieren->setGeometry(x, 95, b, 25);
  // A 35-pixel gap after Archivieren sets the view buttons apart from the others, which are 5
  // pixels apart.
  m_ansichtKnopf->setGeometry(x, 155, b, 25);
  m_dearchivieren->setGeometry(x, 185, b, 25);
  // Beenden stays anchored to the bottom edge.
  m_beenden->setGeometry(x, cy - 55, b, 25);
  m_version->setGeometry(5, cy - 25, 200, 20);
  // The info button sits to the right of the 200-pixel version label and is as wide as its text
  // needs.
  m_info->setGeometry(210, cy - 27, m_info->sizeHint().width(), 24);
}

}  // namespace kalmora
