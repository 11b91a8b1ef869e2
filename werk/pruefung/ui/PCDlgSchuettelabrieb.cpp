/*
 * Provides the value panel of the shaking-abrasion dialog and attaches it to the dialog frame.
 * CSchuettelPanel builds one block per series: three rows of three sample fields, a mean display
 * per row and one calculate button. Lade must run before a button is used, because it sets the raw
 * sheet data and the keys that Berechne and GibTexteZurueck use. Werte reads the fields,
 * recomputes the means with BerechneSchuettelabrieb, writes the formatted texts back and returns
 * the values for the requirement list. Berechne runs one series' sheet, takes its values into the
 * fields and emits WerteGeaendert.
 */
#include "werk/pruefung/ui/PCDlgSchuettelabrieb.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Numbers.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/pruefung/SchuettelabriebErgebnis.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Both series use this one sheet name; BlattEingabe tells the series apart only by the raw data it
// carries.
constexpr std::string_view kBlatt = "C_PCDlg_B_Schuettelabrieb";

class CSchuettelPanel : public CBlattWertePanel {
 public:
  CSchuettelPanel(int pruefNr, bool einzelSerie, QWidget* parent)
      : CBlattWertePanel(parent), m_pruefNr(pruefNr), m_einzelSerie(einzelSerie) {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    const QString zeilen[] = {QStringLiteral("Wasseraufnahme [Vol.-%]"), QStringLiteral("Quellung [Vol.-%]"),
                              QStringLiteral("Schüttelabrieb [M.-%]")};
    // With einzelSerie only series 0 is built, so the slots of series 1 in m_edits, m_mittel and
    // m_knoepfe stay nullptr. Every later loop over them checks for null for this reason.
    const int serien = einzelSerie ? 1 : 2;
    // Grid row counter: each series takes a header row and three value rows. With two series the
    // rows run 0 to 7 and the hint lands on row 8; with one series it lands on row 4.
    int r = 0;
    for (int serie = 0; serie < serien; ++serie) {
      if (!einzelSerie)
        raster->addWidget(new QLabel(serie == 0 ? QStringLiteral("Serie E") : QStringLiteral("Serie F"), this), r, 0);
      raster->addWidget(new QLabel(QStringLiteral("Einzelwerte"), this), r, 1, 1, 3);
      raster->addWidget(new QLabel(QStringLiteral("Istwert"), this), r, 5);
      ++r;
      for (int zeile = 0; zeile < 3; ++zeile) {
        raster->addWidget(new QLabel(zeilen[zeile], this), r, 0);
        for (int probe = 0; probe < 3; ++probe) {
          // The index from SchuettelFeld also indexes m_gespeichert, the calculation's werte and
          // the object name "wert<i>", so these stay aligned.
          const int feld = kalmora::SchuettelFeld(serie, zeile, probe);
          QLineEdit* edit = NeuesZahlFeld(QStringLiteral("wert%1").arg(feld));
          m_edits[static_cast<std::size_t>(feld)] = edit;
          raster->addWidget(edit, r, probe + 1);
        }
        raster->addWidget(new QLabel(QStringLiteral("i.M."), this), r, 4);
        const int mittel = kalmora::SchuettelMittelFeld(serie, zeile);
        m_mittel[static_cast<std::size_t>(mittel)] = NeueAnzeige(QStringLiteral("mittel%1").arg(mittel));
        raster->addWidget(m_mittel[static_cast<std::size_t>(mittel)], r, 5);
        // Each series gets its button on its first row, in column 6. The lambda captures the
        // series, so each button runs only its own sheet.
        if (zeile == 0) {
          QPushButton* knopf = NeuerKnopf(QStringLiteral("berechnen%1").arg(serie + 1));
          m_knoepfe[static_cast<std::size_t>(serie)] = knopf;
          raster->addWidget(knopf, r, 6);
          connect(knopf, &QPushButton::clicked, this, [this, serie] { Berechne(serie); });
        }
        ++r;
      }
    }
    raster->addWidget(NeuerZahlHinweis(), r, 0, 1, 7);
    raster->setColumnStretch(0, 1);
  }

