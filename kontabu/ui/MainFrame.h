#pragma once
#include <QMainWindow>

namespace kalmora {

class CAdressDatei;
class CKontabuView;

// The address book's main window: the form, no menu, no maximise box. Closing it writes the
// address file and keeps the form's settings.
class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  CMainFrame(CAdressDatei& adressen, const QString& debugText, QWidget* parent = nullptr);

  CKontabuView* View() const { return m_view; }
  // The exit steps of the window (file, settings); once only.
  void Beende();
  // A second start knocked: this window comes to the front.
  void HoleNachVorn();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CKontabuView* m_view;
  bool m_beendet = false;
};

}  // namespace kalmora
