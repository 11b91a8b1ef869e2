#include "werk/pruefung/ui/PCDlgStandard.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "common/ui/MonatComboBox.h"
#include "common/ui/MultiStatic.h"
#include "common/ui/MyEdit.h"
#include "common/ui/NurLesen.h"
#include "common/ui/RecentComboBox.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/pruefung/ErgebnisText.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The dialog's size in the old dialog font.
constexpr QSize kGroesse(720, 560);

}  // namespace

C_PCDlg_standard::C_PCDlg_standard(int pruefNr, int dialogId, QWidget* parent)
    : C_PCDlg_standard(pruefNr, dialogId, parent, true) {}

C_PCDlg_standard::C_PCDlg_standard(int pruefNr, int dialogId, QWidget* parent, bool mitZusatzFeldern)
    : CPCDlg1(pruefNr, dialogId, parent), m_hatZusatzFelder(mitZusatzFeldern), m_blattSuche(SucheEinzelberechnungsBlatt) {
  for (int i = 0; i < kalmora::kStandardEinzelwerte; ++i) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("einzelwert%1").arg(i + 1));
    connect(edit, &QLineEdit::editingFinished, this, &C_PCDlg_standard::BerechneIstwert);
    m_einzelwertEdits[static_cast<std::size_t>(i)] = edit;
  }
  m_istwertEdit = new QLineEdit(this);
  m_istwertEdit->setObjectName(QStringLiteral("istwert"));
  // Always the computed mean.
  MacheFeldNurLesend(m_istwertEdit);
  m_istwertEdit->setFocusPolicy(Qt::NoFocus);
  m_imLabel = new QLabel(QStringLiteral("i.M."), this);

  m_berechnenKnopf = new QPushButton(QStringLiteral("Berechnen"), this);
  m_berechnenKnopf->setObjectName(QStringLiteral("berechnen"));
  m_berechnenKnopf->setAutoDefault(false);
  connect(m_berechnenKnopf, &QPushButton::clicked, this, &C_PCDlg_standard::OnEinzelberechnung);

  m_kleinerKnopf = new QPushButton(this);
  m_kleinerKnopf->setObjectName(QStringLiteral("kleiner"));
  m_kleinerKnopf->setAutoDefault(false);
  m_kleinerKnopf->setFixedWidth(28);
  connect(m_kleinerKnopf, &QPushButton::clicked, this, &C_PCDlg_standard::OnKleinerUmschalten);

  m_rohdichteLabel = new QLabel(QStringLiteral("Rohdichte [Mg/m³]:"), this);
  m_kornformLabel = new QLabel(QStringLiteral("Kornform [M.-%]:"), this);
  m_rohdichteEdit = new QLineEdit(this);
  m_rohdichteEdit->setObjectName(QStringLiteral("rohdichte"));
  m_kornformEdit = new QLineEdit(this);
  m_kornformEdit->setObjectName(QStringLiteral("kornform"));
  m_zusatzLabel = new QLabel(QStringLiteral("Prüfflüssigkeit:"), this);
  if (m_hatZusatzFelder) {
    m_kornformKnopf = new QPushButton(QStringLiteral("Berechnen"), this);
    m_kornformKnopf->setObjectName(QStringLiteral("kornformBerechnen"));
    m_kornformKnopf->setAutoDefault(false);
    connect(m_kornformKnopf, &QPushButton::clicked, this, &C_PCDlg_standard::OnKornformBerechnen);
    m_zusatzCombo = new CRecentComboBox(this);
    m_zusatzCombo->setObjectName(QStringLiteral("zusatz"));
  }
  BaueLayout();
}

C_PCDlg_standard::~C_PCDlg_standard() = default;

