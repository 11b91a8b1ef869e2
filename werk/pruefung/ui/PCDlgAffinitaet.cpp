/*
 * Builds the bitumen-affinity value panel: combo boxes for the bitumen grade and the additive, and
 * one number field per entry of kAffinitaetStunden. Lade keys the two remembered lists as
 * "BITUMENSORTE_" and "ADDITIV_" plus the test key, then fills every field from the stored result.
 * Werte reads the typed texts, shows them formatted, marks impossible values and builds the test
 * values from the typed texts. Ergebnis and the status it carries come from
 * BaueAffinitaetErgebnis, and BeiOk records both combo texts.
 */
#include "werk/pruefung/ui/PCDlgAffinitaet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/RecentComboBox.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/pruefung/AffinitaetErgebnis.h"
#include "werk/pruefung/ui/BlattWertePanel.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

class CAffinitaetPanel : public CBlattWertePanel {
 public:
  explicit CAffinitaetPanel(QWidget* parent) : CBlattWertePanel(parent) {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    m_bitumen = new CRecentComboBox(this);
    m_bitumen->setObjectName(QStringLiteral("bitumen"));
    m_additiv = new CRecentComboBox(this);
    m_additiv->setObjectName(QStringLiteral("additiv"));
    // Only a change of the grade triggers a recompute; the additive text is read when Werte runs
    // but does not trigger one itself.
    connect(m_bitumen, &QComboBox::currentTextChanged, this, &CPruefWertePanel::WerteGeaendert);
    raster->addWidget(new QLabel(QStringLiteral("Bitumensorte:"), this), 0, 0);
    raster->addWidget(m_bitumen, 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Additiv:"), this), 0, 2);
    raster->addWidget(m_additiv, 0, 3);
    // Row k+1 shows the hours from kAffinitaetStunden[k]. Its caption spans columns 0 and 1 and
    // its field sits in column 2, so the loop relies on kAffinitaetStunden having at least
    // m_werte.size() entries.
    for (std::size_t k = 0; k < m_werte.size(); ++k) {
      const QString stunden = Q(std::string(kalmora::kAffinitaetStunden[k]));
      raster->addWidget(
          new QLabel(QStringLiteral("Bindemittel-umhüllte Fläche nach %1 Stunden [%]:").arg(stunden), this),
          static_cast<int>(k) + 1, 0, 1, 2);
      m_werte[k] = NeuesZahlFeld(QStringLiteral("wert%1").arg(stunden));
      raster->addWidget(m_werte[k], static_cast<int>(k) + 1, 2);
    }
    // The number hint sits below the last hour row and spans all four columns.
    raster->addWidget(NeuerZahlHinweis(), static_cast<int>(m_werte.size()) + 1, 0, 1, 4);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);
  }

  void Lade(const CPruefDialog& rahmen) override {
    const std::string& key = rahmen.Schluessel();
    m_bitumen->Setup(rahmen.ComboTexte(), "BITUMENSORTE_" + key);
    m_additiv->Setup(rahmen.ComboTexte(), "ADDITIV_" + key);
    const kalmora::AffinitaetEingabe e = kalmora::LeseAffinitaetErgebnis(rahmen.Eingabe().ergebnis);
    for (std::size_t k = 0; k < m_werte.size(); ++k) m_werte[k]->setText(Q(e.werte[k]));
    m_bitumen->setEditText(Q(e.bitumen));
    m_additiv->setEditText(Q(e.additiv));
  }

  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override {
    kalmora::AffinitaetEingabe e;
    // e.werte keeps the raw typed texts. UnmoeglicheAffinitaet and BaueAffinitaetWerte both judge
    // these, while the fields show the formatted texts.
    for (std::size_t k = 0; k < m_werte.size(); ++k) e.werte[k] = m_werte[k]->text().toStdString();
    e.bitumen = m_bitumen->currentText().toStdString();
    e.additiv = m_additiv->currentText().toStdString();
    const kalmora::AffinitaetWerte formatiert = kalmora::FormatiereAffinitaet(e.werte);
    for (std::size_t k = 0; k < m_werte.size(); ++k) m_werte[k]->setText(Q(formatiert[k]));
    ZeigeUnmoeglich(m_werte, kalmora::UnmoeglicheAffinitaet(e.werte));
    return kalmora::BaueAffinitaetWerte(e, liste);
  }

  kalmora::PruefErgebnis Ergebnis(const kalmora::PruefKopf& kopf, const kalmora::PruefWerte& werte) override {
    return kalmora::BaueAffinitaetErgebnis(kopf, werte);
  }

  void BeiOk() override {
    m_bitumen->RememberText();
    m_additiv->RememberText();
  }

 private:
  CRecentComboBox* m_bitumen = nullptr;
  CRecentComboBox* m_additiv = nullptr;
  // Five fields, indexed alike with AffinitaetEingabe::werte and the formatted result.
  std::array<QLineEdit*, 5> m_werte{};
};

}  // namespace

C_PCDlg_affinitaet::C_PCDlg_affinitaet(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte,
                                       QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false) {
  SetzeWertePanel(new CAffinitaetPanel(this));
}

C_PCDlg_affinitaet::~C_PCDlg_affinitaet() = default;

}  // namespace kalmora
