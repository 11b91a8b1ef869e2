/*
 * Edits the settings of one regulation's report: the kind, the cover-page texts, the ordered lab
 * numbers and the print switches, all held in m_werte. The constructor builds every widget with an
 * object name and lays them out in two columns. OnInitDialog binds the remembered-text boxes to
 * the session's store under keys carrying the regulation id, loads each lab number's material and
 * year, and copies m_werte into the widgets. While the dialog is open, the lab-number buttons and
 * the sub-dialogs change m_werte directly. accept copies the remaining widgets back only when
 * "Anzahl Anlagen" holds a count.
 */
#include "werk/zeugnis/ui/EinstellungenZeugnisDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "common/Fields.h"
#include "common/KeyValueFile.h"
#include "common/NameCheck.h"
#include "common/Strings.h"
#include "common/ui/DialogMass.h"
#include "common/ui/EditEscape.h"
#include "common/ui/Meldung.h"
#include "common/ui/RecentComboBox.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/labnr/LaborNr.h"
#include "werk/labnr/ui/LabNrAuswahlDlg.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/ui/ZeugnisAllgemeineAngabenDlg.h"

namespace kalmora {

namespace {

// Converters between std::string and QString; QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// `text` with its blanks turned into line breaks where a line would grow wider than `breite`.
QString Umbrochen(const QString& text, const QFontMetrics& metrik, int breite) {
  // Greedy fill: each word joins the current line while the joined line stays within breite;
  // otherwise the line is closed with '\n' and the word starts the next one. For "aa bb cc", where
  // only "aa bb" fits, the result is "aa bb\ncc". A single word wider than breite still stands
  // alone on its line, since a break needs a non-empty line before it.
  QString ergebnis;
  QString zeile;
  for (const QString& wort : text.split(QLatin1Char(' '))) {
    const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
    if (!zeile.isEmpty() && metrik.horizontalAdvance(laenger) > breite) {
      ergebnis += zeile + QLatin1Char('\n');
      zeile = wort;
    } else {
      zeile = laenger;
    }
  }
  return ergebnis + zeile;
}

// "Anzahl Anlagen" holds a count: a whole number, or nothing.
bool IstAnzahl(const QString& text) {
  // Trimmed first, so " 2 " passes, and an empty or all-blank text passes as no count. Any
  // character outside ASCII '0' to '9' rejects the text, so "2a", "-1" and "1.5" fail. There is no
  // length limit, so a very long digit string also passes.
  const QString t = text.trimmed();
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// Marks the field while it holds no count; true when it is marked.
bool MarkiereKeineAnzahl(QLineEdit* feld) {
  // MarkiereKeineZahl applies the mark and returns whether the field is now marked; the explaining
  // tooltip is set only in that case.
  const bool keine = MarkiereKeineZahl(feld, !IstAnzahl(feld->text()));
  if (keine) feld->setToolTip(QString::fromUtf8("Keine ganze Zahl: Hier steht die Anzahl der Anlagen (z. B. 2)."));
  return keine;
}

// Default text handed to the "Zusatz" box's Setup in OnInitDialog.
const char* const kHwZusatzVorgabe = "Auf die ZTV-StB LSBB ST 17 und die DA Nr. 3/2017 - 331 vom TLBV wird verwiesen.";

}  // namespace

CEinstellungenZeugnisDlg::CEinstellungenZeugnisDlg(CWerkSitzung& sitzung, std::string titel, std::string vorschriftId,
                                                   QWidget* parent)
    : CKalmoraDialog(parent), m_sitzung(sitzung), m_titel(std::move(titel)), m_id(std::move(vorschriftId)) {
  setWindowTitle(QString::fromUtf8("Einstellungen Prüfbericht/Befund"));
  // The factories below create children of the dialog with fixed object names. Knopf and Feld find
  // widgets by these names, so renaming one changes what those lookups return.
  const auto edit = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };
  const auto check = [this](const char* text, const char* name) {
    auto* c = new QCheckBox(QString::fromUtf8(text), this);
    c->setObjectName(QString::fromLatin1(name));
    return c;
  };
  const auto recent = [this](const char* name) {
    auto* c = new CRecentComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    return c;
  };
  const auto knopf = [this](const char* text, const char* name) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  m_titelEdit = edit("titel");
  m_titelEdit->setReadOnly(true);
  m_art = new QButtonGroup(this);
  const char* const artTexte[] = {"noch unbestimmt", "Prüfbericht", "Befund"};
  auto* artZeile = new QHBoxLayout;
  // Button ids 0 to 2 are the values of m_werte.art: OnInitDialog checks the button with that id,
  // and accept stores checkedId.
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(artTexte[i]), this);
    r->setObjectName(QStringLiteral("art%1").arg(i));
    m_art->addButton(r, i);
    artZeile->addWidget(r);
  }
  // A finding cannot be chosen here (a stored one still shows).
  m_art->button(2)->setEnabled(false);
  artZeile->addStretch();
  m_ueberwachung = new QComboBox(this);
  m_ueberwachung->setObjectName(QStringLiteral("ueberwachung"));
  // Item 0 is the empty choice; OnInitDialog matches stored text against these items by prefix.
  m_ueberwachung->addItems({QString(), QString::fromUtf8("Freiwillige Güteüberwachung"),
                            QString::fromUtf8("Fremdüberwachung nach TL G SoB-StB")});
  m_erstpruefungAn =
      check("Dieser Prüfbericht ist eine Typprüfung/ein Eignungsnachweis bzw. eine 2-jährl. Güteüberwachung",
            "erstpruefungAn");
  m_erstpruefung = recent("erstpruefung");
  m_teilnehmer = edit("teilnehmer");
  auto* verteiler = knopf("Verteiler", "verteiler");
  m_pruefgegenstaende =
      check("Den Satz \"Die Prüfergebnisse beziehen sich ausschließlich auf die Prüfgegenstände.\" drucken",
            "pruefgegenstaende");
  m_lagaDatum = edit("lagaDatum");
  m_lagaNr = edit("lagaNr");
  m_chunDatum = edit("chunDatum");
  m_chunNr = edit("chunNr");
  m_gesteinsart = edit("gesteinsart");
  m_zeitraumUeberw = recent("zeitraumUeberw");
  m_zeitraumZul = recent("zeitraumZul");
  m_bemerkung = new QPlainTextEdit(this);
  m_bemerkung->setObjectName(QStringLiteral("bemerkung"));
  m_bemerkung->setFixedHeight(fontMetrics().height() * 4);
  auto* beurteilung = knopf("Beurteilung/Unterschriften", "beurteilung");
  m_leerseiten = new QComboBox(this);
  m_leerseiten->setObjectName(QStringLiteral("leerseiten"));
  // Each item's text equals its index, so the current index is the number of blank pages, 0 to 10.
  for (int i = 0; i <= 10; ++i) m_leerseiten->addItem(QString::number(i));
  m_anlagen = edit("anlagen");
  // Marks a non-count as soon as editing ends; accept runs the same check before storing anything.
  connect(m_anlagen, &QLineEdit::editingFinished, this, [this] { MarkiereKeineAnzahl(m_anlagen); });
  m_labNrListe = new QTreeWidget(this);
  m_labNrListe->setObjectName(QStringLiteral("labornummern"));
  m_labNrListe->setColumnCount(2);
  m_labNrListe->setHeaderLabels({QString(), QString()});
  m_labNrListe->setRootIsDecorated(false);
  m_labNrListe->setAllColumnsShowFocus(true);
  m_labNrListe->header()->setSectionsMovable(true);
  // Column widths come from DialogBreite in dialog units, 90 and 200; the same sum sets the list's
  // minimum width below.
  m_labNrListe->setColumnWidth(0, DialogBreite(*this, 90));
  m_labNrListe->setColumnWidth(1, DialogBreite(*this, 200));
  auto* rauf = knopf("rauf", "rauf");
  auto* runter = knopf("runter", "runter");
  auto* auswaehlen = knopf("auswählen", "auswaehlen");
  m_siebturm = check(
      "Seite \"Geom. Anforderungen\": Erkennung von nicht zusammenpassenden Siebtürmen. Druck der "
      "zweiten Labornummer erfolgt dann auf Folgeseite. (noch experimentell)",
      "siebturm");
  m_ohneTp = check("Der Prüfbericht soll ohne Nennung der TP Gestein-Vorschrift gedruckt werden", "ohneTp");
  m_hwLaenderAn = check("Lieferabsicht in folgende Bundesländer:", "hwLaenderAn");
  m_hwLaender = recent("hwLaender");
  m_hwZusatzAn = check("Zusatz:", "hwZusatzAn");
  m_hwZusatz = recent("hwZusatz");

  // Title and kind across the top, then two columns: the cover-page texts at the left, the lab
  // numbers and the print switches at the right, so that the dialog fits a 1024x768 screen with
  // its buttons.
  const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
  auto* links = new QGridLayout;
  int r = 0;
  links->addWidget(label("Art der Güteüberwachung:"), r, 0);
  links->addWidget(m_ueberwachung, r++, 1, 1, 3);
  links->addWidget(m_erstpruefungAn, r++, 0, 1, 4);
  links->addWidget(label("Typprüfung/Eignungsnachweis bzw. letzte 2-jährl. Güteüberwachung:"), r++, 0, 1, 4);
  links->addWidget(m_erstpruefung, r++, 0, 1, 4);
  links->addWidget(label("weitere Teilnehmer der Probenahme:"), r, 0);
  links->addWidget(m_teilnehmer, r, 1, 1, 2);
  links->addWidget(verteiler, r++, 3);
  links->addWidget(m_pruefgegenstaende, r++, 0, 1, 4);
  links->addWidget(label("Umweltanalytische Untersuchung vom:"), r, 0);
  links->addWidget(m_lagaDatum, r, 1);
  links->addWidget(label("Prüfbericht-Nr.:"), r, 2);
  links->addWidget(m_lagaNr, r++, 3);
  links->addWidget(label("Bewert. der chem. Untersuchung vom:"), r, 0);
  links->addWidget(m_chunDatum, r, 1);
  links->addWidget(label("Prüfbericht-Nr.:"), r, 2);
  links->addWidget(m_chunNr, r++, 3);
  links->addWidget(label("werksunabhängige Gesteinsart"), r, 0);
  links->addWidget(m_gesteinsart, r++, 1, 1, 3);
  links->addWidget(label("Überwachungszeitraum:"), r, 0);
  links->addWidget(m_zeitraumUeberw, r++, 1, 1, 3);
  links->addWidget(label("Zulassungszeitraum:"), r, 0);
  links->addWidget(m_zeitraumZul, r++, 1, 1, 3);
  links->addWidget(label("Bemerkung / Bewertung der chemischen Untersuchung EBV:"), r++, 0, 1, 4);
  links->addWidget(m_bemerkung, r++, 0, 1, 4);
  auto* unten = new QHBoxLayout;
  unten->addWidget(beurteilung);
  unten->addStretch();
  unten->addWidget(label("Anzahl Leerseiten:"));
  unten->addWidget(m_leerseiten);
  unten->addWidget(label("Anzahl Anlagen:"));
  unten->addWidget(m_anlagen);
  links->addLayout(unten, r++, 0, 1, 4);
  links->setRowStretch(r, 1);
  links->setColumnStretch(1, 1);
  links->setColumnStretch(3, 1);

  auto* gruppe = new QGroupBox(QStringLiteral("Labornummern"), this);
  auto* gl = new QGridLayout(gruppe);
  gl->addWidget(m_labNrListe, 0, 0, 4, 1);
  gl->addWidget(auswaehlen, 0, 1);
  gl->addWidget(rauf, 1, 1);
  gl->addWidget(runter, 2, 1);
  gl->setRowStretch(3, 1);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(gruppe, 1);
  rechts->addWidget(m_siebturm);
  rechts->addWidget(m_ohneTp);
  rechts->addWidget(m_hwLaenderAn);
  rechts->addWidget(m_hwLaender);
  rechts->addWidget(m_hwZusatzAn);
  rechts->addWidget(m_hwZusatz);

  // The lab-number list shows both its columns; the long switch texts below break into lines as
  // wide as the list with its buttons.
  const int liste = DialogBreite(*this, 90) + DialogBreite(*this, 200) + 2 * m_labNrListe->frameWidth();
  m_labNrListe->setMinimumWidth(liste);
  // The wrap width for the long check-box texts is the list plus the "auswählen" button beside it.
  const int spalte = liste + auswaehlen->sizeHint().width();
  for (QCheckBox* c : {m_erstpruefungAn, m_pruefgegenstaende, m_siebturm, m_ohneTp})
    c->setText(Umbrochen(c->text(), c->fontMetrics(), spalte));
  // A long remembered text scrolls in its box instead of widening the dialog.
  for (QComboBox* c :
       std::initializer_list<QComboBox*>{m_erstpruefung, m_zeitraumUeberw, m_zeitraumZul, m_hwLaender, m_hwZusatz}) {
    // With this policy a box asks for room for 12 characters rather than for its longest
    // remembered item.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
  }

  auto* spalten = new QHBoxLayout;
  // Spare width is shared three parts to the left column, two to the right.
  spalten->addLayout(links, 3);
  spalten->addLayout(rechts, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_titelEdit);
  layout->addLayout(artZeile);
  layout->addLayout(spalten);
  layout->addLayout(OkAbbrechenZeile());

  connect(rauf, &QPushButton::clicked, this, &CEinstellungenZeugnisDlg::OnRauf);
  connect(runter, &QPushButton::clicked, this, &CEinstellungenZeugnisDlg::OnRunter);
  connect(auswaehlen, &QPushButton::clicked, this, &CEinstellungenZeugnisDlg::OnAuswaehlen);
  connect(beurteilung, &QPushButton::clicked, this, &CEinstellungenZeugnisDlg::OnBeurteilung);
  connect(verteiler, &QPushButton::clicked, this, &CEinstellungenZeugnisDlg::OnVerteiler);
}

