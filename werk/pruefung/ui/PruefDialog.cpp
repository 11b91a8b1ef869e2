/*
 * Provides the frame shared by all test-result dialogs: header fields, remark with history,
 * requirement list and OK/Cancel. A concrete dialog hands over its value panel in its constructor.
 * OnInitDialog fills the frame from the input and lets the panel load. Every WerteGeaendert signal
 * from the panel reruns ZeigeBewertung. accept checks marked fields, remembers texts, and builds
 * Ausgabe from the header and the panel. done repeats the checks, so no path closes a read-only or
 * marked dialog as Accepted.
 */
#include "werk/pruefung/ui/PruefDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Fields.h"
#include "common/Strings.h"
#include "common/ui/DialogMass.h"
#include "common/ui/MonatComboBox.h"
#include "common/ui/MultiStatic.h"
#include "common/ui/MyEdit.h"
#include "common/ui/RecentComboBox.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/basis/MaterialDaten.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/basis/WerteHilfen.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ErgebnisText.h"
#include "werk/pruefung/ui/PruefWertePanel.h"

namespace kalmora {

namespace {

// Converts UTF-8 text from the model into a QString.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The dialog's size in the old dialog font.
constexpr QSize kGroesse(720, 560);

}  // namespace

CPruefDialog::CPruefDialog(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte,
                           QWidget* parent, bool mitBemerkungsVerlauf)
    : CKalmoraDialog(parent), m_pruefNr(pruefNr), m_eingabe(std::move(eingabe)), m_comboTexte(comboTexte) {
  // Field 3 of the '|'-separated test line. It keys the remembered texts and, minus its first
  // three characters, selects the requirement.
  m_schluessel = kalmora::GetField(m_eingabe.zeile, '|', 3);

  m_langname = new CMultiStatic(this);
  m_langname->setObjectName(QStringLiteral("langname"));
  m_pruefDatum = new CMonatComboBox(this);
  m_pruefDatum->setObjectName(QStringLiteral("pruefDatum"));
  m_pruefKoernung = new CRecentComboBox(this);
  m_pruefKoernung->setObjectName(QStringLiteral("pruefKoernung"));
  m_bemerkungLabel = new QLabel(QStringLiteral("Bemerkungen (Strg-E bearb.):"), this);
  m_bemerkungEdit = new MyEdit(this);
  m_bemerkungEdit->setObjectName(QStringLiteral("bemerkung"));
  m_bemerkungEdit->setTabChangesFocus(true);
  m_bemerkungEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Filtered so eventFilter can refuse Enter once the remark holds its maximum lines.
  m_bemerkungEdit->installEventFilter(this);
  if (mitBemerkungsVerlauf) {
    m_bemerkungsVerlauf = new CRecentComboBox(this);
    m_bemerkungsVerlauf->setObjectName(QStringLiteral("bemerkungsVerlauf"));
    connect(m_bemerkungsVerlauf, qOverload<int>(&QComboBox::activated), this, &CPruefDialog::OnBemerkungAuswahl);
  } else {
    // Without a history combo the label loses its Strg-E hint.
    m_bemerkungLabel->setText(QStringLiteral("Bemerkungen:"));
  }
  m_sollListe = new CSollListCtrl_eineAnford(this);
  m_sollListe->setObjectName(QStringLiteral("sollListe"));
  m_ohneUrteil = new QLabel(this);
  m_ohneUrteil->setObjectName(QStringLiteral("ohneUrteil"));
  m_ohneUrteil->setWordWrap(true);
  // Stays hidden until ZeigeBewertung has a hint to show.
  m_ohneUrteil->hide();
  m_knoepfe = new QDialogButtonBox(this);
  m_okKnopf = m_knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  m_okKnopf->setDefault(true);
  m_knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
  // Connected to the overridden accept, which can refuse and leave the dialog open.
  connect(m_knoepfe, &QDialogButtonBox::accepted, this, &CPruefDialog::accept);
  connect(m_knoepfe, &QDialogButtonBox::rejected, this, &CPruefDialog::reject);
  BaueLayout();
}

CPruefDialog::~CPruefDialog() = default;

void CPruefDialog::BaueLayout() {
  auto* oben = new QGridLayout;
  oben->addWidget(new QLabel(QStringLiteral("Prüfdatum:"), this), 0, 0);
  oben->addWidget(m_pruefDatum, 0, 1);
  oben->addWidget(new QLabel(QStringLiteral("Prüfkörnung:"), this), 0, 2);
  oben->addWidget(m_pruefKoernung, 0, 3);
  oben->setColumnStretch(1, 1);
  oben->setColumnStretch(3, 1);

  // Empty until SetzeWertePanel. It is built here, in the base constructor, so it already exists
  // when the concrete dialog's constructor hands over its panel.
  m_panelPlatz = new QVBoxLayout;
  m_panelPlatz->setContentsMargins(0, 0, 0, 0);

  auto* bemerkungKopf = new QHBoxLayout;
  bemerkungKopf->addWidget(m_bemerkungLabel);
  // Stretch 1 lets the history combo fill the rest of the heading row.
  if (m_bemerkungsVerlauf != nullptr) bemerkungKopf->addWidget(m_bemerkungsVerlauf, 1);

  auto* haupt = new QVBoxLayout(this);
  haupt->addWidget(m_langname);
  haupt->addLayout(oben);
  haupt->addLayout(m_panelPlatz);
  haupt->addLayout(bemerkungKopf);
  haupt->addWidget(m_bemerkungEdit);
  // Only the requirement list takes extra height; the other rows keep their natural size.
  haupt->addWidget(m_sollListe, 1);
  haupt->addWidget(m_ohneUrteil);
  haupt->addWidget(m_knoepfe);
  SetzeAbmessungen();
}

// Every size of the frame is set here.
void CPruefDialog::SetzeAbmessungen() {
  // Four text lines plus 12 pixels: a line spacing of 16 gives 76 pixels.
  m_bemerkungEdit->setFixedHeight(m_bemerkungEdit->fontMetrics().lineSpacing() * 4 + 12);
  resize(DialogGroesse(*this, kGroesse));
}

void CPruefDialog::SetzeWertePanel(CPruefWertePanel* panel) {
  m_panel = panel;
  // Adding it to the layout reparents the panel to this dialog, which then owns it.
  m_panelPlatz->addWidget(panel);
  connect(panel, &CPruefWertePanel::WerteGeaendert, this, &CPruefDialog::ZeigeBewertung);

  // Tab runs from the header through the values to the remark, as the dialogs always had it.
  QWidget* vorher = m_pruefKoernung;
  // Chains only widgets that take tab focus and skips null ones, such as a missing history combo.
  // vorher advances only on chained widgets, so a skipped widget never breaks the order.
  const auto danach = [&vorher](QWidget* w) {
    if (w == nullptr || !(w->focusPolicy() & Qt::TabFocus)) return;
    setTabOrder(vorher, w);
    vorher = w;
  };
  // Only direct children of the panel, in Qt's child order; nested widgets keep their own order.
  for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) danach(w);
  danach(m_bemerkungEdit);
  danach(m_bemerkungsVerlauf);
  danach(m_sollListe);
  for (QAbstractButton* knopf : m_knoepfe->buttons()) danach(knopf);
}

