/*
 * A self-pipe turns SIGTERM and SIGINT into a Qt event. The handler writes one byte, and the
 * notifier on the read end calls arrived. arrived drains the pipe, then runs onSignal or, when it
 * is unset, closes open boxes and quits. If the pipe cannot be made, no handler is installed and
 * both signals keep their default action.
 */
#include "app/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "app/open_boxes.h"

namespace sorvane {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};
int pipeEnds[2] = {-1, -1};

// Only async-signal-safe work: one write into the non-blocking pipe, with errno put back so the
// interrupted code sees it unchanged.
extern "C" void onQuitSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::arrived);
  struct sigaction action = {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  // A second signal while the game is closing ends it at once.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int s : kSignals) ::sigaction(s, &action, nullptr);
}

QuitSignals::~QuitSignals() {
  for (int s : kSignals) ::signal(s, SIG_DFL);
  for (int& end : pipeEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

void QuitSignals::arrived() {
  char bytes[16];
  while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
  if (onSignal) {
    onSignal();
    return;
  }
  closeOpenBoxes();
  QCoreApplication::quit();
}

}  // namespace sorvane
