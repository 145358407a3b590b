// SIGTERM and SIGINT (kill, a desktop logout, Ctrl+C in the terminal) end
// the game as its close box does. The signal only writes a byte into a pipe;
// the window's event loop reads it and runs `onSignal`, so the game ends from
// a safe place: between two events, inside an animation's wait or while the
// computer works out a move.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace sorvane {

class QuitSignals : public QObject {
  Q_OBJECT

 public:
  explicit QuitSignals(QObject* parent = nullptr);
  ~QuitSignals() override;  // the signals' default actions come back

  // What a signal does; until set, it closes any open box and quits.
  std::function<void()> onSignal;

 private:
  void arrived();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace sorvane
