/*
 * Runs the sieve analysis of one lab number: a table of retained masses with their shares and
 * passings, the dry and washed masses, a regulation combo, the grading chart, the requirement list
 * and the print values. CKornsummenlinieModell holds every number as text and does the arithmetic.
 * Each edit goes LeseFelder (fields to model), then Neuberechnung, then SchreibeFelder (model to
 * fields and number hints), then ZeigeAuswertung (list, print values, chart). OnInitDialog must
 * run first: it starts the model from the input, fills the combo and hides the rows past the sum
 * row.
 */
#include "werk/kornung/ui/Geo_KornsummenlinieDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "common/NameCheck.h"
#include "common/ui/DialogMass.h"
#include "common/ui/Meldung.h"
#include "common/ui/NurLesen.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/anforderung/ui/SollListCtrlEineVorsch.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/kornung/KornKennwerte.h"
#include "werk/kornung/ui/GeoFelder.h"
#include "werk/kornung/ui/KornDiagramm.h"
#include "werk/kornung/ui/VseDlg.h"

namespace kalmora {

namespace {

// Converts with QString::fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Fields are looked up by their object name, so the names given here are how tests and findChild
// reach them; the fixed width keeps the table columns even.
QLineEdit* Feld(QWidget* eltern, const QString& name, bool nurLesen, int breite) {
  auto* feld = new QLineEdit(eltern);
  feld->setObjectName(name);
  feld->setAlignment(Qt::AlignCenter);
  // A computed field takes the focus on a click like any field, so typing never lands in the
  // field that had the focus before.
  if (nurLesen) MacheFeldNurLesend(feld);
  feld->setFixedWidth(breite);
  return feld;
}

}  // namespace

// The material is dereferenced only when the count is over kMaxSiebe; the warning names it by its
// BEZEICHNUNG value and the tower is refused with false.
bool CGeo_KornsummenlinieDlg::PruefeSiebturm(const CMaterialDaten* material, QWidget* eltern) {
  const int anzahl = CKornsummenlinieModell::AnzahlSiebe(material);
  if (anzahl <= CKornsummenlinieModell::kMaxSiebe) return true;
  ZeigeMeldung(QStringLiteral("Der Siebturm des Materials \"%1\" hat %2 Siebe. Die Korngrößenverteilung fasst "
                              "höchstens %3 Siebe; bitte den Siebturm des Materials kürzen.")
                   .arg(Q(kalmora::ShownName(material->HoleWert("BEZEICHNUNG"))))
                   .arg(anzahl)
                   .arg(CKornsummenlinieModell::kMaxSiebe),
               QStringLiteral("Korngrößenverteilung"), QMessageBox::Warning, eltern);
  return false;
}

// Only builds the widgets; no value is shown until OnInitDialog has started the model.
CGeo_KornsummenlinieDlg::CGeo_KornsummenlinieDlg(const KornsummenlinieModellEingabe& eingabe, std::string hubTitel,
                                                 QWidget* parent)
    : CKalmoraDialog(parent), m_eingabe(eingabe), m_hubTitel(std::move(hubTitel)) {
  setObjectName(QStringLiteral("kornsummenlinie"));
  // The default editor gets a copy of the curve text and a pointer to the marks, which lives only
  // as long as this call; the text is written back only after Accepted, so a cancelled editor
  // leaves the masses alone.
  m_editorLauf = [this](std::string& text, const std::vector<VSE_DREIECK>& dreiecke) {
    CVseDlg editor;
    editor.m_kurve = text;
    editor.m_dreiecke = &dreiecke;
    if (editor.exec() != QDialog::Accepted) return false;
    text = editor.m_kurve;
    return true;
  };

  auto* haupt = new QHBoxLayout;

  // The sieve table.
  auto* tabelle = new QGridLayout;
  tabelle->setVerticalSpacing(1);
  tabelle->setHorizontalSpacing(3);
  const char* koepfe[] = {"", "Rückst.\n[g]", "Rückst.\n[M.-%]", "Durchg.\n[M.-%]"};
  for (int s = 0; s < 4; ++s) {
    auto* kopf = new QLabel(QString::fromUtf8(koepfe[s]), this);
    kopf->setAlignment(Qt::AlignCenter);
    tabelle->addWidget(kopf, 0, s);
  }
  // Wide enough for a five-digit mass with one decimal, plus 12 px of padding.
  const int breite = fontMetrics().horizontalAdvance(QStringLiteral("00000.0")) + 12;
  for (int i = 0; i < CKornsummenlinieModell::kZeilen; ++i) {
    const auto z = static_cast<std::size_t>(i);
    m_beschriftung[z] = new QLabel(this);
    m_beschriftung[z]->setAlignment(Qt::AlignCenter);
    m_beschriftung[z]->setObjectName(QStringLiteral("zeile%1").arg(i));
    // Row 0, the rest below the finest sieve, is computed, so only its mass field is read-only;
    // every share and passing field is computed and read-only.
    m_masse[z] = Feld(this, QStringLiteral("masse%1").arg(i), i == 0, breite);
    m_anteil[z] = Feld(this, QStringLiteral("anteil%1").arg(i), true, breite);
    m_durchgang[z] = Feld(this, QStringLiteral("durchgang%1").arg(i), true, breite);
    tabelle->addWidget(m_beschriftung[z], i + 1, 0);
    tabelle->addWidget(m_masse[z], i + 1, 1);
    tabelle->addWidget(m_anteil[z], i + 1, 2);
    tabelle->addWidget(m_durchgang[z], i + 1, 3);
    // Leaving any mass field runs the full recalculation.
    connect(m_masse[z], &QLineEdit::editingFinished, this, &CGeo_KornsummenlinieDlg::OnKillfocusRueckstand);
  }
  // Column 0 is sized to the widest label form, such as "22.4 - 31.5*".
  tabelle->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("22.4 - 31.5*")) + 8);
  auto* massen = new QGridLayout;
  massen->addWidget(new QLabel(QStringLiteral("getr. Probe\n[g]"), this), 0, 0);
  massen->addWidget(new QLabel(QStringLiteral("getr.\ngewasch.\nProbe [g]"), this), 0, 1);
  m_trockenmasse = Feld(this, QStringLiteral("trockenmasse"), false, breite);
  m_gewaschen = Feld(this, QStringLiteral("gewaschen"), true, breite);
  massen->addWidget(m_trockenmasse, 1, 0);
  massen->addWidget(m_gewaschen, 1, 1);
  massen->addWidget(new QLabel(QStringLiteral("*\naus Basisturm"), this), 1, 2);
  connect(m_trockenmasse, &QLineEdit::editingFinished, this, &CGeo_KornsummenlinieDlg::OnKillfocusRueckstand);
  m_zahlHinweis = new CZahlHinweis(this);
  m_zahlHinweis->Beobachte(m_trockenmasse);
  // Row 0 is computed, so only the dry mass and masses from row 1 on are watched for non-numbers.
  for (int i = 1; i < CKornsummenlinieModell::kZeilen; ++i)
    m_zahlHinweis->Beobachte(m_masse[static_cast<std::size_t>(i)]);
  auto* links = new QVBoxLayout;
  links->addLayout(massen);
  links->addWidget(m_zahlHinweis);
  links->addLayout(tabelle);
  links->addStretch(1);
  haupt->addLayout(links);

  // Regulation, chart, requirement list, print values.
  auto* rechts = new QVBoxLayout;
  auto* vorschriftZeile = new QHBoxLayout;
  vorschriftZeile->addWidget(new QLabel(QStringLiteral("Vorschrift:"), this));
  m_vorschrift = new QComboBox(this);
  m_vorschrift->setObjectName(QStringLiteral("vorschrift"));
  vorschriftZeile->addWidget(m_vorschrift, 1);
  rechts->addLayout(vorschriftZeile);
  m_diagramm = new CKornDiagrammFlaeche(this);
  m_diagramm->setMinimumSize(560, 300);
  rechts->addWidget(m_diagramm, 3);
  m_liste = new CSollListCtrl_eineVorsch(this);
  m_liste->setObjectName(QStringLiteral("anforderungen"));
  rechts->addWidget(m_liste, 2);

  auto* druck = new QGroupBox(QStringLiteral("Kennwerte für Druck"), this);
  auto* druckRaster = new QGridLayout(druck);
  // Print values fill columns of six: value 7 goes to row 7 % 6 = 1 and the column pair (7 / 6) *
  // 2 = 2 and 3.
  for (int zeile = 0; zeile < kKennwertAnzahl; ++zeile) {
    const auto z = static_cast<std::size_t>(zeile);
    const KENNWERT_DEF& def = HoleKennwertDef(zeile);
    m_kennwertHaken[z] = new QCheckBox(GeoText(def.beschriftung), druck);
    m_kennwertHaken[z]->setObjectName(GeoText(def.schluessel));
    m_kennwertFeld[z] = Feld(druck, m_kennwertHaken[z]->objectName() + QStringLiteral("_wert"), true,
                             fontMetrics().horizontalAdvance(QStringLiteral("- (U >= 5)")) + 16);
    druckRaster->addWidget(m_kennwertHaken[z], zeile % 6, (zeile / 6) * 2);
    druckRaster->addWidget(m_kennwertFeld[z], zeile % 6, (zeile / 6) * 2 + 1);
    connect(m_kennwertHaken[z], &QCheckBox::clicked, this,
            [this, zeile](bool gesetzt) { OnKennwertAuswahl(zeile, gesetzt); });
  }
  m_alsStandard = new QPushButton(QStringLiteral("Als Standard übern."), druck);
  m_alsStandard->setObjectName(QStringLiteral("alsStandard"));
  druckRaster->addWidget(m_alsStandard, 5, 3);
  connect(m_alsStandard, &QPushButton::clicked, this, &CGeo_KornsummenlinieDlg::OnAlsStandard);

  auto* unten = new QHBoxLayout;
  unten->addWidget(druck);
  auto* knoepfe = new QVBoxLayout;
  m_keinUeberkorn = new QCheckBox(QStringLiteral("kein Überkorn vorh."), this);
  m_keinUeberkorn->setObjectName(QStringLiteral("keinUeberkorn"));
  knoepfe->addWidget(m_keinUeberkorn);
  knoepfe->addStretch(1);
  knoepfe->addLayout(OkAbbrechenZeile());
  unten->addLayout(knoepfe, 1);
  rechts->addLayout(unten);
  haupt->addLayout(rechts, 1);
  setLayout(haupt);

  // The signals are connected only after all widgets exist; the combo is filled under a blocker in
  // OnInitDialog, so its initial index does not reach WaehleVorschrift.
  connect(m_vorschrift, &QComboBox::currentIndexChanged, this, &CGeo_KornsummenlinieDlg::OnVorschriftWechsel);
  connect(m_keinUeberkorn, &QCheckBox::clicked, this, &CGeo_KornsummenlinieDlg::OnKeinUeberkorn);
  connect(m_diagramm, &CKornDiagrammFlaeche::geklickt, this, &CGeo_KornsummenlinieDlg::OnDiagrammKlick);
}

