/*
 * Sorts the raw xcb events that Qt hands to native event filters into close requests for the
 * game's window, its destruction, or anything else, and acts on the first two. install looks up
 * the two atoms once on Qt's X connection and registers the watch as an application-wide filter.
 * The destructor unregisters it, so watching lasts exactly as long as the returned pointer is
 * kept. classify only reads the event and the atoms, with no side effects.
 */
#include "app/x11_close_watch.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <string_view>

#include "app/main_window.h"

namespace sorvane {

namespace {

// Interning is a synchronous round trip to the X server. The reply is released with free as xcb
// requires. A failed lookup yields 0.
std::uint32_t atom(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return 0;
  const std::uint32_t value = reply->atom;
  std::free(reply);
  return value;
}

}  // namespace

WindowEvent classify(const void* xcbEvent, std::uint32_t window, CloseAtoms atoms) {
  const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
  // Masking the high bit lets a close message sent by the window manager through SendEvent match
  // the same case.
  switch (event->response_type & 0x7f) {  // the high bit marks events another client sent
    case XCB_CLIENT_MESSAGE: {
      const auto* m = static_cast<const xcb_client_message_event_t*>(xcbEvent);
      // The format must be 32 because data32 is read. A protocols atom of 0, from a failed lookup,
      // never matches, so nothing is taken for a close request.
      const bool close = m->window == window && m->format == 32 && atoms.protocols != 0 && m->type == atoms.protocols &&
                         m->data.data32[0] == atoms.deleteWindow;
      return close ? WindowEvent::CloseRequest : WindowEvent::Other;
    }
    case XCB_DESTROY_NOTIFY: {
      const auto* d = static_cast<const xcb_destroy_notify_event_t*>(xcbEvent);
      return d->window == window ? WindowEvent::Destroyed : WindowEvent::Other;
    }
    default: return WindowEvent::Other;
  }
}

std::unique_ptr<X11CloseWatch> X11CloseWatch::install(MainWindow& window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  // No X11 connection, as under Wayland, gives no watch.
  if (!x11 || !x11->connection()) return nullptr;
  const CloseAtoms atoms{atom(x11->connection(), "WM_PROTOCOLS"), atom(x11->connection(), "WM_DELETE_WINDOW")};
  std::unique_ptr<X11CloseWatch> watch(new X11CloseWatch(window, atoms));
  qApp->installNativeEventFilter(watch.get());
  return watch;
}

X11CloseWatch::X11CloseWatch(MainWindow& window, CloseAtoms atoms) : window_(window), atoms_(atoms) {}

X11CloseWatch::~X11CloseWatch() {
  if (qApp) qApp->removeNativeEventFilter(this);
}

bool X11CloseWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  // Events arriving before the window has a native handle are left alone.
  if (eventType != "xcb_generic_event_t" || !window_.windowHandle()) return false;
  switch (classify(message, static_cast<std::uint32_t>(window_.winId()), atoms_)) {
    case WindowEvent::CloseRequest:
      // Without a box open Qt passes the request on to the window itself.
      if (!QApplication::activeModalWidget()) return false;
      window_.closeOverBoxes();
      // Returning true consumes the request so Qt does not handle it a second time.
      return true;
    // Returns false so Qt still processes the destroy event itself.
    case WindowEvent::Destroyed: window_.closeWithoutAsking(); return false;
    case WindowEvent::Other: return false;
  }
  return false;
}

}  // namespace sorvane
