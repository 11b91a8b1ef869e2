/*
 * Shows and edits the four Proctor results (optimum water content and dry density, each without
 * oversize and in total) and the chart print flag, and runs the CProctor2 worksheet on demand.
 * Lade takes the row, the read-only flag, the worksheet data record and the chart text from the
 * dialog input, and parses the stored result into m_werte. Every later step reads and writes
 * m_werte. Werte reads the fields, formats them and shows the formatted text before building what
 * the frame stores. GibTexteZurueck hands the two worksheet texts back, and C_PCDlg_proctor only
 * places the panel in a CPruefDialog.
 */
#include "werk/pruefung/ui/PCDlgProctor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include "common/KeyValueFile.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/pruefung/ui/Proctor2.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// These are the keys under which the input's texte carry the worksheet data record and the chart.
// Lade reads both, and GibTexteZurueck writes them back under the same keys.
constexpr const char* kDatenSchluessel = "PC_PROCTOR_DATA";
constexpr const char* kDiagrammSchluessel = "PC_PROCTOR_DIA";

}  // namespace

CProctorWertePanel::CProctorWertePanel(std::filesystem::path datenOrdner, QWidget* parent)
    : CPruefWertePanel(parent), m_datenOrdner(std::move(datenOrdner)) {
  // Each value field is right-aligned and gets an object name so findChild can look it up. Its
  // editingFinished is passed on as WerteGeaendert so the frame can react to the change.
  const auto edit = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight);
    connect(e, &QLineEdit::editingFinished, this, &CProctorWertePanel::WerteGeaendert);
    return e;
  };
  m_wOhne = edit("wOhne");
  m_wGes = edit("wGes");
  m_rhoOhne = edit("rhoOhne");
  m_rhoGes = edit("rhoGes");
  // A density typed is the user's own, whatever the worksheet gave.
  connect(m_rhoGes, &QLineEdit::textEdited, this, [this] { m_werte.rhoGesGenau.reset(); });
  m_drucken = new QCheckBox(QStringLiteral("Proctor Diagramm Drucken ?"), this);
  m_drucken->setObjectName(QStringLiteral("diagrammDrucken"));
  m_berechnung = new QPushButton(QStringLiteral("Berechnung"), this);
  m_berechnung->setObjectName(QStringLiteral("berechnung"));
  // This keeps the button from becoming the dialog's default, so Enter in a field does not open
  // the worksheet.
  m_berechnung->setAutoDefault(false);
  connect(m_berechnung, &QPushButton::clicked, this, &CProctorWertePanel::OnBerechnung);

  // Rows 0 and 1 head the two value columns and rows 2 and 3 hold the values, with the unit in
  // column 3 and the button and checkbox in column 4. The hint spans row 4, and the stretch on
  // column 5 keeps everything else at natural width on the left.
  auto* raster = new QGridLayout(this);
  raster->setContentsMargins(0, 0, 0, 0);
  raster->addWidget(new QLabel(QStringLiteral("Überkorn:"), this), 0, 1, 1, 2, Qt::AlignCenter);
  raster->addWidget(new QLabel(QStringLiteral("ohne"), this), 1, 1, Qt::AlignCenter);
  raster->addWidget(new QLabel(QStringLiteral("ges"), this), 1, 2, Qt::AlignCenter);
  raster->addWidget(new QLabel(QStringLiteral("optimaler Wassergehalt:"), this), 2, 0);
  raster->addWidget(m_wOhne, 2, 1);
  raster->addWidget(m_wGes, 2, 2);
  raster->addWidget(new QLabel(QStringLiteral("M.-%"), this), 2, 3);
  raster->addWidget(new QLabel(QStringLiteral("Trockendichte:"), this), 3, 0);
  raster->addWidget(m_rhoOhne, 3, 1);
  raster->addWidget(m_rhoGes, 3, 2);
  raster->addWidget(new QLabel(QStringLiteral("Mg/m³"), this), 3, 3);
  raster->addWidget(m_berechnung, 2, 4);
  raster->addWidget(m_drucken, 3, 4);
  // The names OK gives a field it cannot take.
  m_wOhne->setAccessibleName(QStringLiteral("optimaler Wassergehalt, Überkorn ohne"));
  m_wGes->setAccessibleName(QStringLiteral("optimaler Wassergehalt, Überkorn ges"));
  m_rhoOhne->setAccessibleName(QStringLiteral("Trockendichte, Überkorn ohne"));
  m_rhoGes->setAccessibleName(QStringLiteral("Trockendichte, Überkorn ges"));
  m_zahlHinweis = new CZahlHinweis(this);
  // The hint watches all four value fields; ZeigeFelder adds the impossible values and the
  // worksheet note to what it shows.
  for (QLineEdit* feld : {m_wOhne, m_wGes, m_rhoOhne, m_rhoGes}) m_zahlHinweis->Beobachte(feld);
  raster->addWidget(m_zahlHinweis, 4, 0, 1, 6);
  raster->setColumnStretch(5, 1);
}

