/*
 * Builds and runs the single-value panel of a test dialog. The constructor creates the value
 * fields, the mean field, the buttons and the density, shape and combo widgets, and BaueLayout
 * hides every optional widget. Lade must run first: it takes the test line, the keyed raw-data
 * texts and the stored result from the frame, disables fields past the catalogue's count and shows
 * only the extras the test number calls for. Typing, the "<" toggle and sheet runs all end in
 * BerechneIstwert. Werte writes pending sheet values as texts, reformats the fields and returns
 * the judged values, and GibTexteZurueck hands the raw data back under the keys Lade recorded.
 */
#include "werk/pruefung/ui/StandardWertePanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/ui/NurLesen.h"
#include "common/ui/RecentComboBox.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Raw-data keys ending in "_BERECHNUNG_KORNFORM" belong to the particle-shape sheet; every other
// key handed in is taken as the main sheet's raw data.
bool IstKornformSchluessel(std::string_view key) { return kalmora::EndsWith(key, "_BERECHNUNG_KORNFORM"); }

}  // namespace

// m_blattSuche starts as SucheEinzelberechnungsBlatt; SetzeBlattSuche can replace it after
// construction.
CStandardWertePanel::CStandardWertePanel(int pruefNr, QWidget* parent, bool mitZusatzFeldern)
    : CPruefWertePanel(parent),
      m_pruefNr(pruefNr),
      m_hatZusatzFelder(mitZusatzFeldern),
      m_blattSuche(SucheEinzelberechnungsBlatt) {
  // Created before the loop because each value field is registered with it there through
  // Beobachte.
  m_zahlHinweis = new CZahlHinweis(this);
  for (int i = 0; i < kalmora::kStandardEinzelwerte; ++i) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("einzelwert%1").arg(i + 1));
    // Finishing an edit only signals a change; the field's text is read again later by LeseFelder.
    connect(edit, &QLineEdit::editingFinished, this, &CStandardWertePanel::BerechneIstwert);
    // A value typed over a sheet's value is the user's own.
    connect(edit, &QLineEdit::textEdited, this, [this, i] { m_genau[static_cast<std::size_t>(i)].reset(); });
    m_zahlHinweis->Beobachte(edit);
    // The array index is the field's position; LeseFelder, SchreibeUebergabe and Werte all copy
    // values by this same index.
    m_einzelwertEdits[static_cast<std::size_t>(i)] = edit;
  }
  m_ueberzaehlig = new QLabel(this);
  m_ueberzaehlig->setObjectName(QStringLiteral("ueberzaehlig"));
  m_ueberzaehlig->setWordWrap(true);
  m_ueberzaehlig->hide();
  m_istwertEdit = new QLineEdit(this);
  m_istwertEdit->setObjectName(QStringLiteral("istwert"));
  // Always the computed mean.
  MacheFeldNurLesend(m_istwertEdit);
  // Hidden by Lade when the test has a single value, since one value has no mean.
  m_imLabel = new QLabel(QStringLiteral("i.M."), this);

  m_berechnenKnopf = new QPushButton(QStringLiteral("Berechnen"), this);
  m_berechnenKnopf->setObjectName(QStringLiteral("berechnen"));
  // Not auto-default, so the button never becomes the dialog's default and Enter in a field does
  // not run the sheet.
  m_berechnenKnopf->setAutoDefault(false);
  connect(m_berechnenKnopf, &QPushButton::clicked, this, &CStandardWertePanel::OnEinzelberechnung);

  m_kleinerKnopf = new QPushButton(this);
  m_kleinerKnopf->setObjectName(QStringLiteral("kleiner"));
  m_kleinerKnopf->setAutoDefault(false);
  connect(m_kleinerKnopf, &QPushButton::clicked, this, &CStandardWertePanel::OnKleinerUmschalten);

  m_rohdichteLabel = new QLabel(QStringLiteral("Rohdichte [Mg/m³]:"), this);
  m_kornformLabel = new QLabel(QStringLiteral("Kornform [M.-%]:"), this);
  m_rohdichteEdit = new QLineEdit(this);
  m_rohdichteEdit->setObjectName(QStringLiteral("rohdichte"));
  m_kornformEdit = new QLineEdit(this);
  m_kornformEdit->setObjectName(QStringLiteral("kornform"));
  m_zusatzLabel = new QLabel(QStringLiteral("Prüfflüssigkeit:"), this);
  // The shape button and the combo exist only with the extra fields, so every later use checks
  // them for nullptr; the labels and edits are always created, so LeseFelder can read them
  // unconditionally.
  if (m_hatZusatzFelder) {
    m_kornformKnopf = new QPushButton(QStringLiteral("Berechnen"), this);
    m_kornformKnopf->setObjectName(QStringLiteral("kornformBerechnen"));
    m_kornformKnopf->setAutoDefault(false);
    connect(m_kornformKnopf, &QPushButton::clicked, this, &CStandardWertePanel::OnKornformBerechnen);
    m_zusatzCombo = new CRecentComboBox(this);
    m_zusatzCombo->setObjectName(QStringLiteral("zusatz"));
  }
  BaueLayout();
}

