#pragma once
#include <QWidget>

class QPushButton;
class QTabWidget;
namespace kalmora {

class CVersionStatic;
class CWerkSitzung;

// The form of the main window: a tab control over the three pages, "Beenden" and the version label.
class CWerkView : public QWidget {
  Q_OBJECT
 public:
  explicit CWerkView(CWerkSitzung& sitzung, QWidget* parent = nullptr);

  QTabWidget* Tabs() const { return m_tabs; }
  QPushButton* BeendenButton() const { return m_beenden; }
  QPushButton* InfoButton() const { return m_info; }
  // Pages in tab order: master data, lab numbers, reports.
  QWidget* Seite(int index) const;

 signals:
  void BeendenGeklickt();
  void InfoGeklickt();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Anordnen();

  QTabWidget* m_tabs = nullptr;
  QWidget* m_seiten[3] = {};
  QPushButton* m_beenden = nullptr;
  QPushButton* m_info = nullptr;
  CVersionStatic* m_version = nullptr;
};

}  // namespace kalmora