  void Lade(const CPruefDialog& rahmen) override {
    // Index 0 holds series E ("_BERECHNUNG1") and index 1 holds series F. Both are read even in
    // single-series mode, so GibTexteZurueck hands both back unchanged.
    m_rohSchluessel = {rahmen.Schluessel() + "_BERECHNUNG1", rahmen.Schluessel() + "_BERECHNUNG2"};
    for (std::size_t i = 0; i < m_roh.size(); ++i)
      m_roh[i] = kalmora::ValueOr(rahmen.Eingabe().texte, m_rohSchluessel[i]);
    // m_gespeichert keeps every stored field, including those of a hidden series, for Felder to
    // fall back on.
    m_gespeichert = kalmora::LeseSchuettelErgebnis(rahmen.Eingabe().ergebnis);
    for (std::size_t i = 0; i < m_edits.size(); ++i)
      if (m_edits[i] != nullptr) m_edits[i]->setText(Q(m_gespeichert[i]));
    for (int serie = 0; serie < (m_einzelSerie ? 1 : 2); ++serie)
      PruefeRohdaten(kBlatt, BlattEingabe(serie), BlattFelder(serie));
    for (QPushButton* k : m_knoepfe)
      if (k != nullptr) RichteKnopfEin(k, kBlatt);
  }

  // Texts are read before the fields are rewritten, so the returned values and the judged picture
  // come from what was typed and not from the reformatted text.
  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override {
    // A sheet's values just handed back become the texts that give what they give.
    SchreibeUebergabe(
        {m_edits.begin(), m_edits.end()}, [](std::size_t) { return 2; },
        [&](const std::vector<std::string>& texte, const kalmora::GenauWerte& genau) {
          // texte is indexed like m_edits because the field list above is m_edits in order. Fields
          // without an edit keep their stored value through Felder.
          kalmora::SchuettelWerte w = Felder();
          for (std::size_t i = 0; i < w.size(); ++i)
            if (m_edits[i] != nullptr) w[i] = texte[i];
          const kalmora::SchuettelIstwerte ist = kalmora::BerechneSchuettelabrieb(m_pruefNr, w, m_einzelSerie, genau);
          kalmora::Ergebnisbild bild =
              kalmora::Urteilsbild(kalmora::BaueSchuettelWerte(m_pruefNr, w, m_einzelSerie, liste, genau));
          // The picture is the verdict picture followed by the means, so a change in either one
          // shows.
          bild.insert(bild.end(), ist.mittel.begin(), ist.mittel.end());
          return bild;
        });
    const kalmora::SchuettelWerte w = Felder();
    const kalmora::GenauWerte genau = Genau({m_edits.begin(), m_edits.end()});
    const kalmora::SchuettelIstwerte ist = kalmora::BerechneSchuettelabrieb(m_pruefNr, w, m_einzelSerie, genau);
    for (std::size_t i = 0; i < m_edits.size(); ++i)
      if (m_edits[i] != nullptr) m_edits[i]->setText(Q(ist.werte[i]));
    // Fields the calculation flags in ist.unmoeglich are marked, after their text has been
    // rewritten.
    ZeigeUnmoeglich(m_edits, ist.unmoeglich);
    for (std::size_t i = 0; i < m_mittel.size(); ++i)
      if (m_mittel[i] != nullptr) m_mittel[i]->setText(Q(ist.mittel[i]));
    return kalmora::BaueSchuettelWerte(m_pruefNr, w, m_einzelSerie, liste, genau);
  }

  void GibTexteZurueck(kalmora::KeyValueMap& texte) const override {
    // Writes back whatever Lade read, or what a sheet run left in m_roh.
    for (std::size_t i = 0; i < m_roh.size(); ++i) texte[m_rohSchluessel[i]] = m_roh[i];
  }