void CPruefDialog::OnInitDialog() {
  const kalmora::PRUEFVERFAHREN& eintrag = kalmora::SuchePruefverfahren(m_pruefNr);
  // The long name is shown only when it adds something to the short name.
  if (eintrag.langname != eintrag.kurzname)
    m_langname->setText(QString::fromUtf8(eintrag.langname.data(), static_cast<qsizetype>(eintrag.langname.size())));
  // Disabling the button alone is not enough: accept and done also refuse in read-only mode.
  m_okKnopf->setEnabled(!m_eingabe.nurLesen);
  std::string titel;
  std::string schluessel;
  BildeTitelAusPruefverfahren(m_eingabe.zeile, titel, schluessel);
  setWindowTitle(Q(titel));

  m_pruefKoernung->Setup(m_comboTexte, "PRUEFKOERNUNG_" + m_schluessel);
  if (m_bemerkungsVerlauf != nullptr)
    m_bemerkungsVerlauf->Setup(m_comboTexte, "LASTBEM_" + m_schluessel,
                               m_panel != nullptr ? m_panel->StandardBemerkungen() : std::string());

  const std::string& ergebnis = m_eingabe.ergebnis;
  // Date and grading come from fields 1 and 2 of group 1 of the stored result, and the remark from
  // group 3.
  m_pruefDatum->setEditText(Q(kalmora::ErgebnisTextFeld(ergebnis, 1, 1)));
  m_pruefKoernung->setEditText(Q(kalmora::ErgebnisTextFeld(ergebnis, 1, 2)));
  m_bemerkungEdit->setPlainText(Q(kalmora::BemerkungAlsText(kalmora::ErgebnisGruppe(ergebnis, 3))));

  // Columns must exist before the list is filled. Regulations, material and requirement then
  // follow in that order.
  m_sollListe->ErzeugeSpalten();
  if (m_eingabe.vorschriften != nullptr) m_sollListe->FuelleVorschriften(*m_eingabe.vorschriften);
  m_sollListe->SetzeMaterial(m_eingabe.material);
  m_sollListe->SetzeAnforderung(EntferneErsteDreiZeichen(m_schluessel), m_pruefNr);

  // Hidden before ZeigeBewertung, whose isVisibleTo check then keeps the hint hidden as well.
  if (m_panel != nullptr && !m_panel->MitRahmenListe()) m_sollListe->hide();
  if (m_panel != nullptr) m_panel->Lade(*this);
  // Judges once after loading, so stored values open already judged.
  ZeigeBewertung();
  // Now that the requirement list holds its regulations: wide enough for their names.
  resize(OeffnungsGroesse(*this, kGroesse));
}