CGeo_KornsummenlinieDlg::~CGeo_KornsummenlinieDlg() = default;

void CGeo_KornsummenlinieDlg::OnInitDialog() {
  setWindowTitle(QStringLiteral("Korngrößenverteilung: ") + Q(m_hubTitel));
  // Room for the chart and several requirement rows, within the screen.
  resize(OeffnungsGroesse(*this, QSize(1000, 760)));
  // Everything below reads the model, so it must be started first.
  m_modell.Starte(m_eingabe);
  for (int zeile = 0; zeile < kKennwertAnzahl; ++zeile)
    m_kennwertHaken[static_cast<std::size_t>(zeile)]->setChecked(m_modell.KennwertGewaehlt(zeile));

  m_liste->ErzeugeSpalten();
  m_liste->SetzeMaterial(m_eingabe.material);
  m_liste->SetzeVorschriften(m_eingabe.vorschriften);
  m_liste->SetzeOhneUeberkorn(m_modell.OhneUeberkorn());
  m_keinUeberkorn->setChecked(m_modell.OhneUeberkorn());

  {
    // Without the blocker, addItem and setCurrentIndex would fire OnVorschriftWechsel while the
    // model already holds the stored index.
    const QSignalBlocker sperre(m_vorschrift);
    if (m_eingabe.vorschriften)
      for (const VORSCHRIFT& v : *m_eingabe.vorschriften) m_vorschrift->addItem(Q(v.ErzeugeAnzeigeText()), Q(v.ID));
    m_vorschrift->setCurrentIndex(m_modell.VorschriftIndex());
  }

  // Rows after the sum row are hidden; the rest row and the sum row are computed.
  const int summe = m_modell.ZeilenAnzahl();
  for (int i = 0; i < CKornsummenlinieModell::kZeilen; ++i) {
    const auto z = static_cast<std::size_t>(i);
    const bool sichtbar = i <= summe;
    m_masse[z]->setVisible(sichtbar);
    m_anteil[z]->setVisible(sichtbar);
    m_durchgang[z]->setVisible(sichtbar && i != summe);
    m_beschriftung[z]->setVisible(sichtbar);
    if (i == summe) {
      // The sum row was built with an editable mass field (only row 0 was read-only), so it is
      // locked here once its index is known.
      MacheFeldNurLesend(m_masse[z]);
    }
  }
  // The chart keeps a pointer to the model's drawing data and is only repainted in
  // ZeigeAuswertung.
  m_diagramm->SetzeDiagramm(&m_modell.Diagramm());
  SchreibeFelder();
  ZeigeAuswertung();
}

