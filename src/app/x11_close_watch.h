// On X11, two things done to the game's window that Qt lets pass by: the
// window manager's close request while a message or question box is open
// (Qt drops it, as the box holds the window), and the window destroyed under
// the game by another program (a "force close"), after which the game would
// run on without a window. The first closes the boxes and then the game as
// from anywhere else; the second ends the game without asking.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <memory>

namespace sorvane {

class MainWindow;

// What an X event means for the game's window.
enum class WindowEvent { Other, CloseRequest, Destroyed };

struct CloseAtoms {
  std::uint32_t protocols = 0;     // WM_PROTOCOLS
  std::uint32_t deleteWindow = 0;  // WM_DELETE_WINDOW
};

// Reads one event as the X connection hands it over (an xcb_generic_event_t).
WindowEvent classify(const void* xcbEvent, std::uint32_t window, CloseAtoms atoms);

class X11CloseWatch : public QAbstractNativeEventFilter {
 public:
  // Watches `window` when the game runs on X11; null elsewhere.
  static std::unique_ptr<X11CloseWatch> install(MainWindow& window);
  ~X11CloseWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  X11CloseWatch(MainWindow& window, CloseAtoms atoms);

  MainWindow& window_;
  CloseAtoms atoms_;
};

}  // namespace sorvane
