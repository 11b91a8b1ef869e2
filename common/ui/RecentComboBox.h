#pragma once
#include <QComboBox>
#include <string>

namespace kalmora {

class CComboTextStore;

// Combo box offering the texts typed before under one key of the program's remembered-text store.
// Ctrl+E opens the list editor.
class CRecentComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit CRecentComboBox(QWidget* parent = nullptr);

  // Keeps the three (the store is borrowed) and reloads.
  void Setup(CComboTextStore* store, const std::string& key, const std::string& defaultList = {});
  void SetStore(CComboTextStore* store) { m_store = store; }
  void SetKey(const std::string& key) { m_key = key; }
  void SetDefaultList(const std::string& defaultList) { m_defaultList = defaultList; }
  CComboTextStore* Store() const { return m_store; }
  const std::string& Key() const { return m_key; }
  const std::string& DefaultList() const { return m_defaultList; }

  // Refills the items from the store (the default list when it holds nothing under the key, which
  // is then stored); the items end with one empty item; the edit text is left empty.
  void Reload();
  // Puts the trimmed text of the box ("|" turned into blanks) in front of the key's list unless it
  // is empty or already an item (case ignored). The items are not refreshed.
  void RememberText();
  // Lets the user edit the list, one entry per line; OK stores it and reloads.
  void EditList();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool IsEditListKey(QEvent* event) const;

  CComboTextStore* m_store = nullptr;
  std::string m_key;
  std::string m_defaultList;
};

// Saves the remembered texts at program exit (only when they changed); a failure is shown in a
// message box. False when the save failed.
bool SaveRememberedTexts(CComboTextStore& store, QWidget* parent = nullptr);

}  // namespace kalmora
