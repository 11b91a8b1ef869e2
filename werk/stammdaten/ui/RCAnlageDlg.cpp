/*
 * Builds the dialog for the recycling-plant fields. The constructor creates one control per field
 * index, picking the control type by index, and places the controls by index into two columns.
 * OnInitDialog loads the stockpile boxes from the list file and copies the parsed stored value
 * into the controls. accept reads every control back, builds the stored value and records the
 * stockpile texts in the list file.
 */
#include "werk/stammdaten/ui/RCAnlageDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/ui/DialogMass.h"
#include "common/ui/FileComboBox.h"

namespace kalmora {

namespace {
// One section name serves all five stockpile boxes, both for loading and for remembering texts.
constexpr const char* kHaldenListe = "WERKDATEN_HALDE";
}  // namespace

CRCAnlageDlg::CRCAnlageDlg(const Eingabe& eingabe, QWidget* parent)
    : CKalmoraDialog(parent), m_eingabe(eingabe), m_ergebnis{eingabe.wert} {
  setWindowTitle(QString::fromUtf8("Angaben für die Anlagen zum Baustoff-Recycling"));
  // The index picks the control: the multi-line test comes first, then 6 to 10 become stockpile
  // boxes, 13 to 15 become yes/no combos, and any other index becomes a line edit.
  for (int i = 0; i < kRCAnlageFelder; ++i) {
    QWidget* w = nullptr;
    if (IstRCAnlageMehrzeilig(i)) {
      auto* t = new QPlainTextEdit(this);
      t->setTabChangesFocus(true);
      t->setFixedHeight(DialogHoehe(*this, 48));
      w = t;
    } else if (i >= 6 && i <= 10) {
      // Field 6 goes to slot 0, so fields 6 to 10 fill m_halden[0] to m_halden[4].
      m_halden[i - 6] = new CFileComboBox(this);
      w = m_halden[i - 6];
    } else if (i >= 13 && i <= 15) {
      auto* c = new QComboBox(this);
      c->setEditable(true);
      // Offers ja/nein, but typed text is not added as an item, and any other typed value is still
      // read back.
      c->setInsertPolicy(QComboBox::NoInsert);
      c->addItems({QStringLiteral("ja"), QStringLiteral("nein")});
      w = c;
    } else {
      w = new QLineEdit(this);
    }
    w->setObjectName(QStringLiteral("feld%1").arg(i));
    m_felder[i] = w;
  }
  auto label = [](const char* text) { return QString::fromUtf8(text); };
  auto* oben = new QFormLayout;
  oben->addRow(label("Ort der Aufbereitung:"), m_felder[0]);
  oben->addRow(label("Kontrolle/Probenahme am:"), m_felder[1]);
  oben->addRow(label("Fabrikat der Aufbereitungsanlage:"), m_felder[2]);
  oben->addRow(label("Art der Aufbereitungsanlage:"), m_felder[3]);
  oben->addRow(label("Betreiber der mobilen Anlage:"), m_felder[4]);
  oben->addRow(label("Beschreibung der Aufbereitung:"), m_felder[5]);
  auto* halden =
      new QGroupBox(label("Beschreibung der gesammelten / gelagerten Baustoffe (einschließlich Hochbauschutt)"), this);
  auto* haldenForm = new QFormLayout(halden);
  // Labels count from 1, so field 6 shows as "Halde 1" and field 10 as "Halde 5".
  for (int i = 0; i < 5; ++i) haldenForm->addRow(QStringLiteral("Halde %1:").arg(i + 1), m_felder[6 + i]);
  auto* mitte = new QFormLayout;
  auto* herkunft = new QLabel(label("Herkunft/Gewinnungsstätte des Festbetons aus dem Hoch- und Industriebau:"), this);
  herkunft->setWordWrap(true);
  mitte->addRow(herkunft, m_felder[11]);
  auto* b2 = new QLabel(label("Für die Herstellung von B2-Gemischen vorgesehene Halden:"), this);
  b2->setWordWrap(true);
  mitte->addRow(b2, m_felder[12]);
  auto* augenschein = new QGroupBox(label("Beurteilung nach Augenschein"), this);
  auto* augenForm = new QFormLayout(augenschein);
  augenForm->addRow(label("geeignet aus bautechnischer Sicht:"), m_felder[13]);
  augenForm->addRow(label("geeignet aus umweltvertr. Sicht:"), m_felder[14]);
  augenForm->addRow(label("Verdacht auf Teergehalt:"), m_felder[15]);
  auto* bemerkungen = new QGroupBox(label("Bemerkungen / sonstige Hinweise"), this);
  auto* bemLayout = new QVBoxLayout(bemerkungen);
  bemLayout->addWidget(m_felder[16]);

  auto* links = new QVBoxLayout;
  links->addLayout(oben);
  links->addWidget(halden);
  auto* rechts = new QVBoxLayout;
  rechts->addLayout(mitte);
  rechts->addWidget(augenschein);
  rechts->addWidget(bemerkungen);
  rechts->addStretch();
  auto* spalten = new QHBoxLayout;
  spalten->addLayout(links, 1);
  spalten->addSpacing(10);
  spalten->addLayout(rechts, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(spalten);
  layout->addLayout(OkAbbrechenZeile());
  setMinimumWidth(DialogBreite(*this, 900));
}

// Tries the three control types in turn, and a control of none of them yields an empty string.
std::string CRCAnlageDlg::Text(int feld) const {
  QWidget* w = m_felder[feld];
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText().toStdString();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
  return {};
}

void CRCAnlageDlg::SetzeText(int feld, const std::string& text) {
  QWidget* w = m_felder[feld];
  const QString q = QString::fromStdString(text);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(q);
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->setPlainText(q);
  // For both combo kinds the text goes into the edit field, so values outside the item list still
  // show.
  if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(q);
}

void CRCAnlageDlg::OnInitDialog() {
  for (CFileComboBox* halde : m_halden) {
    halde->setEditable(true);
    halde->setInsertPolicy(QComboBox::NoInsert);
    halde->LoadSection(m_eingabe.listenDatei, kHaldenListe);
    // No list entry stays selected, so the box shows only what SetzeText writes below.
    halde->setCurrentIndex(-1);
  }
  const RCAnlage felder = LeseRCAnlage(m_eingabe.wert);
  // Entry i of the parsed value goes to control i, and accept reads them back in the same order.
  for (int i = 0; i < kRCAnlageFelder; ++i) SetzeText(i, felder[i]);
}

void CRCAnlageDlg::accept() {
  RCAnlage felder;
  for (int i = 0; i < kRCAnlageFelder; ++i) felder[i] = Text(i);
  m_ergebnis.wert = BaueRCAnlage(felder);
  // The five stockpile texts are stored in the list file only on this accepted path, after the
  // result is built.
  for (CFileComboBox* halde : m_halden) halde->RememberText(m_eingabe.listenDatei, kHaldenListe);
  QDialog::accept();
}

}  // namespace kalmora