CStandardWertePanel::~CStandardWertePanel() = default;

void CStandardWertePanel::BaueLayout() {
  // Row 0 holds the headers, row 1 the value fields in columns 0 to kStandardEinzelwerte-1, then
  // "i.M.", the mean field and the "<" button in the next three columns; row 2 holds the
  // "Berechnen" button across two columns.
  auto* werte = new QGridLayout;
  werte->addWidget(new QLabel(QStringLiteral("Einzelwerte"), this), 0, 0, 1, kalmora::kStandardEinzelwerte);
  werte->addWidget(new QLabel(QStringLiteral("Istwert"), this), 0, kalmora::kStandardEinzelwerte + 1, 1, 2);
  for (int i = 0; i < kalmora::kStandardEinzelwerte; ++i)
    werte->addWidget(m_einzelwertEdits[static_cast<std::size_t>(i)], 1, i);
  werte->addWidget(m_imLabel, 1, kalmora::kStandardEinzelwerte);
  werte->addWidget(m_istwertEdit, 1, kalmora::kStandardEinzelwerte + 1);
  werte->addWidget(m_kleinerKnopf, 1, kalmora::kStandardEinzelwerte + 2);
  werte->addWidget(m_berechnenKnopf, 2, 0, 1, 2);

  // Row 0 holds density and shape, with the shape button in column 4 when it exists; row 1 holds
  // the combo's label and the combo across columns 1 to 3.
  auto* zusatz = new QGridLayout;
  zusatz->addWidget(m_rohdichteLabel, 0, 0);
  zusatz->addWidget(m_rohdichteEdit, 0, 1);
  zusatz->addWidget(m_kornformLabel, 0, 2);
  zusatz->addWidget(m_kornformEdit, 0, 3);
  if (m_kornformKnopf != nullptr) zusatz->addWidget(m_kornformKnopf, 0, 4);
  zusatz->addWidget(m_zusatzLabel, 1, 0);
  if (m_zusatzCombo != nullptr) zusatz->addWidget(m_zusatzCombo, 1, 1, 1, 3);

  // Passing this makes it the panel's layout; zero margins let the panel sit flush inside the
  // dialog, with the hint and the overflow label directly under the value row.
  auto* haupt = new QVBoxLayout(this);
  haupt->setContentsMargins(0, 0, 0, 0);
  haupt->addLayout(werte);
  haupt->addWidget(m_zahlHinweis);
  haupt->addWidget(m_ueberzaehlig);
  haupt->addLayout(zusatz);
  // The one size of the panel.
  m_kleinerKnopf->setFixedWidth(28);

  // Shown by Lade for the tests that use them.
  m_berechnenKnopf->hide();
  m_kleinerKnopf->hide();
  for (QWidget* w : {static_cast<QWidget*>(m_rohdichteLabel), static_cast<QWidget*>(m_kornformLabel),
                     static_cast<QWidget*>(m_rohdichteEdit), static_cast<QWidget*>(m_kornformEdit),
                     static_cast<QWidget*>(m_zusatzLabel)})
    w->hide();
  if (m_kornformKnopf != nullptr) m_kornformKnopf->hide();
  if (m_zusatzCombo != nullptr) m_zusatzCombo->hide();
}

// With an empty lookup the result is a default-constructed sheet; every caller tests the result as
// a bool before using it.
EinzelberechnungsBlatt CStandardWertePanel::Blatt(std::string_view name) const {
  return m_blattSuche ? m_blattSuche(name) : EinzelberechnungsBlatt();
}

std::string CStandardWertePanel::StandardBemerkungen() const {
  // Only test number 80 gets preset remarks; every other test gets an empty string.
  return m_pruefNr == 80 ? std::string(kalmora::kStandardBemerkungenTest80) : std::string();
}

