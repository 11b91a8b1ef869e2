/*
 * Edits the general-statements value m_wert as 21 fields. LeseAllgemeineAngaben splits the value
 * into an array indexed by field, each field appears in a widget chosen by that index, and accept
 * reads the widgets back and joins them with BaueAllgemeineAngaben. Field 0 is the conformity
 * check box, which enables or disables the fields listed in kKonformitaetsFelder. Fields 3, 16 and
 * 20 are multi-line edits, 17 and 18 are signature lists filled from the data folder's signature
 * file, and a combo that remembers recent texts is made only for fields with a slot. OnInitDialog
 * fills all widgets, so construction alone leaves them empty.
 */
#include "werk/zeugnis/ui/ZeugnisAllgemeineAngabenDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "common/Fields.h"
#include "common/ui/EditEscape.h"
#include "common/ui/Meldung.h"
#include "common/ui/RecentComboBox.h"
#include "werk/sitzung/WerkSitzung.h"
#include "werk/zeugnis/AllgemeineAngaben.h"
#include "werk/zeugnis/Unterschriftentexte.h"
#include "werk/zeugnis/ui/UnterschTexteDlg.h"

namespace kalmora {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Turns the stored "{{CR}}" marker into line breaks, so "a{{CR}}b" becomes two lines; accept
// writes the text back through GetEditTextEscaped.
QString MitUmbruechen(std::string s) {
  ReplaceAll(s, "{{CR}}", "\n");
  return Q(s);
}

// One title per field, indexed like the value's fields; title 0 labels the check box, and its own
// label is hidden.
const char* const kTitel[kAllgAngabenFelder] = {
    "Konformitätsnachweis",
    "Konformitätsnachweisverfahren",
    "Codenummer des Zertifizieres/Überwachers",
    "Name der zertifizierenden Institution",
    "Ist die WPK zertifiziert/überwacht?",
    "Nr. des WPK-Zertifikates",
    "WPK-Beauftragter",
    "Verantwortlicher/Durchführender der WPK (intern)",
    "Ort/Adresse des Labors für die WPK (intern)",
    "Wurde die Probenahme entsprechend den Anforderungen der DIN EN 932-1 durchgeführt?",
    "Werden alle verlangten Prüfungen der WPK (intern) im erforderlichen Prüfrhythmus durchgeführt?",
    "Werden die geforderten Aufzeichnungen der \"WPK\" ordnungsgemäß geführt?",
    "Enthält der Lieferschein alle verlangten Angaben?",
    "Enthält der Lieferschein alle notwendigen Zeichen?",
    "Entspr. die Lagerung der Gesteinskörnungen den Anforder.?",
    "Werden die Silos, Halden, Boxen etc. gekennzeichnet?",
    "Beurteilung:",
    "Unterschriftentext links",
    "Unterschriftentext rechts",
    "Ausstellungsdatum des WPK-Zertifikates",
    "Bemerkungen:",
};

// The fields the conformity flag switches.
constexpr int kKonformitaetsFelder[] = {1, 2, 3, 4, 5, 6, 19};

}  // namespace

