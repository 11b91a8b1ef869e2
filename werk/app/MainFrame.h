#pragma once
#include <QMainWindow>
#include <functional>

namespace kalmora {

class CWerkSitzung;
class CWerkView;

// Main window of the plant workbook; remembers its place in the profile ("WinPos"/"WerkMainFrame").
class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  // Shows the open plant `sitzung` (borrowed); `plantName` is its "NAME"; `onBeenden` runs
  // before the window closes by "Beenden".
  CMainFrame(CWerkSitzung& sitzung, const QString& plantName, std::function<void()> onBeenden,
             QWidget* parent = nullptr);
  ~CMainFrame() override;

  CWerkView* View() const { return m_view; }
  // Applies the saved place once, before the window is first shown.
  void StelleFensterPositionWiederHer();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SpeichereFensterPosition();

  CWerkView* m_view = nullptr;
  std::function<void()> m_onBeenden;
  bool m_positionGespeichert = false;
};

}  // namespace kalmora
