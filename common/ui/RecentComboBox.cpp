/*
 * Editable combo box whose items come from the "|"-separated list under one key of a shared text
 * store; a default list is seeded into the store on first use. Setup keeps store, key and default
 * and calls Reload. RememberText prepends newly typed text to the store. Ctrl+E, caught both in
 * the line edit and in the box, queues EditList, which edits the list in a dialog, writes it back
 * on OK and reloads. SaveRememberedTexts writes the store and shows a failure in a message box.
 */
#include "common/ui/RecentComboBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

#include "common/ComboTextStore.h"
#include "common/Fields.h"
#include "common/Strings.h"
#include "common/ui/EditRecentListDlg.h"

namespace kalmora {

CRecentComboBox::CRecentComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // With NoInsert, Enter never adds typed text as an item; only RememberText adds text, and it
  // adds it to the store.
  setInsertPolicy(QComboBox::NoInsert);
  // Ctrl+E reaches the line edit first (which would take it as "end of line").
  lineEdit()->installEventFilter(this);
}

void CRecentComboBox::Setup(CComboTextStore* store, const std::string& key, const std::string& defaultList) {
  m_store = store;
  m_key = key;
  m_defaultList = defaultList;
  Reload();
}

void CRecentComboBox::Reload() {
  clear();
  std::string list = m_store != nullptr ? m_store->Get(m_key) : std::string();
  if (list.empty()) {
    list = m_defaultList;
    // The default is also written to the store, so later loads find it there; an existing but
    // empty list counts as missing.
    if (m_store != nullptr && !m_defaultList.empty()) m_store->Prepend(m_key, m_defaultList);
  }
  // Adds fields up to and including the first empty one. For example, "ohne|mit Zusatz" gives
  // "ohne", "mit Zusatz" and "". An empty field in the middle also ends the items.
  for (int i = 0;; ++i) {
    const std::string entry = kalmora::GetField(list, '|', i);
    addItem(QString::fromStdString(entry));
    if (entry.empty()) break;
  }
  setCurrentIndex(-1);
  setEditText(QString());
}

void CRecentComboBox::RememberText() {
  std::string text = kalmora::Trim(currentText().toStdString());
  // "|" separates entries in the store, so it is replaced before comparing or storing. For
  // example, "  8/11 | gebrochen " becomes "8/11   gebrochen".
  kalmora::ReplaceAll(text, "|", " ");
  if (m_store == nullptr || text.empty()) return;
  // Compares, ignoring case, against the current items only. Texts stored since the last Reload
  // are not items yet.
  if (findText(QString::fromStdString(text), Qt::MatchFixedString) >= 0) return;
  m_store->Prepend(m_key, text);
}

void CRecentComboBox::EditList() {
  if (m_store == nullptr) return;
  std::string list = m_store->Get(m_key);
  if (list.empty()) list = m_defaultList;
  CEditRecentListDlg dlg(QString::fromStdString(kalmora::ComboListToEditorText(list)), this);
  if (dlg.exec() != QDialog::Accepted) return;
  // The store changes only on OK, and then holds the converted editor text.
  m_store->Set(m_key, kalmora::EditorTextToComboList(dlg.Text().toStdString()));
  Reload();
}

bool CRecentComboBox::IsEditListKey(QEvent* event) const {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  return key->key() == Qt::Key_E && (key->modifiers() & Qt::ControlModifier);
}

bool CRecentComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && IsEditListKey(event)) {
    // Queued, so the editor opens after the key event is done with.
    QMetaObject::invokeMethod(this, &CRecentComboBox::EditList, Qt::QueuedConnection);
    // Returning true keeps the line edit from handling Ctrl+E itself.
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

void CRecentComboBox::keyPressEvent(QKeyEvent* event) {
  if (IsEditListKey(event)) {
    // Handles the same key when it reaches the box rather than its line edit.
    QMetaObject::invokeMethod(this, &CRecentComboBox::EditList, Qt::QueuedConnection);
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

bool SaveRememberedTexts(CComboTextStore& store, QWidget* parent) {
  const kalmora::FileResult r = store.Save();
  if (r) return true;
  // The store's error text is shown as it is, under the application's display name.
  QMessageBox::warning(parent, QApplication::applicationDisplayName(), QString::fromStdString(r.error));
  return false;
}

}  // namespace kalmora
