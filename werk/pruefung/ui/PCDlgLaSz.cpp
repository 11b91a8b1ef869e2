/*
 * Builds the value panel for the Los Angeles and impact tests: three rows of three value fields,
 * each row with a mean display and a sheet button, and a partner requirement list between row 1
 * and rows 2 and 3. Field (row r, column i) is m_edits[r*3+i]. When IstLaSzEinzelwertModus holds,
 * each row uses only its first field, locks the other two and runs the split sheet instead of the
 * impact sheet. The raw data of the three row sheets live in m_roh under the test key plus a
 * suffix and go back through GibTexteZurueck. Werte recalculates with BerechneLaSz and writes
 * values, means, the result and the partner list's verdicts into the panel.
 */
#include "werk/pruefung/ui/PCDlgLaSz.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "common/Fields.h"
#include "common/Numbers.h"
#include "common/ui/MultiStatic.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/basis/PruefDeskriptor.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/LaSzErgebnis.h"

namespace kalmora {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Sheet names passed to RichteKnopfEin, FuehreBlattAus and the other sheet helpers.
constexpr std::string_view kEinwaage = "C_B_PCDlg_EinwaageRueckwaage";
constexpr std::string_view kLaSplitt = "C_B_PCDlg_LASplittSchotter";
constexpr std::string_view kSchlag = "CSchlagversuchDlg";
// One raw-data suffix per row: index 0 belongs to row 1, index 2 to row 3.
constexpr std::array<std::string_view, 3> kRohSuffix = {"_BERECHNUNG", "_BERECHNUNG1", "_BERECHNUNG2"};

class CLaSzPanel : public CBlattWertePanel {
 public:
  CLaSzPanel(int pruefNr, int partnerNr, QWidget* parent)
      : CBlattWertePanel(parent),
        m_pruefNr(pruefNr),
        m_partnerNr(partnerNr),
        m_einzeln(kalmora::IstLaSzEinzelwertModus(pruefNr)) {
    const kalmora::PRUEFDESKRIPTOR& d = kalmora::SuchePruefDeskriptor(pruefNr);
    // The grid gets no parent here; it goes into the vertical layout below, and the hints are
    // stacked under it.
    auto* raster = new QGridLayout;
    int zeile = 0;
    // The single values take columns 1 to 3 and the means and the result column 5.
    raster->addWidget(new QLabel(QStringLiteral("Einzelwerte"), this), zeile, 1, 1, 3);
    raster->addWidget(new QLabel(QStringLiteral("Istwert"), this), zeile, 5);
    ++zeile;
    raster->addWidget(Ueberschrift(d.ueberschrift1), zeile++, 0, 1, 7);
    // Row 1 gets an empty label, which BaueZeile skips.
    BaueZeile(raster, zeile++, 0, {});
    m_partnerListe = NeueListe(QStringLiteral("partnerListe"));
    raster->addWidget(m_partnerListe, zeile++, 0, 1, 7);
    raster->addWidget(Ueberschrift(d.ueberschrift2), zeile++, 0, 1, 7);
    BaueZeile(raster, zeile++, 1, d.zeile2);
    BaueZeile(raster, zeile++, 2, d.zeile3);
    auto* ergebnisLabel = new CMultiStatic(this);
    ergebnisLabel->setText(Q(d.ergebnisLabel));
    raster->addWidget(ergebnisLabel, zeile, 0, 1, 5, Qt::AlignRight);
    m_ergebnis = NeueAnzeige(QStringLiteral("ergebnis"));
    raster->addWidget(m_ergebnis, zeile, 5);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->addLayout(raster);
    haupt->addWidget(NeuerZahlHinweis());
    m_ueberzaehlig = NeuerUeberzaehligHinweis();
    haupt->addWidget(m_ueberzaehlig);
  }

