#pragma once
#include <QString>
#include <QTreeWidget>

namespace kalmora {

// List base that keeps its column widths, column order ("iOrder") and a sort value ("iSortInfo")
// in the application profile under a section and an entry; without both it keeps nothing.
// The layout is saved when the list is destroyed.
class CPersListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CPersListCtrl(QWidget* parent = nullptr);
  ~CPersListCtrl() override;

  // Restores widths (`defaultWidths`, "w;w;...", when the profile has none), order and sort value.
  // Called by the derived list once its columns exist.
  void LoadColumnState(const QString& section, const QString& entry, const QString& defaultWidths);
  void SaveColumnState();

  // Meaning belongs to the derived list; -1 means unsorted.
  int SortValue() const { return m_sortValue; }
  void SetSortValue(int value) { m_sortValue = value; }
  const QString& ProfileSection() const { return m_section; }
  const QString& ProfileEntry() const { return m_entry; }

 private:
  QString m_section;
  QString m_entry;
  int m_sortValue = -1;
};

}  // namespace kalmora
