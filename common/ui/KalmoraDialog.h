#pragma once
#include <QDialog>

class QHBoxLayout;
class QShowEvent;

namespace kalmora {

// Dialog base: OnInitDialog runs once, when the dialog is first shown, because callers set the
// dialog's members between construction and the run.
class CKalmoraDialog : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;
  // A dialog destroyed while shown (OK refused, then closed by its owner) hides itself in
  // QDialog's destructor; the focused edit's "editing finished" then no longer reaches it.
  ~CKalmoraDialog() override;

 protected:
  // The rule of the result dialogs' OK: it never drops a value the dialog has marked (not a
  // number, or one its test cannot give). True when no field a user sees is marked; otherwise
  // names the first one in a message, puts the focus on it and returns false (the dialog stays
  // open).
  bool MarkierteFelderOk();
  virtual void OnInitDialog() {}
  void showEvent(QShowEvent* event) override;
  // "OK" (default, object name "ok") and "Abbrechen" ("abbrechen") at the right, wired to
  // accept and reject.
  QHBoxLayout* OkAbbrechenZeile();
  // Tab visits `felder` in this order (fields created in another order than they stand).
  void SetzeTabFolge(const QList<QWidget*>& felder);
  // For a subclass's destructor: the children's signals no longer reach this dialog. A dialog
  // destroyed while shown hides itself in the base destructor, and the focused edit's
  // "editing finished" would otherwise call into members already gone.
  void TrenneKinder();

 private:
  bool m_initialisiert = false;
};

}  // namespace kalmora