  // The raw keys and texts must be read before PruefeRohdaten at the end, which passes m_roh to
  // the sheets through BlattEingabe.
  void Lade(const CPruefDialog& rahmen) override {
    for (std::size_t i = 0; i < kRohSuffix.size(); ++i) {
      m_rohSchluessel[i] = rahmen.Schluessel() + std::string(kRohSuffix[i]);
      m_roh[i] = kalmora::ValueOr(rahmen.Eingabe().texte, m_rohSchluessel[i]);
    }
    if (m_einzeln) {
      for (std::size_t i = 0; i < m_edits.size(); ++i)
        if (i % 3 != 0) Sperre(m_edits[i]);
      for (QLabel* l : m_imLabels) l->hide();
    }
    const kalmora::LaSzWerte w = kalmora::LeseLaSzErgebnis(rahmen.Eingabe().ergebnis);
    for (std::size_t i = 0; i < w.size(); ++i) m_edits[i]->setText(QString::fromStdString(w[i]));
    ZeigeUeberzaehlige(m_ueberzaehlig, kalmora::UeberzaehligeLaSzWerte(m_pruefNr, w));
    // Without a partner test the list is filled with an empty code and number 0.
    if (m_partnerNr != 0)
      FuelleListe(m_partnerListe, rahmen, kalmora::SuchePruefverfahren(m_partnerNr).code, m_partnerNr);
    else
      FuelleListe(m_partnerListe, rahmen, "", 0);
    RichteKnopfEin(m_knoepfe[0], kEinwaage);
    RichteKnopfEin(m_knoepfe[1], m_einzeln ? kLaSplitt : kSchlag);
    RichteKnopfEin(m_knoepfe[2], m_einzeln ? kLaSplitt : kSchlag);
    for (int reihe = 0; reihe < 3; ++reihe) PruefeRohdaten(BlattName(reihe), BlattEingabe(reihe), ReihenFelder(reihe));
  }

  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override {
    // A sheet's values just handed back become the texts that give what they give.
    SchreibeUebergabe(
        {m_edits.begin(), m_edits.end()},
        [this](std::size_t i) { return kalmora::LaSzStellen(m_pruefNr, static_cast<int>(i / 3)); },
        [&](const std::vector<std::string>& texte, const kalmora::GenauWerte& genau) {
          kalmora::LaSzWerte w;
          for (std::size_t i = 0; i < w.size(); ++i) w[i] = texte[i];
          const kalmora::LaSzIstwerte ist = kalmora::BerechneLaSz(m_pruefNr, w, genau);
          kalmora::Ergebnisbild bild =
              kalmora::Urteilsbild(kalmora::BaueLaSzWerte(m_pruefNr, w, liste, m_partnerListe->Liste(), genau));
          bild.insert(bild.end(), ist.mittel.begin(), ist.mittel.end());
          bild.push_back(ist.ergebnis);
          return bild;
        });
    // Read after SchreibeUebergabe, so any texts it just wrote are what gets judged.
    const kalmora::LaSzWerte w = Felder();
    const kalmora::GenauWerte genau = Genau({m_edits.begin(), m_edits.end()});
    const kalmora::LaSzIstwerte ist = kalmora::BerechneLaSz(m_pruefNr, w, genau);
    for (std::size_t i = 0; i < w.size(); ++i)
      if (!m_einzeln || i % 3 == 0) m_edits[i]->setText(QString::fromStdString(ist.werte[i]));
    ZeigeUnmoeglich(m_edits, ist.unmoeglich);
    kalmora::PruefWerte werte = kalmora::BaueLaSzWerte(m_pruefNr, w, liste, m_partnerListe->Liste(), genau);
    // As stored: the values judged with the digits their verdicts rest on.
    for (std::size_t i = 0; i < ist.mittel.size(); ++i)
      m_mittel[i]->setText(QString::fromStdString(kalmora::GetField(werte.wertteil, ' ', 9 + static_cast<int>(i))));
    m_ergebnis->setText(QString::fromStdString(werte.zweiterTeil));
    for (const kalmora::SollBewertung& b : werte.bewertungen)
      if (b.liste == &m_partnerListe->Liste()) m_partnerListe->Auswerten(b.ist, b.anzeige);
    return werte;
  }

