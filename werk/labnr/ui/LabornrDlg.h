#pragma once
#include <QIcon>
#include <array>
#include <functional>
#include <memory>

#include "common/ui/KalmoraDialog.h"
#include "werk/labnr/HubDispatch.h"

class QCheckBox;
class QPushButton;

namespace kalmora {

class CButtonListbox;
class CLaborNr;
class CWerkSitzung;

// The working dialog of one lab number ("Labornummer"): every test of the catalogue in five
// lists, marked with the lab number's requirement status, and buttons for the general data, the
// grading, the geometric tests and a remark. Choosing a line or a button opens its dialog; what
// happens then is CHubDispatch. Tests the material does not require are pale and open only
// read-only, while Alt is held.
class CLabornrDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  // `sitzung` is the open plant (borrowed): remembered texts, and the caption the hub leaves there.
  explicit CLabornrDlg(CWerkSitzung& sitzung, QWidget* parent = nullptr);
  ~CLabornrDlg() override;

  // Set by the caller before the run; the record is borrowed, never owned.
  void SetzeLaborNr(CLaborNr* nr) { m_pLaborNr = nr; }
  // The open plant's BOOL_RCWERK is "1": the general-data dialog shows the declaration.
  void SetzeRecyclingWerk(bool recycling) { m_bRecyclingWerk = recycling; }
  // Test seams, before the run: other dialogs than the program's, and the Alt key's state at the
  // moment a line is chosen.
  void SetzeDialogFabrik(std::unique_ptr<IHubDialogFabrik> fabrik) { m_fabrik = std::move(fabrik); }
  void SetzeAltAbfrage(std::function<bool()> abfrage) { m_altAbfrage = std::move(abfrage); }

  // Enables the six geometric test buttons (alle) or those the regulations list; sets the Alt mode.
  void AktiviereTestKnoepfe(bool alle);
  void LeseGeoSeitenIds();
  // Alt mode on and the regulations do not list the code: the dialog opens read-only.
  bool IstNurLesend(const char* key) const;
  // Rebuilds the geometric status and the buttons' icons.
  void AktualisiereGeoStatus();
  // Every required line's mark from the record again (after a save that judged others anew).
  void AktualisiereListenMarken();
  // The chosen line of a list opens its test.
  void OeffnePruefung(CButtonListbox& liste);

  void OnAllgemeines();
  void OnKorngroessenverteilung();
  void OnFliesskoeffizient();
  void OnPlattigkeit();
  void OnKornform();
  void OnBruchflaechigkeit();
  void OnMuschelschalengehalt();
  void OnStofflZusammensetzung();
  void OnBemerkung();
  void OnEingabenVollstaendig();

  // Closing with "Schließen" stores the status keys first; Esc and the close box do not.
  void accept() override;

  // The lists in group order (1052, 1056, 1053, 1054, 1055).
  CButtonListbox* Liste(int gruppe) const { return m_listen.at(static_cast<std::size_t>(gruppe)); }
  QPushButton* Knopf(HubKnopf knopf) const { return m_knoepfe.at(static_cast<std::size_t>(knopf)); }
  QCheckBox* KomplettBox() const { return m_komplett; }
  QPushButton* SchliessenKnopf() const { return m_schliessen; }
  const std::string& GeoStatus() const;
  bool AltModus() const;

  // Status icon 0 to 4 (16 x 15): determined, fulfilled, not fulfilled, no verdict, fulfilled
  // with an exception.
  static QIcon StatusIcon(int nummer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnInitDialog() override;
  void OnOK();
  void BaueLayout();
  void OeffneGeo(HubKnopf knopf);
  CWerkSitzung& m_sitzung;
  CLaborNr* m_pLaborNr = nullptr;
  bool m_bRecyclingWerk = false;
  std::unique_ptr<IHubDialogFabrik> m_fabrik;
  std::unique_ptr<CHubDispatch> m_dispatch;
  std::function<bool()> m_altAbfrage;

  std::array<QPushButton*, 9> m_knoepfe{};  // by HubKnopf
  std::array<CButtonListbox*, 5> m_listen{};
  QCheckBox* m_komplett = nullptr;
  QPushButton* m_schliessen = nullptr;
};

}  // namespace kalmora
