/*
 * Holds the shared machinery of value panels whose fields are filled by calculation sheets. A
 * sheet is looked up by name through a replaceable search, run on the panel's raw data, and its
 * results are merged into the fields. For each field, m_genau keeps the sheet's unrounded value
 * while the text still equals what that value shows; typing drops it, and SchreibeUebergabe later
 * turns the kept values into the texts that are stored. m_unlesbar records, per sheet, whether its
 * stored raw data could not be read, and the shared number hint shows one message while any sheet
 * is unreadable. The factories parent each widget to the panel and wire number fields to the hint.
 */
#include "werk/pruefung/ui/BlattWertePanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/Numbers.h"
#include "common/ui/NurLesen.h"
#include "common/ui/ZahlHinweis.h"
#include "werk/anforderung/ui/SollListCtrlEineAnford.h"
#include "werk/pruefung/ui/PruefDialog.h"

namespace kalmora {

// SetzeBlattSuche can replace this search. An empty function makes Blatt give an empty sheet,
// which disables the buttons and makes FuehreBlattAus fail.
CBlattWertePanel::CBlattWertePanel(QWidget* parent)
    : CPruefWertePanel(parent), m_blattSuche(SucheEinzelberechnungsBlatt) {}

EinzelberechnungsBlatt CBlattWertePanel::Blatt(std::string_view name) const {
  return m_blattSuche ? m_blattSuche(name) : EinzelberechnungsBlatt();
}

// eingabe is taken by value, so its raw data can be replaced without touching the caller's copy.
// The dialog is parented to the panel's window.
bool CBlattWertePanel::FuehreBlattAus(std::string_view name, EinzelberechnungsEingabe eingabe, std::string& rohdaten,
                                      kalmora::EinzelberechnungsAusgabe& ausgabe) {
  const EinzelberechnungsBlatt blatt = Blatt(name);
  if (!blatt) return false;
  eingabe.rohdaten = rohdaten;
  // Cancel or failure returns before the assignment below, so the caller's raw data stays as it
  // was.
  if (!blatt(window(), eingabe, ausgabe)) return false;
  rohdaten = ausgabe.rohdaten;
  return true;
}

void CBlattWertePanel::GenauAusRohdaten(
    std::string_view blatt, const EinzelberechnungsEingabe& eingabe, const std::vector<QLineEdit*>& felder,
    const std::function<std::string(std::size_t i, std::string_view text)>& wieFeld) {
  // Values are dropped first, so a field that no longer matches loses a stale value.
  for (const QLineEdit* feld : felder) m_genau.erase(feld);
  const std::optional<kalmora::EinzelberechnungsAusgabe> ausgabe =
      eingabe.rohdaten.empty() ? std::nullopt : RechneEinzelberechnungsBlatt(blatt, eingabe);
  // The first field is the key of this sheet in m_unlesbar; with no fields the key is nullptr.
  ZeigeRohdatenLage(felder.empty() ? nullptr : felder.front(), ausgabe && ausgabe->rohdatenUnlesbar);
  if (!ausgabe) return;
  for (std::size_t i = 0; i < felder.size() && i < ausgabe->werte.size(); ++i) {
    const std::optional<double> genau = kalmora::GenauBei(ausgabe->genau, i);
    // A missing field or a result without an unrounded value keeps nothing.
    if (felder[i] == nullptr || !genau) continue;
    const std::string text = felder[i]->text().toStdString();
    const std::string feld = wieFeld(i, text);
    // Only a stored value that is the sheet's: what its unrounded value shows rounded once. The
    // sheet's own rounded text rounded again may show another (30.46 as 30.5, then 31): a field
    // holding that is the user's own, as is one that only digits beyond the shown ones tell apart.
    if (!feld.empty() && feld == wieFeld(i, kalmora::FormatDecimalValue(*genau)) &&
        kalmora::ReadTypedNumber(feld) == kalmora::ReadTypedNumber(text))
      m_genau[felder[i]] = *genau;
  }
}

// Like GenauAusRohdaten but keeps no unrounded values: only the hint's state for this sheet is
// updated.
void CBlattWertePanel::PruefeRohdaten(std::string_view blatt, const EinzelberechnungsEingabe& eingabe,
                                      const std::vector<QLineEdit*>& felder) {
  for (const QLineEdit* feld : felder) m_genau.erase(feld);
  const std::optional<kalmora::EinzelberechnungsAusgabe> ausgabe = BlattVorher(blatt, eingabe);
  ZeigeRohdatenLage(felder.empty() ? nullptr : felder.front(), ausgabe && ausgabe->rohdatenUnlesbar);
}

std::optional<kalmora::EinzelberechnungsAusgabe> CBlattWertePanel::BlattVorher(
    std::string_view blatt, const EinzelberechnungsEingabe& eingabe) {
  if (eingabe.rohdaten.empty()) return std::nullopt;
  return RechneEinzelberechnungsBlatt(blatt, eingabe);
}

// The texts are collected in field order, with an empty slot for a null field so indices stay
// aligned. UebernehmeBlattwerte rewrites them, and only fields whose text differs are set again.
void CBlattWertePanel::UebernimmBlatt(const std::vector<QLineEdit*>& felder, const std::vector<std::string>& neu,
                                      const std::optional<kalmora::EinzelberechnungsAusgabe>& vorher,
                                      const std::function<int(std::size_t i)>& stellen) {
  std::vector<std::string> texte;
  std::vector<int> s;
  for (std::size_t i = 0; i < felder.size(); ++i) {
    texte.push_back(felder[i] != nullptr ? felder[i]->text().toStdString() : std::string());
    s.push_back(stellen(i));
  }
  // Raw data it could not read gave nothing.
  const bool gelesen = vorher && !vorher->rohdatenUnlesbar;
  kalmora::UebernehmeBlattwerte(texte, neu, gelesen ? std::optional(vorher->werte) : std::nullopt,
                                gelesen ? vorher->genau : kalmora::GenauWerte{}, s);
  for (std::size_t i = 0; i < felder.size(); ++i)
    if (felder[i] != nullptr && felder[i]->text().toStdString() != texte[i])
      felder[i]->setText(QString::fromStdString(texte[i]));
}

void CBlattWertePanel::SchreibeUebergabe(const std::vector<QLineEdit*>& felder,
                                         const std::function<int(std::size_t i)>& stellen,
                                         const kalmora::BildDerWerte& bild) {
  const kalmora::GenauWerte genau = Genau(felder);
  // When no field holds an unrounded value, nothing sheet-derived is pending and the typed texts
  // stay untouched.
  if (std::none_of(genau.begin(), genau.end(), [](const auto& g) { return g.has_value(); })) return;
  std::vector<std::string> texte;
  std::vector<int> s;
  for (std::size_t i = 0; i < felder.size(); ++i) {
    texte.push_back(felder[i] != nullptr ? felder[i]->text().toStdString() : std::string());
    // At least the decimals the sheet showed.
    const std::optional<int> gezeigt = kalmora::Nachkommastellen(texte.back());
    // Example: stellen(i) of 1 and a text showing two decimals give 2; a text with no decimals
    // counts as 0.
    s.push_back(std::max(stellen(i), gezeigt.value_or(0)));
  }
  const std::vector<std::string> uebergabe = kalmora::UebergabeTexte(texte, genau, s, bild);
  // The unrounded values stay behind the fields until one is typed in: a value another sheet hands
  // over later may need more digits of them (a change of strength from two rows).
  for (std::size_t i = 0; i < felder.size(); ++i)
    if (felder[i] != nullptr && uebergabe[i] != texte[i]) felder[i]->setText(QString::fromStdString(uebergabe[i]));
}

// One flag per sheet, so a readable sheet does not clear the message raised by another. With no
// hint, the flag is still recorded.
void CBlattWertePanel::ZeigeRohdatenLage(const QLineEdit* blatt, bool unlesbar) {
  m_unlesbar[blatt] = unlesbar;
  if (m_zahlHinweis == nullptr) return;
  const bool eines = std::any_of(m_unlesbar.begin(), m_unlesbar.end(), [](const auto& u) { return u.second; });
  // The fields stand as stored, judged as stored.
  m_zahlHinweis->SetzeHinweis(eines ? RohdatenUnlesbarHinweis() : QString());
}

void CBlattWertePanel::LeereFelder(const std::vector<QLineEdit*>& felder) {
  for (QLineEdit* feld : felder)
    if (feld != nullptr) feld->clear();
}

// Index-aligned with felder: nullopt where no value is kept, for example after typing.
kalmora::GenauWerte CBlattWertePanel::Genau(const std::vector<QLineEdit*>& felder) const {
  kalmora::GenauWerte genau;
  for (const QLineEdit* feld : felder) {
    const auto it = m_genau.find(feld);
    genau.push_back(it != m_genau.end() ? std::optional<double>(it->second) : std::nullopt);
  }
  return genau;
}

QLineEdit* CBlattWertePanel::NeuesFeld(const QString& name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  connect(edit, &QLineEdit::editingFinished, this, &CPruefWertePanel::WerteGeaendert);
  return edit;
}

// The field is registered in m_zahlFelder so that a hint created later also watches it.
QLineEdit* CBlattWertePanel::NeuesZahlFeld(const QString& name) {
  QLineEdit* edit = NeuesFeld(name);
  m_zahlFelder.push_back(edit);
  if (m_zahlHinweis != nullptr) m_zahlHinweis->Beobachte(edit);
  // textEdited fires only on user edits, so setText from a sheet keeps the unrounded value.
  connect(edit, &QLineEdit::textEdited, this, [this, edit] { m_genau.erase(edit); });
  // A text that is not a number stays as typed; the mark and its tooltip say why nothing follows.
  connect(edit, &QLineEdit::editingFinished, edit, [edit] { MarkiereKeineZahl(edit); });
  // The mark is judged again when the text changes without focus, as through setText, or while a
  // mark stands, so it clears as soon as the text becomes a number.
  connect(edit, &QLineEdit::textChanged, edit, [edit] {
    if (!edit->hasFocus() || IstAlsKeineZahlMarkiert(edit)) MarkiereKeineZahl(edit);
  });
  return edit;
}

// The hint is created once; fields made before it are registered here, and later ones in
// NeuesZahlFeld.
CZahlHinweis* CBlattWertePanel::NeuerZahlHinweis() {
  if (m_zahlHinweis == nullptr) {
    m_zahlHinweis = new CZahlHinweis(this);
    for (QLineEdit* feld : m_zahlFelder) m_zahlHinweis->Beobachte(feld);
  }
  return m_zahlHinweis;
}

QLabel* CBlattWertePanel::NeuerUeberzaehligHinweis() {
  auto* hinweis = new QLabel(this);
  hinweis->setObjectName(QStringLiteral("ueberzaehlig"));
  hinweis->setWordWrap(true);
  hinweis->hide();
  return hinweis;
}

void CBlattWertePanel::ZeigeUeberzaehlige(QLabel* hinweis, const std::string& text) {
  hinweis->setText(QString::fromStdString(text));
  hinweis->setVisible(!text.empty());
}

// With a hint, only non-empty reasons are passed on, and SetzeUnmoeglich takes the new list.
// Without a hint, each non-null field is marked directly with its reason, which is empty for a
// possible value.
void CBlattWertePanel::ZeigeUnmoeglich(const std::vector<std::pair<QLineEdit*, std::string>>& felder) {
  std::vector<std::pair<QLineEdit*, QString>> unmoeglich;
  for (const auto& [feld, grund] : felder) {
    if (feld == nullptr) continue;
    if (!grund.empty()) unmoeglich.emplace_back(feld, QString::fromStdString(grund));
    if (m_zahlHinweis == nullptr) MarkiereUnmoeglich(feld, QString::fromStdString(grund));
  }
  if (m_zahlHinweis == nullptr) return;
  m_zahlHinweis->SetzeUnmoeglich(std::move(unmoeglich));
  m_zahlHinweis->Aktualisiere();
}

QLineEdit* CBlattWertePanel::NeueAnzeige(const QString& name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  MacheFeldNurLesend(edit);
  return edit;
}

// autoDefault off keeps the button from becoming the default one that Enter in a field would
// press.
QPushButton* CBlattWertePanel::NeuerKnopf(const QString& name, const QString& text) {
  auto* knopf = new QPushButton(text, this);
  knopf->setObjectName(name);
  knopf->setAutoDefault(false);
  return knopf;
}

void CBlattWertePanel::RichteKnopfEin(QPushButton* knopf, std::string_view blatt, bool erlaubt) {
  // No sheet, no button: a sheet not built yet gives no values.
  knopf->setEnabled(erlaubt && static_cast<bool>(Blatt(blatt)));
}

CSollListCtrl_eineAnford* CBlattWertePanel::NeueListe(const QString& name) {
  auto* liste = new CSollListCtrl_eineAnford(this);
  liste->setObjectName(name);
  // The list is at least five text lines high.
  liste->setMinimumHeight(liste->fontMetrics().lineSpacing() * 5);
  return liste;
}

// The columns are created first; regulations are filled only when the dialog's input has them,
// then the material and the requirement for code and nr are set.
void CBlattWertePanel::FuelleListe(CSollListCtrl_eineAnford* liste, const CPruefDialog& rahmen, std::string_view code,
                                   int nr) {
  liste->ErzeugeSpalten();
  if (rahmen.Eingabe().vorschriften != nullptr) liste->FuelleVorschriften(*rahmen.Eingabe().vorschriften);
  liste->SetzeMaterial(rahmen.Eingabe().material);
  liste->SetzeAnforderung(code, nr);
}

// Disabling alone would leave the widget in the tab order; NoFocus removes it.
void CBlattWertePanel::Sperre(QWidget* w) {
  w->setEnabled(false);
  w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace kalmora
