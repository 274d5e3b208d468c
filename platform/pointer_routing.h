#pragma once

#include <QObject>
#include <QPointF>

#include "shell/ids.h"

namespace wubi {
class Program;
}

namespace wubi::desktop {

class WindowWidget;

// Pointer movements in one window, handed to the command button that lies
// topmost under the pointer, with the position relative to that button.
// Qt gives a movement made with a mouse button held to the control (or the
// window) the press went to, wherever the pointer is; the program wants the
// control under the pointer, so every movement is placed again here. Where
// the code box or another control lies above a button, that button gets
// nothing.
class PointerRouter : public QObject {
 public:
  PointerRouter(Program& program, WindowId window, WindowWidget& widget);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Program& program_;
  const WindowId window_;
  WindowWidget& widget_;
  // A movement that one control passes on to its parent arrives twice.
  qulonglong lastTimestamp_ = 0;
  QPointF lastGlobal_{-1e9, -1e9};
};

}  // namespace wubi::desktop
