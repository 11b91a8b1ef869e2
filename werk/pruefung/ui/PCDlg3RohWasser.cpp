/*
 * Builds the raw density and water absorption result dialog. A private panel lays out
 * kRohWasserZeilen rows of kRohWasserProben value fields, each row with a mean display, plus a
 * button that runs a calculation sheet. Lade fills the fields from the stored result and takes the
 * sheet's raw data from the texts under the test key plus "_BERECHNUNG". Werte recomputes values
 * and means from the fields and builds the test values against the requirement list.
 * GibTexteZurueck hands the raw data back under the same key. The dialog class only owns the panel
 * and forwards a sheet lookup to it.
 */
#include "werk/pruefung/ui/PCDlg3RohWasser.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Numbers.h"
#include "common/ui/MultiStatic.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/pruefung/RohWasserErgebnis.h"

namespace kalmora {

namespace {

// The wire-basket test has a sheet of its own.
std::string_view BlattName(int pruefNr) {
  // Every code other than the wire-basket one uses the plain sheet.
  return kalmora::SuchePruefverfahren(pruefNr).code == "3ROHWASSERKORB" ? "CPcDlg_B_3RohWassKorb"
                                                                        : "CPcDlg_B_3RohWasser";
}

class CRohWasserPanel : public CBlattWertePanel {
 public:
  CRohWasserPanel(int pruefNr, QWidget* parent) : CBlattWertePanel(parent), m_pruefNr(pruefNr) {
    auto* raster = new QGridLayout;
    // Column 0 holds row labels, columns 1 to kRohWasserProben the values, the next the "i.M."
    // label and the last the mean.
    raster->addWidget(new QLabel(QStringLiteral("Einzelwerte"), this), 0, 1, 1, kalmora::kRohWasserProben);
    raster->addWidget(new QLabel(QStringLiteral("Istwert"), this), 0, kalmora::kRohWasserProben + 2);
    const QString labels[] = {
        QStringLiteral("Rohdichte <fs>r<fn><t>rd<n> [Mg/m³]"), QStringLiteral("Rohdichte <fs>r<fn><t>a<n> [Mg/m³]"),
        QStringLiteral("Rohdichte <fs>r<fn><t>ssd<n> [Mg/m³]"), QStringLiteral("Wasseraufnahme [M.%]")};
    for (int zeile = 0; zeile < kalmora::kRohWasserZeilen; ++zeile) {
      auto* label = new CMultiStatic(this);
      label->setText(labels[zeile]);
      raster->addWidget(label, zeile + 1, 0);
      for (int k = 0; k < kalmora::kRohWasserProben; ++k) {
        // Names count row by row from 1; if kRohWasserProben were 3, the second row's first field
        // would be wert4 at index 3 of m_edits.
        QLineEdit* edit = NeuesZahlFeld(QStringLiteral("wert%1").arg(zeile * kalmora::kRohWasserProben + k + 1));
        m_edits[static_cast<std::size_t>(zeile * kalmora::kRohWasserProben + k)] = edit;
        raster->addWidget(edit, zeile + 1, k + 1);
      }
      raster->addWidget(new QLabel(QStringLiteral("i.M."), this), zeile + 1, kalmora::kRohWasserProben + 1);
      m_mittel[static_cast<std::size_t>(zeile)] = NeueAnzeige(QStringLiteral("mittel%1").arg(zeile + 1));
      raster->addWidget(m_mittel[static_cast<std::size_t>(zeile)], zeile + 1, kalmora::kRohWasserProben + 2);
    }
    m_knopf = NeuerKnopf(QStringLiteral("berechnen"));
    raster->addWidget(m_knopf, kalmora::kRohWasserZeilen + 1, 1, 1, 2);
    connect(m_knopf, &QPushButton::clicked, this, [this] { Berechne(); });
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->addLayout(raster);
    haupt->addWidget(NeuerZahlHinweis());
  }