  kalmora::PruefErgebnis Ergebnis(const kalmora::PruefKopf& kopf, const kalmora::PruefWerte& werte) override {
    // The own list is the last verdict's list that is not the partner's; without one, an empty
    // list stands in.
    const CSollListe_eineAnford* eigene = nullptr;
    for (const kalmora::SollBewertung& b : werte.bewertungen)
      if (b.liste != &m_partnerListe->Liste()) eigene = b.liste;
    CSollListe_eineAnford leer;
    return kalmora::BaueLaSzErgebnis(kopf, werte, eigene != nullptr ? *eigene : leer, m_partnerListe->Liste());
  }

  void GibTexteZurueck(kalmora::KeyValueMap& texte) const override {
    // All three raw texts go back under their keys, whether a sheet changed them or not.
    for (std::size_t i = 0; i < m_roh.size(); ++i) texte[m_rohSchluessel[i]] = m_roh[i];
  }

 private:
  CMultiStatic* Ueberschrift(std::string_view text) {
    auto* label = new CMultiStatic(this);
    label->setText(Q(text));
    return label;
  }

  // Row reihe owns m_edits[reihe*3] to [reihe*3+2]; row 3, column 3 is index 8 and is named
  // "wert3_3".
  void BaueZeile(QGridLayout* raster, int zeile, int reihe, std::string_view label) {
    if (!label.empty()) {
      auto* l = new CMultiStatic(this);
      l->setText(Q(label));
      raster->addWidget(l, zeile, 0);
    }
    for (int i = 0; i < 3; ++i) {
      QLineEdit* edit = NeuesZahlFeld(QStringLiteral("wert%1_%2").arg(reihe + 1).arg(i + 1));
      m_edits[static_cast<std::size_t>(reihe * 3 + i)] = edit;
      raster->addWidget(edit, zeile, i + 1);
    }
    QLabel* im = new QLabel(QStringLiteral("i.M."), this);
    m_imLabels[static_cast<std::size_t>(reihe)] = im;
    raster->addWidget(im, zeile, 4);
    m_mittel[static_cast<std::size_t>(reihe)] = NeueAnzeige(QStringLiteral("mittel%1").arg(reihe + 1));
    raster->addWidget(m_mittel[static_cast<std::size_t>(reihe)], zeile, 5);
    QPushButton* knopf = NeuerKnopf(QStringLiteral("berechnen%1").arg(reihe + 1));
    m_knoepfe[static_cast<std::size_t>(reihe)] = knopf;
    raster->addWidget(knopf, zeile, 6);
    // reihe is captured by value, so each button runs its own row.
    connect(knopf, &QPushButton::clicked, this, [this, reihe] { Berechne(reihe); });
  }

  kalmora::LaSzWerte Felder() const {
    kalmora::LaSzWerte w;
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = m_edits[i]->text().toStdString();
    return w;
  }

  // Row 1 takes the weigh-in sheet, rows 2 and 3 the Los Angeles or the impact sheet.
  std::string_view BlattName(int reihe) const {
    if (reihe == 0) return kEinwaage;
    return m_einzeln ? kLaSplitt : kSchlag;
  }

  // Only row 1's weigh-in sheet is told its portions: 1 in single-value mode, else 3.
  EinzelberechnungsEingabe BlattEingabe(int reihe) const {
    EinzelberechnungsEingabe eingabe;
    eingabe.pruefNr = m_pruefNr;
    eingabe.rohdaten = m_roh[static_cast<std::size_t>(reihe)];
    if (reihe == 0) eingabe.portionen = m_einzeln ? 1 : 3;
    return eingabe;
  }

