#pragma once
#include <QDialog>
#include <string>

class CLabNrListCtrl;

// "Labornummern auswählen": the user ticks the lab numbers a report prints.
class CLabNrAuswahlDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CLabNrAuswahlDlg(QWidget* parent = nullptr);

  // "[" LABORNUMMER "]" groups in print order: set by the caller, the new selection after OK.
  std::string m_auswahl;

  CLabNrListCtrl* Liste() const { return m_liste; }

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Runs once, when the dialog is first shown, after the caller set the selection.
  void OnInitDialog();
  void OnOK();

  bool m_initialisiert = false;
  CLabNrListCtrl* m_liste = nullptr;
};