CZeugnisAllgemeineAngabenDlg::CZeugnisAllgemeineAngabenDlg(CWerkSitzung& sitzung, QWidget* parent)
    : CKalmoraDialog(parent), m_sitzung(sitzung) {
  setWindowTitle(QString::fromUtf8("Allgemeine Angaben, Beurteilung und Unterschriften"));
  m_konformitaet = new QCheckBox(QString::fromUtf8(kTitel[0]), this);
  m_konformitaet->setObjectName(QStringLiteral("konformitaet"));
  for (int feld = 0; feld < kAllgAngabenFelder; ++feld) {
    m_labels[feld] = new QLabel(QString::fromUtf8(kTitel[feld]), this);
    m_labels[feld]->setWordWrap(true);
    // Only fields with a slot get a combo; the others keep a null entry, which the loops below
    // skip.
    if (AllgAngabenSlot(feld) >= 0) {
      m_combos[feld] = new CRecentComboBox(this);
      m_combos[feld]->setObjectName(QStringLiteral("feld%1").arg(feld));
    }
  }
  // Builds the multi-line edits, each four text lines high.
  const auto mehrzeilig = [this](const char* name) {
    auto* e = new QPlainTextEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedHeight(fontMetrics().height() * 4);
    // Tab goes on to the next field, as in the other fields; a tab character has no place here.
    e->setTabChangesFocus(true);
    return e;
  };
  m_institution = mehrzeilig("feld3");
  m_beurteilung = mehrzeilig("feld16");
  m_bemerkungen = mehrzeilig("feld20");
  m_links = new QComboBox(this);
  m_links->setObjectName(QStringLiteral("feld17"));
  m_rechts = new QComboBox(this);
  m_rechts->setObjectName(QStringLiteral("feld18"));
  m_unterschriften = new QPushButton(QStringLiteral("Unterschriftentexte bearbeiten"), this);
  m_unterschriften->setObjectName(QStringLiteral("unterschriften"));

  auto* g = new QGridLayout;
  int r = 0;
  // Adds the field's label and widget as the next grid row and moves on to the row after it.
  const auto zeile = [&](int feld, QWidget* w) {
    g->addWidget(m_labels[feld], r, 0);
    g->addWidget(w, r++, 1);
  };
  const auto ueberschrift = [&](const char* text) {
    auto* l = new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(text)), this);
    g->addWidget(l, r++, 0, 1, 2);
  };
  g->addWidget(m_konformitaet, r++, 0, 1, 2);
  m_labels[0]->hide();
  for (int feld : {1, 2}) zeile(feld, m_combos[feld]);
  zeile(3, m_institution);
  // Field 19, the certificate date, sits right after the certificate number, so neither the rows
  // nor the tab order follow the field numbers.
  for (int feld : {4, 5, 19, 6, 7, 8}) zeile(feld, m_combos[feld]);
  ueberschrift("Prüfung");
  for (int feld : {9, 10, 11}) zeile(feld, m_combos[feld]);
  ueberschrift("Lieferschein");
  for (int feld : {12, 13}) zeile(feld, m_combos[feld]);
  ueberschrift("Herstellwerk");
  for (int feld : {14, 15}) zeile(feld, m_combos[feld]);
  zeile(16, m_beurteilung);
  zeile(20, m_bemerkungen);
  zeile(17, m_links);
  zeile(18, m_rechts);
  g->addWidget(m_unterschriften, r++, 1, Qt::AlignLeft);
  g->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(g);
  layout->addLayout(OkAbbrechenZeile());
  // At least 900 wide, and taller wherever the layout needs it.
  resize(sizeHint().expandedTo(QSize(900, 0)));
  // Tab follows the fields as they stand, not as they were created.
  QList<QWidget*> folge{m_konformitaet, m_combos[1], m_combos[2], m_institution};
  for (int feld : {4, 5, 19, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) folge.append(m_combos[feld]);
  folge << m_beurteilung << m_bemerkungen << m_links << m_rechts << m_unterschriften
        << findChild<QWidget*>(QStringLiteral("ok")) << findChild<QWidget*>(QStringLiteral("abbrechen"));
  SetzeTabFolge(folge);

  connect(m_konformitaet, &QCheckBox::toggled, this, [this] { AktualisiereFreigabe(); });
  connect(m_unterschriften, &QPushButton::clicked, this, &CZeugnisAllgemeineAngabenDlg::OnUnterschriftenBearbeiten);
}

CRecentComboBox* CZeugnisAllgemeineAngabenDlg::Combo(int feld) const {
  return feld >= 0 && feld < kAllgAngabenFelder ? m_combos[feld] : nullptr;
}

QPlainTextEdit* CZeugnisAllgemeineAngabenDlg::Edit(int feld) const {
  return feld == 3 ? m_institution : feld == 16 ? m_beurteilung : feld == 20 ? m_bemerkungen : nullptr;
}

void CZeugnisAllgemeineAngabenDlg::OnInitDialog() {
  for (int feld = 0; feld < kAllgAngabenFelder; ++feld) {
    // Ties each combo to the session's stored texts under its slot's key before its text is set
    // below.
    if (m_combos[feld]) m_combos[feld]->Setup(&m_sitzung.ComboTexte(), AllgAngabenSchluessel(AllgAngabenSlot(feld)));
  }
  // Parses m_wert together with the plant's values; a[0] is "1" when conformity is stated.
  const AllgemeineAngaben a = LeseAllgemeineAngaben(m_wert, m_sitzung.WerkDaten().Werte());
  m_konformitaet->setChecked(a[0] == "1");
  for (int feld = 0; feld < kAllgAngabenFelder; ++feld) {
    if (m_combos[feld]) m_combos[feld]->setEditText(Q(a[feld]));
  }
  m_institution->setPlainText(MitUmbruechen(a[3]));
  m_beurteilung->setPlainText(MitUmbruechen(a[16]));
  m_bemerkungen->setPlainText(MitUmbruechen(a[20]));
  // Called directly because setChecked emits toggled only on a change, so a box that stays
  // unchecked would otherwise leave the dependent fields' state unset.
  AktualisiereFreigabe();
  // The lists must be filled before the stored signatures are chosen, because filling clears them.
  FuelleUnterschriften();
  WaehleUnterschrift(m_links, Q(a[17]));
  WaehleUnterschrift(m_rechts, Q(a[18]));
}