void CStandardWertePanel::Lade(const CPruefDialog& rahmen) {
  const kalmora::PruefDialogEingabe& eingabe = rahmen.Eingabe();
  m_pruefverfahren = eingabe.zeile;
  m_schluessel = rahmen.Schluessel();
  // Every key is remembered in the order seen, so GibTexteZurueck writes to the same keys; if
  // several non-shape keys arrive, the last one seen becomes m_berechnung.
  for (const auto& [key, wert] : eingabe.texte) {
    m_textSchluessel.push_back(key);
    if (IstKornformSchluessel(key))
      m_kornformBerechnung = wert;
    else
      m_berechnung = wert;
  }

  m_anzahlEinzelwerte = kalmora::AnzahlEinzelwerte(m_pruefverfahren);
  // Fields from index m_anzahlEinzelwerte upward are disabled and taken out of the tab order; a
  // count of 3 leaves the first three fields editable.
  for (int i = m_anzahlEinzelwerte; i < kalmora::kStandardEinzelwerte; ++i) {
    QLineEdit* edit = m_einzelwertEdits[static_cast<std::size_t>(i)];
    edit->setEnabled(false);
    edit->setFocusPolicy(Qt::NoFocus);
  }
  if (m_anzahlEinzelwerte == 1) m_imLabel->hide();

  const kalmora::StandardEingabe gespeichert =
      kalmora::LeseStandardErgebnis(m_pruefNr, m_pruefverfahren, eingabe.ergebnis);
  for (std::size_t i = 0; i < gespeichert.einzelwerte.size(); ++i)
    m_einzelwertEdits[i]->setText(Q(gespeichert.einzelwerte[i]));
  // Shown in their disabled fields (those after the fifth only named) and kept at OK, but not counted.
  m_weitere = gespeichert.weitere;
  // The overflow label is shown only when this text is non-empty.
  const std::string ueberzaehlig =
      kalmora::UeberzaehligeEinzelwerte(m_pruefverfahren, gespeichert.einzelwerte, m_weitere);
  m_ueberzaehlig->setText(Q(ueberzaehlig));
  m_ueberzaehlig->setVisible(!ueberzaehlig.empty());
  // The stored texts are the values: nothing is recomputed from the sheet's raw data.
  ZeigeRohdatenLage();
  // Values an earlier build took from a sheet that gives no result from its raw data: not the
  // test's, so not shown as its values nor judged; named.
  if (!gespeichert.kleiner &&
      kalmora::VeralteteBlattwerte(m_pruefNr, m_pruefverfahren, m_berechnung, gespeichert.einzelwerte)) {
    // This hint replaces any unreadable-data hint ZeigeRohdatenLage has just set, because it is
    // set later; each non-empty value is quoted into the list, as in „1,2“, „1,3“, and every field
    // up to the count is cleared.
    QStringList alt;
    for (int i = 0; i < m_anzahlEinzelwerte; ++i) {
      const QString wert = m_einzelwertEdits[static_cast<std::size_t>(i)]->text().trimmed();
      if (!wert.isEmpty()) alt << QStringLiteral("„%1“").arg(wert);
      m_einzelwertEdits[static_cast<std::size_t>(i)]->clear();
    }
    m_zahlHinweis->SetzeHinweis(
        QStringLiteral(
            "Die gespeicherten Einzelwerte %1 gibt die Berechnung nicht: Aus ihren Rohdaten ergibt sich kein "
            "Ergebnis. Sie werden weder angezeigt noch bewertet; bitte die Berechnung vervollständigen.")
            .arg(alt.join(QStringLiteral(", "))));
  }

  // The button shows for tests that have one, but stays disabled unless a catalogue line exists
  // and the lookup yields its sheet.
  if (kalmora::HatEinzelberechnungsKnopf(m_pruefNr)) {
    m_berechnenKnopf->show();
    // No sheet, no button: a sheet not built yet gives no values.
    const kalmora::EINZELBERECHNUNG* zeile = kalmora::SucheEinzelberechnung(m_pruefNr);
    m_berechnenKnopf->setEnabled(zeile != nullptr && Blatt(zeile->blatt));
  }

  // The three extras form an else-if chain, so a test gets at most one group: shape fields first,
  // then the combo, then the "<" mode.
  if (kalmora::HatKornformFelder(m_pruefNr)) {
    for (QWidget* w : {static_cast<QWidget*>(m_rohdichteLabel), static_cast<QWidget*>(m_kornformLabel),
                       static_cast<QWidget*>(m_rohdichteEdit), static_cast<QWidget*>(m_kornformEdit)})
      w->show();
    if (m_kornformKnopf != nullptr) {
      m_kornformKnopf->show();
      m_kornformKnopf->setEnabled(static_cast<bool>(Blatt(kalmora::kKornformBlatt)));
    }
    m_rohdichteEdit->setText(Q(gespeichert.rohdichte));
    m_kornformEdit->setText(Q(gespeichert.kornform));
  } else if (const std::string praefix = kalmora::ZusatzComboPraefix(m_pruefNr); !praefix.empty()) {
    if (m_zusatzCombo != nullptr) {
      // The combo's remembered texts are stored under the test's prefix followed by the frame's
      // key; the stored text is put into the edit after Setup has filled the list.
      m_zusatzCombo->Setup(rahmen.ComboTexte(), praefix + m_schluessel);
      m_zusatzLabel->setText(Q(kalmora::ZusatzComboBeschriftung(m_pruefNr)));
      m_zusatzLabel->show();
      m_zusatzCombo->show();
      m_zusatzCombo->setEditText(Q(gespeichert.zusatzText));
    }
  } else if (kalmora::HatKleinerModus(m_pruefNr)) {
    m_kleinerKnopf->show();
    // The "<" state comes from the stored result; the button shows "<" when it is set and is blank
    // otherwise.
    m_kleiner = gespeichert.kleiner;
    m_kleinerKnopf->setText(m_kleiner ? QStringLiteral("<") : QString());
  }
  // Ends by signalling a change, so whoever is connected sees the loaded values.
  BerechneIstwert();
}

