#pragma once
#include <QWidget>

#include "kontabu/ui/JAutoResize.h"

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace kalmora {

class CAdresse;
class CAdressDatei;
class CVersionStatic;

// The address book's form: the list of the addresses, the current one in a detail box, and the
// buttons that change, add and delete. Every change or new-address dialog writes the file.
class CKontabuView : public QWidget {
  Q_OBJECT
 public:
  // `adressen` was read already; `debugText` is what the hidden debug area shows.
  CKontabuView(CAdressDatei& adressen, QString debugText, QWidget* parent = nullptr);

  // Column widths from the profile and the window's place (the view's top-level window).
  void StelleEinstellungenWiederHer();
  // Column widths and the window's place into the profile.
  void SpeichereEinstellungen() const;
  // Writes the address file; a failure is reported.
  void SpeichereAdressen();

  void AendereAdresse();
  void NeueAdresse();
  void LoescheAdresse();

  // The row with the focus (-1 for none).
  int AktuelleZeile() const { return m_aktuelleZeile; }
  QTableWidget* Liste() const { return m_liste; }

 signals:
  void BeendenAngefordert();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Anordnen();
  void FuelleListe();
  void SetzeZeile(int zeile, const CAdresse& adresse);
  CAdresse* AdresseDerZeile(int zeile) const;
  void AktualisiereAuswahl();
  void Sortiere(int spalte);

  CAdressDatei& m_adressen;
  QString m_debugText;
  QTableWidget* m_liste;
  QPushButton* m_aendern;
  QPushButton* m_loeschen;
  QPushButton* m_neu;
  QPushButton* m_beenden;
  QPlainTextEdit* m_detail;
  QWidget* m_linie;
  CVersionStatic* m_version;
  QPushButton* m_info;
  QPushButton* m_debug;
  JAutoResize m_resize;
  int m_aktuelleZeile = -1;
  int m_letzteSpalte = -1;
  int m_richtung = 0;
};

}  // namespace kalmora