void CPruefDialog::ZeigeBewertung() {
  if (m_panel == nullptr) return;
  // The panel judges its values against the list. Only judgements marked auswerten and aimed at
  // this very list are written into it.
  const kalmora::PruefWerte werte = m_panel->Werte(m_sollListe->Liste());
  for (const kalmora::SollBewertung& b : werte.bewertungen)
    if (b.auswerten && b.liste == &m_sollListe->Liste()) m_sollListe->Auswerten(b.ist, b.anzeige);
  const std::string hinweis = kalmora::OhneUrteilHinweis(m_sollListe->Liste(), werte.komplett);
  m_ohneUrteil->setText(Q(hinweis));
  // isVisibleTo(this) ignores whether the dialog itself is shown, so the check works before it
  // opens.
  m_ohneUrteil->setVisible(!hinweis.empty() && m_sollListe->isVisibleTo(this));
}

kalmora::PruefKopf CPruefDialog::LeseKopf() {
  kalmora::PruefKopf kopf;
  // Without material the expression is "/".
  kopf.ausdruck = m_eingabe.material != nullptr ? m_eingabe.material->HoleGesteinskoernungAusdruck() : std::string("/");
  kopf.datum = m_pruefDatum->currentText().toStdString();
  kopf.koernung = m_pruefKoernung->currentText().toStdString();
  kopf.bemerkung = kalmora::BaueBemerkungAusText(m_bemerkungEdit->toPlainText().toStdString());
  return kopf;
}

void CPruefDialog::accept() {
  // Also when OK is reached by some other way than its disabled button.
  if (m_eingabe.nurLesen) return;

  // A value typed last and confirmed with Enter is taken too: the panel computes afresh.
  const kalmora::PruefWerte werte = m_panel != nullptr ? m_panel->Werte(m_sollListe->Liste()) : kalmora::PruefWerte{};
  // What the panel has just marked is named before anything is remembered or built.
  if (!MarkierteFelderOk()) return;
  // Runs only after the marked-field check has passed, and before the header is read.
  if (m_panel != nullptr) m_panel->BeiOk();
  const kalmora::PruefKopf kopf = LeseKopf();

  // The remembered texts keep their own rule (RememberText); the result keeps what was typed.
  m_pruefKoernung->RememberText();
  if (m_bemerkungsVerlauf != nullptr) {
    // The remark's lines are joined with ';' for the one-line combo: "a\nb" becomes "a;b".
    // OnBemerkungAuswahl turns them back.
    std::string verlauf = kalmora::BemerkungAlsText(kopf.bemerkung);
    kalmora::ReplaceAll(verlauf, "\n", ";");
    m_bemerkungsVerlauf->setEditText(Q(verlauf));
    m_bemerkungsVerlauf->RememberText();
  }

  // Reset first. Then only the PruefErgebnis base part is assigned, and the panel adds its texts
  // afterwards.
  m_ausgabe = kalmora::PruefDialogAusgabe{};
  static_cast<kalmora::PruefErgebnis&>(m_ausgabe) =
      m_panel != nullptr ? m_panel->Ergebnis(kopf, werte) : kalmora::BauePruefErgebnis(kopf, werte);
  if (m_panel != nullptr) m_panel->GibTexteZurueck(m_ausgabe.texte);
  // QDialog::accept calls done(Accepted), which runs the override below and its checks once more.
  QDialog::accept();
}

void CPruefDialog::done(int r) {
  // Even an Accepted reached some other way ends as Rejected when read-only.
  if (m_eingabe.nurLesen && r == QDialog::Accepted) r = QDialog::Rejected;
  // However OK was reached, nothing marked is dropped unseen.
  if (r == QDialog::Accepted && !MarkierteFelderOk()) return;
  QDialog::done(r);
}

bool CPruefDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_bemerkungEdit && event->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(event)->key();
    // No ninth line.
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) &&
        m_bemerkungEdit->blockCount() >= kalmora::kMaxBemerkungsZeilen)
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

void CPruefDialog::OnBemerkungAuswahl(int index) {
  std::string text = m_bemerkungsVerlauf->itemText(index).toStdString();
  // Reverses the ';' joining done in accept, so each part becomes its own remark line.
  kalmora::ReplaceAll(text, ";", "\n");
  m_bemerkungEdit->setPlainText(Q(text));
}

}  // namespace kalmora