// Clears the hint, then runs the sheet's computation on the stored raw data without a dialog, only
// to learn whether the data can be read. Without a catalogue line, without raw data or in "<" mode
// it returns with the hint left empty.
void CStandardWertePanel::ZeigeRohdatenLage() {
  m_zahlHinweis->SetzeHinweis({});
  const kalmora::EINZELBERECHNUNG* zeile = kalmora::SucheEinzelberechnung(m_pruefNr);
  if (zeile == nullptr || m_berechnung.empty() || m_kleiner) return;
  EinzelberechnungsEingabe eingabe;
  eingabe.pruefNr = m_pruefNr;
  eingabe.rohdaten = m_berechnung;
  eingabe.portionen = zeile->portionen;
  const std::optional<kalmora::EinzelberechnungsAusgabe> ausgabe = RechneEinzelberechnungsBlatt(zeile->blatt, eingabe);
  // The stored values stand as they are, judged as stored.
  if (ausgabe && ausgabe->rohdatenUnlesbar) m_zahlHinweis->SetzeHinweis(RohdatenUnlesbarHinweis());
}

// m_genau and m_weitere are passed along so later calls see the sheet's unrounded values and the
// values kept past the fields; zusatzText is filled only when the combo exists and the test has a
// combo prefix.
kalmora::StandardWerte CStandardWertePanel::LeseFelder() const {
  kalmora::StandardWerte w;
  w.genau = m_genau;
  w.weitere = m_weitere;
  for (std::size_t i = 0; i < w.einzelwerte.size(); ++i) w.einzelwerte[i] = m_einzelwertEdits[i]->text().toStdString();
  w.kleiner = m_kleiner;
  w.rohdichte = m_rohdichteEdit->text().toStdString();
  w.kornform = m_kornformEdit->text().toStdString();
  if (m_zusatzCombo != nullptr && !kalmora::ZusatzComboPraefix(m_pruefNr).empty())
    w.zusatzText = m_zusatzCombo->currentText().toStdString();
  return w;
}

// Only fields whose text differs are rewritten. setText does not emit textEdited, so these writes
// do not reset m_genau; it is cleared explicitly afterwards.
void CStandardWertePanel::SchreibeUebergabe(const CSollListe_eineAnford& liste) {
  const kalmora::StandardEinzelwerte texte =
      kalmora::StandardUebergabe(m_pruefNr, m_pruefverfahren, LeseFelder(), liste);
  for (std::size_t i = 0; i < texte.size(); ++i)
    if (m_einzelwertEdits[i]->text().toStdString() != texte[i]) m_einzelwertEdits[i]->setText(Q(texte[i]));
  // Cleared so a later call to Werte does not apply the sheet values again; the texts now carry
  // them.
  m_genau = {};
}

