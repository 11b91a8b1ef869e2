/*
 * Edits one material record in place: general text fields, sieves, plant-typical composition and
 * two requirement grids with one column per regulation. OnInitDialog copies the record into the
 * widgets, sizes both grids to one shared set of column widths and restores the saved window
 * rectangle. The sieve and composition buttons write into the record at once through their own
 * dialogs. Grid cells are edited through BearbeiteZelle, and accept writes the fields and grid
 * cells back. done saves the window rectangle and the shown grid's column widths once, on any way
 * of closing.
 */
#include "sortel/ui/MaterialDlg.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/DialogMass.h"
#include "common/ui/FensterPlatz.h"
#include "common/ui/KalmoraApp.h"
#include "common/ui/Meldung.h"
#include "common/ui/VersionStatic.h"
#include "sortel/MaterialBearbeitung.h"
#include "sortel/SortelDaten.h"
#include "sortel/Spaltenbreiten.h"
#include "sortel/ui/RegistrySetting.h"
#include "sortel/ui/SiebeDlg.h"
#include "sortel/ui/SuperListCtrl.h"
#include "sortel/Anforderungsgrid.h"
#include "sortel/ui/AllgSiebanforderungDlg.h"
#include "sortel/ui/ComboauswahlDlg.h"
#include "sortel/ui/EditListCtrl.h"
#include "sortel/ui/Eingabe1Dlg.h"
#include "sortel/ui/Eingabe3Dlg.h"
#include "sortel/ui/KategorieDlg.h"
#include "sortel/ui/KategorieUeberUnterDlg.h"
#include "sortel/ui/SollkurvenDlg.h"
#include "sortel/ui/TexteGrafikDlg.h"
#include "sortel/ui/WerktKornzusammensetzDlg.h"

