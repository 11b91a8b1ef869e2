#include "werk/pruefung/ui/PCDlgStd2Klassen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/MultiStatic.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/basis/Pruefverfahren.h"
#include "werk/pruefung/ZweiKlassenErgebnis.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

class CZweiKlassenPanel : public CBlattWertePanel {
 public:
  CZweiKlassenPanel(int pruefNr, int zweitePruefNr, QWidget* parent)
      : CBlattWertePanel(parent), m_pruefNr(pruefNr), m_zweitePruefNr(zweitePruefNr) {
    auto* raster = new QGridLayout;
    raster->addWidget(new QLabel(QStringLiteral("Einzelwerte"), this), 0, 1, 1, kalmora::kStandardEinzelwerte);
    raster->addWidget(new QLabel(QStringLiteral("Istwert"), this), 0, kalmora::kStandardEinzelwerte + 2);
    const QString labels[] = {QStringLiteral("CBR<t>0"), QStringLiteral("CBR<t>28")};
    for (int reihe = 0; reihe < 2; ++reihe) {
      auto* label = new CMultiStatic(this);
      label->setText(labels[reihe]);
      raster->addWidget(label, reihe + 1, 0);
      for (int i = 0; i < kalmora::kStandardEinzelwerte; ++i) {
        QLineEdit* edit = NeuesZahlFeld(QStringLiteral("reihe%1wert%2").arg(reihe + 1).arg(i + 1));
        m_edits[static_cast<std::size_t>(reihe)][static_cast<std::size_t>(i)] = edit;
        raster->addWidget(edit, reihe + 1, i + 1);
      }
      m_imLabels[static_cast<std::size_t>(reihe)] = new QLabel(QStringLiteral("i.M."), this);
      raster->addWidget(m_imLabels[static_cast<std::size_t>(reihe)], reihe + 1, kalmora::kStandardEinzelwerte + 1);
      m_mittel[static_cast<std::size_t>(reihe)] = NeueAnzeige(QStringLiteral("mittel%1").arg(reihe + 1));
      raster->addWidget(m_mittel[static_cast<std::size_t>(reihe)], reihe + 1, kalmora::kStandardEinzelwerte + 2);
    }
    auto* deltaLabel = new CMultiStatic(this);
    deltaLabel->setText(QStringLiteral("<fs>D<fn>CBR<t>28"));
    raster->addWidget(deltaLabel, 3, kalmora::kStandardEinzelwerte + 1);
    m_differenz = NeueAnzeige(QStringLiteral("differenz"));
    raster->addWidget(m_differenz, 3, kalmora::kStandardEinzelwerte + 2);

    m_liste2 = NeueListe(QStringLiteral("sollListe2"));
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->addLayout(raster);
    haupt->addWidget(NeuerZahlHinweis());
    m_ueberzaehlig = NeuerUeberzaehligHinweis();
    haupt->addWidget(m_ueberzaehlig);
    haupt->addWidget(new QLabel(QStringLiteral("Delta CBR-Klasse"), this));
    haupt->addWidget(m_liste2);
  }