// Texts go to the model unparsed, including those of computed rows; the model decides what counts
// as a number.
void CGeo_KornsummenlinieDlg::LeseFelder() {
  for (int i = 0; i < CKornsummenlinieModell::kZeilen; ++i)
    m_modell.masse[static_cast<std::size_t>(i)] = m_masse[static_cast<std::size_t>(i)]->text().toStdString();
  m_modell.trockenmasse = m_trockenmasse->text().toStdString();
}

void CGeo_KornsummenlinieDlg::SchreibeFelder() {
  for (int i = 0; i < CKornsummenlinieModell::kZeilen; ++i) {
    const auto z = static_cast<std::size_t>(i);
    m_beschriftung[z]->setText(Q(m_modell.beschriftung[z]));
    m_masse[z]->setText(Q(m_modell.masse[z]));
    m_anteil[z]->setText(Q(m_modell.anteil[z]));
    m_durchgang[z]->setText(Q(m_modell.durchgang[z]));
  }
  m_trockenmasse->setText(Q(m_modell.trockenmasse));
  m_gewaschen->setText(Q(m_modell.gewaschen));
  // A negative row in the model's list of impossible values stands for the dry mass, any other row
  // for that row's mass field.
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  for (const auto& [zeile, grund] : m_modell.Unmoeglich())
    unmoeglich.emplace_back(zeile < 0 ? m_trockenmasse : m_masse[static_cast<std::size_t>(zeile)], Q(grund));
  m_zahlHinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_zahlHinweis->Aktualisiere();
}

