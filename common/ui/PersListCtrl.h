#pragma once
#include <QString>
#include <QTreeView>
#include <QTreeWidget>

namespace kalmora {

// The column state of a list in the application profile: widths, column order ("iOrder") and a
// sort value ("iSortInfo") under a section and an entry; without both it keeps nothing.
class CSpaltenZustand {
 public:
  // Restores widths (`defaultWidths`, "w;w;...", when the profile has none), order and sort value.
  void Lade(QHeaderView* head, const QString& section, const QString& entry, const QString& defaultWidths);
  void Speichere(const QHeaderView* head) const;

  int SortValue() const { return m_sortValue; }
  void SetSortValue(int value) { m_sortValue = value; }
  const QString& Section() const { return m_section; }
  const QString& Entry() const { return m_entry; }

 private:
  QString m_section;
  QString m_entry;
  int m_sortValue = -1;
};

// List base that keeps its column state in the profile (see CSpaltenZustand).
// The layout is saved when the list is destroyed.
class CPersListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CPersListCtrl(QWidget* parent = nullptr);
  ~CPersListCtrl() override;

  // Called by the derived list once its columns exist.
  void LoadColumnState(const QString& section, const QString& entry, const QString& defaultWidths);
  void SaveColumnState();

  // Meaning belongs to the derived list; -1 means unsorted.
  int SortValue() const { return m_zustand.SortValue(); }
  void SetSortValue(int value) { m_zustand.SetSortValue(value); }
  const QString& ProfileSection() const { return m_zustand.Section(); }
  const QString& ProfileEntry() const { return m_zustand.Entry(); }

 private:
  CSpaltenZustand m_zustand;
};

// The same for a view over a model.
class CPersListView : public QTreeView {
  Q_OBJECT
 public:
  explicit CPersListView(QWidget* parent = nullptr);
  ~CPersListView() override;

  // Called by the derived list once its model and columns exist.
  void LoadColumnState(const QString& section, const QString& entry, const QString& defaultWidths);
  void SaveColumnState();

  int SortValue() const { return m_zustand.SortValue(); }
  void SetSortValue(int value) { m_zustand.SetSortValue(value); }
  const QString& ProfileSection() const { return m_zustand.Section(); }
  const QString& ProfileEntry() const { return m_zustand.Entry(); }

 private:
  CSpaltenZustand m_zustand;
};

}  // namespace kalmora