// Finds a button by the object name given in the constructor, e.g. "verteiler"; null when no
// button has that name.
QPushButton* CEinstellungenZeugnisDlg::Knopf(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

// The same lookup for any widget, such as "lagaDatum" or "art0".
QWidget* CEinstellungenZeugnisDlg::Feld(const char* name) const {
  return findChild<QWidget*>(QString::fromLatin1(name));
}

void CEinstellungenZeugnisDlg::OnInitDialog() {
  CComboTextStore* store = &m_sitzung.ComboTexte();
  // Each remembered-text box keeps its own list per regulation: with m_id "001" this key is
  // "DECKBLATT_ERSTPRUEFUNG_001".
  m_erstpruefung->Setup(store, "DECKBLATT_ERSTPRUEFUNG_" + m_id);
  m_zeitraumUeberw->Setup(store, "DECKBLATT_ZEITRAUMUEBERW_" + m_id);
  m_zeitraumZul->Setup(store, "DECKBLATT_ZEITRAUMZUL_" + m_id);
  m_hwLaender->Setup(store, "DECKBLATT_HWLAENDER_" + m_id);
  m_hwZusatz->Setup(store, "DECKBLATT_HWZUSATZ_" + m_id, kHwZusatzVorgabe);

  // An empty kind selects nothing; otherwise the first item (after the empty one) it begins with.
  m_ueberwachung->setCurrentIndex(-1);
  const QString art = Q(m_werte.artGueteueberwachung);
  if (!art.isEmpty()) {
    // Item 0 is empty, so it never starts with a non-empty art. A stored "fremd" selects item 2 by
    // case-insensitive prefix. A text matching neither item leaves the box blank, and OK then
    // stores an empty art.
    for (int i : {1, 2, 0}) {
      if (m_ueberwachung->itemText(i).startsWith(art, Qt::CaseInsensitive)) {
        m_ueberwachung->setCurrentIndex(i);
        break;
      }
    }
  }
  m_erstpruefung->setEditText(Q(m_werte.erstpruefung));
  m_zeitraumUeberw->setEditText(Q(m_werte.zeitraumUeberw));
  m_zeitraumZul->setEditText(Q(m_werte.zeitraumZul));
  m_hwLaender->setEditText(Q(m_werte.hwLaender));
  m_hwZusatz->setEditText(Q(m_werte.hwZusatz));

  // Lab number to material and to sampling year; FuelleLabNrListe looks up every listed number
  // here.
  for (const auto& nr : m_sitzung.LaborNummern().LaborNummern()) {
    m_material[nr->LaborNummer()] = nr->Materialbezeichnung();
    m_jahr[nr->LaborNummer()] = nr->ProbenahmeJahr();
  }
  // Unless the plant's BOOL_RCWERK is "1", the two fields are greyed out and skipped by Tab. Their
  // stored values are still shown below and written back unchanged on OK.
  if (ValueOr(m_sitzung.WerkDaten().Werte(), "BOOL_RCWERK") != "1") {
    for (QLineEdit* e : {m_chunDatum, m_chunNr}) {
      e->setEnabled(false);
      e->setFocusPolicy(Qt::NoFocus);
    }
  }

  m_titelEdit->setText(Q(m_titel));
  m_titelEdit->setCursorPosition(0);
  // button() returns null for an id outside 0 to 2, so no kind is checked; accept then stores 0
  // because checkedId is -1.
  if (QAbstractButton* b = m_art->button(m_werte.art)) b->setChecked(true);
  m_erstpruefungAn->setChecked(m_werte.erstpruefungAn);
  m_teilnehmer->setText(Q(m_werte.teilnehmer));
  m_pruefgegenstaende->setChecked(m_werte.pruefgegenstaende);
  m_lagaDatum->setText(Q(m_werte.lagaDatum));
  m_lagaNr->setText(Q(m_werte.lagaPruefberichtNr));
  m_chunDatum->setText(Q(m_werte.chunDatum));
  m_chunNr->setText(Q(m_werte.chunPruefberichtNr));
  m_gesteinsart->setText(Q(m_werte.werksunabhGesteinsart));
  m_bemerkung->setPlainText(Q(m_werte.bemerkung));
  // A stored count outside 0 to 10 is clamped: 14 shows as 10 and is saved as 10 on OK.
  m_leerseiten->setCurrentIndex(std::clamp(m_werte.leerseiten, 0, 10));
  m_anlagen->setText(Q(m_werte.anlagen));
  m_siebturm->setChecked(m_werte.siebturmErkennung);
  m_ohneTp->setChecked(m_werte.ohneTpGestein);
  m_hwLaenderAn->setChecked(m_werte.hwLaenderAn);
  m_hwZusatzAn->setChecked(m_werte.hwZusatzAn);
  // Usable only when a distribution-list editor was set before the dialog initialised.
  Knopf("verteiler")->setEnabled(static_cast<bool>(m_bearbeiteVerteiler));
  // -1 fills the list without selecting a row.
  FuelleLabNrListe(-1);
}

// Rebuilds the whole list from m_werte.labNummern, one row per entry that LabNrGruppen yields.
// Column 0 is "year/number" when the year is known, e.g. year 24 and number HO-1 give "24/HO-1",
// otherwise the number alone. Column 1 is the material, or empty. A valid row index auswahl is
// selected and focused; -1 or a row past the end selects nothing, because topLevelItem returns
// null.
void CEinstellungenZeugnisDlg::FuelleLabNrListe(int auswahl) {
  m_labNrListe->clear();
  for (const std::string& nr : LabNrGruppen(m_werte.labNummern)) {
    auto* item = new QTreeWidgetItem;
    const auto jahr = m_jahr.find(nr);
    item->setText(0, Q((jahr != m_jahr.end() ? jahr->second + "/" : std::string()) + nr));
    const auto material = m_material.find(nr);
    if (material != m_material.end()) item->setText(1, Q(material->second));
    m_labNrListe->addTopLevelItem(item);
  }
  if (QTreeWidgetItem* item = m_labNrListe->topLevelItem(auswahl)) {
    m_labNrListe->setCurrentItem(item);
    item->setSelected(true);
    m_labNrListe->setFocus();
  }
}

// Acts only on a selected current row. VerschiebeLabNr reorders m_werte.labNummern by schritt (-1
// up, +1 down). Its result is the row selected after the rebuild, so repeated clicks keep moving
// the same entry.
void CEinstellungenZeugnisDlg::Verschiebe(int schritt) {
  QTreeWidgetItem* item = m_labNrListe->currentItem();
  if (!item || !item->isSelected()) return;
  const int zeile = m_labNrListe->indexOfTopLevelItem(item);
  FuelleLabNrListe(VerschiebeLabNr(m_werte.labNummern, zeile, schritt));
}

void CEinstellungenZeugnisDlg::OnAuswaehlen() {
  // The selection dialog works on a copy; only OK replaces m_werte.labNummern, and the list is
  // then rebuilt with no row selected.
  CLabNrAuswahlDlg dlg(m_sitzung.LaborNummern(), this);
  dlg.m_auswahl = m_werte.labNummern;
  if (dlg.exec() != QDialog::Accepted) return;
  m_werte.labNummern = dlg.m_auswahl;
  FuelleLabNrListe(-1);
}

void CEinstellungenZeugnisDlg::OnBeurteilung() {
  // The general data are edited in their own dialog and taken over only on OK; cancelling leaves
  // m_werte.allgAngaben as it was.
  CZeugnisAllgemeineAngabenDlg dlg(m_sitzung, this);
  dlg.m_wert = m_werte.allgAngaben;
  if (dlg.exec() == QDialog::Accepted) m_werte.allgAngaben = dlg.m_wert;
}

void CEinstellungenZeugnisDlg::OnVerteiler() {
  // The editor works on a copy, kept only when it returns true. The null check also covers a
  // direct call while the button is disabled.
  std::string wert = m_werte.verteiler;
  if (m_bearbeiteVerteiler && m_bearbeiteVerteiler(this, wert)) m_werte.verteiler = wert;
}

// Nothing is stored while the count is refused: the warning quotes the text, focus returns to the
// field and the dialog stays open.
void CEinstellungenZeugnisDlg::accept() {
  // A count that is no number would print as something else: refused while it is marked.
  if (MarkiereKeineAnzahl(m_anlagen)) {
    ZeigeMeldung(QString::fromUtf8("\u201EAnzahl Anlagen\u201C ist keine ganze Zahl: \u201E") +
                     Q(ShownName(S(m_anlagen->text()))) +
                     QString::fromUtf8("\u201C.\n\nBitte die Anzahl der Anlagen als ganze Zahl eintragen (z. B. 2) "
                                       "oder das Feld leer lassen."),
                 QStringLiteral("Kalmora"), QMessageBox::Warning, this);
    m_anlagen->setFocus();
    return;
  }
  // checkedId is -1 when no kind is checked, stored as 0.
  m_werte.art = std::max(0, m_art->checkedId());
  m_werte.artGueteueberwachung = S(m_ueberwachung->currentText());
  m_werte.erstpruefungAn = m_erstpruefungAn->isChecked();
  m_werte.teilnehmer = S(m_teilnehmer->text());
  m_werte.pruefgegenstaende = m_pruefgegenstaende->isChecked();
  // Dates and report numbers are trimmed; the other texts are stored as typed.
  m_werte.lagaDatum = Trim(S(m_lagaDatum->text()));
  m_werte.lagaPruefberichtNr = Trim(S(m_lagaNr->text()));
  m_werte.chunDatum = Trim(S(m_chunDatum->text()));
  m_werte.chunPruefberichtNr = Trim(S(m_chunNr->text()));
  m_werte.werksunabhGesteinsart = S(m_gesteinsart->text());
  m_werte.erstpruefung = S(m_erstpruefung->currentText());
  m_werte.zeitraumUeberw = S(m_zeitraumUeberw->currentText());
  m_werte.zeitraumZul = S(m_zeitraumZul->currentText());
  m_werte.hwLaender = S(m_hwLaender->currentText());
  m_werte.hwZusatz = S(m_hwZusatz->currentText());
  // Each box's current text joins its remembered list under the key set in OnInitDialog.
  for (CRecentComboBox* c : {m_erstpruefung, m_zeitraumUeberw, m_zeitraumZul, m_hwLaender, m_hwZusatz})
    c->RememberText();
  std::string bemerkung;
  GetEditTextEscaped(m_bemerkung, bemerkung);
  ReplaceAll(bemerkung, "{{CR}}", "\n");  // the record mapping stores the breaks as "{{CR}}"
  m_werte.bemerkung = bemerkung;
  // currentIndex is -1 only when no item is current, stored as 0.
  m_werte.leerseiten = std::max(0, m_leerseiten->currentIndex());
  m_werte.anlagen = S(m_anlagen->text());
  m_werte.siebturmErkennung = m_siebturm->isChecked();
  m_werte.ohneTpGestein = m_ohneTp->isChecked();
  m_werte.hwLaenderAn = m_hwLaenderAn->isChecked();
  m_werte.hwZusatzAn = m_hwZusatzAn->isChecked();
  // Closes last, so m_werte is complete when the caller reads it.
  QDialog::accept();
}

}  // namespace kalmora