void CGeo_KornsummenlinieDlg::ZeigeAuswertung() {
  // The list shows the regulation's rows with the actual values the model computed.
  if (!m_modell.VorschriftId().empty()) {
    m_liste->SetzeOhneUeberkorn(m_modell.OhneUeberkorn());
    m_liste->SetzeVorschrift(m_modell.VorschriftId(), false);
    for (const auto& zeile : m_modell.Liste().Zeilen()) {
      const std::string& key = zeile[CSollListe_eineVorsch::kSpalteArt];
      m_liste->SetzeIstwert(key, zeile[CSollListe_eineVorsch::kSpalteIstwert], m_modell.Liste().GenauerIstwert(key));
    }
  }
  for (int zeile = 0; zeile < kKennwertAnzahl; ++zeile) {
    QLineEdit* feld = m_kennwertFeld[static_cast<std::size_t>(zeile)];
    const QString text = Q(m_modell.Kennwerte().FormatiereKennwert(zeile));
    // Only a text that differs is written back to its field.
    if (feld->text() != text) feld->setText(text);
  }
  m_diagramm->update();
}

// The order matters: the model must hold the typed texts before it recalculates, and the fields
// must show its results before the list is judged.
void CGeo_KornsummenlinieDlg::OnKillfocusRueckstand() {
  LeseFelder();
  m_modell.Neuberechnung();
  SchreibeFelder();
  ZeigeAuswertung();
}

