// The game's own modal dialogs: a question with OK/キャンセル and a message
// with OK, in the slate-and-gold look of the window.
#pragma once

#include <QDialog>
#include <QString>

namespace sorvane {

class GameDialog : public QDialog {
  Q_OBJECT

 public:
  // `question`: OK and キャンセル (OK accepts); otherwise one OK button.
  GameDialog(const QString& text, bool question, QWidget* parent);
};

}  // namespace sorvane