  // The fields of a row that the sheet's results go into.
  std::vector<QLineEdit*> ReihenFelder(int reihe) const {
    std::vector<QLineEdit*> felder;
    // One field per row in single-value mode, else all three.
    for (int i = 0; i < (m_einzeln ? 1 : 3); ++i) felder.push_back(m_edits[static_cast<std::size_t>(reihe * 3 + i)]);
    return felder;
  }

  // Re-reads the unrounded values from the row's sheet data, formatted to the row's decimals.
  void LeseGenau(int reihe) {
    const int stellen = kalmora::LaSzStellen(m_pruefNr, reihe);
    GenauAusRohdaten(
        BlattName(reihe), BlattEingabe(reihe), ReihenFelder(reihe),
        [stellen](std::size_t, std::string_view text) { return kalmora::FormatTypedNumber(text, stellen); });
  }

  void Berechne(int reihe) {
    const std::size_t r = static_cast<std::size_t>(reihe);
    kalmora::EinzelberechnungsAusgabe ausgabe;
    // The state before the run is taken first, so UebernimmBlatt can tell which fields still hold
    // the sheet's earlier values.
    const std::optional<kalmora::EinzelberechnungsAusgabe> vorher = BlattVorher(BlattName(reihe), BlattEingabe(reihe));
    if (!FuehreBlattAus(BlattName(reihe), BlattEingabe(reihe), m_roh[r], ausgabe)) return;
    const int stellen = kalmora::LaSzStellen(m_pruefNr, reihe);
    const int anzahl = m_einzeln ? 1 : 3;
    std::vector<std::string> neu;
    // When the sheet reports no result, neu stays empty; a missing value becomes an empty string.
    for (int i = 0; i < anzahl && !ausgabe.keinErgebnis; ++i) {
      const std::size_t j = static_cast<std::size_t>(i);
      std::string wert = j < ausgabe.werte.size() ? ausgabe.werte[j] : std::string();
      // A sheet's value is rounded once, from its unrounded value, to the row's decimals.
      if (!wert.empty() && j < ausgabe.genau.size() && ausgabe.genau[j])
        wert = kalmora::FormatFixed(*ausgabe.genau[j], stellen);
      neu.push_back(wert);
    }
    // A value the sheet gives none for goes only where the field still holds the sheet's own.
    UebernimmBlatt(ReihenFelder(reihe), neu, vorher, [stellen](std::size_t) { return stellen; });
    // The unrounded values are read again after taking over, and only then is the recompute
    // started.
    LeseGenau(reihe);
    emit WerteGeaendert();
  }

  const int m_pruefNr;
  const int m_partnerNr;
  const bool m_einzeln;
  // Each row's sheet raw data, indexed like kRohSuffix.
  std::array<std::string, 3> m_roh;
  std::array<std::string, 3> m_rohSchluessel;
  std::array<QLineEdit*, 9> m_edits{};
  QLabel* m_ueberzaehlig = nullptr;
  std::array<QLabel*, 3> m_imLabels{};
  std::array<QLineEdit*, 3> m_mittel{};
  std::array<QPushButton*, 3> m_knoepfe{};
  QLineEdit* m_ergebnis = nullptr;
  CSollListCtrl_eineAnford* m_partnerListe = nullptr;
};

}  // namespace

// m_panel keeps the typed panel so SetzeBlattSuche can be forwarded to it.
C_PCDlg_la_sz::C_PCDlg_la_sz(int pruefNr, int partnerNr, kalmora::PruefDialogEingabe eingabe,
                             CComboTextStore* comboTexte, QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false),
      m_panel(new CLaSzPanel(pruefNr, partnerNr, this)) {
  SetzeWertePanel(m_panel);
}

C_PCDlg_la_sz::~C_PCDlg_la_sz() = default;

void C_PCDlg_la_sz::SetzeBlattSuche(CBlattWertePanel::BlattSuche suche) { m_panel->SetzeBlattSuche(std::move(suche)); }

}  // namespace kalmora