  void Lade(const CPruefDialog& rahmen) override {
    // GibTexteZurueck writes back under this key, so Lade must run before it.
    m_rohSchluessel = rahmen.Schluessel() + "_BERECHNUNG";
    m_roh = kalmora::ValueOr(rahmen.Eingabe().texte, m_rohSchluessel);
    const kalmora::RohWasserWerte w = kalmora::LeseRohWasserErgebnis(rahmen.Eingabe().ergebnis);
    // The stored values are placed in the same row-major order as m_edits.
    for (std::size_t i = 0; i < w.size(); ++i) m_edits[i]->setText(QString::fromStdString(w[i]));
    // Runs after the fields are filled, since it is handed those fields together with the raw
    // data.
    PruefeRohdaten(BlattName(m_pruefNr), BlattEingabe(), BlattFelder());
    RichteKnopfEin(m_knopf, BlattName(m_pruefNr));
  }

  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override {
    // A sheet's values just handed back become the texts that give what they give.
    SchreibeUebergabe(
        {m_edits.begin(), m_edits.end()},
        [](std::size_t i) { return kalmora::RohWasserStellen(static_cast<int>(i / kalmora::kRohWasserProben)); },
        [&](const std::vector<std::string>& texte, const kalmora::GenauWerte& genau) {
          // This callback rebuilds the result picture from given texts: the verdicts of the test
          // values, followed by the row means.
          kalmora::RohWasserWerte w;
          for (std::size_t i = 0; i < w.size(); ++i) w[i] = texte[i];
          const kalmora::RohWasserIstwerte ist = kalmora::BerechneRohWasser(m_pruefNr, w, genau);
          kalmora::Ergebnisbild bild = kalmora::Urteilsbild(kalmora::BaueRohWasserWerte(m_pruefNr, w, liste, genau));
          bild.insert(bild.end(), ist.mittel.begin(), ist.mittel.end());
          return bild;
        });
    // The fields are read, recomputed and written back, so each shows its computed form; values
    // the calculation finds impossible are marked.
    const kalmora::RohWasserWerte w = Felder();
    const kalmora::GenauWerte genau = Genau({m_edits.begin(), m_edits.end()});
    const kalmora::RohWasserIstwerte ist = kalmora::BerechneRohWasser(m_pruefNr, w, genau);
    for (std::size_t i = 0; i < w.size(); ++i) m_edits[i]->setText(QString::fromStdString(ist.werte[i]));
    ZeigeUnmoeglich(m_edits, ist.unmoeglich);
    for (std::size_t i = 0; i < ist.mittel.size(); ++i) m_mittel[i]->setText(QString::fromStdString(ist.mittel[i]));
    // The returned test values come from the texts read before the write-back.
    return kalmora::BaueRohWasserWerte(m_pruefNr, w, liste, genau);
  }

  // Hands the raw data back unchanged.
  void GibTexteZurueck(kalmora::KeyValueMap& texte) const override { texte[m_rohSchluessel] = m_roh; }

 private:
  kalmora::RohWasserWerte Felder() const {
    kalmora::RohWasserWerte w;
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = m_edits[i]->text().toStdString();
    return w;
  }

  EinzelberechnungsEingabe BlattEingabe() const {
    EinzelberechnungsEingabe eingabe;
    eingabe.pruefNr = m_pruefNr;
    eingabe.rohdaten = m_roh;
    return eingabe;
  }

  // The field of each of the sheet's results.
  std::vector<QLineEdit*> BlattFelder() const {
    std::vector<QLineEdit*> felder;
    // The field for sheet result i is the m_edits entry at RohWasserWertAusBlatt(i), not at i.
    for (std::size_t i = 0; i < m_edits.size(); ++i) felder.push_back(m_edits[kalmora::RohWasserWertAusBlatt(i)]);
    return felder;
  }

  void LeseGenau() {
    GenauAusRohdaten(BlattName(m_pruefNr), BlattEingabe(), BlattFelder(), [](std::size_t i, std::string_view text) {
      // A result's decimals follow its grid row: its field index divided by kRohWasserProben.
      const int zeile = static_cast<int>(kalmora::RohWasserWertAusBlatt(i) / kalmora::kRohWasserProben);
      return kalmora::FormatTypedNumber(text, kalmora::RohWasserStellen(zeile));
    });
  }

  void Berechne() {
    kalmora::EinzelberechnungsAusgabe ausgabe;
    // The sheet's earlier output is fetched before the run, so the take-over can tell which fields
    // still hold the sheet's own values.
    const std::optional<kalmora::EinzelberechnungsAusgabe> vorher = BlattVorher(BlattName(m_pruefNr), BlattEingabe());
    // A failed run returns without taking over values or emitting a change.
    if (!FuehreBlattAus(BlattName(m_pruefNr), BlattEingabe(), m_roh, ausgabe)) return;
    // A value the sheet gives none for goes only where the field still holds the sheet's own.
    UebernimmBlatt(BlattFelder(), ausgabe.keinErgebnis ? std::vector<std::string>{} : ausgabe.werte, vorher,
                   [](std::size_t i) {
                     return kalmora::RohWasserStellen(
                         static_cast<int>(kalmora::RohWasserWertAusBlatt(i) / kalmora::kRohWasserProben));
                   });
    // Precise values are re-read from the raw data after the take-over, then WerteGeaendert is
    // emitted.
    LeseGenau();
    emit WerteGeaendert();
  }

  const int m_pruefNr;
  std::string m_roh;
  std::string m_rohSchluessel;
  // Row-major: the field of row r and sample k sits at r * kRohWasserProben + k.
  std::array<QLineEdit*, kalmora::kRohWasserZeilen * kalmora::kRohWasserProben> m_edits{};
  std::array<QLineEdit*, kalmora::kRohWasserZeilen> m_mittel{};
  QPushButton* m_knopf = nullptr;
};

}  // namespace

C_PCDlg_3rohwasser::C_PCDlg_3rohwasser(int pruefNr, kalmora::PruefDialogEingabe eingabe, CComboTextStore* comboTexte,
                                       QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false),
      m_panel(new CRohWasserPanel(pruefNr, this)) {
  // The panel supplies the dialog's values, texts and result picture.
  SetzeWertePanel(m_panel);
}

C_PCDlg_3rohwasser::~C_PCDlg_3rohwasser() = default;

void C_PCDlg_3rohwasser::SetzeBlattSuche(CBlattWertePanel::BlattSuche suche) {
  m_panel->SetzeBlattSuche(std::move(suche));
}

}  // namespace kalmora