 private:
  // The fields of the hidden series keep what was stored.
  kalmora::SchuettelWerte Felder() const {
    kalmora::SchuettelWerte w = m_gespeichert;
    for (std::size_t i = 0; i < w.size(); ++i)
      if (m_edits[i] != nullptr) w[i] = m_edits[i]->text().toStdString();
    return w;
  }

  // Only the test number and this series' raw data are set; the rest of the input keeps its
  // defaults.
  EinzelberechnungsEingabe BlattEingabe(int serie) const {
    EinzelberechnungsEingabe eingabe;
    eingabe.pruefNr = m_pruefNr;
    eingabe.rohdaten = m_roh[static_cast<std::size_t>(serie)];
    return eingabe;
  }

  // The field of each of the sheet's nine results in a series.
  std::vector<QLineEdit*> BlattFelder(int serie) const {
    std::vector<QLineEdit*> felder;
    // SchuettelFeldAusBlatt maps the sheet's results 0 to 8 onto field indices. It is called only
    // for series that have fields.
    for (int i = 0; i < 9; ++i)
      felder.push_back(m_edits[static_cast<std::size_t>(kalmora::SchuettelFeldAusBlatt(serie, i))]);
    return felder;
  }

  void LeseGenau(int serie) {
    GenauAusRohdaten(kBlatt, BlattEingabe(serie), BlattFelder(serie),
                     [](std::size_t, std::string_view text) { return kalmora::FormatTypedNumber(text, 2); });
  }

  void Berechne(int serie) {
    const std::size_t s = static_cast<std::size_t>(serie);
    kalmora::EinzelberechnungsAusgabe ausgabe;
    // The earlier sheet output is taken before FuehreBlattAus overwrites m_roh[s]. UebernimmBlatt
    // needs it to tell a field still holding the sheet's old value from one the user changed.
    const std::optional<kalmora::EinzelberechnungsAusgabe> vorher = BlattVorher(kBlatt, BlattEingabe(serie));
    // If the sheet is not completed, the fields, the raw data and the signal are all left
    // untouched.
    if (!FuehreBlattAus(kBlatt, BlattEingabe(serie), m_roh[s], ausgabe)) return;
    // A value the sheet gives none for goes only where the field still holds the sheet's own.
    UebernimmBlatt(BlattFelder(serie), ausgabe.keinErgebnis ? std::vector<std::string>{} : ausgabe.werte, vorher,
                   [](std::size_t) { return 2; });
    // Precision is read again from the new raw data, each sheet text formatted to two decimals,
    // before listeners are told of the change.
    LeseGenau(serie);
    emit WerteGeaendert();
  }

  const int m_pruefNr;
  const bool m_einzelSerie;
  kalmora::SchuettelWerte m_gespeichert;
  // Indexed by series, like m_rohSchluessel and m_knoepfe.
  std::array<std::string, 2> m_roh;
  std::array<std::string, 2> m_rohSchluessel;
  // Value-initialised to nullptr; only the fields of shown series are ever set.
  std::array<QLineEdit*, kalmora::kSchuettelFelder> m_edits{};
  std::array<QLineEdit*, 8> m_mittel{};
  std::array<QPushButton*, 2> m_knoepfe{};
};

}  // namespace

C_PCDlg_schuettelabrieb::C_PCDlg_schuettelabrieb(int pruefNr, bool einzelSerie, kalmora::PruefDialogEingabe eingabe,
                                                 CComboTextStore* comboTexte, QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false),
      m_panel(new CSchuettelPanel(pruefNr, einzelSerie, this)) {
  SetzeWertePanel(m_panel);
}

C_PCDlg_schuettelabrieb::~C_PCDlg_schuettelabrieb() = default;

void C_PCDlg_schuettelabrieb::SetzeBlattSuche(CBlattWertePanel::BlattSuche suche) {
  m_panel->SetzeBlattSuche(std::move(suche));
}

}  // namespace kalmora