  void Lade(const CPruefDialog& rahmen) override {
    m_pruefverfahren = rahmen.Eingabe().zeile;
    const int n[] = {kalmora::AnzahlEinzelwerte(m_pruefverfahren), kalmora::AnzahlZweiteReihe(m_zweitePruefNr)};
    for (std::size_t reihe = 0; reihe < 2; ++reihe) {
      for (int i = n[reihe]; i < kalmora::kStandardEinzelwerte; ++i)
        Sperre(m_edits[reihe][static_cast<std::size_t>(i)]);
      if (n[reihe] == 1) m_imLabels[reihe]->hide();
    }
    const kalmora::ZweiKlassenWerte w =
        kalmora::LeseZweiKlassenErgebnis(m_pruefverfahren, m_zweitePruefNr, rahmen.Eingabe().ergebnis);
    Zeige(w.reihe1, w.reihe2);
    // Values past a row's fifth have no field: named, and kept at OK.
    m_weitere = {w.weitere1, w.weitere2};
    ZeigeUeberzaehlige(m_ueberzaehlig, kalmora::UeberzaehligeZweiKlassenWerte(m_pruefverfahren, m_zweitePruefNr, w));
    FuelleListe(m_liste2, rahmen, kalmora::SuchePruefverfahren(m_zweitePruefNr).code, m_zweitePruefNr);
  }

  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override {
    kalmora::ZweiKlassenWerte w;
    w.weitere1 = m_weitere[0];
    w.weitere2 = m_weitere[1];
    for (std::size_t i = 0; i < w.reihe1.size(); ++i) {
      w.reihe1[i] = m_edits[0][i]->text().toStdString();
      w.reihe2[i] = m_edits[1][i]->text().toStdString();
    }
    const kalmora::ZweiKlassenIstwerte ist = kalmora::BerechneZweiKlassen(m_pruefverfahren, m_zweitePruefNr, w);
    const kalmora::PruefWerte werte =
        kalmora::BaueZweiKlassenWerte(m_pruefNr, m_pruefverfahren, m_zweitePruefNr, w, liste, m_liste2->Liste());
    // Only the fields in use are rewritten; the others keep what they hold.
    const int n[] = {kalmora::AnzahlEinzelwerte(m_pruefverfahren), kalmora::AnzahlZweiteReihe(m_zweitePruefNr)};
    std::vector<std::pair<QLineEdit*, std::string>> unmoeglich;
    for (int i = 0; i < n[0]; ++i) {
      const std::size_t j = static_cast<std::size_t>(i);
      m_edits[0][j]->setText(Q(ist.reihe1[j]));
      unmoeglich.emplace_back(m_edits[0][j], ist.unmoeglich1[j]);
    }
    for (int i = 0; i < n[1]; ++i) {
      const std::size_t j = static_cast<std::size_t>(i);
      m_edits[1][j]->setText(Q(ist.reihe2[j]));
      unmoeglich.emplace_back(m_edits[1][j], ist.unmoeglich2[j]);
    }
    ZeigeUnmoeglich(unmoeglich);
    // As stored: the values judged with the digits their verdicts rest on.
    m_mittel[0]->setText(Q(werte.zweiterTeil));
    m_mittel[1]->setText(Q(ist.mittel2));
    for (const kalmora::SollBewertung& b : werte.bewertungen) {
      if (b.liste != &m_liste2->Liste()) continue;
      m_differenz->setText(Q(b.anzeige.empty() ? b.ist : b.anzeige));
      m_liste2->Auswerten(b.ist, b.anzeige);
    }
    return werte;
  }

 private:
  void Zeige(const kalmora::StandardEinzelwerte& r1, const kalmora::StandardEinzelwerte& r2) {
    for (std::size_t i = 0; i < r1.size(); ++i) {
      m_edits[0][i]->setText(Q(r1[i]));
      m_edits[1][i]->setText(Q(r2[i]));
    }
  }

  const int m_pruefNr;
  const int m_zweitePruefNr;
  std::string m_pruefverfahren;
  std::array<std::array<QLineEdit*, kalmora::kStandardEinzelwerte>, 2> m_edits{};
  std::array<QLabel*, 2> m_imLabels{};
  std::array<QLineEdit*, 2> m_mittel{};
  QLineEdit* m_differenz = nullptr;
  CSollListCtrl_eineAnford* m_liste2 = nullptr;
  QLabel* m_ueberzaehlig = nullptr;
  std::array<std::string, 2> m_weitere;
};

}  // namespace

C_PCDlg_Std2Klassen::C_PCDlg_Std2Klassen(int pruefNr, int zweitePruefNr, kalmora::PruefDialogEingabe eingabe,
                                         CComboTextStore* comboTexte, QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent) {
  SetzeWertePanel(new CZweiKlassenPanel(pruefNr, zweitePruefNr, this));
}

C_PCDlg_Std2Klassen::~C_PCDlg_Std2Klassen() = default;

}  // namespace kalmora
