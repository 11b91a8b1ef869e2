#pragma once
#include <QDialog>

namespace kalmora {

// Modeless wait box "Moment bitte!" shown during a long load: no caption, on top, centred.
class CMomentBitteDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CMomentBitteDlg(QWidget* parent = nullptr);
  // Makes the box ready to be shown modeless, centred on the screen. The caller shows and paints
  // it before the work and closes it afterwards.
  virtual bool Create();
  // Create, show and paint the box at once, before the caller's long work keeps the event loop
  // from doing it.
  void ZeigeSofort();

 private:
  void OnInitDialog();
};

}  // namespace kalmora
