#pragma once
#include <QWidget>
#include <functional>
#include <string>

#include "werk/zeugnis/ui/ZeugnisPdfExport.h"

class QPushButton;

namespace kalmora {

class CWerkSitzung;
class CZeugnListCtrl;

// The reports page of the main window: lists the open plant's reports and creates, opens and
// deletes them; in hidden mode it makes the PDFs of all of them.
class CPP_2 : public QWidget {
  Q_OBJECT
 public:
  explicit CPP_2(CWerkSitzung& sitzung, QWidget* parent = nullptr);

  // The client picker and the distribution-list editor of the master data, and where the PDFs are
  // made; tests put their own in.
  std::function<bool(QWidget*, std::string&)> m_waehleAuftraggeber;
  std::function<bool(QWidget*, std::string&)> m_bearbeiteVerteiler;
  PdfUmgebung m_pdfUmgebung;

  CZeugnListCtrl* Liste() const { return m_liste; }
  QPushButton* NeuButton() const { return m_neu; }
  QPushButton* BearbeitenButton() const { return m_bearbeiten; }
  QPushButton* LoeschenButton() const { return m_loeschen; }
  QPushButton* AlleErzeugenButton() const { return m_alle; }

  void OnNeu();
  void OnBearbeiten();
  void OnLoeschen();
  void OnAlleErzeugen();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Anordnen();

  CWerkSitzung& m_sitzung;
  CZeugnListCtrl* m_liste = nullptr;
  QPushButton* m_neu = nullptr;
  QPushButton* m_bearbeiten = nullptr;
  QPushButton* m_loeschen = nullptr;
  QPushButton* m_alle = nullptr;
};

}  // namespace kalmora