void C_PCDlg_standard::BaueLayout() {
  auto* oben = new QGridLayout;
  oben->addWidget(new QLabel(QStringLiteral("Prüfdatum:"), this), 0, 0);
  oben->addWidget(m_pruefDatum, 0, 1);
  oben->addWidget(new QLabel(QStringLiteral("Prüfkörnung:"), this), 0, 2);
  oben->addWidget(m_pruefKoernung, 0, 3);
  oben->setColumnStretch(1, 1);
  oben->setColumnStretch(3, 1);

  auto* werte = new QGridLayout;
  werte->addWidget(new QLabel(QStringLiteral("Einzelwerte"), this), 0, 0, 1, kalmora::kStandardEinzelwerte);
  werte->addWidget(new QLabel(QStringLiteral("Istwert"), this), 0, kalmora::kStandardEinzelwerte + 1, 1, 2);
  for (int i = 0; i < kalmora::kStandardEinzelwerte; ++i)
    werte->addWidget(m_einzelwertEdits[static_cast<std::size_t>(i)], 1, i);
  werte->addWidget(m_imLabel, 1, kalmora::kStandardEinzelwerte);
  werte->addWidget(m_istwertEdit, 1, kalmora::kStandardEinzelwerte + 1);
  werte->addWidget(m_kleinerKnopf, 1, kalmora::kStandardEinzelwerte + 2);
  werte->addWidget(m_berechnenKnopf, 2, 0, 1, 2);

  auto* zusatz = new QGridLayout;
  zusatz->addWidget(m_rohdichteLabel, 0, 0);
  zusatz->addWidget(m_rohdichteEdit, 0, 1);
  zusatz->addWidget(m_kornformLabel, 0, 2);
  zusatz->addWidget(m_kornformEdit, 0, 3);
  if (m_kornformKnopf != nullptr) zusatz->addWidget(m_kornformKnopf, 0, 4);
  zusatz->addWidget(m_zusatzLabel, 1, 0);
  if (m_zusatzCombo != nullptr) zusatz->addWidget(m_zusatzCombo, 1, 1, 1, 3);

  auto* bemerkungKopf = new QHBoxLayout;
  bemerkungKopf->addWidget(m_bemerkungLabel);
  if (m_bemerkungsVerlauf != nullptr) bemerkungKopf->addWidget(m_bemerkungsVerlauf, 1);
  m_bemerkungEdit->setFixedHeight(m_bemerkungEdit->fontMetrics().lineSpacing() * 4 + 12);

  auto* haupt = new QVBoxLayout(this);
  haupt->addWidget(m_langname);
  haupt->addLayout(oben);
  haupt->addLayout(werte);
  haupt->addLayout(zusatz);
  haupt->addLayout(bemerkungKopf);
  haupt->addWidget(m_bemerkungEdit);
  haupt->addWidget(m_sollListe, 1);
  haupt->addWidget(m_knoepfe);

  // Shown by OnInitDialog for the tests that use them.
  m_berechnenKnopf->hide();
  m_kleinerKnopf->hide();
  for (QWidget* w : {static_cast<QWidget*>(m_rohdichteLabel), static_cast<QWidget*>(m_kornformLabel),
                     static_cast<QWidget*>(m_rohdichteEdit), static_cast<QWidget*>(m_kornformEdit),
                     static_cast<QWidget*>(m_zusatzLabel)})
    w->hide();
  if (m_kornformKnopf != nullptr) m_kornformKnopf->hide();
  if (m_zusatzCombo != nullptr) m_zusatzCombo->hide();
  resize(DialogGroesse(*this, kGroesse));
}

EinzelberechnungsBlatt C_PCDlg_standard::Blatt(std::string_view name) const {
  return m_blattSuche ? m_blattSuche(name) : EinzelberechnungsBlatt();
}

void C_PCDlg_standard::OnInitDialog() {
  if (m_pruefNr == 80) SetzeStandardBemerkungen(std::string(kalmora::kStandardBemerkungenTest80));
  CPCDlg1::OnInitDialog();

  m_anzahlEinzelwerte = kalmora::AnzahlEinzelwerte(m_pruefverfahren);
  for (int i = m_anzahlEinzelwerte; i < kalmora::kStandardEinzelwerte; ++i) {
    QLineEdit* edit = m_einzelwertEdits[static_cast<std::size_t>(i)];
    edit->setEnabled(false);
    edit->setFocusPolicy(Qt::NoFocus);
  }
  if (m_anzahlEinzelwerte == 1) m_imLabel->hide();

  const kalmora::StandardEingabe eingabe = kalmora::LeseStandardErgebnis(m_pruefNr, m_pruefverfahren, m_ergebnis);
  m_einzelwerte = eingabe.einzelwerte;

  if (kalmora::HatEinzelberechnungsKnopf(m_pruefNr)) {
    m_berechnenKnopf->show();
    // No sheet, no button: a sheet not built yet gives no values.
    const kalmora::EINZELBERECHNUNG* zeile = kalmora::SucheEinzelberechnung(m_pruefNr);
    m_berechnenKnopf->setEnabled(zeile != nullptr && Blatt(zeile->blatt));
  }

  if (kalmora::HatKornformFelder(m_pruefNr)) {
    for (QWidget* w : {static_cast<QWidget*>(m_rohdichteLabel), static_cast<QWidget*>(m_kornformLabel),
                       static_cast<QWidget*>(m_rohdichteEdit), static_cast<QWidget*>(m_kornformEdit)})
      w->show();
    if (m_kornformKnopf != nullptr) {
      m_kornformKnopf->show();
      m_kornformKnopf->setEnabled(static_cast<bool>(Blatt(kalmora::kKornformBlatt)));
    }
    m_rohdichteEdit->setText(Q(eingabe.rohdichte));
    m_kornformEdit->setText(Q(eingabe.kornform));
  } else if (const std::string praefix = kalmora::ZusatzComboPraefix(m_pruefNr); !praefix.empty()) {
    if (m_zusatzCombo != nullptr) {
      m_zusatzCombo->Setup(m_comboTexte, praefix + m_schluessel);
      m_zusatzLabel->setText(Q(kalmora::ZusatzComboBeschriftung(m_pruefNr)));
      m_zusatzLabel->show();
      m_zusatzCombo->show();
      m_zusatzCombo->setEditText(Q(eingabe.zusatzText));
    }
  } else if (kalmora::HatKleinerModus(m_pruefNr)) {
    m_kleinerKnopf->show();
    m_kleiner = eingabe.kleiner;
    m_kleinerKnopf->setText(m_kleiner ? QStringLiteral("<") : QString());
  }

  UpdateData(false);
  BerechneIstwert();
  // Now that the requirement list holds its regulations: wide enough for their names.
  resize(OeffnungsGroesse(*this, kGroesse));
}