// The texts are read before the result is built because ProctorDichteGenau and
// ProctorKurveAbgelehnt work on the data record. The emit lets the frame act on the loaded values.
void CProctorWertePanel::Lade(const CPruefDialog& rahmen) {
  const kalmora::PruefDialogEingabe& e = rahmen.Eingabe();
  m_zeile = e.zeile;
  m_nurLesen = e.nurLesen;
  m_datensatz = kalmora::ValueOr(e.texte, kDatenSchluessel);
  m_diagramm = kalmora::ValueOr(e.texte, kDiagrammSchluessel);
  m_werte = LeseProctorErgebnis(e.ergebnis);
  m_werte.rhoGesGenau = ProctorDichteGenau(m_datensatz, m_werte.rhoGes);
  m_werte.kurveAbgelehnt = ProctorKurveAbgelehnt(m_datensatz);
  ZeigeFelder();
  emit WerteGeaendert();
}

// Copies the field texts into m_werte unchanged; formatting happens afterwards in Werte or in the
// worksheet merge.
void CProctorWertePanel::LeseFelder() {
  m_werte.wOhne = m_wOhne->text().toStdString();
  m_werte.wGes = m_wGes->text().toStdString();
  m_werte.rhoOhne = m_rhoOhne->text().toStdString();
  m_werte.rhoGes = m_rhoGes->text().toStdString();
  m_werte.diagrammDrucken = m_drucken->isChecked();
}

void CProctorWertePanel::ZeigeFelder() {
  // setText does not emit textEdited, so showing values here keeps rhoGesGenau; only typing in
  // rhoGes clears it.
  m_wOhne->setText(Q(m_werte.wOhne));
  m_wGes->setText(Q(m_werte.wGes));
  m_rhoOhne->setText(Q(m_werte.rhoOhne));
  m_rhoGes->setText(Q(m_werte.rhoGes));
  // unmoeglich[i] is paired with felder[i], so its entries must follow the order wOhne, wGes,
  // rhoOhne, rhoGes. An empty entry passes no field.
  QLineEdit* const felder[] = {m_wOhne, m_wGes, m_rhoOhne, m_rhoGes};
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  for (std::size_t i = 0; i < 4; ++i)
    if (!m_werte.unmoeglich[i].empty()) unmoeglich.emplace_back(felder[i], Q(m_werte.unmoeglich[i]));
  m_zahlHinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_zahlHinweis->SetzeHinweis(m_werte.kurveAbgelehnt.empty()
                                  ? QString()
                                  : QStringLiteral("Proctor-Arbeitsblatt: ") + Q(m_werte.kurveAbgelehnt) +
                                        QStringLiteral(" Die Werte werden nicht beurteilt."));
  m_zahlHinweis->Aktualisiere();
  m_drucken->setChecked(m_werte.diagrammDrucken);
}

// The field text is read, formatted in m_werte and shown again before building, so the fields show
// exactly what is stored. For example, "7,25" comes back as "7.25" and "2,1" as "2.10".
kalmora::PruefWerte CProctorWertePanel::Werte(const CSollListe_eineAnford& liste) {
  LeseFelder();
  FormatiereProctorWerte(m_werte);
  ZeigeFelder();
  return BaueProctorWerte(m_werte, liste);
}

void CProctorWertePanel::GibTexteZurueck(kalmora::KeyValueMap& texte) const {
  texte[kDatenSchluessel] = m_datensatz;
  texte[kDiagrammSchluessel] = m_diagramm;
}

// A rejected worksheet returns before anything is assigned, so the data record, the chart and the
// fields stay as they were.
void CProctorWertePanel::OnBerechnung() {
  ProctorArbeitsblattEingabe eingabe;
  eingabe.zeile = m_zeile;
  eingabe.nurLesen = m_nurLesen;
  eingabe.datensatz = m_datensatz;
  eingabe.diagramm = m_diagramm;
  eingabe.datenOrdner = m_datenOrdner;
  CProctor2 blatt(std::move(eingabe), window());
  if (blatt.exec() != QDialog::Accepted) return;
  m_datensatz = blatt.Datensatz().Text();
  m_diagramm = ProctorDiagrammAblage(blatt.DiagrammText());
  // The fields are read first so that values typed since the last read are in m_werte before the
  // worksheet's data record is merged into it.
  LeseFelder();
  UebernehmeProctorArbeitsblatt(blatt.Datensatz(), m_werte);
  ZeigeFelder();
  emit WerteGeaendert();
}

C_PCDlg_proctor::C_PCDlg_proctor(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte,
                                 std::filesystem::path datenOrdner, QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false),
      m_panel(new CProctorWertePanel(std::move(datenOrdner), this)) {
  SetzeWertePanel(m_panel);
}

C_PCDlg_proctor::~C_PCDlg_proctor() = default;

}  // namespace kalmora
