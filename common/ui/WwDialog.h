#pragma once
#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <vector>

#include "common/ui/KalmoraDialog.h"

class QLabel;
class QWidget;

namespace kalmora {

// One marked control of a CWwDialog: painted in its colour while marked. The control's own
// palette is kept so that unmarking gives it back unchanged.
struct CIDColor {
  QPointer<QWidget> feld;
  bool markiert = false;
  QColor farbe;  // invalid until first marked
  QPalette vorher;
  bool vorherFuellt = false;
};

// Base of the calculation dialogs that paint a control red (or in a colour of their own) to draw
// the eye to a value that breaks a rule, with the small helpers they share: clipboard text,
// showing and disabling a control, the "repeat the test" note.
class CWwDialog : public CKalmoraDialog {
  Q_OBJECT
 public:
  explicit CWwDialog(QWidget* parent = nullptr);
  ~CWwDialog() override;

  // Marks the control (red unless `farbe` says otherwise) and repaints it at once.
  void MarkiereFeld(QWidget* feld, const QColor& farbe = QColor(255, 0, 0));
  // Clears the control's mark; a control never marked is left alone.
  void DemarkiereFeld(QWidget* feld);
  void SetzeMarkierung(QWidget* feld, bool markieren);
  bool IstMarkiert(const QWidget* feld) const;
  // Every control ever marked, in the order of its first marking, each once.
  const std::vector<CIDColor>& Markierungen() const { return m_markierungen; }

  // The clipboard's text; "" when it holds none.
  static QString HoleZwischenablageText();
  static void SetzeZwischenablageText(const QString& text);

  static void ZeigeFeld(QWidget* feld, bool zeigen);
  static void SperreFeld(QWidget* feld);

  // The note "Überschreitung des Sollwertes >= 1 % Prüfung muss wiederholt werden", hidden at
  // first, for the subclass to place; created on the first call.
  QLabel* SollwertHinweis();
  void ZeigeSollwertHinweis(bool zeigen);

 private:
  CIDColor* Eintrag(const QWidget* feld);
  static void Male(CIDColor& eintrag);

  std::vector<CIDColor> m_markierungen;
  QLabel* m_sollwertHinweis = nullptr;
};

}  // namespace kalmora