void CZeugnisAllgemeineAngabenDlg::AktualisiereFreigabe() {
  const bool an = m_konformitaet->isChecked();
  // Field 3 has no combo, so its edit is switched after the loop.
  for (int feld : kKonformitaetsFelder) {
    m_labels[feld]->setEnabled(an);
    if (m_combos[feld]) m_combos[feld]->setEnabled(an);
  }
  m_institution->setEnabled(an);
}

void CZeugnisAllgemeineAngabenDlg::FuelleUnterschriften() {
  std::vector<std::string> eintraege;
  std::string problem;
  // On a read failure the lists are left as they were, with a warning only when a reason is given.
  if (!LeseUnterschriften(UnterschriftenDatei(m_sitzung.DataFolder()), eintraege, &problem)) {
    if (!problem.empty()) ZeigeMeldung(Q(problem), windowTitle(), QMessageBox::Warning, this);
    return;
  }
  QStringList texte;
  for (const std::string& e : eintraege) texte << Q(e);
  texte.sort(Qt::CaseInsensitive);
  for (QComboBox* liste : {m_links, m_rechts}) {
    liste->clear();
    liste->addItems(texte);
    // Both lists get the same texts, sorted without regard to case, and start with nothing chosen.
    liste->setCurrentIndex(-1);
  }
}

void CZeugnisAllgemeineAngabenDlg::WaehleUnterschrift(QComboBox* liste, const QString& text) {
  // An empty text means no signature.
  if (text.isEmpty()) {
    liste->setCurrentIndex(-1);
    return;
  }
  // Only the entry that is the stored text: any other stays what the report holds until the user
  // picks one.
  std::vector<std::string> eintraege;
  for (int i = 0; i < liste->count(); ++i) eintraege.push_back(liste->itemText(i).toStdString());
  int index = SucheUnterschrift(eintraege, text.toStdString());
  if (index < 0) {
    // A stored text missing from the list is put first and chosen.
    liste->insertItem(0, text);
    index = 0;
  }
  liste->setCurrentIndex(index);
}

void CZeugnisAllgemeineAngabenDlg::OnUnterschriftenBearbeiten() {
  // The choices are read before the editor runs, because refilling clears both lists.
  const QString links = m_links->currentText();
  const QString rechts = m_rechts->currentText();
  CUnterschTexteDlg dlg(m_sitzung.DataFolder(), this);
  dlg.exec();
  FuelleUnterschriften();
  WaehleUnterschrift(m_links, links);
  WaehleUnterschrift(m_rechts, rechts);
}

void CZeugnisAllgemeineAngabenDlg::accept() {
  AllgemeineAngaben a;
  // Field 0 is a single '1' or '0'.
  a[0].push_back(m_konformitaet->isChecked() ? '1' : '0');
  for (int feld = 0; feld < kAllgAngabenFelder; ++feld) {
    if (m_combos[feld]) a[feld] = m_combos[feld]->currentText().toStdString();
  }
  // Set after the combos, so the edits decide fields 3, 16 and 20.
  GetEditTextEscaped(m_institution, a[3]);
  GetEditTextEscaped(m_beurteilung, a[16]);
  GetEditTextEscaped(m_bemerkungen, a[20]);
  // No choice gives an empty field.
  a[17] = m_links->currentIndex() >= 0 ? m_links->currentText().toStdString() : std::string();
  a[18] = m_rechts->currentIndex() >= 0 ? m_rechts->currentText().toStdString() : std::string();
  m_wert = BaueAllgemeineAngaben(a);
  // Recent texts are remembered only on OK, after the value is built.
  for (CRecentComboBox* c : m_combos) {
    if (c) c->RememberText();
  }
  QDialog::accept();
}

}  // namespace kalmora
