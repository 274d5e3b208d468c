#include "platform/pointer_routing.h"

#include <QMouseEvent>
#include <QWidget>
#include <cmath>

#include "platform/units.h"
#include "platform/user_actions.h"
#include "platform/window_widget.h"
#include "shell/program.h"

namespace wubi::desktop {

PointerRouter::PointerRouter(Program& program, WindowId window, WindowWidget& widget)
    : QObject(&widget), program_(program), window_(window), widget_(widget) {
  // The window itself too: a press on its bare background gives it the
  // movements that follow while the button is held.
  widget.installEventFilter(this);
  for (QWidget* child : widget.findChildren<QWidget*>()) child->installEventFilter(this);
}

bool PointerRouter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseMove) return false;
  // The letter box's open list is a window of its own: its moves are no
  // pointer over this window's buttons.
  if (static_cast<QWidget*>(watched)->window() != &widget_) return false;
  const auto* move = static_cast<QMouseEvent*>(event);
  if (move->timestamp() == lastTimestamp_ && move->globalPosition() == lastGlobal_) return false;
  lastTimestamp_ = move->timestamp();
  lastGlobal_ = move->globalPosition();

  const QPointF inWindow = static_cast<QWidget*>(watched)->mapTo(&widget_, move->position());
  const QPoint pixel(static_cast<int>(std::floor(inWindow.x())), static_cast<int>(std::floor(inWindow.y())));
  const auto [button, control] = widget_.ControlAt(pixel);
  if (button == nullptr || control.kind != ControlKind::CommandButton) return false;
  const QPointF inButton = inWindow - QPointF(button->pos());
  program_.MouseMove(window_, control, HeldButtons(move->buttons()), HeldShiftKeys(move->modifiers()),
                     TwipsFromPixels(inButton.x()), TwipsFromPixels(inButton.y()));
  return false;
}

}  // namespace wubi::desktop