void C_PCDlg_standard::DoDataExchange(bool speichern) {
  CPCDlg1::DoDataExchange(speichern);
  if (speichern) {
    m_istwert = m_istwertEdit->text().toStdString();
    for (std::size_t i = 0; i < m_einzelwerte.size(); ++i) m_einzelwerte[i] = m_einzelwertEdits[i]->text().toStdString();
  } else {
    m_istwertEdit->setText(Q(m_istwert));
    for (std::size_t i = 0; i < m_einzelwerte.size(); ++i) m_einzelwertEdits[i]->setText(Q(m_einzelwerte[i]));
  }
}

std::string C_PCDlg_standard::FormatiereNachKatalog(const std::string& wert, int welches) const {
  return kalmora::FormatiereNachKatalog(m_pruefverfahren, wert, welches);
}

void C_PCDlg_standard::BerechneIstwert() {
  UpdateData(true);
  const kalmora::StandardIstwert ist =
      kalmora::BerechneStandardIstwert(m_pruefNr, m_pruefverfahren, m_einzelwerte, m_kleiner);
  for (int i = 0; i < m_anzahlEinzelwerte; ++i)
    m_einzelwerte[static_cast<std::size_t>(i)] = ist.einzelwerte[static_cast<std::size_t>(i)];
  m_istwert = ist.istwert;
  m_sollListe->Auswerten(ist.auswertung);
  UpdateData(false);
}

void C_PCDlg_standard::OnKleinerUmschalten() {
  m_kleiner = !m_kleiner;
  m_kleinerKnopf->setText(m_kleiner ? QStringLiteral("<") : QString());
  BerechneIstwert();
}

void C_PCDlg_standard::OnEinzelberechnung() {
  const kalmora::EINZELBERECHNUNG* zeile = kalmora::SucheEinzelberechnung(m_pruefNr);
  if (zeile == nullptr) return;
  const EinzelberechnungsBlatt blatt = Blatt(zeile->blatt);
  if (!blatt) return;

  UpdateData(true);
  EinzelberechnungsEingabe eingabe;
  eingabe.pruefNr = m_pruefNr;
  eingabe.rohdaten = m_berechnung;
  eingabe.portionen = zeile->portionen;
  if (zeile->mitUeberschrift) eingabe.ueberschrift = QStringLiteral("Einzelberechnung: ") + windowTitle();

  kalmora::EinzelberechnungsAusgabe ausgabe;
  if (!blatt(this, eingabe, ausgabe)) return;

  std::string kornform = m_kornformEdit->text().toStdString();
  if (kalmora::UebernehmeEinzelberechnung(*zeile, ausgabe, m_berechnung, m_einzelwerte, kornform)) {
    m_kornformEdit->setText(Q(kornform));
    UpdateData(false);
    BerechneIstwert();
  }
}

void C_PCDlg_standard::OnKornformBerechnen() {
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

void C_PCDlg_standard::OnOK() {
  // Enter in a value edit reaches OK before the value is formatted; the stored actual value must
  // be the one of the values stored with it.
  BerechneIstwert();

  std::string zusatzText;
  if (m_zusatzCombo != nullptr && !kalmora::ZusatzComboPraefix(m_pruefNr).empty()) {
    zusatzText = kalmora::EntschaerfeFreitext(m_zusatzCombo->currentText().toStdString());
    m_zusatzCombo->setEditText(Q(zusatzText));
    m_zusatzCombo->RememberText();
  }
  const std::string suffix = kalmora::BaueStandardSuffix(m_pruefNr, m_kleiner, m_rohdichteEdit->text().toStdString(),
                                                         m_kornformEdit->text().toStdString(), zusatzText);
  const std::string wertteil = kalmora::BaueStandardWertteil(m_einzelwerte);
  BaueErgebnis(!m_istwert.empty(), wertteil, m_istwert, suffix);
  CPCDlg1::OnOK();
}
