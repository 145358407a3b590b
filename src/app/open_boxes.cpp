#include "app/open_boxes.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace sorvane {

void closeOpenBoxes() {
  // Bounded: a box that refuses to close is not asked forever.
  for (int left = 16; left > 0; --left) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      continue;
    }
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
    else box->close();
  }
}

}  // namespace sorvane
