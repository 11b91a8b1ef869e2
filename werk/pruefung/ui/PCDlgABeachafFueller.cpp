/*
 * Builds the value panel for a filler's external appearance: four judgement combo boxes and four
 * number fields for the shares of the particle-shape groups. Each combo's remembered list is kept
 * under the dialog's key plus the suffix from kUrteile. Lade sets up the lists and then writes in
 * the values from the stored result. Werte reads the fields back, shows the formatted shares and
 * builds the test values. BeiOk makes each combo record its text, and the dialog constructor only
 * hands the panel to the frame.
 */
#include "werk/pruefung/ui/PCDlgABeachafFueller.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/RecentComboBox.h"
#include "werk/pruefung/FuellerErgebnis.h"
#include "werk/pruefung/ui/BlattWertePanel.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// One judgement row: its caption, the suffix appended to the dialog's key to name its remembered
// list, and the default text given to Setup.
struct Urteil {
  const char* label;
  const char* schluessel;
  const char* vorgabe;
};
// Index i ties together grid row i, m_urteile[i] and the stored w.urteile[i], so the order of
// entries is the order of the stored judgements.
constexpr Urteil kUrteile[] = {{"Korngrößenverteilung:", "_COMBO1", "gleichförmig|verschieden"},
                               {"Zusammenballungen:", "_COMBO2", "vereinzelt|häufig"},
                               {"Verunreinigungen:", "_COMBO3", "viele|keine"},
                               {"Kornoberfläche:", "_COMBO4", "porös|glatt"}};
// Captions for grid rows 4 to 7; index i matches m_anteile[i] and w.anteile[i].
constexpr const char* kGruppen[] = {
    "Kornform - Gruppe I (stengelig bis splittrig):", "Kornform - Gruppe II (gedrungen, Kanten scharf):",
    "Kornform - Gruppe III (gedrungen, Kanten abgerundet):", "Kornform - Gruppe IV (walzenförmig bis kugelig rund):"};

class CABeschaffPanel : public CBlattWertePanel {
 public:
  explicit CABeschaffPanel(QWidget* parent) : CBlattWertePanel(parent) {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    // Rows 0 to 3 hold the judgements; each combo spans columns 1 and 2, because the share rows
    // below use column 2 for their unit label.
    for (int i = 0; i < 4; ++i) {
      auto* combo = new CRecentComboBox(this);
      combo->setObjectName(QStringLiteral("urteil%1").arg(i + 1));
      // Leaving the combo counts like leaving a value field.
      connect(combo->lineEdit(), &QLineEdit::editingFinished, this, &CPruefWertePanel::WerteGeaendert);
      // Picking an entry from the list also triggers a recompute, not only leaving the edit line.
      connect(combo, qOverload<int>(&QComboBox::activated), this, &CPruefWertePanel::WerteGeaendert);
      m_urteile[static_cast<std::size_t>(i)] = combo;
      raster->addWidget(new QLabel(QString::fromUtf8(kUrteile[i].label), this), i, 0);
      raster->addWidget(combo, i, 1, 1, 2);
    }
    for (int i = 0; i < 4; ++i) {
      m_anteile[static_cast<std::size_t>(i)] = NeuesZahlFeld(QStringLiteral("anteil%1").arg(i + 1));
      raster->addWidget(new QLabel(QString::fromUtf8(kGruppen[i]), this), 4 + i, 0);
      raster->addWidget(m_anteile[static_cast<std::size_t>(i)], 4 + i, 1);
      raster->addWidget(new QLabel(QStringLiteral("[M-%]"), this), 4 + i, 2);
    }
    raster->setColumnStretch(1, 1);
  }

  void Lade(const CPruefDialog& rahmen) override {
    for (std::size_t i = 0; i < m_urteile.size(); ++i)
      m_urteile[i]->Setup(rahmen.ComboTexte(), rahmen.Schluessel() + kUrteile[i].schluessel, kUrteile[i].vorgabe);
    // The stored result is read only after every list is set up, so the shown texts come from the
    // result.
    const kalmora::ABeschaffWerte w = kalmora::LeseABeschaffErgebnis(rahmen.Eingabe().ergebnis);
    for (std::size_t i = 0; i < 4; ++i) {
      m_anteile[i]->setText(Q(w.anteile[i]));
      m_urteile[i]->setEditText(Q(w.urteile[i]));
    }
  }

  // w keeps the texts as typed and is what BaueABeschaffWerte receives; only the share fields are
  // rewritten with the formatted texts from FormatiereAnteile.
  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override {
    kalmora::ABeschaffWerte w;
    for (std::size_t i = 0; i < 4; ++i) {
      w.anteile[i] = m_anteile[i]->text().toStdString();
      w.urteile[i] = m_urteile[i]->currentText().toStdString();
    }
    const std::array<std::string, 4> anteile = kalmora::FormatiereAnteile(w.anteile);
    for (std::size_t i = 0; i < 4; ++i) m_anteile[i]->setText(Q(anteile[i]));
    return kalmora::BaueABeschaffWerte(w, liste);
  }

  void BeiOk() override {
    // Each of the four combos records its current text in its remembered list.
    for (CRecentComboBox* c : m_urteile) c->RememberText();
  }

 private:
  std::array<CRecentComboBox*, 4> m_urteile{};
  std::array<QLineEdit*, 4> m_anteile{};
};

}  // namespace

// The panel is created with the dialog as its Qt parent.
C_PCDlg_ABeachafFueller::C_PCDlg_ABeachafFueller(int pruefNr, kalmora::PruefDialogEingabe eingabe,
                                                 CComboTextStore* comboTexte, QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false) {
  SetzeWertePanel(new CABeschaffPanel(this));
}

C_PCDlg_ABeachafFueller::~C_PCDlg_ABeachafFueller() = default;

}  // namespace kalmora