namespace kalmora {

namespace {

const char* const kPositionPfad = "Software\\Tilvo Marquen GmbH\\KALMORA\\sortel\\dlgpos1";

// Builds an edit field with an object name; read-only fields show values that are changed only
// through their buttons.
QLineEdit* Feld(QWidget* eltern, const char* name, bool nurLesen = false) {
  auto* feld = new QLineEdit(eltern);
  feld->setObjectName(QString::fromLatin1(name));
  feld->setReadOnly(nurLesen);
  return feld;
}

// A name longer than its field shows its beginning: setText leaves the cursor, and so the view, at the end.
void ZeigeVonAnfang(QLineEdit* feld, const std::string& text) {
  feld->setText(ToQString(text));
  feld->setCursorPosition(0);
}

}  // namespace

CMaterialDlg::CMaterialDlg(SortelDaten& daten, CComboTextStore& comboTexte, CMaterialDaten& material, QWidget* parent)
    : CKalmoraDialog(parent), m_daten(daten), m_comboTexte(comboTexte), m_material(material) {
  setObjectName(QStringLiteral("materialdefinition"));
  setWindowTitle(QStringLiteral("Materialdefinition"));
  setSizeGripEnabled(true);

  m_bezeichnung = Feld(this, "bezeichnung");
  m_gesteinsart = Feld(this, "gesteinsart");
  m_druckname = Feld(this, "druckname");
  m_basisturm = Feld(this, "basisturm", true);
  m_siebturm = Feld(this, "siebturm", true);
  m_zusammensetzung = Feld(this, "kornzusammensetzung", true);
  m_dD = new QLabel(this);
  m_dD->setObjectName(QStringLiteral("dD"));
  m_kgvDin = new QComboBox(this);
  m_kgvDin->setObjectName(QStringLiteral("kgvDin"));
  // The two DIN choices come from constants; OnInitDialog selects the stored one by its text.
  m_kgvDin->addItems({QString::fromUtf8(kKgvDin9331.data(), static_cast<int>(kKgvDin9331.size())),
                      QString::fromUtf8(kKgvDin93310.data(), static_cast<int>(kKgvDin93310.size()))});
  m_abgeleitet = new QPlainTextEdit(this);
  m_abgeleitet->setObjectName(QStringLiteral("abgeleitet"));
  m_abgeleitet->setReadOnly(true);
  m_abgeleitet->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // All eight sizes without scrolling.
  m_abgeleitet->setFixedHeight(m_abgeleitet->fontMetrics().lineSpacing() * 8 + 14);
  // The width is measured on a typical line of the derived sizes, plus a margin.
  m_abgeleitet->setMinimumWidth(m_abgeleitet->fontMetrics().horizontalAdvance(QStringLiteral("D/1.4 = 31.5")) + 30);

  auto* siebe = new QPushButton(QStringLiteral("bearbeiten"), this);
  siebe->setObjectName(QStringLiteral("siebeBearbeiten"));
  auto* zusammensetzung = new QPushButton(QStringLiteral("bearbeiten"), this);
  zusammensetzung->setObjectName(QStringLiteral("zusammensetzungBearbeiten"));
  connect(siebe, &QPushButton::clicked, this, &CMaterialDlg::OnSiebe);
  connect(zusammensetzung, &QPushButton::clicked, this, &CMaterialDlg::OnKornzusammensetzung);

  // The long labels here and beside the towers on two lines: on one, the dialog would not fit a
  // 1024 pixel wide screen.
  auto* allgemein = new QGridLayout;
  allgemein->addWidget(
      new QLabel(QStringLiteral("Materialbezeichnung (nur intern,\nerscheint nirgends im Druck):"), this), 0, 0);
  allgemein->addWidget(m_bezeichnung, 0, 1);
  allgemein->addWidget(new QLabel(QStringLiteral("Werkunabh. Gesteinsart:"), this), 1, 0);
  allgemein->addWidget(m_gesteinsart, 1, 1);
  allgemein->addWidget(new QLabel(QStringLiteral("Korngrößenverteilung nach DIN:"), this), 2, 0);
  allgemein->addWidget(m_kgvDin, 2, 1, Qt::AlignLeft);
  allgemein->addWidget(new QLabel(QStringLiteral("werktypische Kornzusammensetzung\n(Sieb/Durchgang):"), this), 3, 0);
  auto* zusammenZeile = new QHBoxLayout;
  zusammenZeile->addWidget(m_zusammensetzung, 1);
  zusammenZeile->addWidget(zusammensetzung);
  allgemein->addLayout(zusammenZeile, 3, 1);
  allgemein->addWidget(new QLabel(QStringLiteral("Materialbezeichnung:"), this), 4, 0);
  allgemein->addWidget(m_druckname, 4, 1);

  auto* siebGruppe = new QGroupBox(QStringLiteral(" Die Siebe "), this);
  siebGruppe->setObjectName(QStringLiteral("siebe"));
  auto* siebLayout = new QGridLayout(siebGruppe);
  siebLayout->addWidget(new QLabel(QStringLiteral("Basisturm:"), siebGruppe), 0, 0);
  siebLayout->addWidget(m_basisturm, 0, 1);
  siebLayout->addWidget(new QLabel(QStringLiteral("Turm für die\nSiebung:"), siebGruppe), 1, 0);
  siebLayout->addWidget(m_siebturm, 1, 1);
  auto* dDZeile = new QHBoxLayout;
  dDZeile->addWidget(new QLabel(QStringLiteral("d/D:"), siebGruppe));
  dDZeile->addWidget(m_dD);
  dDZeile->addStretch();
  dDZeile->addWidget(siebe);
  siebLayout->addLayout(dDZeile, 2, 0, 1, 2);
  siebLayout->addWidget(m_abgeleitet, 0, 2, 3, 1);
  siebLayout->setColumnStretch(1, 1);

  m_tabs = new QTabWidget(this);
  m_tabs->setObjectName(QStringLiteral("tabs"));
  m_geometrie = new CEditListCtrl(GridArt::Geometrie, this);
  m_geometrie->setObjectName(QStringLiteral("geometrieGrid"));
  m_physik = new CEditListCtrl(GridArt::Physik, this);
  m_physik->setObjectName(QStringLiteral("physikGrid"));
  m_tabs->addTab(m_geometrie, QStringLiteral("Geometrie / Kategorien"));
  m_tabs->addTab(m_physik, QStringLiteral("Physik, Chemie, Füller und Sand"));
  for (CEditListCtrl* grid : {m_geometrie, m_physik})
    connect(grid, &CEditListCtrl::ZelleGeklickt, this,
            [this, grid](int zeile, int vorschrift, QPoint punkt) { BearbeiteZelle(grid, zeile, vorschrift, punkt); });
  // On each tab change, the newly shown grid takes over the column widths of the other.
  connect(m_tabs, &QTabWidget::currentChanged, this, &CMaterialDlg::WechsleSeite);

  auto* schmal = new QPushButton(QStringLiteral("><"), this);
  schmal->setObjectName(QStringLiteral("schmal"));
  auto* breit = new QPushButton(QStringLiteral("<>"), this);
  breit->setObjectName(QStringLiteral("breit"));
  // Without autoDefault these buttons do not take the Enter key, so Enter still reaches the
  // dialog's default button.
  for (QPushButton* k : {siebe, zusammensetzung, schmal, breit}) k->setAutoDefault(false);
  connect(schmal, &QPushButton::clicked, this, [this] { SetzeBreiteNichtRelevanter(true); });
  connect(breit, &QPushButton::clicked, this, [this] { SetzeBreiteNichtRelevanter(false); });

  auto* unten = OkAbbrechenZeile();
  unten->insertWidget(0, schmal);
  unten->insertWidget(1, breit);
  // The three widgets go before the buttons that OkAbbrechenZeile already placed.
  unten->insertWidget(2, new CVersionStatic(this));

  // The general fields beside the sieves leave the height to the grids.
  auto* oben = new QHBoxLayout;
  oben->addLayout(allgemein, 1);
  oben->addWidget(siebGruppe, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(oben);
  layout->addWidget(m_tabs, 1);
  layout->addLayout(unten);
  // As large as the screen allows: the grids have up to a hundred rows.
  resize(OeffnungsGroesse(*this, QSize(1 << 14, 1 << 14)));
}

CMaterialDlg::~CMaterialDlg() = default;

std::string CMaterialDlg::MaterialSchluessel() const {
  // Column widths are stored per material under a key derived from its file path.
  return kalmora::MaterialSchluessel(m_material.HoleDateipfad().string());
}

// The columns are three fixed ones, one per regulation and one empty trailing column. With 4
// regulations there are 8 columns. The relevance flags are loaded before the rows and cells, which
// are read for this grid's type.
void CMaterialDlg::BaueGrid(CEditListCtrl* grid) {
  QStringList koepfe{QStringLiteral("Bezeichnung"), QStringLiteral("Vorschrift"), QStringLiteral("Dimension")};
  for (const VORSCHRIFT& v : m_daten.vorschriften) koepfe << ToQString(VorschriftSpaltenKopf(v));
  koepfe << QString();
  grid->setColumnCount(static_cast<int>(koepfe.size()));
  grid->setHorizontalHeaderLabels(koepfe);
  grid->Relevanz() = LeseRelevanz(m_material, m_daten.vorschriften);
  grid->FuelleZeilen(DimensionsTexte(m_material));
  grid->SetzeZellen(LeseZellen(grid->Art(), m_material, m_daten.vorschriften));
}

// Both grids must be built before the widths are measured, and both must have their widths before
// WechsleSeite(0) copies widths between them.
void CMaterialDlg::OnInitDialog() {
  const MaterialAllgemein felder = LeseAllgemein(m_material);
  ZeigeVonAnfang(m_bezeichnung, felder.bezeichnung);
  ZeigeVonAnfang(m_gesteinsart, felder.gesteinsart);
  ZeigeVonAnfang(m_druckname, felder.druckname);
  // A value not among the two choices gives index -1, so no entry is selected.
  m_kgvDin->setCurrentIndex(m_kgvDin->findText(ToQString(WaehleKgvDin(felder.kgvDin))));
  ZeigeVonAnfang(m_zusammensetzung, KornzusammensetzungAnzeige(m_material.HoleWert("WERKTYP_KORNZUSAMMENSETZUNG")));

  BaueGrid(m_geometrie);
  BaueGrid(m_physik);
  // A tab change hands the widths from one grid to the other: they fit the texts of both.
  std::vector<int> breiten = m_geometrie->TextBreiten(DialogBreite(*m_geometrie, 115));
  const std::vector<int> physik = m_physik->TextBreiten(DialogBreite(*m_physik, 115));
  // The loop stops at the shorter list. Geometry {80,120} and physics {100,90} give {100,120} for
  // both grids.
  for (std::size_t i = 0; i < breiten.size() && i < physik.size(); ++i) breiten[i] = std::max(breiten[i], physik[i]);
  m_geometrie->SetzeBreiten(breiten);
  m_physik->SetzeBreiten(breiten);
  ZeigeSiebe();

  // A material with no saved widths gets an empty string.
  const auto it = m_daten.spaltenbreiten.find(MaterialSchluessel());
  const std::string gespeichert = it == m_daten.spaltenbreiten.end() ? std::string() : it->second;
  m_physik->UmschaltenKopfzeile();
  m_geometrie->UmschaltenKopfzeile();
  // Both grids get the same saved string, so the shown grid starts from the same widths as the
  // hidden one.
  m_physik->SetzeSpaltenbreiten(gespeichert, 9);
  m_geometrie->SetzeSpaltenbreiten(gespeichert, 9);
  // This shows the geometry page with the widths the physics grid now holds.
  WechsleSeite(0);

  CRegistrySetting position(QString::fromLatin1(kPositionPfad));
  // The saved rectangle has exclusive right and bottom edges, and QRect's are inclusive, hence the
  // -1. left 10 and right 510 give a rectangle 500 pixels wide.
  if (const auto r = LeseFensterRechteck(position.Hole().toStdString()))
    setGeometry(PasseAnBildschirm(*this, QRect(QPoint(r->links, r->oben), QPoint(r->rechts - 1, r->unten - 1))));
}

// Refreshes every widget that depends on the sieves; OnSiebe calls it again after a change.
void CMaterialDlg::ZeigeSiebe() {
  m_basisturm->setText(ToQString(m_material.HoleWert("BASISTURM")));
  m_siebturm->setText(ToQString(m_material.HoleWert("SIEBTURM")));
  // The towers show whole, from their first sieve.
  for (QLineEdit* turm : {m_basisturm, m_siebturm}) {
    // The minimum width is the measured text plus a margin, so the field can always show the whole
    // tower.
    turm->setMinimumWidth(turm->fontMetrics().horizontalAdvance(turm->text()) + 16);
    turm->setCursorPosition(0);
  }
  // The two size keys are shown as "d/D", for example "0/2"; a missing key leaves its side empty.
  m_dD->setText(ToQString(m_material.HoleWert("KL_D") + "/" + m_material.HoleWert("GR_D")));
  m_abgeleitet->setPlainText(ToQString(AbgeleiteteGroessenAusMaterial(m_material)));
}

// Page 0 is the geometry grid and any other index is the physics grid.
void CMaterialDlg::WechsleSeite(int seite) {
  CSuperListCtrl* gezeigt = seite == 0 ? m_geometrie : m_physik;
  CSuperListCtrl* anderes = seite == 0 ? m_physik : m_geometrie;
  gezeigt->SetzeBreiten(anderes->Breiten());
}

// Both grids are narrowed or widened together, so they stay equal in width after a tab change.
void CMaterialDlg::SetzeBreiteNichtRelevanter(bool schmal) {
  m_geometrie->SetzeBreiteNichtRelevanter(schmal);
  m_physik->SetzeBreiteNichtRelevanter(schmal);
}

// On cancel, neither the record nor the display changes.
void CMaterialDlg::OnSiebe() {
  CSiebeDlg dlg(m_daten.basistuerme, m_daten.nennkornsiebe, this);
  dlg.SetzeEingabe(m_material.HoleWert("BASISTURM"), m_material.HoleWert("SIEBTURM"),
                   SiebGroessenAusMaterial(m_material));
  if (dlg.exec() != QDialog::Accepted) return;
  UebernimmSiebe(m_material, dlg.Basisturm(), dlg.SiebturmText(), dlg.Groessen());
  ZeigeSiebe();
}

void CMaterialDlg::OnKornzusammensetzung() {
  // The tower is read from the field that ZeigeSiebe filled from the record. Without sieves there
  // is nothing to compose, so the button does nothing.
  const std::string siebturm = m_siebturm->text().toStdString();
  if (siebturm.empty()) return;
  CWerktKornzusammensetzDlg dlg(siebturm, m_material.HoleWert("WERKTYP_KORNZUSAMMENSETZUNG"), this);
  if (dlg.exec() == QDialog::Accepted) {
    // The value goes straight into the record, before accept; cancelling the material dialog does
    // not undo it in this copy.
    m_material.Werte()["WERKTYP_KORNZUSAMMENSETZUNG"] = dlg.Wert();
    ZeigeVonAnfang(m_zusammensetzung, KornzusammensetzungAnzeige(dlg.Wert()));
  }
}

void CMaterialDlg::accept() {
  // A "No" keeps the dialog open with nothing written back.
  if (!FrageNachFehlendem()) return;
  UebernimmAllgemein(m_material, {m_bezeichnung->text().toStdString(), m_gesteinsart->text().toStdString(),
                                  m_druckname->text().toStdString(), m_kgvDin->currentText().toStdString()});
  // The relevance is taken from the geometry grid only; SchalteRelevanz keeps the flags of both
  // grids equal.
  UebernimmRelevanz(m_material, m_daten.vorschriften, m_geometrie->Relevanz());
  SchreibeZellen(GridArt::Geometrie, m_geometrie->Zellen(), m_material, m_daten.vorschriften);
  SchreibeZellen(GridArt::Physik, m_physik->Zellen(), m_material, m_daten.vorschriften);
  CKalmoraDialog::accept();
}

bool CMaterialDlg::FrageNachFehlendem() {
  // Saving stays allowed, but a material without sieves or regulations shows up in the workbook
  // with an empty grading and no requirement, so the user is told before.
  QStringList fehlt;
  // An empty sieve tower counts as no sieves.
  if (m_material.HoleWert("SIEBTURM").empty())
    fehlt << QStringLiteral(
        "- keine Siebe (\"Die Siebe\", \"bearbeiten\"): die Sieblinie im Prüfbuch hat keine "
        "Siebzeilen");
  const auto& relevanz = m_geometrie->Relevanz();
  // The check passes as soon as any regulation has its relevance box set.
  if (std::find(relevanz.begin(), relevanz.end(), true) == relevanz.end())
    fehlt << QStringLiteral(
        "- keine Vorschrift ausgewählt (Kästchen in der ersten Zeile der Tabelle): das Material hat "
        "keine Anforderungen");
  if (fehlt.isEmpty()) return true;
  const QString text = QStringLiteral("Für dieses Material fehlt noch:\n") + fehlt.join(QLatin1Char('\n')) +
                       QStringLiteral("\n\nTrotzdem speichern?");
  // No is the default button, so Enter does not save by accident.
  return ZeigeMeldung({text, QStringLiteral("Materialdefinition"), QMessageBox::Question,
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No, this}) == QMessageBox::Yes;
}

// The flag is toggled in both grids so they agree. A list that is too short is first grown with
// false: size 2 and regulation 4 give size 5, with index 4 then true.
void CMaterialDlg::SchalteRelevanz(int vorschrift) {
  for (CEditListCtrl* grid : {m_geometrie, m_physik}) {
    auto& relevant = grid->Relevanz();
    if (static_cast<std::size_t>(vorschrift) >= relevant.size())
      relevant.resize(static_cast<std::size_t>(vorschrift) + 1);
    relevant[static_cast<std::size_t>(vorschrift)] = !relevant[static_cast<std::size_t>(vorschrift)];
    grid->viewport()->update();
  }
}

// Only regulation columns are edited. The fixed columns come in as negative numbers, and the
// trailing empty column as an index at or past the count; both are ignored here.
void CMaterialDlg::BearbeiteZelle(CEditListCtrl* grid, int zeile, int vorschrift, const QPoint& punkt) {
  const auto i = static_cast<std::size_t>(vorschrift);
  if (i >= m_daten.vorschriften.size()) return;
  // A regulation beyond the relevance list counts as not relevant.
  const bool relevant = i < grid->Relevanz().size() && grid->Relevanz()[i];
  // The row, the grid type and the relevance decide which editor a cell gets; Keine leaves it
  // untouched.
  const Zellbearbeitung aktion = KlickAktion(grid->Art(), zeile, relevant);
  if (aktion == Zellbearbeitung::Keine) return;
  const GridZeile& gz = GridZeilen(grid->Art())[static_cast<std::size_t>(zeile)];
  std::string& zelle = grid->Zellen()[static_cast<std::size_t>(zeile)][i];
  const std::string& id = m_daten.vorschriften[i].ID;
  // Runs a dialog that takes the cell text and gives its result on OK.
  auto fuehreAus = [&zelle](auto& dlg) {
    dlg.SetzeWert(zelle);
    if (dlg.exec() == QDialog::Accepted) zelle = dlg.Wert();
  };
  // Yes writes the answer's preset text, No empties the cell, and Cancel or closing leaves it as
  // it was.
  auto frage = [&zelle, this](const Frage& f, const QString& titel) {
    const auto antwort =
        ZeigeMeldung({QString::fromStdString(f.text), titel, QMessageBox::Question,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton, this});
    if (antwort == QMessageBox::Yes) zelle = f.beiJa;
    if (antwort == QMessageBox::No) zelle.clear();
  };
  switch (aktion) {
    case Zellbearbeitung::Relevanzbox:
      // The click toggles the regulation only when it falls inside the relevance box of that cell.
      if (grid->InRelevanzbox(zeile, vorschrift, punkt)) SchalteRelevanz(vorschrift);
      break;
    case Zellbearbeitung::AnwBereich: {
      CAnwBereichDlg dlg(m_comboTexte, this);
      fuehreAus(dlg);
      break;
    }
    case Zellbearbeitung::Eingabe3: {
      CEingabe3Dlg dlg(this);
      fuehreAus(dlg);
      break;
    }
    case Zellbearbeitung::TexteGrafik: {
      CTexteGrafikDlg dlg(m_material.HoleWert("KL_D") + "/" + m_material.HoleWert("GR_D"), this);
      fuehreAus(dlg);
      break;
    }
    case Zellbearbeitung::Eingabe1: {
      CEingabe1Dlg dlg(m_comboTexte, gz.eingabeSchluessel, this);
      fuehreAus(dlg);
      break;
    }
    case Zellbearbeitung::KategorieUeberUnter: {
      CKategorieUeberUnterDlg dlg(m_daten.systemDaten, this);
      fuehreAus(dlg);
      break;
    }
    case Zellbearbeitung::Siebanforderung: {
      CAllgSiebanforderungDlg dlg(m_material.HoleWert("SIEBTURM"), gz.immerGeoSeite, gz.zweiSiebe, this);
      fuehreAus(dlg);
      break;
    }
    case Zellbearbeitung::ZwSiebeKategorie: {
      CZwSiebeKategorieDlg dlg(m_daten.systemDaten, this);
      fuehreAus(dlg);
      break;
    }
    case Zellbearbeitung::Sollkurven: {
      CSollkurvenDlg dlg(m_daten.systemDaten, m_material, this);
      // When the target curves cannot be loaded, the method returns before the category refresh
      // and repaint.
      if (!dlg.LadeSollkurven()) return;
      fuehreAus(dlg);
      break;
    }
    case Zellbearbeitung::FrageDiagramm:
    case Zellbearbeitung::FrageGrobfein:
    case Zellbearbeitung::FrageFeinheitsmodul:
      frage(FrageFuer(aktion), QStringLiteral("sortel"));
      break;
    case Zellbearbeitung::FrageWerktyp:
      if (m_material.HoleWert("WERKTYP_KORNZUSAMMENSETZUNG").empty()) {
        // There is no composition to use yet, so the cell stays unchanged and only a warning is
        // shown.
        ZeigeMeldung(
            QStringLiteral("Es ist noch keine \"Werktypische Kornszusammensetzung\" angegeben worden (siehe oben)!"),
            QStringLiteral("sortel"), QMessageBox::Warning, this);
      } else {
        frage(FrageFuer(aktion), QStringLiteral("sortel"));
      }
      break;
    case Zellbearbeitung::FrageErmitteln:
    case Zellbearbeitung::FrageTexteingabe: {
      const Frage f = FrageFuer(aktion);
      // This question uses its own text as the window title.
      frage(f, QString::fromStdString(f.text));
      break;
    }
    case Zellbearbeitung::Kategorie: {
      CKategorieDlg dlg(m_daten.kategorieTexte, m_daten.gesteinsarten, this);
      // This editor and the next take their input through SetzeEingabe with extra context, so they
      // are run here rather than through fuehreAus.
      dlg.SetzeEingabe(gz.eingabeSchluessel, id, zelle, gz.titel);
      if (dlg.exec() == QDialog::Accepted) zelle = dlg.Wert();
      break;
    }
    case Zellbearbeitung::Comboauswahl: {
      CComboauswahlDlg dlg(m_daten.kategorieTexte, m_daten.gesteinsarten, this);
      dlg.SetzeEingabe(zelle, gz.titel, "STOFFL_ZUSAMMENSETZUNG", id);
      if (dlg.exec() == QDialog::Accepted) zelle = dlg.Wert();
      break;
    }
    case Zellbearbeitung::Keine:
      break;
  }
  // After any click on the geometry grid, including a cancelled one, the category cells are
  // derived again from all cells.
  if (grid->Art() == GridArt::Geometrie) AktualisiereKategorien(grid->Zellen());
  grid->viewport()->update();
}

// m_geschlossen makes the saving run once even if done is reached more than once.
void CMaterialDlg::done(int r) {
  if (!m_geschlossen) {
    m_geschlossen = true;
    const QRect g = geometry();
    CRegistrySetting position(QString::fromLatin1(kPositionPfad));
    position.Setze(QString::fromStdString(
        FormatiereFensterRechteck({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()})));
    CSuperListCtrl* gezeigt = m_tabs->currentIndex() == 0 ? m_geometrie : m_physik;
    // Only the shown grid's widths are stored, under this material's key.
    m_daten.spaltenbreiten[MaterialSchluessel()] = gezeigt->HoleSpaltenbreiten();
    // A failed write is reported, but the dialog still closes.
    MeldeSchreibfehler(SchreibeSpaltenbreiten(m_daten.daten, m_daten.spaltenbreiten), this);
  }
  CKalmoraDialog::done(r);
}

}  // namespace kalmora
