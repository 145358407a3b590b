#include "app/hint_timing.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QWidget>

namespace sorvane::hints {

namespace {

int delayMs = kPagesDelayMs;
bool installed = false;

// The application's own style, asked how long the pointer rests before a hint.
class HintStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return delayMs;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// A hint that has no time of its own stays for 30 seconds rather than a time
// counted from its length.
class HintDuration : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->toolTipDuration() < 0) w->setToolTipDuration(kShownMs);
    }
    return false;
  }
};

}  // namespace

void install() {
  if (installed || !qApp) return;
  installed = true;
  QApplication::setStyle(new HintStyle);
  qApp->installEventFilter(new HintDuration(qApp));
}

void setDelay(int ms) { delayMs = ms; }

int delay() { return delayMs; }

}  // namespace sorvane::hints