kalmora::PruefWerte CStandardWertePanel::Werte(const CSollListe_eineAnford& liste) {
  // A sheet's values handed over become texts here, where the list they are judged by is known.
  if (std::any_of(m_genau.begin(), m_genau.end(), [](const auto& g) { return g.has_value(); }))
    SchreibeUebergabe(liste);
  // felder holds the texts as read here, before the loop below rewrites the fields with their
  // formatted values.
  const kalmora::StandardWerte felder = LeseFelder();
  const kalmora::StandardIstwert ist =
      kalmora::BerechneStandardIstwert(m_pruefNr, m_pruefverfahren, felder.einzelwerte, felder.kleiner, felder.genau);
  // Pairs of a field and its message for values that cannot be; the hint marks them, and an empty
  // vector clears earlier marks.
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  for (int i = 0; i < m_anzahlEinzelwerte; ++i) {
    const std::size_t j = static_cast<std::size_t>(i);
    m_einzelwertEdits[j]->setText(Q(ist.einzelwerte[j]));
    if (!ist.unmoeglich[j].empty()) unmoeglich.emplace_back(m_einzelwertEdits[j], Q(ist.unmoeglich[j]));
  }
  m_zahlHinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_zahlHinweis->Aktualisiere();
  kalmora::PruefWerte werte = kalmora::BaueStandardWerte(m_pruefNr, m_pruefverfahren, felder, liste);
  // As stored: with the digits the verdict rests on.
  m_istwertEdit->setText(Q(werte.zweiterTeil));
  return werte;
}

// Computes nothing itself; it only emits WerteGeaendert for whoever is connected.
void CStandardWertePanel::BerechneIstwert() { emit WerteGeaendert(); }

void CStandardWertePanel::BeiOk() {
  // Remembers the combo text under the same condition LeseFelder uses to read it.
  if (m_zusatzCombo != nullptr && !kalmora::ZusatzComboPraefix(m_pruefNr).empty()) m_zusatzCombo->RememberText();
}

void CStandardWertePanel::GibTexteZurueck(kalmora::KeyValueMap& texte) const {
  // Before Lade the key list is empty and nothing is written; shape keys get the shape raw data,
  // all others the main raw data.
  for (const std::string& key : m_textSchluessel)
    texte[key] = IstKornformSchluessel(key) ? m_kornformBerechnung : m_berechnung;
}

void CStandardWertePanel::OnKleinerUmschalten() {
  m_kleiner = !m_kleiner;
  m_kleinerKnopf->setText(m_kleiner ? QStringLiteral("<") : QString());
  BerechneIstwert();
}

// Returns quietly when no catalogue line or sheet is found, or when the sheet call returns false;
// only after a true return are the hint, raw data, values and m_genau changed.
void CStandardWertePanel::OnEinzelberechnung() {
  const kalmora::EINZELBERECHNUNG* zeile = kalmora::SucheEinzelberechnung(m_pruefNr);
  if (zeile == nullptr) return;
  const EinzelberechnungsBlatt blatt = Blatt(zeile->blatt);
  if (!blatt) return;

  QWidget* dialog = window();
  EinzelberechnungsEingabe eingabe;
  eingabe.pruefNr = m_pruefNr;
  eingabe.rohdaten = m_berechnung;
  eingabe.portionen = zeile->portionen;
  // With mitUeberschrift the sheet's heading is "Einzelberechnung: " followed by the dialog
  // window's title.
  if (zeile->mitUeberschrift) eingabe.ueberschrift = QStringLiteral("Einzelberechnung: ") + dialog->windowTitle();

  kalmora::EinzelberechnungsAusgabe ausgabe;
  if (!blatt(dialog, eingabe, ausgabe)) return;
  // Cleared because the sheet has replaced the raw data that the hint described.
  m_zahlHinweis->SetzeHinweis({});

  kalmora::StandardEinzelwerte werte = LeseFelder().einzelwerte;
  std::string kornform = m_kornformEdit->text().toStdString();
  // Updates m_berechnung, the values, the shape value and m_genau in place; the setText calls that
  // follow emit no textEdited, so m_genau stays until the user types in a field.
  kalmora::UebernehmeEinzelberechnung(*zeile, ausgabe, m_berechnung, werte, kornform, &m_genau);
  m_kornformEdit->setText(Q(kornform));
  for (std::size_t i = 0; i < werte.size(); ++i) m_einzelwertEdits[i]->setText(Q(werte[i]));
  BerechneIstwert();
}

// Runs the shape sheet on the stored shape raw data and keeps its returned raw data and shape
// value; it emits no change signal.
void CStandardWertePanel::OnKornformBerechnen() {
  if (!m_hatZusatzFelder) return;
  const EinzelberechnungsBlatt blatt = Blatt(kalmora::kKornformBlatt);
  if (!blatt) return;
  EinzelberechnungsEingabe eingabe;
  eingabe.pruefNr = m_pruefNr;
  eingabe.rohdaten = m_kornformBerechnung;
  kalmora::EinzelberechnungsAusgabe ausgabe;
  // This sheet keeps its own title.
  if (!blatt(nullptr, eingabe, ausgabe)) return;
  m_kornformBerechnung = ausgabe.rohdaten;
  m_kornformEdit->setText(Q(ausgabe.kornform));
}

}  // namespace kalmora
