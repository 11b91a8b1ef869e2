#pragma once
#include <array>
#include <string>

#include "common/ui/KalmoraDialog.h"
#include "werk/stammdaten/Stammdaten.h"

class QPlainTextEdit;
class QTabBar;

namespace kalmora {

// "Texte für die Beschreibung der Lagerstätte / Petrographische Beurteilung": nine texts, one
// per tab, in one edit.
class CTexteDlg : public CKalmoraDialog {
  Q_OBJECT
 public:
  // The texts "TEXT1" to "TEXT9" in their stored form ("{{CR}}" for line breaks).
  using Texte = std::array<std::string, kTexteAnzahl>;

  explicit CTexteDlg(const Texte& texte, QWidget* parent = nullptr);

  // Filled after OK, stored form; an empty text means the key leaves the file.
  const Texte& Ergebnis() const { return m_texte; }
  QTabBar* Reiter() const { return m_reiter; }
  QPlainTextEdit* TextEdit() const { return m_edit; }
  void accept() override;

 private:
  void OnInitDialog() override;
  void OnReiterGewechselt(int neu);

  Texte m_texte;
  int m_gezeigt = -1;
  QTabBar* m_reiter = nullptr;
  QPlainTextEdit* m_edit = nullptr;
};

}  // namespace kalmora
