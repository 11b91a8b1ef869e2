#pragma once
#include <QListWidget>

namespace kalmora {

// List box whose items are category texts "g0|g1", drawn with their markup in two columns.
class CKategorieListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit CKategorieListBox(QWidget* parent = nullptr);
};

}  // namespace kalmora