// The combo was filled in the order of the regulations list, so its index is an index into that
// list.
void CGeo_KornsummenlinieDlg::OnVorschriftWechsel(int index) {
  m_modell.WaehleVorschrift(index);
  ZeigeAuswertung();
}

// Only the model and the list learn the choice; no recalculation runs here.
void CGeo_KornsummenlinieDlg::OnKeinUeberkorn(bool gesetzt) {
  m_modell.SetzeOhneUeberkorn(gesetzt);
  m_liste->SetzeOhneUeberkorn(gesetzt);
  m_liste->viewport()->update();
}

void CGeo_KornsummenlinieDlg::OnKennwertAuswahl(int zeile, bool gesetzt) { m_modell.KennwertAuswahl(zeile, gesetzt); }

void CGeo_KornsummenlinieDlg::OnAlsStandard() { MeldeSchreibfehler(m_modell.SpeichereAlsStandard(), this); }

// Only a click with both Shift and Alt held opens the editor; an empty dry mass returns before any
// field is read.
void CGeo_KornsummenlinieDlg::OnDiagrammKlick(Qt::KeyboardModifiers modifiers) {
  if (!(modifiers & Qt::ShiftModifier) || !(modifiers & Qt::AltModifier)) return;
  if (m_trockenmasse->text().trimmed().isEmpty()) return;
  // The texts are read without a recalculation, just enough for the model to find a mass that is
  // no number.
  LeseFelder();
  // No curve to edit while a mass is no number.
  if (!m_modell.ErsteKeineZahl().empty()) return;
  std::string text = m_modell.EditorText();
  const std::string vorher = text;
  if (!m_editorLauf(text, m_modell.Dreiecke())) return;
  // The passings are whole percent: masses taken back from an unchanged curve would differ from
  // the weighed ones.
  if (text == vorher) return;
  // The model turns the edited curve back into masses; fields and evaluation are then refreshed
  // from it.
  m_modell.UebernimmEditorText(text);
  SchreibeFelder();
  ZeigeAuswertung();
}

// Recalculates first, so that a typo entered without leaving its field is still caught.
void CGeo_KornsummenlinieDlg::accept() {
  LeseFelder();
  // The stored masses hold numbers or nothing: a typo would read back as 0 and be judged.
  m_modell.Neuberechnung();
  SchreibeFelder();
  ZeigeAuswertung();
  // A mass such as "12a" in row 5 brings up a message naming that field, and the dialog stays open
  // with the text in place.
  if (const std::string feld = m_modell.ErsteKeineZahl(); !feld.empty()) {
    ZeigeMeldung(QStringLiteral("Im Feld \"%1\" steht keine Zahl.\n\nBitte eine Zahl eintragen (z. B. 1250,5) oder "
                                "das Feld leeren.")
                     .arg(Q(feld)),
                 QStringLiteral("Korngrößenverteilung"), QMessageBox::Warning, this);
    return;
  }
  // The checkbox state is taken again at OK, before the output is built.
  m_modell.SetzeOhneUeberkorn(m_keinUeberkorn->isChecked());
  // The output is set before the base accept, so Ausgabe is filled by the time exec returns
  // Accepted.
  m_ausgabe = m_modell.OK();
  // Writes the fields again, so they show the model as it stands after OK().
  SchreibeFelder();
  CKalmoraDialog::accept();
}

}  // namespace kalmora
