/*
 * Provides the value panel of the filler stability index dialog. It is a fixed table of four
 * mixes, from pure bitumen through filler/bitumen 50/50, 60/40 and 65/35, with one softening-point
 * field per mix. Read-only fields show each mixture's rise, the 65:35 rise again on its own row,
 * and the index. Lade fills the four fields from the stored result. Werte reads them, lets
 * BerechneStabiIndex produce the formatted points, rises and index, writes all of these back, and
 * returns BaueStabiWerte of the texts as read. There is no sheet and no raw data to hand back.
 */
#include "werk/pruefung/ui/PCDlgStabiIndexfueller.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/ZahlHinweis.h"
#include "werk/pruefung/FuellerErgebnis.h"
#include "werk/pruefung/ui/BlattWertePanel.h"

namespace kalmora {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

class CStabiPanel : public CBlattWertePanel {
 public:
  explicit CStabiPanel(QWidget* parent) : CBlattWertePanel(parent) {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    const QString koepfe[] = {QStringLiteral("Füller\n[M.-%]"), QStringLiteral("Bitumen\n[M.-%]"),
                              QStringLiteral("Verhältnis\nFüller / Bitumen"), QStringLiteral("EP Ruk\n[°C]"),
                              QStringLiteral("EP dRuk\n[°C]")};
    for (int i = 0; i < 5; ++i) raster->addWidget(new QLabel(koepfe[i], this), 0, i);
    // Row labels in mass percent. Row 0 is pure bitumen, so it has no ratio ("–") and no rise
    // field.
    const QString fueller[] = {QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("65")};
    const QString bitumen[] = {QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("35")};
    const QString verhaeltnis[] = {QStringLiteral("–"), QStringLiteral("1 : 1"), QStringLiteral("1.5 : 1"),
                                   QStringLiteral("1,86 : 1")};
    for (int zeile = 0; zeile < 4; ++zeile) {
      raster->addWidget(new QLabel(fueller[zeile], this), zeile + 1, 0);
      raster->addWidget(new QLabel(bitumen[zeile], this), zeile + 1, 1);
      raster->addWidget(new QLabel(verhaeltnis[zeile], this), zeile + 1, 2);
      m_erweichung[static_cast<std::size_t>(zeile)] = NeuesZahlFeld(QStringLiteral("erweichung%1").arg(zeile));
      // The accessible name carries the mix, for example "EP RuK, Füller / Bitumen 60 / 40" for
      // row 2, since the field itself sits under a shared column header.
      m_erweichung[static_cast<std::size_t>(zeile)]->setAccessibleName(
          QStringLiteral("EP RuK, Füller / Bitumen %1 / %2").arg(fueller[zeile], bitumen[zeile]));
      raster->addWidget(m_erweichung[static_cast<std::size_t>(zeile)], zeile + 1, 3);
      // Rises start with the first mixture: m_anstieg[0] to [2] belong to rows 1 to 3 (50/50,
      // 60/40, 65/35), with the object names anstieg1 to anstieg3.
      if (zeile > 0) {
        m_anstieg[static_cast<std::size_t>(zeile - 1)] = NeueAnzeige(QStringLiteral("anstieg%1").arg(zeile));
        raster->addWidget(m_anstieg[static_cast<std::size_t>(zeile - 1)], zeile + 1, 4);
      }
    }
    raster->addWidget(
        new QLabel(QStringLiteral("Erhöhung des Erweichungspunktes dRuK für das Füller/Bitumen-Verhältnis 65:35:"),
                   this),
        5, 0, 1, 4);
    // Repeats the 65:35 rise (ist.anstieg[2]) on the summary row beside its own label.
    m_anstieg3 = NeueAnzeige(QStringLiteral("anstieg65"));
    raster->addWidget(m_anstieg3, 5, 4);
    raster->addWidget(new QLabel(QStringLiteral("°C"), this), 5, 5);
    raster->addWidget(new QLabel(QStringLiteral("Stabilisierungsindex:"), this), 6, 0, 1, 4, Qt::AlignRight);
    m_index = NeueAnzeige(QStringLiteral("index"));
    raster->addWidget(m_index, 6, 4);
    raster->addWidget(NeuerZahlHinweis(), 7, 0, 1, 6);
  }

  void Lade(const CPruefDialog& rahmen) override {
    const std::array<std::string, 4> w = kalmora::LeseStabiErgebnis(rahmen.Eingabe().ergebnis);
    // All four fields exist from the constructor, so no null check is needed here.
    for (std::size_t i = 0; i < w.size(); ++i) m_erweichung[i]->setText(Q(w[i]));
  }

  kalmora::PruefWerte Werte(const CSollListe_eineAnford& liste) override {
    std::array<std::string, 4> w;
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = m_erweichung[i]->text().toStdString();
    // w is kept as typed; only the widgets receive the formatted texts that come back.
    const kalmora::StabiIstwerte ist = kalmora::BerechneStabiIndex(w);
    for (std::size_t i = 0; i < w.size(); ++i) m_erweichung[i]->setText(Q(ist.erweichung[i]));
    for (std::size_t i = 0; i < ist.anstieg.size(); ++i) m_anstieg[i]->setText(Q(ist.anstieg[i]));
    m_anstieg3->setText(Q(ist.anstieg[2]));
    m_index->setText(Q(ist.index));
    // The values are built from w, the texts before they were rewritten.
    return kalmora::BaueStabiWerte(w, liste);
  }

 private:
  std::array<QLineEdit*, 4> m_erweichung{};
  std::array<QLineEdit*, 3> m_anstieg{};
  QLineEdit* m_anstieg3 = nullptr;
  QLineEdit* m_index = nullptr;
};

}  // namespace

C_PCDlg_StabiIndexfueller::C_PCDlg_StabiIndexfueller(int pruefNr, kalmora::PruefDialogEingabe eingabe,
                                                     CComboTextStore* comboTexte, QWidget* parent)
    : CPruefDialog(pruefNr, std::move(eingabe), comboTexte, parent, false) {
  SetzeWertePanel(new CStabiPanel(this));
}

C_PCDlg_StabiIndexfueller::~C_PCDlg_StabiIndexfueller() = default;

}  // namespace kalmora
