#pragma once
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "werk/pruefung/BlattUebergabe.h"
#include "werk/pruefung/DialogWerte.h"
#include "werk/pruefung/ui/Einzelberechnungsblaetter.h"
#include "werk/pruefung/ui/PruefWertePanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalmora {

class CPruefDialog;
class CZahlHinweis;
class CSollListCtrl_eineAnford;

// Base of the value panels of the result dialogs with fields of their own: value fields that
// report a change when left, read-only result fields, "Berechnen" buttons enabled only when
// this program has their calculation sheet, and requirement lists of further tests.
class CBlattWertePanel : public CPruefWertePanel {
 public:
  // Where the calculation sheets are found (SucheEinzelberechnungsBlatt unless replaced).
  using BlattSuche = std::function<EinzelberechnungsBlatt(std::string_view blatt)>;

  explicit CBlattWertePanel(QWidget* parent);

  void SetzeBlattSuche(BlattSuche suche) { m_blattSuche = std::move(suche); }

 protected:
  EinzelberechnungsBlatt Blatt(std::string_view name) const;
  // Runs the sheet on `rohdaten` and takes its output, its raw data back into `rohdaten`;
  // false when it does not exist or did not end with OK (then nothing changes).
  bool FuehreBlattAus(std::string_view name, EinzelberechnungsEingabe eingabe, std::string& rohdaten,
                      kalmora::EinzelberechnungsAusgabe& ausgabe);

  // The unrounded values behind the fields `felder` that sheet result i goes into (felder[i]; a
  // nullptr takes none), as the sheet's raw data in `eingabe` gives them: for each field whose
  // text is what that unrounded value shows (both as `wieFeld` shows a text of result i); the
  // fields' earlier ones are dropped. On opening and after each run of the sheet, so that the dialog shows what
  // it will show when opened again on what it stores.
  void GenauAusRohdaten(std::string_view blatt, const EinzelberechnungsEingabe& eingabe,
                        const std::vector<QLineEdit*>& felder,
                        const std::function<std::string(std::size_t i, std::string_view text)>& wieFeld);
  // On opening: names in the hint whether the stored raw data of sheet `blatt` could be read. The
  // stored texts are the values; nothing is recomputed from the raw data.
  void PruefeRohdaten(std::string_view blatt, const EinzelberechnungsEingabe& eingabe,
                      const std::vector<QLineEdit*>& felder);
  // What sheet `blatt` gives from the raw data in `eingabe`, before it runs; none without raw data.
  static std::optional<kalmora::EinzelberechnungsAusgabe> BlattVorher(std::string_view blatt,
                                                                      const EinzelberechnungsEingabe& eingabe);
  // Takes a sheet's results `neu` into `felder` (UebernehmeBlattwerte): a value it gives replaces
  // the field's, and where it gives none only what it gave before this run (`vorher`) goes.
  // `stellen(i)`: the decimals the dialog shows field i with.
  static void UebernimmBlatt(const std::vector<QLineEdit*>& felder, const std::vector<std::string>& neu,
                             const std::optional<kalmora::EinzelberechnungsAusgabe>& vorher,
                             const std::function<int(std::size_t i)>& stellen);
  // Writes the unrounded values sheets handed back in this run of the dialog into `felder` as the
  // texts that give what they give (UebergabeTexte; `bild` over the texts of all `felder`, by
  // index): the fields' texts alone give what is shown and judged, and so does what OK stores.
  void SchreibeUebergabe(const std::vector<QLineEdit*>& felder, const std::function<int(std::size_t i)>& stellen,
                         const kalmora::BildDerWerte& bild);

  // Names in the hint whether the stored raw data of the sheet whose results go into the fields
  // from `blatt` on could be read (GenauAusRohdaten does so itself).
  void ZeigeRohdatenLage(const QLineEdit* blatt, bool unlesbar);
  // Empties the fields (the sheet held a text that is not a number).
  static void LeereFelder(const std::vector<QLineEdit*>& felder);
  // The unrounded values behind `felder`, by index (none for a field typed in).
  kalmora::GenauWerte Genau(const std::vector<QLineEdit*>& felder) const;

  QLineEdit* NeuesFeld(const QString& name);
  // A field for a number: a text that is not one is shown marked (red, with a German tooltip).
  // A value typed into it is the user's own: a sheet's unrounded value behind it is dropped.
  QLineEdit* NeuesZahlFeld(const QString& name);
  // The German hint under the values, for the panel to place: it watches every number field and
  // names a value that is not a number or that its test cannot give (ZeigeUnmoeglich).
  CZahlHinweis* NeuerZahlHinweis();
  // Marks each field `felder[i]` with what is impossible about its value (`gruende[i]`, German;
  // "" for a possible one), also in the hint; the marks set before are replaced.
  template <class Felder, class Gruende>
  void ZeigeUnmoeglich(const Felder& felder, const Gruende& gruende) {
    std::vector<std::pair<QLineEdit*, std::string>> liste;
    for (std::size_t i = 0; i < felder.size() && i < gruende.size(); ++i) liste.emplace_back(felder[i], gruende[i]);
    ZeigeUnmoeglich(liste);
  }
  void ZeigeUnmoeglich(const std::vector<std::pair<QLineEdit*, std::string>>& felder);
  // The German note naming stored values the dialog shows or keeps but never counts
  // (NichtGezaehlteEinzelwerte), for the panel to place; shown only while it has a text.
  QLabel* NeuerUeberzaehligHinweis();
  static void ZeigeUeberzaehlige(QLabel* hinweis, const std::string& text);
  QLineEdit* NeueAnzeige(const QString& name);
  QPushButton* NeuerKnopf(const QString& name, const QString& text = QStringLiteral("Berechnen"));
  // Enabled when the sheet exists (and `erlaubt`).
  void RichteKnopfEin(QPushButton* knopf, std::string_view blatt, bool erlaubt = true);
  // A requirement list of the lab number's regulations for `code` (test `nr`).
  CSollListCtrl_eineAnford* NeueListe(const QString& name);
  static void FuelleListe(CSollListCtrl_eineAnford* liste, const CPruefDialog& rahmen, std::string_view code, int nr);
  // Disabled and out of the tab order.
  static void Sperre(QWidget* w);

 private:
  BlattSuche m_blattSuche;
  std::map<const QLineEdit*, double> m_genau;
  // Per sheet (its first field), whether its stored raw data could not be read.
  std::map<const QLineEdit*, bool> m_unlesbar;
  std::vector<QLineEdit*> m_zahlFelder;
  CZahlHinweis* m_zahlHinweis = nullptr;
};

}  // namespace kalmora
